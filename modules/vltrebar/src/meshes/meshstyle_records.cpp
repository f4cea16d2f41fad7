#include "meshstyle_records.h"

#include "vltbase/gl.h"
#include "vltrebar/resources.h"

#include <cfloat>
#include <cstring>
#include <string>

namespace vlt::rebar::meshstyle {

namespace {

const wchar_t kContinuous[] = L"AUSGEZOGEN";
const wchar_t kSimplex[] = L"SIMPLEX7";

CString dashed() {
  CString name;
  vlt_loadResString(name, 319, L"STRICHLINIE");
  return name;
}

bool isSet(double size) { return !EQUAL(size, -FLT_MAX, GL_EPS); }

}  // namespace

bool buildMissingLine(int v, int i, VLT_CStyleLine* lines) {
  VLT_CStyleLine& line = lines[i];
  switch (i) {
    case 4:
    case 5:
      if (v >= kDroppedFlagBefore) return false;
      line.m_Linetype = kContinuous;
      if (i == 5) line.m_Size = 0.1;
      return true;
    case 6:
    case 7:
    case 12:
      if (v >= kDisplayVersion) return false;
      line = lines[i == 12 ? 8 : 0];
      if (i != 7) line.m_Linetype = dashed();
      return true;
    case 20:
    case 24:
      if (v >= kDisplayVersion) return false;
      line.m_Linetype = kContinuous;
      line.m_Color = 1;
      if (i == 24) line.m_Size = 0.05;
      return true;
    case 21:
      return v < 711;
    default:
      return false;
  }
}

void correctReadLine(int v, int i, VLT_CStyleLine& line) {
  // A size that is not set stays not set.
  if (!isSet(line.m_Size)) return;
  if (i == 15 && v < 400) line.m_Size /= 10.0;
  if (i == 24 && v < 1003) line.m_Size *= 2.0;
}

bool buildMissingText(int v, int i, VLT_CStyleText* texts) {
  VLT_CStyleText& text = texts[i];
  if ((i == 21 && v < 30) || (i == 7 && v < kDroppedFlagBefore)) {
    text.m_TextStyle = kSimplex;
    text.m_Width = 0.0;
    text.m_Color = 1;
    text.m_Height = 3.5;
    return true;
  }
  if ((i == 28 || i == 29) && v < kDisplayVersion) {
    text.m_TextStyle = kSimplex;
    text.m_Color = texts[27].m_Color;
    text.m_Height = i == 28 ? texts[22].m_Height * 0.5 : texts[22].m_Height / 2.75;
    return true;
  }
  return false;
}

void convertAfterEntries(int v, VLT_CStyleLine* lines, const VLT_CStyleText* texts) {
  if (v < 711) lines[21].m_Color = texts[29].m_Color;
}

}  // namespace vlt::rebar::meshstyle

bool VLT_CMeshStyle::resizeArrangements(int count) {
  if (count < 0) return false;
  m_CustomArrangements.assign(static_cast<std::size_t>(count), VLT_CCustomArrangement());
  m_CALocationDists.assign(static_cast<std::size_t>(count), 0.0);
  return true;
}

void VLT_CMeshStyle::takeLegacyText4Dim() {
  const char(&text)[16] = m_LegacyDim.value().m_Text4DimA;
  const std::size_t length = strnlen(text, sizeof(text));
  std::wstring wide;
  for (std::size_t i = 0; i < length; ++i) wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(text[i])));
  m_Text4Dim = wide.c_str();
}
