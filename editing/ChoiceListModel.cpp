#include "editing/ChoiceListModel.h"

#include <QFontMetrics>
#include <QSet>
#include <QWidget>

namespace {

// Entries that differ only in their digits are alike: the text with every digit made the
// given one.
QString withDigits(const QString &text, QChar digit)
{
    QString shape = text;
    for (QChar &c : shape)
        if (c.isDigit())
            c = digit;
    return shape;
}

} // namespace

ChoiceListModel::ChoiceListModel(const QStringList &texts, QObject *parent)
    : QAbstractListModel(parent), list(texts)
{
}

int ChoiceListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : list.size();
}

QVariant ChoiceListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= list.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return list[index.row()];
}

Qt::ItemFlags ChoiceListModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

int ChoiceListModel::widestTextWidth(const QWidget *widget) const
{
    const QString font = widget->font().key();
    const auto cached = widthByFont.constFind(font);
    if (cached != widthByFont.constEnd())
        return *cached;

    const QFontMetrics metrics = widget->fontMetrics();
    QChar widestDigit = QLatin1Char('0');
    for (char d = '1'; d <= '9'; ++d)
        if (metrics.horizontalAdvance(QLatin1Char(d)) > metrics.horizontalAdvance(widestDigit))
            widestDigit = QLatin1Char(d);
    QSet<QString> shapes;
    for (const QString &text : list)
        shapes.insert(withDigits(text, widestDigit));
    int widest = 0;
    for (const QString &shape : qAsConst(shapes))
        widest = qMax(widest, metrics.boundingRect(shape).width());
    widthByFont.insert(font, widest);
    return widest;
}
