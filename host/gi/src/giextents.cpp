// A world draw that only measures: the box around every primitive drawn.
#include "gi/giextents.h"

#include "db/dbcolor.h"
#include "gi/gi.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace vlt::gi {
namespace {

// Lets a drawable draw itself into a world draw that shows nothing, and keeps the box around what
// was drawn and, if asked, a list of its edges. drawnExtents and drawnEdges each build a fresh
// WorldDraw, have the drawable set its traits and draw, then read the result. Curves and polygons
// come down to add, chain or conic, which apply the top of the transform stack before storing, so
// results are in world coordinates. Nested drawables come back in through Geometry::draw and share
// the same box, stack and traits. The primitives return false, which tells the drawable to go on.
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The registered function that splits a polyline into edges, null until setPlineSegments stores
// one. One value serves the whole process, so a change affects every later pline call.
PlineSegments& plineSegments() {
  static PlineSegments segments = nullptr;
  return segments;
}

// An axis-aligned box grown point by point. While empty is true, min and max carry no meaning and
// must not be read.
class Box {
 public:
  bool empty = true;
  AcGePoint3d min;
  AcGePoint3d max;
  void add(const AcGePoint3d& p) {
    // One NaN or infinity could spoil the box for good, so a point with any such coordinate is
    // dropped whole.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return;
    if (empty) {
      min = max = p;
      empty = false;
      return;
    }
    min.set(std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z));
    max.set(std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z));
  }
};

// Keeps what drawables set so that they read the same values back. The measuring code uses none of
// it: a thickness, for example, is stored but does not make the box any taller. Geometry::draw
// relies on this being a plain value that can be copied and put back.
class TraitsImp : public AcGiDrawableTraits {
 public:
  Adesk::UInt16 colorIndex = 7;
  AcCmEntityColor rgb;
  AcDbObjectId layer;
  AcDbObjectId linetype;
  AcGiFillType fill = kAcGiFillNever;
  AcDb::LineWeight weight = AcDb::kLnWtByLwDefault;
  double linetypeScale = 1.0;
  double thick = 0.0;
  void setColor(const Adesk::UInt16 color) override { colorIndex = color; }
  Adesk::UInt16 color() const override { return colorIndex; }
  void setTrueColor(const AcCmEntityColor& color) override { rgb = color; }
  AcCmEntityColor trueColor() const override { return rgb; }
  void setLayer(const AcDbObjectId id) override { layer = id; }
  AcDbObjectId layerId() const override { return layer; }
  void setLineType(const AcDbObjectId id) override { linetype = id; }
  AcDbObjectId lineTypeId() const override { return linetype; }
  void setSelectionMarker(const Adesk::LongPtr) override {}
  void setFillType(const AcGiFillType type) override { fill = type; }
  AcGiFillType fillType() const override { return fill; }
  void setLineWeight(const AcDb::LineWeight lw) override { weight = lw; }
  AcDb::LineWeight lineWeight() const override { return weight; }
  void setLineTypeScale(double scale) override { linetypeScale = scale; }
  double lineTypeScale() const override { return linetypeScale; }
  void setThickness(double thickness) override { thick = thickness; }
  double thickness() const override { return thick; }
};

// db is the pointer handed to drawnExtents or drawnEdges; it is not owned here and may be null.
class ContextImp : public AcGiContext {
 public:
  AcDbDatabase* db = nullptr;
  Adesk::Boolean isPsOut() const override { return false; }
  Adesk::Boolean isPlotGeneration() const override { return false; }
  AcDbDatabase* database() const override { return db; }
  bool isBoundaryClipping() const override { return false; }
};

