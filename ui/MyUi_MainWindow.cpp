/*
 * Builds and runs everything inside the configurator's main window: actions, menus, a toolbar, a
 * strip of tab buttons above a stacked page area, and fifteen pages with their panels and table
 * models. setupUi is the single entry point. It creates the pages in tab order, so page index i
 * always belongs to tab button i. It records each page's model in blockModels under its Block,
 * links the tables that refer to one another, and registers the single-record panels whose edits
 * must be committed before a store. The rest of the class serves the owner window once the UI
 * exists: the COM port and band captions, starting and stopping the monitors, the settings file
 * sections (COM number, table column widths, recent files) and the recent-configurations menu.
 */
#include "ui/MyUi_MainWindow.h"

#include "contacts/_CurrentReceivGroups.h"
#include "contacts/_FastClickActionModel.h"
#include "contacts/_GroupContactsModel.h"
#include "contacts/_ReceivGroupsModel.h"
#include "contacts/_TextMessagesModel.h"
#include "channels/_AnalogChannelModel.h"
#include "channels/AnalogSignalRecord.h"
#include "channels/FrequencyGrid.h"
#include "channels/_AnalogSignalModel.h"
#include "core/RegularFile.h"
#include "core/SettingsContainer.h"
#include "core/WholeFileWriter.h"
#include "editing/ListModelBase.h"
#include "link/ConfigExchange.h"
#include "link/TV520K_COM_Protocol.h"
#include "parameters/_ClientCoefficientPowerModel.h"
#include "parameters/_ConfigNetModel.h"
#include "parameters/_CurrentConfigNet.h"
#include "parameters/_CurrentGeneralParametr.h"
#include "parameters/_GeneralParametrModel.h"
#include "parameters/_CurrentHardwareInfo.h"
#include "parameters/_CurrentManDown.h"
#include "parameters/_CurrentSoundEvent.h"
#include "parameters/_HardwareInfoModel.h"
#include "parameters/_ManDownModel.h"
#include "parameters/_SoundEventModel.h"
#include "parameters/Tier3Record.h"
#include "parameters/_Tier3Model.h"
#include "parameters/_CurrentTier3.h"
#include "ui/MainWindow.h"
#include "ui/ProgressJob.h"
#include "contacts/_ContactsModel.h"
#include "contacts/_ExtendetContactsModel.h"
#include "ui/_AcselerometrParametr.h"
#include "ui/_AnalogChannelsParametr.h"
#include "ui/_ClockMonitoring.h"
#include "ui/_ConfigButtonsParametr.h"
#include "ui/_ContactsParametr.h"
#include "ui/_ExContactsParametr.h"
#include "ui/_GPSParametr.h"
#include "ui/_MonitoringAcselerometrParametr.h"
#include "ui/_MonitoringParametr.h"
#include "ui/_FastActionParametr.h"
#include "ui/_GroupContactsParametr.h"
#include "ui/_ParametrParametr.h"
#include "ui/_PositionsParametr.h"
#include "ui/_ScanChannelsParametr.h"
#include "ui/_TextMessagesParametr.h"
#include "ui/_Tier3Parametr.h"
#include "ui/_ToneFrequenzParametr.h"
#include "channels/_AnalogChannelModel.h"
#include "channels/_CurrentScanChannel.h"
#include "channels/_DigitalChannelModel.h"
#include "ui/_DigitalChannelsParametr.h"
#include "channels/_PositionModel.h"
#include "channels/_ScanChannelModel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QGridLayout>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QTableView>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <iterator>

namespace {
// Every tab button has this fixed size, and SortingToolButtons places the buttons left to right in
// rows of this height.
constexpr int kTabWidth = 130;
constexpr int kTabHeight = 20;
// Each re-layout of the tab strip is deferred by this single-shot delay, so it runs after the
// current handler has returned and never runs inside it.
constexpr int kRelayoutDelayMs = 10;
// Section keys of the settings file. The column-width keys come between them and are matched
// against registerColumnWidths.
const char *const kKeyComName = "COM_NAME";
const char *const kKeyRecentFiles = "RECENT_FILES";
// The column-width sections in the order the file keeps them, between COM_NAME and RECENT_FILES.
const char *const kColumnWidthKeys[] = {"Channels", "DigitalChannels", "AnalogChannels", "Contact",
                                        "ExContact", "ContactGroups", "TextMessage", "ActionPress"};

// A single-record panel's pending edits go into its model just before a store.
template <class Panel>
std::function<void()> commitOf(Panel *panel)
{
    // The QPointer becomes null if the panel is destroyed, so a commit that outlives its panel
    // does nothing instead of touching a dead object.
    QPointer<Panel> guarded(panel);
    return [guarded] {
        if (guarded)
            guarded->commitEdits();
    };
}
} // namespace

// Only stores the owner. Nothing is built until setupUi is called, so every widget pointer stays
// null until then, and the accessors below test for that.
MyUi_MainWindow::MyUi_MainWindow(MainWindow *owner) : QObject(nullptr), ownerWindow(owner) {}

MyUi_MainWindow::~MyUi_MainWindow() = default;

// ---- building ----------------------------------------------------------------

std::vector<const ChoiceListModel *> MyUi_MainWindow::longChoiceLists()
{
    // Collects eight choice models: four Tier 3 timer columns, the tone frequency and tone
    // duration lists, and frequency grids 0 and 1.
    return {_Tier3Model::timerChoices(Tier3Record::ColT_EMERG_TIMER),
            _Tier3Model::timerChoices(Tier3Record::ColT_PACKET_TIMER),
            _Tier3Model::timerChoices(Tier3Record::ColT_MS_MS_TIMER),
            _Tier3Model::timerChoices(Tier3Record::ColT_DENREG),
            AnalogSignalRecord::toneFrequencyChoices(),
            AnalogSignalRecord::toneDurationChoices(),
            FrequencyGrid::choices(0),
            FrequencyGrid::choices(1)};
}

