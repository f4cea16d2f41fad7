// The title index of a main frame and packed name words.
#include "fixture.h"

#include "vltsection/titleaffairs.h"

#include <cstring>

namespace vlt::ck::test {
namespace {

// Fills the title index directly through addElem and checks its searches, its removal and the
// unpacking of a name word. The index tests take their elements from id(), which hands out the ids
// of bare entities by number.
class TitlesTest : public SectionTest {
 protected:
  // Grows the list up to n, so the same number gives the same element within a test.
  AcDbObjectId id(int n) {
    while (static_cast<int>(ids.size()) <= n) ids.push_back(add(new VLT_CKtitleProbe()));
    return ids[n];
  }
  struct VLT_CKtitleProbe : AcDbEntity {};
  std::vector<AcDbObjectId> ids;
};

TEST_F(TitlesTest, FindsASharedTitleByKindAndCount) {
  struct Entry {
    const wchar_t* title;
    const wchar_t* kind;
  };
  struct Case {
    std::vector<Entry> entries;
    bool shared, sharedPerKind;
  };
  // With true, two B of kind Weld count, but an A each in Panel and Weld do not. Two A of
  // Spannungspunkt count only once a Panel A joins them, in either order; Schubschnitt repeats do
  // not count even at three.
  const Case cases[] = {
      {{{L"A", L"Spannungspunkt"}, {L"A", L"Spannungspunkt"}}, true, false},
      {{{L"A", L"Spannungspunkt"}, {L"A", L"Spannungspunkt"}, {L"A", L"Panel"}}, true, true},
      {{{L"A", L"Spannungspunkt"}, {L"A", L"Panel"}, {L"A", L"Spannungspunkt"}}, true, true},
      {{{L"S", L"Schubschnitt"}, {L"S", L"Schubschnitt"}}, true, false},
      {{{L"S", L"Schubschnitt"}, {L"S", L"Schubschnitt"}, {L"S", L"Schubschnitt"}}, true, false},
      {{{L"A", L"Panel"}, {L"B", L"Panel"}}, false, false},
      {{{L"A", L"Panel"}, {L"a", L"Panel"}}, false, false},
      {{{L"A", L"Panel"}, {L"A", L"Weld"}}, true, false},
      {{{L"A", L"Panel"}, {L"B", L"Weld"}, {L"B", L"Weld"}}, true, true},
      {{}, false, false},
  };
  for (const Case& c : cases) {
    VLT_CKtitleAffairs titles;
    int n = 0;
    for (const Entry& e : c.entries) EXPECT_FALSE(titles.addElem(id(n++), 0, e.title, -1, e.kind));
    // Stays as it is even when a shared title is found.
    CString text(L"unchanged");
    EXPECT_EQ(titles.findFirstVirazuTitle(text, false), c.shared) << c.entries.size();
    EXPECT_EQ(titles.findFirstVirazuTitle(text, true), c.sharedPerKind) << c.entries.size();
    EXPECT_EQ(text, CString(L"unchanged"));
  }
}

TEST_F(TitlesTest, FindsTitlesAndElementsAndRemovesTheFirstEntryOfAnElement) {
  VLT_CKtitleAffairs titles;
  titles.addElem(id(0), 0, L"B", -1, L"Panel");
  titles.addElem(id(0), 0, L"A", -1, L"Panel");
  titles.addElem(id(0), 0, L"A", 2, L"Panel");
  titles.addElem(id(1), 0, L"C", -1, L"Weld");
  // Starts with an unrelated id to show that results are added to the set. Two entries "A" of one
  // element return 2 but add one id.
  std::set<AcDbObjectId> found{id(3)};
  EXPECT_EQ(titles.getIDsByTitle(L"A", found), 2);
  EXPECT_EQ(found, (std::set<AcDbObjectId>{id(0), id(3)}));
  EXPECT_EQ(titles.getIDsByTitle(L"a", found), 0);
  CString title(L"none");
  EXPECT_TRUE(titles.getTitleByID(id(0), title));
  // "B" was added first, yet "A" comes back: title order decides.
  EXPECT_EQ(title, CString(L"A"));
  EXPECT_FALSE(titles.getTitleByID(id(2), title));
  EXPECT_EQ(title, CString(L"A"));

  titles.delElemByID(id(0));  // the first entry in title order: one "A"
  // This element has no entry, so 4 - 1 = 3 remain.
  titles.delElemByID(id(2));
  std::set<AcDbObjectId> left;
  EXPECT_EQ(titles.getIDsByTitle(L"A", left), 1);
  EXPECT_EQ(titles.getIDsByTitle(L"B", left), 1);
  EXPECT_EQ(titles.entries().size(), 3u);
  titles.clear();
  EXPECT_TRUE(titles.entries().empty());
}

TEST(PackedNames, UnpackLowestByteFirst) {
  // In ASCII this is 0x20434241: the low byte 0x41 comes out first, and the trailing blank is
  // kept.
  const int word = 'A' | ('B' << 8) | ('C' << 16) | (' ' << 24);
  char buffer[5] = {};
  vlt_unpackNameWord(&word, buffer);
  EXPECT_STREQ(buffer, "ABC ");
}

}  // namespace
}  // namespace vlt::ck::test
