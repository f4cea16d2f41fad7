// The duct and tendon plug-ins: their property trees as built, their block
// inside the plug-in frame and the stored versions and magic words it
// reads, the key/value forms, world drawing, post-clone and the typed
// values with their places in the tree.
#include "fixture.h"

#include "vltbase/archive.h"
#include "vltdocument/binaryarchive.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltdocument/system.h"
#include "vltgeometry/acaddraw.h"
#include "vltprestress/tendon/plugin_duct.h"
#include "vltprestress/tendon/plugin_tendon.h"

#include <boost/property_tree/exceptions.hpp>

#include <memory>
#include <vector>

namespace vlt::pt::test {
namespace {

using vlt::serialization::BinaryInArchive;
using vlt::serialization::BinaryOutArchive;
using Tree = vlt::property_tree::ptree;

// Reads everything an archive has written back as unsigned words, up to the marker where writing
// stopped. It suits only content made of whole words.
std::vector<unsigned> wordsOf(const BinaryOutArchive& out) {
  BinaryInArchive in(out.data(), out.marker());
  std::vector<unsigned> words;
  while (in.marker() < in.size()) {
    unsigned w = 0;
    in & w;
    words.push_back(w);
  }
  return words;
}

// Writes by hand the four words a plug-in saves, with the version and the magic word left open:
// version 7 with 0xD7D6A5A4 gives just the block that BothFileTheSameFourWords expects.
void block(BinaryOutArchive& out, unsigned version, unsigned magic) { out & 1u & version & magic & 0xAFDB7DE5u; }

// Same keys in the same order with equal values.
bool sameTree(const Tree& a, const Tree& b) {
  // The sizes must agree before the loop below, which checks only a's end and would otherwise run
  // past the end of b. Both values must also be empty or both set, so that is_equal is asked only
  // about two real values.
  if (a.size() != b.size() || !(a.data().empty() == b.data().empty())) return false;
  if (!a.data().empty() && !vlt::property_tree::is_equal(a.data(), b.data())) return false;
  for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
    if (i->first != j->first || !sameTree(i->second, j->second)) return false;
  }
  return true;
}

class Plugins : public PrestressTest {};

TEST_F(Plugins, PropertyTreesAsBuilt) {
  const Plugin_Duct duct;
  ASSERT_EQ(duct.properties().size(), 1u);
  EXPECT_EQ(duct.properties().front().first, "data");
  // The duct's "data" node is there from the start but has neither children nor a value, while the
  // tendon's already carries its "_type".
  EXPECT_TRUE(duct.properties().front().second.empty());
  EXPECT_TRUE(duct.properties().front().second.data().empty());

  const Plugin_Tendon tendon;
  ASSERT_EQ(tendon.properties().size(), 1u);
  const Tree& data = tendon.properties().get_child("data");
  ASSERT_EQ(data.size(), 1u);
  EXPECT_EQ(data.front().first, "_type");
  EXPECT_EQ(boost::any_cast<std::string>(data.front().second.data()), "Tendon");
  EXPECT_EQ(Plugin_Duct::static_pluginId(), "pt.duct.1");
  // Compared by address: the virtual pluginId returns the static string itself, not a copy of it.
  EXPECT_EQ(&tendon.pluginId(), &Plugin_Tendon::static_pluginId());
  EXPECT_EQ(Plugin_Tendon::static_pluginId(), "pt.tendon.1");
}

TEST_F(Plugins, BothFileTheSameFourWords) {
  // Both plug-ins write identical words, so nothing in the block tells a duct from a tendon; that
  // rests on the plug-in id.
  const std::vector<unsigned> expected{1u, 7u, 0xD7D6A5A4u, 0xAFDB7DE5u};
  for (const auto& plugin : {Plugin_Duct::createPlugin(), Plugin_Tendon::createPlugin()}) {
    BinaryOutArchive out;
    ASSERT_TRUE(plugin->save(out)) << plugin->pluginId();
    EXPECT_EQ(wordsOf(out), expected) << plugin->pluginId();
  }
}

// The record checks report at debug level, which the base module leaves
// out: heard for the length of a test.
struct DebugReportsHeard {
  // The earlier state is read before the level is switched on, as it could not be told afterwards.
  DebugReportsHeard() : wasIgnored(vlt::smartassert::SmartAssert::is_level_ignored(vlt::smartassert::lvl_debug)) {
    vlt::smartassert::SmartAssert::unignore_level(vlt::smartassert::lvl_debug);
  }
  ~DebugReportsHeard() {
    // Restored only if the level was ignored before, so a caller that already listened to debug
    // reports keeps hearing them.
    if (wasIgnored) vlt::smartassert::SmartAssert::ignore_level(vlt::smartassert::lvl_debug);
  }
  bool wasIgnored;
};

TEST_F(Plugins, StoredVersionsAndMagic) {
  const DebugReportsHeard heard;
  // The factories are taken by address so that each version gets a fresh plug-in and no load can
  // influence the next.
  for (const auto& make : {&Plugin_Duct::createPlugin, &Plugin_Tendon::createPlugin}) {
    // Versions 0 to 7 load without a report. Version 8 is newer than the current one: it is
    // reported once, yet the load still answers true.
    for (unsigned version = 0; version <= 8; ++version) {
      asserts.clear();
      const auto plugin = make();
      BinaryOutArchive out;
      block(out, version, 0xD7D6A5A4u);
      BinaryInArchive in(out.data(), out.marker());
      EXPECT_TRUE(plugin->load(in, 6)) << plugin->pluginId() << " " << version;
      EXPECT_EQ(asserts.count("version <= kVersion"), version > 7 ? 1u : 0u) << version;
      // The count without a name covers all reports, so this also rules out any other than the
      // version's.
      EXPECT_EQ(asserts.count(), version > 7 ? 1u : 0u) << version;
      if (version > 7) {
        EXPECT_EQ(asserts.last().message(), "version mismatch");
      }
    }
    asserts.clear();
    const auto plugin = make();
    BinaryOutArchive out;
    // The version is the current one and the magic word is off by one, so the refusal can come
    // only from the magic word. Unlike a newer version, it makes the load fail.
    block(out, 7, 0xD7D6A5A5u);
    BinaryInArchive in(out.data(), out.marker());
    EXPECT_FALSE(plugin->load(in, 6)) << "a wrong magic";
    EXPECT_EQ(asserts.count("magic == kMagic"), 1u);
    EXPECT_EQ(asserts.last().message(), "filing error");
  }
}

TEST_F(Plugins, KeyValueFormsAnswerFalseAndCarryNothing) {
  for (const auto& plugin : {Plugin_Duct::createPlugin(), Plugin_Tendon::createPlugin()}) {
    vlt::KeyValueStorage storage;
    // The answer is false although something was written: the frame files its version first, which
    // is why the storage holds one entry afterwards.
    EXPECT_FALSE(plugin->save(storage)) << "the frame's own entry, then the plug-in's answer";
    // Only the frame's version entry is there.
    EXPECT_FALSE(storage.get("iplugin/version").empty());
    EXPECT_EQ(storage.size(), 1u);
    // A copy taken before the load; a reference would follow any change and the comparison below
    // could not fail.
    const Tree before = plugin->properties();
    EXPECT_FALSE(plugin->load(storage));
    EXPECT_TRUE(sameTree(plugin->properties(), before));
  }
}

TEST_F(Plugins, WorldDrawingDrawsNothing) {
  vlt::display::Display display(db);
  vlt::System system;
  for (const auto& plugin : {Plugin_Duct::createPlugin(), Plugin_Tendon::createPlugin()}) {
    std::unique_ptr<AcDbEntity> line(newLine({{0, 0, 0}, {10, 0, 0}}));
    elementOf(line.get())->addPlugin(plugin);
    vlt::AcadWorldDraw wd(display.worldDraw());
    // The triggers run as pre-draw, then draw, on the same display, so the single check at the end
    // covers what both plug-ins did in either step.
    elementOf(line.get())->triggerOnPreWorldDraw(display.worldDraw());
    elementOf(line.get())->triggerOnWorldDraw(wd, system);
  }
  vlt::geom::test::TestViewportDraw vd(display);
  std::unique_ptr<AcDbEntity> duct(newLine({{0, 0, 0}, {10, 0, 0}}));
  // Only the duct goes through the viewport draw, because a tendon draws arrows there and the
  // scene would not stay empty.
  elementOf(duct.get())->addPlugin(Plugin_Duct::createPlugin());
  vlt::AcadViewportDraw avd(vd);
  elementOf(duct.get())->triggerOnViewportDraw(avd, system);
  EXPECT_TRUE(display.scene().primitives().empty());
  EXPECT_TRUE(asserts.empty());
}

TEST_F(Plugins, PostCloneCallsTheHookWhenThereIsOne) {
  std::unique_ptr<AcDbEntity> line(newLine({{0, 0, 0}, {10, 0, 0}}));
  auto tendon = std::make_shared<Plugin_Tendon>();
  elementOf(line.get())->addPlugin(tendon);
  const Tree before = tendon->properties();
  // With no hook set the trigger reports that once and leaves the tendon's tree as it was.
  elementOf(line.get())->triggerOnPostClone();
  EXPECT_EQ(asserts.count("s_post_clone_impl"), 1u);
  EXPECT_TRUE(sameTree(tendon->properties(), before));

  std::vector<Plugin_Tendon*> called;
  // The hook is a static member shared by all tendons and refers to the local list, so it must be
  // cleared before the test ends; a later post-clone would otherwise write into a list that is
  // gone.
  Plugin_Tendon::s_post_clone_impl = [&](Plugin_Tendon& t) { called.push_back(&t); };
  elementOf(line.get())->triggerOnPostClone();
  Plugin_Tendon::s_post_clone_impl.clear();
  EXPECT_EQ(called, std::vector<Plugin_Tendon*>{tendon.get()});
  // Still the one report from the call without a hook; the second trigger added none.
  EXPECT_EQ(asserts.count("s_post_clone_impl"), 1u);
}

TEST_F(Plugins, TypedValuesWithTheirDefaultsAndPlaces) {
  std::unique_ptr<AcDbEntity> line(newLine({{0, 0, 0}, {10, 0, 0}}));
  auto duct = std::make_shared<Plugin_Duct>();
  auto tendon = std::make_shared<Plugin_Tendon>();
  elementOf(line.get())->addPlugin(duct);
  elementOf(line.get())->addPlugin(tendon);

  // None of these keys is in the trees yet, so the getters answer their defaults, which differ for
  // the element type: 0 for a duct, 1 for a tendon.
  EXPECT_EQ(duct->prestressingElementType(), 0);
  EXPECT_EQ(tendon->geometryReferenceType(), 0);
  EXPECT_EQ(tendon->structureReferenceType(), 0);
  EXPECT_EQ(tendon->prestressingElementType(), 1);

  // The setter takes values as they come, without a range check, and files them as plain int,
  // which is the type the getter casts back to.
  duct->setPrestressingElementType(PrestressingElementType(3));
  duct->setPrestressingElementType(PrestressingElementType(4));
  EXPECT_EQ(duct->prestressingElementType(), 4);
  EXPECT_EQ(duct->properties().count("pt_type"), 1u) << "set twice, one child";
  EXPECT_EQ(boost::any_cast<int>(duct->properties().get_child("pt_type").data()), 4);

  // The duct keeps "pt_type" at the top of its tree but the tendon keeps it below "data". The
  // tendon's setter must reach only the inner one: 2 goes there and the 9 at the top is untouched.
  tendon->properties(AcDb::kForWrite).put("pt_type", boost::any(9));  // a top-level one stays
  tendon->setPrestressingElementType(PrestressingElementType(2));
  EXPECT_EQ(tendon->prestressingElementType(), 2);
  EXPECT_EQ(boost::any_cast<int>(tendon->value().get_child("pt_type").data()), 2);
  EXPECT_EQ(boost::any_cast<int>(tendon->properties().get_child("pt_type").data()), 9);

  // The tendon's two reference types, unlike its element type, lie at the top of the tree beside
  // "data".
  tendon->setGeometryReferenceType(Plugin_Tendon::kGeometryOfDuct);
  tendon->setStructureReferenceType(Plugin_Tendon::StructureReferenceType(5));
  tendon->setStructureReferenceType(Plugin_Tendon::StructureReferenceType(6));
  EXPECT_EQ(tendon->geometryReferenceType(), 1);
  EXPECT_EQ(tendon->structureReferenceType(), 6);
  EXPECT_EQ(tendon->properties().count("structure_ref_type"), 1u);
  EXPECT_EQ(boost::any_cast<int>(tendon->properties().get_child("geom_ref_type").data()), 1);

  // A value of another type throws; so does a tendon without "data".
  tendon->properties(AcDb::kForWrite).put("geom_ref_type", boost::any(1.5));
  // any_cast wants the exact type and converts no numbers, so a double fails here instead of being
  // cut to 1. The default is for a missing key only.
  EXPECT_THROW(tendon->geometryReferenceType(), boost::bad_any_cast);
  tendon->properties(AcDb::kForWrite).erase("data");
  EXPECT_THROW(tendon->value(), boost::property_tree::ptree_bad_path);
  // The element type is looked up below "data", so its default of 1 applies when "pt_type" is
  // missing there, not when "data" itself is gone.
  EXPECT_THROW(tendon->prestressingElementType(), boost::property_tree::ptree_bad_path);
  // Unattached, there is no element to read through.
  Plugin_Tendon loose;
  EXPECT_THROW(loose.value(), boost::property_tree::ptree_bad_path);
  // The reference type is read from the plug-in's own tree and needs no element, so the missing
  // key simply gives the default 0.
  EXPECT_EQ(loose.geometryReferenceType(), 0);
}

}  // namespace
}  // namespace vlt::pt::test
