// The legacy line and point loads: their vertices on the element, their
// drawing and their element information.
#include "vltstructelem/loads/legacyloads.h"

#include "element/database.h"
#include "loads/loadinfo.h"
#include "vlt_assert/report.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/elementinfo.h"
#include "vltdocument/legacyload.h"
#include "vltdocument/loaddisplay.h"
#include "vltdocument/loadtypes.h"
#include "vltdocument/loadvalues.h"
#include "vltdocument/loadvisualization.h"
#include "vltdocument/system.h"
#include "vltgeometry/acaddraw.h"
#include "vltgeometry/colour.h"
#include "vltgeometry/segmentedcurve.h"
#include "vltgeometry/settings.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/texts/messageformat.h"

#include "db/dbapserv.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace vlt::be::legacy {
namespace {

using vlt::elem::LoadVertex;

constexpr unsigned int kPointLoadColour = 151;
constexpr unsigned int kTextSize = 4;

// The deque's own words for an index past its end.
[[noreturn]] void outOfRange() { throw std::out_of_range("invalid deque<T> subscript"); }

template <class List>
const LoadVertex& vertexAt(const List& vertices, std::size_t i) {
  // Indexing a list past its end with the subscript operator is undefined, so the check turns a
  // missing vertex into an exception that callers must expect.
  if (i >= vertices.size()) outOfRange();
  return vertices[i];
}

template <class T>
const T* openElement(VLT_DOZTransactionManager& tm, const AcDbObjectId& id) {
  // The object is opened through the caller's transaction manager, so that has to outlive the use
  // of the pointer. The callers test the result for null.
  return T::cast(loads::openAs(tm, id, T::desc()));
}

std::wstring nameOf(const vlt::elem::ElementBase& element) {
  const auto name = element.getProperties().getValueNotThrow<std::wstring>(30001);
  // The colon belongs to the name, so callers can put a text straight after it: "A:" and "5" give
  // "A:5", and an unnamed load gives "5" alone.
  return name ? *name + L":" : std::wstring();
}

double distanceOf(const LoadVertex& vertex, double L) {
  // Mode 1 holds a distance, other modes a fraction: s = 0.5 on a length of 6 gives 3.
  return vertex.param.mode == 1 ? vertex.param.s : vertex.param.s * L;
}

// The heading of a legacy load's information.
std::wstring heading(VLT_DOZTransactionManager& tm, const AcDbObjectId& element, AcRxClass* cls, const char* bound,
                     const wchar_t* unknown) {
  std::wstring text = element.isNull() ? std::wstring() : loads::boundHeading(tm, element, cls, bound);
  // The fallback serves two cases, a load bound to nothing and a bound one for which no heading
  // could be made.
  return text.empty() ? std::wstring(unknown) : text;
}

vlt::ColourRGBA lineLoadColour() {
  const vlt::ColourRGBA red = vlt::Colours::Red;
  // Alpha is reduced along with the colour parts, so a component of 1 becomes 0.9 and the result
  // is slightly darker and slightly transparent.
  return {red.r * 0.9, red.g * 0.9, red.b * 0.9, red.a * 0.9};
}

}  // namespace

// ---- the line load ----

SELineLoad::SELineLoad() = default;
SELineLoad::~SELineLoad() = default;

vlt::elem::ElementBase::PluginPtr SELineLoad::createPlugin() { return std::make_shared<SELineLoad>(); }

const std::string& SELineLoad::static_pluginId() {
  static const std::string id = "vlt.load.se_line_load.1";
  return id;
}

const std::string& SELineLoad::pluginId() const { return static_pluginId(); }

