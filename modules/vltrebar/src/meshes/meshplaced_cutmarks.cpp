// Cut markers on the leaders of a field shown by its mesh positions: where
// a view of the stirrup field's bar mark or one of the field's mesh lines
// crosses a leader, a circle or a slash. The field keeps the markers of
// each leader with the flags the user set; it changes them only while it
// may be written, and the drawing shows the markers found either way.
#include "classes/leafcast.h"
#include "vltrebar/meshplaced.h"

#include "db/dbapserv.h"
#include "db/dbcurve.h"
#include "db/dbpl.h"
#include "db/dbunits.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "gi/gitraits.h"
#include "meshes/fieldwrite.h"
#include "vltbase/binarychunk.h"
#include "vltbase/commondraw.h"
#include "vltbase/drawscaler.h"
#include "vltbase/gl.h"
#include "vltbase/polygeom.h"
#include "vltbase/setupaccess.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/viewportscale.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmview.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshgeometry.h"
#include "vltrebar/meshstyle.h"
#include "constants.h"
#include "vltbase/databaseof.h"

#include <cfloat>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

using vlt::rebar::constants::kHalfPi;
using vlt::rebar::constants::kTolerance;
constexpr auto kCutMarkLine = static_cast<VLT_CMSEnums::LineName>(24);

// Compares entry by entry in order, so the same markers in another sequence count as a change and
// lead to a write of the field.
bool sameMarks(const std::vector<BV3CutMark>& a, const std::vector<BV3CutMark>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].m_DrawCut != b[i].m_DrawCut || a[i].m_PtCut != b[i].m_PtCut) return false;
  return true;
}

// Keeps the fill type of the traits for a scope.
class FillKept {
 public:
  // Reads the fill type before the caller changes it; the destructor puts it back on each of the
  // early returns of the marker drawing.
  explicit FillKept(AcGiCommonDraw* draw) : m_Traits(draw->subEntityTraits()), m_Fill(m_Traits.fillType()) {}
  ~FillKept() { m_Traits.setFillType(m_Fill); }
  FillKept(const FillKept&) = delete;
  FillKept& operator=(const FillKept&) = delete;

 private:
  // Has to stay declared before m_Fill: members are initialised in order of declaration, and
  // m_Fill is read through this reference.
  AcGiSubEntityTraits& m_Traits;
  AcGiFillType m_Fill;
};

}  // namespace

// Builds the marker list of one leader anew, the views first and then the mesh lines, and stores
// it in the field under index only if it differs from what is held. Each curve has a running
// number: with 2 views the views are 0 and 1 and the first mesh line is 2. A skipped view or line
// still uses up its number, so the others keep theirs.
int VLT_CMeshPlaced::cDrawMPOSCutMarker(AcGiCommonDraw* draw, const AcDbPolyline& arrow, const VLT_CBarMark* extract,
                                        int index) const {
  const VLT_CAcMeshField* field = getMeshField();
  if (draw == nullptr || field == nullptr || index < 0) return 0;
  const std::size_t slot = static_cast<std::size_t>(index);
  const std::vector<std::vector<BV3CutMark>>& table = field->getCutMarks();
  // A copy, so the marker helper may change the old list without touching the field's table. A
  // leader the table doesn't reach yet starts with an empty list.
  std::vector<BV3CutMark> oldMarks = slot < table.size() ? table[slot] : std::vector<BV3CutMark>();
  std::vector<BV3CutMark> newMarks;
  const AcGeVector3d xAxis = vlt_GetArbitraryXAxis(field->normal());

  int views = 0;
  if (extract != nullptr) {
    views = extract->getNrOfViews();
    for (int k = 0; k < views; ++k) {
      const VLT_CRcBMView* view = extract->getViewNr(k);
      if (view == nullptr) continue;
      AcGePoint3dArray hits;
      view->polyIntersectWith(&arrow, AcDb::kOnBothOperands, hits);
      // Only the first crossing gets a marker, even where the curve meets the leader more than
      // once.
      if (!hits.isEmpty()) cDrawMPOSCutMarker2(draw, arrow, view, hits[0], oldMarks, newMarks, xAxis, k);
    }
  }

  // The mesh lines lie in the drawing unscaled: they meet the leader as it
  // is drawn, scaled back.
  const std::vector<AcDbObjectId>& lines = field->getMPOSMeshlines();
  // Collects the lines that still open as curves, whether or not they meet the leader; ids that
  // don't are dropped from the field's list below.
  std::vector<AcDbObjectId> kept;
  try {
    VLT_DOZTransactionManager manager(vlt::base::databaseOf(field));
    AcDbPolyline scaled;
    vlt_copyPoly(arrow, scaled);
    scaled.transformBy(VLT_CDrawScaler::getScaleMatrix());
    for (std::size_t j = 0; j < lines.size(); ++j) {
      const AcDbCurve* curve = lines[j].isValid() ? vltGetObject<AcDbCurve>(manager, lines[j], AcDb::kForRead) : nullptr;
      if (curve == nullptr) continue;
      kept.push_back(lines[j]);
      AcGePoint3dArray hits;
      curve->intersectWith(&scaled, AcDb::kOnBothOperands, hits);
      if (hits.isEmpty()) continue;
      AcGePoint3d pt = hits[0];
      pt.transformBy(VLT_CDrawScaler::getScaleMatrixInverse());
      cDrawMPOSCutMarker2(draw, arrow, curve, pt, oldMarks, newMarks, xAxis, views + static_cast<int>(j));
    }
  } catch (const std::runtime_error&) {
    kept = lines;  // no transaction: the list stays as it is
  }

  // A slot beyond the table counts as changed even with no markers found, so the field gets an
  // entry for each leader drawn.
  const bool marksChanged = slot >= table.size() || !sameMarks(table[slot], newMarks);
  // Comparing the sizes is enough: kept is filled from lines in the same order and can only lose
  // entries.
  const bool linesChanged = kept.size() != lines.size();
  if (marksChanged || linesChanged) {
    vlt::rebar::meshes::changeOpened(field, [&](VLT_CAcMeshField& writable) {
      if (writable.isWriteEnabled()) writable.assertWriteEnabled();
      if (marksChanged) {
        std::vector<std::vector<BV3CutMark>>& marks = writable.getCutMarksNc();
        // Only ever grows the table, so the other leaders keep their markers: with 1 entry and
        // slot 3 it becomes 4 long, entries 1 and 2 empty.
        if (marks.size() <= slot) marks.resize(slot + 1);
        marks[slot] = newMarks;
      }
      if (linesChanged) writable.getMPOSMeshlinesNc() = kept;
    });
  }
  return 0;
}

