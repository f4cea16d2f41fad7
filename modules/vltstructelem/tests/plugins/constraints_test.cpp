// Constraints: the constraint link's element kind from its target, its
// chains, fans and ladders on the group's layer, its colour, record and
// key/value form; the older constraint lists of every version with their
// conversions, their access, distances, symbols and key/value form.
#include "vltstructelem/plugins/constraintdata.h"
#include "vltstructelem/plugins/constraintlink.h"

#include "protext.h"
#include "supports/symbolfixture.h"

#include "display/svg.h"
#include "vltdocument/binaryarchive.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltdocument/plugin_testing.h"
#include "vltstructelem/bearea.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vlt::be::test::constraints_test {
namespace {

using vlt::elem::ElementBase;
using vlt::serialization::BinaryInArchive;
using vlt::serialization::BinaryOutArchive;
using deprecated::BEPlugin_ConstraintData;
using Link = BEPlugin_ConstraintLink;

// The stored bytes do not hold the ids themselves in full: the soft and hard pointer lists travel
// beside them and are copied over before the load. A reader given the bytes alone would have no
// lists to take the ids from.
bool load(ElementBase::IPlugin& plugin, const BinaryOutArchive& out) {
  BinaryInArchive in(out.data(), out.marker());
  in.softPointers_ = out.softPointers_;
  in.hardPointers_ = out.hardPointers_;
  return plugin.load(in, 6);
}

// A missing key answers false whichever value is wanted, so expecting `false` here still demands
// that the key was written. A key holding something other than a bool throws out of the cast.
bool keyIs(const vlt::KeyValueStorage& s, const std::string& key, bool want) {
  const boost::any v = s.get(key);
  return !v.empty() && boost::any_cast<bool>(v) == want;
}

class ConstraintTest : public SymbolTest {
 protected:
  // The base fixture is set up first, since the switches and the callback build on it. The
  // callback only notes each layer name and hands back a null id, so tests see which layers were
  // asked for without any being made.
  void SetUp() override {
    SymbolTest::SetUp();
    for (unsigned int on : {6u, 7u}) settings().setSwitch(on, 1);
    settings().setSwitch(126, 0);
    CreateOrUpdateLayer::setCallback([this](const std::wstring& name, const vlt::ColourRGBA&, CreateOrUpdateLayer::UpdateMode) {
      layers.push_back(name);
      return AcDbObjectId();
    });
  }
  // A constraint element from (0, 0) to (end, 0) of that type, group 3 and
  // references when given.
  AcDbObjectId addLink(Link::LinkType type, const AcDbObjectId& source = {}, const AcDbObjectId& target = {},
                       double end = 3000.0) {
    // The plug-in goes onto the line before its type and group are set, and the line joins the
    // drawing before any reference is set. An `end` of 0 gives a link without length.
    auto* line = new VLT_BECurve(std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(end, 0, 0)));
    auto plugin = std::make_shared<Link>();
    line->addPlugin(plugin);
    plugin->setType(type);
    plugin->getConstraintInfo().group = 3;
    useSystem(*line);
    const AcDbObjectId id = add(line);
    // References are set on the element reopened from the drawing, so that it already has its id.
    // The `this->` is needed because the local variable `open` hides the fixture's method from its
    // own initialiser on.
    auto open = this->open<VLT_BECurve>(id, AcDb::kForWrite);
    auto* link = open->findPlugin<Link>();
    // A null id means that the setter is not called at all, which differs from setting a null
    // reference: the element kind then keeps its initial value.
    if (!source.isNull()) link->setSourceReference(source);
    if (!target.isNull()) link->setTargetReference(target);
    return id;
  }
  // Names gathered by the callback over the whole test. A test that looks for a layer clears the
  // list just before it draws.
  std::vector<std::wstring> layers;
};

