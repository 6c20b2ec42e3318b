#include "link/ReceivFromCOMThread.h"

#include "link/Framing.h"
#include "link/TV520K_COM_Protocol.h"

using Framing::kEscape;
using Framing::kFlag;

ReceivFromCOMThread::ReceivFromCOMThread(TV520K_COM_Protocol *owner) : link(owner) {}

ReceivFromCOMThread::~ReceivFromCOMThread()
{
    stopReceiving();
}

void ReceivFromCOMThread::pushReceived(const QByteArray &bytes)
{
    QMutexLocker lock(&mutex);
    inbox.append(bytes);
    dataReady = true;
    wake.wakeOne();
}

void ReceivFromCOMThread::stopReceiving()
{
    {
        QMutexLocker lock(&mutex);
        stop = true;
        dataReady = false;
        wake.wakeOne();
    }
    wait();
    QMutexLocker lock(&mutex);
    // A thread that was not running never consumed the flag; the next run must start clean.
    stop = false;
    inbox.clear();
    frame.clear();
    inFrame = false;
    previousByte = 0;
}

void ReceivFromCOMThread::run()
{
    for (;;) {
        QByteArray taken;
        {
            QMutexLocker lock(&mutex);
            if (stop) {
                stop = false;
                return;
            }
            if (!dataReady) {
                wake.wait(&mutex);
                if (stop) {
                    stop = false;
                    return;
                }
                if (!dataReady)
                    continue;
            }
            taken.swap(inbox);
            dataReady = false;
        }
        collect(taken);
    }
}

void ReceivFromCOMThread::collect(const QByteArray &bytes)
{
    for (const char c : bytes) {
        const quint8 b = quint8(c);
        if (b == kFlag && inFrame) {
            if (previousByte == kEscape) {
                frame.append(c);
            } else {
                inFrame = false;
                frame.append(c);
                link->decodeFrames(frame);
                frame.clear();
            }
        } else if (b != kFlag) {
            inFrame = true;
            frame.append(c);
        }
        // An escaped 0x65 is data, so a 0x7E right after it still ends the frame.
        previousByte = (b == kEscape && previousByte == kEscape) ? 0 : b;
        if (frame.size() > kMaxCollected)
            frame.clear();
    }
}
