// The region polyline's record, after the polyline's own.
#include "core/textcodec.h"
#include "vltbase/region.h"
#include "vltmodulekit/filing.h"

#include <string>
#include <string_view>

namespace {

// The zero-terminated text of an old fixed-size block; a block without a
// terminator gives the text of the whole block.
std::wstring oldBlockText(const unsigned char* bytes, std::size_t size, bool eightBit) {
  if (eightBit) {
    std::size_t n = 0;
    while (n < size && bytes[n] != 0) ++n;
    return vlt::host::ansiToWide(std::string_view(reinterpret_cast<const char*>(bytes), n));
  }
  std::size_t n = 0;
  while (n + 1 < size && (bytes[n] != 0 || bytes[n + 1] != 0)) n += 2;
  return vlt::host::utf16LeBytesToWide(std::string_view(reinterpret_cast<const char*>(bytes), n));
}

// Versions 0 and 1 keep the label in a block of 128 bytes: 8-bit characters
// below drawing format 27, UTF-16 from it.
CString readOldBlockText(AcDbDwgFiler& filer) {
  unsigned char block[VLT_CRegion::kOldTextBytes] = {};
  AcDb::AcDbDwgVersion dwgVersion = static_cast<AcDb::AcDbDwgVersion>(32766);
  AcDb::MaintenanceReleaseVersion maintenance{};
  filer.dwgVersion(dwgVersion, maintenance);
  if (filer.readBytes(block, VLT_CRegion::kOldTextBytes) != Acad::eOk) return CString();
  return CString(oldBlockText(block, VLT_CRegion::kOldTextBytes, dwgVersion < AcDb::kDHL_1021).c_str());
}

}  // namespace

void VLT_CRegion::describe(vlt::kit::Record<VLT_CRegion>& r) {
  using vlt::kit::Item;
  r.subclass(L"VLT_CRegion").version(Item::UInt16, kCurrentVersion);
  r.field(L"rectangle", &VLT_CRegion::m_rectFlag, Item::Int16, {71, Item::Boolean});
  // The whole label: labels are not cut to a fixed length.
  r.field(L"text", &VLT_CRegion::m_text, Item::String, 1)
      .olderDwg(2, [](VLT_CRegion& region, AcDbDwgFiler& filer, int) { region.m_text = readOldBlockText(filer); });
  r.field(L"text point", &VLT_CRegion::m_textPt, Item::Point3d, 10);
  r.field(L"text height", &VLT_CRegion::m_textHeight, Item::Double, 41);
  r.field(L"text width", &VLT_CRegion::m_textWidth, Item::Double, 42);
  r.afterRead([](VLT_CRegion& region, Acad::ErrorStatus) { region.setPtOffset(); });
}

VLT_KIT_DEFINE_FILERS(VLT_CRegion, AcDbPolyline);

