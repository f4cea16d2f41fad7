// The analysis system and its converter: records 10/0, 10/101 and 10/102
// read and written back, the unit, the transformation from the gravity
// axis, the system box and the words of the system record.
#include "system_fixture.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace vlt::doc::test {
namespace {

using vlt::System;

// Compares within the geometry library's tolerance, since directions and points that went through
// a matrix carry rounding.
bool same(const AcGeVector3d& a, const AcGeVector3d& b) { return a.isEqualTo(b); }
bool same(const AcGePoint3d& a, const AcGePoint3d& b) { return a.isEqualTo(b); }

TEST(System, ANewSystemHasItsDefaults) {
  System system;
  AssertRecorder asserts;
  EXPECT_EQ(system.get_type(), RAUM);
  // get_type still answers RAUM without a record, but reports the missing record once; the
  // recorder was created just before, so the count belongs to that one call.
  EXPECT_EQ(asserts.count("!m_data_10_0.is_empty()"), 1u);
  EXPECT_EQ(system.gravityDirection(), vlt::kGravityUnknown);
  AcGePoint3d min, max;
  system.getExtents(min, max);
  EXPECT_EQ(min, AcGePoint3d(0, 0, 0));
  EXPECT_EQ(max, AcGePoint3d(20, 20, 0));
  // Without a record the getter answers a default of 10000. A record that is present but too short
  // to hold the field answers 0 instead, as the test with 14 bytes shows.
  EXPECT_EQ(system.get_igdiv(), 10000);
  EXPECT_EQ(system.get_sys_maxkn(), 0);
  system.set_sys_anzkn(4);
  EXPECT_EQ(system.get_sys_anzkn(), 0) << "no record: the setter does nothing";
  EXPECT_EQ(system.scaleWcs2Adb(), 1.0);
  EXPECT_EQ(system.pointSize(), 0.01);
  EXPECT_EQ(system.drawingUnit(), 13);
  EXPECT_TRUE(system.converter().getWcs2Adb().isEqualTo(AcGeMatrix3d()));
  EXPECT_EQ(system.converter().toAdb(2.5), 2.5);
  EXPECT_FALSE(system.editable());
  EXPECT_FALSE(system.isPrestressed());
  EXPECT_EQ(system.getGroupLayerMode(), 1);
  EXPECT_EQ(system.gravityDirectionVectorWcs(), AcGeVector3d(0, 0, -1));
}

// Record 10/0 is required: without it updateFrom answers false and the scale keeps its default of
// 1.
TEST(System, WithoutSystemRecordNothingLoads) {
  Store store;
  System system;
  EXPECT_FALSE(system.updateFrom(store));
  EXPECT_EQ(system.scaleWcs2Adb(), 1.0);
}

// In version 1 the unit code decides and the stored factor is ignored: unit 15 gives 0.01 although
// the record says 0.5. Unit 14 has no factor of its own, so the stored 0.5 is taken and reported.
// Versions 2 and 5 take the stored factor whatever the unit.
TEST(System, TheUnitInformationOfEveryVersion) {
  struct Case {
    std::int32_t version, unit;
    double factor, expected;
    bool reported;
  };
  for (const Case& c : {Case{1, 15, 0.5, 0.01, false}, Case{1, 16, 0.5, 0.001, false}, Case{1, 13, 0.5, 1.0, false},
                        Case{1, 14, 0.5, 0.5, true}, Case{5, 15, 0.5, 0.5, false}, Case{2, 16, 0.25, 0.25, false}}) {
    SCOPED_TRACE(::testing::Message() << c.version << "/" << c.unit);
    Store store;
    store.put(10, 0, systemRecord(0, -3));
    store.put(10, 102, unitRecord(c.version, c.unit, c.factor));
    System system;
    AssertRecorder asserts;
    ASSERT_TRUE(system.updateFrom(store));
    // Whatever version was read, the system holds version 2 afterwards, so writing it back does
    // not reproduce an old header.
    EXPECT_EQ(system.systemInfo().version, 2);
    EXPECT_EQ(system.scaleWcs2Adb(), c.expected);
    EXPECT_EQ(asserts.count("0"), c.reported ? 1u : 0u);
  }
}

// Without record 10/102 the length of the frame's x axis stands in for the factor. Lengths near
// 0.01 and 0.001 are recognised despite a small deviation, 0.0100004 giving unit 15; a length that
// matches neither, such as 0.5, gives unit 13 but is still used as the factor.
TEST(System, WithoutUnitInformationTheFrameGivesTheUnit) {
  struct Case {
    float length;
    std::int32_t unit;
  };
  for (const Case& c : {Case{1.0f, 13}, Case{0.0100004f, 15}, Case{0.0010004f, 16}, Case{0.5f, 13}}) {
    SCOPED_TRACE(c.length);
    Store store;
    store.put(10, 0, systemRecord(0, -3, c.length));
    System system;
    ASSERT_TRUE(system.updateFrom(store));
    EXPECT_EQ(system.drawingUnit(), c.unit);
    // The frame stores floats, so the expected value is the float widened to double; the double
    // literal 0.0100004 would differ in its last digits.
    EXPECT_DOUBLE_EQ(system.scaleWcs2Adb(), static_cast<double>(c.length)) << "the factor is the measured length";
  }
  Store store;
  // An x axis of length zero yields no factor and no direction; the reader reports it with this
  // message.
  store.put(10, 0, systemRecord(0, -3, 0.0f));
  System system;
  AssertRecorder asserts;
  system.updateFrom(store);
  EXPECT_EQ(messagesOf(asserts, "!x.isZeroLength()"), std::vector<std::string>{"invalid xform"});
}

// get_type is static and works on the bare record. The codes 10, 15 and 19 give SYSTEM_1, and 30,
// 31, 34 and 35 give SYSTEM_3. Unknown codes fall back to RAUM with a report; 9 is reported twice,
// 32 and -4 once.
TEST(System, SystemTypesFromTheirCodes) {
  struct Case {
    std::int32_t iprob;
    SYSTEM type;
    std::size_t reports;
  };
  for (const Case& c : {Case{0, RAUM, 0}, Case{20, RAUM, 0}, Case{10, SYSTEM_1, 0}, Case{15, SYSTEM_1, 0},
                        Case{19, SYSTEM_1, 0}, Case{30, SYSTEM_3, 0}, Case{31, SYSTEM_3, 0}, Case{34, SYSTEM_3, 0},
                        Case{35, SYSTEM_3, 0}, Case{9, RAUM, 2}, Case{32, RAUM, 1}, Case{-4, RAUM, 1}}) {
    tagADB_SYST record{};
    record.iprob = c.iprob;
    AssertRecorder asserts;
    EXPECT_EQ(System::get_type(record), c.type) << c.iprob;
    EXPECT_EQ(asserts.count(), c.reports) << c.iprob;
  }
}

// The size of iachs picks the database axis (1 is x, 2 is y, 3 is z) and its sign the direction of
// gravity. In the cases with iprob 0 the world z axis is the opposite of gravity: iachs 2 means
// gravity along +Y, so world z is -Y, world x stays X and world y becomes Z, which keeps the
// system right-handed. With iprob 15 and iachs -2 the axes coincide, and gravity runs along -Y in
// the drawing too.
TEST(System, TheTransformationBringsTheDatabasesGravityAxisOntoTheDrawings) {
  struct Case {
    std::int32_t iprob, iachs;
    AcGeVector3d gravity;                  // in database axes
    AcGeVector3d worldX, worldY, worldZ;   // the world axes in database axes
  };
  const AcGeVector3d X = AcGeVector3d::kXAxis, Y = AcGeVector3d::kYAxis, Z = AcGeVector3d::kZAxis;
  for (const Case& c : {Case{0, -3, -Z, X, Y, Z}, Case{15, -2, -Y, X, Y, Z}, Case{0, 3, Z, X, -Y, -Z},
                        Case{0, -1, -X, Z, -Y, X}, Case{0, 1, X, Z, Y, -X}, Case{0, 2, Y, X, Z, -Y}}) {
    SCOPED_TRACE(::testing::Message() << c.iprob << " " << c.iachs);
    Store store;
    store.put(10, 0, systemRecord(c.iprob, c.iachs));
    System system;
    ASSERT_TRUE(system.updateFrom(store));
    EXPECT_TRUE(same(system.gravityDirectionVector(), c.gravity));
    const vlt::Converter& k = system.converter();
    EXPECT_TRUE(same(k.toAdb(X), c.worldX)) << k.toAdb(X).x << " " << k.toAdb(X).y << " " << k.toAdb(X).z;
    EXPECT_TRUE(same(k.toAdb(Y), c.worldY));
    EXPECT_TRUE(same(k.toAdb(Z), c.worldZ));
    // The way back must undo the rotation, which catches a matrix that was transposed or inverted
    // on one side.
    EXPECT_TRUE(same(k.fromAdb(c.worldX), X));
    EXPECT_TRUE(k.toAdb(AcGePoint3d::kOrigin).isEqualTo(AcGePoint3d::kOrigin)) << "no translation";
  }
}

TEST(System, TheGravityAxisMustBeKnown) {
  for (std::int32_t iachs : {0, 4, -7}) {
    Store store;
    store.put(10, 0, systemRecord(0, iachs));
    System system;
    system.updateFrom(store);
    // The recorder starts after loading, so the single report counted is the one raised by
    // gravityDirection itself.
    AssertRecorder asserts;
    EXPECT_EQ(system.gravityDirection(), vlt::kGravityUnknown) << iachs;
    EXPECT_EQ(asserts.count("iachs!=0 && iachs >= -3 && iachs <= 3"), 1u) << iachs;
  }
}

// prepare takes the matrix from world to database and derives the inverse, so the translation
// changes sign: 3 becomes -3. The entry from -1e-12 lies below the limit and becomes exactly 0.
// The factor 0.001 does not enter this matrix, or -3 would be scaled as well.
TEST(System, TheConverterZeroesTinyEntriesAndConvertsBothWays) {
  vlt::Converter converter;
  converter.prepare(AcGeMatrix3d::translation(AcGeVector3d(-1e-12, -2.220446049250313e-10, 3)), 0.001);
  EXPECT_EQ(converter.getAdb2Wcs().entry[0][3], 0.0);
  EXPECT_EQ(converter.getAdb2Wcs().entry[1][3], 2.220446049250313e-10) << "the limit itself stays";
  EXPECT_EQ(converter.getAdb2Wcs().entry[2][3], -3.0);

  converter.prepare(AcGeMatrix3d(), 0.001);
  EXPECT_DOUBLE_EQ(converter.toAdb(1000.0), 1.0);
  EXPECT_DOUBLE_EQ(converter.fromAdb(1.0), 1000.0);
  EXPECT_TRUE(same(converter.toAdb(AcGePoint3d(1000, 2000, 0)), AcGePoint3d(1, 2, 0)));
  EXPECT_TRUE(same(converter.fromAdb(AcGeVector3d(0, 0, 1)), AcGeVector3d(0, 0, 1000)));
  // A normal is returned with unit length and without the factor: (0, 0, 5) gives (0, 0, 1), where
  // a plain vector would give (0, 0, 0.005).
  EXPECT_TRUE(same(converter.normalToAdb(AcGeVector3d(0, 0, 5)), AcGeVector3d(0, 0, 1)));
  EXPECT_TRUE(converter.scaleToAdb(AcGeVector2d(1000, 500)).isEqualTo(AcGeVector2d(1, 0.5)));
  EXPECT_TRUE(converter.scaleFromAdb(AcGeVector2d(1, 0.5)).isEqualTo(AcGeVector2d(1000, 500)));
}

// A factor of zero, below zero or not finite is reported and replaced by 1 in both directions,
// while loading still succeeds. Taken as it stands, 0 would make the inverse scale infinite and
// NaN would spread into the sizes derived from it.
TEST(System, AFactorThatIsNoLengthReachesTheConverterAsOne) {
  for (double factor : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(factor);
    Store store;
    store.put(10, 0, systemRecord(0, -3));
    store.put(10, 102, unitRecord(2, 13, factor));
    System system;
    AssertRecorder asserts;
    ASSERT_TRUE(system.updateFrom(store));
    // At least one report is asked for, not an exact number, so the factor may be checked more
    // than once on its way to the converter.
    EXPECT_GE(asserts.count("factorUsable(factor)"), 1u);
    EXPECT_EQ(system.converter().adb2wcsScale(), 1.0);
    EXPECT_EQ(system.converter().wcs2adbScale(), 1.0);
    EXPECT_EQ(system.scaleAdb2Wcs(), 1.0);
    EXPECT_TRUE(std::isfinite(system.visSettings().getSize(2)));
  }
}

TEST(System, TheSystemBoxInBothCoordinateSystems) {
  Store store;
  store.put(10, 0, systemRecord(0, -3));
  store.put(10, 102, unitRecord(2, 16, 0.001));
  System system;
  ASSERT_TRUE(system.updateFrom(store));
  // The box is given in world units and kept as floats in database units: with the factor 0.001, x
  // = 10 is stored as 0.01f. The exact comparisons below therefore widen a float, and the way back
  // to world units needs the wider tolerance of 1e-4.
  system.set_sys_box(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 2));
  AcGePoint3d min, max;
  system.getExtents(min, max);
  EXPECT_EQ(min, AcGePoint3d(0, 0, 0));
  EXPECT_EQ(max.x, static_cast<double>(0.01f));
  EXPECT_EQ(max.y, static_cast<double>(0.005f));
  EXPECT_EQ(max.z, static_cast<double>(0.002f));
  system.getExtentsWCS(min, max);
  EXPECT_TRUE(max.isEqualTo(AcGePoint3d(10, 5, 2), AcGeTol(1e-4, 1e-4)));

