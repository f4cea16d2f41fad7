// The load distribution area: its analysis-database record, the affected
// groups, the stored versions in both formats, every filing path (copies
// without an editor application included), the protocol extension with and
// without it (numbering on reading and under undo), and the centred label.
#include "loads_fixture.h"

#include "com/guid.h"
#include "db/dbapserv.h"
#include "db/dbhatch.h"
#include "db/testing/drawings.h"
#include "display/display.h"
#include "display/scene.h"
#include "ge/matrix3d.h"
#include "vlt_assert/recorder.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/system.h"
#include "vltloads/loaddistributionarea.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace vlt::loads::test::distribution_test {
namespace {

using Area = VLT_CPLLoadDistributionArea;
using vlt::smartassert::testing::AssertRecorder;

// Exercises the load distribution area: its analysis record, group list, filing in both formats,
// protocol extension and centred label. The first tests run without an extension, where numbers
// can only come from a record. Later ones register FakeExtension, which counts the calls it gets
// and can refuse them. The registration and the undo flag are set through static calls and outlive
// a single object, so the tests that set them also clear them. dwgRecord writes records by hand to
// reach versions and counts that the class itself would not write.
constexpr Acad::ErrorStatus k301 = Acad::eMakeMeProxy;
constexpr Acad::ErrorStatus k52 = Acad::eBadDxfSequence;

class DistributionTest : public LoadsTest {};

// With z3 at 0 the four corners form a flat 4 by 4 square; another value lifts the fourth corner
// out of the plane. The caller owns the area.
Area* square(double z3 = 0.0) {
  return new Area(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0), AcGePoint3d(4, 4, 0), AcGePoint3d(0, 4, z3));
}

// Drawing millimetres to analysis metres, the axes turned a quarter.
vlt::Converter millimetresTurned() {
  vlt::Converter c;
  // The turn and the scale together make a corner that was passed on unconverted, or only scaled,
  // stand out in the record.
  c.prepare(AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin), 0.001);
  return c;
}

TEST_F(DistributionTest, RecordHoldsGroupsThicknessAndCornersInAnalysisCoordinates) {
  const vlt::Converter converter = millimetresTurned();
  std::unique_ptr<Area> area(square());
  area->setGroup(12);
  area->setThickness(250.0);
  tagADB_GLAR_0 record;
  // The record starts full of a byte pattern, so a field that createADBTag leaves unwritten cannot
  // pass for the expected zero.
  std::memset(static_cast<void*>(&record), 0x5A, sizeof record);
  area->createADBTag(converter, record);
  EXPECT_EQ(record.iReserved0, 0);
  EXPECT_EQ(record.iReserved1, 0);
  EXPECT_EQ(record.iGroup, 12);
  EXPECT_EQ(std::vector<std::int32_t>(record.iAffectedGroups, record.iAffectedGroups + 3),
            (std::vector<std::int32_t>{-1, -1, -1}))
      << "a new area's empty slots";
  EXPECT_TRUE(std::all_of(std::begin(record.iUnused), std::end(record.iUnused), [](std::int32_t v) { return v == 0; }));
  // The converter scales lengths by 0.001, yet the thickness must arrive as 250 and not as 0.25.
  EXPECT_FLOAT_EQ(record.fThickness, 250.0f) << "no unit conversion";
  const AcGePoint3d c1 = converter.toAdb(AcGePoint3d(4, 0, 0));
  EXPECT_FLOAT_EQ(record.fCorners[1][0], static_cast<float>(c1.x));
  EXPECT_FLOAT_EQ(record.fCorners[1][1], static_cast<float>(c1.y));

  std::unique_ptr<Area> back(new Area());
  back->fromAdbTag(converter, record);
  EXPECT_EQ(back->getGroup(), 12);
  EXPECT_DOUBLE_EQ(back->getThickness(), 250.0);
  EXPECT_EQ(back->getAffectedGroups(), (std::vector<Adesk::Int32>{-1, -1, -1}));
  for (Adesk::UInt16 i = 0; i < 4; ++i) {
    AcGePoint3d want, got;
    area->getVertexAt(i, want);
    back->getVertexAt(i, got);
    // The record keeps the corners as floats, so they come back only within a tolerance.
    EXPECT_TRUE(got.isEqualTo(want, AcGeTol(1e-4, 1e-4))) << i;
  }
}

