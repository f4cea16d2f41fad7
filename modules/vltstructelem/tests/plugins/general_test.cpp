// The general plug-in of the structural elements: its record (the general
// part, version and end word; a first-version general part without its
// own record; a newer or damaged record refused), the drawing in both
// formats, the label text, the element's coordinate system and the label
// drawn on points, lines (beam cross-sections, English and German) and areas
// (by the switch of their kind).
#include "area/areas.h"
#include "draw_fixture.h"
#include "plugins/plugin_fixture.h"

#include "db/dbents.h"
#include "vltmodulekit/testing/records.h"

#include <algorithm>
#include "vltdocument/binaryarchive.h"
#include "vltstructelem/bearea.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/plugins/attributeareadata.h"
#include "vltstructelem/plugins/beam.h"
#include "vltstructelem/plugins/general.h"

namespace vlt::be::test {
namespace {

using vlt::elem::ElementBase;
using vlt::serialization::BinaryInArchive;
using vlt::serialization::BinaryOutArchive;

class GeneralTest : public PluginTest {
 protected:
  // The plug-in block with a general part of `version` and, after it,
  // `own` (this plug-in's record) written by the caller.
  template <class Own>
  static void block(BinaryOutArchive& out, unsigned int version, Own&& own) {
    // "Beam" and 17 are the name and number the tests read back from a block that loads.
    out & ElementBase::IPlugin::kVersion & version & std::wstring(L"Beam") & 17u;
    // Below version 4 a 16-byte GUID stands where version 4 has a string. The three doubles and
    // the end word after it are the same in both layouts, so a reader that picks the wrong branch
    // loses its place for the rest of the block.
    if (version < 4) {
      GUID guid{};
      out & vlt::serialization::VoidPtrData{&guid, 16};
    } else {
      out & std::string();
    }
    out & 1.0 & 2.0 & 3.0 & 0xc67aafe7u;
    own(out);
    out & ElementBase::IPlugin::kMagic;
  }

  // Loading goes through the base interface, which reads the frame around the plug-in's record as
  // well, so the archive must contain the whole block.
  static bool loads(BEPlugin_General& plugin, const BinaryOutArchive& out) {
    BinaryInArchive in(out.data(), out.marker());
    return static_cast<ElementBase::IPlugin&>(plugin).load(in, ElementBase::kVersion);
  }
};

TEST_F(GeneralTest, TheRecordIsTheGeneralPartThenItsVersionAndEndWord) {
  VLT_BEPoint point;
  makeGeneral(point, 12, L"N");
  const BEPlugin_General& plugin = *point.findPlugin<BEPlugin_General>();
  BinaryOutArchive out;
  ASSERT_TRUE(static_cast<const ElementBase::IPlugin&>(plugin).save(out));
  BinaryInArchive in(out.data(), out.marker());
  // The values are read in stored order: the frame's version, the general part (version, name,
  // number, id string, three doubles, end word), this plug-in's version and end word, and the
  // frame's end word. A field added to the record must be added to this chain at the same place,
  // or the later values shift.
  unsigned frame = 0, version = 0, number = 0, magic = 0, own = 0, ownMagic = 0, end = 0;
  std::wstring name;
  std::string id;
  double x = 1, y = 1, z = 1;
  in & frame & version & name & number & id & x & y & z & magic & own & ownMagic & end;
  EXPECT_EQ(version, 4u);
  EXPECT_EQ(name, L"N");
  EXPECT_EQ(number, 12u);
  EXPECT_EQ(own, 1u);
  EXPECT_EQ(ownMagic, 0xC67AAFE7u);
  EXPECT_EQ(end, ElementBase::IPlugin::kMagic);

  BEPlugin_General back;
  ASSERT_TRUE(loads(back, out));
  EXPECT_EQ(back.getName(), L"N");
  EXPECT_EQ(back.getNumber(), 12u);
}

TEST_F(GeneralTest, AFirstVersionGeneralPartHasNoRecordOfThisPlugIn) {
  BEPlugin_General plugin;
  BinaryOutArchive out;
  // Nothing is written for the plug-in itself, so the frame's end word follows the general part
  // directly. A load that expected an own record here would take that end word for a version
  // number and refuse the block.
  block(out, 1, [](BinaryOutArchive&) {});
  EXPECT_TRUE(loads(plugin, out));
  EXPECT_EQ(plugin.getName(), L"Beam");
  EXPECT_EQ(plugin.getNumber(), 17u);
  EXPECT_TRUE(asserts.empty());
}

TEST_F(GeneralTest, ANewerOrDamagedRecordIsRefused) {
  BEPlugin_General newer;
  BinaryOutArchive newerBlock;
  // The general part is valid and current; just the plug-in's own version, 2 instead of 1, is too
  // new.
  block(newerBlock, 4, [](BinaryOutArchive& out) { out & 2u & 0xC67AAFE7u; });
  EXPECT_FALSE(loads(newer, newerBlock));
  EXPECT_EQ(asserts.count("version <= kVersion"), 1u);
  BEPlugin_General damaged;
  BinaryOutArchive damagedBlock;
  // The version is right and the end word wrong. For this plug-in that fails the load in addition
  // to being reported.
  block(damagedBlock, 4, [](BinaryOutArchive& out) { out & 1u & 0x12345678u; });
  EXPECT_FALSE(loads(damaged, damagedBlock));
  EXPECT_EQ(asserts.count("magic == kMagic"), 1u);
}

TEST_F(GeneralTest, ElementsKeepTheirGeneralPlugInInBothFormats) {
  auto* point = new VLT_BEPoint(AcGePoint3d(1, 2, 0));
  makeGeneral(*point, 5, L"P");
  auto* line = new VLT_BECurve(std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0)));
  makeGeneral(*line, 11, L"L");
  const AcDbObjectId pointId = add(point);
  const AcDbObjectId lineId = add(line);
  for (auto format : {vlt::host::testing::Format::kBinary, vlt::host::testing::Format::kDxf}) {
    SCOPED_TRACE(static_cast<int>(format));
    // The reopened drawing has to outlive the plug-in pointers taken from its elements below.
    auto back = reopened(format);
    const BEPlugin_General* p = open<VLT_BEPoint>(idIn(*back, pointId))->findPlugin<BEPlugin_General>();
    const BEPlugin_General* l = open<VLT_BECurve>(idIn(*back, lineId))->findPlugin<BEPlugin_General>();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(p->createText(), L"P (5)");
    EXPECT_EQ(l->createText(), L"L (11)");
  }
}

