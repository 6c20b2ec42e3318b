#pragma once

#include "editing/ListModelBase.h"

#include <QString>
#include <QVariant>

class QLineEdit;
class _ExtendetContactsModel;

// One row of the Tier III address book. The address is held in the normal form of its type:
// the digits of a number (PABX, PSTN, LINE, DISPAT), a dotted quad (IP4) or eight colon
// separated groups of up to four hexadecimal digits (IP6).
struct ExtendetContactRecord {
    enum Column { ColumnName, ColumnType, ColumnAddress, ColumnCount };
    enum Type : quint8 { Pabx, Pstn, Line, Dispat, Ip4, Ip6, TypeCount };
    static constexpr int kMaxDigits = 44;

    _ExtendetContactsModel *owner = nullptr; // its type list names the types
    int flags = kEditableRowFlags;
    QString name;
    quint8 type = Pabx;
    QString address = QStringLiteral("0");

    ExtendetContactRecord(_ExtendetContactsModel *owner, int flags) : owner(owner), flags(flags) {}
    // A copy of the values; the name stays empty, a copy must be named anew.
    ExtendetContactRecord(const ExtendetContactRecord &source, int flags)
        : owner(source.owner), flags(flags), type(source.type), address(source.address) {}

    QVariant columnData(int column, int role) const;
    bool setColumn(int column, const QVariant &value, int role);
    void copyColumn(const ExtendetContactRecord &other, int column);
    // After a load: name, type and address into their ranges and forms.
    void validate();
    void normalizeAddress();

    // The address cell's line editor takes the input mask of the row's type (IP4 has none:
    // it is edited in an IPCtrl) and gives its selections to the model's ClearSelect.
    void setupAddressEditor(int column, QLineEdit *editor) const;
    bool usesLineEditor(int column) const { return !(column == ColumnAddress && type == Ip4); }

    // The input mask of a type's address editor; empty for IP4.
    static QString inputMask(quint8 type);
    // `address` in the normal form of `type`.
    static QString normalAddress(quint8 type, const QString &address);
    // A compressed IPv6 text ("fe80::1") as its eight groups ("fe80:0:0:0:0:0:0:1"); any other
    // text as it is.
    static QString expandedIp6(const QString &address);
};
