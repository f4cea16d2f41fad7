/*
 * Fills in and converts the lines and texts of older mesh style records, and supplies the reads
 * and writes of single entries. describeLines and describeTexts register, per index, from which
 * version an entry is stored and how it is built when a record lacks it. For binary reads they
 * also open a context with the drawing's table or database and a replacement name, which is then
 * passed to each entry. convertAfterEntries needs both arrays complete. The two style methods at
 * the end size the arrangement arrays and take the dimension text out of the old block.
 */
#include "meshstyle_records.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbgitextstyle.h"
#include "db/dbsymtb.h"
#include "vlt_assert/status_check.h"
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

// The value -FLT_MAX stands for a size that is not set; it is compared with a tolerance. A size of
// 0.0 counts as set.
bool isSet(double size) { return !EQUAL(size, -FLT_MAX, GL_EPS); }

// A style that is still being read may have no database, so the filer's and then the working one
// are tried. The callers allow for null.
AcDbDatabase* tableDatabase(const AcDbObject& style, AcDbDwgFiler& filer) {
  if (style.database() != nullptr) return style.database();
  if (filer.database() != nullptr) return filer.database();
  return acdbHostApplicationServices()->workingDatabase();
}

// The name of the drawing's current linetype; "ByLayer" when it cannot be
// had.
CString currentLinetypeName(AcDbDatabase* db, const AcDbLinetypeTable* table) {
  if (db == nullptr || table == nullptr || db->celtype().isNull()) return L"ByLayer";
  AcDbObject* object = nullptr;
  if (acdbOpenAcDbObject(object, db->celtype(), AcDb::kForRead) != Acad::eOk || object == nullptr)
    return L"ByLayer";
  CString name = L"ByLayer";
  if (auto* record = AcDbLinetypeTableRecord::cast(object)) {
    const ACHAR* stored = nullptr;
    // The name is copied while the record is open, since stored points into it.
    if (record->getName(stored) == Acad::eOk && stored != nullptr) name = stored;
  }
  VLT_ASSERT_STATUS(object->close());
  return name;
}

// The style name of the working drawing's current text style.
CString currentTextStyleName() {
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  if (working == nullptr || working->textstyle().isNull()) return CString();
  AcGiTextStyle style(working);
  VLT_ASSERT_STATUS(fromAcDbTextStyle(style, working->textstyle()));
  return CString(style.styleName());
}

}  // namespace

// Closes the table opened by openContext, so it stays open for all lines of one read and is
// released even when the read ends early.
LineReads::~LineReads() {
  if (linetypes != nullptr) {
    VLT_ASSERT_STATUS(linetypes->close());
  }
}

void describeLines(LineEntries& lines) {
  // Records before 600 lack the entries of the old flag's place, those
  // before 700 the display's; 21 came with 711 and is left as it is.
  const auto continuous = [](VLT_CStyleLine (&all)[VLT_CMSEnums::kLineCount], std::size_t i) {
    // Sets the linetype for entries 4 and 5, and a size only for 5; the other members keep their
    // values.
    all[i].m_Linetype = kContinuous;
    if (i == 5) all[i].m_Size = 0.1;
  };
  lines.since(4, kDroppedFlagBefore, continuous).since(5, kDroppedFlagBefore, continuous);
  // Makes a builder that copies another line. from and isDashed are captured by value because the
  // returned lambda outlives this call.
  const auto asLine = [](std::size_t from, bool isDashed) {
    return [from, isDashed](VLT_CStyleLine (&all)[VLT_CMSEnums::kLineCount], std::size_t i) {
      all[i] = all[from];
      if (isDashed) all[i].m_Linetype = dashed();
    };
  };
  // Each source has a lower index than its copy, 0 for 6 and 7 and 8 for 12, so it is ready by the
  // time it is copied.
  lines.since(6, kDisplayVersion, asLine(0, true))
      .since(7, kDisplayVersion, asLine(0, false))
      .since(12, kDisplayVersion, asLine(8, true));
  const auto red = [](VLT_CStyleLine (&all)[VLT_CMSEnums::kLineCount], std::size_t i) {
    all[i].m_Linetype = kContinuous;
    all[i].m_Color = 1;
    if (i == 24) all[i].m_Size = 0.05;
  };
  lines.since(20, kDisplayVersion, red).since(24, kDisplayVersion, red).since(21, 711);
  // A size that is not set stays not set.
  lines.corrected = [](VLT_CStyleLine& line, std::size_t i, int v) {
    // Scaling the marker for "not set" would turn it into another number, which isSet would then
    // take for a real size.
    if (!isSet(line.m_Size)) return;
    if (i == 15 && v < 400) line.m_Size /= 10.0;
    if (i == 24 && v < 1003) line.m_Size *= 2.0;
  };
  lines.openContext = [](LineReads& reads, VLT_CMeshStyle& style, AcDbDwgFiler& filer) {
    AcDbDatabase* db = tableDatabase(style, filer);
    if (db == nullptr || db->getLinetypeTable(reads.linetypes, AcDb::kForRead) != Acad::eOk) reads.linetypes = nullptr;
    // Worked out once per read, after the table is opened, because a null table leads to
    // "ByLayer".
    reads.replacement = currentLinetypeName(db, reads.linetypes);
  };
  lines.dwgOutEntry = [](const VLT_CStyleLine& line, AcDbDwgFiler& f) { VLT_ASSERT_STATUS(line.dwgOutFields(&f)); };
  lines.dwgInEntry = [](VLT_CStyleLine& line, AcDbDwgFiler& f, int v, LineReads& reads) {
    VLT_ASSERT_STATUS(line.dwgInFields(&f, v, reads.linetypes, reads.replacement, reads.lastMissing, reads.repeat));
  };
  lines.dxfOutEntry = [](const VLT_CStyleLine& line, AcDbDxfFiler& f) { VLT_ASSERT_STATUS(line.dxfOutFields(&f)); };
  lines.dxfInEntry = [](VLT_CStyleLine& line, AcDbDxfFiler& f, int v) { VLT_ASSERT_STATUS(line.dxfInFields(&f, v)); };
}

