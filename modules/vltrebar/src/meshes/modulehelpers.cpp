// Small helpers of the module's meshes and views: texts by id, default
// grades, selection markers, upright texts, draw-context tests and the
// nearest point.
#include "vltrebar/modulehelpers.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbunits.h"
#include "gi/gicontext.h"
#include "gi/gidraw.h"
#include "vltbase/doclock.h"
#include "vltbase/textorient.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/utilities.h"
#include "vltrebar/barmark.h"
#include "vltrebar/resources.h"

#include <cmath>
#include <cwchar>

// Supplies small services to the meshes and views: texts and default grades, selection markers,
// tests of direction and viewport, and a nearest-point search. The functions keep no state of
// their own, but some answers depend on the working database or on the current draw.
CString vlt_loadResString(int id, const CString& fallback) {
  CString text;
  return vlt_loadResString(text, id, fallback);
}

// The caller's buffer must hold at least 7 characters, six for the grade and the terminating null.
wchar_t* vlt_bbmatrDBX(wchar_t* buffer) {
  std::wcscpy(buffer, L"C20/25");
  return buffer;
}

void vlt_bmmatrDBX(CString& grade) { grade = L"B500A"; }

void vlt_bsmatrDBX(CString& grade) { grade = L"B500B"; }

void vltSetSelectionMarker(AcGiCommonDraw* draw, int marker) {
  if (draw != nullptr) draw->subEntityTraits().setSelectionMarker(marker);
}

// Returns 1 when vlt_ang3 changes the angle, 0 when it stays the same within a small tolerance.
int turnTextDir(double angle, const AcGiCommonDraw* draw) {
  constexpr double kTurn = 6.283185307179586;
  const double w1 = vlt_wmod(angle + 4.440892098500626e-10);
  double w2 = vlt_wmod(vlt_ang3(w1, draw) + 2.220446049250313e-10);
  // A full turn and 0 are the same direction; without this step they would differ by 6.28 and
  // count as turned.
  if (w2 >= kTurn) w2 -= kTurn;
  const double d = std::fabs(w1 - w2);
  const bool same = d <= 4.440892098500626e-10 || (w1 != 0.0 && w2 != 0.0 && d <= 4.440892098500626e-12 * std::fabs(w1));
  return same ? 0 : 1;
}

int zAxisDown(const AcGeVector3d& vector) {
  double normal[3] = {0.0, 0.0, 1.0};
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcGeVector3d z = AcGeVector3d::kZAxis;
  if (db != nullptr) z = db->ucsxdir().crossProduct(db->ucsydir()).normal();
  const double in[3] = {z.x, z.y, z.z};
  double out[3] = {z.x, z.y, z.z};
  if (acdbUcs2Ecs(in, out, normal, true)) z.set(out[0], out[1], out[2]);
  // Expects a unit vector. The sum of two unit vectors is shorter than 1 only when they are more
  // than 120 degrees apart: (0,0,-1) against (0,0,1) gives 0 and so 1, while (1,0,0) gives 1.41
  // and so 0.
  return (vector + z).length() < 1.0 ? 1 : 0;
}

// Every test has to pass for a 1; the viewport's id is asked for last, once the draw is known to
// be a viewport draw of the expected kind.
int isVisibleInVPNeeded(const AcGiCommonDraw* draw) {
  const auto* viewportDraw = AcGiViewportDraw::cast(draw);
  if (viewportDraw == nullptr) return 0;
  if (!VLT_CBarMark::getNotCompleteVPDrawActive()) return 0;
  VLT_CSimpleDocLock2ARX* lock = VLT_CProtExtBase::getProtExt();
  if (lock == nullptr || lock->getVpMaximizedState(0, 0) != 0) return 0;
  if (draw->regenType() != kAcGiStandardDisplay || draw->isDragging()) return 0;
  if (vlt_IsAcGiViewportDrawImp(draw) == 0) return 0;
  return viewportDraw->viewportObjectId().isNull() ? 0 : 1;
}

// An empty array gives the origin, which the caller cannot tell from a real point there. Of
// equally near points the first is kept, as only a smaller distance replaces it.
AcGePoint3d findNearestPt(const AcGePoint3d& point, const AcGePoint3dArray& points) {
  if (points.isEmpty()) return AcGePoint3d::kOrigin;
  AcGePoint3d nearest = points[0];
  double best = point.distanceTo(nearest);
  for (const AcGePoint3d& candidate : points) {
    const double d = point.distanceTo(candidate);
    if (d < best) {
      best = d;
      nearest = candidate;
    }
  }
  return nearest;
}
