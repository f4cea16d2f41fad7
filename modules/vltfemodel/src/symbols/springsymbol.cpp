// The spring and constraint symbols: the record upgrade, the coil, the
// spiral, the sphere and chain, the element-end releases and the bedding.
#include "vltfemodel/springsymbol.h"

#include "symbols/symbolgeometry.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

using namespace vlt::fe::symbols;

// The spiral (p, q) table: p multiplies the first vector, q the second.
constexpr float kSpiral[20][2] = {
    {-1.0f, 0.0f},      {-0.8125f, 0.5f},   {-0.5f, 0.8125f},  {0.0f, 0.875f},    {0.375f, 0.75f},
    {0.625f, 0.375f},   {0.75f, 0.0f},      {0.625f, -0.3125f}, {0.375f, -0.5625f}, {0.0f, -0.625f},
    {-0.3125f, -0.5f},  {-0.4375f, -0.3125f}, {-0.5f, 0.0f},   {-0.375f, 0.25f},  {-0.1875f, 0.3125f},
    {0.0f, 0.375f},     {0.1875f, 0.3125f}, {0.25f, 0.1875f},  {0.1875f, 0.0625f}, {0.0f, 0.0f},
};

// A face is a vertex count followed by that many indices into the six vertices built in
// endRelease: 0 and 1 are the tips, 2 to 5 go round the equator. The four triangles at tip 1 take
// the equator the other way round, so both halves wind alike seen from outside.
constexpr int kSpindleFaces[] = {3, 0, 2, 3, 3, 0, 3, 4, 3, 0, 4, 5, 3, 0, 5, 2,
                                 3, 1, 3, 2, 3, 1, 4, 3, 3, 1, 5, 4, 3, 1, 2, 5};
constexpr int kDiscFaces[] = {8, 0, 1, 2, 3, 4, 5, 6, 7};

// The chamfered cube: face (k, s) of axis k and side s holds four vertices
// at ±0.2 of the size along the other two axes; the faces, the twelve edges
// between neighbouring faces and the eight corners close it.
int cubeVertex(int axis, int side, int signA, int signB) {
  // Numbers the 24 vertices without gaps, four to a face, the positive side of an axis first. Axis
  // 1, side -1 and signs +1, -1 give (2 + 1) * 4 + 0 + 1 = 13. endRelease fills its vertices
  // through the same function, so the face list and the points stay in step.
  return (axis * 2 + (side > 0 ? 0 : 1)) * 4 + (signA > 0 ? 0 : 2) + (signB > 0 ? 0 : 1);
}
// The sign of the vertex of face `axis` along `other`.
struct CubeFaces {
  // 122 is the exact length: 6 faces and 12 edge strips of 1 + 4 numbers make 90, 8 corner
  // triangles of 1 + 3 make 32. put checks no bounds, so a further face needs a larger array.
  std::array<int, 122> list{};
  CubeFaces() {
    int at = 0;
    auto put = [&](std::initializer_list<int> face) {
      list[at++] = static_cast<int>(face.size());
      for (int v : face) list[at++] = v;
    };
    // The vertex of face (k, s) whose signs along the axes a and b (the
    // other two, in cyclic order) are given by axis.
    auto vertex = [](int k, int s, int sign[3]) {
      const int a = (k + 1) % 3;
      const int b = (k + 2) % 3;
      return cubeVertex(k, s, sign[a], sign[b]);
    };
    for (int k = 0; k < 3; ++k) {
      for (int s : {1, -1}) {
        const int base = cubeVertex(k, s, 1, 1);
        // The order +0, +2, +3, +1 changes one sign at a time and so walks round the square; 0, 1,
        // 2, 3 would cross its middle.
        put({base, base + 2, base + 3, base + 1});
      }
    }
    // Pairing axis k with its cyclic successor takes each pair of axes once, and the signs s and t
    // give the four edges of a pair. lo and hi differ in the sign along the third axis, the one
    // the edge runs along.
    for (int k = 0; k < 3; ++k) {
      const int m = (k + 1) % 3;
      const int third = (k + 2) % 3;
      for (int s : {1, -1}) {
        for (int t : {1, -1}) {
          int lo[3] = {0, 0, 0};
          int hi[3] = {0, 0, 0};
          lo[k] = hi[k] = s;
          lo[m] = hi[m] = t;
          lo[third] = -1;
          hi[third] = 1;
          put({vertex(k, s, lo), vertex(k, s, hi), vertex(m, t, hi), vertex(m, t, lo)});
        }
      }
    }
    for (int sx : {1, -1}) {
      for (int sy : {1, -1}) {
        for (int sz : {1, -1}) {
          int sign[3] = {sx, sy, sz};
          put({vertex(0, sx, sign), vertex(1, sy, sign), vertex(2, sz, sign)});
        }
      }
    }
  }
};
const CubeFaces kCube;

