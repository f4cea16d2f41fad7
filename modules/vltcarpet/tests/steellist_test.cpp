// The steel list: its records per filer kind, transformations, the column
// widths and scales, one- and two-part tables, the rows and weight lines,
// the extents, and lists whose carpet is null or erased.
#include "carpetparts.h"
#include "fixture.h"

#include "acad/commandline.h"
#include "db/binarydwgfiler.h"
#include "db/dbaudit.h"
#include "db/dbextents.h"
#include "db/testing/drawings.h"
#include "display/display.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/steellist.h"
#include "vltmodulekit/testing/newerrecord.h"
#include "vltmodulekit/testing/records.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vlt::carpet::test {
namespace {

using List = VLT_CROLMAT_SteelList;
using Def = VLT_CROLMAT_PaperSpaceDefinition::Def;
using vlt::display::Kind;

// What one drawing of a list produced, split by kind and kept in drawing order; some tests rely on
// that order to find a row from the end.
struct Drawn {
  std::vector<display::Primitive> texts;
  std::vector<display::Primitive> lines;
  std::vector<std::wstring> strings() const {
    std::vector<std::wstring> out;
    for (const auto& t : texts) out.push_back(t.text());
    return out;
  }
  // Matches a whole text, not a part of it: "1" is not found in "12".
  bool has(const std::wstring& text) const {
    const auto all = strings();
    return std::find(all.begin(), all.end(), text) != all.end();
  }
  // The horizontal lines' heights, top first.
  std::vector<double> rules() const {
    std::vector<double> ys;
    for (const auto& l : lines) {
      // Takes only two-point lines of equal y and different x, which leaves out vertical lines,
      // points and longer polylines.
      if (l.points.size() == 2 && std::abs(l.points[0].y - l.points[1].y) < 1e-9 &&
          std::abs(l.points[0].x - l.points[1].x) > 1e-9)
        ys.push_back(l.points[0].y);
    }
    std::sort(ys.begin(), ys.end(), std::greater<>());
    // unique drops only neighbours, so the sort has to come first. Pieces of one rule drawn at the
    // same height then count once.
    ys.erase(std::unique(ys.begin(), ys.end(), [](double a, double b) { return std::abs(a - b) < 1e-9; }), ys.end());
    return ys;
  }
};

class SteelListTest : public CarpetTest {
 protected:
  // A carpet with positions of (diameter, length, bars) on realised bars.
  AcDbObjectId addCarpet(const std::vector<std::tuple<double, double, int>>& positions) {
    TestCarpet t;
    for (const auto& [diameter, length, bars] : positions) {
      // Each bar gets its own realised bar and its own addPosition call; equal diameter and length
      // are counted together, so five calls become one row of 5 pieces. A count of 0 adds neither
      // a bar nor a position.
      for (int i = 0; i < bars; ++i) {
        // Bars run along x from 0 to their length, 0.1 apart in y. The returned number ties the
        // position to its bar; a position whose number has no bar stops the drawing of the rows.
        const std::uint32_t bar = t.addRealised(diameter, AcGePoint2d(0, i * 0.1), AcGePoint2d(length, i * 0.1));
        t.carpet().getPositionManagement().addPosition(diameter, length, bar, 0);
      }
    }
    return host::testing::addEntity(db(), t.release());
  }
  AcDbObjectId addList(AcDbObjectId carpet, double textHeight = 3.0, double width = 200.0, double maxHeight = 1000.0,
                       const AcGeMatrix3d& placement = AcGeMatrix3d()) {
    // The constructor takes the maximum height before the width, the other way round from this
    // helper's parameters.
    return host::testing::addEntity(db(), new List(carpet, placement, db().textstyle(), textHeight, 1.0, 0.0,
                                                   maxHeight, width));
  }
  Drawn drawn(AcDbObjectId list) {
    display::Display display(&db());
    display.setResolveTraits(false);
    AcDbEntity* entity = nullptr;
    // An ASSERT would not compile here, as it returns without a value and this function has a
    // result.
    EXPECT_EQ(acdbOpenAcDbEntity(entity, list, AcDb::kForRead), Acad::eOk);
    display.draw(entity);
    // The primitives are read from the display's scene, so the entity can be closed before they
    // are sorted out.
    entity->close();
    Drawn out;
    for (const display::Primitive& p : display.scene().primitives()) {
      if (p.kind == Kind::kText) out.texts.push_back(p);
      if (p.kind == Kind::kPolyline) out.lines.push_back(p);
    }
    return out;
  }
  template <class F>
  void withList(AcDbObjectId id, F&& body, AcDb::OpenMode mode = AcDb::kForRead) {
    AcDbEntity* entity = nullptr;
    // A failed open leaves withList only: the body is skipped and the calling test goes on.
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, mode), Acad::eOk);
    // The id must be that of a steel list, as cast gives null for another class. An ASSERT failing
    // inside the body returns from the body alone, so the close below still happens.
    body(*List::cast(entity));
    entity->close();
  }
};

