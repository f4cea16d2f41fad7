// Hatches: DWG and DXF filing ("HATCH" as the DXF reference lays it out:
// loops with their edges, the pattern's line families, seed points).
#include "db/dbhatch.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "entities/dbentfiling.h"
#include "entities/hatches/dbhatch_internal.h"
#include "ge/arc2d.h"
#include "ge/ellipse.h"
#include "ge/knotvector.h"
#include "ge/line2d.h"
#include "ge/nurbcurve2d.h"

#include <cmath>
#include <cwchar>
#include <optional>
#include <vector>

using vlt::db::hatch::kPi;

namespace {

// Radians are multiplied by this to give degrees for DXF and degrees divided by it on the way
// back. DWG data and the edge text hold radians, so it has no place there.
constexpr double kDeg = 180.0 / kPi;

bool ok(AcDbDwgFiler* filer) { return filer->filerStatus() == Acad::eOk; }

// Writes the geometry alone, with no mark of its kind: writeLoops() puts the edge type in front,
// and readEdge() picks its branch from that number. The stored type must therefore agree with the
// curve's own class. Whatever is not a line, circular arc or elliptical arc is cast to a NURBS
// curve, so a new kind of edge needs its own case in both functions.
void writeEdge(AcDbDwgFiler* filer, const AcGeCurve2d& edge) {
  switch (edge.type()) {
    case AcGe::kLineSeg2d: {
      const auto& l = static_cast<const AcGeLineSeg2d&>(edge);
      filer->writePoint2d(l.startPoint());
      filer->writePoint2d(l.endPoint());
      break;
    }
    case AcGe::kCircArc2d: {
      const auto& a = static_cast<const AcGeCircArc2d&>(edge);
      filer->writePoint2d(a.center());
      filer->writeDouble(a.radius());
      filer->writeDouble(a.startAng());
      filer->writeDouble(a.endAng());
      filer->writeVector2d(a.refVec());
      filer->writeBool(a.isClockWise());
      break;
    }
    case AcGe::kEllipArc2d: {
      const auto& e = static_cast<const AcGeEllipArc2d&>(edge);
      filer->writePoint2d(e.center());
      filer->writeVector2d(e.majorAxis());
      filer->writeVector2d(e.minorAxis());
      filer->writeDouble(e.majorRadius());
      filer->writeDouble(e.minorRadius());
      filer->writeDouble(e.startAng());
      filer->writeDouble(e.endAng());
      break;
    }
    default: {
      const auto& s = static_cast<const AcGeNurbCurve2d&>(edge);
      int degree = 0;
      bool rational = false, periodic = false;
      AcGeKnotVector knots;
      AcGePoint2dArray ctrl;
      AcGeDoubleArray weights;
      s.getDefinitionData(degree, rational, periodic, knots, ctrl, weights);
      filer->writeInt32(degree);
      filer->writeBool(rational);
      filer->writeBool(periodic);
      filer->writeInt32(knots.length());
      for (int i = 0; i < knots.length(); ++i) filer->writeDouble(knots[i]);
      filer->writeInt32(ctrl.length());
      for (int i = 0; i < ctrl.length(); ++i) {
        filer->writePoint2d(ctrl[i]);
        // A weight follows each control point even when the curve is not rational, with 1.0
        // filling in. The record thus has one fixed shape, and readEdge() can read point and
        // weight pairs without looking at the rational flag.
        filer->writeDouble(rational && i < weights.length() ? weights[i] : 1.0);
      }
      break;
    }
  }
}

// The one place where splines from DWG, DXF and edge text are checked, so all three refuse the
// same data. The caller owns the returned curve; null means that the definition does not hold
// together.
AcGeCurve2d* makeSpline(int degree, bool rational, bool periodic, const AcGeDoubleArray& knots,
                        const AcGePoint2dArray& ctrl, const AcGeDoubleArray& weights) {
  // The knot count must be the control point count plus the degree plus one. A cubic with 4
  // control points needs 4 + 3 + 1 = 8 knots; 7 or 9 are refused.
  if (degree < 1 || degree > 25 || ctrl.length() < degree + 1 || knots.length() != ctrl.length() + degree + 1)
    return nullptr;
  // Knots may repeat but must not fall. The test is written as a negated >= so that a NaN, which
  // fails every comparison, is refused as well.
  for (int i = 1; i < knots.length(); ++i)
    if (!(knots[i] >= knots[i - 1])) return nullptr;
  if (rational) return new AcGeNurbCurve2d(degree, AcGeKnotVector(knots), ctrl, weights, periodic);
  return new AcGeNurbCurve2d(degree, AcGeKnotVector(knots), ctrl, periodic);
}

// Reads in the exact order of writeEdge(), since the fields carry no tags. Null stands both for a
// failed read and for values that make no curve; readLoops() turns either into a failed read of
// the whole hatch. The caller owns the result.
AcGeCurve2d* readEdge(AcDbDwgFiler* filer, Adesk::Int16 type) {
  switch (type) {
    case AcDbHatch::kLine: {
      AcGePoint2d a, b;
      filer->readPoint2d(&a);
      filer->readPoint2d(&b);
      return ok(filer) ? new AcGeLineSeg2d(a, b) : nullptr;
    }
    case AcDbHatch::kCirArc: {
      AcGePoint2d c;
      double r = 0, s = 0, e = 0;
      AcGeVector2d ref;
      bool cw = false;
      filer->readPoint2d(&c);
      filer->readDouble(&r);
      filer->readDouble(&s);
      filer->readDouble(&e);
      filer->readVector2d(&ref);
      filer->readBool(&cw);
      // The negated comparisons also catch NaN: a NaN radius is not > 0, and a NaN angle is not in
      // order. The reference vector must have a length because it is normalized on the next line.
      if (!ok(filer) || !(r > 0.0) || !(e >= s) || ref.isZeroLength()) return nullptr;
      return new AcGeCircArc2d(c, r, s, e, ref.normal(), cw);
    }
    case AcDbHatch::kEllArc: {
      AcGePoint2d c;
      AcGeVector2d major, minor;
      double a = 0, b = 0, s = 0, e = 0;
      filer->readPoint2d(&c);
      filer->readVector2d(&major);
      filer->readVector2d(&minor);
      filer->readDouble(&a);
      filer->readDouble(&b);
      filer->readDouble(&s);
      filer->readDouble(&e);
      if (!ok(filer) || !(a > 0.0) || !(b > 0.0) || major.isZeroLength() || minor.isZeroLength()) return nullptr;
      return new AcGeEllipArc2d(c, major.normal(), minor.normal(), a, b, s, e);
    }
    case AcDbHatch::kSpline: {
      Adesk::Int32 degree = 0, nk = 0, nc = 0;
      bool rational = false, periodic = false;
      filer->readInt32(&degree);
      filer->readBool(&rational);
      filer->readBool(&periodic);
      filer->readInt32(&nk);
      AcGeDoubleArray knots;
      // The count comes straight from the data and may be huge, so the filer is asked before each
      // step. A read that fails ends the loop instead of letting the array grow to the stated
      // count.
      for (Adesk::Int32 i = 0; i < nk && ok(filer); ++i) {
        double k = 0;
        filer->readDouble(&k);
        knots.append(k);
      }
      filer->readInt32(&nc);
      AcGePoint2dArray ctrl;
      AcGeDoubleArray weights;
      for (Adesk::Int32 i = 0; i < nc && ok(filer); ++i) {
        AcGePoint2d p;
        double w = 1;
        filer->readPoint2d(&p);
        filer->readDouble(&w);
        ctrl.append(p);
        weights.append(w);
      }
      // Negative counts are caught only here. Until then they do no harm, as a loop up to a
      // negative bound runs no steps.
      if (!ok(filer) || nk < 0 || nc < 0) return nullptr;
      return makeSpline(degree, rational, periodic, knots, ctrl, weights);
    }
    default:
      return nullptr;
  }
}

}  // namespace

