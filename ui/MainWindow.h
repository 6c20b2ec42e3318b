#pragma once

#include "core/EncodedBlock.h"
#include "core/ListVersionBlocks.h"
#include "editing/BlockModels.h"
#include "link/ConfigExchange.h"

#include <QMainWindow>
#include <QSharedPointer>
#include <memory>
#include <vector>

class ProgressJob;
class QProgressDialog;
class TV520K_COM_Protocol;
struct ComPortEntry;
struct RadioConfig;
namespace My_Ui {
class MainWindow;
}

// The configurator's one window: owns the station link, the block engine, the version table
// of the configuration in the editor and the UI object, and runs the station and file commands.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    static const char *const kProgramVersion;
    static const char *const kSettingsFileName;
    static const char *const kLogFileName;

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // What pages and monitors reach through their owner window.
    QSharedPointer<TV520K_COM_Protocol> protocolLink() const { return protocol; }
    ConfigExchange &configExchange() { return exchange; }
    My_Ui::MainWindow *uiObject() const { return ui; }
    const ListVersionBlocks &versionTable() const { return versions; }
    bool isBusy() const { return busy; }
    QProgressDialog *jobDialog() const { return progressDialog; }
    // Fixed at start-up, so a later change of the working directory does not move them.
    QString settingsFilePath() const { return settingsPath; }
    QString logFilePath() const { return logPath; }

    static QString aboutText();

    // Shared by the station jobs and the file commands.
    void fillModelsFromConfig(RadioConfig *config);
    bool decodeWithMessage(RadioConfig *config, std::vector<QByteArray> &blocks, ListVersionBlocks &table);
    bool encodeWithMessage(RadioConfig *config, std::vector<EncodedBlock> &blocks, ListVersionBlocks &table,
                           bool clone);
    void loadConfigFile(const QString &path);
    void saveConfigFile(const QString &path);

protected:
    void resizeEvent(QResizeEvent *event) override;

public slots:
    void on_actionCOM_triggered();
    void on_action_exit_triggered();
    void EnDisCOMPort(bool on);
    void About_Program();
    void Load_Config();
    void Save_Config();
    void Load_Resent_Config();
    void on_action_read_triggered();
    void on_action_write_triggered();
    void Write_Clone_triggered();
    void open_com_port();
    void error_open_com_port();
    void close_com_port();
    void error_work_com_port();

private:
    void choosePortAtStartUp(const std::vector<ComPortEntry> &ports);
    void openJob(const QString &dialogTitle);
    void closeJob();
    bool readJob(bool &powerChanged);
    bool writeJob(const QString &title, bool clone);
    void runWrite(const QString &dialogTitle, const QString &title, bool clone);

    ListVersionBlocks versions;
    BlockModels models;
    QProgressDialog *progressDialog = nullptr;
    // The block layer's view of the running job: the dialog and its boxes.
    std::unique_ptr<ProgressJob> job;
    bool initialised = false;
    bool busy = false;
    QSharedPointer<TV520K_COM_Protocol> protocol;
    ConfigExchange exchange;
    My_Ui::MainWindow *ui = nullptr;
    QString settingsPath;
    QString logPath;
    // The configuration in the editor for the blocks that have no table model (yet).
};
