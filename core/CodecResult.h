#pragma once

#include <QtGlobal>

// Results of every block decoder and encoder; the dispatcher shows them as "Код ошибки №%2".
enum CodecResult : quint8 {
    CodecOk = 0,
    CodecUnknownVersion = 3,
    CodecBadLength = 4,
};