// Places the vertices on the bound curve and then gives the load a curve of its own, cut between
// the first and last vertex. Without a database or a structural line it returns false and changes
// nothing.
bool SELineLoad::onUpdateVisualisationGeometry() {
  assertWriteEnabled();
  AcDbDatabase* db = databaseOf(owner());
  if (db == nullptr) return false;
  VLT_DOZTransactionManager tm(db);
  const auto* elem = openElement<VLT_BECurve>(tm, ElementLoad::getElement());
  if (elem == nullptr) {
    VLT_ASSERT(elem);
    return false;
  }
  double s0 = 0.0;
  double s1 = 0.0;
  const double L = vlt::elem::getCurveDistanceRange(*elem, s0, s1);
  for (LoadVertex& vtx : m_vertices) {
    // Vertices of this load are expected to be given by parameter. Any other is asserted on and
    // keeps its point.
    if (vtx.posSource != LoadVertex::PS_PARAM) {
      VLT_ASSERT(vtx.posSource == LoadVertex::PS_PARAM);
      continue;
    }
    if (vtx.param.mode == 1) {
      if (elem->getPointAtDist(vtx.param.s, vtx.pt) != Acad::eOk) VLT_REPORT("elem->getPointAtDist(vtx.param.s,vtx.pt)");
    } else if (elem->getPointAtDist(vtx.param.s * L, vtx.pt) != Acad::eOk) {
      VLT_REPORT("elem->getPointAtDist(vtx.param.s*L,vtx.pt)");
    }
  }
  // Comes before the early returns, so moved vertices are redrawn even when no new piece can be
  // made.
  requestRefreshGraphics();
  if (m_vertices.empty()) return true;
  // The range may be reversed, and std::clamp requires ordered bounds. With a range of 0 to 6,
  // distances of -1 and 4 give the piece from 0 to 4.
  const double lo = std::min(s0, s1);
  const double hi = std::max(s0, s1);
  const double param1 = std::clamp(distanceOf(m_vertices.front(), L), lo, hi);
  const double param2 = std::clamp(distanceOf(m_vertices.back(), L), lo, hi);
  vlt::geom::VLT_SegmentedCurve* piece = nullptr;
  if (elem->createCurve(param1, param2, piece) != Acad::eOk) VLT_REPORT("elem->createCurve(param1,param2,crv)");
  if (piece == nullptr) return true;
  // The shared pointer takes over the raw curve before anything else is done with it. Without a
  // piece this is not reached, and the previous display curve stays set.
  std::shared_ptr<vlt::geom::VLT_SegmentedCurve> curve(piece);
  // A piece that is itself a structural line is given the owner's database id and name; other
  // kinds of curve are used as they are.
  if (auto* line = VLT_BECurve::cast(piece); line != nullptr && owner() != nullptr)
    line->setNodDatabaseId(owner()->getNodDatabaseId(), owner()->getNodDatabaseName());
  setVisCurve(curve);
  return true;
}

void SELineLoad::onViewportDraw(vlt::AcadViewportDraw& draw, vlt::System& system) {
  assertReadEnabled();
  VLT_ASSERT(owner());
  if (owner() == nullptr) return;
  draw.color(lineLoadColour());
  // A wrong count is asserted on, but drawing goes on: with more than two vertices the first two
  // are drawn, with fewer vertexAt throws std::out_of_range.
  if (m_vertices.size() != 2) {
    const std::size_t count = m_vertices.size();
    VLT_ASSERT(getVertices().size() == 2)(count);
  }
  const LoadVertex& v0 = vertexAt(m_vertices, 0);
  const LoadVertex& v1 = vertexAt(m_vertices, 1);
  AcDbDatabase* db = databaseOf(owner());
  if (db == nullptr) return;
  VLT_DOZTransactionManager tm(db);
  const auto* elem = openElement<VLT_BECurve>(tm, ElementLoad::getElement());
  if (elem == nullptr) {
    VLT_ASSERT(elem);
    return;
  }
  const AcGeVector3d dir = loadDirection(system, m_type, elem);
  const bool moment = vlt::elem::isMoment(m_type);
  double lengths[2] = {0.0, 0.0};
  const LoadVertex* ends[2] = {&v0, &v1};
  for (int i = 0; i < 2; ++i) {
    // Each end has its own sign, so for values 3 and -3 the two heads point in opposite
    // directions.
    const AcGeVector3d d = ends[i]->value < 0.0 ? -dir : dir;
    lengths[i] = vlt::elem::getArrowHeadLen(system,
                                            vlt::elem::scaleLoadValueForDisplay(system, m_type, ends[i]->value));
    vlt::drawArrowHead2D(draw, ends[i]->pt, -d, lengths[i], moment, true);
  }
  const std::wstring start = nameOf(*owner()) + v0.text;
  // With both value texts empty nothing is written, not even the name. If only the second end has
  // a text, the name still appears alone at the first.
  if (v0.text.empty() && v1.text.empty()) return;
  draw.textSize(system.visSettings().getSize(kTextSize));
  if (!start.empty()) draw.text(v0.pt + draw.viewDir() * lengths[0], start);
  if (!v1.text.empty()) draw.text(v1.pt + draw.viewDir() * lengths[1], v1.text);
}

