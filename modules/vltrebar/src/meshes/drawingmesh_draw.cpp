// The drawing of a drawing mesh: its bars with their double bars, and the
// diameter and distance dimensions of the drawing meshes of list-mesh and
// drawing-mesh types with their position records in the owner field.
#include "vltrebar/drawingmesh.h"

#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "gi/gitextstyle.h"
#include "meshes/fieldwrite.h"
#include "vltbase/commondraw.h"
#include "vltbase/gl.h"
#include "vltbase/polygeom.h"
#include "vltbase/utilities.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/meshrow.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/modulehelpers.h"
#include "vltrebar/shapes.h"
#include "vltrebar/textdirs.h"
#include "constants.h"

#include <cmath>

namespace {

using vlt::rebar::constants::kHalfPi;
using vlt::rebar::constants::kQuarterPi;
using vlt::rebar::constants::kTolerance;

// The style the owner draws with; a default style where it has none.
const VLT_CMeshStyle& drawingmeshDrawStyleOf(const VLT_CAcMeshField* owner) {
  // One shared instance, made on first use, so the returned reference stays valid after the call.
  static const VLT_CMeshStyle fallback;
  const VLT_CMeshStyle* style = owner != nullptr ? owner->getMS() : nullptr;
  return style != nullptr ? *style : fallback;
}

// The markers of a dimension line are as long as its line entry's size; a
// size that is not set (-FLT_MAX) or not positive draws the line alone.
bool markersDrawn(double size) { return size > kTolerance; }

// A near-zero vector comes back unchanged, since it has no direction to normalise; shifts built
// from it stay negligible.
AcGeVector3d drawingmeshDrawUnit(const AcGeVector3d& v) { return v.length() > kTolerance ? v.normal() : v; }

// Works on its own copy, as rotateBy changes the vector it is called on.
AcGeVector3d drawingmeshDrawTurned(AcGeVector3d v, double angle, const AcGeVector3d& axis) {
  return v.rotateBy(angle, axis);
}

// The sheet whose corners anchor the dimensions; null without a field, rows or sheets, and the
// dimension parts then draw nothing.
const VLT_CMeshPlaced* firstSheet(const VLT_CAcMeshField* owner) {
  if (owner == nullptr || owner->rowCount() == 0 || (*owner)[0].getSize() == 0) return nullptr;
  return &(*owner)[0][0];
}

void drawingmeshDrawLine(AcGiCommonDraw* draw, const AcGePoint3d& a, const AcGePoint3d& b) {
  if (draw == nullptr) return;
  const AcGePoint3d points[2] = {a, b};
  draw->rawGeometry()->polyline(2, points);
}

AcGePoint2d extentsOf(const AcGiTextStyle& style, const CString& text, bool penups) {
  return style.extents(text.GetString(), penups ? Adesk::kTrue : Adesk::kFalse, -1, Adesk::kFalse);
}

// The group of the direction the bars of a group run in: the group itself,
// unless its first bar runs along the other axis. A list mesh's temporary
// drawing mesh gets its transverse bars first, and so in group 0; the
// dimensions lie along the edges their bars' direction calls for.
int directionOf(const std::vector<VLT_CPtsDiam>& bars, int group) {
  // An example: group 0 whose first bar runs (0,0)-(5,0) gives 1. Slanted bars and empty groups
  // keep the group passed in.
  if (bars.empty()) return group;
  const AcGeVector3d d = bars.front().m_Pts[1] - bars.front().m_Pts[0];
  const bool xSame = std::fabs(d.x) <= kTolerance;
  const bool ySame = std::fabs(d.y) <= kTolerance;
  if (group == 0 && !xSame && ySame) return 1;
  if (group == 1 && xSame && !ySame) return 0;
  return group;
}

// The record of dimension n: the owner's, or a default one appended when
// the owner may change now.
VLT_CPosZMDim recordOf(const VLT_CAcMeshField* owner, unsigned n, Adesk::Int32 kind) {
  // The result is a copy, so it stays usable when the owner's records are resized later.
  if (owner->getVecPosZMDim().size() < n + 1) {
    vlt::rebar::meshes::whileFieldWritable(owner, [&] {
      auto& records = const_cast<VLT_CAcMeshField*>(owner)->getVecPosZMDimNc();
      if (records.size() < n + 1) records.resize(n + 1);
    });
  }
  const auto& records = owner->getVecPosZMDim();
  // The list is still too short when the owner could not be written; the default record then
  // serves this drawing only and is not stored.
  if (records.size() < n + 1) {
    VLT_CPosZMDim fresh;
    fresh.m_Kind = kind;
    return fresh;
  }
  // Diameter dimensions use kinds 0 and 1, distance dimensions 2 and 3. A record that served
  // another kind gets the new one but keeps its distance and text offset.
  if (records[n].m_Kind != kind) {
    vlt::rebar::meshes::whileFieldWritable(owner, [&] {
      const_cast<VLT_CAcMeshField*>(owner)->getVecPosZMDimNc()[n].m_Kind = kind;
    });
  }
  return owner->getVecPosZMDim()[n];
}

}  // namespace

