// The object reactor: its notifications, the scheduled graph update and
// its record around the graph record: the version (before the object's
// part), the graph's own record (from 2), the owner in a wblock clone's
// record and the end word; DXF holds the binary record.
#include "vltassoc/assocobjectreactor.h"

#include "drawing/recordhooks.h"
#include "report.h"

#include "db/dxffiler.h"
#include "mfc/cstring.h"
#include "vltbase/binarychunk.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/versionwarning.h"
#include "vltbase/kithooks.h"
#include "vltdocument/movedelements.h"
#include "vlt_assert/smartassert.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/record.h"
#include "vltmodulekit/wblockowner.h"

#include <boost/bind/bind.hpp>


namespace vlt {

ACRX_DXF_DEFINE_MEMBERS(VLT_AssocObjectReactor, AcDbObject, 31, 7, 0, L"VLT_ASSOCOBJECTREACTOR1",
                        L"VLT_OE_LOADER_191")

namespace {

constexpr const wchar_t* kDxfMarker = L"VLT_AssocObjectReactor";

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

// The graph's own record: what it throws is the answer (it reported the
// failure itself).
struct VLT_AssocObjectReactor::GraphRecord {
  void dwgOut(const VLT_AssocObjectReactor& r, AcDbDwgFiler& f) const {
    try {
      r.refGraph().dwgOut(f);
    } catch (const Acad::ErrorStatus es) {
      f.setFilerStatus(es);
    }
  }
  bool dwgIn(VLT_AssocObjectReactor& r, AcDbDwgFiler& f, int) const {
    try {
      r.refGraph().dwgIn(f);
    } catch (const Acad::ErrorStatus es) {
      f.setFilerStatus(es);
      return false;
    }
    return f.filerStatus() == Acad::eOk;
  }
};

void VLT_AssocObjectReactor::describe(vlt::kit::Record<VLT_AssocObjectReactor>& r) {
  using vlt::kit::Item;
  using R = VLT_AssocObjectReactor;
  auto empty = [](R& o) { o.refGraph().clear(); };
  r.subclass(kDxfMarker)
      .version(Item::UInt32, static_cast<int>(kVersion), {90, Item::Int32})
      .versionAt(vlt::kit::VersionAt::BeforeBase)
      .warnsBeforeRefusing()
      .warnAs(L"VELTDOC_ARX")
      .dxfForm(vlt::kit::DxfForm::DwgRecord)
      .missingSubclass(Acad::eOk, empty)
      .markerlessFileAsMissing()
      .reportsFailedHead()
      .reports(vlt::assoc::recordReports());
  r.custom(L"graph", GraphRecord{}).since(2).olderSets(empty).reportsItself();
  // A wblock clone's record holds the owner after the graph.
  r.custom(L"wblock owner", vlt::kit::WblockCloneOwner<VLT_AssocObjectReactor>{});
  r.endWord(vlt::kit::EndWord{kMagic, Item::UInt32, vlt::kit::EndCheck::Compare}.reported({"magic == kMagic"}));
}

VLT_KIT_DEFINE_FILERS(VLT_AssocObjectReactor, AcDbObject);

}  // namespace vlt
