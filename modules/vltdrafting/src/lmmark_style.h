#pragma once
// The values of a level mark's dimension style that its draw reads, made
// once for the last style asked for on this thread and kept while that
// style is unchanged (its change stamp): a drawing's marks mostly share one
// style, and every value read from the style record is a lookup by name.
#include "db/dbid.h"
#include "db/dbenums.h"

class AcDbDimStyleTableRecord;

namespace vlt::drafting {

struct MarkStyleValues {
  double dimtxt = 0.0;
  double dimscale = 0.0;
  double dimrnd = 0.0;
  double dimlfac = 0.0;
  Adesk::UInt16 dimclrd = 0;  // the line colour index, 0 by block (the mark's)
  Adesk::UInt16 dimclrt = 0;  // the text colour index, likewise
  Adesk::UInt16 dimtfillclr = 0;
  AcDb::LineWeight dimlwd = AcDb::kLnWtByLayer;
  int dimtfill = 0;
  int dimaltd = 0;
  int dimdec = 0;
  wchar_t dimdsep = 0;
  AcDbObjectId dimtxsty;
  bool annotative = false;  // its "AcadAnnotative" data says so
};

// The values of `style`, open for read: valid until the next call on this
// thread.
const MarkStyleValues& markStyleValues(const AcDbDimStyleTableRecord& style);

// The colour index an element takes from a style's index: the entity's own
// where the style's is by block.
inline Adesk::UInt16 styleColorFor(Adesk::UInt16 styleIndex, Adesk::UInt16 entityIndex) {
  return styleIndex == 0 ? entityIndex : styleIndex;
}

}  // namespace vlt::drafting
