// The main frame's record, described once: the entity's part, the version
// (110; a newer record stays a proxy), the section number, corners, origin,
// the type as its text, from version 105 SteuFace, scale factor and
// LaufModus, from 107 the editable override (present, then its value), and
// the end marker 0xFAED01A3. The first failing item ends the read with its
// status; a wrong end marker is reported and answered 301.
#include "vltmodulekit/filing.h"
#include "vltsection/mainframe.h"

namespace {

constexpr int kSteering = 105;  // SteuFace, scale factor and LaufModus
constexpr int kOverride = 107;  // the editable override

}  // namespace

// The editable override: whether one is present and, when it is, its value.
struct VLT_CKmainFrame::EditableOverride {
  void dwgOut(const VLT_CKmainFrame& f, AcDbDwgFiler& filer) const {
    filer.writeBool(f.m_editable.has_value());
    if (f.m_editable) filer.writeBool(*f.m_editable);
  }
  bool dwgIn(VLT_CKmainFrame& f, AcDbDwgFiler& filer, int) const {
    bool present = false;
    if (filer.readBool(&present) != Acad::eOk) return false;
    if (!present) {
      f.m_editable.reset();
      return true;
    }
    bool value = false;
    if (filer.readBool(&value) != Acad::eOk) return false;
    f.m_editable = value;
    return true;
  }
  void dxfOut(const VLT_CKmainFrame& f, AcDbDxfFiler& filer) const {
    filer.writeBool(290, f.m_editable.has_value());
    if (f.m_editable) filer.writeBool(291, *f.m_editable);
  }
  bool dxfIn(VLT_CKmainFrame& f, AcDbDxfFiler& filer, int) const {
    bool present = false;
    if (!vlt::kit::takeGroup(filer, 290, present)) return false;
    if (!present) {
      f.m_editable.reset();
      return true;
    }
    bool value = false;
    if (!vlt::kit::takeGroup(filer, 291, value)) return false;
    f.m_editable = value;
    return true;
  }
  std::wstring text(const VLT_CKmainFrame& f) const {
    if (!f.m_editable) return L"none";
    return *f.m_editable ? L"1" : L"0";
  }
};

void VLT_CKmainFrame::describe(vlt::kit::Record<VLT_CKmainFrame>& r) {
  using vlt::kit::Item;
  using T = VLT_CKmainFrame;
  r.subclass(L"VLT_CKmainFrame").version(Item::Int32, kVersion, {90, Item::Int32}).warnAs(L"VLT_KESTRUM.ARX");
  r.field(L"section number", &T::m_csecNumber, Item::Int32, 91);
  r.field(L"left-bottom corner", &T::m_pointLeftBottom, Item::Point3d, 10);
  r.field(L"right-upper corner", &T::m_pointRightUpper, Item::Point3d, 11);
  r.field(L"origin", &T::m_pointOrigin, Item::Point3d, 12);
  r.property<CString>(
      L"section type", [](const T& f) { return f.getCsecTypeAsCString(); },
      [](T& f, const CString& text) { f.setCsecTypeAsCString(text); }, Item::String, 1);
  r.field(L"SteuFace", &T::m_steuFace, Item::Bool, 290).since(kSteering);
  r.field(L"scale factor", &T::m_currentScaleFactor, Item::Double, 40).since(kSteering);
  r.field(L"LaufModus", &T::m_laufModus, Item::Boolean, {92, Item::Int32}).since(kSteering);
  r.custom(L"editable override", EditableOverride{}, kOverride);
  r.older(kOverride, [](T& f, int) { f.m_editable.reset(); });
  r.endWord({.value = kEndMarker, .item = Item::UInt32, .check = vlt::kit::EndCheck::Compare, .code = 93});
}

VLT_KIT_DEFINE_FILERS(VLT_CKmainFrame, AcDbEntity);
