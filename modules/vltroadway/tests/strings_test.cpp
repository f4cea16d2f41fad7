// The module's German string table, found in every language, and the
// notice for a text it lacks.
#include "fixture.h"
#include "vltroadway/resources.h"

#include <algorithm>

namespace vlt::roadway::test {
namespace {

TEST_F(RoadwayTest, TheStringTableHoldsTheDrawingsTexts) {
  const struct {
    unsigned int id;
    const wchar_t* text;
  } cases[] = {{4, L"AUSGEZOGEN"}, {5, L"STRICHLINIE"}, {6, L"STRICHPUNKT"}, {7, L"links"},
               {8, L"rechts"},     {9, L"Achse"},       {10, L"Gradiente"}};
  for (const auto& c : cases) {
    CString text;
    EXPECT_EQ(vlt_loadResString(text, c.id, L"fallback"), c.text) << "in English too";
  }
  EXPECT_TRUE(printed().empty());
  CString missing;
  EXPECT_EQ(vlt_loadResString(missing, 11, L"Ersatz"), L"Ersatz");
  const std::wstring text = printed();
  EXPECT_EQ(std::count(text.begin(), text.end(), L'\n'), 3);
  EXPECT_NE(text.find(L"Achtung String \"Ersatz\" nicht gefunden"), std::wstring::npos);
  EXPECT_NE(text.find(std::wstring(52, L'*')), std::wstring::npos);
}

}  // namespace
}  // namespace vlt::roadway::test