TEST_F(SteelListTest, AnEmptyCarpetsTableHasItsFrameHeadersAndWeightLines) {
  const AcDbObjectId list = addList(addCarpet({}));
  const Drawn d = drawn(list);
  for (const wchar_t* header : {L"Pos.", L"Pieces.", L"d[mm]", L"Length[m]", L"Type", L"Comp. l[m]", L"kg"})
    EXPECT_TRUE(d.has(header)) << std::string(header, header + std::wcslen(header));
  EXPECT_FALSE(d.has(L"- X -")) << "no belt row without positions";
  double c = 0.0;
  // Read after the drawing, so that c is the row height the rules were drawn with.
  withList(list, [&](const List& l) { c = l.rowHeight(); });
  ASSERT_GT(c, 0.0);
  const auto rules = d.rules();
  // The gaps between the rules are 1.4, 1.65 and 0.25 row heights, and the last rule lies at 2 ×
  // 1.65 = 3.3 of them.
  ASSERT_EQ(rules.size(), 4u);
  EXPECT_NEAR(rules[0], 0.0, 1e-9);
  EXPECT_NEAR(rules[1], -1.4 * c, 1e-9);
  EXPECT_NEAR(rules[2], -3.05 * c, 1e-9);
  EXPECT_NEAR(rules[3], -3.3 * c, 1e-9);
  const auto strings = d.strings();
  // The weight lines are found by a part of their text, as the whole text holds more than these
  // words.
  EXPECT_EQ(std::count_if(strings.begin(), strings.end(),
                          [](const std::wstring& s) { return s.find(L" weight (") != std::wstring::npos; }),
            2);
}

TEST_F(SteelListTest, CellsFillTheWidthAndTallTablesShrink) {
  const AcDbObjectId carpet = addCarpet({});
  std::vector<double> narrow;
  std::vector<double> wide;
  double scale = 0.0;
  withList(addList(carpet, 3.0, 100.0), [&](const List& l) {
    VLT_CROLMAT_Carpet* c = nullptr;
    ASSERT_EQ(acdbOpenObject(c, carpet, AcDb::kForRead), Acad::eOk);
    // Runs the layout without a drawing; its results are then read from the list through its
    // accessors. The carpet has to be open for the call and can be closed right after it.
    l.calculateCellWidths(c, 0.0);
    c->close();
    narrow = l.cellWidths();
    scale = l.horizontalScale();
    double sum = 0.0;
    // Each column takes up 1.2 times its stored width, so for a table of 100 the seven stored
    // widths add up to about 83.33.
    for (double w : narrow) sum += 1.2 * w;
    EXPECT_NEAR(sum, 100.0, 1e-9);
    // The default maximum height of 1000 leaves room enough, so nothing is shrunk.
    EXPECT_EQ(l.verticalScale(), 1.0);
    const double r = l.rowHeight();
    // 3.3 + 0.5 + 2.65 makes 6.45 row heights: the table down to its last rule, and 3.15 more
    // beneath it.
    EXPECT_NEAR(l.height(), r * 2 * 1.65 + r * 0.5 + r * 2.65, 1e-9);
  });
  ASSERT_EQ(narrow.size(), 7u);
  EXPECT_EQ(narrow[0], narrow[4]);
  EXPECT_EQ(narrow[5], narrow[6]);
  // Twice the width doubles the horizontal scale and with it each column, while a maximum height
  // of 5 pushes the vertical scale below 1 until the table is exactly 5 high. The two scales are
  // independent.
  withList(addList(carpet, 3.0, 200.0, 5.0), [&](const List& l) {
    VLT_CROLMAT_Carpet* c = nullptr;
    ASSERT_EQ(acdbOpenObject(c, carpet, AcDb::kForRead), Acad::eOk);
    l.calculateCellWidths(c, 0.0);
    c->close();
    wide = l.cellWidths();
    EXPECT_NEAR(l.horizontalScale(), 2 * scale, 1e-12);
    EXPECT_LT(l.verticalScale(), 1.0);
    EXPECT_EQ(l.height(), 5.0);
  });
  for (std::size_t i = 0; i < 7; ++i) EXPECT_NEAR(wide[i], 2 * narrow[i], 1e-9);
}

