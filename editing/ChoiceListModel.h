#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QStringList>

class QWidget;

// A read-only list of choice texts for combos, shared by every combo and delegate that shows
// the list: one model per list instead of one item per entry in every combo. The model keeps
// its own (implicitly shared) copy of the texts.
class ChoiceListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ChoiceListModel(const QStringList &texts, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    const QStringList &texts() const { return list; }
    // The width of the widest entry in the widget's font, as a combo measures its entries
    // (bounding rectangles); measured once per font, one entry for each run of entries that
    // differ only in their digits.
    int widestTextWidth(const QWidget *widget) const;

private:
    const QStringList list;
    mutable QHash<QString, int> widthByFont;
};
