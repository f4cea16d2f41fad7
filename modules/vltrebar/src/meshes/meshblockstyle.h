#pragma once
// The label block of a placed mesh whose caller already holds its style.
#include "vltrebar/meshblock.h"

class VLT_CMeshStyle;

// drawMeshBlock of `placed` without anchors or mirroring, `style` being what
// the getMS() of placed's field answers in this draw: a sheet's drawing
// opens its style once for the outline, the diagonal and the block.
void drawPlacedMeshBlock(AcGiCommonDraw* draw, AcGeVector3d direction, const AcGePoint3d& reference,
                         const VLT_CMeshPlaced& placed, const VLT_CMeshStyle* style, double count,
                         VLT_CNBEnums::MBView mbView, double angle, VLT_CTextBlockVecs& layout);
