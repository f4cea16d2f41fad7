// Side-view arrows and text points, and lap-length labels with their text
// entities.
#include "vltrebar/lapdraw.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "db/dbtext.h"
#include "ge/context.h"
#include "ge/matrix3d.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "gi/gitextstyle.h"
#include "meshes/laptext.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/commondraw.h"
#include "vltbase/doclock.h"
#include "vltbase/gl.h"
#include "vltbase/polygeom.h"
#include "vltbase/setupaccess.h"
#include "vltbase/textorient.h"
#include "vltbase/utilities.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshgeometry.h"
#include "vltrebar/meshlayout.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/meshrow.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/meshstylehelpers.h"
#include "vltrebar/modulehelpers.h"
#include "vltrebar/textdirs.h"
#include "constants.h"

#include <cmath>

namespace {

using vlt::rebar::constants::kHalfPi;
using vlt::rebar::constants::kPi;
using vlt::rebar::constants::kTolerance;
using vlt::rebar::constants::kUnsetLength;
constexpr double kUnsetHeight = 3.4028234663852886e+38;

// A vector no longer than the tolerance comes back as it is, so callers can get a vector of nearly
// zero length instead of a unit one.
AcGeVector3d lapdrawUnit(const AcGeVector3d& v) { return v.length() > kTolerance ? v.normal() : v; }
AcGeVector3d lapdrawTurned(AcGeVector3d v, double angle, const AcGeVector3d& axis) { return v.rotateBy(angle, axis); }

void lapdrawLine(AcGiCommonDraw* draw, const AcGePoint3d& a, const AcGePoint3d& b) {
  const AcGePoint3d points[2] = {a, b};
  draw->rawGeometry()->polyline(2, points);
}

}  // namespace

// Marks each of the two points with a cross stroke and two barbs that meet at the point. Nothing
// is drawn without a draw context or a field.
void drawSVArrows(AcGiCommonDraw* draw, const AcGePoint3d pts[2], const VLT_CMeshPlaced& placed) {
  const VLT_CAcMeshField* field = placed.getMeshField();
  if (draw == nullptr || field == nullptr) return;
  const VLT_CMeshStyle* style = field->getMS();
  const AcGeVector3d n = placed.getTextBlockVecs(draw).getNormal();
  const double size = setLCArrow(style, draw, field);
  // An unset size is tested before it is halved: the half of an unset size
  // would never compare equal to it.
  double s = 0.05;
  if (!EQUAL(size, kUnsetLength, GL_EPS)) {
    s = size / 2.0;
    // Only a size that was set is scaled; the fallback of 0.05 stays as it is.
    if (style != nullptr && style->getAdjSize() != 0) s *= field->getNmCorrect();
  }
  AcGeVector3d e[2];
  AcGeVector3d c[2];
  // In a bent side view each end has its own direction, square to the line from the point to the
  // insertion point, and the sign of the radius picks the side. In a straight view both ends share
  // the direction from pts[0] to pts[1].
  if (field->bendedSideView() != 0) {
    for (int k = 0; k < 2; ++k) {
      e[k] =
          lapdrawTurned(lapdrawUnit(field->getPtInsert() - pts[k]), field->getRadius() > 0.0 ? -kHalfPi : kHalfPi, n);
      c[k] = lapdrawTurned(e[k], kHalfPi, n);
    }
  } else {
    e[0] = e[1] = lapdrawUnit(pts[1] - pts[0]);
    c[0] = c[1] = lapdrawTurned(e[0], kHalfPi, n);
  }
  for (int k = 0; k < 2; ++k) {
    const AcGePoint3d tip = pts[k] + c[k] * s;
    AcGePoint3d mirrored;
    vlt_pzzpRX(tip, pts[k], 2.0, mirrored);
    lapdrawLine(draw, tip, mirrored);
    // The second end is reversed so that both pairs of barbs open towards the span between the
    // points. With s = 0.1 a barb starts 0.075 along and 0.0375 to the side.
    const AcGeVector3d along = k == 0 ? e[0] : -e[1];
    lapdrawLine(draw, pts[k] + along * (0.75 * s) + c[k] * (0.375 * s), pts[k]);
    lapdrawLine(draw, pts[k] + along * (0.75 * s) - c[k] * (0.375 * s), pts[k]);
  }
}

