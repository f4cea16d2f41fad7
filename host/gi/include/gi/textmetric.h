#pragma once
// The host's one font metric (docs/text-metric.md): the same on every
// machine, used by AcGiTextStyle::extents and by the text entities.
#include "core/adesk.h"
#include "ge/point2d.h"

#include <string>

namespace vlt::gi {

// The advance of one displayed character as a fraction of the text height
// (before the width factor): 0.6 for a space, 0.4 for narrow glyphs, 1.0
// for wide ones, 0.8 for every other character.
double glyphAdvance(wchar_t c);

// The pen-up gap at the right of every glyph, as a fraction of the height.
constexpr double kGlyphGap = 0.2;

// The characters a text shows: length < 0 takes the whole string; unless
// raw, the control sequences %%d, %%p, %%c, %%%, %%nnn become their
// character and %%u, %%o (underline, overline switches) vanish.
std::wstring displayText(const ACHAR* text, int length, bool raw);
// The same into `out` (what it held replaced, its room kept).
void displayTextInto(std::wstring& out, const ACHAR* text, int length, bool raw);

// The box of a text line from its start point (baseline at y = 0): min and
// max corners. With pen-ups the box runs from the start point over every
// advance; without, over the glyphs' ink only (blanks at either end and
// the last gap left out). Height is the text height for a line that shows
// anything; an empty (or, without pen-ups, blank) line is an empty box at
// the origin.
void textBox(const ACHAR* text, int length, bool raw, bool penups, double height,
             double widthFactor, double trackingPercent, AcGePoint2d& min, AcGePoint2d& max);

// The size (max - min) of textBox.
AcGePoint2d textExtents(const ACHAR* text, int length, bool raw, bool penups, double height,
                        double widthFactor = 1.0, double trackingPercent = 1.0);

}  // namespace vlt::gi
