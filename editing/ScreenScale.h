#pragma once

// Program-wide screen scale factor (logical DPI / 96), set once by main; widgets widen by it.
extern double screenScaleFactor;
