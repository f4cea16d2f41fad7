// The builders of the bending shapes' polylines per shape code.
#include "vltrebar/bendingshapes.h"

#include "db/dbpl.h"
#include "db/dbunits.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/polygeom.h"
#include "constants.h"

#include <cmath>

namespace {

using vlt::rebar::constants::kHalfPi;
using vlt::rebar::constants::kPi;
using vlt::rebar::constants::kTolerance;

// Places the points of one shape: [a, b] is the origin plus (a x + b y) / s,
// moved by the matrix when it is added.
class BendingShapeBuilder {
 public:
  // The polyline is held by reference and must outlive the builder. Numbering starts at 0
  // regardless of vertices already present, so the polyline is expected to be empty.
  BendingShapeBuilder(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                      const AcGeMatrix3d& matrix, double scale)
      : m_poly(poly), m_origin(origin), m_x(xDir), m_y(yDir), m_matrix(matrix), m_scale(scale) {}

  // The result is not yet moved by the matrix. With a scale of 50 and a unit x direction, a = 2
  // lands 0.04 from the origin.
  AcGePoint3d at(double a, double b) const { return m_origin + (a * m_x + b * m_y) / m_scale; }
  double scale() const { return m_scale; }
  const AcGePoint3d& origin() const { return m_origin; }

  // Adds the point at the next index; the bulge is that of the segment
  // starting there.
  Acad::ErrorStatus add(const AcGePoint3d& point, double bulge = 0.0) {
    // The matrix is applied here and nowhere earlier, so callers must pass points that have not
    // been moved, or the move would happen twice.
    return vltAddVertexAt(m_poly, m_next++, m_matrix * point, bulge, -1.0, -1.0);
  }
  // This form drops the status; callers that want to check it use the one taking a point.
  void add(double a, double b, double bulge = 0.0) { add(at(a, b), bulge); }
  // Inserts the point before every other.
  void insertFirst(const AcGePoint3d& point, double bulge = 0.0) {
    vltAddVertexAt(m_poly, 0, m_matrix * point, bulge, -1.0, -1.0);
    // The insertion pushes every other vertex up by one, so the next index must follow for add()
    // to go on appending at the end.
    ++m_next;
  }
  // The index counts vertices of the polyline as it stands now, so the vertex has to be added
  // first, and a later insertFirst() shifts it.
  void setBulge(unsigned int index, double bulge) { m_poly.setBulgeAt(index, bulge); }

 private:
  AcDbPolyline& m_poly;
  AcGePoint3d m_origin;
  AcGeVector3d m_x;
  AcGeVector3d m_y;
  AcGeMatrix3d m_matrix;
  double m_scale;
  unsigned int m_next = 0;
};

// Whether a shape can be built: as many lengths and values as its code
// reads and a scale of some size; otherwise reported.
bool buildable(const char* code, const AcGeDoubleArray& lengths, int lengthsRead, const AcGeDoubleArray* values,
               int valuesRead, double scale) {
  const int lengthCount = lengths.length();
  // Shapes without values pass a null array together with 0 values read, which the comparison
  // below accepts.
  const int valueCount = values != nullptr ? values->length() : 0;
  const bool enough = lengthCount >= lengthsRead && valueCount >= valuesRead;
  VLT_ASSERT(enough && scale > kTolerance)(code)(lengthCount)(valueCount)(scale);
  // The assertion only reports, so the condition is returned as well and callers leave before they
  // index the arrays or divide by the scale.
  return enough && scale > kTolerance;
}

// The straight shapes share this: the vertices [a, b] of the table.
struct Corner {
  // Both are lengths along the shape's x and y directions, before the division by the scale.
  double a;
  double b;
};

// The number of corners is deduced from the braced list. Every segment is straight, because add()
// is called with its default bulge of 0.
template <std::size_t N>
void addCorners(BendingShapeBuilder& builder, const Corner (&corners)[N]) {
  for (const Corner& c : corners) builder.add(c.a, c.b);
}

}  // namespace

