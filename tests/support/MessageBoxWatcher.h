#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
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
        QObject *parent;
    };

    MessageBoxWatcher();
    ~MessageBoxWatcher() override;

    // Called for each dialog that is not a message box once it is shown; it must close it.
    void setDialogHandler(std::function<void(QDialog *)> handler) { dialogHandler = std::move(handler); }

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
};
