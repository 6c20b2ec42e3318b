#pragma once

#include <QAbstractItemModel>

class QComboBox;
class QSpinBox;
class QDoubleSpinBox;
class QLineEdit;
struct RadioConfig;

// Roles that travel between models, delegates and panels.
enum ModelRole {
    RawValueRole = Qt::UserRole + 1,   // 257: raw value or choice index; group models: add a member
    ListTextRole = Qt::UserRole + 2,   // 258: text for other tables' choice lists; group models: remove a member
    QuotedTextRole = Qt::UserRole + 3, // 259: quoted form produced by the address books
};

// Item flags of rows edited in a view (163) and of rows that are not (161).
constexpr int kEditableRowFlags = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
constexpr int kReadOnlyRowFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;

// The contract every configuration table implements: editor set-up hooks for the item
// delegates, the edit check, and the repair passes the configuration loader runs.
class MyBaseAbstractModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    using QAbstractItemModel::QAbstractItemModel;

    virtual void setupComboEditor(const QModelIndex &index, QComboBox *editor) const = 0;
    virtual void setupSpinEditor(const QModelIndex &index, QSpinBox *editor) const = 0;
    virtual void setupDoubleSpinEditor(const QModelIndex &index, QDoubleSpinBox *editor) const = 0;
    virtual void setupLineEditor(const QModelIndex &index, QLineEdit *editor) const = 0;
    virtual bool useLineEditor(const QModelIndex &index) const = 0;
    virtual bool checkEditValue(const QModelIndex &index, const QVariant &value, int role) const = 0;
    virtual void validateAll() = 0;
    virtual void updateReferenceLists() = 0;

    // The configuration record loads and stores every block model through its base pointer;
    // each block model forwards to its own loadFromConfig/storeToConfig with its own area.
    virtual void loadFromRecord(const RadioConfig &config) { Q_UNUSED(config); }
    virtual void storeToRecord(RadioConfig &config) const { Q_UNUSED(config); }

    // The loader brackets all models in one reset.
    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }
};
