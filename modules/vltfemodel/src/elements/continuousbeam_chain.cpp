// Generating the continuous beam's chain: the segmentator and the
// re-segmentation with its node links, fixed vertices and the properties of
// the elements replaced, the fixed subdivisions and their tolerant
// matching, splitting at nodes and the raw segmented curve.
#include "acad/resbuf.h"
#include "vlt_assert/report.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/usesystem.h"
#include "vltfemodel/continuousbeam.h"
#include "vltfemodel/linear.h"
#include "vltgeometry/segmentedcurve.h"

#include <cmath>
#include <optional>

namespace {

using Beam = VLT_CPLFEContinuousBeam;
using POC = vlt::ParameterOnCurve;

// Reports and returns true while undo or redo is running. The callers then leave at once, so the
// chain is neither generated nor split in the middle of a rollback.
bool chainUndoOrRedo() {
  if (!VLT_DOZTransactionManager::getUndoRedoActive()) return false;
  VLT_REPORT("!VLT_DOZTransactionManager::getUndoRedoActive()");
  return true;
}

void reportNoReference() {
  VLT_REPORT("m_refGeometry != 0").error("explicit subdivisions do not make much sense without a reference geometry");
}

// Both distances are zero unless all four queries succeed. A caller that ignores the result
// therefore works with a curve of zero length at distance zero.
bool distancesOf(const AcDbCurve& curve, double& startDist, double& endDist) {
  double startParam = 0.0, endParam = 0.0;
  startDist = endDist = 0.0;
  if (curve.getStartParam(startParam) != Acad::eOk || curve.getEndParam(endParam) != Acad::eOk ||
      curve.getDistAtParam(startParam, startDist) != Acad::eOk ||
      curve.getDistAtParam(endParam, endDist) != Acad::eOk) {
    startDist = endDist = 0.0;
    return false;
  }
  return true;
}

// The layer name of the entity (empty when it has none).
std::wstring layerOf(const AcDbEntity& entity) {
  // The string from layer() belongs to the caller, so it is copied into the wstring before
  // acutDelBuffer releases it.
  ACHAR* name = entity.layer();
  std::wstring text = name != nullptr ? name : L"";
  acutDelBuffer(name);
  return text;
}

}  // namespace

// A new segmentator regenerates the chain at once. A null one is stored too, but the present
// elements and vertices then stay as they are.
void VLT_CPLFEContinuousBeam::setSegmentator(std::shared_ptr<ISegmentator> segmentator) {
  vlt::UseSystem system(this);
  if (!system || !system->editable()) return;
  if (chainUndoOrRedo()) return;
  assertWriteEnabled();
  m_segmentator = std::move(segmentator);
  if (m_segmentator != nullptr) updateGeometryFromSegmentator();
}

