// The Tier III parameters: the timer lists, what each column shows and stores, the ranges
// the loader brings a block into, and the two sets of defaults.

#include "core/RadioConfig.h"
#include "editing/BlockModels.h"
#include "parameters/_Tier3Model.h"

#include <QLocale>
#include <QtTest>
#include <memory>

namespace {
using R = Tier3Record;

// The stored field of a column, as a number.
qint64 field(const Tier3Record &r, int column)
{
    // Returns each field widened to qint64, so 8-bit and 16-bit fields compare alike. Button
    // columns index buttonCodes counting from ColFirstButton. A column without a case yields -1, a
    // value different from any unsigned field.
    if (R::isButtonColumn(column))
        return r.buttonCodes[size_t(column - R::ColFirstButton)];
    switch (column) {
    case R::ColNetworkSize: return r.networkSize;
    case R::ColNetworkNumber: return r.networkNumber;
    case R::ColDmrla: return r.dmrla;
    case R::ColCategory: return r.category;
    case R::ColReceiveGroup: return r.receiveGroup;
    case R::ColTextCoding: return r.textCoding;
    case R::ColTV_Inactive: return r.TV_Inactive;
    case R::ColTD_Inactive: return r.TD_Inactive;
    case R::ColTrand_TC: return r.Trand_TC;
    case R::ColT_dereg: return r.T_dereg;
    case R::ColTNP_Timer: return r.TNP_Timer;
    case R::ColTP_Timer: return r.TP_Timer;
    case R::ColT_Pending: return r.T_Pending;
    case R::ColT_AnswerCall: return r.T_AnswerCall;
    case R::ColT_Nosig: return r.T_Nosig;
    case R::ColTV_Item: return r.TV_Item;
    case R::ColTD_Item: return r.TD_Item;
    case R::ColT_EMERG_TIMER: return r.T_EMERG_TIMER;
    case R::ColT_PACKET_TIMER: return r.T_PACKET_TIMER;
    case R::ColT_MS_MS_TIMER: return r.T_MS_MS_TIMER;
    case R::ColT_MS_LINE_TIMER: return r.T_MS_LINE_TIMER;
    case R::ColT_DENREG: return r.T_DENREG;
    default: return -1;
    }
}

// The area field a column stands for, as a number to write.
void setAreaField(Tier3Area &a, int column, int v)
{
    // Each cast keeps only the bits that fit the field, so test values must fit its width; 2343,
    // for example, fits a quint16. Any column not listed here is taken as a button column.
    switch (column) {
    case R::ColNetworkSize: a.networkSize = quint8(v); break;
    case R::ColNetworkNumber: a.networkNumber = quint16(v); break;
    case R::ColDmrla: a.dmrla = quint8(v); break;
    case R::ColCategory: a.category = quint8(v); break;
    case R::ColReceiveGroup: a.receiveGroup = quint8(v); break;
    case R::ColTextCoding: a.textCoding = quint8(v); break;
    case R::ColTV_Inactive: a.TV_Inactive = quint8(v); break;
    case R::ColTD_Inactive: a.TD_Inactive = quint8(v); break;
    case R::ColTrand_TC: a.Trand_TC = quint8(v); break;
    case R::ColT_dereg: a.T_dereg = quint8(v); break;
    case R::ColTNP_Timer: a.TNP_Timer = quint8(v); break;
    case R::ColTP_Timer: a.TP_Timer = quint8(v); break;
    case R::ColT_Pending: a.T_Pending = quint8(v); break;
    case R::ColT_AnswerCall: a.T_AnswerCall = quint8(v); break;
    case R::ColT_Nosig: a.T_Nosig = quint8(v); break;
    case R::ColTV_Item: a.TV_Item = quint8(v); break;
    case R::ColTD_Item: a.TD_Item = quint8(v); break;
    case R::ColT_EMERG_TIMER: a.T_EMERG_TIMER = quint16(v); break;
    case R::ColT_PACKET_TIMER: a.T_PACKET_TIMER = quint8(v); break;
    case R::ColT_MS_MS_TIMER: a.T_MS_MS_TIMER = quint16(v); break;
    case R::ColT_MS_LINE_TIMER: a.T_MS_LINE_TIMER = quint16(v); break;
    case R::ColT_DENREG: a.T_DENREG = quint16(v); break;
    default: a.buttonCodes[size_t(column - R::ColFirstButton)] = quint16(v); break;
    }
}

using Values = QList<QPair<int, int>>; // column, value
using Samples = QList<QPair<int, QString>>; // entry, text

// Names the first field in which two areas differ.
QString areaDifference(const Tier3Area &a, const Tier3Area &b)
{
    // Each area is loaded into a model of its own, so the difference is named by the model's
    // column numbers, as in "column 5: 1 vs 0". loadFromConfig keeps the values as they are
    // (loadAndStoreNeitherConvertNorClamp shows this), so a difference found here is a difference
    // in the areas. The result is empty when every column matches.
    _Tier3Model x(nullptr), y(nullptr);
    x.loadFromConfig(a);
    y.loadFromConfig(b);
    for (int c = 0; c < R::kColumns; ++c) {
        const qint64 p = field(*x.current(), c), q = field(*y.current(), c);
        if (p != q)
            return QStringLiteral("column %1: %2 vs %3").arg(c).arg(p).arg(q);
    }
    return QString();
}
} // namespace

