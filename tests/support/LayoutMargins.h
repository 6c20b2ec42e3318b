#pragma once

#include <QMargins>
#include <QString>

class QLayout;
class QWidget;

// Layout margins as tests compare them: "left, top, right, bottom".
QString marginsText(const QMargins &m);
// What margins given as (left, top, right, bottom), -1 for the style's, come to on a widget.
QString onAWidget(const QMargins &given);
// A nested layout reports 0 for every side left to the style, so the sides it was given show
// only once it lays out a widget of its own: probe takes the row with its widgets.
QString givenMargins(QLayout *row, QWidget *probe);
