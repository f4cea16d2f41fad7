// The free drawing functions of the draw wrappers: arrows and arrow heads,
// the axis-aligned box, the coordinate-system tripod and readable text; and
// the host's graphics view behind a viewport draw.
#include "gi/gsview.h"
#include "vltbase/textorient.h"
#include "vltgeometry/acaddraw.h"
#include "win/libloaderapi.h"

#include <array>
#include <atomic>
#include <cmath>

namespace vlt {
namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

// Builds a closed eight-sided cone: a rim of radius s / 2 around base and an apex at base + axis *
// s. The width vector must be a unit vector perpendicular to axis, or the rim is neither flat nor
// of that radius. True means that the host wants the drawing to stop.
bool drawArrowHead(AcadCommonDraw& draw, const AcGePoint3d& base, const AcGeVector3d& axis,
                   const AcGeVector3d& width, double s) {
  std::array<AcGePoint3d, 9> vertices;
  for (int i = 0; i < 8; ++i) {
    AcGeVector3d rim = width * (s / 2);
    rim.rotateBy(i * kPi / 4, axis);
    vertices[static_cast<std::size_t>(i)] = base + rim;
  }
  vertices[8] = base + axis * s;
  // The face list gives a vertex count before the indices of each face: eight triangles of 1 + 3
  // entries and one rim face of 1 + 8 make 41.
  std::array<Adesk::Int32, 41> faces{};
  std::size_t at = 0;
  for (int i = 0; i < 8; ++i) {
    faces[at++] = 3;
    faces[at++] = i;
    faces[at++] = 8;
    // The modulo closes the cone: the last triangle, i = 7, joins rim points 7 and 0 through the
    // apex 8.
    faces[at++] = (i + 1) % 8;
  }
  faces[at++] = 8;
  for (int i = 0; i < 8; ++i) faces[at++] = i;
  draw.subEntityTraits().setFillType(kAcGiFillAlways);
  return draw.geometry().shell(9, vertices.data(), 41, faces.data());
}

// The cone is built backwards, from a base at tip + d * s along -d, so that its apex lands exactly
// on tip. The second head starts at 2 * s and so has its apex on the base of the first.
bool drawArrowHeadTo(AcadCommonDraw& draw, const AcGePoint3d& tip, const AcGeVector3d& d, double s, bool twoHeads) {
  if (drawArrowHead(draw, tip + d * s, -d, -d.perpVector(), s)) return true;
  if (twoHeads) return drawArrowHead(draw, tip + d * (2 * s), -d, -d.perpVector(), s);
  return false;
}

bool drawArrowHead2D(AcadCommonDraw& draw, const AcGePoint3d& tip, const AcGeVector3d& d, double s, bool twoHeads,
                     bool allow3D) {
  const AcGeVector3d& viewDir = draw.viewDir();
  if (allow3D && d.angleTo(viewDir) < kPi / 8) return drawArrowHeadTo(draw, tip, d, s, twoHeads);
  // Takes out the part of d along the view, which leaves the arrow as seen on the screen; this
  // relies on viewDir having unit length. With viewDir (0,0,1), d = (0.6,0,0.8) becomes (0.6,0,0)
  // and u is (1,0,0).
  const AcGeVector3d projected = d - viewDir * d.dotProduct(viewDir);
  if (projected.isZeroLength()) {
    if (allow3D) drawArrowHeadTo(draw, tip, d, s, twoHeads);
    return false;
  }
  const AcGeVector3d u = projected.normal();
  const AcGeVector3d n = viewDir.crossProduct(u);
  draw.subEntityTraits().setFillType(kAcGiFillAlways);
  // The head is s long and s wide. With tip at the origin, s = 2, u = (1,0,0) and n = (0,1,0), the
  // back corners are (2,1,0) and (2,-1,0).
  std::array<AcGePoint3d, 3> triangle{tip, tip + (u + n / 2) * s, tip + (u - n / 2) * s};
  draw.geometry().polygon(3, triangle.data());
  if (twoHeads) {
    for (AcGePoint3d& p : triangle) p += u * s;
    draw.geometry().polygon(3, triangle.data());
  }
  return false;
}

bool drawArrow(AcadCommonDraw& draw, const AcGePoint3d& start, const AcGeVector3d& d, double length) {
  draw.lineType(L"AUSGEZOGEN");
  // The shaft takes three quarters of the length and the head the rest: for length 8 the line ends
  // at 6 and a head of size 2 reaches 8. This needs d to be a unit vector.
  const AcGePoint3d end = start + d * (0.75 * length);
  if (draw.line(start, end)) return true;
  return drawArrowHead(draw, end, d, d.perpVector(), length / 4);
}

bool drawAxisAlignedBox(AcadWorldDraw& draw, const AcGePoint3d& P, const AcGePoint3d& Q) {
  const AcGeVector3d d = Q - P;
  const AcGeVector3d dx(d.x, 0, 0), dy(0, d.y, 0), dz(0, 0, d.z);
  // The corner a is P moved to Q's x, and b is Q moved to P's x. Three edges leave each of P and
  // Q, two leave each of a and b, and the last two run along x. The differences are signed, so P
  // and Q may be any two opposite corners.
  const AcGePoint3d a(Q.x, P.y, P.z), b(P.x, Q.y, Q.z);
  const std::array<std::array<AcGePoint3d, 2>, 12> edges{{
      {P, P + dx},
      {P, P + dy},
      {P, P + dz},
      {Q, Q - dx},
      {Q, Q - dy},
      {Q, Q - dz},
      {a, a + dy},
      {a, a + dz},
      {b, b - dy},
      {b, b - dz},
      {AcGePoint3d(Q.x, Q.y, P.z), AcGePoint3d(P.x, Q.y, P.z)},
      {AcGePoint3d(Q.x, P.y, Q.z), AcGePoint3d(P.x, P.y, Q.z)},
  }};
  for (const auto& edge : edges) {
    if (draw.line(edge[0], edge[1])) return true;
  }
  return false;
}

bool drawCoordinateSystem(AcadCommonDraw& draw, const AcGePoint3d& origin, const AcGeVector3d& x,
                          const AcGeVector3d& y, const AcGeVector3d& z, double s) {
  draw.lineType(L"AUSGEZOGEN");
  struct Axis {
    unsigned short colour;
    const AcGeVector3d& along;
    const AcGeVector3d& width;
  };
  // Each axis borrows another one as the width of its arrow head, which is why the three
  // directions should be perpendicular unit vectors.
  const std::array<Axis, 3> axes{{{10, x, y}, {90, y, z}, {170, z, y}}};
  for (const Axis& axis : axes) {
    draw.color(axis.colour);
    const AcGePoint3d end = origin + axis.along * (0.75 * s);
    if (draw.line(origin, end)) return true;
    if (drawArrowHead(draw, end, axis.along, axis.width, s / 4)) return true;
  }
  return false;
}

bool drawCoordinateSystemText(AcadViewportDraw& draw, const AcGePoint3d& origin, const AcGeVector3d& x,
                              const AcGeVector3d& y, const AcGeVector3d& z, double s, double h) {
  draw.subEntityTraits().setFillType(kAcGiFillNever);
  draw.textSize();  // chooses a style when there is none yet
  draw.textSize(h);
  draw.textAttachment(AcDbMText::kMiddleCenter);
  // With middle-centre attachment the letter is centred half its height beyond the arrow's end: s
  // = 10 and h = 2 put it at 11. Pass the same s as to drawCoordinateSystem.
  const double d = s + h / 2;
  draw.color(static_cast<unsigned short>(10));
  if (draw.text(origin + x * d, L"X")) return true;
  draw.color(static_cast<unsigned short>(90));
  if (draw.text(origin + y * d, L"Y")) return true;
  draw.color(static_cast<unsigned short>(170));
  return draw.text(origin + z * d, L"Z");
}

// Places the text on the side of the anchor away from direction, whichever way it has to run to be
// readable. With direction (1,0,0), view (0,0,1), text size 1 and a width of 5, the text covers x
// from -5.4 to -0.4 relative to the anchor, turned or not.
void drawOrientedReadableText(AcadViewportDraw& draw, const AcGePoint3d& anchor, const AcGeVector3d& direction,
                              const std::wstring& text) {
  const AcGeVector3d& viewDir = draw.viewDir();
  const AcGeVector3d u = (direction - viewDir * direction.dotProduct(viewDir)).normal();
  AcGeVector3d t = -u;
  AcGeVector3d up = t.crossProduct(viewDir);
  AcGePoint3d p;
  // A direction along the view has no projection to follow, so the text runs to the right of the
  // view instead.
  if (t.isZeroLength()) {
    t = draw.viewRight();
    p = anchor - draw.viewUp() * (draw.textSize() / 2) + t * (0.4 * draw.textSize());
  } else {
    bool mirror = false, turn = false;
    vlt_arrangeTextDir(viewDir, t, &draw.vd(), mirror, turn);
    if (turn) {
      // Reversing the text would carry it over the anchor, so its start moves back by the full
      // width and its end comes to the anchor instead.
      t = -t;
      up = -up;
      p = anchor - t * draw.textExtents(text).x;
    } else {
      p = anchor;
    }
    p = p + up * (draw.textSize() / 2) - u * (0.4 * draw.textSize());
  }
  draw.text(p, text, t, viewDir);
}

AcGsView* getGsView(AcGiViewportDraw* draw) {
  if (draw == nullptr) return nullptr;
  // Asked at every draw of a viewport: the host's procedure is looked up
  // until it is found, then kept (the program does not change).
  using GetGsView = AcGsView* (*)(int, bool);
  // Threads that race here look up the same procedure and store the same address, so no lock is
  // needed. A failed lookup is not kept, and the next call tries again.
  static std::atomic<GetGsView> kept{nullptr};
  GetGsView procedure = kept.load(std::memory_order_acquire);
  if (procedure == nullptr) {
    HMODULE host = GetModuleHandleW(L"acad.exe");
    if (host == nullptr) return nullptr;
    procedure = reinterpret_cast<GetGsView>(GetProcAddress(host, vlt::gi::kGsViewProcedureName));
    if (procedure == nullptr) return nullptr;
    kept.store(procedure, std::memory_order_release);
  }
  return procedure(draw->viewport().acadWindowId(), false);
}

}  // namespace vlt
