// The end-marker record on its own (DWG and DXF items, reading by place,
// malformed records) and the drawing of end markers in every quadrant with
// and without the leader option.
#include "views/viewfixture.h"

#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "display/display.h"
#include "vltbase/gidraw.h"
#include "vltrebar/bmview.h"
#include "vltrebar/endmarker.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"

#include <cmath>

namespace vlt::rebar::testing {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

// Builds a record with four different vectors, set for both ends whatever the flags say. A swap of
// ends or vectors shows up, and so does a vector that is filed although its end has no marker.
VLT_CEndMarker sample(int start, int end) {
  VLT_CEndMarker marker;
  marker.setEntry(0, start);
  marker.setEntry(1, end);
  marker.setVector(0, 0, AcGeVector3d(1, 2, 3));
  marker.setVector(0, 1, AcGeVector3d(4, 5, 6));
  marker.setVector(1, 0, AcGeVector3d(-1, 0.5, 0));
  marker.setVector(1, 1, AcGeVector3d(0, 0, 7));
  return marker;
}

TEST(EndMarkerRecord, EachEndFilesItsVectorsOnlyWhenItHasAMarker) {
  struct Case {
    int start, end;
    std::size_t dwgBytes, dxfItems;
  };
  // A flag is a 32-bit word, a vector three doubles.
  for (const Case& c : {Case{0, 0, 8, 2}, Case{1, 0, 8 + 48, 4}, Case{0, 1, 8 + 48, 4}, Case{1, 1, 8 + 96, 6}}) {
    // Two flags take 2 * 4 = 8 bytes, and each marked end adds two vectors of 3 * 8 bytes, which
    // is 48. In DXF the same record has two flags and two points for each marked end.
    const VLT_CEndMarker marker = sample(c.start, c.end);
    BinaryDwgFiler dwg;
    EXPECT_EQ(marker.dwgOutFields(&dwg), Acad::eOk);
    EXPECT_EQ(dwg.data().size(), c.dwgBytes);
    // The filer has one position for writing and reading, so it goes back to the start before the
    // record is read.
    dwg.seek(0, 0);
    VLT_CEndMarker back;
    EXPECT_EQ(back.dwgInFields(&dwg, 1200), Acad::eOk);
    // This also holds for an end without marker, whose vectors are not filed and come back as
    // zero, because the comparison skips them.
    EXPECT_EQ(back, marker) << c.start << c.end;

    MemoryDxfFiler dxf;
    EXPECT_EQ(marker.dxfOutFields(&dxf), Acad::eOk);
    ASSERT_EQ(dxf.items().size(), c.dxfItems);
    EXPECT_EQ(dxf.items()[0].code, 70);
    // The first vector follows its flag directly. Without a start marker the second item is
    // already the flag of the other end.
    if (c.start != 0) {
      EXPECT_EQ(dxf.items()[1].code, 210);
    }
    dxf.rewindFiler();
    VLT_CEndMarker fromDxf;
    EXPECT_EQ(fromDxf.dxfInFields(&dxf, 1200), Acad::eOk);
    EXPECT_EQ(fromDxf, marker);
  }
  VLT_CEndMarker none;
  EXPECT_EQ(none, sample(0, 0)) << "vectors of ends without marker are not compared, yet defaults are zero";
}

TEST(EndMarkerRecord, TheDxfReaderTakesGroupsByPlaceAndStopsAtAValueOfTheWrongKind) {
  MemoryDxfFiler dxf;
  auto integer = [](int code, int value) { return DxfItem::makeInteger(code, value); };
  auto vector = [](int code, double x) { return DxfItem::makePoint(code, x, 0.0, 0.0); };
  // None of these codes are the ones the writer uses for the start marker, 70 and 210, yet the
  // items are accepted because an integer and two points come in the expected order.
  dxf.setItems({integer(71, 1), vector(10, 3), vector(11, 4), integer(72, 0)});
  VLT_CEndMarker marker;
  EXPECT_EQ(marker.dxfInFields(&dxf, 900), Acad::eOk);
  EXPECT_EQ(marker.getEntry(0), 1);
  EXPECT_EQ(marker.getVector(0, 0), AcGeVector3d(3, 0, 0)) << "whatever the codes";
  EXPECT_EQ(marker.getVector(0, 1), AcGeVector3d(4, 0, 0));

  // The flag 1 announces two vectors, but a text follows. Reading ends there, and the last integer
  // is not taken as the flag of the other end.
  dxf.setItems({integer(70, 1), DxfItem::makeText(1, L"x"), integer(70, 1)});
  VLT_CEndMarker kept = sample(0, 1);
  EXPECT_NE(kept.dxfInFields(&dxf, 900), Acad::eOk) << "a text where a vector belongs";
  // The start flag was 0 in the sample, so the value read before the error is kept; the record is
  // not rolled back.
  EXPECT_EQ(kept.getEntry(0), 1);
  EXPECT_EQ(kept.getVector(0, 0), AcGeVector3d(1, 2, 3)) << "the member stays";
  EXPECT_EQ(kept.getEntry(1), 1) << "the record ended";
}

TEST(EndMarkerRecord, ADwgFlagOfAnotherValueIsToldAndCountsAsSet) {
  // The recorder has to exist before the read so that it can count the assertion raised by the
  // flag 2.
  vlt::smartassert::testing::AssertRecorder asserts;
  BinaryDwgFiler dwg;
  dwg.writeInt32(2);
  dwg.writeVector3d(AcGeVector3d(1, 1, 1));
  dwg.writeVector3d(AcGeVector3d(2, 2, 2));
  // This flag is read correctly only if the two vectors before it were consumed. Were the 2 taken
  // as unset, the reader would look for the second flag inside the first vector.
  dwg.writeInt32(0);
  dwg.seek(0, 0);
  VLT_CEndMarker marker;
  EXPECT_EQ(marker.dwgInFields(&dwg, 1200), Acad::eOk);
  EXPECT_EQ(marker.getVector(0, 1), AcGeVector3d(2, 2, 2));
  EXPECT_EQ(marker.getEntry(1), 0);
  EXPECT_GE(asserts.count(), 1u);
}

// Draws the end marker of a view by itself and sorts the resulting primitives into lines and
// texts. The tests can then compare their number and position without the bar's own geometry in
// between.
class EndMarkers : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    auto* style = new VLT_CRcStyle();
    style->setFromScale(50.0);
    styleId = addToStyles(L"MARKERS", style);
  }
  // A bar-mark view (its mark labelled 7) along x from (0, 0) to (2, 0)
  // with an end marker at its end.
  AcDbObjectId bar(const AcGeVector3d& vector) {
    auto* view = withVertices(new VLT_CRcBMView(), {{0, 0}, {2, 0}});
    view->setRcStyleId(styleId);
    VLT_CEndMarker marker;
    // Only the end with index 1 gets a marker; the start keeps the default without one. Vector 0
    // leads from the bar's end to the place of the label.
    marker.setEntry(1, 1);
    marker.setVector(1, 0, vector);
    view->setEndMarker(marker);
    const AcDbObjectId id = add(view);
    const AcDbObjectId mark = addMark({id}, L"7");
    // The temporary closes the view at the end of this statement, so draw() can open it again.
    Open<VLT_CRcBMView>(id, AcDb::kForWrite).ptr->setBarMarkId(mark);
    return id;
  }
  struct Drawn {
    std::vector<vlt::display::Primitive> lines, texts;
  };
  Drawn draw(const AcDbObjectId& id) {
    vlt::display::Display display(db.get());
    Open<VLT_CRcBMView> view(id, AcDb::kForWrite);
    // The marker drawing is called directly instead of the drawing of the whole view, so every
    // line in the scene belongs to the marker.
    view->cDrawEndMarker(&display.worldDraw(), 1, *view);
    Drawn drawn;
    for (const auto& p : display.scene().primitives()) {
      if (p.kind == vlt::display::Kind::kPolyline) drawn.lines.push_back(p);
      // Empty texts are dropped, so the count of texts stands for visible labels.
      if (p.kind == vlt::display::Kind::kText && !p.text().empty()) drawn.texts.push_back(p);
    }
    return drawn;
  }
  AcDbObjectId styleId;
};

