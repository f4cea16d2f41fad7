// The volume load: its stored versions, the newer one refused, any end
// marker taken, a reference count beyond the data; the direction codes in
// the axes of a system and without one; the symbol with and without a
// system; grips, stretching, transformation and the load-point interface.
#include "loads_fixture.h"

#include "display/display.h"
#include "display/scene.h"
#include "vlt_assert/recorder.h"
#include "vltdocument/system.h"
#include "vltgeometry/acaddraw.h"
#include "vltloads/freevolumeload.h"
#include "volume/volumesymbol.h"

#include "db/dbapserv.h"
#include "db/dbents.h"
#include "db/testing/drawings.h"
#include "ge/matrix3d.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vlt::loads::test::volume_test {
namespace {

using vlt::display::Kind;
using vlt::smartassert::testing::AssertRecorder;
using Direction = VLT_CPLFreeVolumeLoad::IncrementDirection;

// Feeds hand-made records, drawings and settings to the volume load and its symbol functions and
// checks what comes out. For DWG input, volumePart writes the class's own fields and recordWith
// joins them with the base fields, so one version, count or marker can be varied at a time; DXF
// input comes from a load written out and then edited item by item. The drawing tests use Drawn,
// whose display records primitives to be counted by kind. The direction is stored as a code, which
// becomes a vector through the axes of a system, or z when there is none.
constexpr Acad::ErrorStatus k301 = Acad::eMakeMeProxy;

class VolumeTest : public LoadsTest {};

// The volume load's own part of `version` with `refs` entries (the count
// written as `count` when given).
std::function<void(AcDbDwgFiler&)> volumePart(int version, std::vector<Adesk::Int32> refs, Adesk::Int32 marker,
                                              std::optional<Adesk::Int32> count = std::nullopt) {
  // Captures by copy, because the function returned runs after volumePart's own arguments are
  // gone.
  return [=](AcDbDwgFiler& f) {
    // The order of the writes is the stored layout and must match what dwgInFields reads: version,
    // load type, value at the reference point, increment, reference point, direction code,
    // reference type, counted list, a one-byte chunk and the end marker. The numbers differ from
    // each other so that swapped fields show up in the reading test.
    f.writeInt32(version);
    f.writeInt32(31);
    f.writeDouble(2.5);
    f.writeDouble(-0.5);
    f.writePoint3d(AcGePoint3d(1, 2, 3));
    f.writeInt32(4);
    f.writeInt32(77);
    // A given count replaces the true one without changing the entries that follow, which is how a
    // record lies about its length.
    f.writeInt32(count.value_or(static_cast<Adesk::Int32>(refs.size())));
    for (Adesk::Int32 r : refs) f.writeInt32(r);
    const char byte = 0;
    f.writeBChunk(ads_binary{1, const_cast<char*>(&byte)});
    f.writeInt32(marker);
  };
}

TEST_F(VolumeTest, StoredVersionsReadAlikeAndNewerOnesAreRefused) {
  for (int version : {1, 2}) {
    for (Adesk::Int32 marker : {VLT_CPLFreeVolumeLoad::rEvezOdade, Adesk::Int32{5}}) {
      SCOPED_TRACE(version);
      VLT_CPLFreeVolumeLoad load;
      // Four old entries against two stored ones: if reading appended to the list or overwrote it
      // in place, the result would not be {3, 5}.
      load.setRefList({9, 9, 9, 9});
      auto filer = recordWith(load, 8, BaseFields{}, volumePart(version, {3, 5}, marker));
      ASSERT_EQ(load.dwgInFields(filer.get()), Acad::eOk);
      EXPECT_EQ(load.getLoadType(), 31) << "the own part's type wins";
      EXPECT_EQ(load.getRefType(), 77);
      EXPECT_EQ(load.getLoadValueAtReferencePoint(), 2.5) << "no value converted";
      EXPECT_EQ(load.getIncrementValue(), -0.5);
      EXPECT_EQ(load.getReferencePoint(), AcGePoint3d(1, 2, 3));
      // The stored code 4 is the minus y direction.
      EXPECT_EQ(load.getIncrementDirection(), Direction::kMinusY);
      EXPECT_EQ(load.getRefList(), (std::vector<Adesk::Int32>{3, 5})) << "the list is emptied first";
    }
  }
  VLT_CPLFreeVolumeLoad load;
  // 3 is the first version above the two accepted ones; the rest of the record is well formed.
  auto filer = recordWith(load, 8, BaseFields{}, volumePart(3, {3}, VLT_CPLFreeVolumeLoad::rEvezOdade));
  EXPECT_EQ(load.dwgInFields(filer.get()), k301);
  // The own part has the accepted version 2 here, so the refusal can come only from the 9 given
  // for the base, where 8 was read above.
  auto newerBase = recordWith(load, 9, BaseFields{}, volumePart(2, {3}, VLT_CPLFreeVolumeLoad::rEvezOdade));
  EXPECT_EQ(load.dwgInFields(newerBase.get()), k301);
}

TEST_F(VolumeTest, AReferenceCountBeyondTheDataLeftFailsWithoutReadingIt) {
  AssertRecorder asserts;
  // One entry is really stored. The negative count must not turn into a huge unsigned one, and a
  // billion entries would take about 4 GB if space were reserved before comparing the count with
  // the data left. The exact error code is left open; the list has to stay empty.
  for (Adesk::Int32 count : {Adesk::Int32{-2}, Adesk::Int32{1000000000}}) {
    VLT_CPLFreeVolumeLoad load;
    auto filer = recordWith(load, 8, BaseFields{}, volumePart(2, {1}, 0, count));
    EXPECT_NE(load.dwgInFields(filer.get()), Acad::eOk);
    EXPECT_TRUE(load.getRefList().empty());
  }
}

TEST_F(VolumeTest, DxfReadsTheRecordByPositionAndRefusesNewerVersions) {
  VLT_CPLFreeVolumeLoad written;
  written.setRefList({6, 7, 8});
  written.setIncrementDirection(Direction::kPlusZ);
  std::vector<DxfItem> items = dxfItemsOf(written);
  const std::size_t at = markerAt(items, VLT_CPLFreeVolumeLoad::kDXFNAME);
  // The item after the class marker holds the version and is replaced below, so it has to exist.
  ASSERT_LT(at + 1, items.size());
  EXPECT_EQ(items.back().code, 90);
  {
    VLT_CPLFreeVolumeLoad read;
    ASSERT_EQ(read.dxfInFields(dxfReading(items).get()), Acad::eOk);
    EXPECT_EQ(read.getRefList(), written.getRefList());
    EXPECT_EQ(read.getIncrementDirection(), Direction::kPlusZ);
  }
  // Besides the newer version 3, a negative one is refused with the same status.
  for (Adesk::Int32 version : {3, -1}) {
    std::vector<DxfItem> newer = items;
    newer[at + 1] = DxfItem::makeInteger(90, version);
    EXPECT_EQ(VLT_CPLFreeVolumeLoad().dxfInFields(dxfReading(newer).get()), k301);
  }
  // Cuts off the marker and everything behind it, leaving the items ahead of this class's part.
  // The missing marker is reported as a bad sequence and not as a newer version.
  items.resize(at);
  EXPECT_EQ(VLT_CPLFreeVolumeLoad().dxfInFields(dxfReading(items).get()), Acad::eBadDxfSequence);
}

TEST_F(VolumeTest, DirectionsFollowTheSystemsAxes) {
  vlt::System system;
  const AcGeVector3d x = AcGeVector3d::kXAxis, y = AcGeVector3d::kYAxis, z = AcGeVector3d::kZAxis;
  // Codes 1 to 6 run through x, y and z, plus before minus. 0, 7 and -4 lie outside that range and
  // fall back to z.
  const std::vector<std::pair<Adesk::Int32, AcGeVector3d>> table = {{0, z},  {1, x},  {2, -x}, {3, y},
                                                                    {4, -y}, {5, z}, {6, -z}, {7, z},
                                                                    {-4, z}};
  for (const auto& [code, want] : table) {
    SCOPED_TRACE(code);
    EXPECT_EQ(incrementDirection(&system, code), want);
    // Without a system even a valid code gives z, so code 2 yields z here and -x above.
    EXPECT_EQ(incrementDirection(nullptr, code), z);
  }
  EXPECT_DOUBLE_EQ(volumeSymbolLength(&system), 10.0);
}

// The symbol drawn into a recording display.
struct Drawn {
  // Has to stay ahead of the display, which is built from this drawing's database: members are
  // initialised in order of declaration and destroyed in reverse.
  vlt::host::testing::TestDrawing drawing;
  vlt::display::Display display{&drawing.db()};
  std::size_t count(Kind kind) const {
    std::size_t n = 0;
    for (const auto& p : display.scene().primitives()) n += p.kind == kind ? 1 : 0;
    return n;
  }
};

TEST_F(VolumeTest, WithoutASystemTheSymbolStandsTenUnitsUpWithoutArrowHead) {
  Drawn drawn;
  auto* load = new VLT_CPLFreeVolumeLoad();
  load->setReferencePoint(AcGePoint3d(1, 1, 0));
  // Minus x is chosen because it differs from the z fallback, so the checks below show that the
  // code is ignored when no system is found.
  load->setIncrementDirection(Direction::kMinusX);
  load->setLoadValueAtReferencePoint(4.0);
  const AcDbObjectId id = vlt::host::testing::addEntity(drawn.drawing.db(), load);
  // The load now belongs to the database, so it is opened through its id for drawing and closed at
  // the end, not deleted.
  ASSERT_EQ(acdbOpenObject(load, id, AcDb::kForRead), Acad::eOk);
  AssertRecorder asserts;
  drawn.display.draw(load, id);
  EXPECT_GE(asserts.count("system"), 1u);
  EXPECT_EQ(load->getIncrementDirectionVector(), AcGeVector3d::kZAxis);
  ASSERT_EQ(drawn.count(Kind::kCircle), 1u);
  const auto& prims = drawn.display.scene().primitives();
  const auto circle = std::find_if(prims.begin(), prims.end(), [](const auto& p) { return p.kind == Kind::kCircle; });
  // The symbol starts at (1, 1, 0) and runs 10 units along z, which puts the circle's centre at
  // (1, 1, 10). Its radius equals that length.
  EXPECT_EQ(circle->center(), AcGePoint3d(1, 1, 10));
  EXPECT_DOUBLE_EQ(circle->radius(), 10.0);
  EXPECT_EQ(drawn.count(Kind::kPolyline), 7u) << "the axis and six lines of the cone";
  EXPECT_EQ(drawn.count(Kind::kPolygon), 0u) << "no arrow head";
  load->close();
}

TEST_F(VolumeTest, WithASystemTheConeEndsOnItsCircleAndCarriesAnArrowHead) {
  Drawn drawn;
  vlt::System system;
  system.visSettings().setSize(2, 0.2);
  {
    vlt::AcadWorldDraw wd(drawn.display.worldDraw());
    EXPECT_TRUE(drawVolumeSymbol(wd, &system, AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis, 1.0));
  }
  EXPECT_EQ(drawn.count(Kind::kCircle), 1u);
  EXPECT_GE(drawn.count(Kind::kPolygon), 1u) << "the arrow head";
  std::size_t onCircle = 0;
  for (const auto& p : drawn.display.scene().primitives()) {
    if (p.kind != Kind::kPolyline || p.points.size() != 2) continue;
    // With a length of 10 along x the circle's centre is (10, 0, 0). A line ends on the circle if
    // its second point is 10 away from the centre and has no x offset from it. The axis, ending at
    // the centre itself, has distance 0 and is not counted, which leaves the six lines of the
    // cone.
    const AcGeVector3d r = p.points[1] - AcGePoint3d(10, 0, 0);
    if (std::abs(r.length() - 10.0) < 1e-9 && std::abs(r.x) < 1e-9) ++onCircle;
  }
  EXPECT_EQ(onCircle, 6u);
}

TEST_F(VolumeTest, GripsStretchingAndTransformationMoveTheReferencePointOnly) {
  VLT_CPLFreeVolumeLoad load;
  load.setReferencePoint(AcGePoint3d(1, 0, 0));
  load.setIncrementDirection(Direction::kPlusX);
  AcGePoint3dArray points;
  AcDbIntArray modes, ids;
  ASSERT_EQ(load.getGripPoints(points, modes, ids), Acad::eOk);
  ASSERT_EQ(points.length(), 1);
  EXPECT_EQ(points[0], AcGePoint3d(1, 0, 0));
  AcDbIntArray two;
  two.append(0);
  two.append(1);
  // There is one grip, so two indices are refused and the point stays where it was.
  EXPECT_EQ(load.moveGripPointsAt(two, AcGeVector3d(1, 1, 1)), Acad::eNotApplicable);
  EXPECT_EQ(load.getReferencePoint(), AcGePoint3d(1, 0, 0));
  AcDbIntArray one;
  // 42 is no index of an existing grip, yet the move succeeds: the number of indices counts, not
  // their value.
  one.append(42);
  EXPECT_EQ(load.moveGripPointsAt(one, AcGeVector3d(0, 1, 0)), Acad::eOk);
  EXPECT_EQ(load.moveStretchPointsAt(one, AcGeVector3d(0, 0, 1)), Acad::eOk);
  // (1, 0, 0) moved by (0, 1, 0) as a grip and by (0, 0, 1) as a stretch point.
  EXPECT_EQ(load.getReferencePoint(), AcGePoint3d(1, 1, 1));
  ASSERT_EQ(load.transformBy(AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin)),
            Acad::eOk);
  // A quarter turn about z takes (1, 1, 1) to (-1, 1, 1). The comparison allows a tolerance
  // because the cosine of M_PI / 2 is not exactly zero. The direction code does not turn with the
  // point.
  EXPECT_TRUE(load.getReferencePoint().isEqualTo(AcGePoint3d(-1, 1, 1)));
  EXPECT_EQ(load.getIncrementDirection(), Direction::kPlusX);
}

