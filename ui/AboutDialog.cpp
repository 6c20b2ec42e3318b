/*
 * Builds the fixed 350×200 modal "about" box by hand. The constructor creates the two labels and
 * the close button into a Form struct that the dialog owns and deletes in its destructor.
 * setLogoAndText fills the labels afterwards. The close button reaches on_bOk_clicked through
 * connectSlotsByName, which matches the "bOk" object name.
 */
#include "ui/AboutDialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent), ui(new Form)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AboutDialog"));
    resize(350, 200);
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    setSizePolicy(policy);
    // Equal minimum and maximum sizes, together with the fixed size policy, keep the box from
    // being resized.
    setMinimumSize(350, 200);
    setMaximumSize(350, 200);
    setModal(true);

    ui->lInfo = new QLabel(this);
    ui->lInfo->setObjectName(QStringLiteral("lInfo"));
    ui->lInfo->setGeometry(141, 10, 190, 141);

    ui->lIcon = new QLabel(this);
    ui->lIcon->setObjectName(QStringLiteral("lIcon"));
    ui->lIcon->setGeometry(20, 20, 100, 100);
    ui->lIcon->setMinimumSize(100, 100);
    ui->lIcon->setMaximumSize(100, 100);
    // The logo is scaled to fill the 100×100 label, whatever the size of the image given to
    // setLogoAndText.
    ui->lIcon->setScaledContents(true);

    ui->bOk = new QPushButton(this);
    ui->bOk->setObjectName(QStringLiteral("bOk"));
    ui->bOk->setGeometry(120, 170, 77, 25);

    setWindowTitle(QCoreApplication::translate("AboutDialog", "О программе"));
    ui->lInfo->setText(QCoreApplication::translate("AboutDialog", "TextLabel"));
    ui->lIcon->setText(QString());
    ui->bOk->setText(QCoreApplication::translate("AboutDialog", "Закрыть"));

    // Must come after the setObjectName calls, because the slot name on_bOk_clicked is matched
    // against the button's object name.
    QMetaObject::connectSlotsByName(this);
}

AboutDialog::~AboutDialog()
{
    delete ui;
}

void AboutDialog::setLogoAndText(const QImage &image, const QString &text)
{
    ui->lIcon->setPixmap(QPixmap::fromImage(image, Qt::AutoColor));
    ui->lInfo->setText(text);
}

QLabel *AboutDialog::infoLabel() const
{
    return ui->lInfo;
}

QLabel *AboutDialog::iconLabel() const
{
    return ui->lIcon;
}

void AboutDialog::on_bOk_clicked()
{
    close();
}
