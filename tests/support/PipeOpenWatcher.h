#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <thread>

// A named pipe nobody writes to, and a thread that sees whether anyone opens it to read: it
// keeps opening the pipe for writing without waiting, which succeeds only while a reader has it
// open. Each success is counted and closed at once, so a reader waiting in its open gets
// end-of-file instead of waiting for ever.
class PipeOpenWatcher
{
public:
    explicit PipeOpenWatcher(const QString &path);
    ~PipeOpenWatcher();

    bool made() const { return isMade; }
    // Ends the watch; the count does not change afterwards.
    void stop();
    int opens() const { return openCount; }

private:
    void watch();

    QByteArray nativePath;
    bool isMade = false;
    std::atomic<bool> stopping{false};
    std::atomic<int> openCount{0};
    std::thread thread;
};