void createShapeA1(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& l, const AcGeDoubleArray&, bool) {
  if (!buildable("A1", l, 1, nullptr, 0, scale)) return;
  BendingShapeBuilder b(poly, origin, xDir, yDir, matrix, scale);
  addCorners(b, {{0, 0}, {l[0], 0}});
}

void createShapeD1(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& lengths,
                   const AcGeDoubleArray& values, bool flag) {
  // The shape is the same single line as A1, so missing lengths are reported under the code A1
  // too.
  createShapeA1(poly, origin, xDir, yDir, matrix, scale, lengths, values, flag);
}

void createShapeA2(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& l, const AcGeDoubleArray&, bool) {
  if (!buildable("A2", l, 2, nullptr, 0, scale)) return;
  BendingShapeBuilder b(poly, origin, xDir, yDir, matrix, scale);
  // The corner of the L lies on the origin: lengths 1 and 2 give (0, 1), (0, 0), (2, 0).
  addCorners(b, {{0, l[0]}, {0, 0}, {l[1], 0}});
}

void createShapeA3(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& l, const AcGeDoubleArray&, bool) {
  if (!buildable("A3", l, 3, nullptr, 0, scale)) return;
  BendingShapeBuilder b(poly, origin, xDir, yDir, matrix, scale);
  // The two upright legs have their own lengths, so 1, 2 and 0.5 give (0, 1), (0, 0), (2, 0), (2,
  // 0.5).
  addCorners(b, {{0, l[0]}, {0, 0}, {l[1], 0}, {l[1], l[2]}});
}

void createShape31(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& l, bool) {
  if (!buildable("31", l, 4, nullptr, 0, scale)) return;
  BendingShapeBuilder b(poly, origin, xDir, yDir, matrix, scale);
  // The first segment runs at the height l[1] back to the left upright, so a positive l[0] points
  // into the shape.
  addCorners(b, {{l[0], l[1]}, {0, l[1]}, {0, 0}, {l[2], 0}, {l[2], l[3]}});
}

void createShapeA4(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& l, const AcGeDoubleArray&, bool) {
  if (!buildable("A4", l, 5, nullptr, 0, scale)) return;
  BendingShapeBuilder b(poly, origin, xDir, yDir, matrix, scale);
  // Both end legs point inwards, hence the subtraction of l[4]. Lengths 0.3, 1, 2, 1, 0.3 run from
  // (0.3, 1) round the base to (1.7, 1).
  addCorners(b, {{l[0], l[1]}, {0, l[1]}, {0, 0}, {l[2], 0}, {l[2], l[3]}, {l[2] - l[4], l[3]}});
}

void createShape44(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& l, const AcGeDoubleArray&, bool) {
  if (!buildable("44", l, 5, nullptr, 0, scale)) return;
  BendingShapeBuilder b(poly, origin, xDir, yDir, matrix, scale);
  // As in A4, but with the end legs pointing outwards: 0.3, 1, 2, 1, 0.3 start at (-0.3, 1) and
  // end at (2.3, 1).
  addCorners(b, {{-l[0], l[1]}, {0, l[1]}, {0, 0}, {l[2], 0}, {l[2], l[3]}, {l[2] + l[4], l[3]}});
}

void createShapeB3(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& l, const AcGeDoubleArray&, bool) {
  if (!buildable("B3", l, 4, nullptr, 0, scale)) return;
  BendingShapeBuilder b(poly, origin, xDir, yDir, matrix, scale);
  // l[0] and l[3] are the horizontal reaches of the sloping sides, not their lengths. Both sides
  // rise to the same height l[1].
  addCorners(b, {{-l[0], l[1]}, {0, 0}, {l[2], 0}, {l[2] + l[3], l[1]}});
}

