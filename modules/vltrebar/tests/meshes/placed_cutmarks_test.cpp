// Cut markers on the leaders of a mesh-position view: circles and slashes
// where the field's mesh lines cross a leader, the markers the field keeps
// with their shown flags, mesh lines that no longer open, and the field
// changed only when its markers change and while it may be written.
#include "barmarkfixture.h"
#include "sheetfield.h"

#include "db/dbents.h"
#include "db/dbreactor.h"
#include "db/dbtext.h"
#include "db/testing/drawings.h"
#include "vltbase/setupaccess.h"
#include "vltbase/transactionmanager.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vlt::rebar::testing {
namespace {

// The tests draw the leaders of a mesh field into a recording display and compare two results: the
// primitives drawn and the cut mark table left in the field. The fixture provides the field, its
// style, one leader, one mesh line and a reactor that counts write opens, so a test only alters
// the line list, the table or the style before it draws. Marks already in the table keep their
// shown flag when their crossing is found again, so tests that want marks built afresh clear the
// table first.
struct ModifyCounter : AcDbObjectReactor {
  void openedForModify(const AcDbObject*) override { ++opened; }
  int opened = 0;
};

// A field of one sheet in the drawing, shown by its mesh positions, with a
// mesh line across the leader from (0, 0) to (3, 0) at x = 1.
class CutMarkers : public BarMarkTest {
 protected:
  void SetUp() override {
    BarMarkTest::SetUp();
    auto* f = new VLT_CAcMeshField();
    f->setMeshView(VLT_CNBEnums::kMPOS);
    f->rowNc(0).resize(1);
    // The field works with the fixture's style by address, so a later change to `style` in a test
    // shows in the next draw.
    f->setMS(&style);
    VLT_CStyleLine marker = style.getMSLine(24);
    marker.m_Size = 0.1;
    style.setMSLine(24, marker);
    fieldId = vlt::host::testing::addEntity(*db, f);
    field = f;
    line = vlt::host::testing::addEntity(*db, new AcDbLine(AcGePoint3d(1, -1, 0), AcGePoint3d(1, 1, 0)));
    field->getMPOSMeshlinesNc().push_back(line);
    leader.setNormal(AcGeVector3d::kZAxis);
    leader.addVertexAt(0, AcGePoint2d(0, 0));
    leader.addVertexAt(1, AcGePoint2d(3, 0));
    // Slashes arrive as lines, so tests can count markers in Drawn::lines.
    style.setIntersec(VLT_CMSEnums::kIntersec2);
    // Attached last, so nothing done to the field above reaches the counter and the first draw
    // starts from 0.
    field->addReactor(&counter);
  }
  void TearDown() override {
    // The counter is a member of the fixture, so the field has to let go of it before the fixture
    // ends.
    field->removeReactor(&counter);
    // The undo flag is set without a database, so a test that ended early while it was on would
    // pass it on to the next test.
    VLT_DOZTransactionManager::setUndoRedoActiveFlag(nullptr);
    VLT_DOZTransactionManager::setTransactionsAllowed(true, db.get());
    BarMarkTest::TearDown();
  }

