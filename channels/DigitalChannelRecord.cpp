/*
 * Holds one digital channel as one table row, reading its choice lists from the owning model.
 * columnData maps stored values to texts, or to raw indexes under RawValueRole, and setColumn maps
 * edited indexes back. validate clamps every field to its range, and setupCombo and setupSpin
 * prepare editors whose item order matches those raw indexes. The called party is stored as a
 * ContactRef value; its combo index puts contactList first, where entry 0 means none, then the
 * extended contacts. The receive group stores kNoGroup or a 0-based row, shown shifted by one, and
 * the frequencies index the FrequencyGrid of the owner's station band.
 */
#include "channels/DigitalChannelRecord.h"

#include "channels/FrequencyGrid.h"
#include "channels/_DigitalChannelModel.h"
#include "contacts/ContactRef.h"
#include "editing/QChoiceComboBox.h"

#include <QComboBox>
#include <QMessageBox>
#include <QSpinBox>

namespace {

template <typename T>
T converted(const QVariant &value)
{
    // A value that does not convert gives 0, and the cast cuts a larger value to T's width.
    bool ok = false;
    const uint v = value.toUInt(&ok);
    return ok ? T(v) : T(0);
}

// The list's text at the value, its first text outside it.
QVariant listText(const QStringList &list, int value, int role)
{
    // The raw role gets the index, or 0 when outside; text comes through value(), which yields an
    // empty string when the list is empty.
    const bool inside = value >= 0 && value < list.size();
    if (role == RawValueRole)
        return inside ? value : 0;
    return list.value(inside ? value : 0);
}

// As listText over the band's frequency grid.
QVariant frequencyText(quint8 band, int value, int role)
{
    // The grid size of the band sets the range.
    const bool inside = value >= 0 && value < FrequencyGrid::size(band);
    if (role == RawValueRole)
        return inside ? value : 0;
    return FrequencyGrid::text(band, inside ? value : 0);
}

} // namespace

const QStringList &DigitalChannelRecord::calledPartyList() const
{
    // Which list the called-party combo shows depends on callsTier3Contacts().
    return callsTier3Contacts() ? owner->tier3ContactList : owner->contactList;
}

const QStringList &DigitalChannelRecord::sendInfoChoices() const
{
    return offersSendInfoIp() ? owner->sendInfoIpList : owner->sendInfoList;
}

QVariant DigitalChannelRecord::columnData(int column, int role) const
{
    const bool text = role == Qt::DisplayRole || role == Qt::EditRole;
    if (!text && role != RawValueRole)
        return QVariant();
    switch (column) {
    case DchName: return name;
    case DchRegim: return listText(owner->modeList, regim, role);
    case DchSlot: return listText(owner->slotList, slot, role);
    // Colour and RSSI are plain numbers under both roles.
    case DchColour: return int(colour);
    case DchReceiv: return frequencyText(owner->stationBand(), channelReceiv, role);
    case DchTransmit: return frequencyText(owner->stationBand(), channelTransmit, role);
    case DchPower: return listText(owner->powerList, power, role);
    case DchRssi: return int(rssi);
    case DchGps:
    case DchAcs: {
        const quint8 v = column == DchGps ? gps : acs;
        if (role == RawValueRole)
            return int(v);
        // Any nonzero flag shows onOffList entry 1.
        return owner->onOffList.value(v != 0 ? 1 : 0);
    }
    case DchCallAbonnent: {
        // The combo index: contacts after "Откл.", then the Tier III contacts.
        const ContactRef ref(callAbonnent);
        int index = 0;
        // Contact row r maps to index r + 1, and extended row r to r + contactList.size(). For
        // example, with five contactList entries, extended row 2 is index 7. Anything else is 0.
        if (ref.refersTo(ContactRef::Contacts) && ref.row() + 1 < owner->contactList.size())
            index = ref.row() + 1;
        else if (ref.refersTo(ContactRef::ExtendetContacts) && ref.row() < owner->extendetContactList.size())
            index = ref.row() + owner->contactList.size();
        if (role == RawValueRole)
            return index;
        if (index == 0)
            return owner->contactList.value(0);
        // Indexes below the contactList size read that list; the rest read the extended list.
        return index < owner->contactList.size() ? owner->contactList.value(index)
                                                 : owner->extendetContactList.value(index - owner->contactList.size());
    }
    case DchReceivGroup: {
        // Group g is index g + 1, and kNoGroup or a group past the list is index 0.
        const int index = receivGroup == kNoGroup || receivGroup + 1 >= owner->receivGroupList.size() ? 0 : receivGroup + 1;
        return role == RawValueRole ? QVariant(index) : QVariant(owner->receivGroupList.value(index));
    }
    case DchSendInfo: return listText(sendInfoChoices(), sendInfo, role);
    case DchTimeSendInfo:
        if (role == RawValueRole)
            return int(timeSendInfoAbonnent);
        return QStringLiteral("%1 мин.").arg(timeSendInfoAbonnent);
    default: return QVariant();
    }
}

