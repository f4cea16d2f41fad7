// The inserted steel section's drawing and snaps from its record list: a
// solid profile's contours (drawn as their section polygons draw, searched
// on section polygons), circles and centre marks, a thin-walled profile's
// plates (as section panels), each built anew for the drawing or the
// search and discarded.
#include "common/shadedregion.h"
#include "common/status.h"
#include "insertedsteelsection/steelrecords.h"
#include "vltmodulekit/guard.h"
#include "vltsection/framecontext.h"
#include "vltsection/insertedsteelsection.h"
#include "vltsection/sectionpanel.h"
#include "vltsection/sectionpolygon.h"

#include "db/dbpl.h"
#include "vltgeometry/geomcurve.h"
#include "vltgeometry/geomutils.h"

#include <vector>

namespace {

using vlt::ck::reportStatus;
using vlt::ck::steel::Record;

const wchar_t* const kThick = L"StahlprofilDick";
const wchar_t* const kThin = L"StahlprofilD\u00fcnn";
constexpr Adesk::UInt16 kRed = 1;

double unitFactor() {
  VLT_CKDbxArxProtExt* ext = VLT_CKDbxArxProtExt::getProtExt();
  return ext != nullptr ? ext->getUnitFactor() : 1.0;
}

// Walks the records in order: each completed contour (a vertex whose code
// has bit 7, or that meets the contour's first point once it holds two)
// goes as its points to `contour`; the closing vertex is not kept, points
// of an open contour at the end are dropped. Records of other kinds go to
// `other`.
template <class Contour, class Other>
void walkThick(const std::vector<Record>& records, Contour&& contour, Other&& other) {
  AcGePoint2dArray points;
  for (const Record& r : records) {
    if (r.kind != vlt::ck::steel::kVertex) {
      other(r);
      continue;
    }
    const bool closes = r.endsContour() || (points.length() > 1 && r.first.isEqualTo(points[0]));
    if (!closes) {
      points.append(r.first);
      continue;
    }
    contour(points);
    points.setLogicalLength(0);
  }
}

// The selection marker of a structural area's first segment, which a
// section polygon keeps.
constexpr Adesk::LongPtr kFirstSegmentMarker = 2;

// Draws a contour as the segments of its section polygon draw, without
// making the polygon: the closed outline through the points taken apart
// into its pieces, each piece that meets the end of the one kept before it
// kept and drawn in red under the marker of its place, the marker after the
// last one left set.
void drawContour(AcGiWorldDraw& wd, const AcGePoint2dArray& points) {
  AcDbPolyline outline;
  for (int i = 0; i < points.length(); ++i)
    reportStatus(outline.addVertexAt(static_cast<unsigned>(i), points[i], 0, -1, -1));
  outline.setClosed(Adesk::kTrue);
  vlt::geom::CurveQueue curves;
  vlt::geom::extractCurves(&outline, curves);
  AcGiSubEntityTraits& traits = wd.subEntityTraits();
  const Adesk::UInt16 colour = traits.color();
  traits.setColor(kRed);
  AcGePoint3d end;
  std::size_t kept = 0;
  for (const std::shared_ptr<AcDbCurve>& curve : curves) {
    // A kind a segment does not wrap leaves it empty: it draws nothing and
    // its ends are the origin.
    const bool wrapped = vlt::geom::typeFromCurve(curve.get()) != vlt::geom::CT_LAST;
    AcGePoint3d start;
    if (wrapped) curve->getStartPoint(start);
    if (kept > 0 && !start.isEqualTo(end, vlt::geom::gTol())) continue;
    end = AcGePoint3d();
    if (wrapped) curve->getEndPoint(end);
    traits.setSelectionMarker(kFirstSegmentMarker + static_cast<Adesk::LongPtr>(kept));
    ++kept;
    if (wrapped) curve->worldDraw(&wd);
  }
  traits.setSelectionMarker(kFirstSegmentMarker + static_cast<Adesk::LongPtr>(kept));
  traits.setColor(colour);
}

// Each plate record as a red panel handed to `plate`.
template <class Plate>
void walkThin(const std::vector<Record>& records, Plate&& plate) {
  for (const Record& r : records) {
    if (r.kind != vlt::ck::steel::kPlate) continue;
    VLT_CKsectionPanel panel(r.bytes, AcGePoint3d(r.first.x, r.first.y, 0), AcGePoint3d(r.second.x, r.second.y, 0),
                             r.thickness);
    reportStatus(panel.setColorIndex(kRed));
    plate(panel);
  }
}

}  // namespace

