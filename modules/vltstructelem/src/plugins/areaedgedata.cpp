// The area's edge records: the sequence, the effective thickness, the
// highlighted edges with their coordinate systems, and the record.
#include "vltstructelem/plugins/areaedgedata.h"

#include "db/dbsubent.h"
#include "vlt_assert/report.h"
#include "vlt_assert/smartassert.h"
#include "vltdocument/system.h"
#include "vltgeometry/acaddraw.h"
#include "vltgeometry/geomcurve.h"
#include "vltmodulekit/fields/itemlist.h"
#include "vltstructelem/bearea.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

// Holds a sequence of edge records for an area, files it as a list, and shows picked edges with a
// coordinate system on each. The editing methods work on m_edges by index after an access
// assertion, while the highlight methods keep their own index set, m_highlighted. Changing that
// set redraws the area, and onWorldDraw then reads the set to draw the systems. The area is
// reached through the owner, so without an area as owner nothing is drawn.
template class vlt::elem::DescribedPlugin<vlt::be::BEPlugin_AreaEdgeData>;

namespace vlt::be {
namespace {

// Thicknesses up to this size, of either sign, count as not set: 0.001 is ignored, 0.002 is used.
constexpr double kThicknessBound = 0.0011920928955078125;  // 10000 x 2^-23
constexpr double kEdgeShortest = 2.220446049250313e-10;

const VLT_BEArea* areaOf(const vlt::elem::ElementBase* owner) { return dynamic_cast<const VLT_BEArea*>(owner); }

}  // namespace

// A flag between the values and the thickness: written false, dropped.
struct ReservedFlag {
  // The flag has to be written and read even though its value is unused, because the thickness
  // follows it in the stream and would otherwise be read from the wrong item.
  void itemOut(const BEPlugin_AreaEdgeData::EdgeData&, vlt::kit::ItemWriter& out) const { out.write(false); }
  bool itemIn(BEPlugin_AreaEdgeData::EdgeData&, vlt::kit::ItemReader& in, int) const {
    bool dropped = false;
    in.read(dropped);
    return in.status() == Acad::eOk;
  }
};

// The order of these calls is the order of the items in the record, so moving one would make filed
// edges unreadable.
void BEPlugin_AreaEdgeData::EdgeData::describe(vlt::kit::Fields<EdgeData>& f) {
  using vlt::kit::Item;
  f.field(L"code", &EdgeData::code, Item::UInt32);
  f.field(L"value 1", &EdgeData::value1, Item::Double);
  f.field(L"value 2", &EdgeData::value2, Item::Double);
  f.field(L"value 3", &EdgeData::value3, Item::Double);
  f.field(L"value 4", &EdgeData::value4, Item::Double);
  f.custom(L"reserved", ReservedFlag{});
  f.field(L"thickness", &EdgeData::thickness, Item::Double);
}

void BEPlugin_AreaEdgeData::describe(vlt::kit::PluginRecord<BEPlugin_AreaEdgeData>& r) {
  r.version(kVersion).endWord(kMagic).appName(L"VOZODUR.AVA");
  r.custom(L"edges", vlt::kit::itemList(&BEPlugin_AreaEdgeData::m_edges));
}

BEPlugin_AreaEdgeData::BEPlugin_AreaEdgeData() = default;
BEPlugin_AreaEdgeData::~BEPlugin_AreaEdgeData() = default;

vlt::elem::ElementBase::PluginPtr BEPlugin_AreaEdgeData::createPlugin() {
  return std::make_shared<BEPlugin_AreaEdgeData>();
}

const std::string& BEPlugin_AreaEdgeData::static_pluginId() {
  static const std::string id = "vlt.structuralarea.edgedata.1";
  return id;
}

const std::string& BEPlugin_AreaEdgeData::pluginId() const { return static_pluginId(); }

std::size_t BEPlugin_AreaEdgeData::size() const {
  assertReadEnabled();
  return m_edges.size();
}
bool BEPlugin_AreaEdgeData::empty() const { return size() == 0; }
BEPlugin_AreaEdgeData::const_iterator BEPlugin_AreaEdgeData::begin() const {
  assertReadEnabled();
  return m_edges.begin();
}
BEPlugin_AreaEdgeData::const_iterator BEPlugin_AreaEdgeData::end() const {
  assertReadEnabled();
  return m_edges.end();
}

// Throws on a bad index, unlike the editing methods, which report and return: a reference has to
// refer to an existing record.
const BEPlugin_AreaEdgeData::EdgeData& BEPlugin_AreaEdgeData::at(std::size_t index) const {
  assertReadEnabled();
  if (index >= m_edges.size()) throw std::out_of_range("invalid deque<T> subscript");
  return m_edges[index];
}

void BEPlugin_AreaEdgeData::push_back(const EdgeData& data) {
  assertWriteEnabled();
  m_edges.push_back(data);
}

void BEPlugin_AreaEdgeData::insert_at(std::size_t index, const EdgeData& data) {
  assertWriteEnabled();
  const std::size_t count = m_edges.size();
  // An index equal to the count is allowed and appends. With 3 edges, index 3 inserts at the end
  // and index 4 is refused.
  if (index > count) {
    VLT_ASSERT(index <= count)(index)(count).error("index outside the edges: nothing inserted");
    return;
  }
  m_edges.insert(m_edges.begin() + static_cast<std::ptrdiff_t>(index), data);
}

void BEPlugin_AreaEdgeData::set_at(std::size_t index, const EdgeData& data) {
  assertWriteEnabled();
  const std::size_t count = m_edges.size();
  // Here the count itself is already outside, since there is no record to overwrite: with 3 edges
  // the last valid index is 2.
  if (index >= count) {
    VLT_ASSERT(index < count)(index)(count).error("index outside the edges: nothing set");
    return;
  }
  m_edges[index] = data;
}

void BEPlugin_AreaEdgeData::remove_at(std::size_t index) {
  assertWriteEnabled();
  if (index >= m_edges.size()) {
    VLT_REPORT("0");
    return;
  }
  m_edges.erase(m_edges.begin() + static_cast<std::ptrdiff_t>(index));
}

// Shrinking drops records from the end; growing adds default-constructed ones.
void BEPlugin_AreaEdgeData::resize(std::size_t count) {
  assertWriteEnabled();
  m_edges.resize(count);
}

void BEPlugin_AreaEdgeData::clear() {
  assertWriteEnabled();
  m_edges.clear();
}

// Gives the edge's own thickness if it is set, else that of one neighbour, else none. Only the
// neighbour on the chosen side is asked, and the search goes no further.
boost::optional<double> BEPlugin_AreaEdgeData::getEffectiveThickness(std::size_t index, bool previous) const {
  assertReadEnabled();
  const std::size_t count = m_edges.size();
  if (index >= count) return boost::none;
  if (std::fabs(m_edges[index].thickness) > kThicknessBound) return m_edges[index].thickness;
  if (count < 2) return boost::none;
  // The edges form a closed ring. With 4 edges, the one before index 0 is 3, and the one after
  // index 3 is (3 + 1) % 4 = 0. A single edge would be its own neighbour, hence the check on the
  // count above.
  const std::size_t neighbour = previous ? (index == 0 ? count - 1 : index - 1) : (index + 1) % count;
  if (std::fabs(m_edges[neighbour].thickness) > kThicknessBound) return m_edges[neighbour].thickness;
  return boost::none;
}

// The set is changed before the area is looked up, so the index is remembered even when the owner
// is no area. The redraw comes after the change, so that onWorldDraw sees the new set.
void BEPlugin_AreaEdgeData::highlight(unsigned index, bool on) {
  VLT_ASSERT(owner());
  const VLT_BEArea* area = areaOf(owner());
  if (on) {
    m_highlighted.insert(index);
  } else {
    m_highlighted.erase(index);
  }
  if (area == nullptr) return;
  const_cast<VLT_BEArea*>(area)->draw();
  int numPaths = 0;
  AcDbFullSubentPath* paths = nullptr;
  // Edge markers start at 2: edge 0 has marker 2, edge 3 has marker 5.
  if (area->getSubentPathsAtGsMarker(AcDb::kEdgeSubentType, static_cast<Adesk::GsMarker>(index) + 2,
                                     AcGePoint3d::kOrigin, AcGeMatrix3d(), numPaths, paths) != Acad::eOk)
    return;
  for (int i = 0; i < numPaths; ++i) {
    if (on) {
      area->highlight(paths[i], true);
    } else {
      area->unhighlight(paths[i], true);
    }
  }
  // The array of paths belongs to the caller, who has to free it.
  delete[] paths;
}

void BEPlugin_AreaEdgeData::highlightEdge(unsigned index) { highlight(index, true); }
void BEPlugin_AreaEdgeData::unhighlightEdge(unsigned index) { highlight(index, false); }

void BEPlugin_AreaEdgeData::unhighlightAllEdges() {
  VLT_ASSERT(owner());
  m_highlighted.clear();
  if (const VLT_BEArea* area = areaOf(owner())) {
    const_cast<VLT_BEArea*>(area)->draw();
    // An empty path stands for the whole area, so no edge has to be looked up.
    area->unhighlight(AcDbFullSubentPath(), true);
  }
}

// A coordinate system at 0.49 of each highlighted edge, y pointing away from
// the area's coordinate-system origin.
void BEPlugin_AreaEdgeData::onWorldDraw(vlt::AcadWorldDraw& draw, vlt::System&) {
  VLT_ASSERT(owner());
  const VLT_BEArea* area = areaOf(owner());
  if (area == nullptr) return;
  // The area's symbol size, its normal and its coordinate-system origin.
  AcGePoint3d origin;
  AcGeVector3d areaX, areaY, n;
  double size = 0.0;
  if (!area->getCSParameter(origin, areaX, areaY, n, size)) return;
  for (unsigned i : m_highlighted) {
    // highlight takes any index, so the range is checked here, and one bad index does not stop the
    // others from being drawn.
    const bool isValidEdgeId = i < area->getSegmentCount();
    if (!isValidEdgeId) {
      VLT_ASSERT(isValidEdgeId)(i);
      continue;
    }
    const vlt::geom::VLT_GeomCurve* seg = area->getSegmentAt(i);
    if (seg == nullptr) {
      VLT_ASSERT(seg);
      continue;
    }
    const double length = seg->length();
    // Written as a negated comparison so that a length that is not a number is skipped too.
    if (!(length > kEdgeShortest)) continue;
    const AcGePoint3d p = seg->getPointAtNormalizedDist(0.49);
    AcGeVector3d x = seg->getFirstDerivAtNormalizedDist(0.49);
    if (x.isZeroLength()) {
      VLT_ASSERT(!"seg->getFirstDeriv(pt, x)");
      continue;
    }
    x.normalize();
    AcGeVector3d y = n.crossProduct(x);
    AcGeVector3d z = x.crossProduct(y);
    // If y is less than 90 degrees from the direction to the origin, x and y both turn round,
    // which keeps the system right-handed and z unchanged. With n = (0,0,1), x = (1,0,0) and the
    // origin at (0,5,0) seen from p, y = (0,1,0) points at it; the result is x = (-1,0,0), y =
    // (0,-1,0), z = (0,0,1).
    if (y.angleTo(origin - p) < std::numbers::pi / 2) {
      x = -x;
      y = -y;
      z = x.crossProduct(y);
    }
    vlt::drawCoordinateSystem(draw, p, x, y, z, size);
  }
}

}  // namespace vlt::be