// In the point's record: the general plug-in's own record made newer, or
// the plug-in block cut short, fails the point's record.
TEST_F(GeneralTest, AMalformedPlugInBlockFailsTheRecord) {
  VLT_BEPoint point(AcGePoint3d(1, 2, 0));
  makeGeneral(point, 5, L"P");
  const std::vector<std::uint8_t> bytes = vlt::kit::testing::dwgOf(point)->data();
  // The plug-in's own record as stored, version 1 and end word 0xC67AAFE7, both 32 bits with the
  // low byte first. The general part ends with the same word, so the leading 01 00 00 00 is needed
  // to find the own record and not that one.
  const std::uint8_t own[] = {1, 0, 0, 0, 0xE7, 0xAF, 0x7A, 0xC6};
  const auto at = std::search(bytes.begin(), bytes.end(), std::begin(own), std::end(own));
  ASSERT_NE(at, bytes.end());
  const std::size_t offset = static_cast<std::size_t>(at - bytes.begin());
  {
    std::vector<std::uint8_t> newer = bytes;
    // This is the low byte of the version, so 1 becomes 2 and all other bytes stay valid. The
    // refusal has to travel from the plug-in up to the point's dwgInFields.
    newer[offset] = 2;
    BinaryDwgFiler in(newer, {}, AcDb::kFileFiler, nullptr);
    VLT_BEPoint back;
    EXPECT_NE(back.dwgInFields(&in), Acad::eOk);
  }
  // The cuts fall inside the plug-in's own version, 12 bytes before it (the room of one double and
  // one end word of the general part), and far ahead at half the offset. So the data runs out in
  // three different places, and each must end in an error status.
  for (std::size_t cut : {offset + 2, offset - 12, offset / 2}) {
    SCOPED_TRACE(cut);
    std::vector<std::uint8_t> shorter(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
    BinaryDwgFiler in(shorter, {}, AcDb::kFileFiler, nullptr);
    VLT_BEPoint back;
    EXPECT_NE(back.dwgInFields(&in), Acad::eOk);
  }
}

TEST_F(GeneralTest, TheLabelIsTheNameAndTheNumber) {
  // Number 0 counts as no number and drops the brackets; an empty name drops the space before
  // them, giving "(12)" and not " (12)". With neither the text is empty. 4294967295 is the largest
  // 32-bit unsigned value and would print as -1 if it were formatted as signed.
  const struct {
    unsigned int number;
    const wchar_t* name;
    const wchar_t* text;
  } cases[] = {{12, L"Beam", L"Beam (12)"}, {12, L"", L"(12)"},         {0, L"Beam", L"Beam"}, {0, L"", L""},
               {7, L"B", L"B (7)"},         {4294967295u, L"", L"(4294967295)"}, {1000000000, L"A", L"A (1000000000)"}};
  for (const auto& c : cases) {
    VLT_BEPoint point;
    makeGeneral(point, c.number, c.name);
    EXPECT_EQ(point.findPlugin<BEPlugin_General>()->createText(), c.text);
  }
}

TEST_F(GeneralTest, TheCoordinateSystemOfPointsLinesAndAreas) {
  VLT_BEPoint point;
  point.setNormal(AcGeVector3d(0, 1, 0));
  makeGeneral(point);
  EXPECT_EQ(*point.findPlugin<BEPlugin_General>()->getCoordinateSystem(), point.getXform());

  // The line runs along y and its normal has length 2, so the axes can be worked out by hand: x is
  // the unit tangent (0,1,0) although the line is 4 long, z is the normal (0,0,2) as it stands,
  // and y = (0,0,2) x (0,1,0) = (-2,0,0). The system is therefore not orthonormal; a caller that
  // needs unit axes has to normalise them.
  VLT_BECurve line(std::make_shared<AcDbLine>(AcGePoint3d(1, 1, 0), AcGePoint3d(1, 5, 0)));
  line.setNormal(AcGeVector3d(0, 0, 2));
  makeGeneral(line);
  const AcGeMatrix3d system = *line.findPlugin<BEPlugin_General>()->getCoordinateSystem();
  EXPECT_EQ(system * AcGePoint3d::kOrigin, AcGePoint3d(1, 1, 0)) << "at the start";
  EXPECT_TRUE((system * AcGeVector3d::kXAxis).isEqualTo(AcGeVector3d(0, 1, 0))) << "along the line";
  EXPECT_TRUE((system * AcGeVector3d::kYAxis).isEqualTo(AcGeVector3d(-2, 0, 0))) << "normal x tangent, as long";
  EXPECT_TRUE((system * AcGeVector3d::kZAxis).isEqualTo(AcGeVector3d(0, 0, 2)));

  // An area without any outline set gives the identity.
  VLT_BEArea area;
  makeGeneral(area);
  EXPECT_EQ(*area.findPlugin<BEPlugin_General>()->getCoordinateSystem(), AcGeMatrix3d::kIdentity);
}

class GeneralLabelTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    // Of these switches the tests below turn off 102, which hides the label of a line, and 101,
    // which hides that of a point. Size 4 is the text height: the 0.5 set here is what the line
    // test reads from the drawn label.
    for (unsigned int on : {0u, 101u, 102u, 105u, 106u}) settings().setSwitch(on, 1);
    for (unsigned int off : {1u, 5u, 7u, 109u, 110u, 116u, 117u}) settings().setSwitch(off, 0);
    settings().setSize(4, 0.5);
  }
};

