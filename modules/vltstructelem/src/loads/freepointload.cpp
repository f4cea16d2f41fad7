// The free point load: its record, its vertex at its point, the screen
// symbol of a free load of a local type, and its element information.
#include "vltstructelem/loads/freepointload.h"

#include "loads/loadinfo.h"
#include "vltbase/archive.h"
#include "vltmodulekit/pluginfilers.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/loadvalues.h"
#include "vltdocument/system.h"
#include "vltgeometry/acaddraw.h"
#include "vltgeometry/settings.h"
#include "vltstructelem/bepoint.h"

#include "gi/gigeometry.h"
#include "gi/gitraits.h"

#include <memory>

namespace vlt::elem {
namespace {

constexpr unsigned int kSymbolColour = 151;
constexpr unsigned int kLabelHeight = 4;

}  // namespace

FreePointLoad::FreePointLoad() = default;
FreePointLoad::~FreePointLoad() = default;

ElementBase::PluginPtr FreePointLoad::createPlugin() { return std::make_shared<FreePointLoad>(); }

const std::string& FreePointLoad::static_pluginId() {
  static const std::string id = "vlt.load.freepointload.1";
  return id;
}

const std::string& FreePointLoad::pluginId() const { return static_pluginId(); }

// The class adds no fields of its own, so its record consists of the version, end word and
// application name; all other state is filed by FreeLoadBase.
void FreePointLoad::describe(vlt::kit::PluginRecord<FreePointLoad>& r) {
  r.version(kVersion).endWord(kMagic).appName(L"VOZODUR.AVA");
}

VLT_KIT_DEFINE_PLUGIN_FILERS(FreePointLoad, FreeLoadBase);

// A load at a single point has no curve to interpolate along, so there is nothing to set up and
// success is returned.
bool FreePointLoad::configureLoadInterpolation(const vlt::System&, detail::LoadVisualizationData&) const {
  assertReadEnabled();
  return true;
}

// Only an unbound load follows its owner. A bound one gets its point from the element in
// onUpdateVisualisationGeometry. The vertex is moved before the base class reacts to the move.
void FreePointLoad::onMoved() {
  if (m_element.isNull() && !m_vertices.empty()) {
    // A load on something else than a structural point stays where it is.
    if (const auto* point = owner() != nullptr ? vlt::be::VLT_BEPoint::cast(&owner()->owner()) : nullptr)
      m_vertices[0].pt = point->getPosition();
  }
  FreeLoadBase::onMoved();
}

// Success means that vertex 0 now has the position of a structural point, the bound element if
// there is one, else the owner. In each failing case false is returned and the old point is kept.
bool FreePointLoad::onUpdateVisualisationGeometry() {
  assertWriteEnabled();
  requestRefreshGraphics();
  if (m_vertices.empty()) {
    VLT_ASSERT(!getVertices().empty());
    return false;
  }
  if (!m_element.isNull()) {
    AcDbDatabase* db = owner() != nullptr ? owner()->owner().database() : nullptr;
    VLT_DOZTransactionManager tm(db);
    AcDbObject* object = nullptr;
    const vlt::be::VLT_BEPoint* elem = nullptr;
    // Both a failed open and an object of another class leave elem null, so one check below covers
    // them.
    if (tm.getObject(object, m_element, AcDb::kForRead, false, false) == Acad::eOk)
      elem = vlt::be::VLT_BEPoint::cast(object);
    if (elem == nullptr) {
      VLT_ASSERT(elem);
      return false;
    }
    m_vertices[0].pt = elem->getPosition();
    return true;
  }
  const auto* ownerElem = owner() != nullptr ? vlt::be::VLT_BEPoint::cast(&owner()->owner()) : nullptr;
  if (ownerElem == nullptr) {
    VLT_ASSERT(ownerElem);
    return false;
  }
  m_vertices[0].pt = ownerElem->getPosition();
  return true;
}

void FreePointLoad::onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) {
  assertReadEnabled();
  // The symbol of this case is built from the view's right, up and direction vectors, which differ
  // per viewport, so onViewportDraw draws it instead.
  if (isLocal(m_type) && m_element.isNull()) return;
  FreeLoadBase::onWorldDraw(wd, system);
}

void FreePointLoad::onViewportDraw(vlt::AcadViewportDraw& vd, vlt::System& system) {
  assertReadEnabled();
  if (!(isLocal(m_type) && m_element.isNull())) {
    FreeLoadBase::onViewportDraw(vd, system);
    return;
  }
  VLT_ASSERT(owner());
  const auto* ownerElem = owner() != nullptr ? vlt::be::VLT_BEPoint::cast(&owner()->owner()) : nullptr;
  if (ownerElem == nullptr) {
    VLT_ASSERT(ownerElem);
    return;
  }
  const VertexList& vertices = m_vertices;
  if (vertices.empty()) {
    VLT_ASSERT(!vertices.empty());
    return;
  }
  const vlt::settings::Settings& settings = system.visSettings();
  vd.color(settings.getColour(kSymbolColour));
  const double h = settings.getSize(kLabelHeight);
  vd.textSize(h);
  // The radius is half the arrow head length for the scaled value, which ties the symbol's size to
  // the way other loads are drawn.
  const double r =
      getArrowHeadLen(system, scaleLoadValueForDisplay(system, m_type, vertices[0].value)) * 0.5;
  const AcGePoint3d P = ownerElem->getPosition();
  const AcGeVector3d R = vd.viewRight();
  const AcGeVector3d U = vd.viewUp();
  const AcGeVector3d D = vd.viewDir();
  // Without this the circle could be filled and hide the cross inside it. The view direction as
  // normal turns the circle to face the viewer.
  vd.subEntityTraits().setFillType(kAcGiFillNever);
  vd.geometry().circle(P, r, D);
  vd.line(P - R * r, P + R * r);
  vd.line(P + U * r, P - U * r);

  std::wstring label = vertices[0].text;
  // A name goes in front with a colon: "A" and "5" give "A:5". Because of the colon the label is
  // empty only when there is neither a name nor a text.
  if (const auto name = owner()->getProperties().getValueNotThrow<std::wstring>(30001))
    label = *name + L":" + vertices[0].text;
  if (label.empty()) return;
  // Places the text above and to the right of the circle. With r = 4 and h = 2 it starts 4 + 0.3 +
  // 2 = 6.3 up and 2 to the right of the point.
  const AcGePoint3d at = (P + U * r) + U * (h * 0.15 + r * 0.5) + R * (r * 0.5);
  vd.text(at, label, R, D);
}

void FreePointLoad::onAppendElementInfo(vlt::ElementInfoContext& context) const {
  assertReadEnabled();
  vlt::be::loads::appendFreeLoadInfo(*this, context, vlt::be::loads::kPointLoadInfo);
}

}  // namespace vlt::elem
