#pragma once

#include <QString>
#include <array>

// The address an IPv6 text names, read as the usual IPv6 text forms are read: hex groups of at
// most four digits, one "::" for a run of zero groups, a dotted IPv4 address as the last 32 bits,
// a "%zone" suffix that names no bytes. Surrounding white space is dropped and inner runs of it
// count as one blank. False for a text that names no IPv6 address.
bool parseIp6Text(const QString &text, std::array<quint8, 16> &bytes);
