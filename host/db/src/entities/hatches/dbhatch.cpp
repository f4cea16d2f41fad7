// Hatches: plane, loops, associativity, patterns and seed points.
#include "db/dbhatch.h"

#include "db/dbcurve.h"
#include "db/dbelipse.h"
#include "db/dbents.h"
#include "db/dbpl.h"
#include "entities/dbentfiling.h"
#include "entities/hatches/dbhatch_internal.h"
#include "entities/text/dbtextutil.h"
#include "ge/arc2d.h"
#include "ge/curve2d.h"
#include "ge/ellipse.h"
#include "ge/line2d.h"
#include "ge/nurbcurve2d.h"
#include "objects/classregistration.h"

#include <cmath>
#include <cwctype>

ACRX_DXF_DEFINE_MEMBERS(AcDbHatch, AcDbEntity, 0, 0, 0, L"HATCH", nullptr)

namespace {
const vlt::db::ClassRegistration registeredHatch{AcDbHatch::rxInit};
}  // namespace

namespace vlt::db::hatch {

namespace {
using PL = AcDbHatch::PatternLine;
// Moving the base of a 45 degree family by this much along x shifts its lines by 0.125 across
// themselves (0.1768 * sin 45). In ANSI32 that puts the second family a third of the way into the
// spacing of 0.375.
constexpr double kS45 = 0.176776695296637;  // 0.125 * sqrt(2)

// The lines give angle, base x and y, offset along and across the family, then dashes. Angles are
// in degrees here and nowhere else in the hatch. A positive dash is drawn, a negative one is a gap
// and zero is a dot.
struct Named {
  const wchar_t* name;
  std::vector<PL> lines;
};

// Built on the first call and shared from then on. The names must be in upper case, as the lookup
// raises only the name it is asked for.
const std::vector<Named>& table() {
  static const std::vector<Named> patterns = {
      {L"ANSI31", {{45, 0, 0, 0, 0.125, {}}}},
      {L"ANSI32", {{45, 0, 0, 0, 0.375, {}}, {45, kS45, 0, 0, 0.375, {}}}},
      {L"ANSI33", {{45, 0, 0, 0, 0.25, {}}, {45, kS45, 0, 0, 0.25, {0.125, -0.0625}}}},
      {L"ANSI34",
       {{45, 0, 0, 0, 0.75, {}}, {45, kS45, 0, 0, 0.75, {}}, {45, 2 * kS45, 0, 0, 0.75, {}}, {45, 3 * kS45, 0, 0, 0.75, {}}}},
      {L"ANSI35", {{45, 0, 0, 0, 0.25, {}}, {45, kS45, 0, 0, 0.25, {0.3125, -0.0625, 0, -0.0625}}}},
      {L"ANSI36", {{45, 0, 0, 0.21875, 0.125, {0.3125, -0.0625, 0, -0.0625}}}},
      {L"ANSI37", {{45, 0, 0, 0, 0.125, {}}, {135, 0, 0, 0, 0.125, {}}}},
      {L"ANSI38", {{45, 0, 0, 0, 0.125, {}}, {135, 0, 0, 0.25, 0.125, {0.3125, -0.1875}}}},
      {L"LINE", {{0, 0, 0, 0, 0.125, {}}}},
      {L"NET", {{0, 0, 0, 0, 0.125, {}}, {90, 0, 0, 0, 0.125, {}}}},
      {L"NET3", {{0, 0, 0, 0, 0.125, {}}, {60, 0, 0, 0, 0.125, {}}, {120, 0, 0, 0, 0.125, {}}}},
      {L"DASH", {{0, 0, 0, 0.125, 0.125, {0.125, -0.125}}}},
      {L"SQUARE", {{0, 0, 0, 0, 0.125, {0.125, -0.125}}, {90, 0, 0, 0, 0.125, {0.125, -0.125}}}},
      {L"CROSS", {{0, 0, 0, 0.25, 0.25, {0.125, -0.375}}, {90, 0.0625, -0.0625, 0.25, 0.25, {0.125, -0.375}}}},
  };
  return patterns;
}

std::wstring upper(const wchar_t* s) {
  // A null name becomes an empty one, which matches no entry of the table.
  std::wstring u = s != nullptr ? s : L"";
  for (wchar_t& c : u) c = static_cast<wchar_t>(std::towupper(c));
  return u;
}

}  // namespace

// Finds a pattern whatever the case of its name. When there is none, it returns false and leaves
// the caller's lines as they were.
bool predefinedLines(const wchar_t* name, std::vector<AcDbHatch::PatternLine>& lines) {
  const std::wstring u = upper(name);
  for (const Named& n : table()) {
    if (u == n.name) {
      lines = n.lines;
      // Turns degrees into radians in the caller's copy, so the shared table keeps its degrees: 45
      // becomes about 0.785.
      for (PL& l : lines) l.angle *= kPi / 180.0;
      return true;
    }
  }
  return false;
}

}  // namespace vlt::db::hatch

