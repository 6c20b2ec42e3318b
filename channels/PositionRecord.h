#pragma once

#include <QVariant>
#include <QtGlobal>

class QComboBox;
class _PositionModel;

// PositionMode: what a selector position selects.
enum PositionMode : quint8 {
    PositionOff = 0,     // "Откл."
    PositionAnalog = 1,  // "Аналоговый канал"
    PositionDigital = 2, // "Цифровой канал"
    PositionScan = 3,    // "Сканирование"
    PositionModeCount = 4
};

// One of the 16 selector positions: a mode and a 1-based row of the mode's table (0 = none).
struct PositionRecord
{
    enum Column { ColTypePosition, ColIndexList, ColumnCount };

    _PositionModel *model = nullptr;
    int flags = 0;
    quint8 typePosition = PositionOff;
    quint8 indexList = 0;

    PositionRecord(_PositionModel *model, int flags) : model(model), flags(flags) {}
    PositionRecord(const PositionRecord &source, int flags)
        : model(source.model), flags(flags), typePosition(source.typePosition), indexList(source.indexList)
    {
    }

    QVariant columnData(int column, int role) const;
    bool setColumn(int column, const QVariant &value, int role);
    void copyColumn(const PositionRecord &other, int column);
    // A mode outside the list, or an index beyond the mode's list, switches the position off.
    void validate();
    // Appends the mode list (column 0) or the list of the row's mode (column 1).
    void setupCombo(int column, QComboBox *combo) const;
    // Another mode starts at "Откл."; true when the mode changed.
    bool changeMode(quint8 mode);
};