// Setting the target reference is what fills `elemType`: 1 for a point, 2 for a line, and 0 with a
// report for anything else, here an area. The source is the same line each time, so only the
// target can make the difference.
TEST_F(ConstraintTest, TheTargetSetsTheElementKind) {
  const AcDbObjectId point = addPoint([](VLT_BEPoint&) {});
  const AcDbObjectId line = lineAt(10, 100);
  auto* square = new VLT_BEArea();
  useSystem(*square);
  const AcDbObjectId area = add(square);
  struct Case {
    AcDbObjectId target;
    std::uint32_t kind;
  };
  for (const Case& c : {Case{point, 1}, Case{line, 2}, Case{area, 0}}) {
    // Cleared for each target, so that the last record, if there is one, belongs to this link and
    // not to the one before.
    asserts.clear();
    const AcDbObjectId link = addLink(Link::kLineToLine, line, c.target);
    EXPECT_EQ(open<VLT_BECurve>(link)->findPlugin<Link>()->getConstraintInfo().elemType, c.kind);
    const auto records = asserts.records();
    const bool reported = !records.empty() && records.back().message() == "Constraint reference must be a SLN or SPT.";
    EXPECT_EQ(reported, c.kind == 0);
  }
}

// Towards a point the chains form a fan that meets in it; towards a line they form a ladder whose
// rungs are spread evenly over both lines.
TEST_F(ConstraintTest, FansAndLaddersFromALine) {
  struct Case {
    double sourceLength;  // drawing units, 1000 to the analysis unit
    double targetLength;  // 0: the target is a point
    std::size_t chains;
  };
  for (const Case& c : {Case{3000.0, 0.0, 7}, Case{700.0, 0.0, 3}, Case{4000.0, 2000.0, 7}}) {
    SCOPED_TRACE(c.sourceLength);
    const AcDbObjectId source = lineAt(10, c.sourceLength);
    const AcDbObjectId target = c.targetLength > 0.0 ? lineAt(20, c.targetLength) : addPoint([](VLT_BEPoint&) {});
    const AcDbObjectId link = addLink(Link::kLineToLine, source, target);
    // Cleared after the link is made, so the names found below come from the drawing alone.
    layers.clear();
    drawn(link);
    const std::vector<Event> chains = of("F5");
    // An assertion that ends the test, because the lines below index the first two chains and take
    // the last.
    ASSERT_EQ(chains.size(), c.chains);
    EXPECT_EQ(chains[0].spring.options, kSpringCallerTraits);
    EXPECT_FLOAT_EQ(chains[0].spring.diameter, 50.0f) << "half the symbol size";
    std::wstring constraintLayer;
    // The 3 is the group that `addLink` gives each link; the expected layer name is built by the
    // same function for that group.
    createLayerNameForConstraint(3, vlt::adb::kStandardNodAdbName, constraintLayer);
    EXPECT_NE(std::find(layers.begin(), layers.end(), constraintLayer), layers.end());
    // n chains leave n - 1 gaps along the source: 3000 with 7 chains gives 500, and 700 with 3
    // chains gives 350. The second chain must start one such step from the line's start.
    const double step = c.sourceLength / static_cast<double>(c.chains - 1);
    EXPECT_NEAR(chains[1].spring.pointA.x, step, 1e-3);
    if (c.targetLength == 0.0) {
      EXPECT_TRUE(pt(chains.back().spring.pointB).isEqualTo(AcGePoint3d(1, 2, 0)));
    } else {
      // The 6 is the number of gaps between the 7 chains of the one case with a target line: 2000
      // / 6 is about 333.3 there, while the source steps by 4000 / 6, about 666.7. A further
      // ladder case with another chain count needs its own divisor.
      EXPECT_NEAR(chains[1].spring.pointB.x, c.targetLength / 6.0, 1e-3);
      EXPECT_TRUE(pt(chains.back().spring.pointB).isEqualTo(AcGePoint3d(c.targetLength, 20, 0)));
    }
  }
  // Without references nothing is drawn (reported).
  asserts.clear();
  // With no target set, nothing has given this link a kind, so the next step writes 1 directly.
  // What the drawing then reports is the missing references.
  const AcDbObjectId bare = addLink(Link::kLineToLine);
  open<VLT_BECurve>(bare, AcDb::kForWrite)->findPlugin<Link>()->getConstraintInfo().elemType = 1;
  drawn(bare);
  EXPECT_TRUE(of("F5").empty());
  EXPECT_GE(asserts.count("referencesOk"), 1u);
}