void describeTexts(TextEntries& texts) {
  const auto simplex = [](VLT_CStyleText (&all)[VLT_CMSEnums::kTextCount], std::size_t i) {
    all[i].m_TextStyle = kSimplex;
    all[i].m_Width = 0.0;
    all[i].m_Color = 1;
    all[i].m_Height = 3.5;
  };
  // Entry 7 is missing before version 600, entry 21 only before version 30; both are built alike.
  texts.since(7, kDroppedFlagBefore, simplex).since(21, 30, simplex);
  // The display's texts follow the end marker's colour and the height of 22.
  const auto display = [](VLT_CStyleText (&all)[VLT_CMSEnums::kTextCount], std::size_t i) {
    all[i].m_TextStyle = kSimplex;
    // Texts 22 and 27 must be in place first, which holds as their indexes are lower than 28 and
    // 29.
    all[i].m_Color = all[27].m_Color;
    // With a height of 5.5 in text 22, text 28 gets 2.75 and text 29 gets 2.0.
    all[i].m_Height = i == 28 ? all[22].m_Height * 0.5 : all[22].m_Height / 2.75;
  };
  texts.since(28, kDisplayVersion, display).since(29, kDisplayVersion, display);
  texts.openContext = [](TextReads& reads, VLT_CMeshStyle& style, AcDbDwgFiler& filer) {
    // Keeps the database and not an open table, unlike for the lines: each text's reader closes
    // the table, so it is opened again for every entry.
    reads.db = tableDatabase(style, filer);
    reads.replacement = currentTextStyleName();
  };
  texts.dwgOutEntry = [](const VLT_CStyleText& text, AcDbDwgFiler& f) { VLT_ASSERT_STATUS(text.dwgOutFields(&f)); };
  texts.dwgInEntry = [](VLT_CStyleText& text, AcDbDwgFiler& f, int v, TextReads& reads) {
    AcDbTextStyleTable* textStyles = nullptr;
    if (reads.db == nullptr || reads.db->getTextStyleTable(textStyles, AcDb::kForRead) != Acad::eOk)
      textStyles = nullptr;
    // The entry's reader closes the table.
    VLT_ASSERT_STATUS(text.dwgInFields(&f, v, textStyles, reads.replacement, reads.lastMissing, reads.repeat));
  };
  texts.dxfOutEntry = [](const VLT_CStyleText& text, AcDbDxfFiler& f) { VLT_ASSERT_STATUS(text.dxfOutFields(&f)); };
  texts.dxfInEntry = [](VLT_CStyleText& text, AcDbDxfFiler& f, int v) { VLT_ASSERT_STATUS(text.dxfInFields(&f, v)); };
}

void convertAfterEntries(int v, VLT_CStyleLine* lines, const VLT_CStyleText* texts) {
  if (v < 711) lines[21].m_Color = texts[29].m_Color;
}

}  // namespace vlt::rebar::meshstyle

// Replaces the contents of both arrays, also when the size stays the same, and keeps them equally
// long. 0 empties both; a negative count changes nothing and answers false.
bool VLT_CMeshStyle::resizeArrangements(int count) {
  if (count < 0) return false;
  m_CustomArrangements.assign(static_cast<std::size_t>(count), VLT_CCustomArrangement());
  m_CALocationDists.assign(static_cast<std::size_t>(count), 0.0);
  return true;
}

void VLT_CMeshStyle::takeLegacyText4Dim() {
  const char(&text)[16] = m_LegacyDim.value().m_Text4DimA;
  // The text may fill all 16 bytes without a terminating zero, so the search for its end is
  // limited to the array.
  const std::size_t length = strnlen(text, sizeof(text));
  std::wstring wide;
  // The step over unsigned char keeps bytes above 127 positive: 0xE4 becomes the character 0x00E4
  // and is not sign-extended.
  for (std::size_t i = 0; i < length; ++i) wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(text[i])));
  m_Text4Dim = wide.c_str();
}
