#pragma once
// The callback interface of the construction-component editor application:
// it answers linetype ids by name, texts by id and the objects of a class
// that belong to a list name. The application derives from it and registers
// its one implementation; every caller asks for it at the moment of use and
// falls back when none is registered.
#include "db/dbid.h"
#include "mfc/cstring.h"
#include "rx/rxclass.h"

#include <vector>

class AcDbDatabase;

class VLT_CSE_ARX_Interface {
 public:
  // The registered implementation, or null.
  static VLT_CSE_ARX_Interface* instance();
  // The implementation's text of `id`; without one, the module's own
  // resource (it has no string table: an empty text).
  static CString getStringFromResource(int id);

  virtual AcDbObjectId getLinetypeId(CString name) = 0;
  virtual CString getString(int id) = 0;
  virtual std::vector<AcDbObjectId> collectObjects(AcRxClass* cls, const CString& listName, AcDbDatabase* db) = 0;

 protected:
  VLT_CSE_ARX_Interface() = default;
  VLT_CSE_ARX_Interface(const VLT_CSE_ARX_Interface&) {}
  VLT_CSE_ARX_Interface& operator=(const VLT_CSE_ARX_Interface&) { return *this; }
  // Registers the implementation (null: none). The module never creates,
  // deletes or replaces it.
  static void setInstance(VLT_CSE_ARX_Interface* implementation);
  virtual ~VLT_CSE_ARX_Interface();

 private:
  static VLT_CSE_ARX_Interface* ms_instance;
};
