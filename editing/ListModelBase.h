#pragma once

#include "editing/MyBaseAbstractModel.h"

#include <QByteArray>
#include <QString>
#include <vector>

class QTableView;
class QWidget;
class ModelItemDelegate;

// What every list model shares apart from its rows: the owner window, the columns
// (header, alignment, default width, settings key, delegate), the capacity of the table's
// area, the default flags, the view set-up and the column widths of the settings file.
// The rows live in the ListModel<Row> template on top of this class.
class ListModelBase : public MyBaseAbstractModel
{
    Q_OBJECT

public:
    struct Column {
        QString header;                    // "\n" breaks it into two lines
        int alignment = Qt::AlignCenter;
        quint16 width = 10;                // default width, pixels
        QByteArray key;                    // name in the settings file, e.g. "Column_Name"
        ModelItemDelegate *delegate = nullptr;
    };

    static constexpr int kNameLength = 16;

    ListModelBase(QWidget *owner, int capacity, QObject *parent = nullptr,
                  int defaultFlags = kEditableRowFlags);

    QWidget *ownerWindow() const { return owner; }
    int capacity() const { return rowCapacity; }
    int defaultItemFlags() const { return defaultFlags; }
    const std::vector<Column> &columnList() const { return columns; }
    quint16 defaultWidth(int column) const;

    QModelIndex parent(const QModelIndex &child) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Hooks a model has no rule for: empty set-ups, a line editor everywhere, every
    // in-table value accepted, no reference lists.
    void setupComboEditor(const QModelIndex &index, QComboBox *editor) const override;
    void setupSpinEditor(const QModelIndex &index, QSpinBox *editor) const override;
    void setupDoubleSpinEditor(const QModelIndex &index, QDoubleSpinBox *editor) const override;
    void setupLineEditor(const QModelIndex &index, QLineEdit *editor) const override;
    bool useLineEditor(const QModelIndex &index) const override;
    bool checkEditValue(const QModelIndex &index, const QVariant &value, int role) const override;
    void updateReferenceLists() override;

    void attachView(QTableView *view);

    // The ColumnWidthBlob of the view's widths (the kept ones without a view).
    QByteArray saveColumnWidths(const QTableView *view) const;
    // Applies each known column's width, clamped, to the view and keeps it; unknown names are
    // passed over. The settings reader has checked that the payload is there whole.
    bool restoreColumnWidths(const QByteArray &payload, QTableView *view);

protected:
    int addColumn(const QString &header, quint16 width, int alignment, const QByteArray &key,
                  ModelItemDelegate *delegate = nullptr);
    bool inTable(const QModelIndex &index) const;
    // A refusal as the user sees it: a warning over the owner window with the single Ok.
    void warn(const QString &text, const QString &title = QStringLiteral("Ошибка")) const;

    QWidget *owner;
    int rowCapacity;
    int defaultFlags;
    std::vector<Column> columns;
};