// A count from a float quotient: none when the quotient is not finite,
// else truncated and at most kSpringMaxCount.
std::optional<int> countOf(float quotient) {
  // A zero divisor gives infinity or NaN here, and the callers then leave out the parts they were
  // to count. The limits are tested before the cast because converting a float outside the range
  // of int is undefined.
  if (!std::isfinite(quotient)) return std::nullopt;
  if (quotient >= static_cast<float>(kSpringMaxCount)) return kSpringMaxCount;
  if (quotient <= -static_cast<float>(kSpringMaxCount)) return -kSpringMaxCount;
  return static_cast<int>(std::trunc(quotient));
}

struct Symbol {
  tagFeder& rec;
  CVltBaseDraw& draw;
  Painter& paint;

  bool callerTraits() const { return (rec.options & kSpringCallerTraits) != 0; }
  void colour() {
    if (!callerTraits()) draw.setLineColor(rec.colour);
  }

  // A coil of n turns from s with the turn vector t: 8n + 3 points.
  void coil(P3 s, P3 t, int n) {
    if (n < 1) return;
    // The radius is half the diameter, else a sixth of the length, else half of one turn's
    // advance, so a coil between two distinct points keeps its width when both sizes are zero.
    float r = rec.diameter / 2.0f;
    if (r == 0.0f) r = rec.length / 6.0f;
    if (r == 0.0f) r = length(t) / 2.0f;
    P3 e;
    P3 f;
    perpendicularFrame(normalised(t), e, f);
    const float g = 0.7f * r;
    const P3 offsets[8] = {r * e, g * (e + f), r * f, g * (f - e), -(r * e), -(g * (e + f)), -(r * f), g * (e - f)};
    // Three turns need 8 * 3 + 3 = 27 points, just what the fixed array holds, so the calls with n
    // = 3 need no allocation.
    const int count = 8 * n + 3;
    std::array<P3, 27> fixed;
    std::vector<P3> heap;
    P3* points = fixed.data();
    if (count > static_cast<int>(fixed.size())) {
      heap.resize(static_cast<std::size_t>(count));
      points = heap.data();
    }
    points[0] = s;
    // The points advance by an eighth of t while the offset steps round the circle. k runs one
    // past 8n so that the last turn closes at the offset it began with, r * e; the final point
    // then returns to the axis.
    for (int k = 1; k <= 8 * n + 1; ++k) points[k] = s + (static_cast<float>(k) / 8.0f) * t + offsets[(k - 1) % 8];
    points[count - 1] = s + static_cast<float>(n) * t;
    paint.polyline(count, points);
  }

  // The spiral: point j = origin + p_j u + q_j v.
  void spiral(P3 origin, P3 u, P3 v) {
    P3 points[20];
    for (int j = 0; j < 20; ++j) points[j] = origin + kSpiral[j][0] * u + kSpiral[j][1] * v;
    paint.polyline(20, points);
  }

