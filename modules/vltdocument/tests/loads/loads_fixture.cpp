#include "loads_fixture.h"

#include "vltdocument/valuetypes.h"
#include "vltgeometry/geomcurve.h"
#include "vltgeometry/segmentedcurve.h"

#include "db/dbents.h"

#include <boost/bind/bind.hpp>

namespace vlt::elem::test {

std::unique_ptr<ScopedPluginRegistration> LoadTest::s_free;
std::unique_ptr<ScopedPluginRegistration> LoadTest::s_element;

const std::string& TestFreeLoad::pluginId() const {
  static const std::string id = kId;
  return id;
}

const std::string& TestElementLoad::pluginId() const {
  static const std::string id = kId;
  return id;
}

bool bindLinearInterpolation(const GenericLoad& load, const vlt::System& system, LoadVisualizationData& data) {
  const GenericLoad::VertexList& vertices = load.getVertices();
  if (vertices.empty() || data.visCurve == nullptr) return false;
  const auto shown = [&](double v) {
    return data.scaleValues ? scaleLoadValueForDisplay(system, load.getType(), v) : v;
  };
  if (load.getDistribution() == LD_AREA) {
    data.getValueAtPosFn = boost::bind(&_getValueAtPos_uniform, shown(vertices.front().value), boost::placeholders::_1);
    return true;
  }
  double start = 0.0;
  double end = 0.0;
  const double length = getCurveDistanceRange(*data.visCurve, start, end);
  data.getValueAtDistFn = boost::bind(&_getValueAtDist_linear, length, shown(vertices.front().value),
                                      shown(vertices.back().value), boost::placeholders::_1);
  return true;
}

void LoadTest::SetUpTestSuite() {
  // The geometry module's curves, as the host has them once it is loaded.
  if (vlt::geom::VLT_SegmentedCurve::desc() == nullptr) {
    vlt::geom::VLT_GeomCurve::rxInit();
    vlt::geom::VLT_SegmentedCurve::rxInit();
  }
  legacy::VLT_Load::rxInit();
  acrxBuildClassHierarchy();
  if (ValueTypes::instance().empty()) registerBuiltinValueTypes();
  s_free = std::make_unique<ScopedPluginRegistration>(TestFreeLoad::kId, &TestFreeLoad::createPlugin);
  s_element = std::make_unique<ScopedPluginRegistration>(TestElementLoad::kId, &TestElementLoad::createPlugin);
}

void LoadTest::TearDownTestSuite() {
  s_free.reset();
  s_element.reset();
  deleteAcRxClass(legacy::VLT_Load::desc());
}

void LoadTest::SetUp() { standardSettings(system); }

void LoadTest::standardSettings(vlt::System& system) {
  vlt::settings::Settings& s = system.visSettings();
  s.setSize(2, 0.2);
  s.setSize(3, 0.6);
  s.setSize(4, 0.15);
  s.setSize(7, 0.2);
  s.setSwitch(151, 0);
}

LoadVertex vertexAt(const AcGePoint3d& pt, double value, const std::wstring& text) {
  LoadVertex v;
  v.pt = pt;
  v.value = value;
  v.text = text;
  return v;
}

std::shared_ptr<vlt::geom::VLT_SegmentedCurve> polyline(std::initializer_list<AcGePoint3d> points, bool closed) {
  auto curve = std::make_shared<vlt::geom::VLT_SegmentedCurve>();
  const AcGePoint3d* previous = nullptr;
  for (const AcGePoint3d& p : points) {
    if (previous != nullptr)
      curve->appendSegment(vlt::geom::VLT_SegmentedCurve::createSegment(std::make_shared<AcDbLine>(*previous, p)));
    previous = &p;
  }
  if (closed && points.size() > 2)
    curve->appendSegment(vlt::geom::VLT_SegmentedCurve::createSegment(std::make_shared<AcDbLine>(*previous, *points.begin())));
  return curve;
}

}  // namespace vlt::elem::test
