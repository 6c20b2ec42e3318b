/*
 * Passes the job's cancel state, progress, title and label to its progress dialog, and each of
 * these does nothing when there is no dialog; warning and information boxes use the dialog as
 * their parent.
 */
#include "ui/ProgressJob.h"

#include <QMessageBox>
#include <QProgressDialog>

bool ProgressJob::cancelled() const
{
    // Without a dialog the job never reports itself cancelled.
    return dialog && dialog->wasCanceled();
}

void ProgressJob::setProgress(int value)
{
    if (dialog)
        dialog->setValue(value);
}

void ProgressJob::setTitle(const QString &title)
{
    if (dialog)
        dialog->setWindowTitle(title);
}

void ProgressJob::setLabel(const QString &label)
{
    if (dialog)
        dialog->setLabelText(label);
}

void ProgressJob::warn(const QString &title, const QString &text)
{
    QMessageBox::warning(dialog, title, text, QMessageBox::Ok);
}

void ProgressJob::inform(const QString &title, const QString &text)
{
    QMessageBox::information(dialog, title, text, QMessageBox::Ok);
}
