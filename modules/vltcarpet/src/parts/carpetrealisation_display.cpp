// The realisation's grips, stretch points, extents and sub-entities: each
// bar under its marker, 100 + descriptor. Labels join them with the
// position labels.
#include "db/dbextents.h"
#include "db/dbsubent.h"
#include "vltcarpet/carpetrealisation.h"

namespace {

// The descriptor of an edge marker in range, else -1.
long edgeDescriptor(int type, Adesk::GsMarker marker, std::size_t bars) {
  if (type != AcDb::kEdgeSubentType) return -1;
  const long long d = static_cast<long long>(marker) - VLT_CROLMAT_CarpetRealisation::barMarkers();
  return d >= 0 && static_cast<std::size_t>(d) < bars ? static_cast<long>(d) : -1;
}

}  // namespace

void VLT_CROLMAT_CarpetRealisation::getGeomExtents(AcDbExtents& extents, const AcGeMatrix3d& matrix,
                                                   const VLT_CROLMAT_PaperSpaceDefinition::Def& plan,
                                                   double scale) const {
  getGeomExtentsWithoutLabels(extents, matrix, plan, scale);
}

void VLT_CROLMAT_CarpetRealisation::getGeomExtentsWithoutLabels(AcDbExtents& extents, const AcGeMatrix3d& matrix,
                                                                const VLT_CROLMAT_PaperSpaceDefinition::Def& plan,
                                                                double scale) const {
  if (plan.m_productionPlan != 1 && plan.m_checkPlan != 1) return;
  for (const VLT_CROLMAT_SteelbarRealisation& bar : m_bars) bar.getGeomExtents(extents, matrix, plan, scale);
}

void VLT_CROLMAT_CarpetRealisation::getGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                                  AcDbIntArray& geomIds, const AcGeMatrix3d& matrix, double scale,
                                                  int& counter) const {
  for (const VLT_CROLMAT_SteelbarRealisation& bar : m_bars) {
    bar.getGripPoints(points, osnapModes, geomIds, matrix, scale, counter);
  }
}

void VLT_CROLMAT_CarpetRealisation::moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset,
                                                     const AcGeMatrix3d& matrix, double scale, bool isResident,
                                                     int& counter) {
  // By descriptor: a bar's change may join it with another.
  for (std::size_t i = 0; i < m_bars.size(); ++i) m_bars[i].moveGripPointsAt(indices, offset, matrix, scale, isResident, counter);
}

void VLT_CROLMAT_CarpetRealisation::getStretchPoints(AcGePoint3dArray& points, const AcGeMatrix3d& matrix,
                                                     double scale, int& counter) const {
  for (const VLT_CROLMAT_SteelbarRealisation& bar : m_bars) bar.getStretchPoints(points, matrix, scale, counter);
}

void VLT_CROLMAT_CarpetRealisation::moveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset,
                                                        const AcGeMatrix3d& matrix, double scale, bool isResident,
                                                        int& counter) {
  // One answer to each question for all bars of the stretch.
  auto first = VLT_CROLMAT_SteelbarRealisation::kNotAsked;
  auto second = VLT_CROLMAT_SteelbarRealisation::kNotAsked;
  auto third = VLT_CROLMAT_SteelbarRealisation::kNotAsked;
  for (std::size_t i = 0; i < m_bars.size(); ++i) {
    m_bars[i].moveStretchPointsAt(indices, offset, matrix, scale, isResident, counter, first, second, third);
  }
}

void VLT_CROLMAT_CarpetRealisation::getSubentPathsAtGsMarker(unsigned long marker, int type, const AcGePoint3d&,
                                                             const AcGeMatrix3d&, AcDbFullSubentPathArray& paths,
                                                             const AcDbObjectIdArray& containers,
                                                             const AcGeMatrix3d&) const {
  if (edgeDescriptor(type, static_cast<Adesk::GsMarker>(marker), m_bars.size()) < 0) return;
  paths.append(AcDbFullSubentPath(containers, AcDbSubentId(AcDb::kEdgeSubentType, static_cast<Adesk::GsMarker>(marker))));
}

void VLT_CROLMAT_CarpetRealisation::getGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                             AcDbIntArray& markers) const {
  const AcDbSubentId& id = path.subentId();
  if (edgeDescriptor(id.type(), id.index(), m_bars.size()) < 0) return;
  markers.append(static_cast<int>(id.index()));
}

AcDbEntity* VLT_CROLMAT_CarpetRealisation::subentPtr(const AcDbFullSubentPath& path, const AcGeMatrix3d& matrix) const {
  const AcDbSubentId& id = path.subentId();
  const long d = edgeDescriptor(id.type(), id.index(), m_bars.size());
  return d < 0 ? nullptr : m_bars[static_cast<std::size_t>(d)].subentPtr(path, matrix);
}