// Orders by x, then y, then z. Points within the tolerance in all three count as the same key,
// which is how cDrawDimDiamPart notices a text place already taken.
bool VLT_CDimPts::operator()(const AcGePoint3d& a, const AcGePoint3d& b) const {
  if (!EQUAL(a.x, b.x, kTolerance)) return a.x + kTolerance < b.x;
  if (!EQUAL(a.y, b.y, kTolerance)) return a.y + kTolerance < b.y;
  return a.z + kTolerance < b.z;
}

void copyNonZero(const std::vector<VLT_CPtsDiam>& bars, std::vector<const VLT_CPtsDiam*>& out) {
  if (bars.empty()) return;
  out.push_back(&bars.front());
  for (std::size_t j = 1; j < bars.size(); ++j) {
    // Zero makes equalDist store the distance instead of comparing with the last one.
    double spacing = 0.0;
    equalDist(bars[j - 1], bars[j], spacing);
    if (spacing > kTolerance) out.push_back(&bars[j]);
  }
}

// Serves three uses: drawing; gathering the transformed bars in collect, where draw may be null
// and no dimensions follow; and measuring the edge distances through edgeDist, which leaves out
// the bars. Returns 1 on each path.
int VLT_CDrawingMesh::commonDraw(AcGiCommonDraw* draw, std::vector<VLT_CPtsDiam>* collect, double* edgeDist, int force,
                                 const VLT_CMeshPlaced* placed) const {
  const VLT_CAcMeshField* owner = m_pAcMeshField;
  const VLT_CMeshPlaced* pm = placed != nullptr ? placed : firstSheet(owner);
  if (owner == nullptr || pm == nullptr || firstSheet(owner) == nullptr) return 1;
  const VLT_CAcMeshField* field = pm->getMeshField() != nullptr ? pm->getMeshField() : owner;
  AcGeMatrix3d transform;
  // A placed sheet is drawn from its own insertion point, otherwise the mesh starts at the
  // field's.
  const AcGePoint3d origin = placed != nullptr ? placed->getInsertPt() : owner->getPtInsert();
  getTransformMat(transform, 0, &origin);
  const AcGeVector3d xAxis = vlt_GetArbitraryXAxis(owner->normal());
  int marker = 0;
  // Numbers the dimensions across both groups and is the index of their stored records. Changing
  // the order of the calls below would give stored distances and text offsets to other dimensions.
  unsigned counter = 0;
  const VLT_MeshInfo::KindOfMesh kind = owner->getMesh()->kindOfMesh();
  for (int i = 0; i < 2; ++i) {
    if (edgeDist == nullptr && (pm->singleBarsDrawn() || force != 0) && (draw == nullptr || !draw->isDragging()))
      cDrawSingleBars(draw, i, marker, collect, transform, 1);
    if (field->getDrawZMDim() != 0 && collect == nullptr && !m_Bars[i].empty() && field->getDrawingMesh() == nullptr &&
        (kind == VLT_MeshInfo::kDrawingMesh || kind == VLT_MeshInfo::kListMesh)) {
      cDrawDimDiam(draw, i, counter, xAxis);
      cDrawDimDist(draw, i, counter, xAxis, edgeDist);
    }
  }
  const std::size_t records = owner->getVecPosZMDim().size();
  // Drops records that no dimension used, but tolerates one spare: after 6 dimensions 7 records
  // stay, while 8 are cut to 6. Regenerations other than the standard display leave the list
  // alone.
  if (counter + 1 < records && (draw == nullptr || draw->regenType() == kAcGiStandardDisplay)) {
    vlt::rebar::meshes::whileFieldWritable(owner, [&] {
      const_cast<VLT_CAcMeshField*>(owner)->getVecPosZMDimNc().resize(counter);
    });
  }
  return 1;
}