TEST_F(EndMarkers, ALabelBelowLeftOfTheBarEndMovesByItsSizeAndTheLeaderFlipsTheLeftHalf) {
  const AcGePoint3d end(2, 0, 0);
  for (int leader : {0, 1}) {
    params().setLL4EndMarker(leader);
    // The four vectors point to 45, 135, 225 and 315 degrees, one for each quadrant.
    for (const AcGeVector3d v : {AcGeVector3d(1, 1, 0), AcGeVector3d(-1, 1, 0), AcGeVector3d(-1, -1, 0),
                                 AcGeVector3d(1, -1, 0)}) {
      const Drawn drawn = draw(bar(v));
      ASSERT_EQ(drawn.texts.size(), 1u);
      ASSERT_GE(drawn.lines.size(), 1u);
      EXPECT_TRUE(drawn.lines[0].points.front().isEqualTo(end));
      EXPECT_TRUE(drawn.lines[0].points.back().isEqualTo(end + v)) << "the marker line";
      const AcGePoint3d at = drawn.texts[0].center();
      // The reference axis makes the angle run counterclockwise over the full turn. Without it,
      // 225 and 135 degrees could not be told apart.
      const double alpha = AcGeVector3d::kXAxis.angleTo(v, AcGeVector3d::kZAxis);
      if (leader == 0) {
        EXPECT_EQ(drawn.lines.size(), 1u);
        // Without a leader only the label at 225 degrees leaves the tip of the marker line, and it
        // moves to the left. The other three are centred on the tip.
        const bool shifted = alpha > M_PI && alpha < 1.5 * M_PI;
        EXPECT_EQ(at.isEqualTo(end + v), !shifted) << alpha;
        if (shifted) {
          EXPECT_LT(at.x, end.x + v.x);
        }
      } else {
        EXPECT_EQ(drawn.lines.size(), 4u) << "marker, two arrow strokes, shoulder";
        // With a leader the vectors at 135 and 225 degrees have their label to the left of the
        // tip, the other two to the right.
        const bool flipped = alpha > M_PI / 2 && alpha < 1.5 * M_PI;
        EXPECT_EQ(at.x < end.x + v.x, flipped) << alpha;
        EXPECT_GT(at.y, end.y + v.y) << "lifted above the shoulder";
        EXPECT_TRUE(drawn.lines[1].points.front().isEqualTo(end)) << "the arrow at the bar end";
      }
    }
  }
}