void createShapeC1(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& l, const AcGeDoubleArray&, bool) {
  if (!buildable("C1", l, 3, nullptr, 0, scale)) return;
  BendingShapeBuilder b(poly, origin, xDir, yDir, matrix, scale);
  // The slope is given by its two projections and runs downwards. Lengths 2, 1, 1 end at (3, -1),
  // which makes the sloping part about 1.414 long.
  addCorners(b, {{0, 0}, {l[0], 0}, {l[0] + l[1], -l[2]}});
}

void createShapeC2(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& l, const AcGeDoubleArray&, bool) {
  if (!buildable("C2", l, 4, nullptr, 0, scale)) return;
  BendingShapeBuilder b(poly, origin, xDir, yDir, matrix, scale);
  // The last leg runs level again from the foot of the slope.
  addCorners(b, {{0, 0}, {l[0], 0}, {l[0] + l[1], -l[2]}, {l[0] + l[1] + l[3], -l[2]}});
}

void createShapeC3(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& l, const AcGeDoubleArray&, bool) {
  if (!buildable("C3", l, 5, nullptr, 0, scale)) return;
  BendingShapeBuilder b(poly, origin, xDir, yDir, matrix, scale);
  // Here the second slope is back on the starting level; both slopes use the same reach l[1].
  // Lengths 1, 0.5, 0.5, 2, 1 give 1 + 1 + 2 = 4, and the bar ends at 5.
  const double back = l[0] + 2.0 * l[1] + l[3];
  addCorners(b, {{0, 0}, {l[0], 0}, {l[0] + l[1], -l[2]}, {l[0] + l[1] + l[3], -l[2]}, {back, 0}, {back + l[4], 0}});
}

void createShape12A(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                    const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& l, const AcGeDoubleArray&, bool) {
  if (!buildable("12A", l, 3, nullptr, 0, scale)) return;
  BendingShapeBuilder b(poly, origin, xDir, yDir, matrix, scale);
  b.add(0, 0);
  // The bulge is the tangent of 22.5 degrees, a quarter circle turning counter-clockwise. Its
  // radius is l[2], so the straight part stops that much before the corner: lengths 2, 1, 0.3 bend
  // from (1.7, 0) to (2, 0.3).
  b.add(l[0] - l[2], 0, 0.41421356);
  b.add(l[0], l[2]);
  b.add(l[0], l[1]);
}

void createShape13(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& l, const AcGeDoubleArray&, bool) {
  if (!buildable("13", l, 3, nullptr, 0, scale)) return;
  BendingShapeBuilder b(poly, origin, xDir, yDir, matrix, scale);
  // The width l[1] is the diameter of the half circle. The legs are measured to its lowest point,
  // so lengths 2, 0.4, 1 bend at y = -1.8, reach down to -2 and come back up to -1.
  const double r = l[1] / 2.0;
  b.add(0, 0);
  b.add(0, -(l[0] - r), 1.0);
  b.add(l[1], -(l[0] - r));
  b.add(l[1], l[2] - l[0]);
}

void createShape33(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& l, const AcGeDoubleArray&, bool) {
  if (!buildable("33", l, 3, nullptr, 0, scale)) return;
  BendingShapeBuilder b(poly, origin, xDir, yDir, matrix, scale);
  const double r = l[1] / 2.0;
  // The half circles extend r beyond these positions, so the lengths are overall ones. Lengths 2,
  // 0.4, 1.4 give right = 1.8 and left = 0.8; the outermost points are then 2 and 0.6, which are
  // 1.4 apart.
  const double right = l[0] - r;
  const double left = right - (l[2] - l[1]);
  // Each point goes before the ones computed earlier: its bulge is that of
  // the segment to the point computed before it.
  const struct {
    Corner corner;
    double bulge;
  } points[] = {{{0, 0}, 0.0},    {{right, 0}, 0.0},    {{right, l[1]}, -1.0}, {{left, l[1]}, 0.0},
                {{left, 0}, -1.0}, {{right, 0}, 0.0},    {{right, l[1]}, -1.0}, {{0, l[1]}, 0.0}};
  // The finished polyline runs through the table backwards, from (0, l[1]) to (0, 0), and passes
  // the right-hand half circle twice. Appending instead would attach the bulges to the wrong
  // segments.
  for (const auto& p : points) b.insertFirst(b.at(p.corner.a, p.corner.b), p.bulge);
}

