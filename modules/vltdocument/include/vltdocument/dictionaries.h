#pragma once
// The product's dictionaries in a drawing's named-object dictionary:
// "VELTPLUS" holds the in-drawing analysis-database stores and the general
// data, "VELTPLUS_DATA" the sub-dictionaries of other modules. Everything
// works through scoped transactions on the drawing given and reports failed
// checks through the smart assertion; nothing throws.
#include "core/acstring.h"
#include "db/dbid.h"

class AcDbDatabase;
class AcDbDictionary;

namespace vlt::acad {

// The entry `name` of `parent`; made as an empty dictionary when missing and
// `create` is set. An entry whose object was erased is taken out first. Null
// when missing and not made.
AcDbObjectId get_subDict_id(AcDbDictionary& parent, const wchar_t* name, bool create, AcDbDatabase* db);
// The same below the dictionary of `parentId`; null (reported "pDictFather")
// when that is no dictionary.
AcDbObjectId get_subDict_id(AcDbObjectId& parentId, const wchar_t* name, bool create, AcDbDatabase* db);

}  // namespace vlt::acad

namespace vlt::dictionary {

// The dictionary `name` of the named-object dictionary of `db`, made when
// missing (getOrCreateX) or null when missing (getX).
AcDbObjectId getOrCreateX(AcDbDatabase* db, const AcString& name);
AcDbObjectId getX(AcDbDatabase* db, const AcString& name);
AcDbObjectId getOrCreateVeltPLUS(AcDbDatabase* db);
AcDbObjectId getOrCreateVeltPLUSDATA(AcDbDatabase* db);
AcDbObjectId getVeltPLUS(AcDbDatabase* db);
AcDbObjectId getVeltPLUSDATA(AcDbDatabase* db);
// Erases "VELTPLUS" and then "VELTPLUS_DATA" with everything below them.
void eraseVeltPLUS(AcDbDatabase* db);

}  // namespace vlt::dictionary
