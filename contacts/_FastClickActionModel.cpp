/*
 * Holds up to kCapacity one-touch actions, each a type, a contact reference and a message number,
 * loaded from and stored to a FastClickActionArea. Three RowReference objects follow the address
 * book, the extended address book and the text messages. When rows are added or removed there,
 * they renumber each action's fields; the choice lists are then rebuilt and the affected column is
 * signalled again. Contact combos use one index space: "Откл." at 0, then the address-book
 * contacts, then the extended contacts. contactIndex and contactAt convert between that index and
 * a ContactRef. The lists stay empty until the set…Model calls give the references tables to
 * follow.
 */
#include "contacts/_FastClickActionModel.h"

#include "contacts/_ContactsModel.h"
#include "contacts/_CurrentFastClickAction.h"
#include "contacts/_ExtendetContactsModel.h"
#include "contacts/_TextMessagesModel.h"
#include "core/RadioConfig.h"
#include "editing/RowReference.h"

#include <QComboBox>

namespace {
// Entry 0 of the contact and message lists; contactAt maps index 0 to an empty ContactRef, and
// contactIndex returns 0 for any reference it cannot place.
const QString kOff = QStringLiteral("Откл.");
} // namespace

_FastClickActionModel::_FastClickActionModel(QWidget *owner, QObject *parent)
    : ListModel<FastClickActionRecord>(owner, FastClickActionArea::kCapacity, parent)
    , contacts{kOff}
    , messages{kOff}
{
    using R = FastClickActionRecord;
    addColumn(QStringLiteral("Тип Действия"), 150, Qt::AlignLeft | Qt::AlignVCenter, "Column_Type", &typeDelegate);
    addColumn(QStringLiteral("Контакт"), 150, Qt::AlignLeft | Qt::AlignVCenter, "Column_Contact", &contactDelegate);
    addColumn(QStringLiteral("Сообщение"), 300, Qt::AlignRight | Qt::AlignVCenter, "Column_Message",
              &messageDelegate);
    // The default row is the template that setupComboEditor and attachPanel use to fill every
    // combo.
    defaultRow = RowPointer::create(this, defaultFlags);

    // The references are renumbered first; the lists and the shown cells follow in shifted().
    contactsRef = new RowReference(this, {}, [this](int row, const RowShift &s) {
        // Called for each row when the followed address book shifts; the row's contact is
        // renumbered only as a reference into the Contacts table.
        return rows[size_t(row)]->contact.renumber(ContactRef::Contacts, s);
    });
    tier3Ref = new RowReference(this, {}, [this](int row, const RowShift &s) {
        // The same renumbering, but for references into the extended address book.
        return rows[size_t(row)]->contact.renumber(ContactRef::ExtendetContacts, s);
    });
    messagesRef = new RowReference(this, {}, [this](int row, const RowShift &s) {
        return s.apply(rows[size_t(row)]->message, R::kNoMessage);
    });
    // Both books share one refresh because the extended entries' combo indexes start at
    // contacts.size(). Adding a contact therefore moves every extended index by one, so both lists
    // are rebuilt and the whole column is signalled again.
    for (RowReference *book : {contactsRef, tier3Ref}) {
        const auto refresh = [this] {
            rebuildContactLists();
            signalColumn(R::ColumnContact);
        };
        connect(book, &RowReference::shifted, this, refresh);
        connect(book, &RowReference::tableChanged, this, refresh);
    }
    // Only shifted is connected here: the message list holds numbers, not texts, so a change in a
    // message's content leaves it as it was.
    connect(messagesRef, &RowReference::shifted, this, [this] {
        rebuildMessageList();
        signalColumn(R::ColumnMessage);
    });
}

// Any column in range is enabled for every type except the message column, which depends on
// usesMessage; a column of -1 or ColumnCount gives false.
bool _FastClickActionModel::columnEnabled(quint8 type, int column)
{
    if (column == FastClickActionRecord::ColumnMessage)
        return FastClickActionRecord::usesMessage(type);
    return column >= 0 && column < FastClickActionRecord::ColumnCount;
}

Qt::ItemFlags _FastClickActionModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (!inTable(index))
        return Qt::ItemFlags(defaultFlags);
    const FastClickActionRecord &r = *rows[size_t(index.row())];
    // Only the Enabled bit follows the row's type; the row's other stored flags pass through
    // unchanged.
    const int enabled = columnEnabled(r.type, index.column()) ? (r.flags | Qt::ItemIsEnabled)
                                                              : (r.flags & ~Qt::ItemIsEnabled);
    return Qt::ItemFlags(enabled);
}

void _FastClickActionModel::setupComboEditor(const QModelIndex &index, QComboBox *editor) const
{
    if (inTable(index) && editor)
        defaultRow->setupCombo(index.column(), editor);
}