TEST_F(SteelListTest, RowsShowPositionsBeltsAndRollingAids) {
  FakeApplication application;  // weights per metre: d / 100
  // The first entry gives a row with 5 pieces and a total length of 5 × 3.46 = 17.30. The 12.5
  // checks that a diameter keeps its decimal, while 12.0 is shown as "12".
  const AcDbObjectId carpet = addCarpet({{12.0, 3.46, 5}, {12.5, 2.0, 1}, {10.0, 1.0, 2}});
  const Drawn d = drawn(addList(carpet));
  for (const wchar_t* cell : {L"1", L"5", L"12", L"3.46", L"17.30", L"12.5", L"10", L"4", L"20", L"- X -"})
    EXPECT_TRUE(d.has(cell)) << std::string(cell, cell + std::wcslen(cell));
  CString weight;
  // 5 pieces × 0.12 per metre × 3.46 m gives "2.076".
  weight.Format(L"%.3f", 5 * 12.0 / 100.0 * 3.46);
  EXPECT_TRUE(d.has(weight.GetString())) << "five bars of the first position";
  // Counted from the end because searching for "5" would already succeed on the first row's number
  // of pieces. Three positions take the numbers 1 to 3 and the belts 4, so the rolling aids get 5.
  // A further text drawn after this cell would shift the index.
  EXPECT_EQ(d.strings()[d.strings().size() - 8], L"5") << "the rolling aids' row after the belts' (4)";
  EXPECT_TRUE(d.has(L"1.20")) << "a rolling aid's length";
}

TEST_F(SteelListTest, LengthsAndDiametersFollowTheirUnits) {
  struct Case {
    const wchar_t* lengthUnit;
    const wchar_t* diameterUnit;
    std::vector<std::wstring> cells;
  };
  // A length of 3.46 m reads "346" in cm and five bars "1730"; the rolling aid's 1.20 m becomes
  // "120". With cm for diameters, 12 mm reads "1.2".
  for (const Case& c : {Case{L"cm", L"mm", {L"346", L"1730", L"12", L"120"}},
                        Case{L"m", L"cm", {L"3.46", L"1.2", L"17.30"}}}) {
    // Each case starts from a fresh fixture, so the units of the previous case do not carry over.
    CarpetTest::TearDown();
    CarpetTest::SetUp();
    AcDbObjectId carpet;
    {
      FakeApplication application;
      application.strings[L"UNITS_DEFAULT/Linear"] = c.lengthUnit;
      application.strings[L"UNITS_DEFAULT/Diameter"] = c.diameterUnit;
      // Called while the application holds the unit strings. The application is gone by the time
      // the list is drawn, so the units must have been kept by then.
      settings();
      carpet = addCarpet({{12.0, 3.46, 5}});
    }
    const Drawn d = drawn(addList(carpet));
    for (const std::wstring& cell : c.cells) EXPECT_TRUE(d.has(cell)) << std::string(cell.begin(), cell.end());
    const std::wstring header = std::wstring(L"d[") + c.diameterUnit + L"]";
    EXPECT_TRUE(d.has(header));
  }
}

