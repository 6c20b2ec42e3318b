#pragma once

#include "editing/ColumnBinding.h"

#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>
#include <vector>

class QGroupBox;
class QPushButton;
class QWidget;
class ListModelBase;

// What every list detail panel (_Current<Row>) shares: it shows a copy of the selected row
// in its form, follows the model (cells changed, rows inserted or removed above, reset,
// destroyed) and writes the copy back on Apply. The typed working record lives in the
// ListPanel<Row> template on top of this class.
class DetailPanelBase : public QObject
{
    Q_OBJECT

public:
    // titlePrefix: "Контакт № " and the like. nameColumn: the column checked as a name on
    // Apply (trimmed first), -1 for a table without names.
    DetailPanelBase(QWidget *owner, QGroupBox *box, const QString &titlePrefix, int nameColumn = 0);

    void setBindings(std::vector<ColumnBinding> table) { bindings = std::move(table); }
    const std::vector<ColumnBinding> &bindingTable() const { return bindings; }
    int shownRow() const { return currentRow; }
    QGroupBox *container() const { return box; }
    QPushButton *applyButton() const { return btnApply; }

public slots:
    void selection_table_row(int row);
    void data_change(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QVector<int> &roles = QVector<int>());
    void reset_state();

protected slots:
    // The shown row follows insertions and removals above it; its own removal empties the form.
    void model_rows_inserted(const QModelIndex &parent, int start, int end);
    void model_rows_removed(const QModelIndex &parent, int start, int end);
    void destroy_model();

protected:
    // destroySlot: the panel's own destroy_model_<table>() slot as a SLOT() text, or null.
    void bindBaseModel(ListModelBase *newModel, const char *destroySlot);
    // The button whose clicks reach `slot` (a SLOT() text, the panel's Apply slot).
    void setApplyButton(QPushButton *button, const char *slot);
    // The Apply: name trimmed and checked, the widgets read into the working record, the
    // record written into the row.
    void applyEdits();

    // Typed parts, given by ListPanel<Row>
    virtual bool hasWorkingRecord() const = 0;
    virtual void takeWorkingRecord(int row) = 0;
    virtual void dropWorkingRecord() = 0;
    virtual QVariant workingValue(int column) const = 0;
    virtual int workingFlags() const = 0;
    virtual void refreshWorkingColumn(int column) = 0;
    virtual void storeWorkingColumn(int column, const QVariant &value) = 0;
    virtual void commitWorkingRecord() = 0;
    virtual QVariant defaultValue(int column) const = 0;

    // Per-panel departures (widgets enabled by a row's type and the like).
    virtual void rowShown() {}
    virtual void formReset() {}
    virtual void columnRefreshed(int column) { Q_UNUSED(column); }
    // Further checks before Apply stores anything; a refusal shows its own warning.
    virtual bool acceptApply() { return true; }

    const ColumnBinding *binding(int column) const;
    void showTitle();

    QWidget *owner;
    QGroupBox *box;
    QPointer<ListModelBase> model;
    QPushButton *btnApply = nullptr;
    std::vector<ColumnBinding> bindings;
    int currentRow = -1;

private:
    void linkModel(bool connectPairs);

    QString titlePrefix;
    int nameColumn;
    const char *destroySlot = nullptr;
};