  AssertRecorder asserts;
  system.set_sys_box(AcGePoint3d(3, 3, 3), AcGePoint3d(1, 1, 1));
  EXPECT_EQ(asserts.count(), 3u) << "each axis out of order";
  system.getExtents(min, max);
  EXPECT_GT(min.x, max.x) << "stored as given";

  // setDefaultExtents replaces the box only if it is empty. The 20 by 20 default is in database
  // units and is not scaled by 0.001.
  system.set_sys_box(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 0));
  system.setDefaultExtents();
  system.getExtents(min, max);
  EXPECT_EQ(max, AcGePoint3d(20, 20, 0));
  // 1000 world units become 1.0 in the database. An extent along one axis is enough for the box
  // not to count as empty, though y and z are flat.
  system.set_sys_box(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0));
  system.setDefaultExtents();
  system.getExtents(min, max);
  EXPECT_EQ(max.x, 1.0) << "a box that is not empty stays";
}

// A record shorter than the structure is reported but still loaded: iprob is inside the 14 bytes
// and gives SYSTEM_1. Fields beyond the end read as 0, so the 250 that the fixture put into igdiv
// is lost with the cut.
TEST(System, AShortSystemRecordIsReadInsideItsBytes) {
  Store store;
  store.put(10, 0, systemRecord(15, -2, 1.0f, 14));
  System system;
  AssertRecorder asserts;
  ASSERT_TRUE(system.updateFrom(store));
  EXPECT_EQ(messagesOf(asserts, "m_data_10_0.size() > sizeof(tagADB_SYST)"),
            std::vector<std::string>{"10/0 system entry is corrupt."});
  EXPECT_EQ(system.get_type(), SYSTEM_1);
  EXPECT_EQ(system.get_sys_maxkn(), 0) << "the word at 12 does not fit into 14 bytes";
  EXPECT_EQ(system.get_igdiv(), 0);
  system.set_sys_maxkn(9);
  EXPECT_EQ(system.systemRecord().size(), 14u) << "a word beyond the record is not written";
  AcGePoint3d min, max;
  system.getExtents(min, max);
  EXPECT_EQ(max, AcGePoint3d(0, 0, 0));
}

