#pragma once
// External references: a drawing read for a block of another drawing. The
// block names the file (AcDbBlockTableRecord::pathName); the drawing read
// answers that block as its xrefBlockId, also while its records are read.
#include "core/acad_status.h"
#include "db/dbid.h"

class AcDbDatabase;

namespace vlt::db {

// Reads the file of the external-reference block `blockId` into `xref` (a
// ".dxf" file as DXF, any other as the binary drawing format).
// eNotThatKindOfClass when the block is no external reference; the
// reader's status otherwise.
Acad::ErrorStatus readExternalReference(AcDbDatabase& xref, AcDbObjectId blockId);

}  // namespace vlt::db