// Rebuilds the whole chain from the reference curve and the fixed subdivisions, then carries over
// what the old chain knew: element properties, node links, layer and user-fixed points. Automatic
// splits made by splitAt are not carried over, since the new chain comes from the segmentator
// alone.
void VLT_CPLFEContinuousBeam::updateGeometryFromSegmentator() {
  if (chainUndoOrRedo()) return;
  assertWriteEnabled();
  vlt::UseSystem system(this);
  if (!system || !system->editable()) return;
  if (m_segmentator == nullptr) {
    VLT_REPORT("m_segmentator != 0");
    return;
  }
  if (m_refGeometry == nullptr) {
    VLT_REPORT("m_refGeometry != 0");
    return;
  }
  // Both built aside and taken only when the segmentator succeeds.
  Elements elements;
  Vertices vertices;
  if (!m_segmentator->create(*m_refGeometry, m_fixedSubdivisions, *system, static_cast<ElementType>(m_elementType),
                             elements, vertices))
    return;
  // The old chain is kept until the end of the method, because the property transfer, the
  // unlinking of nodes and the search for fixed vertices all read it.
  const Vertices oldVertices = std::move(m_nodes);
  const Elements oldElements = std::move(m_beams);
  m_nodes = std::move(vertices);
  m_beams = std::move(elements);

  // Each new element takes the properties of the old element that holds its
  // mid-distance along the old chain.
  if (!oldElements.empty()) {
    for (const auto& element : m_beams) {
      // The midpoint is compared with the old elements by distance in space, so the match also
      // works when the number of elements has changed. If an old element from 0 to 10 becomes two
      // halves, the midpoints 2.5 and 7.5 both find it, and both halves take its properties.
      const AcGePoint3d mid = element->getPointOnLine(0.5);
      const VLT_CPLFELinear* nearest = nullptr;
      double best = 0.0;
      for (const auto& old : oldElements) {
        AcGePoint3d onOld;
        // The qualified call asks for the closest point on the bare line, and kFalse keeps that
        // point within the element's ends.
        if (old->AcDbLine::getClosestPointTo(mid, onOld, Adesk::kFalse) != Acad::eOk) continue;
        const double d = onOld.distanceTo(mid);
        if (nearest == nullptr || d < best) {
          nearest = old.get();
          best = d;
        }
      }
      // Properties pass only between elements of the same runtime class. After a change of element
      // type the new elements keep the values they were created with.
      if (nearest != nullptr && nearest->isA() == element->isA()) element->copyPropertiesFrom(*nearest, 0);
    }
  }

  // Node links hold this beam's own id, so they are changed only once the beam has one. Old links
  // go first, so that a node used by both chains ends up linked.
  if (!objectId().isNull()) {
    for (const Vertex& v : oldVertices) removeSelfFromNode(v.node);
    for (const Vertex& v : m_nodes) addSelfToNode(v.node);
  }
  if (!m_beams.empty()) {
    const std::wstring layer = layerOf(*this);
    if (!layer.empty())
      for (const auto& e : m_beams) e->setLayer(layer.c_str(), Adesk::kTrue, false);
  }

  // Every user-fixed vertex keeps its point: old vertex i stands at new
  // vertex i - a, a counting the old automatic splits up to it.
  std::size_t splits = 0;
  for (std::size_t i = 0; i < oldVertices.size(); ++i) {
    const Vertex& old = oldVertices[i];
    // Counted before the fixed test, so that splits which are not fixed also shift the index. With
    // old vertices 0, 1 (automatic split) and 2 (fixed), vertex 2 has i = 2 and splits = 1 and
    // lands on new vertex 1.
    if ((old.flags & Vertex::F_AUTOMATIC_SPLIT) != 0) ++splits;
    if ((old.flags & Vertex::F_FIXED) == 0) continue;
    const std::size_t j = i - splits;
    if (j >= m_nodes.size()) {
      VLT_REPORT("j < m_nodes.size()").addValue(j, "j").addValue(m_nodes.size(), "m_nodes.size()");
      continue;
    }
    Vertex& target = m_nodes[j];
    // An automatic split in the new chain is never turned into a user-fixed vertex.
    if ((target.flags & Vertex::F_AUTOMATIC_SPLIT) != 0) continue;
    target.point = old.point;
    target.flags |= Vertex::F_FIXED;
    // Vertex j is the start of element j and the end of element j - 1. Both ends move with the
    // vertex, otherwise the chain would open at this point. The first and last vertex have only
    // one neighbour, hence the two bounds tests.
    if (j < m_beams.size()) m_beams[j]->setStartPoint(old.point);
    if (j > 0 && j - 1 < m_beams.size()) m_beams[j - 1]->setEndPoint(old.point);
  }

  recordGraphicsModified(true);
  if (!objectId().isNull()) addMovedElement(objectId());
}