TEST_F(SteelListTest, SmallTextsSplitTheTableInTwoParts) {
  // 5 positions: 3 in the first part, 2 and the belts in the second.
  const AcDbObjectId carpet = addCarpet({{8, 1, 0}, {8, 2, 0}, {8, 3, 0}, {8, 4, 0}, {8, 5, 0}});
  struct Case {
    double textHeight;
    bool split;
  };
  // The limit lies between 2.4 and 2.5: a text height of exactly 2.5 still gives one table.
  for (const Case& c : {Case{2.5, false}, Case{2.4, true}, Case{1.0, true}}) {
    const AcDbObjectId list = addList(carpet, c.textHeight);
    const Drawn d = drawn(list);
    // Each part repeats the header row, so the number of "Pos." texts is the number of parts.
    std::vector<double> headerX;
    for (const auto& t : d.texts)
      if (t.text() == L"Pos.") headerX.push_back(t.center().x);
    EXPECT_EQ(headerX.size(), c.split ? 2u : 1u) << c.textHeight;
    if (!c.split) continue;
    // Both parts' tops at 0, the second from x 102; texts at 2.5 (2.4) or doubled (1.0).
    const double expected = c.textHeight > 1.25 ? 2.5 : 2.0 * c.textHeight;
    // In a split table the text height is doubled but stops at 2.5: 2.4 would give 4.8 and becomes
    // 2.5, while 1.0 becomes 2.0. At 1.25 both branches of the expected value agree.
    for (const auto& t : d.texts) {
      if (t.text() == L"Pos.") {
        EXPECT_NEAR(t.height(), expected, 1e-9);
      }
    }
  }
}

TEST_F(SteelListTest, ExtentsCoverTheDrawnListWhereThePlanShowsIt) {
  const AcDbObjectId carpet = addCarpet({{12.0, 3.46, 0}});
  const AcDbObjectId list = addList(carpet, 3.0, 200.0, 1000.0, AcGeMatrix3d::translation(AcGeVector3d(10, 50, 0)));
  const Drawn d = drawn(list);
  // Starts above any drawn height, so the first text or line replaces it.
  double lowest = 1e300;
  for (const auto& t : d.texts) lowest = std::min(lowest, t.center().y);  // the baseline
  for (const auto& l : d.lines)
    for (const auto& p : l.points) lowest = std::min(lowest, p.y);
  AcDbExtents extents;
  withList(list, [&](const List& l) { EXPECT_EQ(l.getGeomExtents(extents), Acad::eOk); });
  // The table hangs down from its placement: the top edge lies at the placement's y of 50, and x
  // runs from 10 to 10 + 200.
  EXPECT_NEAR(extents.maxPoint().y, 50.0, 1e-9);
  EXPECT_NEAR(extents.minPoint().x, 10.0, 1e-9);
  EXPECT_NEAR(extents.maxPoint().x, 210.0, 1e-9);
  // Only an upper bound, since lowest is taken from text baselines and line points and the box may
  // reach further down.
  EXPECT_LE(extents.minPoint().y, lowest + 1e-9) << "the weight lines inside";
  // A viewport whose plan does not show the carpet: nothing drawn, no extents.
  FakeApplication application;
  Def hidden;
  // With both layers ruled out, no laying of the carpet can belong to this plan.
  hidden.upperLayer = Def::RelayBool::No;
  hidden.lowerLayer = Def::RelayBool::No;
  application.viewport = db().layerZero();
  setPlan(application.viewport, hidden);
  AcDbExtents none;
  // Showing nothing is not an error: the status stays eOk and the extents stay untouched.
  withList(list, [&](const List& l) { EXPECT_EQ(l.getGeomExtents(none), Acad::eOk); });
  // A fresh AcDbExtents has its minimum above its maximum, so this order shows that no point was
  // added.
  EXPECT_GT(none.minPoint().x, none.maxPoint().x);
  // A carpet that does not open: status 2.
  withList(addList(AcDbObjectId::kNull), [&](const List& l) { EXPECT_EQ(l.getGeomExtents(none), Acad::eNotApplicable); });
}

