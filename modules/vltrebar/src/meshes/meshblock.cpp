// The label block of meshes and stirrup-mesh views: layout, frame, label
// and the texts around it.
#include "vltrebar/meshblock.h"

#include "meshes/meshblockstyle.h"

#include "db/dbapserv.h"
#include "db/dbents.h"
#include "db/dbpl.h"
#include "ge/context.h"
#include "ge/matrix3d.h"
#include "gi/gicontext.h"
#include "gi/gidraw.h"
#include "gi/gitextstyle.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/commondraw.h"
#include "vltbase/gl.h"
#include "vltbase/polygeom.h"
#include "vltbase/textorient.h"
#include "vltbase/utilities.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmgrid.h"
#include "vltrebar/bmview.h"
#include "vltrebar/labelframe.h"
#include "vltrebar/mesh.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshfield2arx.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/meshrow.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/meshstylehelpers.h"
#include "vltrebar/modulehelpers.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/resources.h"
#include "vltrebar/shapes.h"
#include "vltrebar/soclist.h"
#include "vltrebar/textblockvecs.h"
#include "vltrebar/textdirs.h"
#include "constants.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

using vlt::rebar::constants::kHalfPi;
using vlt::rebar::constants::kPi;
using vlt::rebar::constants::kTolerance;
constexpr double kMaxFloat = 3.4028234663852886e38;
// Given to any block without a placed mesh; a placed mesh's view is read from its field or from
// the mesh itself.
constexpr int kViewBlock = 4;
constexpr int kMPOSView = 3;
constexpr int kSideView = 2;
constexpr double kWipeOutMargin = 0.005;

// A text size at the largest float switches its text off.
bool styleOff(const AcGiTextStyle& style) {
  const double s = style.textSize();
  if (s == 0.0) return false;
  // The relative term carries the test: near 3.4e38 it accepts sizes within about 3.4e35, while
  // 0.1 is far below the spacing of doubles there and adds only the exact match.
  const double d = std::fabs(s - kMaxFloat);
  return d <= 0.1 || d <= std::fabs(s) * 0.001;
}

// The relative term widens the match only for |a| above 100, because below that |a| * 0.01 is less
// than 1 and the absolute term is the larger one.
bool equalish(double a, double b) {
  const double d = std::fabs(a - b);
  return d <= kTolerance || (a != 0.0 && b != 0.0 && d <= std::fabs(a) * kTolerance * 0.01);
}

AcGeVector3d orthoVector(const AcGeVector3d& normal) {
  // A result no longer than kTolerance is handed back unnormalised, so callers must not rely on
  // unit length for a degenerate normal.
  AcGeVector3d x;
  AcGeContext::gOrthoVector(normal, x);
  return x.length() > kTolerance ? x.normal() : x;
}

// The normal and direction as the text must be drawn to read.
void arranged(AcGeVector3d& normal, AcGeVector3d& direction, const AcGiCommonDraw* draw) {
  bool mirror = false;
  bool turn = false;
  // The two answers act on separate vectors: mirror negates the normal, turn negates the
  // direction, and both may apply.
  vlt_arrangeTextDir(normal, direction, draw, mirror, turn);
  if (mirror) normal = -normal;
  if (turn) direction = -direction;
}

// The same vector to the bit (a zero's sign too).
bool sameBits(const AcGeVector3d& a, const AcGeVector3d& b) {
  return std::memcmp(&a.x, &b.x, sizeof a.x) == 0 && std::memcmp(&a.y, &b.y, sizeof a.y) == 0 &&
         std::memcmp(&a.z, &b.z, sizeof a.z) == 0;
}

// A normal facing up (+Z side).
AcGeVector3d upwards(const AcGeVector3d& normal) {
  // A normal exactly at 90 degrees is kept: (0,0,-1) becomes (0,0,1), but (1,0,0) stays as it is.
  return normal.angleTo(AcGeVector3d::kZAxis) > kHalfPi ? -normal : normal;
}

// The grade a mesh type has unless its label names another: the editor
// application's, else the one of the drawing's mesh parameters.
CString defaultGrade(AcDbDatabase* db) {
  CString grade;
  // With the editor application present its answer is final, even an empty one; the database is
  // then not looked at.
  if (VLT_CMeshField2ARX* app = VLT_CAcMeshField::getProtExt()) {
    app->getMeshGradeDefault(grade, false);
    return grade;
  }
  if (const VLT_CMeshParam* params = VLT_CMeshParam::instance(db)) grade = params->getMeshGrade(db);
  return grade;
}

// The half extents of a placed mesh's frame go into its field as it is
// drawn, without opening it for write: they follow from what the field
// holds and are made again by every draw, so neither undo nor the drawing's
// changes need to see them.
void storeBlockSize(VLT_CAcMeshField& field, double x, double y) {
  // Writes only on a difference, so a redraw with the same frame leaves the field untouched.
  if (field.getSizeMBMPOS(0) != x || field.getSizeMBMPOS(1) != y) field.setSizeMBMPOS(x, y);
}

