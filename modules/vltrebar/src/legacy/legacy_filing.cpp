// The records of the legacy set lists, sets of bars and single bars: the
// entity's part, the version, the reinforcement head, then the object's
// own items, its reserved chunk and the end marker. The readers convert
// what they read at once; the writers file neutral values (the data lives
// in the views), so that a saved object reads back.
#include "vltrebar/legacyobjects.h"

#include "classes/registration.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/dxfrules.h"
#include "rcbase/rcbase_record.h"
#include "vlt_assert/status_check.h"
#include "vltmodulekit/filing.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/vltrebar.h"

#include <limits>

VLT_REBAR_DEFINE_MEMBERS(VLT_CSingleBar, AcDbEntity, L"VLT_B_ZOROVO_SINGLEBAR")
VLT_REBAR_DEFINE_MEMBERS(VLT_CSetOfBars, AcDbEntity, L"VLT_B_ZOROVO_SETOFBARS")
VLT_REBAR_DEFINE_MEMBERS(VLT_CSetList, AcDbEntity, L"VLT_B_ZOROVO_SETLIST")

namespace {

using vlt::kit::Item;

void eraseConverted(VLT_CRcBase& object) {
  if (object.database() == nullptr || object.isErased()) return;
  VLT_ASSERT_STATUS(object.erase());
}

// What every legacy record shares: its head (binary versions all read, DXF
// ones from 200), the reinforcement head after the version; and after the
// object's items, its reserved chunk and the end marker.
template <class T>
void describeLegacyHead(vlt::kit::Record<T>& r, const wchar_t* subclass) {
  r.subclass(subclass).version(Item::Int32, VLT_CRcBase::kVersion, {90, Item::Int32});
  r.warnAs(vlt::rebar::kRecordAppName).oldestRead(std::numeric_limits<int>::min(), 200);
  r.lenient().missingSubclass(Acad::eBadDxfSequence).caughtDwgReadStatus(Acad::eDwgReadFailed);
  r.dxfForm(vlt::kit::DxfForm::ByPosition, vlt::rebar::kDxfRules);
  T::describeHead(r);
}
template <class T, class M>
void describeTail(vlt::kit::Record<T>& r, M T::*reserved) {
  r.field(L"reserved", reserved, Item::BinaryChunk, 310);
  r.word(L"end marker", {static_cast<std::uint32_t>(VLT_CRcBase::kEndMarker), Item::Int32});
}

// The conversion after the record: `binary` for the binary reader (which
// converts whatever it read, the DXF reader a whole record only).
template <class T>
vlt::kit::Step<T> conversion(void (*convert)(T&, bool fromFile, bool binary)) {
  vlt::kit::Step<T> step;
  step.dwgIn = [convert](T& object, AcDbDwgFiler& filer, int) {
    convert(object, filer.filerType() == AcDb::kFileFiler, true);
  };
  step.dxfIn = [convert](T& object, AcDbDxfFiler& filer, int) {
    convert(object, filer.filerType() == AcDb::kFileFiler, false);
    return true;
  };
  return step;
}

}  // namespace

// ---------------------------------------------------------------------------
// Set lists: diameter, multiplier, material, label, text, laying type, the
// text-block flag (from 105) and an id no longer used (from 112). The list
// converts in both formats; a binary file record without sets goes.

void VLT_CSetList::describe(vlt::kit::Record<VLT_CSetList>& r) {
  using F = VLT_CSetList;
  const vlt::kit::Group text{1, Item::String};
  describeLegacyHead(r, L"VLT_CSetList");
  r.field(L"diameter", [](F& f) -> double& { return f.m_Read.diameter; }, Item::Double, 40);
  r.field(L"multiplier", [](F& f) -> Adesk::Int32& { return f.m_Read.multiplier; }, Item::Int32, 90);
  r.field(L"material", [](F& f) -> CString& { return f.m_Read.material; }, Item::String, text);
  r.field(L"label", [](F& f) -> CString& { return f.m_Read.label; }, Item::String, text);
  r.field(L"text", [](F& f) -> CString& { return f.m_Read.text; }, Item::String, text);
  r.field(L"laying type", [](F& f) -> Adesk::Int32& { return f.m_Read.laying; }, Item::Int32, 90);
  r.field(L"text block", [](F& f) -> Adesk::Int32& { return f.m_Read.drawTextBlock; }, Item::Bool,
          {290, Item::Int16})
      .since(105);
  r.field(L"old id", [](F& f) -> AcDbObjectId& { return f.m_Read.dropped; }, Item::SoftPointer, 330)
      .since(112);
  describeTail(r, &F::m_ReservedOwn);
  // The values read are handed on; writers file the neutral ones again.
  r.afterRead([](F& f, Acad::ErrorStatus) { f.m_Read = Read{}; });
  r.custom(L"conversion", conversion<F>([](F& f, bool fromFile, bool binary) {
             if (binary && fromFile && f.m_ChildIdList.isEmpty()) eraseConverted(f);
             Read read = f.m_Read;
             f.connect2Format15_2(read.diameter, read.multiplier, read.material, read.label, read.text,
                                  static_cast<VLT_CRcEnums::LayingType>(read.laying), read.drawTextBlock);
           }));
}

// ---------------------------------------------------------------------------
// Sets of bars: length and largest distance of the bars; a whole DXF
// record's set goes once converted.

void VLT_CSetOfBars::describe(vlt::kit::Record<VLT_CSetOfBars>& r) {
  using F = VLT_CSetOfBars;
  describeLegacyHead(r, L"VLT_CSetOfBars");
  r.field(L"length", &F::m_ReadLength, Item::Double, 40);
  r.field(L"distance", &F::m_ReadDistance, Item::Double, 40);
  describeTail(r, &F::m_ReservedOwn);
  r.afterRead([](F& f, Acad::ErrorStatus) { f.m_ReadLength = f.m_ReadDistance = 0.0; });
  r.custom(L"conversion", conversion<F>([](F& f, bool, bool binary) {
             f.connect2Format15_2(f.m_ReadLength, f.m_ReadDistance);
             if (!binary) eraseConverted(f);
           }));
}

// ---------------------------------------------------------------------------
// Single bars: the number of bar bundles; a whole DXF record's bar goes
// once converted.

void VLT_CSingleBar::describe(vlt::kit::Record<VLT_CSingleBar>& r) {
  using F = VLT_CSingleBar;
  describeLegacyHead(r, L"VLT_CSingleBar");
  r.field(L"bar bundles", &F::m_ReadBundles, Item::Int16, 70);
  describeTail(r, &F::m_ReservedOwn);
  r.afterRead([](F& f, Acad::ErrorStatus) { f.m_ReadBundles = 0; });
  r.custom(L"conversion", conversion<F>([](F& f, bool, bool binary) {
             f.connect2Format15_2(f.m_ReadBundles);
             if (!binary) eraseConverted(f);
           }));
}

// ---------------------------------------------------------------------------
// The filers.

VLT_KIT_DEFINE_FILERS(VLT_CSetList, AcDbEntity);

VLT_KIT_DEFINE_FILERS(VLT_CSetOfBars, AcDbEntity);

VLT_KIT_DEFINE_FILERS(VLT_CSingleBar, AcDbEntity);
