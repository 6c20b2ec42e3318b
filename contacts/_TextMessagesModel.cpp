/*
 * Keeps the prepared text messages as ListModel rows of one column, edited through a line-edit
 * delegate. Rows come from a TextMessagesArea, or the RadioConfig holding it, and go back the same
 * way. attachPanel ties the editor of a _CurrentTextMessage panel to the model.
 */
#include "contacts/_TextMessagesModel.h"

#include "contacts/_CurrentTextMessage.h"
#include "core/RadioConfig.h"

#include <QLineEdit>

_TextMessagesModel::_TextMessagesModel(QWidget *owner, QObject *parent)
    : ListModel<TextMessageRecord>(owner, TextMessagesArea::kCapacity, parent)
{
    addColumn(QStringLiteral("Текстовые сообщения"), 500, Qt::AlignLeft | Qt::AlignVCenter, "Column_Message",
              &messageDelegate);
    // The default row is the template whose line-edit setup the panel's editor receives in
    // attachPanel.
    defaultRow = RowPointer::create(this, defaultFlags);
}

void _TextMessagesModel::setupLineEditor(const QModelIndex &index, QLineEdit *editor) const
{
    if (inTable(index) && editor)
        rows[size_t(index.row())]->setupLineEdit(index.column(), editor);
}

void _TextMessagesModel::loadFromConfig(const TextMessagesArea &area)
{
    // A count above kCapacity loads only kCapacity messages, and a negative count loads none.
    loadRows(qBound(0, int(area.count), TextMessagesArea::kCapacity), [&](int i) {
        auto row = RowPointer::create(this, defaultFlags);
        row->text = area.messages[size_t(i)];
        return row;
    });
}

void _TextMessagesModel::storeToConfig(TextMessagesArea &area) const
{
    // The block holds no more than 500 units a message; a longer text set through setData is cut.
    area.count = storeRows([&](int i, const TextMessageRecord &r) {
        area.messages[size_t(i)] = TextMessageRecord::capped(r.text);
    });
}

void _TextMessagesModel::loadFromRecord(const RadioConfig &config)
{
    loadFromConfig(config.textMessages);
}

void _TextMessagesModel::storeToRecord(RadioConfig &config) const
{
    storeToConfig(config.textMessages);
}

void _TextMessagesModel::attachPanel(QSharedPointer<_CurrentTextMessage> &panel)
{
    if (!panel)
        return;
    panel->bindModel(this, SLOT(destroy_model_text_message()));
    panel->setBindings({ColumnBinding::lineEdit(panel->messageEdit())});
    // The panel's editor gets the same setup as a column-0 table cell, taken from the default row.
    defaultRow->setupLineEdit(0, panel->messageEdit());
    panel->reset_state();
}