CString meshblockFormatted(const wchar_t* format, int value, const CString& text) {
  CString out;
  // GetString() hands the variadic call a plain wide pointer, which is what %s reads.
  out.Format(format, value, text.GetString());
  return out;
}

// Everything the parts of one block share.
struct Block {
  AcGiCommonDraw* draw = nullptr;
  // drawBlock sets exactly one of placed and view; the helpers dereference whichever is set
  // without another test.
  const VLT_CMeshPlaced* placed = nullptr;
  const VLT_CRcBMView* view = nullptr;
  // Can be null even with a placed mesh, so each use tests it.
  const VLT_CAcMeshField* field = nullptr;
  // Filled only for view blocks, and null there too when the view has no bar mark.
  const VLT_CBarMark* barMark = nullptr;
  const VLT_CMeshStyle* style = nullptr;
  // Borrowed from the caller: it supplies the normal and the user's offsets and takes back which
  // parts were shown.
  VLT_CTextBlockVecs* layout = nullptr;
  // When set, parts store their anchors here instead of drawing text; the array needs room for
  // indices 0 to 5.
  AcGePoint3d* anchors = nullptr;
  int meshView = 0;
  VLT_CNBEnums::MBView mbView = VLT_CNBEnums::kPosTypeSize;
  bool drawingMesh = false;
  // Can be true only in the mesh position view; the type text and the free text then change sides
  // of the frame.
  bool turned = false;
  AcGeVector3d N;  // the layout's normal
  AcGeVector3d X;  // orthoVector(N)
  AcGeVector3d v;  // the reading direction, arranged
  AcGeMatrix3d M;  // label coordinates to world directions
  double h = 0.0;

  // The z component is zero, so every result lies in the plane of the block spanned by the reading
  // direction and its perpendicular.
  AcGeVector3d world(double x, double y) const { return M * AcGeVector3d(x, y, 0.0); }

  double tbCorrection() const {
    if (placed != nullptr) return field != nullptr ? field->getViewportTBCorrection() : 1.0;
    return view != nullptr ? view->getViewportTBCorrection() : 1.0;
  }
  bool wipeOut() const { return style != nullptr && style->getWipeOut4Text(); }

  // The user's offset of part i, turned into the part's reading direction.
  AcGeVector3d offset(int i, const AcGeVector3d& n, const AcGeVector3d& d) const {
    // The stored vector is relative to the perpendicular axis of n. Rotating it by the angle from
    // that axis to d keeps a shift along the text along the text: with d at 90 degrees to the
    // axis, a stored shift of 1 along the axis becomes 1 along d.
    AcGeVector3d o = layout->getVector(i) * tbCorrection();
    // X belongs to N alone. A flipped normal may have another perpendicular axis, so it is
    // computed afresh unless n is N to the bit.
    const AcGeVector3d x = sameBits(n, N) ? X : orthoVector(n);
    return o.rotateBy(x.angleTo(d, n), n);
  }

  // Draws (or reports) part i of `text` at base + M * shift(w, H) + its
  // offset; answers the anchor. `shift` gets the text's width and height.
  template <class Shift>
  bool part(int i, const CString& text, const AcGiTextStyle& ts, const AcGePoint3d& base, Shift&& shift,
            const AcGeVector3d& offsetNormal, const AcGeVector3d& offsetDir, const AcGeVector3d& textNormal,
            const AcGeVector3d& textDir, AcGePoint3d* anchorOut = nullptr, AcGeVector3d* offsetOut = nullptr) {
    // A part that is off or empty leaves its needed flag at the 0 drawBlock set, and shift is not
    // called, so widths captured by the caller keep their initial values.
    if (styleOff(ts) || text.IsEmpty()) return false;
    const AcGePoint2d size = ts.extents(text.GetString(), Adesk::kFalse, -1, Adesk::kFalse);
    const AcGeVector3d o = offset(i, offsetNormal, offsetDir);
    const AcGePoint3d anchor = base + M * shift(size.x, size.y) + o;
    // Set ahead of the anchors test, so a reporting run marks the shown parts just as a drawing
    // run does.
    layout->setNeeded(i, 1);
    if (anchorOut != nullptr) *anchorOut = anchor;
    if (offsetOut != nullptr) *offsetOut = o;
    if (anchors != nullptr) {
      anchors[i] = anchor;
      return true;
    }
    vlt_CommonDrawText(draw, anchor, textNormal, textDir, text.GetString(), -1, 0, ts, wipeOut(), kWipeOutMargin);
    return true;
  }
};

// The style of the block: the placed mesh's field's, or the view's.
const VLT_CMeshStyle* meshblockStyleOf(const VLT_CMeshPlaced* placed, const VLT_CRcBMView* view) {
  if (placed != nullptr) {
    // The style hangs on the row, so a placed mesh outside a row has none and the block goes on
    // with a null style.
    const VLT_CMeshRow* row = placed->getMeshRow();
    return row != nullptr ? row->getMS() : nullptr;
  }
  return view != nullptr ? view->getMeshStyle() : nullptr;
}

