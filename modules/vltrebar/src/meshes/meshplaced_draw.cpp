// The drawing of a placed mesh: by itself in plan and side views, as a
// member of a row drawn as one whole, bent, and its node snap points.
#include "vltrebar/meshplaced.h"

#include "meshes/meshblockstyle.h"

#include "db/dbpl.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "vltbase/commondraw.h"
#include "vltbase/gl.h"
#include "vltbase/hostservices.h"
#include "vltbase/polygeom.h"
#include "vltbase/utilities.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/drawingmesh.h"
#include "vltrebar/lapdraw.h"
#include "vltrebar/mesh.h"
#include "vltrebar/meshblock.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshgeometry.h"
#include "vltrebar/meshlayout.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/meshrow.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/meshstylehelpers.h"
#include "vltrebar/textdirs.h"
#include "vltrebar/viewobject.h"
#include "constants.h"

#include <utility>
#include <vector>

namespace {

using vlt::rebar::constants::kTolerance;

using VLT_CNBEnums::kCorner0;
using VLT_CNBEnums::kCorner1;
using VLT_CNBEnums::kCorner2;
using VLT_CNBEnums::kCorner3;

int meshplacedDrawLine(AcGiCommonDraw* draw, const AcGePoint3d& a, const AcGePoint3d& b) {
  const AcGePoint3d points[2] = {a, b};
  return draw->rawGeometry()->polyline(2, points) ? 1 : 0;
}

// The point at fraction t of the way from p to q: 0 gives p, 1 gives q, and t = 0.25 on a line of
// 400 gives the point 100 from p. t is not limited, so a value above 1 lies beyond q.
AcGePoint3d meshplacedDrawPzzp(const AcGePoint3d& p, const AcGePoint3d& q, double t) { return p + (q - p) * t; }

// The arc from centre + r0 to centre + r1 with its bulge.
int drawArc(AcGiCommonDraw* draw, const AcGePoint3d& centre, const AcGeVector3d& r0, const AcGeVector3d& r1,
            double bulge, const AcGeVector3d& normal) {
  // The normal is set before the vertices, as a polyline keeps them as 2D points in the plane the
  // normal defines. The bulge belongs to the segment that starts at its vertex, so the second one
  // has 0.
  AcDbPolyline arc;
  arc.setNormal(normal);
  vltAddVertexAt(arc, 0, centre + r0, bulge);
  vltAddVertexAt(arc, 1, centre + r1, 0.0);
  return vlt_CommonDrawPline(draw, arc, -1, false, 0.0);
}

// A standard mesh shown in the field's drawing is recorded in the
// catalogue of the field's drawing.
void addUsedStdMesh(const VLT_CAcMeshField& field, const CString& type) {
  if (VLT_CMeshParam* params = VLT_CMeshParam::instanceNc(field.database())) params->getAllLimaNc().addUsedStdMesh(type);
}

}  // namespace

// The meaning of a, b and c depends on the type: a single mesh in side view takes a as the flag
// that negates its count, while a mesh in a row takes them as lap marks, not first and not last.
// Any other type draws nothing but still counts as drawn.
int VLT_CMeshPlaced::commonDraw(AcGiCommonDraw* draw, VLT_CNBEnums::WDType type, int a, int b, int c) const {
  return vlt::kit::shielded(0, [&] {
    const VLT_CAcMeshField* field = getMeshField();
    if (draw == nullptr || field == nullptr) return 0;
    if (VLT_CViewObject::getExportLayoutIsActive()) return 0;
    // An empty set means no filter. With labels in it, a sheet whose label is missing from the set
    // is skipped before anything is drawn or recorded.
    const std::set<CString>& visible = VLT_CAcMeshField::getStaticVisibleLabels();
    if (!visible.empty() && visible.count(m_Label) == 0) return 0;
    // The standard meshes a drawing shows are recorded in its catalogue.
    const VLT_CMesh* mesh = getMesh();
    // This writes to the catalogue in the middle of drawing, so it is held to the standard display
    // with the editor application present, and left out during the two commands named below.
    if (mesh != nullptr && mesh->kindOfMesh() == VLT_MeshInfo::kStandardMesh &&
        draw->regenType() == kAcGiStandardDisplay && VLT_CViewObject::getProtExt() != nullptr) {
      const CString command = vltGetCurrentCmd();
      if (command != L"3DORBIT" && command != L"WBLOCK") addUsedStdMesh(*field, mesh->getType());
    }
    int result = 1;
    if (type == VLT_CNBEnums::kDrawSingle) {
      switch (field->getMeshView()) {
        case 2: result = cDrawSingleMeshSV(draw, a); break;
        case 3: result = cDrawMPOS(draw); break;
        case 0:
        case 1: result = cDrawSingleMesh(draw); break;
        default: break;
      }
    } else if (type == VLT_CNBEnums::kDrawInRow) {
      result = cDrawMeshInRow(draw, a, b, c);
    }
    // Reached only past the checks above: a sheet held back by the layout export or the label
    // filter keeps its mark as not yet drawn.
    m_NotDrawnTillNow = 0;
    return result;
  });
}

