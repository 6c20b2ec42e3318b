#pragma once

#include <QByteArray>
#include <QtGlobal>

// One block as it goes to a station or a file; data begins with its own version and is empty
// when the block is absent.
struct EncodedBlock {
    quint16 version = 0;
    QByteArray data;
};
