#pragma once
// A free load plug-in as the tests put it on a structural point.
#include "vltdocument/genericload.h"

#include <string>

namespace vlt::be::test {

class PointLoad final : public vlt::elem::FreeLoadBase {
 public:
  const std::string& pluginId() const override {
    static const std::string id = "test.pointload";
    return id;
  }
  bool onUpdateVisualisationGeometry() override { return true; }
  void onGeometryModified() override {}
  bool configureLoadInterpolation(const vlt::System&, vlt::elem::detail::LoadVisualizationData&) const override {
    return false;
  }
};

}  // namespace vlt::be::test
