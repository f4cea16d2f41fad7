#pragma once
// What the records of a row and of a placed mesh share after their own
// values: the label placements per viewport (from version 800; older
// records hold one placement among their values), the label layouts (one
// layout from 300, one per viewport from 800), and the end marker (in DXF
// from 100).
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/dxfrules.h"
#include "vlt_assert/status_check.h"
#include "vltbase/binarychunk.h"
#include "vltmodulekit/filing.h"
#include "vltrebar/meshrow.h"
#include "vltrebar/textblockvecs.h"
#include "vltrebar/vpdepdata.h"

#include <cstdint>

namespace vlt::rebar::meshes {

// Readers empty the maps of T at `placements` and `layouts` here.
template <class T>
void describeMapsAnew(vlt::kit::Fields<T>& f, VLT_CVpDepData<VLT_CMeshRwPlData> T::*placements,
                      VLT_CVpDepData<VLT_CTextBlockVecs> T::*layouts) {
  const auto clear = [placements, layouts](T& o) {
    (o.*placements).records().clear();
    (o.*layouts).records().clear();
  };
  vlt::kit::Step<T> anew;
  anew.dwgIn = [clear](T& o, AcDbDwgFiler&, int) { clear(o); };
  anew.dxfIn = [clear](T& o, AcDbDxfFiler&, int) {
    clear(o);
    return true;
  };
  f.custom(L"maps anew", anew);
}

// The maps of T at `placements` and `layouts`, written for the entity
// `owner` gives; binary readers read nothing once the filer fails.
template <class T>
void describeLabelMaps(vlt::kit::Fields<T>& f, VLT_CVpDepData<VLT_CMeshRwPlData> T::*placements,
                       VLT_CVpDepData<VLT_CTextBlockVecs> T::*layouts, const AcDbEntity* (*owner)(const T&)) {
  const auto reading = [](const AcDbDwgFiler& filer) { return filer.filerStatus() == Acad::eOk; };
  vlt::kit::Step<T> placed;
  placed.dwgOut = [placements, owner](const T& o, AcDbDwgFiler& filer) {
    VLT_ASSERT_STATUS((o.*placements).dwgOutFields(&filer, owner(o)));
  };
  placed.dwgIn = [placements, reading](T& o, AcDbDwgFiler& filer, int v) {
    if (reading(filer)) {
      VLT_ASSERT_STATUS((o.*placements).dwgInFields(&filer, v));
    }
  };
  placed.dxfOut = [placements](const T& o, AcDbDxfFiler& filer) {
    VLT_ASSERT_STATUS((o.*placements).dxfOutFields(&filer));
  };
  placed.dxfIn = [placements](T& o, AcDbDxfFiler& filer, int v) {
    VLT_ASSERT_STATUS((o.*placements).dxfInFields(&filer, v));
    return filer.filerStatus() == Acad::eOk;
  };
  f.custom(L"label placements", placed, 800);
  vlt::kit::Step<T> layout;
  layout.dwgIn = [layouts, reading](T& o, AcDbDwgFiler& filer, int v) {
    if (reading(filer)) {
      VLT_ASSERT_STATUS((o.*layouts).get(AcDbObjectId::kNull).dwgInFields(&filer, v));
    }
  };
  layout.dxfIn = [layouts](T& o, AcDbDxfFiler& filer, int v) {
    VLT_ASSERT_STATUS((o.*layouts).get(AcDbObjectId::kNull).dxfInFields(&filer, v));
    return filer.filerStatus() == Acad::eOk;
  };
  f.heldIn(L"older label layout", 300, 800, [&](vlt::kit::Fields<T>& old) { old.custom(L"label layout", layout); });
  vlt::kit::Step<T> laid;
  laid.dwgOut = [layouts, owner](const T& o, AcDbDwgFiler& filer) {
    VLT_ASSERT_STATUS((o.*layouts).dwgOutFields(&filer, owner(o)));
  };
  laid.dwgIn = [layouts, reading](T& o, AcDbDwgFiler& filer, int v) {
    if (reading(filer)) {
      VLT_ASSERT_STATUS((o.*layouts).dwgInFields(&filer, v));
    }
  };
  laid.dxfOut = [layouts](const T& o, AcDbDxfFiler& filer) { VLT_ASSERT_STATUS((o.*layouts).dxfOutFields(&filer)); };
  laid.dxfIn = [layouts](T& o, AcDbDxfFiler& filer, int v) {
    VLT_ASSERT_STATUS((o.*layouts).dxfInFields(&filer, v));
    return filer.filerStatus() == Acad::eOk;
  };
  f.custom(L"label layouts", laid, 800);
}

// The end marker `marker`: binary in every record, DXF from 100.
template <class T>
void describeEndMarker(vlt::kit::Fields<T>& f, Adesk::Int32 marker) {
  using vlt::kit::Item;
  f.word(L"end marker", {.value = static_cast<std::uint32_t>(marker), .item = Item::Int32,
      .check = vlt::kit::EndCheck::Skip, .binaryOnly = true});
  vlt::kit::Step<T> dxfMarker;
  dxfMarker.dxfOut = [marker](const T&, AcDbDxfFiler& filer) { VLT_ASSERT_STATUS(filer.writeInt32(90, marker)); };
  dxfMarker.dxfIn = [](T&, AcDbDxfFiler& filer, int) {
    vlt::kit::PositionalDxfReader in(filer, kDxfRulesByCode);
    Adesk::Int32 read = 0;
    return in.at(90).int32(read);
  };
  f.custom(L"end marker", dxfMarker, 100);
}

}  // namespace vlt::rebar::meshes