// The chain follows the link's own line, not the two referenced points.
TEST_F(ConstraintTest, APointToPointConstraintDrawsOneChainUnlessItHasNoLength) {
  const AcDbObjectId p = addPoint([](VLT_BEPoint&) {});
  const AcDbObjectId q = addPoint([](VLT_BEPoint&) {});
  const AcDbObjectId link = addLink(Link::kPointToPoint, p, q);
  drawn(link);
  ASSERT_EQ(of("F5").size(), 1u);
  // Both points are added with the same default position, so an end at (3000, 0, 0) can only come
  // from the link's line.
  EXPECT_TRUE(pt(of("F5")[0].spring.pointB).isEqualTo(AcGePoint3d(3000, 0, 0)));

  // The line runs from the origin to the origin, which leaves a chain no direction to follow.
  const AcDbObjectId zero = addLink(Link::kPointToPoint, p, q, 0.0);
  const auto all = drawn(zero);
  EXPECT_TRUE(of("F5").empty()) << "the line alone";

  // The end discs per viewport: the element's colour, or colour 108 with switch 126.
  auto discColour = [&](const AcDbObjectId& id) {
    // The first circle decides. A true colour on it is taken as it is, and an index is turned into
    // RGB, so both ways of colouring compare as one number.
    for (const auto& prim : drawn(id))
      if (prim.kind == vlt::display::Kind::kCircle)
        return prim.traits.hasTrueColor ? prim.traits.rgb : vlt::display::aciToRgb(prim.traits.colorIndex);
    // This records the failure without leaving the lambda, so a value must still be returned; 0
    // equals neither colour expected below.
    ADD_FAILURE() << "no end disc";
    return 0u;
  };
  // The element opened for writing is held by a temporary that ends with this statement, before
  // the drawing starts. Index 3 is green, which gives 0x00FF00 while switch 126 is off, as `SetUp`
  // left it.
  open<VLT_BECurve>(link, AcDb::kForWrite)->setColorIndex(3);
  EXPECT_EQ(discColour(link), 0x00FF00u);
  // The element keeps its green, so a blue disc shows that the setting's colour goes before the
  // element's once the switch is on.
  settings().setSwitch(126, 1);
  settings().setColour(108, vlt::Colours::Blue);
  EXPECT_EQ(discColour(link), 0x0000FFu);
}

TEST_F(ConstraintTest, TheLinksKeyValueFormAndRecord) {
  Link link;
  link.setType(Link::kLineToLine);
  // 0x81 is 128 + 1, two set bits. They come out as one global and one local flag, both numbered
  // 0, while the other flags are still written, as false.
  link.getConstraintInfo().type2 = 0x81;
  link.getConstraintInfo().group = 4;
  vlt::KeyValueStorage keys;
  // The call goes through the plug-in interface, which puts the frame around the link's own
  // record.
  ASSERT_TRUE(static_cast<ElementBase::IPlugin&>(link).save(keys));
  EXPECT_TRUE(keyIs(keys, "sln/constraint/type2/global/0", true));
  EXPECT_TRUE(keyIs(keys, "sln/constraint/type2/local/0", true));
  EXPECT_TRUE(keyIs(keys, "sln/constraint/type2/global/1", false));
  EXPECT_TRUE(keyIs(keys, "sln/constraint/type2/local/13", false));
  EXPECT_EQ(boost::any_cast<int>(keys.get("sln/constraint/group")), 4);
  // No direction has been set yet. The key must exist all the same, since casting an empty value
  // would throw.
  EXPECT_TRUE(boost::any_cast<double>(keys.get("sln/constraint/direction/x")) == 0.0);

  link.getConstraintInfo().direction = AcGeVector3d(0, 0, 1);
  link.getConstraintInfo().elemType = 2;
  BinaryOutArchive out;
  ASSERT_TRUE(static_cast<ElementBase::IPlugin&>(link).save(out));
  Link back;
  ASSERT_TRUE(load(back, out));
  EXPECT_EQ(back.getConstraintInfo().type2, 0x81u);
  EXPECT_EQ(back.getConstraintInfo().group, 4u);
  EXPECT_EQ(back.getConstraintInfo().elemType, 2u);
  EXPECT_TRUE(back.getConstraintInfo().direction == AcGeVector3d(0, 0, 1));

  // The version and the end word stand before the frame's end word.
  std::vector<unsigned char> bytes(out.data(), out.data() + out.marker());
  // The last four bytes are the frame's end word and the four before them the link's, hence 8 back
  // from the end.
  const std::size_t magicAt = bytes.size() - 8;
  // Counted back from the link's end word: four words of 4 bytes, one flag byte, the three doubles
  // of the direction set above (24 bytes) and the version word itself, 45 bytes in all. A new
  // field in the record moves this offset.
  const std::size_t versionAt = magicAt - 4 * 4 - 1 - 24 - 4;
  // Guards the offset: if the layout changes, the test stops here instead of altering some other
  // byte below.
  ASSERT_EQ(bytes[versionAt], 1u);
  // Only bytes are altered in these copies, so the pointer lists of the untouched archive still
  // fit them.
  auto readBytes = [&](const std::vector<unsigned char>& b, Link& into) {
    BinaryInArchive in(b.data(), static_cast<std::uint32_t>(b.size()));
    in.softPointers_ = out.softPointers_;
    in.hardPointers_ = out.hardPointers_;
    return static_cast<ElementBase::IPlugin&>(into).load(in, 6);
  };
  std::vector<unsigned char> otherWord = bytes;
  // Flipping all bits of one byte makes the word differ whatever its value is.
  otherWord[magicAt] ^= 0xFF;
  asserts.clear();
  Link reported;
  EXPECT_TRUE(readBytes(otherWord, reported)) << "reported, read on";
  EXPECT_EQ(asserts.count("magic == kMagic"), 1u);
  std::vector<unsigned char> newer = bytes;
  // One above the current version. Unlike a wrong end word, a newer version makes the load fail.
  newer[versionAt] = 2;
  Link refused;
  EXPECT_FALSE(readBytes(newer, refused));
}

