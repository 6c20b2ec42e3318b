#include "editing/ScreenScale.h"

double screenScaleFactor = 1.0;
