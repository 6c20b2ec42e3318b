/*
 * Maps a band byte and a 0-based index to hertz and to display text with integer arithmetic, and
 * keeps one choice model per band, built on first use and shared by combo editors.
 */
#include "channels/FrequencyGrid.h"

#include "editing/ChoiceListModel.h"

namespace {
struct Band {
    quint32 firstHz;
    int entries;
};
// Any band byte but 1 is the VHF band.
constexpr Band kBands[] = {{136000000, 3041}, {401000000, 6801}};

// Any band byte other than 1 selects the first entry, so an unknown band reads as VHF instead of
// failing.
const Band &bandOf(quint8 band) { return kBands[band == 1 ? 1 : 0]; }

} // namespace

int FrequencyGrid::size(quint8 band)
{
    return bandOf(band).entries;
}

quint32 FrequencyGrid::frequencyHz(quint8 band, int index)
{
    // No range check here. Example: band 0, index 1258 gives 136000000 + 1258 × 12500 = 151725000.
    return bandOf(band).firstHz + quint32(index) * kStepHz;
}

QString FrequencyGrid::text(quint8 band, int index)
{
    if (index < 0 || index >= size(band))
        return QString();
    const quint32 hz = frequencyHz(band, index);
    // 151725000 splits into 151 and 725000 / 100 = 7250, padded to four digits, giving "151.7250
    // МГц".
    return QStringLiteral("%1.%2 МГц").arg(hz / 1000000).arg((hz % 1000000) / 100, 4, 10, QLatin1Char('0'));
}

const QStringList &FrequencyGrid::list(quint8 band)
{
    return choices(band)->texts();
}

ChoiceListModel *FrequencyGrid::choices(quint8 band)
{
    if (band == 1) {
        // Each function-local static is built on the first call for its band. The capture-free
        // lambdas produce each text on demand through text().
        static ChoiceListModel uhf(size(1), [](int i) { return text(1, i); });
        return &uhf;
    }
    static ChoiceListModel vhf(size(0), [](int i) { return text(0, i); });
    return &vhf;
}
