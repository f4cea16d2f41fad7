// The structural area's grips and subentities: the label-offset and surface
// grips beside the segment grips, the editor application's grips, and every
// outer-loop segment as a curve (markers 2 .. c + 1) and as a structural
// line (c + 2 .. 2c + 1).
#include "vltstructelem/bearea.h"

#include "vlt_assert/smartassert.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/gripdraw.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/plugins/beam.h"
#include "vltstructelem/plugins/general.h"
#include "vltstructelem/plugins/supportline.h"

#include <boost/bind/bind.hpp>

#include <memory>

namespace vlt::be {

// Adds nothing. onGetGripPoints makes this call last, so grips added here follow the label and
// surface grips.
void BEAreaPE::addGrips(const VLT_BEArea&, vlt::GripManager::ScopedCreator&) const {}

namespace {

void areaGripIcon(vlt::VectorIconDraw& draw, AcDbGripOperations::DrawType type) {
  vlt::drawGripPointIcon_GripButton(draw, type, vlt::getReferenceGeometryGripPointColors());
}

// Grip callback: the entity arrives as a plain AcDbEntity, so it is cast first. One of another
// class is reported and left unmoved.
void moveLabelOffset(AcDbEntity* entity, const AcDbObjectId&, void*, const AcGeVector3d& offset) {
  auto* elem = VLT_BEArea::cast(entity);
  if (elem == nullptr) {
    VLT_ASSERT(elem);
    return;
  }
  elem->moveLabelOffset(offset);
}

// The index stands first because boost::bind fixes it when the grip is made; the other four
// arguments are filled in when the grip moves.
void moveSurfacePoint(unsigned index, AcDbEntity* entity, const AcDbObjectId&, void*, const AcGeVector3d& offset) {
  auto* elem = VLT_BEArea::cast(entity);
  if (elem == nullptr) {
    VLT_ASSERT(elem);
    return;
  }
  elem->moveSurfacePoint(index, offset);
}

}  // namespace

// Moves add up: a stored offset of (1,0,0) dragged by (0,2,0) becomes (1,2,0). Needs the general
// plug-in, without which onGetGripPoints offers no label grip.
void VLT_BEArea::moveLabelOffset(const AcGeVector3d& offset) {
  assertWriteEnabled();
  BEPlugin_General* gen = findPlugin<BEPlugin_General>();
  if (gen == nullptr) {
    VLT_ASSERT(gen);
    return;
  }
  gen->setTextAttachmentOffset(offset + gen->getTextAttachmentOffset());
  recordGraphicsModified(true);
}

void VLT_BEArea::moveSurfacePoint(unsigned index, const AcGeVector3d& offset) {
  {
    // The block ends the life of sys before the area is changed below.
    vlt::UseSystem sys(this);
    // A move shorter than a tenth of the point size is dropped before anything is written: with a
    // point size of 2, lengths below 0.2 do nothing. Without a system the failure is reported and
    // the move goes on without this threshold.
    if (!sys) {
      VLT_ASSERT(sys);
    } else if (sys->converter().toAdb(offset.length()) < 0.1 * sys->pointSize()) {
      return;
    }
  }
  assertWriteEnabled();
  // The index was bound when the grip was made, so it is checked against the points held now,
  // before the cast to int.
  if (index >= static_cast<unsigned>(m_curvedSurface.points.length())) {
    const auto count = m_curvedSurface.points.length();
    VLT_ASSERT(index < static_cast<unsigned>(m_curvedSurface.points.length()))(index)(count);
    return;
  }
  m_curvedSurface.points[static_cast<int>(index)] += offset;
  // The border is derived from the mesh points, so this must follow the change of the point;
  // otherwise the outline would keep its old course.
  rebuildBorderFromMesh();
  recordGraphicsModified(true);
}

// ---- grips ----

Acad::ErrorStatus VLT_BEArea::subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize,
                                               const int gripSize, const AcGeVector3d& curViewDir,
                                               const int bitflags) const {
  assertReadEnabled();
  if (ms_protExt == nullptr) return Acad::eNotImplementedYet;
  return VLT_BESegmentedCurve::subGetGripPoints(grips, curViewUnitSize, gripSize, curViewDir, bitflags);
}

