// The drawing of a mesh row: as one labelled whole or sheet by sheet, the
// lap labels inside the row and to the row before, bent rows, the grips of
// its text blocks and its node snaps.
#include "vltrebar/meshrow.h"

#include "db/dbpl.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "meshes/fieldwrite.h"
#include "meshes/meshblockstyle.h"
#include "vlt_assert/status_check.h"
#include "vltbase/commondraw.h"
#include "vltbase/gl.h"
#include "vltbase/polygeom.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/lapdraw.h"
#include "vltrebar/meshblock.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshgeometry.h"
#include "vltrebar/meshlayout.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/meshstylehelpers.h"
#include "vltrebar/modulehelpers.h"
#include "vltrebar/viewobject.h"
#include "constants.h"

#include <cmath>

namespace {

using vlt::rebar::constants::kTolerance;
using vlt::rebar::constants::kUnsetLength;

using VLT_CNBEnums::CornerPT;

// Linear interpolation that is not clamped: t = 0 gives p, t = 1 gives q, and a fraction outside 0
// to 1 gives a point beyond the segment. A label fraction above 100 % in the style therefore moves
// the lap label past the sheet's corner.
AcGePoint3d meshrowDrawPzzp(const AcGePoint3d& p, const AcGePoint3d& q, double t) { return p + (q - p) * t; }

// The lap-label text entries of each mesh view.
bool lapEntries(int view, int& first, int& second) {
  // View 2 names entry 20 twice, so both fractions are the same there. For another view the two
  // outputs stay untouched and the false result makes the callers skip the lap label.
  switch (view) {
    case 0: first = 5, second = 6; return true;
    case 1: first = 13, second = 14; return true;
    case 2: first = 20, second = 20; return true;
    default: return false;
  }
}

// The position fraction of a text entry; an entry out of range is set to
// 10 % in the style (written only while the style may be).
double lapFraction(const VLT_CMeshStyle* style, int entry) {
  // The entry's width holds a percentage, so a width of 25 gives 0.25. The limit is tested after
  // the division, which lets widths up to 1,000,000 either way pass. Without a style the same 0.1
  // is answered as after a reset.
  if (style == nullptr) return 0.1;
  const double value = style->getMSText(entry).m_Width / 100.0;
  if (std::fabs(value) <= 10000.0) return value;
  // The entry is copied, changed and set back as a whole, because getMSText hands out a const
  // reference. Once 10.0 is stored, the next call reads it and arrives at the same 0.1 that is
  // returned here.
  vlt::rebar::meshes::changeOpened(style, [entry](VLT_CMeshStyle& writable) {
    VLT_CStyleText text = writable.getMSText(entry);
    text.m_Width = 10.0;
    writable.setMSText(entry, text);
  });
  return 0.1;
}

// pf and ps of the view's two entries; false for a view without them.
bool lapFractions(const VLT_CAcMeshField& field, double& pf, double& ps) {
  int first = 0;
  int second = 0;
  if (!lapEntries(field.getMeshView(), first, second)) return false;
  pf = lapFraction(field.getMS(), first);
  ps = lapFraction(field.getMS(), second);
  return true;
}

// Sets the next marker on the context and in the placed mesh.
int nextMarker(AcGiCommonDraw* draw, int& counter) {
  // The counter is raised first, so a counter of 0 yields marker 1. The context has to get the
  // marker before the geometry it belongs to is drawn, and the callers store the returned number
  // in the sheets with setGSMarker.
  ++counter;
  vltSetSelectionMarker(draw, counter);
  return counter;
}

}  // namespace

// An mfdt of 2 forces the drawing sheet by sheet, as does a row of fewer than two sheets. The size
// test is also a precondition of commonDrawWholeRow, which compares P[0] with P[1] without looking
// at the size again.
int VLT_CMeshRow::commonDraw(AcGiCommonDraw* draw, int mfdt, int& counter) const {
  return vlt::kit::shielded(0, [&] {
    if (draw == nullptr || m_pMeshField == nullptr || VLT_CViewObject::getExportLayoutIsActive()) return 0;
    if (mfdt != 2 && getSize() >= 2 && wholeRowSameType() != 0) return commonDrawWholeRow(draw, counter);
    return commonDrawSingleMeshes(draw, counter);
  });
}

