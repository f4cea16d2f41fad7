// The mesh style's line and text entries per mesh view.
#include "vltrebar/meshstylehelpers.h"

#include "vltbase/gl.h"
#include "vltrebar/bmview.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/meshstyle.h"
#include "constants.h"

namespace {

// Maps a kind of mesh line or text, together with a mesh view, to an entry of a mesh style and
// applies that entry to the current draw. Tables indexed by view hold the entry numbers; the
// public functions just pick a table and pass it to one shared line routine or one shared text
// routine. Both routines end in the style's own set_MeshLine or set_Textstyle. A null style or a
// view without an entry gives a neutral result: the unset length for lines, a default text style
// for texts.
constexpr int kNone = -1;
// Length of every table below. A further view needs a value in each table, since elements left out
// of an initializer would become 0, a valid entry, and not kNone.
constexpr int kViews = 5;
using vlt::rebar::constants::kUnsetLength;

using Entries = int[kViews];

// Line entries, one column per mesh view; the numbers are cast to VLT_CMSEnums::LineName, so they
// have to follow that enumeration.
constexpr Entries kMeshStyleOutline = {0, 8, 13, kNone, kNone};
constexpr Entries kDiagonal = {1, 9, 14, kNone, kNone};
// The only line table with entries for views 3 and 4; there the other line kinds leave the draw as
// it was.
constexpr Entries kFrame = {3, 11, 16, 22, 19};
constexpr Entries kExcess = {6, 12, kNone, kNone, kNone};
constexpr Entries kLapMarks = {2, 10, kNone, kNone, kNone};

// Text entries, cast to VLT_CMSEnums::TextName. They are numbered apart from the line entries: 8
// here and 8 in the outline table are different things.
constexpr Entries kPosition = {0, 8, 15, 30, 22};
constexpr Entries kMultiplicity = {1, 9, 16, 31, kNone};
constexpr Entries kText = {2, 10, 17, 32, 23};
constexpr Entries kType = {3, 11, 18, 33, 24};
constexpr Entries kSize = {4, 12, 19, 34, 25};
constexpr Entries kLap = {5, 13, 20, kNone, kNone};
// Differs from kLap in views 0 and 1 only; in view 2 both laps share entry 20.
constexpr Entries kLapSecond = {6, 14, 20, kNone, kNone};
// One entry serves all views, yet the table keeps its five columns so that the lookup also refuses
// a view outside the range.
constexpr Entries kLayingDirection = {21, 21, 21, 21, 21};

// The range test comes before the indexing, so any int may be passed as a view: for kFrame view 3
// gives 22, while 5 or -1 gives kNone.
int entryOf(const Entries& entries, int meshView) {
  return meshView >= 0 && meshView < kViews ? entries[meshView] : kNone;
}

// Returns what the style's set_MeshLine returns. kUnsetLength also tells that no line entry was
// applied, because the style is null or the view has none.
double meshstylehelpersLine(const Entries& entries, const VLT_CMeshStyle* style, AcGiCommonDraw* draw,
                            const AcDbEntity* entity, int meshView, int convert) {
  const int entry = entryOf(entries, meshView);
  if (style == nullptr || entry == kNone) return kUnsetLength;
  return style->set_MeshLine(draw, entity, static_cast<VLT_CMSEnums::LineName>(entry), convert);
}

// The texts are returned by reference, so the fallback has to outlive the call; a function-local
// static does, and it is built on first use.
const AcGiTextStyle& defaultTextStyle() {
  static const AcGiTextStyle style;
  return style;
}

// All text getters end here. The factor is passed to the style unchanged, and the default style is
// returned without looking at it.
const AcGiTextStyle& meshstylehelpersText(const Entries& entries, const VLT_CMeshStyle* style, AcGiCommonDraw* draw,
                                          int meshView, double factor) {
  const int entry = entryOf(entries, meshView);
  if (style == nullptr || entry == kNone) return defaultTextStyle();
  return style->set_Textstyle(draw, static_cast<VLT_CMSEnums::TextName>(entry), factor);
}

const AcGiTextStyle& meshstylehelpersText(const Entries& entries, const VLT_CMeshPlaced& placed,
                                          const VLT_CMeshStyle* style, AcGiCommonDraw* draw) {
  // View and correction factor both come from the placed mesh, even when the caller supplies
  // another style than that of its field.
  return meshstylehelpersText(entries, style, draw, placed.getMeshView(), placed.getNmCorrect());
}

// For callers without a style at hand: it is taken from the placed mesh's field. Without a field
// the style stays null, which leads to the default text style.
const AcGiTextStyle& meshstylehelpersText(const Entries& entries, const VLT_CMeshPlaced& placed, AcGiCommonDraw* draw) {
  const VLT_CAcMeshField* field = placed.getMeshField();
  return meshstylehelpersText(entries, placed, field != nullptr ? field->getMS() : nullptr, draw);
}

// Bar-mark views have no mesh view of their own and read the last column: position 22, text 23,
// type 24, size 25.
constexpr int kBarMarkView = 4;

const AcGiTextStyle& meshstylehelpersText(const Entries& entries, const VLT_CRcBMView& view,
                                          const VLT_CMeshStyle* style, AcGiCommonDraw* draw) {
  return meshstylehelpersText(entries, style, draw, kBarMarkView, view.getNmCorrect());
}

}  // namespace

