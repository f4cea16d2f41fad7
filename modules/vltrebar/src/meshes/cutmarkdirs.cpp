// The directions of cut marks where a cut curve crosses a bar.
#include "db/dbapserv.h"
#include "db/dbpl.h"
#include "db/dbunits.h"
#include "ge/plane.h"
#include "vlt_assert/status_check.h"
#include "vltbase/drawscaler.h"
#include "vltbase/gl.h"
#include "vltbase/polygeom.h"
#include "vltrebar/meshgeometry.h"
#include "vltrebar/meshlayout.h"
#include "constants.h"

#include <cmath>
#include <cstring>
#include <typeinfo>

namespace {

using vlt::rebar::constants::kHalfPi;
using vlt::rebar::constants::kPi;
using vlt::rebar::constants::kQuarterPi;
using vlt::rebar::constants::kTolerance;
// Enough parameters to find a direction on any cut that has one.
constexpr int kMostParams = 1000;

bool cutmarkdirsSamePoint(const AcGePoint3d& a, const AcGePoint3d& b) {
  return EQUAL(a.x, b.x, kTolerance) && EQUAL(a.y, b.y, kTolerance) && EQUAL(a.z, b.z, kTolerance);
}

// The result keeps its length and is near zero for a vector along the plane's normal: (1, 2, 3) on
// a plane with normal z gives (1, 2, 0). The search in vlt_calcCutMarkDir tests for exactly that.
AcGeVector3d inPlane(const AcGeVector3d& v, const AcGePlane& plane) {
  const AcGeVector3d n = plane.normal();
  return v - n * v.dotProduct(n);
}

// The cut line's values its caller keeps for this cut line, if any.
VLT_CCutLineDerivs* keptFor(const AcDbCurve* cut, const VLT_CBarDerivAtPoint* barAtPoint) {
  // Matches by address, not by shape: values kept for another curve give null, and the callers
  // then ask the curve itself.
  if (barAtPoint == nullptr || barAtPoint->cutLine == nullptr) return nullptr;
  VLT_CCutLineDerivs* kept = barAtPoint->cutLine;
  return static_cast<const AcDbCurve*>(&kept->cut()) == cut ? kept : nullptr;
}

AcGeVector3d slashReferenceFor(const AcGeVector3d& normal) {
  // The normal's arbitrary x axis turned 45 degrees about it; for normal z that is (0.707, 0.707,
  // 0) before the change from UCS to WCS.
  AcGeVector3d ref = vlt_GetArbitraryXAxis(normal);
  ref.rotateBy(kQuarterPi, normal);
  return acdbUcs2Wcs(ref);
}

}  // namespace

// Ends and piece count are read once here, so the cut line must not change while this object is in
// use. Only an exact AcDbPolyline counts as plain; a derived class may answer derivatives its own
// way.
VLT_CCutLineDerivs::VLT_CCutLineDerivs(const AcDbPolyline& cut)
    : m_cut(cut), m_plain(typeid(cut) == typeid(AcDbPolyline)) {
  cut.getStartPoint(m_start);
  cut.getEndPoint(m_end);
  const unsigned verts = cut.numVerts();
  // Four vertices make four pieces when closed, since the last joins the first, and three when
  // open. With no pieces, firstDeriv passes each query to the curve.
  m_pieces = verts < 2 ? 0 : cut.isClosed() ? verts : verts - 1;
  m_derivs.resize(m_pieces);
  // State of each piece: 0 not looked at, 1 straight but not worked out, 2 arc, 3 straight with
  // its derivative in m_derivs.
  m_known.assign(m_pieces, 0);
}

