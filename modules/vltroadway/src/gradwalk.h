#pragma once
// The walk along the gradient points that the display and the explosion
// share: the drawing position of each vertex, its kind (sharp, after an
// undefined radius, rounded), the curve's points, the ordinates and the
// extremes. The caller turns each vertex into what it produces.
#include "ge/point3d.h"
#include "vltroadway/grad.h"
#include "vltroadway/values.h"

#include <functional>

class AcDbDatabase;

namespace vlt::roadway {

struct GradeVertex {
  enum class Kind {
    First,      // the start point: nothing drawn
    Sharp,      // a line from `from` to c
    Undefined,  // radius undefined: a line from `from` (the end drawn so far) to c
    Curve,      // vertical curve: a line from `from` to A, the arc A, C, E and the tangents
    Nothing,    // a radius switch the drawing does not know
  };
  Kind kind = Kind::First;
  const VLT_CVGradPoint* point = nullptr;
  AcGePoint3d c;     // the vertex
  AcGePoint3d from;  // where the line to the vertex (or to A) starts
  AcGePoint3d a;     // curve start
  AcGePoint3d e;     // curve end
  AcGePoint3d dome;  // crest or sag point (or the curve point at the vertex)
  bool inclineLabel = false;
};

// Walks the points in ascending station; `visit` is called for each vertex
// after its curve's ordinates are recorded and before its own ordinate.
void walkGradeLine(const VLT_CVGrad& grad, AcDbDatabase* db, VLT_COrdinateMap& ordinates, ABSZISSE_VALUE& extremes,
                   const std::function<void(const GradeVertex&)>& visit);

// The drawing y of the datum height (the height k below the lowest point
// rounded down to tens) of the band.
double datumY(const ABSZISSE_VALUE& extremes);

// The x of the band's texts of each ordinate, ascending: one pushed right by
// `textSize` when it comes closer than that to the previous one.
void placeOrdinates(const VLT_COrdinateMap& ordinates, double textSize,
                    const std::function<void(int key, const ORDINATE_VALUE&, double x)>& place);

// The bulge of the arc from a over m to e (negative when it runs clockwise);
// 0 when a and e coincide.
double arcBulge(const AcGePoint3d& a, const AcGePoint3d& m, const AcGePoint3d& e);

}  // namespace vlt::roadway
