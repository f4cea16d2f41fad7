#pragma once
// A raster's member axes have no entity record of their own in DXF: their
// entity properties follow each member's axis items, read by position as
// the other items of the record, in this order: 8 layer, 6 linetype ("" by
// layer), 62 colour index, 370 line weight, 48 linetype scale, 60
// visibility, 420 true colour (-1 for none), 430 colour name (book$name),
// 440 transparency, 390 plot style, 347 material. A member of a record
// written before they were kept (its next item is no text) keeps the
// properties it has.
class AcDbDxfFiler;
class AcDbEntity;

#include "vltmodulekit/fields.h"

#include <vector>

namespace vlt::gridaxis {

using vlt::kit::PositionalDxfReader;

void writeMemberProperties(AcDbDxfFiler& filer, const AcDbEntity& member);
// The same groups as listed: code and value, one each.
std::vector<vlt::kit::ListedField> listMemberProperties(const AcDbEntity& member);
// False when the record ends early or holds other values there.
bool readMemberProperties(PositionalDxfReader& in, AcDbEntity& member);

}  // namespace vlt::gridaxis