  // A closed eight-point circle in the plane of the unit vectors a and b.
  void circle(P3 c, P3 a, P3 b, float r) {
    P3 points[9];
    eightPointCircle(c, a, b, r, points);
    points[8] = points[0];
    paint.polyline(9, points);
  }

  void coilBetween() {
    const P3 a = rec.pointA;
    const P3 b = rec.pointB;
    // The short coil sits midway between a and b along coilDirection, with a straight lead to each
    // point. The leads are drawn first, so they remain when no turn count can be formed below.
    if ((rec.options & kSpringShortCoil) != 0) {
      const P3 m = 0.5f * (a + b);
      const P3 h = (rec.coilLength / 2.0f) * rec.coilDirection;
      P3 lead1[2] = {a, m - h};
      P3 lead2[2] = {m + h, b};
      paint.polyline(2, lead1);
      paint.polyline(2, lead2);
      int n = 6;
      if (rec.length > 0.0f) {
        const std::optional<int> q = countOf(rec.coilLength / rec.length);
        if (!q) return;
        // The quotient is truncated before it is doubled: coilLength 5 and length 2 give 2, so 4
        // turns of 1.25. Comparing with half the limit first keeps the doubled count within
        // kSpringMaxCount.
        n = *q >= kSpringMaxCount / 2 ? kSpringMaxCount : 2 * *q;
      }
      if (n < 1) n = 1;
      coil(m - h, (rec.coilLength / static_cast<float>(n)) * rec.coilDirection, n);
      return;
    }
    int n = 6;
    if (rec.length != 0.0f) {
      // A turn takes about a third of the length: a distance of 10 with length 3 gives 10 turns.
      // Dividing b - a by the whole count then makes the coil end on b.
      const std::optional<int> q = countOf(length(b - a) / (rec.length / 3.0f));
      if (!q) return;
      n = *q;
    }
    if (n < 1) n = 1;
    coil(a, (1.0f / static_cast<float>(n)) * (b - a), n);
  }

  void sphere() {
    const P3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const bool local = (rec.flags & kSpringLocalAxesValid) != 0;
    for (int i = 0; i < 3; ++i) {
      P3 e;
      P3 f;
      if (local) {
        perpendicularFrame(normalised(rec.localAxes[i]), e, f);
      } else {
        e = axes[(i + 1) % 3];
        f = axes[(i + 2) % 3];
      }
      circle(rec.pointA, e, f, rec.length / 2.0f);
    }
  }

  void chain() {
    const P3 a = rec.pointA;
    const P3 b = rec.pointB;
    int n = 1;
    if (rec.length > 0.0f) {
      const std::optional<int> q = countOf(length(b - a) / rec.length);
      if (!q) return;
      n = *q < 1 ? 1 : *q;
    }
    const P3 step = (1.0f / static_cast<float>(n)) * (b - a);
    const P3 unit = normalised(step);
    P3 e;
    P3 f;
    perpendicularFrame(unit, e, f);
    // A link is 1.2 steps across, so neighbours overlap by 0.2 of a step. The step itself is
    // stretched to fill the span: a distance of 10 with length 3 gives 3 links at 3.33.
    const float r = 0.6f * length(step);
    // A link of normal e lies in the plane of the step and f.
    auto link = [&](P3 centre, bool normalE) { circle(centre, unit, normalE ? f : e, r); };
    if (n <= 40) {
      for (int i = 0; i < n; ++i) link(a + (static_cast<float>(i) + 0.5f) * step, i % 2 == 0);
      return;
    }
    // Above 40 links the work is bounded: 15 links at each end and one line for the rest. With 41
    // links the line runs from 15.5 to 25.5 steps.
    for (int i = 0; i < 15; ++i) link(a + (static_cast<float>(i) + 0.5f) * step, i % 2 == 0);
    for (int i = 0; i < 15; ++i) link(b - (static_cast<float>(i) + 0.5f) * step, i % 2 != 0);
    // The line lies between the links at both ends, so it cannot enlarge the box.
    if (!paint.extents()) {
      P3 between[2] = {a + 15.5f * step, b - 15.5f * step};
      paint.polyline(2, between);
    }
  }