Adesk::Boolean VLT_CKinsertedSteelSection::subWorldDraw(AcGiWorldDraw* wd) {
  if (wd == nullptr) return Adesk::kFalse;
  vlt::kit::shieldedVoid([&] {
    const bool shaded = vlt::ck::isShadedRegen(*wd);
    wd->geometry().pushModelTransform(m_matTransformation);
    if (m_strSteelSectionType == kThick) {
      if (!shaded || !vlt::ck::drawShadedRegion(*wd, *this, L"Global")) worldDrawThickSteelSection(wd);
    } else if (m_strSteelSectionType == kThin) {
      worldDrawThinSteelSection(wd);
    }
    wd->geometry().popModelTransform();
  });
  return Adesk::kFalse;
}

void VLT_CKinsertedSteelSection::worldDrawThickSteelSection(AcGiWorldDraw* wd) {
  if (wd == nullptr) return;
  const VLT_CKframeContext context(this);
  const double s = 0.15 * context.scale;
  const double u = unitFactor();
  walkThick(
      vlt::ck::steel::unpack(m_ckBlob), [&](const AcGePoint2dArray& points) { drawContour(*wd, points); },
      [&](const Record& r) {
        const AcGePoint3d centre(r.first.x, r.first.y, 0);
        if (r.kind == vlt::ck::steel::kCentreMark) {
          if (VLT_CKDbxArxProtExt* ext = VLT_CKDbxArxProtExt::getProtExt()) ext->onWorldDraw(this, wd);
          wd->geometry().circle(centre, s, context.normal);
          for (const AcGeVector3d& e : {AcGeVector3d::kXAxis, AcGeVector3d::kYAxis}) {
            AcGePoint3d stroke[2] = {centre - s * e, centre + s * e};
            stroke[0].transformBy(context.transform);
            stroke[1].transformBy(context.transform);
            wd->geometry().polyline(2, stroke);
          }
        } else if (r.kind == vlt::ck::steel::kCircle && u != 0.0) {
          wd->geometry().circle(centre, r.radius / u, context.normal);
        }
      });
}

void VLT_CKinsertedSteelSection::worldDrawThinSteelSection(AcGiWorldDraw* wd) {
  if (wd == nullptr) return;
  walkThin(vlt::ck::steel::unpack(m_ckBlob), [&](VLT_CKsectionPanel& panel) { wd->geometry().draw(&panel); });
}

Acad::ErrorStatus VLT_CKinsertedSteelSection::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker,
                                                                const AcGePoint3d& pick, const AcGePoint3d& last,
                                                                const AcGeMatrix3d& view,
                                                                AcGePoint3dArray& snapPoints, AcDbIntArray& geomIds,
                                                                const AcGeMatrix3d&) const {
  assertReadEnabled();
  if (m_strSteelSectionType == kThick) return subGetOsnapPointsThick(mode, marker, pick, last, view, snapPoints, geomIds);
  if (m_strSteelSectionType == kThin) return subGetOsnapPointsThin(mode, marker, pick, last, view, snapPoints, geomIds);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CKinsertedSteelSection::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker,
                                                                const AcGePoint3d& pick, const AcGePoint3d& last,
                                                                const AcGeMatrix3d& view,
                                                                AcGePoint3dArray& snapPoints,
                                                                AcDbIntArray& geomIds) const {
  return subGetOsnapPoints(mode, marker, pick, last, view, snapPoints, geomIds, AcGeMatrix3d::kIdentity);
}

Acad::ErrorStatus VLT_CKinsertedSteelSection::subGetOsnapPointsThick(AcDb::OsnapMode mode, Adesk::GsMarker marker,
                                                                     const AcGePoint3d& pick, const AcGePoint3d& last,
                                                                     const AcGeMatrix3d& view,
                                                                     AcGePoint3dArray& snapPoints,
                                                                     AcDbIntArray& geomIds) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    walkThick(
        vlt::ck::steel::unpack(m_ckBlob),
        [&](AcGePoint2dArray& points) {
          // A red polygon of type "StahlprofilDick".
          VLT_CKsectionPolygon polygon(points, m_nSubElemIndex);
          reportStatus(polygon.setColorIndex(kRed));
          polygon.setElemType(kThick);
          reportStatus(polygon.transformBy(m_matTransformation));
          polygon.getOsnapPoints(mode, marker, pick, last, view, snapPoints, geomIds);
        },
        [](const Record&) {});
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CKinsertedSteelSection::subGetOsnapPointsThin(AcDb::OsnapMode mode, Adesk::GsMarker marker,
                                                                    const AcGePoint3d& pick, const AcGePoint3d& last,
                                                                    const AcGeMatrix3d& view,
                                                                    AcGePoint3dArray& snapPoints,
                                                                    AcDbIntArray& geomIds) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    walkThin(vlt::ck::steel::unpack(m_ckBlob), [&](VLT_CKsectionPanel& panel) {
      reportStatus(panel.transformBy(m_matTransformation));
      panel.VLT_SegmentedCurve::subGetOsnapPoints(mode, marker, pick, last, view, snapPoints, geomIds);
    });
    return Acad::eOk;
  });
}