// Replaces the whole set first and generates the chain once, which is cheaper than inserting the
// parameters one by one with an update each.
void VLT_CPLFEContinuousBeam::setFixedSubdivisionParameters(const FixedSubdivisions& parameters) {
  assertWriteEnabled();
  m_fixedSubdivisions = parameters;
  updateGeometryFromSegmentator();
}

void VLT_CPLFEContinuousBeam::clearFixedSubdivisionParameters() {
  assertWriteEnabled();
  m_fixedSubdivisions.clear();
  updateGeometryFromSegmentator();
}

void VLT_CPLFEContinuousBeam::insertFixedSubdivisionParameter(const vlt::ParameterOnCurve& p, bool update) {
  assertWriteEnabled();
  doInsertFixedSubdivisionParameter(p, update);
}

namespace {
// The point's distance along the reference curve (reported without one).
std::optional<double> referenceDistance(const vlt::geom::VLT_SegmentedCurve* curve, const AcGePoint3d& point) {
  if (curve == nullptr) {
    reportNoReference();
    return std::nullopt;
  }
  double dist = 0.0;
  if (curve->getDistAtPoint(point, dist) != Acad::eOk) return std::nullopt;
  return dist;
}
}  // namespace

// The point forms always update.
bool VLT_CPLFEContinuousBeam::insertFixedSubdivisionParameter(const AcGePoint3d& point, bool) {
  assertWriteEnabled();
  const std::optional<double> dist = referenceDistance(m_refGeometry.get(), point);
  if (!dist) return false;
  // The point is stored as an absolute distance along the reference curve, so it does not shift in
  // proportion when the curve's length changes.
  doInsertFixedSubdivisionParameter(POC(POC::M_ABSOLUTE, *dist), true);
  return true;
}

// Checks the value against the range of its mode before storing it. On a curve running from 0 to
// 12, an absolute 12 is accepted and 12.5 is reported and dropped; a relative value must lie from
// 0 to 1. The negated comparisons also turn away NaN. With update false the chain stays as it is
// until the next regeneration, so several inserts can share one.
void VLT_CPLFEContinuousBeam::doInsertFixedSubdivisionParameter(const vlt::ParameterOnCurve& p, bool update) {
  assertWriteEnabled();
  if (m_refGeometry == nullptr) {
    reportNoReference();
    return;
  }
  if (p.mode == POC::M_ABSOLUTE) {
    double startDist = 0.0, endDist = 0.0;
    distancesOf(*m_refGeometry, startDist, endDist);
    if (!(p.s >= startDist && p.s <= endDist)) {
      VLT_REPORT("poc.s >= startDist && poc.s <= endDist").addValue(p.s, "poc.s");
      return;
    }
  } else if (!(p.s >= 0. && p.s <= 1.)) {
    VLT_REPORT("poc.s >= 0. && poc.s <= 1.").addValue(p.s, "poc.s");
    return;
  }
  m_fixedSubdivisions.insert(p);
  if (update) updateGeometryFromSegmentator();
}

bool VLT_CPLFEContinuousBeam::removeFixedSubdivisionParameter(const vlt::ParameterOnCurve& p, bool update) {
  assertWriteEnabled();
  if (m_refGeometry == nullptr) {
    reportNoReference();
    return false;
  }
  // The search is tolerant, so the entry removed need not equal p exactly and may even be stored
  // in the other mode.
  const auto it = getFixedSubdivisionIt(p);
  if (it == m_fixedSubdivisions.end()) return false;
  m_fixedSubdivisions.erase(it);
  if (update) updateGeometryFromSegmentator();
  return true;
}

bool VLT_CPLFEContinuousBeam::removeFixedSubdivisionParameter(const AcGePoint3d& point, bool) {
  assertWriteEnabled();
  const std::optional<double> dist = referenceDistance(m_refGeometry.get(), point);
  return dist && removeFixedSubdivisionParameter(POC(POC::M_ABSOLUTE, *dist), true);
}

