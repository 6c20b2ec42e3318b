#pragma once

#include "link/BlockJob.h"

class QProgressDialog;

// A station job as the user sees it: the job's progress dialog, whose boxes it parents (a job
// without a dialog shows its boxes without a parent).
class ProgressJob : public BlockJob
{
public:
    explicit ProgressJob(QProgressDialog *dialog) : dialog(dialog) {}

    bool cancelled() const override;
    void setProgress(int value) override;
    void setTitle(const QString &title) override;
    void setLabel(const QString &label) override;
    void warn(const QString &title, const QString &text) override;
    void inform(const QString &title, const QString &text) override;

private:
    QProgressDialog *dialog;
};
