// The one-row table contract every single-record parameter model keeps, over all of them.

#include "parameters/_ClientCoefficientPowerModel.h"
#include "parameters/_ConfigNetModel.h"
#include "parameters/_HardwareInfoModel.h"
#include "parameters/_ManDownModel.h"
#include "parameters/_SoundEventModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// A model of one set, with its typed setRecord reachable through the base.
struct ModelCase {
    // Owns the model. The setRecord lambda holds a raw pointer to the same object, so the two must
    // stay together.
    std::unique_ptr<SingleRecordModelBase> model;
    // row, and whether to hand over no record at all
    std::function<void(int, bool)> setRecord;
};

// Builds one case for a model type. The lambda passes a null RecordPointer when asked for no
// record, and otherwise a copy of the model's defaults record. This lets each test hand any model
// a valid record without knowing its type.
template <class Model>
ModelCase caseOf()
{
    auto *model = new Model(nullptr);
    ModelCase c;
    c.model.reset(model);
    c.setRecord = [model](int row, bool none) {
        model->setRecord(row, none ? typename Model::RecordPointer() : model->copyOf(*model->defaults()));
    };
    return c;
}

// Any name not listed, such as "network", gives the data-network model.
ModelCase makeCase(const QString &set)
{
    if (set == QLatin1String("hardware"))
        return caseOf<_HardwareInfoModel>();
    if (set == QLatin1String("sound"))
        return caseOf<_SoundEventModel>();
    if (set == QLatin1String("mandown"))
        return caseOf<_ManDownModel>();
    if (set == QLatin1String("coefficients"))
        return caseOf<_ClientCoefficientPowerModel>();
    return caseOf<_ConfigNetModel>();
}

} // namespace

// Runs every test function once per row of initTestCase_data, so each single-record model meets
// the same checks.
class ParameterModelsTest : public QObject
{
    Q_OBJECT

    ModelCase current;
    int columns = 0;

    SingleRecordModelBase *model() const { return current.model.get(); }

private slots:
    // Builds a fresh model for each test function and global row. The expected column count comes
    // from the same row.
    void init()
    {
        QFETCH_GLOBAL(QString, set);
        QFETCH_GLOBAL(int, columnCount);
        current = makeCase(set);
        columns = columnCount;
    }
    void cleanup() { current = ModelCase(); }

