/*
 * Draws an analog clock that keeps running from a time it is given. A one-second timer adds the PC
 * time that passed since referenceTime to shownTime, emits Inc_TimeEvent and schedules a repaint.
 * The painter is centred and scaled so all drawing happens in a 200-unit square, whatever the
 * widget's size. Hands are rotated triangles and the marks are short lines near the rim.
 */
#include "ui/QAnalogClock.h"

#include <QPainter>
#include <QPolygon>
#include <QTimer>

namespace {
constexpr int kTickMs = 1000;
// The face in the 200 × 200 units the painter is scaled to, inside the marks' outer end (96).
const QRectF kFace(-97.5, -97.5, 195.0, 195.0);
} // namespace

QAnalogClock::QAnalogClock(QWidget *parent) : QWidget(parent)
{
    shownTime = QDateTime::currentDateTime();
    referenceTime = shownTime;
    auto *timer = new QTimer(this);
    // Inc_Time is connected before update, so each tick first advances the time and then schedules
    // the repaint.
    connect(timer, &QTimer::timeout, this, &QAnalogClock::Inc_Time);
    connect(timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    timer->start(kTickMs);
    resize(200, 200);
}

void QAnalogClock::Inc_Time()
{
    // Advance by the PC time that really passed, whatever the interval between ticks.
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 elapsed = referenceTime.msecsTo(now);
    // referenceTime moves to now, so the next tick counts only the time since this one; a tick
    // that comes 1300 ms late adds 1300 ms.
    referenceTime = now;
    shownTime = shownTime.addMSecs(elapsed);
    emit Inc_TimeEvent();
}

void QAnalogClock::paintEvent(QPaintEvent *)
{
    static const QPoint hourHand[3] = {QPoint(7, 8), QPoint(-7, 8), QPoint(0, -40)};
    static const QPoint minuteHand[3] = {QPoint(7, 8), QPoint(-7, 8), QPoint(0, -70)};
    static const QPoint secondHand[3] = {QPoint(3, 4), QPoint(-3, 4), QPoint(0, -100)};
    const QColor hourColor(127, 0, 127);
    const QColor minuteColor(0, 127, 127, 191);
    const QColor secondColor(127, 127, 127);

    const int side = qMin(width(), height());
    const QTime time = shownTime.time();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2, height() / 2);
    // A 400 × 300 widget gives side 300 and scale 1.5, so the 200-unit square maps to 300 pixels
    // in the middle.
    painter.scale(side / 200.0, side / 200.0);

    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(kFace);

    painter.setPen(Qt::NoPen);
    painter.setBrush(hourColor);
    painter.save();
    // The hour hand turns 30° per hour plus the minutes' share: 3:30 gives 30 × 3.5 = 105°.
    painter.rotate(30.0 * (time.hour() + time.minute() / 60.0));
    painter.drawConvexPolygon(hourHand, 3);
    painter.restore();

    painter.setPen(hourColor);
    // The rotations add up, so twelve steps of 30° bring the painter back to a full turn.
    for (int i = 0; i < 12; ++i) {
        painter.drawLine(88, 0, 96, 0);
        painter.rotate(30.0);
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(minuteColor);
    painter.save();
    painter.rotate(6.0 * (time.minute() + time.second() / 60.0));
    painter.drawConvexPolygon(minuteHand, 3);
    painter.restore();

    painter.setPen(minuteColor);
    // The minute marks skip each fifth position, where the hour marks already are. k starts at 1
    // because 0 is a multiple of 5.
    for (int k = 1; k < 60; ++k) {
        painter.save();
        painter.rotate(6.0 * k);
        if (k % 5 != 0)
            painter.drawLine(92, 0, 96, 0);
        painter.restore();
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(secondColor);
    painter.save();
    // The second hand jumps a whole 6° each second, while the other two hands also move with the
    // next smaller unit.
    painter.rotate(6.0 * time.second());
    painter.drawConvexPolygon(secondHand, 3);
    painter.restore();

    painter.setPen(secondColor);
    for (int i = 0; i < 60; ++i) {
        painter.drawLine(92, 0, 96, 0);
        painter.rotate(6.0);
    }
}
