// The support symbols: the record upgrade, the mask completions and
// filters, the axis rule, and the spatial, planar and reaction-arrow
// symbols of one group of the mask; the fixation code is fixationtext.cpp's.
#include "vltfemodel/supportsymbol.h"

#include "symbols/symbolgeometry.h"

#include <cstdlib>

namespace {

using namespace vlt::fe::symbols;

// The base corners are numbered row by row, not round the edge, so the closing face reads 1, 0, 2,
// 3. The pyramid has its apex at 4, the wedge its ridge from 4 to 5. New corner orders in
// spatialTranslation need new lists here.
constexpr int kPyramidFaces[] = {3, 0, 1, 4, 3, 1, 3, 4, 3, 3, 2, 4, 3, 2, 0, 4, 4, 1, 0, 2, 3};
constexpr int kWedgeFaces[] = {3, 2, 0, 4, 4, 3, 2, 4, 5, 3, 1, 3, 5, 4, 0, 1, 5, 4, 4, 1, 0, 2, 3};
constexpr int kBoxFaces[] = {4, 0, 1, 2, 3, 4, 0, 4, 5, 1, 4, 2, 1, 5, 6, 4, 3, 2, 6, 7, 4, 0, 3, 7, 4, 4, 5, 4, 7, 6};

// The eight-sided cylinder's face list.
struct CylinderFaces {
  // Eight side faces of 1 + 4 numbers and two caps of 1 + 8 make 58. Vertices 0 to 7 are one
  // circle and 8 to 15 the other; the last side wraps round as 7, 0, 8, 15. The first cap is
  // listed backwards so that the two caps face opposite ways.
  int list[8 * 5 + 2 * 9];
  CylinderFaces() {
    int at = 0;
    for (int i = 0; i < 8; ++i) {
      const int j = (i + 1) % 8;
      list[at++] = 4;
      list[at++] = i;
      list[at++] = j;
      list[at++] = j + 8;
      list[at++] = i + 8;
    }
    list[at++] = 8;
    for (int i = 7; i >= 0; --i) list[at++] = i;
    list[at++] = 8;
    for (int i = 8; i < 16; ++i) list[at++] = i;
  }
};
const CylinderFaces kCylinder;

// The cone of the reaction arrows: apex 0, circle 1..8.
struct ConeFaces {
  int list[8 * 4 + 9];
  ConeFaces() {
    int at = 0;
    for (int i = 1; i <= 8; ++i) {
      list[at++] = 3;
      list[at++] = 0;
      list[at++] = i;
      list[at++] = i == 8 ? 1 : i + 1;
    }
    list[at++] = 8;
    for (int i = 8; i >= 1; --i) list[at++] = i;
  }
};
const ConeFaces kCone;

template <std::size_t N>
constexpr int count(const int (&)[N]) {
  return static_cast<int>(N);
}

// Axis numbers 1..3, cyclic.
int nextAxis(int k) { return k % 3 + 1; }
int previousAxis(int k) { return k == 1 ? 3 : k - 1; }
// k counts from 1, as the axis numbers do: for the value 6 axis 1 is free and axes 2 and 3 are
// held.
bool bit(int value, int k) { return (value & (1 << (k - 1))) != 0; }
int bitCount(int value) { return (value & 1) + ((value >> 1) & 1) + ((value >> 2) & 1); }

// One group of the mask being drawn.
struct Group {
  tagLager& rec;
  Painter& paint;
  const P3* axes;  // the group's three axes
  int t;           // translations in bits 0..2, rotations in 3..5 (bit 6 for the first group)
  bool first;
  float s;
  P3 p;