const AcGiTextStyle& labelStyle(const Block& b) {
  // For a view this is called twice: first with b.style still null to measure the label, later
  // with the view's style to draw it.
  return b.placed != nullptr ? getTSPos(*b.placed, b.style, b.draw) : getTSPos(*b.view, b.style, b.draw);
}

CString countPrefixed(double c, int meshView, const CString& t) {
  // The count arrives without its sign. The mesh position view and view blocks prefix any count
  // above the tolerance, so 1 gives "1 T"; a side view omits 1 but shows 0.5 as "0.50 T"; other
  // views prefix only counts above 1.
  bool prefix = false;
  if (meshView == kMPOSView) {
    prefix = c > kTolerance;
  } else if (c > 1.0000000002220446) {
    prefix = true;
  } else if (meshView == kSideView) {
    prefix = !equalish(c, 1.0);
  } else if (meshView == kViewBlock) {
    prefix = c > kTolerance;
  }
  if (!prefix) return t;
  const double n = vlt_round(c, 0);
  // Whole counts print without decimals: 3.0 gives "3 T", while 2.5 falls through to "2.50 T".
  if (std::fabs(n - c) < kTolerance) return meshblockFormatted(L"%d %s", static_cast<int>(n), t);
  CString out;
  out.Format(L"%.2f %s", c, t.GetString());
  return out;
}

// The type text of part 0; empty when there is none.
CString typeText(const Block& b, double count) {
  // A mesh still being drawn gets its placeholder text even when only the position is asked for.
  if (b.mbView == VLT_CNBEnums::kOnlyPos && !b.drawingMesh) return CString();
  CString t;
  if (b.placed != nullptr) {
    const VLT_CMesh* mesh = b.placed->getMesh();
    if (mesh == nullptr) return CString();
    if (b.field != nullptr && b.field->isAStirrup() != 0) {
      const VLT_CBarMark* extract = b.placed->getExtract();
      const VLT_CMeshStyle* fieldStyle = b.style;
      if (extract == nullptr || fieldStyle == nullptr) return CString();
      // Stirrup meshes carry a suffix after the bare type, chosen by the extract's long flag; the
      // view branch below makes the same choice from its bar mark.
      t = mesh->getTypeNaked(extract) +
          (extract->getSMLong() != 0 ? fieldStyle->getStirrupB() : fieldStyle->getStirrupBT());
    } else {
      t = mesh->getType();
    }
  } else {
    if (b.barMark == nullptr || b.style == nullptr) return CString();
    t = b.barMark->getSMType() + (b.barMark->getSMLong() != 0 ? b.style->getStirrupB() : b.style->getStirrupBT());
  }
  // The type built above is dropped here, but its null checks have already run, so without a mesh
  // there is no placeholder either.
  if (b.drawingMesh) {
    CString text;
    return vlt_loadResString(text, 13526, CString(L"Zeichnungsmatte"));
  }
  CString text = countPrefixed(count, b.meshView, t);
  // The multiplier goes outside the count: count 3, multiplier 2 and type T give "2*3 T".
  // multiplierText leaves part 3 empty under the same condition, so the factor isn't shown twice.
  if (b.placed != nullptr && b.style != nullptr && b.style->getMultiAtNum() != 0 && b.placed->getMulti() > 1)
    text = meshblockFormatted(L"%d*%s", static_cast<int>(b.placed->getMulti()), text);
  // The leading blank counts in the measured width and keeps the type clear of its anchor.
  text = L" " + text;
  const VLT_CMesh* mesh = b.placed != nullptr ? b.placed->getMesh() : nullptr;
  // barMark can be used untested: a placed block without a mesh and a view without a bar mark have
  // both returned above.
  const CString grade = mesh != nullptr ? mesh->getMaterial() : b.barMark->getMaterial();
  AcDbDatabase* db = b.field != nullptr && b.field->database() != nullptr ? b.field->database()
                     : b.view != nullptr && b.view->database() != nullptr
                         ? b.view->database()
                         : acdbHostApplicationServices()->workingDatabase();
  // The grade is printed only when it differs from the default, so changing the default alters the
  // text of existing blocks.
  if (grade != defaultGrade(db)) text += L" " + grade;
  return text;
}