// Works on copies, so the stored bars stay in local coordinates. marker runs on from the caller,
// giving the bars of both groups different selection markers.
void VLT_CDrawingMesh::cDrawSingleBars(AcGiCommonDraw* draw, int group, int& marker,
                                       std::vector<VLT_CPtsDiam>* collect, const AcGeMatrix3d& transform,
                                       int withDouble) const {
  if (draw != nullptr)
    drawingmeshDrawStyleOf(m_pAcMeshField)
        .set_MeshLine(draw, m_pAcMeshField, static_cast<VLT_CMSEnums::LineName>(4), 1);
  for (const VLT_CPtsDiam& bar : getBars(group)) {
    VLT_CPtsDiam placedBar = bar;
    placedBar.m_Pts[0].transformBy(transform);
    placedBar.m_Pts[1].transformBy(transform);
    if (draw != nullptr) {
      vltSetSelectionMarker(draw, marker++);
      drawingmeshDrawLine(draw, placedBar.m_Pts[0], placedBar.m_Pts[1]);
      if (withDouble != 0 && placedBar.m_DoppelStab != 0) cDrawSingleBarsDbl(draw, placedBar);
    }
    if (collect != nullptr) collect->push_back(placedBar);
  }
}

void VLT_CDrawingMesh::cDrawSingleBarsDbl(AcGiCommonDraw* draw, const VLT_CPtsDiam& bar) const {
  if (m_pAcMeshField == nullptr) return;
  // The second line lies one diameter to the side: for a bar along x with normal z, diameter 0.01
  // and factor 1, it is 0.01 higher in y.
  const AcGeVector3d beside =
      drawingmeshDrawTurned(drawingmeshDrawUnit(bar.m_Pts[1] - bar.m_Pts[0]), kHalfPi, m_pAcMeshField->normal()) *
      (getNmCorrect() * bar.m_Diam);
  drawingmeshDrawLine(draw, bar.m_Pts[0] + beside, bar.m_Pts[1] + beside);
}

// Diameter dimensions.

void VLT_CDrawingMesh::cDrawDimDiam(AcGiCommonDraw* draw, int group, unsigned& counter,
                                    const AcGeVector3d& xAxis) const {
  // Splits the group into runs of neighbouring equal bars, one dimension each: diameters 8, 8, 10
  // give two. An equal bar after a different one starts a new run.
  const int direction = directionOf(getBars(group), group);
  std::vector<const VLT_CPtsDiam*> run;
  // Shared by the runs of this group, so that a later text can avoid an earlier one.
  std::map<AcGePoint3d, double, VLT_CDimPts> placedTexts;
  for (const VLT_CPtsDiam& bar : getBars(group)) {
    // Compares with the run's first bar rather than the previous one, so small differences cannot
    // add up along the run.
    if (!run.empty() && equalBar(*run.front(), bar) == 0)
      cDrawDimDiamPart(draw, direction, run, counter++, xAxis, placedTexts);
    run.push_back(&bar);
  }
  // The last run has no differing bar after it to trigger its drawing.
  cDrawDimDiamPart(draw, direction, run, counter++, xAxis, placedTexts);
}

