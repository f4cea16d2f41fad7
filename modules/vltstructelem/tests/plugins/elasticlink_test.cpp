// The elastic link: its springs as a list, its element information and
// key/value form, its records of every version (older spring records, the
// references of versions before the connected set), and the spring records
// it hands to the symbol drawing along a point-to-point link and between
// linked lines, with the layer of each spring group and the end numbers.
#include "vltstructelem/plugins/elasticlink.h"

#include "supports/symbolfixture.h"

#include "vlt_assert/recorder.h"
#include "vltdocument/binaryarchive.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltstructelem/plugins/elementlinksource.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vlt::be::test::elasticlink_test {
namespace {

using vlt::elem::ElementBase;
using vlt::serialization::BinaryInArchive;
using vlt::serialization::BinaryOutArchive;
using vlt::smartassert::testing::AssertRecorder;
using SPT::SpringConnection;

// `cp` is the stiffness in translation and `cm` that in rotation. The default direction 8 makes
// the spring act along the link.
SpringConnection spring(int group, float cp, float cm = 0.0f, int direction = 8) {
  SpringConnection s;
  s.setGroup(group);
  s.set_cp(cp);
  s.set_cm(cm);
  s.setDirection(static_cast<SPT::Direction>(direction));
  return s;
}

bool load(ElementBase::IPlugin& plugin, const BinaryOutArchive& out) {
  // The references in a link's record are ids, which the reader takes from the pointer lists, so
  // these are handed over before the load starts.
  BinaryInArchive in(out.data(), out.marker());
  in.softPointers_ = out.softPointers_;
  in.hardPointers_ = out.hardPointers_;
  return plugin.load(in, 6);
}

class ElasticLinkTest : public SymbolTest {
 protected:
  void SetUp() override {
    SymbolTest::SetUp();
    // Switch 120 turns the drawing of the springs on; with it off a link yields no events at all.
    for (unsigned int on : {7u, 120u}) settings().setSwitch(on, 1);
    settings().setSwitch(121, 0);
  }
  // A link line from (0, 0) to (3000, 0) with an elastic link of that type
  // and springs; with references set when given.
  AcDbObjectId addLink(BEPlugin_ElementToElementLink::LinkType type, const std::vector<SpringConnection>& springs,
                       const AcDbObjectId& source = {}, const AcDbObjectId& target = {}) {
    // 3000 drawing units are 3 analysis units. Tests rely on this length for the coil's length and
    // its far end.
    auto* line = new VLT_BECurve(std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0)));
    auto plugin = std::make_shared<BEPlugin_ElasticLink>();
    line->addPlugin(plugin);
    plugin->setType(type);
    for (const SpringConnection& s : springs) plugin->push_back(s);
    useSystem(*line);
    const AcDbObjectId id = add(line);
    // The references wait until the line is in the drawing and has an id. `this->` is needed
    // because the local `open` hides the method of that name.
    auto open = this->open<VLT_BECurve>(id, AcDb::kForWrite);
    auto* link = open->findPlugin<BEPlugin_ElasticLink>();
    if (!source.isNull()) link->setSourceReference(source);
    if (!target.isNull()) link->setTargetReference(target);
    return id;
  }
};

