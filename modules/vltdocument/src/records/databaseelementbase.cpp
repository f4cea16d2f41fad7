// Filed by hand: a part whose every failing call is reported with its own call's text, the read answering eOk all the same.
#include "vltdocument/databaseelementbase.h"

#include "core/acstring.h"
#include "db/dbdict.h"
#include "db/fieldlisting.h"
#include "db/dwgfiler.h"
#include "common/appname.h"
#include "vltbase/versionwarning.h"
#include "vltdocument/checkstatus.h"
#include "vltmodulekit/sourcelocation.h"

namespace vlt::doc {
namespace {

// Reports a failing call at the caller's line; keeps the first failure in
// `first`.
void watch(Acad::ErrorStatus es, const char* expression, Acad::ErrorStatus& first,
           const vlt::kit::SourceLocation where = vlt::kit::SourceLocation::current()) {
  if (!vlt::acad::checkErrorStatus(es, Acad::eOk, expression, where.file_name(), static_cast<int>(where.line())) &&
      first == Acad::eOk)
    first = es;
}

}  // namespace

void DatabaseElementBase::appendElementInfo(vlt::ElementInfoContext&) const {}

void DatabaseElementBase::references(DatabaseElementBase& elem, std::vector<vlt::host::FieldReference>& out,
                                     const std::wstring& name) {
  vlt::host::FieldReference r;
  r.field = name;
  r.id = elem.getNodDatabaseId();
  r.takes = &AcDbDictionary::desc;
  r.set = [&elem](const AcDbObjectId& id) {
    elem.setNodDatabaseId(id, id.isNull() ? std::wstring() : elem.getNodDatabaseName());
  };
  out.push_back(std::move(r));
}

Acad::ErrorStatus DatabaseElementBase::dwgOutFields(const DatabaseElementBase& elem, AcDbDwgFiler& filer) {
  Acad::ErrorStatus first = Acad::eOk;
  watch(filer.writeUInt32(DatabaseElementBase_kVersion), "filer.writeUInt32(DatabaseElementBase_kVersion)", first);
  watch(filer.writeSoftPointerId(elem.getNodDatabaseId()), "filer.writeSoftPointerId(elem.getNodDatabaseId())",
        first);
  watch(filer.writeString(AcString(elem.getNodDatabaseName().c_str())),
        "filer.writeString(AcString(elem.getNodDatabaseName().c_str()))", first);
  watch(filer.writeUInt32(DatabaseElementBase_kMagic), "filer.writeUInt32(DatabaseElementBase_kMagic)", first);
  return first;
}

Acad::ErrorStatus DatabaseElementBase::dwgInFields(DatabaseElementBase& elem, AcDbDwgFiler& filer) {
  Acad::ErrorStatus ignored = Acad::eOk;
  Adesk::UInt32 version = 0;
  watch(filer.readUInt32(&version), "filer.readUInt32(&version)", ignored);
  if (version > DatabaseElementBase_kVersion) return Acad::eMakeMeProxy;
  vlt_warnOnNewVersion(static_cast<int>(version), static_cast<int>(DatabaseElementBase_kVersion), kAppName);

  AcDbSoftPointerId id;
  AcString name;
  watch(filer.readSoftPointerId(&id), "filer.readSoftPointerId(&id)", ignored);
  watch(filer.readString(name), "filer.readString(name)", ignored);
  elem.setNodDatabaseId(id, name.wstring());

  Adesk::UInt32 magic = 0;
  watch(filer.readUInt32(&magic), "filer.readUInt32(&magic)", ignored);
  VLT_ASSERT(magic == DatabaseElementBase_kMagic)(magic)(DatabaseElementBase_kMagic).error("filer error");
  return Acad::eOk;
}

}  // namespace vlt::doc