// A straight piece has one derivative along its whole length, so it is worked out once at the
// piece's start and handed out again; an arc's changes with the parameter and is asked for each
// time. m_workedOut counts the queries passed on to the curve.
Acad::ErrorStatus VLT_CCutLineDerivs::firstDeriv(double param, AcGeVector3d& d) {
  // Off the pieces (or not a number) and on an arc, the cut line answers.
  if (!m_plain || m_pieces == 0 || !(param >= 0.0 && param <= static_cast<double>(m_pieces))) {
    ++m_workedOut;
    return m_cut.getFirstDeriv(param, d);
  }
  unsigned i = static_cast<unsigned>(std::floor(param));
  // The end parameter is allowed above but would index one past the last piece: with three pieces,
  // 3.0 belongs to piece 2.
  if (i >= m_pieces) i = m_pieces - 1;
  char& known = m_known[i];
  if (known == 0) known = m_cut.segType(i) == AcDbPolyline::kArc ? 2 : 1;
  if (known == 2) {
    ++m_workedOut;
    return m_cut.getFirstDeriv(param, d);
  }
  if (known == 1) {
    ++m_workedOut;
    const Acad::ErrorStatus es = m_cut.getFirstDeriv(static_cast<double>(i), m_derivs[i]);
    if (es != Acad::eOk) {
      // Back to unknown, so a failed derivative is not handed out later and the next call tries
      // again.
      known = 0;
      return es;
    }
    known = 3;
  }
  d = m_derivs[i];
  return Acad::eOk;
}

// Goes through the parameter so that a point on a straight piece can use the kept derivative; if
// the point has no parameter, d stays as it was.
Acad::ErrorStatus VLT_CCutLineDerivs::firstDerivAt(const AcGePoint3d& point, AcGeVector3d& d) {
  if (!m_plain) {
    ++m_workedOut;
    return m_cut.getFirstDeriv(point, d);
  }
  double param = 0.0;
  const Acad::ErrorStatus es = m_cut.getParamAtPoint(point, param);
  return es != Acad::eOk ? es : firstDeriv(param, d);
}

// Keeps one normal's result only. The returned reference changes with the next call for another
// normal, so copy it if it must last.
const AcGeVector3d& VLT_CCutLineDerivs::slashReference(const AcGeVector3d& normal) {
  // Told by the bits: a zero's sign reaches the arbitrary axis.
  if (!m_hasReference || std::memcmp(&normal, &m_referenceNormal, sizeof normal) != 0) {
    m_reference = slashReferenceFor(normal);
    m_referenceNormal = normal;
    m_hasReference = true;
  }
  return m_reference;
}

// Returns 1 when the bar runs near the slash reference and 2 otherwise, which includes null input
// and failed derivatives. barAtPoint brings in a parameter already looked up and takes back the
// bar's derivative for vlt_turnCutMarkDir.
int vlt_calcCutMarkDir(const AcGePoint3d& pt, const AcDbCurve* cut, const AcDbPolyline* bar, AcGeVector3d& dir,
                       AcGeVector3d* bisector, const AcGeVector3d& normal, AcGeVector3d& dirUcs, int* inUcs,
                       VLT_CBarDerivAtPoint* barAtPoint) {
  if (cut == nullptr || bar == nullptr) return 2;
  VLT_CCutLineDerivs* kept = keptFor(cut, barAtPoint);
  const AcGeVector3d ref = kept != nullptr ? kept->slashReference(normal) : slashReferenceFor(normal);
  AcGePlane plane;
  AcDb::Planarity planarity = AcDb::kNonPlanar;
  VLT_ASSERT_STATUS(bar->getPlane(plane, planarity));

  const auto* polyline = AcDbPolyline::cast(cut);
  AcGePoint3d start;
  AcGePoint3d end;
  if (kept != nullptr) {
    start = kept->start();
    end = kept->end();
  } else {
    cut->getStartPoint(start);
    cut->getEndPoint(end);
  }
  // A curve whose ends coincide may give no direction from its ends, so the line from there to the
  // point is tried first.
  bool chord = (polyline == nullptr || polyline->numVerts() == 2) && cutmarkdirsSamePoint(start, end) &&
               !cutmarkdirsSamePoint(pt, start);
  bool ucs = false;
  // Walks the cut's whole parameters until a derivative has length within the bar's plane; a piece
  // perpendicular to that plane gives none.
  for (int param = 0; param < kMostParams; ++param) {
    if (chord) {
      dir = pt - start;
      ucs = true;
      if (inUcs != nullptr) *inUcs = 1;
      // A chord that vanishes in the bar's plane falls back to the cut's
      // derivatives.
      chord = false;
    } else if ((kept != nullptr ? kept->firstDeriv(static_cast<double>(param), dir)
                                : cut->getFirstDeriv(static_cast<double>(param), dir)) != Acad::eOk) {
      dirUcs = dir;
      return 2;
    }
    dir = inPlane(dir, plane);
    dirUcs = dir;
    if (ucs || (inUcs != nullptr && *inUcs != 0)) dirUcs = acdbWcs2Ucs(dir);
    if (dir.length() > kTolerance) break;
  }
  if (dir.length() > kTolerance) dir = dir.normal();
  if (dirUcs.length() > kTolerance) dirUcs = dirUcs.normal();
  AcGePoint3d scaled = pt;
  if (!EQUAL(VLT_CDrawScaler::getScaleFactor(), 1.0, kTolerance)) scaled.transformBy(VLT_CDrawScaler::getScaleMatrix());
  AcGeVector3d d;
  const bool asked = barAtPoint != nullptr && barAtPoint->paramAsked;
  // Once the caller has looked for the parameter, its failure counts as no derivative at the point
  // and the search is not repeated.
  const bool atPoint = asked ? barAtPoint->paramFound && bar->getFirstDeriv(barAtPoint->param, d) == Acad::eOk
                             : bar->getFirstDeriv(pt, d) == Acad::eOk;
  if (barAtPoint != nullptr) {
    // Stored before the scaled point is tried, so found speaks for the unscaled point alone.
    barAtPoint->derivative = d;
    barAtPoint->found = atPoint;
  }
  if (!atPoint && bar->getFirstDeriv(scaled, d) != Acad::eOk) return 2;
  // The bar's direction on either side of the point: its one derivative
  // there, so the slash is measured against it once.
  const AcGeVector3d d2 = d;
  const double a = ref.angleTo(d);
  // The limits are 30 and 150 degrees, as a bar has no preferred sense: 20 and 160 degrees both
  // give 1, 45 gives 2.
  const int result = a < 0.523598776 || a > 2.617993877589793 ? 1 : 2;
  if (bisector != nullptr && d.length() > kTolerance && d2.length() > kTolerance)
    getHalfAngleDir(d, normal, bisector, d2);
  return result;
}

