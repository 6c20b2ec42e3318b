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

ChoiceListModel::ChoiceListModel(int count, TextOf textOf, std::vector<int> alike, QObject *parent)
    : QAbstractListModel(parent), entries(qMax(count, 0)), textOf(std::move(textOf)), alike(std::move(alike))
{
}

int ChoiceListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : entries;
}

QVariant ChoiceListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= entries || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return text(index.row());
}

QString ChoiceListModel::text(int i) const
{
    if (i < 0 || i >= entries)
        return QString();
    return textsMade ? madeTexts.at(i) : textOf(i);
}

const QStringList &ChoiceListModel::texts() const
{
    if (!textsMade) {
        madeTexts.reserve(entries);
        for (int i = 0; i < entries; ++i)
            madeTexts << textOf(i);
        textsMade = true;
    }
    return madeTexts;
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
    if (shapes.isEmpty()) {
        QSet<QString> found;
        if (alike.empty()) {
            for (int i = 0; i < entries; ++i)
                found.insert(withDigits(text(i), QLatin1Char('0')));
        } else {
            for (int i : alike)
                found.insert(withDigits(text(i), QLatin1Char('0')));
        }
        shapes = found.values();
    }
    QChar widestDigit = QLatin1Char('0');
    for (char d = '1'; d <= '9'; ++d)
        if (metrics.horizontalAdvance(QLatin1Char(d)) > metrics.horizontalAdvance(widestDigit))
            widestDigit = QLatin1Char(d);
    int widest = 0;
    for (const QString &shape : qAsConst(shapes))
        widest = qMax(widest, metrics.boundingRect(withDigits(shape, widestDigit)).width());
    widthByFont.insert(font, widest);
    return widest;
}
