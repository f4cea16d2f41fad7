// The reference point's record, described once: the entity's part, the
// case number, the point number, the point, the point and inclination
// modes as their texts, the section number, the right and height
// references with their add-reference infos, the main frame; then the
// layout marker: 123456789 ends a record of the older form, 123456788 is
// followed by the version (110; a newer one stays a proxy) and the stored
// flag. A version below 109 is reported and read on. Every failing item
// ends the record with its status; a wrong end word of a sub-record or a
// marker of neither form is refused (301).
#include "vlt_assert/smartassert.h"
#include "vltmodulekit/filing.h"
#include "vltsection/mainframe.h"
#include "vltsection/refpoint.h"

struct VLT_CKcsecPointRef99::Filing {
  static void reportOldVersion(VLT_CKcsecPointRef99& p, Acad::ErrorStatus) {
    const int ver = p.m_readVersion;
    if (ver >= 0) {
      VLT_ASSERT(ver > 108);
    }
  }
};

void VLT_CKcsecPointRef99::describe(vlt::kit::Record<VLT_CKcsecPointRef99>& r) {
  using vlt::kit::Item;
  using T = VLT_CKcsecPointRef99;
  r.subclass(L"VLT_CKcsecPointRef99");
  r.field(L"case", &T::m_ckCase, Item::Int32, 90);
  r.part(L"point number", &T::m_pointNumber);
  r.field(L"point", &T::m_point, Item::Point3d, 10);
  r.property<CString>(
      L"point modus", [](const T& p) { return vlt_ckTextOf(p.m_pointModus); },
      [](T& p, const CString& text) { vlt_ckValueOf(text, p.m_pointModus); }, Item::String, 1);
  r.property<CString>(
      L"inclination modus", [](const T& p) { return vlt_ckTextOf(p.m_incModus); },
      [](T& p, const CString& text) { vlt_ckValueOf(text, p.m_incModus); }, Item::String, 1);
  r.field(L"section number", &T::m_assCsecNumber, Item::Int32, 91);
  r.part(L"right reference", &T::m_refRight);
  r.part(L"right add reference", &T::m_addRight);
  r.part(L"height reference", &T::m_refHeight);
  r.part(L"height add reference", &T::m_addHeight);
  r.field(L"main frame", &T::m_idMainFrame, Item::SoftPointer, 330).takes<VLT_CKmainFrame>();
  r.layoutMarker();
  r.version(Item::Int32, kVersion, {90, Item::Int32}).warnAs(L"VLT_KESTRUM.ARX").versionInto(&T::m_readVersion);
  r.field(L"stored", &T::m_stored, Item::Bool, 290);
  r.beforeRead([](T& p) { p.m_readVersion = -1; });
  r.afterRead(&Filing::reportOldVersion);
}

VLT_KIT_DEFINE_FILERS(VLT_CKcsecPointRef99, AcDbEntity);