// Finds the centre and unit normal of the circle through three points. With a = (0, 0, 0), b = (2,
// 0, 0) and c = (0, 2, 0), n is (0, 0, 4) and n2 is 16; the two products add up to (32, 32, 0),
// and dividing by 32 gives the centre (1, 1, 0). The normal follows the order of the points: seen
// from its tip, a, b, c run counterclockwise.
bool circumcircle(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c, AcGePoint3d& center,
                  AcGeVector3d& normal) {
  const AcGeVector3d ab = b - a;
  const AcGeVector3d ac = c - a;
  const AcGeVector3d n = ab.crossProduct(ac);
  const double n2 = n.dotProduct(n);
  // A cross product shorter than 1e-12 means the points coincide or lie on one line. Dividing by
  // n2 would then be meaningless, so center and normal stay untouched.
  if (n2 < 1e-24) return false;
  center = a + (n.crossProduct(ab) * ac.dotProduct(ac) + ac.crossProduct(n) * ab.dotProduct(ab)) / (2.0 * n2);
  normal = n.normal();
  return true;
}

// Box, edges and stack are shared by a drawable and everything it nests. The drawing interface is
// const, hence the const_cast wherever the box grows. owner and traits point into the WorldDraw
// that holds this object; edges belongs to the caller, and null means only the box is wanted.
class Geometry : public AcGiWorldGeometry {
 public:
  Box box;
  std::vector<DrawnEdge>* edges = nullptr;  // also kept when set
  std::vector<AcGeMatrix3d> stack;
  AcGiWorldDraw* owner = nullptr;
  TraitsImp* traits = nullptr;
  int nesting = 0;

  AcGeMatrix3d current() const { return stack.empty() ? AcGeMatrix3d::kIdentity : stack.back(); }
  // Each entry is the full model-to-world matrix, so a pop needs no recomputing. The newest matrix
  // acts on a point first: a scale by 2 pushed over a translation by (10, 0, 0) takes (1, 0, 0) to
  // (12, 0, 0).
  void push(const AcGeMatrix3d& m) { stack.push_back(current() * m); }
  void add(const AcGePoint3d& p) const { const_cast<Box&>(box).add(current() * p); }
  Adesk::Boolean addAll(Adesk::UInt32 n, const AcGePoint3d* pts) const {
    for (Adesk::UInt32 i = 0; pts != nullptr && i < n; ++i) add(pts[i]);
    return false;
  }
  void edge(DrawnEdge::Kind kind, const AcGePoint3d& a, const AcGePoint3d& b) const {
    if (edges == nullptr) return;
    DrawnEdge e;
    e.kind = kind;
    e.a = current() * a;
    e.b = current() * b;
    edges->push_back(e);
  }
  // The segments of a chain of points, closed back to its start when asked.
  Adesk::Boolean chain(Adesk::UInt32 n, const AcGePoint3d* pts, bool closed) const {
    addAll(n, pts);
    if (edges == nullptr || pts == nullptr || n == 0) return false;
    // A lone point still leaves a trace among the edges, as a segment of zero length.
    if (n == 1) edge(DrawnEdge::kSegment, pts[0], pts[0]);
    for (Adesk::UInt32 i = 1; i < n; ++i) edge(DrawnEdge::kSegment, pts[i - 1], pts[i]);
    // Closing two points would only repeat their segment backwards, so it takes three or more: a
    // polygon of 4 points gives 4 segments, one of 2 points gives 1.
    if (closed && n > 2) edge(DrawnEdge::kSegment, pts[n - 1], pts[0]);
    return false;
  }
  // p(t) = c + u cos t + v sin t for t from t0 over sweep: the ends and,
  // per axis, the parameters where the coordinate turns (after the model
  // transform, which keeps the form).
  Adesk::Boolean conic(const AcGePoint3d& c, const AcGeVector3d& u0, const AcGeVector3d& v0, double t0,
                       double sweep) const {
    const AcGeMatrix3d m = current();
    // The centre is transformed as a point, u and v as vectors, so a translation reaches the
    // centre alone. Under an uneven scale a circle stays exact, but u and v may end up with
    // different lengths or no longer at right angles.
    const AcGePoint3d wc = m * c;
    const AcGeVector3d u = m * u0;
    const AcGeVector3d v = m * v0;
    // A backward arc is rewritten as the same arc run forward, since the range test below needs a
    // sweep that is not negative: t0 = 1 with sweep = -0.5 becomes t0 = 0.5 with sweep = 0.5. A
    // recorded edge then starts at what was the arc's end.
    if (sweep < 0) {
      t0 += sweep;
      sweep = -sweep;
    }
    sweep = std::min(sweep, kTwoPi);
    if (edges != nullptr) {
      DrawnEdge e;
      e.kind = DrawnEdge::kConic;
      e.centre = wc;
      e.u = u;
      e.v = v;
      e.start = t0;
      e.sweep = sweep;
      edges->push_back(e);
    }
    auto at = [&](double t) { const_cast<Box&>(box).add(wc + u * std::cos(t) + v * std::sin(t)); };
    at(t0);
    at(t0 + sweep);
    const double us[3] = {u.x, u.y, u.z};
    const double vs[3] = {v.x, v.y, v.z};
    for (int i = 0; i < 3; ++i) {
      // The coordinate is constant along this axis, as z is for a circle in the XY plane, so it
      // has no turning point to look for.
      if (us[i] == 0.0 && vs[i] == 0.0) continue;
      // On one axis the slope is zero at atan2(v, u) and at every half turn from there. For a full
      // circle with u = (2, 0, 0) and v = (0, 2, 0), x turns at 0 and pi, y at pi/2 and 3pi/2, and
      // the box reaches 2 from the centre on each side.
      const double base = std::atan2(vs[i], us[i]);
      // atan2 answers between -pi and pi, while t0 may have become negative above, so candidates
      // on both sides of base are tried and the range test picks those on the arc.
      for (int k = -2; k <= 3; ++k) {
        const double t = base + k * std::numbers::pi;
        if (t >= t0 && t <= t0 + sweep) at(t);
      }
    }
    return false;
  }
  // Puts a box measured in the text's own plane into space. The part of dir along the normal is
  // removed so that x lies in the plane; if nothing is left, an arbitrary direction in the plane
  // takes its place. The corners run around the rectangle, so chain records its outline and not
  // its diagonals.
  Adesk::Boolean textBox(const AcGePoint3d& pos, const AcGeVector3d& normal, const AcGeVector3d& dir,
                         const AcGePoint2d& min, const AcGePoint2d& max) const {
    const AcGeVector3d n = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
    AcGeVector3d x = dir - n * dir.dotProduct(n);
    x = x.isZeroLength() ? n.perpVector().normal() : x.normal();
    const AcGeVector3d y = n.crossProduct(x);
    const AcGePoint3d corners[4] = {pos + x * min.x + y * min.y, pos + x * max.x + y * min.y,
                                    pos + x * max.x + y * max.y, pos + x * min.x + y * max.y};
    return chain(4, corners, true);
  }