// Records the crossing in newMarks first and draws second, so a marker that is switched off or has
// no size is still kept with the leader. The result is 0 only if the curve, draw object, field or
// style is missing.
int VLT_CMeshPlaced::cDrawMPOSCutMarker2(AcGiCommonDraw* draw, const AcDbPolyline& arrow, const AcDbCurve* curve,
                                         const AcGePoint3d& pt, std::vector<BV3CutMark>& oldMarks,
                                         std::vector<BV3CutMark>& newMarks, const AcGeVector3d& xAxis,
                                         int index) const {
  const VLT_CAcMeshField* field = getMeshField();
  if (curve == nullptr || draw == nullptr || field == nullptr) return 0;
  const VLT_CMeshStyle* style = field->getMS();
  if (style == nullptr) return 0;
  const bool isView = vlt::rebar::leafCast<VLT_CRcBMView>(curve) != nullptr;
  double size = style->set_MeshLine(draw, field, kCutMarkLine, 0);
  // The style's size is meant for a scale of 50: at 100 it doubles. The value -FLT_MAX is no size
  // and is not scaled.
  if (!EQUAL(size, -FLT_MAX, kTolerance)) size *= vlt_getDwgScaleFromSetup(vlt::base::databaseOf(field)) / 50.0;
  size *= vlt_GetViewPortTBCorrection(draw);
  // The slash vector (h, h) has the length size, so the slash reaches that far to both sides of
  // the point: for size 2, h is 1.414.
  const double h = size / std::sqrt(2.0);
  FillKept fill(draw);
  draw->subEntityTraits().setFillType(kAcGiFillNever);

  AcGePoint3d onIt = pt;
  // The point of a mesh line was scaled back to the leader by the caller; the curve itself lies
  // unscaled, so the test needs the scaled point again.
  if (!isView) onIt.transformBy(VLT_CDrawScaler::getScaleMatrix());
  double param = 0.0;
  const bool onCurve = curve->getParamAtPoint(onIt, param) == Acad::eOk;
  // The flag of this crossing is read from the last entry right afterwards, so nothing else may be
  // appended in between.
  vltRecalcNewCutMark(draw->regenType(), static_cast<unsigned>(index), pt, oldMarks, newMarks);
  if (newMarks.empty() || newMarks.back().m_DrawCut == 0) return 1;

  // The curve crosses the leader as a bar crosses a cut line.
  const auto* bar = AcDbPolyline::cast(curve);
  int kind = static_cast<int>(style->getIntersec());
  AcGeVector3d crossing(0, 0, 0);
  AcGeVector3d crossingUcs(0, 0, 0);
  AcGeVector3d slashDir(0, 0, 0);
  int inUcs = 0;
  VLT_CBarDerivAtPoint barAtPt;
  const int decided =
      vlt_calcCutMarkDir(pt, &arrow, bar, crossing, nullptr, field->normal(), crossingUcs, &inUcs, &barAtPt);
  if (kind == 2 && bar != nullptr) vlt_turnCutMarkDir(&arrow, bar, pt, slashDir, &barAtPt);
  // Kind 0 leaves the choice to the crossing: the computed kind if the point lies on the curve,
  // else a slash. The turn above is made only for a slash set by the style, so this line must stay
  // after it.
  if (kind == 0) kind = onCurve ? decided : 2;
  if (size <= kTolerance) return 1;
  if (kind == 1) {
    vlt_CommonDrawCircle(draw, pt, size, field->normal());
  } else if (kind == 2) {
    AcGeVector3d slash(h, h, 0);
    if (!slashDir.isZeroLength()) slash = slashDir.normal() * h * 1.414213562;
    const AcGeVector3d cross = inUcs != 0 ? crossingUcs : crossing;
    // The slash starts at 45 degrees and turns with the crossing direction: at 90 degrees to the x
    // axis it stays, at 0 it turns by -90 to -45.
    if (!onCurve && !cross.isZeroLength()) slash.rotateBy(xAxis.angleTo(cross) - kHalfPi, field->normal());
    slash = acdbUcs2Wcs(slash, vlt::base::databaseOf(field));
    const AcGePoint3d ends[2] = {pt - slash, pt + slash};
    draw->rawGeometry()->polyline(2, ends);
  }
  return 1;
}
