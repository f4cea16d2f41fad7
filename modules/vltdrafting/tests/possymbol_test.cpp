// Positioning symbols: the style copy, the records of the base part and the
// three kinds (older, newer and malformed ones), the outlines of every
// shape, labels and text lines in the recording display, audit repairs,
// styles merged by name in clones between drawings, and the grips,
// stretching, transformation and intersections of the three kinds.
#include "db/binarydwgfiler.h"
#include "db/dbaudit.h"
#include "db/drawingfile.h"
#include "db/dbdict.h"
#include "db/dbents.h"
#include "db/dbpl.h"
#include "db/dbsymtb.h"
#include "ge/line3d.h"
#include "ge/plane.h"
#include "db/dbidmap.h"
#include "db/memorydxffiler.h"
#include "display/display.h"
#include "display/proxygraphics.h"
#include "fixture.h"
#include "vltbase/gripappdata.h"
#include "vltbase/setupaccess.h"
#include "vltdrafting/posarea.h"
#include "vltdrafting/posline.h"
#include "vltdrafting/possingle.h"
#include "vltdrafting/posstyle.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace vlt::drafting::test {
namespace {

using vlt::display::Kind;
using vlt::display::Primitive;
using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

// The editor application's extension as the tests play it.
class TestPosEditor : public VLT_CPosSymbol2ARX {
 public:
  // The line is allocated here and handed over in the array, so the caller owns it; the test that
  // explodes a symbol deletes what it receives.
  Acad::ErrorStatus explode(const VLT_CPosSymbol*, AcDbVoidPtrArray& entities) override {
    entities.append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    return Acad::eOk;
  }
  // Notes the style type at each call, so that a test can count how many styles were set up. The
  // changed label length of 5.0 for one type shows that the extension may alter the style it is
  // given.
  void initStyle(VLTCPositioningStyle* style, VLTCPositioningStyle::StyleType type) override {
    styles.push_back(type);
    if (type == VLTCPositioningStyle::kVelt50) style->put_ThLabel(5.0);
  }
  // Gives exactly one point, the symbol's position, so that the grip tests can rely on index 0
  // being the extension's.
  Acad::ErrorStatus getGripStretchPoints(const VLT_CPosSymbol* symbol, AcGePoint3dArray& points, int) override {
    points.append(symbol->get_Position());
    return Acad::eOk;
  }
  Acad::ErrorStatus getAdditionalGrips(const VLT_CPosSymbol* symbol, AcDbGripDataPtrArray& grips, double, int,
                                       const AcGeVector3d&, int) override {
    // Lies one unit above the position, so that it cannot be confused with the stretch point at
    // the position itself.
    vltAddGripPoint(grips, symbol->get_Position() + AcGeVector3d(0, 1, 0), 0);
    return Acad::eOk;
  }
  AcDbObjectId getViewportId() override { return AcDbObjectId::kNull; }
  // Keeps the flag as it arrives, one entry for each call, so that the test sees both the number
  // of calls and their arguments.
  void onErase(bool erasing) override { erases.push_back(erasing); }
  std::vector<VLTCPositioningStyle::StyleType> styles;
  std::vector<bool> erases;
};

// Fixture of all the tests here. The base class provides the drawing db and the list of asserts;
// this one adds the id of the drawing's current positioning style and helpers that change that
// style, add a symbol using it and draw a symbol by its id.
class PosSymbolTest : public DraftingTest {
 protected:
  void SetUp() override {
    DraftingTest::SetUp();
    AcDbObjectId current;
    // A failure here is fatal, and gtest then skips the test body, so no test runs with an id that
    // was never found.
    ASSERT_EQ(get_actualPosiStyle(current), Acad::eOk);
    standard = current;
  }
  void TearDown() override {
    // The extension is held by the class and not by a symbol, while the editors are locals of the
    // test bodies and are gone by now. Clearing the pointer before the base tears down keeps
    // anything done there from calling a destroyed object.
    VLT_CPosSymbol::setProtExt(nullptr);
    DraftingTest::TearDown();
  }
  // Sets the standard style's shape (and label length).
  void shape(VLTCPositioningStyle::Shape s, short textLen = 4, bool fill = false) {
    // Changes the style itself, so tests call this before they add the symbol that is to take the
    // settings. Arguments left out are reset as well: shape(kNone) after shape(kHexagon, 7, true)
    // puts the text length back to 4 and the fill to false.
    with<VLTCPositioningStyle>(standard, AcDb::kForWrite, [&](VLTCPositioningStyle& style) {
      style.put_Shape(s);
      style.put_TextLenToEllipse(textLen);
      style.put_FillBackground(fill);
    });
  }
  template <class T>
  AcDbObjectId add(T* symbol, const wchar_t* label = L"12") {
    // Label and style are set before the symbol goes into the drawing, so it is complete when a
    // test opens it. Afterwards the tests reach it through the returned id and no longer through
    // the pointer.
    symbol->put_strLabel(label);
    symbol->put_PosDictId(standard);
    return vlt::host::testing::addEntity(*db, symbol);
  }
  std::vector<Primitive> drawn(AcDbObjectId id) {
    // A new display for each call, so that primitives of an earlier drawing do not mix in. The
    // primitives are returned by value because the display ends with this function.
    vlt::display::Display display(db);
    AcDbEntity* entity = nullptr;
    // EXPECT and not ASSERT, because the fatal macros of gtest work only in functions returning
    // void. Callers must therefore pass the id of an entity that can be opened for reading.
    EXPECT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
    display.draw(entity, id);
    entity->close();
    return display.scene().primitives();
  }
  AcDbObjectId standard;
};

TEST_F(PosSymbolTest, ASymbolCopiesItsStylesSettings) {
  shape(VLTCPositioningStyle::kHexagon, 7, true);
  auto* single = new VLT_CPosSingle();
  // A symbol that has been given no style has no shape and a label length of zero; these values
  // show below that the settings really came from the style.
  EXPECT_EQ(single->get_Shape(), VLTCPositioningStyle::kNone);
  EXPECT_DOUBLE_EQ(single->get_ThLabel(), 0.0);
  EXPECT_DOUBLE_EQ(single->mmScale(), 1.0);  // no editor application
  const AcDbObjectId id = add(single);
  with<VLT_CPosSingle>(id, AcDb::kForRead, [&](VLT_CPosSingle& s) {
    EXPECT_EQ(s.get_Shape(), VLTCPositioningStyle::kHexagon);
    EXPECT_EQ(s.get_TextLenToRound(), 7);
    EXPECT_TRUE(s.get_FillBackground());
    // The helper shape() does not touch this value, so 2.5 is the standard style's own, copied
    // over the 0.0 seen before.
    EXPECT_DOUBLE_EQ(s.get_ThLabel(), 2.5);
    EXPECT_EQ(s.get_PosDictId(), standard);
  });
  // The texts' setters open the symbol themselves.
  with<VLT_CPosSingle>(id, AcDb::kForRead, [&](VLT_CPosSingle&) {});
  AcDbObject* object = nullptr;
  // Opening for read would fail if an earlier step had left the symbol open for write, so this
  // shows that everything was closed again.
  ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
  object->close();
}

TEST_F(PosSymbolTest, TheEditorApplicationSetsUpNewStylesAndHearsOfErasing) {
  TestPosEditor editor;
  VLT_CPosSymbol::setProtExt(&editor);
  // A second drawing is needed because the fixture's own already had its styles before the
  // extension was set. The extension must be in place before init_PosiStyle, which asks it once
  // for each of the six styles.
  AcDbDatabase other(true, true);
  init_PosiStyle(&other);
  EXPECT_EQ(editor.styles.size(), 6u);
  const AcDbObjectId id = add(new VLT_CPosLine());
  with<VLT_CPosLine>(id, AcDb::kForWrite, [](VLT_CPosLine& l) { EXPECT_EQ(l.erase(), Acad::eOk); });
  with<VLT_CPosLine>(id, AcDb::kForWrite, [](VLT_CPosLine& l) { EXPECT_EQ(l.erase(false), Acad::eOk); });
  // Both erase() and erase(false) reach the extension, and both arrive as true, so an extension
  // cannot tell erasing from unerasing by this flag.
  EXPECT_EQ(editor.erases, (std::vector<bool>{true, true}));
  AcDbVoidPtrArray parts;
  with<VLT_CPosLine>(id, AcDb::kForRead, [&](VLT_CPosLine& l) { EXPECT_EQ(l.explode(parts), Acad::eOk); });
  EXPECT_EQ(parts.length(), 1);
  // The exploded parts belong to the caller and are in no drawing, so they are deleted here,
  // through their common base class.
  for (void* p : parts) delete static_cast<AcDbEntity*>(p);
  VLT_CPosSymbol::setProtExt(nullptr);
  // Exploding rests wholly on the extension: with none set the same symbol answers
  // eNotImplementedYet.
  with<VLT_CPosLine>(id, AcDb::kForRead, [&](VLT_CPosLine& l) { EXPECT_EQ(l.explode(parts), Acad::eNotImplementedYet); });
}

// The outline drawn for each shape: the kind of primitive and its corners.
TEST_F(PosSymbolTest, EveryShapeDrawsItsOutline) {
  // One row for each shape and label: the outline expected, given once as the kind of primitive
  // and once as the vertex count of the outline entity.
  struct Case {
    VLTCPositioningStyle::Shape shape;
    const wchar_t* label;
    Kind kind;
    std::size_t corners;  // vertices of the outline's polyline (0: a circle)
  } cases[] = {
      {VLTCPositioningStyle::kCircle, L"12", Kind::kCircle, 0},
      {VLTCPositioningStyle::kCircle, L"12345", Kind::kPolyline, 4},  // longer than 4: a slot
      {VLTCPositioningStyle::kSlot, L"12", Kind::kPolyline, 4},
      {VLTCPositioningStyle::kSquare, L"12", Kind::kPolyline, 4},
      {VLTCPositioningStyle::kRectangle, L"12", Kind::kPolyline, 4},
      {VLTCPositioningStyle::kTriangleUp, L"12", Kind::kPolyline, 3},
      {VLTCPositioningStyle::kTriangleDown, L"12", Kind::kPolyline, 3},
      {VLTCPositioningStyle::kDiamond, L"12", Kind::kPolyline, 4},
      {VLTCPositioningStyle::kPentagon, L"12", Kind::kPolyline, 5},
      {VLTCPositioningStyle::kHexagon, L"12", Kind::kPolyline, 6},
      {VLTCPositioningStyle::kOctagon, L"12", Kind::kPolyline, 8},
      {VLTCPositioningStyle::kDecagon, L"12", Kind::kPolyline, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shape));
    // The text length goes back to 4 in each round. That is why the circle with the two letters of
    // "12" stays a circle, while the five letters of "12345" turn it into a slot with 4 vertices.
    shape(c.shape);
    const AcDbObjectId id = add(new VLT_CPosSingle(), c.label);
    const std::vector<Primitive> p = drawn(id);
    std::size_t outlines = 0;
    for (const Primitive& primitive : p) {
      // The outline carries marker 1, while the strokes of a line symbol carry 2 and those of the
      // load arrows 3. Label texts are thus left out of the count.
      if (primitive.traits.marker != 1) continue;
      ++outlines;
      if (c.kind == Kind::kCircle) {
        EXPECT_EQ(primitive.kind, Kind::kCircle);
      } else {
        // Here a circle is only told from anything else; the polyline and its number of corners
        // are checked on the outline entity further down.
        EXPECT_NE(primitive.kind, Kind::kCircle);
      }
    }
    EXPECT_GE(outlines, 1u);
    with<VLT_CPosSingle>(id, AcDb::kForRead, [&](VLT_CPosSingle& s) {
      double rad = 0;
      double width = 0;
      double height = 0;
      double angle = 0;
      // Measures the label first, because getSymbEnt builds the outline from the radius, width,
      // height and angle found here.
      s.getRadWidthHeight(rad, width, height, angle);
      AcDbEntity* outline = nullptr;
      VLTCPositioningStyle::Shape used = c.shape;
      s.getSymbEnt(s.get_Position(), angle, rad, width, height, outline, used);
      // The outline is a new entity owned by the caller. It is put under the pointer before the
      // assertions, which leave the lambda when they fail and would otherwise leak it.
      std::unique_ptr<AcDbEntity> owned(outline);
      ASSERT_NE(outline, nullptr);
      if (c.corners == 0) {
        EXPECT_NE(AcDbCircle::cast(outline), nullptr);
      } else {
        ASSERT_NE(AcDbPolyline::cast(outline), nullptr);
        EXPECT_EQ(AcDbPolyline::cast(outline)->numVerts(), c.corners);
      }
    });
  }
  // No outline: the label alone; a shape no outline answers to: nothing.
  shape(VLTCPositioningStyle::kNone);
  for (const Primitive& primitive : drawn(add(new VLT_CPosSingle()))) EXPECT_NE(primitive.traits.marker, 1);
  // Emptied so that the count below comes from the unknown shape alone and not from the cases
  // before it.
  asserts.clear();
  shape(static_cast<VLTCPositioningStyle::Shape>(11));
  // The label is still drawn although no outline is found, and the missing outline is reported by
  // at least one assert with the text "0".
  for (const Primitive& primitive : drawn(add(new VLT_CPosSingle()))) EXPECT_EQ(primitive.kind, Kind::kText);
  EXPECT_GE(asserts.count("0"), 1u);
}