TEST_F(DistributionTest, TrianglesRepeatTheirThirdCornerInTheRecord) {
  const vlt::Converter converter;
  // The third and fourth corners lie z3 apart. At 0 and 0.00005 they count as one point and the
  // area is a triangle; at 0.0001 it is already a quad.
  for (const auto& [z3, triangle] : {std::pair{0.0, true}, std::pair{0.00005, true}, std::pair{0.0001, false}}) {
    SCOPED_TRACE(z3);
    std::unique_ptr<Area> area(new Area(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0), AcGePoint3d(4, 4, 0),
                                        AcGePoint3d(4, 4, z3)));
    EXPECT_EQ(area->isTriangle(), triangle);
    EXPECT_EQ(area->isQuad(), !triangle);
    tagADB_GLAR_0 record;
    area->createADBTag(converter, record);
    // For the triangle with z3 = 0.00005 the record must hold the third corner's height 0 instead
    // of the small difference.
    EXPECT_EQ(record.fCorners[3][2], triangle ? 0.0f : static_cast<float>(z3));
  }
}

TEST_F(DistributionTest, TheRecordCarriesThreeAffectedGroups) {
  const vlt::Converter converter;
  // A single group 5 is filled up with zeros to {5, 0, 0}, and of five groups only the first three
  // are written. A negative group such as -7 goes into the record unchanged but is read back as
  // -1.
  struct Case {
    std::vector<Adesk::Int32> list;
    std::vector<std::int32_t> inRecord;
    std::vector<Adesk::Int32> readBack;
  } cases[] = {
      {{5}, {5, 0, 0}, {5, 0, 0}},
      {{1, 2, 3, 4, 5}, {1, 2, 3}, {1, 2, 3}},
      {{-7, 8, -1}, {-7, 8, -1}, {-1, 8, -1}},
  };
  for (const Case& c : cases) {
    std::unique_ptr<Area> area(square());
    // A new area holds three entries of -1 and each call removes only the first match, so it takes
    // three calls to empty the list.
    area->removeAffectedGroup(-1);
    area->removeAffectedGroup(-1);
    area->removeAffectedGroup(-1);
    ASSERT_EQ(area->getNumAffectedGroups(), 0);
    for (Adesk::Int32 g : c.list) area->addAffectedGroup(g);
    tagADB_GLAR_0 record;
    // Here the record has not been prefilled, so the zeros expected in unused group slots must be
    // written by the call itself.
    area->createADBTag(converter, record);
    EXPECT_EQ(std::vector<std::int32_t>(record.iAffectedGroups, record.iAffectedGroups + 3), c.inRecord);
    area->fromAdbTag(converter, record);
    EXPECT_EQ(area->getAffectedGroups(), c.readBack);
  }
}

