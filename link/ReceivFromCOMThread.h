#pragma once

#include "link/FrameCollector.h"

#include <QByteArray>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

class TV520K_COM_Protocol;

// Cuts the bytes the GUI thread hands over into frames and passes them to the link's decoder.
class ReceivFromCOMThread : public QThread
{
    Q_OBJECT

public:
    explicit ReceivFromCOMThread(TV520K_COM_Protocol *link);
    ~ReceivFromCOMThread() override;

    void pushReceived(const QByteArray &bytes);
    void stopReceiving();

protected:
    void run() override;

private:
    TV520K_COM_Protocol *link;
    QMutex mutex;
    QWaitCondition wake;
    bool dataReady = false;
    bool stop = false;
    QByteArray inbox;
    FrameCollector collector;
};