// Returns 1 with both points in `out`, or 0 without a field or when the label distance can't be
// had. `dist` goes both ways: an unset value returns to the caller as 1.0.
int getSectionViewPts(const AcGePoint3d pts[2], AcGeVector3d& textDir, AcGePoint3d out[2], int side,
                      const VLT_CMeshPlaced& placed, double& dist, AcGiCommonDraw* draw, int useLabel) {
  const VLT_CAcMeshField* field = placed.getMeshField();
  if (field == nullptr) return 0;
  const AcGeVector3d n = placed.getTextBlockVecs(draw).getNormal();
  std::vector<AcGePoint3d> work = {pts[0], pts[1]};
  if (useLabel != 0 && field->getDistLabel(work, dist, draw) == 0) return 0;
  if (EQUAL(dist, kUnsetLength, GL_EPS)) dist = 1.0;
  const AcGeVector3d u = lapdrawUnit(pts[1] - pts[0]);
  AcGeVector3d w = lapdrawTurned(u, kHalfPi, n);
  if (field->bendedSideView() != 0) {
    const AcGePoint3d centre = field->getPtInsert();
    // In the bent view dist is the distance from the centre, not from the point: a point 2 from
    // the centre with dist 3 lands 3 from it on the same ray.
    for (int k = 0; k < 2; ++k) out[k] = centre + lapdrawUnit(pts[k] - centre) * dist;
    textDir = out[0] - out[1];
    const AcGeVector3d normal = field->normal();
    if (turnTextDir(vlt_GetArbitraryXAxis(normal).angleTo(textDir, normal), draw) != 0) textDir = -textDir;
    return 1;
  }
  // The angle only decides whether the text runs along u or against it. For another side textDir
  // is left untouched and w keeps its unit length, so dist has no effect.
  if (side == 0 || side == 1) {
    double angle = placed.getAngle(0);
    if (side == 0) {
      angle += kHalfPi;
      if (zAxisDown(n) != 0) angle = vlt_wmod(angle + kPi);
    }
    textDir = turnTextDir(angle, draw) != 0 ? -u : u;
    // w pointed to the left of the line seen against n; the minus sign puts the points on its
    // right. From (0,0) to (4,0) with n along +Z and dist 1 they fall on (0,-1) and (4,-1), before
    // any scaling.
    w *= -dist;
  }
  const VLT_CMeshStyle* style = field->getMS();
  if (style != nullptr && style->getAdjSize() != 0) w *= field->getNmCorrect();
  for (int k = 0; k < 2; ++k) out[k] = work[k] + w;
  return 1;
}

namespace {

// The lap t and direction d of a label with the reference size's kind
// (0 width, 1 length) and the minimal-lap index of its first label.
struct Lap {
  // Positive where the meshes overlap, negative where a gap lies between them.
  double t = 0.0;
  AcGeVector3d d;
  int reference = 0;
  int minimalIndex = 0;
  // Set only for laps between rows when the field is not displaced in Y; such a lap keeps its
  // measured value in a rectangular field instead of taking the minimal lap.
  bool rowToRow = false;
};

// The lap is the size of a mesh less the shift to its neighbour: a width of 2.3 with the next mesh
// shifted by 2.0 gives 0.3. The row must hold at least one mesh, as row[0] is read unchecked.
Lap lapOf(const VLT_CMeshPlaced& pm, const VLT_CAcMeshField& field, int across, int r) {
  const VLT_CMeshRow& row = *pm.getMeshRow();
  const VLT_CMeshPlaced& p0 = row[0];
  const VLT_CMeshPlaced* p1 = row.getSize() > 1 ? &row[1] : nullptr;
  // A row index outside the field counts as no shift, which makes r - 1 usable for the first row.
  const auto rowShift = [&field](int i) {
    return i >= 0 && i < field.getSize() ? field[i].getDisplacement() : AcGeVector3d();
  };
  const double p1x = p1 != nullptr ? p1->getDisplacement().x : 0.0;
  const AcGeVector3d widthSide = pm.getCornerPt(VLT_CNBEnums::kCorner2) - pm.getCornerPt(VLT_CNBEnums::kCorner0);
  const AcGeVector3d lengthSide = pm.getCornerPt(VLT_CNBEnums::kCorner1) - pm.getCornerPt(VLT_CNBEnums::kCorner0);
  Lap lap;
  const bool inY = field.getDisplace2nd() == VLT_CNBEnums::kInY;
  if (!inY && across == 0) {
    lap.t = p0.getRealWidth() + p0.getDisplacement().x - p1x;
    lap.d = widthSide;
  } else if (!inY) {
    lap.t = rowShift(r - 1).y + p0.getRealLength() - rowShift(r).y;
    lap.d = lengthSide;
    lap.reference = 1;
    lap.minimalIndex = 1;
    lap.rowToRow = true;
  } else if (across == 0) {
    lap.t = rowShift(r - 1).x + p0.getRealWidth() - rowShift(r).x;
    lap.d = widthSide;
    lap.minimalIndex = 1;
  } else {
    lap.t = p0.getRealLength() + p0.getDisplacement().x - p1x;
    lap.d = lengthSide;
    lap.reference = 1;
  }
  return lap;
}

CString lapText(double t, const VLT_CMeshStyle* style) {
  const int u = style != nullptr ? style->getUnit() : 0;
  const double v = u == 1 ? t * 10.0 : (u == 2 ? t * 0.3937 : t);
  // The added tolerance keeps a product just below a whole number from being cut to the number
  // beneath.
  const double L = std::fabs(vlt_round(v, 5)) * 100.0 + kTolerance;
  CString text;
  if (L - std::trunc(L + kTolerance) > 0.05) {
    const bool tenths = style != nullptr && style->getLapPrecision() != 0 && u != 1;
    text.Format(tenths ? L"%.1f" : L"%.0f", L);
  } else {
    text.Format(L"%d", static_cast<int>(std::trunc(L)));
  }
  return text;
}

}  // namespace