TEST_F(PosSymbolTest, LabelsOfUpToThreeLettersMeasureAsThreeAndTextLinesFollowTheirSwitches) {
  // Adds a symbol with the given label and returns its measured width; the other three measures
  // are needed for the call but not compared.
  auto sizes = [&](const wchar_t* label) {
    const AcDbObjectId id = add(new VLT_CPosSingle(), label);
    double rad = 0;
    double width = 0;
    double height = 0;
    double angle = 0;
    with<VLT_CPosSingle>(id, AcDb::kForRead, [&](VLT_CPosSingle& s) { s.getRadWidthHeight(rad, width, height, angle); });
    return width;
  };
  // One letter is measured as if there were three, so both widths agree exactly. The fourth letter
  // is the first that widens the symbol.
  EXPECT_DOUBLE_EQ(sizes(L"1"), sizes(L"123"));
  EXPECT_GT(sizes(L"1234"), sizes(L"123"));

  // The lower text of the fourth row holds a backslash and an n as two characters, not real line
  // breaks, and is split there: one line above and the three lines a, b and c below make 4. With
  // showText 0 neither text appears, though both are set.
  struct Case {
    const wchar_t* top;
    const wchar_t* down;
    int showText;
    std::size_t texts;  // text primitives besides the label
  } cases[] = {
      {L"", L"", 1, 0},
      {L"oben", L"", 1, 1},
      {L"", L"unten", 1, 1},
      {L"oben", L"a\\nb\\nc", 1, 4},
      {L"oben", L"unten", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.texts));
    // The switch belongs to the style and is set before the symbol is made, so that the new symbol
    // takes the current value.
    with<VLTCPositioningStyle>(standard, AcDb::kForWrite, [&](VLTCPositioningStyle& s) { s.put_ShowText(c.showText); });
    auto* single = new VLT_CPosSingle();
    single->put_strTxtTop(c.top);
    single->put_strTxtDown(c.down);
    const AcDbObjectId id = add(single);
    std::size_t texts = 0;
    // The label is told apart by its content, so no text in the table may be "12" or it would not
    // be counted.
    for (const Primitive& p : drawn(id))
      if (p.kind == Kind::kText && p.text() != L"12") ++texts;
    EXPECT_EQ(texts, c.texts);
  }
}

