#pragma once
// What the records of detail frames and layings read alike: the text entry
// with the drawing's text styles, the line entry with its linetypes, and
// both as steps of a record.
#include "db/dbmain.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vlt_assert/status_check.h"
#include "vltmodulekit/fields.h"
#include "vltrebar/styleentries.h"

class AcDbDatabase;

namespace vlt::rebar::frames {

// The entry checked against the drawing's text styles (none without a
// drawing), the current text style standing in for a missing one.
Acad::ErrorStatus readTextEntry(VLT_CStyleText& entry, AcDbDwgFiler* filer, int version, AcDbDatabase* db);
// The same for a line entry and the drawing's linetypes ("ByLayer" when the
// current linetype cannot be had).
Acad::ErrorStatus readLineEntry(VLT_CStyleLine& entry, AcDbDwgFiler* filer, int version, AcDbDatabase* db);

// The entry `member` of a record as a step: binary reads check its name
// against the tables of the object's drawing; a DXF entry that fails ends
// the record.
template <class T, class Entry>
vlt::kit::Step<T> entryStep(Entry T::*member) {
  vlt::kit::Step<T> step;
  step.dwgOut = [member](const T& o, AcDbDwgFiler& f) { VLT_ASSERT_STATUS((o.*member).dwgOutFields(&f)); };
  step.dwgIn = [member](T& o, AcDbDwgFiler& f, int version) {
    if constexpr (std::is_same_v<Entry, VLT_CStyleText>) {
      readTextEntry(o.*member, &f, version, o.database());
    } else {
      readLineEntry(o.*member, &f, version, o.database());
    }
  };
  step.dxfOut = [member](const T& o, AcDbDxfFiler& f) { VLT_ASSERT_STATUS((o.*member).dxfOutFields(&f)); };
  step.dxfIn = [member](T& o, AcDbDxfFiler& f, int version) {
    VLT_ASSERT_STATUS((o.*member).dxfInFields(&f, version));
    return f.filerStatus() == Acad::eOk;
  };
  return step;
}

}  // namespace vlt::rebar::frames
