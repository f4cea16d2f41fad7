// The reference cases of the reference point: the case its members make,
// and its members from a case and the texts.
#include "fixture.h"

#include "vltsection/refpoint.h"

namespace vlt::ck::test {
namespace {

// Adds no state to SectionTest; it gives the case tests a suite of their own. The points here are
// plain locals and are not added to a database.
class RefPointCases : public SectionTest {};

using T = VLTCK_CSEC_REFPOINT_VARIABLETYPE;
using R = VLTCK_CSEC_POINT_RELATION;

// One row of the case tables: the members to set and the case number they should make. The
// defaults describe an untouched single point, so a row names just what differs. Designated
// initializers must follow the order of declaration, so moving a field breaks the rows below.
struct Members {
  const wchar_t* p = L"";
  const wchar_t* r = L"";
  const wchar_t* h = L"";
  const wchar_t* ar = L"";
  const wchar_t* ah = L"";
  T tR = kVLTCK_nothingVariableTyp;
  T tH = kVLTCK_nothingVariableTyp;
  R rR = kVLTCK_absolut;
  R rH = kVLTCK_absolut;
  VLTCK_CSEC_POINT_MODUS modus = kVLTCK_singlePointModus;
  VLTCK_CSEC_INC_MODUS inc = kVLTCK_INCnothing;
  int expected = 0;
};

// Builds a fresh point for each row, so nothing carries over. The titles go into the point's own
// number and its two references, the texts and types into the additional info of the right and the
// height reference; the case number is then derived from these members alone.
int caseOf(const Members& m) {
  VLT_CKcsecPointRef99 p;
  p.getPointNumberObject().setTitleOfPoint(m.p);
  p.getRefRightPtNrObj().setTitleOfPoint(m.r);
  p.getRefHeightPtNrObj().setTitleOfPoint(m.h);
  p.getRefRightAddInfo().setAddRef(m.ar);
  p.getRefHeightAddInfo().setAddRef(m.ah);
  p.getRefRightAddInfo().setAddRefType(m.tR);
  p.getRefHeightAddInfo().setAddRefType(m.tH);
  p.getRefRightAddInfo().setRelationType(m.rR);
  p.getRefHeightAddInfo().setRelationType(m.rH);
  p.setPointModus(m.modus);
  p.setInclinationModus(m.inc);
  return p.getCkCaseByClassMember();
}

constexpr T kNone = kVLTCK_nothingVariableTyp;
constexpr T kPoint = kVLTCK_pointVariableTyp;
constexpr T kNormal = kVLTCK_normalVariableTyp;
constexpr T kTrace = kVLTCK_traceVariableTyp;
constexpr T kExtend = kVLTCK_extendVariableTyp;
constexpr R kRel = kVLTCK_relativ;
constexpr R kAbs = kVLTCK_absolut;
constexpr R kGlob = kVLTCK_global;
constexpr auto kPolar = kVLTCK_lineModusPolar;
constexpr auto kConstr = kVLTCK_lineModusConstruction;

// For a single point the result depends on which of the three titles are equal, on which
// additional references have a text and, in some rows, on their types. The answer -1 means that no
// case fits.
TEST_F(RefPointCases, SinglePointCasesFollowTheTitlesAndTheAddReferences) {
  // Without additional references, equal titles all round give 11, right equal to own 13, height
  // equal to own 21, right equal to height 22, and three different titles 23. A right text adds
  // 20, a height text adds 3, both add 23: 22 becomes 42, 25 and 45. In the rows with a trace or
  // point type but no text on that side, the right one adds 30 and the height one 4, so 23 with
  // both traced gives 57.
  const Members cases[] = {
      // Neither add reference.
      {.expected = 11},
      {.p = L"P", .r = L"P", .h = L"H", .expected = 13},
      {.p = L"P", .r = L"P", .h = L"H", .tH = kTrace, .expected = 17},
      {.p = L"P", .r = L"R", .h = L"P", .expected = 21},
      {.p = L"P", .r = L"R", .h = L"P", .tR = kTrace, .expected = 51},
      {.p = L"P", .r = L"R", .h = L"R", .expected = 22},
      {.p = L"P", .r = L"R", .h = L"H", .expected = 23},
      {.p = L"P", .r = L"R", .h = L"H", .tR = kTrace, .tH = kTrace, .expected = 57},
      {.p = L"P", .r = L"R", .h = L"H", .tR = kTrace, .tH = kNormal, .expected = 53},
      {.p = L"P", .r = L"R", .h = L"H", .tR = kNormal, .tH = kTrace, .expected = 27},
      {.p = L"P", .r = L"R", .h = L"H", .tR = kNormal, .tH = kNormal, .expected = -1},
      // The right one only.
      {.ar = L"a", .expected = 31},
      {.p = L"P", .r = L"P", .h = L"H", .ar = L"a", .expected = 33},
      {.p = L"P", .r = L"P", .h = L"H", .ar = L"a", .tH = kPoint, .expected = 37},
      {.p = L"P", .r = L"R", .h = L"P", .ar = L"a", .expected = 41},
      {.p = L"P", .r = L"R", .h = L"R", .ar = L"a", .expected = 42},
      {.p = L"P", .r = L"R", .h = L"H", .ar = L"a", .tH = kTrace, .expected = 47},
      {.p = L"P", .r = L"R", .h = L"H", .ar = L"a", .expected = 43},
      {.p = L"P", .r = L"R", .h = L"H", .ar = L"a", .tH = kNormal, .expected = -1},
      // The height one only.
      {.ah = L"b", .expected = 14},
      {.p = L"P", .r = L"P", .h = L"H", .ah = L"b", .expected = 16},
      {.p = L"P", .r = L"R", .h = L"P", .ah = L"b", .expected = 24},
      {.p = L"P", .r = L"R", .h = L"P", .ah = L"b", .tR = kPoint, .expected = 54},
      {.p = L"P", .r = L"R", .h = L"R", .ah = L"b", .expected = 25},
      {.p = L"P", .r = L"R", .h = L"H", .ah = L"b", .tR = kTrace, .expected = 56},
      {.p = L"P", .r = L"R", .h = L"H", .ah = L"b", .tH = kNormal, .expected = 26},
      {.p = L"P", .r = L"R", .h = L"H", .ah = L"b", .expected = -1},
      // Both.
      {.ar = L"a", .ah = L"b", .expected = 34},
      {.p = L"P", .r = L"P", .h = L"H", .ar = L"a", .ah = L"b", .expected = 36},
      {.p = L"P", .r = L"R", .h = L"P", .ar = L"a", .ah = L"b", .expected = 44},
      {.p = L"P", .r = L"R", .h = L"R", .ar = L"a", .ah = L"b", .expected = 45},
      {.p = L"P", .r = L"R", .h = L"H", .ar = L"a", .ah = L"b", .expected = 46},
      // Titles differing only in case are different.
      {.p = L"p", .r = L"P", .h = L"P", .expected = 22},
  };
  // The rows are checked with EXPECT, so a mismatch does not hide the rows after it.
  for (const Members& m : cases) EXPECT_EQ(caseOf(m), m.expected) << "expected " << m.expected;
}

// For a line the titles play no part in these rows. The inclination mode, the additional
// references with their types and the two relations make the number.
TEST_F(RefPointCases, LineCasesFollowInclinationAddReferencesAndRelations) {
  // With neither text, the relations count: absolute twice gives 101, relative and absolute 102,
  // relative twice 103. With the extend type the last digit again follows the relations, as in 111
  // and 113. For trace, normal and point types the right side gives 211, 213, 215 and the height
  // side 212, 214, 216. An inclination adds 40, so 101 becomes 141 and 217 becomes 257. A text
  // without a type, or two texts of unlike types, gives -1, as do the out-of-range modes in the
  // last two rows.
  const Members cases[] = {
      {.modus = kPolar, .expected = 101},
      {.rR = kRel, .modus = kPolar, .expected = 102},
      {.rR = kRel, .rH = kRel, .modus = kConstr, .expected = 103},
      {.rR = kGlob, .modus = kPolar, .expected = -1},
      {.ar = L"a", .tR = kTrace, .modus = kPolar, .expected = 211},
      {.ar = L"a", .tR = kNormal, .modus = kPolar, .expected = 213},
      {.ar = L"a", .tR = kPoint, .modus = kPolar, .expected = 215},
      {.ar = L"a", .tR = kExtend, .rR = kRel, .rH = kRel, .modus = kPolar, .expected = 113},
      {.ar = L"a", .tR = kExtend, .modus = kPolar, .expected = 111},
      {.ar = L"a", .modus = kPolar, .expected = -1},
      {.ah = L"b", .tH = kExtend, .rR = kRel, .modus = kPolar, .expected = 122},
      {.ah = L"b", .tH = kTrace, .modus = kPolar, .expected = 212},
      {.ah = L"b", .tH = kNormal, .modus = kPolar, .expected = 214},
      {.ah = L"b", .tH = kPoint, .modus = kPolar, .expected = 216},
      {.ah = L"b", .modus = kPolar, .expected = -1},
      {.ar = L"a", .ah = L"b", .tR = kExtend, .tH = kExtend, .modus = kPolar, .expected = 131},
      {.ar = L"a", .ah = L"b", .tR = kPoint, .tH = kPoint, .modus = kPolar, .expected = 217},
      {.ar = L"a", .ah = L"b", .tR = kPoint, .tH = kExtend, .modus = kPolar, .expected = -1},
      {.modus = kPolar, .inc = kVLTCK_INC_left, .expected = 141},
      {.rR = kRel, .modus = kPolar, .inc = kVLTCK_INC_right, .expected = -1},
      {.ar = L"a", .tR = kExtend, .modus = kPolar, .inc = kVLTCK_INC_var, .expected = 151},
      {.ar = L"a", .tR = kTrace, .modus = kPolar, .inc = kVLTCK_INC_var, .expected = 251},
      {.ar = L"a", .tR = kNormal, .modus = kPolar, .inc = kVLTCK_INC_var, .expected = 253},
      {.ar = L"a", .tR = kPoint, .modus = kPolar, .inc = kVLTCK_INC_var, .expected = 255},
      {.ar = L"a", .modus = kPolar, .inc = kVLTCK_INC_var, .expected = -1},
      {.ah = L"b", .tH = kExtend, .modus = kPolar, .inc = kVLTCK_INC_left, .expected = 161},
      {.ah = L"b", .tH = kTrace, .modus = kPolar, .inc = kVLTCK_INC_left, .expected = 252},
      {.ah = L"b", .tH = kNormal, .modus = kPolar, .inc = kVLTCK_INC_left, .expected = 254},
      {.ah = L"b", .tH = kPoint, .modus = kPolar, .inc = kVLTCK_INC_left, .expected = 256},
      {.ar = L"a", .ah = L"b", .tR = kExtend, .tH = kExtend, .modus = kPolar, .inc = kVLTCK_INC_left, .expected = 171},
      {.ar = L"a", .ah = L"b", .tR = kPoint, .tH = kPoint, .modus = kPolar, .inc = kVLTCK_INC_left, .expected = 257},
      {.ar = L"a", .ah = L"b", .tR = kTrace, .tH = kPoint, .modus = kPolar, .inc = kVLTCK_INC_left, .expected = -1},
      {.modus = kPolar, .inc = static_cast<VLTCK_CSEC_INC_MODUS>(4), .expected = -1},
      {.modus = static_cast<VLTCK_CSEC_POINT_MODUS>(3), .expected = -1},
  };
  for (const Members& m : cases) EXPECT_EQ(caseOf(m), m.expected) << "expected " << m.expected;
}

// Goes the other way: the relations are derived from a case number that is already set.
TEST_F(RefPointCases, TheRelationsFollowTheCase) {
  struct Case {
    int ckCase;
    R before, horizontal, vertical;
  };
  // In the rows for 102, 113, 133 and 211 the starting relation differs from the expected one on
  // at least one side, so a call that did nothing would be noticed. Cases 50 and 100 have no
  // relation of their own, and the starting value stays: global for 50, relative for 100.
  for (const Case& c : {Case{113, kGlob, kRel, kRel}, Case{102, kGlob, kRel, kAbs}, Case{50, kGlob, kGlob, kGlob},
                        Case{100, kRel, kRel, kRel}, Case{211, kGlob, kAbs, kAbs}, Case{133, kAbs, kRel, kRel}}) {
    VLT_CKcsecPointRef99 p;
    // The case has to be set first, since both calls below read it from the point.
    p.setCkCase(c.ckCase);
    p.setRelationTypeHor(c.before);
    p.setRelationTypeVert(c.before);
    // Despite being setters, the calls return the resulting relation. The getters after them check
    // that the same value was also stored.
    EXPECT_EQ(p.setRelationTypeHorByCkCase(), c.horizontal) << c.ckCase;
    EXPECT_EQ(p.setRelationTypeVertByCkCase(), c.vertical) << c.ckCase;
    EXPECT_EQ(p.getRelationTypeHor(), c.horizontal);
    EXPECT_EQ(p.getRelationTypeVert(), c.vertical);
  }
}

// A reference text may be a free name or an internal name made of a polygon and a vertex number.
TEST_F(RefPointCases, AReferenceTextIsANameOrAnInternalName) {
  struct Case {
    const wchar_t* text;
    int polygon, vertex;
    const wchar_t* title;
  };
  // Four characters are split two and two: "0412" gives polygon 4 and vertex 12. In "3a07" the
  // first pair reads as 3, and the title is rebuilt from the numbers as "0307". Texts of another
  // length keep their own title and get vertex 0; "12" and "12345" both yield polygon 1.
  for (const Case& c : {Case{L"0412", 4, 12, L"0412"}, Case{L"A3", 0, 0, L"A3"}, Case{L"3a07", 3, 7, L"0307"},
                        Case{L"", 0, 0, L""}, Case{L"12", 1, 0, L"12"}, Case{L"12345", 1, 0, L"12345"}}) {
    const VLT_CKcsecPointNumber n = VLT_CKcsecPointRef99::pointNumberOfReference(c.text);
    EXPECT_EQ(n.getNumberOfPL(), c.polygon) << c.text;
    EXPECT_EQ(n.getNumberOfVertex(), c.vertex) << c.text;
    EXPECT_EQ(n.getTitleOfPoint(), CString(c.title)) << c.text;
    // Reading a text gives numbers and a title, but ties the result to no object in the drawing.
    EXPECT_TRUE(n.getObjectId().isNull());
  }
}

// One row for the reverse direction. The fields up to value are handed to iniPointRef99ByCkCase,
// the rest are the members it should leave behind.
struct Ini {
  int ckCase;
  const wchar_t* right = L"";
  const wchar_t* height = L"";
  const wchar_t* line = L"";
  const wchar_t* rightAdd = L"";
  const wchar_t* heightAdd = L"";
  const wchar_t* inclination = L"";
  float value = 0.0f;
  // What follows.
  VLTCK_CSEC_POINT_MODUS modus;
  VLTCK_CSEC_INC_MODUS inc;
  // The expected fields have no defaults, so every row must name them. An omitted title would
  // become a null pointer, not an empty text.
  const wchar_t* rightTitle;
  const wchar_t* heightTitle;
  R rR, rH;
  const wchar_t* rightAddRef;
  T tR;
  const wchar_t* heightAddRef;
  T tH;
};

// Starts from a case number and the texts that belong to it, and checks which members the point
// ends up with.
TEST_F(RefPointCases, SetsItsMembersFromACaseAndTheTexts) {
  // In case 51 the right text "A3" serves as the title and as the trace reference, while the
  // height takes the point's own title "P" and the given "0000" is not used. In case 22 the right
  // text serves both sides. The line text "L" goes with the construction mode in both rows that
  // have it; in case 212 it also becomes the height's trace reference. The inclination text
  // decides the inclination mode: "=#INCR" gives right, the name "alpha" gives variable.
  const Ini cases[] = {
      {.ckCase = 11, .modus = kVLTCK_singlePointModus, .inc = kVLTCK_INCnothing, .rightTitle = L"P",
       .heightTitle = L"P", .rR = kAbs, .rH = kAbs, .rightAddRef = L"", .tR = kNone, .heightAddRef = L"", .tH = kNone},
      {.ckCase = 22, .right = L"0412", .modus = kVLTCK_singlePointModus, .inc = kVLTCK_INCnothing,
       .rightTitle = L"0412", .heightTitle = L"0412", .rR = kRel, .rH = kRel, .rightAddRef = L"", .tR = kNone,
       .heightAddRef = L"", .tH = kNone},
      {.ckCase = 51, .right = L"A3", .height = L"0000", .modus = kVLTCK_singlePointModus, .inc = kVLTCK_INCnothing,
       .rightTitle = L"A3", .heightTitle = L"P", .rR = kAbs, .rH = kAbs, .rightAddRef = L"A3", .tR = kTrace,
       .heightAddRef = L"", .tH = kNone},
      {.ckCase = 17, .height = L"H1", .heightAdd = L"x", .modus = kVLTCK_singlePointModus, .inc = kVLTCK_INCnothing,
       .rightTitle = L"P", .heightTitle = L"H1", .rR = kAbs, .rH = kAbs, .rightAddRef = L"", .tR = kNone,
       .heightAddRef = L"x", .tH = kNormal},
      {.ckCase = 151, .right = L"R1", .height = L"H1", .rightAdd = L"e", .inclination = L"=#INCR",
       .modus = kVLTCK_lineModusPolar, .inc = kVLTCK_INC_right, .rightTitle = L"R1", .heightTitle = L"", .rR = kAbs,
       .rH = kGlob, .rightAddRef = L"e", .tR = kExtend, .heightAddRef = L"", .tH = kNone},
      {.ckCase = 255, .right = L"R1", .line = L"L", .inclination = L"alpha", .value = 0.5f,
       .modus = kVLTCK_lineModusConstruction, .inc = kVLTCK_INC_var, .rightTitle = L"R1", .heightTitle = L"",
       .rR = kAbs, .rH = kGlob, .rightAddRef = L"", .tR = kNone, .heightAddRef = L"", .tH = kNone},
      {.ckCase = 113, .right = L"R1", .height = L"H1", .rightAdd = L"e", .modus = kVLTCK_lineModusPolar,
       .inc = kVLTCK_INCnothing, .rightTitle = L"R1", .heightTitle = L"H1", .rR = kRel, .rH = kRel,
       .rightAddRef = L"e", .tR = kExtend, .heightAddRef = L"", .tH = kNone},
      {.ckCase = 212, .right = L"R1", .height = L"H1", .line = L"L", .modus = kVLTCK_lineModusConstruction,
       .inc = kVLTCK_INCnothing, .rightTitle = L"R1", .heightTitle = L"H1", .rR = kAbs, .rH = kAbs,
       .rightAddRef = L"", .tR = kNone, .heightAddRef = L"L", .tH = kTrace},
  };
  for (const Ini& c : cases) {
    VLT_CKcsecPointRef99 p;
    // The own title must be in place before the call, because cases 11, 17 and 51 copy it into a
    // reference.
    p.getPointNumberObject().setTitleOfPoint(L"P");
    // A vertical relation of global marks what the call leaves alone. The rows for 151 and 255
    // still expect it afterwards, whereas the other rows expect it to be replaced.
    p.setRelationTypeVert(kGlob);
    // The call takes the texts but not the case, which it reads from the point.
    p.setCkCase(c.ckCase);
    EXPECT_EQ(p.iniPointRef99ByCkCase(c.right, c.height, c.line, c.rightAdd, c.heightAdd, c.inclination, c.value), 1);
    EXPECT_EQ(p.getPointModus(), c.modus) << c.ckCase;
    EXPECT_EQ(p.getInclinationModus(), c.inc) << c.ckCase;
    EXPECT_EQ(p.getRefRightPtNrObj().getTitleOfPoint(), CString(c.rightTitle)) << c.ckCase;
    EXPECT_EQ(p.getRefHeightPtNrObj().getTitleOfPoint(), CString(c.heightTitle)) << c.ckCase;
    EXPECT_EQ(p.getRelationTypeHor(), c.rR) << c.ckCase;
    EXPECT_EQ(p.getRelationTypeVert(), c.rH) << c.ckCase;
    EXPECT_EQ(p.getAddRefRight(), CString(c.rightAddRef)) << c.ckCase;
    EXPECT_EQ(p.getAddRefTypeHor(), c.tR) << c.ckCase;
    EXPECT_EQ(p.getAddRefHeight(), CString(c.heightAddRef)) << c.ckCase;
    EXPECT_EQ(p.getAddRefTypeVert(), c.tH) << c.ckCase;
    // The name and value of the inclination are compared just for the rows that end up with an
    // inclination mode.
    if (c.inc != kVLTCK_INCnothing) {
      EXPECT_EQ(p.getInclinationName(), CString(c.inclination));
      EXPECT_EQ(p.getInclinationValue(), c.value);
    }
  }
}

// A fresh point has two empty references, which count as equal. Changing the title of the right
// one is enough to tell them apart.
TEST_F(RefPointCases, ComparesItsTwoReferences) {
  VLT_CKcsecPointRef99 p;
  EXPECT_TRUE(p.isRef1EqualRef2());
  p.getRefRightPtNrObj().setTitleOfPoint(L"A");
  EXPECT_FALSE(p.isRef1EqualRef2());
}

}  // namespace
}  // namespace vlt::ck::test