void VLT_CDrawingMesh::cDrawDimDiamPart(AcGiCommonDraw* draw, int group, std::vector<const VLT_CPtsDiam*>& run,
                                        unsigned n, const AcGeVector3d& xAxis,
                                        std::map<AcGePoint3d, double, VLT_CDimPts>& placedTexts) const {
  const VLT_CAcMeshField* owner = m_pAcMeshField;
  if (owner == nullptr || run.empty() || firstSheet(owner) == nullptr) {
    // The run is emptied on this way out too, as the caller goes on to fill it with the next bars.
    run.clear();
    return;
  }
  const VLT_CPosZMDim record = recordOf(owner, n, group);
  const VLT_CMeshStyle& style = drawingmeshDrawStyleOf(owner);
  const double size = style.set_MeshLine(draw, owner, static_cast<VLT_CMSEnums::LineName>(5), 0);
  double length = run.front()->m_Pts[0].distanceTo(run.front()->m_Pts[1]);
  const auto units = static_cast<VLT_CNBEnums::Units>(style.getUnit());
  CString unitText;
  vltGetLengthInUnit(units, length, unitText);
  const CString lengthText = vltLenAsString(length, units, 0, 1, nullptr);

  AcGePoint3d pts[2];
  AcGeVector3d offset;
  AcGeVector3d along;
  // Sets the line's ends and leaves offset as a unit vector, which the markers and the text
  // direction below rely on.
  getDimBLPts(run, group, pts, record.m_Dist, 1, offset, along);
  if (draw != nullptr) {
    drawingmeshDrawLine(draw, pts[0], pts[1]);
    if (markersDrawn(size)) {
      AcGePoint3d ticks[4];
      getDimBLMarkerPts(offset, size, pts, ticks, 1);
      drawingmeshDrawLine(draw, ticks[0], ticks[1]);
      drawingmeshDrawLine(draw, ticks[2], ticks[3]);
    }
  }
  CString text;
  // The doubled percent signs leave %%c, the drawing text code for the diameter sign. A diameter
  // of 0.008 with length text 5 gives "%%c8 l=5", and a double bar adds "/5".
  text.Format(L"%%%%c%.3g l=%s", run.front()->m_Diam * 1000.0, lengthText.GetString());
  if (run.front()->m_DoppelStab != 0) text += CString(L"/") + lengthText;
  text += unitText;
  text += L" ";

  const double k = getNmCorrect();
  const AcGiTextStyle& textStyle = style.set_Textstyle(draw, static_cast<VLT_CMSEnums::TextName>(7), k);
  AcGePoint3d at;
  getDimTextPt(pts, along, group, offset, at, record.m_TextOffset, textStyle);
  // A text where another stands moves along the text direction past it;
  // its record keeps the move for the next regeneration.
  const double width = extentsOf(textStyle, text, true).x;
  auto found = placedTexts.find(at);
  if (found == placedTexts.end()) {
    placedTexts.emplace(at, width);
  } else {
    // The map holds the total width of the texts begun at this place. With widths 0.5 and 0.4
    // taken, the second text moves by 0.5 and a third by 0.9.
    const AcGeVector3d shift = drawingmeshDrawUnit(offset) * found->second;
    found->second += width;
    at += shift;
    // Stored offsets are relative to the field's own axes, so its angle is taken out here;
    // getDimTextPt turns them back.
    const AcGeVector3d local = drawingmeshDrawTurned(shift, -owner->getAngle(), owner->normal());
    vlt::rebar::meshes::whileFieldWritable(owner, [&] {
      auto& records = const_cast<VLT_CAcMeshField*>(owner)->getVecPosZMDimNc();
      // The record may be missing if it could not be appended earlier.
      if (n < records.size()) records[n].m_TextOffset += local;
    });
  }
  correctTextAngle(at, offset, draw, text, xAxis, textStyle);
  if (draw != nullptr)
    vlt_CommonDrawText(draw, at, owner->normal(), offset, text.GetString(), -1, 0, textStyle,
                       style.getWipeOut4Text() != 0, 0.005);
  run.clear();
}