void createShapeB1(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& l, const AcGeDoubleArray&,
                   bool fromOrigin) {
  if (!buildable("B1", l, 2, nullptr, 0, scale)) return;
  BendingShapeBuilder b(poly, origin, xDir, yDir, matrix, scale);
  // The last corner repeats the first, so the rectangle closes through its vertices. Both arrays
  // must keep the same number of corners, otherwise the conditional expression in the loop below
  // no longer yields an array.
  const Corner fromStart[] = {{0, 0}, {l[0], 0}, {l[0], l[1]}, {0, l[1]}, {0, 0}};
  const Corner fromCorner[] = {{l[0], l[1]}, {0, l[1]}, {0, 0}, {l[0], 0}, {l[0], l[1]}};
  for (const Corner& c : fromOrigin ? fromStart : fromCorner) VLT_ASSERT_STATUS(b.add(b.at(c.a, c.b)));
  // This adds a short end pointing diagonally into the rectangle: sides 1 and 0.5 start at (0.9,
  // 0.4). The 0.1 is subtracted before the division by the scale, so it shrinks with the shape.
  if (!fromOrigin) b.insertFirst(b.at(l[0] - 0.1, l[1] - 0.1));
}

namespace {

// Builds an open frame whose first leg starts at the top of the left side and is turned about the
// axis. An angle of 0 lays that leg along the x direction, over the base.
void turnedFrame(BendingShapeBuilder& b, const AcGeVector3d& xDir, const AcGeVector3d& yDir, const AcGeVector3d& axis,
                 double first, double height, double width, double angle) {
  // This vector bypasses at(), so it has to be divided by the scale here. The matrix is still left
  // to add().
  AcGeVector3d turned = first * xDir / b.scale();
  turned.rotateBy(angle, axis);
  b.add(b.origin() + height * yDir / b.scale() + turned);
  b.add(0, height);
  b.add(0, 0);
  b.add(width, 0);
  b.add(width, height);
}

}  // namespace

void createShapeB2(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeVector3d& axis, const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& l,
                   const AcGeDoubleArray& values, bool) {
  if (!buildable("B2", l, 2, &values, 1, scale)) return;
  BendingShapeBuilder b(poly, origin, xDir, yDir, matrix, scale);
  // l[0] serves twice, as the length of the turned leg and as the width of the base; B4 reads a
  // width of its own.
  turnedFrame(b, xDir, yDir, axis, l[0], l[1], l[0], values[0]);
}

void createShapeB4(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeVector3d& axis, const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& l,
                   const AcGeDoubleArray& values) {
  if (!buildable("B4", l, 3, &values, 1, scale)) return;
  BendingShapeBuilder b(poly, origin, xDir, yDir, matrix, scale);
  // Unlike B2, the base has its own length l[2], so the turned leg may be longer or shorter than
  // it.
  turnedFrame(b, xDir, yDir, axis, l[0], l[1], l[2], values[0]);
}

void createShapeD2(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& l, const AcGeDoubleArray&, bool) {
  if (!buildable("D2", l, 3, nullptr, 0, scale)) return;
  BendingShapeBuilder b(poly, origin, xDir, yDir, matrix, scale);
  // The angle is in radians and amounts to 15 degrees, so the slanting directions have parts of
  // about 0.966 and 0.259.
  const double c = std::cos(0.2617993877991494);
  const double n = std::sin(0.2617993877991494);
  // These directions already contain the division by the scale, so the steps below multiply them
  // by bare lengths only.
  const AcGeVector3d rising = (c * xDir + n * yDir) / scale;
  const AcGeVector3d falling = (c * xDir - n * yDir) / scale;
  const AcGeVector3d up = yDir / scale;
  AcGePoint3d p = b.at(0, 0);
  b.add(p);
  // Each step starts where the previous one ended, so the order defines the shape. Lengths 2, 1,
  // 0.5 end at about (2.898, -0.259), since the up and down steps cancel.
  for (const AcGeVector3d& step : {l[2] * rising, l[1] * up, l[0] * falling, -l[1] * up, l[2] * rising}) {
    p += step;
    b.add(p);
  }
}