void SELineLoad::onAppendElementInfo(vlt::ElementInfoContext& context) const {
  assertReadEnabled();
  VLT_ASSERT(owner());
  AcDbDatabase* db = databaseOf(owner());
  if (db == nullptr) return;
  VLT_DOZTransactionManager tm(db);
  std::wostringstream out;
  out << heading(tm, ElementLoad::getElement(), VLT_BECurve::desc(), "Load on Structural Line %1",
                 L"Load on unknown Structural Line:");
  const std::wstring cases = join(m_loadCases, std::wstring(L","));
  // The title is one line with both value texts, and the full form lists each vertex with its
  // point. Both forms read vertices 0 and 1 and throw if one is missing.
  if (context.titleOnly()) {
    out << L" LC " << cases << L", " << vertexAt(m_vertices, 0).text << L" to " << vertexAt(m_vertices, 1).text
        << L"\n";
  } else {
    out << L"\n" << L"  Type: ?" << L"\n" << L"  Load Case(s): " << cases << L"\n";
    if (m_vertices.size() != 2) {
      const std::size_t count = m_vertices.size();
      VLT_ASSERT(getVertices().size() == 2)(count);
    }
    // Runs over exactly two vertices whatever the list holds, so further ones are not listed.
    for (std::size_t i = 0; i < 2; ++i) {
      const LoadVertex& v = vertexAt(m_vertices, i);
      out << L"  " << v.text << L" at " << loads::pointText(v.pt) << L"\n";
    }
  }
  context.addLine(out.str());
}

// ---- the point load ----

namespace {

// The owner as the legacy load whose data the point load uses; reported when
// it is none.
vlt::elem::LoadBase* loadOf(vlt::elem::ElementBase* owner) {
  // A dynamic_cast of null yields null, so a missing owner and an owner of another kind give the
  // same result, and callers need one check.
  auto* load = dynamic_cast<vlt::elem::LoadBase*>(owner);
  VLT_ASSERT(load).error("the owner of a legacy point load is no load");
  return load;
}

// What both drawings of the point load begin with: the owner checked, the
// colour set, the vertex (std::out_of_range without one) and the structural
// point opened; false (reported) without a load owner or a point.
class DrawnPointLoad {
 public:
  DrawnPointLoad(vlt::elem::ElementBase* owner, vlt::AcadCommonDraw& draw, const vlt::System& system) {
    VLT_REPORT_IF(owner != nullptr, "owner()");
    load = loadOf(owner);
    // Each early return leaves point null, which makes the object test false; callers must test it
    // before using load, vertex or point.
    if (load == nullptr) return;
    draw.color(system.visSettings().getColour(kPointLoadColour));
    if (load->getVertices().size() != 1) {
      const std::size_t count = load->getVertices().size();
      VLT_REPORT("load.getVertices().size() == 1")(count);
    }
    // Points into the load's own list, so it holds only as long as that list is not changed during
    // the drawing.
    vertex = &vertexAt(load->getVertices(), 0);
    AcDbDatabase* db = databaseOf(owner);
    if (db == nullptr) return;
    // Created only once a database is known, and kept as a member so that the opened point can be
    // used after the constructor has finished.
    m_tm.emplace(db);
    point = openElement<VLT_BEPoint>(*m_tm, load->getElement());
    VLT_ASSERT(point).error("elem");
  }
  explicit operator bool() const { return point != nullptr; }

  const vlt::elem::LoadBase* load = nullptr;
  const LoadVertex* vertex = nullptr;
  const VLT_BEPoint* point = nullptr;

 private:
  std::optional<VLT_DOZTransactionManager> m_tm;
};

}  // namespace

SEPointLoad::SEPointLoad() = default;
SEPointLoad::~SEPointLoad() = default;

vlt::elem::ElementBase::PluginPtr SEPointLoad::createPlugin() { return std::make_shared<SEPointLoad>(); }

const std::string& SEPointLoad::static_pluginId() {
  static const std::string id = "vlt.load.se_point_load.1";
  return id;
}

const std::string& SEPointLoad::pluginId() const { return static_pluginId(); }