// Gives every sheet its own marker, so that each can be picked alone. The result is that of the
// last sheet drawn, and 0 for an empty row. The lap label appears once, at the first sheet, and
// stands for the laps in the row.
int VLT_CMeshRow::commonDrawSingleMeshes(AcGiCommonDraw* draw, int& counter) const {
  const unsigned n = getSize();
  int result = 0;
  for (unsigned i = 0; i < n; ++i) {
    const VLT_CMeshPlaced& placed = *m_MeshPlacedArray[i];
    placed.setGSMarker(nextMarker(draw, counter));
    result = placed.commonDraw(draw, VLT_CNBEnums::kDrawSingle, i == 0 && n >= 2 ? 1 : 0, 0, 0);
    double pf = 0.0;
    double ps = 0.0;
    if (i == 0 && n > 1 && lapFractions(*m_pMeshField, pf, ps)) {
      // The displacement direction picks the edge shared with the next sheet: corner 1 to 3 with
      // fraction ps in Y, corner 2 to 3 with pf otherwise. The corner codes 7 and 6 match those of
      // the end label in drawLapLengthPlaced.
      const bool inY = m_pMeshField->getDisplace2nd() == VLT_CNBEnums::kInY;
      const AcGePoint3d point = inY ? meshrowDrawPzzp(placed.getCornerPt(VLT_CNBEnums::kCorner1),
                                                      placed.getCornerPt(VLT_CNBEnums::kCorner3), ps)
                                    : meshrowDrawPzzp(placed.getCornerPt(VLT_CNBEnums::kCorner2),
                                                      placed.getCornerPt(VLT_CNBEnums::kCorner3), pf);
      drawLapLength(draw, placed, point, static_cast<CornerPT>(inY ? 7 : 6), inY ? 1 : 0, 1, nullptr);
    }
  }
  return result;
}