// Places one lap label and either draws it or, without a draw context, adds it to the drawing as a
// text entity. `first` carries state between calls: 1 means the minimal lap was already handled
// and ends the call, 0 lets this call take it.
void drawLapLength(AcGiCommonDraw* draw, const VLT_CMeshPlaced& pm, const AcGePoint3d& anchor,
                   VLT_CNBEnums::CornerPT kind, int across, int r, int* first) {
  const VLT_CAcMeshField* field = pm.getMeshField();
  if (field == nullptr || pm.getMeshRow() == nullptr || pm.getMeshRow()->getSize() == 0) return;
  const int view = field->getMeshView();
  if (view == 2 || view == 3) return;
  const AcGeVector3d N = field->normal();
  AcGeVector3d n = N;
  // n is turned to the +Z side for the text alone; N stays the field's normal for the placement.
  if (n.angleTo(AcGeVector3d::kZAxis) > kHalfPi) n = -n;

  Lap lap = lapOf(pm, *field, across, r);
  const bool rect = field->getRectangular() != 0;
  if (first != nullptr) {
    if (*first == 1) return;
    if (*first == 0 && (!rect || (!lap.rowToRow && lap.t > kTolerance))) {
      lap.t = field->getMinLapLength(lap.minimalIndex);
      const AcGeVector3d widthSide = pm.getCornerPt(VLT_CNBEnums::kCorner2) - pm.getCornerPt(VLT_CNBEnums::kCorner0);
      const AcGeVector3d lengthSide = pm.getCornerPt(VLT_CNBEnums::kCorner1) - pm.getCornerPt(VLT_CNBEnums::kCorner0);
      lap.d = lap.minimalIndex == 0 ? widthSide : lengthSide;
      *first = 1;
    }
  }
  const VLT_CMeshRow& row = *pm.getMeshRow();
  const VLT_CMeshPlaced& p0 = row[0];
  double q = 0.0;
  if (pm.isNrInRow(1) && rect)
    q = lap.reference == 0 ? field->getWidth() : field->getLength();
  else
    q = lap.reference == 0 ? p0.getRealWidth() : p0.getRealLength();
  // In a rectangular field a lap of more than half the reference size counts as none: with q = 2.0
  // a lap of 1.2 is dropped and 0.3 is kept.
  if (rect && std::fabs(lap.t) > 0.5 * q) lap.t = 0.0;
  if (std::fabs(lap.t) <= kTolerance) return;

  const VLT_CMeshStyle* style = field->getMS();
  const CString text = lapText(lap.t, style);
  // The text above shows the unscaled lap; the corrected one serves only to place the label.
  double t = lap.t * field->getNmCorrect();
  const AcGiTextStyle& textStyle = getTSLapL(pm, draw, across);
  if (EQUAL(textStyle.textSize(), kUnsetHeight, 0.1) || textStyle.textSize() < 0.0001) return;
  AcGeVector3d d = lap.d;
  if (draw != nullptr) vlt_CommonDrawText(draw, AcGePoint3d::kOrigin, n, d, L"", -1, 0, textStyle, false, 0.0);
  const AcGePoint2d extents = textStyle.extents(text.GetString(), Adesk::kFalse, -1, Adesk::kFalse);

  int flip = turnTextDir(pm.getAngle(0) + across * kHalfPi, draw);
  if (flip != 0) d = -d;
  d = lapdrawUnit(d);
  AcGeMatrix3d M;
  M.setCoordSystem(AcGePoint3d::kOrigin, d, lapdrawUnit(N.crossProduct(d)), N);
  // For a gap the offset is worked out from the positive size with the flip reversed: t = -0.1 and
  // flip 0 become 0.1 and 1, which also mirrors the corner kind.
  if (t < 0.0) {
    flip = flip != 0 ? 0 : 1;
    t = -t;
  }
  if (flip != 0) mirrorLapKind(kind);
  AcGePoint3d O = getLapTextOffset(t, extents, kind, rect ? 1 : 0, flip);
  // The offset is in the label's own axes, so M turns it into the field's plane before the anchor
  // is added.
  O.transformBy(M);
  O += anchor.asVector();

  if (draw == nullptr) {
    vlt::rebar::meshes::addLapLengthText(O, text, pm, d, across);
    return;
  }
  // The counter picks the stored shift for this label, turned by the field's angle. Labels must
  // therefore come in the same order at every drawing to keep their shifts.
  const int k = field->getLapLengthCounter();
  if (k >= 0 && static_cast<unsigned>(k) < field->getLapLengthSize())
    O += lapdrawTurned(field->getLapLengthVec(k), field->getAngle(), N);
  else
    field->lapLengthVecAdd();
  bool mirror = false;
  bool turn = false;
  vlt_arrangeTextDir(n, d, draw, mirror, turn);
  const AcGeVector3d n2 = mirror ? -n : n;
  const AcGeVector3d d2 = turn ? -d : d;
  const AcDbPolyline& outline = field->getPurePolyMesh();
  // In a field that isn't rectangular and doesn't draw its excess, a label not inside the outline
  // is left out. The counter then stays put, and the next label uses the same index.
  if (!rect && outline.numVerts() > 1 && field->getPolyMeshData().getDrawExcess() == 0 &&
      vltTestPtInside(O, outline, 0) != 1)
    return;
  vlt_CommonDrawText(draw, O, n2, d2, text.GetString(), -1, 0, textStyle,
                     style != nullptr && style->getWipeOut4Text(), 0.005);
  field->incrementLapLengthCounter();
}

