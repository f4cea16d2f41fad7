#pragma once
// The mesh style's line and text entries per mesh view: 0 and 1 plan
// views, 2 side view, 3 positions only, 4 a mesh shown in a bar-mark view.
// A view without an entry sets nothing (a default text style for texts);
// without a style nothing is set either.
#include "gi/gitextstyle.h"

class AcDbEntity;
class AcGiCommonDraw;
class VLT_CMeshPlaced;
class VLT_CMeshStyle;
class VLT_CRcBMView;

// Lines: outline 0/8/13, label diagonal 1/9/14, frame 3/11/16/22/19,
// excess parts 6/12, all converted for the drawing scale.
void setLCLine(const VLT_CMeshStyle* style, AcGiCommonDraw* draw, const AcDbEntity* entity, int meshView);
void setLCDiag(const VLT_CMeshStyle* style, AcGiCommonDraw* draw, const AcDbEntity* entity, int meshView);
void setLCFrame(const VLT_CMeshStyle* style, AcGiCommonDraw* draw, const AcDbEntity* entity, int meshView);
void setLCExcess(const VLT_CMeshStyle* style, AcGiCommonDraw* draw, const AcDbEntity* entity, int meshView);
// Lap-length marks 2/10, unconverted; 10.0 for an unset size and in other
// views.
double setLCLapL(const VLT_CMeshStyle* style, AcGiCommonDraw* draw, const AcDbEntity* entity, int meshView);
// Arrows (entry 15): the converted size.
double setLCArrow(const VLT_CMeshStyle* style, AcGiCommonDraw* draw, const AcDbEntity* entity);

// Texts of a placed mesh (its field's mesh view, style and scale
// correction): position 0/8/15/30, multiplicity 1/9/16/31, text
// 2/10/17/32, type 3/11/18/33, size 4/12/19/34, lap length 5/13/20 (6/14/20
// for `second`), laying direction 21.
const AcGiTextStyle& getTSPos(const VLT_CMeshPlaced& placed, AcGiCommonDraw* draw);
const AcGiTextStyle& getTSMult(const VLT_CMeshPlaced& placed, AcGiCommonDraw* draw);
const AcGiTextStyle& getTSText(const VLT_CMeshPlaced& placed, AcGiCommonDraw* draw);
const AcGiTextStyle& getTSType(const VLT_CMeshPlaced& placed, AcGiCommonDraw* draw);
const AcGiTextStyle& getTSSize(const VLT_CMeshPlaced& placed, AcGiCommonDraw* draw);
const AcGiTextStyle& getTSLapL(const VLT_CMeshPlaced& placed, AcGiCommonDraw* draw, int second);
const AcGiTextStyle& getTSLayDir(const VLT_CMeshPlaced& placed, AcGiCommonDraw* draw);
// The same in the style of the placed mesh's field already at hand
// (`style`, what the field's getMS() answers).
const AcGiTextStyle& getTSPos(const VLT_CMeshPlaced& placed, const VLT_CMeshStyle* style, AcGiCommonDraw* draw);
const AcGiTextStyle& getTSMult(const VLT_CMeshPlaced& placed, const VLT_CMeshStyle* style, AcGiCommonDraw* draw);
const AcGiTextStyle& getTSText(const VLT_CMeshPlaced& placed, const VLT_CMeshStyle* style, AcGiCommonDraw* draw);
const AcGiTextStyle& getTSType(const VLT_CMeshPlaced& placed, const VLT_CMeshStyle* style, AcGiCommonDraw* draw);
const AcGiTextStyle& getTSSize(const VLT_CMeshPlaced& placed, const VLT_CMeshStyle* style, AcGiCommonDraw* draw);
const AcGiTextStyle& getTSLapL(const VLT_CMeshPlaced& placed, const VLT_CMeshStyle* style, AcGiCommonDraw* draw,
                               int second);
const AcGiTextStyle& getTSLayDir(const VLT_CMeshPlaced& placed, const VLT_CMeshStyle* style, AcGiCommonDraw* draw);
// Texts of a bar-mark view showing a mesh (view 4: position 22, text 23,
// type 24, size 25) in the given style, at the view's scale correction.
const AcGiTextStyle& getTSPos(const VLT_CRcBMView& view, const VLT_CMeshStyle* style, AcGiCommonDraw* draw);
const AcGiTextStyle& getTSText(const VLT_CRcBMView& view, const VLT_CMeshStyle* style, AcGiCommonDraw* draw);
const AcGiTextStyle& getTSType(const VLT_CRcBMView& view, const VLT_CMeshStyle* style, AcGiCommonDraw* draw);
const AcGiTextStyle& getTSSize(const VLT_CRcBMView& view, const VLT_CMeshStyle* style, AcGiCommonDraw* draw);
