#pragma once
// A polyline's geometry held as plain values and given to another polyline
// to the bit: its vertices (point, bulge, widths, identifier), normal,
// elevation, thickness, closure, linetype generation and the width new
// vertices take.
#include "db/dbpl.h"

#include <vector>

namespace vlt::rebar::viewdraw {

class PolylineCopy {
 public:
  // Takes the geometry of `from`, which is left without vertices; false,
  // with `from` untouched, when a polyline given it would not hold the
  // same bits (a normal that setting normalises again, a value a setter
  // refuses).
  bool take(AcDbPolyline& from);
  // Gives the geometry taken to `to` (its vertices replaced).
  void into(AcDbPolyline& to) const;

 private:
  struct Vertex {
    AcGePoint2d point;
    double bulge = 0.0;
    double startWidth = 0.0;
    double endWidth = 0.0;
    Adesk::Int32 id = 0;
  };
  std::vector<Vertex> m_vertices;
  AcGeVector3d m_normal = AcGeVector3d::kZAxis;
  double m_elevation = 0.0;
  double m_thickness = 0.0;
  double m_constantWidth = 0.0;
  bool m_closed = false;
  bool m_plinegen = false;
};

}  // namespace vlt::rebar::viewdraw