TEST_F(PosSymbolTest, TheAuditGivesAStyleAndRepairsTheShape) {
  auto* single = new VLT_CPosSingle();
  // Added directly and not through add(), which would give it the standard style; here the style
  // has to be missing.
  const AcDbObjectId id = vlt::host::testing::addEntity(*db, single);
  const Audited checked = audit(id, false);
  EXPECT_EQ(checked.found, 1);  // no style; the style's shape is then no error
  EXPECT_EQ(checked.fixed, 1);  // the style, even when not fixing
  with<VLT_CPosSingle>(id, AcDb::kForRead, [&](VLT_CPosSingle& s) {
    EXPECT_EQ(s.get_PosDictId(), standard);
    EXPECT_EQ(s.get_Shape(), VLTCPositioningStyle::kCircle);  // from the style
  });
  // The value answers to no shape. It is stored in the style first, so that the symbol added next
  // takes it over as its own shape.
  shape(static_cast<VLTCPositioningStyle::Shape>(11));
  const AcDbObjectId odd = add(new VLT_CPosSingle());
  // Unlike the missing style above, a wrong shape is left alone while the audit only checks; it is
  // mended in the fixing run that follows.
  EXPECT_EQ(audit(odd, false).fixed, 0);
  const Audited fixed = audit(odd, true);
  EXPECT_EQ(fixed.found, 1);
  EXPECT_EQ(fixed.fixed, 1);
  // The style was set to the odd value above, so the circle is what the audit falls back to and
  // not a copy of the style's shape.
  EXPECT_EQ(read<VLT_CPosSingle>(odd, [](VLT_CPosSingle& s) { return s.get_Shape(); }), VLTCPositioningStyle::kCircle);
}

// A DXF file lists a symbol before its style: read, the symbol takes the
// style once the drawing is complete, and its audit finds nothing to mend.
TEST_F(PosSymbolTest, ASymbolReadFromDxfBeforeItsStyleAuditsClean) {
  shape(VLTCPositioningStyle::kHexagon);
  const AcDbObjectId id = add(new VLT_CPosSingle());
  std::string dxf;
  ASSERT_TRUE(vlt::host::writeDxf(*db, dxf).ok());
  // The first argument leaves out the contents of a default drawing, so that the reader fills an
  // empty database.
  AcDbDatabase again(false, true);
  ASSERT_TRUE(vlt::host::readDxf(again, dxf).ok()) << vlt::host::lastDrawingFileResult().message;
  AcDbObjectId read;
  // Ids differ from one database to the next but handles are kept in the file, so the symbol is
  // found by its old handle. The false keeps a missing handle from being created.
  ASSERT_EQ(again.getAcDbObjectId(read, false, id.handle()), Acad::eOk);
  // The checking run comes first: a fixing run before it could mend an error and hide it from the
  // check.
  for (const bool fix : {false, true}) {
    AcDbAuditInfo info(fix);
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, read, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(object->audit(&info), Acad::eOk);
    object->close();
    EXPECT_EQ(info.numErrors(), 0) << (fix ? "fixing" : "checking");
  }
  // The standard style is normally a circle, so a hexagon shows that the shape came from the style
  // read from the file and not from a default.
  with<VLT_CPosSingle>(read, AcDb::kForRead, [](VLT_CPosSingle& s) { EXPECT_EQ(s.get_Shape(), VLTCPositioningStyle::kHexagon); });
}

// Builds a line symbol with values for the base part and for its own part; the caller owns it. The
// alignment kTextRight is also what the DXF test looks for to be sure that it has found the right
// group.
VLT_CPosLine* filledLine() {
  auto* line = new VLT_CPosLine();
  line->put_StartPoint(AcGePoint3d(0, 0, 0));
  line->put_EndPoint(AcGePoint3d(10, 0, 0));
  line->put_SymbolDist(3.0);
  line->put_moveSymbol(1);
  line->put_bArrow(0);
  line->put_strLabel(L"7");
  line->put_strTxtTop(L"top");
  line->put_strTxtDown(L"down");
  line->put_vecTxtTop(AcGeVector3d(1, 2, 0));
  line->put_TextAlignment(AcDb::kTextRight);
  // Set to 0 because a record without this value reads as 1, so a lost value would show after the
  // round trip.
  line->setbCorrectText(0);
  return line;
}

