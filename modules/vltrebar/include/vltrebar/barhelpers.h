#pragma once
// Helpers of bars: the text of a length or diameter in a block, the real
// diameter and the bar number of a nominal diameter, and the R12 cut-off of
// the DXF writers.
#include "mfc/cstring.h"
#include "vltrebar/enums.h"

class AcDbDxfFiler;
class AcDbObject;
class VLT_CRcStyle;

// For a filer writing drawing version 19 or older (R12 DXF): writes the
// AcDbObject part of obj and answers 1, and the caller writes nothing of its
// own. Otherwise writes nothing and answers 0.
int avoidR12DXFOUT(const AcDbObject* obj, AcDbDxfFiler* filer);

// The text of a value in the style's unit: empty for a value of no size,
// the integer part when the value lies within a tenth of the style's
// rounding step above it (absolute, or that tenth in per cent of the
// value), else the value rounded to the step. Without a style the step is
// 0.5.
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
// hook-length formula of the working drawing's parameters; and the factor
// of a developed length (0 for a diameter of no size, reported).
double vltRealHookLength(double factor, double diameter, double realDiameter, VLT_CNBEnums::HookType type,
                         double radius);
double vltRealHookLengthInv(double length, double diameter, double realDiameter, VLT_CNBEnums::HookType type,
                            double radius);
