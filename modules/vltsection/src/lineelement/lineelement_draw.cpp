// The line elements' drawing: the section view (label and direction
// arrow) and the filled outlines of bands.
#include <cstring>
#include <memory>

#include "common/sectionpoint.h"
#include "db/dbents.h"
#include "db/dbapserv.h"
#include "db/dbmain.h"
#include "db/dbpl.h"
#include "db/dbregion.h"
#include "gi/gidraw.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/systemmanager.h"
#include "vltgeometry/acaddraw.h"
#include "vltgeometry/drawhelpers.h"
#include "vltgeometry/geomutils.h"
#include "vltgeometry/settings.h"
#include "vltmodulekit/guard.h"
#include "vltsection/framecontext.h"
#include "vltsection/lineelement.h"
#include "vltsection/protext.h"

namespace vlt::ck {

namespace {

// The switch of the visual settings that shows the direction arrows.
constexpr unsigned kShowArrows = 210;
constexpr const wchar_t* kBandMaterial = L"Veltrane_StructuralArea";
constexpr double kTolerance = 2.220446049250313e-10;

// Averages x and y and drops the height: (0, 0, 5) and (4, 2, 5) give (2, 1, 0).
AcGePoint3d midpointInPlane(const AcGePoint3d& a, const AcGePoint3d& b) {
  return AcGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, 0);
}

}  // namespace

double SectionLineElement::unitFactor() {
  VLT_CKDbxArxProtExt* ext = VLT_CKDbxArxProtExt::getProtExt();
  return ext != nullptr ? ext->getUnitFactor() : 1.0;
}

void SectionLineElement::drawSectionView(AcGiViewportDraw* vd, const SectionView& view) {
  if (vd == nullptr) return;
  vlt::kit::shieldedVoid([&] {
    std::shared_ptr<vlt::System> system = point::sectionSystem(*this);
    if (!system) return;
    VLT_CKDbxArxProtExt* ext = VLT_CKDbxArxProtExt::getProtExt();
    // This notice goes out before the frame and the record are checked, so an element with an
    // empty record sends it too. The other kind waits until drawSectionParts has passed both
    // checks.
    if (ext != nullptr && view.notice == SectionView::Notice::AtStart) ext->onViewportDraw(this, vd);
    VLT_DOZTransactionManager manager(database());
    vlt::AcadViewportDraw draw(*vd, *this);
    drawSectionParts(draw, *system, view, [&] {
      // The pointer needs no test here, because drawSectionParts returns before this callback when
      // there is no extension.
      if (view.notice == SectionView::Notice::WithRecord) ext->onViewportDraw(this, vd);
    });
  });
}

void SectionLineElement::saveSectionView(AcGiWorldDraw* mode, const SectionView& view) {
  if (mode == nullptr) return;
  vlt::kit::shieldedVoid([&] {
    // The element's own geometry is drawn first, ahead of the system lookup, so it is saved even
    // if no section system is found.
    subWorldDraw(mode);
    std::shared_ptr<vlt::System> system = point::sectionSystem(*this);
    if (!system) return;
    VLT_DOZTransactionManager manager(database());
    vlt::AcadCommonDraw draw(*mode, *this);
    // The empty callback means that a view asking for the notice with the record gets none while
    // saving.
    drawSectionParts(draw, *system, view, [] {});
  });
}

