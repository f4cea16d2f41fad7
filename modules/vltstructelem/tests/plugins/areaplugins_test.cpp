// The area's plug-ins: area data (its record byte for byte with its older
// versions, beddings, the key/value form, the support-bit text), opening
// and make-planar marks, edge data (the sequence, effective thickness,
// highlights, record) and edge properties (record).
#include "plugins/plugin_fixture.h"

#include "db/dbents.h"
#include "vltdocument/binaryarchive.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltstructelem/bearea.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/plugins/areaedgedata.h"
#include "vltstructelem/plugins/areaedgeproperties.h"
#include "vltstructelem/plugins/openingdata.h"
#include "vltstructelem/plugins/structuralareadata.h"

#include <gtest/gtest.h>

namespace vlt::be::test::areaplugins_test {
namespace {

using vlt::elem::ElementBase;
using vlt::serialization::BinaryInArchive;
using vlt::serialization::BinaryOutArchive;
using AreaData = BEPlugin_StructuralAreaData;

using AreaPluginTest = PluginTest;

// Reads a written archive back into a plug-in, with marker() as the number of bytes. The reader
// uses the writer's buffer, so `out` must live through the call; a temporary from framed() does,
// until the end of the full expression.
bool loads(ElementBase::IPlugin& plugin, const BinaryOutArchive& out) {
  BinaryInArchive in(out.data(), out.marker());
  return plugin.load(in, ElementBase::kVersion);
}

// The plug-in frame around `own`.
template <class Own>
std::unique_ptr<BinaryOutArchive> framed(Own&& own) {
  // The frame is the interface's version, then the plug-in's own record, then the interface's
  // closing word. The frame itself stays valid, so when a test alters the inner record, it is the
  // plug-in's own reader that must refuse it.
  auto out = std::make_unique<BinaryOutArchive>();
  *out & ElementBase::IPlugin::kVersion;
  own(*out);
  *out & ElementBase::IPlugin::kMagic;
  return out;
}

// A closed 10 by 10 outline moved along the y axis: y = 5 gives corners at y 5 and 15. The caller
// owns the result.
VLT_BEArea* square(double y = 0.0) {
  auto* area = new VLT_BEArea();
  const AcGePoint3d p[] = {{0, y, 0}, {10, y, 0}, {10, y + 10, 0}, {0, y + 10, 0}};
  for (int i = 0; i < 4; ++i)
    area->appendSegment(VLT_BEArea::createSegment(std::make_shared<AcDbLine>(p[i], p[(i + 1) % 4])));
  return area;
}

// Reads the record field by field instead of through load(), so the order and width of each field
// are pinned. Changing either would make drawings already saved unreadable.
TEST_F(AreaPluginTest, ADefaultAreaDataFilesItsDefaults) {
  AreaData plugin;
  BinaryOutArchive out;
  ASSERT_TRUE(static_cast<const ElementBase::IPlugin&>(plugin).save(out));
  // 8 bytes of frame and record version, 8 of thickness, 3 single-byte fields, 32 for four
  // doubles, 20 for five words, 1 flag, 4 for the count, 2 x 12 for the beddings and 8 for the two
  // end words make 108.
  ASSERT_EQ(out.marker(), 108u);
  BinaryInArchive in(out.data(), out.marker());
  // The locals that are checked start away from the expected defaults, such as tx at 9 and m0 at
  // 0, so a field that is never read shows.
  unsigned frame = 0, version = 0, tx = 9, ty = 9, m0 = 0, m1 = 0, bc = 9, count = 0, mode0 = 0, mode1 = 0, magic = 0,
           end = 0;
  double thickness = 0, a = 1, b = 1, c = 1, d = 1, v0 = 1, v1 = 1;
  unsigned char alignment = 9, stiffness = 9;
  bool ortho = true, regular = true;
  in & frame & version & thickness & alignment & stiffness & ortho & a & b & c & d & tx & ty & m0 & m1 & bc & regular &
      count & mode0 & v0 & mode1 & v1 & magic & end;
  EXPECT_EQ(version, 6u);
  EXPECT_EQ(thickness, 0.2);
  EXPECT_EQ(alignment, 0);
  EXPECT_EQ(stiffness, 0);
  EXPECT_FALSE(ortho);
  EXPECT_EQ(a + b + c + d, 0.0);
  EXPECT_EQ(tx + ty, 0u);
  // A new plug-in has materials 1 and 2, unlike a load from keys, where a missing material reads
  // as 0.
  EXPECT_EQ(m0, 1u);
  EXPECT_EQ(m1, 2u);
  EXPECT_EQ(bc, 0u);
  EXPECT_FALSE(regular);
  EXPECT_EQ(count, 2u);
  // New beddings are in mode 1, while a key/value load without a mode key gives mode 0.
  EXPECT_EQ(mode0, 1u);
  EXPECT_EQ(v0, 0.0);
  EXPECT_EQ(mode1, 1u);
  EXPECT_EQ(magic, AreaData::kMagic);
  EXPECT_EQ(end, ElementBase::IPlugin::kMagic);
}

// An area-data record of `version` with `beddings` entries.
std::unique_ptr<BinaryOutArchive> areaDataRecord(unsigned version, unsigned beddings = 2, unsigned magic = AreaData::kMagic,
                                                 unsigned stored = 0) {
  return framed([&](BinaryOutArchive& out) {
    out & version & 0.3;
    // Records before version 5 carry one more word after the thickness. The reader must skip it,
    // or everything after it is read four bytes too early.
    if (version < 5) out & 77u;
    // In order: alignment, stiffness bits, the orthotropic flag with four doubles and two cross
    // sections, the two materials, the support bits and the regular-mesh flag. The numbers differ
    // within each group, so swapped fields show.
    out & static_cast<unsigned char>(2) & static_cast<unsigned char>(5) & true & 1.0 & 2.0 & 3.0 & 4.0 & 5u & 6u & 7u &
        8u & 0x41u & true;
    if (version >= 6) {
      // A non-zero `stored` is written as the count in place of `beddings`, so the count can be
      // made to differ from the entries that follow.
      out & (stored != 0 ? stored : beddings);
      // Each entry is mode 0 with a negative value: -1.5, -2.5, then -3.5. The reader has to make
      // them positive.
      for (unsigned i = 0; i < beddings; ++i) out & 0u & -(1.5 + i);
    }
    out & magic;
  });
}

TEST_F(AreaPluginTest, AreaDataReadsItsOlderVersions) {
  for (unsigned version : {4u, 5u, 6u}) {
    SCOPED_TRACE(version);
    AreaData plugin;
    ASSERT_TRUE(loads(plugin, *areaDataRecord(version)));
    EXPECT_EQ(plugin.getThickness(), 0.3);
    EXPECT_EQ(plugin.getExcentricity(), AreaData::EXC_ALONG_NORMAL);
    // The stiffness byte 5 is binary 101: bit 0 is plate and bit 2 rotational, while bit 1, frame,
    // is off.
    EXPECT_TRUE(plugin.isPlateElement());
    EXPECT_FALSE(plugin.isFrameElement());
    EXPECT_TRUE(plugin.isRotationalElement());
    EXPECT_TRUE(plugin.getOrthotropicElement().enabled);
    EXPECT_EQ(plugin.getOrthotropicElement().txy, 2.0);
    EXPECT_EQ(plugin.getOrthotropicElement().tyCrossSection, 6u);
    EXPECT_EQ(plugin.getMaterial(AreaData::MATID_REINFORCEMENT), 8u);
    EXPECT_EQ(plugin.getBoundaryConditions(), 0x41u);
    EXPECT_TRUE(plugin.isRegularMeshEnabled());
    // Versions 4 and 5 have no bedding list, so the plug-in keeps its defaults, mode 1 and 0.0.
    EXPECT_EQ(plugin.getVerticalBedding().mode, version >= 6 ? 0 : 1);
    EXPECT_EQ(plugin.getVerticalBedding().value, version >= 6 ? 1.5 : 0.0) << "made absolute";
    EXPECT_EQ(plugin.getTangentialBedding().value, version >= 6 ? 2.5 : 0.0);
  }
}

TEST_F(AreaPluginTest, AreaDataRefusesNewerRecordsWrongEndWordsAndDropsExtraBeddings) {
  AreaData newer;
  // Version 7 is written with the layout of version 6, so only the version number can be the
  // reason for the refusal.
  EXPECT_FALSE(loads(newer, *areaDataRecord(7)));
  EXPECT_EQ(asserts.count("version <= kVersion"), 1u);
  AreaData wrong;
  EXPECT_FALSE(loads(wrong, *areaDataRecord(6, 2, 0)));
  EXPECT_EQ(asserts.count("magic == kMagic"), 1u);
  AreaData three;
  // A third bedding is reported but does not fail the load. Its entry still has to be read, or the
  // closing word would be looked for in the wrong place.
  EXPECT_TRUE(loads(three, *areaDataRecord(6, 3)));
  EXPECT_EQ(asserts.count("i < 2"), 1u);
  // The second entry, -2.5 made positive, and not the 3.5 of the dropped third one.
  EXPECT_EQ(three.getTangentialBedding().value, 2.5);
}

TEST_F(AreaPluginTest, AreaDataSettersReportWhatTheyMend) {
  AreaData plugin;
  plugin.setVerticalBedding({0, -2.0});
  EXPECT_EQ(asserts.count("val.value >= 0.0"), 1u);
  EXPECT_EQ(plugin.getVerticalBedding().value, 2.0);
  plugin.setMaterial(static_cast<AreaData::MaterialId>(2), 9);
  // An id past the last material reads as 0. The count of 2 below covers both calls, as the setter
  // and the getter each report it.
  EXPECT_EQ(plugin.getMaterial(static_cast<AreaData::MaterialId>(2)), 0u);
  EXPECT_EQ(asserts.count("id < MATID_LAST"), 2u);
  // Plate is bit 0 and frame bit 1: the flags go 1, 3, then 2. Clearing one kind must leave the
  // other.
  plugin.setPlateElement(true);
  plugin.setFrameElement(true);
  plugin.setPlateElement(false);
  EXPECT_EQ(plugin.getStiffnessFlags(), 2u);
}

// Part of the form, such as the mesh densities, lives in the owning area. A plug-in on its own
// therefore cannot save, and it reports the missing owner.
TEST_F(AreaPluginTest, AreaDataKeyValueFormGoesThroughTheOwner) {
  AreaData alone;
  vlt::KeyValueStorage none;
  EXPECT_FALSE(static_cast<const ElementBase::IPlugin&>(alone).save(none));
  EXPECT_EQ(asserts.count("!\"owner\""), 1u);

  std::unique_ptr<VLT_BEArea> area(square());
  auto plugin = std::make_shared<AreaData>();
  area->addPlugin(plugin);
  plugin->setThickness(0.25);
  // 0xC1 in all: bit 0 is global/0, bit 7 is local/0, and bit 6 has no key, so 0x81 comes back.
  plugin->setBoundaryConditions(0x81 | 0x40);
  plugin->setVerticalBedding({0, 3.0});
  plugin->setStiffnessFlags(5);
  area->setProperties().set(VLT_BEArea::PropId_MeshDensityGlobal, 0.5);
  vlt::KeyValueStorage keys;
  ASSERT_TRUE(static_cast<const ElementBase::IPlugin&>(*plugin).save(keys));
  EXPECT_EQ(boost::any_cast<double>(keys.get("general/thickness")), 0.25);
  EXPECT_TRUE(boost::any_cast<bool>(keys.get("sar/meshing/density/global/enabled")));
  // A density the area does not have still gets its "enabled" key, set to false, whereas a missing
  // orientation reference writes no key at all.
  EXPECT_FALSE(boost::any_cast<bool>(keys.get("sar/meshing/density/corner_points/enabled")));
  EXPECT_TRUE(keys.get("sar/meshing/orientation/x_axis_to_spt/enabled").empty()) << "no reference, no key";
  EXPECT_TRUE(boost::any_cast<bool>(keys.get("sar/support/global/0")));
  EXPECT_TRUE(boost::any_cast<bool>(keys.get("sar/support/local/0")));
  // In mode 0 the number is filed under "factor", and "value" is written as 0.0.
  EXPECT_EQ(boost::any_cast<double>(keys.get("sar/support/bedding/vertical/factor")), 3.0);
  EXPECT_EQ(boost::any_cast<double>(keys.get("sar/support/bedding/vertical/value")), 0.0);

  // A second area with a new plug-in, so whatever is found below can only have come through the
  // keys.
  std::unique_ptr<VLT_BEArea> other(square());
  auto back = std::make_shared<AreaData>();
  other->addPlugin(back);
  ASSERT_TRUE(static_cast<ElementBase::IPlugin&>(*back).load(keys));
  EXPECT_EQ(back->getThickness(), 0.25);
  EXPECT_EQ(back->getBoundaryConditions(), 0x81u) << "bit 6 is not in the key/value form";
  EXPECT_EQ(back->getVerticalBedding().mode, 0);
  EXPECT_EQ(back->getVerticalBedding().value, 3.0);
  EXPECT_EQ(back->getStiffnessFlags(), 5u);
  EXPECT_EQ(other->getProperties().getValueNotThrow<double>(VLT_BEArea::PropId_MeshDensityGlobal).value_or(0), 0.5);
}

// Bits 0 to 5 and 7 to 12 have names, so 0x81 gives PX and PXX, or X twice in the short form. Bit
// 6 alone gives empty text, not "none", while 0x2000, above the named bits, reads as "none" just
// like 0.
TEST_F(AreaPluginTest, SupportBitsReadAsText) {
  struct Case {
    Adesk::UInt32 flags;
    bool shortForm;
    const wchar_t* text;
  };
  for (const Case& c : {Case{0x81, false, L"PX, PXX"}, Case{0x81, true, L"X, X"}, Case{0x40, false, L""},
                        Case{0x2000, false, L"none"}, Case{0, true, L"none"},
                        Case{0x1FBF, false, L"PX, PY, PZ, PXX, PYY, PZZ, MX, MY, MZ, MXX, MYY, MZZ"}}) {
    EXPECT_EQ(SAR_IBC_toString(c.flags, c.shortForm), c.text) << c.flags;
  }
}

TEST_F(AreaPluginTest, AnOpeningFilesTwoWordsAndMakePlanarOnlyTheFrame) {
  BEPlugin_StructuralOpeningData opening;
  BinaryOutArchive out;
  ASSERT_TRUE(static_cast<const ElementBase::IPlugin&>(opening).save(out));
  BinaryInArchive in(out.data(), out.marker());
  unsigned frame = 0, version = 0, magic = 0, end = 0;
  in & frame & version & magic & end;
  EXPECT_EQ(version, 1u);
  EXPECT_EQ(magic, BEPlugin_StructuralOpeningData::kMagic);
  EXPECT_EQ(end, ElementBase::IPlugin::kMagic);
  BEPlugin_StructuralOpeningData back;
  EXPECT_TRUE(loads(back, out));
  // The closing word is right, so it is version 2 that has the record refused.
  EXPECT_FALSE(loads(back, *framed([](BinaryOutArchive& o) { o & 2u & BEPlugin_StructuralOpeningData::kMagic; })));
  EXPECT_EQ(asserts.count("version <= kVersion"), 1u);

  BEPlugin_MakePlanar planar;
  BinaryOutArchive frameOnly;
  // Make-planar has no record of its own: the frame's closing word comes straight after its
  // version.
  ASSERT_TRUE(static_cast<const ElementBase::IPlugin&>(planar).save(frameOnly));
  BinaryInArchive f(frameOnly.data(), frameOnly.marker());
  f & frame & end;
  EXPECT_EQ(end, ElementBase::IPlugin::kMagic);

  // On a point, moving grips is reported.
  VLT_BEPoint point;
  point.addPlugin(std::make_shared<BEPlugin_MakePlanar>());
  AcGeVector3d offset(1, 0, 0);
  // The plug-in expects an area as its owner. On a point it reports that and leaves the offset as
  // it was.
  point.triggerOnPreMoveGrips(offset);
  EXPECT_EQ(asserts.count("area"), 1u);
  EXPECT_EQ(offset, AcGeVector3d(1, 0, 0));
}

// An edge with only its thickness and code set; the other fields keep the defaults of EdgeData.
BEPlugin_AreaEdgeData::EdgeData edge(double thickness, Adesk::UInt32 code = 0) {
  BEPlugin_AreaEdgeData::EdgeData e;
  e.thickness = thickness;
  e.code = code;
  return e;
}

// The result is empty when neither the edge nor its neighbour has a thickness. The flag picks the
// neighbour: false the next edge, true the previous one, wrapping round at the ends.
TEST_F(AreaPluginTest, EdgeThicknessFallsBackToTheNeighbour) {
  BEPlugin_AreaEdgeData data;
  EXPECT_FALSE(data.getEffectiveThickness(0, false));
  data.push_back(edge(0.0));
  EXPECT_FALSE(data.getEffectiveThickness(0, false)) << "a single edge without thickness";
  data.push_back(edge(0.3));
  data.push_back(edge(0.4));
  // Edge 0 has no thickness. Its next edge gives 0.3; its previous one, by wrapping round to edge
  // 2, gives 0.4.
  EXPECT_EQ(*data.getEffectiveThickness(0, false), 0.3);
  EXPECT_EQ(*data.getEffectiveThickness(0, true), 0.4);
  // Edge 1 has a thickness of its own, so the neighbour is not asked.
  EXPECT_EQ(*data.getEffectiveThickness(1, true), 0.3);
  EXPECT_FALSE(data.getEffectiveThickness(3, false));
  data.set_at(1, edge(0.001));
  EXPECT_EQ(*data.getEffectiveThickness(1, false), 0.4) << "0.001 counts as none";
  data.set_at(2, edge(-0.5));
  // A negative thickness counts as present and is returned with its sign.
  EXPECT_EQ(*data.getEffectiveThickness(2, false), -0.5);
}

TEST_F(AreaPluginTest, EdgeSequenceRefusesIndicesOutsideIt) {
  BEPlugin_AreaEdgeData data;
  data.resize(2);
  // An index equal to the size is allowed when inserting and appends the edge.
  data.insert_at(2, edge(1.0, 7));
  EXPECT_EQ(data.at(2).code, 7u);
  // With three edges, inserting at 5 and setting or removing at 3 are all out of range. Each call
  // is reported once and leaves the sequence alone.
  data.insert_at(5, edge(2.0));
  data.set_at(3, edge(2.0));
  data.remove_at(3);
  EXPECT_EQ(data.size(), 3u) << "nothing written out of bounds";
  EXPECT_EQ(asserts.count("index <= count"), 1u);
  EXPECT_EQ(asserts.count("index < count"), 1u);
  EXPECT_EQ(asserts.count("0"), 1u);
  // Reading out of range throws instead of reporting, since at() has no edge to return.
  EXPECT_THROW(data.at(3), std::out_of_range);
  data.resize(4);
  EXPECT_EQ(data.at(3).thickness, 0.0);
  // Removing the first edge moves the others down by one, so code 7 goes from index 2 to 1.
  data.remove_at(0);
  EXPECT_EQ(data.at(1).code, 7u);
}

// Pins the layout of an edge: code, four values, flag, thickness. The edges follow one another
// without padding, and the closing word comes right after the last.
TEST_F(AreaPluginTest, EdgeDataFilesEachEdgeWithTheFlagAfterTheValues) {
  BEPlugin_AreaEdgeData data;
  auto e = edge(0.25, 3);
  e.value1 = 1;
  e.value4 = 4;
  data.push_back(e);
  data.push_back(edge(0.5));
  BinaryOutArchive out;
  ASSERT_TRUE(static_cast<const ElementBase::IPlugin&>(data).save(out));
  BinaryInArchive in(out.data(), out.marker());
  unsigned frame = 0, version = 0, count = 0, code = 0, magic = 0;
  double v1 = 0, v2 = 1, v3 = 1, v4 = 0, t = 0;
  // Starts as true because the filed default is false; a flag that was not read would fail the
  // check.
  bool flag = true;
  in & frame & version & count & code & v1 & v2 & v3 & v4 & flag & t;
  EXPECT_EQ(version, 1u);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(code, 3u);
  EXPECT_EQ(v1, 1.0);
  EXPECT_EQ(v4, 4.0);
  EXPECT_FALSE(flag);
  EXPECT_EQ(t, 0.25);
  in & code & v1 & v2 & v3 & v4 & flag & t & magic;
  EXPECT_EQ(t, 0.5);
  EXPECT_EQ(magic, BEPlugin_AreaEdgeData::kMagic);
  BEPlugin_AreaEdgeData back;
  ASSERT_TRUE(loads(back, out));
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back.at(0).value4, 4.0);
  // A record of version 2 with nothing after it is refused.
  EXPECT_FALSE(loads(back, *framed([](BinaryOutArchive& o) { o & 2u; })));
}

TEST_F(AreaPluginTest, HighlightingKeepsTheEdgesEvenOutsideTheArea) {
  std::unique_ptr<VLT_BEArea> area(square());
  auto data = std::make_shared<BEPlugin_AreaEdgeData>();
  area->addPlugin(data);
  data->highlightEdge(1);
  // The square has edges 0 to 3. Index 5 is still remembered, so the set can hold indices the area
  // does not have and whoever uses it must allow for that.
  data->highlightEdge(5);
  EXPECT_EQ(data->highlightedEdges(), (std::set<unsigned>{1, 5}));
  data->unhighlightEdge(1);
  EXPECT_EQ(data->highlightedEdges(), (std::set<unsigned>{5}));
  data->unhighlightAllEdges();
  EXPECT_TRUE(data->highlightedEdges().empty());
}

TEST_F(AreaPluginTest, EdgePropertiesFrameTheConnectedElements) {
  BEPlugin_AreaEdgeProperties props;
  BinaryOutArchive out;
  ASSERT_TRUE(static_cast<const ElementBase::IPlugin&>(props).save(out));
  BinaryInArchive in(out.data(), out.marker());
  unsigned frame = 0, version = 0;
  in & frame & version;
  EXPECT_EQ(version, 1u);
  BEPlugin_AreaEdgeProperties back;
  EXPECT_TRUE(loads(back, out));
  // Only the version word stands inside the frame; version 2 is reported and refused.
  EXPECT_FALSE(loads(back, *framed([](BinaryOutArchive& o) { o & 2u; })));
  EXPECT_EQ(asserts.count("version <= kVersion"), 1u);
}

}  // namespace
}  // namespace vlt::be::test::areaplugins_test
