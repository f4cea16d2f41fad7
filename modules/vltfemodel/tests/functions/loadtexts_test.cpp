// The module's texts of load types and load kinds in both languages, read
// by id: the undefined ids give the caller's fallback.
#include "fixture.h"

#include "core/settings.h"
#include "vltfemodel/fefunctions.h"

#include <string>

namespace vlt::fe::test {
namespace {

class LoadTextsTest : public FeTest {
 protected:
  // The language is a setting of the host and not of the fixture, so it would otherwise stay on
  // the last one read and reach later tests.
  ~LoadTextsTest() override { vlt::host::setSetting("LANG", std::string("en")); }
  // Sets the language before each read, so the result depends only on the arguments. An id without
  // a text gives back "fallback", which is how the tests recognise an undefined one.
  static CString text(const char* language, unsigned id) {
    vlt::host::setSetting("LANG", std::string(language));
    return VLT_FE::vlt_plfeDbx_str(id, CString(L"fallback"));
  }
};

TEST_F(LoadTextsTest, LoadTypesAndKindsInBothLanguages) {
  // The texts are compared to the letter, including blanks at the end and entries that read the
  // same in both languages, such as 226. The fallback is decided for each language by itself:
  // 57498 has a German text and no English one.
  const struct {
    unsigned id;
    const wchar_t* german;
    const wchar_t* english;
  } rows[] = {
      {210, L"PG - Last in Schwerkraftrichtung", L"PG - Load in Gravity Direction"},
      {213, L"PZ - Last lokal Z (Hauptbiegung)", L"PZ - Load local Z (Main Bending)"},
      {220, L"MROT - Zentrifugal rotation about 'gravity' direction (BUGBUG)",
       L"MROT - Zentrifugal rotation about 'gravity' direction (BUGBUG)"},
      {226, L"MZZ - Moment global Z", L"MZZ - Moment global Z"},
      {229, L"MZP - Moment projiziert global Z", L"MZP - Moment projected in global Z"},
      {230, L"MB - W\u00f6lbbimoment", L"MB - W\u00f6lbbimoment"},
      {237, L"EPSX - Dehnung lokal X", L"EPSX - Strain lokal X"},
      {247, L"KX - Kr\u00fcmmung lokal X", L"KX - Curvature local X"},
      {249, L"KZ - Kr\u00fcmmung lokal Z", L"KZ - Curvature local Z"},
      {251, L"UX - Vorverformung lokal X (Torsion)", L"UX - Prestress local X (Torsion)"},
      // Trailing blanks stay.
      {252, L"UY - Vorverformung lokal Y (Querbiegung)", L"UY - Prestress local Y "},
      {256, L"UZS - Vorverformung lokal Z als Faktor", L"UZS - Prestress Factor local Z"},
      {260, L"TEMP - gleichm\u00e4\u00dfige Temperaturerh\u00f6hung", L"TEMP - constant increase of temperature "},
      // A second separator in the German text.
      {261, L"DT - Temperaturunterschied oben - unten", L"DT - Temperature Difference "},
      {263, L"DTZ - Temperaturdifferenz lokal Z", L"DTZ - Temperature Difference local Z"},
      {270, L"PRE - Internal Prestress from Database (PRAX) (BUGBUG)",
       L"PRE - Internal Prestress from Database (PRAX) (BUGBUG)"},
      {57457, L"Einzellast", L"Single Load"},
      {57458, L"Streckenlast", L"Constant Load"},
      {57459, L"Trapezlast", L"Line Load"},
      {57487, L"Last", L"Load"},
      {57493, L"Kr\u00fcmmung", L"Curvature"},
      {57495, L"interne Vorspannung", L"internal Prestress"},
      {57497, L"Temperatur", L"Temperature"},
      {58001, L"QS", L"LC"},
      // Undefined: load type 1000 (id 200), the gaps of the load types, English 57498.
      {200, L"fallback", L"fallback"},
      {250, L"fallback", L"fallback"},
      {257, L"fallback", L"fallback"},
      {259, L"fallback", L"fallback"},
      {264, L"fallback", L"fallback"},
      {269, L"fallback", L"fallback"},
      {57498, L"LC", L"fallback"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.id);
    // German and English alternate from one read to the next, so a text kept from the language
    // before would fail here.
    EXPECT_EQ(text("de", row.id), CString(row.german));
    EXPECT_EQ(text("en", row.id), CString(row.english));
  }
  // Every load type from 10 to 70 has its text in both languages but the gaps.
  for (unsigned id = 210; id <= 270; ++id) {
    // The id is the load type plus 200, so type 10 is 210 and type 70 is 270. The gaps are 1 + 3 +
    // 6 = 10 of these 61 ids, which leaves 51 with a text.
    const bool gap = id == 250 || (id >= 257 && id <= 259) || (id >= 264 && id <= 269);
    SCOPED_TRACE(id);
    // Comparing with gap checks both directions: a gap has to give the fallback, and any other id
    // must not.
    EXPECT_EQ(text("de", id) == CString(L"fallback"), gap);
    EXPECT_EQ(text("en", id) == CString(L"fallback"), gap);
  }
}

}  // namespace
}  // namespace vlt::fe::test
