// The legacy element loads: their record frame, the direction of a load
// type, and the area load's vertices, own curve and viewport drawing.
#include "vltstructelem/loads/legacyloads.h"

#include "element/display.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/archive.h"
#include "vltbase/databaseof.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/legacyload.h"
#include "vltdocument/loadtypes.h"
#include "vltdocument/loadvalues.h"
#include "vltdocument/loadvisualization.h"
#include "vltdocument/system.h"
#include "vltgeometry/acaddraw.h"
#include "vltgeometry/segmentedcurve.h"
#include "vltgeometry/settings.h"
#include "vltmodulekit/pluginfilers.h"
#include "vltstructelem/bearea.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/bepoint.h"

#include <memory>

namespace vlt::be::legacy {

// Fits an area load to the segmented curve of the element it refers to and draws an arrow head for
// each segment. onUpdateVisualisationGeometry gives the load a cloned curve and one vertex per
// corner, spreading the first vertex's value over the rest. onViewportDraw does not use that
// clone: it opens the element again and walks its segments, or those of a projected curve. Both
// reach the load by casting owner() to VLT_Load and open the element through openCurve.
// loadDirection turns the load type into an axis, which drawing then flips for a negative value.
AcGeVector3d loadDirection(const vlt::System& system, int type, const AcDbEntity* element) {
  AcGeVector3d x;
  AcGeVector3d y;
  AcGeVector3d z;
  // A local type without an element falls back to the system's axes. An element of none of the
  // three classes leaves x, y and z as zero vectors.
  if (vlt::elem::isLocal(type) && element != nullptr) {
    if (const auto* point = VLT_BEPoint::cast(element)) {
      x = point->getLocalX();
      y = point->getLocalY();
      z = point->getLocalZ();
    } else if (const auto* line = VLT_BECurve::cast(element)) {
      // A curve has no stored x axis, so the derivative at mid length serves as one. y is z cross
      // x, which keeps the axes right-handed, and it is normalised because the derivative's length
      // carries into the product.
      x = line->getFirstDerivAtNormalizedDist(0.5);
      z = line->normal();
      y = z.crossProduct(x).normal();
    } else if (const auto* area = VLT_BEArea::cast(element)) {
      x = area->localX();
      y = area->localY();
      z = area->normal();
    }
  } else {
    system.getCoordinateSystem(x, y, z);
  }
  switch (type) {
    case 10:
      // Type 10 follows gravity: the number picks the axis and its sign the sense, so -3 gives -z.
      // Any other number gives +z.
      switch (system.gravityDirection()) {
        case 1: return x;
        case 2: return y;
        case 3: return z;
        case -1: return -x;
        case -2: return -y;
        case -3: return -z;
        default: return z;
      }
    // Within the listed types the last digit picks the axis: 1, 4, 7 give x, 2, 5, 8 give y and 3,
    // 6, 9 give z, so 25 is y. Gaps such as 17 or 47 reach the default.
    case 11: case 14: case 21: case 24: case 27: case 31: case 34: case 37: case 41: case 44: return x;
    case 12: case 15: case 22: case 25: case 28: case 32: case 35: case 38: case 42: case 45: return y;
    case 13: case 16: case 23: case 26: case 29: case 33: case 36: case 39: case 43: case 46: return z;
    // For a vector kIdentity is the additive identity (0, 0, 0), so an unknown type has no
    // direction.
    default: return AcGeVector3d::kIdentity;
  }
}

// ---- the record frame ----

LegacyElementLoad::LegacyElementLoad() = default;
LegacyElementLoad::~LegacyElementLoad() = default;

// No field is declared, so the record holds nothing of its own between version and end word. Both
// hooks attach the value read and the expected constant to the message.
void LegacyElementLoad::describe(vlt::kit::PluginRecord<LegacyElementLoad>& r) {
  r.version(kVersion).endWord(kMagic).appName(L"VOZODUR.AVA");
  r.reportsNewer([](unsigned version) { VLT_ASSERT(version <= kVersion)(version)(kVersion).error("version mismatch"); });
  r.reportsEndWord([](unsigned magic) { VLT_ASSERT(magic == kMagic)(magic)(kMagic).error("filing error"); });
}

VLT_KIT_DEFINE_PLUGIN_FILERS(LegacyElementLoad, ElementLoad);

// ---- the area load ----

SEAreaLoad::SEAreaLoad() = default;
SEAreaLoad::~SEAreaLoad() = default;

vlt::elem::ElementBase::PluginPtr SEAreaLoad::createPlugin() { return std::make_shared<SEAreaLoad>(); }

const std::string& SEAreaLoad::static_pluginId() {
  // A function-local static is built on the first call, so the id is ready even during static
  // initialisation elsewhere, and the returned reference stays valid.
  static const std::string id = "vlt.load.se_area_load.1";
  return id;
}

const std::string& SEAreaLoad::pluginId() const { return static_pluginId(); }

bool SEAreaLoad::configureLoadInterpolation(const vlt::System&, vlt::elem::detail::LoadVisualizationData&) const {
  return true;
}

namespace {

// Null for a null id, a failed open or an object that is no segmented curve. Callers keep `tm` in
// scope for as long as they use the pointer.
const vlt::geom::VLT_SegmentedCurve* openCurve(VLT_DOZTransactionManager& tm, const AcDbObjectId& id) {
  AcDbObject* object = nullptr;
  if (id.isNull() || tm.getObject(object, id, AcDb::kForRead, false, true) != Acad::eOk) return nullptr;
  return vlt::geom::VLT_SegmentedCurve::cast(object);
}

}  // namespace

// Returns true only once curve and vertices are both set. Without an owner, a VLT_Load or an
// element that opens, it returns before changing anything.
bool SEAreaLoad::onUpdateVisualisationGeometry() {
  if (owner() == nullptr) return false;
  assertWriteEnabled();
  auto* load = dynamic_cast<vlt::elem::legacy::VLT_Load*>(owner());
  if (load == nullptr) return false;
  VLT_DOZTransactionManager tm(vlt::base::databaseOf(load), false);
  const vlt::geom::VLT_SegmentedCurve* elem = openCurve(tm, load->getElement());
  if (elem == nullptr) {
    VLT_ASSERT(elem);
    return false;
  }
  // Dropped before the segment count is tested, so an element without segments leaves the load
  // with no curve instead of an outdated one.
  setVisCurve(nullptr);
  const unsigned n = elem->getSegmentCount();
  if (n == 0) return false;
  auto curve = std::make_shared<vlt::geom::VLT_SegmentedCurve>();
  setVisCurve(curve);

  VertexList vertices = load->getVertices();
  // n segments have n + 1 corners: 3 segments need 4 vertices. Surplus vertices are cut off and
  // missing ones are default-made, so front() below is valid even if the load had none.
  vertices.resize(n + 1);
  const double value = vertices.front().value;
  for (unsigned i = 0; i < n; ++i) {
    const vlt::geom::VLT_GeomCurve* seg = elem->getSegmentAt(i);
    if (seg == nullptr) continue;
    // A clone is appended because the segment belongs to the element, which is open for read only.
    curve->appendSegment(seg->makeClone(), vlt::geom::VLT_SegmentedCurve::AF_SNAP |
                                               vlt::geom::VLT_SegmentedCurve::AF_NOTIFY_CHANGE);
    Vertex& start = vertices[i];
    start.posSource = Vertex::PS_POINT;
    // Only the first segment sets its start point; later starts were already written as the end of
    // the segment before. With n = 2, the first pass writes points 0 and 1 and the second writes
    // point 2. Vertex 0 keeps its value, being the source of the others.
    if (i == 0) {
      start.pt = seg->startPoint();
    } else {
      start.value = value;
    }
    Vertex& end = vertices[i + 1];
    end.posSource = Vertex::PS_POINT;
    end.pt = seg->endPoint();
    end.value = value;
  }
  // The loop worked on a local copy of the list, so nothing reaches the load before this call.
  load->setVertices(vertices);
  return true;
}

void SEAreaLoad::onViewportDraw(vlt::AcadViewportDraw& draw, vlt::System& system) {
  const vlt::settings::Settings& settings = system.visSettings();
  if (settings.isOn(display::kHideAreaLoads)) return;
  const auto* entity = dynamic_cast<const vlt::elem::legacy::VLT_Load*>(owner());
  if (entity == nullptr) return;
  const vlt::elem::legacy::VLT_Load& load = *entity;
  VLT_ASSERT(!load.getElement().isNull() && load.getElement().isValid())
      .error("SEAreaLoad: reference to element is invalid");
  const AcDbObjectId elementId = load.getElement();
  // The assertion above only reports; this test is what stops the drawing for a null or invalid
  // id.
  if (elementId.isNull() || !elementId.isValid()) return;
  const int type = load.getType();
  VLT_DOZTransactionManager tm(vlt::base::databaseOf(&load), false);
  const vlt::geom::VLT_SegmentedCurve* elem = openCurve(tm, elementId);
  if (elem == nullptr || elem->empty()) return;

  AcGeVector3d d = loadDirection(system, type, elem);
  const VertexList& vertices = load.getVertices();
  if (vertices.empty()) {
    const std::size_t count = vertices.size();
    VLT_ASSERT(vertices.size() >= 1)(count);
    return;
  }
  const double value = vertices.front().value;
  // With z = (0, 0, 1), type 13 and value -5, d becomes (0, 0, -1), and the arrow head below is
  // handed -d = (0, 0, 1).
  if (value < 0) d = -d;
  const bool moment = vlt::elem::isMoment(type);

  std::wstring text = load.getTextAtStart();
  // Name "A" and text "5" give "A:5". With a name the label is never empty, so it is drawn even
  // where the load has no start text.
  if (const auto name = load.getProperties().getValueNotThrow<std::wstring>(30001))
    text = *name + L":" + text;
  const double arrow =
      vlt::elem::getArrowHeadLen(system, vlt::elem::scaleLoadValueForDisplay(system, type, value));
  draw.color(settings.getColour(display::kAreaLoadColour));
  draw.textSize(settings.getSize(display::kLabelHeight));

  const vlt::geom::VLT_SegmentedCurve* along = elem;
  // Owns the projected curve until the drawing ends; `along` merely points at it or at the
  // element's curve.
  std::unique_ptr<vlt::geom::VLT_SegmentedCurve> projected;
  if (vlt::elem::isProjected(type)) {
    vlt::geom::VLT_SegmentedCurve* out = nullptr;
    // A projected type without a projected curve draws nothing, rather than falling back to the
    // element's own curve.
    if (!vlt::elem::getProjectedLoadCurve(d, *elem, out) || out == nullptr) return;
    projected.reset(out);
    along = out;
  }
  // One arrow head per segment, at its start: 4 segments give 4. A closed outline thus gets one at
  // each corner, while the far end of an open curve gets none.
  for (unsigned i = 0; i < along->getSegmentCount(); ++i) {
    const vlt::geom::VLT_GeomCurve* seg = along->getSegmentAt(i);
    if (seg == nullptr) continue;
    const AcGePoint3d at = seg->startPoint();
    vlt::drawArrowHead2D(draw, at, -d, arrow, moment, true);
    if (!text.empty()) draw.text(at + draw.viewDir() * arrow, text);
  }
}

}  // namespace vlt::be::legacy