// The vertex written belongs to the owning load, not to this object, which supplies no data of its
// own here. No vertex counts as success after the assertion, while a missing load, database or
// point gives false.
bool SEPointLoad::onUpdateVisualisationGeometry() {
  assertWriteEnabled();
  vlt::elem::LoadBase* load = loadOf(owner());
  if (load == nullptr) return false;
  AcDbDatabase* db = databaseOf(owner());
  if (db == nullptr) return false;
  VLT_DOZTransactionManager tm(db);
  const auto* elem = openElement<VLT_BEPoint>(tm, load->getElement());
  if (elem == nullptr) {
    VLT_ASSERT(elem);
    return false;
  }
  vlt::elem::LoadBase::VertexList& vertices = load->getVertices();
  if (vertices.empty()) {
    VLT_ASSERT(!vertices.empty());
    return true;
  }
  vertices[0].pt = elem->getPosition();
  return true;
}

void SEPointLoad::onWorldDraw(vlt::AcadWorldDraw& draw, vlt::System& system) {
  assertReadEnabled();
  const DrawnPointLoad drawn(owner(), draw, system);
  if (!drawn) return;
  const vlt::elem::LoadBase* load = drawn.load;
  const LoadVertex& v = *drawn.vertex;
  const int type = load->getType();
  // Type, value and class come from the owning load, and the direction depends on the type
  // together with the opened structural point.
  const AcGeVector3d dir = loadDirection(system, type, drawn.point);
  // Loads of class 3 differ by line type alone; it has to be set before the arrow is drawn.
  if (load->getClass() == 3) draw.lineType(L"STRICHLINIE");
  vlt::elem::drawPointLoad(draw, system, -dir, v.pt, vlt::elem::scaleLoadValueForDisplay(system, type, v.value));
}

void SEPointLoad::onViewportDraw(vlt::AcadViewportDraw& draw, vlt::System& system) {
  assertReadEnabled();
  const DrawnPointLoad drawn(owner(), draw, system);
  if (!drawn) return;
  const vlt::elem::LoadBase* load = drawn.load;
  const LoadVertex& v = *drawn.vertex;
  const int type = load->getType();
  // Normalised because it is multiplied by the scaled value further down, where any other length
  // would shift the text.
  const AcGeVector3d dir = loadDirection(system, type, drawn.point).normal();
  const AcGeVector3d d = v.value < 0.0 ? -dir : dir;
  const double scaled = vlt::elem::scaleLoadValueForDisplay(system, type, v.value);
  // The head follows the sign of the value through d, while its length comes from the scaled
  // value.
  vlt::drawArrowHead2D(draw, v.pt, -d, vlt::elem::getArrowHeadLen(system, scaled), vlt::elem::isMoment(type), true);
  const std::wstring text = nameOf(*owner()) + load->getTextAtStart();
  if (text.empty()) return;
  draw.textSize(system.visSettings().getSize(kTextSize));
  // The text sits at the far end of the arrow, and its direction points from there to the load
  // point for either sign. With a scaled value of 2 it is 2 before the point along dir; with -2 it
  // is 2 beyond, with the direction reversed.
  vlt::drawOrientedReadableText(draw, v.pt - scaled * dir, scaled > 0.0 ? dir : -dir, text);
}

void SEPointLoad::onAppendElementInfo(vlt::ElementInfoContext& context) const {
  assertReadEnabled();
  VLT_ASSERT(owner());
  const vlt::elem::LoadBase* load = loadOf(owner());
  if (load == nullptr) return;
  AcDbDatabase* db = databaseOf(owner());
  if (db == nullptr) return;
  VLT_DOZTransactionManager tm(db);
  std::wostringstream out;
  out << heading(tm, load->getElement(), VLT_BEPoint::desc(), "Load on Structural Point %1",
                 L"Load on unknown Structural Point:");
  const std::wstring cases = join(load->getLoadCases(), std::wstring(L","));
  // The title needs no vertex access here, whereas the full form reads vertex 0 for its point and
  // throws std::out_of_range after the report if the load has none.
  if (context.titleOnly()) {
    out << L" LC " << cases << L", " << load->getTextAtStart() << L"\n";
  } else {
    out << L"\n" << L"  Type: ?" << L"\n" << L"  Load Case(s): " << cases << L"\n";
    if (load->getVertices().size() != 1) {
      const std::size_t count = load->getVertices().size();
      VLT_REPORT("load.getVertices().size() == 1")(count);
    }
    const LoadVertex& v = vertexAt(load->getVertices(), 0);
    out << L"  " << load->getTextAtStart() << L" at " << loads::pointText(v.pt) << L"\n";
  }
  context.addLine(out.str());
}

}  // namespace vlt::be::legacy
