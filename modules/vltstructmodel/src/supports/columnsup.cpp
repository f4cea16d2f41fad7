// The column support record: its binary and DXF items at the owner's
// place, and its listing.
#include "vltstructmodel/columnsup.h"

#include "acad/commandline.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/handitems.h"
#include "vltstructmodel/structelem.h"

#include <cwchar>
#include <string>

// Files a column support's values inside the owner's binary or DXF record and turns them into text
// lines for the command line. The two-width flag is not written here, yet it decides whether the Y
// width is written, expected on reading and listed. The owner must therefore set it before reading
// to what it was on writing, or the binary values after the X width shift by one. Binary items
// rely on order alone, while DXF items also carry codes counted from the owner's first code.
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
  // The number is read into a local, so a failed read leaves the member's earlier value.
  int material = m_materialNr;
  if (in.int32(0, material)) m_materialNr = material;
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CColumnSup::dxfOutFields(AcDbDxfFiler* filer, int firstCode, int materialCode) const {
  if (filer == nullptr) return Acad::eNullFilerPointer;
  vlt::kit::hand::DxfOut out(*filer);
  out.real(firstCode, m_widthX);
  // The second code is skipped, not reused, when there is one width: with a first code of 40 the
  // record holds 40, 42 and 43.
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
  // The chain stops at the first item that fails. Fields before it hold the new values, and those
  // after it keep what they had.
  in.real(firstCode, m_widthX) && (!m_twoWidths || in.real(firstCode + 1, m_widthY)) &&
      in.real(firstCode + 2, m_length) && in.real(firstCode + 3, m_fixity);
  int material = m_materialNr;
  // The chain's own result is discarded, so ok() tells whether all the reals arrived before the
  // material number is tried.
  if (in.ok() && in.int32(materialCode, material)) m_materialNr = static_cast<Adesk::Int16>(material);
  return filer->filerStatus();
}

namespace {

// A label left-aligned in its column.
std::wstring padded(const CString& label, int column) {
  std::wstring text(label.GetString());
  // Only ever lengthens: "Width" in a column of 20 gets 15 blanks, while a longer label stays
  // whole and the value follows it directly.
  if (text.size() < static_cast<std::size_t>(column)) text.resize(static_cast<std::size_t>(column), L' ');
  return text;
}

// A number as "%g" / "%d" print it (the buffer holds any of them).
std::wstring number(double value) {
  wchar_t buffer[64];
  const int n = std::swprintf(buffer, sizeof buffer / sizeof buffer[0], L"%g", value);
  // swprintf returns a negative count on failure, which gives an empty text here.
  return n > 0 ? std::wstring(buffer, static_cast<std::size_t>(n)) : std::wstring();
}

}  // namespace

// Each line built to its length: labels and captions of any length.
std::vector<std::wstring> VLT_CColumnSup::infoLines(int wide, const CString& caption) const {
  const int column = wide != 0 ? 28 : 20;
  // The X or Y comes after the padding, so one padded label serves both width lines, and their
  // values start two characters further right than the others.
  const std::wstring width = padded(vlt_structStr(30, L"Width"), column);
  const std::wstring at(caption.GetString());
  std::vector<std::wstring> lines;
  lines.push_back(width + L"X " + at + number(m_widthX));
  if (m_twoWidths) lines.push_back(width + L"Y " + at + number(m_widthY));
  lines.push_back(padded(vlt_structStr(31, L"Length"), column) + at + number(m_length));
  lines.push_back(padded(vlt_structStr(32, L"Fixity"), column) + at + number(m_fixity));
  lines.push_back(padded(vlt_structStr(33, L"Material number"), column) + at + std::to_wstring(m_materialNr));
  return lines;
}

void VLT_CColumnSup::InfoList(int wide, const CString& caption) const {
  // The line goes in as an argument, not as the format, so a percent sign in a caption prints as
  // itself.
  for (const std::wstring& line : infoLines(wide, caption)) acutPrintf(L"%s\n", line.c_str());
}