// The size text of part 1; empty when there is none.
CString sizeText(const Block& b) {
  // A stage of -1 means none. A view with a stage gets a size text in every display mode, whereas
  // a placed mesh needs kPosTypeSize or must be in drawing.
  const int stage = b.view != nullptr ? b.view->getSoCId() : -1;
  if (b.mbView != VLT_CNBEnums::kPosTypeSize && !b.drawingMesh && (b.view == nullptr || stage <= -1))
    return CString();
  if (b.drawingMesh) {
    CString text;
    return vlt_loadResString(text, 13525, CString(L"in Bearbeitung"));
  }
  if (b.style == nullptr || (b.view != nullptr && b.barMark == nullptr)) return CString();
  double sizes[2] = {0.0, 0.0};
  getSize(b.draw, b.placed, b.view, sizes[0], sizes[1]);
  const VLT_CNBEnums::Units unit = b.style->getUnit();
  CString text = b.style->getText4Dim();
  for (int k = 0; k < 2; ++k) {
    CString unitText;
    // Called for its effect on sizes[k]; the unit's name in unitText is not printed.
    vltGetLengthInUnit(unit, sizes[k], unitText);
    if (k == 1) text += L"/";
    text += vltLenAsString(sizes[k], unit, 0, 1, nullptr);
  }
  // The stage's name is added only when no grid exists for that stage; without a stage list just
  // the style's lead text appears.
  if (b.view != nullptr && stage > -1 && VLT_CBMGrid::getBMGridSM(stage) == nullptr) {
    if (!text.IsEmpty()) text += L", ";
    const VLT_CRcParam* params = VLT_CRcParam::instance(b.view->database());
    const VLT_CSoCList* stages = params != nullptr ? params->getSoCList() : nullptr;
    text += b.style->getBM4SoCText() + (stages != nullptr ? stages->getName(stage) : CString());
  }
  return text;
}

// The multiplier text of part 3; empty when none is shown.
CString multiplierText(const Block& b) {
  const long k = b.placed != nullptr ? b.placed->getMulti() : 1;
  // A multiplier of 0 is a real value and shows as "0*", except in a plot when the parameters
  // suppress it.
  if (k == 0) {
    const VLT_CRcParam* params = VLT_CRcParam::instance(b.field != nullptr ? b.field->database() : nullptr);
    AcGiContext* context = b.draw->context();
    if (params != nullptr && params->getNoPlotMult_0() != 0 && context != nullptr && context->isPlotGeneration())
      return CString();
  }
  if (k == 1 || k < 0) return CString();
  // Here the factor already stands in front of the type text.
  if (k > 1 && b.style != nullptr && b.style->getMultiAtNum() != 0) return CString();
  CString text;
  text.Format(L"%d*", static_cast<int>(k));
  return text;
}

// The spacing or overlap text of part 4 of a side view.
CString spacingText(const Block& b) {
  if (b.placed == nullptr || b.field == nullptr || b.placed->getMeshRow() == nullptr) return CString();
  const VLT_CMeshRow& row = *b.placed->getMeshRow();
  if (row.getSize() == 0) return CString();
  const VLT_CMeshStyle* fs = b.style;
  if (fs == nullptr) return CString();
  const int side = b.field->getSideView();
  const VLT_CMeshPlaced& first = row[0];
  // With a single sheet the distance is taken between two corners of that same sheet.
  const VLT_CMeshPlaced& second = row.getSize() > 1 ? row[1] : row[0];
  const double correct = b.field->getNmCorrect();
  double d = first.getCornerPt(side != 0 ? VLT_CNBEnums::kCorner2 : VLT_CNBEnums::kCorner1)
                 .distanceTo(second.getCornerPt(VLT_CNBEnums::kCorner0));
  // Takes the drawing correction out again, so the text shows the true measure; a correction of 0
  // is skipped to avoid dividing by it.
  if (correct != 0.0) d /= correct;
  // A positive minimum lap makes this an overlap, otherwise it is a distance; side 0 reads lap 1
  // and any other side reads lap 0.
  const CString prefix = b.field->getMinLapLength(side == 0 ? 1 : 0) > 0.0 ? fs->getOverlap() : fs->getDistance();
  CString number;
  // d is in metres: 0.25 prints as 250mm, 9.8inch, 25cm or 0.25m.
  switch (static_cast<int>(fs->getUnit())) {
    case 1: number.Format(L"%.fmm", d * 1000.0); break;
    case 2: number.Format(L"%.1finch", d * 39.37); break;
    case 3: number.Format(L"%.fcm", d * 100.0); break;
    default: number.Format(L"%.2fm", d); break;
  }
  return prefix + L" " + number;
}

// The leaders of a field shown by its mesh positions, from the frame to
// each arrow's end, with the cut markers of the first sheet on them.
void drawLeaders(Block& b, const AcDbPolyline& frame) {
  const VLT_CAcMeshField* field = b.field;
  if (field == nullptr || b.style == nullptr) return;
  b.style->set_MeshLine(b.draw, field, static_cast<VLT_CMSEnums::LineName>(23), 1);
  const int arrows = static_cast<int>(field->getArrows4MPOS().size());
  const VLT_CBarMark* cut = arrows > 0 && field->isAStirrup() != 0 ? field->getExtract() : nullptr;
  // Stays null for a field without rows or with an empty first row, and no cut markers are drawn
  // then.
  const VLT_CMeshPlaced* firstSheet = field->rowCount() > 0 && (*field)[0].getSize() > 0 ? &(*field)[0][0] : nullptr;
  for (int i = 0; i < arrows; ++i) {
    // Each leader has its own selection marker, the first one 2, since 1 is the block's own.
    vltSetSelectionMarker(b.draw, i + 2);
    AcDbPolyline leader;
    leader.setNormal(field->normal());
    const AcGePoint3d end = field->getMPOSEndPoint(i);
    // The leader runs on the line from the insertion point to the arrow's end and starts where
    // that line meets the frame. An arrow ending inside the frame gives no hit and gets no leader.
    AcDbLine toEnd(field->getPtInsert(), end);
    AcGePoint3dArray hits;
    frame.intersectWith(&toEnd, AcDb::kOnBothOperands, hits);
    if (hits.isEmpty()) continue;
    vltAddVertexAt(leader, 0, hits[0], 0.0, -1.0, -1.0);
    vltAddVertexAt(leader, 1, end, 0.0, -1.0, -1.0);
    vlt_CommonDrawPline(b.draw, leader, -1, false, 0.0);
    if (leader.numVerts() == 2 && (cut != nullptr || field->hasMPOSaMeshline() != 0) &&
        firstSheet != nullptr)
      firstSheet->cDrawMPOSCutMarker(b.draw, leader, cut, i);
  }
  // Back to the block's marker, so the texts drawn next are not picked as part of the last leader.
  vltSetSelectionMarker(b.draw, 1);
}