void createShapeD3(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d&,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& l, const AcGeDoubleArray& values,
                   VLT_CNBEnums::ShapeForm form) {
  if (!buildable("D3", l, 3, &values, 1, scale)) return;
  // The turning axis comes from the polyline and is read before transformBy() below can change it.
  const AcGeVector3d normal = poly.normal();
  AcGeVector3d x = xDir;
  // Lengths are measured along a unit vector here, so the length of xDir has no influence, unlike
  // in the shapes that use the builder's at().
  x.normalize();
  AcGeVector3d side = (l[1] / scale) * x;
  // With a value of 0 the side stands at right angles to x; otherwise it leans further by half the
  // angle.
  side.rotateBy(values[0] / 2.0 + kHalfPi, normal);
  AcGeVector3d top = side;
  top.normalize();
  top *= l[2] / scale;
  // The top is perpendicular to the side, turned back by a quarter. For a value of 0 it runs along
  // x.
  top.rotateBy(-kHalfPi, normal);
  const AcGePoint3d p2 = origin + side;
  const AcGePoint3d p3 = p2 + top;
  const AcGePoint3d p4 = p3 - side;
  // Lengths 0.2, 1, 2 with a value of 0 give (0.2, 0), (0, 0), (0, 1), (2, 1), (2, 0), (2.2, 0).
  const AcGePoint3d points[] = {origin + l[0] * x / scale, origin, p2, p3, p4, p4 + l[0] * x / scale};
  // For kD3a the segment from p2 to p3, the top, becomes a half circle; its bulge belongs to the
  // vertex where it starts, index 2.
  for (unsigned int i = 0; i < 6; ++i)
    vltAddVertexAt(poly, i, points[i], i == 2 && form == VLT_CNBEnums::kD3a ? -1.0 : 0.0, -1.0, -1.0);
  // The points went in without the builder and are still unmoved, so the matrix is applied once to
  // the whole polyline.
  poly.transformBy(matrix);
}

void createShapeE1(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d&, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& l, const AcGeDoubleArray&, bool) {
  if (!buildable("E1", l, 1, nullptr, 0, scale)) return;
  BendingShapeBuilder b(poly, origin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, matrix, scale);
  // l[0] is the diameter, so each point lies half of it from the origin. yDir is converted from
  // UCS to WCS first, and the builder's own axes are not used.
  const AcGeVector3d across = (l[0] / 2.0) * acdbUcs2Wcs(yDir, poly.database()) / scale;
  b.add(origin - across);
  b.setBulge(0, -1.0);
  b.add(origin + across);
  b.setBulge(1, -1.0);
  // Two half circles of bulge -1 make the full circle, and the repeated first point ends the
  // second one.
  b.add(origin - across);
}

void createShapeE2(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d&, const AcGeVector3d&,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& l, const AcGeDoubleArray& values,
                   bool) {
  if (!buildable("E2", l, 3, &values, 1, scale)) return;
  BendingShapeBuilder b(poly, origin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, matrix, scale);
  // The arc about the origin from -A0/2 to A0/2, measured clockwise from
  // the y axis: its chord runs along x, its tangents rise and fall by A0/2.
  const double half = values[0] / 2.0;
  // The chord of an arc is twice the radius times the sine of half its angle: radius 1 and a right
  // angle give about 1.414.
  const AcGeVector3d chord(2.0 * l[0] * std::sin(half), 0.0, 0.0);
  const AcGeVector3d rising(std::cos(half), std::sin(half), 0.0);
  const AcGeVector3d falling(std::cos(half), -std::sin(half), 0.0);
  AcGePoint3d p = origin;
  b.add(p);
  // The straight part follows the arc's tangent, so bar and arc meet without a kink. The same
  // holds for the falling part at the end.
  p += l[1] * rising / scale;
  b.add(p);
  // The bulge is the tangent of a quarter of the angle, negative for a clockwise arc; a right
  // angle gives about -0.414. Vertex 1 is where the arc starts.
  b.setBulge(1, -std::tan(values[0] / 4.0));
  p += chord / scale;
  b.add(p);
  b.add(p + l[2] * falling / scale);
}