void SectionLineElement::drawSectionParts(vlt::AcadCommonDraw& draw, const vlt::System& system,
                                          const SectionView& view, const std::function<void()>& recordNotice) {
  const VLT_CKframeContext context(this);
  const bool showLabel = system.visSettings().isOn(view.labelSwitch);
  // A highlighted element shows its direction whatever the switch says; highlightAs sets the flag
  // and queues the regeneration.
  const bool showArrow = system.visSettings().isOn(kShowArrows) || m_bHighlighted;
  if (VLT_CKDbxArxProtExt::getProtExt() == nullptr || !context.frameOpened) return;
  if (m_ckBlob.size() == 0) return;
  const vlt::Blob record = m_ckBlob;
  recordNotice();

  const AcGePoint3d p = startPoint();
  const AcGePoint3d q = endPoint();
  const double length = p.distanceTo(q);
  const double s = context.scale;
  // Short lines get smaller marks. With a scale of 2, a line of length 10 gives size 1 and one of
  // length 2 gives 0.5; at length 4 both branches give 1, so there is no jump. The text is half
  // that size.
  const double size = length < 2 * s ? length / 4 : s / 2;
  draw.textSize(size / 2);
  const AcGePoint3d middle = midpointInPlane(p, q);

  if (showLabel) {
    // Runs whenever the label is switched on, even if the record holds no name and no text
    // follows.
    if (view.beforeLabel) view.beforeLabel(record);
    if (point::holdsName(record)) {
      const std::wstring name = point::convertedName(record);
      draw.text(middle, view.label ? view.label(name, record) : name);
    }
  }
  if (view.arrow == SectionView::Arrow::None || !showArrow) return;
  if (view.hidesArrow && view.hidesArrow(record)) return;
  // A line without length has no direction to normalize. The label has already been drawn by now
  // and stays.
  if (length <= kTolerance) return;
  const AcGeVector3d d = (q - p).normal();
  // The shaft covers the second quarter of the line: from (0, 0) to (8, 0) it runs from x = 2 to x
  // = 4, where the head sits.
  if (view.arrow == SectionView::Arrow::ShaftAndHead) draw.line(midpointInPlane(p, middle), middle);
  vlt::drawArrowHead(draw, middle, d, d.perpVector(), size);
}

// Returns five points, the first repeated to close the outline. For (0, 0) to (10, 0) and width 2,
// n is (0, -1, 0) and the corners are (0, -1), (10, -1), (10, 1) and (0, 1). A line without length
// or parallel to z has a near-zero n, so the band collapses onto the line.
std::vector<AcGePoint3d> SectionLineElement::bandOutline(double width) const {
  const AcGePoint3d p = startPoint();
  const AcGePoint3d q = endPoint();
  AcGeVector3d n = (q - p).crossProduct(AcGeVector3d::kZAxis);
  if (n.length() > kTolerance) n.normalize();
  const AcGeVector3d half = n * (width / 2);
  return {p + half, q + half, q - half, p - half, p + half};
}

void SectionLineElement::drawFilledOutline(AcGiWorldDraw* wd, const std::vector<AcGePoint3d>& outline) const {
  const AcGiRegenType regen = wd->regenType();
  if (regen == kAcGiHideOrShadeCommand || regen == kAcGiRenderCommand) {
    AcDbPolyline border;
    // Leaves out the repeated last point, since the polyline is closed by its flag: five points
    // give four vertices. Writing i + 1 on the left also avoids an unsigned wrap for an empty
    // outline.
    for (unsigned i = 0; i + 1 < outline.size(); ++i)
      border.addVertexAt(i, AcGePoint2d(outline[i].x, outline[i].y), 0, -1, -1);
    border.setClosed(Adesk::kTrue);
    // The region is owned here and freed after drawing. If none can be made, control falls through
    // to the plain outline below.
    if (std::unique_ptr<AcDbRegion> region(vlt::geom::createRegion(border)); region) {
      AcDbDatabase* db = database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase();
      const AcDbObjectId material = vlt::getMaterialId(kBandMaterial, db);
      // Without the material in the database the region is still drawn, just with no material
      // assigned.
      if (!material.isNull()) region->setMaterial(material, Adesk::kTrue);
      region->worldDraw(wd);
      return;
    }
  }
  AcGePoint3dArray points;
  for (const AcGePoint3d& point : outline) points.append(point);
  wd->geometry().polyline(points.length(), points.asArrayPtr());
}

void SectionLineElement::drawThicknessBand(AcGiWorldDraw* wd, double recordThickness) const {
  // The record's thickness is divided by the unit factor to match the drawing's coordinates: 200
  // with a factor of 1000 gives a band 0.2 wide.
  drawFilledOutline(wd, bandOutline(recordThickness / unitFactor()));
}

}  // namespace vlt::ck