// `placedStyle`, when given, is the placed mesh's style as its field
// answers it in this draw.
void drawBlock(AcGiCommonDraw* draw, AcGeVector3d dir, const AcGePoint3d& reference, const VLT_CMeshPlaced* placed,
               const VLT_CRcBMView* view, double count, VLT_CNBEnums::MBView mbView, double angle,
               VLT_CTextBlockVecs& layout, AcGePoint3d* anchors, int mirror,
               std::optional<const VLT_CMeshStyle*> placedStyle = std::nullopt) {
  if (draw == nullptr || (placed == nullptr && view == nullptr)) return;
  Block b;
  b.draw = draw;
  b.placed = placed;
  // If both are given, the placed mesh wins and the view is ignored.
  b.view = placed == nullptr ? view : nullptr;
  b.field = placed != nullptr ? placed->getMeshField() : nullptr;
  // This return and the regenType one below come before the needed flags are reset, so the layout
  // keeps those of the last full draw.
  if (b.field != nullptr && b.field->getDraw4PolymeshDlg() != 0) return;
  b.layout = &layout;
  b.anchors = anchors;
  b.mbView = mbView;
  b.meshView = placed != nullptr ? (b.field != nullptr ? b.field->getMeshView() : placed->getMeshView()) : kViewBlock;
  b.barMark = b.view != nullptr ? b.view->getBarMark() : nullptr;
  // A placed mesh's style is its field's; a view's is taken only once the
  // label is measured (which is in the default text style).
  if (placed != nullptr) b.style = placedStyle.has_value() ? *placedStyle : meshblockStyleOf(placed, nullptr);

  // Direction.
  const AcGeVector3d N = layout.getNormal();
  b.N = N;
  dir.rotateBy(angle, N);
  const AcGeVector3d X0 = orthoVector(N);
  b.X = X0;
  double theta = X0.angleTo(dir, N);
  // Mirroring reflects the angle: 30 degrees becomes 150. The result only decides whether the text
  // turns; dir itself is not mirrored.
  if (mirror != 0) theta = vlt_wmod(kPi - theta);
  if (turnTextDir(theta, draw) != 0) dir = -dir;
  if (draw->regenType() >= 35) return;

  // Clears every flag first; part() then sets those of the parts this draw shows.
  for (int i = 0; i < VLT_CTextBlockVecs::kParts; ++i) layout.setNeeded(i, 0);
  const AcGiTextStyle S = labelStyle(b);
  const bool L0 = styleOff(S);
  // Only the mirror answer counts here; the turn is asked again below with the real reading
  // direction.
  AcGeVector3d n1 = N;
  {
    bool mirrorAnswer = false;
    bool turnAnswer = false;
    vlt_arrangeTextDir(n1, X0, draw, mirrorAnswer, turnAnswer);
    if (mirrorAnswer) n1 = -n1;
  }
  // Must be read before the sign is dropped: -1 switches the spacing text on and then counts as 1,
  // while a plain 1 leaves it off.
  const bool flagged = count > 1.0 || count < 0.0;
  count = std::fabs(count);

  // Layout: the label's extent B, its square A, the margin unit h.
  const CString label = placed != nullptr ? placed->getLabel() : b.view->getLabel();
  AcGePoint2d B(0.0, 0.0);
  AcGePoint2d A(0.0, 0.0);
  if (!L0) {
    vlt_CommonDrawText(draw, reference, n1, dir, L"", -1, 0, S, false, 0.0);
    AcGePoint2d lo(0.0, 0.0);
    AcGePoint2d hi(0.0, 0.0);
    // An empty label is measured as "1", so its frame keeps a usable size instead of collapsing.
    const Acad::ErrorStatus es =
        S.extentsBox(label.IsEmpty() ? L"1" : label.GetString(), Adesk::kFalse, -1, Adesk::kFalse, lo, hi);
    VLT_ASSERT_STATUS(es);
    if (es != Acad::eOk) lo = hi = AcGePoint2d(0.0, 0.0);
    // Adding lo repeats the gap before the glyphs behind them, so centring by B/2 centres the ink:
    // glyphs from 0.1 to 0.9 give a width of 1.0.
    B.set(hi.x + lo.x, hi.y + lo.y);
  }
  // The width is at least the height, so a narrow label gets a square: an extent of 1.2 by 2.5
  // gives A.x = 2.5.
  A.set(std::max(B.x, B.y), L0 ? 0.0 : S.textSize());
  b.v = dir.length() > kTolerance ? dir.normal() : dir;
  {
    bool mirrorAnswer = false;
    bool turnAnswer = false;
    vlt_arrangeTextDir(n1, b.v, draw, mirrorAnswer, turnAnswer);
    if (turnAnswer) b.v = -b.v;
  }
  AcGeVector3d y = n1.crossProduct(b.v);
  if (y.length() > kTolerance) y.normalize();
  // M maps label x to the reading direction, y to the text's up and z to the normal. Its origin is
  // zero, as positions are added to mid or to a part's base point.
  b.M.setCoordSystem(AcGePoint3d::kOrigin, b.v, y, n1);
  // All spacing in the block scales with this unit: text size 2.5 gives 0.625. With the label
  // switched off it is 0 and the margins vanish.
  b.h = A.y / 4.0;
  const double h = b.h;
  // The block sits up and to the left of the reference: A.x = B.y = 2.5 and h = 0.625 shift mid by
  // (-1.875, 2.5). In the mesh position view it is centred on the reference instead.
  AcGePoint3d mid = reference + b.world(-A.x / 2.0 - h, B.y / 2.0 + 2.0 * h);
  if (placed != nullptr && (b.meshView < 0 || b.meshView > kMPOSView)) mid = AcGePoint3d::kOrigin;
  if (placed != nullptr && b.meshView == kMPOSView) mid = reference;

  // The label's own reading direction. Unless the label's normal was
  // mirrored above, this asks what the parts read as the label ask below.
  AcGeVector3d t = b.v;
  // Has to be taken before arranged() may flip n1, or it would no longer tell whether the label
  // started from N.
  const bool asked = sameBits(n1, N);
  arranged(n1, t, draw);

  // Anchors in label coordinates.
  b.turned = placed != nullptr && b.meshView == kMPOSView && turnTextDir(placed->getAngle(0), draw) != 0;
  // Mirrors the anchors of the type text and the free text: with A.x = 2.5 and h = 0.625, P2 moves
  // from x = 2.5 to -2.5 and P5 from -4.375 to 4.375.
  const double sign = b.turned ? -1.0 : 1.0;
  const AcGePoint3d P1 = mid + b.world(-B.x / 2.0, -std::min(A.y, B.y) / 2.0);
  const AcGePoint3d P2 = mid + b.world(sign * (A.x / 2.0 + 2.0 * h), 0.0);
  // Needs no sign, because it serves only the side view, where the block is not turned.
  const AcGePoint3d P3 = mid + b.world(A.x / 2.0 + 2.0 * h, 0.0);
  const AcGePoint3d P4 = mid + b.world(-A.x / 2.0 - h, B.y / 2.0 + h);
  const AcGePoint3d P5 = mid + b.world(sign * (-A.x / 2.0 - 5.0 * h), 0.0);
  const AcGePoint3d P6 = mid + b.world(-A.x - 2.0 * h, -B.y / 2.0 - 3.0 * h);
  // Same point as the size text; part 4 steps below that text by its measured height.
  const AcGePoint3d P7 = P6;

  // A mesh in drawing has no frame, label, leaders, multiplier or free text; its type and size
  // parts show placeholders.
  b.drawingMesh = b.field != nullptr && b.field->getDrawingMesh() != nullptr;
  if (placed == nullptr) b.style = meshblockStyleOf(nullptr, b.view);
  const AcDbEntity* entity = b.field != nullptr ? static_cast<const AcDbEntity*>(b.field) : b.view;

  // Frame.
  AcDbPolyline frame;
  if (!b.drawingMesh) {
    setLCFrame(b.style, draw, entity, b.meshView);
    frame.setNormal(N);
    const VLT_CMSEnums::FrameForm form =
        b.style != nullptr ? b.style->getFrameForm() : static_cast<VLT_CMSEnums::FrameForm>(0);
    // Fills frame and answers its half extents. The polyline is kept because the leaders are cut
    // against it and it is drawn again at the end.
    const AcGePoint3d half = calcFrame(N, mid, AcGePoint2d(A.x, B.y), h, b.M, form, frame);
    // Drawn before the label and the parts, since its wipe-out would cover any text already there.
    vlt_CommonDrawPline(draw, frame, -1, b.wipeOut(), kWipeOutMargin);
    if (VLT_CAcMeshField* field = placed != nullptr ? placed->getMeshField() : nullptr)
      storeBlockSize(*field, half.x, half.y);
    if (b.meshView == kMPOSView && placed != nullptr) drawLeaders(b, frame);
  }

  // Label.
  if (!L0 && !b.drawingMesh) {
    const AcGiTextStyle& ts = labelStyle(b);
    vlt_CommonDrawText(draw, P1, n1, t, label.GetString(), -1, 0, ts, b.wipeOut(), kWipeOutMargin);
  }

  // Flipped copies of N and v for the parts read as the label.
  AcGeVector3d nf = asked ? n1 : N;
  AcGeVector3d vf = asked ? t : b.v;
  if (!asked) arranged(nf, vf, draw);
  const bool withBarMark = placed != nullptr || b.barMark != nullptr;

  // Part 0, the type text.
  B.set(0.0, 0.0);
  // From here B and A are reused for the extents of the type and size texts, staying zero when
  // those are not shown; Q keeps the user's offset of the type text.
  AcGeVector3d Q(0.0, 0.0, 0.0);
  if (withBarMark) {
    const CString type = typeText(b, count);
    if (!type.IsEmpty()) {
      const AcGiTextStyle ts =
          placed != nullptr ? getTSType(*placed, b.style, draw) : getTSType(*b.view, b.style, draw);
      // Centring by the height of "L" rather than by the text's own extent keeps the baseline
      // steady whatever letters the text has: an L of height 2 puts it 1 below the middle.
      const double hL = ts.extents(L"L", Adesk::kFalse, -1, Adesk::kFalse).y;
      double w = 0.0;
      b.part(0, type, ts, P2,
             [&](double width, double) {
               w = width;
               // A turned block has P2 on its left, so the text is moved back by its width to end
               // there.
               return AcGeVector3d(b.turned ? -width : 0.0, -hL / 2.0, 0.0);
             },
             nf, vf, nf, vf, nullptr, &Q);
      if (b.layout->getNeeded(0) != 0) B.set(w, hL);
    }
  }

  // The laying direction of a side view, behind the type text.
  if (placed != nullptr && b.meshView == kSideView && mbView != VLT_CNBEnums::kOnlyPos && anchors == nullptr &&
      b.style != nullptr) {
    const AcGiTextStyle ts = getTSLayDir(*placed, b.style, draw);
    if (!styleOff(ts)) {
      const CString text = b.field != nullptr && b.field->getSideView() != 0 ? b.style->getAcross() : b.style->getAlong();
      if (!text.IsEmpty()) {
        // Starts behind the type text by adding its width, and takes part 0's offset so it moves
        // along with it. A still holds the label's size here, so this must precede the reset
        // below.
        const AcGePoint3d at = P3 + b.world(A.x / 2.0 + 2.0 * h + B.x, -B.y / 2.0) + b.offset(0, N, b.v);
        vlt_CommonDrawText(draw, at, N, b.v, text.GetString(), -1, 0, ts, b.wipeOut(), kWipeOutMargin);
      }
    }
  }

  // Part 1, the size text.
  A.set(0.0, 0.0);
  // Where the next text below may start; it drops by the size text's height once that text is
  // shown.
  AcGePoint3d R = P6;
  if (withBarMark && !(placed != nullptr && b.meshView == kMPOSView && draw->isDragging())) {
    const CString size = sizeText(b);
    if (!size.IsEmpty()) {
      const AcGiTextStyle ts =
          placed != nullptr ? getTSSize(*placed, b.style, draw) : getTSSize(*b.view, b.style, draw);
      double H = 0.0;
      double w = 0.0;
      if (b.part(1, size, ts, P6,
                 [&](double width, double height) {
                   w = width;
                   H = height;
                   return AcGeVector3d(0.0, -height, 0.0);
                 },
                 nf, vf, nf, vf)) {
        A.set(w, H);
        R += b.world(0.0, -H);
      }
    }
  }

  // Part 4, the spacing or overlap of a side view.
  if (placed != nullptr && b.meshView == kSideView && flagged) {
    const CString spacing = spacingText(b);
    const VLT_CMeshStyle* fs = b.field != nullptr ? b.style : nullptr;
    if (!spacing.IsEmpty() && fs != nullptr) {
      const AcGiTextStyle ts = getTSLapL(*placed, b.style, draw, 0);
      // The style's width is a percentage of the text's own width: 50 moves the text right by half
      // of it.
      const double p = fs->getMSText(20).m_Width / 100.0;
      const double lift = mbView == VLT_CNBEnums::kPosTypeSize ? 2.0 * h : 0.0;
      const AcGeVector3d fieldNormal = upwards(b.field->normal());
      // The drop adds this text's height, the size text's height and the lift: 2, 2 and 1 put it 5
      // below P7.
      b.part(4, spacing, ts, P7,
             [&](double width, double height) { return AcGeVector3d(width * p, -height - A.y - lift, 0.0); }, N,
             b.v, fieldNormal, b.v);
    }
  }

  // Part 5, the bend text of a stirrup mesh shown in a view.
  if (b.view != nullptr && b.barMark != nullptr && b.barMark->getSMLong() == 0 && b.style != nullptr) {
    const AcGiTextStyle ts = b.style->set_Textstyle(draw, 26, b.view->getNmCorrect());
    const bool stirrup = b.barMark->isAStirrup();
    // A stirrup's bend text starts below the size text, other marks use the size text's own
    // anchor.
    const AcGePoint3d P = stirrup ? R : P6;
    const AcGePoint3d p2 = stirrup ? P2 - Q : P2;
    // Mixes two points: x comes from the type text's side, y and z from the row below the frame.
    const AcGePoint3d base(p2.x - h / 2.0, P.y - 3.0 * h, P.z);
    b.part(5, b.style->getStirrupBend(), ts, base,
           [](double width, double height) { return AcGeVector3d(-width / 2.0, -height, 0.0); }, N, b.v,
           upwards(b.view->normal()), b.v);
  }

  // Parts 3 and 2, the multiplier and the free text.
  if (!b.drawingMesh && withBarMark) {
    const CString multi = multiplierText(b);
    if (!multi.IsEmpty() && placed != nullptr) {
      const AcGiTextStyle ts = getTSMult(*placed, b.style, draw);
      // Shifted by its full width, the multiplier ends at P4, above the frame's left side.
      b.part(3, multi, ts, P4, [](double width, double) { return AcGeVector3d(-width, 0.0, 0.0); }, nf, vf, nf, vf);
    }
    // With placed null, withBarMark has already ensured that barMark is set.
    const CString free = placed != nullptr ? placed->getText() : b.barMark->getSMText();
    if (!free.IsEmpty()) {
      const AcGiTextStyle ts =
          placed != nullptr ? getTSText(*placed, b.style, draw) : getTSText(*b.view, b.style, draw);
      const double hL = ts.extents(L"L", Adesk::kFalse, -1, Adesk::kFalse).y;
      // Normally the text ends at P5 on the left; in a turned block P5 lies on the right and the
      // text starts there.
      b.part(2, free, ts, P5,
             [&](double width, double) { return AcGeVector3d(b.turned ? 0.0 : -width, -hL / 2.0, 0.0); }, nf, vf,
             nf, vf);
    }
  }

  // The frame once more, over the texts.
  if (!b.drawingMesh && b.style != nullptr && static_cast<int>(b.style->getFrameForm()) != 5) {
    // The leaders and texts have set their own traits since, so the frame's are set again; this
    // pass has no wipe-out, which would hide the texts.
    setLCFrame(b.style, draw, entity, b.meshView);
    vlt_CommonDrawPline(draw, frame, -1, false, 0.0);
  }
}

}  // namespace