// The size returned by the line routine is dropped here and in the next three functions, so their
// callers do not learn whether an entry was applied.
void setLCLine(const VLT_CMeshStyle* style, AcGiCommonDraw* draw, const AcDbEntity* entity, int meshView) {
  meshstylehelpersLine(kMeshStyleOutline, style, draw, entity, meshView, 1);
}
void setLCDiag(const VLT_CMeshStyle* style, AcGiCommonDraw* draw, const AcDbEntity* entity, int meshView) {
  meshstylehelpersLine(kDiagonal, style, draw, entity, meshView, 1);
}
void setLCFrame(const VLT_CMeshStyle* style, AcGiCommonDraw* draw, const AcDbEntity* entity, int meshView) {
  meshstylehelpersLine(kFrame, style, draw, entity, meshView, 1);
}
void setLCExcess(const VLT_CMeshStyle* style, AcGiCommonDraw* draw, const AcDbEntity* entity, int meshView) {
  meshstylehelpersLine(kExcess, style, draw, entity, meshView, 1);
}

// Unlike the other line setters it passes 0 for convert and hands the size on to the caller.
double setLCLapL(const VLT_CMeshStyle* style, AcGiCommonDraw* draw, const AcDbEntity* entity, int meshView) {
  const double size = meshstylehelpersLine(kLapMarks, style, draw, entity, meshView, 0);
  // Compared with a tolerance because the size is a double. In views 3 and 4, which have no lap
  // entry, the caller thus gets 10.0 and not the unset marker.
  return EQUAL(size, kUnsetLength, GL_EPS) ? 10.0 : size;
}

// Independent of the mesh view: entry 15 is in none of the tables, so the style is asked directly
// and the null test is repeated here.
double setLCArrow(const VLT_CMeshStyle* style, AcGiCommonDraw* draw, const AcDbEntity* entity) {
  if (style == nullptr) return kUnsetLength;
  return style->set_MeshLine(draw, entity, static_cast<VLT_CMSEnums::LineName>(15), 1);
}

