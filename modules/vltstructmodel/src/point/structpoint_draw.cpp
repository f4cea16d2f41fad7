// The structural point draws nothing of its own; its mesh helpers draw the
// rings of points the editor application hands in.
#include "vltstructmodel/structpoint.h"

#include "vlt_assert/report.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"

// Reports its own drawing as done without drawing, and turns rings of points into meshes or
// outlines for others. The points come ring after ring, n + 1 to a ring for n sides. facetFaces
// builds the index list that worldDrawFacets gives to shell, while worldDrawEdges draws the same
// quads as polylines.
Adesk::Boolean VLT_CStructPoint::subWorldDraw(AcGiWorldDraw*) { return Adesk::kTrue; }

// A face is its corner count followed by point indices: two end caps, then n quads between
// neighbouring rings. For n = 4 and 10 points there are 2 rings, caps 0 to 3 and 6 to 9, and a
// first quad 0, 5, 6, 1, in all 30 entries. The last cap is counted from the end, so count should
// be a multiple of n + 1.
std::vector<Adesk::Int32> VLT_CStructPoint::facetFaces(int n, int count) {
  std::vector<Adesk::Int32> faces;
  if (n < 1 || count < 10 || count < n + 1) return faces;
  const int rings = count / (n + 1);
  faces.reserve(static_cast<std::size_t>(n) * (5 * static_cast<std::size_t>(rings) - 3) + 2);
  faces.push_back(n);
  for (int k = 0; k < n; ++k) faces.push_back(k);
  faces.push_back(n);
  for (int k = count - n; k < count; ++k) faces.push_back(k);
  for (int r = 0; r + 1 < rings; ++r) {
    const int base = r * (n + 1);
    for (int k = 0; k < n; ++k) {
      faces.insert(faces.end(), {4, base + k, base + k + n + 1, base + k + n + 2, base + k + 1});
    }
  }
  return faces;
}

int VLT_CStructPoint::worldDrawFacets(AcGiWorldDraw* draw, int n, const AcGePoint3dArray& points) const {
  const std::vector<Adesk::Int32> faces = facetFaces(n, points.length());
  if (draw == nullptr || faces.empty()) return 0;
  return draw->geometry().shell(static_cast<Adesk::UInt32>(points.length()), points.asArrayPtr(),
                                static_cast<Adesk::UInt32>(faces.size()), faces.data(), nullptr, nullptr, nullptr,
                                nullptr, true);
}

int VLT_CStructPoint::worldDrawEdges(AcGiWorldDraw* draw, int n, const AcGePoint3dArray& points) const {
  if (draw == nullptr || n < 1) return 0;
  const int rings = points.length() / (n + 1);
  if (rings < 1) return 0;
  auto at = [&](int r, int k) { return points[r * (n + 1) + k]; };
  int result = 0;
  // A single ring has no neighbour to form quads with, so it is drawn as one line through its n +
  // 1 points.
  if (rings == 1) result = draw->geometry().polyline(static_cast<Adesk::UInt32>(n + 1), points.asArrayPtr(), nullptr, -1);
  for (int r = 0; r + 1 < rings; ++r) {
    for (int k = 0; k < n; ++k) {
      const AcGePoint3d outline[5] = {at(r, k + 1), at(r, k), at(r + 1, k), at(r + 1, k + 1), at(r, k + 1)};
      result = draw->geometry().polyline(5, outline, nullptr, -1);
    }
  }
  return result;
}

Acad::ErrorStatus VLT_CStructPoint::drawSpring(AcGiWorldDraw*) const { return Acad::eOk; }
Acad::ErrorStatus VLT_CStructPoint::drawBoundaryCond(AcGiWorldDraw*) const { return Acad::eOk; }

void VLT_CStructPoint::wdrawPoints(AcGePoint3dArray&, double, double, double) const {
  VLT_REPORT("false").debug("DISABLED CODE");
}