using vlt::db::hatch::kPi;

AcDbHatch::AcDbHatch() = default;
AcDbHatch::~AcDbHatch() = default;

double AcDbHatch::elevation() const {
  assertReadEnabled();
  return mElevation;
}
Acad::ErrorStatus AcDbHatch::setElevation(double elevation) {
  // Tested before the object is touched, as in the other setters that can refuse a value: a
  // refused call changes nothing.
  if (!std::isfinite(elevation)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mElevation = elevation;
  return Acad::eOk;
}
AcGeVector3d AcDbHatch::normal() const {
  assertReadEnabled();
  return mNormal;
}
Acad::ErrorStatus AcDbHatch::setNormal(const AcGeVector3d& normal) {
  // A normal too long for its length to be finite is refused as well, since it could not be
  // brought to unit length.
  if (normal.isZeroLength() || !std::isfinite(normal.length())) return Acad::eInvalidInput;
  assertWriteEnabled();
  // Kept at unit length. getPlane relies on it when it multiplies the normal by the elevation to
  // get a distance.
  mNormal = normal.normal();
  return Acad::eOk;
}

int AcDbHatch::numLoops() const {
  assertReadEnabled();
  return static_cast<int>(mLoops.size());
}
Adesk::Int32 AcDbHatch::loopTypeAt(int loopIndex) const {
  assertReadEnabled();
  // An index out of range gives kDefault rather than an error, so the answer means something only
  // for an index below numLoops.
  if (loopIndex < 0 || loopIndex >= static_cast<int>(mLoops.size())) return kDefault;
  return mLoops[static_cast<std::size_t>(loopIndex)].type;
}

// Gives the loop as edges. A polyline loop is refused, but its type is filled in first, so the
// caller can see that the other overload is the one to ask. The arrays are emptied up front and
// stay empty on failure.
Acad::ErrorStatus AcDbHatch::getLoopAt(int loopIndex, Adesk::Int32& loopType, AcGeVoidPointerArray& edgePtrs,
                                       AcGeIntArray& edgeTypes) const {
  assertReadEnabled();
  edgePtrs.setLogicalLength(0);
  edgeTypes.setLogicalLength(0);
  if (loopIndex < 0 || loopIndex >= static_cast<int>(mLoops.size())) return Acad::eInvalidInput;
  const Loop& loop = mLoops[static_cast<std::size_t>(loopIndex)];
  loopType = loop.type;
  if (loop.isPolyline) return Acad::eInvalidInput;  // ask for the polyline form
  for (std::size_t i = 0; i < loop.edges.size(); ++i) {
    // The pointers are the hatch's own curves, not copies. The caller must not delete them, and
    // must not use them once the loop is removed.
    edgePtrs.append(loop.edges[i].get());
    edgeTypes.append(loop.edgeTypes[static_cast<int>(i)]);
  }
  return Acad::eOk;
}

// Unlike the edge form, this hands out copies, which later changes to the hatch don't affect.
Acad::ErrorStatus AcDbHatch::getLoopAt(int loopIndex, Adesk::Int32& loopType, AcGePoint2dArray& vertices,
                                       AcGeDoubleArray& bulges) const {
  assertReadEnabled();
  vertices.setLogicalLength(0);
  bulges.setLogicalLength(0);
  if (loopIndex < 0 || loopIndex >= static_cast<int>(mLoops.size())) return Acad::eInvalidInput;
  const Loop& loop = mLoops[static_cast<std::size_t>(loopIndex)];
  loopType = loop.type;
  if (!loop.isPolyline) return Acad::eInvalidInput;  // ask for the edge form
  vertices = loop.vertices;
  bulges = loop.bulges;
  return Acad::eOk;
}

namespace vlt::db::hatch {

Acad::ErrorStatus makeEdgeLoop(Adesk::Int32 loopType, const AcGeVoidPointerArray& edgePtrs,
                               const AcGeIntArray& edgeTypes, AcDbHatch::Loop& loop) {
  // An empty list is refused, and so is one without exactly one type for each edge.
  if (edgePtrs.length() != edgeTypes.length() || edgePtrs.length() == 0) return Acad::eInvalidInput;
  loop = AcDbHatch::Loop();
  // The polyline bit is cleared whatever the caller passed, so that the type agrees with
  // isPolyline, which stays false here.
  loop.type = loopType & ~AcDbHatch::kPolyline;
  for (int i = 0; i < edgePtrs.length(); ++i) {
    // The array holds untyped pointers, so each must have been stored as an AcGeCurve2d pointer
    // for this cast to hold.
    const auto* curve = static_cast<const AcGeCurve2d*>(edgePtrs[i]);
    if (curve == nullptr) return Acad::eInvalidInput;
    const int t = edgeTypes[i];
    // The declared type must match the curve's real class, so that code which trusts edgeTypes can
    // cast the edge. A circular arc declared as kLine is refused.
    const bool fits = (t == AcDbHatch::kLine && curve->type() == AcGe::kLineSeg2d) ||
                      (t == AcDbHatch::kCirArc && curve->type() == AcGe::kCircArc2d) ||
                      (t == AcDbHatch::kEllArc && curve->type() == AcGe::kEllipArc2d) ||
                      (t == AcDbHatch::kSpline && curve->type() == AcGe::kNurbCurve2d);
    if (!fits) return Acad::eInvalidInput;
    // The loop owns a copy and the caller keeps its curve. A later edge that fails leaves the loop
    // partly filled, so it is to be used only on eOk.
    loop.edges.emplace_back(curve->copyCurve());
    loop.edgeTypes.append(t);
  }
  return Acad::eOk;
}

Acad::ErrorStatus makePolylineLoop(Adesk::Int32 loopType, const AcGePoint2dArray& vertices,
                                   const AcGeDoubleArray& bulges, AcDbHatch::Loop& loop) {
  // Two vertices are enough, because with bulges two arcs can enclose an area.
  if (vertices.length() < 2) return Acad::eInvalidInput;
  // Bulges may be left out altogether, but a list that is there must have one for each vertex.
  if (bulges.length() != 0 && bulges.length() != vertices.length()) return Acad::eInvalidInput;
  for (int i = 0; i < vertices.length(); ++i)
    if (!std::isfinite(vertices[i].x) || !std::isfinite(vertices[i].y)) return Acad::eInvalidInput;
  loop = AcDbHatch::Loop();
  loop.type = loopType | AcDbHatch::kPolyline;
  loop.isPolyline = true;
  loop.vertices = vertices;
  // Missing bulges are filled with zeros, straight segments, so the two arrays have the same
  // length from here on.
  for (int i = 0; i < vertices.length(); ++i) loop.bulges.append(bulges.length() != 0 ? bulges[i] : 0.0);
  // A last vertex repeating the first closes the loop by itself.
  const int n = loop.vertices.length();
  // A square given as five points keeps four. The repeated vertex goes with its bulge, whose
  // segment has no length. More than two vertices are asked for, so that at least two remain.
  if (n > 2 && loop.vertices[n - 1].isEqualTo(loop.vertices[0])) {
    loop.vertices.removeAt(n - 1);
    loop.bulges.removeAt(n - 1);
  }
  return Acad::eOk;
}

}  // namespace vlt::db::hatch

Acad::ErrorStatus AcDbHatch::appendLoop(Adesk::Int32 loopType, const AcGeVoidPointerArray& edgePtrs,
                                        const AcGeIntArray& edgeTypes) {
  // Appending is inserting at the end, so the checks live in one place.
  return insertLoopAt(static_cast<int>(mLoops.size()), loopType, edgePtrs, edgeTypes);
}
Acad::ErrorStatus AcDbHatch::appendLoop(Adesk::Int32 loopType, const AcGePoint2dArray& vertices,
                                        const AcGeDoubleArray& bulges) {
  return insertLoopAt(static_cast<int>(mLoops.size()), loopType, vertices, bulges);
}
Acad::ErrorStatus AcDbHatch::insertLoopAt(int loopIndex, Adesk::Int32 loopType, const AcGeVoidPointerArray& edgePtrs,
                                          const AcGeIntArray& edgeTypes) {
  // An index equal to the number of loops is allowed and appends.
  if (loopIndex < 0 || loopIndex > static_cast<int>(mLoops.size())) return Acad::eInvalidInput;
  Loop loop;
  // The loop is built aside and moved in only when it is complete, so a refused edge leaves the
  // hatch as it was.
  const Acad::ErrorStatus es = vlt::db::hatch::makeEdgeLoop(loopType, edgePtrs, edgeTypes, loop);
  if (es != Acad::eOk) return es;
  assertWriteEnabled();
  mLoops.insert(mLoops.begin() + loopIndex, std::move(loop));
  return Acad::eOk;
}
Acad::ErrorStatus AcDbHatch::insertLoopAt(int loopIndex, Adesk::Int32 loopType, const AcGePoint2dArray& vertices,
                                          const AcGeDoubleArray& bulges) {
  if (loopIndex < 0 || loopIndex > static_cast<int>(mLoops.size())) return Acad::eInvalidInput;
  Loop loop;
  // Fails before the hatch is opened to change, as in the edge form.
  const Acad::ErrorStatus es = vlt::db::hatch::makePolylineLoop(loopType, vertices, bulges, loop);
  if (es != Acad::eOk) return es;
  assertWriteEnabled();
  mLoops.insert(mLoops.begin() + loopIndex, std::move(loop));
  return Acad::eOk;
}

// Builds one loop from drawing objects. A single closed polyline becomes a polyline loop; anything
// else becomes a list of edges in the order of the ids. One object that can't be opened or is of
// another kind fails the whole call, and the hatch keeps its old loops.
Acad::ErrorStatus AcDbHatch::appendLoop(Adesk::Int32 loopType, const AcDbObjectIdArray& dbObjIds) {
  if (dbObjIds.length() == 0) return Acad::eInvalidInput;
  // Uses the normal as it is now, so setNormal belongs before this call. Points are projected
  // along the normal and their height is dropped.
  const AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(mNormal);
  auto flat = [&](const AcGePoint3d& p) {
    const AcGePoint3d q = toPlane * p;
    return AcGePoint2d(q.x, q.y);
  };
  Loop loop;
  loop.type = loopType & ~kPolyline;
  bool single = dbObjIds.length() == 1;
  for (int i = 0; i < dbObjIds.length(); ++i) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenObject(ent, dbObjIds[i], AcDb::kForRead) != Acad::eOk) return Acad::eInvalidInput;
    Acad::ErrorStatus es = Acad::eOk;
    if (auto* line = AcDbLine::cast(ent)) {
      loop.edges.emplace_back(new AcGeLineSeg2d(flat(line->startPoint()), flat(line->endPoint())));
      loop.edgeTypes.append(kLine);
    } else if (auto* arc = AcDbArc::cast(ent)) {
      AcGePoint3d s, m, e;
      double sp = 0, ep = 0;
      arc->getStartParam(sp);
      arc->getEndParam(ep);
      arc->getPointAtParam(sp, s);
      // The arc is rebuilt from its start, middle and end, so it bends the right way even when its
      // own normal is opposite to the hatch's.
      arc->getPointAtParam((sp + ep) / 2, m);
      arc->getPointAtParam(ep, e);
      loop.edges.emplace_back(new AcGeCircArc2d(flat(s), flat(m), flat(e)));
      loop.edgeTypes.append(kCirArc);
    } else if (auto* circle = AcDbCircle::cast(ent)) {
      loop.edges.emplace_back(new AcGeCircArc2d(flat(circle->center()), circle->radius()));
      loop.edgeTypes.append(kCirArc);
    } else if (auto* ellipse = AcDbEllipse::cast(ent)) {
      const AcGeVector3d major = ellipse->majorAxis();
      const AcGePoint3d c = ellipse->center();
      // The ends of both axes are projected, not just the major one. An ellipse that faces the
      // other way thus gets a reversed minor axis, and its angles still run over the same part of
      // the curve.
      const AcGePoint2d c2 = flat(c), a2 = flat(c + major), b2 = flat(c + ellipse->minorAxis());
      loop.edges.emplace_back(new AcGeEllipArc2d(c2, (a2 - c2).normal(), (b2 - c2).normal(), major.length(),
                                                 major.length() * ellipse->radiusRatio(), ellipse->startAngle(),
                                                 ellipse->endAngle()));
      loop.edgeTypes.append(kEllArc);
    } else if (auto* pl = AcDbPolyline::cast(ent)) {
      const unsigned n = pl->numVerts();
      // A bulge is positive for a counter-clockwise arc about the polyline's own normal. Seen from
      // the opposite side the arc is clockwise, so a bulge of 1, a half circle, must become -1.
      const bool flipped = pl->normal().dotProduct(mNormal) < 0.0;
      AcGePoint2dArray pts;
      AcGeDoubleArray bulges;
      for (unsigned k = 0; k < n; ++k) {
        AcGePoint3d p;
        double b = 0.0;
        pl->getPointAt(k, p);
        pl->getBulgeAt(k, b);
        pts.append(flat(p));
        bulges.append(flipped ? -b : b);
      }
      if (single && pl->isClosed()) {
        // Closed here because both ways out of this branch skip the close at the end of the loop.
        ent->close();
        es = vlt::db::hatch::makePolylineLoop(loopType, pts, bulges, loop);
        if (es != Acad::eOk) return es;
        break;
      }
      // A closed polyline has as many segments as vertices, and the last one leads back to the
      // first through the modulo below: four vertices give four segments, or three when open. The
      // test for zero keeps the unsigned subtraction from wrapping.
      const unsigned segs = pl->isClosed() ? n : (n > 0 ? n - 1 : 0);
      for (unsigned k = 0; k < segs; ++k) {
        const AcGePoint2d a = pts[static_cast<int>(k)], b = pts[static_cast<int>((k + 1) % n)];
        // A bulge this close to zero describes an arc of practically infinite radius, so it is
        // stored as a line.
        if (std::fabs(bulges[static_cast<int>(k)]) > 1e-12) {
          loop.edges.emplace_back(new AcGeCircArc2d(a, b, bulges[static_cast<int>(k)], true));
          loop.edgeTypes.append(kCirArc);
        } else {
          loop.edges.emplace_back(new AcGeLineSeg2d(a, b));
          loop.edgeTypes.append(kLine);
        }
      }
    } else {
      // Only noted here, so that the entity is closed before the function returns.
      es = Acad::eInvalidInput;
    }
    ent->close();
    if (es != Acad::eOk) return es;
  }
  // An open polyline of one vertex adds no edge, so a list of ids can still end up with nothing.
  if (!loop.isPolyline && loop.edges.empty()) return Acad::eInvalidInput;
  // The sources are remembered only if the hatch is already associative. Switching that on later
  // does not bring back the ids of loops added before.
  if (mAssociative) loop.ids = dbObjIds;
  if (!loop.isPolyline) loop.type = loopType & ~kPolyline;
  assertWriteEnabled();
  mLoops.push_back(std::move(loop));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::removeLoopAt(int loopIndex) {
  if (loopIndex < 0 || loopIndex >= static_cast<int>(mLoops.size())) return Acad::eInvalidInput;
  assertWriteEnabled();
  // The loops after this one move down by one, so indexes held by a caller shift.
  mLoops.erase(mLoops.begin() + loopIndex);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbHatch::getAssocObjIdsAt(int loopIndex, AcDbObjectIdArray& dbObjIds) const {
  assertReadEnabled();
  dbObjIds.setLogicalLength(0);
  if (loopIndex < 0 || loopIndex >= static_cast<int>(mLoops.size())) return Acad::eInvalidInput;
  dbObjIds = mLoops[static_cast<std::size_t>(loopIndex)].ids;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbHatch::getAssocObjIds(AcDbObjectIdArray& dbObjIds) const {
  assertReadEnabled();
  dbObjIds.setLogicalLength(0);
  for (const Loop& loop : mLoops)
    for (int i = 0; i < loop.ids.length(); ++i) dbObjIds.append(loop.ids[i]);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbHatch::setAssocObjIdsAt(int loopIndex, const AcDbObjectIdArray& dbObjIds) {
  if (loopIndex < 0 || loopIndex >= static_cast<int>(mLoops.size())) return Acad::eInvalidInput;
  assertWriteEnabled();
  mLoops[static_cast<std::size_t>(loopIndex)].ids = dbObjIds;
  return Acad::eOk;
}
bool AcDbHatch::associative() const {
  assertReadEnabled();
  return mAssociative;
}
Acad::ErrorStatus AcDbHatch::setAssociative(bool isAssociative) {
  assertWriteEnabled();
  mAssociative = isAssociative;
  // Switching associativity off forgets the source objects of every loop, and switching it on
  // again does not restore them. The outlines themselves stay.
  if (!isAssociative)
    for (Loop& loop : mLoops) loop.ids.setLogicalLength(0);
  return Acad::eOk;
}

// Pattern.

void AcDbHatch::resetPattern() {
  // Rebuilds the families from the type, name, spacing and double flag. They are kept unscaled and
  // unturned; effectiveLines applies scale and angle when they are read.
  mBaseLines.clear();
  mSolid = false;
  if (mPatternType == kUserDefined) {
    // One horizontal family whose lines lie the pattern space apart. The double flag crosses it
    // with a second one at 90 degrees, so a space of 2 gives a grid of 2 by 2.
    mBaseLines.push_back({0.0, 0.0, 0.0, 0.0, mPatternSpace, {}});
    if (mPatternDouble) mBaseLines.push_back({kPi / 2, 0.0, 0.0, 0.0, mPatternSpace, {}});
    return;
  }
  std::wstring name = mPatternName;
  for (wchar_t& c : name) c = static_cast<wchar_t>(std::towupper(c));
  // Solid is no family of lines: the flag is set and the list stays empty.
  if (name == L"SOLID") {
    mSolid = true;
    return;
  }
  // A name that is not in the table leaves the list empty, with neither lines nor a solid fill,
  // and no error is reported.
  vlt::db::hatch::predefinedLines(mPatternName.c_str(), mBaseLines);
}

AcDbHatch::HatchPatternType AcDbHatch::patternType() const {
  assertReadEnabled();
  return mPatternType;
}
const ACHAR* AcDbHatch::patternName() const {
  assertReadEnabled();
  return mPatternName.c_str();
}
Acad::ErrorStatus AcDbHatch::setPattern(HatchPatternType patType, const ACHAR* patName) {
  // The range test relies on kUserDefined being the lowest value of the enumeration and
  // kCustomDefined the highest.
  if (patType < kUserDefined || patType > kCustomDefined) return Acad::eInvalidInput;
  if (patType != kUserDefined && (patName == nullptr || *patName == 0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mPatternType = patType;
  // A user-defined pattern needs no name and gets a stand-by one, so patternName is not empty
  // after this call.
  mPatternName = patType == kUserDefined ? (patName != nullptr && *patName != 0 ? patName : L"_USER") : patName;
  // Has to follow both assignments, as the rebuild reads the type and the name.
  resetPattern();
  return Acad::eOk;
}
double AcDbHatch::patternAngle() const {
  assertReadEnabled();
  return mPatternAngle;
}
Acad::ErrorStatus AcDbHatch::setPatternAngle(double angle) {
  if (!std::isfinite(angle)) return Acad::eInvalidInput;
  assertWriteEnabled();
  // No rebuild is needed, because the angle is not part of the stored families.
  mPatternAngle = vlt::db::normalizedAngle(angle);
  return Acad::eOk;
}
double AcDbHatch::patternSpace() const {
  assertReadEnabled();
  return mPatternSpace;
}
Acad::ErrorStatus AcDbHatch::setPatternSpace(double space) {
  if (!(space > 0.0) || !std::isfinite(space)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mPatternSpace = space;
  // The spacing is written into the stored family of a user-defined pattern, so that has to be
  // rebuilt. For the other types the value is just kept until the type changes.
  if (mPatternType == kUserDefined) resetPattern();
  return Acad::eOk;
}
double AcDbHatch::patternScale() const {
  assertReadEnabled();
  return mPatternScale;
}
Acad::ErrorStatus AcDbHatch::setPatternScale(double scale) {
  // Written as a negation so that NaN is refused along with zero and negative scales.
  if (!(scale > 0.0) || !std::isfinite(scale)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mPatternScale = scale;
  return Acad::eOk;
}
bool AcDbHatch::patternDouble() const {
  assertReadEnabled();
  return mPatternDouble;
}
Acad::ErrorStatus AcDbHatch::setPatternDouble(bool isDouble) {
  assertWriteEnabled();
  mPatternDouble = isDouble;
  // The second family exists only for user-defined patterns, so the others have nothing to
  // rebuild.
  if (mPatternType == kUserDefined) resetPattern();
  return Acad::eOk;
}

// The families as drawn: user-defined ones at their spacing (not scaled),
// the others scaled; all turned by the pattern angle.
std::vector<AcDbHatch::PatternLine> AcDbHatch::effectiveLines() const {
  std::vector<PatternLine> out;
  // The spacing of a user-defined pattern is already in drawing units, and scaling it would apply
  // a second factor.
  const double scale = mPatternType == kUserDefined ? 1.0 : mPatternScale;
  const double ca = std::cos(mPatternAngle), sa = std::sin(mPatternAngle);
  for (const PatternLine& base : mBaseLines) {
    PatternLine l;
    l.angle = vlt::db::normalizedAngle(base.angle + mPatternAngle);
    // The base point turns by the pattern angle alone, as it is given in the pattern's axes and
    // not along the family.
    l.baseX = (base.baseX * ca - base.baseY * sa) * scale;
    l.baseY = (base.baseX * sa + base.baseY * ca) * scale;
    // The offset is given along and across the family's own direction.
    const double cl = std::cos(l.angle), sl = std::sin(l.angle);
    // ANSI31 at scale 2 and angle 0 has the offset (0, 0.125) in a family at 45 degrees, which
    // comes out as about (-0.177, 0.177): still across the lines, now 0.25 long.
    l.offsetX = (base.offsetX * cl - base.offsetY * sl) * scale;
    l.offsetY = (base.offsetX * sl + base.offsetY * cl) * scale;
    // The scale is positive, so dashes, gaps and dots keep their signs and their meaning.
    for (double d : base.dashes) l.dashes.push_back(d * scale);
    out.push_back(std::move(l));
  }
  return out;
}

int AcDbHatch::numPatternDefinitions() const {
  assertReadEnabled();
  // The same count as effectiveLines returns, so it bounds the index of getPatternDefinitionAt. It
  // is zero for a solid fill.
  return static_cast<int>(mBaseLines.size());
}
Acad::ErrorStatus AcDbHatch::getPatternDefinitionAt(int index, double& angle, double& baseX, double& baseY,
                                                    double& offsetX, double& offsetY, AcGeDoubleArray& dashes) const {
  assertReadEnabled();
  dashes.setLogicalLength(0);
  // Returns the family as drawn, in radians, with scale and angle applied, not the stored one. All
  // families are worked out again on each call.
  const std::vector<PatternLine> lines = effectiveLines();
  if (index < 0 || index >= static_cast<int>(lines.size())) return Acad::eInvalidInput;
  const PatternLine& l = lines[static_cast<std::size_t>(index)];
  angle = l.angle;
  baseX = l.baseX;
  baseY = l.baseY;
  offsetX = l.offsetX;
  offsetY = l.offsetY;
  for (double d : l.dashes) dashes.append(d);
  return Acad::eOk;
}
bool AcDbHatch::isSolidFill() const {
  assertReadEnabled();
  // A gradient counts as a solid fill whatever its pattern, even when mSolid is false.
  return mSolid || mObjectType == kGradientObject;
}

AcDbHatch::HatchStyle AcDbHatch::hatchStyle() const {
  assertReadEnabled();
  return mStyle;
}
Acad::ErrorStatus AcDbHatch::setHatchStyle(HatchStyle style) {
  if (style < kNormal || style > kIgnore) return Acad::eInvalidInput;
  assertWriteEnabled();
  mStyle = style;
  return Acad::eOk;
}
AcDbHatch::HatchObjectType AcDbHatch::hatchObjectType() const {
  assertReadEnabled();
  return mObjectType;
}
Acad::ErrorStatus AcDbHatch::setHatchObjectType(HatchObjectType type) {
  if (type != kHatchObject && type != kGradientObject) return Acad::eInvalidInput;
  assertWriteEnabled();
  // This alone decides whether the hatch is a gradient. The pattern and the gradient's settings
  // are both kept, so switching back loses neither.
  mObjectType = type;
  return Acad::eOk;
}
bool AcDbHatch::isGradient() const {
  assertReadEnabled();
  return mObjectType == kGradientObject;
}
const ACHAR* AcDbHatch::gradientName() const {
  assertReadEnabled();
  return mGradientName.c_str();
}
AcDbHatch::GradientPatternType AcDbHatch::gradientType() const {
  assertReadEnabled();
  return mGradientType;
}
// Stores the kind and the name but does not turn the hatch into a gradient; setHatchObjectType
// does that.
Acad::ErrorStatus AcDbHatch::setGradient(GradientPatternType gradType, const ACHAR* gradName) {
  if (gradName == nullptr || (gradType != kPreDefinedGradient && gradType != kUserDefinedGradient))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mGradientType = gradType;
  mGradientName = gradName;
  return Acad::eOk;
}
double AcDbHatch::gradientAngle() const {
  assertReadEnabled();
  return mGradientAngle;
}
Acad::ErrorStatus AcDbHatch::setGradientAngle(double angle) {
  if (!std::isfinite(angle)) return Acad::eInvalidInput;
  assertWriteEnabled();
  // Kept as given, unlike the pattern angle, which is normalized: 7 radians stays 7.
  mGradientAngle = angle;
  return Acad::eOk;
}

AcGePoint2d AcDbHatch::originPoint() const {
  assertReadEnabled();
  return mOrigin;
}
Acad::ErrorStatus AcDbHatch::setOriginPoint(const AcGePoint2d& point) {
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mOrigin = point;
  return Acad::eOk;
}
int AcDbHatch::numSeedPoints() const {
  assertReadEnabled();
  return mSeeds.length();
}
const AcGePoint2d& AcDbHatch::getSeedPointAt(int index) const {
  assertReadEnabled();
  // The function returns a reference, so an index out of range needs an object that outlives the
  // call. A reference to a real seed point holds only until the seed points change.
  static const AcGePoint2d none;
  return index >= 0 && index < mSeeds.length() ? mSeeds[index] : none;
}
Acad::ErrorStatus AcDbHatch::appendSeedPoint(const AcGePoint2d& point) {
  assertWriteEnabled();
  mSeeds.append(point);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbHatch::removeSeedPointAt(int index) {
  if (index < 0 || index >= mSeeds.length()) return Acad::eInvalidInput;
  assertWriteEnabled();
  mSeeds.removeAt(index);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const {
  assertReadEnabled();
  // The plane passes through the origin moved along the normal by the elevation: normal Z and
  // elevation 5 give a plane through (0, 0, 5).
  plane.set(AcGePoint3d::kOrigin + mNormal * mElevation, mNormal);
  planarity = AcDb::kPlanar;
  return Acad::eOk;
}

void AcDbHatch::getEcs(AcGeMatrix3d& retVal) const {
  assertReadEnabled();
  // Depends on the normal alone. The elevation is not in the matrix, so a point of the outline
  // needs it as its z before it is transformed.
  retVal = AcGeMatrix3d::planeToWorld(mNormal);
}
