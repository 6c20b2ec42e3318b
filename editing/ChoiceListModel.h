#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QStringList>
#include <functional>
#include <mutex>
#include <vector>

class QWidget;

// A read-only list of choice texts for combos, shared by every combo and delegate that shows
// the list: one model per list instead of one item per entry in every combo. The texts are
// made from the index when asked for, so the list holds no entries.
class ChoiceListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using TextOf = std::function<QString(int)>;

    // `count` entries, entry i reading textOf(i); textOf depends on nothing but the index, so
    // prepare() may call it on another thread.
    ChoiceListModel(int count, TextOf textOf, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    int count() const { return entries; }
    // Entry i's text; empty outside the list.
    QString text(int i) const;
    // Every text, made once when first asked for.
    const QStringList &texts() const;
    // The width of the widest entry in the widget's font, as a combo measures its entries
    // (bounding rectangles), measured once per font from a few texts of each shape.
    int widestTextWidth(const QWidget *widget) const;
    // Finds the shapes of the entries, which the width is measured from, once. Safe from any
    // thread, so it can be done while the window is built; the width waits for it.
    void prepare() const;

private:
    // Entries that differ only in their digits share a shape: an entry of it, and for each of
    // its digits (in text order) the digits the shape's entries have there, bit d for digit d.
    struct Shape {
        QString text;
        std::vector<quint16> digits;
    };

    const int entries;
    const TextOf textOf;
    mutable QStringList madeTexts;
    mutable bool textsMade = false;
    mutable std::once_flag shapesFound;
    mutable std::vector<Shape> shapes; // font-independent
    mutable QHash<QString, int> widthByFont;
};

// A list's texts read as a list, each made when read.
class ChoiceTexts
{
public:
    explicit ChoiceTexts(const ChoiceListModel *list) : list(list) {}
    int size() const { return list->count(); }
    QString operator[](int i) const { return list->text(i); }
    QString first() const { return list->text(0); }
    QString last() const { return list->text(list->count() - 1); }

private:
    const ChoiceListModel *list;
};
