#pragma once
// The label block of reinforcement meshes: the position label of a placed
// mesh, of a row drawn as one whole, or of a bar-mark view of a stirrup
// mesh, in its frame, with the type, size, free, multiplier, spacing and
// stirrup bend texts around it and, for a field shown by its positions,
// the leaders to its meshes. Which texts it drew (or, with an anchor
// array, whose anchors it reported instead) is kept in the layout.
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "vltrebar/enums.h"

class AcGeMatrix3d;
class AcGiCommonDraw;
class VLT_CMeshPlaced;
class VLT_CRcBMView;
class VLT_CTextBlockVecs;

// Draws the block of `placed`, or of `view` when placed is null, reading
// along `direction` turned by `angle` about the layout's normal, at
// `reference`. `count` is the number of meshes the label stands for (a
// negative count or one above 1 also asks for the spacing text of a side
// view); `anchors`, when given, receives the anchors of text parts 0 to 5
// in place of their drawing; a non-zero `mirror` mirrors the reading angle.
void drawMeshBlock(AcGiCommonDraw* draw, AcGeVector3d direction, const AcGePoint3d& reference,
                   const VLT_CMeshPlaced* placed, const VLT_CRcBMView* view, double count,
                   VLT_CNBEnums::MBView mbView, double angle, VLT_CTextBlockVecs& layout, AcGePoint3d* anchors,
                   int mirror);

// The two sizes a label block shows: the real length and width of a placed
// mesh (a split stirrup field's own sizes), or a view's stirrup length and
// bar length in the order its bar mark asks for.
void getSize(const AcGiCommonDraw* draw, const VLT_CMeshPlaced* placed, const VLT_CRcBMView* view, double& first,
             double& second);
