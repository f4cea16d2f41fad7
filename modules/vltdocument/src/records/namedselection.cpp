// Filed by hand: a list of ids ended by a null id.
#include "vltdocument/namedselection.h"

#include "acad/resbuf.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "db/dxfitemvalue.h"
#include "common/appname.h"
#include "vltmodulekit/guard.h"
#include "vltmodulekit/handrecord.h"
#include "vltdocument/checkstatus.h"

#include <vector>

namespace vlt {

using namespace vlt::doc;

ACRX_DEFINE_MEMBERS_EX(VLT_NamedSelection, L"VLT_NamedSelection", L"AcDbObject", 21, 126, 0,
                       vlt::host::pseudoConstructorOf<VLT_NamedSelection>, L"VLT_NAMED_SELECTION",
                       L"VLT_OE_LOADER_191")

namespace {

const vlt::kit::HandRecordHead kHead{L"VLT_NamedSelection", VLT_NamedSelection::kVersion, vlt::doc::kAppName};

// A failed check of a filer call ends the operation with the call's status.
struct FilerFailure {
  Acad::ErrorStatus status;
};

void check(Acad::ErrorStatus errorStatus, int line) {
  if (!vlt::acad::checkErrorStatus(errorStatus, Acad::eOk, "errorStatus", "NamedSelection", line))
    throw FilerFailure{errorStatus};
}

#define VLT_NAMEDSEL_CHECK(call) check((call), __LINE__)

// Ids a filer writes as null would end the first set.
bool writtenAsNull(const AcDbObjectId& id, const AcDbDwgFiler& filer) {
  if (!id.isValid()) return true;
  const AcDb::FilerType type = filer.filerType();
  return id.isErased() && (type == AcDb::kFileFiler || type == AcDb::kWblockCloneFiler);
}

// The groups of one set of ids in DXF: the count, then each id.
void writeDxfIds(AcDbDxfFiler& filer, int countCode, int idCode, const std::set<AcDbObjectId>& ids) {
  filer.writeInt32(countCode, static_cast<Adesk::Int32>(ids.size()));
  for (const AcDbObjectId& id : ids) filer.writeObjectId(idCode, id);
}

bool readDxfIds(AcDbDxfFiler& filer, int countCode, int idCode, std::set<AcDbObjectId>& ids) {
  std::int64_t count = 0;
  if (!vlt::kit::takeGroup(filer, countCode, count)) return false;
  ids.clear();
  for (std::int64_t k = 0; k < count; ++k) {
    resbuf item{};
    if (filer.readResBuf(&item) != Acad::eOk || item.restype != idCode ||
        !vlt::host::dxfItemHolds(filer, item, vlt::host::ResbufValue::Name)) {
      filer.setFilerStatus(Acad::eInvalidDxfCode);
      return false;
    }
    AcDbObjectId id;
    acdbGetObjectId(id, item.resval.rlname);
    ids.insert(id);
  }
  return true;
}

}  // namespace

VLT_NamedSelection::~VLT_NamedSelection() = default;

VLT_NamedSelection::VLT_NamedSelection(const VLT_NamedSelection& other)
    : AcDbObject(), m_ids(other.m_ids), m_ids2(other.m_ids2), m_names(other.m_names) {}

VLT_NamedSelection& VLT_NamedSelection::operator=(const VLT_NamedSelection& other) {
  if (this != &other) {
    m_ids = other.m_ids;
    m_ids2 = other.m_ids2;
    m_names = other.m_names;
  }
  return *this;
}

const std::set<AcDbObjectId>& VLT_NamedSelection::ids() const {
  assertReadEnabled();
  return m_ids;
}
std::set<AcDbObjectId>& VLT_NamedSelection::ids() {
  assertWriteEnabled();
  return m_ids;
}
const std::set<AcDbObjectId>& VLT_NamedSelection::secondIds() const {
  assertReadEnabled();
  return m_ids2;
}
std::set<AcDbObjectId>& VLT_NamedSelection::secondIds() {
  assertWriteEnabled();
  return m_ids2;
}
const std::set<AcString>& VLT_NamedSelection::names() const {
  assertReadEnabled();
  return m_names;
}
std::set<AcString>& VLT_NamedSelection::names() {
  assertWriteEnabled();
  return m_names;
}

Acad::ErrorStatus VLT_NamedSelection::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&]() -> Acad::ErrorStatus {
    try {
      assertReadEnabled();
      VLT_NAMEDSEL_CHECK(AcDbObject::dwgOutFields(filer));
      VLT_NAMEDSEL_CHECK(filer->writeInt32(kVersion));
      for (const AcDbObjectId& id : m_ids)
        if (!writtenAsNull(id, *filer)) VLT_NAMEDSEL_CHECK(filer->writeSoftPointerId(id));
      VLT_NAMEDSEL_CHECK(filer->writeSoftPointerId(AcDbObjectId::kNull));
      VLT_NAMEDSEL_CHECK(filer->writeUInt32(static_cast<Adesk::UInt32>(m_names.size())));
      for (const AcString& name : m_names) VLT_NAMEDSEL_CHECK(filer->writeString(name));
      VLT_NAMEDSEL_CHECK(filer->writeUInt32(static_cast<Adesk::UInt32>(m_ids2.size())));
      for (const AcDbObjectId& id : m_ids2) VLT_NAMEDSEL_CHECK(filer->writeSoftPointerId(id));
      return Acad::eOk;
    } catch (const FilerFailure& failure) {
      return failure.status;
    }
  });
}

