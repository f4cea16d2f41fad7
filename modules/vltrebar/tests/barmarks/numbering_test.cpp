// Position numbering: the order of labels, the next and first labels, the
// position managers and the associated bars of another module.
#include "barmarkfixture.h"

#include "vltrebar/labels.h"
#include "vltrebar/meshplaced.h"

#include <cstdio>
#include <cwchar>
#include <list>
#include <vector>

namespace vlt::rebar::testing {
namespace {

// Associated bars as the carpet module makes them.
class CarpetBars : public VLT_CAssvBars {
 public:
  explicit CarpetBars(unsigned bars = 1, double diameter = 12.0, double length = 1.0)
      : m_Bars(bars), m_Diameter(diameter), m_Length(length) {}
  ~CarpetBars() override = default;
  void join(const CString& label = CString()) { addToPM(this, label); }
  void leave() { removeFromPM(this); }
  CString getLabel() const override { return m_Label; }
  bool isExtract() const override { return false; }
  bool isAStirrup() const override { return false; }
  bool operator==(const VLT_CAssvBars& other) const override {
    const auto* bars = dynamic_cast<const CarpetBars*>(&other);
    return bars != nullptr && bars->m_Diameter == m_Diameter && bars->m_Length == m_Length;
  }
  int printInfo(int, std::set<CString>*) const override { return 0; }
  long getRealMulti(int, int) const override { return 1; }
  void setBLabel(const CString& label) override { m_Label = label; }
  std::wstring lines;

 private:
  std::list<CString> formatForSTLI(double, const CString& stage, bool, bool norm) const override {
    return {m_Label + L" " + stage, norm ? L"own norm" : L"iso"};
  }
  bool isCompatible(double diameter, double length, const CString&) const override {
    return diameter == m_Diameter && std::fabs(length - m_Length) < 1e-9;
  }
  unsigned int numberOfBars() const override { return m_Bars; }

