#pragma once
// vlt::doc::DatabaseElementBase: how a drawing object records the analysis
// database it belongs to (the id of the store's dictionary below "VELTPLUS"
// and the store's name), and the database element header that files them in
// the object's binary record. Derived classes keep the two values and call
// the static filers inside their own, at the place their record names:
//
//   version 1 (UInt32), the dictionary (soft pointer), the name (string),
//   end word 0xf7eb8a3e (UInt32).
//
// The header has no length, so a newer one cannot be skipped: its reader
// answers 301.
#include "core/acad_status.h"
#include "db/dbid.h"
#include "vltdocument/elementinfo.h"

#include <string>
#include <vector>

class AcDbDwgFiler;

namespace vlt::host {
struct FieldReference;
}

namespace vlt::doc {

inline constexpr Adesk::UInt32 DatabaseElementBase_kVersion = 1;
inline constexpr Adesk::UInt32 DatabaseElementBase_kMagic = 0xf7eb8a3eu;

class DatabaseElementBase {
 public:
  DatabaseElementBase() = default;
  virtual ~DatabaseElementBase() {}
  DatabaseElementBase(const DatabaseElementBase&) = delete;
  DatabaseElementBase& operator=(const DatabaseElementBase&) = delete;

  virtual void setNodDatabaseId(const AcDbObjectId& id, const std::wstring& name) = 0;
  // Null when the object belongs to no store.
  virtual AcDbObjectId getNodDatabaseId() const = 0;
  virtual const std::wstring& getNodDatabaseName() const = 0;
  // Adds the object's lines to an element-information listing.
  virtual void appendElementInfo(vlt::ElementInfoContext& context) const;

  // For the audit (a record's step that files the header gives it): the
  // store's dictionary, named `name`; mending it leaves the object in no
  // store.
  static void references(DatabaseElementBase& elem, std::vector<vlt::host::FieldReference>& out,
                         const std::wstring& name);

 protected:
  // Writes the header; answers the first failing filer status, else eOk.
  static Acad::ErrorStatus dwgOutFields(const DatabaseElementBase& elem, AcDbDwgFiler& filer);
  // Reads the header and hands id and name to setNodDatabaseId. A newer
  // header answers 301 after its version (nothing else is read); a wrong end
  // word is reported and the header still taken. Failing filer calls are
  // reported and the read goes on; it answers eOk.
  static Acad::ErrorStatus dwgInFields(DatabaseElementBase& elem, AcDbDwgFiler& filer);
};

}  // namespace vlt::doc
