// The free line load: its record and key/value form, its values along the
// curve, the vertices placed on the curve or the bound line's piece, its
// value texts and element information.
#include "vltstructelem/loads/freelineload.h"

#include "vlt_assert/report.h"
#include "loads/loadinfo.h"
#include "vltbase/archive.h"
#include "vltmodulekit/pluginfilers.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltdocument/loadbase.h"
#include "vltdocument/loadvalues.h"
#include "vltdocument/loadvisualization.h"
#include "vltdocument/system.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/segmentedcurve.h"
#include "vltstructelem/bebase.h"
#include "vltstructelem/loads/freeareaload.h"

#include <boost/bind/bind.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

namespace vlt::elem {
namespace {

using VisData = detail::LoadVisualizationData;
using vlt::geom::VLT_SegmentedCurve;
using boost::placeholders::_1;

// The out parameters are required by getCurveDistanceRange, but callers here need just the
// returned length, so both ends of the range are dropped.
double curveLength(const VLT_SegmentedCurve& curve) {
  double start = 0.0;
  double end = 0.0;
  return getCurveDistanceRange(curve, start, end);
}

// The distance of a vertex along a curve of length L.
double distanceOf(const LoadVertex& vertex, double L) {
  // Mode 1 stores an absolute distance; any other mode stores a fraction of the length. With s =
  // 0.25 and L = 8 the result is 2, while in mode 1 it is 0.25 whatever the length.
  return vertex.param.mode == 1 ? vertex.param.s : vertex.param.s * L;
}

// The value function of a predefined curve.
boost::function<double(double)> predefined(int curve, double L, double P) {
  // The linear variants take the length, the value at the start and the value at the end, so curve
  // 1 runs from P to 0 and curve 2 from 0 to P. A code without its own case, such as 4 or 8, gets
  // P at both ends and so behaves as a constant load.
  switch (curve) {
    case 1: return boost::bind(&_getValueAtDist_linear, L, P, 0.0, _1);
    case 2: return boost::bind(&_getValueAtDist_linear, L, 0.0, P, _1);
    case 3: return boost::bind(&_getValueAtDist_linearMid, L, 0.0, P, _1);
    case 5: return boost::bind(&_getValueAtDist_quadratic_P_at_start, L, P, _1);
    case 6: return boost::bind(&_getValueAtDist_quadratic_P_at_end, L, P, _1);
    case 7: return boost::bind(&_getValueAtDist_quadratic_P_at_mid_inverse, L, P, _1);
    case 9: return boost::bind(&_getValueAtDist_cubic_P_at_start, L, P, _1);
    case 10: return boost::bind(&_getValueAtDist_cubic_P_at_end, L, P, _1);
    default: return boost::bind(&_getValueAtDist_linear, L, P, P, _1);
  }
}

// The second parameter is the distance, left unnamed because it has no influence. It exists so
// that a bound call has the same form as the other value functions.
double constantValue(double value, double) { return value; }

}  // namespace

// m_distribution takes part in the key prefix built in onSave, so it has to be right before the
// first save, even for a load that was never read from a record.
FreeLineLoad::FreeLineLoad() { m_distribution = LD_LINE; }
FreeLineLoad::~FreeLineLoad() = default;

ElementBase::PluginPtr FreeLineLoad::createPlugin() { return std::make_shared<FreeLineLoad>(); }

const std::string& FreeLineLoad::static_pluginId() {
  static const std::string id = "vlt.load.freelineload.1";
  return id;
}

const std::string& FreeLineLoad::pluginId() const { return static_pluginId(); }

FreeLineLoad::LineLoadDistribution FreeLineLoad::getLineLoadDistribution() const {
  assertReadEnabled();
  return static_cast<LineLoadDistribution>(m_lineLoadDistribution);
}

// Stores the code and asks for a redraw, without touching the vertices. Making their values equal
// for a uniform or predefined load is the work of onValuesChanged.
void FreeLineLoad::setLineLoadDistribution(LineLoadDistribution distribution) {
  assertWriteEnabled();
  requestRefreshGraphics();
  m_lineLoadDistribution = distribution;
}

FreeLineLoad::LineLoadDistributionCurve FreeLineLoad::getPredefDistributionCurve() const {
  assertReadEnabled();
  return m_predefCurve;
}

// The code is stored without a range check. One that predefined() has no case for is later
// evaluated as a constant load and labelled at the start.
void FreeLineLoad::setPredefDistributionCurve(LineLoadDistributionCurve curve) {
  assertWriteEnabled();
  requestRefreshGraphics();
  m_predefCurve = curve;
}

// ---- filing ----

void FreeLineLoad::describe(vlt::kit::PluginRecord<FreeLineLoad>& r) {
  using vlt::kit::Item;
  r.version(kVersion).endWord(kMagic).appName(L"VOZODUR.AVA");
  // Every record read on is a line load's.
  struct LineDistribution {
    // Takes nothing from the reader and ignores the version. It is hooked in as an item just to
    // set the member while a record is being read.
    bool itemIn(FreeLineLoad& load, vlt::kit::ItemReader&, int) const {
      load.m_distribution = LD_LINE;
      return true;
    }
  };
  r.custom(L"", LineDistribution{});
  // Both fields belong to version 2 onwards. The distribution also names LLD_LINEAR as its
  // fallback, the form in which the values of the first two vertices both count.
  r.field(L"line load distribution", &FreeLineLoad::m_lineLoadDistribution, Item::Int32).since(2, LLD_LINEAR);
  r.field(L"distribution curve", &FreeLineLoad::m_predefCurve, Item::Int32).since(2);
}

VLT_KIT_DEFINE_PLUGIN_FILERS(FreeLineLoad, FreeLoadBase);

bool FreeLineLoad::onSave(vlt::KeyValueStorage& storage) const {
  FreeLoadBase::onSave(storage);
  std::string prefix;
  // The prefix depends on the distribution and on whether the load is bound to an element, so the
  // same load gets its keys under another prefix once m_element changes.
  LoadBase::createSaveString(m_distribution, m_element.isNull(), prefix);
  storage.set(prefix + "line_load_distribution_type", m_lineLoadDistribution);
  storage.set(prefix + "line_load_distribution_curve", m_predefCurve);
  return true;
}

// ---- values ----

void FreeLineLoad::onValuesChanged() {
  if (m_vertices.empty()) {
    VLT_ASSERT(!m_vertices.empty());
    return;
  }
  // Uniform and predefined loads are defined by the first value alone. Values 5 and 8 become 5 and
  // 5, so that no leftover end value remains in the vertices; a linear load keeps both.
  if ((m_lineLoadDistribution == LLD_UNIFORM || m_lineLoadDistribution == LLD_PREDEFINED) && m_vertices.size() >= 2) {
    for (std::size_t i = 1; i < m_vertices.size(); ++i) m_vertices[i].value = m_vertices[0].value;
  }
}

double scaleLineLoadValueForDisplay(double length, double value, const vlt::System& system, int type) {
  // For these three types the value is multiplied by the curve length before the ordinary scaling,
  // so a value of 2 on a converted length of 3 is scaled as 6. The length has to be in database
  // units first.
  if (type >= 54 && type <= 56) value *= system.converter().toAdb(length);
  return scaleLoadValueForDisplay(system, type, value);
}

// Chooses the function that later yields the value at a distance along visCurve. Returns false,
// leaving the function unset here, without a curve or with fewer than two vertices.
bool FreeLineLoad::configureLoadInterpolation(const vlt::System& system, VisData& data) const {
  if (data.visCurve == nullptr) {
    VLT_ASSERT(data.visCurve);
    return false;
  }
  if (m_vertices.size() < 2) {
    VLT_ASSERT(m_vertices.size() >= 2);
    return false;
  }
  const double L = curveLength(*data.visCurve);
  double P = m_vertices[0].value;
  if (data.scaleValues) P = scaleLineLoadValueForDisplay(L, P, system, m_type);
  // The branches below hand L to functions that interpolate over it, so a curve of practically no
  // length must be dealt with before them.
  if (std::fabs(L) <= kLoadTolerance) {
    VLT_REPORT("!EQUAL(L,0.,GL_EPS)");
    // Nothing to run along: the start value everywhere.
    data.getValueAtDistFn = boost::bind(&constantValue, P, _1);
    return true;
  }
  if (m_lineLoadDistribution == LLD_PREDEFINED) {
    data.getValueAtDistFn = predefined(m_predefCurve, L, P);
    return true;
  }
  double E = m_vertices[1].value;
  if (data.scaleValues) E = scaleLineLoadValueForDisplay(L, E, system, m_type);
  // Only a linear load uses the second value. For the others the end is set to P, so a differing
  // value left in vertex 1 cannot tilt the load.
  if (m_lineLoadDistribution != LLD_LINEAR) E = P;
  data.getValueAtDistFn = boost::bind(&_getValueAtDist_linear, L, P, E, _1);
  return true;
}

void FreeLineLoad::postprocessInterpolationData(VisData& data) const {
  // Curves 3 and 7 have their distinctive value in the middle, where the ends of the curve give no
  // vertex. The function must already be set, so configureLoadInterpolation has to come first.
  if (data.visCurve == nullptr || !data.getValueAtDistFn || m_lineLoadDistribution != LLD_PREDEFINED ||
      (m_predefCurve != 3 && m_predefCurve != 7))
    return;
  VLT_ASSERT(!data.visCurve->empty());
  const double L = curveLength(*data.visCurve);
  VisData::VisVertex vtx;
  vtx.dist = L / 2.0;
  vtx.value = data.getValueAtDistFn(L / 2.0);
  vtx.point = data.visCurve->getPointAtNormalizedDist(0.5);
  // The point is moved against the load direction for a positive value and along it for a negative
  // one. With value 3 and valueScale 2 it lies 6 direction lengths before the curve; side records
  // which case it was.
  vtx.valuePoint = vtx.point - data.direction * vtx.value * data.valueScale;
  vtx.drawArrow = true;
  vtx.side = vtx.value >= 0.0 ? -1 : 1;
  insertVisVertexByDistance(data, vtx);
}

// ---- geometry ----

void FreeLineLoad::updateLineLoadVertexGeometry(VertexList& vertices, const VLT_SegmentedCurve& curve) {
  const double L = curveLength(curve);
  for (LoadVertex& vtx : vertices) {
    // Vertices whose position does not come from a parameter keep their point. A parameter off the
    // curve is reported and the loop goes on, so one bad vertex does not stop the rest.
    if (vtx.posSource != LoadVertex::PS_PARAM) continue;
    if (vtx.param.mode == 1) {
      if (curve.getPointAtDist(vtx.param.s, vtx.pt) != Acad::eOk) VLT_REPORT("crv.getPointAtDist(vtx.param.s,vtx.pt)");
    } else if (curve.getPointAtDist(vtx.param.s * L, vtx.pt) != Acad::eOk) {
      VLT_REPORT("crv.getPointAtDist(vtx.param.s*L,vtx.pt)");
    }
  }
}

void FreeLineLoad::updateDrawBaseCurve() {
  auto* base = dynamic_cast<vlt::be::BEBase*>(owner());
  if (base == nullptr) {
    VLT_ASSERT(0);
    return;
  }
  // The base geometry is hidden in one case only: the load is bound and its type is not projected.
  // A free load shows it, and so does a bound projected load, whose curve may lie away from the
  // element.
  base->drawBaseGeometry(!(!m_element.isNull() && !isProjected(m_type)));
}

// A free load takes its vertices from the owner's curve, which stays as it is. A bound load works
// the other way round: vertices come from the element, and the owner's curve is then overwritten
// with the loaded piece of it.
bool FreeLineLoad::onUpdateVisualisationGeometry() {
  assertWriteEnabled();
  requestRefreshGraphics();
  VLT_SegmentedCurve* ownerCurve = owner() != nullptr ? VLT_SegmentedCurve::cast(&owner()->owner()) : nullptr;
  if (m_element.isNull()) {
    VLT_ASSERT(this->owner());
    if (ownerCurve == nullptr) {
      VLT_ASSERT(ownerCurve);
      return true;
    }
    if (!ownerCurve->empty()) updateLineLoadVertexGeometry(m_vertices, *ownerCurve);
    return true;
  }
  AcDbDatabase* db = owner() != nullptr ? owner()->owner().database() : nullptr;
  VLT_DOZTransactionManager tm(db);
  AcDbObject* object = nullptr;
  const VLT_SegmentedCurve* elem = nullptr;
  if (tm.getObject(object, m_element, AcDb::kForRead, false, false) == Acad::eOk)
    elem = VLT_SegmentedCurve::cast(object);
  if (elem == nullptr) {
    VLT_ASSERT(elem);
    return false;
  }
  updateLineLoadVertexGeometry(m_vertices, *elem);
  if (m_vertices.empty()) return true;
  double d0 = 0.0;
  double d1 = 0.0;
  const double L = getCurveDistanceRange(*elem, d0, d1);
  // std::clamp needs its lower bound not to exceed the upper one, and the range may come back in
  // either order, hence the sorting.
  const double lo = std::min(d0, d1);
  const double hi = std::max(d0, d1);
  // Keeps the piece within the element. On a range of 0 to 10, fractions 0.2 and 1.4 give
  // distances 2 and 14, and the second is cut to 10.
  const double param1 = std::clamp(distanceOf(m_vertices.front(), L), lo, hi);
  const double param2 = std::clamp(distanceOf(m_vertices.back(), L), lo, hi);
  VLT_SegmentedCurve* made = nullptr;
  if (elem->createCurve(param1, param2, made) != Acad::eOk) VLT_REPORT("elem->createCurve(param1,param2,crv)");
  // Takes ownership at once, so each return below frees the curve. If none was made, the owner
  // keeps its previous geometry.
  std::unique_ptr<VLT_SegmentedCurve> piece(made);
  if (!piece) return true;
  if (isProjected(m_type)) {
    vlt::UseSystem system(ownerCurve);
    if (!system) {
      VLT_ASSERT(system);
    } else {
      AcGeVector3d dir = getDirectionFor(system.get(), m_type, getElementXform());
      // A negative value acts the opposite way, so the projection has to use the reversed
      // direction. Vertex 0 exists here because an empty list has already returned.
      if (m_vertices[0].value < 0.0) dir = -dir;
      VLT_SegmentedCurve* projected = nullptr;
      // The projection replaces the piece only if it has a length; a line running along the load
      // direction can shrink to a point. Otherwise the unprojected piece stays, and the rejected
      // curve is deleted, which does nothing for null.
      if (getProjectedLoadCurve(dir, *piece, projected) && projected != nullptr && curveLength(*projected) > 0.0) {
        piece.reset(projected);
      } else {
        delete projected;
      }
    }
  }
  VLT_ASSERT(this->owner());
  if (ownerCurve == nullptr) {
    VLT_ASSERT(ownerCurve);
    return true;
  }
  ownerCurve->copyGeometryFrom(*piece);
  return true;
}

// ---- drawing ----

void FreeLineLoad::onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) {
  assertReadEnabled();
  FreeLoadBase::onWorldDraw(wd, system);
}

