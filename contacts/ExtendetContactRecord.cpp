/*
 * Maps a Tier III contact row to cells and keeps its address in the form the masked line editor of
 * its type produces. validate and normalizeAddress pass the address through normalAddress, which
 * uses IPCtrl for IP4 and otherwise lets a hidden QLineEdit with the type's mask reshape the text,
 * expanding compressed IPv6 first. setupAddressEditor gives the table's editor the same mask, so
 * typed and loaded addresses end in one form.
 */
#include "contacts/ExtendetContactRecord.h"

#include "contacts/_ExtendetContactsModel.h"
#include "editing/IPCtrl.h"

#include <QLineEdit>
#include <QStringList>

namespace {
constexpr int kIp6Groups = 8;
} // namespace

QVariant ExtendetContactRecord::columnData(int column, int role) const
{
    // Types past the enum read as Pabx in both the raw and the shown type, without changing the
    // stored value.
    const bool known = type < TypeCount;
    if (role == ListTextRole && column == ColumnName)
        return QStringLiteral("ТК:") + name;
    if (role == QuotedTextRole && column == ColumnName)
        return QStringLiteral("ТК: \"%1\"").arg(name);
    if (role == RawValueRole && column == ColumnType)
        return known ? int(type) : 0;
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != RawValueRole && role != ListTextRole
        && role != QuotedTextRole)
        return QVariant();
    switch (column) {
    case ColumnName:
        return name;
    case ColumnType:
        return owner ? owner->typeList.value(known ? type : 0) : QVariant();
    case ColumnAddress:
        return address;
    default:
        return QVariant();
    }
}

bool ExtendetContactRecord::setColumn(int column, const QVariant &value, int role)
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return false;
    switch (column) {
    case ColumnName:
        name = value.toString();
        return true;
    case ColumnType:
        // Stored as given; the address is not reshaped here, so it keeps its old form until
        // normalizeAddress runs.
        type = quint8(value.toUInt());
        return true;
    case ColumnAddress:
        address = value.toString();
        return true;
    default:
        return false;
    }
}

void ExtendetContactRecord::copyColumn(const ExtendetContactRecord &other, int column)
{
    switch (column) {
    case ColumnName:
        name = other.name;
        break;
    case ColumnType:
        type = other.type;
        break;
    case ColumnAddress:
        address = other.address;
        break;
    default:
        break;
    }
}

void ExtendetContactRecord::validate()
{
    name.truncate(ListModelBase::kNameLength);
    // An unknown type falls back to Pabx before the address is normalized, so the address gets the
    // number mask.
    if (type >= TypeCount)
        type = Pabx;
    normalizeAddress();
}

void ExtendetContactRecord::normalizeAddress()
{
    address = normalAddress(type, address);
}

void ExtendetContactRecord::setupAddressEditor(int column, QLineEdit *editor) const
{
    if (column != ColumnAddress || !editor)
        return;
    if (type != Ip4)
        editor->setInputMask(inputMask(type));
    if (owner)
        QObject::connect(editor, SIGNAL(selectionChanged()), owner, SLOT(ClearSelect()), Qt::UniqueConnection);
}

QString ExtendetContactRecord::inputMask(quint8 type)
{
    switch (type) {
    case Ip4:
        return QString();
    case Ip6:
        // Each 'h' allows but does not require a hex digit, giving eight groups of up to four.
        return QStringLiteral("hhhh:hhhh:hhhh:hhhh:hhhh:hhhh:hhhh:hhhh");
    default:
        // Number types: 44 '0' mask characters, each an optional digit, so at most 44 digits.
        return QString(kMaxDigits, QLatin1Char('0'));
    }
}

QString ExtendetContactRecord::normalAddress(quint8 type, const QString &address)
{
    if (type == Ip4)
        return IPCtrl::normalizeAddress(address);
    // The form is what the masked editor keeps of the text, so the table, the panel and the
    // stored address never differ.
    QLineEdit editor;
    editor.setInputMask(inputMask(type));
    // IPv6 is expanded first so each group lands in its own masked group rather than running into
    // the next.
    editor.setText(type == Ip6 ? expandedIp6(address) : address);
    return editor.text();
}

QString ExtendetContactRecord::expandedIp6(const QString &address)
{
    QString text = address;
    text.remove(QLatin1Char(' '));
    // Seven colons: every group has its place already (the editor's own form).
    if (text.count(QLatin1Char(':')) >= kIp6Groups - 1)
        return address;
    const int gap = text.indexOf(QLatin1String("::"));
    // No "::", or a second one after the first: the text cannot be expanded unambiguously and
    // comes back unchanged.
    if (gap < 0 || text.indexOf(QLatin1String("::"), gap + 1) >= 0)
        return address;
    const QString left = text.left(gap);
    const QString right = text.mid(gap + 2);
    QStringList groups = left.isEmpty() ? QStringList() : left.split(QLatin1Char(':'));
    const QStringList tail = right.isEmpty() ? QStringList() : right.split(QLatin1Char(':'));
    // e.g. "fe80::1": one group on the left and one in the tail, so six zeros go between them to
    // make eight; a negative count adds none.
    const int missing = kIp6Groups - groups.size() - tail.size();
    for (int i = 0; i < missing; ++i)
        groups.append(QStringLiteral("0"));
    groups.append(tail);
    return groups.join(QLatin1Char(':'));
}
