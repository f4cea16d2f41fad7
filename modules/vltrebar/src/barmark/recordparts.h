#pragma once
// What both bar-mark readers and writers share: the drawing a record
// belongs to, its stage by name, the E2 notice and the (diameter, grade)
// pairs.
#include "mfc/cstring.h"

class AcDbDatabase;
class VLT_CBarMark;
struct VLT_CDblStr;

namespace vlt::rebar {

// The bar mark's drawing, else the filer's, else the working drawing.
AcDbDatabase* recordDatabase(const VLT_CBarMark& mark, AcDbDatabase* filerDb);
// The name of the bar mark's stage in its drawing's stage list (empty for
// a stage the list lacks).
CString stageName(const VLT_CBarMark& mark, AcDbDatabase* filerDb);
// The stage of a stored name: a known name gives its id; an unknown one is
// added (multiplier 1) when `addUnknown`, else the bar mark keeps its stage.
void takeStage(VLT_CBarMark& mark, AcDbDatabase* db, const CString& name, bool addUnknown);
// The note that E2 tables must be made again.
void tellE2Change();
// Into the pairs of db.
void addMissingDBR(AcDbDatabase* db, const VLT_CDblStr& pair);

}  // namespace vlt::rebar
