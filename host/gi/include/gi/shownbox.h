#pragma once
// A text's characters shown and its box with pen-ups, made in one call: what
// the display draws of every text it is handed (gi/textmetric.h).
#include "core/adesk.h"
#include "ge/point2d.h"

#include <string>

namespace vlt::gi {

// displayTextInto(out, text, length, raw), and the box textBox gives the
// characters shown with pen-ups (the same bits as measuring `out` as a raw
// text, or `text` as given where `out` holds a null character).
void displayTextAndPenBox(std::wstring& out, const ACHAR* text, int length, bool raw, double height,
                          double widthFactor, double trackingPercent, AcGePoint2d& min, AcGePoint2d& max);

}  // namespace vlt::gi
