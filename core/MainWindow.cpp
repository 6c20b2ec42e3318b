/*
 * Runs the main window. It builds the serial protocol object and the interface, restores settings
 * from a file in the current directory and picks a COM port at start. EnDisCOMPort opens and
 * closes the port, updating the interface before calling the protocol. Protocol signals for an
 * open failure, a closed port and a work error come back to the slots here. A dialog lets the user
 * choose among the ports present, and the About box shows the program version.
 */
#include "core/MainWindow.h"

#include "core/ComPorts.h"
#include "core/TV520K_COM_Protocol.h"
#include "ui/AboutDialog.h"
#include "ui/MyUi_MainWindow.h"

#include <QDialog>
#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

static void initResources()
{
    // The icons live in the static library; make sure its resources are registered.
    Q_INIT_RESOURCE(resources);
}

const char *const MainWindow::kProgramVersion = "2.7";
const char *const MainWindow::kSettingsFileName = "settings.s520k";

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent, Qt::WindowFlags()), protocol(new TV520K_COM_Protocol)
{
    initResources();
    settingsPath = QDir::current().absoluteFilePath(QString::fromLatin1(kSettingsFileName));
    // The version table starts from program defaults before any station or file is read.
    versions.reset();

    auto *uiObject = new My_Ui::MainWindow(this);
    uiObject->setupUi();
    ui = uiObject;

    ui->loadSettings(settingsPath);
    ui->fillRecentMenu();
    ui->getModels(models);

    setWindowTitle(QStringLiteral("Конфигуратор TORVA (v. %1)").arg(QString::fromLatin1(kProgramVersion)));

    connect(protocol.data(), SIGNAL(ErrorOpenComPort()), this, SLOT(error_open_com_port()));
    connect(protocol.data(), SIGNAL(CloseComPort()), this, SLOT(close_com_port()));
    connect(protocol.data(), SIGNAL(ErrorWorkComPort()), this, SLOT(error_work_com_port()));

    choosePortAtStartUp();
    // This flag is set last, so an open failure during startup closes the port without a message
    // box.
    initialised = true;
}

MainWindow::~MainWindow()
{
    // Settings are saved before the interface they come from is deleted.
    ui->saveSettings(settingsPath);
    protocol->closeIfOpen(true);
    delete ui;
    ui = nullptr;
}

void MainWindow::choosePortAtStartUp()
{
    // With saved 5 and ports COM3 and COM7, COM5 is selected but left closed. With saved 0, the
    // first listed port is selected, also closed.
    const int saved = quint16(ui->savedComNumber);
    const std::vector<ComPortEntry> ports = enumerateComPorts();
    for (const ComPortEntry &port : ports) {
        if (port.number == saved) {
            ui->setComPort(port);
            EnDisCOMPort(true);
            return;
        }
    }
    if (saved >= 1 && saved <= 256) {
        ui->setComPort(comPortFromNumber(saved));
    } else if (!ports.empty()) {
        ui->setComPort(ports.front());
    }
    EnDisCOMPort(false);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The tool buttons are rearranged on every resize once the interface exists.
    if (ui)
        ui->SortingToolButtons();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
}

void MainWindow::EnDisCOMPort(bool on)
{
    if (on) {
        // The interface is switched to the open state first; an ErrorOpenComPort signal from the
        // protocol reaches error_open_com_port, which switches it back.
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
    // A running progress dialog is cancelled when the port closes.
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
    // A work error is shown only while a job runs or monitoring is active.
    if (initialised && (busy || ui->isMonitoringActive()))
        QMessageBox::information(this, QStringLiteral("Ошибка COM порта"),
                                 QStringLiteral("Ошибка при работе COM порта"), QMessageBox::Ok);
}

void MainWindow::on_actionCOM_triggered()
{
    const std::vector<ComPortEntry> ports = enumerateComPorts();
    if (ports.empty()) {
        QMessageBox::information(this, QStringLiteral("Выбор COM порта"), QStringLiteral("COM портов нет в наличии"),
                                 QMessageBox::Ok);
        EnDisCOMPort(false);
        return;
    }

    QDialog dialog(this);
    dialog.setModal(true);
    dialog.setWindowTitle(QStringLiteral("Выбор COM порта"));
    auto *layout = new QVBoxLayout(&dialog);
    const ComPortEntry current = ui->currentPort;

    QList<QRadioButton *> choices;
    bool anyChecked = false;
    for (const ComPortEntry &port : ports) {
        auto *button = new QRadioButton(QStringLiteral("COM%1").arg(port.number), &dialog);
        // The buttons share the dialog as their parent, so they are mutually exclusive, and
        // checking another port unchecks the current one.
        button->setChecked(port.number == current.number);
        anyChecked = anyChecked || button->isChecked();
        choices.append(button);
        layout->addWidget(button);
    }
    if (!anyChecked && current.number >= 1 && current.number <= 256) {
        // The saved port is absent now: show it, but it cannot be chosen.
        auto *absent = new QRadioButton(QStringLiteral("COM%1").arg(current.number), &dialog);
        absent->setChecked(true);
        absent->setEnabled(false);
        layout->addWidget(absent);
    }
    auto *row = new QHBoxLayout;
    auto *setButton = new QPushButton(QStringLiteral("Установить"), &dialog);
    auto *cancelButton = new QPushButton(QStringLiteral("Отменить"), &dialog);
    connect(setButton, SIGNAL(clicked()), &dialog, SLOT(accept()));
    connect(cancelButton, SIGNAL(clicked()), &dialog, SLOT(reject()));
    row->addWidget(setButton);
    row->addWidget(cancelButton);
    layout->addLayout(row);

    if (dialog.exec() != QDialog::Accepted)
        return;
    // choices follow the order of ports, and the disabled button for an absent port is not among
    // them, so accepting while it is still checked changes nothing.
    for (int i = 0; i < choices.size(); ++i) {
        if (choices[i]->isChecked()) {
            ui->setComPort(ports[size_t(i)]);
            EnDisCOMPort(true);
            return;
        }
    }
}

void MainWindow::on_action_exit_triggered()
{
    close();
}

QString MainWindow::aboutText()
{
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
    // The dialog has no parent and deletes itself when closed.
    auto *dialog = new AboutDialog(nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setLogoAndText(QImage(QStringLiteral(":logo.ico")), aboutText());
    dialog->show();
}

void MainWindow::Load_Config() {}

void MainWindow::Save_Config() {}

void MainWindow::Load_Resent_Config() {}

void MainWindow::on_action_read_triggered() {}

void MainWindow::on_action_write_triggered() {}

void MainWindow::Write_Clone_triggered() {}