TEST_F(ConstraintTest, ConstraintLinksGoThroughEveryPath) {
  // Lives to the end of the test and so spans the round trips run by the last statement.
  InstalledProtExts editor;
  vlt::kit::testing::PluginCase<Link, VLT_BECurve> c;
  // A group, type and direction unlike the defaults, so that a field lost on the way shows in the
  // comparison.
  c.make = [](AcDbDatabase&) {
    auto link = std::make_shared<Link>();
    link->setType(Link::kLineToLine);
    link->getConstraintInfo().type = 3;
    link->getConstraintInfo().group = 2;
    link->getConstraintInfo().direction = AcGeVector3d(1, 0, 0);
    return link;
  };
  c.makeElement = [] { return new VLT_BECurve(std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0))); };
  c.expectEqual = [](const Link& want, const Link& got) {
    EXPECT_EQ(got.getType(), want.getType());
    EXPECT_EQ(got.getConstraintInfo().type, want.getConstraintInfo().type);
    EXPECT_EQ(got.getConstraintInfo().group, want.getConstraintInfo().group);
    EXPECT_TRUE(got.getConstraintInfo().direction == want.getConstraintInfo().direction);
  };
  // Compares nothing; the keys of the link are checked one by one in the test before this one.
  c.expectKeysEqual = [](const Link&, const Link&) {};
  vlt::elem::testing::expectPluginRoundTrips(c);
}

// An older constraint list: the frame, the data base record, then `body`.
template <class Body>
void listRecord(BinaryOutArchive& out, unsigned int version, Body&& body) {
  // The first word is the frame's version. Then comes the base's record, made of its version, the
  // enabled flag and its end word, and after it the version of the list itself.
  out & 1u & 1u & true & 0x647af36au & version;
  body(out);
  // Version 1 lists had no end word of their own, so there the frame's end word follows the body
  // directly.
  if (version >= 2) out & BEPlugin_ConstraintData::kMagic;
  out & ElementBase::IPlugin::kMagic;
}

void entry(BinaryOutArchive& out, unsigned int version, unsigned int type, unsigned int elemType,
           const AcDbObjectId& id, bool withDirection) {
  // An entry as versions 4 to 6 store it, after a count that the caller writes. Version 4 has no
  // `type2` word, which is why its reader must derive one from `type`.
  out & type;
  if (version >= 5) out & 0x10u;
  out & 7u & elemType & AcDbSoftPointerId(id) & withDirection;
  // The direction is present only behind a true flag; writing it without the flag would shift all
  // that follows.
  if (withDirection) out & AcGeVector3d(0, 1, 0);
  out & false;
}