  void getModelToWorldTransform(AcGeMatrix3d& m) const override { m = current(); }
  void getWorldToModelTransform(AcGeMatrix3d& m) const override { m = current().inverse(); }
  Adesk::Boolean pushModelTransform(const AcGeVector3d& normal) override {
    // A zero normal pushes the identity instead of nothing, so that the caller's matching pop
    // removes this entry and not an outer one. The position, scale and orientation pushes keep the
    // same balance.
    push(normal.isZeroLength() ? AcGeMatrix3d::kIdentity : AcGeMatrix3d::planeToWorld(normal));
    return false;
  }
  Adesk::Boolean pushModelTransform(const AcGeMatrix3d& m) override {
    push(m);
    return false;
  }
  Adesk::Boolean popModelTransform() override {
    if (!stack.empty()) stack.pop_back();
    return false;
  }
  AcGeMatrix3d pushPositionTransform(AcGiPositionTransformBehavior b, const AcGePoint3d& offset) override {
    // Only a world position moves the geometry; every other behaviour leaves it where it is.
    const AcGeMatrix3d m = b == kAcGiWorldPosition ? AcGeMatrix3d::translation(offset - AcGePoint3d::kOrigin)
                                                   : AcGeMatrix3d::kIdentity;
    push(m);
    return m;
  }
  AcGeMatrix3d pushPositionTransform(AcGiPositionTransformBehavior b, const AcGePoint2d& offset) override {
    return pushPositionTransform(b, AcGePoint3d(offset.x, offset.y, 0.0));
  }
  AcGeMatrix3d pushScaleTransform(AcGiScaleTransformBehavior b, const AcGePoint3d& e) override {
    AcGeMatrix3d m;
    // Only a world scale fills the diagonal; for other behaviours the matrix stays as constructed.
    if (b == kAcGiWorldScale) {
      m.entry[0][0] = e.x;
      m.entry[1][1] = e.y;
      m.entry[2][2] = e.z;
    }
    push(m);
    return m;
  }
  AcGeMatrix3d pushScaleTransform(AcGiScaleTransformBehavior b, const AcGePoint2d& e) override {
    return pushScaleTransform(b, AcGePoint3d(e.x, e.y, 1.0));
  }
  AcGeMatrix3d pushOrientationTransform(AcGiOrientationTransformBehavior) override {
    push(AcGeMatrix3d::kIdentity);
    return AcGeMatrix3d::kIdentity;
  }