// Projects the run's first and last bar onto one edge of the first sheet and moves both points
// sideways by dist. Without a sheet or bars the outputs stay untouched. On return offset is a unit
// vector and along points along the edge.
void VLT_CDrawingMesh::getDimBLPts(const std::vector<const VLT_CPtsDiam*>& run, int group, AcGePoint3d pts[2],
                                   double dist, int diameterMode, AcGeVector3d& offset, AcGeVector3d& along) const {
  const VLT_CMeshPlaced* sheet = firstSheet(m_pAcMeshField);
  if (sheet == nullptr || run.empty()) return;
  using VLT_CNBEnums::CornerPT;
  // Diameter and distance lines use opposite edges so that they do not overlap: for group 1
  // corners 2 to 3 against 0 to 1, for group 0 corners 1 to 3 against 0 to 2.
  const CornerPT from = diameterMode != 0 ? (group == 1 ? VLT_CNBEnums::kCorner2 : VLT_CNBEnums::kCorner1)
                                          : VLT_CNBEnums::kCorner0;
  const CornerPT to = diameterMode != 0 ? VLT_CNBEnums::kCorner3
                                        : (group == 1 ? VLT_CNBEnums::kCorner1 : VLT_CNBEnums::kCorner2);
  const AcGePoint3d b = sheet->getCornerPt(from);
  const AcGePoint3d e = sheet->getCornerPt(to);
  const double k = getNmCorrect();
  // Bars of group 1 follow one another in y and those of group 0 in x, so that coordinate is the
  // place along the edge.
  const auto coordinate = [group](const VLT_CPtsDiam* bar) { return group == 1 ? bar->m_Pts[0].y : bar->m_Pts[0].x; };
  const double a = coordinate(run.front()) * k;
  const double last = coordinate(run.back()) * k;
  const AcGeVector3d edge = e - b;
  along = drawingmeshDrawUnit(edge) * a;
  const AcGeVector3d w = drawingmeshDrawUnit(edge) * last;
  double angle = group == 1 ? -kHalfPi : kHalfPi;
  // The opposite edge needs the opposite turn: with normal z and an edge running up in y, group 1
  // moves to +x in diameter mode and to -x in distance mode.
  if (diameterMode == 0) angle = -angle;
  offset = drawingmeshDrawUnit(drawingmeshDrawTurned(edge, angle, m_pAcMeshField->normal())) * (k * dist);
  pts[0] = b + along + offset;
  pts[1] = b + w + offset;
  offset = drawingmeshDrawUnit(offset);
  // A first bar at coordinate 0 gives no direction, yet the text placement needs one.
  if (along.isZeroLength()) along = edge;
}

// Fills pairs of points, each pair one line. With noDiagonal set, out needs 4 points and the ticks
// run from the line back against offset; otherwise it needs 8, for longer ticks and a slanted
// stroke at both ends.
void VLT_CDrawingMesh::getDimBLMarkerPts(AcGeVector3d offset, double size, const AcGePoint3d pts[2], AcGePoint3d* out,
                                         int noDiagonal) const {
  const AcGeVector3d o = drawingmeshDrawUnit(offset) * (size / 100.0);
  out[0] = pts[0];
  out[1] = pts[0] - o;
  out[2] = pts[1];
  out[3] = pts[1] - o;
  if (noDiagonal != 0) return;
  // For size 10, o is 0.1 long: a tick reaches 0.1 outwards and 0.15 back, and the slanted strokes
  // added below extend 0.05 to either side of the line's end.
  out[0] = pts[0] + o;
  out[2] = pts[1] + o;
  out[1] = pts[0] - o * 1.5;
  out[3] = pts[1] - o * 1.5;
  const AcGeVector3d normal = m_pAcMeshField != nullptr ? m_pAcMeshField->normal() : AcGeVector3d::kZAxis;
  const AcGeVector3d g = drawingmeshDrawTurned(o / 2.0, -kQuarterPi, normal);
  out[4] = pts[0] + g;
  out[5] = pts[0] - g;
  out[6] = pts[1] + g;
  out[7] = pts[1] - g;
}

