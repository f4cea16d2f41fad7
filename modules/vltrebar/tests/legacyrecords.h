#pragma once
// Records of the legacy set lists, sets of bars and single bars as old
// drawings hold them, for the readers' tests.
#include "recorditems.h"
#include "vltrebar/legacyobjects.h"

#include <vector>

namespace vlt::rebar::testing {

// The base part of an old record: before 200 with the reference to the
// parent and the legacy text.
inline void legacyBase(RecordItems& r, int v, const AcDbObjectId& parent, const std::vector<AcDbObjectId>& children,
                       const std::vector<AcDbObjectId>& views, const wchar_t* subclass) {
  r.sub([](AcDbDwgFiler* f) { VLT_CSetList().AcDbEntity::dwgOutFields(f); },
        [subclass](AcDbDxfFiler* f) {
          VLT_CSetList().AcDbEntity::dxfOutFields(f);
          f->writeString(100, subclass);
        });
  r.int32(v);
  if (v < 200) r.sub([parent](AcDbDwgFiler* f) { f->writeSoftPointerId(parent); }, [](AcDbDxfFiler*) {});
  const auto ids = [&r](const std::vector<AcDbObjectId>& list) {
    for (const AcDbObjectId& id : list)
      r.sub([id](AcDbDwgFiler* f) { f->writeSoftPointerId(id); }, [id](AcDbDxfFiler* f) { f->writeObjectId(330, id); });
  };
  r.int32(static_cast<int>(children.size())).int32(static_cast<int>(children.size()));
  ids(children);
  r.int32(static_cast<int>(views.size()));
  ids(views);
  if (v < 200) r.text(L"");
  r.chunk({0}).int32(VLT_CRcBase::kEndMarker);
}

inline RecordItems setListRecord(int v, const AcDbObjectId& mark, const std::vector<AcDbObjectId>& sets,
                                 const AcDbObjectId& view, int laying, const wchar_t* label = L"5") {
  RecordItems r;
  legacyBase(r, v, mark, sets, {view}, L"VLT_CSetList");
  r.real(12.0).int32(3).text(L"B500").text(label).text(L"oben").int32(laying);
  if (v > 104) r.boolean(false);
  if (v > 111) r.sub([](AcDbDwgFiler* f) { f->writeSoftPointerId(AcDbObjectId::kNull); },
                     [](AcDbDxfFiler* f) { f->writeObjectId(330, AcDbObjectId::kNull); });
  r.chunk({0}).int32(VLT_CRcBase::kEndMarker);
  return r;
}

}  // namespace vlt::rebar::testing
