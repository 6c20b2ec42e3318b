#pragma once

#include <QColor>
#include <QObject>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QFont;
class QGraphicsLineItem;
class QLineEdit;
class QWidget;

// One monitored station value: its check box, its value field and its chart line.
class _ParametrVariableMonitoring : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSegments = 95;

    _ParametrVariableMonitoring(QWidget *parent, QBoxLayout *layout, const QColor &color, const QFont &font,
                                const QString &caption);
    ~_ParametrVariableMonitoring() override;

    QColor color;
    QCheckBox *checkBox = nullptr;
    QLineEdit *valueEdit = nullptr;
    // Owned by the chart's scene; segment 0 is leftmost.
    std::vector<QGraphicsLineItem *> segments;

public slots:
    void on_chk_clicked(bool checked);
};
