#pragma once
// Checked binary items of the hand-filed records: every filer call whose
// status is not eOk is reported through the smart assertion, and filing
// goes on.
#include "db/dwgfiler.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

namespace vlt::roadway::dwg {

void putInt32(AcDbDwgFiler& filer, Adesk::Int32 value);
void putBoolean(AcDbDwgFiler& filer, Adesk::Boolean value);
void putDouble(AcDbDwgFiler& filer, double value);
void putString(AcDbDwgFiler& filer, const CString& value);
void putPoint2d(AcDbDwgFiler& filer, const AcGePoint2d& value);
void putPoint3d(AcDbDwgFiler& filer, const AcGePoint3d& value);
// A one-byte binary chunk.
void putByte(AcDbDwgFiler& filer, char value);

// Each leaves its zero value after a failed read.
Adesk::Int32 getInt32(AcDbDwgFiler& filer);
Adesk::Boolean getBoolean(AcDbDwgFiler& filer);
double getDouble(AcDbDwgFiler& filer);
CString getString(AcDbDwgFiler& filer);
AcGePoint2d getPoint2d(AcDbDwgFiler& filer);
AcGePoint3d getPoint3d(AcDbDwgFiler& filer);
// A binary chunk: its first byte (0 for an empty one).
char getByte(AcDbDwgFiler& filer);

// A count read from a record: false (the filer failing) when it is negative
// or the read failed. Items are then read one by one while the data lasts.
bool soundCount(AcDbDwgFiler& filer, Adesk::Int32 count);

}  // namespace vlt::roadway::dwg