TEST_F(PosSymbolTest, TheRecordsGoThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<VLT_CPosLine> line;
  line.make = filledLine;
  line.expectEqual = [](const VLT_CPosLine& want, const VLT_CPosLine& got) {
    EXPECT_TRUE(got.get_StartPoint().isEqualTo(want.get_StartPoint()));
    EXPECT_TRUE(got.get_EndPoint().isEqualTo(want.get_EndPoint()));
    EXPECT_DOUBLE_EQ(got.get_SymbolDist(), want.get_SymbolDist());
    EXPECT_EQ(got.get_moveSymbol(), want.get_moveSymbol());
    EXPECT_EQ(got.get_bArrow(), want.get_bArrow());
    EXPECT_EQ(got.get_strLabel(), want.get_strLabel());
    EXPECT_EQ(got.get_strTxtDown(), want.get_strTxtDown());
    EXPECT_TRUE(got.get_vecTxtTop().isEqualTo(want.get_vecTxtTop()));
    EXPECT_EQ(got.get_TextAlignment(), want.get_TextAlignment());
    EXPECT_EQ(got.getbCorrectText(), want.getbCorrectText());
  };
  // The change must touch something that expectEqual compares, here the distance going from 3.0 to
  // 4.0; otherwise the states before and after it would look the same. The two cases below follow
  // the same rule with the number of arrows and with Load_N.
  line.change = [](VLT_CPosLine& l) { l.put_SymbolDist(4.0); };
  vlt::kit::testing::expectRoundTrips(line);

  vlt::kit::testing::ObjectCase<VLT_CPosSingle> single;
  single.make = [] {
    auto* s = new VLT_CPosSingle();
    s->put_Position(AcGePoint3d(1, 1, 0));
    s->addArrow(AcGePoint3d(5, 5, 0));
    s->addArrow(AcGePoint3d(-5, 5, 0));
    return s;
  };
  single.expectEqual = [](const VLT_CPosSingle& want, const VLT_CPosSingle& got) {
    // Fatal, because an arrow index out of range raises an assert and answers the symbol's
    // position, which would make the next comparison misleading.
    ASSERT_EQ(got.getNumberOfArrows(), want.getNumberOfArrows());
    EXPECT_TRUE(got.get_ArrowPos(1).isEqualTo(want.get_ArrowPos(1)));
    EXPECT_TRUE(got.get_Position().isEqualTo(want.get_Position()));
  };
  // The point must differ from the two arrows already there, since addArrow refuses a duplicate
  // and the symbol would stay unchanged.
  single.change = [](VLT_CPosSingle& s) { s.addArrow(AcGePoint3d(9, 9, 0)); };
  vlt::kit::testing::expectRoundTrips(single);

  vlt::kit::testing::ObjectCase<VLT_CPosArea> area;
  area.make = [] {
    auto* a = new VLT_CPosArea();
    a->put_StartPoint(AcGePoint3d(0, 0, 0));
    a->put_EndPoint(AcGePoint3d(0, 8, 0));
    a->put_LoadXdir(AcGeVector3d(0, 1, 0));
    // Switched off here while Load_N stays on, so the two flags differ and would be noticed if
    // they were read in the wrong order.
    a->put_Load_W(0);
    return a;
  };
  area.expectEqual = [](const VLT_CPosArea& want, const VLT_CPosArea& got) {
    EXPECT_TRUE(got.get_EndPoint().isEqualTo(want.get_EndPoint()));
    EXPECT_TRUE(got.get_LoadXdir().isEqualTo(want.get_LoadXdir()));
    EXPECT_EQ(got.get_Load_W(), want.get_Load_W());
    EXPECT_EQ(got.get_Load_N(), want.get_Load_N());
  };
  area.change = [](VLT_CPosArea& a) { a.put_Load_N(0); };
  vlt::kit::testing::expectRoundTrips(area);
}

// The base part of a stored version.
void writeBase(BinaryDwgFiler& f, Adesk::UInt32 version, bool alignment = true, Adesk::Int32 stored = 2) {
  VLT_CPosSingle base;
  // The fields of the plain entity come before the symbol's own. The call is qualified so that the
  // symbol's current record is not written, as the older layouts follow by hand.
  base.AcDbEntity::dwgOutFields(&f);
  f.writeUInt32(version);
  // The base part of version 0 ends with its version number; the part of the derived class still
  // follows it in the file.
  if (version == 0) return;
  // A null style id, so the symbol read from this record has no style to take its settings from.
  f.writeHardPointerId(AcDbHardPointerId());
  f.writeVector3d(AcGeVector3d(0, 0, 1));
  f.writePoint3d(AcGePoint3d(2, 3, 0));
  f.writeVector3d(AcGeVector3d(1, 0, 0));
  // A binary record has no group codes, so the reader knows a value only by its place; the order
  // and types from here on must match what it reads. The fourth text, "D", is the lower one, which
  // the test of the older records looks at.
  for (const wchar_t* text : {L"L", L"S", L"T", L"D"}) f.writeString(text);
  for (int i = 0; i < 4; ++i) f.writeVector3d(AcGeVector3d(0, 0, 0));
  // The alignment depends on the version: 99 has none and reads as left, 100 has a flag whose true
  // reads as centred, and 101 has the number of the mode, where the default 2 is right.
  if (version == 100) f.writeBoolean(alignment);
  if (version == 101) f.writeInt32(stored);
  // The first four bytes are read as the integer 0 for the text correction. The two nines behind
  // them must be passed over without effect.
  const char chunk[6] = {0, 0, 0, 0, 9, 9};
  // Version 99 writes a chunk of length 0, which leaves the text correction at its default of 1.
  f.writeBChunk(ads_binary{static_cast<Adesk::Int16>(version == 99 ? 0 : 6), const_cast<char*>(chunk)});
  // The marker closes the base part only from version 101 on; writing it for 99 or 100 would shift
  // everything the reader takes after it.
  if (version > 100) f.writeInt32(VLT_CPosSymbol::kEndMarker);
}

