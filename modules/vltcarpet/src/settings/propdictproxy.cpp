// The dictionary entry that files a drawing's carpet settings.
#include "vltcarpet/propdictproxy.h"

#include "classes/registration.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltcarpet/properties.h"
#include "vltmodulekit/filing.h"

namespace {
// Subclass name handed to the record description below; it has the same text as the class name
// given to the member definitions.
const wchar_t kPropDictSubclass[] = L"VLT_CROLMAT_PROPDICTPROXY";
}  // namespace

VLT_CARPET_DEFINE_MEMBERS(VLT_CROLMAT_PropDictProxy, AcDbObject, 0, L"VLT_CROLMAT_PROPDICTPROXY")

VLT_CROLMAT_PropDictProxy::VLT_CROLMAT_PropDictProxy() = default;
VLT_CROLMAT_PropDictProxy::~VLT_CROLMAT_PropDictProxy() = default;

// The entry's own database wins over the filer's. Passing false lets forDatabase create missing
// settings but keeps it from adding a dictionary entry while an entry is itself being read.
VLT_CROLMAT_Properties& VLT_CROLMAT_PropDictProxy::readTarget(AcDbDatabase* filerDb) {
  AcDbDatabase* db = database() != nullptr ? database() : filerDb;
  if (db != nullptr) return VLT_CROLMAT_Properties::forDatabase(db, false);
  // With no database from either source, the values go into a copy this entry owns. It is made
  // once, so settings() later returns the values read here for as long as the entry has no
  // database.
  if (m_detached == nullptr) m_detached.reset(VLT_CROLMAT_Properties::makeDetached());
  return *m_detached;
}

// Writing looks only at the entry's own database, never at the filer's; an entry outside a
// database therefore writes its detached copy, made from the settings file if nothing was read
// before.
const VLT_CROLMAT_Properties& VLT_CROLMAT_PropDictProxy::settings() const {
  if (database() != nullptr) return VLT_CROLMAT_Properties::forDatabase(database(), false);
  if (m_detached == nullptr) m_detached.reset(VLT_CROLMAT_Properties::makeDetached());
  return *m_detached;
}

// The settings of the drawing the entry belongs to (their own record, with
// its own version), after the marker; the entry has no version of its own.
struct VLT_CROLMAT_PropDictProxy::Settings {
  void dwgOut(const VLT_CROLMAT_PropDictProxy& entry, AcDbDwgFiler& filer) const {
    entry.settings().dwgOutFields(&filer);
  }
  void dwgIn(VLT_CROLMAT_PropDictProxy& entry, AcDbDwgFiler& filer, int) const {
    entry.readTarget(filer.database()).dwgInFields(&filer);
  }
  void dxfOut(const VLT_CROLMAT_PropDictProxy& entry, AcDbDxfFiler& filer) const {
    entry.settings().dxfOutFields(&filer);
  }
  bool dxfIn(VLT_CROLMAT_PropDictProxy& entry, AcDbDxfFiler& filer, int) const {
    entry.readTarget(filer.database()).dxfInFields(&filer);
    return true;
  }
};

void VLT_CROLMAT_PropDictProxy::describe(vlt::kit::Record<VLT_CROLMAT_PropDictProxy>& r) {
  r.subclass(kPropDictSubclass).versionAt(vlt::kit::VersionAt::None);
  r.custom(L"settings", Settings{});
  r.caughtDwgReadStatus(Acad::eDwgReadFailed);
}

VLT_KIT_DEFINE_FILERS(VLT_CROLMAT_PropDictProxy, AcDbObject);