void createShapeE3(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& l, const AcGeDoubleArray&, bool) {
  if (!buildable("E3", l, 2, nullptr, 0, scale)) return;
  const double radius = l[0];
  VLT_ASSERT(radius != 0.0)(radius);
  // The radius divides the overlap length below, so zero has to leave here; the assertion alone
  // only reports it.
  if (radius == 0.0) return;
  BendingShapeBuilder b(poly, origin, xDir, yDir, matrix, scale);
  b.add(-radius, 0);
  b.setBulge(0, -1.0);
  b.add(radius, 0);
  b.setBulge(1, -1.0);
  b.add(-radius, 0);
  // The factors 2 pi cancel, which leaves the overlap length over the radius as an angle. A radius
  // of 0.5 and an overlap of 0.25 give 0.5 radians.
  const double w = l[1] / (2.0 * kPi * radius) * 2.0 * kPi;
  b.setBulge(2, -std::tan(w / 4.0));
  // After the full circle the bar goes on clockwise over its own beginning. In the same example it
  // ends at about (-0.439, 0.240).
  b.add(radius * -std::cos(w), radius * std::sin(w));
}

void createShape67(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& l, const AcGeDoubleArray&, bool) {
  if (!buildable("67", l, 2, nullptr, 0, scale)) return;
  const double radius = l[1];
  VLT_ASSERT(radius != 0.0)(radius);
  if (radius == 0.0) return;
  BendingShapeBuilder b(poly, origin, xDir, yDir, matrix, scale);
  // l[0] is the length along the arc and l[1] the radius. A length of 2 at radius 2 gives 1
  // radian, a chord of about 1.918 and a bulge of about -0.255.
  const double theta = l[0] / radius;
  // The chord of the arc; defined for a half circle too.
  const double chord = 2.0 * radius * std::sin(theta / 2.0);
  b.add(0, 0);
  b.setBulge(0, -std::tan(theta / 4.0));
  b.add(chord, 0);
}

void createShape25(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& l, const AcGeDoubleArray&, bool) {
  if (!buildable("25", l, 5, nullptr, 0, scale)) return;
  const double legLengthA = l[0];
  const double distanceD = l[3];
  const double legLengthC = l[2];
  const double distanceE = l[4];
  VLT_ASSERT(fabs(distanceD) < legLengthA)(distanceD)(legLengthA);
  VLT_ASSERT(fabs(distanceE) < legLengthC)(distanceE)(legLengthC);
  // The legs are given by their sloping length and their height, so Pythagoras yields the
  // horizontal part. This must be checked for its sign before the square root is taken.
  const double squareA = legLengthA * legLengthA - distanceD * distanceD;
  const double squareC = legLengthC * legLengthC - distanceE * distanceE;
  // Legs shorter than their offset give no shape.
  if (squareA < 0.0 || squareC < 0.0) return;
  BendingShapeBuilder b(poly, origin, xDir, yDir, matrix, scale);
  // Lengths 0.5, 1, 0.5, 0.3, 0.4 have horizontal parts 0.4 and 0.3, which gives (-0.4, 0.3), (0,
  // 0), (1, 0), (1.3, 0.4).
  addCorners(b, {{-std::sqrt(squareA), distanceD}, {0, 0}, {l[1], 0}, {l[1] + std::sqrt(squareC), distanceE}});
}