TEST(System, RecordsAreWrittenBackAndFailedWritesAnswerFalse) {
  Store store;
  store.put(10, 0, systemRecord(30, 3));
  store.put(10, 102, unitRecord(2, 15, 0.01));
  System system;
  ASSERT_TRUE(system.updateFrom(store));
  const vlt::Blob& kept = system.systemRecord();
  ASSERT_EQ(kept.size(), kBuiltSystemRecordSize);
  // The fixture leaves igres at 0, so the 28 found here was filled in while loading, derived from
  // the type of code 30.
  EXPECT_EQ(valueAt<std::int32_t>(std::vector<std::uint8_t>(kept.data(), kept.data() + kept.size()),
                                  offsetof(tagADB_SYST, igres)),
            28)
      << "igres from the type";
  system.set_sys_anzkn(11);
  system.set_sys_maxkn(12);
  system.setPointSize(0.5);

  Store target;
  // updateTo writes 10/0 and 10/102, while updateSettingsTo writes 10/101. A caller that saves a
  // system completely needs both, and updateVisTo for 10/100.
  ASSERT_TRUE(system.updateTo(target));
  ASSERT_TRUE(system.updateSettingsTo(target));
  const auto record = target.bytesOf(10, 0);
  ASSERT_EQ(record.size(), kBuiltSystemRecordSize);
  EXPECT_EQ(valueAt<std::int32_t>(record, offsetof(tagADB_SYST, anzkn)), 11);
  EXPECT_EQ(valueAt<std::int32_t>(record, offsetof(tagADB_SYST, maxkn)), 12);
  EXPECT_EQ(target.bytesOf(10, 102), unitRecord(2, 15, 0.01));
  // The point size is a double at byte 8, behind the two 32-bit words of the settings block.
  EXPECT_EQ(valueAt<double>(target.bytesOf(10, 101), 8), 0.5);

  System back;
  ASSERT_TRUE(back.updateFrom(target));
  back.updateSettingsFrom(target);
  EXPECT_EQ(back.get_sys_anzkn(), 11);
  EXPECT_EQ(back.pointSize(), 0.5);

  // One failing record, whichever of the two it is, must make the whole updateTo answer false.
  for (const vlt::adb::KeyPair& key : {vlt::adb::KeyPair{10, 102}, vlt::adb::KeyPair{10, 0}}) {
    Store failing;
    failing.failingWrites.insert(key);
    EXPECT_FALSE(system.updateTo(failing)) << key.first << "/" << key.second;
  }
  Store failing;
  failing.failingWrites = {{10, 101}, {10, 100}};
  EXPECT_FALSE(system.updateSettingsTo(failing));
  EXPECT_FALSE(system.updateVisTo(failing));

  Store closed;
  // Store opens itself in its constructor, so it has to be closed explicitly; both writers then
  // report once and answer false.
  closed.close();
  AssertRecorder asserts;
  EXPECT_FALSE(system.updateTo(closed));
  EXPECT_FALSE(system.updateVisTo(closed));
  EXPECT_EQ(asserts.count("db.isOpen()"), 2u);
}

