#pragma once
// Text styles between a drawing's text style records and the graphics
// interface's AcGiTextStyle: name, fonts, size, width factor, obliquing
// angle, generation flags (backward, upside down) and vertical.
#include "core/acad_status.h"
#include "core/adesk.h"
#include "db/dbid.h"

class AcDbDatabase;
class AcGiTextStyle;

// eOk when the record opened; otherwise the style is left as it was. The
// style then measures in the record's drawing.
Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& style, const AcDbObjectId& styleId);
// The record of that name in db, else in the style's own drawing, else in
// the working one: eInvalidInput without a name.
Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& style, const ACHAR* styleName, AcDbDatabase* db = nullptr);

// Writes the style into its drawing's text style table (the working drawing
// when the style has none) under the given name, or the style's own name:
// the record is made when missing and updated otherwise.
Acad::ErrorStatus toAcDbTextStyle(AcGiTextStyle& style);
Acad::ErrorStatus toAcDbTextStyle(AcGiTextStyle& style, const ACHAR* textStyleName);
Acad::ErrorStatus toAcDbTextStyle(AcGiTextStyle& style, const ACHAR* textStyleName, AcDbObjectId& textStyleId);