  void nodeSpring() {
    colour();
    for (int i = 0; i < 3; ++i) {
      const P3 axis = rec.springAxes[i];
      // Rows 0 and 1 of springValues ask for the coil, row 2 for the spiral. The coil wins when
      // both are set, so an axis gets one symbol at most.
      if (rec.springValues[0][i] != 0.0f || rec.springValues[1][i] != 0.0f) {
        coil(rec.pointA, (rec.length / 3.0f) * normalised(axis), 3);
      } else if (rec.springValues[2][i] != 0.0f) {
        P3 e;
        P3 f;
        perpendicularFrame(normalised(axis), e, f);
        const float radius = rec.length / 2.0f;
        spiral(rec.pointA, radius * f, radius * e);
      }
    }
  }

  // The release symbol at one end; answers where the element's line ends.
  P3 endRelease(P3 end, P3 other, int mask, const P3 axes[3]) {
    if (mask == 0) return end;
    const float l = rec.length;
    const P3 u = normalised(other - end);
    const P3 x = axes[0];
    const P3 y = axes[1];
    const P3 z = axes[2];
    colour();
    if (mask == 16 || mask == 32) {
      P3 v[8];
      eightPointCircle(end, x, mask == 16 ? z : y, l, v);
      paint.solid(8, v, static_cast<int>(std::size(kDiscFaces)), kDiscFaces);
      return end + l * x;
    }
    // 48 is 16 and 32 together, and 56 adds 8. Masks from 128 up do not come out of upgrade's
    // packed form, which cuts both ends to seven bits.
    if (mask == 48 || mask == 56 || mask >= 128) {
      const P3 c = end + (l / 2.0f) * u;
      const P3 axis[3] = {x, y, z};
      P3 v[24];
      for (int k = 0; k < 3; ++k) {
        for (int s : {1, -1}) {
          for (int sa : {1, -1}) {
            for (int sb : {1, -1}) {
              // cubeVertex picks the slot, so the loop order is free, but the side axes must stay
              // (k + 1) % 3 and (k + 2) % 3 to match kCube.
              v[cubeVertex(k, s, sa, sb)] = c + (static_cast<float>(s) * l / 2.0f) * axis[k] +
                                            (0.2f * l * static_cast<float>(sa)) * axis[(k + 1) % 3] +
                                            (0.2f * l * static_cast<float>(sb)) * axis[(k + 2) % 3];
            }
          }
        }
      }
      paint.solid(24, v, static_cast<int>(kCube.list.size()), kCube.list.data());
      return end + l * u;
    }
    const P3 equator = end + (l / 2.0f) * u;
    P3 v[6] = {end, end + l * u, equator + (0.6f * l) * y, equator + (0.6f * l) * z, equator - (0.6f * l) * y,
               equator - (0.6f * l) * z};
    paint.solid(6, v, static_cast<int>(std::size(kSpindleFaces)), kSpindleFaces);
    return end + l * u;
  }

