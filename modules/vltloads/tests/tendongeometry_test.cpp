// The tendon geometry: its positions, the stressing technique, field
// positions, what it does with and without the editor application's
// extension (faked here, with its follow-up of moved elements), its records
// of every version and its picture.
#include "tendon_fixture.h"

#include "db/dbents.h"
#include "db/dbidmap.h"
#include "db/dbsymtb.h"
#include "ge/matrix3d.h"
#include "tendon/tendondraw.h"
#include "vlt_assert/recorder.h"
#include "vltdocument/movedelements.h"
#include "vltdocument/system.h"
#include "vltgeometry/acaddraw.h"
#include "vltloads/tendongeometry.h"

#include <cstring>
#include <string>

namespace vlt::loads::test::tendongeometry_test {
namespace {

using vlt::VLT_TendonGeometry;
using vlt::display::Kind;
using vlt::kit::testing::ObjectCase;
using vlt::smartassert::testing::AssertRecorder;
using Point = VLT_TendonGeometry::PointOnGeometry;
using AutoFilter = VLT_TendonGeometry::FlagFilter<VLT_TendonGeometry::PartialMatch>;

class TendonTest : public LoadsTest {};

// Lets any flags pass, so that a query or removal selects by the kind of position alone.
struct AnyFlags : VLT_TendonGeometry::FlagFilterBase {
  bool test(Adesk::Int32) const override { return true; }
};

// A straight segment's record. Its length is computed from the two ends, so the fields cannot
// disagree.
vlt::segmentizer::CurveSegment lineRecord(const AcGePoint3d& a, const AcGePoint3d& b) {
  return {vlt::segmentizer::kLineSegment, a, b, a.distanceTo(b), AcGeVector3d::kZAxis};
}

// A tendon along a line of the given lengths along x, end to end.
VLT_TendonGeometry* tendonOf(std::vector<double> lengths) {
  // The caller owns the result: a test either holds it in a unique_ptr or hands it to a drawing.
  // Lengths {4, 6} give one segment from 0 to 4 and one from 4 to 10, each starting where the one
  // before ended.
  auto* t = new VLT_TendonGeometry();
  vlt::segmentizer::CurveSegments list;
  double x = 0.0;
  for (double l : lengths) {
    list.push_back(lineRecord(AcGePoint3d(x, 0, 0), AcGePoint3d(x + l, 0, 0)));
    x += l;
  }
  // Besides the curve this sets the positions at both ends: a tendon of length 10 starts out with
  // 0 and 10.
  t->fromSegments(list);
  return t;
}

// Sets distance, kind and flags; the value, the alignment and the source keep what a new Point
// holds.
Point at(double distance, VLT_TendonGeometry::PointType type = VLT_TendonGeometry::PT_POINT, Adesk::Int32 flags = 0) {
  Point p;
  p.m_position = distance;
  p.m_type = type;
  p.m_flags = flags;
  return p;
}

// Keeps the stored order, so comparing the result with a list also checks that the positions are
// sorted.
std::vector<double> distances(const VLT_TendonGeometry& t) {
  std::vector<double> d;
  for (const Point& p : t.positions()) d.push_back(p.m_position);
  return d;
}

// The editor application's extension: records what it is told and stores
// the number asked for.
struct FakeEditor : vlt::VLT_TendonGeometryArx {
  // The extension is set for the lifetime of this object and cleared, not restored, at its end.
  // Tests that create none see the tendon as it behaves without the editor application.
  FakeEditor() { VLT_TendonGeometry::setProtExt(this); }
  ~FakeEditor() override { VLT_TendonGeometry::setProtExt(nullptr); }
  // Grants the request but leaves the tendon alone, so getNumber() does not change under this
  // editor. NumberingEditor below is the one that stores the number.
  Acad::ErrorStatus setNumberRequest(VLT_TendonGeometry*, long n) override {
    requested = n;
    return Acad::eOk;
  }
  void onClonedNotice(VLT_TendonGeometry*) override { ++cloned; }
  void onErasedNotice(VLT_TendonGeometry*) override { ++erased; }
  void onUnerasedNotice(VLT_TendonGeometry*) override { ++unerased; }
  long requested = -1;
  int cloned = 0, erased = 0, unerased = 0;
};

// A plug-in that counts the erase events it hears.
class ErasePlugin : public vlt::elem::ElementBase::IPlugin {
 public:
  // Returns a reference, so the string is static and outlives the call.
  const std::string& pluginId() const override {
    static const std::string id = "vlt.test.erase";
    return id;
  }
  int erases = 0;

