// The interface elements: the record's checked setters, tolerant comparison
// and its item and key/value forms; the plug-in's record (newer and damaged
// ones refused, what a damaged one held before its end word kept), list operations, written key/value form, every filing path
// of the round-trip harness, and the dashed edges drawn at the line's sides.
#include "vltstructelem/plugins/interfaceelement.h"

#include "draw_fixture.h"
#include "plugins/plugin_fixture.h"
#include "protext.h"

#include "db/dbents.h"
#include "vlt_assert/recorder.h"
#include "vltdocument/binaryarchive.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltstructelem/becurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace vlt::be::test {
namespace {

using vlt::elem::ElementBase;
using vlt::serialization::BinaryInArchive;
using vlt::serialization::BinaryOutArchive;
using vlt::smartassert::testing::AssertRecorder;
using Side = InterfaceElement::InterfaceSide;

// The marker of a written archive is its length in bytes, so the reader covers exactly what was
// written.
BinaryInArchive readerOf(const BinaryOutArchive& out) { return BinaryInArchive(out.data(), out.marker()); }
std::vector<unsigned char> bytesOf(const BinaryOutArchive& out) { return {out.data(), out.data() + out.marker()}; }

// Everything in front of the element list, down to the count. The literals are typed on purpose:
// what lands in the archive depends on each operand's type, so 1u, true and a plain int are not
// interchangeable here.
void head(BinaryOutArchive& out, unsigned int version, unsigned int count) {
  out & 1u & 1u & true & 0x647af36au & version & count;
}
// One element as it is filed. The order and the types are the format itself, since the results are
// compared byte for byte; constraint is the one unsigned field among the ints.
void record(BinaryOutArchive& out, int group, int side, int type, unsigned int constraint, int material, double axial,
            double lateral, double distance, double width) {
  out & group & side & type & constraint & material & axial & lateral & distance & width;
}
// Two end words close a record, the plug-in's own first and then the one of the base. A test that
// damages the first has to write the second itself.
void tail(BinaryOutArchive& out) { out & BEPlugin_InterfaceElement::kMagic & ElementBase::IPlugin::kMagic; }

// True only if the plug-in accepts the record and the reader stops exactly at its end, so unread
// bytes count as a failure too. A false result alone therefore does not tell a refusal from a
// short read, which is why the refusal tests also look at the recorded asserts.
bool load(BEPlugin_InterfaceElement& p, const BinaryOutArchive& out) {
  auto in = readerOf(out);
  return static_cast<ElementBase::IPlugin&>(p).load(in, 6) && in.marker() == out.marker();
}

// The five values that are not parameters all differ from those of a default element (constraint
// 0, material 0, lateral 0, distance 0, width 1), so a field that is dropped or swapped in filing
// shows up in a comparison.
InterfaceElement element(int group, Side side, int type, double axial) {
  InterfaceElement e;
  e.setGroupNumber(group);
  e.setInterfaceSide(side);
  // The cast lets the tests name bedding types by their filed numbers 0, 1 and 2.
  e.setBeddingType(static_cast<InterfaceElement::BeddingType>(type));
  e.setKinematicConstraint(3);
  e.setBeddingMaterialNumber(4);
  e.setAxialBeddingValue(axial);
  e.setLateralBeddingValue(150.0);
  e.setDistance(0.05);
  e.setSupportWidth(0.3);
  return e;
}

using InterfaceElementTest = PluginTest;

// The group number is the setter that corrects its input: it is clamped to 0..999. The other
// checked setters here report a bad value and store it all the same, so code reading an element
// can meet negative values.
TEST_F(InterfaceElementTest, CheckedSettersReportAndStore) {
  struct Case {
    int group;
    int stored;
    std::size_t reports;
  };
  // 1000 is stored as 999 and -5 as 0, each with one report; the limits 999 and 0 themselves pass
  // without one.
  for (const Case& c : {Case{1000, 999, 1}, Case{-5, 0, 1}, Case{999, 999, 0}, Case{0, 0, 0}}) {
    AssertRecorder asserts;
    InterfaceElement e;
    e.setGroupNumber(c.group);
    EXPECT_EQ(e.getGroupNumber(), c.stored) << c.group;
    EXPECT_EQ(asserts.count("0 <= nr && nr <= MAX_GROUP_NR"), c.reports) << c.group;
  }
  AssertRecorder asserts;
  InterfaceElement e;
  // A tiny negative such as -1e-12 lies within GL_EPS of zero, so it is not reported, and it is
  // stored as given, not rounded to 0.
  e.setAxialBeddingValue(-1e-12);
  EXPECT_EQ(e.getAxialBeddingValue(), -1e-12);
  EXPECT_EQ(asserts.count("EQUAL(val, 0.0, GL_EPS) || val > 0.0"), 0u);
  e.setAxialBeddingValue(-0.001);
  e.setLateralBeddingValue(-2.0);
  EXPECT_EQ(e.getAxialBeddingValue(), -0.001);
  EXPECT_EQ(e.getLateralBeddingValue(), -2.0);
  // Both bedding setters check the same expression, so the axial -0.001 and the lateral -2.0 add
  // up to two under one text.
  EXPECT_EQ(asserts.count("EQUAL(val, 0.0, GL_EPS) || val > 0.0"), 2u);
  e.setDistance(-1.0);
  e.setSupportWidth(-1.0);
  EXPECT_EQ(asserts.count("EQUAL(distance, 0.0, GL_EPS) || distance > 0.0"), 1u);
  EXPECT_EQ(asserts.count("EQUAL(width, 0.0, GL_EPS) || width > 0.0"), 1u);
  EXPECT_EQ(e.getSupportWidth(), -1.0);
  // This constant is the one accepted exception to the rule that a material number is positive; -1
  // below is reported but still stored.
  e.setBeddingMaterialNumber(InterfaceElement::kMaterialFromSAR);
  EXPECT_EQ(asserts.count("nr > 0 || nr == kMaterialFromSAR"), 0u);
  e.setBeddingMaterialNumber(-1);
  EXPECT_EQ(asserts.count("nr > 0 || nr == kMaterialFromSAR"), 1u);
  EXPECT_EQ(e.getBedingMaterialNumber(), -1);
}

TEST_F(InterfaceElementTest, ComparisonIsWithinTheTolerance) {
  struct Case {
    double a, b;
    bool equal;
  };
  // The three pairs rule out a fixed tolerance: a difference of 5e-6 at 3000000 is equal, while
  // the smaller 1e-6 at 1.0 is not. The allowed difference has to grow with the size of the
  // values.
  for (const Case& c : {Case{20000.0, 20000.0000000001, true}, Case{3000000.0, 3000000.000005, true},
                        Case{1.0, 1.000001, false}}) {
    InterfaceElement a, b;
    a.setAxialBeddingValue(c.a);
    b.setAxialBeddingValue(c.b);
    EXPECT_EQ(a == b, c.equal) << c.a << " " << c.b;
  }
  InterfaceElement a, b;
  // The constraint takes part in the comparison: 1 against the default 0 is enough to make two
  // otherwise default elements unequal.
  b.setKinematicConstraint(1);
  EXPECT_FALSE(a == b);
}

TEST_F(InterfaceElementTest, ThePlugInFilesItsElementsInOrder) {
  BEPlugin_InterfaceElement empty;
  BinaryOutArchive none;
  ASSERT_TRUE(static_cast<const ElementBase::IPlugin&>(empty).save(none));
  BinaryOutArchive wantNone;
  // A plug-in without elements still files a full frame with version 1 and count 0, so a reader
  // never has to treat the empty case as a missing record.
  head(wantNone, 1, 0);
  tail(wantNone);
  EXPECT_EQ(bytesOf(none), bytesOf(wantNone));

  BEPlugin_InterfaceElement plugin;
  plugin.add(InterfaceElement());
  plugin.add(element(12, InterfaceElement::kNegative, 1, 20000.0));
  BinaryOutArchive out;
  ASSERT_TRUE(static_cast<const ElementBase::IPlugin&>(plugin).save(out));
  BinaryOutArchive want;
  head(want, 1, 2);
  // These are the values of a default element as filed, among them side 7, type 2, axial 10000 and
  // width 1. Changing a default in the constructor changes these bytes.
  record(want, 0, 7, 2, 0, 0, 10000.0, 0.0, 0.0, 1.0);
  record(want, 12, 6, 1, 3, 4, 20000.0, 150.0, 0.05, 0.3);
  tail(want);
  EXPECT_EQ(bytesOf(out), bytesOf(want));

  BEPlugin_InterfaceElement back;
  // One element is put in before the read, so that appending instead of replacing would give three
  // elements, not two.
  back.add(element(1, InterfaceElement::kBoth, 2, 5.0));
  ASSERT_TRUE(load(back, out));
  ASSERT_EQ(back.size(), 2u) << "a read replaces the list";
  EXPECT_EQ(back.at(0), InterfaceElement());
  EXPECT_EQ(back.at(1), plugin.at(1));
}

TEST_F(InterfaceElementTest, NewerRecordsAreRefused) {
  AssertRecorder asserts;
  BinaryOutArchive newer;
  // Version 2 is one above the current 1; the rest of the record is well formed, so the version is
  // the sole reason to refuse it.
  head(newer, 2, 1);
  record(newer, 5, 7, 2, 0, 0, 1.0, 0.0, 0.0, 1.0);
  tail(newer);
  BEPlugin_InterfaceElement refused;
  EXPECT_FALSE(load(refused, newer));
  EXPECT_EQ(asserts.count("version <= kVersion"), 1u);
  // The version is checked before the list is read, so the one element in the record does not
  // reach the plug-in.
  EXPECT_EQ(refused.size(), 0u) << "nothing of it read";
}

TEST_F(InterfaceElementTest, AWrongEndWordFailsTheRead) {
  AssertRecorder asserts;
  BinaryOutArchive damaged;
  head(damaged, 1, 1);
  record(damaged, 5, 7, 2, 0, 0, 1.0, 0.0, 0.0, 1.0);
  // Only the plug-in's own end word is replaced, by 0; the base's word after it is right, so the
  // failure comes from the plug-in's check.
  damaged & 0u & ElementBase::IPlugin::kMagic;
  BEPlugin_InterfaceElement wrong;
  EXPECT_FALSE(load(wrong, damaged));
  // The end word is read after the elements, and a failed check does not undo them. A filled list
  // is therefore no sign that the load succeeded.
  EXPECT_EQ(wrong.size(), 1u) << "what was read stays";
  EXPECT_EQ(asserts.count("magic == kMagic"), 1u);
  EXPECT_EQ(asserts.last().message(), "filing error");

}

TEST_F(InterfaceElementTest, ListOperations) {
  BEPlugin_InterfaceElement p;
  for (int g : {1, 2, 3}) p.add(element(g, InterfaceElement::kBoth, 2, 1.0));
  AssertRecorder asserts;
  // Index 3 is one past the last of three elements: the call is reported and leaves the list
  // alone.
  p.removeAt(3);
  EXPECT_EQ(p.size(), 3u);
  EXPECT_EQ(asserts.count("ok"), 1u);
  EXPECT_EQ(asserts.last().message(), "out of range");
  p.removeAt(0);
  ASSERT_EQ(p.size(), 2u);
  // Removal does not keep the order: the last element moves into the gap, so groups 1, 2, 3 become
  // 3, 2 after removing index 0. An index held from before a removal may then mean another
  // element.
  EXPECT_EQ(p.at(0).getGroupNumber(), 3);
  EXPECT_EQ(p.at(1).getGroupNumber(), 2);
  p.setAt(5, InterfaceElement());
  EXPECT_EQ(p.at(1).getGroupNumber(), 2);
  // Reading past the end throws besides reporting, as there is no element to return, whereas
  // removeAt and setAt just ignore the call. The three reports counted next are one from each of
  // them.
  EXPECT_THROW(p.at(2), std::out_of_range);
  EXPECT_EQ(asserts.count("ok"), 3u);
  p.setAt(1, InterfaceElement());
  EXPECT_EQ(p.at(1), InterfaceElement());
  p.clear();
  EXPECT_EQ(p.size(), 0u);
}

TEST_F(InterfaceElementTest, KeyValueForms) {
  // The record's both ways; an empty store gives 0 but for side and type.
  vlt::KeyValueStorage storage;
  const InterfaceElement e = element(8, InterfaceElement::kPositive, 0, 3.5);
  ASSERT_TRUE(e.onSave(storage, "x/"));
  // One key per field of the record, all under the given prefix.
  EXPECT_EQ(storage.size(), 9u);
  // The casts check the stored type as well as the value, since any_cast throws on a different
  // type.
  EXPECT_EQ(boost::any_cast<int>(storage.get("x/material_no")), 4);
  EXPECT_EQ(boost::any_cast<double>(storage.get("x/support_width")), 0.3);
  InterfaceElement back;
  ASSERT_TRUE(back.onLoad(storage, "x/"));
  EXPECT_EQ(back, e);
  // The double 2.5 is not converted to 2 for the int field; the group falls back to 0.
  storage.set("x/group", 2.5);  // another type counts as absent
  ASSERT_TRUE(back.onLoad(storage, "x/"));
  EXPECT_EQ(back.getGroupNumber(), 0);
  // Loading overwrites fields whose keys are missing instead of keeping them: the axial value goes
  // from 3.5 to 0. These fallbacks are not the constructor's defaults either, which are 10000 for
  // the axial value and 1 for the width.
  ASSERT_TRUE(back.onLoad(vlt::KeyValueStorage(), "x/"));
  EXPECT_EQ(back.getInterfaceSide(), InterfaceElement::kBoth);
  EXPECT_EQ(back.getBeddingType(), 2);
  EXPECT_EQ(back.getAxialBeddingValue(), 0.0);
  EXPECT_EQ(back.getSupportWidth(), 0.0);

  // The plug-in's is written only.
  BEPlugin_InterfaceElement plugin;
  plugin.add(e);
  plugin.add(InterfaceElement());
  vlt::KeyValueStorage out;
  ASSERT_TRUE(static_cast<const ElementBase::IPlugin&>(plugin).save(out));
  EXPECT_EQ(boost::any_cast<int>(out.get("sln/interface_element/size")), 2);
  EXPECT_EQ(boost::any_cast<int>(out.get("sln/interface_element/0/group")), 8);
  EXPECT_EQ(boost::any_cast<int>(out.get("sln/interface_element/1/side")), 7);
  EXPECT_EQ(boost::any_cast<double>(out.get("sln/interface_element/1/axial_bedding_value")), 10000.0);
  EXPECT_EQ(out.size(), 1u + 1u + 2u * 9u) << "the frame's version, the size and nine keys each";
  // The load reports success and leaves the two elements as they were; it neither reads nor clears
  // the list.
  ASSERT_TRUE(static_cast<ElementBase::IPlugin&>(plugin).load(vlt::KeyValueStorage()));
  EXPECT_EQ(plugin.size(), 2u) << "not read back";
}

// Makes a new line on the heap for the caller to take over. Its two elements differ in group,
// side, type and axial value, so a mix-up between them shows.
VLT_BECurve* interfaceLine() {
  auto* line = new VLT_BECurve(std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)));
  line->setNormal(AcGeVector3d(0, 0, 1));
  auto plugin = std::make_shared<BEPlugin_InterfaceElement>();
  line->addPlugin(plugin);
  // The elements are added after the plug-in was attached, which works because the line and this
  // pointer share one object.
  plugin->add(element(4, InterfaceElement::kBoth, 2, 20000.0));
  plugin->add(element(5, InterfaceElement::kNegative, 1, 300.0));
  return line;
}