// Finds the first stored parameter that means the same place as p, in container order and not by
// closeness. End is returned for no match, and also without a reference curve or an editable
// system.
VLT_CPLFEContinuousBeam::FixedSubdivisions::const_iterator VLT_CPLFEContinuousBeam::getFixedSubdivisionIt(
    const vlt::ParameterOnCurve& p) const {
  assertReadEnabled();
  if (m_refGeometry == nullptr) {
    reportNoReference();
    return m_fixedSubdivisions.end();
  }
  vlt::UseSystem system(this);
  if (!system) {
    VLT_REPORT("system == true");
    return m_fixedSubdivisions.end();
  }
  if (!system->editable()) return m_fixedSubdivisions.end();
  // The tolerance is 0.1 analysis units expressed in drawing units: with a scale of 10 it is 1.
  const double tol = 0.1 * system->scaleAdb2Wcs();
  double startDist = 0.0, endDist = 0.0;
  distancesOf(*m_refGeometry, startDist, endDist);
  const double length = std::fabs(endDist - startDist);
  // A relative value as a distance along the curve, measured from its start.
  auto distance = [&](const POC& q) { return startDist + q.s * length; };
  for (auto it = m_fixedSubdivisions.begin(); it != m_fixedSubdivisions.end(); ++it) {
    const bool eAbs = it->mode == POC::M_ABSOLUTE, pAbs = p.mode == POC::M_ABSOLUTE;
    bool match = false;
    if (eAbs && pAbs) {
      match = std::fabs(it->s - p.s) < tol;
    } else if (!eAbs && !pAbs) {
      // Two relative values are compared as fractions, so the tolerance grows with the curve:
      // 0.001 is 0.02 on a length of 20.
      match = std::fabs(it->s - p.s) < 0.001;
    } else if (pAbs) {
      // Mixed modes are compared as distances. On a curve from 0 to 20 a stored relative 0.25
      // becomes 5, which matches an absolute 5.05 when tol is 0.1.
      match = std::fabs(distance(*it) - p.s) < tol;
    } else {
      match = std::fabs(it->s - distance(p)) < tol;
    }
    if (match) return it;
  }
  return m_fixedSubdivisions.end();
}

VLT_CPLFEContinuousBeam::FixedSubdivisions::iterator VLT_CPLFEContinuousBeam::getFixedSubdivisionIt(
    const vlt::ParameterOnCurve& p) {
  assertWriteEnabled();
  const auto found = std::as_const(*this).getFixedSubdivisionIt(p);
  // Erasing the empty range removes nothing; it only turns the const_iterator into the iterator
  // this overload must return.
  return m_fixedSubdivisions.erase(found, found);
}

