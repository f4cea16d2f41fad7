// Filed by hand: a failed version or base-part read reported in the record's own texts, and a DXF record without any subclass marker read as empty.
// The object reactor: its notifications, the scheduled graph update and
// its record around the graph record.
#include "vltassoc/assocobjectreactor.h"

#include "report.h"

#include "db/dxffiler.h"
#include "mfc/cstring.h"
#include "vltbase/binarychunk.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/versionwarning.h"
#include "vltdocument/movedelements.h"
#include "vlt_assert/smartassert.h"
#include "vltmodulekit/handdwgrecord.h"

#include <boost/bind/bind.hpp>

#include <climits>

namespace vlt {

ACRX_DXF_DEFINE_MEMBERS(VLT_AssocObjectReactor, AcDbObject, 31, 7, 0, L"VLT_ASSOCOBJECTREACTOR1",
                        L"VLT_OE_LOADER_191")

namespace {

constexpr const wchar_t* kDxfMarker = L"VLT_AssocObjectReactor";

Acad::ErrorStatus checked(AcDbDwgFiler& filer, Acad::ErrorStatus es) {
  if (es == Acad::eOk) es = filer.filerStatus();
  if (es != Acad::eOk) VLT_REPORT("errorStatus").addValue(static_cast<int>(es), "errorStatus");
  return es;
}

#define VLT_REACTOR_CHECK(call)                                                                 \
  do {                                                                                          \
    if (const Acad::ErrorStatus vlt_rx_es_ = checked(filer, (call)); vlt_rx_es_ != Acad::eOk)   \
      return vlt_rx_es_;                                                                        \
  } while (false)

bool versionReadable(Adesk::UInt32 version) {
  const int stored = version > static_cast<Adesk::UInt32>(INT_MAX) ? INT_MAX : static_cast<int>(version);
  vlt_warnOnNewVersion(stored, static_cast<int>(VLT_AssocObjectReactor::kVersion), CString(L"VELTDOC_ARX"));
  return version <= VLT_AssocObjectReactor::kVersion;
}

}  // namespace

VLT_AssocObjectReactor::VLT_AssocObjectReactor() : m_refGraph(new AssocGraph()) {}

VLT_AssocObjectReactor::~VLT_AssocObjectReactor() { delete m_refGraph; }

AssocGraph& VLT_AssocObjectReactor::refGraph() {
  if (m_refGraph == nullptr) VLT_REPORT("m_refGraph");
  return *m_refGraph;
}

const AssocGraph& VLT_AssocObjectReactor::refGraph() const {
  if (m_refGraph == nullptr) VLT_REPORT("m_refGraph");
  return *m_refGraph;
}

Acad::ErrorStatus VLT_AssocObjectReactor::subErase(Adesk::Boolean erasing) { return AcDbObject::subErase(erasing); }

void VLT_AssocObjectReactor::copied(const AcDbObject*, const AcDbObject*) {}

void VLT_AssocObjectReactor::modified(const AcDbObject* obj) {
  if (obj == nullptr) {
    VLT_REPORT("dbObj");
    return;
  }
  const AcDbObjectId objId = obj->objectId();
  boost::function<void()> handler = boost::bind(&updateAssocGraph, objectId(), objId, 2u);
  MovedElements::instance(obj->database()).add(objId, handler);
}

void VLT_AssocObjectReactor::erased(const AcDbObject* obj, Adesk::Boolean erasing) {
  if (!erasing) return;
  if (obj == nullptr) {
    VLT_REPORT("dbObj");
    return;
  }
  const AcDbObjectId id = obj->objectId();
  if (id.isNull()) {
    VLT_REPORT("!oId.isNull()");
    return;
  }
  if (!id.isValid()) return;
  // The links go with the object, the reactor upgraded from its notifying
  // state for the change (recorded when the host makes it writable).
  Adesk::Boolean wasWritable = false;
  const bool upgraded = upgradeFromNotify(wasWritable) == Acad::eOk;
  if (isWriteEnabled()) assertWriteEnabled();
  refGraph().remove_vertex_with_direct_links(id);
  if (upgraded) downgradeToNotify(wasWritable);
}

void updateAssocGraph(const AcDbObjectId& assocGraphId, const AcDbObjectId& objId, unsigned flags) {
  if (!assocGraphId.isValid() || !objId.isValid()) {
    VLT_REPORT("assocGraphId.isValid() && objId.isValid()");
    return;
  }
  if (assocGraphId.database() != objId.database())
    VLT_REPORT("assocGraphId.database() == objId.database()").debug("sanity check");
  VLT_DOZTransactionManager tm(assocGraphId.database(), false);
  auto* reactor = vltGetObject<VLT_AssocObjectReactor>(tm, assocGraphId, AcDb::kForRead);
  if (reactor == nullptr) {
    VLT_REPORT("assocGraphObj");
    return;
  }
  reactor->refGraph().visit_outgoing_direct_links(
      objId, [flags](const AcDbObjectId& from, const AcDbObjectId& to, const AssocGraph::edge_data& data) {
        for (const AssocGraph::AssocActionPtr& a : data.actions()) {
          if (!a) {
            VLT_REPORT("a");
            continue;
          }
          if ((a->flags() & flags) != 0) a->evaluate(from, to);
        }
      });
}

Acad::ErrorStatus VLT_AssocObjectReactor::writeRecord(AcDbDwgFiler& filer) const {
  try {
    refGraph().dwgOut(filer);
  } catch (const Acad::ErrorStatus es) {
    return es;
  }
  if (filer.filerType() == AcDb::kWblockCloneFiler) VLT_REACTOR_CHECK(filer.writeHardPointerId(ownerId()));
  VLT_REACTOR_CHECK(filer.writeUInt32(kMagic));
  return Acad::eOk;
}

Acad::ErrorStatus VLT_AssocObjectReactor::readRecord(AcDbDwgFiler& filer, Adesk::UInt32 version) {
  refGraph().clear();
  if (version >= 2) {
    try {
      refGraph().dwgIn(filer);
    } catch (const Acad::ErrorStatus es) {
      return es;
    }
  }
  if (filer.filerType() == AcDb::kWblockCloneFiler) {
    AcDbHardPointerId owner;
    VLT_REACTOR_CHECK(filer.readHardPointerId(&owner));
  }
  Adesk::UInt32 magic = 0;
  VLT_REACTOR_CHECK(filer.readUInt32(&magic));
  if (magic != kMagic) {
    VLT_ASSERT(magic == kMagic)(magic)(kMagic);
    return Acad::eMakeMeProxy;
  }
  return Acad::eOk;
}

Acad::ErrorStatus VLT_AssocObjectReactor::dwgOutFields(AcDbDwgFiler* pFiler) const {
  assertReadEnabled();
  if (pFiler == nullptr) return Acad::eInvalidInput;
  AcDbDwgFiler& filer = *pFiler;
  VLT_REACTOR_CHECK(filer.writeUInt32(kVersion));
  VLT_REACTOR_CHECK(AcDbObject::dwgOutFields(pFiler));
  return writeRecord(filer);
}

Acad::ErrorStatus VLT_AssocObjectReactor::dwgInFields(AcDbDwgFiler* pFiler) {
  assertWriteEnabled();
  if (pFiler == nullptr) return Acad::eInvalidInput;
  AcDbDwgFiler& filer = *pFiler;
  Adesk::UInt32 version = 0;
  VLT_REACTOR_CHECK(filer.readUInt32(&version));
  if (!versionReadable(version)) return Acad::eMakeMeProxy;
  VLT_REACTOR_CHECK(AcDbObject::dwgInFields(pFiler));
  return readRecord(filer, version);
}

Acad::ErrorStatus VLT_AssocObjectReactor::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  if (filer == nullptr) return Acad::eInvalidInput;
  if (const Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  return vlt::kit::writeHandDwgRecordDxf(*filer, kDxfMarker, kVersion,
                                         [this](AcDbDwgFiler& f) { return writeRecord(f); });
}

Acad::ErrorStatus VLT_AssocObjectReactor::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  if (filer == nullptr) return Acad::eInvalidInput;
  if (const Acad::ErrorStatus es = AcDbObject::dxfInFields(filer); es != Acad::eOk) return es;
  return vlt::kit::readHandDwgRecordDxf(
      *filer, kDxfMarker, versionReadable, [this](AcDbDwgFiler& f, Adesk::UInt32 v) { return readRecord(f, v); },
      [this] { refGraph().clear(); });
}

}  // namespace vlt