// Draws a range first..last of like sheets under one frame, one label and one marker. A first or
// last sheet that differs from its neighbour is taken out of the range and drawn singly. With five
// sheets of which only the first differs, the range is 1..4; with three different ones it is 1..1.
int VLT_CMeshRow::commonDrawWholeRow(AcGiCommonDraw* draw, int& counter) const {
  const VLT_CAcMeshField& field = *m_pMeshField;
  const std::vector<VLT_CMeshPlaced*>& P = m_MeshPlacedArray;
  const unsigned n = getSize();
  const int s = field.isAStirrup();
  const bool split = getOldStirrupSplit(s, P) != 0;
  unsigned first = 0;
  int last = static_cast<int>(n) - 1;
  int result = 1;
  int lastFlag = 1;
  // Asked twice, once to shorten the range and again at the end to draw the sheet left out. Both
  // answers must agree, or the last sheet would be drawn twice or not at all. For a stirrup
  // without the split, differences between sheets are ignored.
  const auto lastApart = [&] {
    return n > 1 && ((s == 0 && *P[n - 1] != *P[n - 2]) || (split && P[n - 1]->getLabel() != P[n - 2]->getLabel()));
  };
  if (lastApart()) last = static_cast<int>(n) - 2;
  if ((s == 0 && *P[0] != *P[1]) || (split && P[1]->getLabel() != P[0]->getLabel())) {
    first = 1;
    P[0]->setGSMarker(nextMarker(draw, counter));
    result = P[0]->commonDraw(draw, VLT_CNBEnums::kDrawSingle, last == 0 ? 1 : 0, 0, 0);
    lastFlag = 0;
    // Two unlike sheets give first = 1 and last = 0, an empty range that skips the block below.
    // The lap between them is therefore labelled here, and the second sheet is drawn at the end of
    // the method.
    if (last == 0 && n == 2) {
      AcGePoint3d pts[5];
      rowsCornerPts(pts, 1, 0);
      drawLapLengthPlaced(draw, 1, 0, pts);
    }
  }
  const int view = field.getMeshView();
  const VLT_CMeshStyle* style = field.getMS();
  if (static_cast<int>(first) <= last) {
    if (field.getRectangular() == 0) {
      for (int k = static_cast<int>(first); k <= last; ++k)
        if (P[k]->tooSmall4Poly() != 0) return 0;
    }
    const std::set<CString>& visible = VLT_CAcMeshField::getStaticVisibleLabels();
    // An empty set of visible labels means no filter. The label of the range's first sheet decides
    // for the whole range; the sheets drawn singly do not pass this test.
    if (visible.empty() || visible.count(P[first]->getLabel()) != 0) {
      AcGePoint3d pts[5];
      rowsCornerPts(pts, first, static_cast<unsigned>(last));
      const int marker = nextMarker(draw, counter);
      setLCLine(style, draw, &field, view);
      // View 2 shows the row as a line of two points, the other views as an outline of four
      // corners with the first repeated. The line is drawn even when the frame is switched off,
      // and drawExcessParts gets the number of segments, 1 or 4.
      const unsigned count = view == 2 ? 2 : 5;
      if (field.getDrawFrame() != 0 || count == 2) {
        if (field.getExcessSeparatly() != 0) {
          field.drawExcessParts(draw, static_cast<int>(count) - 1, pts, 0);
        } else if (field.bendedSideView() != 0) {
          cDrawBendedSideView(draw, pts);
        } else {
          draw->rawGeometry()->polyline(count, pts);
        }
      }
      AcGePoint3d feet[2];
      if (view == 2 && bothSidesFeet(field, pts[0], pts[1], feet)) {
        draw->rawGeometry()->polyline(2, feet);
      }
      drawLapLengthPlaced(draw, first, static_cast<unsigned>(last), pts);
      VLT_CMeshRwPlData& pl = m_RwData.get(draw);
      AcGeVector3d direction;
      AcGePoint3d labelPts[2];
      if (view == 2) {
        if (getSectionViewPts(pts, direction, labelPts, field.getSideView(), *P[first], pl.getDistLabelNc(), draw, 1) ==
            0)
          return 1;
        for (int k = static_cast<int>(first); k <= last; ++k) {
          P[k]->setGSMarker(marker);
          // An unset label distance of the row is passed on to its sheets, so that they do not
          // keep a distance of their own.
          if (pl.getDistLabel() == kUnsetLength) P[k]->getPlDataNc(draw).setDistLabel(kUnsetLength);
        }
        if (field.getDrawFrame() != 0) drawSVArrows(draw, labelPts, *P[0]);
      } else {
        getDiagonalPts(pts, direction, labelPts, view, style, pl.getLocationAngle(), draw);
      }
      setLCDiag(style, draw, &field, view);
      if (field.getDrawFrame() != 0) {
        if (field.getExcessSeparatly() != 0) {
          field.drawExcessParts(draw, 1, labelPts, 1);
        } else if (field.bendedSideView() != 0) {
          cDrawBendedSideView(draw, labelPts);
        } else {
          draw->rawGeometry()->polyline(2, labelPts);
        }
      }
      const AcGePoint3d labelPoint = getTextBlockPt(labelPts, pl.getLocationMB(), field.normal(), pl.getLocationDist(),
                                                    field.bendedSideView(), field.getPtInsert());
      double shown = 0.0;
      // For stirrups and split rows the number is summed over the whole row by label, including
      // sheets outside the range. Otherwise it is the length of the range: first 1 and last 4 give
      // 4, which view 2 hands on as -4.
      if (s != 0 || split) {
        for (const VLT_CMeshPlaced* placed : P) shown += placed->getTotalNr(P[first]->getLabel());
      } else {
        shown = last - static_cast<int>(first) + 1;
      }
      if (view == 2) shown = -shown;
      if (P[first]->getMeshField() == &field) {
        drawPlacedMeshBlock(draw, direction, labelPoint, *P[first], style, shown, pl.getMBView(),
                            pl.getLocationAngle(), m_TextBlockVecs.get(draw));
      } else {
        drawMeshBlock(draw, direction, labelPoint, P[first], nullptr, shown, pl.getMBView(), pl.getLocationAngle(),
                      m_TextBlockVecs.get(draw), nullptr, 0);
      }
      if (last > static_cast<int>(first)) lastFlag = 0;
      if (view == 0 || view == 1) {
        for (int i = static_cast<int>(first); i <= last; ++i) {
          P[i]->setGSMarker(marker);
          // The three flags tell a sheet whether it opens a range of several, has a neighbour
          // before it and has one after it. For a range 1..3 they are 1,0,1 then 0,1,1 then 0,1,0.
          result = P[i]->commonDraw(draw, VLT_CNBEnums::kDrawInRow,
                                    i == static_cast<int>(first) && static_cast<int>(first) != last ? 1 : 0,
                                    i != static_cast<int>(first) ? 1 : 0, i != last ? 1 : 0);
        }
      }
    }
  }
  if (lastApart()) {
    P[n - 1]->setGSMarker(nextMarker(draw, counter));
    return P[n - 1]->commonDraw(draw, VLT_CNBEnums::kDrawSingle, lastFlag, 0, 0);
  }
  return result;
}

