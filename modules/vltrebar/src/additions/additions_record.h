#pragma once
// The record every view addition starts with, described once for the
// additions' descriptions (and the tests' own additions): after the
// outline's base part, the version, the owning view, the vertex, the text
// with its place and angle, the material, the leader-line switch (from
// 103), the scale pair and the base part's end marker; DXF holds the same
// items by position. A coupling element read from a drawing joins the
// drawing's old additions.
#include "filing/dxfrules.h"
#include "vltmodulekit/record.h"
#include "vltrebar/additions.h"
#include "vltrebar/vltrebar.h"

template <class T>
void VLT_CAdditions::describeBase(vlt::kit::Record<T>& r, const wchar_t* subclass) {
  using vlt::kit::Item;
  const vlt::kit::Group text{1, Item::String};
  r.subclass(subclass).version(Item::Int32, kVersion, {90, Item::Int32}).warnAs(vlt::rebar::kRecordAppName);
  r.lenient().missingSubclass(Acad::eBadDxfSequence).caughtDwgReadStatus(Acad::eDwgReadFailed);
  r.dxfForm(vlt::kit::DxfForm::ByPosition, vlt::rebar::kDxfRules);
  r.field(L"view", &T::m_ViewObjId, Item::SoftPointer, 330);
  r.field(L"vertex", &T::m_Vertex, Item::Int16, 70);
  r.field(L"insertion point", &T::m_PtInsert, Item::Point3d, 10);
  r.field(L"angle", &T::m_Angle, Item::Double, 50);
  r.field(L"text", &T::m_Text, Item::String, text);
  r.field(L"material", &T::m_Material, Item::String, text);
  r.field(L"leader line", &T::m_ShowLine, Item::Int32, 90).since(103);
  r.field(L"scale", &T::m_ScaleXY, Item::BinaryChunk, 310);
  r.word(L"base end marker", {static_cast<std::uint32_t>(kEndMarker), Item::Int32});
  vlt::kit::Step<T> old;
  old.dwgIn = [](T& addition, AcDbDwgFiler& filer, int) {
    if (addition.isACouplingElement() && filer.filerType() == AcDb::kFileFiler) addOldAddition(&addition);
  };
  old.dxfIn = [](T& addition, AcDbDxfFiler&, int) {
    if (addition.isACouplingElement()) addOldAddition(&addition);
    return true;
  };
  r.custom(L"old additions", old);
}
