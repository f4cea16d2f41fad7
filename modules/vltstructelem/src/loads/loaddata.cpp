// Load plug-ins and their plain records.
#include "vltstructelem/loads/loaddata.h"

#include "vlt_assert/smartassert.h"
#include "vltdocument/properties.h"
#include "vltstructelem/loads/freeareaload.h"
#include "vltstructelem/loads/freelineload.h"

#include <stdexcept>

namespace vlt::elem {
namespace {

// Copies a load's settings between a GenericLoad and a flat LoadData record, one function for each
// way. Distribution, geometry and the second and third values are optional in the record, and when
// absent they leave the load's own as they are. Writing changes the vertices the load already has
// and adds none, so the load needs enough of them beforehand.
constexpr unsigned int kNameProperty = 30001;

// Being noreturn, it lets callers index straight after the size test without an else branch.
[[noreturn]] void outOfRange() { throw std::out_of_range("invalid deque<T> subscript"); }

}  // namespace

// Optional fields that do not apply are left as they came in, so start from a fresh record. A load
// without vertices throws, after the fields before the values are filled.
void loadPluginToLoadData(const GenericLoad& load, LoadData& data) {
  // A missing name becomes an empty string, which loadData2LoadPlugin turns back into no property
  // at all.
  data.name = load.getProperties().getValueNotThrow<std::wstring>(kNameProperty).value_or(std::wstring());
  data.kind = static_cast<int>(load.getClass());
  data.type = load.getType();
  data.loadCases = load.getLoadCases();
  const GenericLoad::VertexList& vertices = load.getVertices();
  if (const auto* line = dynamic_cast<const FreeLineLoad*>(&load)) {
    data.distribution = static_cast<int>(line->getLineLoadDistribution());
    data.distributionCurve = line->getPredefDistributionCurve();
    // The parameters are taken for exactly two vertices; with one or three the geometry stays
    // unset.
    if (vertices.size() == 2) {
      EditTwoVerticesData geometry;
      geometry.p1 = vertices[0].param;
      geometry.p2 = vertices[1].param;
      data.geometryParameters = geometry;
    }
  } else if (const auto* area = dynamic_cast<const FreeAreaLoad*>(&load)) {
    data.distribution = static_cast<int>(area->getAreaLoadDistribution());
  }
  if (vertices.empty()) outOfRange();
  data.value1 = vertices[0].value;
  if (vertices.size() >= 2) data.value2 = vertices[1].value;
  if (vertices.size() >= 3) data.value3 = vertices[2].value;
}

// Load cases, type, class, name and distribution are written before the vertices are checked, so a
// throw leaves those changed and the vertices as they were.
void loadData2LoadPlugin(const LoadData& data, GenericLoad& load) {
  load.setLoadCases(data.loadCases);
  load.setType(data.type);
  load.setClass(static_cast<LOAD_KIND>(data.kind));
  vlt::AcadObjectProperties& properties = load.setProperties();
  // A name under the key in another type than text is replaced too.
  properties.erase(kNameProperty);
  if (!data.name.empty()) properties.set(kNameProperty, data.name);
  if (auto* line = dynamic_cast<FreeLineLoad*>(&load)) {
    VLT_ASSERT(data.distribution && data.distributionCurve);
    if (data.distribution) line->setLineLoadDistribution(static_cast<FreeLineLoad::LineLoadDistribution>(*data.distribution));
    if (data.distributionCurve) line->setPredefDistributionCurve(*data.distributionCurve);
  } else if (auto* area = dynamic_cast<FreeAreaLoad*>(&load)) {
    if (data.distribution) {
      area->setAreaLoadDistribution(static_cast<FreeAreaLoad::AreaLoadDistribution>(*data.distribution));
    } else {
      VLT_ASSERT(data.distribution);
    }
  }
  GenericLoad::VertexList vertices = load.getVertices();
  VLT_ASSERT(!vertices.empty());
  if (vertices.empty()) outOfRange();
  vertices[0].value = data.value1;
  // A second value for a load with one vertex throws; two vertices without a second value keep
  // vertex 1's value.
  if (data.value2) {
    if (vertices.size() < 2) outOfRange();
    vertices[1].value = *data.value2;
  }
  if (data.value3) {
    if (vertices.size() < 3) outOfRange();
    vertices[2].value = *data.value3;
  }
  if (data.geometryParameters) {
    // With three vertices the middle one keeps its parameter. With a single vertex front and back
    // are the same, so p2 wins.
    vertices.front().param = data.geometryParameters->p1;
    vertices.back().param = data.geometryParameters->p2;
  }
  load.setVertices(vertices);
  // Comes after setVertices so that the update runs with the new values.
  load.onUpdateVisualisationGeometry();
}

}  // namespace vlt::elem
