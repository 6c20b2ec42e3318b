#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class ChoiceListModel;

// The channel frequency grid of both channel tables: 12.5 kHz steps from the band's first
// frequency. Models hold a 0-based index into the band's list; areas hold the grid number
// (index + 1). Frequencies are computed in hertz as integers, so no text drifts.
class FrequencyGrid
{
public:
    static constexpr quint32 kStepHz = 12500;

    // 3041 entries from 136.0000 МГц for band 0 (VHF), 6801 from 401.0000 МГц for band 1 (UHF).
    static int size(quint8 band);
    static quint32 frequencyHz(quint8 band, int index);
    // "151.7250 МГц"; an index outside the list gives an empty text.
    static QString text(quint8 band, int index);
    // Every text of the band, made when first asked for.
    static const QStringList &list(quint8 band);
    // The band's list for combos, one model shared by all of them.
    static ChoiceListModel *choices(quint8 band);
};
