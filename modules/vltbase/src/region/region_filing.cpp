// The region polyline's binary and DXF records, after the polyline's own.
#include "acad/resbuf.h"
#include "core/textcodec.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "db/dxfitemvalue.h"
#include "regioninternal.h"
#include "vlt_assert/status_check.h"
#include "vltbase/region.h"

#include <atomic>
#include <string>
#include <string_view>

namespace {

std::atomic<bool> g_toldDwgIn{false};
std::atomic<bool> g_toldDwgOut{false};
std::atomic<bool> g_toldDxfIn{false};
std::atomic<bool> g_toldDxfOut{false};

constexpr const wchar_t* kSubclass = L"VLT_CRegion";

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

}  // namespace

namespace vlt::base::region {

bool expectGroup(AcDbDxfFiler* filer, resbuf& item, int code) {
  item = resbuf{};
  if (filer->readResBuf(&item) == Acad::eOk && item.restype == code) return true;
  filer->pushBackItem();
  filer->setError(Acad::eInvalidDxfCode,
                  code == 70 ? L"nError: expected object version group code %d" : L"nError: expected group code %d",
                  code);
  return false;
}

}  // namespace vlt::base::region

Acad::ErrorStatus VLT_CRegion::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::base::region::shielded(g_toldDwgOut, [&] { return writeDwg(filer); });
}

Acad::ErrorStatus VLT_CRegion::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::base::region::shielded(g_toldDwgIn, [&] { return readDwg(filer); });
}

Acad::ErrorStatus VLT_CRegion::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::base::region::shielded(g_toldDxfOut, [&] { return writeDxf(filer); });
}

Acad::ErrorStatus VLT_CRegion::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::base::region::shielded(g_toldDxfIn, [&] { return readDxf(filer); });
}

Acad::ErrorStatus VLT_CRegion::writeDwg(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = AcDbPolyline::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt16(kCurrentVersion);
  filer->writeInt16(static_cast<Adesk::Int16>(m_rectFlag));
  // The whole text: labels are not cut to a fixed length.
  filer->writeString(m_text.GetString());
  filer->writePoint3d(m_textPt);
  filer->writeDouble(m_textHeight);
  filer->writeDouble(m_textWidth);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CRegion::readDwg(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = AcDbPolyline::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  filer->readUInt16(&version);
  if (version > kCurrentVersion) return Acad::eMakeMeProxy;
  Adesk::Int16 rect = 0;
  filer->readInt16(&rect);
  m_rectFlag = rect;
  if (version < 2) {
    unsigned char block[kOldTextBytes] = {};
    AcDb::AcDbDwgVersion dwgVersion = static_cast<AcDb::AcDbDwgVersion>(32766);
    AcDb::MaintenanceReleaseVersion maintenance{};
    filer->dwgVersion(dwgVersion, maintenance);
    if (filer->readBytes(block, kOldTextBytes) == Acad::eOk) {
      m_text = CString(oldBlockText(block, kOldTextBytes, dwgVersion < AcDb::kDHL_1021).c_str());
    } else {
      m_text.Empty();
    }
  } else {
    ACHAR* text = nullptr;
    VLT_ASSERT_STATUS(filer->readString(&text));
    m_text = text != nullptr ? CString(text) : CString();
    acutDelBuffer(text);
  }
  m_textPt = AcGePoint3d::kOrigin;
  m_textHeight = 0.0;
  m_textWidth = 0.0;
  filer->readPoint3d(&m_textPt);
  filer->readDouble(&m_textHeight);
  filer->readDouble(&m_textWidth);
  setPtOffset();
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CRegion::writeDxf(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = AcDbPolyline::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, kSubclass);
  filer->writeInt16(70, static_cast<Adesk::Int16>(kCurrentVersion));
  filer->writeBoolean(71, m_rectFlag != 0);
  filer->writeString(1, m_text.GetString());
  filer->writePoint3d(10, m_textPt);
  filer->writeDouble(41, m_textHeight);
  filer->writeDouble(42, m_textWidth);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CRegion::readDxf(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = AcDbPolyline::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  if (!filer->atSubclassData(kSubclass)) return filer->filerStatus();
  using vlt::base::region::expectGroup;
  resbuf item{};
  if (!expectGroup(filer, item, 70)) return filer->filerStatus();
  if (item.resval.rint > static_cast<Adesk::Int16>(kCurrentVersion)) return Acad::eMakeMeProxy;
  if (!expectGroup(filer, item, 71)) return filer->filerStatus();
  m_rectFlag = item.resval.rint;
  if (!expectGroup(filer, item, 1)) return filer->filerStatus();
  const bool holdsText =
      vlt::host::dxfItemHolds(*filer, item, vlt::host::ResbufValue::String) && item.resval.rstring != nullptr;
  m_text = holdsText ? CString(item.resval.rstring) : CString();
  if (!expectGroup(filer, item, 10)) return filer->filerStatus();
  m_textPt.set(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
  if (!expectGroup(filer, item, 41)) return filer->filerStatus();
  m_textHeight = item.resval.rreal;
  if (!expectGroup(filer, item, 42)) return filer->filerStatus();
  m_textWidth = item.resval.rreal;
  setPtOffset();
  return filer->filerStatus();
}
