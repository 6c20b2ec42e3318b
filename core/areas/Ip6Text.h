#pragma once

#include <QString>
#include <array>

// The address an IPv6 text names, read by the C library as the standard text forms are read:
// hex groups of at most four digits, one "::" for a run of zero groups, a dotted IPv4 address as
// the last 32 bits. A "%zone" suffix names no bytes and surrounding white space is dropped.
// False for a text that names no IPv6 address.
bool parseIp6Text(const QString &text, std::array<quint8, 16> &bytes);
