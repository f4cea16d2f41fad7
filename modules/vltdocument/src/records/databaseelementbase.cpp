/*
 * Files the header that ties an element to its store: the store's id and its name, between a
 * version and an end word. One description serves writing and reading, so both keep the same
 * order. dwgOutFields and dwgInFields carry the values between the element and that description,
 * while references offers the same id to code that lists or replaces it.
 */
#include "vltdocument/databaseelementbase.h"

#include "core/acstring.h"
#include "db/dbdict.h"
#include "db/fieldlisting.h"
#include "db/dwgfiler.h"
#include "common/appname.h"
#include "vlt_assert/smartassert.h"
#include "vltdocument/checkstatus.h"
#include "vltmodulekit/fields/calledparts.h"

namespace vlt::doc {
namespace {

// The header's values as filed.
struct Header {
  AcDbObjectId store;
  std::wstring name;
};

// The header, every filer call checked and reported in its own text: a
// failing write answers its status, the reader goes on past failures.
const vlt::kit::CalledPart<Header>& header() {
  using vlt::kit::Item;
  // Built on the first call and shared after that. The order of the fields is the order in the
  // binary record, where values carry no names: swapping two would read a name where an id was
  // filed. The quoted calls are plain text for the reports and do not follow a renaming in the
  // code.
  static const vlt::kit::CalledPart<Header> part =
      vlt::kit::CalledPart<Header>{}
          .reportsCalls([](Acad::ErrorStatus es, const char* call, vlt::kit::SourceLocation where) {
            vlt::acad::checkErrorStatus(es, Acad::eOk, call, where.file_name(), static_cast<int>(where.line()));
          })
          .version(Item::UInt32, static_cast<int>(DatabaseElementBase_kVersion), kAppName,
                   "filer.writeUInt32(DatabaseElementBase_kVersion)", "filer.readUInt32(&version)")
          .field(&Header::store, Item::SoftPointer, "filer.writeSoftPointerId(elem.getNodDatabaseId())",
                 "filer.readSoftPointerId(&id)")
          .field(&Header::name, Item::String, "filer.writeString(AcString(elem.getNodDatabaseName().c_str()))",
                 "filer.readString(name)")
          .endWord(DatabaseElementBase_kMagic, "filer.writeUInt32(DatabaseElementBase_kMagic)",
                   "filer.readUInt32(&magic)", [](std::uint32_t magic) {
                     VLT_ASSERT(magic == DatabaseElementBase_kMagic)(magic)(DatabaseElementBase_kMagic)
                         .error("filer error");
                   });
  return part;
}

}  // namespace

void DatabaseElementBase::appendElementInfo(vlt::ElementInfoContext&) const {}

// The setter put into `out` holds the element by reference, so the element must outlive the
// entries made for it.
void DatabaseElementBase::references(DatabaseElementBase& elem, std::vector<vlt::host::FieldReference>& out,
                                     const std::wstring& name) {
  vlt::host::FieldReference r;
  r.field = name;
  r.id = elem.getNodDatabaseId();
  r.takes = &AcDbDictionary::desc;
  r.set = [&elem](const AcDbObjectId& id) {
    // A null id clears the name as well, so no name is left without a store; with another id the
    // element keeps the name it has at that moment.
    elem.setNodDatabaseId(id, id.isNull() ? std::wstring() : elem.getNodDatabaseName());
  };
  out.push_back(std::move(r));
}

Acad::ErrorStatus DatabaseElementBase::dwgOutFields(const DatabaseElementBase& elem, AcDbDwgFiler& filer) {
  return header().write(Header{elem.getNodDatabaseId(), elem.getNodDatabaseName()}, filer);
}

Acad::ErrorStatus DatabaseElementBase::dwgInFields(DatabaseElementBase& elem, AcDbDwgFiler& filer) {
  // Read into a local first: a failed read returns before the setter, and the element keeps its
  // former id and name.
  Header read;
  const Acad::ErrorStatus es = header().read(read, filer);
  if (es != Acad::eOk) return es;
  elem.setNodDatabaseId(read.store, read.name);
  return Acad::eOk;
}

}  // namespace vlt::doc