  int translations() const { return t & 7; }
  int rotations() const { return (t >> 3) & 7; }
  P3 axis(int k) const { return axes[k - 1]; }
  // Without a gravity axis the third axis stands in. The result indexes the axes through axis(),
  // so it must lie in 1..3; drawSupportSymbol sees to that by zeroing a gravityAxis outside -3..3.
  int k0() const {
    const int g = std::abs(rec.gravityAxis);
    return g == 0 ? 3 : g;
  }
};

// The symbol axis of the group (signed, 1..3) by the axis rule.
int symbolAxis(const Group& g) {
  const int held = g.translations() != 0 ? g.translations() : g.rotations();
  int k = g.k0();
  int chosen = 0;
  // Starts at the gravity axis and steps down cyclically to the first held one. The third axis is
  // taken untested, since it is the one left when the other two are free: with gravity 3 and only
  // axis 1 held the walk goes 3, 2, 1.
  for (int step = 0; step < 3; ++step) {
    if (step == 2 || bit(held, k)) {
      chosen = k;
      break;
    }
    k = previousAxis(k);
  }
  int sign = g.rec.gravityAxis < 0 && g.first ? -1 : 1;
  const std::uint32_t options = g.rec.options;
  // A forced direction overrides both gravity's sign and the boxes, and positive wins when both
  // options are set.
  if ((options & kSupportPositive) != 0) return chosen;
  if ((options & kSupportNegative) != 0) return -chosen;
  if ((options & kSupportBoxesUnlessGravity) != 0 && sign * chosen == g.rec.gravityAxis) return sign * chosen;
  const P3 d = static_cast<float>(sign) * g.axis(chosen);
  // Each limit is compared with both corners, so the corners may come in either order. A point on
  // the boundary counts as inside.
  auto outside = [](P3 point, P3 lo, P3 hi) {
    return (point.x < lo.x && point.x < hi.x) || (point.x > lo.x && point.x > hi.x) ||
           (point.y < lo.y && point.y < hi.y) || (point.y > lo.y && point.y > hi.y) ||
           (point.z < lo.z && point.z < hi.z) || (point.z > lo.z && point.z > hi.z);
  };
  auto centre = [](P3 lo, P3 hi) { return 0.5f * (lo + hi); };
  if ((g.rec.flags & kSupportBox1Valid) != 0 && outside(g.p, g.rec.box1Min, g.rec.box1Max)) {
    // The symbol grows from p along d, so when d points towards the middle of the box the sign is
    // turned and the symbol stands on the far side.
    const P3 c = normalised(centre(g.rec.box1Min, g.rec.box1Max) - g.p);
    if (dot(c, d) > 0) sign = -sign;
  } else if ((g.rec.flags & kSupportBox2Valid) != 0 && outside(g.rec.box2Eye, g.rec.box2Min, g.rec.box2Max)) {
    // The second box is reached when the first is not valid or p is not outside it. Its direction
    // is in components along axes1, so it is turned into the drawing's axes before it is compared
    // with d.
    const P3 c = normalised(centre(g.rec.box2Min, g.rec.box2Max) - g.rec.box2Eye);
    const P3 cc = c.x * g.rec.axes1[0] + c.y * g.rec.axes1[1] + c.z * g.rec.axes1[2];
    if (dot(d, cc) > 0) sign = -sign;
  }
  return sign * chosen;
}

// The other two axes after k, cyclically.
void otherAxes(int k, int& u, int& w) {
  u = nextAxis(k);
  w = nextAxis(u);
}

void drawBox(Group& g, P3 base, P3 d, P3 u, P3 w, float du, float dw) {
  P3 v[8] = {base - du * u + dw * w, base + du * u + dw * w, base + du * u - dw * w, base - du * u - dw * w};
  for (int i = 0; i < 4; ++i) v[i + 4] = v[i] + d;
  g.paint.solid(8, v, count(kBoxFaces), kBoxFaces);
}

// The eight-sided cylinder along axis f, from c - half*f to c + half*f.
void drawCylinder(Group& g, P3 c, P3 f, P3 a, P3 b, float half, float radius) {
  P3 v[16];
  eightPointCircle(c - half * f, a, b, radius, v);
  eightPointCircle(c + half * f, a, b, radius, v + 8);
  g.paint.solid(16, v, count(kCylinder.list), kCylinder.list);
}

void cylinderAlong(Group& g, int f) {
  int a = 0;
  int b = 0;
  otherAxes(f, a, b);
  drawCylinder(g, g.p, g.axis(f), g.axis(a), g.axis(b), 0.25f * g.s, 0.1f * g.s);
}

// The thick bracket about axis r; the open side away from the base when
// the symbol direction d is perpendicular to r.
void bracket(Group& g, int r, int k, P3 d) {
  P3 q;
  P3 p;
  if (k != r) {
    q = d;
    // The axis numbers add up to 6, so the third is what remains: r = 1 and k = 3 give 2. This
    // holds just for two different axes, hence the test above.
    const int rest = 6 - r - k;
    p = g.axis(rest);
  } else {
    int a = 0;
    int b = 0;
    otherAxes(r, a, b);
    q = g.axis(b);
    p = g.axis(a);
  }
  const float s = g.s;
  // Three sides of a rectangle 0.75 s by 0.5 s around p, open towards -q. In both cases q and p
  // are the two axes other than r, so the bracket lies in the plane across the rotation axis.
  P3 pts[4] = {g.p - 0.375f * s * q + 0.25f * s * p, g.p + 0.375f * s * q + 0.25f * s * p,
               g.p + 0.375f * s * q - 0.25f * s * p, g.p - 0.375f * s * q - 0.25f * s * p};
  g.paint.thick(true);
  g.paint.lineColour();
  g.paint.polyline(4, pts);
  g.paint.thick(false);
}

// The rotation symbol of kind 1 (also kind 2's single bracket and cylinder).
void rotationSymbol(Group& g, int k, P3 d) {
  // The count of held rotations picks the shape: one gives a bracket about the held axis, two a
  // cylinder along the free one, like a hinge pin. Three give a cylinder with a bracket when no
  // translation is held, else a cube of side 0.5 s centred on p.
  const int r = g.rotations();
  const int n = bitCount(r);
  if (n == 1) {
    const int axis = bit(r, 1) ? 1 : (bit(r, 2) ? 2 : 3);
    bracket(g, axis, k, d);
  } else if (n == 2) {
    const int free = !bit(r, 1) ? 1 : (!bit(r, 2) ? 2 : 3);
    cylinderAlong(g, free);
  } else if (n == 3 && g.translations() == 0) {
    const int along = nextAxis(k);
    cylinderAlong(g, along);
    bracket(g, along, k, d);
  } else if (n == 3) {
    int a = 0;
    int b = 0;
    otherAxes(k, a, b);
    const float h = 0.25f * g.s;
    drawBox(g, g.p - h * d, 2.0f * h * d, g.axis(a), g.axis(b), h, h);
  }
}

void slidePair(Group& g, P3 centre, P3 along, P3 across) {
  const float s = g.s;
  for (float side : {0.6f, -0.6f}) {
    P3 pts[2] = {centre + side * s * across - 0.5f * s * along, centre + side * s * across + 0.5f * s * along};
    g.paint.polyline(2, pts);
  }
}

void spatialTranslation(Group& g, int k, P3 d) {
  const float s = g.s;
  int ui = 0;
  int wi = 0;
  otherAxes(k, ui, wi);
  const int r = g.rotations();
  const P3 base = g.p + s * d;
  // Two held rotations leave one free axis. Unless that is the symbol axis itself, the pyramid
  // becomes a wedge whose ridge runs along the free axis, so the hinge direction can be seen.
  const int freeRotation = bitCount(r) == 2 ? (!bit(r, 1) ? 1 : (!bit(r, 2) ? 2 : 3)) : 0;
  const bool wedge = freeRotation != 0 && freeRotation != k;
  int first = ui;
  int second = wi;
  if (wedge) {
    const int f = freeRotation;
    const int gi = 6 - k - f;
    const P3 fv = g.axis(f);
    const P3 gv = g.axis(gi);
    P3 v[6] = {base - 0.5f * s * gv + 0.5f * s * fv, base - 0.5f * s * gv - 0.5f * s * fv,
               base + 0.5f * s * gv + 0.5f * s * fv, base + 0.5f * s * gv - 0.5f * s * fv, g.p + 0.25f * s * fv,
               g.p - 0.25f * s * fv};
    g.paint.solid(6, v, count(kWedgeFaces), kWedgeFaces);
    first = f;
    second = gi;
  } else {
    const P3 u = g.axis(ui);
    const P3 w = g.axis(wi);
    P3 v[5] = {base - 0.5f * s * u + 0.5f * s * w, base + 0.5f * s * u + 0.5f * s * w,
               base - 0.5f * s * u - 0.5f * s * w, base + 0.5f * s * u - 0.5f * s * w, g.p};
    g.paint.solid(5, v, count(kPyramidFaces), kPyramidFaces);
  }
  // A free translation across the symbol axis is shown by a pair of lines running along it, 0.2 s
  // beyond the base. With only the symbol axis held both pairs are drawn; with all three held
  // there are none.
  const bool slideFirst = !bit(g.translations(), first);
  const bool slideSecond = !bit(g.translations(), second);
  if (!slideFirst && !slideSecond) return;
  const P3 centre = g.p + 1.2f * s * d;
  g.paint.lineColour();
  g.paint.thick(true);
  if (slideFirst) slidePair(g, centre, g.axis(first), g.axis(second));
  if (slideSecond) slidePair(g, centre, g.axis(second), g.axis(first));
  g.paint.thick(false);
}

void spatialGroup(Group& g) {
  const int T = g.translations();
  const int R = g.rotations();
  const float s = g.s;
  if (T == 0 && R == 0) {
    if (!g.first || (g.t & 0x40) == 0) return;
    // Nothing is held but bit 6 is set, so a flat star of four lines marks the point. Its normal
    // is the axis after k0, which keeps the k0 axis in the star's plane.
    const int n = nextAxis(g.k0());
    int a = 0;
    int b = 0;
    otherAxes(n, a, b);
    const P3 u = g.axis(a);
    const P3 w = g.axis(b);
    const float h = 0.5f * s;
    g.paint.line(g.p - h * u, g.p + h * u);
    g.paint.line(g.p + h * w, g.p - h * w);
    g.paint.line(g.p - h * u + h * w, g.p + h * u - h * w);
    g.paint.line(g.p - h * u - h * w, g.p + h * u + h * w);
    return;
  }
  const int signedAxis = symbolAxis(g);
  const int k = std::abs(signedAxis);
  const P3 d = static_cast<float>(signedAxis < 0 ? -1 : 1) * g.axis(k);
  if (T == 7 && R == 7) {
    int ui = 0;
    int wi = 0;
    otherAxes(k, ui, wi);
    drawBox(g, g.p, s * d, g.axis(ui), g.axis(wi), 0.5f * s, 0.5f * s);
    return;
  }
  if (T != 0) spatialTranslation(g, k, d);
  if (R != 0) rotationSymbol(g, k, d);
}

// Kind 2: the in-plane direction across d.
P3 across(P3 d) { return normalised(P3{-d.y, d.x, 0}); }

void crossedSquare(Group& g) {
  const float h = 0.5f * g.s;
  const P3 p = g.p;
  P3 outline[6] = {{p.x - h, p.y - h, p.z}, {p.x + h, p.y - h, p.z}, {p.x + h, p.y + h, p.z},
                   {p.x - h, p.y + h, p.z}, {p.x - h, p.y - h, p.z}, {p.x + h, p.y + h, p.z}};
  g.paint.lineColour();
  g.paint.polyline(6, outline);
  P3 diagonal[2] = {{p.x + h, p.y - h, p.z}, {p.x - h, p.y + h, p.z}};
  g.paint.polyline(2, diagonal);
}

void planarGroup(Group& g) {
  const int T = g.translations();
  const int R = g.rotations();
  const float s = g.s;
  if (T != 0) {
    int signedAxis = symbolAxis(g);
    int k = std::abs(signedAxis);
    const int sign = signedAxis < 0 ? -1 : 1;
    // An axis with |z| above 0.99 is within about 8 degrees of the drawing's normal, where a
    // triangle along it would collapse. The test relies on axes of unit length.
    bool square = g.rec.gravityAxis != 0 && std::fabs(g.axis(g.k0()).z) > 0.99f && T == 7;
    if (!square && std::fabs(g.axis(k).z) > 0.99f) {
      bool found = false;
      // Tries the other two axes for one that is held and lies in the plane; the sign found for
      // the first axis is kept. With axes equal to the drawing's and k = 3, T = 5 moves on to axis
      // 1, while T = 4 finds none and gets the square.
      for (int step = 0; step < 2 && !found; ++step) {
        k = previousAxis(k);
        found = bit(T, k) && !(std::fabs(g.axis(k).z) > 0.99f);
      }
      square = !found;
    }
    if (square) {
      crossedSquare(g);
    } else {
      const P3 d = static_cast<float>(sign) * g.axis(k);
      const P3 v = across(d);
      const P3 b1 = g.p + s * d + 0.5f * s * v;
      const P3 b2 = g.p + s * d - 0.5f * s * v;
      g.paint.lineColour();
      // A partly held point gets a closed triangle with one slide line below it; a fully held one
      // gets five hatch strokes along the base instead, from 0.5 s on one side to 0.5 s on the
      // other.
      if (T != 7) {
        P3 triangle[4] = {g.p, b1, b2, g.p};
        g.paint.polyline(4, triangle);
        P3 slide[2] = {g.p + 1.2f * s * d + 0.5f * s * v, g.p + 1.2f * s * d - 0.5f * s * v};
        g.paint.polyline(2, slide);
      } else {
        P3 sides[3] = {b1, g.p, b2};
        g.paint.polyline(3, sides);
        P3 base[2] = {b1, b2};
        g.paint.polyline(2, base);
        const P3 turned = normalised(P3{-d.y, d.x, 0});
        for (int j = 2; j >= -2; --j) {
          const P3 from = g.p + s * d + (static_cast<float>(j) * 0.25f * s) * v;
          P3 hatch[2] = {from, from + 0.3f * s * d + 0.125f * s * turned};
          g.paint.polyline(2, hatch);
        }
      }
    }
  }
  if (R == 0) return;
  const int n = bitCount(R);
  const int signedAxis = symbolAxis(g);
  const int k = std::abs(signedAxis);
  const P3 d = static_cast<float>(signedAxis < 0 ? -1 : 1) * g.axis(k);
  if (n == 1) {
    const int axis = bit(R, 1) ? 1 : (bit(R, 2) ? 2 : 3);
    bracket(g, axis, k, d);
  } else if (R == 3) {
    cylinderAlong(g, 3);
  } else if (R == 5) {
    drawCylinder(g, g.p, g.axis(2), g.axis(2), g.axis(3), 0.25f * s, 0.1f * s);
  } else if (R == 6) {
    drawCylinder(g, g.p, g.axis(1), g.axis(2), g.axis(3), 0.1f * s, 0.01f * s);
  } else {
    // All three rotations are held: a rectangle 0.4 s square stands on p. It follows axis 2 when
    // that is the gravity axis and axis 1 otherwise, also for gravity 3, and a negative
    // gravityAxis turns it round.
    P3 e = std::abs(g.rec.gravityAxis) == 2 ? g.axis(2) : g.axis(1);
    if (g.rec.gravityAxis < 0) e = -e;
    const P3 v = across(e);
    const P3 tip = g.p + 0.4f * s * e;
    P3 rect[5] = {g.p + 0.2f * s * v, tip + 0.2f * s * v, tip - 0.2f * s * v, g.p - 0.2f * s * v,
                  g.p + 0.2f * s * v};
    g.paint.lineColour();
    g.paint.polyline(5, rect);
  }
}

void cone(Group& g, P3 apex, P3 baseCentre, P3 a, P3 b) {
  P3 v[9];
  v[0] = apex;
  eightPointCircle(baseCentre, a, b, 0.1f * g.s, v + 1);
  g.paint.solid(9, v, count(kCone.list), kCone.list);
}

void arrowTraits(Group& g) {
  if (g.paint.quiet()) return;
  g.paint.draw().setLineColor(g.paint.colour());
  g.paint.draw().setFillareaStyle(1);
  g.paint.draw().setFillareaColor(g.paint.colour());
}

void arrowGroup(Group& g, bool negative) {
  const float s = g.s;
  for (int i = 1; i <= 3; ++i) {
    int a = 0;
    int b = 0;
    otherAxes(i, a, b);
    const P3 dir = static_cast<float>(negative ? -1 : 1) * g.axis(i);
    const P3 ua = g.axis(a);
    const P3 ub = g.axis(b);
    const bool translation = bit(g.translations(), i);
    if (translation) {
      arrowTraits(g);
      P3 shaft[2] = {g.p, g.p + s * dir};
      g.paint.polyline(2, shaft);
      // The cone's apex is at p and its base further out, so the arrow points at the node
      // whichever way dir goes.
      cone(g, g.p, g.p + 0.2f * s * dir, ua, ub);
    }
    if (bit(g.rotations(), i)) {
      arrowTraits(g);
      // A rotation arrow on an axis that also has a translation arrow starts at that arrow's tail,
      // so the two do not cover each other and together reach 2 s. Its second cone, behind the
      // first, tells it from a translation.
      const P3 start = translation ? g.p + s * dir : g.p;
      P3 shaft[2] = {start, start + s * dir};
      g.paint.polyline(2, shaft);
      cone(g, start, start + 0.2f * s * dir, ua, ub);
      cone(g, start + 0.2f * s * dir, start + 0.4f * s * dir, ua, ub);
    }
  }
}

// bits: the group's bits in the six-bit layout (and bit 6).
int filtered(int bits, const tagLager& rec) {
  // With showPartial 0 a group survives only if all three translations are held and at least one
  // rotation is free: 0x0F stays, 0x03 and 0x3F become 0. With showRotations 0 the 0x0F is then
  // cut to 7. Bit 6 passes through both.
  int six = bits & 0x3F;
  if (rec.showPartial == 0 && (six == 0x3F || (six & 7) != 7)) six = 0;
  if (rec.showRotations == 0 && (six & 0x38) != 0) six &= 7;
  return (bits & 0x40) | six;
}

// Answers a changed copy; rec.mask stays as given. Bits 0..2 and 3..5 are the first group's
// translations and rotations, 7..9 and 10..12 the second's.
int processedMask(const tagLager& rec) {
  int m = rec.mask;
  auto has = [&](int b) { return (m & (1 << b)) != 0; };
  auto set = [&](int b) { m |= 1 << b; };
  // In a plane or plate system some directions do not exist, so they count as held once the
  // existing ones are. Plane: 0x23, axes 1 and 2 with rotation 3, becomes 0x3F. Plate: 0x1C, axis
  // 3 with rotations 1 and 2, becomes 0x3F too. The plane option wins if both are set.
  if ((rec.options & kSupportPlaneSystem) != 0) {
    if (has(5)) set(3), set(4);
    if (has(0) && has(1)) set(2);
    if (has(12)) set(10), set(11);
    if (has(7) && has(8)) set(9);
  } else if ((rec.options & kSupportPlateSystem) != 0) {
    if (has(2)) set(0), set(1);
    if (has(3) && has(4)) set(5);
    if (has(9)) set(7), set(8);
    if (has(10) && has(11)) set(12);
  }
  if ((rec.options & kSupportMaskFilters) != 0) {
    // The filters look for complete patterns, so they must run after the completion above.
    const int firstGroup = filtered(m & 0x7F, rec);
    const int secondGroup = filtered((m >> 7) & 0x3F, rec) & 0x3F;
    m = (m & ~0x1FFF) | firstGroup | (secondGroup << 7);
  }
  return m;
}

// The fields of the stored version copied into a fresh record.
void upgrade(const tagLager& old, tagLager& fresh) {
  fresh.kind = old.kind;
  fresh.options = old.options;
  fresh.flags = old.flags;
  fresh.mask = old.mask;
  fresh.position = old.position;
  for (int i = 0; i < 3; ++i) {
    fresh.axes1[i] = old.axes1[i];
    fresh.axes2[i] = old.axes2[i];
  }
  fresh.gravityAxis = old.gravityAxis;
  fresh.size = old.size;
  fresh.box1Min = old.box1Min;
  fresh.box1Max = old.box1Max;
  fresh.box2Min = old.box2Min;
  fresh.box2Max = old.box2Max;
  fresh.box2Eye = old.box2Eye;
  for (int i = 0; i < 4; ++i) fresh.spare[i] = old.spare[i];
  // Older records lack these two fields, and the fresh record's defaults stay in place.
  if (old.version >= 2) fresh.userRef = old.userRef;
  if (old.version >= 3) fresh.userValue = old.userValue;
}

}  // namespace

