// The text entry's binary reader: the table it is handed is closed, and a
// run of entries naming the same missing text style is told once, as one
// note in the module's wording.
#include "meshstylefixture.h"

#include "acad/commandline.h"
#include "db/binarydwgfiler.h"
#include "db/dbsymtb.h"

namespace vlt::rebar::testing {
namespace {

using StyleEntries = MeshStyleTest;

// A text entry naming `style`.
void writeText(AcDbDwgFiler& filer, const wchar_t* style) {
  filer.writeString(style);
  filer.writeDouble(2.5);
  filer.writeInt16(3);
  filer.writeDouble(0.5);
  filer.writeInt16(-3);
}

TEST_F(StyleEntries, TheTextReaderClosesItsTableAndTellsARunOfMissingStylesOnce) {
  german();
  struct Case {
    std::vector<const wchar_t*> names;
    int told;
  };
  const Case cases[] = {
      {{L"GONE", L"GONE", L"GONE"}, 1},
      {{L"GONE", L"Standard", L"GONE"}, 1},  // the last missing name is still GONE
      {{L"GONE", L"LOST"}, 2},
  };
  for (const Case& c : cases) {
    vlt::host::CommandLineCapture capture;
    CString lastMissing;
    int repeat = 0;
    std::vector<CString> names;
    for (const wchar_t* name : c.names) {
      vlt::host::BinaryDwgFiler filer(AcDb::kFileFiler, db.get());
      writeText(filer, name);
      filer.rewind();
      AcDbTextStyleTable* table = nullptr;
      ASSERT_EQ(db->getTextStyleTable(table, AcDb::kForRead), Acad::eOk);
      VLT_CStyleText entry;
      ASSERT_EQ(entry.dwgInFields(&filer, 1200, table, L"Standard", lastMissing, repeat), Acad::eOk);
      EXPECT_FALSE(table->isReadEnabled()) << "closed by the reader";
      names.push_back(entry.m_TextStyle);
      EXPECT_EQ(entry.m_Height, 2.5);
      EXPECT_EQ(entry.m_Width, 0.5);
    }
    for (const CString& name : names) EXPECT_EQ(name, CString(L"Standard"));
    std::size_t told = 0;
    for (const auto& w : capture.writes())
      if (w.find(L"Textstil nicht gefunden!\nVerwende an Stelle von 'GONE' Textstil 'Standard'") != std::wstring::npos ||
          w.find(L"Verwende an Stelle von 'LOST' Textstil 'Standard'") != std::wstring::npos)
        ++told;
    EXPECT_EQ(told, static_cast<std::size_t>(c.told)) << capture.text();
  }
  // Without a table nothing is checked.
  vlt::host::BinaryDwgFiler filer(AcDb::kFileFiler, db.get());
  writeText(filer, L"GONE");
  filer.rewind();
  VLT_CStyleText entry;
  CString lastMissing;
  int repeat = 0;
  ASSERT_EQ(entry.dwgInFields(&filer, 1200, nullptr, L"Standard", lastMissing, repeat), Acad::eOk);
  EXPECT_EQ(entry.m_TextStyle, CString(L"GONE"));
}

}  // namespace
}  // namespace vlt::rebar::testing