TEST_F(DistributionTest, AffectedGroupsThicknessAndNumberSetters) {
  AssertRecorder asserts;
  Area area;
  area.addAffectedGroup(-1);
  EXPECT_EQ(area.getAffectedGroupCount(), 3) << "a group already present is not added";
  // The list goes from {-1, -1, -1} to {-1, 4, -1}; adding 4 again changes nothing. Setting entry
  // 0 makes it {4, 4, -1}, because setting does not look for duplicates, and removing 4 once
  // leaves {4, -1}.
  area.setAffectedGroup(1, 4);
  area.addAffectedGroup(4);
  area.setAffectedGroup(0, 4);
  area.removeAffectedGroup(4);
  EXPECT_EQ(area.getAffectedGroups(), (std::vector<Adesk::Int32>{4, -1})) << "only the first is removed";
  // The list has two entries by now, so index 2 is past its end: the list stays as it is and an
  // assertion is recorded.
  area.setAffectedGroup(2, 9);
  EXPECT_EQ(area.getAffectedGroups(), (std::vector<Adesk::Int32>{4, -1})) << "no entry there";
  EXPECT_GE(asserts.count(), 1u);
  // A negative thickness ends up as 0, while a positive one is taken as given.
  area.setThickness(-5);
  EXPECT_EQ(area.getThickness(), 0.0);
  area.setThickness(0.3);
  EXPECT_EQ(area.getThickness(), 0.3);
  EXPECT_FALSE(area.setNumber(7)) << "no extension takes the number";
  EXPECT_EQ(area.getNumber(), 0);
}

// The face's part and a record of `version` (the count written as `count`
// when given).
std::unique_ptr<BinaryDwgFiler> dwgRecord(const Area& face, Adesk::UInt16 version, std::vector<Adesk::Int32> groups,
                                          std::optional<Adesk::Int32> count = std::nullopt,
                                          AcDb::FilerType type = AcDb::kFileFiler) {
  auto f = std::make_unique<BinaryDwgFiler>(type);
  // The base class's fields come first, as the area's reading expects them before its own version
  // number.
  face.AcDbFace::dwgOutFields(f.get());
  f->writeUInt16(version);
  // Version 0 has no fields between the version and the closing chunk.
  if (version >= 1) {
    f->writeInt32(21);
    f->writeInt32(33);
    f->writeDouble(0.25);
    // A count given by the caller may disagree with the groups that follow, which is how the
    // broken records are made.
    f->writeInt32(count.value_or(static_cast<Adesk::Int32>(groups.size())));
    for (Adesk::Int32 g : groups) f->writeInt32(g);
  }
  const char byte = 0;
  f->writeBChunk(ads_binary{1, const_cast<char*>(&byte)});
  // The filer is handed out at its start, ready for reading.
  f->rewind();
  return f;
}

TEST_F(DistributionTest, DwgRecordsOfEveryVersion) {
  {
    Area area;
    // One stored group is filled up with -1 to three entries: {6} becomes {6, -1, -1}.
    ASSERT_EQ(area.dwgInFields(dwgRecord(area, 1, {6}).get()), Acad::eOk);
    EXPECT_EQ(area.getGroup(), 21);
    EXPECT_EQ(area.getNumber(), 33) << "stored directly without an extension";
    EXPECT_EQ(area.getThickness(), 0.25);
    EXPECT_EQ(area.getAffectedGroups(), (std::vector<Adesk::Int32>{6, -1, -1}));
  }
  {
    Area area;
    area.setGroup(5);
    area.setThickness(2.0);
    area.addAffectedGroup(8);
    // The version 1 record replaces group 5 by 21 and clears the added group 8 from the list. The
    // version 0 record after it must then leave those values standing.
    ASSERT_EQ(area.dwgInFields(dwgRecord(area, 1, {}).get()), Acad::eOk);
    ASSERT_EQ(area.dwgInFields(dwgRecord(area, 0, {}).get()), Acad::eOk);
    EXPECT_EQ(area.getGroup(), 21) << "version 0 keeps what the area holds";
    EXPECT_EQ(area.getAffectedGroups(), (std::vector<Adesk::Int32>{-1, -1, -1}));
    EXPECT_EQ(area.getNumber(), 0) << "and takes the number 0";
  }
  Area area;
  // Version 2 is newer than the class reads and is refused whatever fields follow.
  EXPECT_EQ(area.dwgInFields(dwgRecord(area, 2, {1}).get()), k301);
  AssertRecorder asserts;
  // Neither a negative count nor one far beyond the single group that follows may be accepted;
  // both reads must end in an error.
  for (Adesk::Int32 count : {Adesk::Int32{-1}, Adesk::Int32{500000000}}) {
    EXPECT_NE(area.dwgInFields(dwgRecord(area, 1, {1}, count).get()), Acad::eOk);
  }
}

