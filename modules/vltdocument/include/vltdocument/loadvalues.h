#pragma once
// Values along a load: the distribution functions (value at a distance d
// along a loaded line of length L, or at a point of an area), the helpers
// on whole vertex lists, the direction a load type acts in, and the
// scaling of load values into drawing lengths and arrow heads. The load
// modules bind the distribution functions into the interpolation of their
// loads and draw their own loads with the scaling.
#include "vltdocument/loadtypes.h"

#include "ge/matrix3d.h"
#include "ge/plane.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

#include <boost/optional.hpp>

#include <deque>

namespace vlt {
class System;
}

namespace vlt::elem {

// Straight from startV at 0 to endV at L, limited to the two end values.
double _getValueAtDist_linear(double L, double startV, double endV, double d);
// startV at both ends, endV at the middle.
double _getValueAtDist_linearMid(double L, double startV, double endV, double d);
// P·(1 − t)², P·t², P·(1 − t)³, P·t³ with t = d / L limited to 0..1.
double _getValueAtDist_quadratic_P_at_start(double L, double P, double d);
double _getValueAtDist_quadratic_P_at_end(double L, double P, double d);
double _getValueAtDist_cubic_P_at_start(double L, double P, double d);
double _getValueAtDist_cubic_P_at_end(double L, double P, double d);
// P at the middle, 0 at both ends.
double _getValueAtDist_quadratic_P_at_mid_inverse(double L, double P, double d);

// v at every point.
double _getValueAtPos_uniform(double v, const AcGePoint3d& pt);
// The point projected onto the value plane along the geometry plane's
// normal; its signed distance from the geometry plane.
double _getValueAtPos_planar(const AcGePlane& geomPlane, const AcGePlane& valuePlane, const AcGePoint3d& pt);

class VertextListUtil {
 public:
  using Vertex = LoadVertex;
  using VertexList = std::deque<Vertex>;

  static void setValue(double v, VertexList& vertices);
  static void negateValues(VertexList& vertices);
  // Every value equal to the next one (the last to the first) within the
  // load tolerance; an empty list is uniform.
  static bool isUniform(const VertexList& vertices);
  // One two-vertex list per pair of neighbours; closed with three or more
  // vertices, also the last and the first.
  static void splitIntoSegments(const VertexList& vertices, bool closed, std::deque<VertexList>& segments);
};

// The axis along which a load of `type` acts, with its sign, in the
// element's axes (local types with a matrix) or the analysis system's; the
// zero vector for types that act along none.
AcGeVector3d getDirectionFor(const vlt::System& sys, int type, const boost::optional<AcGeMatrix3d>& xform);
// The drawing length that shows value v: size 7 of the visual settings
// times the value (times 200 for types 51..56), logarithmic when switch 151
// is on.
double scaleLoadValueForDisplay(const vlt::System& sys, int type, double v);
// The smaller of size 2 of the visual settings and 0.3·|len|.
double getArrowHeadLen(const vlt::System& sys, double len);

}  // namespace vlt::elem
