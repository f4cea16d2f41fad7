// The placement plug-in: its values and their defaults, the work plane from
// the editor extension, its block of every version with the rules for older
// ones, and what it does to its point (erase, no clone, no transform).
#include "fixture.h"

#include "db/dbents.h"

#include <cstring>

namespace vlt::test::placement_test {
namespace {

using P = Plugin_Axis_Placement;
using vlt::be::VLT_BEPoint;
using vlt::kit::ItemWriter;

class PlacementTest : public AxisTest {};

// A legacy placement record of 188 bytes.
std::vector<std::uint8_t> legacyRecord(float s, float gravity, float x, float y, float z, std::int32_t type) {
  std::vector<std::uint8_t> b(188, 0);
  std::memcpy(b.data() + 8, &type, 4);
  std::memcpy(b.data() + 64, &s, 4);
  std::memcpy(b.data() + 76, &gravity, 4);
  std::memcpy(b.data() + 80, &x, 4);
  std::memcpy(b.data() + 84, &y, 4);
  std::memcpy(b.data() + 88, &z, 4);
  return b;
}

void writeBytes(ItemWriter& items, const std::vector<std::uint8_t>& b) {
  // The data pointer of an empty vector is unspecified, so a missing record is written as null
  // with length 0, the same way a new placement files it.
  items.writeBytes(b.empty() ? nullptr : b.data(), static_cast<std::uint32_t>(b.size()));
}

// The getters answer a default for a missing key; this tells a value that is absent from one
// stored as 0.
bool has(const P& p, const char* key) { return static_cast<bool>(p.properties().get_child_optional(key)); }
// Reads the stored value without a getter, so a missing key is not hidden by a default; a value of
// another type makes the cast throw.
double valueOf(const P& p, const char* key) { return boost::any_cast<double>(p.properties().get_child(key).data()); }

TEST_F(PlacementTest, ANewPlacementHasItsDefaultsAndFilesVersionFiveEmpty) {
  P p;
  EXPECT_TRUE(p.getAxis().isNull());
  EXPECT_EQ(p.getS(), 0.0);
  EXPECT_EQ(p.rotationAroundLocalX(), 0.0);
  EXPECT_EQ(p.rotationAroundLocalY(), 0.0);
  EXPECT_EQ(p.rotationAroundLocalZ(), 0.0);
  EXPECT_FALSE(p.rotationAroundGravityDirection());
  EXPECT_TRUE(p.getWorkPlane() == AcGeMatrix3d::kIdentity);
  EXPECT_EQ(p.pluginId(), "vlt.axis_placement.1");
  // Defaults are not filed as values: the block is the version, a legacy record of length 0 and
  // the end word.
  const Saved want = block([](ItemWriter& items) {
    items.write(5u);
    items.writeBytes(nullptr, 0);
    // Written out instead of using the constant, so that changing the constant, and with it the
    // file format, fails here.
    items.write(0xAFFE0071u);
  });
  EXPECT_TRUE(saved(p) == want);
}

TEST_F(PlacementTest, SettersStoreTheirKeysAndTheGravityRotationCanGo) {
  P p;
  p.setRotationAroundLocalX(1.0);
  p.setRotationAroundLocalY(2.0);
  p.setRotationAroundLocalZ(3.0);
  p.setRotationAroundGravityDirection(true, 30.0);
  EXPECT_EQ(p.rotationAroundLocalX(), 1.0);
  EXPECT_EQ(p.rotationAroundLocalY(), 2.0);
  EXPECT_EQ(p.rotationAroundLocalZ(), 3.0);
  EXPECT_EQ(p.rotationAroundGravityDirection(), 30.0);
  // With the flag false the angle passed along is ignored and the key is removed, so "no rotation"
  // differs from a rotation of 0.
  p.setRotationAroundGravityDirection(false, 30.0);
  EXPECT_FALSE(p.rotationAroundGravityDirection());
  EXPECT_FALSE(has(p, "rot_gravdir_z"));
  const AcDbObjectId axis = addPrimaryAxis("A1");
  p.setAxis(axis);
  EXPECT_EQ(p.getAxis(), axis);
  // The stored type matters: the getter takes a soft pointer id, and a plain object id under this
  // key reads as absent, as the next test shows.
  EXPECT_EQ(p.properties().get_child("axis_id").data().type(), typeid(AcDbSoftPointerId));
}

// A damaged drawing's value of another type reads as absent, reported.
TEST_F(PlacementTest, AValueOfAnotherTypeReadsAsAbsent) {
  P p;
  vlt::property_tree::ptree& t = p.properties(AcDb::kForWrite);
  // An integer where a double is expected is not converted, so the station reads 0 and not 7.
  t.put_child("s", vlt::property_tree::ptree(boost::any(7)));
  t.put_child("xform", vlt::property_tree::ptree(boost::any(1.0)));
  t.put_child("rot_gravdir_z", vlt::property_tree::ptree(boost::any(std::string("x"))));
  t.put_child("axis_id", vlt::property_tree::ptree(boost::any(AcDbObjectId())));
  EXPECT_EQ(p.getS(), 0.0);
  EXPECT_TRUE(p.getWorkPlane() == AcGeMatrix3d::kIdentity);
  EXPECT_FALSE(p.rotationAroundGravityDirection());
  EXPECT_TRUE(p.getAxis().isNull());
  // One report for each of the four getters called above.
  EXPECT_EQ(asserts.count("value of the expected type"), 4u);
}

TEST_F(PlacementTest, TheWorkPlaneComesFromTheEditorExtensionAndMovesThePoint) {
  const AcDbObjectId axis = addPrimaryAxis("A1");
  const AcDbObjectId point = addPlacement(axis, "P1", 0.0, nullptr, AcGePoint3d(1, 2, 3));
  {
    // Without the extension: stored, reported, nothing moves.
    auto opened = open<VLT_BEPoint>(point, AcDb::kForWrite);
    P* p = opened->findPlugin<P>();
    // The station is stored before the plane is asked for, so it is kept although no extension can
    // answer.
    p->setS(12.0);
    EXPECT_EQ(p->getS(), 12.0);
    EXPECT_EQ(asserts.count("VLT_TRASAL_Axis::s_pe"), 1u);
    EXPECT_TRUE(p->getWorkPlane() == AcGeMatrix3d::kIdentity);
    EXPECT_EQ(opened->getPosition(), AcGePoint3d(1, 2, 3));
  }
  InstalledAxisPE editor;
  // The rotation applies first and the shift after it, so the plane's origin is (12, 0, 0) and
  // that is where the point must go.
  editor.pe.workPlane = AcGeMatrix3d::translation(AcGeVector3d(12, 0, 0)) * AcGeMatrix3d::rotation(0.5, AcGeVector3d::kZAxis);
  {
    // Opened for write again in a new scope; the earlier opening has to be closed first.
    auto opened = open<VLT_BEPoint>(point, AcDb::kForWrite);
    P* p = opened->findPlugin<P>();
    p->setS(12.0);
    EXPECT_EQ(editor.pe.workPlanes, 1);
    EXPECT_TRUE(p->getWorkPlane() == editor.pe.workPlane);
    EXPECT_EQ(opened->getPosition(), AcGePoint3d(12, 0, 0));
  }
  {
    // An axis that is gone: reported, the stored plane answered.
    auto opened = open<VLT_BEPoint>(point, AcDb::kForWrite);
    P* p = opened->findPlugin<P>();
    // Changing the axis does not recompute by itself: the single "axis" report below comes from
    // the explicit call that follows.
    p->setAxis(AcDbObjectId::kNull);
    EXPECT_TRUE(p->recalcWorkPlane() == editor.pe.workPlane);
    EXPECT_EQ(asserts.count("axis"), 1u);
    EXPECT_EQ(editor.pe.workPlanes, 1);
  }
}

// Older blocks carry the values themselves; before version 3 they come
// from the legacy record, with the gravity rotation only beyond ε.
TEST_F(PlacementTest, OlderBlocksMoveTheirValuesIntoTheProperties) {
  const AcDbObjectId axis = addPrimaryAxis("A1");
  const AcGeMatrix3d plane = AcGeMatrix3d::translation(AcGeVector3d(4, 5, 6));
  // The legacy record holds floats, so the limit is rounded to one. A rotation of just this size
  // does not count yet; it has to be larger.
  const float eps = static_cast<float>(P::kEpsilon);
  // fields writes what follows the legacy record in a block of that version, and check looks at
  // the placement after loading.
  struct Case {
    const char* name;
    unsigned version;
    std::vector<std::uint8_t> legacy;
    std::function<void(ItemWriter&)> fields;
    std::function<void(const P&)> check;
  };
  const std::vector<Case> cases{
      {"version 0, short record", 0, std::vector<std::uint8_t>(10, 0), [](ItemWriter&) {},
       [&](const P& p) {
         // The 10 bytes are too few for a record, so the station is stored as 0 and the local
         // rotations are not stored at all.
         EXPECT_EQ(valueOf(p, "s"), 0.0);
         EXPECT_FALSE(has(p, "rot_local_x"));
         EXPECT_EQ(asserts.count("m_legacy.data.size() >= sizeof(typeADB_AXIS_PLC)"), 1u);
       }},
      {"version 1 drops the axis", 1, legacyRecord(7.5f, 0.5f, 0, 0, 0, 3), [](ItemWriter&) {},
       [&](const P& p) {
         // A version 1 block names no axis, and loading removes the one the placement held before.
         EXPECT_FALSE(has(p, "axis_id"));
         // 7.5 and 0.5 are exact as floats, so they can be compared with doubles without a
         // tolerance.
         EXPECT_EQ(p.getS(), 7.5);
         EXPECT_EQ(p.rotationAroundGravityDirection(), 0.5);
         EXPECT_EQ(boost::any_cast<int>(p.properties().get_child("typeADB_AXIS_PLC.typ").data()), 3);
       }},
      {"version 2, gravity exactly at eps", 2, legacyRecord(2.0f, eps, 0, 0, 0, 2),
       [&](ItemWriter& items) { items.write(AcDbSoftPointerId(axis)); },
       [&](const P& p) {
         EXPECT_EQ(p.getAxis(), axis);
         EXPECT_FALSE(p.rotationAroundGravityDirection());
         // A full legacy record stores the three local rotations even when they are 0; a version 4
         // block stores those beyond the limit.
         EXPECT_TRUE(has(p, "rot_local_x") && has(p, "rot_local_y") && has(p, "rot_local_z"));
         EXPECT_EQ(p.rotationAroundLocalY(), 0.0);
         EXPECT_EQ(const_cast<P&>(p).legacyData().data.size(), 188u);
       }},
      {"version 3", 3, {},
       [&](ItemWriter& items) {
         // Version 3 files axis, station and plane in this order and no rotations.
         items.write(AcDbSoftPointerId(axis));
         items.write(9.25);
         items.write(plane);
       },
       [&](const P& p) {
         EXPECT_EQ(p.getS(), 9.25);
         EXPECT_TRUE(p.getWorkPlane() == plane);
         EXPECT_FALSE(has(p, "rot_local_x"));
       }},
      {"version 4, rotations by eps, gravity off", 4, {},
       [&](ItemWriter& items) {
         items.write(AcDbSoftPointerId(axis));
         items.write(1.0);
         items.write(plane);
         // The flag decides the layout: when it is false the three local rotations follow at once,
         // when it is true the gravity rotation comes before them.
         items.write(false);
         // The first two values lie on either side of the limit: 0.001 is dropped and 0.0012 kept.
         // The third shows that the size counts and not the sign.
         items.write(0.001);
         items.write(0.0012);
         items.write(-0.5);
       },
       [&](const P& p) {
         EXPECT_FALSE(has(p, "rot_local_x"));
         EXPECT_EQ(p.rotationAroundLocalY(), 0.0012);
         EXPECT_EQ(p.rotationAroundLocalZ(), -0.5);
         EXPECT_FALSE(p.rotationAroundGravityDirection()) << "the flag false removes the one held before";
       }},
      {"version 4 with gravity", 4, {},
       [&](ItemWriter& items) {
         items.write(AcDbSoftPointerId(axis));
         items.write(1.0);
         items.write(plane);
         items.write(true);
         // The gravity rotation, read because the flag above is true; it also replaces the 99.0
         // the placement held before loading.
         items.write(0.25);
         items.write(0.0);
         items.write(0.0);
         items.write(0.0);
       },
       [&](const P& p) { EXPECT_EQ(p.rotationAroundGravityDirection(), 0.25); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    asserts.clear();
    P p;
    // Gives the version 4 cases a gravity rotation to lose or to replace.
    if (c.version == 4) p.setRotationAroundGravityDirection(true, 99.0);
    // An axis set beforehand shows whether loading replaces it, or drops it as version 1 does.
    p.properties(AcDb::kForWrite).put_child("axis_id", vlt::property_tree::ptree(boost::any(AcDbSoftPointerId(axis))));
    // All the versions share this frame: version, legacy record, the fields of that version, end
    // word.
    const Saved s = block([&](ItemWriter& items) {
      items.write(c.version);
      writeBytes(items, c.legacy);
      c.fields(items);
      items.write(P::kMagic);
    });
    ASSERT_TRUE(load(p, s));
    c.check(p);
    // Written again it is a version 5 block with the record unchanged.
    const Saved again = saved(p);
    // Loaded into a new placement, so nothing left from the first load can make the round trip
    // look complete.
    P back;
    ASSERT_TRUE(load(back, again));
    EXPECT_EQ(back.legacyData().data.size(), c.legacy.size());
  }
}

TEST_F(PlacementTest, ANewerBlockIsRefusedAndAWrongEndWordFails) {
  P p;
  // One above the version the placement writes, and otherwise well formed, so the version alone
  // causes the refusal.
  EXPECT_FALSE(load(p, block([](ItemWriter& items) {
    items.write(6u);
    items.writeBytes(nullptr, 0);
    items.write(P::kMagic);
  })));
  EXPECT_EQ(asserts.count("version <= kVersion"), 1u);
  EXPECT_FALSE(load(p, block([](ItemWriter& items) {
    items.write(5u);
    items.writeBytes(nullptr, 0);
    // Version and record are those of a good block, so the end word is what makes the load fail.
    items.write(0x12345678u);
  })));

}

TEST_F(PlacementTest, ErasingThePointTakesItOffItsAxisForGood) {
  const AcDbObjectId axis = addPrimaryAxis("A1");
  const AcDbObjectId point = addPlacement(axis, "P1", 3.0);
  addPlacement(axis, "P2", 4.0);
  // Two entries beforehand, so the count of 1 after the erase shows that the other placement keeps
  // its own.
  ASSERT_EQ(open<VLT_TRASAL_Axis>(axis)->getPlacementCount(), 2u);
  ASSERT_EQ(open<VLT_BEPoint>(point, AcDb::kForWrite)->erase(), Acad::eOk);
  EXPECT_EQ(open<VLT_TRASAL_Axis>(axis)->getPlacementCount(), 1u);
  EXPECT_TRUE(open<VLT_TRASAL_Axis>(axis)->getPlacementByUID("P1").isNull());
  {
    AcDbObject* object = nullptr;
    // The last argument lets an erased object be opened, which is refused otherwise.
    ASSERT_EQ(acdbOpenObject(object, point, AcDb::kForWrite, true), Acad::eOk);
    // Called with false this takes the erase back; the object was opened by pointer and is closed
    // by hand below.
    EXPECT_EQ(object->erase(false), Acad::eOk);
    object->close();
  }
  EXPECT_EQ(open<VLT_TRASAL_Axis>(axis)->getPlacementCount(), 1u) << "unerasing brings no entry back";
  // A placement whose axis is gone reports and erases.
  const AcDbObjectId lost = addPlacement(AcDbObjectId::kNull, "", 1.0);
  asserts.clear();
  EXPECT_EQ(open<VLT_BEPoint>(lost, AcDb::kForWrite)->erase(), Acad::eOk);
  // The lost axis is reported once and does not stop the erase, so such a point can still be
  // removed.
  EXPECT_EQ(asserts.count("axis"), 1u);
}

TEST_F(PlacementTest, ItsPointIsNeitherClonedNorTransformed) {
  const AcDbObjectId axis = addPrimaryAxis("A1");
  const AcDbObjectId point = addPlacement(axis, "P1", 3.0, nullptr, AcGePoint3d(1, 1, 0));
  // The same point without a placement, as a control: what the plug-in prevents must still work
  // here.
  const AcDbObjectId free = vlt::host::testing::addEntity(*db, new VLT_BEPoint(AcGePoint3d(1, 1, 0)));
  const AcGeMatrix3d shift = AcGeMatrix3d::translation(AcGeVector3d(5, 0, 0));
  open<VLT_BEPoint>(point, AcDb::kForWrite)->transformBy(shift);
  open<VLT_BEPoint>(free, AcDb::kForWrite)->transformBy(shift);
  EXPECT_EQ(open<VLT_BEPoint>(point)->getPosition(), AcGePoint3d(1, 1, 0));
  EXPECT_EQ(open<VLT_BEPoint>(free)->getPosition(), AcGePoint3d(6, 1, 0)) << "a point without placement moves";
  AcRxObject* copy = open<VLT_BEPoint>(point)->clone();
  // The plug-in turns the copy down, so callers of clone get null for such a point and have to
  // check for it.
  EXPECT_EQ(copy, nullptr);
  AcRxObject* freeCopy = open<VLT_BEPoint>(free)->clone();
  EXPECT_NE(freeCopy, nullptr);
  // A clone that was not added to a database belongs to the caller.
  delete freeCopy;
}

// The placement's grips are the editor application's.
TEST_F(PlacementTest, GripsComeFromThePlacementExtension) {
  // Makes one grip per call at a place taken from the station, and counts how often it is asked.
  struct GripsPE final : P::PE {
    void getGrips(const P* placement, vlt::GripManager::ScopedCreator& creator) override {
      ++calls;
      creator.createPointGrip(AcGePoint3d(placement->getS(), 0, 0), {}, {}, L"", {}, {});
    }
    int calls = 0;
  } pe;
  const AcDbObjectId point = addPlacement(AcDbObjectId::kNull, "", 4.0);
  auto grips = [&] {
    AcDbGripDataPtrArray out;
    // The grips are appended to the array and belong to the caller, so they are counted and then
    // deleted one by one.
    EXPECT_EQ(open<VLT_BEPoint>(point)->getGripPoints(out, 1.0, 1, AcGeVector3d::kZAxis, 0), Acad::eOk);
    const int n = out.length();
    for (AcDbGripData* g : out) delete g;
    return n;
  };
  EXPECT_EQ(grips(), 0) << "without the extension no grips";
  // The extension is a static pointer and now points at a local, so it has to be reset before the
  // test returns. The checks in between are not fatal and cannot skip that reset.
  P::s_pe = &pe;
  EXPECT_EQ(grips(), 1);
  EXPECT_EQ(pe.calls, 1);
  P::s_pe = nullptr;
}

}  // namespace
}  // namespace vlt::test::placement_test