void FreeLineLoad::onViewportDraw(vlt::AcadViewportDraw& vd, vlt::System& system) {
  assertReadEnabled();
  // A free load of a local type skips the general viewport drawing, yet its value texts below are
  // still drawn once m_vis has a curve and a value function.
  if (!(isLocal(m_type) && m_element.isNull())) GenericLoad::onViewportDraw(vd, system);
  if (!m_vis || m_vis->visCurve == nullptr || !m_vis->getValueAtDistFn) return;
  const double L = curveLength(*m_vis->visCurve);
  // Each text goes where the load has its defining value: the middle for uniform, both ends for
  // linear. The last argument picks the vertex whose text is used.
  switch (m_lineLoadDistribution) {
    case LLD_UNIFORM: _draw_lineload_text_at(vd, system, L / 2.0, 0); break;
    case LLD_LINEAR:
      _draw_lineload_text_at(vd, system, 0.0, 0);
      _draw_lineload_text_at(vd, system, L, 1);
      break;
    case LLD_PREDEFINED:
      // Follows the shapes chosen in predefined(): 2, 6 and 10 have P at the end, 3 and 7 in the
      // middle, and the rest are labelled at the start.
      switch (m_predefCurve) {
        case 2:
        case 6:
        case 10: _draw_lineload_text_at(vd, system, L, 1); break;
        case 3:
        case 7: _draw_lineload_text_at(vd, system, L / 2.0, 0); break;
        default: _draw_lineload_text_at(vd, system, 0.0, 0); break;
      }
      break;
    default: _draw_lineload_text_at(vd, system, 0.0, 0); break;
  }
}

void FreeLineLoad::onAppendElementInfo(vlt::ElementInfoContext& context) const {
  assertReadEnabled();
  vlt::be::loads::appendFreeLoadInfo(*this, context, vlt::be::loads::kLineLoadInfo);
}

}  // namespace vlt::elem