Acad::ErrorStatus VLT_NamedSelection::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(Acad::eDwgReadFailed, [&]() -> Acad::ErrorStatus {
    try {
      assertWriteEnabled();
      VLT_NAMEDSEL_CHECK(AcDbObject::dwgInFields(filer));
      int version = 0;
      const Acad::ErrorStatus head = kHead.dwgIn(*filer, [] { return Acad::eOk; }, version);
      if (head != Acad::eOk) return head;

      m_ids.clear();
      for (;;) {
        AcDbSoftPointerId id;
        VLT_NAMEDSEL_CHECK(filer->readSoftPointerId(&id));
        if (id.isNull()) break;
        m_ids.insert(id);
      }
      if (version <= 2) {
        Adesk::UInt32 legacy = 0;
        VLT_NAMEDSEL_CHECK(filer->readUInt32(&legacy));
        for (Adesk::UInt32 k = 0; k < legacy; ++k) {
          AcDbSoftPointerId dropped;
          VLT_NAMEDSEL_CHECK(filer->readSoftPointerId(&dropped));
        }
      }
      m_names.clear();
      Adesk::UInt32 names = 0;
      VLT_NAMEDSEL_CHECK(filer->readUInt32(&names));
      for (Adesk::UInt32 k = 0; k < names; ++k) {
        AcString name;
        VLT_NAMEDSEL_CHECK(filer->readString(name));
        m_names.insert(name);
      }
      if (version <= 1) return Acad::eOk;
      m_ids2.clear();
      Adesk::UInt32 count = 0;
      VLT_NAMEDSEL_CHECK(filer->readUInt32(&count));
      for (Adesk::UInt32 k = 0; k < count; ++k) {
        AcDbSoftPointerId id;
        VLT_NAMEDSEL_CHECK(filer->readSoftPointerId(&id));
        m_ids2.insert(id);
      }
      return Acad::eOk;
    } catch (const FilerFailure& failure) {
      return failure.status;
    }
  });
}

Acad::ErrorStatus VLT_NamedSelection::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&]() -> Acad::ErrorStatus {
    assertReadEnabled();
    const Acad::ErrorStatus base = AcDbObject::dxfOutFields(filer);
    if (base != Acad::eOk) return base;
    filer->writeItem(AcDb::kDxfSubclass, L"VLT_NamedSelection");
    filer->writeInt32(AcDb::kDxfInt32, kVersion);
    writeDxfIds(*filer, AcDb::kDxfInt32 + 1, AcDb::kDxfSoftPointerId, m_ids);
    filer->writeInt32(AcDb::kDxfInt32 + 2, static_cast<Adesk::Int32>(m_names.size()));
    for (const AcString& name : m_names) filer->writeString(AcDb::kDxfXTextString, name);
    writeDxfIds(*filer, AcDb::kDxfInt32 + 3, AcDb::kDxfSoftPointerId + 1, m_ids2);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_NamedSelection::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(Acad::eDwgReadFailed, [&]() -> Acad::ErrorStatus {
    assertWriteEnabled();
    int version = 0;
    bool withPart = false;
    const Acad::ErrorStatus head =
        kHead.dxfIn(*filer, [&] { return AcDbObject::dxfInFields(filer); }, version, withPart);
    if (head != Acad::eOk || !withPart) return head;
    if (!readDxfIds(*filer, AcDb::kDxfInt32 + 1, AcDb::kDxfSoftPointerId, m_ids)) return filer->filerStatus();
    std::int64_t names = 0;
    if (!vlt::kit::takeGroup(*filer, AcDb::kDxfInt32 + 2, names)) return filer->filerStatus();
    m_names.clear();
    for (std::int64_t k = 0; k < names; ++k) {
      resbuf item{};
      if (filer->readResBuf(&item) != Acad::eOk || item.restype != AcDb::kDxfXTextString ||
          !vlt::host::dxfItemHolds(*filer, item, vlt::host::ResbufValue::String)) {
        filer->setFilerStatus(Acad::eInvalidDxfCode);
        return filer->filerStatus();
      }
      m_names.insert(AcString(item.resval.rstring));
    }
    if (!readDxfIds(*filer, AcDb::kDxfInt32 + 3, AcDb::kDxfSoftPointerId + 1, m_ids2)) return filer->filerStatus();
    return filer->filerStatus();
  });
}

}  // namespace vlt
