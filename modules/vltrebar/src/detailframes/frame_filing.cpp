// The detail frame's record (version 1200): the detail name, the added
// layings, the label's text entry, offset and angle. A frame read from a
// drawing enters the drawing's frame set.
#include "vltrebar/cprmframe.h"

#include "vltmodulekit/olderdxfformat.h"
#include "detailframes/filing.h"
#include "filing/dxfrules.h"
#include "vltmodulekit/filing.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/vltrebar.h"

namespace {

const wchar_t kSubclass[] = L"VLT_CCPRMFrame";

// Undo, id translation and wblock clones refill frames that are registered
// already or about to be copied.
bool registersOnRead(AcDb::FilerType type) {
  return type != AcDb::kUndoFiler && type != AcDb::kIdXlateFiler && type != AcDb::kWblockCloneFiler;
}

}  // namespace

void VLT_CCPRMFrame::describe(vlt::kit::Record<VLT_CCPRMFrame>& r) {
  using vlt::kit::Item;
  using F = VLT_CCPRMFrame;
  r.subclass(kSubclass).version(Item::Int32, kVersion, {90, Item::Int32});
  r.warnAs(vlt::rebar::kRecordAppName).lenient().missingSubclass(Acad::eBadDxfSequence);
  r.caughtDwgReadStatus(Acad::eDwgReadFailed);
  r.dxfForm(vlt::kit::DxfForm::ByPosition, vlt::rebar::kDxfRules);
  r.field(L"detail", &F::m_strDetail, Item::String, 1);
  // Undo and a second read give the same set, not more.
  r.list(L"layings", &F::m_AddedLayings, {Item::Int16, {70, Item::Int16}}, Item::SoftPointer, 330);
  r.custom(L"text", vlt::rebar::frames::entryStep(&F::m_StyleText));
  r.field(L"offset to block", &F::m_vecToBlock, Item::Vector3d, 210);
  r.field(L"block angle", &F::m_Angle4Block, Item::Double, 40);
  r.field(L"reserved", &F::m_Reserved, Item::BinaryChunk, 310);
  r.word(L"end marker", {static_cast<std::uint32_t>(kEndMarker), Item::Int32});
  // A frame read enters its drawing's frame set.
  vlt::kit::Step<F> registration;
  registration.dwgIn = [](F& frame, AcDbDwgFiler& filer, int) {
    if (frame.database() != nullptr && registersOnRead(filer.filerType())) addToFrameList(&frame);
  };
  registration.dxfIn = [](F& frame, AcDbDxfFiler&, int) {
    addToFrameList(&frame);
    return true;
  };
  r.custom(L"frame set", registration);
}

Acad::ErrorStatus VLT_CCPRMFrame::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writeDwgFields(*this, filer, [&] { return AcDbPolyline::dwgOutFields(filer); });
}

Acad::ErrorStatus VLT_CCPRMFrame::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readDwgFields(*this, filer, [&] { return AcDbPolyline::dwgInFields(filer); });
}

Acad::ErrorStatus VLT_CCPRMFrame::dxfOutFields(AcDbDxfFiler* filer) const {
  if (filer != nullptr && vlt::kit::objectOnlyInOlderDxf(*this, *filer, vlt::rebar::kLastObjectOnlyDxf)) return Acad::eOk;
  return vlt::kit::writeDxfFields(*this, filer, [&] { return AcDbPolyline::dxfOutFields(filer); });
}

Acad::ErrorStatus VLT_CCPRMFrame::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] { return AcDbPolyline::dxfInFields(filer); });
}
