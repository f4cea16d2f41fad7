#pragma once
// AcGeContext: the library's global settings.
//   gTol         the tolerance every call uses by default (1e-10 / 1e-10);
//   gOrthoVector the rule that picks a unit vector perpendicular to a given
//                one; by default the drawing format's arbitrary-axis rule:
//                Wy x N when |Nx| and |Ny| of the unit normal are both below
//                1/64, else Wz x N, normalised.
#include "ge/tol.h"

class AcGeVector3d;

struct AcGeContext {
  static AcGeTol gTol;
  static void (*gOrthoVector)(const AcGeVector3d& vec, AcGeVector3d& result);
};

namespace vlt::ge {
// The arbitrary-axis rule behind the default AcGeContext::gOrthoVector.
// A zero vector gives the world X axis.
void arbitraryAxis(const AcGeVector3d& normal, AcGeVector3d& xAxis);
}  // namespace vlt::ge
