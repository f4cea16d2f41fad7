#pragma once
// Bending-shape codes, stirrup-mesh types, leg lengths and the length
// units of bar marks.
#include "core/acarray.h"
#include "mfc/cstring.h"
#include "vltrebar/enums.h"

#include <vector>

class AcDbPolyline;
class VLT_CRcStyle;

// The shape form of a code text (the empty text and "VE" 21, an unknown
// text 10).
VLT_CNBEnums::ShapeForm vltGetStrAsShape(const CString& code);
// The code text of a shape form in the shape norm of the working drawing's
// parameters; a form without a code is reported and gives "Never to
// reach!".
CString vltGetShapeAsStr(VLT_CNBEnums::ShapeForm form);
// The mesh type without a trailing "-B" or "-BT".
CString makeNakedSMType(const CString& type);
// The length of one leg of a view's polyline (the line or arc segment); 0
// beyond the last leg.
double vltGetLegLength(const AcDbPolyline& view, int leg, int mode);
// Metres into the style's unit (back 0) or back (non-zero): x 100 for
// centimetres and metres with centimetres, x 1000 for millimetres and metres
// with millimetres, x 39.37 for inches (back x 0.01, 0.001, 0.0254); other
// units, or no style, leave the value.
double correctStyleUnit(double value, const VLT_CRcStyle* style, int back);
// Metres into the unit, with the unit's text.
void vltGetLengthInUnit(VLT_CNBEnums::Units unit, double& length, CString& unitText);
// The text of a length (metres, or already in the unit with `inUnit`): the
// unit's decimals, more for a finer rounding step, "R=" before a radius,
// the dimension pre/suffix around it unless in the unit.
CString vltLenAsString(double length, VLT_CNBEnums::Units unit, int radius, int inUnit, const double* step);
// Half a step (less 2^-13) off a part length the parameters round down,
// or onto a hook length they round up.
void specialRound(double& length, bool hook, double step);

class VLT_CRcBMView;

// The dimension values of the bending shapes from a bar-mark view's
// polyline and its scale correction, in the order the shape's dimensions
// are labelled; their count. A vertex that cannot be read counts as the
// origin. D3 takes the legs of the view's bar mark.
int calcDimArrayB1(AcArray<double>& values, const AcDbPolyline& view, double scale);
int calcDimArrayB2(AcArray<double>& values, const AcDbPolyline& view, double scale);
int calcDimArrayB3(AcArray<double>& values, const AcDbPolyline& view, double scale);
int calcDimArrayB4(AcArray<double>& values, const AcDbPolyline& view, double scale);
int calcDimArrayC1(AcArray<double>& values, const AcDbPolyline& view, double scale);
int calcDimArrayC2(AcArray<double>& values, const AcDbPolyline& view, double scale);
int calcDimArrayC3(AcArray<double>& values, const AcDbPolyline& view, double scale);
int calcDimArrayD2(AcArray<double>& values, const AcDbPolyline& view, double scale);
int calcDimArrayD3(AcArray<double>& values, const AcDbPolyline& view, double scale);
int calcDimArray25(AcArray<double>& values, const AcDbPolyline& view, double scale);
int calcDimArray33(AcArray<double>& values, const AcDbPolyline& view, double scale);
// The cranked shapes with the slope as one length: its run and drop
// combined.
int calcDimArray15(AcArray<double>& values, const AcDbPolyline& view, double scale);
int calcDimArray26(AcArray<double>& values, const AcDbPolyline& view, double scale);
int calcDimArray46(AcArray<double>& values, const AcDbPolyline& view, double scale);
// The bent shapes 12 and 13 from the legs of the view's bar mark.
int calcDimArray12a(AcArray<double>& values, const VLT_CRcBMView* view);

class VLT_CBarMark;
// For shapes 8 and 39 of bars that are no stirrups, the value less the
// acute-angle corrections of the legs of the bar mark's main view (each
// stored in `corrections` when given); any other bar's value unchanged.
double correct4AcuteAngle(const VLT_CBarMark* barMark, double value, std::vector<double>* corrections);