namespace vlt::db::hatch {

namespace {
// Makes sure a refusal is seen as an error. Where the filer itself had no trouble but the data was
// wrong, such as a negative count, the status is set to eDwgReadFailed; an error the filer already
// holds is kept.
Acad::ErrorStatus failed(AcDbDwgFiler* filer) {
  if (filer->filerStatus() == Acad::eOk) filer->setFilerStatus(Acad::eDwgReadFailed);
  return filer->filerStatus();
}
}  // namespace

// Writes a count before each run of items, which is the only thing that tells readLoops() where a
// run ends. A change of order or type here must be made there too.
void writeLoops(AcDbDwgFiler* filer, const std::vector<AcDbHatch::Loop>& loops) {
  filer->writeInt32(static_cast<Adesk::Int32>(loops.size()));
  for (const AcDbHatch::Loop& loop : loops) {
    filer->writeInt32(loop.type);
    filer->writeBool(loop.isPolyline);
    if (loop.isPolyline) {
      filer->writeBool(loop.closed);
      filer->writeInt32(loop.vertices.length());
      for (int i = 0; i < loop.vertices.length(); ++i) {
        filer->writePoint2d(loop.vertices[i]);
        // The bulge array may be shorter than the vertex array. Missing bulges are written as 0.0,
        // a straight segment, so the file holds one bulge for each vertex.
        filer->writeDouble(i < loop.bulges.length() ? loop.bulges[i] : 0.0);
      }
    } else {
      filer->writeInt32(static_cast<Adesk::Int32>(loop.edges.size()));
      for (std::size_t i = 0; i < loop.edges.size(); ++i) {
        // The edge types run parallel to the edges: entry i names the kind of edge i. Reading
        // relies on this number to choose how the following fields are taken.
        filer->writeInt16(static_cast<Adesk::Int16>(loop.edgeTypes[static_cast<int>(i)]));
        writeEdge(filer, *loop.edges[i]);
      }
    }
    filer->writeInt32(loop.ids.length());
    for (int i = 0; i < loop.ids.length(); ++i) filer->writeSoftPointerId(loop.ids[i]);
  }
}

// Builds the loops in a local vector and hands them over only when the last one is complete. On
// any failure the caller's vector is left as it was, and the filer's status tells of the error.
Acad::ErrorStatus readLoops(AcDbDwgFiler* filer, std::vector<AcDbHatch::Loop>& loops) {
  std::vector<AcDbHatch::Loop> out;
  Adesk::Int32 numLoops = 0;
  filer->readInt32(&numLoops);
  if (!ok(filer) || numLoops < 0) return failed(filer);
  for (Adesk::Int32 k = 0; k < numLoops; ++k) {
    AcDbHatch::Loop loop;
    filer->readInt32(&loop.type);
    filer->readBool(&loop.isPolyline);
    // Only a polyline loop has the polyline flag: an edge loop with it would
    // be read from DXF as a polyline loop.
    if (!loop.isPolyline && (loop.type & AcDbHatch::kPolyline) != 0) return failed(filer);
    Adesk::Int32 n = 0;
    if (loop.isPolyline) {
      filer->readBool(&loop.closed);
      filer->readInt32(&n);
      if (!ok(filer) || n < 0) return failed(filer);
      for (Adesk::Int32 i = 0; i < n; ++i) {
        AcGePoint2d p;
        double b = 0;
        filer->readPoint2d(&p);
        filer->readDouble(&b);
        if (!ok(filer)) return failed(filer);
        loop.vertices.append(p);
        loop.bulges.append(b);
      }
    } else {
      filer->readInt32(&n);
      if (!ok(filer) || n < 0) return failed(filer);
      for (Adesk::Int32 i = 0; i < n; ++i) {
        Adesk::Int16 t = 0;
        filer->readInt16(&t);
        // The type is used only if its read went well. A null edge ends the whole read: without
        // its proper length, the start of the next edge in the untagged data could not be found.
        AcGeCurve2d* edge = ok(filer) ? readEdge(filer, t) : nullptr;
        if (edge == nullptr) return failed(filer);
        loop.edges.emplace_back(edge);
        loop.edgeTypes.append(t);
      }
    }
    // The same counter now holds the number of ids. This run follows both kinds of loop, so it
    // stands outside the branch.
    filer->readInt32(&n);
    if (!ok(filer) || n < 0) return failed(filer);
    for (Adesk::Int32 i = 0; i < n; ++i) {
      AcDbSoftPointerId id;
      filer->readSoftPointerId(&id);
      if (!ok(filer)) return failed(filer);
      loop.ids.append(id);
    }
    out.push_back(std::move(loop));
  }
  loops = std::move(out);
  return Acad::eOk;
}

}  // namespace vlt::db::hatch

// The fields go out untagged, in the order dwgInFields() reads them. The solid flag is not among
// them; reading takes it as it stands after resetPattern(). The line families written are the kept
// ones in mBaseLines, not those with the hatch's scale and angle applied, so no scaling has to be
// undone on reading.
Acad::ErrorStatus AcDbHatch::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeDouble(mElevation);
  filer->writeVector3d(mNormal);
  filer->writeBool(mAssociative);
  filer->writeInt16(static_cast<Adesk::Int16>(mPatternType));
  filer->writeString(mPatternName.c_str());
  filer->writeDouble(mPatternAngle);
  filer->writeDouble(mPatternScale);
  filer->writeDouble(mPatternSpace);
  filer->writeBool(mPatternDouble);
  filer->writeInt16(static_cast<Adesk::Int16>(mStyle));
  filer->writeInt16(static_cast<Adesk::Int16>(mObjectType));
  filer->writeString(mGradientName.c_str());
  filer->writeInt16(static_cast<Adesk::Int16>(mGradientType));
  filer->writeDouble(mGradientAngle);
  filer->writePoint2d(mOrigin);
  vlt::db::hatch::writeLoops(filer, mLoops);
  filer->writeInt32(static_cast<Adesk::Int32>(mBaseLines.size()));
  for (const PatternLine& l : mBaseLines) {
    filer->writeDouble(l.angle);
    filer->writeDouble(l.baseX);
    filer->writeDouble(l.baseY);
    filer->writeDouble(l.offsetX);
    filer->writeDouble(l.offsetY);
    filer->writeInt32(static_cast<Adesk::Int32>(l.dashes.size()));
    for (double d : l.dashes) filer->writeDouble(d);
  }
  filer->writeInt32(mSeeds.length());
  for (int i = 0; i < mSeeds.length(); ++i) filer->writePoint2d(mSeeds[i]);
  return filer->filerStatus();
}

