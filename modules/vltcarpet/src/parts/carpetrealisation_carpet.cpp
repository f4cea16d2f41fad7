// What the carpet and its definition ask of the realisation, answered as
// for a realisation without bars until the realisation part completes it.
#include "db/dbaudit.h"
#include "ge/line2d.h"
#include "vltbase/gl.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/carpetrealisation.h"

#include <algorithm>
#include <cmath>

double VLT_CROLMAT_CarpetRealisation::diameterOfBar(int) const { return -1.0; }

void VLT_CROLMAT_CarpetRealisation::getBarParameters(int, double&, double&) const {}

void VLT_CROLMAT_CarpetRealisation::describeDefect(int) const {}

void VLT_CROLMAT_CarpetRealisation::deleteBar(int) {}

void VLT_CROLMAT_CarpetRealisation::swapRollDirection() { std::reverse(m_rawLayout.begin(), m_rawLayout.end()); }

void VLT_CROLMAT_CarpetRealisation::mirrorXDirections() {}

void VLT_CROLMAT_CarpetRealisation::startOfCarpetChanged(const AcGeVector2d& offset) {
  const double length = offset.length();
  if (length < GL_EPS || !(m_grid > 0.0)) return;
  const double slots = std::trunc(length / m_grid + 0.5);
  if (slots < 1.0) return;
  const std::size_t n = std::min(m_rawLayout.size(), static_cast<std::size_t>(std::min(slots, 1e15)));
  m_rawLayout.erase(m_rawLayout.begin(), m_rawLayout.begin() + static_cast<std::ptrdiff_t>(n));
}

void VLT_CROLMAT_CarpetRealisation::calculateBarEdges(double&, double&) const {}

double VLT_CROLMAT_CarpetRealisation::getRealCarpetLength() const {
  if (m_rawLayout.empty()) return 0.0;
  return static_cast<double>(m_rawLayout.size() - 1) * m_grid;
}

void VLT_CROLMAT_CarpetRealisation::getIntersectionPoints(const AcGeLinearEnt2d& line, AcGePoint2d& origin,
                                                          AcGeVector2d& direction,
                                                          std::vector<double>& parameters) const {
  parameters.clear();
  if (!isOwned()) return;
  AcGeLine2d through(line.pointOnLine(), line.direction());
  std::vector<double> along;
  carpetArea().getIntersectionPoints(through, origin, direction, along, true);
  if (along.empty()) return;
  // Measured from the first crossing along the line's direction.
  const AcGeVector2d unit = line.direction();
  std::vector<AcGePoint2d> points;
  for (double t : along) points.push_back(origin + direction * t);
  const AcGePoint2d first = points.front();
  for (const AcGePoint2d& p : points) {
    const double d = p.distanceTo(first);
    parameters.push_back((p - first).dotProduct(unit) < 0.0 ? -d : d);
  }
  std::sort(parameters.begin(), parameters.end());
  origin = first;
  direction = unit;
}

void VLT_CROLMAT_CarpetRealisation::checkOwners(const std::set<const VLT_CROLMAT_Reinforcement*>&,
                                                const std::set<const VLT_CROLMAT_Steelbar*>&) const {}

Acad::ErrorStatus VLT_CROLMAT_CarpetRealisation::auditOrphanedBars(std::set<VLT_CROLMAT_SteelbarRealisation*>& orphans,
                                                                   AcDbAuditInfo* info) {
  for (VLT_CROLMAT_SteelbarRealisation& bar : m_bars) {
    if (!bar.containedBars().empty()) continue;
    orphans.insert(&bar);
    if (info != nullptr) info->errorsFound(1);
  }
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CROLMAT_CarpetRealisation::audit(AcDbAuditInfo*) { return Acad::eOk; }

void VLT_CROLMAT_CarpetRealisation::resetRealisation() {
  m_bars.clear();
  m_rawLayout.clear();
}
