#pragma once

#include <QAbstractItemModel>
#include <QPointer>

// The link from a model (or panel) to another table it refers to, as the set<Table>Model
// setters make it: the watcher's slots, given as SLOT() texts, are connected to the other
// table's destroyed, rowsInserted, rowsRemoved, dataChanged and modelReset; a null slot
// text leaves that signal unconnected.
class ModelFollower
{
public:
    struct Slots {
        const char *destroyed = nullptr;    // ()
        const char *rowsInserted = nullptr; // (QModelIndex,int,int)
        const char *rowsRemoved = nullptr;  // (QModelIndex,int,int)
        const char *dataChanged = nullptr;  // (QModelIndex,QModelIndex,QVector<int>)
        const char *modelReset = nullptr;   // ()
    };

    ModelFollower(QObject *watcher, const Slots &handlers);

    // Follows `other` (null: nothing). False when it is the table followed already.
    bool follow(QAbstractItemModel *other);
    // Called from the watcher's destroy slot: forgets the table without touching it.
    void forget() { followed.clear(); }
    QAbstractItemModel *model() const { return followed.data(); }

private:
    void link(bool connectPairs);

    QObject *watcher;
    Slots handlers;
    QPointer<QAbstractItemModel> followed;
};

// The same, typed for the table followed.
template <class Model>
class FollowedModel : public ModelFollower
{
public:
    using ModelFollower::ModelFollower;

    bool follow(Model *other) { return ModelFollower::follow(other); }
    Model *get() const { return static_cast<Model *>(model()); }
    Model *operator->() const { return get(); }
    explicit operator bool() const { return model() != nullptr; }
};
