#pragma once
// Answers the module's entities (views, view additions, tables, grids) give
// alike.
#include "core/acad_status.h"

#include <functional>

class AcDbEntity;
class AcDbPolyline;
class AcGiWorldDraw;
class AcGePoint3d;

namespace vlt::rebar {

// The drawn point closest to the given one; during "BREAK" the start point
// and eNotApplicable, the user told on every other call (`toldLast` is the
// caller's toggle, starting with telling).
Acad::ErrorStatus closestPointOrBreakNotice(const AcDbPolyline& entity, const AcGePoint3d& given,
                                            AcGePoint3d& closest, bool extend, bool& toldLast);
// The polyline's distance at the parameter, never below 0.00001.
Acad::ErrorStatus distAtParamAtLeast(const AcDbPolyline& entity, double param, double& dist);
// Whether proxy graphics are written now: the drawing saves them and the
// editor's view extension does not ask to leave them out (modes 1 and 5).
bool proxyGraphicsWanted();
// While a drawing is still being read with a layout current, an entity is
// drawn only once the reading is done: true when it was put on the mesh
// field's list of entities to redraw then (the caller draws nothing now).
bool redrawnOnceLoaded(AcDbEntity* entity);
// Draws `body` into a save's proxy graphics at the drawing's scale, which is
// published also when nothing was displayed before the save.
void drawAtDrawingScale(AcGiWorldDraw* draw, const std::function<void()>& body);

}  // namespace vlt::rebar
