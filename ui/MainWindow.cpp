/*
 * Main window of the configurator. It creates the port protocol and ties it to the station
 * exchange and the editing models through four flows: reading from the station, writing or cloning
 * to it, and loading or saving .tv520k files. Each flow decodes or encodes through a fresh
 * RadioConfig. versions carries the block version table of the last successful read, write or load
 * into the next save. Station jobs run between openJob and closeJob, which hold the progress
 * dialog and the busy flag. Port events come back from the protocol through three signals.
 */
#include "ui/MainWindow.h"

#include "core/ConfigFile.h"
#include "core/RadioConfig.h"
#include "core/RegularFile.h"
#include "core/WholeFileWriter.h"
#include "editing/ChoiceListModel.h"
#include "link/ComPorts.h"
#include "link/TV520K_COM_Protocol.h"
#include "ui/AboutDialog.h"
#include "ui/ComPortDialog.h"
#include "ui/MyUi_MainWindow.h"
#include "ui/ProgressJob.h"
#include "ui/_ClockMonitoring.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QBuffer>
#include <QImage>
#include <QMessageBox>
#include <QProgressDialog>
#include <future>

static void initResources()
{
    // The icons live in the static library; make sure its resources are registered.
    Q_INIT_RESOURCE(resources);
}

const char *const MainWindow::kProgramVersion = "2.7";
const char *const MainWindow::kSettingsFileName = "settings.s520k";
const char *const MainWindow::kLogFileName = "log.txt";

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent, Qt::WindowFlags()), protocol(new TV520K_COM_Protocol)
{
    // The system's port list takes a while to read and opens no port: it is read while the
    // pages are built, and the port is chosen from it as before. First the long choice lists
    // find the shapes of their entries there, which the pages measure the lists from.
    std::future<std::vector<ComPortEntry>> ports =
        std::async(std::launch::async, [lists = My_Ui::MainWindow::longChoiceLists()] {
            for (const ChoiceListModel *list : lists)
                list->prepare();
            return enumerateComPorts();
        });
    initResources();
    settingsPath = QDir::current().absoluteFilePath(QString::fromLatin1(kSettingsFileName));
    logPath = QDir::current().absoluteFilePath(QString::fromLatin1(kLogFileName));
    // versions starts from its reset state until a read, write or load replaces it.
    versions.reset();

    auto *uiObject = new My_Ui::MainWindow(this);
    uiObject->station = {protocol, &exchange, this, logPath};
    uiObject->setupUi();
    ui = uiObject;

    ui->loadSettings(settingsPath);
    ui->fillRecentMenu();
    ui->getModels(models);

    setWindowTitle(QStringLiteral("Конфигуратор TORVA (v. %1)").arg(QString::fromLatin1(kProgramVersion)));

    // The protocol's open failure, close and run-time error signals map to the three handlers
    // below.
    connect(protocol.data(), SIGNAL(ErrorOpenComPort()), this, SLOT(error_open_com_port()));
    connect(protocol.data(), SIGNAL(CloseComPort()), this, SLOT(close_com_port()));
    connect(protocol.data(), SIGNAL(ErrorWorkComPort()), this, SLOT(error_work_com_port()));

    // Blocks until the background task ends. initialised is set only after this, so an open
    // failure reported during start-up closes the port without a message box.
    choosePortAtStartUp(ports.get());
    initialised = true;
}

MainWindow::~MainWindow()
{
    // Settings are saved first, then monitoring stops, the port closes and the ui is deleted. ui
    // is set to null so that a late resize event skips SortingToolButtons.
    ui->saveSettings(settingsPath);
    // Monitors stop while the port is still open, so the station hears e.g. GPS reports off.
    ui->stopMonitoring();
    protocol->closeIfOpen(true);
    delete ui;
    ui = nullptr;
}

void MainWindow::choosePortAtStartUp(const std::vector<ComPortEntry> &ports)
{
    // choice.chosen decides whether the port setting changes. choice.open separately decides
    // whether the port is opened or closed.
    const StartUpPort choice = ::choosePortAtStartUp(quint16(ui->savedComNumber), ports);
    if (choice.chosen)
        ui->setComPort(choice.port);
    EnDisCOMPort(choice.open);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (ui)
        ui->SortingToolButtons();
}

void MainWindow::EnDisCOMPort(bool on)
{
    // The ui switches to the open state before openPort. If opening fails, ErrorOpenComPort leads
    // to close_com_port, which switches it back.
    if (on) {
        open_com_port();
        protocol->openPort(ui->currentPort.name);
    } else {
        close_com_port();
        protocol->closeIfOpen(true);
    }
}

