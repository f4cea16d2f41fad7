// The point-data and column-head plug-ins: their records of every version
// (newer ones refused), the point data's export with its property map and
// the column head's key/value form both ways.
#include "vltstructelem/plugins/columnhead.h"
#include "vltstructelem/plugins/pointdata.h"

#include "plugins/plugin_fixture.h"

#include "vlt_assert/recorder.h"
#include "vltdocument/binaryarchive.h"
#include "vltdocument/keyvaluestorage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vlt::be::test::columnplugins_test {
namespace {

using vlt::serialization::BinaryInArchive;
using vlt::serialization::BinaryOutArchive;
using vlt::smartassert::testing::AssertRecorder;

// The marker bounds the reader to the bytes written, and comparing it with in.marker() afterwards
// shows whether a load consumed the whole record.
BinaryInArchive readerOf(const BinaryOutArchive& out) { return BinaryInArchive(out.data(), out.marker()); }

using vlt::elem::ElementBase;
// Follows the plug-in's own end word in a complete record. Records meant to fail earlier may leave
// it out.
constexpr unsigned int kFrameEnd = ElementBase::IPlugin::kMagic;

// The plug-in frame's version and the data plug-in base's record.
void baseRecord(BinaryOutArchive& out, bool enabled = true) { out & 1u & 1u & enabled & 0x647af36au; }

// Turns a record into a vector so that two of them can be compared byte for byte. The braces
// choose the constructor from a range, since pointers cannot be elements of a vector of unsigned
// char.
std::vector<unsigned char> bytesOf(const BinaryOutArchive& out) { return {out.data(), out.data() + out.marker()}; }

// Through the plug-in frame.
bool save(const ElementBase::IPlugin& plugin, BinaryOutArchive& out) { return plugin.save(out); }
// The 6 is the element's version that the framed load asks for; it is separate from the plug-in's
// own version inside the record.
bool load(ElementBase::IPlugin& plugin, BinaryInArchive& in) { return plugin.load(in, 6); }

// A column as filed.
void columnRecord(BinaryOutArchive& out, const SPT::Column& c) {
  // The order is that of the file: geometry first, then vertical before rotational, with length
  // and material last. The tests compare whole records with it, so it must change together with
  // the plug-in's filing.
  out & c.geometry.type & c.geometry.w & c.geometry.h & c.geometry.r & c.vertical & c.rotational & c.endfixity &
      c.length & c.material;
}

// Makes columns that differ by scale. Scale 1 gives material 3, length 2.5 and vertical false;
// scale 2 gives material 6, length 5 and vertical true; scale 4 gives material 12 and length 10. A
// lower and an upper column swapped would therefore show.
SPT::Column column(double scale) {
  SPT::Column c;
  c.material = static_cast<unsigned int>(3 * scale);
  c.length = 2.5 * scale;
  c.endfixity = 0.5 * scale;
  c.rotational = true;
  c.vertical = scale > 1.0;
  c.geometry = {SPT::G_ROUND, 0.3 * scale, 0.4 * scale, 0.2 * scale};
  return c;
}

// Reads a key whose value must have exactly type V, as boost::any does not convert: an int does
// not read as a double. The pointer form of any_cast gives null on a mismatch and does not throw,
// so the key is reported and the test goes on with V{}.
template <class V>
V valueOf(const vlt::KeyValueStorage& storage, const std::string& key) {
  // A local copy, because v points into it until the value is returned.
  const boost::any value = storage.get(key);
  const V* v = boost::any_cast<V>(&value);
  EXPECT_NE(v, nullptr) << key;
  return v != nullptr ? *v : V{};
}

using ColumnPluginTest = PluginTest;

// Each version adds to the end of the one before: 1 has the geometry type only, 2 the thickness, 3
// both columns, 4 the two spring groups. What a short record leaves out is not treated alike, see
// the checks on the thickness and the columns.
TEST_F(ColumnPluginTest, PointDataRecordsOfEveryVersionRead) {
  const SPT::Column lower = column(1.0);
  const SPT::Column upper = column(2.0);
  const SPT::Column kept = column(4.0);
  for (unsigned int version : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(version);
    BinaryOutArchive out;
    // Filed as disabled because a new plug-in is enabled; the false read back is then the
    // record's.
    baseRecord(out, false);
    out & version & static_cast<unsigned short>(SPT::G_RECTANGLE);
    if (version >= 2) out & 0.25;
    if (version >= 3) {
      columnRecord(out, lower);
      columnRecord(out, upper);
    }
    if (version >= 4) out & 5 & 6;
    out & BEPlugin_PointData::kMagic & kFrameEnd;

    BEPlugin_PointData back;
    // Set to values that no record holds, so that a field left alone can be told from one read or
    // reset.
    back.setThickness(9.0);
    back.setLowerColumn(kept);
    back.setUpperColumn(kept);
    back.setColumnVerticalGroup(7);
    back.setColumnRotationalGroup(8);
    auto in = readerOf(out);
    // A new recorder for each version, so a report in one pass does not count in the next.
    AssertRecorder asserts;
    ASSERT_TRUE(load(back, in));
    EXPECT_TRUE(asserts.empty());
    EXPECT_EQ(in.marker(), out.marker());
    EXPECT_FALSE(back.isEnabled());
    EXPECT_EQ(back.getGeometryType(), SPT::G_RECTANGLE);
    // A version 1 record resets the thickness to 0 in place of the 9 set before.
    EXPECT_EQ(back.getThickness(), version >= 2 ? 0.25 : 0.0);
    // Unlike the thickness, the columns and groups missing from an older record keep what the
    // plug-in had: scale 4 columns below version 3, groups 7 and 8 below version 4.
    EXPECT_EQ(back.getLowerColumn(), version >= 3 ? lower : kept);
    EXPECT_EQ(back.getUpperColumn(), version >= 3 ? upper : kept);
    EXPECT_EQ(back.getColumnVerticalGroup(), version >= 4 ? 5 : 7);
    EXPECT_EQ(back.getColumnRotationalGroup(), version >= 4 ? 6 : 8);
  }
}

TEST_F(ColumnPluginTest, PointDataSavesItsFieldsInFileOrderAndReadsThemBack) {
  BEPlugin_PointData plugin;
  plugin.setGeometryType(SPT::G_ROUND);
  plugin.setThickness(0.3);
  plugin.setLowerColumn(column(1.0));
  plugin.setUpperColumn(column(2.0));
  plugin.setColumnVerticalGroup(2);
  plugin.setColumnRotationalGroup(3);
  BinaryOutArchive out;
  ASSERT_TRUE(save(plugin, out));
  BinaryOutArchive want;
  baseRecord(want);
  // Geometry type 0 is G_ROUND, filed as an unsigned short. The casts and literal types decide how
  // many bytes are written, so they have to match the fields.
  want & 4u & static_cast<unsigned short>(0) & 0.3;
  columnRecord(want, column(1.0));
  columnRecord(want, column(2.0));
  want & 2 & 3 & BEPlugin_PointData::kMagic & kFrameEnd;
  // Comparing bytes also catches a change of order or width that save and load would make together
  // and that reading back could not reveal.
  EXPECT_EQ(bytesOf(out), bytesOf(want));

  BEPlugin_PointData back;
  auto in = readerOf(out);
  ASSERT_TRUE(load(back, in));
  EXPECT_EQ(back.getGeometryType(), SPT::G_ROUND);
  EXPECT_EQ(back.getUpperColumn(), column(2.0));
  EXPECT_EQ(back.getColumnRotationalGroup(), 3);
}

TEST_F(ColumnPluginTest, NewerAndDamagedPointDataRecordsAreRefused) {
  {
    BinaryOutArchive out;
    baseRecord(out, false);
    // Version 5 is one above the newest. Type 1 and thickness 0.25 differ from a new plug-in's
    // values, so the two checks below would notice if they were read.
    out & 5u & static_cast<unsigned short>(1) & 0.25 & BEPlugin_PointData::kMagic & kFrameEnd;
    BEPlugin_PointData back;
    auto in = readerOf(out);
    AssertRecorder asserts;
    EXPECT_FALSE(load(back, in));
    EXPECT_EQ(asserts.count("version <= kVersion"), 1u);
    EXPECT_EQ(back.getGeometryType(), SPT::G_NONE) << "nothing of a newer record is read";
    EXPECT_EQ(back.getThickness(), 0.0);
  }
  {
    BinaryOutArchive out;
    baseRecord(out);
    // The shortest layout, version 1, with an end word off by one: the fields are in order and the
    // load fails only at the end.
    out & 1u & static_cast<unsigned short>(1) & (BEPlugin_PointData::kMagic + 1) & kFrameEnd;
    BEPlugin_PointData back;
    auto in = readerOf(out);
    AssertRecorder asserts;
    EXPECT_FALSE(load(back, in));
    EXPECT_EQ(asserts.count("magic == kMagic"), 1u);
    EXPECT_EQ(asserts.last().message(), "filing error");
  }
}

// The check on a group reports but does not reject, so callers can read a negative group back.
// Both setters use the same condition text, hence the count of 2.
TEST_F(ColumnPluginTest, NegativeSpringGroupsAreReportedAndStored) {
  BEPlugin_PointData plugin;
  AssertRecorder asserts;
  plugin.setColumnVerticalGroup(-1);
  plugin.setColumnRotationalGroup(-2);
  EXPECT_EQ(asserts.count("grp >= 0"), 2u);
  EXPECT_EQ(plugin.getColumnVerticalGroup(), -1);
  EXPECT_EQ(plugin.getColumnRotationalGroup(), -2);
}

TEST_F(ColumnPluginTest, ANewPointDataExportsItsDefaults) {
  BEPlugin_PointData plugin;
  vlt::KeyValueStorage storage;
  ASSERT_TRUE(static_cast<vlt::elem::ElementBase::IPlugin&>(plugin).save(storage));
  // A new plug-in has no geometry type (G_NONE), which is exported as 2, while its two columns
  // start with type 1 and material 1.
  EXPECT_EQ(valueOf<int>(storage, "spt/geometry/type"), 2);
  EXPECT_EQ(valueOf<double>(storage, "general/thickness"), 0.0);
  for (const std::string column : {"lower_column", "upper_column"}) {
    const std::string k = "spt/data/" + column;
    EXPECT_EQ(valueOf<int>(storage, k + "/material"), 1);
    EXPECT_EQ(valueOf<int>(storage, k + "/geometry/type"), 1);
    for (const char* d : {"/geometry/w", "/geometry/h", "/geometry/r", "/length", "/endfixity"})
      EXPECT_EQ(valueOf<double>(storage, k + d), 0.0) << d;
    EXPECT_FALSE(valueOf<bool>(storage, k + "/vertical"));
    EXPECT_FALSE(valueOf<bool>(storage, k + "/rotational"));
  }
  EXPECT_EQ(valueOf<int>(storage, "spt/data/column_group/vertical"), 0);
  EXPECT_EQ(valueOf<int>(storage, "spt/data/column_group/rotational"), 0);
  EXPECT_EQ(valueOf<int>(storage, "spt/halfspacepile/crosssection"), 0);
  EXPECT_EQ(valueOf<int>(storage, "spt/halfspacepile/geometrysource"), 0);
  // Values from the property map get a key only when the property was set. The pile's
  // cross-section and geometry source are the exception: they are written as 0 without any
  // property.
  for (const char* absent : {"spt/geometry/w", "spt/geometry/r", "spt/createcolumnmacro", "spt/halfspacepile/length",
                             "spt/halfspacepile/enabled"})
    EXPECT_FALSE(storage.contains(absent)) << absent;
}

TEST_F(ColumnPluginTest, PointDataExportsItsPropertiesAndTheHalfSpacePile) {
  BEPlugin_PointData plugin;
  plugin.setLowerColumn(column(2.0));
  plugin.setColumnVerticalGroup(4);
  // The geometry sizes, the macro flag and the pile settings live in the property map and not in
  // fields with setters, so the types given to set must match those that the export asks for.
  vlt::AcadObjectProperties& props = plugin.setProperties();
  props.set<double>(BEPlugin_PointData::kWidth, 0.4);
  props.set<double>(BEPlugin_PointData::kHeight, 0.5);
  props.set<double>(BEPlugin_PointData::kRadius, 0.6);
  props.set<bool>(BEPlugin_PointData::kCreateColumnMacro, true);
  props.set<bool>(BEPlugin_PointData::kPileEnabled, true);
  props.set<double>(BEPlugin_PointData::kPileLength, 12.0);
  props.set<double>(BEPlugin_PointData::kPileSkinFriction, 1.5);
  props.set<double>(BEPlugin_PointData::kPileInactiveLength, 2.0);
  props.set<double>(BEPlugin_PointData::kPileMaxSkinFriction, 3.0);
  props.set<double>(BEPlugin_PointData::kPileMaxLoad, 400.0);
  props.set<int>(BEPlugin_PointData::kPileCrossSection, 12);
  vlt::KeyValueStorage storage;
  ASSERT_TRUE(static_cast<vlt::elem::ElementBase::IPlugin&>(plugin).save(storage));
  // Scale 2 gives length 2.5 * 2 = 5 and material 3 * 2 = 6; G_ROUND is exported as 0.
  EXPECT_EQ(valueOf<double>(storage, "spt/data/lower_column/length"), 5.0);
  EXPECT_EQ(valueOf<int>(storage, "spt/data/lower_column/material"), 6);
  EXPECT_EQ(valueOf<int>(storage, "spt/data/lower_column/geometry/type"), 0);
  EXPECT_TRUE(valueOf<bool>(storage, "spt/data/lower_column/vertical"));
  EXPECT_EQ(valueOf<int>(storage, "spt/data/column_group/vertical"), 4);
  EXPECT_EQ(valueOf<double>(storage, "spt/geometry/w"), 0.4);
  EXPECT_EQ(valueOf<double>(storage, "spt/geometry/h"), 0.5);
  EXPECT_EQ(valueOf<double>(storage, "spt/geometry/r"), 0.6);
  EXPECT_TRUE(valueOf<bool>(storage, "spt/createcolumnmacro"));
  EXPECT_TRUE(valueOf<bool>(storage, "spt/halfspacepile/enabled"));
  EXPECT_EQ(valueOf<double>(storage, "spt/halfspacepile/length"), 12.0);
  EXPECT_EQ(valueOf<double>(storage, "spt/halfspacepile/skinfriction"), 1.5);
  EXPECT_EQ(valueOf<double>(storage, "spt/halfspacepile/inactivelength"), 2.0);
  EXPECT_EQ(valueOf<double>(storage, "spt/halfspacepile/maxskinfriction"), 3.0);
  EXPECT_EQ(valueOf<double>(storage, "spt/halfspacepile/maxload"), 400.0);
  EXPECT_EQ(valueOf<int>(storage, "spt/halfspacepile/crosssection"), 12);
  // No property was set for the geometry source. With cross-section 12 it is exported as 1, with
  // cross-section 0, as in the test of the defaults, as 0.
  EXPECT_EQ(valueOf<int>(storage, "spt/halfspacepile/geometrysource"), 1);

  // A property of another type counts as absent, after the report.
  props.replace(BEPlugin_PointData::kWidth, std::make_shared<vlt::property<int>>(3));
  // A new storage is needed because the first one already holds the width key and could not show
  // that it was left out.
  vlt::KeyValueStorage again;
  AssertRecorder asserts;
  ASSERT_TRUE(static_cast<vlt::elem::ElementBase::IPlugin&>(plugin).save(again));
  // The width is now an int of 3 where the export wants a double. It is neither converted nor
  // written, and the save still succeeds.
  EXPECT_FALSE(again.contains("spt/geometry/w"));
  EXPECT_EQ(asserts.count("getValueNotThrow() failed"), 1u);
}

TEST_F(ColumnPluginTest, ANewColumnHeadSavesZerosAndItsFlag) {
  BEPlugin_ColumnHead plugin;
  BinaryOutArchive out;
  ASSERT_TRUE(save(plugin, out));
  BinaryOutArchive want;
  baseRecord(want);
  want & 2u;
  // Head and haunch have the same five fields: thickness, two dimensions, cross-section and d. The
  // f suffixes matter, since a plain 0.0 would file eight bytes in place of four. The 0 after the
  // loop is the geometry type.
  for (int part = 0; part < 2; ++part) want & 0.0f & 0.0f & 0.0f & 0 & 0.0f;
  want & 0u & BEPlugin_ColumnHead::kMagic & kFrameEnd;
  EXPECT_EQ(bytesOf(out), bytesOf(want));
  // The kinds are not in the record above: 1 marks the head data and 2 the haunch data even in a
  // new plug-in.
  EXPECT_EQ(plugin.getHeadData().kind, 1);
  EXPECT_EQ(plugin.getHaunchData().kind, 2);

  vlt::KeyValueStorage storage;
  ASSERT_TRUE(static_cast<vlt::elem::ElementBase::IPlugin&>(plugin).save(storage));
  EXPECT_TRUE(valueOf<bool>(storage, "spt/column_head/enabled"));
  for (const char* k : {"/height", "/dimensions/head/x", "/dimensions/head/y", "/dimensions/haunch/x",
                        "/dimensions/haunch/y"})
    EXPECT_EQ(valueOf<double>(storage, std::string("spt/column_head") + k), 0.0) << k;
  EXPECT_EQ(valueOf<int>(storage, "spt/column_head/geometry_type"), 0);
}

TEST_F(ColumnPluginTest, ColumnHeadRecordsOfBothVersionsRead) {
  for (unsigned int version : {1u, 2u}) {
    SCOPED_TRACE(version);
    BinaryOutArchive out;
    baseRecord(out, false);
    // The values are exact in binary, so they compare equal after being filed as float and read
    // back as double.
    out & version & 0.25f & 1.5f & 1.25f & 7 & 0.5f;
    if (version >= 2) out & 0.125f & 2.5f & 2.25f & 8 & 0.75f & 1u;
    out & BEPlugin_ColumnHead::kMagic & kFrameEnd;
    BEPlugin_ColumnHead back;
    auto in = readerOf(out);
    AssertRecorder asserts;
    ASSERT_TRUE(load(back, in));
    EXPECT_TRUE(asserts.empty());
    EXPECT_EQ(in.marker(), out.marker());
    EXPECT_FALSE(back.isEnabled());
    const tagADB_GPT_COH head = back.getHeadData();
    EXPECT_EQ(head.kind, 1);
    EXPECT_EQ(head.m_ns, 7);
    EXPECT_EQ(head.t, 0.25f);
    EXPECT_EQ(head.d, 0.5f);
    EXPECT_EQ(back.getHeadDimensions(), AcGeVector2d(1.5, 1.25));
    const tagADB_GPT_HAU haunch = back.getHaunchData();
    EXPECT_EQ(haunch.kind, 2);
    EXPECT_EQ(haunch.m_ns, version >= 2 ? 8 : 0);
    EXPECT_EQ(haunch.t, version >= 2 ? 0.125f : 0.0f);
    EXPECT_EQ(back.getHaunchDimensions(), version >= 2 ? AcGeVector2d(2.5, 2.25) : AcGeVector2d(0, 0));
    // Version 1 knows the head only, so the haunch comes back as zeros and the type as kHead. In
    // version 2 the 1 filed last is kHaunch.
    EXPECT_EQ(back.getType(), version >= 2 ? BEPlugin_ColumnHead::kHaunch : BEPlugin_ColumnHead::kHead);
  }
}

TEST_F(ColumnPluginTest, ANewerColumnHeadRecordIsRefused) {
  BinaryOutArchive out;
  baseRecord(out);
  // Version 3 with one more word, 99, before the end word. The load has to stop at the version, so
  // the head's 0.25 must not arrive.
  out & 3u & 0.25f & 1.5f & 1.25f & 7 & 0.5f & 0.125f & 2.5f & 2.25f & 8 & 0.75f & 1u & 99u &
      BEPlugin_ColumnHead::kMagic;
  BEPlugin_ColumnHead back;
  auto in = readerOf(out);
  AssertRecorder asserts;
  EXPECT_FALSE(load(back, in));
  EXPECT_EQ(asserts.count("version <= kVersion"), 1u);
  EXPECT_EQ(back.getHeadData().t, 0.0f) << "nothing of a newer record is read";
}

TEST_F(ColumnPluginTest, ThePlateThicknessFollowsTheGeometryTypeThroughTheKeyValueForm) {
  BEPlugin_ColumnHead plugin;
  plugin.setHeadDimensions(AcGeVector2d(1.5, 1.25));
  plugin.setHaunchDimensions(AcGeVector2d(2.5, 2.25));
  plugin.setPlateThickness(0.3);
  plugin.setType(BEPlugin_ColumnHead::kHaunch);
  // The thickness was set before the type changed to haunch and is still there after it. It is
  // kept as a float, so the value returned is 0.3f widened, about 0.30000001, and not the double
  // 0.3.
  EXPECT_EQ(plugin.getPlateThickness(), static_cast<double>(0.3f));

  vlt::KeyValueStorage storage;
  ASSERT_TRUE(static_cast<vlt::elem::ElementBase::IPlugin&>(plugin).save(storage));
  // The height is changed by hand to 0.4 so that it differs from the haunch's 0.3; the checks
  // after loading then show which part the key goes to.
  storage.set("spt/column_head/height", boost::any(0.4));
  storage.set("spt/column_head/enabled", boost::any(false));
  BEPlugin_ColumnHead back;
  // Gives the receiver a haunch thickness of 0.3 beforehand, as the load puts the height into the
  // head only.
  back.setHaunchData(plugin.getHaunchData());
  ASSERT_TRUE(static_cast<vlt::elem::ElementBase::IPlugin&>(back).load(storage));
  EXPECT_FALSE(back.isEnabled());
  EXPECT_EQ(back.getHeadData().t, 0.4f);
  EXPECT_EQ(back.getHaunchData().t, 0.3f);
  EXPECT_EQ(back.getType(), BEPlugin_ColumnHead::kHaunch);
  // The type is kHaunch after the load, so the plate thickness comes from the haunch (0.3)
  // although the height key said 0.4.
  EXPECT_EQ(back.getPlateThickness(), static_cast<double>(0.3f));
  EXPECT_EQ(back.getHeadDimensions(), AcGeVector2d(1.5, 1.25));
  EXPECT_EQ(back.getHaunchDimensions(), AcGeVector2d(2.5, 2.25));

  // Absent keys read 0 (the flag false).
  BEPlugin_ColumnHead empty;
  // Non-zero dimensions first, so that the zeros below show a reset by the load. The enabled flag
  // likewise goes from true to false.
  empty.setHeadDimensions(AcGeVector2d(1, 1));
  ASSERT_TRUE(static_cast<vlt::elem::ElementBase::IPlugin&>(empty).load(vlt::KeyValueStorage()));
  EXPECT_FALSE(empty.isEnabled());
  EXPECT_EQ(empty.getHeadDimensions(), AcGeVector2d(0, 0));
}

TEST_F(ColumnPluginTest, TheObsoleteCrossSectionIsTheHeadsAfterAReport) {
  BEPlugin_ColumnHead plugin;
  AssertRecorder asserts;
  plugin.setCrossSection(5);
  EXPECT_EQ(plugin.getCrossSection(), 5u);
  // One report from the setter and one from the getter. Both still work, and the number lands in
  // the head's m_ns.
  EXPECT_EQ(asserts.count("0"), 2u);
  EXPECT_EQ(asserts.last().message(), "Obsolete method.");
  EXPECT_EQ(plugin.getHeadData().m_ns, 5);
}

}  // namespace
}  // namespace vlt::be::test::columnplugins_test
