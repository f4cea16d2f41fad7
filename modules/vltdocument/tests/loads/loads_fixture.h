#pragma once
// What the load tests share: the editor application's loads faked (a free
// load and an element load whose interpolation is the linear distribution
// of their first and last values, or the uniform value of an area), the
// legacy load entity with its protected parts opened, and a drawing with an
// analysis system whose visual settings the tests set.
#include "vltdocument/genericload.h"
#include "vltdocument/legacyload.h"
#include "vltdocument/loadvalues.h"
#include "vltdocument/loadvisualization.h"
#include "vltdocument/pluginregistry.h"
#include "vltdocument/system.h"

#include "acad/commandline.h"
#include "db/binarydwgfiler.h"
#include "db/testing/drawings.h"
#include "vlt_assert/recorder.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vlt::elem::test {

using vlt::elem::detail::LoadVisualizationData;

// Binds the interpolation of a line load to the linear distribution of its
// first and last vertex values, of an area load to its first value.
bool bindLinearInterpolation(const GenericLoad& load, const vlt::System& system, LoadVisualizationData& data);

class TestFreeLoad : public FreeLoadBase {
 public:
  static constexpr const char* kId = "vlt.test.freeload";
  static ElementBase::PluginPtr createPlugin() { return std::make_shared<TestFreeLoad>(); }
  const std::string& pluginId() const override;
  bool onUpdateVisualisationGeometry() override {
    ++updates;
    return true;
  }
  void onGeometryModified() override { ++geometryModified; }
  bool configureLoadInterpolation(const vlt::System& system, LoadVisualizationData& data) const override {
    ++configured;
    return bindLinearInterpolation(*this, system, data);
  }

  int updates = 0;
  int geometryModified = 0;
  mutable int configured = 0;
  int valuesChanged = 0;
  int elementChanged = 0;
  int typeChanged = 0;

  using FreeLoadBase::_draw_areaload_text_at;
  using FreeLoadBase::_draw_lineload_text_at;
  using FreeLoadBase::canElementBeCloned;
  using FreeLoadBase::onErase;
  using FreeLoadBase::onLoad;
  using FreeLoadBase::onPostTransform;
  using FreeLoadBase::onPreViewportDraw;
  using FreeLoadBase::onPreWorldDraw;
  using FreeLoadBase::onSave;
  using FreeLoadBase::onViewportDraw;
  using FreeLoadBase::onWorldDraw;
  using FreeLoadBase::setFreeLoadType;

 protected:
  void onValuesChanged() override { ++valuesChanged; }
  void onElementChanged() override { ++elementChanged; }
  void onLoadTypeChanged() override { ++typeChanged; }
};

class TestElementLoad : public ElementLoad {
 public:
  static constexpr const char* kId = "vlt.test.elementload";
  static ElementBase::PluginPtr createPlugin() { return std::make_shared<TestElementLoad>(); }
  const std::string& pluginId() const override;
  bool onUpdateVisualisationGeometry() override { return true; }
  bool configureLoadInterpolation(const vlt::System& system, LoadVisualizationData& data) const override {
    return bindLinearInterpolation(*this, system, data);
  }
  using ElementLoad::onLoad;
  using ElementLoad::onSave;
  using ElementLoad::onViewportDraw;
  using ElementLoad::onWorldDraw;
};

// The legacy load with its element record parts reachable.
class OpenLoad : public legacy::VLT_Load {
 public:
  using LoadBase::onLoad;
  using LoadBase::onSave;
};

class LoadTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;

  // Visual settings as the loads read them: arrow head 0.2, spacing 0.6,
  // text 0.15, value scale 0.2, switch 151 off.
  static void standardSettings(vlt::System& system);

  vlt::System system;
  vlt::host::CommandLineCapture commandLine;

 private:
  static std::unique_ptr<ScopedPluginRegistration> s_free;
  static std::unique_ptr<ScopedPluginRegistration> s_element;
};

// A vertex at a point with a value (and a text).
LoadVertex vertexAt(const AcGePoint3d& pt, double value, const std::wstring& text = {});
// A segmented curve of straight segments through the points.
std::shared_ptr<vlt::geom::VLT_SegmentedCurve> polyline(std::initializer_list<AcGePoint3d> points, bool closed = false);

}  // namespace vlt::elem::test