// Fills the closed outline and the diagonal and returns the point of the label. The result is the
// origin, and no usable label point, if there is no field or the field is drawn for the polymesh
// dialog; without a field, dir and diag are left untouched as well.
AcGePoint3d VLT_CMeshPlaced::getPtsMesh(AcGePoint3d outline[5], AcGeVector3d& dir, AcGePoint3d diag[2],
                                        const AcGiCommonDraw* draw, const VLT_CMeshStyle* style) const {
  const VLT_CAcMeshField* field = getMeshField();
  AcGePoint3d corners[4];
  getCornerPts(corners);
  outline[0] = corners[kCorner0];
  // Corners 0 and 1 bound one length edge, 2 and 3 the other, so the way round the sheet is 0, 2,
  // 3, 1. In the order of their numbers the outline would cross itself.
  outline[1] = corners[kCorner2];
  outline[2] = corners[kCorner3];
  outline[3] = corners[kCorner1];
  outline[4] = outline[0];
  if (field == nullptr) return AcGePoint3d::kOrigin;
  const AcGeVector3d layoutNormal = m_TextBlockVecs.get(draw).getNormal();
  const AcGeVector3d fieldNormal = field->normal();
  if (!EQUAL(layoutNormal.x, fieldNormal.x, GL_EPS) || !EQUAL(layoutNormal.y, fieldNormal.y, GL_EPS) ||
      !EQUAL(layoutNormal.z, fieldNormal.z, GL_EPS)) {
    const AcGeVector3d n = layoutNormal.normal();
    // Moves the points along the layout's normal into the plane through the first one: with the
    // normal (0, 0, 1) and the first point at z = 0, a point at z = 5 comes down to 0. The
    // diagonal is taken from the outline afterwards and so lies in the same plane.
    for (int i = 1; i < 5; ++i) outline[i] -= n * n.dotProduct(outline[i] - outline[0]);
  }
  const VLT_CMeshRwPlData& pl = m_PlData.get(draw);
  getDiagonalPts(outline, dir, diag, field->getMeshView(), style, pl.getLocationAngle(),
                 const_cast<AcGiCommonDraw*>(draw));
  if (field->getDraw4PolymeshDlg() != 0) return AcGePoint3d::kOrigin;
  return getTextBlockPt(diag, pl.getLocationMB(), fieldNormal, pl.getLocationDist(), field->bendedSideView(),
                        field->getPtInsert());
}