void VLT_CDrawingMesh::getDimTextPt(const AcGePoint3d pts[2], AcGeVector3d& along, int group, AcGeVector3d offset,
                                    AcGePoint3d& at, AcGeVector3d displacement, const AcGiTextStyle& style) const {
  at = pts[0] + (pts[1] - pts[0]) / 2.0;
  const double h = style.textSize();
  along = drawingmeshDrawUnit(along) * (h / 2.0);
  if (group == 0) along = -along;
  if (m_pAcMeshField != nullptr)
    displacement.rotateBy(m_pAcMeshField->getAngle(), m_pAcMeshField->normal());
  at = at - along + displacement * getNmCorrect() + offset * 0.2;
}

// Distance dimensions.

void VLT_CDrawingMesh::cDrawDimDist(AcGiCommonDraw* draw, int group, unsigned& counter, const AcGeVector3d& xAxis,
                                    double* edgeDist) const {
  // Draws a chain: edge to first bar, runs of equal spacing, last bar to edge. Bars at 0.10, 0.25,
  // 0.40 and 0.60 in a width of 0.70 give 10, 2*15, 20 and 10. Each part uses up one record
  // number, even one without a gap.
  if (m_pAcMeshField == nullptr || getBars(group).empty()) return;
  // run holds pointers to these two edge lines, so they must live as long as it does.
  VLT_CPtsDiam first;
  VLT_CPtsDiam last;
  std::vector<const VLT_CPtsDiam*> run;
  double spacing = 0.0;
  const int direction = directionOf(getBars(group), group);
  const double angle = vlt_wmod(m_pAcMeshField->getAngle() + (direction == 1 ? kHalfPi : 0.0));
  const int flip = turnTextDir(angle, draw);
  getDimDistFirstLast(group, first, last, run, spacing);
  // Entries 0 and 1 take the distance at the first edge, 2 and 3 the one at the last edge, so the
  // caller's array needs four; 0.1 is handed over as 100.
  if (edgeDist != nullptr) edgeDist[direction] = spacing * 1000.0;
  cDrawDimDistPart(draw, direction, run, counter++, spacing, xAxis, flip);
  std::vector<const VLT_CPtsDiam*> bars;
  copyNonZero(getBars(group), bars);
  for (std::size_t j = 1; j < bars.size(); ++j) {
    // A different spacing closes the run. cDrawDimDistPart then leaves the last bar in run and
    // spacing at 0, so the equalDist call below stores the new spacing.
    if (run.size() >= 2 && equalDist(*bars[j - 1], *bars[j], spacing) == 0)
      cDrawDimDistPart(draw, direction, run, counter++, spacing, xAxis, flip);
    run.push_back(bars[j]);
    equalDist(*bars[j - 1], *bars[j], spacing);
  }
  // With a single bar the run has no gap here, spacing stays 0 and the part's text becomes blank.
  if (run.size() >= 2) equalDist(*run[0], *run[1], spacing);
  cDrawDimDistPart(draw, direction, run, counter++, spacing, xAxis, flip);
  run.push_back(&last);
  equalDist(*run[0], *run[1], spacing);
  if (edgeDist != nullptr) edgeDist[direction + 2] = spacing * 1000.0;
  cDrawDimDistPart(draw, direction, run, counter++, spacing, xAxis, flip);
}

// Makes the two mesh edges parallel to the bars as bars without diameter, and starts the run with
// the first edge and the first bar. run then points at the caller's first and into the group.
void VLT_CDrawingMesh::getDimDistFirstLast(int group, VLT_CPtsDiam& first, VLT_CPtsDiam& last,
                                           std::vector<const VLT_CPtsDiam*>& run, double& spacing) const {
  // A mesh type without sizes (unset: negative) ends at the field's edges.
  const VLT_CMesh* type = m_pAcMeshField != nullptr ? m_pAcMeshField->getMesh() : nullptr;
  double L = type != nullptr ? type->getMaxLength() : 0.0;
  double W = type != nullptr ? type->getMaxWidth() : 0.0;
  if (L < 0.0) L = m_pAcMeshField != nullptr ? m_pAcMeshField->getLength() : 0.0;
  if (W < 0.0) W = m_pAcMeshField != nullptr ? m_pAcMeshField->getWidth() : 0.0;
  if (directionOf(getBars(group), group) == 0) {
    first.m_Pts[0].set(0, L, 0);
    first.m_Pts[1].set(0, 0, 0);
    last.m_Pts[0].set(W, L, 0);
    last.m_Pts[1].set(W, 0, 0);
  } else {
    first.m_Pts[0].set(0, 0, 0);
    first.m_Pts[1].set(W, 0, 0);
    last.m_Pts[0].set(0, L, 0);
    last.m_Pts[1].set(W, L, 0);
  }
  run.clear();
  run.push_back(&first);
  if (!getBars(group).empty()) run.push_back(&getBars(group).front());
  // Zero makes equalDist store the edge distance.
  spacing = 0.0;
  if (run.size() == 2) equalDist(*run[0], *run[1], spacing);
}