TEST(System, TheSettingsBlockTakesWhatItsRecordHolds) {
  Store store;
  std::vector<std::uint8_t> eight;
  putValue(eight, 0, std::int32_t{3});
  putValue(eight, 4, std::int32_t{4});
  store.put(10, 101, eight);
  System system;
  // The 9 shows that loading first resets the block: the eight bytes fill the two words, and the
  // point size ends at its default 0.01, not at the old 9.
  system.setPointSize(9);
  EXPECT_TRUE(system.updateSettingsFrom(store));
  EXPECT_EQ(system.settingsBlock().word0, 3);
  EXPECT_EQ(system.settingsBlock().word1, 4);
  EXPECT_EQ(system.pointSize(), 0.01) << "reset, and not in the record";
}

// iachs 3 turns y and z round. The directions come back with unit length although the factor is
// 0.001, so the scale is not part of this coordinate system.
TEST(System, TheCoordinateSystemOfTheDatabase) {
  Store store;
  store.put(10, 0, systemRecord(0, 3));
  store.put(10, 102, unitRecord(2, 16, 0.001));
  System system;
  ASSERT_TRUE(system.updateFrom(store));
  AcGePoint3d origin;
  AcGeVector3d x, y, z;
  system.getCoordinateSystem(origin, x, y, z);
  EXPECT_TRUE(same(x, AcGeVector3d(1, 0, 0)));
  EXPECT_TRUE(same(y, AcGeVector3d(0, -1, 0)));
  EXPECT_TRUE(same(z, AcGeVector3d(0, 0, -1)));
  EXPECT_TRUE(same(origin, AcGePoint3d::kOrigin));
  AcGeMatrix3d matrix;
  // Both overloads must agree: the matrix takes the y axis to the same direction that the vector
  // form returned as y.
  system.getCoordinateSystem(matrix);
  AcGeVector3d mapped = AcGeVector3d::kYAxis;
  EXPECT_TRUE(same(mapped.transformBy(matrix), y));
}

}  // namespace
}  // namespace vlt::doc::test
