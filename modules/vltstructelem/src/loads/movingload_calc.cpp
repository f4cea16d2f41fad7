// The calculation of a moving load: the positions along the path, and at
// each a copy of every template moved and turned there, its load cases
// shifted by the position's index.
#include "vltbase/drawncount.h"
#include "vltstructelem/bearea.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/layers.h"
#include "vltstructelem/loads/freeareaload.h"
#include "vltstructelem/loads/freelineload.h"
#include "vltstructelem/loads/freepointload.h"
#include "vltstructelem/loads/movingload.h"

#include "ge/matrix3d.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/system.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/curvequeries.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <type_traits>
#include <vector>

namespace vlt {
namespace {

using vlt::be::BEBase;
using vlt::be::VLT_BEArea;
using vlt::be::VLT_BECurve;
using vlt::be::VLT_BEPoint;
using vlt::elem::FreeAreaLoad;
using vlt::elem::FreeLineLoad;
using vlt::elem::FreeLoadBase;
using vlt::elem::FreePointLoad;

// The length of the path between its end parameters; 0 where it cannot tell.
double pathLength(const AcDbCurve& path) {
  double start = 0.0;
  double end = 0.0;
  double d0 = 0.0;
  double d1 = 0.0;
  if (path.getStartParam(start) != Acad::eOk || path.getEndParam(end) != Acad::eOk) return 0.0;
  if (path.getDistAtParam(start, d0) != Acad::eOk || path.getDistAtParam(end, d1) != Acad::eOk) return 0.0;
  return std::fabs(d1 - d0);
}

// The normalised positions: by length (at most kMaxPositions; none for a
// segment length or path of no length) or by count; never the start.
std::set<double> positionsOf(unsigned int generator, unsigned int count, double segmentLength, double length) {
  std::set<double> positions;
  if (generator == BEPlugin_MovingLoad::GEN_SEGMENT_LENGTH) {
    if (!(segmentLength > 0.0) || !(length > 0.0)) return positions;
    const auto m = static_cast<unsigned int>(
        vlt::draw::drawnCount(length, segmentLength, 0, static_cast<int>(BEPlugin_MovingLoad::kMaxPositions)));
    for (unsigned int i = 1; i <= m; ++i) positions.insert(std::clamp(i * segmentLength / length, 0.0, 1.0));
  } else {
    for (unsigned int i = 1; i <= count; ++i) positions.insert(static_cast<double>(i) / count);
  }
  return positions;
}

// A new line or area E with a free load L and the geometry of the
// template (its normal too, for a line).
template <class E, class L>
std::shared_ptr<BEBase> curveCopy(const AcDbEntity* entity) {
  auto copy = std::make_shared<E>();
  copy->assertWriteEnabled();
  if (copy->template findPlugin<L>() == nullptr) copy->addPlugin(std::make_shared<L>());
  const auto* srcCrv = E::cast(entity);
  VLT_ASSERT(srcCrv);
  if (srcCrv == nullptr) return copy;
  srcCrv->copyGeometryTo(*copy);
  if constexpr (std::is_same_v<E, VLT_BECurve>) copy->setNormal(srcCrv->normal());
  return copy;
}

// A new element of the template's kind with the template's geometry and a
// free load of that kind; null for a template without one of the three.
std::shared_ptr<BEBase> copyOf(const BEBase& templ, const AcDbEntity* entity) {
  if (templ.findPlugin<FreePointLoad>() != nullptr) {
    auto point = std::make_shared<VLT_BEPoint>();
    point->assertWriteEnabled();
    if (point->findPlugin<FreePointLoad>() == nullptr) point->addPlugin(std::make_shared<FreePointLoad>());
    const auto* srcPt = VLT_BEPoint::cast(entity);
    VLT_ASSERT(srcPt);
    if (srcPt != nullptr) {
      point->setPosition(srcPt->getPosition());
      point->setCoordSystem(srcPt->getLocalX(), srcPt->getLocalY(), srcPt->getLocalZ());
    }
    return point;
  }
  if (templ.findPlugin<FreeLineLoad>() != nullptr) return curveCopy<VLT_BECurve, FreeLineLoad>(entity);
  if (templ.findPlugin<FreeAreaLoad>() != nullptr) return curveCopy<VLT_BEArea, FreeAreaLoad>(entity);
  return nullptr;
}

// Moves a copy that stands in no drawing: the entities' own transformations
// want the editing application, so the copy's position and axes, or its
// segments and normal, are moved here.
void moveCopy(BEBase& copy, const AcGeMatrix3d& m) {
  if (auto* point = dynamic_cast<VLT_BEPoint*>(&copy)) {
    AcGePoint3d p = point->getPosition();
    AcGeVector3d x = point->getLocalX();
    AcGeVector3d y = point->getLocalY();
    AcGeVector3d z = point->getLocalZ();
    point->setPosition(p.transformBy(m));
    point->setCoordSystem(x.transformBy(m), y.transformBy(m), z.transformBy(m));
  } else if (auto* curve = dynamic_cast<vlt::geom::VLT_SegmentedCurve*>(&copy)) {
    curve->vlt::geom::VLT_SegmentedCurve::subTransformBy(m);
    if (auto* line = VLT_BECurve::cast(curve)) {
      AcGeVector3d n = line->normal();
      line->setNormal(n.transformBy(m));
    } else if (auto* area = VLT_BEArea::cast(curve)) {
      AcGeVector3d x = area->localX();
      AcGeVector3d n = area->normal();
      area->setLocalXZ(x.transformBy(m), n.transformBy(m));
    }
  }
}

// The template's load values, kinds and distributions onto the copy's load.
void copyLoad(const FreeLoadBase& source, FreeLoadBase& target, const vlt::elem::GenericLoad::LoadCaseSet& cases) {
  target.setLoadCases(cases);
  target.setType(source.getType());
  target.setCategory(source.getCategory());
  target.setDistribution(source.getDistribution());
  target.setReferenceType(source.getReferenceType());
  target.setAffectedNos(source.getAffectedNos());
  target.setProjectionType(source.getProjectionType());
  target.setDepth(source.getDepth());
  target.setVertices(source.getVertices());
  if (auto* line = dynamic_cast<FreeLineLoad*>(&target)) {
    const auto* sourcePlugin = dynamic_cast<const FreeLineLoad*>(&source);
    VLT_ASSERT(sourcePlugin);
    if (sourcePlugin != nullptr) {
      line->setLineLoadDistribution(sourcePlugin->getLineLoadDistribution());
      line->setPredefDistributionCurve(sourcePlugin->getPredefDistributionCurve());
    }
  } else if (auto* area = dynamic_cast<FreeAreaLoad*>(&target)) {
    const auto* sourcePlugin = dynamic_cast<const FreeAreaLoad*>(&source);
    VLT_ASSERT(sourcePlugin);
    if (sourcePlugin != nullptr) area->setAreaLoadDistribution(sourcePlugin->getAreaLoadDistribution());
  }
}

}  // namespace

void BEPlugin_MovingLoad::calculateLoads(Loads& loads, Labels& labels, const LoadCaseFn& fn) const {
  assertReadEnabled();
  loads.clear();
  labels.clear();
  const VLT_BECurve* path = owner() != nullptr ? VLT_BECurve::cast(&owner()->owner()) : nullptr;
  if (path == nullptr) {
    VLT_ASSERT(!"elem");
    return;
  }
  vlt::UseSystem system(path);
  if (!system) return;
  try {
    VLT_DOZTransactionManager tm(path->database(), false);
    struct Template {
      const BEBase* element;
      const AcDbEntity* entity;
    };
    std::vector<Template> templates;
    for (const AcDbObjectId& id : *this) {
      AcDbObject* object = nullptr;
      if (tm.getObject(object, id, AcDb::kForRead, false, false) != Acad::eOk) continue;
      if (const auto* element = dynamic_cast<const BEBase*>(object)) templates.push_back({element, AcDbEntity::cast(object)});
    }
    if (templates.empty()) return;

    const AcGeVector3d t0 = vlt::geom::getTangentAtS(*path, 0.0);
    const AcGePoint3d p0 = vlt::geom::getPointAtFraction(*path, 0.0);
    const AcGeVector3d n = path->normal();
    const double length = system.get().converter().toAdb(pathLength(*path));
    const std::set<double> positions = positionsOf(m_generator, m_segmentCount, m_segmentLength, length);

    long long k = 0;
    for (const double s : positions) {
      ++k;
      const AcGeVector3d t = vlt::geom::getTangentAtS(*path, s);
      const AcGePoint3d p = vlt::geom::getPointAtFraction(*path, s);
      const AcGeMatrix3d move = AcGeMatrix3d::rotation(t0.angleTo(t, n), n, p) * AcGeMatrix3d::translation(p - p0);
      std::set<unsigned int> given;
      for (const Template& e : templates) {
        const auto* source = e.element->findPlugin<FreeLoadBase>();
        if (source == nullptr) {
          VLT_ASSERT(0);
          continue;
        }
        std::shared_ptr<BEBase> copy = copyOf(*e.element, e.entity);
        if (copy == nullptr) continue;
        copy->setNodDatabaseId(path->getNodDatabaseId(), path->getNodDatabaseName());
        auto* target = copy->findPlugin<FreeLoadBase>();
        vlt::elem::GenericLoad::LoadCaseSet cases;
        for (const unsigned int c : source->getLoadCases()) {
          const long long shifted = static_cast<long long>(c) + static_cast<long long>(m_loadCaseDelta) * k;
          // A shift below 0 (or beyond the numbers) names no load case.
          if (shifted < 0 || shifted > static_cast<long long>(UINT_MAX)) {
            VLT_ASSERT(shifted >= 0 && shifted <= static_cast<long long>(UINT_MAX))(c)(shifted);
            continue;
          }
          if (fn) fn(static_cast<int>(c), static_cast<int>(shifted));
          cases.insert(static_cast<unsigned int>(shifted));
          given.insert(static_cast<unsigned int>(shifted));
        }
        copyLoad(*source, *target, cases);
        moveCopy(*copy, move);
        if (auto* entity = dynamic_cast<AcDbEntity*>(copy.get())) {
          vlt::be::setLoadLayer(*entity, vlt::CreateOrUpdateLayer::kUpdate);
        }
        target->onUpdateVisualisationGeometry();
        loads.push_back(copy);
      }
      labels.emplace_back(p, given);
    }
  } catch (const std::exception&) {
    // No drawing to open the templates in: no copies.
    loads.clear();
    labels.clear();
  }
}

}  // namespace vlt