void VLT_BEArea::onGetGripPoints(vlt::GripManager::ScopedCreator& creator) const {
  using namespace boost::placeholders;
  assertReadEnabled();
  // The last line of this method dereferences ms_protExt, so without it not even the label grip is
  // made.
  if (ms_protExt == nullptr) return;
  if (findPlugin<BEPlugin_General>() != nullptr) {
    if (const boost::optional<AcGePoint3d> origin = getCSOrigin())
      creator.createPointGrip(*origin, &vlt::be::moveLabelOffset, &areaGripIcon, L"Move text attachment vector", {},
                              {});
  }
  // Surface grips only where the points fill the mesh.
  const Adesk::UInt32 m = m_curvedSurface.mSize, n = m_curvedSurface.nSize;
  const auto count = static_cast<std::uint64_t>(m_curvedSurface.points.length());
  if (count != 0) {
    // Multiplied in 64 bits: 65536 rows by 65536 columns would wrap to 0 in 32 bits. A mismatch is
    // reported and costs only the surface grips.
    const bool fills = count == static_cast<std::uint64_t>(m) * n;
    VLT_ASSERT(fills)(m)(n)(count);
    if (fills) {
      for (Adesk::UInt32 r = 0; r < m; ++r) {
        for (Adesk::UInt32 c = 0; c < n; ++c) {
          // Points lie row by row: with n = 4, row 2 and column 1 give index 9. moveSurfacePoint
          // uses the same index, so both must keep this layout.
          const unsigned index = r * n + c;
          creator.createPointGrip(m_curvedSurface.points[static_cast<int>(index)],
                                  boost::bind(&vlt::be::moveSurfacePoint, index, _1, _2, _3, _4), &areaGripIcon,
                                  L"Move surface grip point", {}, {});
        }
      }
    }
  }
  ms_protExt->addGrips(*this, creator);
}

Acad::ErrorStatus VLT_BEArea::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                  const int bitflags) {
  assertWriteEnabled();
  // The SubD mesh does not follow the segments, so it is dropped rather than kept in its old
  // shape. This happens even if the base class then returns an error.
  m_subDMesh.reset();
  return VLT_BESegmentedCurve::subMoveGripPointsAt(gripAppData, offset, bitflags);
}

void VLT_BEArea::subGripStatus(const AcDb::GripStat status) {
  assertReadEnabled();
  VLT_BESegmentedCurve::subGripStatus(status);
}

// ---- subentities ----

Acad::ErrorStatus VLT_BEArea::subGetSubentPathsAtGsMarker(AcDb::SubentType, Adesk::GsMarker gsMark,
                                                          const AcGePoint3d&, const AcGeMatrix3d&, int& numPaths,
                                                          AcDbFullSubentPath*& subentPaths, int,
                                                          AcDbObjectId*) const {
  // Allocated with new[] and handed to the caller, who must free it. The marker itself becomes the
  // subentity index, which subSubentPtr decodes later.
  subentPaths = new AcDbFullSubentPath[1];
  subentPaths[0] = AcDbFullSubentPath(objectId(), AcDbSubentId(VLT_BEArea::desc(), gsMark));
  numPaths = 1;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_BEArea::subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& subPath,
                                                          AcArray<Adesk::GsMarker>& gsMarkers) const {
  gsMarkers.append(subPath.subentId().index());
  return Acad::eOk;
}

