#pragma once
// The arrows and text points of a mesh side view and the lap-length label
// shown where two sheets or two rows of a mesh field overlap.
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "vltrebar/meshrow.h"

#include <vector>

class AcGiCommonDraw;
class VLT_CMeshPlaced;

// The two side-view arrows at P[0] and P[1] (line entry 15 of the field's
// style; half-size 0.05 when the entry has no size), their barbs toward
// each other, or toward the field's centre in a bent side view.
void drawSVArrows(AcGiCommonDraw* draw, const AcGePoint3d pts[2], const VLT_CMeshPlaced& placed);
// The points Q of a side view's text at `dist` (unset: 1) beside P (or
// beside the field's distance-label points with `useLabel`) and the text
// direction; 0 when the label points cannot be had, else 1.
int getSectionViewPts(const AcGePoint3d pts[2], AcGeVector3d& textDir, AcGePoint3d out[2],
                      int side, const VLT_CMeshPlaced& placed, double& dist, AcGiCommonDraw* draw,
                      int useLabel);
// The lap-length label of the lap of kind `kind` (0 to 7) at `anchor`,
// across the sheets' width side (across 0) or their length side (1),
// between row `row` - 1 and `row`. Drawn with a context; without one made
// a text entity in the field's block. `first` (may be null) marks the
// first label of a field that shows only the minimal lap length.
void drawLapLength(AcGiCommonDraw* draw, const VLT_CMeshPlaced& placed, const AcGePoint3d& anchor,
                   VLT_CNBEnums::CornerPT kind, int across, int row, int* first);
