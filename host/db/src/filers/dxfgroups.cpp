#include "filers/dxfgroups.h"

namespace vlt::db {

Acad::ErrorStatus readDxfSubclass(AcDbDxfFiler* filer, const ACHAR* subclass, GroupVisitor visit) {
  if (!filer->atSubclassData(subclass)) return filer->setError(Acad::eBadDxfSequence, L"no %ls data", subclass);
  return readDxfGroups(filer, visit);
}

Acad::ErrorStatus readDxfGroups(AcDbDxfFiler* filer, GroupVisitor visit) {
  resbuf item{};
  while (!filer->atEOF() && !filer->atEndOfObject()) {
    if (filer->readResBuf(&item) != Acad::eOk) break;
    if (item.restype == AcDb::kDxfSubclass || item.restype >= 1000 || item.restype == AcDb::kDxfXDataStart) {
      filer->pushBackItem();
      break;
    }
    visit(item);
  }
  return filer->filerStatus();
}

}  // namespace vlt::db