int VLT_CMeshPlaced::cDrawSingleMesh(AcGiCommonDraw* draw) const {
  const VLT_CAcMeshField* field = getMeshField();
  if (field == nullptr) return 0;
  const VLT_CMeshStyle* style = field->getMS();
  const int view = field->getMeshView();
  AcGePoint3d outline[5];
  AcGePoint3d diag[2];
  AcGeVector3d dir;
  // Has to run first: the frame, the diagonal and the label below all use what it fills in.
  const AcGePoint3d textPt = getPtsMesh(outline, dir, diag, draw, style);
  const VLT_CDrawingMesh* drawingMesh = field->getDrawingMesh();
  if (drawingMesh == nullptr && field->getDrawFrame() != 0) {
    if (field->getExcessSeparatly() != 0) {
      // The counts here are segments, 4 for the outline's five points and 1 for the diagonal,
      // whereas polyline in the other branch takes the number of points.
      field->drawExcessParts(draw, 4, outline, 0);
      field->drawExcessParts(draw, 1, diag, 1);
    } else {
      setLCLine(style, draw, field, view);
      draw->rawGeometry()->polyline(5, outline);
      setLCDiag(style, draw, field, view);
      draw->rawGeometry()->polyline(2, diag);
    }
  }
  if (!isAStirrup()) {
    // The field's own drawing mesh goes before the sheet's bars. Without it, the bars are drawn if
    // switched on and the view is 0 or 1, or, whatever that switch and the view say, for a
    // drawing-mesh type in a field with getDrawZMDim set.
    if (drawingMesh != nullptr) {
      cDrawDrawingMeshBars(draw);
    } else if ((m_DrawBars != 0 && (view == 0 || view == 1)) ||
               (getMesh() != nullptr && getMesh()->kindOfMesh() == VLT_MeshInfo::kDrawingMesh &&
                field->getDrawZMDim() != 0)) {
      cDrawSingleBars(draw, nullptr, 0);
    }
  }
  // Matches getPtsMesh, which gives no label point for the dialog.
  if (field->getDraw4PolymeshDlg() == 0) {
    const VLT_CMeshRwPlData& pl = m_PlData.get(draw);
    drawPlacedMeshBlock(draw, dir, textPt, *this, style, 1.0, pl.getMBView(), pl.getLocationAngle(),
                        m_TextBlockVecs.get(draw));
  }
  return 0;
}

// Draws the sheet as the line of one edge, with its feet, base line, arrows and label. The result
// is 0 after a full drawing and 1 if it stopped early for want of a field or of section points.
int VLT_CMeshPlaced::cDrawSingleMeshSV(AcGiCommonDraw* draw, int negate) const {
  const VLT_CAcMeshField* field = getMeshField();
  if (field == nullptr) return 1;
  const VLT_CMeshStyle* style = field->getMS();
  const int view = field->getMeshView();
  const AcGePoint3d p0 = getCornerPt(kCorner0);
  // A side view of 0 shows the length edge from corner 0 to 1, any other the width edge from
  // corner 0 to 2.
  const AcGePoint3d p1 = getCornerPt(field->getSideView() != 0 ? kCorner2 : kCorner1);
  setLCLine(style, draw, field, view);
  if (field->bendedSideView() != 0) {
    cDrawBendedSideView(draw);
  } else {
    meshplacedDrawLine(draw, p0, p1);
  }
  AcGePoint3d feet[2];
  if (view == 2 && bothSidesFeet(*field, p0, p1, feet)) {
    setLCLine(style, draw, field, 2);
    meshplacedDrawLine(draw, feet[0], feet[1]);
  }
  const AcGePoint3d ends[2] = {p0, p1};
  AcGePoint3d sec[2];
  AcGeVector3d dir;
  VLT_CMeshRwPlData& pl = m_PlData.get(draw);
  // Needed even with the frame switched off, since the label is placed by sec. The label distance
  // is handed over for change, which is why pl is not const here.
  if (getSectionViewPts(ends, dir, sec, field->getSideView(), *this, pl.getDistLabelNc(), draw, 1) == 0) return 1;
  if (field->getDrawFrame() != 0) {
    setLCDiag(style, draw, field, view);
    if (field->bendedSideView() != 0) {
      // Replaces both points of sec by the ends of the arc, so it must come before the arrows and
      // the label, which use them.
      cDrawBendedBaseline(draw, sec);
    } else {
      meshplacedDrawLine(draw, sec[0], sec[1]);
    }
    drawSVArrows(draw, sec, *this);
  }
  const AcGePoint3d textPt = getTextBlockPt(sec, pl.getLocationMB(), field->normal(), pl.getLocationDist(),
                                            field->bendedSideView(), field->getPtInsert());
  // A stirrup shows the total for its label, another mesh 1: a total of 12 with negate set goes to
  // the label as -12.
  double count = isAStirrup() ? getTotalNr(m_Label) : 1.0;
  if (negate != 0) count = -count;
  drawPlacedMeshBlock(draw, dir, textPt, *this, style, count, pl.getMBView(), pl.getLocationAngle(),
                      m_TextBlockVecs.get(draw));
  return 0;
}

