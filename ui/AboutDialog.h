#pragma once

#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;

// The "О программе" box: logo on the left, text on the right, a close button.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

    void setLogoAndText(const QImage &image, const QString &text);

    QLabel *infoLabel() const;
    QLabel *iconLabel() const;

private slots:
    void on_bOk_clicked();

private:
    struct Form {
        QLabel *lInfo = nullptr;
        QLabel *lIcon = nullptr;
        QPushButton *bOk = nullptr;
    };
    Form *ui;
};
