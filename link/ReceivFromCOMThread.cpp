/*
 * Bytes from the GUI thread reach a worker thread through one mutex. pushReceived appends them to
 * the inbox and wakes the thread. run swaps the inbox out, feeds it to the frame collector outside
 * the lock, and hands each collected frame to the link's decodeFrames.
 */
#include "link/ReceivFromCOMThread.h"

#include "link/TV520K_COM_Protocol.h"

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
    // Returns once run has left its loop, so clearing the inbox and collector below cannot race
    // with it.
    wait();
    QMutexLocker lock(&mutex);
    // A thread that was not running never consumed the flag; the next run must start clean.
    stop = false;
    inbox.clear();
    collector.reset();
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
            // The swap takes every byte queued so far and leaves the inbox empty, so collecting
            // runs without holding the mutex.
            taken.swap(inbox);
            dataReady = false;
        }
        collector.collect(taken, [this](const QByteArray &frame) { link->decodeFrames(frame); });
    }
}