void MainWindow::open_com_port()
{
    ui->setComPortState(true);
    ui->enableMonitoring();
}

void MainWindow::close_com_port()
{
    // A port that closes while a job runs cancels the job's visible progress dialog.
    if (progressDialog && progressDialog->isVisible())
        progressDialog->cancel();
    ui->setComPortState(false);
    ui->disableMonitoring();
}

void MainWindow::error_open_com_port()
{
    if (initialised)
        QMessageBox::information(this, QStringLiteral("Ошибка COM порта"), QStringLiteral("Ошибка открытия COM порта"),
                                 QMessageBox::Ok);
    close_com_port();
}

void MainWindow::error_work_com_port()
{
    // Run-time port errors are shown only while a job runs or monitoring is active. Otherwise
    // nothing is shown, and the port state is left as it is.
    if (initialised && (busy || ui->isMonitoringActive()))
        QMessageBox::information(this, QStringLiteral("Ошибка COM порта"),
                                 QStringLiteral("Ошибка при работе COM порта"), QMessageBox::Ok);
}

void MainWindow::on_actionCOM_triggered()
{
    // The port list is read afresh each time. When no ports exist, the current port is closed.
    const std::vector<ComPortEntry> ports = enumerateComPorts();
    if (ports.empty()) {
        QMessageBox::information(this, QStringLiteral("Выбор COM порта"), QStringLiteral("COM портов нет в наличии"),
                                 QMessageBox::Ok);
        EnDisCOMPort(false);
        return;
    }

    ComPortDialog dialog(ports, ui->currentPort, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int chosen = dialog.chosenPort();
    // -1 means the disabled absent-port button stayed checked, or nothing was checked. The port is
    // then left unchanged.
    if (chosen >= 0) {
        ui->setComPort(ports[size_t(chosen)]);
        EnDisCOMPort(true);
    }
}

void MainWindow::on_action_exit_triggered()
{
    close();
}

QString MainWindow::aboutText()
{
    // The empty first line and the " " lines act as blank spacers once the lines are joined with
    // newlines in the label.
    const QStringList lines = {
        QString(),
        QStringLiteral(" "),
        QStringLiteral("\"Конфигуратор TORVA\"  "),
        QStringLiteral(" "),
        QStringLiteral("Программа конфигурирования"),
        QStringLiteral("носимых радиостанций \"TORVA\""),
        QStringLiteral(" "),
        QStringLiteral("Версия %1").arg(QString::fromLatin1(kProgramVersion)),
    };
    return lines.join(QLatin1Char('\n'));
}

void MainWindow::About_Program()
{
    // The box has no parent and is deleted on close. show() returns at once, so each call opens
    // another box.
    auto *dialog = new AboutDialog(nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setLogoAndText(QImage(QStringLiteral(":logo.ico")), aboutText());
    dialog->show();
}

// ---- station jobs ------------------------------------------------------------

void MainWindow::openJob(const QString &dialogTitle)
{
    ui->stopMonitoring();
    // The dialog has no parent and is application-modal. job is given the dialog, and closeJob
    // destroys the job before deleting the dialog.
    progressDialog = new QProgressDialog(nullptr, Qt::WindowFlags());
    progressDialog->setLabelText(QString());
    progressDialog->setRange(0, 100);
    progressDialog->setWindowTitle(dialogTitle);
    progressDialog->setMinimumWidth(280);
    progressDialog->setValue(0);
    progressDialog->setWindowModality(Qt::ApplicationModal);
    progressDialog->show();
    job = std::make_unique<ProgressJob>(progressDialog);
    busy = true;
}

void MainWindow::closeJob()
{
    job.reset();
    delete progressDialog;
    progressDialog = nullptr;
    busy = false;
}

void MainWindow::on_action_read_triggered()
{
    if (!protocol->isUsable())
        return;
    openJob(QStringLiteral("Чтение данных из TORVA"));
    bool powerChanged = false;
    const bool ok = readJob(powerChanged);
    closeJob();
    // decodeWithMessage already warned on a decode failure. Other failures return here without a
    // message, and only success gets the information box.
    if (!ok)
        return;
    QMessageBox::information(this, QStringLiteral("Чтение данных"),
                             powerChanged ? QStringLiteral("Данные успешно считаны.\r\nИспользуются измененные "
                                                           "коэффициенты мощности.")
                                          : QStringLiteral("Данные успешно считаны"),
                             QMessageBox::Ok);
}

bool MainWindow::readJob(bool &powerChanged)
{
    _ClockMonitoring *clock = ui->clockMonitoring();
    // The steps run in order: station clock, the version shown in the editor, all blocks with
    // their version table, then decoding. The first failure stops the read and leaves the models
    // as they were.
    if (!clock || !clock->readDeviceClock(progressDialog))
        return false;
    // The version shown belongs to the configuration in the editor: a read that fails after the
    // version step puts the old one back, so a later save does not write the other station's.
    QLineEdit *versionEdit = ui->softwareVersionEdit();
    const QString shownVersion = versionEdit ? versionEdit->text() : QString();
    if (!ui->showStationVersion(progressDialog))
        return false;
    auto restoreVersion = [&] {
        if (versionEdit)
            versionEdit->setText(shownVersion);
        return false;
    };

    ListVersionBlocks table;
    std::vector<QByteArray> blocks;
    if (!exchange.readAll(protocol, job.get(), blocks, table))
        return restoreVersion();

    auto config = std::make_unique<RadioConfig>();
    if (!decodeWithMessage(config.get(), blocks, table))
        return restoreVersion();
    // versions and the models change only after decoding succeeded, so a failed read keeps the
    // previous table.
    versions = table;
    fillModelsFromConfig(config.get());
    // Chooses the longer success message that tells the user modified power coefficients are in
    // use.
    powerChanged = config->powerCoefficientsChanged();
    return true;
}

void MainWindow::on_action_write_triggered()
{
    runWrite(QStringLiteral("Запись данных в TORVA"), QStringLiteral("Запись данных"), false);
}

void MainWindow::Write_Clone_triggered()
{
    runWrite(QStringLiteral("Клонирование данных в TORVA"), QStringLiteral("Клонирование данных"), true);
}

void MainWindow::runWrite(const QString &dialogTitle, const QString &title, bool clone)
{
    if (!protocol->isUsable())
        return;
    openJob(dialogTitle);
    const bool ok = writeJob(title, clone);
    closeJob();
    if (ok)
        QMessageBox::information(this, title, QStringLiteral("Данные успешно записаны"), QMessageBox::Ok);
}

bool MainWindow::writeJob(const QString &title, bool clone)
{
    ListVersionBlocks table;
    // readStructure fills table with the station's block versions, and the blocks are then encoded
    // against that table.
    if (!exchange.readStructure(protocol, job.get(), table)) {
        // A station that answers but cannot describe itself must not look like a silent stop.
        if (!progressDialog->wasCanceled() && protocol->isUsable())
            QMessageBox::warning(progressDialog, title, QStringLiteral("Ошибка чтения структуры конфигуратора"),
                                 QMessageBox::Ok);
        return false;
    }
    // The configuration's band must match the band the station reported with its structure. A
    // mismatch stops before anything is encoded.
    if (ui->bandMode != exchange.stationBand) {
        if (protocol->isUsable())
            QMessageBox::warning(progressDialog, title,
                                 QStringLiteral("Тип устройства не соответствует конфигурации"), QMessageBox::Ok);
        return false;
    }

    auto config = std::make_unique<RadioConfig>();
    std::vector<EncodedBlock> blocks;
    if (!encodeWithMessage(config.get(), blocks, table, clone))
        return false;
    // config is released right after encoding, because the write needs only the encoded blocks.
    config.reset();
    if (!exchange.writeAll(protocol, job.get(), blocks, table, title))
        return false;
    // confirmWrite is called only after writeAll succeeded. versions then takes the station's
    // table, so a later file save uses it.
    protocol->confirmWrite();
    progressDialog->setValue(100);
    versions = table;
    return true;
}

void MainWindow::fillModelsFromConfig(RadioConfig *config)
{
    ui->setBandMode(config->hardwareInfo.band);
    models.load(*config);
}

bool MainWindow::decodeWithMessage(RadioConfig *config, std::vector<QByteArray> &blocks, ListVersionBlocks &table)
{
    if (!config)
        return false;
    QString errorText;
    const bool ok = config->decodeConfig(blocks, errorText, table);
    if (!ok)
        QMessageBox::warning(this, QStringLiteral("Ошибка декодирования"), errorText, QMessageBox::Ok);
    return ok;
}

bool MainWindow::encodeWithMessage(RadioConfig *config, std::vector<EncodedBlock> &blocks,
                                   ListVersionBlocks &table, bool clone)
{
    if (!config)
        return false;
    // Panels commit before models.store, so what they hold reaches the models before it is stored
    // into config and encoded.
    ui->commitPanels();
    QString errorText;
    models.store(*config);
    const bool ok = config->encodeConfig(blocks, errorText, table, clone);
    if (!ok)
        QMessageBox::warning(this, QStringLiteral("Ошибка кодирования"), errorText, QMessageBox::Ok);
    return ok;
}

// ---- configuration files --------------------------------------------------------

namespace {
const char *const kFileCaption = "Выбрать файл конфигурации";
const char *const kFilePattern = "*.tv520k";
const char *const kExtension = ".tv520k";
} // namespace

void MainWindow::Load_Config()
{
    const QString pattern = QString::fromLatin1(kFilePattern);
    // The pattern serves both as the dialog's starting path and as its filter.
    const QString path = QFileDialog::getOpenFileName(this, QString::fromUtf8(kFileCaption), pattern, pattern);
    // An empty path means the dialog was closed without a choice, and this is reported as a
    // warning.
    if (path.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("Загрузка конфигурации"), QStringLiteral("Не выбран ни один файл"),
                             QMessageBox::Ok);
        return;
    }
    loadConfigFile(path);
}

void MainWindow::Save_Config()
{
    const QString pattern = QString::fromLatin1(kFilePattern);
    QString path = QFileDialog::getSaveFileName(this, QString::fromUtf8(kFileCaption), pattern, pattern);
    if (path.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("Сохранение конфигурации"), QStringLiteral("Не выбран ни один файл"),
                             QMessageBox::Ok);
        return;
    }
    // For example, "conf" becomes "conf.tv520k". The check is case-sensitive, so "a.TV520K" also
    // gets ".tv520k" appended.
    if (!path.endsWith(QLatin1String(kExtension)))
        path += QLatin1String(kExtension);
    saveConfigFile(path);
}