// Labels the laps at both ends of the range index..idx: towards the sheet before it, unless the
// range starts the row, and towards the sheet after it, unless it ends the row.
void VLT_CMeshRow::drawLapLengthPlaced(AcGiCommonDraw* draw, unsigned index, unsigned idx,
                                       const AcGePoint3d pts[5]) const {
  double pf = 0.0;
  double ps = 0.0;
  if (m_pMeshField == nullptr || !lapFractions(*m_pMeshField, pf, ps)) return;
  const unsigned n = getSize();
  const bool inY = m_pMeshField->getDisplace2nd() == VLT_CNBEnums::kInY;
  if (index != 0 && index < n) {
    const AcGePoint3d point = inY ? meshrowDrawPzzp(pts[0], pts[1], ps) : meshrowDrawPzzp(pts[0], pts[3], pf);
    drawLapLength(draw, *m_MeshPlacedArray[index], point, static_cast<CornerPT>(inY ? 5 : 4), inY ? 1 : 0, 1,
                  nullptr);
  }
  // With two unlike sheets, called as index 1 and idx 0, the label above already covers their
  // single lap, so the second is left out.
  if (idx + 1 >= n || (index == 1 && idx == 0 && n == 2)) return;
  // The edge from pts[2] to pts[3] runs against the one from pts[0] to pts[1], hence 1 - ps. A ps
  // of 0.25 gives 0.75 from pts[2], which is 0.25 from pts[3], level with the label at the other
  // end.
  const AcGePoint3d point = inY ? meshrowDrawPzzp(pts[2], pts[3], 1.0 - ps) : meshrowDrawPzzp(pts[1], pts[2], pf);
  drawLapLength(draw, *m_MeshPlacedArray[idx], point, static_cast<CornerPT>(inY ? 7 : 6), inY ? 1 : 0, 1, nullptr);
}

// Labels the lap to the neighbouring row, so the edge spans the whole row from its first to its
// last sheet, and pf and ps change roles against the labels inside the row. The length itself is
// taken from the first sheet of the field's first row.
void VLT_CMeshRow::drawLapLengthRow(AcGiCommonDraw* draw, int rowArg, int& lapCounter) const {
  vlt::kit::shieldedVoid([&] {
    if (m_pMeshField == nullptr || getSize() == 0) return;
    const VLT_CAcMeshField& field = *m_pMeshField;
    if (field.rowCount() == 0 || field[0].getSize() == 0) return;
    const bool inY = field.getDisplace2nd() == VLT_CNBEnums::kInY;
    double pf = 0.0;
    double ps = 0.0;
    if (!lapFractions(field, pf, ps)) return;
    const AcGePoint3d a = m_MeshPlacedArray.front()->getCornerPt(VLT_CNBEnums::kCorner0);
    const AcGePoint3d b =
        m_MeshPlacedArray.back()->getCornerPt(inY ? VLT_CNBEnums::kCorner1 : VLT_CNBEnums::kCorner2);
    const AcGePoint3d point = meshrowDrawPzzp(a, b, inY ? pf : ps);
    const VLT_CMeshPlaced& m0 = field[0][0];
    if (field.getRectangular() != 0) {
      drawLapLength(draw, m0, point, static_cast<CornerPT>(4), inY ? 0 : 1, rowArg, &lapCounter);
      return;
    }
    // In a field that is not rectangular the labels sit at corners of the field's first sheet,
    // which is the same for each row. A counter other than 0 therefore ends the call, which keeps
    // them from being repeated.
    if (lapCounter != 0) return;
    const bool single = field[0].getSize() <= 1;
    if (inY || single) {
      drawLapLength(draw, m0, m0.getCornerPt(VLT_CNBEnums::kCorner2), static_cast<CornerPT>(2), inY ? 1 : 0, 1,
                    &lapCounter);
      // When the first row holds a single sheet, both corners are labelled, and the second call
      // must find the counter at 0 just as the first did.
      lapCounter = 0;
    }
    if (!inY || single)
      drawLapLength(draw, m0, m0.getCornerPt(VLT_CNBEnums::kCorner1), static_cast<CornerPT>(1), inY ? 0 : 1, 1,
                    &lapCounter);
  });
}

