// Feeds every block decoder: the first input byte picks the block, the rest is the block.
// A decoded block must encode again, and that encoding must decode and re-encode to itself.
#include "core/areas/CodecResult.h"
#include "core/RadioConfig.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int block = data[0] % RadioConfig::kBlockCount;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), int(size - 1));

    const RadioConfig pristine;
    RadioConfig config;
    const quint8 result = config.decodeBlock(block, bytes);
    if (result != CodecOk) {
        if (result != CodecUnknownVersion && result != CodecBadLength)
            abort();
        if (config != pristine) // a failed decode must leave the record as it was
            abort();
        return 0;
    }
    if (block == RadioConfig::kClientCoefficientsBlock)
        return 0;

    const quint16 version = quint16(quint8(bytes[0]) | quint8(bytes[1]) << 8);
    QByteArray first;
    if (config.encodeBlock(block, version, first) != CodecOk)
        return 0; // an area the blocks cannot carry is refused, never written
    RadioConfig again;
    if (again.decodeBlock(block, first) != CodecOk)
        abort();
    QByteArray second;
    if (again.encodeBlock(block, version, second) != CodecOk || second != first)
        abort();
    return 0;
}