    void initTestCase_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("columnCount");
        // The expected column counts: 36 for hardware, then 4, 9, 3 and 14 for the others.
        QTest::newRow("hardware information") << "hardware" << 36;
        QTest::newRow("sound events") << "sound" << 4;
        QTest::newRow("man-down alarm") << "mandown" << 9;
        QTest::newRow("client power coefficients") << "coefficients" << 3;
        QTest::newRow("data network") << "network" << 14;
    }

    // The table is flat. The cell carries no internal pointer, has no rows under it and no valid
    // parent, yet columnCount(cell) still gives the full count.
    void oneRowAndNoChildren()
    {
        QCOMPARE(model()->rowCount(), 1);
        QCOMPARE(model()->columnCount(), columns);
        const QModelIndex cell = model()->index(0, 0);
        QVERIFY(cell.isValid());
        QCOMPARE(cell.internalPointer(), nullptr);
        QCOMPARE(model()->rowCount(cell), 0);
        QCOMPARE(model()->columnCount(cell), columns);
        QVERIFY(!model()->parent(cell).isValid());
    }

    void outsideTheRowIsInvalid()
    {
        const QModelIndex cell = model()->index(0, 0);
        // Row 1, the column one past the last, a negative row, a negative column and a child of a
        // valid cell each give an invalid index, with no data and no flags.
        for (const QModelIndex &index : {model()->index(1, 0), model()->index(0, columns), model()->index(-1, 0),
                                         model()->index(0, -1), model()->index(0, 0, cell)}) {
            QVERIFY(!index.isValid());
            QVERIFY(!model()->data(index, RawValueRole).isValid());
            QCOMPARE(int(model()->flags(index)), 0);
        }
        // checkEditValue refuses an invalid index but accepts 1 in column 0, where a line editor
        // is used.
        QVERIFY(!model()->checkEditValue(QModelIndex(), 1, Qt::EditRole));
        QVERIFY(model()->checkEditValue(cell, 1, Qt::EditRole));
        QVERIFY(model()->useLineEditor(cell));
    }

    void everyColumnAnswersTheThreeRoles()
    {
        for (int c = 0; c < columns; ++c) {
            const QModelIndex cell = model()->index(0, c);
            for (int role : {int(Qt::DisplayRole), int(Qt::EditRole), int(RawValueRole)})
                QVERIFY2(model()->data(cell, role).isValid(), qPrintable(QStringLiteral("column %1").arg(c)));
            // No column gives a tool tip.
            QVERIFY(!model()->data(cell, Qt::ToolTipRole).isValid());
        }
    }

    void noHeaders()
    {
        // Section 0, the last column and one past it give no header in either orientation.
        for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical})
            for (int section : {0, columns - 1, columns})
                QVERIFY(!model()->headerData(section, o, Qt::DisplayRole).isValid());
    }

    void setDataOutsideTheValueRolesIsRefused()
    {
        QSignalSpy changed(model(), &QAbstractItemModel::dataChanged);
        // RawValueRole cannot be written, and neither can a column past the last or the invalid
        // index. No refusal sends a signal.
        QVERIFY(!model()->setData(model()->index(0, 0), 1, RawValueRole));
        QVERIFY(!model()->setData(model()->index(0, columns), 1, Qt::EditRole));
        QVERIFY(!model()->setData(QModelIndex(), 1, Qt::EditRole));
        QCOMPARE(changed.count(), 0);
    }

    void rowsCannotBeInsertedOrRemoved()
    {
        QSignalSpy inserted(model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(model(), &QAbstractItemModel::rowsRemoved);
        // Inserting at row 0, inserting after the row and removing the row are all refused without
        // a signal, so the table keeps its one row.
        QVERIFY(!model()->insertRows(0, 1));
        QVERIFY(!model()->insertRows(1, 3));
        QVERIFY(!model()->removeRows(0, 1));
        QCOMPARE(model()->rowCount(), 1);
        QCOMPARE(inserted.count() + removed.count(), 0);
    }

    // setRecord on row 0 sends one dataChanged per column, in column order. Each covers a single
    // cell with an empty role list, so the sound model sends 4 and the hardware model 36.
    void setRecordSignalsEachColumnInOrder()
    {
        QSignalSpy changed(model(), &QAbstractItemModel::dataChanged);
        current.setRecord(0, false);
        QCOMPARE(changed.count(), columns);
        for (int c = 0; c < columns; ++c) {
            const QModelIndex topLeft = changed[c][0].toModelIndex();
            QCOMPARE(topLeft, model()->index(0, c));
            QCOMPARE(changed[c][1].toModelIndex(), topLeft);
            QVERIFY(changed[c][2].value<QVector<int>>().isEmpty());
        }
    }

    // Row 1, row -1 and a null record are each ignored without a signal.
    void setRecordOnAnotherRowOrWithoutRecordDoesNothing()
    {
        QSignalSpy changed(model(), &QAbstractItemModel::dataChanged);
        current.setRecord(1, false);
        current.setRecord(-1, false);
        current.setRecord(0, true);
        QCOMPARE(changed.count(), 0);
    }

    void passesTheModelTester()
    {
        // The tester watches from before setRecord, so it checks the signals of setRecord,
        // validateAll and updateReferenceLists as they run.
        QAbstractItemModelTester tester(model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        current.setRecord(0, false);
        model()->validateAll();
        model()->updateReferenceLists();
    }
};

QTEST_MAIN(ParameterModelsTest)
#include "tst_parametermodels.moc"
