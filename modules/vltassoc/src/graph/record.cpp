// The record of an association graph: version 2, the link count, per link
// the two ends as soft pointers, the action count and per action its type id,
// its own fields and the end word; the end word last.
#include "vltassoc/assocgraph.h"

#include "graph/graphimpl.h"
#include "report.h"

#include "core/acstring.h"
#include "db/dwgfiler.h"
#include "mfc/cstring.h"
#include "vltbase/versionwarning.h"
#include "vlt_assert/smartassert.h"

#include <climits>

namespace vlt {

namespace {

[[noreturn]] void fail(Acad::ErrorStatus errorStatus) {
  VLT_REPORT("errorStatus").addValue(static_cast<int>(errorStatus), "errorStatus");
  throw errorStatus;
}

void check(Acad::ErrorStatus es) {
  if (es != Acad::eOk) fail(es);
}

}  // namespace

void AssocGraph::dwgOut(AcDbDwgFiler& filer) const {
  VLT_ASSOC_REPORT_IF(filer.writeUInt32(AssocGraph_kVersion), "filer.writeUInt32(AssocGraph_kVersion)");
  filer.writeUInt32(static_cast<Adesk::UInt32>(m_impl->data_.size()));
  for (const auto& [key, data] : m_impl->data_) {
    filer.writeSoftPointerId(AcDbSoftPointerId(key.first));
    filer.writeSoftPointerId(AcDbSoftPointerId(key.second));
    const AssocActionsByPriority& actions = detail::dataOrEmpty(data).actions();
    check(filer.writeUInt32(actions.size()));
    for (const auto& ia : actions) {
      if (!ia) {
        VLT_REPORT("*ia");
        continue;
      }
      check(filer.writeString(AcString(ia->isA().c_str(), AcString::Utf8)));
      check(ia->dwgOutFields(&filer));
      VLT_ASSOC_REPORT_IF(filer.writeUInt32(AssocGraph_kMagic), "filer.writeUInt32(AssocGraph_kMagic)");
    }
  }
  VLT_ASSOC_REPORT_IF(filer.writeUInt32(AssocGraph_kMagic), "filer.writeUInt32(AssocGraph_kMagic)");
}

void AssocGraph::dwgIn(AcDbDwgFiler& filer) {
  clear();
  Adesk::UInt32 version = 0;
  VLT_ASSOC_REPORT_IF(filer.readUInt32(&version), "filer.readUInt32(&version)");
  if (version == AssocGraph_kMagic) version = 1;
  // A word above the int range is a newer version all the same.
  const int stored = version > static_cast<Adesk::UInt32>(INT_MAX) ? INT_MAX : static_cast<int>(version);
  vlt_warnOnNewVersion(stored, static_cast<int>(AssocGraph_kVersion), CString(L"ASSOC_DBX"));
  // A newer layout is not known: its links would be read from misaligned data.
  if (version > AssocGraph_kVersion) {
    VLT_ASSERT(version <= AssocGraph_kVersion)(version);
    throw Acad::eMakeMeProxy;
  }
  Adesk::UInt32 count = 0;
  VLT_ASSOC_REPORT_IF(filer.readUInt32(&count), "filer.readUInt32( &count )");
  // Each link takes at least its words: a count beyond the data ends with the
  // first read that fails.
  for (Adesk::UInt32 n = 0; n < count; ++n) {
    AcDbSoftPointerId id1, id2;
    VLT_ASSOC_REPORT_IF(filer.readSoftPointerId(&id1), "filer.readSoftPointerId(&id1)");
    VLT_ASSOC_REPORT_IF(filer.readSoftPointerId(&id2), "filer.readSoftPointerId(&id2)");
    Adesk::UInt32 actionCount = 0;
    check(filer.readUInt32(&actionCount));
    edge_data data;
    for (Adesk::UInt32 j = 0; j < actionCount; ++j) {
      AcString typeName;
      check(filer.readString(typeName));
      const std::string typeId = typeName.utf8Ptr();
      const AssocActionPtr action = AssocActionRegistry::instance().create(typeId);
      if (!action.get()) {
        VLT_ASSERT(action.get())(typeId).error("Could not create action.");
        throw Acad::eNullEntityPointer;
      }
      if (action->dwgInFields(&filer) != Acad::eOk) {
        VLT_REPORT("action->dwgInFields(&filer)").addValue(typeId, "typeId");
        throw Acad::eMakeMeProxy;
      }
      data.actions().push(action);
      Adesk::UInt32 magic = 0;
      VLT_ASSOC_REPORT_IF(filer.readUInt32(&magic), "filer.readUInt32(&magic)");
      if (magic != AssocGraph_kMagic) {
        VLT_ASSERT(magic == AssocGraph_kMagic)(magic)(AssocGraph_kMagic)(typeId);
        throw Acad::eMakeMeProxy;
      }
    }
    add_edge(id1, id2, data, std::string());
  }
  Adesk::UInt32 magic = 0;
  VLT_ASSOC_REPORT_IF(filer.readUInt32(&magic), "filer.readUInt32(&magic)");
  if (magic != AssocGraph_kMagic) {
    VLT_ASSERT(magic == AssocGraph_kMagic)(magic)(AssocGraph_kMagic);
    throw Acad::eMakeMeProxy;
  }
}

}  // namespace vlt
