#pragma once
// The line that stands for a bar where a cut line crosses it: a bar-mark
// view's outline (or its simple real line), a single bar's own polyline.
// Every set of bars that marks the bar crosses the same line, so it is kept
// for the bar view while none of its drawing's objects changes.
#include "db/dbpl.h"
#include "vltrebar/enums.h"

#include <cstddef>

class VLT_CViewObject;

namespace vlt::rebar::viewdraw {

// The stand-in line of `view` drawn as `display`, made afresh unless kept
// (never for a view outside a drawing, nor while an object of the drawing
// is open for write or changes as the line is made). It stays valid until
// the next call on this thread.
const AcDbPolyline& barStandInLine(const VLT_CViewObject& view, VLT_CNBEnums::ExtractDisplay display);

// How many stand-in lines were made (not taken from those kept) on this
// thread.
std::size_t barStandInLinesMade();

}  // namespace vlt::rebar::viewdraw
