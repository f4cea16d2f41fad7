// The column support record: its binary and DXF items at the owner's
// place, and its listing.
#include "vltstructmodel/columnsup.h"

#include "acad/commandline.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/handitems.h"
#include "vltstructmodel/structelem.h"

#include <cwchar>

Acad::ErrorStatus VLT_CColumnSup::dwgOutFields(AcDbDwgFiler* filer) const {
  if (filer == nullptr) return Acad::eNullFilerPointer;
  vlt::kit::hand::DwgOut out(*filer);
  out.real(0, m_widthX);
  if (m_twoWidths) out.real(0, m_widthY);
  out.real(0, m_length);
  out.real(0, m_fixity);
  out.int32(0, m_materialNr);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CColumnSup::dwgInFields(AcDbDwgFiler* filer) {
  if (filer == nullptr) return Acad::eNullFilerPointer;
  vlt::kit::hand::DwgIn in(*filer);
  in.real(0, m_widthX);
  if (m_twoWidths) in.real(0, m_widthY);
  in.real(0, m_length);
  in.real(0, m_fixity);
  int material = m_materialNr;
  if (in.int32(0, material)) m_materialNr = material;
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CColumnSup::dxfOutFields(AcDbDxfFiler* filer, int firstCode, int materialCode) const {
  if (filer == nullptr) return Acad::eNullFilerPointer;
  vlt::kit::hand::DxfOut out(*filer);
  out.real(firstCode, m_widthX);
  if (m_twoWidths) out.real(firstCode + 1, m_widthY);
  out.real(firstCode + 2, m_length);
  out.real(firstCode + 3, m_fixity);
  out.int16(materialCode, m_materialNr);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CColumnSup::dxfInFields(AcDbDxfFiler* filer, int firstCode, int materialCode) {
  if (filer == nullptr) return Acad::eNullFilerPointer;
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // An item of another code than the next expected ends the record: 67.
  vlt::kit::hand::DxfIn in(*filer, Acad::eDwgReadFailed);
  in.real(firstCode, m_widthX) && (!m_twoWidths || in.real(firstCode + 1, m_widthY)) &&
      in.real(firstCode + 2, m_length) && in.real(firstCode + 3, m_fixity);
  int material = m_materialNr;
  if (in.ok() && in.int32(materialCode, material)) m_materialNr = static_cast<Adesk::Int16>(material);
  return filer->filerStatus();
}

std::vector<std::wstring> VLT_CColumnSup::infoLines(int wide, const CString& caption) const {
  const int column = wide != 0 ? 28 : 20;
  const CString width = vlt_structStr(30, L"Width");
  const CString length = vlt_structStr(31, L"Length");
  const CString fixity = vlt_structStr(32, L"Fixity");
  const CString material = vlt_structStr(33, L"Material number");
  const wchar_t* at = caption.GetString();
  std::vector<std::wstring> lines;
  wchar_t buffer[512];
  auto add = [&](int written) {
    if (written >= 0 || buffer[0] != L'\0') lines.emplace_back(buffer);
  };
  constexpr std::size_t kSize = sizeof buffer / sizeof buffer[0];
  buffer[0] = L'\0';
  add(std::swprintf(buffer, kSize, L"%-*lsX %ls%g", column, width.GetString(), at, m_widthX));
  if (m_twoWidths) add(std::swprintf(buffer, kSize, L"%-*lsY %ls%g", column, width.GetString(), at, m_widthY));
  add(std::swprintf(buffer, kSize, L"%-*ls%ls%g", column, length.GetString(), at, m_length));
  add(std::swprintf(buffer, kSize, L"%-*ls%ls%g", column, fixity.GetString(), at, m_fixity));
  add(std::swprintf(buffer, kSize, L"%-*ls%ls%d", column, material.GetString(), at, static_cast<int>(m_materialNr)));
  return lines;
}

void VLT_CColumnSup::InfoList(int wide, const CString& caption) const {
  for (const std::wstring& line : infoLines(wide, caption)) acutPrintf(L"%s\n", line.c_str());
}