TEST_F(DistributionTest, DxfRecordsArePaddedAndNewerOrUnmarkedOnesRefused) {
  Area written;
  // Two of the three -1 entries go, so the written list has one group and the record comes to the
  // eight items counted below.
  written.removeAffectedGroup(-1);
  written.removeAffectedGroup(-1);
  std::vector<DxfItem> items = dxfItemsOf(written);
  const std::size_t at = markerAt(items, Area::kDXFNAME);
  ASSERT_EQ(items.size(), at + 8) << "marker, version, group, number, thickness, n, one group, chunk";
  EXPECT_EQ(items[at + 4].code, 40);
  EXPECT_EQ(items.back().code, 310);
  {
    Area read;
    ASSERT_EQ(read.dxfInFields(dxfReading(items).get()), Acad::eOk);
    // The one stored entry is filled up to three again on reading.
    EXPECT_EQ(read.getAffectedGroups(), (std::vector<Adesk::Int32>{-1, -1, -1}));
  }
  // Version -1 is refused just like the newer version 2.
  for (Adesk::Int32 version : {2, -1}) {
    std::vector<DxfItem> newer = items;
    newer[at + 1] = DxfItem::makeInteger(90, version);
    EXPECT_EQ(Area().dxfInFields(dxfReading(newer).get()), k301);
  }
  items.resize(at);
  // Without its marker the area's record is an error, so an area cannot be read from the face's
  // items alone.
  EXPECT_EQ(Area().dxfInFields(dxfReading(items).get()), k52);
}

TEST_F(DistributionTest, GoesThroughEveryFilingPathWithoutAnEditorApplication) {
  vlt::kit::testing::ObjectCase<Area> c;
  c.make = [] {
    Area* a = square(1.5);
    a->setGroup(3);
    a->setThickness(0.2);
    // These four join the three -1 entries of a new area, which makes the seven that every copy
    // has to keep.
    for (Adesk::Int32 g : {1, 2, 3, 4}) a->addAffectedGroup(g);
    return a;
  };
  c.expectEqual = [](const Area& want, const Area& got) {
    EXPECT_EQ(got.getGroup(), want.getGroup());
    EXPECT_EQ(got.getThickness(), want.getThickness());
    EXPECT_EQ(got.getAffectedGroups(), want.getAffectedGroups()) << "all seven entries survive";
    EXPECT_EQ(got.getNumber(), want.getNumber());
    AcGePoint3d p3;
    got.getVertexAt(3, p3);
    EXPECT_EQ(p3, AcGePoint3d(0, 4, 1.5));
  };
  // The change must touch a field that expectEqual compares, or an undone edit could not be told
  // from a kept one.
  c.change = [](Area& a) { a.setGroup(9); };
  // Copies are the host's own without an extension (deepClones stays on).
  vlt::kit::testing::expectRoundTrips(c);
}

// An editor application's extension that records what it is asked.
struct FakeExtension : VLT_CPLLoadDistributionAreaARX {
  bool accept = true;
  std::vector<Adesk::Int32> numbers;
  int worldDraws = 0, viewportDraws = 0, deepClones = 0, wblockClones = 0, erases = 0;
  Acad::ErrorStatus eraseAnswer = Acad::eOk;