// Reads everything into locals and assigns the hatch's own members only once the last seed point
// is in. A read that fails part way therefore leaves them unchanged, though the base class has by
// then read its share.
Acad::ErrorStatus AcDbHatch::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  auto failed = [&]() {
    if (filer->filerStatus() == Acad::eOk) filer->setFilerStatus(Acad::eDwgReadFailed);
    return filer->filerStatus();
  };
  double elevation = 0, angle = 0, scale = 1, space = 1, gradAngle = 0;
  AcGeVector3d normal;
  bool assoc = false, dbl = false;
  Adesk::Int16 patType = 1, style = 0, objType = 0, gradType = 0;
  AcString name, gradName;
  AcGePoint2d origin;
  // These reads are not checked one by one. The status is first looked at in readLoops(), right
  // after the loop count, before any of the values is used.
  filer->readDouble(&elevation);
  filer->readVector3d(&normal);
  filer->readBool(&assoc);
  filer->readInt16(&patType);
  filer->readString(name);
  filer->readDouble(&angle);
  filer->readDouble(&scale);
  filer->readDouble(&space);
  filer->readBool(&dbl);
  filer->readInt16(&style);
  filer->readInt16(&objType);
  filer->readString(gradName);
  filer->readInt16(&gradType);
  filer->readDouble(&gradAngle);
  filer->readPoint2d(&origin);
  std::vector<Loop> loops;
  if (vlt::db::hatch::readLoops(filer, loops) != Acad::eOk) return failed();
  Adesk::Int32 numLines = 0;
  filer->readInt32(&numLines);
  if (!ok(filer) || numLines < 0) return failed();
  std::vector<PatternLine> lines;
  for (Adesk::Int32 k = 0; k < numLines; ++k) {
    PatternLine l;
    Adesk::Int32 nd = 0;
    filer->readDouble(&l.angle);
    filer->readDouble(&l.baseX);
    filer->readDouble(&l.baseY);
    filer->readDouble(&l.offsetX);
    filer->readDouble(&l.offsetY);
    filer->readInt32(&nd);
    if (!ok(filer) || nd < 0) return failed();
    for (Adesk::Int32 i = 0; i < nd; ++i) {
      double d = 0;
      filer->readDouble(&d);
      if (!ok(filer)) return failed();
      l.dashes.push_back(d);
    }
    lines.push_back(std::move(l));
  }
  Adesk::Int32 numSeeds = 0;
  filer->readInt32(&numSeeds);
  if (!ok(filer) || numSeeds < 0) return failed();
  AcGePoint2dArray seeds;
  for (Adesk::Int32 i = 0; i < numSeeds; ++i) {
    AcGePoint2d p;
    filer->readPoint2d(&p);
    if (!ok(filer)) return failed();
    seeds.append(p);
  }
  mElevation = std::isfinite(elevation) ? elevation : 0.0;
  mNormal = vlt::db::sanitizedNormal(normal);
  mAssociative = assoc;
  // Numbers outside the enumeration are not cast but fall back to a default: a stored type of 7
  // becomes kPreDefined. The style below is treated in the same way, with kNormal.
  mPatternType = patType >= 0 && patType <= 2 ? static_cast<HatchPatternType>(patType) : kPreDefined;
  mPatternName = name.kwszPtr();
  mPatternAngle = std::isfinite(angle) ? angle : 0.0;
  // Zero, negative, NaN and infinite scales all become 1.0. Scale and space have to stay positive,
  // because exactPattern() refuses a kept pattern in which either is not.
  mPatternScale = scale > 0.0 && std::isfinite(scale) ? scale : 1.0;
  mPatternSpace = space > 0.0 && std::isfinite(space) ? space : 1.0;
  mPatternDouble = dbl;
  mStyle = style >= 0 && style <= 2 ? static_cast<HatchStyle>(style) : kNormal;
  mObjectType = objType == 1 ? kGradientObject : kHatchObject;
  mGradientName = gradName.kwszPtr();
  mGradientType = gradType == 1 ? kUserDefinedGradient : kPreDefinedGradient;
  mGradientAngle = std::isfinite(gradAngle) ? gradAngle : 0.0;
  mOrigin = origin;
  mLoops = std::move(loops);
  // Runs once name, type, angle and scale are in place, and before the families from the file go
  // in. In the other order its work could replace the stored families. It also comes before the
  // test of mSolid, since the flag is not stored; a solid hatch drops the families that were read.
  resetPattern();
  if (!mSolid) mBaseLines = std::move(lines);
  mSeeds = seeds;
  // Line ends held from before the read belong to the old loops and pattern, so both arrays are
  // emptied together.
  mLineStarts.setLogicalLength(0);
  mLineEnds.setLogicalLength(0);
  return Acad::eOk;
}

// DXF.