void resetSupportRecord(tagLager* record) {
  if (record != nullptr) *record = tagLager{};
}

// Answers -1 for a null argument or an unknown kind and 0 otherwise. The mask is completed and
// filtered once, then its two groups are drawn in turn, each with its own axes. A current record
// is changed in place by the snapping and the gravityAxis correction.
int drawSupportSymbol(tagLager* record, CVltBaseDraw* draw) {
  if (record == nullptr || draw == nullptr) return -1;
  tagLager& rec = *record;
  const bool extents = (rec.flags & kSupportExtentsMode) != 0;
  if (rec.version < tagLager::kCurrentVersion) {
    tagLager fresh;
    upgrade(rec, fresh);
    // This goes one level deep, provided a new tagLager carries the current version by default.
    const int result = drawSupportSymbol(&fresh, draw);
    if (extents) {
      rec.extMin = fresh.extMin;
      rec.extMax = fresh.extMax;
    }
    return result;
  }
  // Set before the mask test, so an empty mask still answers a box, the single point of the
  // position.
  if (extents) rec.extMin = rec.extMax = rec.position;
  if (rec.mask == 0) return 0;
  if (rec.gravityAxis < -3 || rec.gravityAxis > 3) rec.gravityAxis = 0;
  snap(rec.position);
  for (int i = 0; i < 3; ++i) {
    snap(rec.axes1[i]);
    snap(rec.axes2[i]);
  }
  if ((rec.flags & kSupportBox1Valid) != 0) snap(rec.box1Min), snap(rec.box1Max);
  if ((rec.flags & kSupportBox2Valid) != 0) snap(rec.box2Min), snap(rec.box2Max);
  if ((rec.flags & kSupportSpareValid) != 0) {
    for (P3& v : rec.spare) snap(v);
  }
  const int m = processedMask(rec);
  const bool callerTraits = (rec.options & kSupportCallerTraits) != 0;
  if (!callerTraits) draw->setLineType(1);
  const int kind = rec.kind == 0 ? 1 : rec.kind;
  if (kind < 1 || kind > 4) return -1;
  // The text adds nothing to the box, which stays at the position.
  if (kind == 4) return extents ? 0 : buildFixationText(draw, m, &rec);
  Painter paint(*draw, extents, callerTraits, (rec.options & kSupportShadedSolids) != 0, rec.colour, rec.extMin,
                rec.extMax);
  // For kind 2 the stored mask is tested, not the processed one. A group that the filters emptied
  // still reaches planarGroup, which draws nothing when no bits are left.
  const bool secondGroup = kind == 2 ? (rec.mask & 0x1F80) != 0 : (m & 0x1F80) != 0;
  if ((m & 0x7F) != 0) {
    Group g{rec, paint, rec.axes1, m & 0x7F, true, rec.size, rec.position};
    if (kind == 1) spatialGroup(g);
    if (kind == 2) planarGroup(g);
    // Positive wins over negative, as in symbolAxis. The second group's arrows ignore both options
    // and follow the axes as they are.
    if (kind == 3) arrowGroup(g, (rec.options & kSupportPositive) == 0 && (rec.options & kSupportNegative) != 0);
  }
  if (secondGroup) {
    Group g{rec, paint, rec.axes2, (m >> 7) & 0x3F, false, rec.size, rec.position};
    if (kind == 1) spatialGroup(g);
    if (kind == 2) planarGroup(g);
    if (kind == 3) arrowGroup(g, false);
  }
  return 0;
}