  Adesk::Boolean worldDraw(Area*, AcGiWorldDraw*) override {
    ++worldDraws;
    // False tells the host that drawing per viewport is still wanted.
    return Adesk::kFalse;
  }
  void viewportDraw(Area*, AcGiViewportDraw*) override { ++viewportDraws; }
  bool setNumber(Area* area, Adesk::Int32 number) override {
    // The number is noted before the decision, so refused numbers show up in the list too.
    numbers.push_back(number);
    // Only an accepted number is stored in the area; the extension does that itself, and the area
    // passes its answer on.
    if (accept) storeNumber(*area, number);
    return accept;
  }
  Acad::ErrorStatus deepClone(const Area*, AcDbObject*, AcDbObject*& clone, AcDbIdMapping&,
                              Adesk::Boolean) override {
    ++deepClones;
    // Success with a null clone means that the extension took the request and made no copy.
    clone = nullptr;
    return Acad::eOk;
  }
  Acad::ErrorStatus wblockClone(const Area*, AcRxObject*, AcDbObject*& clone, AcDbIdMapping&,
                                Adesk::Boolean) override {
    ++wblockClones;
    clone = nullptr;
    return Acad::eOk;
  }
  Acad::ErrorStatus erase(Area*, Adesk::Boolean) override {
    ++erases;
    return eraseAnswer;
  }
  using VLT_CPLLoadDistributionAreaARX::drawCenteredText;
};

// Registers an extension for as long as the object lives and then clears the registration, so the
// area class is not left pointing at an extension that has gone out of scope. Copying is barred
// because the copy's destructor would end the registration too early.
class ScopedExtension {
 public:
  explicit ScopedExtension(FakeExtension& e) { Area::setProtExt(&e); }
  ~ScopedExtension() { Area::setProtExt(nullptr); }
  ScopedExtension(const ScopedExtension&) = delete;
  ScopedExtension& operator=(const ScopedExtension&) = delete;
};

TEST_F(DistributionTest, WithoutAnExtensionTheAreaHasNoGripsOrClassIdAndErasesAsTheHostDoes) {
  Area area(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(0, 1, 0));
  AcGePoint3dArray points;
  AcDbIntArray modes, ids;
  EXPECT_EQ(area.getGripPoints(points, modes, ids), Acad::eNotImplementedYet);
  EXPECT_EQ(points.length(), 0);
  // The id starts with values of its own, which shows that the call answers eOk without writing to
  // it.
  GUID id{1, 2, 3, {}};
  EXPECT_EQ(area.getClassID(&id), Acad::eOk);
  EXPECT_EQ(id.Data1, 1u) << "left as it was";

  FakeExtension ext;
  // The extension is declared before this object, so the registration ends first when the test
  // leaves its scope.
  ScopedExtension scoped(ext);
  EXPECT_EQ(area.getGripPoints(points, modes, ids), Acad::eOk);
  EXPECT_EQ(points.length(), 4) << "the face's own grips";
  EXPECT_EQ(area.getClassID(&id), Acad::eOk);
  EXPECT_EQ(id.Data1, 0xF00D7744u);
  EXPECT_TRUE(area.setNumber(7));
  EXPECT_EQ(area.getNumber(), 7);
  // From here the extension refuses: the area keeps 7, although 8 has reached the extension as
  // well.
  ext.accept = false;
  EXPECT_FALSE(area.setNumber(8));
  EXPECT_EQ(area.getNumber(), 7);
  EXPECT_EQ(ext.numbers, (std::vector<Adesk::Int32>{7, 8}));
}