 protected:
  // Counts each call whatever its argument, so a test has to read the count before it unerases the
  // tendon.
  void onErase(bool) override { ++erases; }
};

// The tendon's record after its curve entity's, of a position version and
// with an end marker.
std::unique_ptr<BinaryDwgFiler> tendonRecord(Adesk::Int32 version, Adesk::Int32 positionVersion,
                                             Adesk::Int32 marker, Adesk::Int32 count = 1, Adesk::Int32 number = 5,
                                             const std::vector<std::uint8_t>& block = {}, Adesk::Int32 type = 1,
                                             Adesk::Int32 alignment = 0) {
  // Supplies only the curve entity's part of the record; all fields after it come from the
  // parameters. One position is written whatever `count` says, so a count above 1 claims more than
  // the record holds.
  std::unique_ptr<VLT_TendonGeometry> t(tendonOf({10}));
  auto filer = std::make_unique<BinaryDwgFiler>();
  filer->writeInt32(version);
  // The qualified call stops at the base class; the tendon's own override would add the fields
  // that are written by hand below.
  t->vlt::SegmentedCurveEntity::dwgOutFields(filer.get());
  filer->writeInt32(number);
  filer->writeInt32(count);
  filer->writeInt32(positionVersion);
  filer->writeDouble(2.0);
  filer->writeInt32(type);
  filer->writeInt32(alignment);
  filer->writeDouble(0.5);
  // Flags are stored from position version 3 and the source id from version 4. Older versions go
  // straight on to the position's marker.
  if (positionVersion >= 3) filer->writeInt32(VLT_TendonGeometry::PF_HIDDEN);
  if (positionVersion >= 4) filer->writeSoftPointerId(AcDbSoftPointerId());
  filer->writeInt32(VLT_TendonGeometry::kPositionMagic);
  // The length is written even for an empty block; the bytes follow only if there are some.
  filer->writeUInt32(static_cast<Adesk::UInt32>(block.size()));
  if (!block.empty()) filer->writeBytes(block.data(), block.size());
  filer->writeInt32(1);
  const char byte = 0;
  filer->writeBChunk(ads_binary{1, const_cast<char*>(&byte)});
  filer->writeInt32(marker);
  // Back to the start, so that the reader meets the version first.
  filer->rewind();
  return filer;
}

TEST_F(TendonTest, ANewTendonHoldsTheStartPositionAlone) {
  VLT_TendonGeometry t;
  std::vector<Point> got;
  // PT_LAST as the kind selects positions of every kind, so the filter on PF_AUTO decides alone.
  // The start position carries that flag.
  EXPECT_EQ(t.getPositions(got, VLT_TendonGeometry::PT_LAST, AutoFilter(VLT_TendonGeometry::PF_AUTO)), 1u);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].m_position, 0.0);
  EXPECT_TRUE(t.autoDetectPositions());
  EXPECT_EQ(t.getNumber(), 0);
  EXPECT_TRUE(t.getStressingTechnique().empty());
  EXPECT_EQ(t.startPoint(), AcGePoint3d::kOrigin);
}