// Draws one link of the chain and prepares the next: spacing goes back to 0 and run keeps its last
// bar, where the next link begins. On the early return both stay as they are.
void VLT_CDrawingMesh::cDrawDimDistPart(AcGiCommonDraw* draw, int group, std::vector<const VLT_CPtsDiam*>& run,
                                        unsigned n, double& spacing, const AcGeVector3d& xAxis, int flip) const {
  const VLT_CAcMeshField* owner = m_pAcMeshField;
  if (owner == nullptr || run.empty() || firstSheet(owner) == nullptr) return;
  const VLT_CPosZMDim record = recordOf(owner, n, group + 2);
  const VLT_CMeshStyle& style = drawingmeshDrawStyleOf(owner);
  const double size = style.set_MeshLine(draw, owner, static_cast<VLT_CMSEnums::LineName>(5), 0);
  // The value is split for display: spacing 0.125 is 12.5, shown as "12" with a raised "5".
  const double c = vlt_round1(spacing * 100.0, 0.1);
  const int whole = static_cast<int>(c);
  CString text;
  text.Format(L"%d", whole);
  if (run.size() > 2) {
    CString repeat;
    // A run of n bars has n - 1 equal gaps, so three bars at 0.15 read "2*15".
    repeat.Format(L"%d*", static_cast<int>(run.size() - 1));
    text = repeat + text;
  }
  CString decimal;
  if (c - whole > kTolerance) {
    CString tenths;
    tenths.Format(L"%.1f", c - whole);
    // The text is like "0.5", so the character at index 2 is the digit after the point.
    if (tenths.GetLength() > 2) decimal = CString(tenths.GetString()[2]);
  }

  AcGePoint3d pts[2];
  AcGeVector3d offset;
  AcGeVector3d along;
  getDimBLPts(run, group, pts, record.m_Dist + 0.2, 0, offset, along);
  if (draw != nullptr) {
    if (markersDrawn(size)) {
      const AcGeVector3d o = drawingmeshDrawUnit(pts[1] - pts[0]) * (size / 100.0);
      // Extends the line past both end ticks by a hundredth of the size.
      drawingmeshDrawLine(draw, pts[0] - o, pts[1] + o);
      AcGePoint3d ticks[8];
      getDimBLMarkerPts(offset, size, pts, ticks, 0);
      for (int t = 0; t < 8; t += 2) drawingmeshDrawLine(draw, ticks[t], ticks[t + 1]);
    } else {
      drawingmeshDrawLine(draw, pts[0], pts[1]);
    }
  }
  const double k = getNmCorrect();
  const AcGiTextStyle& textStyle = style.set_Textstyle(draw, static_cast<VLT_CMSEnums::TextName>(7), k);
  AcGePoint3d at;
  AcGePoint3d decimalAt;
  getDistTextPt(pts, along, group, at, decimalAt, record.m_TextOffset, textStyle, text, decimal, flip);
  // Turning the sideways offset by a right angle gives a text direction parallel to the edge,
  // opposite for the two groups.
  const AcGeVector3d u = drawingmeshDrawTurned(offset, group == 1 ? -kHalfPi : kHalfPi, owner->normal());
  // A copy, because correctTextAngle may reverse it, while the decimal below needs the unreversed
  // u for its own correction.
  AcGeVector3d direction = u;
  correctTextAngle(at, direction, draw, text, xAxis, textStyle);
  // A part without a gap, as with a single bar, draws a blank instead of 0; its record number
  // stays used.
  if (text == L"0") text = L" ";
  if (draw != nullptr)
    vlt_CommonDrawText(draw, at, owner->normal(), direction, text.GetString(), -1, 0, textStyle,
                       style.getWipeOut4Text() != 0, 0.005);
  if (!decimal.IsEmpty() && (draw == nullptr || draw->regenType() < 35)) {
    AcGeVector3d decimalDirection = u;
    correctTextAngle(decimalAt, decimalDirection, draw, decimal, xAxis, textStyle);
    if (draw != nullptr)
      vlt_CommonDrawText(draw, decimalAt, owner->normal(), decimalDirection, decimal.GetString(), -1, 0, textStyle,
                         false, 0.0);
  }
  spacing = 0.0;
  // Taken out first, since assign replaces the contents of run.
  const VLT_CPtsDiam* keep = run.back();
  run.assign(1, keep);
}

