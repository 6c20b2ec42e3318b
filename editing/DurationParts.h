#pragma once

#include <QMetaType>
#include <QtGlobal>
#include <vector>

// A duration as {hours, minutes, seconds, days}; any other element count is not a duration.
// std::vector<quint32> is already known to Qt's meta-type system, so it travels in a QVariant.
using DurationParts = std::vector<quint32>;

enum DurationPart : size_t { DurationHours = 0, DurationMinutes = 1, DurationSeconds = 2, DurationDays = 3 };
constexpr size_t kDurationPartCount = 4;
