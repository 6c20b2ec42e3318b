#pragma once

#include "editing/DurationParts.h"

#include <QHBoxLayout>

class QFont;
class QLabel;
class QSpinBox;

// Duration editor: days, hours, minutes and seconds, each with a unit word that agrees with
// its number, kept inside a range given in seconds. A layout; its owner adds it to its own.
class QIntervalTime : public QHBoxLayout
{
    Q_OBJECT

public:
    static constexpr quint32 kDefaultMaximum = 8639999; // 99 days 23:59:59

    QIntervalTime(QWidget *parent, const QFont &font);

    DurationParts value() const;
    void setRange(quint32 newMinimum, quint32 newMaximum);
    void setMinimum(quint32 newMinimum);
    void setMaximum(quint32 newMaximum);
    quint32 minimumSeconds() const { return minimum; }
    quint32 maximumSeconds() const { return maximum; }

    // Plural form of a count: 0 after 1 (21, 101 ...), 1 after 2..4, 2 after 5..20 and 0.
    static int pluralForm(quint64 n);

    QSpinBox *daySpin() const { return day; }
    QSpinBox *hourSpin() const { return hour; }
    QSpinBox *minuteSpin() const { return minute; }
    QSpinBox *secondSpin() const { return second; }
    QLabel *dayLabelWidget() const { return dayLabel; }
    QLabel *hourLabelWidget() const { return hourLabel; }
    QLabel *minuteLabelWidget() const { return minuteLabel; }
    QLabel *secondLabelWidget() const { return secondLabel; }

public slots:
    void setValue(std::vector<quint32> val);
    void setEnabled(bool val);
    void on_spnDay_valueChanged(int arg);
    void on_spnHour_valueChanged(int arg);
    void on_spnMinute_valueChanged(int arg);
    void on_spnSecunde_valueChanged(int arg);

private:
    quint64 shownTotal() const;
    void showSeconds(quint64 total);
    bool clampSeconds(quint64 total);
    bool normalize();
    void refreshLabels();
    void spinChanged(QLabel *label, const char *const *words, int value);

    QSpinBox *day = nullptr;
    QLabel *dayLabel = nullptr;
    QSpinBox *hour = nullptr;
    QLabel *hourLabel = nullptr;
    QSpinBox *minute = nullptr;
    QLabel *minuteLabel = nullptr;
    QSpinBox *second = nullptr;
    QLabel *secondLabel = nullptr;
    quint32 minimum = 0;
    quint32 maximum = kDefaultMaximum;
};