void singleEntry(BinaryOutArchive& out, unsigned int version, unsigned int group, bool noDirection,
                 unsigned int type, unsigned int kind) {
  // Here the flag is the other way round, true for no direction, and the vector is stored in
  // either case. A reader must take its 24 bytes even when it then ignores them.
  out & group & 0u & 0u & noDirection & AcGeVector3d(0, 0, 1) & type & kind & AcDbSoftPointerId();
  if (version >= 3) out & false;
}

TEST_F(ConstraintTest, OlderListsReadWithTheirConversions) {
  const AcDbObjectId target = addPoint([](VLT_BEPoint&) {});
  struct Case {
    const char* name;
    bool onLine;
    unsigned int version;
    unsigned int type;
    unsigned int elemType;
    unsigned int wantType;
    unsigned int wantType2;
  };
  // From version 5 on both words are kept as stored. In version 4 a line's type 3 moves into
  // `type2` as 512 (bit 9) and leaves `type` 0, while a point's type 3 becomes 502 if the entry
  // names a point and stays 3 otherwise.
  const Case cases[] = {
      {"v5 line", true, 5, 3, 2, 3, 0x10},     {"v4 line", true, 4, 3, 2, 0, 512},
      {"v4 point", false, 4, 3, 0, 3, 0},      {"v4 point to point", false, 4, 3, 1, 502, 0},
      {"v6 point to point", false, 6, 3, 1, 3, 0x10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BinaryOutArchive out;
    listRecord(out, c.version, [&](BinaryOutArchive& o) {
      o & 2u;
      entry(o, c.version, c.type, c.elemType, target, true);
      entry(o, c.version, c.type, c.elemType, AcDbObjectId(), false);
    });
    // The conversion depends on whether the owner is a line or a point, so the list is added to
    // its owner before it is loaded. The cast gives both branches one pointer type.
    std::unique_ptr<ElementBase> owner(c.onLine ? static_cast<ElementBase*>(new VLT_BECurve())
                                                : new VLT_BEPoint(AcGePoint3d(0, 0, 0)));
    auto list = std::make_shared<BEPlugin_ConstraintData>();
    owner->addPlugin(list);
    ASSERT_TRUE(load(*list, out));
    // The second entry has neither id nor direction and is still kept; leaving out empty entries
    // is limited to the older single form below.
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(list->at(0).type, c.wantType);
    EXPECT_EQ(list->at(0).type2, c.wantType2);
    EXPECT_EQ(list->at(0).group, 7u);
    EXPECT_EQ(list->at(0).elemId, target);
    EXPECT_TRUE(list->at(0).direction == AcGeVector3d(0, 1, 0));
    EXPECT_FALSE(list->at(1).direction.has_value());
  }

  // The single entry of versions 1 to 3: one that holds nothing is left
  // out; a custom direction only when its flag says so.
  for (unsigned int version : {1u, 2u, 3u}) {
    SCOPED_TRACE(version);
    BEPlugin_ConstraintData empty;
    BinaryOutArchive nothing;
    // Group, type and kind are 0, the id is null and the flag says no direction, so the stored
    // vector (0, 0, 1) must not count as content.
    listRecord(nothing, version, [&](BinaryOutArchive& o) { singleEntry(o, version, 0, true, 0, 0); });
    ASSERT_TRUE(load(empty, nothing));
    EXPECT_EQ(empty.size(), 0u);
    BEPlugin_ConstraintData directed;
    BinaryOutArchive withDirection;
    // The same record but for the flag. The direction alone is enough to make an entry.
    listRecord(withDirection, version, [&](BinaryOutArchive& o) { singleEntry(o, version, 0, false, 0, 0); });
    ASSERT_TRUE(load(directed, withDirection));
    ASSERT_EQ(directed.size(), 1u);
    EXPECT_TRUE(directed.at(0).direction == AcGeVector3d(0, 0, 1));
    EXPECT_EQ(directed.at(0).elemType, 0u);
  }
  VLT_BEPoint point(AcGePoint3d(0, 0, 0));
  auto onPoint = std::make_shared<BEPlugin_ConstraintData>();
  point.addPlugin(onPoint);
  BinaryOutArchive single;
  // Type 4 becomes 503, the same shift of 499 that takes 3 to 502 in the table above.
  listRecord(single, 3, [](BinaryOutArchive& o) { singleEntry(o, 3, 2, true, 4, 1); });
  ASSERT_TRUE(load(*onPoint, single));
  ASSERT_EQ(onPoint->size(), 1u);
  EXPECT_EQ(onPoint->at(0).type, 503u) << "a point's kind 4 to a point";

  // Newer lists are refused; another end word is reported and read on; a
  // count beyond the stored ids is no list.
  BEPlugin_ConstraintData refused;
  BinaryOutArchive seventh;
  listRecord(seventh, 7, [](BinaryOutArchive& o) { o & 0u; });
  EXPECT_FALSE(load(refused, seventh));
  asserts.clear();
  BinaryOutArchive otherEnd;
  // Written out by hand because `listRecord` adds the right end word: version 6, a count of 0,
  // then 0x1234 in its place.
  otherEnd & 1u & 1u & true & 0x647af36au & 6u & 0u & 0x1234u & ElementBase::IPlugin::kMagic;
  BEPlugin_ConstraintData reported;
  EXPECT_TRUE(load(reported, otherEnd));
  EXPECT_EQ(asserts.count("magic == kMagic"), 1u);
  BEPlugin_ConstraintData huge;
  BinaryOutArchive hugeCount;
  // 2147483647 entries are announced and no id is stored, so the count must be refused before it
  // is used.
  listRecord(hugeCount, 6, [](BinaryOutArchive& o) { o & 0x7FFFFFFFu; });
  EXPECT_FALSE(load(huge, hugeCount));
}

TEST_F(ConstraintTest, TheListsAccessDistanceAndKeys) {
  BEPlugin_ConstraintData list;
  ConstraintInfo a, b, c;
  a.group = 1;
  b.group = 2;
  c.group = 3;
  for (const ConstraintInfo& e : {a, b, c}) list.add(e);
  // The last entry takes the place of the removed one: groups 1, 2, 3 become 3, 2. Code that
  // removes while it walks the list must look at the same index again and cannot rely on the
  // order.
  list.removeAt(0);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list.at(0).group, 3u);
  EXPECT_EQ(list.at(1).group, 2u);
  EXPECT_THROW(list.at(2), std::out_of_range);
  EXPECT_THROW(list.setAt(2, a), std::out_of_range);
  EXPECT_THROW(list.removeAt(5), std::out_of_range);

  const AcDbObjectId target = addPoint([](VLT_BEPoint&) {});
  // The owner stands at (1, 0, 0) and the target at (1, 2, 0), so the distance from owner to
  // target is (0, 2, 0).
  auto* owner = new VLT_BEPoint(AcGePoint3d(1, 0, 0));
  auto onPoint = std::make_shared<BEPlugin_ConstraintData>();
  owner->addPlugin(onPoint);
  ConstraintInfo toPoint;
  toPoint.elemType = 1;
  toPoint.elemId = target;
  toPoint.type2 = 0x81;
  onPoint->add(toPoint);
  useSystem(*owner);
  const AcDbObjectId id = add(owner);
  {
    // Held in a block of its own, so the element is closed again before it is drawn and later
    // opened for writing.
    auto read = open<VLT_BEPoint>(id);
    EXPECT_TRUE(read->findPlugin<BEPlugin_ConstraintData>()->calculateDistance(0) == AcGeVector3d(0, 2, 0));
    vlt::KeyValueStorage keys;
    ASSERT_TRUE(static_cast<const ElementBase::IPlugin*>(read->findPlugin<BEPlugin_ConstraintData>())->save(keys));
    EXPECT_TRUE(keyIs(keys, "spt/constraint/enabled", true));
    EXPECT_EQ(boost::any_cast<int>(keys.get("spt/constraint/size")), 1);
    EXPECT_TRUE(keyIs(keys, "spt/constraint/0/type2/global/0", true));
  }
  // A point's constraint: one chain to its target.
  drawn(id);
  ASSERT_EQ(of("F5").size(), 1u);
  EXPECT_TRUE(pt(of("F5")[0].spring.pointA).isEqualTo(AcGePoint3d(1, 0, 0)));
  EXPECT_TRUE(pt(of("F5")[0].spring.pointB).isEqualTo(AcGePoint3d(1, 2, 0)));

  // A first entry naming no point stops the list; one without id and
  // position is only skipped.
  const AcDbObjectId line = lineAt(5, 10);
  {
    auto write = open<VLT_BEPoint>(id, AcDb::kForWrite);
    auto* data = write->findPlugin<BEPlugin_ConstraintData>();
    // It claims a point as its target but has neither id nor position. The list becomes this entry
    // followed by the good one, and the one chain comes from the second.
    ConstraintInfo nothing;
    nothing.elemType = 1;
    data->setAt(0, nothing);
    data->add(toPoint);
  }
  drawn(id);
  EXPECT_EQ(of("F5").size(), 1u) << "the empty entry skipped";
  {
    auto write = open<VLT_BEPoint>(id, AcDb::kForWrite);
    ConstraintInfo wrong = toPoint;
    // The kind still says point while the id is that of a line. The good entry behind it is not
    // drawn either, unlike in the case above.
    wrong.elemId = line;
    write->findPlugin<BEPlugin_ConstraintData>()->setAt(0, wrong);
  }
  asserts.clear();
  drawn(id);
  EXPECT_TRUE(of("F5").empty());
  EXPECT_EQ(asserts.count("targetSPT"), 1u);
}