// Each test function, and each data row, works on a fresh one-row model created in init.
class Tier3Test : public QObject
{
    Q_OBJECT

    std::unique_ptr<_Tier3Model> model;

    // Loads through BlockModels, the path a read takes. The tests show that this path, unlike
    // model->loadFromConfig, brings fields into range and can replace network values.
    void load(const RadioConfig &config)
    {
        BlockModels models;
        models.set(Block::Tier3, model.get());
        models.load(config);
    }
    // RawValueRole gives the number behind the shown text: a list index for choice columns, or the
    // value itself.
    QVariant raw(int column) const { return model->data(model->index(0, column), RawValueRole); }
    QString text(int column) const { return model->data(model->index(0, column), Qt::DisplayRole).toString(); }

private slots:
    void init() { model = std::make_unique<_Tier3Model>(nullptr); }
    void cleanup() { model.reset(); }

    void timerListsHoldTheirEntries_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("size");
        QTest::addColumn<Samples>("samples");
        using S = Samples;
        // Samples sit where the step of the list changes: entries 0 to 9 count seconds from 1 to
        // 10, and entry 10 already jumps to 15 s. The last sample checks the final entry of the
        // 2342.
        QTest::newRow("emergency call") << "emerg" << 2342
                                        << S{{0, "1 сек."},     {9, "10 сек."},   {10, "15 сек."},
                                             {19, "60 сек."},   {20, "75 сек."},  {27, "180 сек."},
                                             {28, "3.5 мин."},  {29, "4.0 мин."}, {39, "9.0 мин."},
                                             {40, "10 мин."},   {50, "20 мин."},  {51, "25 мин."},
                                             {2341, "2315 мин."}};
        // Entries 0 to 4 count 1 to 5 s. Entries 5 to 9 step by 5 s (9 gives 30). Entries 10 and
        // 11 step by 15 s. Entries 12 to 19 step by half a minute (1.5 to 5.0). Entries 20 to 24
        // step by one minute (6 to 10). Entries 25 to 29 step by 5 minutes (15 to 35). Entry 30 is
        // unlimited.
        QTest::newRow("packet data") << "packet" << 31
                                     << S{{0, "1 сек."},   {4, "5 сек."},    {5, "10 сек."},   {9, "30 сек."},
                                          {10, "45 сек."}, {11, "60 сек."},  {12, "1.5 мин."}, {19, "5.0 мин."},
                                          {20, "6 мин."},  {24, "10 мин."},  {25, "15 мин."},  {29, "35 мин."},
                                          {30, "Бесконечно"}};
        // The two call lists are the same. Entries 0 to 58 give 1 to 59 s. Entries 59 to 106 step
        // by 5 s: 60 + 5 × 47 = 295. Entries 107 to 137 step by half a minute: 5.0 + 0.5 × 30 =
        // 20.0. From entry 138 the step is one minute: 21 + (4093 − 138) = 3976. Entry 4094 is
        // unlimited.
        const S call{{0, "1 сек."},     {58, "59 сек."},  {59, "60 сек."},    {106, "295 сек."},
                     {107, "5.0 мин."}, {108, "5.5 мин."}, {137, "20.0 мин."}, {138, "21 мин."},
                     {4093, "3976 мин."}, {4094, "Бесконечно"}};
        QTest::newRow("mobile to mobile") << "msms" << 4095 << call;
        QTest::newRow("mobile to line") << "msline" << 4095 << call;
        QTest::newRow("rejected channels")
            << "denreg" << 1001 << S{{0, "Не используется"}, {1, "10 сек."}, {6, "60 сек."}, {1000, "10000 сек."}};
    }
    void timerListsHoldTheirEntries()
    {
        QFETCH(QString, list);
        QFETCH(int, size);
        QFETCH(Samples, samples);
        // Decimals keep their point under a locale that writes a comma.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        const _Tier3Model fresh(nullptr);
        QLocale::setDefault(QLocale::c());
        // Any name other than the first four selects the rejected-channel list.
        const QStringList &texts = list == "emerg"    ? fresh.emergTimerList()
            : list == "packet"                        ? fresh.packetTimerList()
            : list == "msms"                          ? fresh.msMsTimerList()
            : list == "msline"                        ? fresh.msLineTimerList()
                                                      : fresh.denregTimerList();
        QCOMPARE(texts.size(), size);
        for (const auto &s : samples)
            QCOMPARE(texts[s.first], s.second);
    }

    void fixedListsAreTheStationsChoices()
    {
        QCOMPARE(model->networkSizeList(),
                 (QStringList{"Очень маленькая", "Маленькая", "Большая", "Огромная"}));
        QCOMPARE(model->categoryList(), (QStringList{"Категория A", "Категория Б"}));
        // Character 10 of the first entry is a Latin A, not the Cyrillic letter that looks the
        // same.
        QCOMPARE(model->categoryList()[0].at(10), QLatin1Char('A'));
        QCOMPARE(model->textCodingList(), (QStringList{"Кодирование 1/2", "Кодирование 3/4"}));
        // The receive group list has a single entry, so every group value maps to "Откл.".
        QCOMPARE(model->receiveGroupList(), QStringList{"Откл."});
    }

    void aNewModelAndAReadWithoutTheBlockShowTheirOwnDefaults()
    {
        // A freshly built model starts from network size entry 0 with number and DMRLA 0.
        QCOMPARE(text(R::ColNetworkSize), QStringLiteral("Очень маленькая"));
        QCOMPARE(raw(R::ColNetworkNumber).toInt(), 0);
        QCOMPARE(raw(R::ColDmrla).toInt(), 0);
        for (int c = R::ColT_EMERG_TIMER; c <= R::ColT_DENREG; ++c)
            QCOMPARE(text(c), QStringLiteral("60 сек."));

        // Loading a default config changes only the network values: size becomes entry 2, the
        // number 9 and DMRLA 6. The timer choices still show 60 s.
        load(RadioConfig()); // what a read or file without block 11 leaves
        QCOMPARE(text(R::ColNetworkSize), QStringLiteral("Большая"));
        QCOMPARE(raw(R::ColNetworkNumber).toInt(), 9);
        QCOMPARE(raw(R::ColDmrla).toInt(), 6);
        for (int c = R::ColT_EMERG_TIMER; c <= R::ColT_DENREG; ++c)
            QCOMPARE(text(c), QStringLiteral("60 сек."));
        QCOMPARE(text(R::ColReceiveGroup), QStringLiteral("Откл."));
        // T_dereg is kept in tenths of a second, so a stored 8 is shown as 0.8 s.
        QCOMPARE(text(R::ColT_dereg), QStringLiteral("0.8 сек."));
        // The two records differ in the network columns only.
        for (int c = R::ColCategory; c < R::kColumns; ++c)
            QCOMPARE(field(*model->current(), c), field(*model->defaults(), c));
    }

    void columnsShowTheirStoredValues_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QVariant>("rawValue");
        // List columns show the text of their stored index. An index past the list shows entry 0
        // with a raw value of 0. A receive group of 255 means none, shown as entry 0.
        QTest::newRow("network size") << int(R::ColNetworkSize) << 2 << "Большая" << QVariant(2);
        QTest::newRow("network size past the list") << int(R::ColNetworkSize) << 7 << "Очень маленькая" << QVariant(0);
        QTest::newRow("network number") << int(R::ColNetworkNumber) << 1000 << "1000" << QVariant(1000);
        QTest::newRow("category Б") << int(R::ColCategory) << 1 << "Категория Б" << QVariant(1);
        QTest::newRow("no receive group") << int(R::ColReceiveGroup) << 255 << "Откл." << QVariant(0);
        QTest::newRow("receive group not listed") << int(R::ColReceiveGroup) << 5 << "Откл." << QVariant(0);
        QTest::newRow("text coding 3/4") << int(R::ColTextCoding) << 1 << "Кодирование 3/4" << QVariant(1);
        QTest::newRow("seconds") << int(R::ColTD_Item) << 45 << "45" << QVariant(45);
        // The raw value of T_dereg is in seconds, as a double: a stored 20 gives 2.0.
        QTest::newRow("deregistration 0.8 s") << int(R::ColT_dereg) << 8 << "0.8 сек." << QVariant(0.8);
        QTest::newRow("deregistration 2.0 s") << int(R::ColT_dereg) << 20 << "2.0 сек." << QVariant(2.0);
        // Timer choice columns store the list index plus one: a stored 20 is entry 19, which the
        // list samples give as 60 s.
        QTest::newRow("emergency entry 20") << int(R::ColT_EMERG_TIMER) << 20 << "60 сек." << QVariant(19);
        QTest::newRow("packet entry 31") << int(R::ColT_PACKET_TIMER) << 31 << "Бесконечно" << QVariant(30);
        QTest::newRow("mobile entry 4095") << int(R::ColT_MS_MS_TIMER) << 4095 << "Бесконечно" << QVariant(4094);
        // A stored 0 belongs to no entry: the raw value is -1, while the text falls back to the
        // first entry. A value past the list, such as 4096, gives a raw value of 0 instead.
        QTest::newRow("mobile stored 0") << int(R::ColT_MS_MS_TIMER) << 0 << "1 сек." << QVariant(-1);
        QTest::newRow("line past the list") << int(R::ColT_MS_LINE_TIMER) << 4096 << "1 сек." << QVariant(0);
        // The rejected-channel column stores its index directly, with no offset: 0 is "Не
        // используется" and 1000 is 10000 s.
        QTest::newRow("rejected not used") << int(R::ColT_DENREG) << 0 << "Не используется" << QVariant(0);
        QTest::newRow("rejected 10000 s") << int(R::ColT_DENREG) << 1000 << "10000 сек." << QVariant(1000);
        QTest::newRow("rejected past the list") << int(R::ColT_DENREG) << 1001 << "Не используется" << QVariant(0);
    }
    void columnsShowTheirStoredValues()
    {
        QFETCH(int, column);
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QFETCH(QVariant, rawValue);
        Tier3Area area;
        setAreaField(area, column, stored);
        // The area goes in through loadFromConfig, so the stored value reaches the record
        // unclamped. The display and edit roles must then show the same text, and there is no
        // tooltip.
        model->loadFromConfig(area);
        QCOMPARE(text(column), shown);
        QCOMPARE(model->data(model->index(0, column), Qt::EditRole).toString(), shown);
        QCOMPARE(raw(column), rawValue);
        QVERIFY(!model->data(model->index(0, column), Qt::ToolTipRole).isValid());
    }

    void editsStoreTheirFieldWithoutWrapping_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<qint64>("stored");
        // Edits to T_dereg arrive in seconds and are stored in tenths, rounded half away from
        // zero: 0.25 s gives 2.5, which becomes 3. 100 s would be 1000 tenths, which clamps to the
        // byte maximum of 255; negative values give 0.
        QTest::newRow("0.8 s in tenths") << int(R::ColT_dereg) << QVariant(0.8) << qint64(8);
        QTest::newRow("0.25 s half away from zero") << int(R::ColT_dereg) << QVariant(0.25) << qint64(3);
        QTest::newRow("100 s into a byte") << int(R::ColT_dereg) << QVariant(100.0) << qint64(255);
        QTest::newRow("negative seconds") << int(R::ColT_dereg) << QVariant(-1.0) << qint64(0);
        // Receive group entry 0 ("Откл.") stores 255. Entry 3 stores 2, one below the entry. No
        // entry at all also stores 255.
        QTest::newRow("receive group entry 0") << int(R::ColReceiveGroup) << QVariant(0) << qint64(255);
        QTest::newRow("receive group entry 3") << int(R::ColReceiveGroup) << QVariant(3) << qint64(2);
        QTest::newRow("receive group no entry") << int(R::ColReceiveGroup) << QVariant(-1) << qint64(255);
        // Timer choice edits store the entry plus one, and -1 stores 0. The reverse of this
        // mapping is checked in columnsShowTheirStoredValues.
        QTest::newRow("emergency entry 19") << int(R::ColT_EMERG_TIMER) << QVariant(19) << qint64(20);
        QTest::newRow("packet entry 30") << int(R::ColT_PACKET_TIMER) << QVariant(30) << qint64(31);
        QTest::newRow("mobile no entry") << int(R::ColT_MS_MS_TIMER) << QVariant(-1) << qint64(0);
        QTest::newRow("line entry 4094") << int(R::ColT_MS_LINE_TIMER) << QVariant(4094) << qint64(4095);
        // Values past a field's width saturate instead of wrapping: 70000 stores 65535, not 70000
        // − 65536 = 4464, and 300 stores 255, not 44. A packet value of 255 is kept even though
        // the list ends at 31, so editing does not check the list length.
        QTest::newRow("emergency beyond 16 bits") << int(R::ColT_EMERG_TIMER) << QVariant(70000) << qint64(65535);
        QTest::newRow("packet beyond a byte") << int(R::ColT_PACKET_TIMER) << QVariant(255) << qint64(255);
        QTest::newRow("rejected entry 1000") << int(R::ColT_DENREG) << QVariant(1000) << qint64(1000);
        QTest::newRow("network number beyond 16 bits") << int(R::ColNetworkNumber) << QVariant(70000) << qint64(65535);
        QTest::newRow("network size beyond a byte") << int(R::ColNetworkSize) << QVariant(300) << qint64(255);
        QTest::newRow("timer below zero") << int(R::ColTV_Inactive) << QVariant(-5) << qint64(0);
        QTest::newRow("timer beyond a byte") << int(R::ColTV_Item) << QVariant(300) << qint64(255);
        // A numeric string is converted like a number.
        QTest::newRow("timer as text") << int(R::ColTP_Timer) << QVariant(QStringLiteral("12")) << qint64(12);
    }
    void editsStoreTheirFieldWithoutWrapping()
    {
        QFETCH(int, column);
        QFETCH(QVariant, value);
        QFETCH(qint64, stored);
        // Each edit goes through setData in the edit role on row 0, and the record field is then
        // read back directly.
        QVERIFY(model->setData(model->index(0, column), value, Qt::EditRole));
        QCOMPARE(field(*model->current(), column), stored);
    }

    void otherRolesAndColumnsAreRefused()
    {
        // A record built on the model for row 0, used without the model's index checks.
        Tier3Record r(model.get(), 0);
        // setColumnData refuses RawValueRole, column kColumns and column -1. columnData gives an
        // invalid variant for a column past the end and for roles it does not serve.
        QVERIFY(!r.setColumnData(R::ColTV_Item, 5, RawValueRole));
        QVERIFY(!r.setColumnData(R::kColumns, 5, Qt::EditRole));
        QVERIFY(!r.setColumnData(-1, 5, Qt::EditRole));
        QVERIFY(!r.columnData(R::kColumns, Qt::DisplayRole).isValid());
        QVERIFY(!r.columnData(R::ColTV_Item, Qt::DecorationRole).isValid());
        // TV_Item still holds its starting 60, so the refused set changed nothing.
        QCOMPARE(r.TV_Item, quint8(60));
    }

    void theLoaderBringsTheBlockIntoRange_data()
    {
        QTest::addColumn<Values>("loaded");
        QTest::addColumn<Values>("kept");
        using C = R::Column;
        // The network size sets the ceilings for number and DMRLA: size 0 allows 511 and 3, size 1
        // allows 127 and 5, size 2 allows 15 and 8, and size 3 allows 3 and 10. Values above a
        // ceiling are lowered to it, and values within both are kept.
        QTest::newRow("size 0") << Values{{C::ColNetworkSize, 0}, {C::ColNetworkNumber, 1000}, {C::ColDmrla, 9}}
                                << Values{{C::ColNetworkNumber, 511}, {C::ColDmrla, 3}};
        QTest::newRow("size 1") << Values{{C::ColNetworkSize, 1}, {C::ColNetworkNumber, 1000}, {C::ColDmrla, 9}}
                                << Values{{C::ColNetworkNumber, 127}, {C::ColDmrla, 5}};
        QTest::newRow("size 2") << Values{{C::ColNetworkSize, 2}, {C::ColNetworkNumber, 16}, {C::ColDmrla, 9}}
                                << Values{{C::ColNetworkNumber, 15}, {C::ColDmrla, 8}};
        QTest::newRow("size 3") << Values{{C::ColNetworkSize, 3}, {C::ColNetworkNumber, 4}, {C::ColDmrla, 11}}
                                << Values{{C::ColNetworkNumber, 3}, {C::ColDmrla, 10}};
        QTest::newRow("size 3 in range")
            << Values{{C::ColNetworkSize, 3}, {C::ColNetworkNumber, 3}, {C::ColDmrla, 10}}
            << Values{{C::ColNetworkSize, 3}, {C::ColNetworkNumber, 3}, {C::ColDmrla, 10}};
        // The size goes first, so the number and DMRLA fit the size shown.
        QTest::newRow("size past the list")
            << Values{{C::ColNetworkSize, 7}, {C::ColNetworkNumber, 1000}, {C::ColDmrla, 9}}
            << Values{{C::ColNetworkSize, 0}, {C::ColNetworkNumber, 511}, {C::ColDmrla, 3}};
        // A category or coding past its list becomes 0. A receive group not in the list becomes
        // 255, which means none.
        QTest::newRow("category, coding, group")
            << Values{{C::ColCategory, 2}, {C::ColTextCoding, 5}, {C::ColReceiveGroup, 5}}
            << Values{{C::ColCategory, 0}, {C::ColTextCoding, 0}, {C::ColReceiveGroup, 255}};
        // Each timer is lowered to its upper bound: 20 for TV_Inactive, TD_Inactive and T_dereg;
        // 15 for T_Nosig; 60 for the rest.
        QTest::newRow("timers above")
            << Values{{C::ColTV_Inactive, 21}, {C::ColTD_Inactive, 255}, {C::ColTrand_TC, 61}, {C::ColT_dereg, 21},
                      {C::ColTNP_Timer, 61},   {C::ColTP_Timer, 61},     {C::ColT_Pending, 61}, {C::ColT_AnswerCall, 61},
                      {C::ColT_Nosig, 16},     {C::ColTV_Item, 61},      {C::ColTD_Item, 200}}
            << Values{{C::ColTV_Inactive, 20}, {C::ColTD_Inactive, 20}, {C::ColTrand_TC, 60}, {C::ColT_dereg, 20},
                      {C::ColTNP_Timer, 60},   {C::ColTP_Timer, 60},    {C::ColT_Pending, 60}, {C::ColT_AnswerCall, 60},
                      {C::ColT_Nosig, 15},     {C::ColTV_Item, 60},     {C::ColTD_Item, 60}};
        // Each timer is raised to its lower bound: 2 for most, 4 for TP_Timer, 10 for TV_Item and
        // 1 for T_Nosig and TD_Item. TV_Inactive accepts 0.
        QTest::newRow("timers below")
            << Values{{C::ColTV_Inactive, 0}, {C::ColTrand_TC, 1}, {C::ColT_dereg, 1},  {C::ColTNP_Timer, 0},
                      {C::ColTP_Timer, 3},    {C::ColT_Pending, 1}, {C::ColT_AnswerCall, 0}, {C::ColT_Nosig, 0},
                      {C::ColTV_Item, 9},     {C::ColTD_Item, 0}}
            << Values{{C::ColTV_Inactive, 0}, {C::ColTrand_TC, 2}, {C::ColT_dereg, 2},  {C::ColTNP_Timer, 2},
                      {C::ColTP_Timer, 4},    {C::ColT_Pending, 2}, {C::ColT_AnswerCall, 2}, {C::ColT_Nosig, 1},
                      {C::ColTV_Item, 10},    {C::ColTD_Item, 1}};
        // A choice past its list falls back to stored 1, which is entry 0. The rejected-channel
        // column falls back to 0, since it has no offset. A stored value equal to the list size is
        // the last entry and is kept, as the next row shows.
        QTest::newRow("timer choices past their lists")
            << Values{{C::ColT_EMERG_TIMER, 2343}, {C::ColT_PACKET_TIMER, 32}, {C::ColT_MS_MS_TIMER, 4096},
                      {C::ColT_MS_LINE_TIMER, 65535}, {C::ColT_DENREG, 1001}}
            << Values{{C::ColT_EMERG_TIMER, 1}, {C::ColT_PACKET_TIMER, 1}, {C::ColT_MS_MS_TIMER, 1},
                      {C::ColT_MS_LINE_TIMER, 1}, {C::ColT_DENREG, 0}};
        QTest::newRow("timer choices at their ends")
            << Values{{C::ColT_EMERG_TIMER, 2342}, {C::ColT_PACKET_TIMER, 31}, {C::ColT_MS_MS_TIMER, 4095},
                      {C::ColT_MS_LINE_TIMER, 1}, {C::ColT_DENREG, 1000}}
            << Values{{C::ColT_EMERG_TIMER, 2342}, {C::ColT_PACKET_TIMER, 31}, {C::ColT_MS_MS_TIMER, 4095},
                      {C::ColT_MS_LINE_TIMER, 1}, {C::ColT_DENREG, 1000}};
        QTest::newRow("a stored 0 choice stays as sent")
            << Values{{C::ColT_EMERG_TIMER, 0}, {C::ColT_PACKET_TIMER, 0}}
            << Values{{C::ColT_EMERG_TIMER, 0}, {C::ColT_PACKET_TIMER, 0}};
    }
    void theLoaderBringsTheBlockIntoRange()
    {
        QFETCH(Values, loaded);
        QFETCH(Values, kept);
        RadioConfig config;
        // The fields are written into a default config's area, so any column not listed keeps its
        // default. Only the columns in kept are checked.
        for (const auto &v : loaded)
            setAreaField(config.tier3, v.first, v.second);
        load(config);
        for (const auto &v : kept)
            QVERIFY2(field(*model->current(), v.first) == v.second,
                     qPrintable(QStringLiteral("column %1 holds %2").arg(v.first).arg(field(*model->current(), v.first))));
    }

    // Every value lies inside the loader's ranges. With size 1, a number of 100 is within 127 and
    // a DMRLA of 4 within 5; T_Nosig 11 is within 15; the emergency choice 2000 is within 2342.
    // The BlockModels path should therefore change nothing. areaDifference names the first
    // differing column before the full comparison.
    void loadAndStoreKeepEveryField()
    {
        Tier3Area area;
        area.networkSize = 1;
        area.networkNumber = 100;
        area.dmrla = 4;
        area.category = 1;
        area.textCoding = 1;
        area.TV_Inactive = 7;
        area.TD_Inactive = 8;
        area.Trand_TC = 9;
        area.T_dereg = 13;
        area.TNP_Timer = 14;
        area.TP_Timer = 15;
        area.T_Pending = 16;
        area.T_AnswerCall = 17;
        area.T_Nosig = 11;
        area.TV_Item = 19;
        area.TD_Item = 20;
        area.T_EMERG_TIMER = 2000;
        area.T_PACKET_TIMER = 30;
        area.T_MS_MS_TIMER = 4000;
        area.T_MS_LINE_TIMER = 3000;
        area.T_DENREG = 999;
        RadioConfig config;
        config.tier3 = area;
        load(config);
        Tier3Area stored;
        model->storeToConfig(stored);
        QCOMPARE(areaDifference(stored, area), QString());
        QVERIFY(stored == area);
    }

    void loadAndStoreNeitherConvertNorClamp()
    {
        Tier3Area area;
        // These values lie outside what the BlockModels path allows. Because loadFromConfig and
        // storeToConfig are called directly, they go round the loader and must come back
        // unchanged.
        area.networkSize = 9;
        area.TV_Item = 250;
        area.T_EMERG_TIMER = 60000;
        model->loadFromConfig(area);
        Tier3Area stored;
        model->storeToConfig(stored);
        QVERIFY(stored == area);
    }

    void setRecordColumnCopiesOneCell()
    {
        // copyOf gives a separate record. Changing it leaves the model's record alone until
        // setRecordColumn copies one column across.
        auto copy = model->copyOf(*model->current());
        copy->TV_Item = 33;
        copy->TD_Item = 44;
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        // Only TV_Item is copied; TD_Item keeps its 60. A single dataChanged covers that one cell,
        // with an empty role list.
        model->setRecordColumn(0, copy, R::ColTV_Item);
        QCOMPARE(int(model->current()->TV_Item), 33);
        QCOMPARE(int(model->current()->TD_Item), 60);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed[0][0].toModelIndex(), model->index(0, R::ColTV_Item));
        QVERIFY(changed[0][2].value<QVector<int>>().isEmpty());
        // Row 1 does not exist in this one-row model, column kColumns lies past the last column,
        // and the record pointer is null. None of these three calls emits a signal or changes
        // TD_Item.
        model->setRecordColumn(1, copy, R::ColTD_Item);
        model->setRecordColumn(0, copy, R::kColumns);
        model->setRecordColumn(0, _Tier3Model::RecordPointer(), R::ColTD_Item);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(int(model->current()->TD_Item), 60);
    }
};

// The tests need no widgets, so a core application is enough.
QTEST_GUILESS_MAIN(Tier3Test)
#include "tst_tier3.moc"
