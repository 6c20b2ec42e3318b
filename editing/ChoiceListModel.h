#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QStringList>
#include <functional>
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

    // `count` entries, entry i reading textOf(i). `alike` names entries that between them have
    // every shape the list's texts take (texts alike but for their digits share a shape); empty
    // when only all entries do.
    ChoiceListModel(int count, TextOf textOf, std::vector<int> alike = {}, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    int count() const { return entries; }
    // Entry i's text; empty outside the list.
    QString text(int i) const;
    // Every text, made once when first asked for.
    const QStringList &texts() const;
    // The width of the widest entry in the widget's font, as a combo measures its entries
    // (bounding rectangles): one text of each shape, measured once per font.
    int widestTextWidth(const QWidget *widget) const;

private:
    const int entries;
    const TextOf textOf;
    const std::vector<int> alike;
    mutable QStringList madeTexts;
    mutable bool textsMade = false;
    mutable QStringList shapes; // font-independent, found once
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
