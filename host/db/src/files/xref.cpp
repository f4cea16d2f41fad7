// Drawings read as external references of a block of another drawing.
#include "db/dbxref.h"

#include "database/dbinternal.h"
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"

#include <cwctype>
#include <string>

// Reads a drawing as the external reference of a block and ties the two by the block's id, kept in
// the referenced database.
AcDbObjectId AcDbDatabase::xrefBlockId() const { return mImpl->xrefBlock; }
void AcDbDatabase::vltSetXrefBlockId(AcDbObjectId blockId) { mImpl->xrefBlock = blockId; }

namespace vlt::db {

namespace {
bool endsWithDxf(const std::wstring& path) {
  if (path.size() < 4) return false;
  std::wstring tail = path.substr(path.size() - 4);
  for (wchar_t& c : tail) c = static_cast<wchar_t>(std::towlower(c));
  return tail == L".dxf";
}
}  // namespace

Acad::ErrorStatus readExternalReference(AcDbDatabase& xref, AcDbObjectId blockId) {
  AcDbBlockTableRecord* block = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(block, blockId, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  // A copy, so that the path does not depend on the block once it is closed.
  std::wstring path;
  if (block->isFromExternalReference()) {
    const ACHAR* name = nullptr;
    block->pathName(name);
    path = name != nullptr ? name : L"";
  }
  block->close();
  // A block that is no external reference and one with an empty path both end here, before xref is
  // touched.
  if (path.empty()) return Acad::eNotThatKindOfClass;
  // Set ahead of the read, so the id is in place while the file loads; a failed read clears it
  // again.
  xref.vltSetXrefBlockId(blockId);
  es = endsWithDxf(path) ? xref.dxfIn(path.c_str()) : xref.readDwgFile(path.c_str());
  if (es != Acad::eOk) xref.vltSetXrefBlockId(AcDbObjectId::kNull);
  return es;
}

}  // namespace vlt::db
