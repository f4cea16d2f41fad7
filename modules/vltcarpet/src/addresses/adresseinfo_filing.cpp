// The address records in drawings: the dictionary entry's record (version,
// the four records of eight texts each, in DWG an end marker).
#include "vltcarpet/adresseinfo.h"

#include "addresses/members.h"
#include "classes/registration.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vlt_assert/status_check.h"
#include "vltcarpet/carpet.h"
#include "vltmodulekit/filing.h"

namespace {

using vlt::carpet::addresses::kMembers;

const wchar_t kSubclass[] = L"VLT_CROLMAT_ADRESSEINFOPROXY";
constexpr Adesk::Int32 kEndMarker = 1983184877;  // 0x7634FFED

}  // namespace

// The four records' texts in order; DXF takes each text by position.
void VLT_CROLMAT_AdresseInfo::describe(vlt::kit::Fields<VLT_CROLMAT_AdresseInfo>& f) {
  using vlt::kit::Item;
  // This order is the file format: all of one record's texts, then the next record's. With eight
  // texts each, the third text of the second record is item 11. Reordering kMembers or the sets
  // would put the texts of existing drawings into other fields.
  for (std::size_t set = 0; set < 4; ++set) {
    for (const auto& member : kMembers) {
      // All texts share group code 300, so only their order tells them apart. The accessor
      // captures the set number and the member pointer by value because it outlives the loop pass
      // that makes it.
      f.field(member.name, [set, field = member.field](VLT_CROLMAT_AdresseInfo& o) -> CString& {
        return o.m_sets[set].*field;
      }, Item::String, 300);
    }
  }
}

// The version comes from the entry, which reads it ahead of the texts; this part stores none
// itself.
Acad::ErrorStatus VLT_CROLMAT_AdresseInfo::dwgInFields(AcDbDwgFiler* filer, int version) {
  return vlt::kit::readPartDwg(*this, *filer, version);
}

Acad::ErrorStatus VLT_CROLMAT_AdresseInfo::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writePartDwg(*this, *filer);
}

Acad::ErrorStatus VLT_CROLMAT_AdresseInfo::dxfInFields(AcDbDxfFiler* filer, int version) {
  return vlt::kit::readPartDxf(*this, *filer, version, vlt::kit::DxfForm::ByPosition);
}

Acad::ErrorStatus VLT_CROLMAT_AdresseInfo::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writePartDxf(*this, *filer);
}

VLT_CARPET_DEFINE_MEMBERS(VLT_CROLMAT_AdresseInfoProxy, AcDbObject, 0, L"VLT_CROLMAT_ADRESSEINFOPROXY")

VLT_CROLMAT_AdresseInfoProxy::VLT_CROLMAT_AdresseInfoProxy() = default;
VLT_CROLMAT_AdresseInfoProxy::~VLT_CROLMAT_AdresseInfoProxy() = default;

// An entry that has no database yet while it is read fills the records of the filer's drawing.
// Only when neither database is there do the texts go into m_detached, made on first use.
// forDatabase gets false because this object is itself the dictionary entry.
VLT_CROLMAT_AdresseInfo& VLT_CROLMAT_AdresseInfoProxy::readTarget(AcDbDatabase* filerDb) {
  AcDbDatabase* db = database() != nullptr ? database() : filerDb;
  if (db != nullptr) return VLT_CROLMAT_AdresseInfo::forDatabase(db, false);
  if (m_detached == nullptr) m_detached.reset(new VLT_CROLMAT_AdresseInfo());
  return *m_detached;
}

// Writing looks only at the entry's own database. Without one it takes what readTarget left in
// m_detached, or a new, empty set of records.
const VLT_CROLMAT_AdresseInfo& VLT_CROLMAT_AdresseInfoProxy::addresses() const {
  if (database() != nullptr) return VLT_CROLMAT_AdresseInfo::forDatabase(database(), false);
  if (m_detached == nullptr) m_detached.reset(new VLT_CROLMAT_AdresseInfo());
  return *m_detached;
}

// The records of the drawing the entry belongs to, with the entry's version.
struct VLT_CROLMAT_AdresseInfoProxy::Records {
  void dwgOut(const VLT_CROLMAT_AdresseInfoProxy& entry, AcDbDwgFiler& filer) const {
    VLT_ASSERT_STATUS(entry.addresses().dwgOutFields(&filer));
  }
  void dwgIn(VLT_CROLMAT_AdresseInfoProxy& entry, AcDbDwgFiler& filer, int version) const {
    VLT_ASSERT_STATUS(entry.readTarget(filer.database()).dwgInFields(&filer, version));
  }
  void dxfOut(const VLT_CROLMAT_AdresseInfoProxy& entry, AcDbDxfFiler& filer) const {
    VLT_ASSERT_STATUS(entry.addresses().dxfOutFields(&filer));
  }
  bool dxfIn(VLT_CROLMAT_AdresseInfoProxy& entry, AcDbDxfFiler& filer, int version) const {
    VLT_ASSERT_STATUS(entry.readTarget(filer.database()).dxfInFields(&filer, version));
    return true;
  }
};

// The calls set the record's layout: version, address texts, end marker. The version is the carpet
// class's number, so a change there also changes what these entries write. The marker lies below
// 0x80000000, so the cast to unsigned keeps its value.
void VLT_CROLMAT_AdresseInfoProxy::describe(vlt::kit::Record<VLT_CROLMAT_AdresseInfoProxy>& r) {
  using vlt::kit::Item;
  r.subclass(kSubclass).version(Item::Int32, VLT_CROLMAT_Carpet::versionNumber(), {90, Item::Int32});
  r.warnAs(vlt::carpet::kRecordAppName).dxfForm(vlt::kit::DxfForm::ByPosition, vlt::kit::PositionalRules{});
  r.custom(L"addresses", Records{});
  r.endWord({.value = static_cast<std::uint32_t>(kEndMarker), .item = Item::Int32,
      .check = vlt::kit::EndCheck::Skip, .binaryOnly = true});
  r.caughtDwgReadStatus(Acad::eDwgReadFailed);
}

VLT_KIT_DEFINE_FILERS(VLT_CROLMAT_AdresseInfoProxy, AcDbObject);



