#pragma once
// The tests of what the plug-ins draw as symbols: a drawer in the FE symbol
// drawing's place that records the records handed to it, in order with the
// spring layers asked of the editing application's callback, and elements
// drawn into the host's display.
#include "symbols/symboldrawing.h"

#include "plugins/plugin_fixture.h"

#include "db/dbents.h"
#include "display/display.h"
#include "display/scene.h"
#include "vltdocument/nodadb.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/layers.h"
#include "vltstructelem/plugins/supportline.h"

#include "ge/point3d.h"
#include "ge/vector3d.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vlt::be::test {

// What the plug-ins handed over, in order: spring records ("F" and the
// kind), support records ("S") and spring layers asked for ("L" and the
// group).
struct Event {
  std::string code;
  tagFeder spring;
  tagLager support;
};

class Recorder final : public SymbolDrawer {
 public:
  explicit Recorder(std::vector<Event>& log) : log_(log) {}
  int spring(tagFeder& record, CVltBaseDraw&) override {
    log_.push_back({std::string(1, 'F').append(std::to_string(static_cast<int>(record.type))), record, {}});
    return 0;
  }
  int support(tagLager& record, CVltBaseDraw&) override {
    log_.push_back({"S", {}, record});
    return 0;
  }

 private:
  std::vector<Event>& log_;
};

inline AcGeVector3d vec(const VLT_Point3d& p) { return {p.x, p.y, p.z}; }
inline AcGePoint3d pt(const VLT_Point3d& p) { return {p.x, p.y, p.z}; }

class SymbolTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    before_ = setSymbolDrawer(&recorder_);
    CreateOrUpdateLayer::setCallback(
        [this](const std::wstring& name, const vlt::ColourRGBA&, CreateOrUpdateLayer::UpdateMode) {
          for (int group = 0; group < 32; ++group) {
            std::wstring want;
            createLayerNameForSpring(group, vlt::adb::kStandardNodAdbName, want);
            if (want == name) log.push_back({std::string(1, 'L').append(std::to_string(group)), {}, {}});
          }
          return layer;
        });
    for (unsigned int on : {0u, 2u, 3u, 4u, 105u}) settings().setSwitch(on, 1);
    for (unsigned int off : {102u, 106u, 110u, 122u}) settings().setSwitch(off, 0);
    settings().setSize(5, 100.0);
    settings().setSize(8, 50.0);
  }
  void TearDown() override {
    setSymbolDrawer(before_);
    CreateOrUpdateLayer::setCallback({});
    PluginTest::TearDown();
  }

  std::vector<vlt::display::Primitive> drawn(const AcDbObjectId& id) {
    log.clear();
    vlt::display::Display display(db);
    auto entity = open<AcDbEntity>(id);
    display.draw(entity.object(), id);
    return display.scene().primitives();
  }

  // The codes in order, runs of one code as "code*count".
  std::string summary() const {
    std::string out;
    for (std::size_t i = 0; i < log.size();) {
      std::size_t j = i;
      while (j < log.size() && log[j].code == log[i].code) ++j;
      if (!out.empty()) out += ' ';
      out += log[i].code;
      if (j - i > 1) out += '*' + std::to_string(j - i);
      i = j;
    }
    return out;
  }
  std::vector<Event> of(const std::string& code) const {
    std::vector<Event> out;
    for (const Event& e : log)
      if (e.code == code) out.push_back(e);
    return out;
  }

  // A supported line along world x from the origin, normal z.
  AcDbObjectId addLine(double length, const std::function<void(VLT_BECurve&, BEPlugin_SupportLine&)>& setUp) {
    auto* line = new VLT_BECurve(std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(length, 0, 0)));
    line->setNormal(AcGeVector3d(0, 0, 1));
    auto plugin = std::make_shared<BEPlugin_SupportLine>();
    line->addPlugin(plugin);
    setUp(*line, *plugin);
    useSystem(*line);
    return add(line);
  }
  // A point at (1, 2, 0) in the default local system: local x along world
  // x, local y along -y, the normal along -z.
  AcDbObjectId addPoint(const std::function<void(VLT_BEPoint&)>& setUp) {
    auto* point = new VLT_BEPoint(AcGePoint3d(1, 2, 0));
    setUp(*point);
    useSystem(*point);
    return add(point);
  }

  // A structural line along x at height y.
  AcDbObjectId lineAt(double y, double length) {
    auto* line = new VLT_BECurve(std::make_shared<AcDbLine>(AcGePoint3d(0, y, 0), AcGePoint3d(length, y, 0)));
    useSystem(*line);
    return add(line);
  }
  std::vector<Event> log;
  AcDbObjectId layer;

 private:
  Recorder recorder_{log};
  SymbolDrawer* before_ = nullptr;
};

}  // namespace vlt::be::test
