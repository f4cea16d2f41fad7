#pragma once
// Helpers the text-like entities (multiline texts, attributes) share: text
// style names for DXF, the plane axes of a normal.
#include "db/dbid.h"
#include "db/dxffiler.h"
#include "ge/vector3d.h"

#include <string>

class AcDbDatabase;

namespace vlt::db {

// The x axis of the arbitrary-axis system of a normal (defined with the
// circle entities).
AcGeVector3d ecsXAxis(const AcGeVector3d& normal);

// The name of a text style record ("Standard" when it cannot be opened).
std::wstring textStyleName(AcDbObjectId style);
// The id of the named text style of the database (null when unknown).
AcDbObjectId textStyleByName(AcDbDatabase* db, const ACHAR* name);
// The database a DXF reader resolves names in.
inline AcDbDatabase* dxfDatabase(AcDbDxfFiler* filer, AcDbDatabase* own) {
  return filer->database() != nullptr ? filer->database() : own;
}

// The width factor and obliquing angle of a text style (1 and 0 when the
// style cannot be opened).
void textStyleLook(AcDbObjectId style, double& widthFactor, double& oblique);

// Text contents as DXF groups: chunks of 250 characters under code 3, the
// last under code 1.
void writeDxfChunkedText(AcDbDxfFiler* filer, const std::wstring& text);

}  // namespace vlt::db
