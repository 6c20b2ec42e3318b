/*
 * Lays out day, hour, minute and second spin boxes with unit labels in one row and treats them as
 * a single duration in seconds, kept between minimum and maximum. Each value that comes in, from
 * setValue, a range change or a spin box, is turned into a total and clamped. A moved total is
 * spread back over the four boxes with their signals blocked. The labels then take the plural form
 * that matches each number.
 */
#include "editing/QIntervalTime.h"

#include "editing/ScreenScale.h"

#include <QFont>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <limits>

namespace {

// The blanks inside the words keep the labels aligned.
const char *const kDayWords[3] = {"день", " дня", "дней"};
const char *const kHourWords[3] = {"  час", " часа", "часов"};
const char *const kMinuteWords[3] = {"минута", "минуты", " минут"};
const char *const kSecondWords[3] = {"секунда", "секунды", " секунд"};

constexpr quint64 kSecondsPerDay = 86400;

QString unitWord(const char *const *words, quint64 n)
{
    return QString::fromUtf8(words[QIntervalTime::pluralForm(n)]);
}

} // namespace

QIntervalTime::QIntervalTime(QWidget *parent, const QFont &font)
{
    setSpacing(6);
    setContentsMargins(-1, 0, -1, -1);

    // The spin boxes and the first three labels share one scaled width; the seconds label is a
    // little wider.
    const int width = scaledPixels(40);
    auto makeSpin = [&](int max) {
        auto *spin = new QSpinBox(parent);
        spin->setFont(font);
        spin->setMaximumWidth(width);
        spin->setRange(0, max);
        addWidget(spin);
        return spin;
    };
    auto makeLabel = [&](const char *text, int labelWidth) {
        auto *label = new QLabel(QString::fromUtf8(text), parent);
        label->setFont(font);
        label->setMinimumWidth(labelWidth);
        label->setMaximumWidth(labelWidth);
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        addWidget(label);
        return label;
    };

    // Days go up to the int limit, while hours, minutes and seconds stop at 23, 59 and 59. The
    // labels start in the third plural form.
    day = makeSpin(std::numeric_limits<int>::max());
    dayLabel = makeLabel(kDayWords[2], width);
    hour = makeSpin(23);
    hourLabel = makeLabel(kHourWords[2], width);
    minute = makeSpin(59);
    minuteLabel = makeLabel(kMinuteWords[2], width);
    second = makeSpin(59);
    secondLabel = makeLabel(kSecondWords[2], scaledPixels(45));

    connect(day, SIGNAL(valueChanged(int)), this, SLOT(on_spnDay_valueChanged(int)));
    connect(hour, SIGNAL(valueChanged(int)), this, SLOT(on_spnHour_valueChanged(int)));
    connect(minute, SIGNAL(valueChanged(int)), this, SLOT(on_spnMinute_valueChanged(int)));
    connect(second, SIGNAL(valueChanged(int)), this, SLOT(on_spnSecunde_valueChanged(int)));
}

int QIntervalTime::pluralForm(quint64 n)
{
    // Returns 0 for numbers ending in 1, 1 for endings 2 to 4 and 2 otherwise, with endings 11 to
    // 19 always 2. For example 21 gives 0, 23 gives 1 and 112 gives 2.
    const quint64 r = n % 100;
    if (r >= 11 && r <= 19)
        return 2;
    const quint64 d = r % 10;
    if (d == 1)
        return 0;
    if (d >= 2 && d <= 4)
        return 1;
    return 2;
}

DurationParts QIntervalTime::value() const
{
    // The parts come out in the order hours, minutes, seconds, days.
    return {quint32(hour->value()), quint32(minute->value()), quint32(second->value()), quint32(day->value())};
}

quint64 QIntervalTime::shownTotal() const
{
    return quint64(second->value()) + 60 * quint64(minute->value()) + 3600 * quint64(hour->value())
        + kSecondsPerDay * quint64(day->value());
}