TEST_F(PosSymbolTest, OlderAndNewerBinaryRecords) {
  struct Case {
    Adesk::UInt32 version;
    AcDb::TextHorzMode alignment;
    int correct;
  } cases[] = {{99, AcDb::kTextLeft, 1}, {100, AcDb::kTextCenter, 0}, {101, AcDb::kTextRight, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    BinaryDwgFiler f;
    writeBase(f, c.version);
    f.writeUInt32(c.version);  // the single symbol's own part
    // The number of arrows, followed by that many points.
    f.writeInt32(1);
    f.writePoint3d(AcGePoint3d(7, 7, 0));
    const char reserved = 0;
    f.writeBChunk(ads_binary{1, const_cast<char*>(&reserved)});
    if (c.version > 100) f.writeInt32(VLT_CPosSymbol::kEndMarker);
    // The reader needs the references as well as the bytes, because the style id in the record is
    // a pointer to another object.
    BinaryDwgFiler in(f.data(), f.references());
    VLT_CPosSingle s;
    ASSERT_EQ(s.dwgInFields(&in), Acad::eOk);
    EXPECT_EQ(s.get_TextAlignment(), c.alignment);
    EXPECT_EQ(s.getbCorrectText(), c.correct);  // an empty chunk keeps 1; a longer one gives its first 4 bytes
    EXPECT_EQ(s.get_strTxtDown(), CString(L"D"));
    EXPECT_EQ(s.getNumberOfArrows(), 1);
    // Nothing may be left over: a reader that stopped too early or took too much would put
    // whatever follows out of step.
    EXPECT_TRUE(in.atEnd());
  }
  {
    BinaryDwgFiler f;
    // An empty base part followed by a complete own part of version 101 with no arrows: the symbol
    // must still read without error.
    writeBase(f, 0);
    f.writeUInt32(101);
    f.writeInt32(0);
    const char reserved = 0;
    f.writeBChunk(ads_binary{1, const_cast<char*>(&reserved)});
    f.writeInt32(VLT_CPosSymbol::kEndMarker);
    BinaryDwgFiler in(f.data(), f.references());
    VLT_CPosSingle s;
    EXPECT_EQ(s.dwgInFields(&in), Acad::eOk);
    EXPECT_EQ(s.get_Shape(), VLTCPositioningStyle::kNone);  // no style applied
  }
  // One above 101, the newest version read here. The record stops after the number, so the answer
  // eMakeMeProxy has to come from the version alone, before any further field is read.
  for (Adesk::UInt32 newer : {102u}) {
    BinaryDwgFiler f;
    VLT_CPosSingle base;
    base.AcDbEntity::dwgOutFields(&f);
    f.writeUInt32(newer);
    BinaryDwgFiler in(f.data(), f.references());
    VLT_CPosSingle s;
    EXPECT_EQ(s.dwgInFields(&in), Acad::eMakeMeProxy);
  }
}

// An alignment that is none of the host's horizontal modes (a damaged
// drawing's) reads as left from either file, and is written so.
TEST_F(PosSymbolTest, AnAlignmentOutsideTheModesReadsAsLeft) {
  std::unique_ptr<VLT_CPosLine> source(filledLine());
  // The host's modes run from 0 to 5. The rows take the neighbours -1 and 6, two values far
  // outside (the first is -65537 as a signed number), and 2 and 5 as valid ones that must come
  // through unchanged.
  const struct {
    Adesk::Int32 stored;
    AcDb::TextHorzMode read;
  } cases[] = {{static_cast<Adesk::Int32>(0xFFFEFFFFu), AcDb::kTextLeft}, {-1, AcDb::kTextLeft}, {6, AcDb::kTextLeft},
               {1 << 20, AcDb::kTextLeft}, {2, AcDb::kTextRight}, {5, AcDb::kTextFit}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    MemoryDxfFiler out;
    ASSERT_EQ(source->dxfOutFields(&out), Acad::eOk);
    std::vector<DxfItem> items = out.items();
    // Place of the alignment group, 14 after the class marker of the base part. A hit is never 0,
    // so 0 also serves as the sign that the search should go on.
    std::size_t at = 0;
    for (std::size_t i = 0; i < items.size() && at == 0; ++i)
      if (items[i].code == 100 && items[i].text == L"VLT_CPosSymbol") at = i + 14;
    // Both checks make sure that the offset still meets the alignment, stored as kTextRight by
    // filledLine. If a group is added to the base record before it, the test stops here and does
    // not alter some other value.
    ASSERT_EQ(items.at(at).code, 90);
    ASSERT_EQ(items[at].integer, AcDb::kTextRight);
    items[at].integer = c.stored;
    MemoryDxfFiler in;
    in.setItems(std::move(items));
    VLT_CPosLine back;
    ASSERT_EQ(back.dxfInFields(&in), Acad::eOk);
    EXPECT_EQ(back.get_TextAlignment(), c.read) << "DXF";
    MemoryDxfFiler again;
    ASSERT_EQ(back.dxfOutFields(&again), Acad::eOk);
    // The value written is the one that was read and not the one stored: -65537 goes back out as
    // 0.
    EXPECT_EQ(again.items().at(at).integer, static_cast<Adesk::Int32>(c.read));

    BinaryDwgFiler f;
    // The same stored number in a binary record; the flag argument plays no part, as only version
    // 100 writes it.
    writeBase(f, 101, true, c.stored);
    f.writeUInt32(101);
    f.writeInt32(1);
    f.writePoint3d(AcGePoint3d(7, 7, 0));
    const char reserved = 0;
    f.writeBChunk(ads_binary{1, const_cast<char*>(&reserved)});
    f.writeInt32(VLT_CPosSymbol::kEndMarker);
    BinaryDwgFiler dwg(f.data(), f.references());
    VLT_CPosSingle s;
    ASSERT_EQ(s.dwgInFields(&dwg), Acad::eOk);
    EXPECT_EQ(s.get_TextAlignment(), c.read) << "binary";
  }
}

TEST_F(PosSymbolTest, TheDxfReadersWantTheVersionGroupAndEachGroupUnderItsCode) {
  std::unique_ptr<VLT_CPosLine> source(filledLine());
  MemoryDxfFiler out;
  ASSERT_EQ(source->dxfOutFields(&out), Acad::eOk);
  const std::vector<DxfItem> items = out.items();
  // Takes the groups by value, so each block below spoils its own copy. The filer comes from the
  // caller because its error message is looked at after the reading.
  auto readBack = [](std::vector<DxfItem> items, VLT_CPosLine& into, MemoryDxfFiler& in) {
    in.setItems(std::move(items));
    return into.dxfInFields(&in);
  };
  std::size_t base = 0;
  std::size_t own = 0;
  // Finds the class markers of the base part and of the line's own part; the groups altered below
  // are counted from these two places.
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].code == 100 && items[i].text == L"VLT_CPosSymbol") base = i;
    if (items[i].code == 100 && items[i].text == L"VLT_CPosLine") own = i;
  }
  // The base part is written first. Since both places start at 0, this also fails when the marker
  // of the own part was not found.
  ASSERT_GT(own, base);
  {
    std::vector<DxfItem> noVersion = items;
    // The version follows the marker directly. With 91 in place of 90 the value is untouched, so
    // the code alone makes the reader refuse it.
    noVersion[base + 1].code = 91;
    VLT_CPosLine back;
    MemoryDxfFiler in;
    EXPECT_EQ(readBack(noVersion, back, in), Acad::eInvalidDxfCode);
    EXPECT_EQ(in.errorMessage(), std::wstring(L"\nError: expected group code 90 (version #)"));
  }
  {
    std::vector<DxfItem> wrong = items;
    // Counted from the marker: version at 1, the two points at 2 and 3, the flag at 4.
    wrong[own + 4].code = 291;  // the flag after the two points
    VLT_CPosLine back;
    MemoryDxfFiler in;
    EXPECT_EQ(readBack(wrong, back, in), Acad::eInvalidDxfCode);
    EXPECT_EQ(in.errorMessage(), std::wstring(L"\nError: expected group code 290"));
  }
  {
    std::vector<DxfItem> newer = items;
    // The base part keeps its valid version, so the refusal comes from the line's own part, which
    // checks its version separately.
    newer[own + 1].integer = 102;
    VLT_CPosLine back;
    MemoryDxfFiler in;
    EXPECT_EQ(readBack(newer, back, in), Acad::eMakeMeProxy);
  }
  {
    std::vector<DxfItem> other = items;
    // With another class name in the marker the reader finds no part of its own and reports a
    // wrong sequence rather than a wrong code.
    other[own].text = L"Another";
    VLT_CPosLine back;
    MemoryDxfFiler in;
    EXPECT_EQ(readBack(other, back, in), Acad::eBadDxfSequence);
  }
}