TEST_F(ElasticLinkTest, SpringsAsAListWithTheirInformation) {
  BEPlugin_ElasticLink link;
  for (int g : {1, 2, 3}) link.push_back(spring(g, 1.0f));
  EXPECT_EQ(link.size(), 3u);
  std::vector<int> groups;
  for (const SpringConnection& s : link) groups.push_back(s.getGroup());
  EXPECT_EQ(groups, (std::vector<int>{1, 2, 3}));
  // Later springs move up by one place and keep their order, so after this call index 0 holds
  // group 2.
  link.removeAt(0);
  ASSERT_EQ(link.size(), 2u);
  EXPECT_EQ(link.at(0).getGroup(), 2) << "the others keep their order";
  EXPECT_EQ(link.at(1).getGroup(), 3);
  link.setAt(1, spring(9, 1.0f));
  EXPECT_EQ(link.at(1).getGroup(), 9);

  AssertRecorder asserts;
  // All three calls report the bad index, but only `at` also throws, having nothing to return.
  // `setAt` and `removeAt` leave the list as it was, hence three reports and a size of still 2.
  EXPECT_THROW(link.at(2), std::out_of_range);
  link.setAt(2, spring(5, 1.0f));
  link.removeAt(2);
  EXPECT_EQ(link.size(), 2u);
  EXPECT_EQ(asserts.count("idx < size()"), 3u);
  EXPECT_EQ(asserts.last().message(), "out of bounds");

  VLT_BECurve line(std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  auto plugin = std::make_shared<BEPlugin_ElasticLink>();
  // The information text is asked of the element, so the plug-in needs an owner here; the list
  // tests above do without one.
  line.addPlugin(plugin);
  for (int g : {1, 2, 3}) plugin->push_back(spring(g, 1.0f));
  EXPECT_NE(infoText(line, false, true).find(L"Elastic constraint (3 spring element(s)).\n"), std::wstring::npos);
  link.clear();
  EXPECT_EQ(link.size(), 0u);
}

// Each spring writes the same keys, so a later spring replaces the values of an earlier one and
// only the last can be read back.
TEST_F(ElasticLinkTest, TheKeyValueFormWritesEverySpringUnderOnePrefix) {
  VLT_BECurve line(std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  auto plugin = std::make_shared<BEPlugin_ElasticLink>();
  line.addPlugin(plugin);
  plugin->push_back(spring(1, 10.0f));
  plugin->push_back(spring(2, 20.0f));
  vlt::KeyValueStorage storage;
  ASSERT_TRUE(line.save(storage));
  SpringConnection second = spring(2, 20.0f);
  vlt::KeyValueStorage want;
  // Saves the second spring alone to learn which keys to expect. The loop checks only that they
  // exist; their values are checked through the load that follows.
  second.save(want, "elastic_link_spt_spt/");
  for (const auto& [key, value] : want.values()) EXPECT_TRUE(!storage.get(key).empty()) << key;
  SpringConnection back;
  back.load(storage, "elastic_link_spt_spt/");
  EXPECT_EQ(back.getGroup(), 2) << "the last spring's values";
  EXPECT_EQ(back.get_cp(), 20.0f);

  // The link type chooses the prefix, `sln_sln` here in place of `spt_spt`. A fresh storage is
  // used so that keys from the first save cannot answer.
  plugin->setType(BEPlugin_ElementToElementLink::kLineToLine);
  vlt::KeyValueStorage lines;
  ASSERT_TRUE(line.save(lines));
  SpringConnection fromLines;
  fromLines.load(lines, "elastic_link_sln_sln/");
  EXPECT_EQ(fromLines.get_cp(), 20.0f);

  AssertRecorder asserts;
  // A value outside the known types. It is reported once, and the element's save still succeeds.
  plugin->setType(static_cast<BEPlugin_ElementToElementLink::LinkType>(4));
  vlt::KeyValueStorage unknown;
  EXPECT_TRUE(line.save(unknown));
  EXPECT_EQ(asserts.count("0"), 1u);
  EXPECT_EQ(asserts.last().message(), "Unknown link type.");
}

// An elastic-link record of an older version in the plug-in frame: the
// references, an older spring record of group 4 (version 2), the count and
// connections (from 2) and the end word.
void olderRecord(BinaryOutArchive& out, unsigned int version, const AcDbObjectId& source, const AcDbObjectId& target,
                 const std::vector<SpringConnection>& springs, unsigned int magic) {
  // The first word is the frame's version, the second the link's. Up to version 3 the two
  // references follow at once as soft ids, without a connected set.
  out & 1u & version & AcDbSoftPointerId(source) & AcDbSoftPointerId(target);
  if (version <= 2) {
    // Group and direction share one number, the group times 100 plus the direction: 406 / 100 is 4
    // and the rest is 6.
    out & 10u & 406;  // group 4, direction 6
    // The order of the ten values matters: the first comes back as `cp`, 1500, and the seventh as
    // `flie`, 2.
    for (float v : {1500.0f, 0.0f, 30.0f, 0.0f, 0.0f, 1e-12f, 2.0f, 0.0f, 0.0f, 0.0f}) out & v;
    out & 0 & AcDbSoftPointerId() & SPT::Spring::kMagic;
  }
  // Version 2 holds both forms, the older spring and then a list of connections that may be empty;
  // version 3 holds only the list.
  if (version >= 2) {
    out & static_cast<unsigned int>(springs.size());
    for (const SpringConnection& s : springs) s.save(out);
  }
  // The caller chooses the link's end word, so that a record with another one can be written as
  // well.
  out & magic & ElementBase::IPlugin::kMagic;
}

TEST_F(ElasticLinkTest, RecordsOfEveryVersion) {
  const AcDbObjectId p = addPoint([](VLT_BEPoint&) {});
  const AcDbObjectId q = addPoint([](VLT_BEPoint&) {});
  {
    BinaryOutArchive out;
    // With no connections in the list, the older spring is the only one there is and must not be
    // lost.
    olderRecord(out, 2, p, q, {}, BEPlugin_ElementToElementLink::kMagic);
    BEPlugin_ElasticLink link;
    ASSERT_TRUE(load(link, out));
    ASSERT_EQ(link.size(), 1u) << "the older spring turned into a connection";
    EXPECT_EQ(link.at(0).getGroup(), 4);
    EXPECT_EQ(static_cast<int>(link.at(0).getDirection()), 6);
    EXPECT_EQ(link.at(0).get_cp(), 1500.0f);
    EXPECT_FALSE(link.at(0).get_riss().has_value()) << "no rupture limit";
    EXPECT_EQ(link.at(0).get_flie(), std::optional<float>(2.0f));
    EXPECT_EQ(link.getSourceReference(), p) << "the references join the connected set";
    EXPECT_EQ(link.getTargetReference(), q);
  }
  {
    BinaryOutArchive out;
    // A list with at least one connection goes before the older spring: group 7 is read and the
    // group 4 written by `olderRecord` is not added to it.
    olderRecord(out, 2, p, q, {spring(7, 5.0f)}, BEPlugin_ElementToElementLink::kMagic);
    BEPlugin_ElasticLink link;
    ASSERT_TRUE(load(link, out));
    ASSERT_EQ(link.size(), 1u);
    EXPECT_EQ(link.at(0).getGroup(), 7) << "the older spring is dropped";
  }
  {
    BinaryOutArchive out;
    SpringConnection slipping = spring(3, 5.0f);
    // The gap alone must make the spring count as nonlinear once it is read.
    slipping.set_gap(0.5f);
    olderRecord(out, 3, p, q, {slipping}, BEPlugin_ElementToElementLink::kMagic);
    BEPlugin_ElasticLink link;
    ASSERT_TRUE(load(link, out));
    ASSERT_EQ(link.size(), 1u);
    EXPECT_TRUE(link.at(0).isNonlinear()) << "from its values";
    EXPECT_EQ(link.getSourceReference(), p);
  }
  AssertRecorder asserts;
  {
    BinaryOutArchive out;
    // Up to version 3 a record ends in the word of the link base class. The elastic link's own
    // word, which ends version 4, is therefore the wrong one here.
    olderRecord(out, 3, p, q, {}, BEPlugin_ElasticLink::kMagic);
    BEPlugin_ElasticLink link;
    EXPECT_TRUE(load(link, out)) << "reported, read on";
    EXPECT_EQ(asserts.count("magic == BEPlugin_ElementToElementLink::kMagic"), 1u);
  }

  // Version 4: the link's part (its connected set holding p), then the
  // references once more, which answer only while in the set.
  {
    BinaryOutArchive out;
    out & 1u & 4u;
    // The connected set comes first, with one hard id, `p`, and an end word of its own.
    out & 4u & 0u & 0u & 1u & AcDbHardPointerId(p) & 0xbd5ca77au;
    out & 11u & 0 & AcDbSoftPointerId(p) & AcDbSoftPointerId() & BEPlugin_ElementToElementLink::kMagic;
    // Here `q` is given as the target, but it is not in the connected set, so the link answers a
    // null target while `p` is found as the source.
    out & AcDbSoftPointerId(p) & AcDbSoftPointerId(q) & 1u;
    spring(6, 2.0f).save(out);
    out & BEPlugin_ElasticLink::kMagic & ElementBase::IPlugin::kMagic;
    BEPlugin_ElasticLink link;
    ASSERT_TRUE(load(link, out));
    EXPECT_EQ(link.getSourceReference(), p);
    EXPECT_TRUE(link.getTargetReference().isNull());
    ASSERT_EQ(link.size(), 1u);
    EXPECT_EQ(link.at(0).getGroup(), 6);
  }

  // The current form, saved and read; a newer one refused.
  BEPlugin_ElasticLink link;
  link.setType(BEPlugin_ElementToElementLink::kLineToLine);
  link.push_back(spring(1, 10.0f, 2.0f));
  // Differs from the first spring in group, stiffness and direction, so a swap or a mixed-up field
  // would show.
  link.push_back(spring(2, 0.0f, 0.0f, 7));
  BinaryOutArchive out;
  ASSERT_TRUE(static_cast<ElementBase::IPlugin&>(link).save(out));
  BEPlugin_ElasticLink back;
  ASSERT_TRUE(load(back, out));
  EXPECT_EQ(back.getType(), BEPlugin_ElementToElementLink::kLineToLine);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_TRUE(back.at(0) == link.at(0));
  EXPECT_TRUE(back.at(1) == link.at(1));

  std::vector<unsigned char> bytes(out.data(), out.data() + out.marker());
  // Bytes 0 to 3 are the frame's version, so byte 4 is the low byte of the link's. The current
  // version is 5, and this number must grow along with it.
  bytes[4] = 6;  // the version after the frame's
  BinaryInArchive newer(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
  BEPlugin_ElasticLink refused;
  EXPECT_FALSE(static_cast<ElementBase::IPlugin&>(refused).load(newer, 6));
}

// In the event codes an L with a number is a request for the layer of that spring group, F1 is the
// coil for translation and F3 the one for rotation.
TEST_F(ElasticLinkTest, APointToPointLinkDrawsItsSpringsAlongItself) {
  struct Case {
    const char* what;
    std::vector<SpringConnection> springs;
    std::string handed;
    std::size_t plainLines;
  };
  // Without stiffness the layers are still asked for and the link shows as a plain line. A work
  // law is enough for a coil even with a stiffness of 0, and each spring's layer comes before its
  // own coils.
  const Case cases[] = {
      {"no stiffness", {spring(1, 0.0f), spring(2, 0.0f)}, "L1 L2", 1},
      {"translation and rotation", {spring(3, 10.0f, 5.0f)}, "L3 F1 F3", 0},
      {"a work law", {[] { SpringConnection s = spring(4, 0.0f); s.setWorklaw(2); return s; }()}, "L4 F1", 0},
      {"two springs", {spring(5, 10.0f), spring(6, 0.0f, 1.0f)}, "L5 F1 L6 F3", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // No references are given: a point-to-point link takes its ends from its own line.
    const auto all = drawn(addLink(BEPlugin_ElementToElementLink::kPointToPoint, c.springs));
    std::size_t plain = 0;
    for (const auto& p : all) {
      // Counts lines over the whole length of the link, leaving out those with a weight of 0.30
      // mm.
      if (p.kind == vlt::display::Kind::kPolyline && p.points.size() == 2 && p.points[0].isEqualTo(AcGePoint3d(0, 0, 0)) &&
          p.points[1].isEqualTo(AcGePoint3d(3000, 0, 0)) && p.traits.lineWeight != AcDb::kLnWt030)
        ++plain;
    }
    // The viewport drawing asks for each spring's layer again, with the end marker.
    std::string world;
    // Joins the codes in the order they came, so the comparison covers the sequence as well as the
    // number of events.
    for (const Event& e : log) {
      if (!world.empty()) world += ' ';
      world += e.code;
    }
    // Only the head is compared, because the viewport drawing adds its own layer requests behind
    // it.
    EXPECT_EQ(world.substr(0, c.handed.size()), c.handed);
    EXPECT_GE(plain, c.plainLines);
  }
  // Drawn once more on its own, so that the first F1 event surely belongs to this one spring.
  drawn(addLink(BEPlugin_ElementToElementLink::kPointToPoint, {spring(3, 10.0f, 5.0f)}));
  const tagFeder coil = of("F1").at(0).spring;
  EXPECT_EQ(coil.options, kSpringCallerTraits | kSpringShortCoil);
  EXPECT_FLOAT_EQ(coil.length, 3000.0f) << "the link's length";
  EXPECT_FLOAT_EQ(coil.diameter, 50.0f) << "half the symbol size";
  EXPECT_FLOAT_EQ(coil.coilLength, 100.0f) << "the symbol size";
  EXPECT_TRUE(vec(coil.coilDirection).isEqualTo(AcGeVector3d::kXAxis)) << "direction 8: along the link";
  EXPECT_TRUE(pt(coil.pointB).isEqualTo(AcGePoint3d(3000, 0, 0)));

  // Switch 120 off: nothing.
  settings().setSwitch(120, 0);
  // The summary stays empty, so not even the layer of the spring group is asked for.
  drawn(addLink(BEPlugin_ElementToElementLink::kPointToPoint, {spring(3, 10.0f, 5.0f)}));
  EXPECT_EQ(summary(), "");
}

TEST_F(ElasticLinkTest, ALineToLineLinkDrawsARowOfSpringsToAPointOrALine) {
  struct Case {
    double sourceLength;  // drawing units, 1000 to the analysis unit
    double targetLength;  // 0: the target is a point
    std::size_t springs;
  };
  // Towards a point the coils meet in it: the last one of the first case runs from (3000, 10) to
  // (1, 2). Towards a line the last coil ends at that line's end, (4000, 20) in the third case.
  for (const Case& c : {Case{3000.0, 0.0, 7}, Case{500.0, 0.0, 3}, Case{2000.0, 4000.0, 8}}) {
    SCOPED_TRACE(c.sourceLength);
    const AcDbObjectId source = lineAt(10, c.sourceLength);
    const AcDbObjectId target = c.targetLength > 0.0 ? lineAt(20, c.targetLength)
                                                     : addPoint([](VLT_BEPoint&) {});
    drawn(addLink(BEPlugin_ElementToElementLink::kLineToLine, {spring(2, 10.0f)}, source, target));
    const std::vector<Event> coils = of("F1");
    // Ends the case on a wrong count, because `back()` on an empty list would be undefined.
    ASSERT_EQ(coils.size(), c.springs);
    // The layer of group 2 must be asked for before the first coil is handed over.
    EXPECT_EQ(log.front().code, "L2");
    if (c.targetLength == 0.0) {
      EXPECT_TRUE(pt(coils.back().spring.pointA).isEqualTo(AcGePoint3d(c.sourceLength, 10, 0)));
      EXPECT_TRUE(pt(coils.back().spring.pointB).isEqualTo(AcGePoint3d(1, 2, 0)));
    } else {
      EXPECT_TRUE(pt(coils.back().spring.pointB).isEqualTo(AcGePoint3d(c.targetLength, 20, 0))) << "end to end";
    }
  }
  // Without references: nothing.
  drawn(addLink(BEPlugin_ElementToElementLink::kLineToLine, {spring(2, 10.0f)}));
  EXPECT_TRUE(of("F1").empty());
}

TEST_F(ElasticLinkTest, EndNumbersStandBeforeAndBeyondTheEndsBelowTheCameraUp) {
  // The numbers' text height becomes 10, so half of it puts them at y = -5.
  settings().setSize(4, 10.0);
  // Along x either way: "1" ten units before the start, "2" ten beyond the
  // end, both half a text height below the plan view's up direction.
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed);
    const AcGePoint3d a(reversed ? 3000 : 0, 0, 0);
    const AcGePoint3d b(reversed ? 0 : 3000, 0, 0);
    auto* line = new VLT_BECurve(std::make_shared<AcDbLine>(a, b));
    auto plugin = std::make_shared<BEPlugin_ElasticLink>();
    line->addPlugin(plugin);
    plugin->push_back(spring(1, 10.0f));
    useSystem(*line);
    const auto all = drawn(add(line));
    std::vector<vlt::display::Primitive> numbers;
    for (const auto& p : all)
      if (p.kind == vlt::display::Kind::kText) numbers.push_back(p);
    // Needed before the two elements are indexed below.
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0].text(), L"1");
    EXPECT_EQ(numbers[1].text(), L"2");
    // The offset points away from the line at both ends. Drawn forwards, "1" stands at -10 and "2"
    // at 3010; reversed, "1" stands at 3010 and "2" at -10.
    const double out = reversed ? 10.0 : -10.0;
    EXPECT_NEAR(numbers[0].center().x, a.x + out, 1e-9);
    EXPECT_NEAR(numbers[1].center().x, b.x - out, 1e-9);
    // The height is -5 for both directions of the line. An offset taken from the line's own
    // direction would change sign when the line is reversed.
    EXPECT_NEAR(numbers[0].center().y, -5.0, 1e-9);
    EXPECT_NEAR(numbers[1].center().y, -5.0, 1e-9);
  }
}

TEST_F(ElasticLinkTest, ALinkLineCutShortFailsAndANewerLinkRecordKeepsItAProxy) {
  // Builds a new line on each call, as the second check takes the function itself and not a
  // finished element.
  auto make = [] {
    auto* line = new VLT_BECurve(std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0)));
    auto plugin = std::make_shared<BEPlugin_ElasticLink>();
    line->addPlugin(plugin);
    plugin->push_back(spring(3, 10.0f, 1.0f));
    // A second plug-in puts another record next to the elastic link's, so the cuts and the altered
    // version are tried with more than one plug-in on the line.
    line->addPlugin(std::make_shared<BEPlugin_ElementLinkSource>());
    return line;
  };
  // This line is not added to the drawing, so the test owns it and frees it through the pointer.
  std::unique_ptr<VLT_BECurve> whole(make());
  expectEveryCutFails(db, *whole);
  // The elastic link's version before the connected-elements part's
  // version, behaviour and ownership.
  expectNewerPluginRecordsKeepAProxy(make, {{5, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
}

}  // namespace
}  // namespace vlt::be::test::elasticlink_test