TEST_F(SteelListTest, ListsOfNoCarpetOrAnErasedOneDrawNothingAndTheAuditErasesThem) {
  const AcDbObjectId carpet = addCarpet({});
  const AcDbObjectId orphan = addList(AcDbObjectId::kNull);
  const AcDbObjectId listed = addList(carpet);
  // While its carpet still exists the list does draw, so the empty drawings below come from the
  // erasure.
  EXPECT_FALSE(drawn(listed).texts.empty());
  AcDbObject* c = nullptr;
  ASSERT_EQ(acdbOpenObject(c, carpet, AcDb::kForWrite), Acad::eOk);
  c->erase();
  c->close();
  for (AcDbObjectId id : {orphan, listed}) {
    EXPECT_TRUE(drawn(id).texts.empty());
    // Drawing does not erase it; an audit with fixing does.
    withList(id, [](const List& l) { EXPECT_FALSE(l.isErased()); });
    // Without fixing, the audit counts the error and leaves the list in place.
    AcDbAuditInfo check(false);
    withList(id, [&](List& l) { l.audit(&check); }, AcDb::kForWrite);
    EXPECT_EQ(check.numErrors(), 1);
    withList(id, [](const List& l) { EXPECT_FALSE(l.isErased()); });
    AcDbAuditInfo fix(true);
    withList(id, [&](List& l) { l.audit(&fix); }, AcDb::kForWrite);
    AcDbObject* gone = nullptr;
    // The last argument allows erased objects to be opened; without it this open would fail on the
    // very state it is meant to check.
    ASSERT_EQ(acdbOpenObject(gone, id, AcDb::kForRead, true), Acad::eOk);
    EXPECT_TRUE(gone->isErased());
    gone->close();
  }
}

TEST_F(SteelListTest, APositionWithoutItsBarEndsTheDrawingToldOnce) {
  TestCarpet t;
  t.carpet().getPositionManagement().addPosition(12.0, 2.0, 999, 0);  // no realised bar 999
  const AcDbObjectId list = addList(host::testing::addEntity(db(), t.release()));
  // Must exist before the first drawing to catch its message; it spans both drawings, so a
  // repeated message would show up in the text.
  vlt::host::CommandLineCapture capture;
  for (int i = 0; i < 2; ++i) {
    const Drawn d = drawn(list);
    EXPECT_FALSE(d.has(L"- X -")) << "the rows after it are not drawn";
  }
  const std::wstring text = capture.text();
  const std::size_t at = text.find(L"Kritischer Fehler");
  EXPECT_NE(at, std::wstring::npos) << std::string(text.begin(), text.end());
  // Looks for a second occurrence behind the first. If there was none at all, at + 1 wraps to 0
  // and this search finds nothing either, so only the check above fails.
  EXPECT_EQ(text.find(L"Kritischer Fehler", at + 1), std::wstring::npos);
}

TEST_F(SteelListTest, TransformationsComposeAndNothingElseMoves) {
  const AcDbObjectId list = addList(addCarpet({}));
  const AcGeMatrix3d first = AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0));
  const AcGeMatrix3d second = AcGeMatrix3d::rotation(0.5, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin);
  withList(list, [&](List& l) {
    EXPECT_EQ(l.transformBy(first), Acad::eOk);
    EXPECT_EQ(l.transformBy(second), Acad::eOk);
    // A later transformation is multiplied from the left. A rotation and a translation do not
    // commute, so the reverse order would give another matrix.
    EXPECT_EQ(l.placement(), second * first);
    AcGePoint3dArray points;
    AcDbIntArray modes, ids;
    EXPECT_EQ(l.getGripPoints(points, modes, ids), Acad::eOk);
    EXPECT_EQ(l.getStretchPoints(points), Acad::eOk);
    // Both calls were handed the same array, so one length check covers grip and stretch points.
    EXPECT_EQ(points.length(), 0);
    AcDbVoidPtrArray pieces;
    // Exploding succeeds and yields no pieces.
    EXPECT_EQ(l.explode(pieces), Acad::eOk);
    EXPECT_EQ(pieces.length(), 0);
  }, AcDb::kForWrite);
}