// Must run once, before any port, band, monitor or settings call. setComPortState and
// rebuildRecentMenu dereference the actions, buttons and menus made here without a null check.
void MyUi_MainWindow::setupUi()
{
    MainWindow *w = ownerWindow;
    // With this starting size, SortingToolButtons fits eight tabs in the first row (see there).
    w->resize(1160, 818);
    w->setMinimumSize(600, 400);
    w->setAnimated(false);
    w->setTabShape(QTabWidget::Triangular);

    // Actions come first, because createMenus and the toolbar only add them and connect nothing
    // new to them.
    createActions();

    centralWidget = new QWidget(w);

    // This geometry, and the page frame's below, only hold until the first deferred
    // SortingToolButtons run replaces both from the window size.
    tabStrip = new QWidget(centralWidget);
    tabStrip->setGeometry(5, 5, 1111, 45);
    tabStrip->setMinimumSize(0, 37);
    tabStripLayout = new QGridLayout(tabStrip);
    tabStripLayout->setSpacing(6);
    tabStripLayout->setContentsMargins(11, 11, 11, 11);

    pageFrame = new QFrame(centralWidget);
    pageFrame->setGeometry(5, 45, 1141, 706);
    pageFrame->setFrameShape(QFrame::StyledPanel);
    pageFrame->setFrameShadow(QFrame::Plain);
    pageFrameLayout = new QGridLayout(pageFrame);
    pageFrameLayout->setSpacing(6);
    pageFrameLayout->setContentsMargins(11, 11, 11, 11);

    // The page stack sits in pageFrame's grid, but it is only added to that layout after all pages
    // are built.
    pageStack = new QStackedWidget(pageFrame);
    QFont smallFont;
    smallFont.setPointSize(8);
    smallFont.setWeight(50);
    QFont pageFont;
    pageFont.setWeight(50);
    pageStack->setFont(smallFont);
    pageStack->setAutoFillBackground(false);

    // Pages 1, 3, 12 and 13 build its sections.
    currentGeneralParametr.reset(new _CurrentGeneralParametr(w));

    // Read only and never shown: held for the block list like every other block.
    clientCoefficientPowerModel.reset(new _ClientCoefficientPowerModel(w));
    // The block list is keyed by Block. Each set call here and in the page builders fills one
    // slot, and getModels later hands out a copy of the whole list.
    blockModels.set(Block::ClientCoefficientPower, clientCoefficientPowerModel.data());

    // In tab order; each builder's time is kept for the start-up benchmark.
    using PageBuilder = void (MyUi_MainWindow::*)(const QFont &, const QFont &);
    // Each builder adds exactly one page to pageStack. Moving an entry therefore shifts every
    // later page against its tab text in createTabButtons.
    const std::pair<const char *, PageBuilder> builders[] = {
        {"buildAboutDevicePage", &MyUi_MainWindow::buildAboutDevicePage},
        {"buildParametersPage", &MyUi_MainWindow::buildParametersPage},
        {"buildTier3Page", &MyUi_MainWindow::buildTier3Page},
        {"buildConfigButtonsPage", &MyUi_MainWindow::buildConfigButtonsPage},
        {"buildPositionsPage", &MyUi_MainWindow::buildPositionsPage},
        {"buildDigitalChannelsPage", &MyUi_MainWindow::buildDigitalChannelsPage},
        {"buildAnalogChannelsPage", &MyUi_MainWindow::buildAnalogChannelsPage},
        {"buildScanChannelsPage", &MyUi_MainWindow::buildScanChannelsPage},
        {"buildContactsPage", &MyUi_MainWindow::buildContactsPage},
        {"buildGroupContactsPage", &MyUi_MainWindow::buildGroupContactsPage},
        {"buildTextMessagesPage", &MyUi_MainWindow::buildTextMessagesPage},
        {"buildFastActionPage", &MyUi_MainWindow::buildFastActionPage},
        {"buildManDownPage", &MyUi_MainWindow::buildManDownPage},
        {"buildGpsPage", &MyUi_MainWindow::buildGpsPage},
        {"buildNetworkPage", &MyUi_MainWindow::buildNetworkPage},
    };
    // Clearing first keeps a repeated setupUi from adding a second set of timings.
    builderTimes.clear();
    for (const auto &builder : builders) {
        QElapsedTimer timer;
        timer.start();
        (this->*builder.second)(smallFont, pageFont);
        // Stores the builder's name with the nanoseconds it took.
        builderTimes.emplace_back(builder.first, timer.nsecsElapsed());
    }
    // After the pages: binding the panel reaches the widgets they have just built.
    generalParametrModel.reset(new _GeneralParametrModel(w));
    blockModels.set(Block::GeneralParametr, generalParametrModel.data());
    // linkTables reads models from nearly every page, so it can only run once all fifteen builders
    // have returned.
    linkTables();
    // The six single-record panels hand their pending edits to their models in this order.
    blockModels.addPanelCommit(commitOf(currentHardwareInfo.data()));
    blockModels.addPanelCommit(commitOf(currentGeneralParametr.data()));
    blockModels.addPanelCommit(commitOf(parametrParametr->soundEventPanel()));
    blockModels.addPanelCommit(commitOf(acselerometrParametr->manDownPanel()));
    blockModels.addPanelCommit(commitOf(tier3Parametr->tier3Panel()));
    blockModels.addPanelCommit(commitOf(currentConfigNet.data()));

    pageFrameLayout->addWidget(pageStack, 0, 0, 1, 1);
    w->setCentralWidget(centralWidget);

    // Menus and the toolbar connect straight to the owner window's slots. The tab buttons come
    // last, since their first re-layout needs both tabStrip and pageFrame.
    createMenus();
    createToolBar();
    createTabButtons();

    // Shows the first page, which matches the first tab button, the only one created checked.
    pageStack->setCurrentIndex(0);
}

// Each table that refers to rows of another follows it, once every page has made its table.
void MyUi_MainWindow::linkTables()
{
    // The contacts and extended-contacts models are shared references. Several dependent models
    // below hold them, so they are fetched once here.
    _ContactsModel *contacts = contactsParametr->contactsModel();
    _ExtendetContactsModel *extendetContacts = exContactsParametr->extendetContactsModel();
    generalParametrModel->attachPanel(currentGeneralParametr);
    generalParametrModel->setAnalogSignalModel(analogSignalModel());
    generalParametrModel->setContactsModel(contacts);
    generalParametrModel->setFastClickActionModel(fastActionParametr->model());
    _PositionModel *positions = positionsParametr->positionModel();
    _DigitalChannelModel *digital = digitalChannelsParametr->channelModel();
    _AnalogChannelModel *analog = analogChannelsParametr->channelModel();
    _ScanChannelModel *scans = scanChannelsParametr->scanModel();
    // The positions table refers to rows of the digital, analog and scan channel tables, so all
    // three must already be built.
    positions->setDigitalChannelModel(digital);
    positions->setAnalogChannelModel(analog);
    positions->setScanChannelModel(scans);
    // Digital channels refer to contacts, extended contacts and receive groups, and analog
    // channels refer to the analog signal model. If the config-buttons page did not supply one,
    // analogSignalModel returns null.
    digital->setContactsModel(contacts);
    digital->setExtendetContactsModel(extendetContacts);
    digital->setReceivGroupsModel(groupContactsParametr->model());
    analog->setAnalogSignalModel(analogSignalModel());
    scans->setDigitalChannelModel(digital);
    scans->setAnalogChannelModel(analog);
    scanChannelsParametr->scanPanel()->setChannelModels(digital, analog);
    // The group page's model and its panel each need the contacts model, so it is handed to both.
    groupContactsParametr->model()->setContactsModel(contacts);
    groupContactsParametr->panel()->setContactsModel(contacts);
    _FastClickActionModel *actions = fastActionParametr->model();
    actions->setContactsModel(contacts);
    actions->setExtendetContactsModel(extendetContacts);
    actions->setTextMessagesModel(textMessagesParametr->model());
    _Tier3Model *tier3 = tier3Parametr->tier3Model();
    tier3->setContactsModel(contacts);
    tier3->setExtendetContactsModel(extendetContacts);
    tier3->setFastClickActionModel(actions);
    tier3->setReceivGroupsModel(groupContactsParametr->model());
    // The network page follows the station's own DMR ID.
    connect(currentGeneralParametr.data(), SIGNAL(spnDMR_ID_valueChanged(int)), currentConfigNet.data(),
            SLOT(change_my_dmr_id(int)));
}