TEST_F(GeneralLabelTest, ALineLabelStandsBesideTheMiddleWithItsCrossSections) {
  auto* line = new VLT_BECurve(std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  line->setNormal(AcGeVector3d(0, 0, 1));
  makeGeneral(*line, 3, L"B");
  useSystem(*line);
  const AcDbObjectId id = add(line);
  {
    const auto all = drawn(id);
    // The element draws more than its label, so the texts are picked out first and their number is
    // checked before labels[0] is used.
    std::vector<vlt::display::Primitive> labels;
    for (const auto& p : all)
      if (p.kind == vlt::display::Kind::kText) labels.push_back(p);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text(), L"B (3)");
    EXPECT_DOUBLE_EQ(labels[0].height(), 0.5);
    // At the middle, along the line, facing against the line's normal (the
    // wrapper places it by its attachment across the line).
    EXPECT_NEAR(labels[0].center().x, 5.0, 1e-9);
    EXPECT_TRUE(labels[0].direction().isEqualTo(AcGeVector3d::kXAxis));
    EXPECT_TRUE(labels[0].normal().isEqualTo(-AcGeVector3d::kZAxis));
  }
  // The test keeps its own share of the beam so that it can change the plug-in after the line has
  // taken it.
  auto beam = std::make_shared<BEPlugin_Beam>();
  open<VLT_BECurve>(id, AcDb::kForWrite)->addPlugin(beam);
  EXPECT_EQ(texts(drawn(id)), std::vector<std::wstring>{L"B (3)"}) << "a beam of no type adds nothing";
  {
    // The line is held open for writing while the beam is changed through the shared pointer. The
    // block ends before the next drawing, so the line is closed again by then.
    auto open_ = open<VLT_BECurve>(id, AcDb::kForWrite);
    // Without a type the beam added nothing to the label, so the type has to be set before
    // cross-sections can show. Equal numbers at both ends shrink to one, "LC 3"; with 3 and 5 the
    // label reads "LC 3 - 5".
    beam->setType(0);
    beam->setCrossSections(3, 3);
  }
  EXPECT_EQ(texts(drawn(id)), std::vector<std::wstring>{L"B (3) LC 3"});
  {
    auto open_ = open<VLT_BECurve>(id, AcDb::kForWrite);
    beam->setCrossSections(3, 5);
  }
  EXPECT_EQ(texts(drawn(id)), std::vector<std::wstring>{L"B (3) LC 3 - 5"});
  // The line is not touched between the two drawings, yet "LC" turns into "QS": the text is made
  // when the element is drawn, in the language then in force, and is not stored. The scope lasts
  // to the end of the test.
  LanguageScope german("de");
  EXPECT_EQ(texts(drawn(id)), std::vector<std::wstring>{L"B (3) QS 3 - 5"});
  settings().setSwitch(102, 0);
  EXPECT_TRUE(texts(drawn(id)).empty());
}