TEST_F(TendonTest, PositionsStaySortedAndTheEndsStay) {
  std::unique_ptr<VLT_TendonGeometry> t(tendonOf({10}));
  EXPECT_EQ(distances(*t), (std::vector<double>{0, 10}));
  {
    AssertRecorder asserts;
    // Distance 0 is the start, so this changes the position there instead of adding one. Leaving
    // out PF_AUTO is reported, and the start keeps the flag all the same.
    t->addPositionAt(at(0, VLT_TendonGeometry::PT_HP, 0));
    EXPECT_EQ(asserts.count("thePt.m_flags & PF_AUTO"), 1u);
    EXPECT_EQ(t->positions().front().m_flags & VLT_TendonGeometry::PF_AUTO, VLT_TendonGeometry::PF_AUTO);
  }
  t->addPositionAt(at(5));
  t->addPositionAt(at(3, VLT_TendonGeometry::PT_FREE));
  // 0.00005 away from 5 counts as the same position: the new one replaces the old with its own
  // distance and value, and the list stays at four.
  Point near5 = at(5.00005);
  near5.m_value = 42;
  t->addPositionAt(near5);
  EXPECT_EQ(distances(*t), (std::vector<double>{0, 3, 5.00005, 10}));
  EXPECT_EQ(t->positions()[2].m_value, 42);
  {
    AssertRecorder asserts;
    // Both ends are refused with a report. Only a distance that holds no position, such as 4,
    // passes in silence.
    t->removePositionAt(0);
    t->removePositionAt(10);
    EXPECT_EQ(asserts.count("!isStartOrEnd"), 2u);
    t->removePositionAt(4);
    EXPECT_EQ(asserts.count(), 2u) << "no position there: silently nothing";
  }
  EXPECT_EQ(distances(*t).size(), 4u);
  // A miss returns false together with a position of default fields, so callers have to look at
  // the flag first.
  const auto [found, none] = t->getPositionAt(4);
  EXPECT_FALSE(found);
  EXPECT_EQ(none.m_type, VLT_TendonGeometry::PT_HP);
  EXPECT_EQ(none.m_alignment, 2);
  EXPECT_EQ(none.m_flags, VLT_TendonGeometry::PF_AUTO);
  EXPECT_TRUE(none.m_sourceId.isNull());
  EXPECT_EQ(t->getPositionParams(VLT_TendonGeometry::PT_FREE, AnyFlags()), (std::vector<double>{3}));

  // Each distance d becomes 10 - d and the order turns round: 5.00005 goes to 4.99995 and the free
  // point from 3 to 7, which puts it third.
  t->invert();
  EXPECT_EQ(distances(*t), (std::vector<double>{0, 10 - 5.00005, 7, 10}));
  EXPECT_EQ(t->positions()[2].m_type, VLT_TendonGeometry::PT_FREE) << "kinds go with their positions";
  // Every kind and any flags, and still the two ends remain.
  t->removePositions(VLT_TendonGeometry::PT_LAST, AnyFlags());
  EXPECT_EQ(distances(*t), (std::vector<double>{0, 10}));
}

TEST_F(TendonTest, WithoutTheEditorTheTendonIsNotErasedMovedNumberedOrGripped) {
  vlt::host::testing::TestDrawing drawing;
  const AcDbObjectId id = vlt::host::testing::addEntity(drawing.db(), tendonOf({10}));
  AcDbEntity* e = nullptr;
  ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForWrite), Acad::eOk);
  auto* t = VLT_TendonGeometry::cast(e);
  auto plugin = std::make_shared<ErasePlugin>();
  t->addPlugin(plugin);
  // No extension is set in this test, and without one the tendon refuses to be erased.
  EXPECT_EQ(t->erase(), Acad::eNotApplicable);
  EXPECT_FALSE(t->isErased());
  EXPECT_EQ(plugin->erases, 0) << "a refused erase tells no plug-in";
  // Reports success but moves nothing: the start is still at the origin.
  EXPECT_EQ(t->transformBy(AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0))), Acad::eOk);
  EXPECT_EQ(t->startPoint(), AcGePoint3d::kOrigin);
  EXPECT_EQ(t->setNumber(3), Acad::eNotImplementedYet);
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  // Answers eOk with no grips, where the support line answers eNotImplementedYet. A caller has to
  // check the length of the array and not just the status.
  EXPECT_EQ(t->getGripPoints(grips, modes, ids), Acad::eOk);
  EXPECT_EQ(grips.length(), 0);
  // Filled with distinct bytes, so that any write shows in the comparison; getClassID returns eOk
  // and leaves them alone.
  GUID given{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
  const GUID before = given;
  EXPECT_EQ(t->getClassID(&given), Acad::eOk);
  EXPECT_EQ(std::memcmp(&given, &before, sizeof given), 0);
  t->close();
}

