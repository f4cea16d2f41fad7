#pragma once
// A DWG record in a DXF record: the bytes of a binary DWG filer as a byte
// count and binary chunks (310, at most 127 bytes each), then the count of
// its references and one reference group per reference by kind (330 soft
// pointer, 340 hard pointer, 350 soft ownership, 360 hard ownership). For
// records whose DXF form carries their DWG form whole.
#include "core/acad_status.h"
#include "db/binarydwgfiler.h"

class AcDbDxfFiler;

namespace vlt::host {

// Writes the filer's bytes under the count group `countCode`, then the
// reference count under `referenceCountCode` and the references.
Acad::ErrorStatus writeDwgRecordDxf(AcDbDxfFiler& filer, const BinaryDwgFiler& record, int countCode,
                                    int referenceCountCode);

// Reads what writeDwgRecordDxf wrote into `record`, positioned at its start
// for reading. Counts are bounded by the groups there: a group of another
// code, a chunk beyond the count or a count below zero fails with the
// filer's status (eInvalidDxfCode or eInvalidInput) and leaves `record`
// untouched.
Acad::ErrorStatus readDwgRecordDxf(AcDbDxfFiler& filer, BinaryDwgFiler& record, int countCode,
                                   int referenceCountCode);

}  // namespace vlt::host