namespace vlt::rebar::meshes {

// Returns true only once the text is in the drawing. Views other than 0, 1 and 2, a missing style
// or an unknown text style give false.
bool addLapLengthText(const AcGePoint3d& position, const CString& text, const VLT_CMeshPlaced& placed,
                      const AcGeVector3d& direction, int across) {
  const VLT_CAcMeshField* field = placed.getMeshField();
  if (field == nullptr) return false;
  const int view = field->getMeshView();
  int entry = -1;
  if (view == 0) entry = across != 0 ? 6 : 5;
  if (view == 1) entry = across != 0 ? 14 : 13;
  if (view == 2) entry = 20;
  const VLT_CMeshStyle* style = field->getMS();
  if (entry < 0 || style == nullptr) return false;
  const VLT_CStyleText& e = style->getMSText(entry);
  // The field's own drawing (DEVELOPERS.md), the working one for a field
  // outside any.
  AcDbDatabase* db = field->database() != nullptr ? field->database()
                                                  : acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return false;
  AcDbTextStyleTable* table = nullptr;
  const Acad::ErrorStatus es = db->getTextStyleTable(table, AcDb::kForRead);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk || table == nullptr) return false;
  AcDbTextStyleTableRecord* record = nullptr;
  const bool found = table->getAt(e.m_TextStyle.GetString(), record, AcDb::kForRead) == Acad::eOk;
  // The table is closed before the result is looked at, so no return below leaves it open. The
  // record's values are likewise copied before it is closed.
  VLT_ASSERT_STATUS(table->close());
  if (!found || record == nullptr) return false;
  const AcDbObjectId styleId = record->objectId();
  const double xScale = record->xScale();
  VLT_ASSERT_STATUS(record->close());

  const AcGeVector3d N = field->normal();
  AcGeVector3d ortho;
  AcGeContext::gOrthoVector(N, ortho);
  ortho.normalize();
  // A text's rotation counts from the x axis of its own plane, so the direction is measured about
  // N from a perpendicular of N and not from the world's x axis.
  const double angle = ortho.angleTo(direction, N);
  // A scale of 50 and a style height of 2.5 give 0.125.
  const double height = vlt_getDwgScaleFromSetup(db) * e.m_Height / 1000.0;
  auto* entity = new AcDbText(position, text.GetString(), styleId, 0.0, angle);
  // The drawing's defaults first: a block fills them in for an entity
  // without layer and would so reset the colour set below.
  entity->setDatabaseDefaults(db);
  entity->setTextStyle(styleId);
  entity->setNormal(N);
  entity->setColorIndex(static_cast<Adesk::UInt16>(e.m_Color), Adesk::kTrue);
  entity->setWidthFactor(xScale);
  entity->setHeight(height);
  AcDbObjectId added;
  // The text goes to the field's own owner. If adding fails the entity still belongs to this
  // function and must be deleted here.
  if (vlt_AddToDatabaseDbx(entity, added, field->ownerId()) == 0) {
    delete entity;
    return false;
  }
  return true;
}

}  // namespace vlt::rebar::meshes