TEST_F(InterfaceElementTest, AnInterfaceLineGoesThroughEveryFilingPath) {
  InstalledProtExts editor;
  vlt::kit::testing::ObjectCase<VLT_BECurve> c;
  c.make = [] { return interfaceLine(); };
  c.expectEqual = [](const VLT_BECurve& want, const VLT_BECurve& got) {
    const auto* a = want.findPlugin<BEPlugin_InterfaceElement>();
    const auto* b = got.findPlugin<BEPlugin_InterfaceElement>();
    // The fatal checks come first, as the loop below would otherwise follow a null pointer or
    // index past the shorter list. They return from the lambda, so it has to return void.
    ASSERT_NE(b, nullptr);
    // Size first, then each element by the tolerant comparison, in order.
    ASSERT_EQ(b->size(), a->size());
    for (unsigned int i = 0; i < a->size(); ++i) EXPECT_EQ(b->at(i), a->at(i)) << i;
  };
  c.change = [](VLT_BECurve& l) { l.setNormal(AcGeVector3d(0, 0, -1)); };
  vlt::kit::testing::expectRoundTrips(c);
}

class InterfaceDrawTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    for (unsigned int on : {0u, 6u, 120u}) settings().setSwitch(on, 1);
    for (unsigned int off : {1u, 5u, 7u, 102u, 106u, 110u}) settings().setSwitch(off, 0);
    // Size 101 is the distance of the edges from the line, 0.5 in the checks below. Colour 107 is
    // expected for bedding type 2 and colour 108 for type 1.
    settings().setSize(101, 0.5);
    settings().setColour(107, ColourRGBA(1.0, 0.0, 0.0));
    settings().setColour(108, ColourRGBA(0.0, 0.0, 1.0));
  }

  // The line runs along the x axis, which edges() relies on when it measures offsets.
  AcDbObjectId addLine(std::vector<InterfaceElement> elements) {
    auto* line = new VLT_BECurve(std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)));
    line->setNormal(AcGeVector3d(0, 1, 0));
    auto plugin = std::make_shared<BEPlugin_InterfaceElement>();
    line->addPlugin(plugin);
    for (const auto& e : elements) plugin->add(e);
    useSystem(*line);
    return add(line);
  }

  // The polylines off the line, each as its offset from the line and its colour.
  static std::vector<std::pair<AcGeVector3d, Adesk::UInt32>> edges(const std::vector<vlt::display::Primitive>& all) {
    std::vector<std::pair<AcGeVector3d, Adesk::UInt32>> out;
    for (const auto& p : all) {
      if (p.kind != vlt::display::Kind::kPolyline || p.points.empty()) continue;
      // Subtracting the point of the x axis with the same x leaves (0, y, z), the distance vector
      // from the line. Polylines on the line itself give zero and are dropped below.
      const AcGeVector3d offset = p.points.front() - AcGePoint3d(p.points.front().x, 0, 0);
      if (offset.length() > 1e-9) out.emplace_back(offset, p.traits.rgb);
    }
    return out;
  }
};

