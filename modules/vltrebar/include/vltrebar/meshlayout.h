#pragma once
// Layout helpers of mesh drawing: meshes laid with a fitting mesh at the
// end, label points and diagonals, the places of lap-length texts, the
// half-angle direction, and the working drawing's mesh parameters.
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "vltrebar/meshrow.h"

class AcGiCommonDraw;
class VLT_CMeshParam;
class VLT_CMeshStyle;

// Meshes of length `meshLength` laid with laps `lap` along `totalLength`
// and a fitting mesh at the end: the number of meshes, `rest` the length
// left for the fitting mesh (0 when none is needed). -1 when the layout is
// not possible (a lap above half the mesh, a fitting mesh shorter than one
// and a half laps, or a mesh not longer than its lap) unless `force` is
// set; a mesh not longer than its lap answers -1 and leaves `rest` always.
int lytkX_Meshes_PassMesh_LapFix(double& rest, double meshLength, double totalLength, double lap, int force);

// The point at fraction `along` from pts[0] to pts[1] (on the arc about
// `centre` through pts[0] when `bent`), moved `aside` to the right of the
// line.
AcGePoint3d getTextBlockPt(const AcGePoint3d pts[2], double along, const AcGeVector3d& normal, double aside, int bent,
                           const AcGePoint3d& centre);

// The diagonal of a sheet's corners pts[0..3] a label is written along
// (after the style's tilt angle and the mesh view) and its direction, turned
// to read upright at the extra angle `turn`; nothing without a style.
void getDiagonalPts(const AcGePoint3d pts[4], AcGeVector3d& direction, AcGePoint3d out[2], int meshView,
                    const VLT_CMeshStyle* style, double turn, AcGiCommonDraw* draw);

// Where a lap-length text of the extents (width, height) stands in the
// label's own system for a lap of `lap` (its magnitude) of the lap kind
// (0 to 7; any other gives the origin).
AcGePoint3d getLapTextOffset(double lap, const AcGePoint2d& extents, VLT_CNBEnums::CornerPT kind, int rectangular,
                             int turned);
// The kind of a turned lap text: 0 and 3, 1 and 2, 4 and 6, 5 and 7 swap.
void mirrorLapKind(VLT_CNBEnums::CornerPT& kind);

// v turned about the reference by half the angle from v to w (folded below
// pi), plus a quarter turn when that angle is at most a quarter turn.
AcGeVector3d* getHalfAngleDir(const AcGeVector3d& w, const AcGeVector3d& reference, AcGeVector3d* out,
                              const AcGeVector3d& v);

// The working drawing's mesh parameters.
const VLT_CMeshParam* vlt_getMeshParam();
VLT_CMeshParam* vlt_getMeshParamNc();
