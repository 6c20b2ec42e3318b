#pragma once

#include <QDateTime>
#include <QWidget>

class QPaintEvent;

// An analog clock that runs on with the PC's clock from the time it was last given.
class QAnalogClock : public QWidget
{
    Q_OBJECT

public:
    explicit QAnalogClock(QWidget *parent = nullptr);

    // Local time; whoever sets it also sets referenceTime to the PC's current time.
    QDateTime shownTime;
    // PC time at which shownTime was last set or advanced.
    QDateTime referenceTime;

signals:
    void Inc_TimeEvent();

public slots:
    void Inc_Time();

protected:
    void paintEvent(QPaintEvent *event) override;
};
