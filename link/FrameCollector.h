#pragma once

#include <QByteArray>
#include <functional>

// Cuts the received byte stream into frames, flag to flag, as the bytes come; a frame that
// grows past kMaxCollected without its closing flag is dropped.
class FrameCollector
{
public:
    static constexpr int kMaxCollected = 2000;

    using FrameHandler = std::function<void(const QByteArray &frame)>;

    void collect(const QByteArray &bytes, const FrameHandler &frameDone);
    void reset();

private:
    QByteArray frame;
    bool inFrame = false;
    quint8 previousByte = 0;
};