TEST_F(InterfaceDrawTest, EachElementDrawsItsSidesInTheColourOfItsBedding) {
  const auto both = edges(drawn(addLine({element(1, InterfaceElement::kBoth, 2, 1.0)})));
  ASSERT_EQ(both.size(), 2u);
  // Two offsets of equal length that add up to zero lie on opposite sides, whichever of them is
  // drawn first.
  EXPECT_NEAR((both[0].first + both[1].first).length(), 0.0, 1e-9) << "opposite sides";
  EXPECT_NEAR(both[0].first.length(), 0.5, 1e-9);
  EXPECT_EQ(both[0].second, 0xff0000u);

  const auto opposite = edges(drawn(addLine({element(1, InterfaceElement::kNegative, 1, 1.0)})));
  ASSERT_EQ(opposite.size(), 1u);
  EXPECT_NEAR(opposite[0].first.length(), 0.5, 1e-9);
  EXPECT_EQ(opposite[0].second, 0x0000ffu);
  const auto positive = edges(drawn(addLine({element(1, InterfaceElement::kPositive, 1, 1.0)})));
  ASSERT_EQ(positive.size(), 1u);
  EXPECT_NEAR((positive[0].first + opposite[0].first).length(), 0.0, 1e-9);

  // A side number outside the named ones draws nothing; it does not fall back to both sides.
  EXPECT_TRUE(edges(drawn(addLine({element(1, static_cast<Side>(3), 1, 1.0)}))).empty()) << "no such side";
  // With switch 6 off, an element of type 1 loses its edges while one of type 0 keeps both, so the
  // switch does not govern all bedding types.
  settings().setSwitch(6, 0);
  EXPECT_TRUE(edges(drawn(addLine({element(1, InterfaceElement::kBoth, 1, 1.0)}))).empty());
  EXPECT_EQ(edges(drawn(addLine({element(1, InterfaceElement::kBoth, 0, 1.0)}))).size(), 2u);
}

}  // namespace
}  // namespace vlt::be::test