TEST_F(PosSymbolTest, ClonesIntoAnotherDrawingMergeTheStylesByName) {
  createNewPosiStyle(L"Mine", VLTCPositioningStyle());
  AcDbObjectId mine;
  AcDbObjectId dictId;
  ASSERT_EQ(vlt_getPosStyleDictId(db, L"VLT_POSITIONING", dictId), Acad::eOk);
  with<AcDbDictionary>(dictId, AcDb::kForRead, [&](AcDbDictionary& d) { d.getAt(L"Mine", mine); });
  auto* single = new VLT_CPosSingle();
  single->put_PosDictId(mine);
  const AcDbObjectId id = vlt::host::testing::addEntity(*db, single);

  // Within the drawing: nothing is added.
  AcDbObjectIdArray ids{id};
  // The clone stays in the same drawing, so it can go on using the existing style.
  AcDbIdMapping same;
  ASSERT_EQ(db->deepCloneObjects(ids, db->modelSpaceId(), same), Acad::eOk);
  std::size_t entries = 0;
  with<AcDbDictionary>(dictId, AcDb::kForRead, [&](AcDbDictionary& d) { entries = d.numEntries(); });
  // The six styles set up with a drawing and "Mine"; an eighth entry would mean that the cloning
  // had copied a style.
  EXPECT_EQ(entries, 7u);

  // Written out: the new drawing gets the whole dictionary.
  AcDbDatabase* out = nullptr;
  ASSERT_EQ(db->wblock(out, ids, AcGePoint3d::kOrigin), Acad::eOk);
  // The new database made by wblock belongs to the caller. It is taken over at once, so that a
  // failing assertion further down still frees it.
  std::unique_ptr<AcDbDatabase> written(out);
  AcDbObjectId outDict;
  ASSERT_EQ(vlt_getPosStyleDictId(written.get(), L"VLT_POSITIONING", outDict), Acad::eOk);
  AcDbObjectId outMine;
  with<AcDbDictionary>(outDict, AcDb::kForRead, [&](AcDbDictionary& d) {
    // All seven styles arrive, although the one symbol written out uses only "Mine".
    EXPECT_EQ(d.numEntries(), 7u);
    EXPECT_EQ(d.getAt(L"Mine", outMine), Acad::eOk);
  });
  bool found = false;
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, written->modelSpaceId(), AcDb::kForRead), Acad::eOk);
  // The ids are copied so that the block can be closed before its entities are opened one by one.
  const std::vector<AcDbObjectId> entities = space->entityIds();
  space->close();
  for (const AcDbObjectId& e : entities) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, e, AcDb::kForRead) != Acad::eOk) continue;
    if (auto* s = VLT_CPosSingle::cast(entity)) {
      found = true;
      // The symbol must point to "Mine" in the new drawing; the id it had before belongs to the
      // old database.
      EXPECT_EQ(s->get_PosDictId(), outMine);
    }
    entity->close();
  }
  // Without this the loop would also pass if no symbol had been written out at all.
  EXPECT_TRUE(found);
}

// Grips as the tests' editor application gives them, moved one at a time
// (the answer is the host's default move's).
Acad::ErrorStatus moveGrip(AcDbEntity& e, int index, const AcGeVector3d& offset) {
  AcDbGripDataPtrArray grips;
  EXPECT_EQ(e.getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eOk);
  AcDbVoidPtrArray appData;
  // The move is told which grip is meant by the grip's application data and not by its index. An
  // index past the last grip hands over an empty list.
  if (index < grips.length()) appData.append(grips[index]->appData());
  const Acad::ErrorStatus es = e.moveGripPointsAt(appData, offset, 0);
  // The grips belong to the caller and are deleted only after the move, which works with the data
  // taken from them.
  for (AcDbGripData* g : grips) delete g;
  return es;
}