void MainWindow::Load_Resent_Config()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    // An action with no recorded path does nothing.
    const QString path = ui->recentFilePath(action);
    if (!path.isEmpty())
        loadConfigFile(path);
}

void MainWindow::saveConfigFile(const QString &path)
{
    auto config = std::make_unique<RadioConfig>();
    // The table is prepared for the current band before it is passed to the encoder.
    versions.prepareForSave(ui->bandMode);
    std::vector<EncodedBlock> blocks;
    const bool encoded = encodeWithMessage(config.get(), blocks, versions, false);
    config.reset();
    if (!encoded)
        return;

    // The whole file is built in memory first, then handed to WholeFileWriter in one piece.
    QByteArray content;
    QBuffer buffer(&content);
    buffer.open(QIODevice::WriteOnly);
    const QLineEdit *versionEdit = ui->softwareVersionEdit();
    const bool built = ConfigFile::write(buffer, blocks, versionEdit ? versionEdit->text() : QString());
    // Written whole or not at all: a failed save keeps the old file.
    const WholeFileWriter::Result result =
        built ? WholeFileWriter::write(path, content) : WholeFileWriter::WriteFailed;
    if (result == WholeFileWriter::OpenFailed) {
        QMessageBox::warning(this, QStringLiteral("Сохранение конфигурации"),
                             QStringLiteral("Ошибка открытия конфигурации"), QMessageBox::Ok);
        return;
    }
    if (result != WholeFileWriter::Written) {
        QMessageBox::warning(this, QStringLiteral("Ошибка"), QStringLiteral("Ошибка записи файла"), QMessageBox::Ok);
        return;
    }
    // The recent-files list is updated only after a successful write.
    ui->addRecentFile(path);
}

