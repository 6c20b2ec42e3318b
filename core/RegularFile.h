#pragma once

#include <QString>

class QFile;

// The files the program reads whole, and the settings it rewrites, are regular files (links
// followed). Anything else at the path counts as a file that cannot be opened: opening a pipe
// waits for a writer, a device reads without end, and a save would replace the pipe or write
// beside the device.
class RegularFile
{
public:
    // Opens the file for reading when it is a regular file; anything else is never opened.
    static bool openForReading(QFile &file);
    // True when something that is not a regular file is at the path (nothing there: false).
    static bool isOtherKind(const QString &path);
};