TEST_F(DistributionTest, TheExtensionDrawsClonesErasesAndNumbersWhatIsRead) {
  vlt::host::testing::TestDrawing drawing;
  AcDbDatabase& db = drawing.db();
  Area* area = square();
  const AcDbObjectId id = vlt::host::testing::addEntity(db, area);
  FakeExtension ext;
  ScopedExtension scoped(ext);
  {
    // The display lives in a block of its own, and the area is closed inside it before it is
    // opened again for writing.
    vlt::display::Display display(&db);
    ASSERT_EQ(acdbOpenObject(area, id, AcDb::kForRead), Acad::eOk);
    display.draw(area, id);
    area->close();
    EXPECT_EQ(ext.worldDraws, 1);
    EXPECT_TRUE(display.scene().primitives().empty()) << "the extension draws nothing here";
  }
  ASSERT_EQ(acdbOpenObject(area, id, AcDb::kForWrite), Acad::eOk);
  // Read from a file: the number goes through the extension.
  ASSERT_EQ(area->dwgInFields(dwgRecord(*area, 1, {2}).get()), Acad::eOk);
  // The 33 of the record has gone through the extension's setNumber, not straight into the field.
  EXPECT_EQ(ext.numbers, (std::vector<Adesk::Int32>{33}));
  // Undo restores it directly, as its numbering refuses during undo.
  area->setNumber(40);
  // The flag stands until it is cleared further down, so the reading and erasing in between run as
  // they would within an undo.
  VLT_DOZTransactionManager::setUndoRedoActiveFlag(L"UNDO");
  ASSERT_TRUE(VLT_DOZTransactionManager::getUndoRedoActive());
  ASSERT_EQ(area->dwgInFields(dwgRecord(*area, 1, {2}, std::nullopt, AcDb::kUndoFiler).get()), Acad::eOk);
  // The number goes from 40 back to 33, and the list checked below still holds just 33 and 40: the
  // extension was not asked a second time for the record's number.
  EXPECT_EQ(area->getNumber(), 33);
  EXPECT_EQ(area->erase(), Acad::eOk);
  EXPECT_TRUE(area->isErased());
  // Bringing the area back is a second erase call that must also pass the extension by; it leaves
  // the area alive for the steps below.
  EXPECT_EQ(area->erase(false), Acad::eOk);
  EXPECT_EQ(ext.erases, 0) << "nothing is asked during undo";
  VLT_DOZTransactionManager::setUndoRedoActiveFlag(nullptr);
  EXPECT_EQ(ext.numbers, (std::vector<Adesk::Int32>{33, 40}));
  // Cloning opens the area itself, which would fail while it is still open for writing here.
  area->close();

  AcDbObjectIdArray ids;
  ids.append(id);
  AcDbIdMapping map;
  EXPECT_EQ(db.deepCloneObjects(ids, db.modelSpaceId(), map), Acad::eOk);
  // The request reaches the extension once, and its null clone does not make the host's call fail.
  EXPECT_EQ(ext.deepClones, 1);

  ASSERT_EQ(acdbOpenObject(area, id, AcDb::kForWrite), Acad::eOk);
  ext.eraseAnswer = Acad::eNotApplicable;
  // The extension's refusal comes back as the result of the erase, and the area stays in the
  // drawing.
  EXPECT_EQ(area->erase(), Acad::eNotApplicable);
  EXPECT_FALSE(area->isErased());
  ext.eraseAnswer = Acad::eOk;
  EXPECT_EQ(area->erase(), Acad::eOk);
  EXPECT_TRUE(area->isErased());
  EXPECT_EQ(ext.erases, 2);
  area->close();
}