// Draws one label for the field as a whole, along its first edge and at the field's insertion
// point; the sheet's own corners play no part.
int VLT_CMeshPlaced::cDrawMPOS(AcGiCommonDraw* draw) const {
  const VLT_CAcMeshField* field = getMeshField();
  if (field == nullptr) return 0;
  std::vector<AcGePoint3d> corners(4);
  field->getCornerPts(corners, 1, nullptr, 0);
  AcGeVector3d d = corners[1] - corners[0];
  const AcGeVector3d n = field->normal();
  if (turnTextDir(vlt_GetArbitraryXAxis(n).angleTo(d, n), draw) != 0) d = -d;
  const VLT_CMeshRwPlData& pl = m_PlData.get(draw);
  drawMeshBlock(draw, d, field->getPtInsert(), this, nullptr, field->getNrMPOS4CPRM(), pl.getMBView(),
                pl.getLocationAngle(), m_TextBlockVecs.get(draw), nullptr, 0);
  return 0;
}

int VLT_CMeshPlaced::cDrawMeshInRow(AcGiCommonDraw* draw, int lapMarks, int notFirst, int notLast) const {
  const VLT_CAcMeshField* field = getMeshField();
  if (field == nullptr || field->getDrawFrame() == 0) return 0;
  const VLT_CMeshStyle* style = field->getMS();
  const int view = field->getMeshView();
  AcGePoint3d P0 = getCornerPt(kCorner0);
  AcGePoint3d P2 = getCornerPt(kCorner2);
  AcGePoint3d P3 = getCornerPt(kCorner3);
  AcGePoint3d P1 = getCornerPt(kCorner1);
  // The call sets the line's traits and also returns the length of the lap line in percent of the
  // edge, so it must come before the lines: 15 gives t = 0.15, or 300 on an edge of 2000.
  const double t = setLCLapL(style, draw, field, view) / 100.0;
  const VLT_CNBEnums::Displace2nd displace = field->getDisplace2nd();
  AcGePoint3d edgeA[2];
  AcGePoint3d edgeB[2];
  bool drawA = false;
  bool drawB = false;
  if (displace == VLT_CNBEnums::kInY) {
    // View 1 shows the sheet from the other side: swapping the corners across the edge makes the
    // short lines start at its opposite end.
    if (view == 1) {
      std::swap(P0, P2);
      std::swap(P3, P1);
    }
    edgeA[0] = P1;
    edgeA[1] = meshplacedDrawPzzp(P1, P3, t);
    edgeB[0] = P0;
    edgeB[1] = meshplacedDrawPzzp(P0, P2, t);
    // In y, edge A borders on the next sheet and edge B on the one before; in x, below, it is the
    // other way round. With any other displacement both flags stay false and no edge is drawn.
    drawA = notLast != 0;
    drawB = notFirst != 0;
  } else {
    if (view == 1) {
      std::swap(P0, P1);
      std::swap(P2, P3);
    }
    edgeA[0] = P1;
    edgeA[1] = meshplacedDrawPzzp(P1, P0, t);
    edgeB[0] = meshplacedDrawPzzp(P3, P2, t);
    edgeB[1] = P3;
    if (displace == VLT_CNBEnums::kInX) {
      drawA = notFirst != 0;
      drawB = notLast != 0;
    }
  }
  const bool separately = field->getExcessSeparatly() != 0;
  int result = 1;
  if (drawA) {
    if (separately) {
      field->drawExcessParts(draw, 1, edgeA, 0);
    } else {
      meshplacedDrawLine(draw, edgeA[0], edgeA[1]);
    }
  }
  if (drawB) {
    if (separately) {
      field->drawExcessParts(draw, 1, edgeB, 0);
    } else {
      result = meshplacedDrawLine(draw, edgeB[0], edgeB[1]);
    }
  }
  if (lapMarks != 0) {
    const bool inY = displace == VLT_CNBEnums::kInY;
    // The lap length is marked at the inner end of the edge that borders on the next sheet, which
    // is edge A in y and edge B in x, whether or not that edge was drawn.
    drawLapLength(draw, *this, inY ? meshplacedDrawPzzp(P1, P3, t) : meshplacedDrawPzzp(P3, P2, t),
                  view == 0 ? kCorner3 : kCorner2, inY ? 1 : 0, 1, nullptr);
  }
  return result;
}

