#pragma once
// A graphics text style filled from a text style record of a drawing: its
// name, fonts, size, width factor, obliquing angle and generation flags.
#include "core/acad_status.h"
#include "db/dbid.h"

class AcDbDatabase;
class AcGiTextStyle;

// eOk when the record opened; otherwise the style is left as it was.
Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& style, const AcDbObjectId& styleId);
// The record of that name in db (the working database when null).
Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& style, const ACHAR* styleName, AcDbDatabase* db = nullptr);
