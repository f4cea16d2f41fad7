#pragma once
// Helpers of bars: the reinforcement parameters of the working drawing or of
// an object's drawing, arcs of a
// polyline, names of laying types, the unit label and the viewport factor,
// the text of a length or diameter in a block, the real diameter and the bar
// number of a nominal diameter, and the R12 cut-off of the DXF writers.
#include "mfc/cstring.h"
#include "vltrebar/enums.h"

class AcDbDatabase;
class AcDbDxfFiler;
class AcDbObject;
class AcDbPolyline;
class VLT_CRcParam;
class VLT_CRcStyle;

// The reinforcement parameters of the working drawing, to read and to change.
const VLT_CRcParam* vltGetRcParam();
VLT_CRcParam* vltGetRcParamNc();
// The reinforcement parameters of the drawing `object` lives in; the working
// drawing's for an object in no drawing (or none). Never null.
const VLT_CRcParam* vltGetRcParam(const AcDbObject* object);

// The number of arc segments of the polyline (0 for none or a null one).
int getNrOfArcsInPoly(const AcDbPolyline* poly);

// The display name of a laying type from the module's texts; the German
// name where a text is missing (told as such), "VE" for the distribution
// bars, empty for types without a name.
CString layingTypeAsStr(VLT_CRcEnums::LayingType type);

// The unit label of the working drawing's units per metre: "[cm]" for 100,
// "[mm]" for 1000, "[m]" for any other factor.
CString getUnitStr();

// The layout correction of texts without a draw context: 1 in model space.
double getViewportScaleFactor();

// For a filer writing drawing version 19 or older (R12 DXF): writes the
// AcDbObject part of obj and answers 1, and the caller writes nothing of its
// own. Otherwise writes nothing and answers 0. Kept for callers outside
// the module; its records use vlt::kit::objectOnlyInOlderDxf.
int avoidR12DXFOUT(const AcDbObject* obj, AcDbDxfFiler* filer);

// The text of a value in the style's unit: empty for a value of no size,
// the integer part when the value lies within a tenth of the rounding step
// above it (absolute, or that tenth in per cent of the value), else the
// value rounded to the step. The unit is the given one, else the style's,
// else metres; its step: the style's laying-distance rounding for metres
// with centimetres (0.5 without a style) and for centimetres (1 without a
// style), 1 for millimetres and metres with millimetres, 0.1 for inches,
// none for other units.
CString vlt_GetStr4Block(double value, const VLT_CRcStyle* style, VLT_CNBEnums::Units* unit);

// The real diameter of a nominal diameter, cached per drawing (a negative
// argument empties the cache and answers 0). While the editor application
// is registered it comes from its steel-list table and is stored in the
// working drawing's steel list; without it the steel list answers.
double getRealBarDiameter(double nominal);
// The bar-number text of a nominal diameter, the same way (a negative
// argument empties the cache and answers an empty text).
CString getBarNumber(double nominal, const VLT_CRcStyle* style);
// The developed length in metres of a hook of `factor` nominal diameters
// (diameters in millimetres, the bending radius in metres), by the
// hook-length formula of the parameters of drawing `db` (the working
// drawing's when null); and the factor of a developed length (0 for a
// diameter of no size, reported).
double vltRealHookLength(double factor, double diameter, double realDiameter, VLT_CNBEnums::HookType type,
                         double radius, AcDbDatabase* db);
double vltRealHookLengthInv(double length, double diameter, double realDiameter, VLT_CNBEnums::HookType type,
                            double radius, AcDbDatabase* db);