namespace {

// Writes the type number and then the groups in the order readDxfEdge() takes them. The reader
// accepts a group only at its place in the sequence, so two swapped groups would make it fall back
// to defaults or give up.
void writeDxfEdge(AcDbDxfFiler* filer, int type, const AcGeCurve2d& edge) {
  filer->writeInt16(72, static_cast<Adesk::Int16>(type));
  switch (edge.type()) {
    case AcGe::kLineSeg2d: {
      const auto& l = static_cast<const AcGeLineSeg2d&>(edge);
      filer->writePoint2d(10, l.startPoint());
      filer->writePoint2d(11, l.endPoint());
      break;
    }
    case AcGe::kCircArc2d: {
      // Angles from the x axis; clockwise arcs measure them clockwise.
      const auto& a = static_cast<const AcGeCircArc2d&>(edge);
      // DXF has no group for the reference vector, so its direction is folded into both angles. A
      // counterclockwise arc from 0 to 90 degrees with reference (0, 1) is written as 90 to 180.
      // For the same arc run clockwise the shift is -90, giving -90 to 0, since angles are then
      // counted the other way.
      const double ref = std::atan2(a.refVec().y, a.refVec().x);
      const double shift = a.isClockWise() ? -ref : ref;
      filer->writePoint2d(10, a.center());
      filer->writeDouble(40, a.radius());
      filer->writeDouble(50, (a.startAng() + shift) * kDeg);
      filer->writeDouble(51, (a.endAng() + shift) * kDeg);
      filer->writeInt16(73, a.isClockWise() ? 0 : 1);
      break;
    }
    case AcGe::kEllipArc2d: {
      const auto& e = static_cast<const AcGeEllipArc2d&>(edge);
      filer->writePoint2d(10, e.center());
      // The major axis goes out as a vector from the center with the radius as its length, and the
      // minor radius only as a ratio. Radii 4 and 2 give a vector of length 4 and a ratio of 0.5;
      // the reader multiplies them back to 2.
      const AcGeVector2d major = e.majorAxis() * e.majorRadius();
      filer->writePoint2d(11, AcGePoint2d(major.x, major.y));
      filer->writeDouble(40, e.minorRadius() / e.majorRadius());
      filer->writeDouble(50, e.startAng() * kDeg);
      filer->writeDouble(51, e.endAng() * kDeg);
      filer->writeInt16(73, e.isClockWise() ? 0 : 1);
      break;
    }
    default: {
      const auto& s = static_cast<const AcGeNurbCurve2d&>(edge);
      int degree = 0;
      bool rational = false, periodic = false;
      AcGeKnotVector knots;
      AcGePoint2dArray ctrl;
      AcGeDoubleArray weights;
      s.getDefinitionData(degree, rational, periodic, knots, ctrl, weights);
      filer->writeInt32(94, degree);
      filer->writeInt16(73, rational ? 1 : 0);
      filer->writeInt16(74, periodic ? 1 : 0);
      // Both counts come before the first knot, because the reader checks them against the groups
      // left before it takes any values.
      filer->writeInt32(95, knots.length());
      filer->writeInt32(96, ctrl.length());
      for (int i = 0; i < knots.length(); ++i) filer->writeDouble(40, knots[i]);
      for (int i = 0; i < ctrl.length(); ++i) {
        filer->writePoint2d(10, ctrl[i]);
        if (rational) filer->writeDouble(42, i < weights.length() ? weights[i] : 1.0);
      }
      // The count of fit points, of which none are written. It must be there even as zero: the
      // reader takes the next group 97 as this count, and after a loop's last edge that would
      // otherwise be the loop's own count of source ids.
      filer->writeInt32(97, 0);
      break;
    }
  }
}

// The groups of the subclass, kept to be parsed in order.
struct Group {
  int code = 0;
  double x = 0, y = 0, z = 0;
  long integer = 0;
  std::wstring text;
  AcDbObjectId id;
};

// A cursor that moves forward only. take() steps on only when the code matches, so asking for an
// optional group that is absent uses up nothing and the next question sees the same group. The
// pointers it returns stay valid as long as this object lives unmoved, because the list is never
// changed. skip() does not look for the end; callers test done() or at() first.
class Groups {
 public:
  explicit Groups(std::vector<Group> g) : g_(std::move(g)) {}
  bool at(int code) const { return i_ < g_.size() && g_[i_].code == code; }
  const Group* take(int code) { return at(code) ? &g_[i_++] : nullptr; }
  bool done() const { return i_ >= g_.size(); }
  void skip() { ++i_; }
  std::size_t left() const { return g_.size() - i_; }

 private:
  std::vector<Group> g_;
  std::size_t i_ = 0;
};

// The pattern as the hatch keeps it, after the standard groups: a marker,
// then reals (angle, scale, space, origin, the count of families and each
// family's angle, base, offset, count of dashes and dashes).
constexpr int kExactPatternCode = 1;
constexpr const wchar_t* kExactPatternMarker = L"PATTERN";
constexpr int kExactValueCode = 469;

struct ExactPattern {
  double angle = 0.0, scale = 1.0, space = 1.0;
  AcGePoint2d origin;
  std::vector<AcDbHatch::PatternLine> lines;
};

// Tells whether a real can serve as a count. 2.5, -1 and NaN are refused, and so is 3 when only 2
// values are left. The upper bound also makes the later cast to an unsigned size sound.
bool wholeCount(double v, std::size_t left) {
  return std::isfinite(v) && v >= 0.0 && v == std::floor(v) && v <= static_cast<double>(left);
}

// Unpacks the flat list written by dxfOutFields(). Six reals come first, the last being the family
// count, then six for each family, the last being its dash count, then its dashes. The list 0 1 1
// 0 0 1, 0 0 0 0 0.125 2, 0.5 -0.25 has 14 values: one family starts at 6, its two dashes at 12,
// and the end falls on 14. Anything that does not come out even gives no pattern at all.
std::optional<ExactPattern> exactPattern(const std::vector<double>& v) {
  for (double x : v)
    if (!std::isfinite(x)) return std::nullopt;
  if (v.size() < 6 || !wholeCount(v[5], v.size()) || !(v[1] > 0.0) || !(v[2] > 0.0)) return std::nullopt;
  ExactPattern p;
  p.angle = v[0];
  p.scale = v[1];
  p.space = v[2];
  p.origin = AcGePoint2d(v[3], v[4]);
  std::size_t at = 6;
  for (std::size_t n = static_cast<std::size_t>(v[5]); n > 0; --n) {
    // The dash count may be at most what remains after this family's six values, so `at` never
    // passes the end of the list and the unsigned subtractions cannot wrap.
    if (v.size() - at < 6 || !wholeCount(v[at + 5], v.size() - at - 6)) return std::nullopt;
    AcDbHatch::PatternLine l;
    l.angle = v[at];
    l.baseX = v[at + 1];
    l.baseY = v[at + 2];
    l.offsetX = v[at + 3];
    l.offsetY = v[at + 4];
    const std::size_t dashes = static_cast<std::size_t>(v[at + 5]);
    at += 6;
    l.dashes.assign(v.begin() + static_cast<std::ptrdiff_t>(at), v.begin() + static_cast<std::ptrdiff_t>(at + dashes));
    at += dashes;
    p.lines.push_back(std::move(l));
  }
  if (at != v.size()) return std::nullopt;
  return p;
}

// A missing group gives the fallback and leaves the cursor where it is. That is how optional
// groups are read, but it also means a required one has to be tested with at() first.
double real(Groups& g, int code, double fallback = 0.0) {
  const Group* v = g.take(code);
  return v != nullptr ? v->x : fallback;
}
long integer(Groups& g, int code, long fallback = 0) {
  const Group* v = g.take(code);
  return v != nullptr ? v->integer : fallback;
}
bool point(Groups& g, int code, AcGePoint2d& p) {
  const Group* v = g.take(code);
  if (v == nullptr) return false;
  p.set(v->x, v->y);
  return true;
}

// The end angle `e` made no less than the start `s` by whole turns. Files
// may hold angles of any size: far below, the turns are taken at once, and
// the last few one by one; where a turn no longer changes a number of that
// size, the end is a turn past the start.
double endPastStart(double s, double e) {
  const double below = s - e;
  // Takes most of the turns in one step. With the end 1000 turns below the start, floor(1000 - 32)
  // = 968 turns are added and about 32 remain for the loop, well within its limit of 128. Stopping
  // short keeps rounding in the large step from carrying the end too far.
  if (below > 64 * 2 * kPi) e += std::floor(below / (2 * kPi) - 32) * (2 * kPi);
  // The common case: a start of 350 degrees and an end of 10 need one turn and give 370. An end
  // already at or past the start is left alone.
  for (int turns = 0; e < s && turns < 128; ++turns) e += 2 * kPi;
  return e < s ? s + 2 * kPi : e;
}

// Reads the groups after the edge type, in the order writeDxfEdge() writes them. Null means a
// required group is missing or the values make no curve. The caller owns the result.
AcGeCurve2d* readDxfEdge(Groups& g, int type) {
  switch (type) {
    case AcDbHatch::kLine: {
      AcGePoint2d a, b;
      if (!point(g, 10, a) || !point(g, 11, b)) return nullptr;
      return new AcGeLineSeg2d(a, b);
    }
    case AcDbHatch::kCirArc: {
      AcGePoint2d c;
      if (!point(g, 10, c)) return nullptr;
      const double r = real(g, 40), s = real(g, 50) / kDeg;
      // A missing end angle means a full turn, and a missing direction flag means
      // counterclockwise. Both angles are tested for being finite before endPastStart() does its
      // sums with them.
      double e = real(g, 51, 360.0) / kDeg;
      const bool ccw = integer(g, 73, 1) != 0;
      if (!(r > 0.0) || !std::isfinite(s) || !std::isfinite(e)) return nullptr;
      e = endPastStart(s, e);
      // More than a full turn is cut to one: 0 to 720 degrees becomes 0 to 360.
      if (e - s > 2 * kPi) e = s + 2 * kPi;
      // The reference is always the x axis, as the angles in the file are counted from it. An arc
      // that had another reference comes back as the same curve with different stored angles.
      return new AcGeCircArc2d(c, r, s, e, AcGeVector2d::kXAxis, !ccw);
    }
    case AcDbHatch::kEllArc: {
      AcGePoint2d c, m;
      if (!point(g, 10, c) || !point(g, 11, m)) return nullptr;
      const double ratio = real(g, 40), s = real(g, 50) / kDeg;
      double e = real(g, 51, 360.0) / kDeg;
      const bool ccw = integer(g, 73, 1) != 0;
      const AcGeVector2d major(m.x, m.y);
      if (major.isZeroLength() || !(ratio > 0.0) || !std::isfinite(s) || !std::isfinite(e)) return nullptr;
      e = endPastStart(s, e);
      const AcGeVector2d dir = major.normal();
      // The direction is carried by the minor axis alone: for a major axis along (1, 0) it is (0,
      // 1) when counterclockwise and (0, -1) when clockwise. The angles are used as they stand in
      // both cases.
      const AcGeVector2d minor = ccw ? AcGeVector2d(-dir.y, dir.x) : AcGeVector2d(dir.y, -dir.x);
      return new AcGeEllipArc2d(c, dir, minor, major.length(), major.length() * ratio, s, e);
    }
    case AcDbHatch::kSpline: {
      const long degree = integer(g, 94);
      const bool rational = integer(g, 73) != 0;
      const bool periodic = integer(g, 74) != 0;
      const long nk = integer(g, 95), nc = integer(g, 96);
      // Each knot and each control point takes at least one group, so a count above the groups
      // left cannot be true. Refusing it here avoids long loops over damaged data.
      if (nk < 0 || nc < 0 || static_cast<std::size_t>(nk) > g.left() || static_cast<std::size_t>(nc) > g.left())
        return nullptr;
      AcGeDoubleArray knots, weights;
      AcGePoint2dArray ctrl;
      for (long i = 0; i < nk; ++i) {
        // real() would answer 0.0 for a missing knot and the curve would be built from an invented
        // value, so the presence of the group is tested first.
        if (!g.at(40)) return nullptr;
        knots.append(real(g, 40));
      }
      for (long i = 0; i < nc; ++i) {
        AcGePoint2d p;
        if (!point(g, 10, p)) return nullptr;
        ctrl.append(p);
        weights.append(real(g, 42, 1.0));
      }
      // Fit points and the two tangents are stepped over, since the knots and control points
      // already define the curve. They must still be used up, or the next edge would not find its
      // type at the cursor.
      const long nf = integer(g, 97);
      for (long i = 0; i < nf && g.at(11); ++i) g.skip();
      if (g.at(12)) g.skip();
      if (g.at(13)) g.skip();
      return makeSpline(static_cast<int>(degree), rational, periodic, knots, ctrl, weights);
    }
    default:
      return nullptr;
  }
}

}  // namespace