const AcGiTextStyle& getTSPos(const VLT_CMeshPlaced& placed, AcGiCommonDraw* draw) {
  return meshstylehelpersText(kPosition, placed, draw);
}
const AcGiTextStyle& getTSMult(const VLT_CMeshPlaced& placed, AcGiCommonDraw* draw) {
  return meshstylehelpersText(kMultiplicity, placed, draw);
}
const AcGiTextStyle& getTSText(const VLT_CMeshPlaced& placed, AcGiCommonDraw* draw) {
  return meshstylehelpersText(kText, placed, draw);
}
const AcGiTextStyle& getTSType(const VLT_CMeshPlaced& placed, AcGiCommonDraw* draw) {
  return meshstylehelpersText(kType, placed, draw);
}
const AcGiTextStyle& getTSSize(const VLT_CMeshPlaced& placed, AcGiCommonDraw* draw) {
  return meshstylehelpersText(kSize, placed, draw);
}
// Any nonzero second selects the second lap's entries: in view 0 that is 6 in place of 5.
const AcGiTextStyle& getTSLapL(const VLT_CMeshPlaced& placed, AcGiCommonDraw* draw, int second) {
  return meshstylehelpersText(second != 0 ? kLapSecond : kLap, placed, draw);
}
const AcGiTextStyle& getTSLayDir(const VLT_CMeshPlaced& placed, AcGiCommonDraw* draw) {
  return meshstylehelpersText(kLayingDirection, placed, draw);
}

// The overloads from here on take the style from the caller and never ask the placed mesh for its
// field.
const AcGiTextStyle& getTSPos(const VLT_CMeshPlaced& placed, const VLT_CMeshStyle* style, AcGiCommonDraw* draw) {
  return meshstylehelpersText(kPosition, placed, style, draw);
}
const AcGiTextStyle& getTSMult(const VLT_CMeshPlaced& placed, const VLT_CMeshStyle* style, AcGiCommonDraw* draw) {
  return meshstylehelpersText(kMultiplicity, placed, style, draw);
}
const AcGiTextStyle& getTSText(const VLT_CMeshPlaced& placed, const VLT_CMeshStyle* style, AcGiCommonDraw* draw) {
  return meshstylehelpersText(kText, placed, style, draw);
}
const AcGiTextStyle& getTSType(const VLT_CMeshPlaced& placed, const VLT_CMeshStyle* style, AcGiCommonDraw* draw) {
  return meshstylehelpersText(kType, placed, style, draw);
}
const AcGiTextStyle& getTSSize(const VLT_CMeshPlaced& placed, const VLT_CMeshStyle* style, AcGiCommonDraw* draw) {
  return meshstylehelpersText(kSize, placed, style, draw);
}
const AcGiTextStyle& getTSLapL(const VLT_CMeshPlaced& placed, const VLT_CMeshStyle* style, AcGiCommonDraw* draw,
                               int second) {
  return meshstylehelpersText(second != 0 ? kLapSecond : kLap, placed, style, draw);
}
const AcGiTextStyle& getTSLayDir(const VLT_CMeshPlaced& placed, const VLT_CMeshStyle* style, AcGiCommonDraw* draw) {
  return meshstylehelpersText(kLayingDirection, placed, style, draw);
}

// Bar-mark views have getters only for these four texts; multiplicity and laps have no entry in
// the column they read.
const AcGiTextStyle& getTSPos(const VLT_CRcBMView& view, const VLT_CMeshStyle* style, AcGiCommonDraw* draw) {
  return meshstylehelpersText(kPosition, view, style, draw);
}
const AcGiTextStyle& getTSText(const VLT_CRcBMView& view, const VLT_CMeshStyle* style, AcGiCommonDraw* draw) {
  return meshstylehelpersText(kText, view, style, draw);
}
const AcGiTextStyle& getTSType(const VLT_CRcBMView& view, const VLT_CMeshStyle* style, AcGiCommonDraw* draw) {
  return meshstylehelpersText(kType, view, style, draw);
}
const AcGiTextStyle& getTSSize(const VLT_CRcBMView& view, const VLT_CMeshStyle* style, AcGiCommonDraw* draw) {
  return meshstylehelpersText(kSize, view, style, draw);
}