// Serves placed meshes and views, looking the style up itself. With anchors given, the numbered
// parts are only reported, but the frame, label and leaders are still drawn.
void drawMeshBlock(AcGiCommonDraw* draw, AcGeVector3d direction, const AcGePoint3d& reference,
                   const VLT_CMeshPlaced* placed, const VLT_CRcBMView* view, double count,
                   VLT_CNBEnums::MBView mbView, double angle, VLT_CTextBlockVecs& layout, AcGePoint3d* anchors,
                   int mirror) {
  vlt::kit::shieldedVoid(
      [&] { drawBlock(draw, direction, reference, placed, view, count, mbView, angle, layout, anchors, mirror); });
}

void drawPlacedMeshBlock(AcGiCommonDraw* draw, AcGeVector3d direction, const AcGePoint3d& reference,
                         const VLT_CMeshPlaced& placed, const VLT_CMeshStyle* style, double count,
                         VLT_CNBEnums::MBView mbView, double angle, VLT_CTextBlockVecs& layout) {
  vlt::kit::shieldedVoid([&] {
    // The style counts as given even when null, so no lookup through the row follows; this path
    // neither reports anchors nor mirrors.
    drawBlock(draw, direction, reference, &placed, nullptr, count, mbView, angle, layout, nullptr, 0, style);
  });
}