TEST_F(VolumeTest, TheLoadPointInterfaceTakesTheFirstPointOnly) {
  VLT_CPLFreeVolumeLoad load;
  load.setLoadPntVec({{AcGePoint3d(1, 2, 3), 4}, {AcGePoint3d(5, 5, 5), 6}, {AcGePoint3d(7, 7, 7), 8}});
  // An empty vector changes nothing, so the point and value from the call before must survive.
  load.setLoadPntVec({});
  const std::vector<VLT_CLoadPnt> points = load.getLoadPntVec();
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0].m_ptPosition, AcGePoint3d(1, 2, 3));
  EXPECT_EQ(points[0].m_dLoadValue, 4.0);
  EXPECT_EQ(load.getLoadNature(), kVolumeLoad);
  VLT_CFreeSingleLoad single;
  single.setLoadCase(5);
  load.setRefList({1});
  // The source is another kind of load, so the load case comes across while the reference list set
  // just before stays. Between two volume loads, as below, the list and the reference point are
  // copied too.
  load.copyPropertiesFrom(&single);
  EXPECT_EQ(load.getLoadcase(), 5);
  EXPECT_EQ(load.getRefList(), (std::vector<Adesk::Int32>{1})) << "only the free-load fields";
  VLT_CPLFreeVolumeLoad other;
  other.copyPropertiesFrom(&load);
  EXPECT_EQ(other.getRefList(), load.getRefList());
  EXPECT_EQ(other.getReferencePoint(), load.getReferencePoint());
}

}  // namespace
}  // namespace vlt::loads::test::volume_test
