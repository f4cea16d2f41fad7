// The detail-frame laying's record (version 1200; the fixed length from
// 702): its frame, the text and group-line entries, distances, width and
// the label's offset and angle.
#include "vltrebar/cprmframe.h"

#include "vltmodulekit/olderdxfformat.h"
#include "detailframes/filing.h"
#include "filing/dxfrules.h"
#include "vltmodulekit/filing.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/vltrebar.h"

// One description serves the four filers below. The entries stand in record order, and since the
// DXF form goes by position, moving or inserting one shifts what is read for those after it.
void VLT_CCPRMLaying::describe(vlt::kit::Record<VLT_CCPRMLaying>& r) {
  using vlt::kit::Item;
  using L = VLT_CCPRMLaying;
  // Four doubles share group 40 (distance to group line, laying width, block angle and length
  // only), so in DXF the code cannot tell them apart; their place in the sequence does.
  const vlt::kit::Group real{40, Item::Double};
  r.subclass(L"VLT_CCPRMLaying").version(Item::Int32, kVersion, {90, Item::Int32});
  r.warnAs(vlt::rebar::kRecordAppName).lenient().missingSubclass(Acad::eBadDxfSequence);
  r.caughtDwgReadStatus(Acad::eDwgReadFailed);
  r.dxfForm(vlt::kit::DxfForm::ByPosition, vlt::rebar::kDxfRules);
  r.field(L"frame", &L::m_FrameId, Item::SoftPointer, 330);
  r.custom(L"text", vlt::rebar::frames::entryStep(&L::m_StyleText));
  // Filed as a 32-bit integer in the binary drawing but as a boolean under group 290 in DXF.
  r.field(L"display length", &L::m_DisplayLength, Item::Int32, {290, Item::Bool});
  r.field(L"distance to group line", &L::m_Dist2Groupline, Item::Double, real);
  r.field(L"laying width", &L::m_LayingWidth, Item::Double, real);
  r.custom(L"group line", vlt::rebar::frames::entryStep(&L::m_StyleGroupline));
  r.field(L"offset to block", &L::m_vecToBlock, Item::Vector3d, 210);
  r.field(L"block angle", &L::m_Angle4Block, Item::Double, real);
  // Records older than kLengthOnlyVersion go without this value, so the version read at the start
  // decides whether it is expected.
  r.field(L"length only", &L::m_LengthOnly, Item::Double, real).since(kLengthOnlyVersion);
  r.field(L"reserved", &L::m_Reserved, Item::BinaryChunk, 310);
  r.word(L"end marker", {static_cast<std::uint32_t>(kEndMarker), Item::Int32});
}

Acad::ErrorStatus VLT_CCPRMLaying::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writeDwgFields(*this, filer, [&] { return AcDbPolyline::dwgOutFields(filer); });
}

Acad::ErrorStatus VLT_CCPRMLaying::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readDwgFields(*this, filer, [&] { return AcDbPolyline::dwgInFields(filer); });
}

Acad::ErrorStatus VLT_CCPRMLaying::dxfOutFields(AcDbDxfFiler* filer) const {
  // When the helper answers true, neither the polyline's fields nor the laying's are written here
  // and the call still reports success. A null filer skips the question and goes straight to the
  // kit's writer.
  if (filer != nullptr && vlt::kit::objectOnlyInOlderDxf(*this, *filer, vlt::rebar::kLastObjectOnlyDxf)) return Acad::eOk;
  return vlt::kit::writeDxfFields(*this, filer, [&] { return AcDbPolyline::dxfOutFields(filer); });
}

Acad::ErrorStatus VLT_CCPRMLaying::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] { return AcDbPolyline::dxfInFields(filer); });
}
