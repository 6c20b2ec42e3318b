#pragma once

// Logical DPI along X divided by 96; main() sets it before the main window is built.
extern double screenScaleFactor;

// A pixel size widened by the screen scale, cut towards zero.
int scaledPixels(int pixels);