  void bedding() {
    const P3 a = rec.pointA;
    const P3 b = rec.pointB;
    int n = rec.beddingCount;
    P3 step;
    P3 station;
    if (n < 0) return;
    if (n != 0) {
      if (n > kSpringMaxCount) n = kSpringMaxCount;
      // The step divides by the stored count, not the limited one, so the spacing stays true when
      // n is cut. Four stations over a length of 8 get a step of 2 and stand at 1, 3, 5 and 7.
      step = (1.0f / static_cast<float>(rec.beddingCount)) * (b - a);
      station = a + 0.5f * step;
    } else {
      // With no count the spacing decides. A zero spacing draws nothing, and one longer than the
      // distance gives a single station.
      const std::optional<int> q = countOf(length(b - a) / rec.beddingSpacing);
      if (!q) return;
      n = *q < 1 ? 1 : *q;
      step = rec.beddingSpacing * normalised(b - a);
      station = 0.5f * (a + b - static_cast<float>(n) * step);
    }
    const float* c = rec.beddingValues;
    const float l = rec.length;
    P3 a1 = rec.springAxes[0];
    if (c[0] != 0.0f) a1 = normalised(a1);
    P3 along = rec.beddingDirection;
    const bool coilAlong = (rec.options & kSpringBeddingCoil) != 0;
    if (c[1] != 0.0f && coilAlong) along = normalised(along);
    const P3 a2 = (l / 2.0f) * normalised(rec.springAxes[1]);
    const P3 a3 = (l / 2.0f) * normalised(rec.springAxes[2]);
    constexpr float kStar[5][2] = {{0.0f, 1.0f}, {0.95f, 0.31f}, {0.59f, -0.81f}, {-0.59f, -0.81f}, {-0.95f, 0.31f}};
    for (int i = 0; i < n; ++i) {
      if (c[0] != 0.0f) {
        colour();
        coil(station, (l / 3.0f) * a1, 3);
      }
      if (c[1] != 0.0f) {
        colour();
        if (coilAlong) {
          coil(station, (l / 3.0f) * along, 3);
        } else {
          for (const auto& ray : kStar) {
            P3 pts[2] = {station, station + ray[0] * a3 + ray[1] * a2};
            paint.polyline(2, pts);
          }
        }
      }
      if (c[2] != 0.0f) {
        colour();
        spiral(station, a3, a2);
      }
      station = station + step;
    }
  }

  int run() {
    const P3 a = rec.pointA;
    const P3 b = rec.pointB;
    switch (rec.type) {
      case tagFeder::kCoil: colour(); coil(a, (rec.length / 3.0f) * normalised(rec.direction), 3); return 0;
      case tagFeder::kCoilBetween: colour(); coilBetween(); return 0;
      case tagFeder::kSpiral: {
        colour();
        P3 e;
        P3 f;
        perpendicularFrame(normalised(rec.direction), e, f);
        const float r = rec.length / 2.0f;
        spiral(a, r * f, r * e);
        return 0;
      }
      case tagFeder::kSpiralBetween: {
        colour();
        const P3 n = normalised(cross(b - a, rec.direction));
        // The spiral table starts at -1 times the first vector, so passing a - b makes the curve
        // begin at b and wind in to a.
        spiral(a, a - b, (rec.length / 2.0f) * n);
        return 0;
      }
      case tagFeder::kSphere: colour(); sphere(); return 0;
      case tagFeder::kChain: colour(); chain(); return 0;
      case tagFeder::kLink: {
        colour();
        if (!callerTraits()) draw.setLineType(2);
        P3 pts[2] = {a, b};
        paint.polyline(2, pts);
        return 0;
      }
      case tagFeder::kNodeSpring: nodeSpring(); return 0;
      case tagFeder::kEndReleases: {
        const P3* axesB = (rec.options & kSpringSecondEndAxes) != 0 ? rec.springAxesB : rec.springAxes;
        // The answers go back through the record and tell the caller where the element's own line
        // stops; an end whose mask is 0 keeps its point.
        rec.endPointA = endRelease(a, b, rec.endMaskA, rec.springAxes);
        rec.endPointB = endRelease(b, a, rec.endMaskB, axesB);
        return 0;
      }
      case tagFeder::kBedding: bedding(); return 0;
    }
    return -1;
  }
};