TEST_F(TendonTest, WithTheEditorEditsAreRegisteredAsMoved) {
  // Declared before the drawing and so destroyed after it: the extension is still set while the
  // drawing and its tendon go.
  FakeEditor editor;
  vlt::host::testing::TestDrawing drawing;
  AcDbDatabase* db = &drawing.db();
  vlt::MovedElements::instance(db).clear();
  const AcDbObjectId id = vlt::host::testing::addEntity(drawing.db(), tendonOf({10}));
  AcDbEntity* e = nullptr;
  ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForWrite), Acad::eOk);
  auto* t = VLT_TendonGeometry::cast(e);
  for (double d : {3.0, 7.0, 8.0}) t->addPositionAt(at(d));
  // Dragging the end back to 6 takes the positions beyond it away.
  AcDbIntArray end;
  // Grip 1 is the end. Moved by -4 it goes from 10 to 6, so the positions at 7 and 8 would lie off
  // the curve and are dropped, while 3 stays.
  end.append(1);
  EXPECT_EQ(t->moveGripPointsAt(end, AcGeVector3d(-4, 0, 0)), Acad::eOk);
  EXPECT_EQ(distances(*t), (std::vector<double>{0, 3, 6}));
  EXPECT_EQ(vlt::MovedElements::instance(db).getAllMovedElements().count(id), 1u);

  // A position's own grip moves it along the curve.
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  t->getGripPoints(grips, modes, ids);
  ASSERT_EQ(grips.length(), 3) << "start, end and the position at 3";
  AcDbIntArray third;
  // The two ends come first, so index 2 is the position at 3, and a move by 1 along the line takes
  // it to 4.
  third.append(2);
  t->moveGripPointsAt(third, AcGeVector3d(1, 0, 0));
  EXPECT_EQ(distances(*t), (std::vector<double>{0, 4, 6}));

  // The grip edits have already registered the tendon; without this the count below would prove
  // nothing about transformBy.
  vlt::MovedElements::instance(db).clear();
  EXPECT_EQ(t->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 2, 0))), Acad::eOk);
  EXPECT_EQ(t->startPoint(), AcGePoint3d(0, 2, 0));
  EXPECT_EQ(vlt::MovedElements::instance(db).getAllMovedElements().count(id), 1u);

  GUID given{};
  t->getClassID(&given);
  EXPECT_EQ(given.Data1, 0x0649713Bu);

  auto plugin = std::make_shared<ErasePlugin>();
  t->addPlugin(plugin);
  EXPECT_EQ(t->erase(), Acad::eOk);
  EXPECT_TRUE(t->isErased());
  EXPECT_EQ(editor.erased, 1);
  // Read before the unerase below, which may reach the plug-in as well.
  EXPECT_EQ(plugin->erases, 1);
  // The tendon is still open, so the pointer can be used after the erase. Passing false brings the
  // tendon back and gives the other notice.
  EXPECT_EQ(t->erase(false), Acad::eOk);
  EXPECT_EQ(editor.unerased, 1);
  t->close();
}

TEST_F(TendonTest, AClonedTendonDropsItsDetectedHighPointsAndIsRegistered) {
  vlt::host::testing::TestDrawing drawing;
  AcDbDatabase* db = &drawing.db();
  VLT_TendonGeometry* source = tendonOf({10});
  // Only a high point that is also flagged PF_AUTO is dropped from a clone. The one at 3 is both;
  // the one at 5 lacks the flag and the one at 7 is of another kind, so those two stay, as do the
  // ends.
  source->addPositionAt(at(3, VLT_TendonGeometry::PT_HP, VLT_TendonGeometry::PF_AUTO));
  source->addPositionAt(at(5, VLT_TendonGeometry::PT_HP, 0));
  source->addPositionAt(at(7, VLT_TendonGeometry::PT_POINT, VLT_TendonGeometry::PF_AUTO));
  const std::uint8_t bytes[4] = {1, 2, 3, 4};
  source->setStressingTechnique(vlt::Blob(bytes, 4));
  const AcDbObjectId id = vlt::host::testing::addEntity(drawing.db(), source);
  // Adding the source may have registered it, so the list is emptied before the clone is made.
  vlt::MovedElements::instance(db).clear();
  AcDbEntity* e = nullptr;
  ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
  AcDbBlockTableRecord* space = nullptr;
  // The owner has to be open for write, since the clone is appended to it.
  ASSERT_EQ(acdbOpenObject(space, e->ownerId(), AcDb::kForWrite), Acad::eOk);
  AcDbIdMapping map;
  map.setDestDb(db);
  AcDbObject* clone = nullptr;
  ASSERT_EQ(e->deepClone(space, clone, map, Adesk::kTrue), Acad::eOk);
  auto* copy = VLT_TendonGeometry::cast(clone);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(distances(*copy), (std::vector<double>{0, 5, 7, 10}));
  EXPECT_EQ(copy->getStressingTechnique().size(), 4u);
  EXPECT_EQ(vlt::MovedElements::instance(db).getAllMovedElements().count(copy->objectId()), 1u);
  clone->close();
  space->close();
  e->close();
}

