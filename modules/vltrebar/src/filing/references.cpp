/*
 * Gathers an object's references into a list without changing the object. An entry carries a field
 * name, the id held and the class accepted, and for fields behind a setter or a container also a
 * function that stores a new id. Where the other object should point back, namesBack tests that it
 * does. The overloads for views, layings and bar marks first add what their shared parts hold,
 * then their own fields. The stored functions refer to the object itself, so they may run only
 * while it and its containers live.
 */
#include "filing/references.h"

#include "db/dbpl.h"
#include "db/dbviewport.h"
#include "vltmodulekit/fields.h"
#include "vltrebar/additions.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmstvar.h"
#include "vltrebar/bmview.h"
#include "vltrebar/cprmframe.h"
#include "vltrebar/layingbase.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/meshrow.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/rcbase.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/sbview.h"
#include "vltrebar/slview.h"
#include "vltrebar/sobview.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Out = VLT_CRebarReferences::Out;
using Takes = AcRxClass* (*)();

// Handed over as a function, so the class descriptor is fetched only when an entry is used.
AcRxClass* polyline() { return AcDbPolyline::desc(); }
AcRxClass* entity() { return AcDbEntity::desc(); }

// Places are shown from 1: index 0 of "children" is named "children 1".
std::wstring placed(const std::wstring& name, std::size_t index) { return name + L" " + std::to_wstring(index + 1); }

void id(Out& out, const std::wstring& name, AcDbObjectId& member, Takes takes) {
  vlt::kit::addReference(out, name, member, false, takes);
}

// A reference kept behind a setter.
void settable(Out& out, std::wstring name, const AcDbObjectId& held, Takes takes,
              std::function<void(const AcDbObjectId&)> set) {
  vlt::host::FieldReference r;
  r.field = std::move(name);
  r.id = held;
  r.takes = takes;
  r.set = std::move(set);
  out.push_back(std::move(r));
}

// Two overloads let ids() walk both list types with one unsigned count.
std::size_t count(const AcArray<AcDbObjectId>& list) { return static_cast<std::size_t>(list.length()); }
std::size_t count(const std::vector<AcDbObjectId>& list) { return list.size(); }

template <class List>
void ids(Out& out, const std::wstring& name, List& list, Takes takes) {
  // The name follows the element's index, so it tells its real place in the list.
  for (std::size_t i = 0; i < count(list); ++i) vlt::kit::addReference(out, placed(name, i), list[i], false, takes);
}

bool holds(const AcArray<AcDbObjectId>& list, const AcDbObjectId& id) { return list.contains(id); }

// A laying's or bar mark's children name it as their parent.
bool isParentOf(const AcDbObject& child, const AcDbObjectId& self) {
  const auto* laying = dynamic_cast<const VLT_CLayingBase*>(&child);
  // Only a laying can name a parent here, so a child of another class counts as agreeing. A laying
  // with another parent id answers false.
  return laying == nullptr || laying->getParentId() == self;
}

// A laying's parent (a bar mark or a laying) lists it among its children.
bool isChildOf(const AcDbObject& parent, const AcDbObjectId& self) {
  // The child list is searched in whichever of the two classes the parent has; a parent of neither
  // counts as agreeing.
  if (const auto* base = dynamic_cast<const VLT_CRcBase*>(&parent)) return holds(base->getChildIds(), self);
  if (const auto* laying = dynamic_cast<const VLT_CLayingBase*>(&parent)) return holds(laying->getChildIds(), self);
  return true;
}

// The references of a list whose objects name the holder back.
template <class List>
void namedBack(Out& out, const std::wstring& name, List& list, Takes takes,
               bool (*back)(const AcDbObject&, const AcDbObjectId&)) {
  // Marks where this list's entries begin, so that those already in `out` keep their own
  // namesBack, or none.
  const std::size_t first = out.size();
  ids(out, name, list, takes);
  for (std::size_t i = first; i < out.size(); ++i) out[i].namesBack = back;
}

// Per-viewport entries keyed by a viewport: one whose key is damaged falls
// to the entry of every viewport (the null key) unless that one is there.
template <class T>
void viewportEntries(VLT_CVpDepData<T>& data, Out& out, const std::wstring& name) {
  std::size_t i = 0;
  // Gathering only reads the records; the map changes later, when a stored function runs. The null
  // key gets no entry because it is the fallback, yet it still counts in `i`: if it comes first,
  // the next record is named with 2.
  for (const auto& entry : data.records()) {
    const AcDbObjectId key = entry.first;
    if (!key.isNull()) {
      // The key is copied, as the map's own key goes with the erased entry. The record is looked
      // up again because it may have left the map since the gathering.
      settable(out, placed(name, i), key, &AcDbViewport::desc, [&data, key](const AcDbObjectId& to) {
        auto& records = data.records();
        auto it = records.find(key);
        if (it == records.end()) return;
        // Copied out before the erase, which destroys the original. emplace does not overwrite, so
        // if `to` already has a record, that one stays and this copy is dropped.
        T record = it->second;
        records.erase(it);
        records.emplace(to, std::move(record));
      });
    }
    ++i;
  }
}

}  // namespace

void VLT_CRebarReferences::viewObject(VLT_CViewObject& view, Out& out) {
  viewportEntries(view.m_TextBlockVecs, out, L"text layout viewport");
  ids(out, L"additions", view.m_AdditionsIdList, &polyline);
  id(out, L"style", view.m_RcStyleId, &VLT_CRcStyle::desc);
}

void VLT_CRebarReferences::laying(VLT_CLayingBase& laying, Out& out, AcRxClass* (*parent)()) {
  settable(out, L"parent", laying.getParentId(), parent,
           [&laying](const AcDbObjectId& to) { laying.setParentIdDBX(to); });
  // back() is the parent entry just added, so this must stay directly behind settable().
  out.back().namesBack = &isChildOf;
  namedBack(out, L"children", laying.getChildIdsNc(), &polyline, &isParentOf);
}

