// The spring symbols' layer: the group's layer from the editing
// application's callback, with the spring colour; the traits unchanged
// without a layer.
#include "vltstructelem/supports/spring.h"

#include "fixture.h"

#include "display/display.h"
#include "display/scene.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/acaddraw.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/layers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vlt::be::test {
namespace {

class SpringLayerTest : public StructElemTest {
 protected:
  void TearDown() override {
    vlt::CreateOrUpdateLayer::setCallback({});
    StructElemTest::TearDown();
  }

  // The layer of a line drawn after setSpringLayer.
  AcDbObjectId drawnLayer(int group, const AcDbObjectId& before) {
    auto* point = new VLT_BEPoint();
    useSystem(*point);
    const AcDbObjectId id = add(point);
    vlt::UseSystem system(open<VLT_BEPoint>(id).object());
    EXPECT_TRUE(system);
    vlt::display::Display display(db);
    vlt::AcadWorldDraw wd(display.worldDraw());
    wd.subEntityTraits().setLayer(before);
    setSpringLayer(group, L"STORE", *system, wd);
    wd.line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    const auto all = display.scene().primitives();
    EXPECT_FALSE(all.empty());
    return all.empty() ? AcDbObjectId() : all.back().traits.layerId;
  }
};

TEST_F(SpringLayerTest, SymbolsGoOnTheLayerOfTheirGroup) {
  settings().setColour(107, vlt::ColourRGBA{1.0, 0.0, 0.0, 1.0});
  std::vector<std::wstring> asked;
  const AcDbObjectId answer = db->layerTableId();  // any id stands for the layer made
  vlt::CreateOrUpdateLayer::setCallback([&](const std::wstring& name, const vlt::ColourRGBA& colour,
                                            vlt::CreateOrUpdateLayer::UpdateMode mode) {
    asked.push_back(name);
    EXPECT_EQ(colour.r, 1.0);
    EXPECT_EQ(mode, vlt::CreateOrUpdateLayer::kUpdate);
    return answer;
  });
  EXPECT_EQ(drawnLayer(12, AcDbObjectId()), answer);
  std::wstring want;
  createLayerNameForSpring(12, L"STORE", want);
  EXPECT_EQ(asked, std::vector<std::wstring>{want});

  // Without a layer from the callback the traits keep theirs.
  const AcDbObjectId kept = db->blockTableId();
  vlt::CreateOrUpdateLayer::setCallback(
      [](const std::wstring&, const vlt::ColourRGBA&, vlt::CreateOrUpdateLayer::UpdateMode) { return AcDbObjectId(); });
  EXPECT_EQ(drawnLayer(3, kept), kept);
  vlt::CreateOrUpdateLayer::setCallback({});
  EXPECT_EQ(drawnLayer(3, kept), kept);
}

}  // namespace
}  // namespace vlt::be::test