int VLT_CMeshPlaced::cDrawBendedSideView(AcGiCommonDraw* draw) const {
  const VLT_CAcMeshField* field = getMeshField();
  if (field == nullptr) return 0;
  double bulge = 0.0;
  AcGeVector3d r[2];
  getBendedValues(bulge, r);
  return drawArc(draw, field->getPtInsert(), r[0], r[1], bulge, field->normal());
}

// Draws the arc of the bent sheet again at the label distance and hands its ends back in pts. The
// bulge depends on the angle alone, so it still fits after the radii change: a radius of 300
// becomes 500 with the same sweep.
int VLT_CMeshPlaced::cDrawBendedBaseline(AcGiCommonDraw* draw, AcGePoint3d pts[2]) const {
  const VLT_CAcMeshField* field = getMeshField();
  if (field == nullptr) return 0;
  double bulge = 0.0;
  AcGeVector3d r[2];
  getBendedValues(bulge, r);
  const double d = m_PlData.get(draw).getDistLabel();
  for (AcGeVector3d& v : r)
    if (v.length() > kTolerance) v = v.normal() * d;
  const AcGePoint3d centre = field->getPtInsert();
  pts[0] = centre + r[0];
  pts[1] = centre + r[1];
  return drawArc(draw, centre, r[0], r[1], bulge, field->normal());
}

// Appends up to eight points, where the laps end on the sheet's edges, measured from both ends of
// each edge. Without a field or mesh there are none, and the status is still eOk.
Acad::ErrorStatus VLT_CMeshPlaced::osnapNode(AcArray<AcGePoint3d>& pts) const {
  const VLT_CAcMeshField* field = getMeshField();
  const VLT_CMesh* mesh = getMesh();
  if (field == nullptr || mesh == nullptr) return Acad::eOk;
  // The sizes as drawn: an unset size is the field's.
  const double length = m_RealLength < 0.0 ? field->getLength() : m_RealLength;
  const double width = m_RealWidth < 0.0 ? field->getWidth() : m_RealWidth;
  const AcGePoint3d C0 = getCornerPt(kCorner0);
  const AcGePoint3d C1 = getCornerPt(kCorner1);
  const AcGePoint3d C2 = getCornerPt(kCorner2);
  const AcGePoint3d C3 = getCornerPt(kCorner3);
  const bool sideView = field->getMeshView() == 2;
  // An unset (negative) lap gives no points either.
  if (length > kTolerance && mesh->getLapLength(1) >= 0.0) {
    // The lap as a part of the edge: 500 on a length of 5000 gives 0.1, so points at 500 and 4500.
    // A lap of 0 gives the corners themselves, and one as long as the edge or longer gives none.
    const double e = mesh->getLapLength(1) / length;
    if (e < 1.0 && !(sideView && field->getSideView() != 0)) {
      for (const auto& [p, q] : {std::pair{C0, C1}, std::pair{C1, C0}, std::pair{C2, C3}, std::pair{C3, C2}})
        pts.append(meshplacedDrawPzzp(p, q, e));
    }
  }
  if (width > kTolerance && mesh->getLapLength(0) >= 0.0) {
    const double d = mesh->getLapLength(0) / width;
    // A side view shows one direction only: the width points need side view 1, the length points
    // above side view 0.
    if (d < 1.0 && !(sideView && field->getSideView() != 1)) {
      for (const auto& [p, q] : {std::pair{C0, C2}, std::pair{C2, C0}, std::pair{C3, C1}, std::pair{C1, C3}})
        pts.append(meshplacedDrawPzzp(p, q, d));
    }
  }
  return Acad::eOk;
}