void VLT_CRebarReferences::of(VLT_CRcBMView& view, Out& out) {
  viewObject(view, out);
  settable(out, L"bar mark", view.getBarMarkId(), &VLT_CBarMark::desc,
           [&view](const AcDbObjectId& to) { view.setBarMarkId(to); });
  settable(out, L"set of bars", view.getSetOfBarId(), &polyline,
           [&view](const AcDbObjectId& to) { view.setSetOfBarId(to); });
  viewportEntries(view.m_BMViewData, out, L"view data viewport");
}

void VLT_CRebarReferences::of(VLT_CRcSLView& view, Out& out) {
  viewObject(view, out);
  // Here the parent may be any entity, while the other two laying views accept only a polyline.
  laying(view, out, &entity);
  viewportEntries(view.m_SLSoBData, out, L"laying data viewport");
  id(out, L"connected to", view.m_ConnectedTo, &entity);
  id(out, L"frame", view.m_FrameWorkId, &entity);
}

void VLT_CRebarReferences::of(VLT_CRcSoBView& view, Out& out) {
  viewObject(view, out);
  laying(view, out, &polyline);
  viewportEntries(view.m_SLSoBData, out, L"laying data viewport");
}

void VLT_CRebarReferences::of(VLT_CRcSBView& view, Out& out) {
  viewObject(view, out);
  laying(view, out, &polyline);
}

void VLT_CRebarReferences::of(VLT_CRcBase& base, Out& out) {
  namedBack(out, L"children", base.getChildIdsNc(), &polyline, &isParentOf);
  ids(out, L"views", base.getViewIdsNc(), &polyline);
}

void VLT_CRebarReferences::of(VLT_CBarMark& mark, Out& out) {
  // The cast picks the VLT_CRcBase overload; without it this function would call itself without
  // end.
  of(static_cast<VLT_CRcBase&>(mark), out);
  settable(out, L"variants", mark.getStVarId(), &VLT_CRcBMStVar::desc,
           [&mark](const AcDbObjectId& to) { mark.setStVarId(to); });
  // The mark and its variants table must name each other. This tests the table's side, and the
  // overload for VLT_CRcBMStVar tests the mark's. An object of another class counts as agreeing.
  out.back().namesBack = [](const AcDbObject& variants, const AcDbObjectId& self) {
    const auto* table = dynamic_cast<const VLT_CRcBMStVar*>(&variants);
    return table == nullptr || table->getBarMarkId() == self;
  };
}

void VLT_CRebarReferences::of(VLT_CRcBMStVar& variants, Out& out) {
  settable(out, L"bar mark", variants.getBarMarkId(), &VLT_CBarMark::desc,
           [&variants](const AcDbObjectId& to) { variants.setBarMarkId(to); });
  out.back().namesBack = [](const AcDbObject& mark, const AcDbObjectId& self) {
    const auto* barMark = dynamic_cast<const VLT_CBarMark*>(&mark);
    return barMark == nullptr || barMark->getStVarId() == self;
  };
}

void VLT_CRebarReferences::of(VLT_CAdditions& addition, Out& out) {
  id(out, L"view", addition.m_ViewObjId, &polyline);
}

void VLT_CRebarReferences::of(VLT_CCPRMFrame& frame, Out& out) {
  std::size_t i = 0;
  for (const AcDbObjectId& laying : frame.m_AddedLayings) {
    // The id is the set's own key and cannot be changed in place, so the old one is erased and the
    // new one inserted; a null id just removes the laying. The lambda holds a copy of the id,
    // since the erase destroys the element that the loop variable refers to.
    settable(out, placed(L"layings", i++), laying, &VLT_CCPRMLaying::desc, [&frame, laying](const AcDbObjectId& to) {
      frame.m_AddedLayings.erase(laying);
      if (!to.isNull()) frame.m_AddedLayings.insert(to);
    });
  }
}

void VLT_CRebarReferences::of(VLT_CCPRMLaying& laying, Out& out) {
  id(out, L"frame", laying.m_FrameId, &VLT_CCPRMFrame::desc);
}

void VLT_CRebarReferences::of(VLT_CAcMeshField& mesh, Out& out) {
  id(out, L"style", mesh.m_MeshStyleId, &VLT_CMeshStyle::desc);
  ids(out, L"mesh lines", mesh.m_MPOSMeshlines, &entity);
  viewportEntries(mesh.m_MeshFieldData, out, L"field data viewport");
  for (int r = 0; r < mesh.rowCount(); ++r) {
    // Taken by reference, because the stored functions change this row's own maps later; a copy
    // would be gone by then.
    VLT_CMeshRow& row = mesh.rowNc(r);
    const std::wstring name = placed(L"row", static_cast<std::size_t>(r));
    viewportEntries(row.m_RwData, out, name + L" data viewport");
    viewportEntries(row.m_TextBlockVecs, out, name + L" text layout viewport");
    for (std::size_t m = 0; m < row.m_MeshPlacedArray.size(); ++m) {
      VLT_CMeshPlaced* meshPlaced = row.m_MeshPlacedArray[m];
      // An empty slot is passed over but keeps its number: with slot 0 empty, the first entry from
      // slot 1 of the first row reads "row 1 mesh 2 data viewport 1".
      if (meshPlaced == nullptr) continue;
      const std::wstring mesh = name + L" " + placed(L"mesh", m);
      viewportEntries(meshPlaced->m_PlData, out, mesh + L" data viewport");
      viewportEntries(meshPlaced->m_TextBlockVecs, out, mesh + L" text layout viewport");
    }
  }
}
