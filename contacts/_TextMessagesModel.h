/*
 * Declares the model of the prepared text messages: a one-column ListModel of TextMessageRecord
 * rows, edited through its own line-edit delegate and filled from or written to a
 * TextMessagesArea, either directly or through the whole RadioConfig.
 */
#pragma once

#include "contacts/TextMessageRecord.h"
#include "editing/ListModel.h"
#include "editing/QLineEditItem.h"

#include <QSharedPointer>

struct TextMessagesArea;
class _CurrentTextMessage;

// The prepared text messages (block 13): up to 16 texts of at most 500 characters.
class _TextMessagesModel : public ListModel<TextMessageRecord>
{
    Q_OBJECT

public:
    _TextMessagesModel(QWidget *owner, QObject *parent = nullptr);

    void setupLineEditor(const QModelIndex &index, QLineEdit *editor) const override;

    void loadFromConfig(const TextMessagesArea &area);
    void storeToConfig(TextMessagesArea &area) const;
    void loadFromRecord(const RadioConfig &config) override;
    void storeToRecord(RadioConfig &config) const override;

    void attachPanel(QSharedPointer<_CurrentTextMessage> &panel);

private:
    QLineEditItem messageDelegate;
};
