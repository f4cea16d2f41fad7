// The vertices and columns of the cross-fall band.
#include "qnbwalk.h"

#include "gradwalk.h"
#include "stationtext.h"
#include "vltroadway/station.h"

#include <algorithm>

namespace vlt::roadway {

// Turns one side's points into vertices, and pairs left with right ordinates for the table. The
// first vertex sits at the start's x and each further one is offset from its predecessor, so the
// points must come in ascending station, as the map gives them.
AcGePoint3dArray sideVertices(const VLT_CVQnb& band, bool left, AcDbDatabase* db, VLT_COrdinateMap& ordinates,
                              ABSZISSE_VALUE& extremes) {
  const AcGePoint3d start = band.getStartPoint();
  const double n = band.getNmRelation();
  const double s = band.getSuperelevation();
  const bool negate = left && band.getBoolDIN() == 1;
  AcGePoint3dArray vertices;
  double previousStation = 0.0;
  for (const auto& [key, point] : left ? band.getPointMapLeft() : band.getPointMapRight()) {
    const double cf = negate ? -point->getCrossFall() : point->getCrossFall();
    const double st = point->getStation();
    double x = start.x;
    double z = start.z;
    if (vertices.isEmpty()) {
      if (left) extremes.dMaxValue = extremes.dMinValue = cf;
    } else {
      // With n = 1, stations 0.25 and 0.30 lie 0.05 * 1000 / 1 = 50 apart.
      x = vertices.last().x + (st - previousStation) * 1000.0 / n;
      z = vertices.last().z;
    }
    const AcGePoint3d vertex(x, start.y + cf * s, z);
    vertices.append(vertex);
    const int stationKey = vltv_station_real2sword(st);
    // Two stations with the same key share one ordinate, the first; both still get a vertex.
    if (ordinates.count(stationKey) == 0) ordinates.emplace(stationKey, ORDINATE_VALUE{stationText(st, db), vertex, cf});
    extremes.dMinY = std::min(extremes.dMinY, vertex.y);
    extremes.dMaxY = std::max(extremes.dMaxY, vertex.y);
    extremes.dMaxValue = std::max(extremes.dMaxValue, cf);
    extremes.dMinValue = std::min(extremes.dMinValue, cf);
    previousStation = st;
  }
  return vertices;
}

void placeColumns(const VLT_COrdinateMap& left, const VLT_COrdinateMap& right, double textSize,
                  const std::function<void(const ORDINATE_VALUE& left, const ORDINATE_VALUE* right, double x)>& place) {
  // The right value of a column is the one at the left station's key.
  placeOrdinates(left, textSize, [&](int key, const ORDINATE_VALUE& l, double x) {
    // Matching goes by the integer key, so no doubles are compared.
    const auto r = right.find(key);
    place(l, r != right.end() ? &r->second : nullptr, x);
  });
}

}  // namespace vlt::roadway
