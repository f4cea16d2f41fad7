// Adding elements to the title index by their type code: each code with its
// class, a generated stress point, an element of another class and an
// unknown code or element.
#include "fixture.h"
#include "sectioneditor.h"
#include "vltsection/circularreinforcement.h"
#include "vltsection/linereinforcement.h"
#include "vltsection/pointreinforcement.h"
#include "vltsection/sectionnoneffective.h"
#include "vltsection/sectionpanel.h"
#include "vltsection/sectionweld.h"
#include "vltsection/shearcut.h"
#include "vltsection/stresspoint.h"
#include "vltsection/titleaffairs.h"

namespace vlt::ck::test {
namespace {

using P = AcGePoint3d;

// Runs addElemByID over objects stored with add() and reads the result back from entries(). The
// type code must match the object's class; on a match one entry takes its title and second value
// from the object and its kind from the caller. The call returns false whether it adds or not, so
// the tests judge by the entries.
class TitlesByType : public SectionTest {
 protected:
  // The one entry of the index: its title and second value.
  static std::pair<CString, int> only(const VLT_CKtitleAffairs& titles) {
    EXPECT_EQ(titles.entries().size(), 1u);
    // EXPECT lets the test run on after a failure, so an empty index must leave before begin() is
    // dereferenced.
    if (titles.entries().empty()) return {};
    const auto& e = titles.entries().begin()->second;
    EXPECT_EQ(e.first, 0);
    return {e.title, e.second};
  }
};

TEST_F(TitlesByType, EachCodeOpensItsClassAndTakesItsTitle) {
  const P a(0, 0, 0), b(2, 0, 0);
  vlt::Blob named = pointRecord("N1", 3);
  struct Case {
    int type;
    AcDbObjectId id;
    CString title;
    int second;
  };
  // Codes 200 and 201 give the last constructor argument as second value (5 and 6); the stress
  // point, weld and shear cut give -1 although they receive 4, 4 and 8. Code 202 yields an empty
  // title despite the same name record.
  const Case cases[] = {
      {100, add(new VLT_CKstressPoint(named, a, AcDbObjectId(), 0, 0, 4, false, false)), L"N1", -1},
      {103, add(new VLT_CKsectionPanel(named, a, b, 0.1)), L"N1", -1},
      {104, add(new VLT_CKsectionWeld(named, a, b, 0.1, 0, 0, 4)), L"N1", -1},
      {190, add(new VLT_CKsectionNonEffective(named, a, b, 0, 0, false)), L"N1", -1},
      {200, add(new VLT_CKpointReinforcement(named, a, 0, 0, 5)), L"N1", 5},
      {201, add(new VLT_CKlineReinforcement(named, a, b, 0, 0, 6)), L"N1", 6},
      {202, add(new VLT_CKcircularReinforcement(named, a, AcGeVector3d::kZAxis, 1.0, 0, 0)), L"", 0},
      {301, add(new VLT_CKshearCut(named, a, b, 0, 0, 8)), L"N1", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    VLT_CKtitleAffairs titles;
    EXPECT_FALSE(titles.addElemByID(c.id, c.type, L"kind"));
    const auto [title, second] = only(titles);
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(second, c.second);
    EXPECT_EQ(titles.entries().begin()->second.kind, CString(L"kind"));
    EXPECT_EQ(titles.entries().begin()->second.element, c.id);
  }
}

TEST_F(TitlesByType, ACircularReinforcementBringsItsIndex) {
  auto* layer = new VLT_CKcircularReinforcement();
  // The 202 row of the table ends at 0; here the 9 set on the object comes through.
  layer->setSubElemIndex(9);
  const AcDbObjectId id = add(layer);
  VLT_CKtitleAffairs titles;
  titles.addElemByID(id, 202, L"Kreisbewehrung");
  EXPECT_EQ(only(titles), std::make_pair(CString(), 9));
}

TEST_F(TitlesByType, GeneratedStressPointsOtherClassesAndUnknownCodesAddNothing) {
  vlt::Blob named = pointRecord("G1", 3);
  // The first flag is true here, but false for the stress point that the table adds.
  const AcDbObjectId generated =
      add(new VLT_CKstressPoint(named, P(0, 0, 0), AcDbObjectId(), 0, 0, 1, true, false));
  const AcDbObjectId panel = add(new VLT_CKsectionPanel(named, P(0, 0, 0), P(1, 0, 0), 0.1));
  VLT_CKtitleAffairs titles;
  EXPECT_FALSE(titles.addElemByID(generated, 100, L"Spannungspunkt"));
  EXPECT_FALSE(titles.addElemByID(panel, 104, L"Schweissnaht")) << "the weld's code";
  EXPECT_FALSE(titles.addElemByID(panel, 105, L"?"));
  EXPECT_TRUE(titles.entries().empty());
  // Cleared so that the count of 1 comes from the null id alone; 103 is a known code, so it is the
  // open that fails.
  asserts.clear();
  EXPECT_FALSE(titles.addElemByID(AcDbObjectId(), 103, L"Blech"));
  EXPECT_TRUE(titles.entries().empty());
  EXPECT_EQ(asserts.count("acadErrorStatusText(stat)"), 1u) << "the failing open";
}

}  // namespace
}  // namespace vlt::ck::test