// The fields of the stored version copied into a fresh record.
void upgrade(const tagFeder& old, tagFeder& fresh) {
  fresh.type = old.type;
  fresh.options = old.options;
  fresh.flags = old.flags;
  fresh.pointA = old.pointA;
  fresh.pointB = old.pointB;
  fresh.direction = old.direction;
  fresh.length = old.length;
  fresh.diameter = old.diameter;
  for (int i = 0; i < 3; ++i) fresh.localAxes[i] = old.localAxes[i];
  if (old.version >= 2) {
    for (int i = 0; i < 3; ++i) {
      fresh.springAxes[i] = old.springAxes[i];
      for (int v = 0; v < 3; ++v) fresh.springValues[v][i] = old.springValues[v][i];
      fresh.beddingValues[i] = old.beddingValues[i];
    }
    fresh.endMask = old.endMask;
    fresh.beddingCount = old.beddingCount;
    fresh.beddingSpacing = old.beddingSpacing;
    fresh.beddingDirection = old.beddingDirection;
  }
  if (old.version >= 3) {
    for (int i = 0; i < 3; ++i) fresh.springAxesB[i] = old.springAxesB[i];
  }
  if (old.version >= 4) fresh.userRef = old.userRef;
  if (old.version >= 5) fresh.userValue = old.userValue;
  if (old.version >= 6) {
    fresh.endMaskA = old.endMaskA;
    fresh.endMaskB = old.endMaskB;
  } else {
    // Before version 6 both ends share one number, seven bits each: 2064 is 16 + (16 << 7) and
    // gives mask 16, a disc, at both ends.
    fresh.endMaskA = old.endMask & 0x7F;
    fresh.endMaskB = (old.endMask >> 7) & 0x7F;
  }
  if (old.version >= 7) {
    fresh.coilDirection = old.coilDirection;
    fresh.coilLength = old.coilLength;
  }
}

bool twoPoint(tagFeder::tagType type) {
  return type == tagFeder::kCoilBetween || type == tagFeder::kSpiralBetween || type == tagFeder::kChain ||
         type == tagFeder::kLink || type == tagFeder::kBedding;
}

}  // namespace

void resetFederRecord(tagFeder* record) {
  if (record != nullptr) *record = tagFeder{};
}

// Draws the record's symbol, or gathers its box in extents mode. Answers -1 for a null argument or
// an unknown type, else 0, also when a symbol had nothing to draw. A current record is changed in
// place: its vectors are snapped and the box or end points written.
int drawSpringSymbol(tagFeder* record, CVltBaseDraw* draw) {
  if (record == nullptr || draw == nullptr) return -1;
  tagFeder& rec = *record;
  const bool extents = (rec.flags & kSpringExtentsMode) != 0;
  if (rec.version < tagFeder::kCurrentVersion) {
    tagFeder fresh;
    upgrade(rec, fresh);
    // The second call takes the direct path because a new tagFeder carries the current version;
    // without that default it would call itself without end. The results are then copied back, the
    // end points just to records of version 2 or later.
    const int result = drawSpringSymbol(&fresh, draw);
    if (extents) {
      rec.extMin = fresh.extMin;
      rec.extMax = fresh.extMax;
    }
    if (rec.version >= 2) {
      rec.endPointA = fresh.endPointA;
      rec.endPointB = fresh.endPointB;
    }
    return result;
  }
  snap(rec.pointA);
  snap(rec.pointB);
  snap(rec.direction);
  if ((rec.flags & kSpringLocalAxesValid) != 0) {
    for (P3& v : rec.localAxes) snap(v);
  }
  for (P3& v : rec.springAxes) snap(v);
  snap(rec.beddingDirection);
  for (P3& v : rec.springAxesB) snap(v);
  const bool callerTraits = (rec.options & kSpringCallerTraits) != 0;
  if (extents) {
    // The box must start from a real point before anything widens it.
    rec.extMin = rec.extMax = rec.pointA;
  } else if (!callerTraits) {
    draw->setLineType(1);
  }
  // Type 8 draws shells whatever the option.
  const bool shaded = rec.type == tagFeder::kEndReleases || (rec.options & kSpringShadedSolids) != 0;
  Painter paint(*draw, extents, callerTraits, shaded, rec.colour, rec.extMin, rec.extMax);
  if (extents && twoPoint(rec.type)) paint.widen(rec.pointB);
  Symbol symbol{rec, *draw, paint};
  return symbol.run();
}