void getSize(const AcGiCommonDraw*, const VLT_CMeshPlaced* placed, const VLT_CRcBMView* view, double& first,
             double& second) {
  // A placed mesh takes precedence over a view, as in drawBlock, and both outputs are set on every
  // path.
  if (placed != nullptr) {
    const VLT_CAcMeshField* field = placed->getMeshField();
    // A split stirrup field shows its own length and width.
    if (field != nullptr && field->isAStirrup() != 0 && field->getMFDT() == 1 && field->rowCount() > 0 &&
        (*field)[0].getSize() > 1 && getOldStirrupSplit(1, (*field)[0].getMeshPlacedArray()) == 0) {
      first = field->getLength();
      second = field->getWidth();
      return;
    }
    first = placed->getRealLength();
    second = placed->getRealWidth();
    return;
  }
  const VLT_CBarMark* mark = view != nullptr ? view->getBarMark() : nullptr;
  // Without a bar mark both sizes are zero rather than left as the caller had them.
  if (mark == nullptr) {
    first = second = 0.0;
    return;
  }
  // The long flag decides the order: the mark's length comes first for a long mesh and second
  // otherwise.
  if (mark->getSMLong() != 0) {
    first = mark->getLengthInM(true, false, false);
    second = mark->getSMLength();
  } else {
    first = mark->getSMLength();
    second = mark->getLengthInM(true, false, false);
  }
}