// Writes the pattern twice: first in the standard groups with scale and angle applied, then as the
// hatch keeps it. dxfInFields() compares the two, so a change to what one of them holds has to be
// matched in that comparison.
Acad::ErrorStatus AcDbHatch::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbHatch");
  filer->writePoint3d(10, AcGePoint3d(0.0, 0.0, mElevation));
  filer->writeVector3d(210, mNormal);
  filer->writeString(2, mPatternName.c_str());
  filer->writeInt16(70, mSolid ? 1 : 0);
  filer->writeInt16(71, mAssociative ? 1 : 0);
  filer->writeInt32(91, static_cast<Adesk::Int32>(mLoops.size()));
  for (const Loop& loop : mLoops) {
    // The polyline flag is added from isPolyline here, because in DXF it is the only thing that
    // tells the two kinds of loop apart.
    filer->writeInt32(92, loop.type | (loop.isPolyline ? kPolyline : 0));
    if (loop.isPolyline) {
      // Bulges are written for all vertices or for none. One nonzero bulge is enough to give each
      // vertex a group 42, with 0.0 on the straight segments, and group 72 tells the reader which
      // case it has.
      bool bulges = false;
      for (int i = 0; i < loop.bulges.length(); ++i) bulges |= loop.bulges[i] != 0.0;
      filer->writeInt16(72, bulges ? 1 : 0);
      filer->writeInt16(73, loop.closed ? 1 : 0);
      filer->writeInt32(93, loop.vertices.length());
      for (int i = 0; i < loop.vertices.length(); ++i) {
        filer->writePoint2d(10, loop.vertices[i]);
        if (bulges) filer->writeDouble(42, i < loop.bulges.length() ? loop.bulges[i] : 0.0);
      }
    } else {
      filer->writeInt32(93, static_cast<Adesk::Int32>(loop.edges.size()));
      for (std::size_t i = 0; i < loop.edges.size(); ++i)
        writeDxfEdge(filer, loop.edgeTypes[static_cast<int>(i)], *loop.edges[i]);
    }
    // Null ids are dropped before counting, so that the count agrees with the ids that follow:
    // three ids with one null among them are written as a count of 2.
    AcDbObjectIdArray ids;
    for (int i = 0; i < loop.ids.length(); ++i)
      if (!loop.ids[i].isNull()) ids.append(loop.ids[i]);
    filer->writeInt32(97, ids.length());
    for (int i = 0; i < ids.length(); ++i) filer->writeObjectId(330, ids[i]);
  }
  filer->writeInt16(75, static_cast<Adesk::Int16>(mStyle));
  filer->writeInt16(76, static_cast<Adesk::Int16>(mPatternType));
  // The pattern's angle, scale and double flag whatever the fill: a solid
  // hatch keeps them too.
  filer->writeDouble(52, mPatternAngle * kDeg);
  // One group serves two meanings: the line spacing for a user defined pattern, the scale for the
  // others. The reader sorts them out by the pattern type.
  filer->writeDouble(41, mPatternType == kUserDefined ? mPatternSpace : mPatternScale);
  filer->writeInt16(77, mPatternDouble ? 1 : 0);
  const std::vector<PatternLine> lines = effectiveLines();
  filer->writeInt16(78, static_cast<Adesk::Int16>(lines.size()));
  for (const PatternLine& l : lines) {
    filer->writeDouble(53, l.angle * kDeg);
    filer->writeDouble(43, l.baseX);
    filer->writeDouble(44, l.baseY);
    filer->writeDouble(45, l.offsetX);
    filer->writeDouble(46, l.offsetY);
    filer->writeInt16(79, static_cast<Adesk::Int16>(l.dashes.size()));
    for (double d : l.dashes) filer->writeDouble(49, d);
  }
  filer->writeInt32(98, mSeeds.length());
  for (int i = 0; i < mSeeds.length(); ++i) filer->writePoint2d(10, mSeeds[i]);
  if (mObjectType == kGradientObject) {
    filer->writeInt32(450, 1);
    filer->writeInt32(451, 0);
    filer->writeInt32(452, mGradientType == kUserDefinedGradient ? 1 : 0);
    filer->writeInt32(453, 0);
    filer->writeDouble(460, mGradientAngle);
    filer->writeDouble(461, 0.0);
    filer->writeInt32(452, 0);
    filer->writeDouble(462, 0.0);
    filer->writeString(470, mGradientName.c_str());
  }
  // What the groups above give only as results: the pattern as the hatch
  // keeps it (its angle in radians, both scales, its origin and the
  // families at scale 1 and angle 0), so that reading rebuilds nothing.
  filer->writeString(kExactPatternCode, kExactPatternMarker);
  filer->writeDouble(kExactValueCode, mPatternAngle);
  filer->writeDouble(kExactValueCode, mPatternScale);
  filer->writeDouble(kExactValueCode, mPatternSpace);
  filer->writeDouble(kExactValueCode, mOrigin.x);
  filer->writeDouble(kExactValueCode, mOrigin.y);
  filer->writeDouble(kExactValueCode, static_cast<double>(mBaseLines.size()));
  for (const PatternLine& l : mBaseLines) {
    // The dash count must stay sixth in each family, just before the dashes: exactPattern() finds
    // the start of the next family from it.
    for (double v : {l.angle, l.baseX, l.baseY, l.offsetX, l.offsetY, static_cast<double>(l.dashes.size())})
      filer->writeDouble(kExactValueCode, v);
    for (double d : l.dashes) filer->writeDouble(kExactValueCode, d);
  }
  return filer->filerStatus();
}

