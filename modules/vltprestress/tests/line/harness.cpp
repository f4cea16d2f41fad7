// The plug-ins through every filing path of their structural lines, the
// kit's plug-in harness: the framed block, a newer one read as the current
// one, the key/value form, the binary drawing, a copy and a deep clone. The
// deep clone needs the editor application's extension of the line, which
// this program installs through the structural elements it links (the
// module itself does not).
#include "fixture.h"
#include "protext.h"

#include "vltdocument/plugin_testing.h"
#include "vltprestress/tendon/plugin_duct.h"
#include "vltprestress/tendon/plugin_tendon.h"

#include <memory>
#include <string>
#include <vector>

namespace vlt::pt::test {
namespace {

// The element framework's harness host over structural lines seen as
// entities (their class is not linked here).
struct LineHost : vlt::elem::testing::ElementHost {
  static vlt::elem::ElementBase& element(AcDbEntity& e) { return *dynamic_cast<vlt::elem::ElementBase*>(&e); }
  static const vlt::elem::ElementBase& element(const AcDbEntity& e) {
    return *dynamic_cast<const vlt::elem::ElementBase*>(&e);
  }
  template <class P>
  static void attach(AcDbEntity& e, std::shared_ptr<P> plugin) {
    element(e).addPlugin(vlt::elem::ElementBase::PluginPtr(std::move(plugin)));
  }
  template <class P>
  static const P* find(const AcDbEntity& e) {
    return element(e).findPlugin<P>();
  }
  static Storage keys(const AcDbEntity& e) {
    Storage storage;
    EXPECT_TRUE(element(e).save(storage));
    return storage;
  }
  static void loadKeys(AcDbEntity& e, const Storage& storage) { EXPECT_TRUE(element(e).load(storage)); }
  static std::vector<std::wstring> info(const AcDbEntity& e) {
    vlt::ElementInfoContext context;
    element(e).appendElementInfo(context);
    return context.lines();
  }
};

class LineHarness : public PrestressTest {};

template <class P>
void harness() {
  vlt::kit::testing::PluginCase<P, AcDbEntity> c;
  c.make = [](AcDbDatabase&) {
    auto p = std::make_shared<P>();
    p->properties(AcDb::kForWrite).put("data.note", boost::any(std::string("kept")));
    return p;
  };
  c.makeElement = [] { return PrestressTest::newLine({{0, 0, 0}, {3, 4, 0}}); };
  // The block holds no field: the tree travels with the element's record.
  c.expectEqual = [](const P& want, const P& got) { EXPECT_EQ(got.pluginId(), want.pluginId()); };
  vlt::kit::testing::expectPluginRoundTrips<LineHost>(c);
}

TEST_F(LineHarness, BothPlugInsGoThroughEveryPathOfTheirLine) {
  // Lines are cloned only with the editor application.
  vlt::be::test::InstalledProtExts editor;
  harness<Plugin_Duct>();
  harness<Plugin_Tendon>();
}

}  // namespace
}  // namespace vlt::pt::test
