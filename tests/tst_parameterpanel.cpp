// The states of a single-record panel, shown on the sound-event and man-down panels.

#include "core/RadioConfig.h"
#include "editing/BlockModels.h"
#include "parameters/_CurrentManDown.h"
#include "parameters/_CurrentSoundEvent.h"
#include "parameters/_ManDownModel.h"
#include "parameters/_SoundEventModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QSignalSpy>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>
#include <memory>

namespace {
// The combo indexes in panel order, for comparison with the model's raw values.
QList<int> shownIndexes(const _CurrentSoundEvent &panel)
{
    QList<int> shown;
    for (QComboBox *combo : panel.comboBoxes())
        shown << combo->currentIndex();
    return shown;
}

// The raw values of every column of row 0.
QList<int> storedSwitches(const _SoundEventModel &model)
{
    QList<int> stored;
    for (int c = 0; c < SoundEventRecord::kColumns; ++c)
        stored << model.data(model.index(0, c), RawValueRole).toInt();
    return stored;
}

// Sets the values of the first pairs in list order. Later pairs keep their default construction.
SoundEventArea soundArea(std::initializer_list<quint8> values)
{
    SoundEventArea area;
    int i = 0;
    for (quint8 v : values)
        area.events[size_t(i++)].value = v;
    return area;
}
} // namespace

// Exercises one sound-event panel against one model: unbound, attached, on row 0, on no row, on a
// row the model lacks, and after the model is gone.
class ParameterPanelTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> owner;
    // A child of owner, so it is deleted with it.
    QWidget *container = nullptr;
    // Also a child of owner. Cleanup resets it before owner so that it is not deleted twice.
    std::unique_ptr<_SoundEventModel> model;
    // attachPanel and bindModel take the panel as a shared pointer.
    QSharedPointer<_CurrentSoundEvent> panel;

    // What the loader does around a read: one reset over load and check.
    void load(const SoundEventArea &area)
    {
        RadioConfig config;
        config.soundEvent = area;
        BlockModels models;
        // Only this model is registered, so the load touches nothing else.
        models.set(Block::SoundEvent, model.get());
        models.load(config);
    }

