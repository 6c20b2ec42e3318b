/*
 * Watches every Show event in the application from construction until destruction. Message boxes
 * are recorded and then answered on the next event loop turn. Progress dialogs only reach their
 * handler. Other modal dialogs go to the dialog handler or are rejected, and a 3 s fallback
 * rejects any that stay visible.
 */
#include "MessageBoxWatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>

MessageBoxWatcher::MessageBoxWatcher()
{
    qApp->installEventFilter(this);
}

MessageBoxWatcher::~MessageBoxWatcher()
{
    qApp->removeEventFilter(this);
}

QString MessageBoxWatcher::summary() const
{
    QStringList lines;
    for (const Box &b : seen)
        lines << QStringLiteral("[%1] %2").arg(b.title, b.text);
    return lines.join(QLatin1Char('\n'));
}

bool MessageBoxWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        // Message boxes and progress dialogs are tested before QDialog, since both are dialogs and
        // would otherwise take the generic branch.
        if (auto *box = qobject_cast<QMessageBox *>(watched)) {
            QObject *parent = box->parent();
            seen.append({box->icon(), box->windowTitle(), box->text(), parent,
                         parent ? QString::fromLatin1(parent->metaObject()->className()) : QString()});
            if (boxHandler)
                boxHandler(seen.last());
            // The guard skips the answer if the box has been deleted by the time the timer fires.
            QPointer<QMessageBox> guard(box);
            // Close after the box's own event loop has started.
            QTimer::singleShot(0, box, [guard] {
                if (!guard)
                    return;
                if (QAbstractButton *ok = guard->button(QMessageBox::Ok))
                    ok->click();
                else
                    guard->done(0);
            });
        } else if (auto *progress = qobject_cast<QProgressDialog *>(watched)) {
            if (progressHandler)
                progressHandler(progress);
        } else if (auto *dialog = qobject_cast<QDialog *>(watched)) {
            if (dialog->isModal() || dialog->testAttribute(Qt::WA_ShowModal)) {
                QPointer<QDialog> guard(dialog);
                QTimer::singleShot(0, dialog, [this, guard] {
                    // Skips dialogs that were closed or deleted before the timer fired.
                    if (!guard || !guard->isVisible())
                        return;
                    if (dialogHandler)
                        dialogHandler(guard);
                    else
                        guard->reject();
                    // A handler that left the dialog open must not hang the test.
                    QTimer::singleShot(3000, guard, [guard] {
                        if (guard && guard->isVisible()) {
                            qWarning("MessageBoxWatcher: dialog left open, rejecting it");
                            guard->reject();
                        }
                    });
                });
            }
        }
    }
    // Events are never consumed, so every dialog still shows.
    return QObject::eventFilter(watched, event);
}
