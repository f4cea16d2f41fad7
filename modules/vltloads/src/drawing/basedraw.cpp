// What the older drawing interface does itself: the walks over a shell's
// faces and the circle of 36 chords.
#include "report.h"
#include "vltloads/vltczeichne.h"

#include <cmath>
#include <vector>

namespace {

struct Vec {
  float x, y, z;
};

Vec cross(const Vec& a, const Vec& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// A vector not longer than 1e-12 normalises to the zero vector.
Vec normalised(const Vec& v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  // Written as a negated comparison so that a length that is not a number also ends in the zero
  // vector.
  if (!(length > 1e-12f)) return {0.0f, 0.0f, 0.0f};
  return {v.x / length, v.y / length, v.z / length};
}

}  // namespace

// Measures nothing here and answers zero for both; either pointer may be null.
void CVltBaseDraw::inquireTextExtent(const char*, float* width, float* height) {
  if (width != nullptr) *width = 0.0f;
  if (height != nullptr) *height = 0.0f;
}

// The list is a run of faces, each a count followed by that many vertex indices. The result is the
// length of the leading part made of whole, valid faces: with 4 vertices, {3, 0, 1, 2, 3, 0, 2, 9}
// stops at index 9 and returns 4, keeping the first face.
int CVltBaseDraw::validFaceListLength(int vertexCount, int faceListLength, const int* faceList) {
  if (faceList == nullptr || faceListLength < 1) return 0;
  int i = 0;
  while (i < faceListLength) {
    const int n = faceList[i];
    if (n < 1) {
      VLT_REPORT("n >= 1").addValue(n, "n").addValue(i, "at");
      return i;
    }
    // Compared by subtraction, because i + n could overflow for a huge count.
    if (n > faceListLength - i - 1) {
      VLT_REPORT("i + n < faceListLength").addValue(n, "n").addValue(i, "at");
      return i;
    }
    for (int k = 1; k <= n; ++k) {
      const int index = faceList[i + k];
      if (index < 0 || index >= vertexCount) {
        VLT_REPORT("index >= 0 && index < vertexCount").addValue(index, "index").addValue(vertexCount,
                                                                                                "vertexCount");
        return i;
      }
    }
    i += n + 1;
  }
  return i;
}

namespace {

// Hands each face of a well-formed list, its vertices gathered in order, to
// `use`.
template <class Use>
void forEachFace(const VLT_Point3d* vertices, int length, const int* faceList, Use&& use) {
  // One buffer serves all faces and is refilled for each, so the callback may change it but must
  // not keep a pointer into it.
  std::vector<VLT_Point3d> face;
  for (int i = 0; i < length; i += faceList[i] + 1) {
    face.clear();
    for (int k = 1; k <= faceList[i]; ++k) face.push_back(vertices[faceList[i + k]]);
    use(face);
  }
}

}  // namespace

void CVltBaseDraw::fillFaces(int vertexCount, VLT_Point3d* vertices, int faceListLength, int* faceList) {
  forEachFace(vertices, validFaceListLength(vertexCount, faceListLength, faceList), faceList,
              [&](std::vector<VLT_Point3d>& face) { Fillarea(static_cast<int>(face.size()), face.data()); });
}

void CVltBaseDraw::outlineFaces(int vertexCount, VLT_Point3d* vertices, int faceListLength, int* faceList) {
  forEachFace(vertices, validFaceListLength(vertexCount, faceListLength, faceList), faceList,
              [&](std::vector<VLT_Point3d>& face) {
                // Closes the outline, so a face of 3 vertices is drawn with 4 points. front() is
                // valid because the checked list has no face with a count below 1.
                face.push_back(face.front());
                Polyline(static_cast<int>(face.size()), face.data());
              });
}

// The length of the axis is the radius and its direction the normal of the circle. A zero axis
// puts all the points on the centre.
void CVltBaseDraw::Circle(VLT_Point3d* centre, VLT_Point3d* axis) {
  if (centre == nullptr || axis == nullptr) return;
  const Vec a{axis->x, axis->y, axis->z};
  const float r = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
  // A direction off the axis, then the frame of the circle's plane.
  Vec w = a;
  // Changes one component so that w is no longer parallel to the axis, or the cross product below
  // would vanish: (0, 0, 2) gives (1, 0, 2), (3, 4, 0) gives (0, 4, 0) and (5, 0, 0) gives (5, 1,
  // 0).
  if (std::fabs(w.x) < 1e-8f) {
    w.x = 1.0f;
  } else if (std::fabs(w.y) > 1e-8f) {
    w.x = 0.0f;
  } else {
    w.y = 1.0f;
  }
  w = normalised(w);
  const Vec u = normalised(cross(w, a));
  const Vec v = normalised(cross(u, a));
  // Steps of 10 degrees: each point is the previous one rotated, so sine and cosine are needed
  // once. The 37th point lies 36 steps after the first and closes the circle up to rounding.
  const float theta = static_cast<float>(M_PI / 18.0);
  const float c = std::cos(theta), s = std::sin(theta);
  float pa = r, pb = 0.0f;
  VLT_Point3d points[37];
  for (int k = 0; k < 37; ++k) {
    const float na = pa * c + pb * s;
    const float nb = pb * c - pa * s;
    // Stored only after both new values are worked out, since each needs the old pair.
    pa = na;
    pb = nb;
    points[k] = {centre->x + pa * v.x + pb * u.x, centre->y + pa * v.y + pb * u.y, centre->z + pa * v.z + pb * u.z};
  }
  Polyline(37, points);
}