  unsigned m_Bars;
  double m_Diameter;
  double m_Length;
  CString m_Label;
};

class Numbering : public BarMarkTest {
 protected:
  void SetUp() override {
    BarMarkTest::SetUp();
    params().setPrefix(L"");
    params().setSuffix(L"");
    params().setCountVar(L"1");
    params().setCountMode(VLT_CParamEnums::kCountMode0);
  }
};

TEST_F(Numbering, LabelsFollowTheMeshOrder) {
  const struct {
    const wchar_t* a;
    const wchar_t* b;
    bool less;
  } cases[] = {
      {L"2", L"10", true},   {L"10", L"2", false},  {L"9", L"A", true},   {L"A", L"9", false},
      {L"P2", L"P10", true}, {L"P10", L"P2", false}, {L"A2b", L"A2c", true}, {L"", L"1", true},
      {L"1", L"1", false},   {L"01", L"1", true},    {L"P01", L"P1", true}, {L"P1", L"P01", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(vlt::rebar::meshLabelLess(c.a, c.b, L"", L"", VLT_CParamEnums::kCountMode0), c.less) << c.a << " " << c.b;
  // With a mesh prefix and numbers, the middles count; labels that count
  // as one keep an order of their own as texts.
  EXPECT_TRUE(vlt::rebar::meshLabelLess(L"M9", L"M10", L"M", L"", VLT_CParamEnums::kCountMode0));
  EXPECT_TRUE(vlt::rebar::meshLabelLess(L"M01", L"M1", L"M", L"", VLT_CParamEnums::kCountMode0));
  EXPECT_FALSE(vlt::rebar::meshLabelLess(L"M1", L"M01", L"M", L"", VLT_CParamEnums::kCountMode0));
  // "-" comes first among bar marks only.
  EXPECT_TRUE(VLT_CBarMark::posSort(L"-", L"1"));
  EXPECT_FALSE(VLT_CBarMark::posSort(L"1", L"-"));
  EXPECT_FALSE(VLT_CAssvBars::posSort(L"-", L"1"));
}

TEST_F(Numbering, NextLabelsCountNumbersAndLetters) {
  const struct {
    const wchar_t* label;
    const wchar_t* prefix;
    const wchar_t* suffix;
    int mode;
    const wchar_t* var;
    const wchar_t* next;
  } cases[] = {
      {L"7", L"", L"", 0, L"1", L"8"},          {L"P09", L"P", L"", 0, L"00", L"P10"},
      {L"x", L"", L"", 0, L"000", L"001"},      {L"9", L"", L"", 0, L"1", L"10"},
      {L"Az", L"", L"", 1, L"A", L"Ba"},        {L"az", L"", L"", 1, L"A", L"ba"},
      {L"z", L"", L"", 1, L"A", L"za"},         {L"zz", L"", L"", 1, L"A", L"zza"},
      {L"a", L"", L"", 1, L"A", L"b"},          {L"", L"", L"", 1, L"A", L"A"},
      {L"Pz", L"P", L"", 1, L"a", L"Pza"},      {L"Pzz-", L"P", L"-", 1, L"a", L"Pzza-"},
      {L"Paz-", L"P", L"-", 1, L"a", L"Pba-"},  {L"P-", L"P", L"-", 1, L"a", L"PA-"},
      {L"P3-", L"P", L"-", 0, L"1", L"P4-"},    {L"Q5", L"", L"", 2, L"1", L"Q5"},
  };
  for (const auto& c : cases) {
    const auto mode = static_cast<VLT_CParamEnums::CountMode>(c.mode);
    const CString next = vltGetNextPos(c.label, c.prefix, c.suffix, mode, c.var);
    EXPECT_EQ(next, CString(c.next)) << c.label;
    // A label that counts on sorts after the one it follows, in the order
    // of mesh and bar-mark labels alike ("x" is no number and starts again).
    if (next != CString(c.label) && CString(c.label) != L"x") {
      EXPECT_TRUE(vlt::rebar::meshLabelLess(c.label, next, c.prefix, c.suffix, mode)) << c.label << " " << c.next;
      EXPECT_FALSE(vlt::rebar::meshLabelLess(next, c.label, c.prefix, c.suffix, mode)) << c.label << " " << c.next;
    }
  }
  params().setPrefix(L"P");
  params().setCountVar(L"01");
  EXPECT_EQ(VLT_CBarMark::firstPos(), CString(L"P01"));
  EXPECT_EQ(VLT_CAssvBars::nextPos(L"P01"), CString(L"P02"));
}

// Counting in letters past "z", the labels handed out keep growing: each new
// one is the manager's greatest, for bar marks and for placed meshes.
TEST_F(Numbering, LetterLabelsPastZKeepGrowing) {
  params().setCountMode(VLT_CParamEnums::kCountMode1);
  params().setCountVar(L"x");
  VLT_CPM<VLT_CBarMark>& manager = vlt_RcEnginePM();
  std::list<VLT_CBarMark> marks;
  CString label = VLT_CBarMark::firstPos();
  for (int i = 0; i < 60; ++i) {
    marks.emplace_back().setLabel(label);
    ASSERT_EQ(manager.add(&marks.back()), 1);
    EXPECT_EQ(manager.greatestPos(), label) << i;
    const CString next = VLT_CBarMark::nextPos(label);
    ASSERT_TRUE(VLT_CBarMark::posSort(label, next)) << label.GetString() << " " << next.GetString();
    label = next;
  }
  EXPECT_EQ(manager.positions().size(), 60u);
  for (auto& mark : marks) manager.remove(&mark);

  VLT_CMeshParam* mesh = VLT_CMeshParam::instanceNc(nullptr);
  mesh->setPrefix(L"M");
  mesh->setSuffix(L"");
  mesh->setCountMode(VLT_CParamEnums::kCountMode1);
  label = L"My";
  for (int i = 0; i < 60; ++i) {
    const CString next = VLT_CMeshPlaced::nextPos(label);
    ASSERT_TRUE(VLT_CMeshPlaced::posSort(label, next)) << label.GetString() << " " << next.GetString();
    label = next;
  }
}

TEST_F(Numbering, TheManagerKeepsLabelsInOrderAndTellsOfItsGreatest) {
  VLT_CPM<VLT_CBarMark>& manager = vlt_RcEnginePM();
  EXPECT_EQ(manager.greatestPos(), CString(L"-"));
  VLT_CBarMark a, b, c, unlabeled;
  a.setLabel(L"10");
  b.setLabel(L"2");
  c.setLabel(L"2");
  EXPECT_EQ(manager.add(&unlabeled), 0);
  EXPECT_EQ(manager.add(&a), 1);
  VLT_CBarMark::clearCalculateNewTopPosition();
  EXPECT_EQ(manager.add(&b), 1);
  EXPECT_FALSE(VLT_CBarMark::getCalculateNewTopPosition()) << "2 is not above 10";
  EXPECT_EQ(manager.add(&c), 1);
  EXPECT_EQ(manager.add(&c), 1);
  ASSERT_EQ(manager.positions().size(), 2u);
  EXPECT_EQ(manager.positions().begin()->first, CString(L"2"));
  EXPECT_EQ(manager.find(L"2")->size(), 2u);
  EXPECT_EQ(manager.greatestPos(), CString(L"10"));
  EXPECT_EQ(manager.contains(&b), 1);
  EXPECT_EQ(manager.remove(&a), 1);
  EXPECT_TRUE(VLT_CBarMark::getCalculateNewTopPosition()) << "the greatest label went";
  EXPECT_EQ(manager.greatestPos(), CString(L"2"));
  EXPECT_EQ(manager.contains(&a), 0);
  manager.remove(&b);
  manager.remove(&c);
  EXPECT_TRUE(manager.empty());

  // While a block is edited in place nothing is registered.
  VLT_CAcMeshField::setBEditActive(1);
  EXPECT_EQ(manager.add(&a), 1);
  EXPECT_TRUE(manager.empty());
  VLT_CAcMeshField::setBEditActive(0);
}

TEST_F(Numbering, MeshBarsSortExtractsFirstAndFindPositionsWithoutLooping) {
  VLT_CPM<VLT_CMeshBarBase>& manager = vlt_getPM();
  VLT_CMeshPlaced mesh(nullptr, L"Q188A-B", 6.0, 2.3);
  mesh.setLabel(L"M1");
  VLT_CBarMark mark;
  mark.setLabel(L"M1");
  manager.add(&mesh);
  manager.add(&mark);
  EXPECT_EQ(*manager.find(L"M1")->begin(), static_cast<VLT_CMeshBarBase*>(&mark)) << "the extract first";

  // Count mode 2 does not advance: the search stops and reports.
  VLT_CMeshParam::instanceNc(nullptr)->setCountMode(static_cast<VLT_CParamEnums::CountMode>(2));
  VLT_CMeshParam::instanceNc(nullptr)->setCountVar(L"M1");
  VLT_CBarMark other;
  other.setLabel(L"");
  other.setSMTypeDBX(L"X");
  EXPECT_EQ(manager.findPosition(&other), CString());
  EXPECT_EQ(asserts.count(), 1);
  VLT_CMeshParam::instanceNc(nullptr)->setCountMode(VLT_CParamEnums::kCountMode0);
  VLT_CMeshParam::instanceNc(nullptr)->setCountVar(L"1");
  manager.forget(&mesh);
  manager.forget(&mark);
}

TEST_F(Numbering, AssociatedBarsTakeFreeLabelsAndCountTheirBars) {
  CarpetBars first(3);
  first.join();
  EXPECT_EQ(first.getLabel(), CString(L"1")) << "the first free label after the empty one";
  CarpetBars same(4);
  same.join();
  EXPECT_EQ(same.getLabel(), CString(L"1")) << "equal bars share a label";
  EXPECT_EQ(VLT_CAssvBars::barNumberForLabel(L"1"), 7u);
  EXPECT_EQ(VLT_CAssvBars::barNumberForLabel(L"5"), 0u);
  EXPECT_EQ(VLT_CAssvBars::lastUsedPos(), CString(L"1"));

  // Bar marks and laying views hold labels too.
  VLT_CBarMark mark;
  mark.setLabel(L"2");
  vlt_RcEnginePM().add(&mark);
  VLT_CRcSLView laying;
  laying.setLabel(L"3");
  vlt_getNSPM().add(&laying);
  CarpetBars other(1, 16.0);
  other.join();
  EXPECT_EQ(other.getLabel(), CString(L"4"));
  EXPECT_EQ(VLT_CAssvBars::nextFreePos(L"1"), CString(L"5")) << "never its argument, nothing in use";

  // A label given is taken; joining again leaves the old label.
  other.join(L"9");
  EXPECT_EQ(getASSVPM().find(L"4"), nullptr);
  other.leave();
  EXPECT_EQ(getASSVPM().find(L"9"), nullptr);
  EXPECT_EQ(VLT_CAssvBars::lastUsedPos(), CString(L"1"));

  // Bars that go leave the manager.
  {
    CarpetBars gone(1, 20.0);
    gone.join(L"7");
  }
  EXPECT_EQ(getASSVPM().find(L"7"), nullptr);
  vlt_RcEnginePM().remove(&mark);
  vlt_getNSPM().remove(&laying);
  first.leave();
  same.leave();
  EXPECT_TRUE(getASSVPM().empty());
  EXPECT_EQ(VLT_CAssvBars::lastUsedPos(), CString());
}

TEST_F(Numbering, AssociatedBarsFollowTheA1BarMarksTheyFit) {
  // An A1 bar mark without hooks, 1 m long, 12 mm, and one with a hook.
  const AcDbObjectId a1 = addMark({addView(VLT_CViewObject::kOrig_BM)}, L"8", VLT_CNBEnums::kA1);
  const AcDbObjectId hooked = addMark({addView(VLT_CViewObject::kOrig_BM)}, L"9", VLT_CNBEnums::kA1);
  {
    Open<VLT_CBarMark> mark(hooked, AcDb::kForWrite);
    mark->barEndDef().setStart(std::make_unique<VLT_CStandardHookBarEnd>(VLT_CBarEnd::kHookCounterClockwise, 0.1));
  }
  for (const AcDbObjectId& id : {a1, hooked}) {
    Open<VLT_CBarMark> mark(id, AcDb::kForWrite);
    vlt_RcEnginePM().add(mark.ptr);
  }
  CarpetBars fits(2, 12.0, 1.0);
  fits.join();
  EXPECT_EQ(fits.getLabel(), CString(L"8")) << "the label of the bar mark it fits";
  CarpetBars misfit(2, 12.0, 3.0);
  CarpetBars misfit2(5, 12.0, 3.0);
  misfit.join(L"9");
  misfit2.join(L"9");
  VLT_CAssvBars::extractsChanged();
  EXPECT_EQ(fits.getLabel(), CString(L"8"));
  EXPECT_EQ(misfit.getLabel(), CString(L"1")) << "bars under a label they do not fit move together";
  EXPECT_EQ(misfit2.getLabel(), CString(L"1"));
  EXPECT_EQ(VLT_CAssvBars::barNumberForLabel(L"1"), 7u);

  // Steel-list lines only for labels without a bar mark.
  std::FILE* file = std::tmpfile();
  std::vector<CString> unused;
  EXPECT_EQ(fits.printSTLI(file, 1.0, -1, unused), 0);
  EXPECT_EQ(misfit.printSTLI(file, 1.0, -1, unused), 1);
  std::rewind(file);
  wchar_t line[64] = {};
  ASSERT_NE(std::fgetws(line, 64, file), nullptr);
  EXPECT_EQ(std::wstring(line), std::wstring(L"1 \n"));
  ASSERT_NE(std::fgetws(line, 64, file), nullptr);
  EXPECT_EQ(std::wstring(line), std::wstring(L"own norm\n"));
  std::fclose(file);
  for (CarpetBars* bars : {&fits, &misfit, &misfit2}) bars->leave();
  for (const AcDbObjectId& id : {a1, hooked}) {
    Open<VLT_CBarMark> mark(id);
    vlt_RcEnginePM().remove(mark.ptr);
  }
}

}  // namespace
}  // namespace vlt::rebar::testing

namespace vlt::rebar::testing {
namespace {

// A numbered object that counts how often the manager looks at it.
struct Counted {
  static inline int looks = 0;
  CString label;
  bool extract = false;
  CString getLabel() const { return label; }
  bool isExtract() const {
    ++looks;
    return extract;
  }
  static bool posSort(const CString& a, const CString& b) { return std::wcscmp(a.GetString(), b.GetString()) < 0; }
  static void objectAddedToPM(const Counted*) {}
  static void objectDeletedFromPM(const Counted*) {}
  static void newGreatest() {}
};

// Under one label of many members the manager finds a member and the
// extract by looking up its ordered set, not by visiting every member: the
// looks stay within a few per halving of the members.
TEST(PositionManagerWalks, LookupsUnderALabelVisitFewMembers) {
  constexpr int kMembers = 4096;
  std::vector<Counted> objects(kMembers);
  VLT_CPM<Counted> manager;
  for (Counted& object : objects) {
    object.label = L"7";
    manager.add(&object);
  }
  const int bound = 4 * 12 + 8;  // 12 halvings of 4096
  Counted::looks = 0;
  EXPECT_EQ(manager.findExtract(objects.back()), nullptr);
  EXPECT_LE(Counted::looks, bound) << "findExtract";
  Counted::looks = 0;
  EXPECT_EQ(manager.contains(&objects[kMembers / 2]), 1);
  EXPECT_LE(Counted::looks, bound) << "contains";
  Counted outsider;
  outsider.label = L"7";
  EXPECT_EQ(manager.contains(&outsider), 0);
  manager.forget(&objects[kMembers / 3]);
  EXPECT_EQ(manager.countAt(L"7"), kMembers - 1);
  EXPECT_EQ(manager.contains(&objects[kMembers / 3]), 0);

  // The extract comes first and is found at once.
  Counted extract;
  extract.label = L"7";
  extract.extract = true;
  manager.add(&extract);
  Counted::looks = 0;
  EXPECT_EQ(manager.findExtract(objects.front()), &extract);
  EXPECT_LE(Counted::looks, 2);
  // An object whose label changed since it came is still forgotten.
  objects[5].label = L"8";
  manager.forget(&objects[5]);
  EXPECT_EQ(manager.countAt(L"7"), kMembers - 1);
}

}  // namespace
}  // namespace vlt::rebar::testing
