#include "editing/ScreenScale.h"

#include <QtGlobal>

double screenScaleFactor = 1.0;

int scaledPixels(int pixels)
{
    return static_cast<int>(pixels * screenScaleFactor);
}

double scaleFactorForDpi(double logicalDpi)
{
    return qRound(logicalDpi) / 96.0;
}