void MainWindow::loadConfigFile(const QString &path)
{
    ListVersionBlocks table;
    // Every block starts as to-write and absent before ConfigFile::read fills the table from the
    // file.
    for (int i = 0; i < ListVersionBlocks::kBlockCount; ++i) {
        table.entry(i).toWrite = 1;
        table.entry(i).blockPresent = 0;
    }
    QFile file(path);
    if (!RegularFile::openForReading(file)) {
        QMessageBox::warning(this, QStringLiteral("Загрузка конфигурации"),
                             QStringLiteral("Ошибка открытия конфигурации"), QMessageBox::Ok);
        return;
    }
    std::vector<QByteArray> blocks;
    QString versionText;
    const bool read = ConfigFile::read(file, table, blocks, versionText);
    file.close();
    if (!read) {
        // Any failure of ConfigFile::read is shown as a length error, in a box with no parent
        // window.
        QMessageBox::warning(nullptr, QString(), QStringLiteral("Ошибка длины"), QMessageBox::Ok);
        return;
    }

    auto config = std::make_unique<RadioConfig>();
    if (!decodeWithMessage(config.get(), blocks, table))
        return;
    // The version text, versions, the recent list and the models change only after decoding
    // succeeded.
    if (QLineEdit *versionEdit = ui->softwareVersionEdit())
        versionEdit->setText(versionText);
    versions = table;
    ui->addRecentFile(path);
    fillModelsFromConfig(config.get());
    QMessageBox::information(this, QStringLiteral("Загрузка конфигурации"), QStringLiteral("Данные успешно загружены"),
                             QMessageBox::Ok);
}