bool DigitalChannelRecord::setColumn(int column, const QVariant &value, int role)
{
    // Writes under RawValueRole are refused.
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return false;
    switch (column) {
    case DchName: name = value.toString(); break;
    case DchRegim: regim = converted<quint8>(value); break;
    case DchSlot: slot = converted<quint8>(value); break;
    case DchColour: colour = converted<quint8>(value); break;
    case DchReceiv: channelReceiv = converted<quint16>(value); break;
    case DchTransmit: channelTransmit = converted<quint16>(value); break;
    case DchPower: power = converted<quint8>(value); break;
    case DchRssi: rssi = converted<quint8>(value); break;
    case DchGps: gps = value.toBool() ? 1 : 0; break;
    case DchAcs: acs = value.toBool() ? 1 : 0; break;
    case DchCallAbonnent: {
        // In "Tier 3" the list begins with the contacts, so an index means the same entry in both.
        const int v = converted<quint16>(value);
        const int contacts = owner->contactList.size();
        // Index 0 clears the contact, indexes below the contactList size are contact rows v - 1,
        // and larger ones are extended rows v - size. This undoes columnData: with size 5, index 7
        // gives row 2.
        if (v == 0)
            callAbonnent = kNoContact;
        else if (v < contacts)
            callAbonnent = ContactRef(ContactRef::Contacts, quint8(v - 1)).value();
        else
            callAbonnent = ContactRef(ContactRef::ExtendetContacts, quint8(v - contacts)).value();
        break;
    }
    case DchReceivGroup: {
        const quint8 v = converted<quint8>(value);
        // Index 0 means no group; index i means group i - 1.
        receivGroup = v == 0 ? kNoGroup : quint8(v - 1);
        break;
    }
    case DchSendInfo: sendInfo = converted<quint8>(value); break;
    case DchTimeSendInfo: timeSendInfoAbonnent = converted<quint8>(value); break;
    default: return false;
    }
    return true;
}

void DigitalChannelRecord::copyColumn(const DigitalChannelRecord &other, int column)
{
    switch (column) {
    case DchName: name = other.name; break;
    case DchRegim: regim = other.regim; break;
    case DchSlot: slot = other.slot; break;
    case DchColour: colour = other.colour; break;
    case DchReceiv: channelReceiv = other.channelReceiv; break;
    case DchTransmit: channelTransmit = other.channelTransmit; break;
    case DchPower: power = other.power; break;
    case DchRssi: rssi = other.rssi; break;
    case DchGps: gps = other.gps; break;
    case DchAcs: acs = other.acs; break;
    case DchCallAbonnent: callAbonnent = other.callAbonnent; break;
    case DchReceivGroup: receivGroup = other.receivGroup; break;
    case DchSendInfo: sendInfo = other.sendInfo; break;
    case DchTimeSendInfo: timeSendInfoAbonnent = other.timeSendInfoAbonnent; break;
    default: break;
    }
}

void DigitalChannelRecord::validate()
{
    name.truncate(16);
    // Colour is kept to 0..15 and minutes to 1..10, the same ranges setupSpin gives.
    colour = qMin<quint8>(colour, 15);
    timeSendInfoAbonnent = qBound<quint8>(1, timeSendInfoAbonnent, 10);
    // An unknown mode becomes ModeStandard rather than 0.
    if (regim >= owner->modeList.size())
        regim = ModeStandard;
    if (slot >= 2)
        slot = 0;
    const int frequencies = FrequencyGrid::size(owner->stationBand());
    if (channelReceiv >= frequencies)
        channelReceiv = 0;
    if (channelTransmit >= frequencies)
        channelTransmit = 0;
    if (power >= 3)
        power = 0;
    // A reference to a missing row is cleared, using the same existence test as columnData.
    const ContactRef ref(callAbonnent);
    if (!ref.isNone()) {
        const bool exists = ref.table() == ContactRef::Contacts ? ref.row() + 1 < owner->contactList.size()
            : ref.table() == ContactRef::ExtendetContacts   ? ref.row() < owner->extendetContactList.size()
                                                            : false;
        if (!exists)
            callAbonnent = kNoContact;
    }
    if (receivGroup != kNoGroup && receivGroup + 1 >= owner->receivGroupList.size())
        receivGroup = kNoGroup;
    // Runs after all the clamping above.
    reapplyMode();
}

int DigitalChannelRecord::itemFlags(int column) const
{
    return columnEnabled(column) ? (flags | Qt::ItemIsEnabled) : (flags & ~Qt::ItemIsEnabled);
}

bool DigitalChannelRecord::checkFrequencyRule(int column, quint16 value)
{
    // When applyFrequencyRule refuses, a modal warning with the mode's message is shown over the
    // owner's window, and false is returned.
    if (applyFrequencyRule(column, value))
        return true;
    QMessageBox::warning(owner->ownerWindow(), QStringLiteral(" "), equalFrequencyWarning(regim), QMessageBox::Ok);
    return false;
}

void DigitalChannelRecord::setupCombo(int column, QComboBox *combo) const
{
    if (!combo)
        return;
    switch (column) {
    // Each combo's items are in the order of the raw indexes that columnData reports.
    case DchRegim: combo->addItems(owner->modeList); break;
    case DchSlot: combo->addItems(owner->slotList); break;
    case DchReceiv:
    case DchTransmit: QChoiceComboBox::showChoices(combo, FrequencyGrid::choices(owner->stationBand())); break;
    case DchPower: combo->addItems(owner->powerList); break;
    case DchGps:
    case DchAcs: combo->addItems(owner->onOffList); break;
    // The called-party combo shows whichever list calledPartyList picks.
    case DchCallAbonnent: combo->addItems(calledPartyList()); break;
    case DchReceivGroup: combo->addItems(owner->receivGroupList); break;
    case DchSendInfo: combo->addItems(sendInfoChoices()); break;
    default: break;
    }
}

void DigitalChannelRecord::setupSpin(int column, QSpinBox *spin) const
{
    if (!spin)
        return;
    // Colour and minutes use validate's ranges; RSSI spans a full byte.
    if (column == DchColour) {
        spin->setRange(0, 15);
    } else if (column == DchRssi) {
        spin->setRange(0, 255);
    } else if (column == DchTimeSendInfo) {
        spin->setRange(1, 10);
        spin->setSuffix(QStringLiteral(" мин."));
    }
}
