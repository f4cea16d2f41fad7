// The single-bar view's record: the view and laying blocks, then whether
// the bar's line is drawn, the re-establish switch (from 805), the two
// up-bending symbols, the number of bar bundles (from 200), the reserved
// byte and the end marker. Spiral bars read from binary records before 200
// are rebuilt after loading; a DXF record places the view at the bar's
// start.
#include "vltrebar/sbview.h"

#include "vltmodulekit/olderdxfformat.h"
#include "filing/dxfrules.h"
#include "vltbase/transactionmanager.h"
#include "vltmodulekit/filing.h"
#include "vltrebar/barhelpers.h"
#include "views/stagenames.h"
#include "views/view_record.h"

void VLT_CRcSBView::describe(vlt::kit::Record<VLT_CRcSBView>& r) {
  using F = VLT_CRcSBView;
  using vlt::kit::Item;
  describeLaying(r, L"VLT_CRcSBView", true);
  r.field(L"bar line", &F::m_DrawS1Line, Item::Int32, 90);
  r.field(L"re-establish", &F::m_Reestablish, Item::Int32, 90).since(805);
  r.field(L"up-bending symbol 1", [](F& f) -> AcGeVector3d& { return f.m_Sym4UpBending[0]; }, Item::Vector3d, 210);
  r.field(L"up-bending symbol 2", [](F& f) -> AcGeVector3d& { return f.m_Sym4UpBending[1]; }, Item::Vector3d, 210);
  r.field(L"bar bundles", &F::m_Nr4BarBundles, Item::Int16, 70).since(200);
  r.field(L"reserved", &F::m_ReservedByteSB, Item::BinaryChunk, 310);
  r.word(L"end marker", {static_cast<std::uint32_t>(kEndMarker), Item::Int32});

  // A spiral bar of a binary record before 200 is rebuilt after loading.
  vlt::kit::Step<F> spiral;
  spiral.dwgIn = [](F& f, AcDbDwgFiler& filer, int v) {
    if (v < 200 && filer.filerStatus() == Acad::eOk && f.numVerts() > 2)
      ms_OldSpirals.get(vlt::rebar::recordDatabase(f, filer.database())).insert(&f);
  };
  r.custom(L"old spiral", spiral);
  // DXF places the view at the bar's start.
  vlt::kit::Step<F> place;
  place.dxfIn = [](F& f, AcDbDxfFiler&, int) {
    AcGePoint3d start;
    if (f.numVerts() > 0 && f.getStartPoint(start) == Acad::eOk) f.m_ptInsert = start;
    return true;
  };
  r.custom(L"insertion at the start", place);
}

Acad::ErrorStatus VLT_CRcSBView::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writeDwgFields(*this, filer, [&] { return AcDbPolyline::dwgOutFields(filer); });
}
Acad::ErrorStatus VLT_CRcSBView::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readDwgFields(*this, filer, [&] { return AcDbPolyline::dwgInFields(filer); });
}
Acad::ErrorStatus VLT_CRcSBView::dxfOutFields(AcDbDxfFiler* filer) const {
  if (filer != nullptr && vlt::kit::objectOnlyInOlderDxf(*this, *filer, vlt::rebar::kLastObjectOnlyDxf)) return Acad::eOk;
  return vlt::kit::writeDxfFields(*this, filer, [&] { return AcDbPolyline::dxfOutFields(filer); });
}
Acad::ErrorStatus VLT_CRcSBView::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] { return AcDbPolyline::dxfInFields(filer); });
}
