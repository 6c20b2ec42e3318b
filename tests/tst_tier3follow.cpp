// The Tier III parameters follow the tables their choices point into: the receive groups
// (and, with the button lists, the contacts and one-touch actions), keeping a choice the form
// holds but has not committed.

#include "contacts/_ReceivGroupsModel.h"
#include "core/RadioConfig.h"
#include "editing/BlockModels.h"
#include "parameters/_CurrentTier3.h"
#include "parameters/_Tier3Model.h"

#include <QComboBox>
#include <QFont>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>
#include <memory>

namespace {
using R = Tier3Record;

// The announcement, the form's pending choice stored, the renumbered cell.
const QStringList kGroupChange{"pre 4", "cell 4", "cell 4"};

// Signal arguments in order: "pre N" for an announced column, "cell N" for a changed one.
class Recorder : public QObject
{
public:
    explicit Recorder(_Tier3Model *model)
    {
        connect(model, &_Tier3Model::pre_changed_column, this, [this](int c) { events << QStringLiteral("pre %1").arg(c); });
        connect(model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &a, const QModelIndex &b) {
            events << (a == b ? QStringLiteral("cell %1").arg(a.column())
                              : QStringLiteral("cells %1..%2").arg(a.column()).arg(b.column()));
        });
    }
    QStringList events;
};
} // namespace

class Tier3FollowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> owner;
    std::unique_ptr<_ReceivGroupsModel> groups;
    std::unique_ptr<_Tier3Model> model;
    QSharedPointer<_CurrentTier3> panel;
    std::unique_ptr<Recorder> recorder; // sees the announcements before the form does

    // Groups 0..count-1 in the table and the Tier III block pointing at `group`, as a read leaves them.
    void loadGroups(int count, int group)
    {
        RadioConfig config;
        config.receivGroups.count = count;
        config.tier3.receiveGroup = quint8(group);
        BlockModels models;
        models.set(Block::ReceivGroups, groups.get());
        models.set(Block::Tier3, model.get());
        models.load(config);
    }
    int stored() const { return model->current()->receiveGroup; }

private slots:
    void init()
    {
        owner = std::make_unique<QWidget>();
        groups = std::make_unique<_ReceivGroupsModel>(owner.get());
        model = std::make_unique<_Tier3Model>(owner.get());
        recorder = std::make_unique<Recorder>(model.get());
        panel = QSharedPointer<_CurrentTier3>::create(owner.get(), new QWidget(owner.get()), QFont(), QFont());
        model->attachPanel(panel);
        model->setReceivGroupsModel(groups.get());
    }
    void cleanup()
    {
        panel.reset();
        recorder.reset();
        model.reset();
        groups.reset();
        owner.reset();
    }

    void theLoadChecksTheGroupAgainstTheGroupsRead_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("shown");
        QTest::newRow("group 5 of three") << 3 << 5 << 255 << "Откл.";
        QTest::newRow("group 5 of six") << 6 << 5 << 5 << "6";
        QTest::newRow("the first of one") << 1 << 0 << 0 << "1";
        QTest::newRow("none") << 4 << 255 << 255 << "Откл.";
    }
    void theLoadChecksTheGroupAgainstTheGroupsRead()
    {
        QFETCH(int, count);
        QFETCH(int, group);
        QFETCH(int, kept);
        QFETCH(QString, shown);
        loadGroups(count, group);
        QCOMPARE(stored(), kept);
        QCOMPARE(model->receiveGroupList().size(), count + 1);
        QCOMPARE(panel->comboReceiveGroup->count(), count + 1);
        QCOMPARE(panel->comboReceiveGroup->currentText(), shown);
    }

    void removedGroupsRenumberTheChoice_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("kept");
        QTest::newRow("after the removed ones") << 3 << 1;
        QTest::newRow("among the removed ones") << 2 << 255;
        QTest::newRow("before the removed ones") << 0 << 0;
        QTest::newRow("none") << 255 << 255;
    }
    void removedGroupsRenumberTheChoice()
    {
        QFETCH(int, group);
        QFETCH(int, kept);
        loadGroups(5, group);
        recorder->events.clear();
        QVERIFY(groups->removeRows(1, 2));
        QCOMPARE(stored(), kept);
        QCOMPARE(model->receiveGroupList(), (QStringList{"Откл.", "1", "2", "3"}));
        QCOMPARE(recorder->events, kGroupChange);
        QCOMPARE(panel->comboReceiveGroup->count(), 4);
        QCOMPARE(panel->comboReceiveGroup->currentIndex(), kept == 255 ? 0 : kept + 1);
    }

    void anAddedGroupJoinsTheList()
    {
        loadGroups(2, 1);
        recorder->events.clear();
        QVERIFY(groups->appendRow());
        QCOMPARE(model->receiveGroupList(), (QStringList{"Откл.", "1", "2", "3"}));
        QCOMPARE(stored(), 1);
        QCOMPARE(recorder->events, kGroupChange);
        QCOMPARE(panel->comboReceiveGroup->count(), 4);
        QCOMPARE(panel->comboReceiveGroup->currentText(), QStringLiteral("2"));
    }

    void rowsInsertedAmongTheGroupsMoveTheChoiceUp()
    {
        loadGroups(3, 1);
        model->receiv_contact_row_add(QModelIndex(), 0, 1);
        QCOMPARE(stored(), 3);
        QCOMPARE(model->receiveGroupList().size(), 6);
        model->receiv_contact_row_add(QModelIndex(), 4, 3); // nothing: an empty range
        QCOMPARE(model->receiveGroupList().size(), 6);
    }

    void removalsBeyondTheListChangeNothing()
    {
        loadGroups(3, 2);
        recorder->events.clear();
        model->receiv_contact_row_del(QModelIndex(), 3, 4);
        model->receiv_contact_row_del(QModelIndex(), 2, 1);
        QCOMPARE(recorder->events, QStringList());
        // A range running past the list stops at its end.
        model->receiv_contact_row_del(QModelIndex(), 1, 9);
        QCOMPARE(model->receiveGroupList(), (QStringList{"Откл.", "1"}));
        QCOMPARE(stored(), 255);
    }

    void anUncommittedChoiceIsRenumberedToo()
    {
        loadGroups(4, 255);
        panel->comboReceiveGroup->setCurrentIndex(4); // group 3, not committed
        QCOMPARE(stored(), 255);
        QVERIFY(groups->removeRows(0, 1));
        QCOMPARE(stored(), 2);
        QCOMPARE(panel->comboReceiveGroup->currentText(), QStringLiteral("3"));
        panel->commitEdits();
        QCOMPARE(stored(), 2);
    }

    void aDestroyedGroupTableIsForgotten()
    {
        loadGroups(3, 2);
        groups.reset();
        QCOMPARE(model->receivGroupsTable(), nullptr);
        QCOMPARE(model->receiveGroupList().size(), 4);
        QCOMPARE(stored(), 2);
        recorder->events.clear();
        model->receiv_contact_row_add(QModelIndex(), 3, 3);
        model->receiv_contact_row_del(QModelIndex(), 0, 0);
        QCOMPARE(recorder->events, QStringList());
    }

    void followingTheSameTableTwiceConnectsOnce()
    {
        model->setReceivGroupsModel(groups.get());
        recorder->events.clear();
        QVERIFY(groups->appendRow());
        QCOMPARE(recorder->events, kGroupChange);
        model->setReceivGroupsModel(nullptr);
        QVERIFY(groups->appendRow());
        QCOMPARE(recorder->events.size(), kGroupChange.size());
    }
};

QTEST_MAIN(Tier3FollowTest)
#include "tst_tier3follow.moc"
