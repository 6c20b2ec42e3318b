/*
 * Global screen scale, 1.0 until set; 15 pixels at 1.25 give 18.
 */
#include "editing/ScreenScale.h"

double screenScaleFactor = 1.0;

int scaledPixels(int pixels)
{
    return static_cast<int>(pixels * screenScaleFactor);
}
