#pragma once
// The conventions the symbol routines share: single-precision vector
// arithmetic, snapping, normalising, the perpendicular frame, eight-point
// circles, and the painter that draws shapes through a back end or, in
// extents mode, only widens a box.
#include "vltloads/vltczeichne.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace vlt::fe::symbols {

using P3 = VLT_Point3d;

inline P3 operator+(P3 a, P3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline P3 operator-(P3 a, P3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline P3 operator-(P3 a) { return {-a.x, -a.y, -a.z}; }
inline P3 operator*(float f, P3 a) { return {f * a.x, f * a.y, f * a.z}; }
inline float dot(P3 a, P3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline P3 cross(P3 a, P3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float length(P3 a) { return std::sqrt(dot(a, a)); }

// A vector not longer than 1e-12 normalises to the zero vector.
inline P3 normalised(P3 a) {
  const float l = length(a);
  if (!(l > 1e-12f)) return {0, 0, 0};
  return (1.0f / l) * a;
}

// Components below 100 * 2^-23 in magnitude become exactly 0.
inline void snap(P3& a) {
  constexpr float kSnap = 1.1920929e-5f;
  for (float* c : {&a.x, &a.y, &a.z}) {
    if (std::fabs(*c) < kSnap) *c = 0.0f;
  }
}

// The first and second unit vectors of the frame of a direction.
inline void perpendicularFrame(P3 d, P3& e, P3& f) {
  e = d;
  if (std::fabs(d.x) < 1e-8f) {
    e.x = 1;
  } else if (std::fabs(d.y) > 1e-8f) {
    e.x = 0;
  } else {
    e.y = 1;
  }
  e = normalised(e);
  f = normalised(cross(e, d));
  e = normalised(cross(f, d));
}

// The eight points of a circle of radius r about c in the plane of the unit
// vectors a and b, in rotational order (the diagonal factor 0.7).
inline void eightPointCircle(P3 c, P3 a, P3 b, float r, P3 out[8]) {
  const float g = 0.7f * r;
  out[0] = c + r * a;
  out[1] = c + g * (a + b);
  out[2] = c + r * b;
  out[3] = c + g * (b - a);
  out[4] = c - r * a;
  out[5] = c - g * (a + b);
  out[6] = c - r * b;
  out[7] = c + g * (a - b);
}

// Draws through the back end, or widens the extents box.
class Painter {
 public:
  // `callerTraits`: the caller set colour, style, width and fill; `shaded`:
  // solids as filled shells.
  Painter(CVltBaseDraw& draw, bool extents, bool callerTraits, bool shaded, int colour, P3& extMin, P3& extMax)
      : draw_(draw), extents_(extents), callerTraits_(callerTraits), shaded_(shaded), colour_(colour),
        min_(extMin), max_(extMax) {}

  bool extents() const { return extents_; }
  bool callerTraits() const { return callerTraits_; }
  bool quiet() const { return extents_ || callerTraits_; }
  CVltBaseDraw& draw() { return draw_; }
  int colour() const { return colour_; }

  void widen(P3 p) {
    min_ = {std::fmin(min_.x, p.x), std::fmin(min_.y, p.y), std::fmin(min_.z, p.z)};
    max_ = {std::fmax(max_.x, p.x), std::fmax(max_.y, p.y), std::fmax(max_.z, p.z)};
  }

  void lineColour() {
    if (!quiet()) draw_.setLineColor(colour_);
  }
  void thick(bool on) {
    if (!quiet()) draw_.setLineWidth(on ? 3 : 1);
  }
  // An open polyline (its colour set first).
  void polyline(int n, P3* points) {
    if (extents_) {
      for (int i = 0; i < n; ++i) widen(points[i]);
      return;
    }
    draw_.Polyline(n, points);
  }
  void line(P3 a, P3 b) {
    P3 pts[2] = {a, b};
    lineColour();
    polyline(2, pts);
  }
  // A solid of `n` vertices and its face list: a filled shell or the edges
  // of its faces.
  void solid(int n, P3* vertices, int listLength, const int* faces) {
    if (extents_) {
      for (int i = 0; i < n; ++i) widen(vertices[i]);
      return;
    }
    if (shaded_) {
      if (!callerTraits_) {
        draw_.setFillareaStyle(1);
        draw_.setFillareaColor(colour_);
      }
      draw_.Shell(n, vertices, listLength, const_cast<int*>(faces));
      return;
    }
    lineColour();
    outlineFaces(n, vertices, listLength, faces);
  }

 private:
  // Each face as a closed polyline, face after face (no culling).
  void outlineFaces(int n, P3* vertices, int listLength, const int* faces) {
    for (int at = 0; at < listLength;) {
      const int count = faces[at];
      if (count < 1 || at + count >= listLength) break;
      P3 ring[17];
      int m = 0;
      for (int j = 1; j <= count && m < 16; ++j) {
        const int index = faces[at + j];
        if (index < 0 || index >= n) return;
        ring[m++] = vertices[index];
      }
      ring[m++] = ring[0];
      draw_.Polyline(m, ring);
      at += count + 1;
    }
  }

  CVltBaseDraw& draw_;
  bool extents_;
  bool callerTraits_;
  bool shaded_;
  int colour_;
  P3& min_;
  P3& max_;
};

}  // namespace vlt::fe::symbols