  // The markers of leader 0 drawn with the field open for read, as the
  // display draws it.
  Drawn draw(const VLT_CBarMark* extract = nullptr) {
    vlt::display::Display display;
    AcDbObject* open = nullptr;
    // The field is open for read only, so storing new marks takes a write open during the draw,
    // which `counter` then sees.
    EXPECT_EQ(acdbOpenObject(open, fieldId, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ((*field)[0][0].cDrawMPOSCutMarker(&display.worldDraw(), leader, extract, 0), 0);
    open->close();
    return Drawn(display);
  }
  // The marker's size: the style's times the drawing scale over 50.
  double size() const { return 0.1 * vlt_getDwgScaleFromSetup(db.get()) / 50.0; }

  VLT_CMeshStyle style;
  VLT_CAcMeshField* field = nullptr;
  AcDbObjectId fieldId;
  AcDbObjectId line;
  AcDbPolyline leader;
  ModifyCounter counter;
};

TEST_F(CutMarkers, ACircleOrASlashWhereAMeshLineCrossesTheLeader) {
  const AcGePoint3d cross(1, 0, 0);
  for (VLT_CMSEnums::Intersec kind : {static_cast<VLT_CMSEnums::Intersec>(1), VLT_CMSEnums::kIntersec2}) {
    style.setIntersec(kind);
    // Emptied for each kind, so that both rounds check the growth of the table from nothing.
    field->getCutMarksNc().clear();
    vlt::display::Display display;
    (*field)[0][0].cDrawMPOSCutMarker(&display.worldDraw(), leader, nullptr, 2);
    const Drawn d(display);
    if (kind == 1) {
      ASSERT_EQ(display.scene().primitives().size(), 1u);
      const vlt::display::Primitive& circle = display.scene().primitives()[0];
      EXPECT_EQ(circle.kind, vlt::display::Kind::kCircle);
      EXPECT_TRUE(circle.center().isEqualTo(cross));
      EXPECT_NEAR(circle.radius(), size(), 1e-12);
    } else {
      ASSERT_EQ(d.lines.size(), 1u);
      const AcGePoint3d& a = d.lines[0].points[0];
      const AcGePoint3d& b = d.lines[0].points[1];
      EXPECT_TRUE((a + (b - a) / 2).isEqualTo(cross)) << "centred on the crossing";
      // The slash is as long as the circle is wide: the radius is size(), the slash 2 * size().
      EXPECT_NEAR(a.distanceTo(b), 2 * size(), 1e-12);
      // The mesh line is vertical at x = 1, so a marker lying along it would have no extent in x.
      EXPECT_GT(std::fabs((b - a).x), 1e-6) << "a slash, not along the mesh line";
    }
    // The leader's index was 2, so lists 0 and 1 come into being along with it.
    ASSERT_EQ(field->getCutMarks().size(), 3u) << "the table grows to the leader's index";
    ASSERT_EQ(field->getCutMarks(2).size(), 1u);
    EXPECT_TRUE(field->getCutMarks(2)[0].m_PtCut.isEqualTo(cross));
    EXPECT_EQ(field->getCutMarks(2)[0].m_DrawCut, 1);
  }
}

TEST_F(CutMarkers, TheViewsOfAStirrupBarMarkComeFirst) {
  const AcDbObjectId mark = addMark({addView(VLT_CViewObject::kOrig_BM, {{2, -1}, {2, 1}})}, L"S1");
  Open<VLT_CBarMark> extract(mark);
  const Drawn d = draw(extract.ptr);
  EXPECT_EQ(d.lines.size(), 2u) << "a slash on the view and one on the mesh line";
  ASSERT_EQ(field->getCutMarks(0).size(), 2u);
  // The view crosses at x = 2 and the mesh line at x = 1, nearer the leader's start, so the order
  // follows the source of a mark and not its place on the leader.
  EXPECT_TRUE(field->getCutMarks(0)[0].m_PtCut.isEqualTo(AcGePoint3d(2, 0, 0))) << "the view's";
  EXPECT_TRUE(field->getCutMarks(0)[1].m_PtCut.isEqualTo(AcGePoint3d(1, 0, 0))) << "the mesh line's";
}

// commonDraw makes the leaders itself here. An arrow is a length and an angle: 3 at angle 0 ends
// at (3, 0), 3 at pi / 2 ends at (0, 3).
TEST_F(CutMarkers, TheFieldsLeadersCarryTheirMarkers) {
  // Two arrows of the mesh-position view: one to (3, 0) across a mesh line
  // at x = 2.5, one to (0, 3) that crosses nothing.
  field->getArrows4MPOSNc() = {{3.0, 0.0}, {3.0, M_PI / 2}};
  const AcDbObjectId across =
      vlt::host::testing::addEntity(*db, new AcDbLine(AcGePoint3d(2.5, -1, 0), AcGePoint3d(2.5, 1, 0)));
  // Replaces the fixture's line at x = 1, so the one at 2.5 is the only possible crossing.
  field->getMPOSMeshlinesNc() = {across};
  vlt::display::Display display;
  (*field)[0][0].commonDraw(&display.worldDraw(), VLT_CNBEnums::kDrawSingle, 0, 0, 0);
  const Drawn d(display);
  // Leaders are recognised by their end point alone, as their start depends on the sheet's frame.
  std::size_t leaders = 0;
  for (const Drawn::Line& l : d.lines)
    if (l.points.size() == 2 && (l.points[1].isEqualTo(AcGePoint3d(3, 0, 0)) || l.points[1].isEqualTo(AcGePoint3d(0, 3, 0))))
      ++leaders;
  EXPECT_EQ(leaders, 2u) << "a leader from the frame to each arrow's end";
  ASSERT_EQ(field->getCutMarks().size(), 2u) << "a marker list for each leader";
  ASSERT_EQ(field->getCutMarks(0).size(), 1u);
  EXPECT_TRUE(field->getCutMarks(0)[0].m_PtCut.isEqualTo(AcGePoint3d(2.5, 0, 0)));
  EXPECT_TRUE(field->getCutMarks(1).empty());
  // The drawing also holds leaders and sheet lines, so the slash is picked out by its midpoint and
  // its length together.
  const bool slash = std::any_of(d.lines.begin(), d.lines.end(), [&](const Drawn::Line& l) {
    return l.points.size() == 2 && (l.points[0] + (l.points[1] - l.points[0]) / 2).isEqualTo(AcGePoint3d(2.5, 0, 0)) &&
           std::fabs(l.points[0].distanceTo(l.points[1]) - 2 * size()) < 1e-12;
  });
  EXPECT_TRUE(slash) << "the marker where the mesh line crosses the first leader";
}

TEST_F(CutMarkers, HiddenAndUnsizedMarkersDrawNothingButStayInTheTable) {
  BV3CutMark hidden;
  hidden.m_DrawCut = 0;
  hidden.m_PtCut.set(1, 0, 0);
  // The stored mark sits exactly on the crossing of the fixture's mesh line. The draw finds the
  // same point and takes over the old flag, so the list still holds one mark and not a second,
  // shown one.
  field->getCutMarksNc() = {{hidden}};
  EXPECT_TRUE(draw().lines.empty());
  ASSERT_EQ(field->getCutMarks(0).size(), 1u);
  EXPECT_EQ(field->getCutMarks(0)[0].m_DrawCut, 0) << "the user's flag is kept";

  VLT_CStyleLine unset = style.getMSLine(24);
  unset.m_Size = kVltNoWidth;
  style.setMSLine(24, unset);
  // Without this the hidden mark would survive, and the empty drawing would not show the effect of
  // the missing size.
  field->getCutMarksNc().clear();
  EXPECT_TRUE(draw().lines.empty()) << "no size, no marker";
  EXPECT_EQ(field->getCutMarks(0).size(), 1u) << "but the mark is kept";
}

TEST_F(CutMarkers, TheFieldChangesOnlyWhenItsMarkersDoAndWhileItMayBeWritten) {
  draw();
  EXPECT_EQ(counter.opened, 1) << "the first markers";
  draw();
  EXPECT_EQ(counter.opened, 1) << "the same markers again: the field stays untouched";

  // Mesh lines that no longer open as curves leave the list, but not
  // during undo or without transactions; the markers are drawn all the same.
  const AcDbObjectId text = vlt::host::testing::addEntity(*db, new AcDbText());
  AcDbObjectId erased = vlt::host::testing::addEntity(*db, new AcDbLine(AcGePoint3d(2, -1, 0), AcGePoint3d(2, 1, 0)));
  AcDbObject* gone = nullptr;
  ASSERT_EQ(acdbOpenObject(gone, erased, AcDb::kForWrite), Acad::eOk);
  gone->erase();
  gone->close();
  // Of the four ids only `line` opens as a curve: the others are null, a text and an erased line.
  // Each draw below therefore gives one slash, at x = 1.
  const std::vector<AcDbObjectId> lines = {AcDbObjectId::kNull, line, text, erased};
  for (int blocked : {1, 2}) {
    field->getMPOSMeshlinesNc() = lines;
    field->getCutMarksNc().clear();
    if (blocked == 1) VLT_DOZTransactionManager::setUndoRedoActiveFlag(L"UNDO");
    if (blocked == 2) VLT_DOZTransactionManager::setTransactionsAllowed(false, db.get());
    // The counter runs through the whole test, so each round compares with its own start.
    const int before = counter.opened;
    EXPECT_EQ(draw().lines.size(), 1u) << blocked;
    EXPECT_EQ(counter.opened, before) << blocked;
    EXPECT_EQ(field->getMPOSMeshlines().size(), 4u) << blocked;
    EXPECT_TRUE(field->getCutMarks().empty()) << blocked;
    // Both blocks are lifted after each round, so undo and missing transactions are tried one at a
    // time.
    VLT_DOZTransactionManager::setUndoRedoActiveFlag(nullptr);
    VLT_DOZTransactionManager::setTransactionsAllowed(true, db.get());
  }
  // The last blocked round left all four ids and an empty table. With writing allowed again, this
  // draw cleans the list and stores the mark.
  EXPECT_EQ(draw().lines.size(), 1u);
  EXPECT_EQ(field->getMPOSMeshlines(), std::vector<AcDbObjectId>{line}) << "only the line is left";
  ASSERT_EQ(field->getCutMarks().size(), 1u);
}

}  // namespace
}  // namespace vlt::rebar::testing
