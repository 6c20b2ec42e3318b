#pragma once

#include "editing/SingleRecordRow.h"

#include <array>

class _SoundEventModel;

// The sound-event switches: 0 "Тихий режим", 1 "Вкл.". The block format has room for 32;
// columns 0..3 are battery low, press-to-talk pressed, channel switch and GPS synchronisation.
struct SoundEventRecord : SingleRecordRow {
    static constexpr int kSwitches = 32;
    static constexpr int kColumns = 4;

    const _SoundEventModel *owner = nullptr;
    std::array<quint8, kSwitches> switches{};

    SoundEventRecord(const _SoundEventModel *owner, int flags);
    SoundEventRecord(const SoundEventRecord &source, int flags);

    QVariant columnData(int column, int role) const;
    bool setColumnData(int column, const QVariant &value, int role);
    void copyColumn(const SoundEventRecord &source, int column);
    void clampToRanges();
    void setupComboColumn(int column, QComboBox *combo) const;
};
