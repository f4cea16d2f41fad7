/*
 * Moves the geometry of one polyline into plain members and writes it from there into another
 * polyline. PolylineCopy::take reads and checks every vertex before it empties the source, and
 * fills its members only at the very end, so a refused take leaves an earlier copy as it was.
 * PolylineCopy::into only reads those members, so one copy can be given to several polylines.
 */
#include "views/polylinecopy.h"

#include "vlt_assert/status_check.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace vlt::rebar::viewdraw {
namespace {

// Unlike ==, this tells 0.0 from -0.0 and finds a NaN equal to itself.
bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Zero passes; negative values, infinities and NaN do not.
bool width(double w) { return std::isfinite(w) && w >= 0.0; }

}  // namespace

bool PolylineCopy::take(AcDbPolyline& from) {
  const AcGeVector3d n = from.normal();
  const AcGeVector3d again = n.normal();
  if (!sameBits(again.x, n.x) || !sameBits(again.y, n.y) || !sameBits(again.z, n.z)) return false;
  const double elevation = from.elevation();
  const double thickness = from.thickness();
  if (!std::isfinite(elevation) || !std::isfinite(thickness)) return false;
  const unsigned int count = from.numVerts();
  std::vector<Vertex> vertices(count);
  for (unsigned int i = 0; i < count; ++i) {
    Vertex& v = vertices[i];
    if (from.getPointAt(i, v.point) != Acad::eOk || from.getBulgeAt(i, v.bulge) != Acad::eOk ||
        from.getWidthsAt(i, v.startWidth, v.endWidth) != Acad::eOk ||
        from.getVertexIdentifierAt(i, v.id) != Acad::eOk)
      return false;
    if (!std::isfinite(v.point.x) || !std::isfinite(v.point.y) || !std::isfinite(v.bulge) || !width(v.startWidth) ||
        !width(v.endWidth))
      return false;
  }
  // The width new vertices take shows once the vertices are gone.
  from.reset(Adesk::kFalse, 0);
  double constantWidth = 0.0;
  if (from.getConstantWidth(constantWidth) != Acad::eOk || !width(constantWidth)) {
    // The source is already empty at this point, so refusing means putting the vertices back, in
    // index order and with their identifiers.
    for (unsigned int i = 0; i < count; ++i) {
      const Vertex& v = vertices[i];
      VLT_ASSERT_STATUS(from.addVertexAt(i, v.point, v.bulge, v.startWidth, v.endWidth, v.id));
    }
    return false;
  }
  m_vertices = std::move(vertices);
  m_normal = n;
  m_elevation = elevation;
  m_thickness = thickness;
  m_constantWidth = constantWidth;
  m_closed = from.isClosed() == Adesk::kTrue;
  m_plinegen = from.isPlinegen() == Adesk::kTrue;
  return true;
}

void PolylineCopy::into(AcDbPolyline& to) const {
  to.reset(Adesk::kFalse, 0);
  // Set while there are no vertices: done after the loop, it would overwrite the separate start
  // and end widths given to each vertex.
  VLT_ASSERT_STATUS(to.setConstantWidth(m_constantWidth));
  to.setNormal(m_normal);
  to.setElevation(m_elevation);
  VLT_ASSERT_STATUS(to.setThickness(m_thickness));
  to.setPlinegen(m_plinegen ? Adesk::kTrue : Adesk::kFalse);
  to.setClosed(m_closed ? Adesk::kTrue : Adesk::kFalse);
  to.reserveVertices(static_cast<unsigned int>(m_vertices.size()));
  for (unsigned int i = 0; i < m_vertices.size(); ++i) {
    const Vertex& v = m_vertices[i];
    VLT_ASSERT_STATUS(to.addVertexAt(i, v.point, v.bulge, v.startWidth, v.endWidth, v.id));
  }
}

}  // namespace vlt::rebar::viewdraw
