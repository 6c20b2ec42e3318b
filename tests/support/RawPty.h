#pragma once

#include <QByteArray>
#include <QString>

// A pseudo-terminal whose master side the test drives byte by byte, for frame-level cases
// that need exact control over what the station sends and when.
class RawPty
{
public:
    RawPty();
    ~RawPty();

    bool isOpen() const { return master >= 0; }
    QString slavePath() const { return slaveName; }

    void write(const QByteArray &bytes);
    // Bytes the program sent, collected for up to waitMs (returns early once minBytes arrived).
    QByteArray read(int waitMs, int minBytes = 1);
    // A pulled cable: the program's side starts failing.
    void closeMaster();

private:
    int master = -1;
    int slave = -1;
    QString slaveName;
};