TEST_F(PosSymbolTest, TheSingleSymbolsArrowsGripsAndTransforms) {
  TestPosEditor editor;
  VLT_CPosSymbol::setProtExt(&editor);
  auto* single = new VLT_CPosSingle();
  single->put_Position(AcGePoint3d(0, 0, 0));
  EXPECT_TRUE(single->addArrow(AcGePoint3d(10, 0, 0)));
  EXPECT_TRUE(single->addArrow(AcGePoint3d(0, 10, 0)));
  // An arrow to a point that already has one is refused, so the two arrows keep the indexes 0 and
  // 1.
  EXPECT_FALSE(single->addArrow(AcGePoint3d(10, 0, 0)));
  asserts.clear();
  // Three calls with an index out of range, each good for one assert. None of them changes an
  // arrow, and reading answers the symbol's position in place of a point.
  single->removeArrow(5);
  single->put_ArrowPos(-1, AcGePoint3d(1, 1, 1));
  EXPECT_TRUE(single->get_ArrowPos(7).isEqualTo(single->get_Position()));
  EXPECT_EQ(asserts.count(), 3u);
  EXPECT_EQ(single->getNumberOfArrows(), 2);
  // The point lies 0.01 beside the line from the symbol to its first arrow and counts as a hit,
  // while 0.06 is too far: the tolerance lies between the two. The tip itself is no hit either.
  EXPECT_EQ(single->getArrowNumb(AcGePoint3d(5, 0.01, 0)), 0);
  EXPECT_EQ(single->getArrowNumb(AcGePoint3d(5, 0.06, 0)), -1);
  EXPECT_EQ(single->getArrowNumb(AcGePoint3d(10, 0, 0)), -1);
  const AcDbObjectId id = add(single);
  with<VLT_CPosSingle>(id, AcDb::kForWrite, [&](VLT_CPosSingle& s) {
    // A mirror across the vertical plane swaps left and right alignments,
    // one across the horizontal plane does not.
    s.put_TextAlignment(AcDb::kTextLeft);
    // The plane's normal is the x axis, so x changes its sign: the arrow goes from 10 to -10, and
    // the left alignment becomes right.
    ASSERT_EQ(s.transformBy(AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis))), Acad::eOk);
    EXPECT_EQ(s.get_TextAlignment(), AcDb::kTextRight);
    EXPECT_TRUE(s.get_ArrowPos(0).isEqualTo(AcGePoint3d(-10, 0, 0)));
    ASSERT_EQ(s.transformBy(AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis))), Acad::eOk);
    EXPECT_EQ(s.get_TextAlignment(), AcDb::kTextRight);
    // Mirroring across both planes once more brings the arrows back to where they were, so the
    // grip moves below start from (10, 0) and (0, 10).
    ASSERT_EQ(s.transformBy(AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis))), Acad::eOk);
    ASSERT_EQ(s.transformBy(AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis))), Acad::eOk);
    EXPECT_TRUE(s.get_ArrowPos(0).isEqualTo(AcGePoint3d(10, 0, 0)));
    // Grips: the extension's point, its extra grip, then the arrows.
    moveGrip(s, 2, AcGeVector3d(1, 0, 0));
    EXPECT_TRUE(s.get_ArrowPos(0).isEqualTo(AcGePoint3d(11, 0, 0)));
    // The extension's point at the position moves the whole symbol, so the second arrow goes along
    // from 10 to 11.
    moveGrip(s, 0, AcGeVector3d(0, 1, 0));
    EXPECT_TRUE(s.get_Position().isEqualTo(AcGePoint3d(0, 1, 0)));
    EXPECT_TRUE(s.get_ArrowPos(1).isEqualTo(AcGePoint3d(0, 11, 0)));
    moveGrip(s, 1, AcGeVector3d(0, 1, 0));  // the symbol alone
    EXPECT_TRUE(s.get_Position().isEqualTo(AcGePoint3d(0, 2, 0)));
    EXPECT_TRUE(s.get_ArrowPos(1).isEqualTo(AcGePoint3d(0, 11, 0)));
  });
  // Intersections run along the arrow lines.
  AcDbLine cross(AcGePoint3d(5, -100, 0), AcGePoint3d(5, 100, 0));
  AcGePoint3dArray points;
  with<VLT_CPosSingle>(id, AcDb::kForRead, [&](VLT_CPosSingle& s) {
    EXPECT_EQ(s.intersectWith(&cross, AcDb::kOnBothOperands, points), Acad::eOk);
  });
  bool onArrow = false;
  // Other intersections may be found too; it is enough that one of them lies on the arrow line.
  for (const AcGePoint3d& p : points) onArrow = onArrow || (std::fabs(p.x - 5) < 1e-9 && p.y > 0.0 && p.y < 2.0);
  EXPECT_TRUE(onArrow);
}

TEST_F(PosSymbolTest, TheLineSymbolSitsOnItsLineAndFollowsItsGrips) {
  TestPosEditor editor;
  VLT_CPosSymbol::setProtExt(&editor);
  auto* line = new VLT_CPosLine();
  line->put_StartPoint(AcGePoint3d(0, 0, 0));
  line->put_EndPoint(AcGePoint3d(10, 0, 0));
  const AcDbObjectId id = add(line);
  with<VLT_CPosLine>(id, AcDb::kForWrite, [&](VLT_CPosLine& l) {
    // Places the symbol from its start and end points, which were given before any position was
    // worked out.
    l.setSymbolPosition();
    EXPECT_NEAR(l.get_Position().x, 5.0, 1e-9);  // the midpoint, lifted off the line
    EXPECT_GT(l.get_Position().y, 0.0);
    // Kept to show later that sliding the symbol along the line does not change its distance from
    // it.
    const double lift = l.get_Position().y;
    // Grips: the extension's, then start and end (no texts: 1 and 2).
    moveGrip(l, 2, AcGeVector3d(4, 0, 0));
    EXPECT_TRUE(l.get_EndPoint().isEqualTo(AcGePoint3d(14, 0, 0)));
    // Moving the end from 10 to 14 moves the midpoint from 5 to 7, and the symbol follows without
    // another call to setSymbolPosition.
    EXPECT_NEAR(l.get_Position().x, 7.0, 1e-9);
    l.put_moveSymbol(1);
    // With moveSymbol set, the place comes from the distance to the start point and no longer from
    // the midpoint: 2.0 gives x 2.
    l.put_SymbolDist(2.0);
    l.setSymbolPosition();
    EXPECT_NEAR(l.get_Position().x, 2.0, 1e-9);
    EXPECT_NEAR(l.get_Position().y, lift, 1e-9);
    ASSERT_EQ(l.moveGripStretchPointsAt(3, AcGeVector3d(50, 0, 0)), Acad::eOk);  // slides, clamped to the end
    // From 2 the move by 50 would lead to 52, but the line is only 14 long.
    EXPECT_NEAR(l.get_SymbolDist(), 14.0, 1e-9);
    l.put_moveSymbolFree(1);
    const AcGePoint3d kept = l.get_Position();
    ASSERT_EQ(l.moveGripStretchPointsAt(1, AcGeVector3d(0, -3, 0)), Acad::eOk);
    // A free symbol does not follow when the start point is dragged, though it still moves with a
    // transformation of the whole, as the next step shows.
    EXPECT_TRUE(l.get_Position().isEqualTo(kept));
    ASSERT_EQ(l.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 5, 0))), Acad::eOk);
    EXPECT_TRUE(l.get_Position().isEqualTo(kept + AcGeVector3d(0, 5, 0)));
  });
  // Without arrows only the line is drawn.
  with<VLT_CPosLine>(id, AcDb::kForWrite, [](VLT_CPosLine& l) { l.put_bArrow(0); });
  std::size_t lines = 0;
  for (const Primitive& p : drawn(id))
    if (p.kind == Kind::kPolyline && p.traits.marker == 2) ++lines;
  EXPECT_EQ(lines, 1u);
  with<VLT_CPosLine>(id, AcDb::kForWrite, [](VLT_CPosLine& l) { l.put_bArrow(1); });
  lines = 0;
  for (const Primitive& p : drawn(id))
    if (p.kind == Kind::kPolyline && p.traits.marker == 2) ++lines;
  // The line itself and four more strokes for the arrows.
  EXPECT_EQ(lines, 5u);
}

