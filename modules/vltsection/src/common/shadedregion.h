#pragma once
// The shaded display of a section part with an outline: the region of the
// outline, given a render material of the drawing (sub-entities included)
// and drawn with it.
#include "gi/gidraw.h"

class AcDbEntity;

namespace vlt::ck {

// Whether the world draw is a hide, shade or render regeneration, where
// parts show as filled regions.
bool isShadedRegen(const AcGiWorldDraw& wd);

// Draws the region `outline` makes with the material of that name (none
// when the drawing has no such material); false, nothing drawn, when no
// region can be made.
bool drawShadedRegion(AcGiWorldDraw& wd, const AcDbEntity& outline, const wchar_t* material);

}  // namespace vlt::ck
