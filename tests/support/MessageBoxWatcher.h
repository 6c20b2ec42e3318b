#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <functional>

// Records every message box the program shows and answers it with Ok, so no test waits on a
// modal box. Other dialogs (file dialogs, the COM port dialog) go to a handler if one is set.
class MessageBoxWatcher : public QObject
{
    Q_OBJECT

public:
    struct Box {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QObject *parent;     // may be gone by the time a test looks: compare, never dereference
        QString parentClass; // class of the parent when the box was shown
    };

    MessageBoxWatcher();
    ~MessageBoxWatcher() override;

    // Called for each modal dialog that is neither a message box nor a job's progress dialog
    // once it is shown; it must close it (without a handler it is rejected).
    void setDialogHandler(std::function<void(QDialog *)> handler) { dialogHandler = std::move(handler); }
    // Called as each message box is shown, before it is answered.
    void setBoxHandler(std::function<void(const Box &)> handler) { boxHandler = std::move(handler); }
    // Called as a job's progress dialog is shown (it is left open).
    void setProgressHandler(std::function<void(QProgressDialog *)> handler) { progressHandler = std::move(handler); }

    const QList<Box> &boxes() const { return seen; }
    int count() const { return seen.size(); }
    void clear() { seen.clear(); }
    // Text of all boxes, one per line, for readable failure output.
    QString summary() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<Box> seen;
    std::function<void(QDialog *)> dialogHandler;
    std::function<void(const Box &)> boxHandler;
    std::function<void(QProgressDialog *)> progressHandler;
};