TEST_F(GeneralLabelTest, APointLabelFollowsItsLocalSystemAndOffset) {
  auto* point = new VLT_BEPoint(AcGePoint3d(1, 2, 0));
  makeGeneral(*point, 4, L"");
  // The point lies at x = 1 and the offset is 0.5 along local x, so the label's centre is expected
  // at 1.5.
  point->findPlugin<BEPlugin_General>()->setTextAttachmentOffset(AcGeVector3d(0.5, 0, 0));
  useSystem(*point);
  const AcDbObjectId id = add(point);
  const auto all = drawn(id);
  std::vector<vlt::display::Primitive> labels;
  for (const auto& p : all)
    if (p.kind == vlt::display::Kind::kText) labels.push_back(p);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].text(), L"(4)");
  EXPECT_NEAR(labels[0].center().x, 1.5, 1e-9) << "moved by the offset, along local x";
  EXPECT_TRUE(labels[0].direction().isEqualTo(AcGeVector3d::kXAxis));
  EXPECT_TRUE(labels[0].normal().isEqualTo(AcGeVector3d(0, 0, 1))) << "the reverse of the point's normal";
  settings().setSwitch(101, 0);
  EXPECT_TRUE(texts(drawn(id)).empty());
}

TEST_F(GeneralLabelTest, AnAreasLabelFollowsTheSwitchOfItsKind) {
  // The two areas have the same shape, name and number and differ in the attribute plug-in alone,
  // so a difference in what is drawn comes from the switch chosen by that plug-in.
  const auto areaOf = [&](bool attribute) {
    VLT_BEArea* area = squareArea();
    makeGeneral(*area, 1, L"A");
    if (attribute) area->addPlugin(std::make_shared<BEPlugin_AttributeAreaData>());
    useSystem(*area);
    return add(area);
  };
  const AcDbObjectId plain = areaOf(false);
  const AcDbObjectId attribute = areaOf(true);
  struct Case {
    int areaLabels, attributeLabels;
    bool plainShown, attributeShown;
  };
  // All four combinations are run, which shows that neither switch stands in for the other: with 1
  // and 0 the plain area is labelled and the attribute area is not, with 0 and 1 it is the other
  // way round.
  for (const Case& c : {Case{1, 1, true, true}, Case{1, 0, true, false}, Case{0, 1, false, true},
                        Case{0, 0, false, false}}) {
    SCOPED_TRACE(testing::Message() << c.areaLabels << " " << c.attributeLabels);
    // 103 governs the plain area and 123 the one with attribute data. The areas are not modified
    // between passes; the switches are read anew at each drawing.
    settings().setSwitch(103, c.areaLabels);
    settings().setSwitch(123, c.attributeLabels);
    const std::vector<std::wstring> label{L"A (1)"};
    EXPECT_EQ(texts(drawn(plain)), c.plainShown ? label : std::vector<std::wstring>{});
    EXPECT_EQ(texts(drawn(attribute)), c.attributeShown ? label : std::vector<std::wstring>{});
  }
}

}  // namespace
}  // namespace vlt::be::test