bool _FastClickActionModel::checkEditValue(const QModelIndex &index, const QVariant &value, int role) const
{
    Q_UNUSED(role);
    if (!inTable(index))
        return false;
    FastClickActionRecord &r = *rows[size_t(index.row())];
    const quint8 type = quint8(value.toInt());
    // Switching to a type without a message clears the stored message and repaints that cell, so a
    // call action never keeps a stale message number. Any other edit changes nothing here, and the
    // value is always accepted.
    if (index.column() == FastClickActionRecord::ColumnType && type != r.type
        && !FastClickActionRecord::usesMessage(type) && r.message != FastClickActionRecord::kNoMessage) {
        r.message = FastClickActionRecord::kNoMessage;
        const QModelIndex cell = this->index(index.row(), FastClickActionRecord::ColumnMessage);
        emit const_cast<_FastClickActionModel *>(this)->dataChanged(cell, cell);
    }
    return true;
}

void _FastClickActionModel::updateReferenceLists()
{
    rebuildContactLists();
    rebuildMessageList();
}

void _FastClickActionModel::rebuildContactLists()
{
    // The extended list has no leading "Откл.", because callTargetList appends it directly after
    // the contacts list, which already has one.
    contacts = QStringList{kOff} + contactsRef->choiceTexts();
    tier3 = tier3Ref->choiceTexts();
}

void _FastClickActionModel::rebuildMessageList()
{
    messages = QStringList{kOff};
    // With three messages the list is "Откл.", "1", "2", "3", so combo index n stands for message
    // n.
    for (int n = 1; n <= messagesRef->tableRows(); ++n)
        messages << QString::number(n);
}

void _FastClickActionModel::signalColumn(int column)
{
    // Disabled cells are skipped, so a call action's hidden message cell is never signalled.
    for (int row = 0; row < rowCount(); ++row) {
        if (!columnEnabled(rows[size_t(row)]->type, column))
            continue;
        const QModelIndex cell = index(row, column);
        emit dataChanged(cell, cell);
    }
}

int _FastClickActionModel::contactIndex(ContactRef ref) const
{
    // Example: contacts is ["Откл.", A, B], size 3. Contacts row 1 gives index 2, and row 2 fails
    // the size check and falls through to 0. Extended row 0 gives index 3, directly after B.
    if (ref.refersTo(ContactRef::Contacts) && ref.row() + 1 < contacts.size())
        return ref.row() + 1;
    if (ref.refersTo(ContactRef::ExtendetContacts) && ref.row() < tier3.size())
        return contacts.size() + ref.row();
    return 0;
}

ContactRef _FastClickActionModel::contactAt(int comboIndex) const
{
    // The inverse of contactIndex. With contacts of size 3 and tier3 of size 2, index 3 gives
    // extended row 0, and index 0 or 5 gives an empty ContactRef.
    if (comboIndex <= 0 || comboIndex >= contacts.size() + tier3.size())
        return ContactRef();
    if (comboIndex < contacts.size())
        return ContactRef(ContactRef::Contacts, quint8(comboIndex - 1));
    return ContactRef(ContactRef::ExtendetContacts, quint8(comboIndex - contacts.size()));
}

bool _FastClickActionModel::listsContact(ContactRef ref) const
{
    return contactIndex(ref) != 0;
}

void _FastClickActionModel::setContactsModel(_ContactsModel *model)
{
    contactsRef->follow(model);
}

void _FastClickActionModel::setExtendetContactsModel(_ExtendetContactsModel *model)
{
    tier3Ref->follow(model);
}

void _FastClickActionModel::setTextMessagesModel(_TextMessagesModel *model)
{
    messagesRef->follow(model);
}

void _FastClickActionModel::loadFromConfig(const FastClickActionArea &area)
{
    // Values as stored; validateAll brings them into the lists once every table is loaded.
    loadRows(qBound(0, int(area.count), FastClickActionArea::kCapacity), [&](int i) {
        // area.count has already been clamped to 0..kCapacity, so i stays inside entries even when
        // the stored count is too large.
        const FastClickActionArea::Entry &e = area.entries[size_t(i)];
        auto row = RowPointer::create(this, defaultFlags);
        row->type = e.type;
        row->contact = ContactRef(e.contactTable, e.contactRow);
        row->message = e.message;
        return row;
    });
}

void _FastClickActionModel::storeToConfig(FastClickActionArea &area) const
{
    // storeRows returns how many rows were written, and that number becomes the stored count; the
    // fields are copied as they are, with no range checks.
    area.count = storeRows([&](int i, const FastClickActionRecord &r) {
        FastClickActionArea::Entry &e = area.entries[size_t(i)];
        e.type = r.type;
        e.contactTable = r.contact.table();
        e.contactRow = r.contact.row();
        e.message = r.message;
    });
}

void _FastClickActionModel::loadFromRecord(const RadioConfig &config)
{
    loadFromConfig(config.fastClickAction);
}

void _FastClickActionModel::storeToRecord(RadioConfig &config) const
{
    storeToConfig(config.fastClickAction);
}

void _FastClickActionModel::attachPanel(QSharedPointer<_CurrentFastClickAction> &panel)
{
    if (!panel)
        return;
    // The panel binds its combos first so that combo(c) returns them; the default row then sets up
    // each column's combo before the panel resets its state.
    panel->bindModel(this, SLOT(destroy_model_fast_click_action()));
    panel->bindCombos();
    for (int c = 0; c < FastClickActionRecord::ColumnCount; ++c)
        defaultRow->setupCombo(c, panel->combo(c));
    panel->reset_state();
}
