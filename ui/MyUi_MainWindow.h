#pragma once

#include "editing/BlockModels.h"
#include "link/ComPorts.h"
#include "ui/StationContext.h"

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <array>
#include <list>
#include <utility>
#include <vector>

class MainWindow;
class QAbstractButton;
class QAction;
class QFrame;
class QLineEdit;
class QGridLayout;
class QMenu;
class QMenuBar;
class QProgressDialog;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTableView;
class QToolBar;
class QToolButton;
class QWidget;

class _AnalogSignalModel;
class _ClockMonitoring;
class _HardwareInfoModel;
class _CurrentHardwareInfo;
class _ClientCoefficientPowerModel;
class _ParametrParametr;
class _GeneralParametrModel;
class _CurrentGeneralParametr;
class _Tier3Parametr;
class _ConfigButtonsParametr;
class _PositionsParametr;
class _DigitalChannelsParametr;
class _AnalogChannelsParametr;
class _ScanChannelsParametr;
class _ContactsParametr;
class _ExContactsParametr;
class _GroupContactsParametr;
class _TextMessagesParametr;
class _FastActionParametr;
class _AcselerometrParametr;
class _MonitoringAcselerometrParametr;
class _MonitoringParametr;
class _GPSParametr;
class _ConfigNetModel;
class _CurrentConfigNet;

class ChoiceListModel;
class ListModelBase;
class SettingsContainer;

struct RecentFileEntry {
    QString path;
    QAction *action = nullptr;
};

// Builds and owns everything inside the main window (tab strip, pages, models, panels, menus,
// tool bar), keeps the settings content and the recent files, and gates the live monitors.
class MyUi_MainWindow : public QObject
{
    Q_OBJECT

public:
    static constexpr int kTabCount = 15;
    static constexpr int kRecentFilesKept = 30;

    explicit MyUi_MainWindow(MainWindow *owner);
    ~MyUi_MainWindow() override;

    void setupUi();
    // The long fixed choice lists the pages show, in the order the pages are built: the Tier III
    // timers, the tone lists and the frequency grids.
    static std::vector<const ChoiceListModel *> longChoiceLists();
    // The 17 block models in block order, as the pages built them.
    void getModels(BlockModels &models);
    void setComPort(const ComPortEntry &port);
    void setComPortState(bool open);
    void setBandMode(quint8 band);
    void commitPanels();
    bool showStationVersion(QProgressDialog *dialog);
    // The "Об устройстве" page's "Версия ПО:" field.
    QLineEdit *softwareVersionEdit() const;
    // The call-signal table of page "Настройка кнопок".
    _AnalogSignalModel *analogSignalModel() const;
    // The clock group of page "Параметры"; null while that page has none.
    _ClockMonitoring *clockMonitoring() const;

    bool isMonitoringActive() const;
    void enableMonitoring();
    void stopMonitoring();
    void disableMonitoring();

    bool buildSettings(QByteArray &out);
    // The table's column widths go to and come from the settings under key, one of the eight
    // column-width keys; the file keeps those sections in their fixed order.
    void registerColumnWidths(const char *key, ListModelBase *model, QTableView *view);
    void saveSettings(const QString &fileName);
    void loadSettings(const QString &fileName);
    // The reading of loadSettings, on content already in memory (empty: no file).
    void loadSettingsContent(const QByteArray &data);
    void fillRecentMenu();
    void addRecentFile(const QString &path);
    QString recentFilePath(QObject *action) const;

    QStackedWidget *pages() const { return pageStack; }

public slots:
    void tabBtn_Toggle(bool checked);
    void Clear_History();
    void SortingToolButtons();

public:
    // 1. Menu actions, in member order.
    QAction *actionLoadFromFile = nullptr;
    QAction *actionSaveToFile = nullptr;
    QAction *actionExit = nullptr;
    QAction *actionHelp = nullptr;
    QAction *actionAbout = nullptr;
    QAction *actionCOM = nullptr;
    QAction *actionRead = nullptr;
    QAction *actionWrite = nullptr;
    QAction *actionClearList = nullptr;
    QAction *actionClone = nullptr;
    QAction *actionPortToggle = nullptr;

    // 2. Central area.
    QWidget *centralWidget = nullptr;
    QWidget *tabStrip = nullptr;
    QGridLayout *tabStripLayout = nullptr;
    QFrame *pageFrame = nullptr;
    QGridLayout *pageFrameLayout = nullptr;
    QStackedWidget *pageStack = nullptr;