// Appends an empty page to the stack and returns it. Callers own its contents.
QWidget *MyUi_MainWindow::addPage()
{
    auto *page = new QWidget;
    pageStack->addWidget(page);
    return page;
}

// This page is built by hand rather than through addPage. The fixed 390-pixel box holds the
// hardware-information panel, and two expanding spacers push it into the top-left corner.
void MyUi_MainWindow::buildAboutDevicePage(const QFont &, const QFont &pageFont)
{
    pageAboutDevice = new QWidget;
    pageAboutDevice->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    pageAboutDevice->setMinimumSize(0, 0);
    auto *grid = new QGridLayout(pageAboutDevice);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *box = new QGroupBox(pageAboutDevice);
    box->setMinimumSize(390, 0);
    box->setMaximumSize(390, QWIDGETSIZE_MAX);
    // The panel is kept in a member because its model (below), the panel-commit list and
    // softwareVersionEdit all reach it later.
    currentHardwareInfo.reset(new _CurrentHardwareInfo(ownerWindow, box, pageFont));
    grid->addWidget(box, 0, 0);
    grid->addItem(new QSpacerItem(539, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    grid->addItem(new QSpacerItem(20, 544, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    pageStack->addWidget(pageAboutDevice);

    // The model is created after its panel exists, because attachPanel binds it to that panel.
    hardwareInfoModel.reset(new _HardwareInfoModel(ownerWindow));
    hardwareInfoModel->attachPanel(currentHardwareInfo);
    blockModels.set(Block::HardwareInfo, hardwareInfoModel.data());
}

void MyUi_MainWindow::buildParametersPage(const QFont &smallFont, const QFont &pageFont)
{
    // All parameter sections sit in one resizable scroll area. The contents widget's fixed
    // starting geometry only gives the page object a first size.
    pageParameters = new QWidget;
    auto *layout = new QVBoxLayout(pageParameters);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(pageParameters);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    scroll->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setGeometry(0, 0, 1088, 677);
    parametrParametr.reset(new _ParametrParametr(this, station, contents, smallFont, pageFont));
    // Panels commit in this order: hardware information, general parameters, sound events, ...
    scroll->setWidget(contents);
    layout->addWidget(scroll);
    pageStack->addWidget(pageParameters);
    // The sound-event model comes from the page object. A second page object is not needed for
    // this block.
    blockModels.set(Block::SoundEvent, parametrParametr->soundEventModel());
}

// Tier 3 settings go into grid row 1, and nothing is placed in row 0.
void MyUi_MainWindow::buildTier3Page(const QFont &smallFont, const QFont &pageFont)
{
    pageTier3 = new QWidget;
    auto *grid = new QGridLayout(pageTier3);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(pageTier3);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    grid->addWidget(scroll, 1, 0);
    auto *contents = new QWidget;
    contents->setGeometry(0, 0, 778, 643);
    tier3Parametr.reset(new _Tier3Parametr(this, ownerWindow, contents, smallFont, pageFont));
    scroll->setWidget(contents);
    pageStack->addWidget(pageTier3);
    // The Tier 3 model registered here is also linked to contacts, actions and groups in
    // linkTables.
    blockModels.set(Block::Tier3, tier3Parametr->tier3Model());
}

// The config-buttons page also carries the tone/frequency section, and analogSignalModel() reaches
// the signal model through it.
void MyUi_MainWindow::buildConfigButtonsPage(const QFont &smallFont, const QFont &pageFont)
{
    pageConfigButtons = new QWidget;
    auto *layout = new QVBoxLayout(pageConfigButtons);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(pageConfigButtons);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setGeometry(0, 0, 1103, 668);
    configButtonsParametr.reset(new _ConfigButtonsParametr(this, contents, smallFont, pageFont));
    scroll->setWidget(contents);
    layout->addWidget(scroll);
    pageStack->addWidget(pageConfigButtons);
    // The AnalogSignal block is registered here because analogSignalModel() only returns non-null
    // once configButtonsParametr exists.
    blockModels.set(Block::AnalogSignal, analogSignalModel());
}

// This builder takes neither font, and the analog channel page object is made only from this and
// its contents widget.
void MyUi_MainWindow::buildAnalogChannelsPage(const QFont &, const QFont &)
{
    pageAnalogChannels = new QWidget;
    auto *grid = new QGridLayout(pageAnalogChannels);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(pageAnalogChannels);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setGeometry(0, 0, 1103, 668);
    analogChannelsParametr.reset(new _AnalogChannelsParametr(this, contents));
    scroll->setWidget(contents);
    grid->addWidget(scroll, 0, 0, 1, 2);
    pageStack->addWidget(pageAnalogChannels);
    _AnalogChannelModel *model = analogChannelsParametr->channelModel();
    blockModels.set(Block::AnalogChannel, model);
    // The key must be one of kColumnWidthKeys. Here it ties this table's column widths to the
    // "AnalogChannels" section of the settings file.
    registerColumnWidths("AnalogChannels", model, analogChannelsParametr->table());
}

// The man-down page holds two boxes side by side in one scroll area: the accelerometer settings
// and the accelerometer monitor.
void MyUi_MainWindow::buildManDownPage(const QFont &, const QFont &pageFont)
{
    pageManDown = new QWidget;
    auto *layout = new QVBoxLayout(pageManDown);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    // The row takes the style's left layout margin on three sides and none on the right.
    const int margin = pageManDown->style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    row->setContentsMargins(margin, margin, 0, margin);
    auto *scroll = new QScrollArea(pageManDown);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setGeometry(0, 0, 846, 394);
    auto *grid = new QGridLayout(contents);
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *accelerometerBox = new QGroupBox(QStringLiteral("Акселерометр:"), contents);
    accelerometerBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The accelerometer page object owns the man-down model and panel, which setupUi later
    // registers for its commit.
    acselerometrParametr.reset(new _AcselerometrParametr(this, ownerWindow, accelerometerBox, pageFont));
    grid->addWidget(accelerometerBox, 0, 0);
    auto *monitorBox = new QGroupBox(QStringLiteral("Мониторинг акселерометра:"), contents);
    monitorBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    monitorBox->setMinimumWidth(500);
    // The monitor gets the station link, and its start/stop button is one of those that
    // enableMonitoring and disableMonitoring switch.
    monitoringAcselerometrParametr.reset(new _MonitoringAcselerometrParametr(this, station, monitorBox, pageFont));
    grid->addWidget(monitorBox, 0, 1);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    scroll->setWidget(contents);
    // Raising brings both boxes above their siblings in the scroll contents.
    accelerometerBox->raise();
    monitorBox->raise();
    row->addWidget(scroll);
    layout->addLayout(row);
    pageStack->addWidget(pageManDown);
    // The ManDown block comes from the accelerometer page object, not from the monitor.
    blockModels.set(Block::ManDown, acselerometrParametr->manDownModel());
}

// The GPS page object builds its whole layout directly inside pageGps.
void MyUi_MainWindow::buildGpsPage(const QFont &smallFont, const QFont &pageFont)
{
    pageGps = new QWidget;
    gpsParametr.reset(new _GPSParametr(this, station, pageGps, smallFont, pageFont));
    pageStack->addWidget(pageGps);
}

// The group page has a model of its own and also a panel with an address-book table. It is the
// address book's widths that are saved under "ContactGroups".
void MyUi_MainWindow::buildGroupContactsPage(const QFont &, const QFont &)
{
    pageGroupContacts = new QWidget;
    groupContactsParametr.reset(new _GroupContactsParametr(this, pageGroupContacts));
    pageStack->addWidget(pageGroupContacts);
    blockModels.set(Block::ReceivGroups, groupContactsParametr->model());
    _CurrentReceivGroups *panel = groupContactsParametr->panel();
    registerColumnWidths("ContactGroups", panel->addressBook(), panel->addressBookView());
}

// Text messages register the same model both as a block and for column widths.
void MyUi_MainWindow::buildTextMessagesPage(const QFont &, const QFont &)
{
    pageTextMessages = new QWidget;
    textMessagesParametr.reset(new _TextMessagesParametr(this, pageTextMessages));
    pageStack->addWidget(pageTextMessages);
    blockModels.set(Block::TextMessages, textMessagesParametr->model());
    registerColumnWidths("TextMessage", textMessagesParametr->model(), textMessagesParametr->view());
}

// Both contact tables share one tab widget, each page object adding its own tab. Setting index 0
// selects the first tab that was added.
void MyUi_MainWindow::buildContactsPage(const QFont &, const QFont &)
{
    pageContacts = new QWidget;
    auto *grid = new QGridLayout(pageContacts);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    contactsTabs = new QTabWidget(pageContacts);
    grid->addWidget(contactsTabs, 0, 0);
    contactsParametr.reset(new _ContactsParametr(this, contactsTabs));
    exContactsParametr.reset(new _ExContactsParametr(this, contactsTabs));
    contactsTabs->setCurrentIndex(0);
    pageStack->addWidget(pageContacts);

    // Two blocks come from this one page, and each table has its own column-width section.
    blockModels.set(Block::Contacts, contactsParametr->contactsModel());
    blockModels.set(Block::ExtendetContacts, exContactsParametr->extendetContactsModel());
    registerColumnWidths("Contact", contactsParametr->contactsModel(), contactsParametr->tableView());
    registerColumnWidths("ExContact", exContactsParametr->extendetContactsModel(), exContactsParametr->tableView());
}

// The quick-action model is the same object that linkTables later gives the contacts,
// extended-contacts and text-message models to.
void MyUi_MainWindow::buildFastActionPage(const QFont &, const QFont &)
{
    pageFastAction = new QWidget;
    fastActionParametr.reset(new _FastActionParametr(this, pageFastAction));
    pageStack->addWidget(pageFastAction);
    blockModels.set(Block::FastClickAction, fastActionParametr->model());
    registerColumnWidths("ActionPress", fastActionParametr->model(), fastActionParametr->view());
}

// The positions table sits in a group box in grid row 1, with nothing placed in row 0.
void MyUi_MainWindow::buildPositionsPage(const QFont &, const QFont &)
{
    pagePositions = new QWidget;
    auto *layout = new QVBoxLayout(pagePositions);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(pagePositions);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setGeometry(0, 0, 1103, 668);
    auto *grid = new QGridLayout(contents);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *host = new QGroupBox(contents);
    grid->addWidget(host, 1, 0, 1, 1);
    positionsParametr.reset(new _PositionsParametr(this, host));
    scroll->setWidget(contents);
    layout->addWidget(scroll);
    pageStack->addWidget(pagePositions);
    blockModels.set(Block::Position, positionsParametr->positionModel());
    // Positions use the "Channels" column-width key.
    registerColumnWidths("Channels", positionsParametr->positionModel(), positionsParametr->tableView());
}

// The digital channel model registered here gets contacts, extended contacts and groups in
// linkTables.
void MyUi_MainWindow::buildDigitalChannelsPage(const QFont &, const QFont &)
{
    pageDigitalChannels = new QWidget;
    auto *grid = new QGridLayout(pageDigitalChannels);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(pageDigitalChannels);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setGeometry(0, 0, 1103, 668);
    digitalChannelsParametr.reset(new _DigitalChannelsParametr(this, contents));
    scroll->setWidget(contents);
    grid->addWidget(scroll, 0, 0, 1, 2);
    pageStack->addWidget(pageDigitalChannels);
    blockModels.set(Block::DigitalChannel, digitalChannelsParametr->channelModel());
    registerColumnWidths("DigitalChannels", digitalChannelsParametr->channelModel(),
                         digitalChannelsParametr->tableView());
}

// The scan page needs the channel models through linkTables, and it takes its column widths from
// the channel pages after settings are loaded.
void MyUi_MainWindow::buildScanChannelsPage(const QFont &, const QFont &pageFont)
{
    pageScanChannels = new QWidget;
    scanChannelsParametr.reset(new _ScanChannelsParametr(this, pageScanChannels, pageFont));
    pageStack->addWidget(pageScanChannels);
    blockModels.set(Block::ScanChannel, scanChannelsParametr->scanModel());
}

// Built like the About page: the panel is kept as a member, and its model is made here and bound
// with attachPanel.
void MyUi_MainWindow::buildNetworkPage(const QFont &, const QFont &pageFont)
{
    pageNetwork = new QWidget;
    pageNetwork->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    pageNetwork->setMinimumSize(0, 0);
    auto *grid = new QGridLayout(pageNetwork);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(pageNetwork);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setGeometry(0, 0, 778, 643);
    // Built with the owner window rather than this object. linkTables later connects its
    // change_my_dmr_id slot to the general parameters' DMR ID spin box.
    currentConfigNet.reset(new _CurrentConfigNet(ownerWindow, contents, pageFont));
    scroll->setWidget(contents);
    grid->addWidget(scroll, 1, 0);
    pageStack->addWidget(pageNetwork);

    configNetModel.reset(new _ConfigNetModel(ownerWindow));
    configNetModel->attachPanel(currentConfigNet);
    blockModels.set(Block::ConfigNet, configNetModel.data());
}

// All actions are parented to the owner window, so Qt deletes them along with it.
void MyUi_MainWindow::createActions()
{
    MainWindow *w = ownerWindow;
    actionLoadFromFile = new QAction(QStringLiteral("Загрузить из файла"), w);
    actionSaveToFile = new QAction(QStringLiteral("Сохранить в файл"), w);
    actionExit = new QAction(QStringLiteral("Выход"), w);
    actionHelp = new QAction(QStringLiteral("Справка"), w);
    actionAbout = new QAction(QStringLiteral("О программе"), w);
    QIcon aboutIcon;
    // The About action's icon comes from the resource file.
    aboutIcon.addFile(QStringLiteral(":/logo.ico"), QSize(), QIcon::Normal, QIcon::Off);
    actionAbout->setIcon(aboutIcon);
    actionCOM = new QAction(QStringLiteral("COM порт"), w);
    actionCOM->setCheckable(false);
    actionRead = new QAction(QStringLiteral("Считать данные"), w);
    actionWrite = new QAction(QStringLiteral("Записать данные"), w);
    actionWrite->setEnabled(true);
    actionClearList = new QAction(QStringLiteral("Очистить список"), w);
    actionClone = new QAction(QStringLiteral("Клонировать"), w);
    actionPortToggle = new QAction(QStringLiteral("Вкл./Откл. порт"), w);
    actionPortToggle->setCheckable(true);
    actionPortToggle->setChecked(false);

    // Nearly every action goes straight to a slot of the owner window. Only clearing the recent
    // list is handled here, by Clear_History.
    connect(actionCOM, SIGNAL(triggered()), w, SLOT(on_actionCOM_triggered()));
    connect(actionExit, SIGNAL(triggered()), w, SLOT(on_action_exit_triggered()));
    connect(actionAbout, SIGNAL(triggered()), w, SLOT(About_Program()));
    connect(actionLoadFromFile, SIGNAL(triggered()), w, SLOT(Load_Config()));
    connect(actionSaveToFile, SIGNAL(triggered()), w, SLOT(Save_Config()));
    // This slot is on this object and not on the window, because the recent-files list lives here.
    connect(actionClearList, SIGNAL(triggered()), this, SLOT(Clear_History()));
    connect(actionClone, SIGNAL(triggered()), w, SLOT(Write_Clone_triggered()));
    connect(actionPortToggle, SIGNAL(triggered(bool)), w, SLOT(EnDisCOMPort(bool)));
    connect(actionRead, SIGNAL(triggered()), w, SLOT(on_action_read_triggered()));
    connect(actionWrite, SIGNAL(triggered()), w, SLOT(on_action_write_triggered()));
}

// Builds the menu bar from the actions createActions made. It must run after createActions.
void MyUi_MainWindow::createMenus()
{
    MainWindow *w = ownerWindow;
    menuBar = new QMenuBar(w);
    menuBar->setGeometry(0, 0, 1160, 21);
    w->setMenuBar(menuBar);

    menuFile = new QMenu(QStringLiteral("Файл"), menuBar);
    // The recent-configurations submenu starts with only "clear list". rebuildRecentMenu adds the
    // file entries after it.
    menuRecent = new QMenu(QStringLiteral("Последние конфигурации"), menuFile);
    menuHelp = new QMenu(QStringLiteral("Справка"), menuBar);
    menuSettings = new QMenu(QStringLiteral("Настройки"), menuBar);
    menuConfig = new QMenu(QStringLiteral("Конфигурирование"), menuBar);

    menuBar->addMenu(menuFile);
    menuBar->addMenu(menuConfig);
    menuBar->addMenu(menuSettings);
    menuBar->addMenu(menuHelp);

    menuFile->addAction(actionLoadFromFile);
    menuFile->addAction(actionSaveToFile);
    menuFile->addMenu(menuRecent);
    menuFile->addAction(actionExit);
    // Stays at the top of the recent submenu, because addRecentFile and Clear_History only remove
    // the per-file actions.
    menuRecent->addAction(actionClearList);
    menuConfig->addAction(actionRead);
    menuConfig->addAction(actionWrite);
    menuConfig->addAction(actionClone);
    menuSettings->addAction(actionCOM);
    menuSettings->addAction(actionPortToggle);
    menuHelp->addAction(actionAbout);
}

// The toolbar duplicates the main actions as push buttons wired to the same owner slots. The read,
// write and clone buttons start disabled until setComPortState(true).
void MyUi_MainWindow::createToolBar()
{
    MainWindow *w = ownerWindow;
    toolBar = new QToolBar(w);
    w->addToolBar(Qt::TopToolBarArea, toolBar);

    // Shows the band that bandMode holds when the toolbar is built. Later changes go through
    // setBandMode.
    bandLabel = new QPushButton(bandMode == 1 ? QStringLiteral(" Режим: ДМВ ") : QStringLiteral(" Режим: УКВ "));
    bandLabel->setEnabled(false);
    QFont bold = bandLabel->font();
    bold.setWeight(75);
    bandLabel->setFont(bold);
    auto *openButton = new QPushButton(QIcon(QStringLiteral(":open_file.ico")), QStringLiteral("Открыть"));
    auto *saveButton = new QPushButton(QIcon(QStringLiteral(":save_file.ico")), QStringLiteral("Сохранить"));
    readButton = new QPushButton(QIcon(QStringLiteral(":write_rvs.ico")), QStringLiteral("Считать"));
    readButton->setEnabled(false);
    writeButton = new QPushButton(QIcon(QStringLiteral(":save_rvs.ico")), QStringLiteral("Записать"));
    writeButton->setEnabled(false);
    cloneButton = new QPushButton(QIcon(QStringLiteral(":save_rvs.ico")), QStringLiteral("Клонировать"));
    cloneButton->setEnabled(false);
    comSettingsButton = new QPushButton(QIcon(QStringLiteral(":config.ico")), QStringLiteral("Настройки СОМ"));
    comToggleButton = new QPushButton(QStringLiteral("Вкл. COM порт"));
    comToggleButton->setCheckable(true);
    // The port toggle starts checked, while its text is first set by setComPort or
    // setComPortState.
    comToggleButton->setChecked(true);
    auto *exitButton = new QPushButton(QIcon(QStringLiteral(":VEXL.ico")), QStringLiteral("Выход"));

    // The buttons appear on the toolbar in this order.
    for (QPushButton *b : {bandLabel, openButton, saveButton, readButton, writeButton, cloneButton,
                           comSettingsButton, comToggleButton, exitButton})
        toolBar->addWidget(b);

    connect(openButton, SIGNAL(clicked(bool)), w, SLOT(Load_Config()));
    connect(saveButton, SIGNAL(clicked(bool)), w, SLOT(Save_Config()));
    connect(readButton, SIGNAL(clicked(bool)), w, SLOT(on_action_read_triggered()));
    connect(writeButton, SIGNAL(clicked(bool)), w, SLOT(on_action_write_triggered()));
    connect(cloneButton, SIGNAL(clicked(bool)), w, SLOT(Write_Clone_triggered()));
    connect(comSettingsButton, SIGNAL(clicked(bool)), w, SLOT(on_actionCOM_triggered()));
    connect(comToggleButton, SIGNAL(clicked(bool)), w, SLOT(EnDisCOMPort(bool)));
    // Exit on the toolbar closes the window directly, whereas the menu's Exit goes through
    // on_action_exit_triggered.
    connect(exitButton, SIGNAL(clicked(bool)), w, SLOT(close()));

    toolBar->setMovable(false);
}

// Tab texts are listed in the same order as the page builders in setupUi. Index i selects page i
// through tabBtn_Toggle.
void MyUi_MainWindow::createTabButtons()
{
    static const char *const kTabTexts[kTabCount] = {
        "Об устройстве", "Параметры", "Параметры Tier 3", "Настройка кнопок", "Каналы",
        "Цифр. каналы", "Аналог. каналы", "Сканирование", "Контакты", "Группы контактов",
        "Текстовые сообщения", "Доступ одним нажатием", "Mandown", "ГЛОНАСС+GPS", "Сеть",
    };
    // Drops any buttons from an earlier call before appending the new set.
    tabButtons.clear();
    for (int i = 0; i < kTabCount; ++i)
        addTabButton(QString::fromUtf8(kTabTexts[i]), i == 0);
    // The first layout of the strip is deferred like every later one.
    QTimer::singleShot(kRelayoutDelayMs, this, SLOT(SortingToolButtons()));
}

// Only the first button is created checked. It does not change the page, because pageStack is set
// to index 0 separately.
void MyUi_MainWindow::addTabButton(const QString &text, bool checked)
{
    auto *button = new QToolButton(tabStrip);
    tabButtons.append(button);
    button->setText(text);
    button->setCheckable(true);
    button->setChecked(checked);
    // Every tab shares one toggle handler, which finds its index through sender().
    connect(button, SIGNAL(toggled(bool)), this, SLOT(tabBtn_Toggle(bool)));
}

// Makes the tab buttons act as an exclusive group: checking one selects its page and unchecks the
// rest.
void MyUi_MainWindow::tabBtn_Toggle(bool checked)
{
    // Unchecking the other buttons, or re-checking the source, emits toggled again. The guard
    // makes those nested calls return at once.
    if (tabToggleGuard)
        return;
    tabToggleGuard = true;
    // If sender() is not a tool button, source is null and no index matches, so the loop only
    // unchecks the buttons.
    auto *source = qobject_cast<QToolButton *>(sender());
    if (checked) {
        for (int i = 0; i < tabButtons.size(); ++i) {
            if (tabButtons[i] == source)
                pageStack->setCurrentIndex(i);
            else if (tabButtons[i]->isChecked())
                tabButtons[i]->setChecked(false);
        }
        QTimer::singleShot(kRelayoutDelayMs, this, SLOT(SortingToolButtons()));
    } else if (source) {
        // The strip cannot be emptied: a click on the checked tab keeps it checked.
        source->setChecked(true);
    }
    // The guard is cleared only after every nested setChecked has finished emitting.
    tabToggleGuard = false;
}

// Lays out the tab buttons in rows that fit the window width, then puts the page frame just below
// the last row.
void MyUi_MainWindow::SortingToolButtons()
{
    // Both widgets must exist first, since this also runs from timers started during construction.
    if (!tabStrip || !pageFrame)
        return;
    const int W = ownerWindow->width();
    const int H = ownerWindow->height();
    int x = 0;
    int y = 0;
    for (QToolButton *button : tabButtons) {
        if (button->isHidden())
            continue;
        // A button wraps when its right edge would reach the window width minus 10. Example: at
        // width 1160 the test is x + 129 >= 1150. Buttons sit at x = 0, 130, …, 910, and the
        // ninth, at x = 1040, starts row 2. With fifteen tabs that gives rows of 8 and 7, and y
        // ends at 20.
        if (x + kTabWidth - 1 >= W - 10) {
            y += kTabHeight;
            x = 0;
        }
        button->setGeometry(x, y, kTabWidth, kTabHeight);
        x += kTabWidth;
    }
    // Continuing the example, the strip becomes 1150 x 40, covering both rows.
    tabStrip->setGeometry(5, 5, W - 10, y + kTabHeight);
    // At 1160 x 818 with y = 20, the frame starts at y 45 and is 1150 x 719 pixels.
    pageFrame->setGeometry(5, y + 25, W - 10, H - 79 - y);
}

// ---- port, band, monitors ----------------------------------------------------

QString MyUi_MainWindow::comButtonText(bool checked, const ComPortEntry &port) const
{
    // Cyrillic С, О, М throughout, as the station software has always shown it.
    const QString base = checked ? QStringLiteral("Откл. СОМ Порт") : QStringLiteral("Вкл. СОМ Порт");
    // A port with an empty name or a number outside 1..256 gets only the bare caption.
    if (port.name.isEmpty() || port.number < 1 || port.number > 256)
        return base;
    // Example: port 3 with an empty device string gives the caption plus "(СОМ3)". With a device
    // string, it follows the number after a comma.
    const QString device = comPortDevice(port);
    return base + (device.isEmpty() ? QStringLiteral("(СОМ%1)").arg(port.number)
                                    : QStringLiteral("(СОМ%1, %2)").arg(port.number).arg(device));
}

// Remembers the port for later captions and for the COM_NAME settings section.
void MyUi_MainWindow::setComPort(const ComPortEntry &port)
{
    currentPort = port;
    // The number is kept as a 16-bit value in the COM_NAME section, and 1..256 fits.
    savedComNumber = qint16(port.number);
    if (comToggleButton)
        comToggleButton->setText(comButtonText(comToggleButton->isChecked(), port));
}

// Brings every port control into one state. Read, write and clone in both the menu and the toolbar
// are enabled only while the port is open.
void MyUi_MainWindow::setComPortState(bool open)
{
    // setChecked on the action and the button does not emit triggered or clicked, so EnDisCOMPort
    // is not called again from here.
    actionPortToggle->setChecked(open);
    for (QAction *a : {actionRead, actionWrite, actionClone})
        a->setEnabled(open);
    for (QPushButton *b : {readButton, writeButton, cloneButton})
        b->setEnabled(open);
    comToggleButton->setChecked(open);
    comToggleButton->setText(comButtonText(open, currentPort));
}

// Stores the band even before the toolbar exists, so that createToolBar can show it.
void MyUi_MainWindow::setBandMode(quint8 band)
{
    bandMode = band;
    // Band 1 shows one caption, and every other value shows the other.
    if (bandLabel)
        bandLabel->setText(band == 1 ? QStringLiteral(" Режим: ДМВ ") : QStringLiteral(" Режим: УКВ "));
}

// Replaces the caller's list with a copy of this one, made of model pointers keyed by Block.
void MyUi_MainWindow::getModels(BlockModels &models)
{
    models = blockModels;
}

// Runs the six panel commits registered in setupUi, in their registration order.
void MyUi_MainWindow::commitPanels()
{
    blockModels.commitPanels();
}

// Returns null until the config-buttons page and its tone section exist.
_AnalogSignalModel *MyUi_MainWindow::analogSignalModel() const
{
    // The signal model is reached through two page objects, and either one being absent yields
    // null.
    _ToneFrequenzParametr *signalsPage = configButtonsParametr ? configButtonsParametr->toneFrequenzParametr() : nullptr;
    return signalsPage ? signalsPage->signalModel() : nullptr;
}

// The clock monitor and the parameter monitor both live in the parameters page object, so both
// accessors return null before that page exists.
_ClockMonitoring *MyUi_MainWindow::clockMonitoring() const
{
    return parametrParametr ? parametrParametr->clockMonitoring() : nullptr;
}

_MonitoringParametr *MyUi_MainWindow::parameterMonitor() const
{
    return parametrParametr ? parametrParametr->monitoringParametr() : nullptr;
}

// The accessors below return null when their page is not yet built, and the monitor helpers skip
// null buttons.
QAbstractButton *MyUi_MainWindow::parameterMonitorButton() const
{
    _MonitoringParametr *monitor = parameterMonitor();
    return monitor ? monitor->monitorButton() : nullptr;
}

QAbstractButton *MyUi_MainWindow::clockPollBox() const
{
    _ClockMonitoring *clock = clockMonitoring();
    return clock ? clock->pollBox() : nullptr;
}

QAbstractButton *MyUi_MainWindow::accelerometerMonitorButton() const
{
    return monitoringAcselerometrParametr ? monitoringAcselerometrParametr->monitorButton() : nullptr;
}

QAbstractButton *MyUi_MainWindow::gpsMonitorButton() const
{
    return gpsParametr ? gpsParametr->monitorButton() : nullptr;
}

QLineEdit *MyUi_MainWindow::softwareVersionEdit() const
{
    return currentHardwareInfo ? currentHardwareInfo->softwareVersionEdit() : nullptr;
}

// Reads the station's software version text over the link and shows it in the About page's version
// field.
bool MyUi_MainWindow::showStationVersion(QProgressDialog *dialog)
{
    QString text;
    // The job wraps the given dialog for the duration of the read only.
    ProgressJob job(dialog);
    // On failure the field is left as it was and false is returned.
    if (!station.exchange->readStationVersion(station.link, &job, text))
        return false;
    if (QLineEdit *edit = softwareVersionEdit())
        edit->setText(text);
    return true;
}

// True if any of the four monitors is running. The clock monitor counts as running while its poll
// box is checked.
bool MyUi_MainWindow::isMonitoringActive() const
{
    const QAbstractButton *poll = clockPollBox();
    const _MonitoringParametr *parameters = parameterMonitor();
    return (parameters && parameters->isRunning()) || (poll && poll->isChecked()) ||
           (monitoringAcselerometrParametr && monitoringAcselerometrParametr->isRunning()) ||
           (gpsParametr && gpsParametr->isRunning());
}

// Only enables the controls and starts nothing. Null buttons from unbuilt pages are skipped.
void MyUi_MainWindow::enableMonitoring()
{
    for (QAbstractButton *b : {parameterMonitorButton(), clockPollBox(), accelerometerMonitorButton(), gpsMonitorButton()})
        if (b)
            b->setEnabled(true);
}

void MyUi_MainWindow::stopMonitoring()
{
    // The monitors' own handlers do the stopping; emitting reaches them although disabled.
    if (_MonitoringParametr *parameters = parameterMonitor(); parameters && parameters->isRunning())
        emit parameters->monitorButton()->clicked(false);
    // The clock poll is stopped by a toggled signal rather than a click, as it is a check box.
    if (QAbstractButton *poll = clockPollBox(); poll && poll->isChecked())
        emit poll->toggled(false);
    if (monitoringAcselerometrParametr && monitoringAcselerometrParametr->isRunning())
        emit monitoringAcselerometrParametr->monitorButton()->clicked(false);
    if (gpsParametr && gpsParametr->isRunning())
        emit gpsParametr->monitorButton()->clicked(false);
}

// Disables all four monitor controls, then stops any monitor that is still running.
void MyUi_MainWindow::disableMonitoring()
{
    if (QAbstractButton *b = parameterMonitorButton())
        b->setEnabled(false);
    if (QAbstractButton *poll = clockPollBox()) {
        poll->setEnabled(false);
        // Unchecking a checked poll box emits toggled(false) by itself. By the time stopMonitoring
        // runs the box is already unchecked, so it is not signalled a second time.
        poll->setChecked(false);
    }
    if (QAbstractButton *b = accelerometerMonitorButton())
        b->setEnabled(false);
    if (QAbstractButton *b = gpsMonitorButton())
        b->setEnabled(false);
    // Stopping comes after disabling, because stopMonitoring emits the buttons' signals directly,
    // which works even on disabled buttons.
    stopMonitoring();
}

// ---- settings content -----------------------------------------------------------

SettingsContainer MyUi_MainWindow::settingsContainer()
{
    // A fresh container is built on every call. Its sections capture this object and the
    // registered models and views, so it must not outlive them.
    SettingsContainer settings;
    settings.addSection(
        kKeyComName,
        [this](QByteArray &payload) {
            // The COM section writes and reads savedComNumber, not the current port. A number read
            // from the file therefore waits there until it is used.
            payload = SettingsContainer::comNumberPayload(savedComNumber);
            return true;
        },
        [this](const QByteArray &payload) {
            SettingsContainer::comNumberFromPayload(payload, savedComNumber);
            return true;
        });
    // There is one section per column-width slot, in key order. A slot whose table was never
    // registered adds no section at all.
    for (int i = 0; i < kColumnWidthTableCount; ++i) {
        ListModelBase *model = columnWidthTables[size_t(i)].model;
        QTableView *view = columnWidthTables[size_t(i)].view;
        // The loop skips a slot with no model, which also covers slots left unregistered.
        if (!model)
            continue;
        settings.addSection(
            kColumnWidthKeys[i],
            [model, view](QByteArray &payload) {
                payload = model->saveColumnWidths(view);
                return true;
            },
            [model, view](const QByteArray &payload) { return model->restoreColumnWidths(payload, view); });
    }
    // Recent files are last. With OmitEmpty, an empty list presumably adds nothing to the file.
    settings.addSection(
        kKeyRecentFiles,
        [this](QByteArray &payload) {
            QStringList paths;
            for (const RecentFileEntry &entry : recentFiles)
                paths << entry.path;
            payload = SettingsContainer::recentFilesPayload(paths);
            return true;
        },
        [this](const QByteArray &payload) {
            // Loaded paths are appended after any already held, without menu actions.
            // rebuildRecentMenu creates those, and loadSettingsContent trims the list afterwards.
            for (const QString &path : SettingsContainer::recentFilesFromPayload(payload))
                recentFiles.push_back({path, nullptr});
            return true;
        },
        SettingsContainer::OmitEmpty);
    return settings;
}

// Ties a table to one column-width key, overwriting any earlier table on the same key.
void MyUi_MainWindow::registerColumnWidths(const char *key, ListModelBase *model, QTableView *view)
{
    // Keeps the key list and the slot array the same length, so index i is valid in both.
    static_assert(std::size(kColumnWidthKeys) == kColumnWidthTableCount, "one slot per column-width key");
    for (int i = 0; i < kColumnWidthTableCount; ++i) {
        if (qstrcmp(key, kColumnWidthKeys[i]) == 0) {
            columnWidthTables[size_t(i)] = {model, view};
            return;
        }
    }
    // An unknown key stops a debug build here. In a release build the call does nothing.
    Q_ASSERT_X(false, "registerColumnWidths", "not a column-width key of the settings file");
}

// Serialises the current state of every section. The result is false if the container fails to
// build.
bool MyUi_MainWindow::buildSettings(QByteArray &out)
{
    return settingsContainer().build(out);
}

// Writes the settings only when they differ from what was last loaded or written.
void MyUi_MainWindow::saveSettings(const QString &fileName)
{
    QByteArray content;
    // A pipe, a device or a folder in the file's place was not read either: it stays as it is.
    if (!buildSettings(content) || content == lastSettings || RegularFile::isOtherKind(fileName))
        return;
    // Written whole or not at all: a crash or a full disk never leaves a truncated file. Nobody
    // is there to tell at exit; the old file stays. Only in a folder that refuses new files is
    // the file rewritten in place, as the settings would be lost otherwise.
    if (WholeFileWriter::write(fileName, content, WholeFileWriter::WriteInPlaceWhenFolderRefuses) ==
        WholeFileWriter::Written)
        lastSettings = content;
}

// A file that cannot be opened as a regular file is treated as empty data, and the content is
// still passed on.
void MyUi_MainWindow::loadSettings(const QString &fileName)
{
    QFile file(fileName);
    QByteArray data;
    // Only a regular file is read, and anything else in its place leaves data empty.
    if (RegularFile::openForReading(file)) {
        data = file.readAll();
        file.close();
    }
    // Even empty data goes through loadSettingsContent, so the trimming and lastSettings refresh
    // always happen.
    loadSettingsContent(data);
}

void MyUi_MainWindow::loadSettingsContent(const QByteArray &data)
{
    settingsContainer().read(data);
    // The scan page's channel tables show the widths just restored on the channel pages.
    if (scanChannelsParametr)
        scanChannelsParametr->scanPanel()->applyChannelColumnWidths();
    // Keeps the first kRecentFilesKept entries and drops the oldest from the end. Example: with 3
    // kept and 5 loaded, the last 2 go.
    while (int(recentFiles.size()) > kRecentFilesKept)
        recentFiles.pop_back();
    // The baseline is rebuilt from the state just applied. A save right after loading therefore
    // writes nothing unless something changed, and a failed build leaves the baseline empty.
    lastSettings.clear();
    QByteArray content;
    if (buildSettings(content))
        lastSettings = content;
}

// ---- recent files --------------------------------------------------------------

void MyUi_MainWindow::fillRecentMenu()
{
    // Called after settings are loaded, to give the read entries their menu actions.
    rebuildRecentMenu();
}

// Creates the missing action for each entry and appends it to the recent menu in list order, after
// the clear-list action.
void MyUi_MainWindow::rebuildRecentMenu()
{
    for (RecentFileEntry &entry : recentFiles) {
        if (!entry.action)
            entry.action = new QAction(entry.path, ownerWindow);
        menuRecent->addAction(entry.action);
        // UniqueConnection stops an action that was already connected from gaining a second
        // connection and loading twice.
        connect(entry.action, SIGNAL(triggered()), ownerWindow, SLOT(Load_Resent_Config()), Qt::UniqueConnection);
    }
}

// Moves a path to the top of the recent list, removing any earlier entry for the same path.
void MyUi_MainWindow::addRecentFile(const QString &path)
{
    // Equal paths compare as exact strings. A path spelled differently is kept as a separate
    // entry.
    for (auto it = recentFiles.begin(); it != recentFiles.end(); ++it) {
        if (it->path == path) {
            if (it->action) {
                menuRecent->removeAction(it->action);
                it->action->deleteLater();
            }
            recentFiles.erase(it);
            break;
        }
    }
    // Every remaining action is detached and deleted as well, so rebuildRecentMenu can re-add all
    // entries in the new order, with the new path first.
    for (RecentFileEntry &entry : recentFiles) {
        if (entry.action) {
            menuRecent->removeAction(entry.action);
            entry.action->deleteLater();
            entry.action = nullptr;
        }
    }
    // The new entry has no action yet, and rebuildRecentMenu creates it.
    recentFiles.push_front({path, nullptr});
    rebuildRecentMenu();
}

// Maps the triggering action back to its path. It returns an empty string for an action not in the
// list.
QString MyUi_MainWindow::recentFilePath(QObject *action) const
{
    for (const RecentFileEntry &entry : recentFiles)
        if (entry.action == action)
            return entry.path;
    return QString();
}

// Empties the recent list and its menu entries, while the clear-list action itself stays.
void MyUi_MainWindow::Clear_History()
{
    for (RecentFileEntry &entry : recentFiles) {
        if (entry.action) {
            menuRecent->removeAction(entry.action);
            // deleteLater defers deletion to the event loop, since this runs from an action's
            // triggered signal.
            entry.action->deleteLater();
        }
    }
    // The next saveSettings sees the change, and the section is then written without any paths.
    recentFiles.clear();
}