TEST_F(ConstraintTest, ConstraintListsGoThroughEveryPath) {
  InstalledProtExts editor;
  vlt::kit::testing::PluginCase<BEPlugin_ConstraintData, VLT_BECurve> c;
  // One target point for each drawing, shared by all calls of `make`. The lambda holds the map by
  // shared pointer, so it stays alive as long as the lambda does.
  auto points = std::make_shared<std::map<AcDbDatabase*, AcDbObjectId>>();
  c.make = [points](AcDbDatabase& drawing) {
    AcDbObjectId& point = (*points)[&drawing];
    // The first lookup for a drawing inserts a null id, and through the reference the new point's
    // id is stored in the map for later calls.
    if (point.isNull()) point = vlt::host::testing::addEntity(drawing, new VLT_BEPoint(AcGePoint3d(0, 5, 0)));
    auto list = std::make_shared<BEPlugin_ConstraintData>();
    ConstraintInfo e;
    e.type2 = 0x81;
    e.group = 2;
    e.elemType = 1;
    e.elemId = point;
    e.refPoint = AcGePoint3d(0, 5, 0);
    list->add(e);
    ConstraintInfo free;
    // The second entry has a direction and no target, the opposite of the first, so both optional
    // parts are covered present and absent.
    free.direction = AcGeVector3d(0, 0, 1);
    list->add(free);
    return list;
  };
  c.makeElement = [] { return new VLT_BECurve(std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0))); };
  c.expectEqual = [](const BEPlugin_ConstraintData& want, const BEPlugin_ConstraintData& got) {
    // A wrong size leaves the lambda here; going on could make `at` throw for an index the read
    // list does not have.
    ASSERT_EQ(got.size(), want.size());
    for (unsigned i = 0; i < want.size(); ++i) {
      EXPECT_EQ(got.at(i).type2, want.at(i).type2);
      EXPECT_EQ(got.at(i).group, want.at(i).group);
      // Handles are compared because object ids hold only within a session and differ between
      // drawings, while a handle is stored with the drawing.
      EXPECT_EQ(got.at(i).elemId.handle(), want.at(i).elemId.handle());
      EXPECT_TRUE(got.at(i).direction == want.at(i).direction);
      EXPECT_TRUE(got.at(i).refPoint == want.at(i).refPoint);
    }
  };
  c.expectKeysEqual = [](const BEPlugin_ConstraintData&, const BEPlugin_ConstraintData&) {};
  vlt::elem::testing::expectPluginRoundTrips(c);
}

}  // namespace
}  // namespace vlt::be::test::constraints_test