  Adesk::Boolean circle(const AcGePoint3d& c, const double r, const AcGeVector3d& normal) const override {
    const AcGeVector3d n = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
    const AcGeVector3d x = n.perpVector().normal();
    return conic(c, x * r, n.crossProduct(x) * r, 0.0, kTwoPi);
  }
  Adesk::Boolean circle(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) const override {
    AcGePoint3d c;
    AcGeVector3d n;
    if (!circumcircle(p1, p2, p3, c, n)) return addAll(1, &p1);
    // u already has the radius as its length and n is a unit vector at right angles to it, so the
    // cross product has that length too.
    const AcGeVector3d u = p1 - c;
    return conic(c, u, n.crossProduct(u), 0.0, kTwoPi);
  }
  Adesk::Boolean circularArc(const AcGePoint3d& c, const double r, const AcGeVector3d& normal,
                             const AcGeVector3d& start, const double sweep, const AcGiArcType type) const override {
    const AcGeVector3d n = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
    AcGeVector3d x = start - n * start.dotProduct(n);
    // start gives only a direction, the size comes from r. An arc with no direction in its plane,
    // or with a radius that is zero, negative or NaN, draws nothing.
    if (x.isZeroLength() || !(r > 0.0)) return false;
    x = x.normal();
    conic(c, x * r, n.crossProduct(x) * r, 0.0, sweep);
    // A sector reaches to its centre, which can lie outside the box of the arc alone.
    if (type == kAcGiArcSector) add(c);
    return false;
  }
  Adesk::Boolean circularArc(const AcGePoint3d& s, const AcGePoint3d& m, const AcGePoint3d& e,
                             const AcGiArcType type) const override {
    AcGePoint3d c;
    AcGeVector3d n;
    if (!circumcircle(s, m, e, c, n)) {
      const AcGePoint3d pts[2] = {s, e};
      return addAll(2, pts);
    }
    const AcGeVector3d u = s - c;
    // The normal follows the order s, m, e, so the angle from s to e about it passes through m.
    // From (1, 0) over (0, 1) to (-1, 0) the normal is +Z and the sweep pi; with m at (0, -1) the
    // normal is -Z, and the same sweep runs through the lower half.
    double sweep = u.angleTo(e - c, n);
    if (sweep <= 0.0) sweep += kTwoPi;
    conic(c, u, n.crossProduct(u), 0.0, sweep);
    if (type == kAcGiArcSector) add(c);
    return false;
  }
  Adesk::Boolean polyline(const Adesk::UInt32 n, const AcGePoint3d* pts, const AcGeVector3d*,
                          Adesk::LongPtr) const override {
    return chain(n, pts, false);
  }
  Adesk::Boolean polyline(const AcGiPolyline& pl) const override { return chain(pl.points(), pl.vertexList(), false); }
  Adesk::Boolean polyPolyline(Adesk::UInt32 count, const AcGiPolyline* pls) const override {
    for (Adesk::UInt32 i = 0; pls != nullptr && i < count; ++i) polyline(pls[i]);
    return false;
  }
  Adesk::Boolean polygon(const Adesk::UInt32 n, const AcGePoint3d* pts) const override { return chain(n, pts, true); }
  // Each entry i has one outline of numPoints[i] points, drawn once at each of its numPositions[i]
  // positions. With numPositions {2, 1} and numPoints {4, 3}, points 0 to 3 are drawn at positions
  // 0 and 1, then points 4 to 6 at position 2. Hence positionAt moves with every copy, pointAt
  // only once per entry. Without positions the outlines stay where they are.
  Adesk::Boolean polyPolygon(const Adesk::UInt32 numIndices, const Adesk::UInt32* numPositions,
                             const AcGePoint3d* positions, const Adesk::UInt32* numPoints, const AcGePoint3d* points,
                             const AcCmEntityColor*, const AcGiLineType*, const AcCmEntityColor*,
                             const AcCmTransparency*) const override {
    if (numPositions == nullptr || numPoints == nullptr || points == nullptr) return false;
    Adesk::UInt32 pointAt = 0;
    Adesk::UInt32 positionAt = 0;
    for (Adesk::UInt32 i = 0; i < numIndices; ++i) {
      for (Adesk::UInt32 k = 0; k < numPositions[i]; ++k, ++positionAt) {
        const AcGeVector3d offset = positions ? positions[positionAt] - AcGePoint3d::kOrigin : AcGeVector3d(0, 0, 0);
        std::vector<AcGePoint3d> ring;
        for (Adesk::UInt32 j = 0; j < numPoints[i]; ++j) ring.push_back(points[pointAt + j] + offset);
        chain(static_cast<Adesk::UInt32>(ring.size()), ring.data(), true);
      }
      pointAt += numPoints[i];
    }
    return false;
  }
  // Vertices are stored row by row. Each one is joined to its right and its lower neighbour where
  // there is one, so no edge is recorded twice: 2 rows of 3 vertices give 4 edges along the rows
  // and 3 across, 7 in all.
  Adesk::Boolean mesh(const Adesk::UInt32 rows, const Adesk::UInt32 cols, const AcGePoint3d* v, const AcGiEdgeData*,
                      const AcGiFaceData*, const AcGiVertexData*, const bool) const override {
    addAll(rows * cols, v);
    for (Adesk::UInt32 r = 0; edges != nullptr && v != nullptr && r < rows; ++r)
      for (Adesk::UInt32 c = 0; c < cols; ++c) {
        if (c + 1 < cols) edge(DrawnEdge::kSegment, v[r * cols + c], v[r * cols + c + 1]);
        if (r + 1 < rows) edge(DrawnEdge::kSegment, v[r * cols + c], v[(r + 1) * cols + c]);
      }
    return false;
  }
  // Face lists: a count n then n vertex indexes (negative for a hole) per face.
  Adesk::Boolean shell(const Adesk::UInt32 nv, const AcGePoint3d* v, const Adesk::UInt32 listSize,
                       const Adesk::Int32* faces, const AcGiEdgeData*, const AcGiFaceData*, const AcGiVertexData*,
                       const struct resbuf*, const bool) const override {
    // Every vertex counts for the box, even one that no face uses; the face list matters only for
    // the edges.
    addAll(nv, v);
    if (edges == nullptr || v == nullptr || faces == nullptr) return false;
    for (Adesk::UInt32 at = 0; at < listSize;) {
      const Adesk::UInt32 count = static_cast<Adesk::UInt32>(std::abs(faces[at]));
      // Ends the walk at a zero count or at a face that would run past the list. In a list of 5
      // entries a face starting at 0 may have 4 indexes, as 0 + 4 is still below 5.
      if (count == 0 || at + count >= listSize) break;
      std::vector<AcGePoint3d> ring;
      for (Adesk::UInt32 k = 1; k <= count; ++k) {
        const Adesk::Int32 index = faces[at + k];
        // A bad index ends the call, but the faces before it stay recorded.
        if (index < 0 || static_cast<Adesk::UInt32>(index) >= nv) return false;
        ring.push_back(v[index]);
      }
      chain(static_cast<Adesk::UInt32>(ring.size()), ring.data(), true);
      at += count + 1;
    }
    return false;
  }
  Adesk::Boolean text(const AcGePoint3d& pos, const AcGeVector3d& n, const AcGeVector3d& dir, const double height,
                      const double width, const double, const ACHAR* msg) const override {
    AcGePoint2d min;
    AcGePoint2d max;
    // The qualified name is needed, because a plain textBox would find the member above. The whole
    // string is measured, with control sequences resolved and tracking fixed at 1.0.
    vlt::gi::textBox(msg, -1, false, true, height, width, 1.0, min, max);
    return textBox(pos, n, dir, min, max);
  }
  Adesk::Boolean text(const AcGePoint3d& pos, const AcGeVector3d& n, const AcGeVector3d& dir, const ACHAR* msg,
                      const Adesk::Int32 length, const Adesk::Boolean raw,
                      const AcGiTextStyle& style) const override {
    AcGePoint2d min;
    AcGePoint2d max;
    style.extentsBox(msg, true, length, raw, min, max);
    return textBox(pos, n, dir, min, max);
  }
  // An endless line has no finite box, so it appears among the edges only; if nothing else is
  // drawn, drawnExtents returns false. Two equal points give no direction and are skipped.
  Adesk::Boolean xline(const AcGePoint3d& a, const AcGePoint3d& b) const override {
    if (!a.isEqualTo(b)) edge(DrawnEdge::kLine, a, b);
    return false;
  }
  // Only the base goes into the box, and it does so even when both points are equal and no edge is
  // recorded.
  Adesk::Boolean ray(const AcGePoint3d& base, const AcGePoint3d& through) const override {
    if (!base.isEqualTo(through)) edge(DrawnEdge::kRay, base, through);
    return addAll(1, &base);
  }
  // The polyline's segments in world coordinates, under the model transform.
  Adesk::Boolean pline(const AcDbPolyline& pl, Adesk::UInt32 from, Adesk::UInt32 count) const override {
    if (plineSegments() == nullptr) return false;
    std::vector<DrawnEdge> pieces;
    // The pieces must go through conic and chain instead of straight into edges, because those two
    // apply the current transform and also grow the box.
    plineSegments()(pl, from, count, pieces);
    for (const DrawnEdge& e : pieces) {
      if (e.kind == DrawnEdge::kConic) {
        conic(e.centre, e.u, e.v, e.start, e.sweep);
      } else {
        const AcGePoint3d ends[2] = {e.a, e.b};
        chain(2, ends, false);
      }
    }
    return false;
  }
  // Draws a nested drawable into this same geometry, under whatever transform is current. The
  // depth limit ends a drawable that contains itself: 65 nested levels are entered and the next is
  // refused.
  Adesk::Boolean draw(AcGiDrawable* drawable) const override {
    if (drawable == nullptr || nesting > 64 || owner == nullptr) return false;
    auto* self = const_cast<Geometry*>(this);
    // The child writes to the shared traits, so the parent's are copied here and put back
    // afterwards; otherwise the child's colour or layer would carry over to what the parent draws
    // next.
    const TraitsImp saved = *traits;
    ++self->nesting;
    const Adesk::UInt32 flags = drawable->setAttributes(traits);
    if ((flags & AcGiDrawable::kDrawableIsInvisible) == 0) drawable->worldDraw(owner);
    --self->nesting;
    *traits = saved;
    return false;
  }
  Adesk::Boolean image(const AcGiImageBGRA32&, const AcGePoint3d& position, const AcGeVector3d& u,
                       const AcGeVector3d& v, TransparencyMode) const override {
    const AcGePoint3d corners[4] = {position, position + u, position + u + v, position + v};
    return addAll(4, corners);
  }
  // The dots lie on one line, so the two end dots settle the box: 5 dots with a step of (2, 0, 0)
  // reach from start to start + (8, 0, 0).
  Adesk::Boolean rowOfDots(int count, const AcGePoint3d& start, const AcGeVector3d& step) const override {
    if (count <= 0) return false;
    add(start);
    add(start + step * (count - 1));
    return false;
  }
  Adesk::Boolean ellipticalArc(const AcGePoint3d& c, const AcGeVector3d& normal, double major, double minor,
                               double start, double end, double tilt, AcGiArcType type) const override {
    const AcGeVector3d n = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
    AcGeVector3d x = n.perpVector().normal();
    x.rotateBy(tilt, n);
    double sweep = end - start;
    // An end at or before the start wraps around: from 3pi/2 to pi/2 the difference is -pi and the
    // sweep becomes pi. Equal values give the full ellipse.
    if (sweep <= 0.0) sweep += kTwoPi;
    conic(c, x * major, n.crossProduct(x) * minor, start, sweep);
    if (type == kAcGiArcSector) add(c);
    return false;
  }
  // Clipping is ignored, so geometry beyond a clip boundary is measured as well.
  Adesk::Boolean pushClipBoundary(AcGiClipBoundary*) override { return false; }
  void popClipBoundary() override {}
  // The points are in world coordinates already. They go straight to the box, since add would
  // apply the model transform to them.
  Adesk::Boolean worldLine(const AcGePoint3d pts[2]) override {
    box.add(pts[0]);
    box.add(pts[1]);
    if (edges != nullptr) {
      DrawnEdge e;
      e.a = pts[0];
      e.b = pts[1];
      edges->push_back(e);
    }
    return false;
  }
  void setExtents(AcGePoint3d* extents) const override {
    if (extents == nullptr) return;
    add(extents[0]);
    add(extents[1]);
  }
};

