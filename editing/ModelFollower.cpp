/*
 * Keeps one watcher's slots connected to at most one followed model. follow swaps the table, and
 * link walks the five signal and slot pairs, connecting or disconnecting each pair whose slot is
 * named.
 */
#include "editing/ModelFollower.h"

ModelFollower::ModelFollower(QObject *watcher, const Slots &handlers)
    : watcher(watcher)
    , handlers(handlers)
{
}

bool ModelFollower::follow(QAbstractItemModel *other)
{
    if (other == followed.data())
        return false;
    // link reads followed, so the old table must be disconnected before the pointer changes.
    if (followed)
        link(false);
    followed = other;
    if (followed)
        link(true);
    return true;
}

void ModelFollower::link(bool connectPairs)
{
    const struct {
        const char *signal;
        const char *slot;
    } pairs[] = {
        {SIGNAL(destroyed()), handlers.destroyed},
        {SIGNAL(rowsInserted(QModelIndex,int,int)), handlers.rowsInserted},
        {SIGNAL(rowsRemoved(QModelIndex,int,int)), handlers.rowsRemoved},
        {SIGNAL(dataChanged(QModelIndex,QModelIndex,QVector<int>)), handlers.dataChanged},
        {SIGNAL(modelReset()), handlers.modelReset},
    };
    for (const auto &pair : pairs) {
        if (!pair.slot)
            continue;
        if (connectPairs)
            QObject::connect(followed.data(), pair.signal, watcher, pair.slot);
        else
            QObject::disconnect(followed.data(), pair.signal, watcher, pair.slot);
    }
}