// Draws the bent row as one arc through the two points. The bulge at vertex 0 shapes the segment
// to vertex 1; the polyline is open, so the bulge of the last vertex has no effect and is 0.
int VLT_CMeshRow::cDrawBendedSideView(AcGiCommonDraw* draw, const AcGePoint3d pts[2]) const {
  if (m_pMeshField == nullptr) return 0;
  double bulge = 0.0;
  AcGeVector3d r[2];
  getBendedValues(bulge, r, pts);
  AcDbPolyline arc;
  arc.setNormal(m_pMeshField->normal());
  vltAddVertexAt(arc, 0, pts[0], bulge);
  vltAddVertexAt(arc, 1, pts[1], 0.0);
  return vlt_CommonDrawPline(draw, arc, -1, false, 0.0);
}

int VLT_CMeshRow::cDrawBendedBaseline(AcGiCommonDraw* draw, const AcGePoint3d pts[2]) const {
  if (m_pMeshField == nullptr) return 0;
  double bulge = 0.0;
  AcGeVector3d r[2];
  getBendedValues(bulge, r, pts);
  const double d = m_RwData.get(draw).getDistLabel();
  // Both radius vectors are brought to the label distance and keep their direction. The bulge
  // stays valid because it depends on the included angle and not on the radius: a quarter circle
  // has about 0.414 at any size. A vector of almost no length has no direction and is left alone.
  for (AcGeVector3d& v : r)
    if (v.length() > kTolerance) v = v.normal() * d;
  const AcGePoint3d centre = m_pMeshField->getPtInsert();
  AcDbPolyline arc;
  arc.setNormal(m_pMeshField->normal());
  vltAddVertexAt(arc, 0, centre + r[0], bulge);
  vltAddVertexAt(arc, 1, centre + r[1], 0.0);
  return vlt_CommonDrawPline(draw, arc, -1, false, 0.0);
}

// Adds the vectors needed by the row's own text block to those of its sheets, since a row can show
// a common label and single ones. The counts are taken for the given draw context.
unsigned VLT_CMeshRow::getAdditionalTextBlockGrips(const AcGiCommonDraw* draw) const {
  unsigned grips = static_cast<unsigned>(m_TextBlockVecs.get(draw).numberOfNeededVecs());
  for (const VLT_CMeshPlaced* placed : m_MeshPlacedArray)
    grips += static_cast<unsigned>(placed->getTextBlockVecs(draw).numberOfNeededVecs());
  return grips;
}

// A sheet that fails is reported by the assertion, but the walk goes on and the result stays eOk,
// so the other sheets still offer their nodes.
Acad::ErrorStatus VLT_CMeshRow::osnapNode(AcArray<AcGePoint3d>& pts) const {
  for (const VLT_CMeshPlaced* placed : m_MeshPlacedArray) {
    const Acad::ErrorStatus es = placed->osnapNode(pts);
    VLT_ASSERT_STATUS(es);
  }
  return Acad::eOk;
}
