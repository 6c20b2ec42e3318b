#pragma once

#include <QByteArray>
#include <QtGlobal>

// One configuration block as exchanged with a station or a file; empty data = block absent.
struct EncodedBlock {
    quint16 version = 0;
    QByteArray data;
};