TEST_F(TendonTest, StressingTechniqueNumbersGoIntoBlocksLargeEnough) {
  // Bytes 8 to 11 take the number 7 of the record; a block too short for
  // them is left as it is, and an empty one stays empty.
  for (std::uint32_t size : {16u, 12u, 8u, 0u}) {
    SCOPED_TRACE(size);
    std::vector<std::uint8_t> bytes(size);
    // No byte starts out as 7 or 0 (bytes 8 to 11 begin as 0xA8 to 0xAB), so each byte overwritten
    // by the number can be told from one left alone.
    for (std::uint32_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(0xA0 + i);
    VLT_TendonGeometry t;
    ASSERT_EQ(t.dwgInFields(tendonRecord(1, 4, VLT_TendonGeometry::kMagic, 1, 7, bytes).get()), Acad::eOk);
    const vlt::Blob& got = t.getStressingTechnique();
    ASSERT_EQ(got.size(), size);
    for (std::uint32_t i = 0; i < size; ++i) {
      const bool numberByte = size >= 12 && i >= 8 && i < 12;
      // The number is stored with its low byte first: 7, 0, 0, 0.
      EXPECT_EQ(got.data()[i], numberByte ? (i == 8 ? 7 : 0) : bytes[i]) << i;
    }
  }
  FakeEditor editor;
  VLT_TendonGeometry t;
  // The tendon passes the request to the extension and returns its answer without storing the
  // number itself.
  EXPECT_EQ(t.setNumber(9), Acad::eOk);
  EXPECT_EQ(editor.requested, 9);
  EXPECT_EQ(t.getNumber(), 0) << "the editor stores it";
}

TEST_F(TendonTest, FieldPositionsCountHighPointsAndSegments) {
  // Geometrical field positions count segments from 1, with the fraction inside a segment after
  // the point. For lengths 4 and 6, 2.5 is the middle of the second segment: 4 + 0.5 * 6 = 7. The
  // end of the curve is 3.0.
  std::unique_ptr<VLT_TendonGeometry> t(tendonOf({4, 6}));
  EXPECT_DOUBLE_EQ(t->getPositionForGeometricalFieldPosition(2.5), 7.0);
  EXPECT_DOUBLE_EQ(t->getGeometricalFieldPositionAt(7), 2.5);
  EXPECT_DOUBLE_EQ(t->getGeometricalFieldPositionAt(10), 3.0);
  EXPECT_DOUBLE_EQ(t->getPositionForGeometricalFieldPosition(3), 10.0) << "the end of the last segment";
  {
    AssertRecorder asserts;
    // Counting starts at 1, so 0.5 lies before the curve. Each distance that cannot be found gives
    // -1 and one report.
    EXPECT_EQ(t->getPositionForGeometricalFieldPosition(0.5), -1.0);
    // A fraction beyond the last segment lies past the curve.
    EXPECT_EQ(t->getPositionForGeometricalFieldPosition(3.5), -1.0);
    EXPECT_EQ(t->getPositionForGeometricalFieldPosition(4), -1.0);
    EXPECT_EQ(asserts.count(), 3u);
  }
  // A tendon without a curve has no segment to count and gives -1 as well.
  EXPECT_EQ(VLT_TendonGeometry().getGeometricalFieldPositionAt(1), -1.0);

  std::unique_ptr<VLT_TendonGeometry> fields(tendonOf({20}));
  // Field positions count the start, the high points and the end: 0 is 1, 10 is 2 and 20 is 3. The
  // plain point at 4 does not count, so 1.5 lies halfway between 0 and 10, at 5.
  fields->addPositionAt(at(10, VLT_TendonGeometry::PT_HP));
  fields->addPositionAt(at(4, VLT_TendonGeometry::PT_POINT));
  EXPECT_DOUBLE_EQ(fields->getPositionForFieldPosition(2), 10);
  EXPECT_DOUBLE_EQ(fields->getPositionForFieldPosition(3), 20);
  // There are only three field positions, so 4 has no distance and gives -1.
  EXPECT_DOUBLE_EQ(fields->getPositionForFieldPosition(4), -1);
  EXPECT_DOUBLE_EQ(fields->getPositionForFieldPosition(1.5), 5);
  EXPECT_DOUBLE_EQ(fields->getFieldPositionAt(0), 1);
  EXPECT_DOUBLE_EQ(fields->getFieldPositionAt(5), 1.5);
  // Halfway between the high point at 10 and the end at 20: 2 + 5 / 10 = 2.5.
  EXPECT_DOUBLE_EQ(fields->getFieldPositionAt(15), 2.5);
  EXPECT_DOUBLE_EQ(fields->getFieldPositionAt(10), 2);
  EXPECT_DOUBLE_EQ(fields->getFieldPositionAt(25), 3) << "beyond every position: the count";
}

TEST_F(TendonTest, GoesThroughEveryFilingPath) {
  ObjectCase<VLT_TendonGeometry> c;
  c.make = [] {
    VLT_TendonGeometry* t = tendonOf({4, 6});
    t->addPositionAt(at(3, VLT_TendonGeometry::PT_HP, 0));
    // Two flags together, one of them a further bit, so that filing has to keep the whole number
    // and not just one known flag.
    Point free = at(7, VLT_TendonGeometry::PT_FREE, VLT_TendonGeometry::PF_HIDDEN | 0x40);
    free.m_value = 2.5;
    t->addPositionAt(free);
    const std::uint8_t bytes[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    t->setStressingTechnique(vlt::Blob(bytes, 16));
    // A new tendon detects its positions, so false is the setting that would get lost unnoticed if
    // it were not filed.
    t->setAutoDetectPositions(false);
    return t;
  };
  c.expectEqual = [](const VLT_TendonGeometry& want, const VLT_TendonGeometry& got) {
    expectSameCurve(want.curve(), got.curve());
    // Asserted and not just expected, because the loop below indexes both lists by the size of
    // one.
    ASSERT_EQ(got.positions().size(), want.positions().size());
    for (std::size_t i = 0; i < want.positions().size(); ++i) {
      const Point& w = want.positions()[i];
      const Point& g = got.positions()[i];
      EXPECT_DOUBLE_EQ(g.m_position, w.m_position);
      EXPECT_EQ(g.m_type, w.m_type);
      EXPECT_EQ(g.m_alignment, w.m_alignment);
      EXPECT_EQ(g.m_value, w.m_value);
      EXPECT_EQ(g.m_flags, w.m_flags);
    }
    EXPECT_TRUE(got.getStressingTechnique() == want.getStressingTechnique());
    EXPECT_EQ(got.geometryFlags(), want.geometryFlags());
  };
  // Adds a position, so the changed tendon differs from the one made in the length of its list.
  c.change = [](VLT_TendonGeometry& t) { t.addPositionAt(at(5)); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(TendonTest, StoredRecordsReadAndNewerOnesAreRefused) {
  // Versions 1 and 2 store no flags and read as PF_AUTO; from 3 on the stored PF_HIDDEN comes
  // back.
  for (Adesk::Int32 pv : {1, 2, 3, 4}) {
    SCOPED_TRACE(pv);
    VLT_TendonGeometry t;
    ASSERT_EQ(t.dwgInFields(tendonRecord(1, pv, VLT_TendonGeometry::kMagic).get()), Acad::eOk);
    EXPECT_EQ(t.getNumber(), 5);
    // The record holds one position, at 2, on a curve of length 10. Reading takes the list as it
    // is stored and does not add the ends.
    ASSERT_EQ(t.positions().size(), 1u);
    EXPECT_EQ(t.positions()[0].m_flags, pv >= 3 ? VLT_TendonGeometry::PF_HIDDEN : VLT_TendonGeometry::PF_AUTO);
    EXPECT_TRUE(t.positions()[0].m_sourceId.isNull());
  }
  {
    AssertRecorder asserts;
    VLT_TendonGeometry t;
    EXPECT_EQ(t.dwgInFields(tendonRecord(1, 4, 12345).get()), Acad::eOk) << "a wrong end marker is taken";
    EXPECT_EQ(asserts.count("magicNo == kMagic"), 1u);
  }
  // A position's type and alignment beyond their ranges: reported and kept.
  for (const auto& [type, alignment] : {std::pair{1, 0}, std::pair{2, 2}, std::pair{3, 0}, std::pair{1, 3}, std::pair{7, 5}}) {
    // The pairs lie on both sides of each limit. Type and alignment are checked separately, so 7
    // with 5 gives one report of each kind.
    SCOPED_TRACE(::testing::Message() << type << " " << alignment);
    AssertRecorder asserts;
    VLT_TendonGeometry t;
    ASSERT_EQ(t.dwgInFields(tendonRecord(1, 4, VLT_TendonGeometry::kMagic, 1, 5, {}, type, alignment).get()),
              Acad::eOk);
    ASSERT_EQ(t.positions().size(), 1u);
    EXPECT_EQ(t.positions()[0].m_type, type);
    EXPECT_EQ(t.positions()[0].m_alignment, alignment);
    EXPECT_EQ(asserts.count("type < PT_LAST"), type >= VLT_TendonGeometry::PT_LAST ? 1u : 0u);
    EXPECT_EQ(asserts.count("tmp < PA_LAST"), alignment >= VLT_TendonGeometry::PA_LAST ? 1u : 0u);
  }
  VLT_TendonGeometry t;
  const std::uint8_t bytes[4] = {1, 2, 3, 4};
  // Put in before the read, so that the emptied block shows how far a refused read has already
  // changed the tendon. After a failure the old content cannot be counted on.
  t.setStressingTechnique(vlt::Blob(bytes, 4));
  EXPECT_EQ(t.dwgInFields(tendonRecord(2, 4, VLT_TendonGeometry::kMagic).get()), k301);
  EXPECT_TRUE(t.getStressingTechnique().empty()) << "emptied before the version is read";
  // Position version 5 is refused like a newer record, although the record's own version is
  // accepted.
  EXPECT_EQ(VLT_TendonGeometry().dwgInFields(tendonRecord(1, 5, VLT_TendonGeometry::kMagic).get()), k301);
  // The record claims a million positions and holds one, so reading must end with an error; which
  // one is left open here.
  EXPECT_NE(VLT_TendonGeometry().dwgInFields(tendonRecord(1, 4, VLT_TendonGeometry::kMagic, 1000000).get()),
            Acad::eOk)
      << "a position count beyond the data left";
}

TEST_F(TendonTest, DxfWithoutItsFormReadsAsANewTendon) {
  std::unique_ptr<VLT_TendonGeometry> source(tendonOf({10}));
  source->addPositionAt(at(4));
  std::vector<DxfItem> items = dxfItemsOf(*source);
  const std::size_t at = markerAt(items, L"VLT_TendonGeometry");
  // Makes sure that the marker was found and that the resize cuts something off. The marker itself
  // goes too, so the tendon's own part is missing as a whole.
  ASSERT_LT(at, items.size());
  items.resize(at);
  // Starts with another length and an extra position. Afterwards the curve is the record's, of
  // length 10, and the position at 3 has given way to the two ends.
  std::unique_ptr<VLT_TendonGeometry> read(tendonOf({20}));
  // The local variable `at` hides the helper of that name, hence the qualified call.
  read->addPositionAt(::vlt::loads::test::tendongeometry_test::at(3));
  EXPECT_EQ(read->dxfInFields(dxfReading(items).get()), Acad::eOk);
  EXPECT_EQ(read->curve().size(), 1u) << "the curve entity's part was there";
  EXPECT_EQ(distances(*read), (std::vector<double>{0, 10}));
}

TEST_F(TendonTest, ARecordWithoutAStressingTechniqueEmptiesTheOneHeldInBothForms) {
  // The source has no stressing technique, while each tendon that reads holds four bytes
  // beforehand. A reader that skipped an empty block would keep them.
  std::unique_ptr<VLT_TendonGeometry> source(tendonOf({10}));
  const std::uint8_t bytes[4] = {1, 2, 3, 4};
  for (const bool dxf : {false, true}) {
    SCOPED_TRACE(dxf ? "DXF" : "binary");
    std::unique_ptr<VLT_TendonGeometry> read(tendonOf({20}));
    read->setStressingTechnique(vlt::Blob(bytes, 4));
    if (dxf) {
      ASSERT_EQ(read->dxfInFields(dxfReading(dxfItemsOf(*source)).get()), Acad::eOk);
    } else {
      BinaryDwgFiler written;
      ASSERT_EQ(source->dwgOutFields(&written), Acad::eOk);
      // A second filer over the written data and its references reads from the beginning.
      BinaryDwgFiler in(written.data(), written.references());
      ASSERT_EQ(read->dwgInFields(&in), Acad::eOk);
    }
    EXPECT_TRUE(read->getStressingTechnique().empty()) << "the block of the record read, not the one before";
  }
}

TEST_F(TendonTest, DrawsItsCurveSymbolsAndNumberUnderTheirMarkers) {
  std::unique_ptr<VLT_TendonGeometry> t(tendonOf({10}));
  t->addPositionAt(at(3, VLT_TendonGeometry::PT_HP));
  t->addPositionAt(at(5, VLT_TendonGeometry::PT_FREE, VLT_TendonGeometry::PF_HIDDEN));
  t->addPositionAt(at(7, VLT_TendonGeometry::PT_FREE));
  Drawn drawn;
  // Passed to drawTendon directly, so the tendon can be drawn without belonging to a drawing.
  vlt::System system;
  {
    vlt::AcadWorldDraw wd(drawn.display.worldDraw());
    vlt::drawTendon(*t, wd, system);
  }
  // For the positions between the ends, the marker is 2 + 2 * index in the sorted list: 3 has
  // index 1 and marker 4, 5 has marker 6, and 7 has marker 8. A hidden position uses up its
  // marker, so the ones after it do not move.
  const auto& scene = drawn.display.scene();
  // Start (2), positions 0, 3, 5, 7, 10 (markers 3 to 9, the hidden one
  // drawing nothing under 6), end (11), arrow and number (12).
  EXPECT_EQ(scene.withMarker(0).size(), 1u) << "the line";
  EXPECT_EQ(scene.withMarker(2).size(), 2u) << "the start's bow-tie";
  EXPECT_EQ(scene.withMarker(4).size(), 2u) << "the high point at 3";
  EXPECT_EQ(scene.withMarker(6).size(), 0u) << "the hidden position";
  EXPECT_EQ(scene.withMarker(8).size(), 2u) << "the free point at 7";
  EXPECT_EQ(scene.withMarker(11).size(), 2u) << "the end's bow-tie";
  const auto last = scene.withMarker(12);
  ASSERT_EQ(last.size(), 3u) << "the arrow's line and head and the number";
  EXPECT_EQ(last[2]->kind, Kind::kText);
  // No number was ever stored, so the text is that of a new tendon.
  EXPECT_EQ(last[2]->text(), L"0");
  for (const auto* p : scene.withMarker(8)) {
    EXPECT_EQ(p->kind, Kind::kPolygon);
    EXPECT_TRUE(p->traits.hasTrueColor);
    EXPECT_EQ(p->traits.rgb, 0x00C864u);
  }
}

TEST_F(TendonTest, WithoutAnAnalysisSystemTheTendonDrawsNothing) {
  Drawn drawn;
  const AcDbObjectId id = vlt::host::testing::addEntity(drawn.drawing.db(), tendonOf({10}));
  AcDbEntity* e = nullptr;
  ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
  // Drawn through the drawing, which has no analysis system here, and not through drawTendon with
  // a system of its own. Not even the curve appears, whereas the support line still draws its
  // curve in this situation.
  drawn.display.draw(e, id);
  EXPECT_TRUE(drawn.display.scene().primitives().empty());
  e->close();
}

// An editor that grants the numbering stores the number on the tendon.
struct NumberingEditor : FakeEditor {
  // storeNumber comes from the extension's base class; this is the way a granted number gets onto
  // the tendon.
  Acad::ErrorStatus setNumberRequest(VLT_TendonGeometry* tendon, long n) override {
    requested = n;
    return storeNumber(tendon, n);
  }
};

TEST_F(TendonTest, AnEditorGrantingTheNumberStoresIt) {
  std::unique_ptr<VLT_TendonGeometry> t(tendonOf({10}));
  {
    // The editor is gone before the number is read, which shows that the tendon itself holds it.
    NumberingEditor editor;
    EXPECT_EQ(t->setNumber(12), Acad::eOk);
    EXPECT_EQ(editor.requested, 12);
  }
  EXPECT_EQ(t->getNumber(), 12);
}

}  // namespace
}  // namespace vlt::loads::test::tendongeometry_test
