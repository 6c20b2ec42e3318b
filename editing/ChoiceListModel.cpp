#include "editing/ChoiceListModel.h"

#include <QFontMetrics>
#include <QWidget>

namespace {

// 0..9 for an ASCII digit, -1 for any other character.
int digitOf(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : -1;
}

// Whether two texts are alike but for their digits.
bool sameShape(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        const bool digit = digitOf(a[i]) >= 0;
        if (digit != (digitOf(b[i]) >= 0) || (!digit && a[i] != b[i]))
            return false;
    }
    return true;
}

} // namespace

ChoiceListModel::ChoiceListModel(int count, TextOf textOf, QObject *parent)
    : QAbstractListModel(parent), entries(qMax(count, 0)), textOf(std::move(textOf))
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

void ChoiceListModel::prepare() const
{
    std::call_once(shapesFound, [this] {
        // Neighbouring entries mostly share a shape: look at the last one found first.
        Shape *last = nullptr;
        for (int i = 0; i < entries; ++i) {
            // Not text(): the texts made for texts() may be growing on the GUI thread meanwhile.
            const QString entry = textOf(i);
            if (!last || !sameShape(entry, last->text)) {
                last = nullptr;
                for (Shape &shape : shapes) {
                    if (sameShape(entry, shape.text)) {
                        last = &shape;
                        break;
                    }
                }
                if (!last) {
                    shapes.push_back({entry, {}});
                    last = &shapes.back();
                }
            }
            size_t place = 0;
            for (const QChar c : entry) {
                const int digit = digitOf(c);
                if (digit < 0)
                    continue;
                if (place == last->digits.size())
                    last->digits.push_back(0);
                last->digits[place++] |= quint16(1u << digit);
            }
        }
    });
}

int ChoiceListModel::widestTextWidth(const QWidget *widget) const
{
    const QString font = widget->font().key();
    const auto cached = widthByFont.constFind(font);
    if (cached != widthByFont.constEnd())
        return *cached;

    prepare();
    const QFontMetrics metrics = widget->fontMetrics();
    int widest = 0;
    for (const Shape &shape : shapes) {
        // A digit adds to the width by its advance, its ink at an end of the text and its kerning,
        // mostly apart from the other digits: give each digit place in turn the digit, among
        // those the shape's entries have there, that widens the text most.
        QString text = shape.text;
        int width = metrics.boundingRect(text).width();
        size_t place = 0;
        for (int at = 0; at < text.size(); ++at) {
            const int kept = digitOf(text[at]);
            if (kept < 0)
                continue;
            const quint16 digits = shape.digits[place++];
            int best = kept;
            for (int d = 0; d <= 9; ++d) {
                if (!(digits & (1u << d)) || d == kept)
                    continue;
                text[at] = QLatin1Char(char('0' + d));
                const int w = metrics.boundingRect(text).width();
                if (w > width) {
                    width = w;
                    best = d;
                }
            }
            text[at] = QLatin1Char(char('0' + best));
        }
        widest = qMax(widest, width);
    }
    widthByFont.insert(font, widest);
    return widest;
}