// Centres the number and its raised decimal together on the line: widths 0.4 and 0.1 start the
// number 0.25 before the middle. A displacement from the record moves both alike.
void VLT_CDrawingMesh::getDistTextPt(const AcGePoint3d pts[2], AcGeVector3d& along, int, AcGePoint3d& at,
                                     AcGePoint3d& decimalAt, AcGeVector3d displacement, const AcGiTextStyle& style,
                                     const CString& text, const CString& decimal, int flip) const {
  const AcGePoint2d main = extentsOf(style, text, true);
  const AcGePoint2d raised = extentsOf(style, decimal, true);
  const double w1 = main.x;
  const double h1 = main.y;
  const double w2 = raised.x;
  const double h2 = raised.y;
  const AcGeVector3d u = drawingmeshDrawUnit(along);
  const double f = flip != 0 ? -1.0 : 1.0;
  const AcGePoint3d middle = pts[0] + (pts[1] - pts[0]) / 2.0;
  at = middle - u * ((w1 + w2) / 2.0);
  decimalAt = middle + u * (w1 / 2.0);
  // When the text will be turned round, the decimal goes to the other side of the number.
  if (flip != 0) decimalAt = decimalAt - u * (h2 + w1);
  const AcGeVector3d normal = m_pAcMeshField != nullptr ? m_pAcMeshField->normal() : AcGeVector3d::kZAxis;
  const AcGeVector3d n = drawingmeshDrawTurned(u, kHalfPi, normal);
  // Half a text height raises the decimal; the fifth added to both texts below keeps them clear of
  // the line.
  if (!decimal.IsEmpty()) decimalAt += n * (f * h1 / 2.0);
  at += n * (f * h1 / 5.0);
  decimalAt += n * (f * h1 / 5.0);
  if (m_pAcMeshField != nullptr) displacement.rotateBy(m_pAcMeshField->getAngle(), normal);
  displacement *= getNmCorrect();
  at += displacement;
  decimalAt += displacement;
  if (flip != 0) {
    // f has already put a flipped text on the other side of the line; a further text height
    // follows, as correctTextAngle will move its start to the opposite corner.
    at -= n * h1;
    decimalAt -= n * h1;
  }
  along = u * (w1 / 2.0);
}

// Turns a text that would read upside down without moving the area it covers, so it must run after
// at is final and before drawing.
void VLT_CDrawingMesh::correctTextAngle(AcGePoint3d& at, AcGeVector3d& direction, AcGiCommonDraw* draw,
                                        const CString& text, const AcGeVector3d& xAxis,
                                        const AcGiTextStyle& style) const {
  const AcGeVector3d normal = m_pAcMeshField != nullptr ? m_pAcMeshField->normal() : AcGeVector3d::kZAxis;
  const double angle = xAxis.angleTo(direction, normal);
  if (turnTextDir(angle, draw) == 0) return;
  const AcGePoint2d size = extentsOf(style, text, false);
  // The new start is the opposite corner of the text's box. At 180 degrees with a size of 0.5 by
  // 0.1, at moves by (-0.5, -0.1), and the reversed text fills the same box.
  at += drawingmeshDrawTurned(AcGeVector3d(size.x, size.y, xAxis.z), angle, normal);
  direction = -direction;
}
