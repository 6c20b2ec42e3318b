#include "channels/FrequencyGrid.h"

#include "editing/ChoiceListModel.h"

namespace {
struct Band {
    quint32 firstHz;
    int entries;
};
// Any band byte but 1 is the VHF band.
constexpr Band kBands[] = {{136000000, 3041}, {401000000, 6801}};

const Band &bandOf(quint8 band) { return kBands[band == 1 ? 1 : 0]; }

QStringList buildList(quint8 band)
{
    QStringList texts;
    texts.reserve(bandOf(band).entries);
    for (int i = 0; i < bandOf(band).entries; ++i)
        texts << FrequencyGrid::text(band, i);
    return texts;
}
} // namespace

int FrequencyGrid::size(quint8 band)
{
    return bandOf(band).entries;
}

quint32 FrequencyGrid::frequencyHz(quint8 band, int index)
{
    return bandOf(band).firstHz + quint32(index) * kStepHz;
}

QString FrequencyGrid::text(quint8 band, int index)
{
    if (index < 0 || index >= size(band))
        return QString();
    const quint32 hz = frequencyHz(band, index);
    return QStringLiteral("%1.%2 МГц").arg(hz / 1000000).arg((hz % 1000000) / 100, 4, 10, QLatin1Char('0'));
}

const QStringList &FrequencyGrid::list(quint8 band)
{
    // Each band's texts are made when first asked for.
    if (band == 1) {
        static const QStringList uhf = buildList(1);
        return uhf;
    }
    static const QStringList vhf = buildList(0);
    return vhf;
}

ChoiceListModel *FrequencyGrid::choices(quint8 band)
{
    if (band == 1) {
        static ChoiceListModel uhf(list(1));
        return &uhf;
    }
    static ChoiceListModel vhf(list(0));
    return &vhf;
}