// Works in three stages: the groups are copied into a list, the list is parsed into locals, and
// only then are the hatch's members assigned. An error in the first two leaves those members
// untouched. At the end it is settled whether the families come from the kept pattern or are
// worked back from the standard groups.
Acad::ErrorStatus AcDbHatch::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  std::vector<Group> items;
  es = vlt::db::readDxfSubclass(filer, L"AcDbHatch", [&](const resbuf& rb) {
    Group g;
    g.code = rb.restype;
    // The code's range decides which member of the value union is valid, so only that one is read.
    // A group of some other code is still added, with its code alone, so that the sequence stays
    // as in the file.
    if ((rb.restype >= 10 && rb.restype <= 18) || rb.restype == 210) {
      g.x = rb.resval.rpoint[0];
      g.y = rb.resval.rpoint[1];
      g.z = rb.resval.rpoint[2];
    } else if ((rb.restype >= 40 && rb.restype <= 59) || (rb.restype >= 460 && rb.restype <= 469)) {
      g.x = rb.resval.rreal;
    } else if ((rb.restype >= 90 && rb.restype <= 99) || (rb.restype >= 450 && rb.restype <= 459)) {
      g.integer = rb.resval.rlong;
    } else if ((rb.restype >= 60 && rb.restype <= 79) || (rb.restype >= 170 && rb.restype <= 179)) {
      g.integer = rb.resval.rint;
    } else if (rb.restype == 330) {
      acdbGetObjectId(g.id, rb.resval.rlname);
    } else if ((rb.restype >= 0 && rb.restype <= 9) || rb.restype == 470) {
      g.text = rb.resval.rstring != nullptr ? rb.resval.rstring : L"";
    }
    items.push_back(std::move(g));
  });
  if (es != Acad::eOk) return es;
  auto bad = [&](const wchar_t* what) { return filer->setError(Acad::eBadDxfSequence, L"HATCH: %ls", what); };
  Groups g(std::move(items));
  double elevation = 0.0;
  // These values stand where the file lacks a group. With neither a name nor a fill flag the hatch
  // is a solid one.
  AcGeVector3d normal(0, 0, 1);
  std::wstring name = L"SOLID";
  bool solid = true, assoc = false;
  std::vector<Loop> loops;
  HatchStyle style = kNormal;
  HatchPatternType patType = kPreDefined;
  double angle = 0.0, scale = 1.0;
  bool dbl = false;
  std::vector<PatternLine> lines;
  AcGePoint2dArray seeds;
  bool gradient = false;
  std::wstring gradName;
  long gradType = 0;
  double gradAngle = 0.0;
  std::optional<ExactPattern> exact;
  // Top level groups may come in any order, while the branches with a count use up the whole run
  // that belongs to them. This is what keeps the uses of group 10 apart: vertices and seeds are
  // taken by their own branches, so the one seen here is the elevation point. Each pass takes or
  // skips at least one group, so the loop ends.
  while (!g.done()) {
    if (const Group* v = g.take(10)) {
      elevation = v->z;
    } else if (const Group* v = g.take(210)) {
      normal = vlt::db::sanitizedNormal(AcGeVector3d(v->x, v->y, v->z));
    } else if (const Group* v = g.take(2)) {
      name = v->text;
    } else if (const Group* v = g.take(70)) {
      solid = v->integer != 0;
    } else if (const Group* v = g.take(71)) {
      assoc = v->integer != 0;
    } else if (const Group* v = g.take(91)) {
      const long n = v->integer;
      // Each loop needs at least its type group, so there cannot be more loops than groups left.
      // The vertex, edge and pattern line counts are held to the same bound.
      if (n < 0 || static_cast<std::size_t>(n) > g.left()) return bad(L"loop count beyond the data");
      for (long k = 0; k < n; ++k) {
        Loop loop;
        const Group* t = g.take(92);
        if (t == nullptr) return bad(L"a loop lacks its type");
        loop.type = static_cast<Adesk::Int32>(t->integer);
        // A polyline loop keeps the flag in its type, as one made from vertices does.
        loop.isPolyline = (loop.type & kPolyline) != 0;
        if (loop.isPolyline) {
          const bool bulged = integer(g, 72) != 0;
          loop.closed = integer(g, 73, 1) != 0;
          // The fallback of -1 sets a missing count, which is an error, apart from a count of
          // zero, which is accepted.
          const long nv = integer(g, 93, -1);
          if (nv < 0 || static_cast<std::size_t>(nv) > g.left()) return bad(L"vertex count beyond the data");
          for (long i = 0; i < nv; ++i) {
            AcGePoint2d p;
            if (!point(g, 10, p)) return bad(L"a vertex is missing");
            loop.vertices.append(p);
            // A bulge is stored for each vertex even when the file has none, so the two arrays
            // keep the same length.
            loop.bulges.append(bulged ? real(g, 42) : 0.0);
          }
        } else {
          const long ne = integer(g, 93, -1);
          if (ne < 0 || static_cast<std::size_t>(ne) > g.left()) return bad(L"edge count beyond the data");
          for (long i = 0; i < ne; ++i) {
            const long type = integer(g, 72, -1);
            AcGeCurve2d* edge = readDxfEdge(g, static_cast<int>(type));
            if (edge == nullptr) return bad(L"an edge cannot be read");
            loop.edges.emplace_back(edge);
            loop.edgeTypes.append(static_cast<int>(type));
          }
        }
        const long ni = integer(g, 97);
        // The ids are taken leniently: a count larger than the run of ids ends at the first other
        // group instead of being an error.
        for (long i = 0; i < ni && g.at(330); ++i) loop.ids.append(g.take(330)->id);
        loops.push_back(std::move(loop));
      }
    } else if (const Group* v = g.take(75)) {
      style = v->integer >= 0 && v->integer <= 2 ? static_cast<HatchStyle>(v->integer) : kNormal;
    } else if (const Group* v = g.take(76)) {
      patType = v->integer >= 0 && v->integer <= 2 ? static_cast<HatchPatternType>(v->integer) : kPreDefined;
    } else if (const Group* v = g.take(52)) {
      angle = v->x / kDeg;
    } else if (const Group* v = g.take(41)) {
      // A scale that is zero, negative or not finite is passed over and the earlier value, 1.0 at
      // first, stays. This matters further down, where base points, offsets and dashes are divided
      // by it.
      if (v->x > 0.0 && std::isfinite(v->x)) scale = v->x;
    } else if (const Group* v = g.take(77)) {
      dbl = v->integer != 0;
    } else if (const Group* v = g.take(78)) {
      const long n = v->integer;
      if (n < 0 || static_cast<std::size_t>(n) > g.left()) return bad(L"pattern line count beyond the data");
      for (long k = 0; k < n; ++k) {
        PatternLine l;
        l.angle = real(g, 53) / kDeg;
        l.baseX = real(g, 43);
        l.baseY = real(g, 44);
        l.offsetX = real(g, 45);
        l.offsetY = real(g, 46);
        const long nd = integer(g, 79);
        if (nd < 0 || static_cast<std::size_t>(nd) > g.left()) return bad(L"dash count beyond the data");
        for (long i = 0; i < nd; ++i) l.dashes.push_back(real(g, 49));
        lines.push_back(std::move(l));
      }
    } else if (const Group* v = g.take(98)) {
      const long n = v->integer;
      for (long i = 0; i < n && g.at(10); ++i) {
        AcGePoint2d p;
        point(g, 10, p);
        seeds.append(p);
      }
    } else if (const Group* v = g.take(450)) {
      gradient = v->integer != 0;
    } else if (const Group* v = g.take(452)) {
      gradType = v->integer;
    } else if (const Group* v = g.take(460)) {
      gradAngle = v->x;
    } else if (const Group* v = g.take(470)) {
      gradName = v->text;
    } else if (const Group* v = g.take(kExactPatternCode)) {
      // Text under this code without the marker is not the hatch's own data. It is passed over,
      // and any values after it fall through to the skip at the end.
      if (v->text != kExactPatternMarker) continue;
      std::vector<double> values;
      while (const Group* e = g.take(kExactValueCode)) values.push_back(e->x);
      exact = exactPattern(values);
      // A marked pattern that cannot be unpacked is an error, unlike one that merely disagrees
      // with the standard groups, which is dropped further down.
      if (!exact) return bad(L"the kept pattern does not add up");
    } else {
      g.skip();
    }
  }
  assertWriteEnabled();
  mElevation = elevation;
  mNormal = normal;
  mAssociative = assoc;
  mLoops = std::move(loops);
  mStyle = style;
  mPatternType = patType;
  mPatternName = name;
  mPatternAngle = vlt::db::normalizedAngle(angle);
  mPatternDouble = dbl;
  mPatternScale = 1.0;
  mPatternSpace = 1.0;
  // Undoes the double use of group 41. This waits until all groups are read, since the pattern
  // type may come after the scale.
  if (patType == kUserDefined) mPatternSpace = scale;
  else mPatternScale = scale;
  mOrigin = AcGePoint2d();
  mSeeds = seeds;
  mObjectType = gradient ? kGradientObject : kHatchObject;
  mGradientName = gradName;
  mGradientType = gradType == 1 ? kUserDefinedGradient : kPreDefinedGradient;
  mGradientAngle = gradAngle;
  resetPattern();
  // The fill flag from the file replaces whatever resetPattern() left, so this line has to follow
  // that call.
  mSolid = solid;
  // The kept pattern stands only where the standard groups still say what
  // it gives (a program that changed those and kept the rest changed the
  // pattern).
  if (exact) {
    // The scale is compared exactly because both places are written from the same member; the
    // angle gets a tolerance because one copy went through degrees. If a hatch kept at scale 2
    // arrives with 3 in group 41, the kept pattern is dropped and the standard families are used.
    // For a solid hatch the family counts are not compared.
    const double keptScale = patType == kUserDefined ? exact->space : exact->scale;
    const bool same = keptScale == scale && std::fabs(exact->angle - mPatternAngle) < 1e-9 &&
                      (solid || exact->lines.size() == lines.size());
    if (!same) exact.reset();
  }
  if (exact) {
    mPatternAngle = exact->angle;
    mPatternScale = exact->scale;
    mPatternSpace = exact->space;
    mOrigin = exact->origin;
    if (!solid) mBaseLines = std::move(exact->lines);
  } else if (!solid && !lines.empty()) {
    // Back to the families at scale 1 and angle 0 of the hatch.
    const double s = patType == kUserDefined ? 1.0 : mPatternScale;
    const double ca = std::cos(-mPatternAngle), sa = std::sin(-mPatternAngle);
    mBaseLines.clear();
    for (const PatternLine& l : lines) {
      PatternLine b;
      b.angle = vlt::db::normalizedAngle(l.angle - mPatternAngle);
      // Turns the base point back by the hatch angle and then removes the scale. At 90 degrees and
      // scale 2, a base of (0, 2) becomes (1, 0).
      b.baseX = (l.baseX * ca - l.baseY * sa) / s;
      b.baseY = (l.baseX * sa + l.baseY * ca) / s;
      // The offset is turned back by the line's whole angle, not just the hatch's, because the
      // kept form measures it along and across the line itself. At scale 2, a line at 90 degrees
      // with offset (-0.25, 0) gives (0, 0.125): no shift along the line and 0.125 between lines.
      const double cl = std::cos(-l.angle), sl = std::sin(-l.angle);
      b.offsetX = (l.offsetX * cl - l.offsetY * sl) / s;
      b.offsetY = (l.offsetX * sl + l.offsetY * cl) / s;
      for (double d : l.dashes) b.dashes.push_back(d / s);
      mBaseLines.push_back(std::move(b));
    }
  }
  // Comes last because it needs the loops, the families and the fill flag in their final state.
  // What is returned is the filer's status, so the outcome of this call does not show in it.
  if (!mSolid) evaluateHatch();
  return filer->filerStatus();
}