    // 3..12. Pages with the objects they hold, in tab order.
    QWidget *pageAboutDevice = nullptr;
    QSharedPointer<_HardwareInfoModel> hardwareInfoModel;
    QSharedPointer<_CurrentHardwareInfo> currentHardwareInfo;
    QSharedPointer<_ClientCoefficientPowerModel> clientCoefficientPowerModel;
    QWidget *pageParameters = nullptr;
    QSharedPointer<_ParametrParametr> parametrParametr;
    QSharedPointer<_GeneralParametrModel> generalParametrModel;
    QSharedPointer<_CurrentGeneralParametr> currentGeneralParametr;
    QWidget *pageTier3 = nullptr;
    QSharedPointer<_Tier3Parametr> tier3Parametr;
    QWidget *pageConfigButtons = nullptr;
    QSharedPointer<_ConfigButtonsParametr> configButtonsParametr;
    QWidget *pagePositions = nullptr;
    QWidget *pageDigitalChannels = nullptr;
    QWidget *pageAnalogChannels = nullptr;
    QWidget *pageScanChannels = nullptr;
    QWidget *pageContacts = nullptr;
    QTabWidget *contactsTabs = nullptr; // host of the two address-book tabs
    QWidget *pageGroupContacts = nullptr;
    QWidget *pageTextMessages = nullptr;
    QWidget *pageFastAction = nullptr;
    QSharedPointer<_PositionsParametr> positionsParametr;
    QSharedPointer<_DigitalChannelsParametr> digitalChannelsParametr;
    QSharedPointer<_AnalogChannelsParametr> analogChannelsParametr;
    QSharedPointer<_ScanChannelsParametr> scanChannelsParametr;
    QSharedPointer<_ContactsParametr> contactsParametr;
    QSharedPointer<_ExContactsParametr> exContactsParametr;
    QSharedPointer<_GroupContactsParametr> groupContactsParametr;
    QSharedPointer<_TextMessagesParametr> textMessagesParametr;
    QSharedPointer<_FastActionParametr> fastActionParametr;
    QWidget *pageManDown = nullptr;
    QSharedPointer<_AcselerometrParametr> acselerometrParametr;
    QSharedPointer<_MonitoringAcselerometrParametr> monitoringAcselerometrParametr;
    QWidget *pageGps = nullptr;
    QSharedPointer<_GPSParametr> gpsParametr;
    QWidget *pageNetwork = nullptr;
    QSharedPointer<_ConfigNetModel> configNetModel;
    QSharedPointer<_CurrentConfigNet> currentConfigNet;

    // 13. Menus.
    QMenuBar *menuBar = nullptr;
    QMenu *menuFile = nullptr;
    QMenu *menuRecent = nullptr;
    QMenu *menuHelp = nullptr;
    QMenu *menuSettings = nullptr;
    QMenu *menuConfig = nullptr;

    // 14. Tool bar.
    QToolBar *toolBar = nullptr;
    QPushButton *bandLabel = nullptr;
    QPushButton *readButton = nullptr;
    QPushButton *writeButton = nullptr;
    QPushButton *cloneButton = nullptr;
    QPushButton *comSettingsButton = nullptr;
    QPushButton *comToggleButton = nullptr;

    // 15..22.
    MainWindow *ownerWindow = nullptr;
    // Given to every page and monitor that talks to the station; set before setupUi.
    StationContext station;
    QList<QToolButton *> tabButtons;
    bool tabToggleGuard = false;
    quint8 bandMode = 0;
    qint16 savedComNumber = -1;
    std::list<RecentFileEntry> recentFiles;
    ComPortEntry currentPort;
    QByteArray lastSettings;
    // Each page builder's run time in ns, in call order, filled by setupUi for the start-up benchmark.
    std::vector<std::pair<const char *, qint64>> builderTimes;

private:
    // Filled by the page builders: each block model and each single-record panel's commit.
    BlockModels blockModels;

    void createActions();
    void createMenus();
    void createToolBar();
    void createTabButtons();
    void addTabButton(const QString &text, bool checked);
    QString comButtonText(bool checked, const ComPortEntry &port) const;
    QWidget *addPage();
    void linkTables();

    void buildAboutDevicePage(const QFont &smallFont, const QFont &pageFont);
    void buildParametersPage(const QFont &smallFont, const QFont &pageFont);
    void buildTier3Page(const QFont &smallFont, const QFont &pageFont);
    void buildConfigButtonsPage(const QFont &smallFont, const QFont &pageFont);
    void buildPositionsPage(const QFont &smallFont, const QFont &pageFont);
    void buildDigitalChannelsPage(const QFont &smallFont, const QFont &pageFont);
    void buildAnalogChannelsPage(const QFont &smallFont, const QFont &pageFont);
    void buildScanChannelsPage(const QFont &smallFont, const QFont &pageFont);
    void buildContactsPage(const QFont &smallFont, const QFont &pageFont);
    void buildGroupContactsPage(const QFont &smallFont, const QFont &pageFont);
    void buildTextMessagesPage(const QFont &smallFont, const QFont &pageFont);
    void buildFastActionPage(const QFont &smallFont, const QFont &pageFont);
    void buildManDownPage(const QFont &smallFont, const QFont &pageFont);
    void buildGpsPage(const QFont &smallFont, const QFont &pageFont);
    void buildNetworkPage(const QFont &smallFont, const QFont &pageFont);

    // The start/stop controls of the four monitors, null while their page does not exist.
    _MonitoringParametr *parameterMonitor() const;
    QAbstractButton *parameterMonitorButton() const;
    QAbstractButton *clockPollBox() const;
    QAbstractButton *accelerometerMonitorButton() const;
    QAbstractButton *gpsMonitorButton() const;

    static constexpr int kColumnWidthTableCount = 8;
    struct ColumnWidthTable {
        QPointer<ListModelBase> model;
        QPointer<QTableView> view;
    };
    // In file order; a table without a model has no section.
    std::array<ColumnWidthTable, kColumnWidthTableCount> columnWidthTables;

    SettingsContainer settingsContainer();
    // Gives each entry without an action a new one and appends every entry's action.
    void rebuildRecentMenu();
};

namespace My_Ui {
class MainWindow : public MyUi_MainWindow
{
    Q_OBJECT

public:
    using MyUi_MainWindow::MyUi_MainWindow;
};
} // namespace My_Ui