private slots:
    void init()
    {
        owner = std::make_unique<QWidget>();
        container = new QWidget(owner.get());
        auto *grid = new QGridLayout(container);
        model = std::make_unique<_SoundEventModel>(owner.get());
        // Built into the container's grid and left unbound; each test attaches it itself.
        panel = QSharedPointer<_CurrentSoundEvent>::create(owner.get(), container, grid, QFont(), QFont());
    }
    void cleanup()
    {
        // The panel goes first, then the model, then owner. Deleting owner first would delete the
        // model through its parent and leave the unique_ptr to delete it again.
        panel.reset();
        model.reset();
        owner.reset();
    }

    void unboundPanelIgnoresEverything()
    {
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        panel->selection_table_row(0);
        panel->commitEdits();
        QCOMPARE(panel->selectedRowIndex(), -1);
        QVERIFY(!panel->workingCopy());
        QCOMPARE(changed.count(), 0);
        // The combo lists stay empty until a model is attached.
        QCOMPARE(panel->comboBoxes()[0]->count(), 0);
    }

    void attachedPanelShowsTheConstructionDefaults()
    {
        model->attachPanel(panel);
        QCOMPARE(panel->selectedRowIndex(), 0);
        QCOMPARE(panel->comboBoxes()[0]->count(), 2);
        QCOMPARE(panel->comboBoxes()[1]->currentText(), QStringLiteral("Тихий режим"));
        // The construction defaults are {1, 0, 1, 0}. Each combo gets 2 entries, and index 0 of
        // the second reads as silent mode.
        QCOMPARE(shownIndexes(*panel), (QList<int>{1, 0, 1, 0}));
        for (QComboBox *combo : panel->comboBoxes())
            QVERIFY(combo->isEnabled());
        QVERIFY(panel->workingCopy());
        QVERIFY(panel->workingCopy() != model->current()); // a copy, never the row itself
    }

    void commitStoresTheWidgetsAndShowsWhatIsStored()
    {
        model->attachPanel(panel);
        panel->comboBoxes()[0]->setCurrentIndex(0);
        panel->comboBoxes()[3]->setCurrentIndex(1);
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        panel->commitEdits();
        // Setting combos 0 and 3 turns {1, 0, 1, 0} into {0, 0, 1, 1}. The commit writes all four
        // columns with one dataChanged each, and the form then matches the model.
        QCOMPARE(changed.count(), SoundEventRecord::kColumns);
        QCOMPARE(storedSwitches(*model), (QList<int>{0, 0, 1, 1}));
        QCOMPARE(shownIndexes(*panel), storedSwitches(*model));
    }

    void commitAfterTheModelIsGoneChangesNothing()
    {
        model->attachPanel(panel);
        panel->comboBoxes()[0]->setCurrentIndex(0);
        // Deleting the model unbinds the panel, so the calls below find no model and do nothing.
        model.reset();
        QVERIFY(!panel->boundModel());
        panel->commitEdits();
        panel->selection_table_row(-1);
        panel->reset_state();
        // The form keeps what it showed.
        QCOMPARE(shownIndexes(*panel), (QList<int>{0, 0, 1, 0}));
        QVERIFY(panel->comboBoxes()[0]->isEnabled());
    }

    void noRowShowsTheDefaultsDisabled()
    {
        model->attachPanel(panel);
        load(soundArea({0, 1, 0, 1}));
        // With no row selected, the loaded {0, 1, 0, 1} is not shown. The defaults are shown
        // instead, with every combo disabled and no working copy, so a commit sends nothing.
        panel->selection_table_row(-1);
        QCOMPARE(panel->selectedRowIndex(), -1);
        QVERIFY(!panel->workingCopy());
        QCOMPARE(shownIndexes(*panel), (QList<int>{1, 0, 1, 0}));
        for (QComboBox *combo : panel->comboBoxes())
            QVERIFY(!combo->isEnabled());
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        panel->commitEdits();
        QCOMPARE(changed.count(), 0);
    }

    void anotherRowShowsTheDefaultsAndCommitsNothing()
    {
        model->attachPanel(panel);
        load(soundArea({0, 1, 0, 1}));
        // The one-row model has no row 3. The form shows the defaults and stays enabled, but the
        // edit to combo 2 is not committed, and the model keeps the loaded values.
        panel->selection_table_row(3);
        QCOMPARE(shownIndexes(*panel), (QList<int>{1, 0, 1, 0}));
        QVERIFY(panel->comboBoxes()[0]->isEnabled());
        panel->comboBoxes()[2]->setCurrentIndex(1);
        panel->commitEdits();
        QCOMPARE(storedSwitches(*model), (QList<int>{0, 1, 0, 1}));
    }

    void aLoadShowsRowZeroAgainAndSignalsEachChangeOnce()
    {
        model->attachPanel(panel);
        QSignalSpy first(panel->comboBoxes()[0], SIGNAL(currentIndexChanged(int)));
        QSignalSpy second(panel->comboBoxes()[1], SIGNAL(currentIndexChanged(int)));
        // The load resets the panel onto row 0. From the defaults {1, 0, 1, 0}, only combo 0
        // changes, so only it signals, with index 0.
        load(soundArea({0, 0, 1, 0}));
        QCOMPARE(shownIndexes(*panel), (QList<int>{0, 0, 1, 0}));
        QCOMPARE(first.count(), 1);
        QCOMPARE(first.at(0).at(0).toInt(), 0);
        QCOMPARE(second.count(), 0); // unchanged values stay quiet
        // Loading the same values again changes no combo, so there is no further signal.
        load(soundArea({0, 0, 1, 0}));
        QCOMPARE(first.count(), 1);
    }

    void aLoadAfterNoRowShowsRowZero()
    {
        model->attachPanel(panel);
        panel->selection_table_row(-1);
        // A load puts the panel back on row 0 with its widgets enabled, even after no row was
        // selected.
        load(soundArea({0, 1, 1, 1}));
        QCOMPARE(panel->selectedRowIndex(), 0);
        QCOMPARE(shownIndexes(*panel), (QList<int>{0, 1, 1, 1}));
        QVERIFY(panel->comboBoxes()[3]->isEnabled());
    }

    void changesOutsideTheShownRowLeaveTheForm()
    {
        model->attachPanel(panel);
        // On row 3, a change to row 0 is not in the shown row, so the form keeps the defaults.
        panel->selection_table_row(3);
        model->loadFromConfig(soundArea({0, 1, 0, 1})); // no signal of its own
        emit model->dataChanged(model->index(0, 0), model->index(0, 3));
        QCOMPARE(shownIndexes(*panel), (QList<int>{1, 0, 1, 0}));
    }

    void aReversedColumnRangeRefreshesItsFirstColumnOnly()
    {
        model->attachPanel(panel);
        model->loadFromConfig(soundArea({0, 1, 0, 1}));
        // With the range 2..1 only column 2 is refreshed. Combo 2 takes the loaded 0, while combo
        // 1 keeps the default 0 although the model holds 1, and the working copy follows the form.
        emit model->dataChanged(model->index(0, 2), model->index(0, 1));
        QCOMPARE(shownIndexes(*panel), (QList<int>{1, 0, 0, 0}));
        QCOMPARE(panel->workingCopy()->switches[2], quint8(0));
        QCOMPARE(panel->workingCopy()->switches[1], quint8(0));
    }

    void aCellChangedInTheModelShowsInThePanel()
    {
        model->attachPanel(panel);
        // setData reaches the panel through dataChanged.
        QVERIFY(model->setData(model->index(0, 1), 1));
        QCOMPARE(panel->comboBoxes()[1]->currentIndex(), 1);
    }

    void bindingAnotherModelLeavesTheFirst()
    {
        model->attachPanel(panel);
        _SoundEventModel other(owner.get());
        // Binding the panel to other disconnects it from model. A change in model is no longer
        // shown; a change in other is.
        panel->bindModel(&other);
        QVERIFY(model->setData(model->index(0, 0), 0));
        QCOMPARE(panel->comboBoxes()[0]->currentIndex(), 1);
        QVERIFY(other.setData(other.index(0, 0), 0));
        QCOMPARE(panel->comboBoxes()[0]->currentIndex(), 0);
    }

    void theCheckBoxOfTheVolumeStandsForZero()
    {
        auto *box = new QWidget(owner.get());
        auto *layout = new QVBoxLayout(box);
        _ManDownModel manDown(owner.get());
        auto manDownPanel = QSharedPointer<_CurrentManDown>::create(owner.get(), box, layout);
        manDown.attachPanel(manDownPanel);
        QCheckBox *bySound = manDownPanel->bySoundLevelBox();
        QSpinBox *volume = manDownPanel->volumeSpin();
        // Volume 0 is the default, so the by-sound box starts checked and the spin starts hidden.
        QVERIFY(bySound->isChecked());
        QVERIFY(volume->isHidden());

        // Unchecking shows the spin at its minimum, 1, which a commit then stores as the volume.
        bySound->click();
        QVERIFY(!volume->isHidden());
        QCOMPARE(volume->value(), 1);
        manDownPanel->commitEdits();
        QCOMPARE(manDown.data(manDown.index(0, ManDownRecord::ColVolume), RawValueRole).toInt(), 1);

        // Checking again hides the spin, and a commit stores 0.
        bySound->click();
        QVERIFY(volume->isHidden());
        manDownPanel->commitEdits();
        QCOMPARE(manDown.data(manDown.index(0, ManDownRecord::ColVolume), RawValueRole).toInt(), 0);

        // Shown by the program: the setter sets the visibility itself.
        QVERIFY(manDown.setData(manDown.index(0, ManDownRecord::ColVolume), 7));
        QVERIFY(!bySound->isChecked());
        QVERIFY(!volume->isHidden());
        QCOMPARE(volume->value(), 7);

        // With no row, both widgets are disabled and the box is checked again, as the default
        // volume 0 shows.
        manDownPanel->selection_table_row(-1);
        QVERIFY(!bySound->isEnabled());
        QVERIFY(!volume->isEnabled());
        QVERIFY(bySound->isChecked());
    }
};

QTEST_MAIN(ParameterPanelTest)
#include "tst_parameterpanel.moc"