// Edges as text lines (the region's DXF data).

namespace vlt::db::hatch {

namespace {
void put(std::wstring& out, double v) {
  wchar_t buf[40];
  // Seventeen significant digits are enough for a double to come back unchanged. The leading space
  // parts the numbers from each other and from the kind letter.
  std::swprintf(buf, 40, L" %.17g", v);
  out += buf;
}
}  // namespace

// Gives a letter for the kind followed by plain numbers: a line from (0, 0) to (1, 0.5) becomes "L
// 0 0 1 0.5". The letter is chosen by the curve's own class. edgeFromText() finds the values by
// position, so their order here is part of the format.
std::wstring edgeText(int type, const AcGeCurve2d& edge) {
  std::wstring out;
  switch (edge.type()) {
    case AcGe::kLineSeg2d: {
      const auto& l = static_cast<const AcGeLineSeg2d&>(edge);
      out = L"L";
      for (double v : {l.startPoint().x, l.startPoint().y, l.endPoint().x, l.endPoint().y}) put(out, v);
      break;
    }
    case AcGe::kCircArc2d: {
      const auto& a = static_cast<const AcGeCircArc2d&>(edge);
      out = L"A";
      for (double v : {a.center().x, a.center().y, a.radius(), a.startAng(), a.endAng(), a.refVec().x, a.refVec().y,
                       a.isClockWise() ? 1.0 : 0.0})
        put(out, v);
      break;
    }
    case AcGe::kEllipArc2d: {
      const auto& e = static_cast<const AcGeEllipArc2d&>(edge);
      out = L"E";
      for (double v : {e.center().x, e.center().y, e.majorAxis().x, e.majorAxis().y, e.minorAxis().x, e.minorAxis().y,
                       e.majorRadius(), e.minorRadius(), e.startAng(), e.endAng()})
        put(out, v);
      break;
    }
    default: {
      const auto& sp = static_cast<const AcGeNurbCurve2d&>(edge);
      int degree = 0;
      bool rational = false, periodic = false;
      AcGeKnotVector knots;
      AcGePoint2dArray ctrl;
      AcGeDoubleArray weights;
      sp.getDefinitionData(degree, rational, periodic, knots, ctrl, weights);
      out = L"S";
      // Degree, the two flags and the knot count come first, then the knots, the control point
      // count, and x, y and weight for each point. A curve that is not rational gets weights of
      // 1.0, so each point takes three numbers.
      for (double v : {double(degree), rational ? 1.0 : 0.0, periodic ? 1.0 : 0.0, double(knots.length())}) put(out, v);
      for (int i = 0; i < knots.length(); ++i) put(out, knots[i]);
      put(out, ctrl.length());
      for (int i = 0; i < ctrl.length(); ++i) {
        put(out, ctrl[i].x);
        put(out, ctrl[i].y);
        put(out, rational && i < weights.length() ? weights[i] : 1.0);
      }
      break;
    }
  }
  (void)type;
  return out;
}

// Reverses edgeText(). It returns a new curve that the caller owns, or null if the text does not
// fit its letter. The type is to be used only when a curve is returned, since it is not set on
// every path.
AcGeCurve2d* edgeFromText(const std::wstring& text, int& type) {
  std::vector<double> v;
  const wchar_t* p = text.c_str() + (text.empty() ? 0 : 1);
  while (*p != 0) {
    wchar_t* end = nullptr;
    const double d = std::wcstod(p, &end);
    // Parsing stops at the first thing that is not a number. That alone is no error; the count of
    // values tested below decides whether the text is accepted.
    if (end == p) break;
    // wcstod also accepts words such as "inf" and "nan", so these are refused here. The checks
    // below can then rely on finite values.
    if (!std::isfinite(d)) return nullptr;
    v.push_back(d);
    p = end;
  }
  const wchar_t kind = text.empty() ? 0 : text[0];
  if (kind == L'L' && v.size() == 4) {
    type = AcDbHatch::kLine;
    return new AcGeLineSeg2d(AcGePoint2d(v[0], v[1]), AcGePoint2d(v[2], v[3]));
  }
  if (kind == L'A' && v.size() == 8) {
    const AcGeVector2d ref(v[5], v[6]);
    if (!(v[2] > 0.0) || !(v[4] >= v[3]) || ref.isZeroLength()) return nullptr;
    type = AcDbHatch::kCirArc;
    return new AcGeCircArc2d(AcGePoint2d(v[0], v[1]), v[2], v[3], v[4], ref.normal(), v[7] != 0.0);
  }
  if (kind == L'E' && v.size() == 10) {
    const AcGeVector2d major(v[2], v[3]), minor(v[4], v[5]);
    if (major.isZeroLength() || minor.isZeroLength() || !(v[6] > 0.0) || !(v[7] > 0.0)) return nullptr;
    type = AcDbHatch::kEllArc;
    return new AcGeEllipArc2d(AcGePoint2d(v[0], v[1]), major.normal(), minor.normal(), v[6], v[7], v[8], v[9]);
  }
  if (kind == L'S' && v.size() >= 4) {
    const double nk = v[3];
    if (nk < 0 || nk > static_cast<double>(v.size())) return nullptr;
    const std::size_t k = static_cast<std::size_t>(nk);
    // Makes sure that the control point count, which stands right after the knots at index 4 + k,
    // exists before it is read.
    if (v.size() < 5 + k) return nullptr;
    AcGeDoubleArray knots;
    for (std::size_t i = 0; i < k; ++i) knots.append(v[4 + i]);
    const double nc = v[4 + k];
    // The total must come out exactly. For a cubic with 8 knots and 4 control points that is 5 + 8
    // + 3 * 4 = 25 numbers; one more or one fewer is refused, which keeps every index in the loop
    // below within the list.
    if (nc < 0 || v.size() != 5 + k + 3 * static_cast<std::size_t>(nc)) return nullptr;
    AcGePoint2dArray ctrl;
    AcGeDoubleArray weights;
    for (std::size_t i = 0; i < static_cast<std::size_t>(nc); ++i) {
      ctrl.append(AcGePoint2d(v[5 + k + 3 * i], v[6 + k + 3 * i]));
      weights.append(v[7 + k + 3 * i]);
    }
    type = AcDbHatch::kSpline;
    return makeSpline(static_cast<int>(v[0]), v[1] != 0.0, v[2] != 0.0, knots, ctrl, weights);
  }
  return nullptr;
}

}  // namespace vlt::db::hatch