// Cuts elements at the given places and puts the given node at each cut. Elements, vertices and
// node links are changed together, one split at a time, and a split that cannot be made is skipped
// without stopping the others.
void VLT_CPLFEContinuousBeam::splitAt(const Splits& splits) {
  if (chainUndoOrRedo()) return;
  assertWriteEnabled();
  if (m_beams.empty() || splits.empty()) return;
  const std::wstring layer = layerOf(*this);
  // Cutting an element leaves the total length unchanged, so one value serves relative parameters
  // for the whole loop.
  const double length = getLengthOfBeams();
  for (const auto& [p, node] : splits) {
    const double d = p.mode == POC::M_ABSOLUTE ? p.s : p.s * length;
    double c = 0.0;
    std::size_t index = m_beams.size();
    for (std::size_t i = 0; i < m_beams.size(); ++i) {
      const double len = m_beams[i]->length();
      // Elements of lengths 4 and 6 with a relative 0.7 give d = 7: the second element is hit with
      // c = 4, a local distance of 3. The search restarts for each split, so it sees the pieces
      // made by earlier ones. Both bounds are inclusive, so a distance right on a joint picks the
      // earlier element.
      if (c <= d && d <= c + len) {
        index = i;
        break;
      }
      c += len;
    }
    if (index == m_beams.size()) continue;
    const std::shared_ptr<VLT_CPLFELinear> split = m_beams[index];
    AcGePoint3d at;
    if (const Acad::ErrorStatus es = split->AcDbLine::getPointAtDist(d - c, at); es != Acad::eOk) {
      VLT_REPORT("es == Acad::eOk")
          .addValue(static_cast<long>(es), "es")
          .addValue(d - c, "localDist")
          .addValue(d, "absDist")
          .addValue(length, "L")
          .addValue(split->length(), "segL")
          .addValue(p.s, "poc.s");
      continue;
    }
    // Avoids elements of almost no length next to an existing vertex. hasVertexAt also answers
    // true without an analysis system, so nothing is split then.
    if (hasVertexAt(at)) continue;
    if (node.isNull()) {
      VLT_REPORT("!splitId.isNull()");
      continue;
    }
    std::shared_ptr<VLT_CPLFELinear> left = createElem(static_cast<ElementType>(m_elementType));
    std::shared_ptr<VLT_CPLFELinear> right = createElem(static_cast<ElementType>(m_elementType));
    if (left == nullptr || right == nullptr) {
      VLT_REPORT("left && right");
      continue;
    }
    // Both pieces keep the properties of the element they replace.
    if (split->isA() == left->isA()) {
      left->copyPropertiesFrom(*split, 0);
      right->copyPropertiesFrom(*split, 0);
    }
    for (const auto& piece : {left, right}) {
      piece->setNormal(split->normal());
      if (!layer.empty()) piece->setLayer(layer.c_str(), Adesk::kTrue, false);
    }
    left->setStartPoint(split->getStartPoint());
    left->setEndPoint(at);
    right->setStartPoint(at);
    right->setEndPoint(split->getEndPoint());
    // The left piece takes the old slot and the right one follows it, with the new vertex between
    // them at index + 1. Splitting element 1 gives elements 1 and 2 and a new vertex 2, which
    // keeps vertex i at the start of element i.
    m_beams[index] = left;
    m_beams.insert(m_beams.begin() + static_cast<long>(index) + 1, right);
    Vertex vertex(node, at);
    // The flag lets a later regeneration tell this vertex from the segmentator's own and leave it
    // out when it matches old vertices to new ones.
    vertex.flags = Vertex::F_AUTOMATIC_SPLIT;
    const std::size_t at_ = std::min(index + 1, m_nodes.size());
    m_nodes.insert(m_nodes.begin() + static_cast<long>(at_), vertex);
    addSelfToNode(vertex.node);
  }
}

// Builds a separate curve of straight segments and leaves the beam unchanged. With a reference
// curve and a segmentator the elements are generated afresh, so automatic splits do not appear in
// it; otherwise the present elements are used.
std::shared_ptr<vlt::geom::VLT_SegmentedCurve> VLT_CPLFEContinuousBeam::createRawSegmentedCurve() const {
  assertReadEnabled();
  vlt::UseSystem system(this);
  if (!system || !system->editable()) return nullptr;
  Elements generated;
  const Elements* source = &m_beams;
  if (m_refGeometry != nullptr && m_segmentator != nullptr) {
    Vertices vertices;
    m_segmentator->create(*m_refGeometry, m_fixedSubdivisions, *system, static_cast<ElementType>(m_elementType),
                          generated, vertices);
    source = &generated;
  }
  if (source->empty()) return nullptr;
  auto curve = std::make_shared<vlt::geom::VLT_SegmentedCurve>();
  for (const auto& e : *source) {
    if (e == nullptr) {
      VLT_REPORT("seg");
      continue;
    }
    curve->appendAtStartOrEnd(
        vlt::geom::VLT_SegmentedCurve::createSegment(std::make_shared<AcDbLine>(e->getStartPoint(), e->getEndPoint())),
        3);
  }
  if (curve->getSegmentCount() == 0) return nullptr;
  return curve;
}