TEST_F(PosSymbolTest, ALineOfNoLengthKeepsTheTextDirection) {
  // Neither symbol is given a start or end point, so there is no direction that the text could
  // take from the line. Both kinds are tried because each places itself with its own method.
  for (VLT_CPosSymbol* symbol : std::vector<VLT_CPosSymbol*>{new VLT_CPosLine(), new VLT_CPosArea()}) {
    symbol->put_Xdir(AcGeVector3d(0, 1, 0));
    const AcDbObjectId id = add(symbol);
    with<VLT_CPosSymbol>(id, AcDb::kForWrite, [](VLT_CPosSymbol& s) {
      // The method is called on the derived type, so the symbol is cast to both kinds; the cast
      // that does not fit gives null.
      if (auto* line = VLT_CPosLine::cast(&s)) line->setSymbolPosition();
      if (auto* area = VLT_CPosArea::cast(&s)) area->setSymbolPosition();
      EXPECT_TRUE(s.get_Xdir().isEqualTo(AcGeVector3d(0, 1, 0)));
      EXPECT_EQ(s.transformBy(AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0))), Acad::eOk);
      EXPECT_TRUE(s.get_Xdir().isEqualTo(AcGeVector3d(0, 1, 0)));
    });
  }
}

TEST_F(PosSymbolTest, TheAreaSymbolDrawsItsLoadArrowsFromTheOutline) {
  auto* area = new VLT_CPosArea();
  area->put_StartPoint(AcGePoint3d(0, 0, 0));
  area->put_EndPoint(AcGePoint3d(20, 0, 0));
  const AcDbObjectId id = add(area);
  with<VLT_CPosArea>(id, AcDb::kForWrite, [](VLT_CPosArea& a) { a.setSymbolPosition(); });
  // Exactly the midpoint, on the line itself; unlike the line symbol the area symbol is not lifted
  // off it.
  EXPECT_TRUE(read<VLT_CPosArea>(id, [](VLT_CPosArea& a) { return a.get_Position(); }).isEqualTo(AcGePoint3d(10, 0, 0)));
  // Draws the symbol anew at each call, so the count reflects the switches as they stand at that
  // moment.
  auto arrows = [&] {
    std::size_t legs = 0;
    for (const Primitive& p : drawn(id))
      if (p.kind == Kind::kPolyline && p.traits.marker == 3) ++legs;
    return legs;
  };
  EXPECT_EQ(arrows(), 12u);  // four arrows of three strokes
  with<VLT_CPosArea>(id, AcDb::kForWrite, [](VLT_CPosArea& a) {
    a.put_Load_W(0);
    a.put_Load_S(0);
    a.put_Load_E(0);
  });
  // Only the north arrow is left, with its three strokes.
  EXPECT_EQ(arrows(), 3u);
  with<VLT_CPosArea>(id, AcDb::kForWrite, [](VLT_CPosArea& a) {
    ASSERT_EQ(a.transformBy(AcGeMatrix3d::scaling(2.0)), Acad::eOk);
    // The load direction is scaled with the symbol and not brought back to unit length, while the
    // position goes from 10 to 20.
    EXPECT_TRUE(a.get_LoadYdir().isEqualTo(AcGeVector3d(0, 2, 0)));
    EXPECT_TRUE(a.get_Position().isEqualTo(AcGePoint3d(20, 0, 0)));
  });
}


// The symbols draw at the setup's drawing scale of their own drawing as it
// stands when they draw: the proxy graphics a save records after the scale
// changed are the symbol as the module now draws it, not as it was added.
TEST_F(PosSymbolTest, ProxyGraphicsRecordedAfterTheScaleChangedAreWhatTheModuleDraws) {
  auto* single = new VLT_CPosSingle();
  single->put_Position(AcGePoint3d(4, 6, 0));
  single->addArrow(AcGePoint3d(8, 2, 0));
  const AcDbObjectId id = add(single, L"1");
  // Radius of the first circle, which is the outline here, as the standard style is a circle and
  // the label "1" is short. Without a circle the answer is 0, which the check of atOne catches.
  auto radius = [](const std::vector<Primitive>& primitives) {
    for (const Primitive& p : primitives)
      if (p.kind == Kind::kCircle) return p.radius();
    return 0.0;
  };
  ASSERT_EQ(vlt_setDwgScaleToSetup(1.0, db), Acad::eOk);
  const double atOne = radius(drawn(id));
  ASSERT_GT(atOne, 0.0);
  ASSERT_EQ(vlt_setDwgScaleToSetup(0.2, db), Acad::eOk);
  const std::vector<Primitive> module = drawn(id);
  // A scale of 0.2 in place of 1.0 makes the radius a fifth, though the symbol itself was not
  // touched between the two drawings.
  EXPECT_NEAR(radius(module), atOne / 5.0, 1e-9);

  AcDbEntity* entity = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
  // Recorded while the symbol is open for reading only, so the new scale has to be taken up
  // without changing the symbol.
  const std::vector<std::uint8_t> bytes = vlt::display::makeProxyGraphics(entity, db);
  entity->close();
  vlt::display::Scene proxy;
  ASSERT_TRUE(vlt::display::decodeProxyGraphics(bytes, proxy));
  EXPECT_NEAR(radius(proxy.primitives()), radius(module), 1e-9);
  vlt::display::Scene drawnScene;
  // The primitives drawn by the module are put into a scene of their own, so that both extents are
  // worked out in the same way.
  drawnScene.primitives() = module;
  AcGePoint3d proxyMin, proxyMax, moduleMin, moduleMax;
  ASSERT_TRUE(proxy.extents(proxyMin, proxyMax));
  ASSERT_TRUE(drawnScene.extents(moduleMin, moduleMax));
  // The extents also cover the arrow and the label, which the comparison of the radius alone would
  // miss.
  EXPECT_TRUE(proxyMin.isEqualTo(moduleMin, AcGeTol(1e-6, 1e-6)));
  EXPECT_TRUE(proxyMax.isEqualTo(moduleMax, AcGeTol(1e-6, 1e-6)));
}

}  // namespace
}  // namespace vlt::drafting::test