void QIntervalTime::showSeconds(quint64 total)
{
    // Signals are blocked so the four setters do not each trigger spinChanged and another clamp.
    // For example, 90061 seconds shows as 1 day, 1 hour, 1 minute and 1 second.
    const QSignalBlocker blockDay(day);
    const QSignalBlocker blockHour(hour);
    const QSignalBlocker blockMinute(minute);
    const QSignalBlocker blockSecond(second);
    day->setValue(int(total / kSecondsPerDay));
    hour->setValue(int((total % kSecondsPerDay) / 3600));
    minute->setValue(int((total % 3600) / 60));
    second->setValue(int(total % 60));
}

bool QIntervalTime::clampSeconds(quint64 total)
{
    // Returns whether the value had to move; a total within range is left as shown.
    if (total >= minimum && total <= maximum)
        return false;
    showSeconds(total > maximum ? maximum : minimum);
    return true;
}

bool QIntervalTime::normalize()
{
    return clampSeconds(shownTotal());
}

void QIntervalTime::refreshLabels()
{
    dayLabel->setText(unitWord(kDayWords, quint64(day->value())));
    hourLabel->setText(unitWord(kHourWords, quint64(hour->value())));
    minuteLabel->setText(unitWord(kMinuteWords, quint64(minute->value())));
    secondLabel->setText(unitWord(kSecondWords, quint64(second->value())));
}

void QIntervalTime::setRange(quint32 newMinimum, quint32 newMaximum)
{
    // An empty or inverted range, or the same range again, is ignored.
    if (newMinimum >= newMaximum || (newMinimum == minimum && newMaximum == maximum))
        return;
    minimum = newMinimum;
    maximum = newMaximum;
    // The labels change only when the shown value did.
    if (normalize())
        refreshLabels();
}

void QIntervalTime::setMinimum(quint32 newMinimum)
{
    if (newMinimum == minimum || newMinimum >= maximum)
        return;
    minimum = newMinimum;
    if (normalize())
        refreshLabels();
}

void QIntervalTime::setMaximum(quint32 newMaximum)
{
    if (newMaximum == maximum || newMaximum <= minimum)
        return;
    maximum = newMaximum;
    if (normalize())
        refreshLabels();
}

void QIntervalTime::setValue(std::vector<quint32> val)
{
    // A vector of the wrong size is ignored, and nothing changes.
    if (val.size() != kDurationPartCount)
        return;
    const quint64 total = 3600 * quint64(val[DurationHours]) + 60 * quint64(val[DurationMinutes])
        + quint64(val[DurationSeconds]) + kSecondsPerDay * quint64(val[DurationDays]);
    // The parts are shown as the total they make, so 25 hours is 1 day 1 hour.
    if (!clampSeconds(total))
        showSeconds(total);
    refreshLabels();
}

// Only the spin boxes are switched; the labels keep their state.
void QIntervalTime::setEnabled(bool val)
{
    day->setEnabled(val);
    hour->setEnabled(val);
    minute->setEnabled(val);
    second->setEnabled(val);
}

void QIntervalTime::spinChanged(QLabel *label, const char *const *words, int value)
{
    // A clamp may have changed every box, so all labels are redone; otherwise only the changed
    // unit's label follows its new value.
    if (normalize())
        refreshLabels();
    else
        label->setText(unitWord(words, quint64(qMax(value, 0))));
}

void QIntervalTime::on_spnDay_valueChanged(int arg)
{
    spinChanged(dayLabel, kDayWords, arg);
}

void QIntervalTime::on_spnHour_valueChanged(int arg)
{
    spinChanged(hourLabel, kHourWords, arg);
}

void QIntervalTime::on_spnMinute_valueChanged(int arg)
{
    spinChanged(minuteLabel, kMinuteWords, arg);
}

void QIntervalTime::on_spnSecunde_valueChanged(int arg)
{
    spinChanged(secondLabel, kSecondWords, arg);
}
