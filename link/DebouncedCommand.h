#pragma once

#include <QByteArray>
#include <QTimer>

// A live station setting, sent 50 ms after its last change.
struct DebouncedCommand {
    static constexpr int kDelayMs = 50;

    quint8 command = 0;
    QByteArray value;
    QByteArray frame;
    QTimer timer;

    explicit DebouncedCommand(quint8 code) : command(code) { timer.setInterval(kDelayMs); }

    // Returns false when the same value is already waiting to go out.
    bool set(const QByteArray &newValue);
};
