/*
 * Keeps a DCS line edit and its combo of listed codes in step: typing selects the matching entry,
 * and picking an entry writes its text into the edit. Each direction blocks the other side's
 * signals, so an update never echoes back.
 */
#include "editing/QLineEditDCS.h"

#include "editing/ToneCodeTables.h"

#include <QComboBox>
#include <QSignalBlocker>

QLineEditDCS::QLineEditDCS(QWidget *parent)
    : QLineEdit(parent)
{
}

void QLineEditDCS::setComboBox(QComboBox *newCombo)
{
    // The old connections are dropped first, so a second call does not deliver each change twice.
    if (combo) {
        disconnect(this, SIGNAL(textChanged(QString)), this, SLOT(on_edtdcs_textChanged(QString)));
        disconnect(combo, SIGNAL(currentIndexChanged(QString)), this, SLOT(on_combodcs_currentIndexChanged(QString)));
    }
    combo = newCombo;
    if (!combo)
        return;
    combo->clear();
    combo->addItems(ToneCodeTables::dcsEntries());
    connect(this, SIGNAL(textChanged(QString)), this, SLOT(on_edtdcs_textChanged(QString)));
    connect(combo, SIGNAL(currentIndexChanged(QString)), this, SLOT(on_combodcs_currentIndexChanged(QString)));
}

void QLineEditDCS::on_edtdcs_textChanged(const QString &text)
{
    if (!combo)
        return;
    int found = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Text that is not in the list selects entry 0.
    if (found < 0)
        found = 0;
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(found);
}

void QLineEditDCS::on_combodcs_currentIndexChanged(const QString &text)
{
    if (!combo || text.isEmpty())
        return;
    const QSignalBlocker blocker(this);
    setText(text);
}