// With barAtPoint, call vlt_calcCutMarkDir for the same point first, as its stored derivative is
// reused here.
void vlt_turnCutMarkDir(const AcDbCurve* cut, const AcDbPolyline* bar, const AcGePoint3d& pt, AcGeVector3d& dir,
                        const VLT_CBarDerivAtPoint* barAtPoint) {
  if (cut == nullptr || bar == nullptr) return;
  AcGeVector3d db;
  AcGeVector3d dc;
  if (barAtPoint != nullptr && barAtPoint->found)
    db = barAtPoint->derivative;
  else
    bar->getFirstDeriv(pt, db);
  if (VLT_CCutLineDerivs* kept = keptFor(cut, barAtPoint))
    kept->firstDerivAt(pt, dc);
  else
    cut->getFirstDeriv(pt, dc);
  double bulge = 0.0;
  VLT_ASSERT_STATUS(bar->getBulgeAt(0, bulge));
  if (bulge > 0.0) {
    double a = db.angleTo(dc);
    double e = 0.0;
    // Halves the larger angle between bar and cut, measured from the bar: 100 degrees turns by 50,
    // while 60 becomes 120 and turns by 120 / 2 + 60 = 120.
    if (a < 1.5882496193148399) {
      e = a;
      a = kPi - a;
    }
    dir = db.length() > kTolerance ? db.normal() : db;
    dir.rotateBy(a / 2.0 + e, AcGeVector3d::kZAxis);
    return;
  }
  dir = dc;
  dir.rotateBy(kQuarterPi, AcGeVector3d::kZAxis);
  const double angle = AcGeVector3d::kXAxis.angleTo(dir, AcGeVector3d::kZAxis);
  // Brings the mark into the first or third quadrant, so marks lean the same way: 120 degrees
  // becomes 210, and 300 becomes 30.
  if ((angle > kHalfPi && angle < kPi) || angle > 4.71238898038469) dir.rotateBy(kHalfPi, AcGeVector3d::kZAxis);
  const double toBar = dir.angleTo(db);
  // Within 15 degrees of the bar's line, in either sense, the mark would nearly merge with the
  // bar, so it is turned square to its former direction.
  if (toBar < 0.2617993877991494 || toBar > 2.8797932657906435) dir.rotateBy(kHalfPi, AcGeVector3d::kZAxis);
}
