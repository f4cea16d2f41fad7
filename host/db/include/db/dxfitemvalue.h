#pragma once
// What the item a DXF filer read last holds. A reader that takes a pointer
// out of a result buffer (a text, an entity name, a chunk) asks first, so
// that it never follows a pointer the filer did not set: the host's
// in-memory filer accepts any typed write under any group code, and fills
// the buffer after the item's own value, so the group code alone does not
// tell what the union holds there.
#include "acad/resbuf.h"

class AcDbDxfFiler;

namespace vlt::host {

// True when `item`, just read from `filer` with readResBuf, holds a value of
// `kind`. For the host's in-memory filer the read item's own value decides;
// for any other filer the group code's kind (resbufValueKind).
bool dxfItemHolds(AcDbDxfFiler& filer, const resbuf& item, ResbufValue kind);

}  // namespace vlt::host