TEST_F(DistributionTest, TheCentredLabelStandsAtTheOutlinesCentroidAndCutsItsBoxOutOfTheHatch) {
  vlt::host::testing::TestDrawing drawing;
  vlt::display::Display display(&drawing.db());
  std::unique_ptr<Area> area(square());
  AcGePoint2dArray outline;
  // The centroid of this 4 by 2 rectangle is (2, 1), which the box check at the end relies on.
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(4, 0), AcGePoint2d(4, 2), AcGePoint2d(0, 2)}) {
    outline.append(p);
  }
  AcDbHatch hatch;
  // The origin moves the label in space but not the hatch loop, whose box is expected around (2,
  // 1) and not around (12, 21).
  const AcGePoint3d origin(10, 20, 0);
  // A normal shorter than 1e-6 draws nothing.
  EXPECT_EQ(FakeExtension::drawCenteredText(*area, L"A1", 0.5, 3, &display.worldDraw(), &hatch,
                                            AcGeVector3d(0, 0, 1e-7), origin, outline, AcGeVector3d::kXAxis,
                                            AcGeVector3d::kYAxis),
            Acad::eOk);
  EXPECT_EQ(hatch.numLoops(), 0);
  EXPECT_TRUE(display.scene().primitives().empty());

  // The x axis is passed with length 2, so the checks on the direction and on the box also cover
  // an axis that is not a unit vector.
  EXPECT_EQ(FakeExtension::drawCenteredText(*area, L"A1", 0.5, 3, &display.worldDraw(), &hatch,
                                            AcGeVector3d::kZAxis, origin, outline, AcGeVector3d::kXAxis * 2,
                                            AcGeVector3d::kYAxis),
            Acad::eOk);
  const auto& prims = display.scene().primitives();
  const auto text = std::find_if(prims.begin(), prims.end(), [](const auto& p) { return p.kind == vlt::display::Kind::kText; });
  ASSERT_NE(text, prims.end());
  EXPECT_TRUE(text->direction().isEqualTo(AcGeVector3d::kXAxis)) << "a plan reads along +X";
  EXPECT_EQ(text->traits.colorIndex, 3);
  ASSERT_EQ(hatch.numLoops(), 1);
  Adesk::Int32 type = 0;
  AcGePoint2dArray loop;
  AcGeDoubleArray bulges;
  ASSERT_EQ(hatch.getLoopAt(0, type, loop, bulges), Acad::eOk);
  EXPECT_TRUE(type & 8) << "a text box";
  ASSERT_EQ(loop.length(), 4) << "closed, the last point the first";
  // The box around the centroid (2, 1) of the outline, in its plane's
  // coordinates: top left, bottom left, bottom right, top right.
  EXPECT_NEAR((loop[0].x + loop[2].x) / 2, 2.0, 1e-9);
  EXPECT_NEAR((loop[0].y + loop[2].y) / 2, 1.0, 1e-9);
  EXPECT_LT(loop[0].x, loop[2].x);
  EXPECT_GT(loop[0].y, loop[1].y);
  const double height = loop[0].y - loop[1].y;
  // With a text height of 0.5 a margin of 0.075 above and below would give about 0.65; the check
  // only asks for more than the bare height, since the exact value depends on the font's extents.
  EXPECT_GT(height, 0.5) << "the margin of 0.15 of the text's height on each side";
}

TEST_F(DistributionTest, LabelsOnASlopeReadAcrossItsFallLine) {
  vlt::host::testing::TestDrawing drawing;
  vlt::display::Display display(&drawing.db());
  std::unique_ptr<Area> area(square());
  AcGePoint2dArray outline;
  // The outline is a right triangle in the wall's own plane. The axes passed below are +X and +Z,
  // whose cross product is -Y, the wall's normal. The hatch is null here, so a label can be drawn
  // without cutting a box out of anything.
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(2, 0), AcGePoint2d(2, 2)}) outline.append(p);
  // A wall facing -Y: its text runs along +X (never towards -X).
  FakeExtension::drawCenteredText(*area, L"W", 0.0, 1, &display.worldDraw(), nullptr, -AcGeVector3d::kYAxis,
                                  AcGePoint3d::kOrigin, outline, AcGeVector3d::kXAxis, AcGeVector3d::kZAxis);
  const auto& prims = display.scene().primitives();
  const auto text = std::find_if(prims.begin(), prims.end(), [](const auto& p) { return p.kind == vlt::display::Kind::kText; });
  ASSERT_NE(text, prims.end());
  EXPECT_TRUE(text->direction().isEqualTo(AcGeVector3d::kXAxis));
  // The height was passed as 0.0, and the label falls back to 0.2.
  EXPECT_DOUBLE_EQ(text->height(), 0.2) << "no height given";
}

}  // namespace
}  // namespace vlt::loads::test::distribution_test
