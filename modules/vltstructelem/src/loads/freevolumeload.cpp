// The free volume load: its record and key/value form, the direction of
// its increment, its cone symbol and its element information.
#include "vltstructelem/loads/freevolumeload.h"

#include "loads/loadinfo.h"
#include "vltbase/archive.h"
#include "vltmodulekit/pluginfilers.h"
#include "vlt_assert/smartassert.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltdocument/loadbase.h"
#include "vltdocument/loadvalues.h"
#include "vltdocument/system.h"
#include "vltgeometry/acaddraw.h"
#include "vltstructelem/bepoint.h"

#include "ge/context.h"
#include "gi/gigeometry.h"

#include <memory>

namespace vlt::elem {
namespace {

// Given in database units and converted with fromAdb before use, in both getSecondPoint and
// onWorldDraw; the two must agree for the cone to keep its proportions.
constexpr double kSymbolLength = 10.0;
constexpr int kGenerators = 6;
// About a sixth of a turn in radians, so that kGenerators steps go round the cone about once. The
// two constants have to be changed together.
constexpr double kGeneratorStep = 3.14 / 3.0;

}  // namespace

// Apart from gravity, which is asked of the system, the codes map to unit vectors of the fixed
// axes.
AcGeVector3d incrementDirectionToVector(const vlt::System& system, FreeVolumeLoadData::IncrementDirection code) {
  switch (code) {
    case FreeVolumeLoadData::ID_GRAVITY: return system.gravityDirectionVectorWcs();
    case FreeVolumeLoadData::ID_PLUS_X: return AcGeVector3d::kXAxis;
    case FreeVolumeLoadData::ID_MINUS_X: return -AcGeVector3d::kXAxis;
    case FreeVolumeLoadData::ID_PLUS_Y: return AcGeVector3d::kYAxis;
    case FreeVolumeLoadData::ID_MINUS_Y: return -AcGeVector3d::kYAxis;
    case FreeVolumeLoadData::ID_PLUS_Z: return AcGeVector3d::kZAxis;
    case FreeVolumeLoadData::ID_MINUS_Z: return -AcGeVector3d::kZAxis;
  }
  // Reached by a number outside the enumeration, which is possible because the member is a plain
  // integer cast on use. After the assertion the positive Z axis stands in, so callers still get a
  // usable direction.
  VLT_ASSERT(false)(static_cast<int>(code));
  return AcGeVector3d::kZAxis;
}

FreeVolumeLoad::FreeVolumeLoad() = default;
FreeVolumeLoad::~FreeVolumeLoad() = default;

ElementBase::PluginPtr FreeVolumeLoad::createPlugin() { return std::make_shared<FreeVolumeLoad>(); }

const std::string& FreeVolumeLoad::static_pluginId() {
  static const std::string id = "vlt.load.freevolumeload.1";
  return id;
}

const std::string& FreeVolumeLoad::pluginId() const { return static_pluginId(); }

double FreeVolumeLoad::getLoadIncrementValue() const {
  assertReadEnabled();
  return m_incrementValue;
}

void FreeVolumeLoad::setLoadIncrementValue(double value) {
  assertWriteEnabled();
  m_incrementValue = value;
}

FreeVolumeLoad::IncrementDirection FreeVolumeLoad::getLoadIncrementDirection() const {
  assertReadEnabled();
  return static_cast<IncrementDirection>(m_incrementDirection);
}

void FreeVolumeLoad::setLoadIncrementDirection(IncrementDirection direction) {
  assertWriteEnabled();
  m_incrementDirection = direction;
}

AcGeVector3d FreeVolumeLoad::getIncrementDirectionVector(const vlt::System& system) const {
  assertReadEnabled();
  return incrementDirectionToVector(system, static_cast<IncrementDirection>(m_incrementDirection));
}

// These two fields are all that the class files beyond FreeLoadBase. The direction is written as
// an integer, so renumbering the enumeration would change the meaning of stored records.
void FreeVolumeLoad::describe(vlt::kit::PluginRecord<FreeVolumeLoad>& r) {
  using vlt::kit::Item;
  r.version(kVersion).endWord(kMagic).appName(L"VOZODUR.AVA");
  r.field(L"increment", &FreeVolumeLoad::m_incrementValue, Item::Double);
  r.field(L"increment direction", &FreeVolumeLoad::m_incrementDirection, Item::Int32);
}

bool FreeVolumeLoad::onSave(vlt::serialization::IOutArchive& archive) const {
  assertReadEnabled();
  // The base part comes first, and the own record is written only if that succeeded. onLoad reads
  // in the same order, so the two must stay in step.
  return FreeLoadBase::onSave(archive) && vlt::kit::savePluginRecord(*this, vlt::serialization::itemsOf(archive));
}

bool FreeVolumeLoad::onLoad(vlt::serialization::IInArchive& archive, unsigned version) {
  assertWriteEnabled();
  return FreeLoadBase::onLoad(archive, version) && vlt::kit::loadPluginRecord(*this, vlt::serialization::itemsOf(archive));
}

bool FreeVolumeLoad::onSave(vlt::KeyValueStorage& storage) const {
  FreeLoadBase::onSave(storage);
  std::string prefix;
  // Passes true where the line load passes whether its element is null, so the prefix of these two
  // keys does not depend on a binding.
  LoadBase::createSaveString(m_distribution, true, prefix);
  storage.set(prefix + "increment", m_incrementValue);
  storage.set(prefix + "increment_direction", m_incrementDirection);
  return true;
}

// The symbol is computed from the vertex and the increment direction at each drawing, so there is
// no geometry to prepare here.
bool FreeVolumeLoad::onUpdateVisualisationGeometry() {
  assertWriteEnabled();
  return true;
}

bool FreeVolumeLoad::configureLoadInterpolation(const vlt::System&, detail::LoadVisualizationData&) const {
  assertReadEnabled();
  return true;
}

// An unbound load takes the position of its owning structural point. With an owner of another
// kind, or none, or without a vertex, the point is left alone.
void FreeVolumeLoad::onMoved() {
  assertWriteEnabled();
  if (m_element.isNull() && !m_vertices.empty()) {
    if (const auto* point = owner() != nullptr ? vlt::be::VLT_BEPoint::cast(&owner()->owner()) : nullptr)
      m_vertices[0].pt = point->getPosition();
  }
  GenericLoad::onMoved();
}

AcGePoint3d FreeVolumeLoad::getFirstPoint() const {
  const VertexList& vertices = m_vertices;
  VLT_ASSERT(vertices.size() == 1)(vertices.size());
  // The assertion expects exactly one vertex. With none the origin is returned, so the drawing
  // code does not index an empty list.
  return vertices.empty() ? AcGePoint3d::kOrigin : vertices[0].pt;
}

AcGePoint3d FreeVolumeLoad::getSecondPoint(const vlt::System& system) const {
  const double length = system.converter().fromAdb(kSymbolLength);
  // The far end of the symbol's axis depends on the increment direction and a fixed length, not on
  // the size of the load or of the increment.
  return getFirstPoint() + getIncrementDirectionVector(system) * length;
}

void FreeVolumeLoad::onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) {
  assertReadEnabled();
  // The value serves only as a condition: without one nothing is drawn, but its size does not
  // affect the symbol.
  const boost::optional<double> loadValue = getValueAt(0);
  if (!loadValue) {
    VLT_ASSERT(loadValue);
    return;
  }
  const AcGePoint3d p1 = getFirstPoint();
  const AcGePoint3d p2 = getSecondPoint(system);
  const AcGeVector3d d = p2 - p1;
  const double L = system.converter().fromAdb(kSymbolLength);
  // The base circle has radius L and lies at distance L from the tip p1, so for a unit direction
  // the cone opens at 45 degrees to its axis.
  wd.geometry().circle(p2, L, d);
  wd.line(p1, p2);
  AcGeVector3d h(0, 1, 0);
  // The cross products below need a vector not parallel to the axis. For an axis along Y the
  // result would be a zero vector, so Z is used instead.
  if (h.isParallelTo(d, AcGeContext::gTol)) h = AcGeVector3d(0, 0, 1);
  // The double cross product is perpendicular to d, and scaling its normal to L puts p2 + r on the
  // base circle. Each rotation about d then keeps it there.
  AcGeVector3d r = d.crossProduct(d.crossProduct(h)).normal() * L;
  for (int i = 0; i < kGenerators; ++i) {
    r.rotateBy(kGeneratorStep, d);
    wd.line(p1, p2 + r);
  }
  // The head is sized from the constant 10.0 rather than from the load value, so it is the same
  // for a small and a large load of one type.
  const double head = getArrowHeadLen(system, scaleLoadValueForDisplay(system, m_type, 10.0));
  vlt::drawArrowHead2D(wd, p2, -d.normal(), head, false, true);
}

// The symbol does not depend on the view and is complete after onWorldDraw.
void FreeVolumeLoad::onViewportDraw(vlt::AcadViewportDraw&, vlt::System&) { assertReadEnabled(); }

void FreeVolumeLoad::onAppendElementInfo(vlt::ElementInfoContext& context) const {
  assertReadEnabled();
  vlt::be::loads::appendFreeLoadInfo(*this, context, vlt::be::loads::kVolumeLoadInfo);
}

}  // namespace vlt::elem