// Ties the geometry, traits and context of one measurement together. geom keeps pointers to this
// object and to its traits, so a copy would still point at the original; build it where it is
// used. Deviation and isoline count are constants, which keeps the result independent of any view.
class WorldDraw : public AcGiWorldDraw {
 public:
  Geometry geom;
  TraitsImp traits;
  ContextImp ctx;
  WorldDraw() {
    geom.owner = this;
    geom.traits = &traits;
  }
  AcGiRegenType regenType() const override { return kAcGiStandardDisplay; }
  Adesk::Boolean regenAbort() const override { return false; }
  AcGiSubEntityTraits& subEntityTraits() const override { return const_cast<TraitsImp&>(traits); }
  AcGiGeometry* rawGeometry() const override { return const_cast<Geometry*>(&geom); }
  Adesk::Boolean isDragging() const override { return false; }
  AcGiContext* context() override { return &ctx; }
  double deviation(const AcGiDeviationType, const AcGePoint3d&) const override { return 0.01; }
  Adesk::UInt32 numberOfIsolines() const override { return 4; }
  AcGiWorldGeometry& geometry() const override { return const_cast<Geometry&>(geom); }
};

}  // namespace

void setPlineSegments(PlineSegments segments) { plineSegments() = segments; }

// The list is cleared first, even for a null drawable, so old edges never survive. False means no
// edge was recorded, which can happen although something was drawn: an image, for example, adds
// only to the box.
bool drawnEdges(AcGiDrawable* drawable, std::vector<DrawnEdge>& edges, AcDbDatabase* database) {
  edges.clear();
  if (drawable == nullptr) return false;
  WorldDraw wd;
  wd.ctx.db = database;
  wd.geom.edges = &edges;
  drawable->setAttributes(&wd.traits);
  drawable->worldDraw(&wd);
  return !edges.empty();
}

// min and max are written only on success. False covers a null drawable and one that drew nothing
// with a finite extent.
bool drawnExtents(AcGiDrawable* drawable, AcGePoint3d& min, AcGePoint3d& max, AcDbDatabase* database) {
  if (drawable == nullptr) return false;
  WorldDraw wd;
  wd.ctx.db = database;
  drawable->setAttributes(&wd.traits);
  drawable->worldDraw(&wd);
  if (wd.geom.box.empty) return false;
  min = wd.geom.box.min;
  max = wd.geom.box.max;
  return true;
}

}  // namespace vlt::gi
