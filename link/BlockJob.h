#pragma once

#include <QString>

// What the block layer needs of the job it runs in: a cancel request, a progress bar and a way
// to tell the user. The window turns it into its progress dialog and message boxes; a null job
// is never cancelled and says nothing.
class BlockJob
{
public:
    virtual ~BlockJob() = default;

    virtual bool cancelled() const = 0;
    virtual void setProgress(int value) = 0;
    virtual void setTitle(const QString &title) = 0;
    virtual void setLabel(const QString &label) = 0;
    // A failure, with the single button Ok.
    virtual void warn(const QString &title, const QString &text) = 0;
    // A notice, with the single button Ok.
    virtual void inform(const QString &title, const QString &text) = 0;
};
