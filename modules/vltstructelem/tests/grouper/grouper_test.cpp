// The element grouper: its record through every filing path and by hand
// (newer records, unknown selector kinds, wrong end words; a record read
// replaces the selectors held), drawing,
// extents, the selector factory and the guarded setters.
#include "draw_fixture.h"

#include "vltmodulekit/testing/newerrecord.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltstructelem/begrouper.h"

#include <algorithm>
#include <functional>

namespace vlt::be::test {
namespace {

using Rect = VLT_BEGrouper::AxisAlignedRectangle;

// The caller owns the grouper, and the grouper takes over the selectors. Rectangle i starts at x =
// 10 * i and is 4 wide and 3 high, so i = 1 has the corners (10,0), (14,0) and (14,3); the gap of
// 6 keeps neighbours apart.
VLT_BEGrouper* grouperWith(int rectangles) {
  auto* g = new VLT_BEGrouper();
  g->setName(L"Floor 1");
  for (int i = 0; i < rectangles; ++i) {
    const double x = 10.0 * i;
    g->addSelector(new Rect(AcGePoint3d(x, 0, 0), AcGePoint3d(x + 4, 0, 0), AcGePoint3d(x + 4, 3, 0)));
  }
  return g;
}

// A grouper whose rectangles lie at x = 0, 10, 20, ... but were made first
// to last and added last made first: their order in memory is not the
// order they were added in.
VLT_BEGrouper* grouperAddedAgainstMemory(int rectangles) {
  std::vector<Rect*> made;
  for (int i = 0; i < rectangles; ++i) made.push_back(new Rect());
  // Highest address first, so the rectangle that gets x = 0 lies last in memory. A container
  // sorted by pointer would then give 30, 20, 10, 0 for four rectangles, which the order checks
  // notice. The coordinates are assigned only after the sort, as they must follow the sorted
  // places.
  std::sort(made.begin(), made.end(), std::greater<>());
  auto* g = new VLT_BEGrouper();
  g->setName(L"Floor 1");
  for (int i = 0; i < rectangles; ++i) {
    const double x = 10.0 * i;
    *made[static_cast<std::size_t>(i)] =
        Rect(AcGePoint3d(x, 0, 0), AcGePoint3d(x + 4, 0, 0), AcGePoint3d(x + 4, 3, 0));
    g->addSelector(made[static_cast<std::size_t>(i)]);
  }
  return g;
}

// The corners of each rectangle, in the grouper's order.
std::vector<std::vector<AcGePoint3d>> cornersOf(const VLT_BEGrouper& g) {
  std::vector<std::vector<AcGePoint3d>> out;
  for (const auto& sel : g.selectors()) {
    const auto* r = dynamic_cast<const Rect*>(sel.get());
    // A selector of another kind is left out, so the result can be shorter than the selector list.
    if (r != nullptr) out.push_back({r->firstCorner(), r->secondCorner(), r->thirdCorner()});
  }
  return out;
}

// The first corners' x, in the grouper's order.
std::vector<double> firstXOf(const VLT_BEGrouper& g) {
  std::vector<double> out;
  for (const auto& corners : cornersOf(g)) out.push_back(corners[0].x);
  return out;
}

// The defaults describe a valid rectangle entry; a test overrides one of them to spoil just that
// word.
struct SelectorRecord {
  Adesk::UInt32 id = Rect::desc;
  Adesk::UInt32 magic = VLT_BEGrouper::kMagicSelEnd;
};

// A grouper record by hand: version, entity fields, name, the selectors
// (each the 4 x 3 rectangle's record unless of another id), chunk, end word.
std::unique_ptr<BinaryDwgFiler> grouperRecord(const VLT_BEGrouper& g, Adesk::Int32 version,
                                              const std::vector<SelectorRecord>& sels,
                                              Adesk::Int32 magic = VLT_BEGrouper::kMagic) {
  return recordOf(g.database(), [&](BinaryDwgFiler& out) {
    out.writeInt32(version);
    // The entity part comes from the grouper itself, so a record compared with that grouper's own
    // output can differ only in what follows. The name is fixed, so such a grouper must be named
    // "Read" as well.
    g.AcDbEntity::dwgOutFields(&out);
    out.writeString(L"Read");
    out.writeUInt32(static_cast<Adesk::UInt32>(sels.size()));
    // An entry with an unknown id still gets the full rectangle body, so a failed read is due to
    // the id and not to a record that ends too early.
    for (const SelectorRecord& s : sels) {
      out.writeUInt32(s.id);
      out.writeUInt32(1);
      out.writePoint3d(AcGePoint3d(0, 0, 0));
      out.writePoint3d(AcGePoint3d(4, 0, 0));
      out.writePoint3d(AcGePoint3d(4, 3, 0));
      out.writeUInt32(s.magic);
    }
    // The chunk points into the bytes of `stored`, which therefore has to live until the chunk is
    // written. Its single 0 is the reserved byte.
    StoredChunk stored({0});
    out.writeBChunk(stored.chunk);
    out.writeInt32(magic);
  });
}

using GrouperTest = DrawTest;

TEST_F(GrouperTest, GoesThroughEveryFilingPath) {
  struct Case {
    const char* what;
    std::function<VLT_BEGrouper*()> make;
  };
  const Case cases[] = {
      {"no selector", [] { return grouperWith(0); }},
      {"one rectangle", [] { return grouperWith(1); }},
      {"two rectangles", [] { return grouperWith(2); }},
      {"rectangles added against their order in memory", [] { return grouperAddedAgainstMemory(4); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    vlt::kit::testing::ObjectCase<VLT_BEGrouper> c;
    c.make = k.make;
    c.expectEqual = [](const VLT_BEGrouper& want, const VLT_BEGrouper& got) {
      EXPECT_EQ(got.getName(), want.getName());
      // Comparing the corner lists as vectors checks number, coordinates and order at once.
      EXPECT_EQ(cornersOf(got), cornersOf(want)) << "the selectors in their order";
      EXPECT_EQ(got.reservedByte(), 0);
    };
    c.change = [](VLT_BEGrouper& g) { g.setName(L"Changed"); };
    vlt::kit::testing::expectRoundTrips(c);
  }
}

// The selectors are held, drawn and filed in the order they were added,
// whatever their places in memory: the same grouper writes the same bytes
// in every process.
TEST_F(GrouperTest, KeepsTheSelectorsInTheOrderAdded) {
  const std::vector<double> added = {0, 10, 20, 30};
  std::unique_ptr<VLT_BEGrouper> g(grouperAddedAgainstMemory(4));
  EXPECT_EQ(firstXOf(*g), added);

  BinaryDwgFiler out(AcDb::kFileFiler, db);
  ASSERT_EQ(g->dwgOutFields(&out), Acad::eOk);
  BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, db);
  VLT_BEGrouper read;
  ASSERT_EQ(read.dwgInFields(&in), Acad::eOk);
  EXPECT_EQ(firstXOf(read), added) << "filed and read in that order";

  // The grouper is handed over here, so everything that needs `g` has to come before this line.
  const AcDbObjectId id = add(g.release());
  std::vector<double> drawnX;
  const auto lines = drawn(id);
  // A rectangle is drawn as four separate sides, so every fourth piece is a first side: of 16
  // pieces, those at 0, 4, 8 and 12 start at x = 0, 10, 20 and 30.
  for (std::size_t i = 0; i < lines.size(); i += 4) drawnX.push_back(lines[i].points.at(0).x);
  EXPECT_EQ(drawnX, added) << "drawn in that order";
}

TEST_F(GrouperTest, WritesTheRecordInItsOrder) {
  std::unique_ptr<VLT_BEGrouper> g(grouperWith(1));
  // The hand-made record carries this name; with "Floor 1" the bytes would differ.
  g->setName(L"Read");
  auto expected = grouperRecord(*g, 1, {SelectorRecord{}});
  BinaryDwgFiler renamed(AcDb::kFileFiler, db);
  ASSERT_EQ(g->dwgOutFields(&renamed), Acad::eOk);
  EXPECT_EQ(renamed.data(), expected->data());

  std::unique_ptr<VLT_BEGrouper> empty(new VLT_BEGrouper());
  empty->setName(L"Read");
  BinaryDwgFiler none(AcDb::kFileFiler, db);
  ASSERT_EQ(empty->dwgOutFields(&none), Acad::eOk);
  EXPECT_EQ(none.data(), grouperRecord(*empty, 1, {})->data()) << "count 0, the reserved byte, the end word";
}

TEST_F(GrouperTest, ReadsHandMadeRecords) {
  struct Case {
    const char* what;
    Adesk::Int32 version;
    std::vector<SelectorRecord> sels;
    Adesk::Int32 magic;
    Acad::ErrorStatus status;
    std::size_t selectors;
    const char* assertion;
  };
  const SelectorRecord rect{};
  const Case cases[] = {
      {"a rectangle", 1, {rect}, VLT_BEGrouper::kMagic, Acad::eOk, 1, nullptr},
      {"an unknown kind fails, those before stay", 1, {rect, {2}}, VLT_BEGrouper::kMagic, Acad::eInvalidInput, 1,
       "sel != 0"},
      {"a wrong selector end word is only reported", 1, {{Rect::desc, 7}}, VLT_BEGrouper::kMagic, Acad::eOk, 1,
       "magicNo == kMagicSelEnd"},
      {"a wrong end word is only reported", 1, {rect}, 5, Acad::eOk, 1, nullptr},
      {"a newer record is refused unread", 2, {rect}, VLT_BEGrouper::kMagic, Acad::eMakeMeProxy, 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    asserts.clear();
    std::unique_ptr<VLT_BEGrouper> source(new VLT_BEGrouper());
    auto record = grouperRecord(*source, c.version, c.sels, c.magic);
    VLT_BEGrouper read;
    // The rectangle held beforehand tells the outcomes apart, though the count is 1 in each case.
    // After a good read it is the one from the record, as 2 would mean that the old one was kept.
    // With the unknown kind it is the entry read before the failure. With the newer version it is
    // this one, untouched.
    read.addSelector(new Rect());
    EXPECT_EQ(read.dwgInFields(record.get()), c.status);
    EXPECT_EQ(read.selectors().size(), c.selectors);
    if (c.assertion != nullptr) {
      EXPECT_EQ(asserts.count(c.assertion), 1u);
    }
    if (c.status == Acad::eOk) {
      EXPECT_EQ(read.getName(), L"Read");
    }
    // `read` was never named, so an empty name shows that the read stopped at the version word,
    // before the "Read" that follows it.
    if (c.version > 1) {
      EXPECT_EQ(read.getName(), L"") << "nothing after the version is read";
    }
  }
}

TEST_F(GrouperTest, KeepsANewerRecordAsAProxy) {
  // The record is complete and well formed apart from version 2, so the version alone makes it a
  // proxy.
  vlt::kit::testing::expectNewerRecordStaysAProxy(grouperWith(1), [](AcDbObject& o, AcDbDwgFiler& out) {
    auto record = grouperRecord(static_cast<VLT_BEGrouper&>(o), 2, {SelectorRecord{}});
    for (std::uint8_t b : record->data()) out.writeUInt8(b);
  });
}

TEST_F(GrouperTest, MalformedRecordsFailCleanly) {
  std::unique_ptr<VLT_BEGrouper> g(grouperWith(2));
  expectEveryCutFails(db, *g);
}

TEST_F(GrouperTest, DrawsEachRectangleAsItsFourSides) {
  const AcDbObjectId id = add(grouperWith(1));
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> sides;
  for (const auto& p : drawn(id)) {
    ASSERT_EQ(p.kind, vlt::display::Kind::kPolyline);
    // Each side is a polyline of its own with two points, not one closed outline. The fourth
    // corner is not stored but follows from the other three: (0,0) + (4,3) - (4,0) = (0,3).
    ASSERT_EQ(p.points.size(), 2u);
    sides.emplace_back(p.points[0], p.points[1]);
  }
  const std::vector<std::pair<AcGePoint3d, AcGePoint3d>> want = {
      {{0, 0, 0}, {4, 0, 0}}, {{4, 0, 0}, {4, 3, 0}}, {{4, 3, 0}, {0, 3, 0}}, {{0, 3, 0}, {0, 0, 0}}};
  EXPECT_EQ(sides, want);
}

TEST_F(GrouperTest, ExtentsCoverTheSelectorsExpandedByOne) {
  std::unique_ptr<VLT_BEGrouper> empty(new VLT_BEGrouper());
  AcDbExtents e;
  EXPECT_EQ(empty->getGeomExtents(e), Acad::eOk);
  EXPECT_TRUE(e.isEmpty()) << "no selector, nothing to expand";

  // Rectangles (0,0)-(4,3) and (10,0)-(14,3) in the plane z = 0: the box and
  // the box moved by (1, 1, 1).
  std::unique_ptr<VLT_BEGrouper> two(grouperWith(2));
  // Both rectangles together span (0,0,0) to (14,3,0). Moved by one that is (1,1,1) to (15,4,1),
  // and the union of the two boxes keeps the minimum at 0 and takes the maximum from the moved
  // one, which also gives the flat box a height of 1.
  AcDbExtents r;
  EXPECT_EQ(two->getGeomExtents(r), Acad::eOk);
  EXPECT_EQ(r.minPoint(), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(r.maxPoint(), AcGePoint3d(15, 4, 1));
}

TEST_F(GrouperTest, TheFactoryMakesRectanglesAndRefusesTheRest) {
  auto& factory = VLT_BEGrouper::SelectorFactory::instance();
  // The factory hands out a raw pointer that the caller has to free.
  std::unique_ptr<VLT_BEGrouper::ISelector> made(factory.create(1));
  ASSERT_NE(dynamic_cast<Rect*>(made.get()), nullptr) << "the rectangle is entered under id 1 at start";
  EXPECT_EQ(made->uniqueClassId(), 1u);

  EXPECT_EQ(factory.create(2), nullptr);
  EXPECT_EQ(asserts.count("it != m_creators.end()"), 1u);
  // The factory is one shared instance, so an entry made here would outlast this test. The null
  // creator is reported and dropped, and id 2 stays unknown for the next create.
  factory.reg(2, nullptr);
  EXPECT_EQ(asserts.count("fn != 0"), 1u);
  EXPECT_EQ(factory.create(2), nullptr) << "a null creator is not entered";
}

TEST_F(GrouperTest, GuardedSettersChangeNothing) {
  std::unique_ptr<VLT_BEGrouper> g(grouperWith(1));
  g->addSelector(nullptr);
  EXPECT_EQ(asserts.count("sel"), 1u);
  EXPECT_EQ(g->selectors().size(), 1u);
  // The grouper owns its selectors, so entering the same pointer twice would lead to freeing it
  // twice. The call has to leave the list alone and must not delete the argument as a rejected one
  // either; reading its corner afterwards goes through that very pointer.
  g->addSelector(g->selectors().begin()->get());
  ASSERT_EQ(g->selectors().size(), 1u) << "a selector held is not added again";
  EXPECT_EQ(firstXOf(*g), std::vector<double>{0}) << "nor freed";
  {
    // The undo flag is up only within this block. A setter called meanwhile must not change the
    // object, so the name stays "Floor 1".
    UndoScope undo;
    g->setName(L"During undo");
  }
  EXPECT_EQ(g->getName(), L"Floor 1");
  GUID clsid{};
  EXPECT_EQ(g->subGetClassID(&clsid), Acad::eNotApplicable) << "without the editor's extension";
}

}  // namespace
}  // namespace vlt::be::test