TEST_F(SteelListTest, RecordsByFilerKind) {
  List empty;
  const auto file = vlt::kit::testing::dwgOf(empty, AcDb::kFileFiler);
  // An undo record also carries the calculated layout, which a file record leaves out. The sizes
  // add up as two reals (16), a 4-byte count and two scales (16), which makes 36.
  const auto undo = vlt::kit::testing::dwgOf(empty, AcDb::kUndoFiler);
  // Row height, height, count 0 and the two scales: 36 bytes more.
  EXPECT_EQ(undo->data().size(), file->data().size() + 36);
  List read;
  EXPECT_EQ(read.dwgInFields(undo.get()), Acad::eOk);
  // -1 is what a list without a layout reports for both heights, and it survives the record as it
  // is.
  EXPECT_EQ(read.rowHeight(), -1.0);
  EXPECT_EQ(read.height(), -1.0);
  EXPECT_TRUE(read.cellWidths().empty());
  EXPECT_EQ(read.verticalScale(), 1.0);
  // Seven cells: the count 7 and seven reals more.
  const AcDbObjectId carpet = addCarpet({});
  const AcDbObjectId id = addList(carpet);
  // Drawing works out the layout, so the seven column widths are there to be filed.
  drawn(id);
  withList(id, [&](const List& l) {
    ASSERT_EQ(l.cellWidths().size(), 7u);
    // The seven widths add 7 × 8 = 56 bytes to the 36; the copy record carries the layout just as
    // the undo record does.
    EXPECT_EQ(vlt::kit::testing::dwgOf(l, AcDb::kCopyFiler)->data().size(),
              vlt::kit::testing::dwgOf(l, AcDb::kFileFiler)->data().size() + 36 + 56);
    List copy;
    auto filer = vlt::kit::testing::dwgOf(l, AcDb::kCopyFiler);
    EXPECT_EQ(copy.dwgInFields(filer.get()), Acad::eOk);
    EXPECT_EQ(copy.cellWidths(), l.cellWidths());
    // DXF keeps the carpet, placement, settings and (after its groups) the text style.
    const auto items = vlt::kit::testing::dxfOf(l);
    ASSERT_EQ(items.back().code, 340);
    List back;
    EXPECT_EQ(back.dxfInFields(vlt::kit::testing::dxfReading(items, &db()).get()), Acad::eOk);
    EXPECT_EQ(back.carpetId(), carpet);
    EXPECT_EQ(back.textStyle(), db().textstyle());
    EXPECT_EQ(back.width(), l.width());
    // Works on a copy and renames only the class's subclass marker, so that missing marker is what
    // the read answers with a bad sequence.
    auto bare = items;
    for (auto& item : bare)
      if (item.code == 100 && item.text == L"VLT_CROLMAT_SteelList") item.text = L"Other";
    EXPECT_EQ(back.dxfInFields(vlt::kit::testing::dxfReading(bare, &db()).get()), Acad::eBadDxfSequence);
  });
  vlt::kit::testing::expectNewerRecordStaysAProxy(new List(), [](AcDbObject& object, AcDbDwgFiler& filer) {
    // Writes the entity's part only, bypassing the list's own fields, so that the version 51
    // stands where the list reads its version.
    static_cast<List&>(object).AcDbEntity::dwgOutFields(&filer);
    filer.writeInt32(51);
    filer.writeString(L"a later field");
  });
}

TEST_F(SteelListTest, ReadFromAFileItJoinsItsCarpetAndGoesThroughEveryFilingPath) {
  const AcDbObjectId carpet = addCarpet({});
  const AcDbObjectId list = addList(carpet);
  auto back = host::testing::reopened(db(), host::testing::Format::kBinary);
  VLT_CROLMAT_Carpet* read = nullptr;
  // Ids belong to one database, so the carpet and the list are found again in the reopened one by
  // their handles.
  ASSERT_EQ(acdbOpenObject(read, host::testing::idOfHandle(*back, carpet.handle()), AcDb::kForRead), Acad::eOk);
  // The carpet's set of lists must hold the id the list has in the new database, exactly once.
  EXPECT_EQ(read->steelLists().count(host::testing::idOfHandle(*back, list.handle())), 1u);
  read->close();

  vlt::kit::testing::ObjectCase<List> c;
  c.make = [] {
    // The text style comes from whichever database is the working one when make is called, not
    // from the fixture's.
    AcDbDatabase* in = acdbHostApplicationServices()->workingDatabase();
    return new List(AcDbObjectId::kNull, AcGeMatrix3d::translation(AcGeVector3d(0, 5, 0)), in->textstyle(), 2.5,
                    0.8, 0.1, 300.0, 180.0);
  };
  c.expectEqual = [](const List& want, const List& got) {
    EXPECT_EQ(got.placement(), want.placement());
    EXPECT_EQ(got.textHeight(), want.textHeight());
    EXPECT_EQ(got.width(), want.width());
    EXPECT_EQ(got.maxHeight(), want.maxHeight());
  };
  // Changes the placement, the first value that expectEqual compares.
  c.change = [](List& l) { l.transformBy(AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0))); };
  c.deepClones = false;
  vlt::kit::testing::expectRoundTrips(c);
}

}  // namespace
}  // namespace vlt::carpet::test