// Returns a new entity that the caller owns, or null for a marker outside both ranges. With c = 4,
// markers 2 to 5 are the curves of segments 0 to 3 and 6 to 9 their structural lines; marker 7
// gives 7 - 4 - 2 = segment 1.
AcDbEntity* VLT_BEArea::subSubentPtr(const AcDbFullSubentPath& id) const {
  if (ms_protExt == nullptr) return nullptr;
  assertReadEnabled();
  const Adesk::GsMarker i = id.subentId().index();
  const auto c = static_cast<Adesk::GsMarker>(getSegmentCount());
  const bool curve = i >= 2 && i < c + 2;
  const bool line = i >= c + 2 && i < 2 * c + 2;
  if (!curve && !line) return nullptr;
  const auto index = static_cast<unsigned>(curve ? i - 2 : i - c - 2);
  const vlt::geom::VLT_GeomCurve* seg = getSegmentAt(index);
  if (seg == nullptr) {
    VLT_ASSERT(seg);
    return nullptr;
  }
  // The layer is set on the area's own segment, so the clones made below carry it.
  const_cast<vlt::geom::VLT_GeomCurve*>(seg)->setLayer(layerId(), Adesk::kTrue, false);
  if (curve) return seg->makeClone();
  auto* structuralLine = new VLT_BECurve();
  structuralLine->appendSegment(seg->makeClone());
  structuralLine->addPlugin(std::make_shared<BEPlugin_General>());
  structuralLine->addPlugin(std::make_shared<BEPlugin_Beam>());
  structuralLine->addPlugin(std::make_shared<BEPlugin_SupportLine>());
  structuralLine->setLayer(layerId(), Adesk::kTrue, false);
  return structuralLine;
}

Acad::ErrorStatus VLT_BEArea::subGetSubentPathGeomExtents(const AcDbFullSubentPath& path,
                                                          AcDbExtents& extents) const {
  // subSubentPtr hands over a new entity; the unique_ptr frees it on every return.
  const std::unique_ptr<AcDbEntity> sub(subSubentPtr(path));
  if (sub == nullptr) return Acad::eInvalidInput;
  return sub->getGeomExtents(extents);
}

Acad::ErrorStatus VLT_BEArea::subGetGripPointsAtSubentPath(const AcDbFullSubentPath& path,
                                                           AcDbGripDataPtrArray& grips, const double curViewUnitSize,
                                                           const int gripSize, const AcGeVector3d& curViewDir,
                                                           const int bitflags) const {
  // Tested here although subSubentPtr tests it too: its null would otherwise be answered as
  // eInvalidInput.
  if (ms_protExt == nullptr) return Acad::eNotImplementedYet;
  const std::unique_ptr<AcDbEntity> sub(subSubentPtr(path));
  if (sub == nullptr) return Acad::eInvalidInput;
  // Not named again, but it lives until getGripPoints below has returned. It takes the area's id,
  // since sub is only a temporary copy.
  vlt::GripManager::ScopedCreator creator(objectId(), grips);
  return sub->getGripPoints(grips, curViewUnitSize, gripSize, curViewDir, bitflags);
}

// The edge grips move; the area is checked again. Answers eOk (the grips
// did move).
Acad::ErrorStatus VLT_BEArea::subMoveGripPointsAtSubentPaths(const AcDbFullSubentPathArray& paths,
                                                             const AcDbVoidPtrArray& gripAppData,
                                                             const AcGeVector3d& offset, const int bitflags) {
  assertWriteEnabled();
  const auto c = static_cast<Adesk::GsMarker>(getSegmentCount());
  for (const AcDbFullSubentPath& path : paths) {
    const Adesk::GsMarker i = path.subentId().index();
    if (i < 2 || i >= c + 2) continue;
    vlt::geom::VLT_GeomCurve* seg = getSegmentAtForWrite(static_cast<unsigned>(i - 2));
    if (seg == nullptr) {
      VLT_ASSERT(seg);
      continue;
    }
    // This moves the area's own segment, not a clone as subSubentPtr returns.
    seg->moveGripPointsAt(gripAppData, offset, bitflags);
  }
  // Runs once after the loop, so that it sees all edges in their new place and not a half-moved
  // boundary.
  checkGeometry();
  return Acad::eOk;
}

}  // namespace vlt::be