TEST_F(EndMarkers, TheMarkerTurnsWithTheBarAtItsEnd) {
  auto* single = new TestSingleBar();
  single->addVertexAt(0, AcGePoint2d(0, 0));
  single->addVertexAt(1, AcGePoint2d(2, 0));
  VLT_CEndMarker marker;
  marker.setEntry(1, 1);
  marker.setVector(1, 0, AcGeVector3d(1, 0, 0));
  single->setEndMarker(marker);
  const AcDbObjectId id = add(single);
  {
    Open<VLT_CRcSBView> view(id, AcDb::kForWrite);
    // Moving the end point from (2, 0) to (0, 2) turns the last side by 90 degrees, from the x
    // axis to the y axis. The stored vector (1, 0, 0) has to turn by the same angle.
    view->setPointAt(1, AcGePoint2d(0, 2));
    AcGeVector3d v;
    EXPECT_EQ(view->getEndMarker(1, 0, v), 1);
    EXPECT_TRUE(v.isEqualTo(AcGeVector3d(0, 1, 0))) << "turned with the end tangent";
    EXPECT_EQ(view->getEndMarker(0, 0, v), 0);
    // For an end without marker the vector handed in is overwritten with zero. It still held (0,
    // 1, 0) from the call before.
    EXPECT_TRUE(v.isZeroLength());
  }
}

}  // namespace
}  // namespace vlt::rebar::testing
