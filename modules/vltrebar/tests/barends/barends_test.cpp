// The bar ends and their pair: constant answers, comparisons, copies, the
// archive form in both filers (and what a bad key does), the dimension
// switches, replacing ends, the pair's questions and steel-list codes, the
// hook-type tables and the editing of hooks and couplers, the bar-end
// parameters, the developed hook length, and the coupler registry.
#include "barmarkfixture.h"

#include "db/binarydwgfiler.h"
#include "db/dbsymtb.h"
#include "db/memorydxffiler.h"
#include "vltbase/dwgarchive.h"
#include "vltbase/dxfarchive.h"
#include "vltrebar/arxinterface.h"
#include "vltrebar/barend.h"
#include "vltrebar/barendadddraw.h"
#include "vltrebar/barendparams.h"
#include "vltrebar/barhelpers.h"

#include <cmath>
#include <memory>

namespace vlt::rebar::testing {
namespace {

using End = VLT_CBarEnd;

// Returns the base pointer type, so the result goes straight into setStart, setEnd and the case
// tables below.
std::unique_ptr<End> standard(End::HookDir dir, double length) {
  return std::make_unique<VLT_CStandardHookBarEnd>(dir, length);
}

// The editor application's callback interface: hook lengths by type,
// coupler lists, and the blocks it supplies.
struct HookLengths : VeltCADBArxInterface {
  // Only the type decides the answer. At bar diameter 10 these two values come out as hook lengths
  // 10 and 8, the figures that the test of changing hook types counts on.
  double calcHookLength(VLT_CNBEnums::ShapeForm, double, VLT_CNBEnums::HookType type, const CString&) override {
    return type == VLT_CNBEnums::kAngleHook ? 0.08 : 0.1;
  }
  // The repeated entries are deliberate: the registry test shows that a repeat is dropped when the
  // type already has texts of its own and kept when its list was empty. "K|1" also collides with a
  // text which that test adds by hand.
  std::vector<std::wstring> readCouplerDescriptions(VLT_CBarEnd::CouplerType type) override {
    ++asked;
    if (type == VLT_CBarEnd::kCollar) return {L"L1|a", L"L1|a"};
    if (type == VLT_CBarEnd::kThread) return {L"K|1", L"L2|b", L"L2|b"};
    return {};
  }
  // Supplies no block, so a coupler finds its symbol only if the test has put a block of that name
  // into the drawing with addBlock.
  AcDbObjectId provideBlock(std::wstring, AcDbDatabase*) override { return AcDbObjectId::kNull; }
  // Callers pass an object made with new and keep at most a raw pointer, to read the counter
  // afterwards.
  static void add(VeltCADBArxInterface* impl) { registerImpl(impl); }
  static void remove() { deregisterImpl(); }
  int asked = 0;
};

class BarEnds : public BarMarkTest {
 protected:
  // The callback is registered outside the fixture, so it has to go before the next test, which
  // may rely on the lengths that hold without an application. This also runs after tests that
  // registered nothing.
  void TearDown() override {
    HookLengths::remove();
    BarMarkTest::TearDown();
  }
  // A bar mark of diameter 10 in the drawing, of the shape.
  AcDbObjectId mark10(VLT_CNBEnums::ShapeForm shape = VLT_CNBEnums::kC1) {
    return addMark({addView(VLT_CViewObject::kOrig_BM)}, L"1", shape, 10.0);
  }
  // Once added, the record belongs to the drawing, so it is closed and not deleted. Record and
  // table are both closed before returning, because a coupler's later block lookup has to be able
  // to open them. The checks are EXPECT because ASSERT needs a function returning void.
  AcDbObjectId addBlock(const wchar_t* name) {
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbBlockTableRecord();
    record->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    record->close();
    table->close();
    return id;
  }
};

TEST_F(BarEnds, EachClassGivesItsConstantAnswers) {
  struct Case {
    std::unique_ptr<End> end;
    const char* key;
    const char* id;
    End::HookType hook;
    End::CouplerType coupler;
    bool free, hooked, coupled;
  };
  // A plain array, because a std::vector built from a braced list would have to copy its elements
  // and a unique_ptr cannot be copied. Each row holds a default-constructed end, so the answers
  // come from the class and not from constructor arguments.
  Case cases[] = {
      {std::make_unique<VLT_CButtBarEnd>(), "VLT_CButtBarEnd", "", End::kNoHook, End::kNoCoupler, true, false, false},
      {std::make_unique<VLT_CStandardHookBarEnd>(), "VLT_CStandardHookBarEnd", "", End::kStandardHook, End::kNoCoupler, false, true, false},
      {std::make_unique<VLT_CAngleHookBarEnd>(), "VLT_CAngleHookBarEnd", "", End::kAngleHook, End::kNoCoupler, false, true, false},
      {std::make_unique<VLT_C180HookBarEnd>(), "VLT_C180HookBarEnd", "", End::k180Hook, End::kNoCoupler, false, true, false},
      {std::make_unique<VLT_CParallelHookBarEnd>(), "VLT_CParallelHookBarEnd", "", End::kParallelHook, End::kNoCoupler, false, true, false},
      {std::make_unique<VLT_CThreadBarEnd>(), "VLT_CThreadBarEnd", "G", End::kNoHook, End::kThread, false, false, true},
      {std::make_unique<VLT_CCollarBarEnd>(), "VLT_CCollarBarEnd", "M", End::kNoHook, End::kCollar, false, false, true},
      {std::make_unique<VLT_CAnchorNutBarEnd>(), "VLT_CAnchorNutBarEnd", "A", End::kNoHook, End::kAnchorNut, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(c.end->classname(), c.key);
    EXPECT_EQ(c.end->identifier(), c.id);
    EXPECT_EQ(c.end->hookType(), c.hook);
    EXPECT_EQ(c.end->couplerType(), c.coupler);
    EXPECT_EQ(c.end->isFree(), c.free);
    EXPECT_EQ(c.end->isHook(), c.hooked);
    EXPECT_EQ(c.end->isCoupler(), c.coupled);
    // The copy is asked for its class name as well as compared, so a class whose clone() builds
    // some other type is caught by name.
    const std::unique_ptr<End> copy = c.end->clone();
    EXPECT_EQ(copy->classname(), c.key);
    EXPECT_TRUE(*copy == *c.end);
    EXPECT_EQ(c.end->additionalBarLength(), 0.0) << "no hook added to a polyline yet";
  }
  // A coupler hands out its texts; its length is 0 and the caller's
  // direction stays.
  const VLT_CThreadBarEnd thread(L"M16", L"long", L"third", true, L"VLT_COUPLER_THREAD");
  // The third text and the leader flag come back too, although the label drawn later shows just
  // the first two texts.
  std::wstring d1, d2, d3;
  bool leader = false;
  thread.couplerParameters(d1, d2, d3, leader);
  EXPECT_EQ(d1 + L"/" + d2 + L"/" + d3, L"M16/long/third");
  EXPECT_TRUE(leader);
  // Both variables start at values that can show a change: 5.0 has to be overwritten by 0, while
  // the clockwise direction has to survive the call.
  End::HookDir dir = End::kHookClockwise;
  double length = 5.0;
  thread.hookParameters(dir, length);
  EXPECT_EQ(dir, End::kHookClockwise);
  EXPECT_EQ(length, 0.0);
  // Naming a block in the constructor looks nothing up. The id stays null, in the clone too, until
  // the coupler is drawn.
  EXPECT_TRUE(thread.clone()->blockId().isNull());
}

TEST_F(BarEnds, ComparisonsTellClassesSidesAndTolerances) {
  const VLT_CStandardHookBarEnd s0(End::kHookCounterClockwise, 10.0);
  // The two answers are independent columns: a pair can be equal, the other side of each other,
  // both or neither.
  struct Case {
    const char* name;
    std::unique_ptr<End> a;
    std::unique_ptr<End> b;
    bool equal, otherside;
  };
  // The length tolerance is pinned from both sides: 10 against 10.0009 differs by 0.0009 and is
  // equal, 10.0011 differs by 0.0011 and is not. For couplers the third text and the leader flag
  // do not count, but the block name does. Two butt ends are equal and also each other's other
  // side, which equalInverse of a pair relies on when one of its ends is plain.
  Case cases[] = {
      {"within 0.001", standard(End::kHookCounterClockwise, 10.0), standard(End::kHookCounterClockwise, 10.0009), true, false},
      {"beyond 0.001", standard(End::kHookCounterClockwise, 10.0), standard(End::kHookCounterClockwise, 10.0011), false, false},
      {"another hook", standard(End::kHookCounterClockwise, 10.0),
       std::make_unique<VLT_CAngleHookBarEnd>(End::kHookCounterClockwise, 10.0), false, false},
      {"the other side", standard(End::kHookCounterClockwise, 10.0), standard(End::kHookClockwise, 10.0), false, true},
      {"parallel, other segment", std::make_unique<VLT_CParallelHookBarEnd>(End::kHookCounterClockwise, 5.0, 1),
       std::make_unique<VLT_CParallelHookBarEnd>(End::kHookClockwise, 5.0, 2), false, true},
      {"parallel, same segment", std::make_unique<VLT_CParallelHookBarEnd>(End::kHookCounterClockwise, 5.0, 2),
       std::make_unique<VLT_CParallelHookBarEnd>(End::kHookCounterClockwise, 5.0, 2), true, false},
      {"thread and collar", std::make_unique<VLT_CThreadBarEnd>(L"a", L"b", L"", false, L"X"),
       std::make_unique<VLT_CCollarBarEnd>(L"a", L"b", L"", false, L"X"), false, false},
      {"couplers but the third text", std::make_unique<VLT_CThreadBarEnd>(L"a", L"b", L"c", false, L"X"),
       std::make_unique<VLT_CThreadBarEnd>(L"a", L"b", L"d", true, L"X"), true, false},
      {"couplers of other blocks", std::make_unique<VLT_CThreadBarEnd>(L"a", L"b", L"", false, L"X"),
       std::make_unique<VLT_CThreadBarEnd>(L"a", L"b", L"", false, L"Y"), false, false},
      {"butt ends", std::make_unique<VLT_CButtBarEnd>(), std::make_unique<VLT_CButtBarEnd>(), true, true},
      {"butt end and hook", std::make_unique<VLT_CButtBarEnd>(), standard(End::kHookCounterClockwise, 1.0), false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(*c.a == *c.b, c.equal) << c.name;
    // Asked separately, so that the two operators cannot drift apart.
    EXPECT_EQ(*c.a != *c.b, !c.equal) << c.name;
    EXPECT_EQ(c.a->equalOtherside(*c.b), c.otherside) << c.name;
  }
  const VLT_CThreadBarEnd thread(L"a", L"b", L"", false, L"X");
  // The end is compared with itself, so no difference in the data can be the reason for the
  // answer.
  EXPECT_FALSE(thread.equalOtherside(thread)) << "a coupler has no other side";
}

// The pair written through an archive over each filer and read back.
struct DwgRoundTrip {
  // The references go to the reading filer beside the bytes, because the filer keeps them apart
  // from its data. A caller that passes no status compares the returned pair instead.
  static VLT_CBarEndDefAcad run(const VLT_CBarEndDefAcad& def, int version, Acad::ErrorStatus* status = nullptr) {
    vlt::host::BinaryDwgFiler out;
    EXPECT_EQ(def.dwgOutFields(&out), Acad::eOk);
    vlt::host::BinaryDwgFiler in(out.data(), out.references());
    VLT_CBarEndDefAcad back;
    const Acad::ErrorStatus read = back.dwgInFields(&in, version);
    if (status != nullptr) *status = read;
    return back;
  }
};

TEST_F(BarEnds, ThePairFilesKeysAndDataInBothFormats) {
  // The two ends are chosen for their data: the parallel hook is the one that files a segment
  // index, and the collar brings texts, a flag and a block name.
  VLT_CBarEndDefAcad def;
  def.setStart(std::make_unique<VLT_CParallelHookBarEnd>(End::kHookClockwise, 12.5, 3));
  def.setEnd(std::make_unique<VLT_CCollarBarEnd>(L"C20", L"short", L"x", true, L"VLT_COUPLER_COLLAR"));

  const VLT_CBarEndDefAcad dwg = DwgRoundTrip::run(def, 1200);
  EXPECT_TRUE(dwg == def);
  // The segment index and the third text are checked by themselves. For the text this is
  // necessary, since comparing couplers ignores it and a lost text would pass the check above.
  EXPECT_EQ(dynamic_cast<const VLT_CParallelHookBarEnd&>(dwg.getStart()).segmentIndex(), 3u);
  EXPECT_EQ(VLT_CBarEndDefAcad::getCouplerData(dwg, false).m_description3, L"x");

  vlt::host::MemoryDxfFiler dxf;
  EXPECT_EQ(def.dxfOutFields(&dxf), Acad::eOk);
  std::vector<std::pair<int, std::wstring>> items;
  // Items that are not text are reduced to their code, so the list below pins the order and the
  // codes. Their values are covered by reading the pair back.
  for (const vlt::host::DxfItem& item : dxf.items())
    items.emplace_back(item.code, item.kind == vlt::host::DxfValue::kText ? item.text : L"");
  // Each end begins with its class name under 300. The hook follows with direction, length and
  // segment index, the collar with three texts, the leader flag and the block name. Drawings
  // already stored depend on this order, so a change here needs a version switch in the reading
  // code.
  const std::vector<std::pair<int, std::wstring>> expected = {
      {300, L"VLT_CParallelHookBarEnd"}, {90, L""}, {40, L""}, {90, L""},
      {300, L"VLT_CCollarBarEnd"}, {300, L"C20"}, {300, L"short"}, {300, L"x"}, {290, L""},
      {300, L"VLT_COUPLER_COLLAR"}};
  EXPECT_EQ(items, expected);
  // Writing leaves the filer at its end, so it has to go back to the first item before the pair
  // can be read.
  dxf.rewindFiler();
  VLT_CBarEndDefAcad fromDxf;
  EXPECT_EQ(fromDxf.dxfInFields(&dxf, 1200), Acad::eOk);
  EXPECT_TRUE(fromDxf == def);

  // A new pair files two keys and nothing else.
  vlt::host::MemoryDxfFiler plain;
  VLT_CBarEndDefAcad().dxfOutFields(&plain);
  // An ASSERT, because the next line indexes the second item.
  ASSERT_EQ(plain.items().size(), 2u);
  EXPECT_EQ(plain.items()[1].text, L"VLT_CButtBarEnd");
}

TEST_F(BarEnds, ABadKeyGivesAButtEndAndAFailingRead) {
  // Both keys make the read fail, but just the unknown name is also reported as an assertion. The
  // empty one fails quietly.
  for (const std::wstring& key : {std::wstring(L""), std::wstring(L"VLT_CNoSuchBarEnd")}) {
    vlt::host::MemoryDxfFiler dxf;
    // The second key is valid, so the failure can come from the first one alone.
    dxf.items() = {vlt::host::DxfItem::makeText(300, key), vlt::host::DxfItem::makeText(300, L"VLT_CButtBarEnd")};
    VLT_CBarEndDefAcad def;
    // The start is a hook beforehand. Finding a butt end afterwards proves that the bad key
    // replaced it and did not merely leave the old end in place.
    def.setStart(standard(End::kHookClockwise, 3.0));
    asserts.clear();
    EXPECT_NE(def.dxfInFields(&dxf, 1200), Acad::eOk);
    EXPECT_TRUE(def.getStart().isFree()) << "never a missing end";
    EXPECT_EQ(asserts.count("0 == 1"), key.empty() ? 0u : 1u);
  }
  // A stored direction other than 0 reads as 1 and writes 1 again.
  vlt::host::MemoryDxfFiler dxf;
  dxf.items() = {vlt::host::DxfItem::makeText(300, L"VLT_CStandardHookBarEnd"), vlt::host::DxfItem::makeInteger(90, 5),
                 vlt::host::DxfItem::makeReal(40, 7.0), vlt::host::DxfItem::makeText(300, L"VLT_CButtBarEnd")};
  VLT_CBarEndDefAcad def;
  ASSERT_EQ(def.dxfInFields(&dxf, 1200), Acad::eOk);
  // Starts at the opposite of the expected direction, so the check fails if the stored 5 is not
  // taken over at all.
  End::HookDir dir = End::kHookCounterClockwise;
  double length = 0.0;
  def.getStart().hookParameters(dir, length);
  EXPECT_EQ(dir, End::kHookClockwise);
  vlt::host::MemoryDxfFiler again;
  def.dxfOutFields(&again);
  // Item 0 is the class name, item 1 the direction.
  EXPECT_EQ(again.items()[1].integer, 1);
  // A filer that runs out fails the read.
  vlt::host::BinaryDwgFiler empty;
  VLT_CBarEndDefAcad none;
  EXPECT_NE(none.dwgInFields(&empty, 1200), Acad::eOk);
}

TEST_F(BarEnds, DimensionSwitchesReadTheirAngleFromVersion1200) {
  VLT_CDimSpecStartEnd specs;
  specs.dimSpecStart().move(AcGeVector2d(1, 2));
  specs.dimSpecStart().rotationAngle(0.5);
  specs.showEnd(false);
  // 1105 stands for the versions before 1200. Both passes use the same reader and differ in the
  // data and the version number they give it.
  for (int version : {1105, 1200}) {
    vlt::host::MemoryDxfFiler dxf;
    {
      // The writing archive lives in a block of its own, so it is gone before the filer is rewound
      // and read.
      vlt::serialization::AcadDXFIOutArchive out(dxf);
      // writeData produces the current form alone, so the older one is spelled out by hand: for
      // the start and then the end, the visibility followed by the offset. The reader must take
      // exactly these four values, as asking for an angle would run past the last item.
      if (version >= 1200) {
        specs.writeData(out);
      } else {
        // The older form has no angles.
        out & true & AcGeVector2d(1, 2) & false & AcGeVector2d(0, 0);
      }
    }
    dxf.rewindFiler();
    VLT_CDimSpecStartEnd back;
    vlt::serialization::AcadDXFIInArchive in(dxf);
    back.readData(in, version);
    EXPECT_EQ(in.status(), Acad::eOk) << version;
    EXPECT_TRUE(back.dimSpecStart().offset().isEqualTo(AcGeVector2d(1, 2)));
    // An older drawing has no angle to give, so the angle stays at its default of 0.
    EXPECT_EQ(back.dimSpecStart().rotationAngle(), version >= 1200 ? 0.5 : 0.0);
    EXPECT_TRUE(back.showStart());
    EXPECT_FALSE(back.showEnd());
  }
}

TEST_F(BarEnds, ReplacingEndsKeepsAHookOfTheSameType) {
  VLT_CBarEndDef def;
  def.setStart(standard(End::kHookCounterClockwise, 10.0));
  // The address is remembered to tell an update in place from a replacement.
  const End* before = &def.getStart();
  def.setStart(standard(End::kHookClockwise, 12.0));
  EXPECT_EQ(&def.getStart(), before) << "the same object";
  End::HookDir dir = End::kHookCounterClockwise;
  double length = 0.0;
  def.getStart().hookParameters(dir, length);
  EXPECT_EQ(dir, End::kHookClockwise);
  EXPECT_EQ(length, 12.0);
  // Another hook type cannot be written into the existing object, so the end is replaced. From
  // here on the remembered pointer serves as a bare address and must not be dereferenced.
  def.setStart(std::make_unique<VLT_CAngleHookBarEnd>(End::kHookClockwise, 12.0));
  EXPECT_NE(&def.getStart(), before);
  EXPECT_EQ(def.getStart().hookType(), End::kAngleHook);
  def.setStart(std::make_unique<VLT_CButtBarEnd>());
  EXPECT_TRUE(def.getStart().isFree());
  // A null end is reported and the old one stays.
  def.setEnd(standard(End::kHookClockwise, 1.0));
  asserts.clear();
  def.setEnd(nullptr);
  // The count goes by the literal text of the asserted condition, so rewording that condition in
  // the pair's code breaks this line.
  EXPECT_EQ(asserts.count("m_end.get() != NULL && barEnd.get() != NULL"), 1u);
  EXPECT_TRUE(def.getEnd().isHook());
  def.swapStartEnd();
  EXPECT_TRUE(def.getStart().isHook());
  EXPECT_TRUE(def.getEnd().isFree());
}

TEST_F(BarEnds, ThePairAnswersCountsCodesAndLaidTheOtherWay) {
  VLT_CBarEndDef a;
  a.setStart(standard(End::kHookCounterClockwise, 10.0));
  VLT_CBarEndDef b;
  b.setEnd(standard(End::kHookClockwise, 10.0));
  // Seen from its other end, a bar swaps start with end and each hook changes its turn: the
  // counterclockwise 10 at the start matches the clockwise 10 at the end. The two remaining butt
  // ends match as well.
  EXPECT_TRUE(a.equalInverse(b));
  EXPECT_FALSE(a == b);
  EXPECT_TRUE(a != b);
  EXPECT_EQ(a.numberOfHooks(), 1u);
  EXPECT_TRUE(a.hasHooks());
  EXPECT_TRUE(VLT_CBarEndDef().additionalBarLength().empty());
  EXPECT_FALSE(VLT_CBarEndDef().hasHooks());

  // The code has two characters for each end, start first: a letter for the hook type and L or R
  // for the side, or "--" for a butt end or a coupler.
  struct Case {
    std::unique_ptr<End> start;
    std::unique_ptr<End> end;
    const char* plain;
    const char* swapped;
  };
  // The side letter depends on the end as well as the turn. Counterclockwise is L at the start but
  // R at the end, so two counterclockwise hooks give "ULLR". Swapping turns each side letter round
  // and leaves the ends in their places: "URLL".
  Case cases[] = {
      {standard(End::kHookCounterClockwise, 1.0), std::make_unique<VLT_CAngleHookBarEnd>(End::kHookCounterClockwise, 1.0),
       "ULLR", "URLL"},
      {std::make_unique<VLT_CButtBarEnd>(), std::make_unique<VLT_CButtBarEnd>(), "----", "----"},
      {std::make_unique<VLT_C180HookBarEnd>(End::kHookClockwise, 1.0), std::make_unique<VLT_CButtBarEnd>(), "SR--", "SL--"},
      {std::make_unique<VLT_CThreadBarEnd>(), std::make_unique<VLT_CParallelHookBarEnd>(End::kHookClockwise, 1.0, 1),
       "--PL", "--PR"},
  };
  // Not const, because the ends are moved out of the case. Each row can be used once.
  for (Case& c : cases) {
    VLT_CBarEndDef def;
    def.setStart(std::move(c.start));
    def.setEnd(std::move(c.end));
    EXPECT_EQ(def.getSTLIStr(false), c.plain);
    EXPECT_EQ(def.getSTLIStr(true), c.swapped);
  }

  VLT_CDimSpecStartEnd specs;
  VLT_CBarEndDef coupled;
  coupled.setEnd(std::make_unique<VLT_CThreadBarEnd>());
  EXPECT_EQ(coupled.numberOfDims(specs), 1u) << "a butt end has no dimension";
  // Hiding the end's dimension takes the coupler out of the count, so later indexes would shift
  // down by one.
  specs.showEnd(false);
  EXPECT_EQ(coupled.numberOfDims(specs), 0u);
}

TEST_F(BarEnds, ACouplersDimensionMovesAlongAndAcrossItsBar) {
  AcDbPolyline bar;
  bar.addVertexAt(0, AcGePoint2d(0, 0));
  bar.addVertexAt(1, AcGePoint2d(2, 0));
  VLT_CBarEndDef def;
  def.setEnd(std::make_unique<VLT_CThreadBarEnd>());
  VLT_CDimSpecStartEnd specs;
  const VLT_CBarEndParametersAcad params(nullptr);
  // The start is a butt end: index 0 is the end's coupler marking, whose
  // bar runs back along x.
  def.moveDim(specs, 0, AcGeVector2d(1, 2), VLT_CPolyAccessorFrontAcad(bar), VLT_CPolyAccessorBackAcad(bar), params,
              10.0, 11.0, 1.0, false);
  // Seen from its end the bar points along -x, and the direction across it turns with it. Moving
  // by (1, 2) therefore stores 1 along -x and 2 along -y, which is (-1, -2).
  EXPECT_TRUE(specs.dimSpecEnd().offset().isEqualTo(AcGeVector2d(-1, -2)));
  EXPECT_TRUE(specs.dimSpecStart().offset().isEqualTo(AcGeVector2d(0, 0)));
  // Its default text: at the bar's end, turned back along the bar.
  AcGePoint3d at;
  double angle = 0.0;
  // The false asks for the end and not the start, and the accessor has to view the bar from that
  // same end.
  def.getDefaultTextValues(false, VLT_CPolyAccessorBackAcad(bar), at, angle);
  EXPECT_TRUE(at.isEqualTo(AcGePoint3d(2, 0, 0)));
  EXPECT_NEAR(angle, 3.141592653589793, 1e-12);
}

TEST_F(BarEnds, HookTypesConvertBetweenTheTwoNumberings) {
  // The two directions are overloads chosen by the argument's type, which is why plain numbers are
  // cast below. The numbers 3 for the parallel hook and 4 for the 180 hook are pinned, so
  // reordering the enumerators shows up here.
  EXPECT_EQ(VLT_CBarEndDefAcad::convertHookType(End::k180Hook), VLT_CNBEnums::k180Hook);
  EXPECT_EQ(static_cast<int>(VLT_CBarEndDefAcad::convertHookType(End::k180Hook)), 4);
  EXPECT_EQ(static_cast<int>(VLT_CBarEndDefAcad::convertHookType(End::kParallelHook)), 3);
  EXPECT_EQ(VLT_CBarEndDefAcad::convertHookType(static_cast<VLT_CNBEnums::HookType>(3)), End::kParallelHook);
  EXPECT_EQ(VLT_CBarEndDefAcad::convertHookType(static_cast<VLT_CNBEnums::HookType>(4)), End::k180Hook);
  // 7 is no hook type in either direction and falls back to no hook instead of passing through as
  // a number.
  EXPECT_EQ(VLT_CBarEndDefAcad::convertHookType(static_cast<End::HookType>(7)), VLT_CNBEnums::kNoHook);
  EXPECT_EQ(VLT_CBarEndDefAcad::convertHookType(static_cast<VLT_CNBEnums::HookType>(7)), End::kNoHook);
}

TEST_F(BarEnds, AddingAndChangingHooksFollowTheHookLengthRules) {
  Open<VLT_CBarMark> mark(mark10());
  {
    // Without the application the standard length is 100 / d.
    VLT_CBarEndDef def;
    VLT_CBarEndDefAcad::addHook(def, true, End::kStandardHook, *mark);
    End::HookDir dir = End::kHookCounterClockwise;
    double length = 0.0;
    def.getStart().hookParameters(dir, length);
    EXPECT_EQ(def.getStart().hookType(), End::kStandardHook);
    EXPECT_EQ(dir, End::kHookClockwise);
    // 100 / 10 gives 10. With no hook at the other end to follow, the new one turns clockwise.
    EXPECT_DOUBLE_EQ(length, 10.0);
  }
  {
    // The other end's longer hook sets length and side.
    VLT_CBarEndDef def;
    // 15 is above the standard 10, so the new hook takes it over. The opposite turn puts both
    // hooks on the same side of the bar: clockwise at the end and counterclockwise at the start
    // both have the side letter L.
    def.setEnd(standard(End::kHookClockwise, 15.0));
    const End* other = &def.getEnd();
    VLT_CBarEndDefAcad::addHook(def, true, End::kStandardHook, *mark);
    End::HookDir dir = End::kHookClockwise;
    double length = 0.0;
    def.getStart().hookParameters(dir, length);
    EXPECT_EQ(dir, End::kHookCounterClockwise);
    EXPECT_DOUBLE_EQ(length, 15.0);
    // The other hook is only read here, so it remains the same object.
    EXPECT_EQ(&def.getEnd(), other);
  }
  {
    // A closed stirrup: both hooks of one type.
    Open<VLT_CBarMark> stirrup(mark10(VLT_CNBEnums::kB1));
    VLT_CBarEndDef def;
    def.setEnd(std::make_unique<VLT_CAngleHookBarEnd>(End::kHookClockwise, 12.0));
    // On this shape the call reaches across to the other end: the angle hook there becomes a
    // standard hook, since the two must match, and its length of 12 is used for the new hook as
    // well.
    VLT_CBarEndDefAcad::addHook(def, true, End::kStandardHook, *stirrup);
    EXPECT_EQ(def.getEnd().hookType(), End::kStandardHook);
    End::HookDir dir = End::kHookCounterClockwise;
    double length = 0.0;
    def.getEnd().hookParameters(dir, length);
    EXPECT_EQ(dir, End::kHookClockwise) << "its own side";
    EXPECT_DOUBLE_EQ(length, 12.0) << "a user length above the standard stays";
    EXPECT_DOUBLE_EQ(def.getStart().userHookLength(), 12.0);
  }
  // Changing the type: a standard length becomes the new standard, a longer
  // user length stays; the standard lengths are 10 and 8 here.
  HookLengths::add(new HookLengths());
  struct Case {
    double length;
    double expected;
  };
  // 10.005 still counts as the standard 10 and becomes 8, while 10.02 is a length of the user's
  // own and stays, so the tolerance lies between 0.005 and 0.02. 6 is below the new standard and
  // is raised to 8.
  for (const Case& c : std::vector<Case>{{10.0, 8.0}, {14.0, 14.0}, {10.005, 8.0}, {6.0, 8.0}, {10.02, 10.02}}) {
    VLT_CBarEndDef def;
    def.setStart(standard(End::kHookCounterClockwise, c.length));
    VLT_CBarEndDefAcad::changeHookType(def, true, End::kAngleHook, *mark);
    EXPECT_EQ(def.getStart().hookType(), End::kAngleHook);
    EXPECT_NEAR(def.getStart().userHookLength(), c.expected, 1e-9) << c.length;
  }
  {
    // A coupler changed into a hook takes direction 0.
    VLT_CBarEndDef def;
    // A coupler has length 0 and no direction to carry over, so the new hook gets the standard
    // length for its type, 8.
    def.setStart(std::make_unique<VLT_CThreadBarEnd>());
    VLT_CBarEndDefAcad::changeHookType(def, true, End::kAngleHook, *mark);
    End::HookDir dir = End::kHookClockwise;
    double length = 0.0;
    def.getStart().hookParameters(dir, length);
    EXPECT_EQ(dir, End::kHookCounterClockwise);
    EXPECT_DOUBLE_EQ(length, 8.0);
  }
  VLT_CBarEndDef def;
  def.setStart(standard(End::kHookCounterClockwise, 1.0));
  VLT_CBarEndDefAcad::flipHook(def, true);
  // After the flip the hook is the other side of what it was, with type and length unchanged.
  EXPECT_TRUE(def.getStart().equalOtherside(*standard(End::kHookCounterClockwise, 1.0)));
  VLT_CBarEndDefAcad::removeBarEndElement(def, true);
  EXPECT_TRUE(def.getStart().isFree());
}

TEST_F(BarEnds, ABarWithoutDiameterKeepsItsHookLength) {
  // Diameter 0 is the case in which the rule 100 / d has no result.
  Open<VLT_CBarMark> mark(addMark({addView(VLT_CViewObject::kOrig_BM)}, L"1", VLT_CNBEnums::kC1, 0.0));
  VLT_CBarEndDef def;
  def.setStart(standard(End::kHookCounterClockwise, 7.0));
  asserts.clear();
  VLT_CBarEndDefAcad::changeHookType(def, true, End::kAngleHook, *mark);
  EXPECT_DOUBLE_EQ(def.getStart().userHookLength(), 7.0);
  VLT_CBarEndDefAcad::addHook(def, false, End::kAngleHook, *mark);
  // The value itself is left open. What matters is that no infinity or NaN is stored in the pair,
  // from where it would reach the drawing.
  EXPECT_TRUE(std::isfinite(def.getEnd().userHookLength()));
  EXPECT_GT(asserts.count(), 0u);
  // The inverse has no diameter to divide by either and answers 0.
  EXPECT_EQ(vltRealHookLengthInv(0.5, 0.0, 0.0, VLT_CNBEnums::kAngleHook, 0.0, nullptr), 0.0);
}

TEST_F(BarEnds, CouplersNeedTheirBlock) {
  VLT_CBarEndDef def;
  def.setStart(standard(End::kHookClockwise, 4.0));
  const CouplerData thread(End::kThread, L"M16", L"long", L"", false);
  asserts.clear();
  // The drawing has no block for threads yet. The call reports this and leaves the pair as it was,
  // so a failed edit does not cost the user the hook.
  VLT_CBarEndDefAcad::addCoupler(def, true, thread, db.get());
  EXPECT_TRUE(def.getStart().isHook()) << "no block: the hook stays";
  EXPECT_GT(asserts.count(), 0u);
  addBlock(L"VLT_COUPLER_THREAD");
  // The block exists now, so the hook stays for another reason: changeCoupler does not turn other
  // kinds of end into couplers, which is the task of addCoupler.
  VLT_CBarEndDefAcad::changeCoupler(def, true, thread, db.get());
  EXPECT_TRUE(def.getStart().isHook()) << "only a coupler is changed";
  VLT_CBarEndDefAcad::addCoupler(def, true, thread, db.get());
  // An ASSERT, because the cast to a coupler reference below would throw on any other end.
  ASSERT_TRUE(def.getStart().isCoupler());
  EXPECT_EQ(def.getStart().couplerType(), End::kThread);
  EXPECT_EQ(dynamic_cast<const VLT_CCouplerBarEnd&>(def.getStart()).blockName(), L"VLT_COUPLER_THREAD");
  EXPECT_EQ(VLT_CBarEndDefAcad::getCouplerData(def, true).m_description2, L"long");
  // Default data has no coupler type, so this call needs no block and serves to remove the
  // coupler.
  VLT_CBarEndDefAcad::addCoupler(def, true, CouplerData(), db.get());
  EXPECT_TRUE(def.getStart().isFree()) << "type 0 gives a butt end";
  EXPECT_EQ(VLT_CBarEndDefAcad::getCouplerData(def, true).m_type, End::kNoCoupler);
}

// Parameters drawing into the test's drawing.
struct InDrawing : VLT_CBarEndParametersAcad {
  // There is no bar mark behind these parameters. The drawing given here answers getDatabase, so
  // block lookups do not depend on which drawing is the working one. The pointer is not owned and
  // has to outlive the object.
  explicit InDrawing(AcDbDatabase* database) : VLT_CBarEndParametersAcad(nullptr), m_database(database) {}
  AcDbDatabase* getDatabase() const override { return m_database; }
  AcDbDatabase* m_database;
};

TEST_F(BarEnds, ACouplerMarksItsEndAndSetsItsSymbol) {
  AcDbPolyline poly;
  poly.addVertexAt(0, AcGePoint2d(0, 0));
  poly.addVertexAt(1, AcGePoint2d(2, 0));
  VLT_CPolyChangerFrontAcad front(poly);
  const InDrawing params(db.get());
  VLT_CDimSpec spec;
  spec.move(AcGeVector2d(0.1, 0.2));
  spec.rotationAngle(0.5);
  const VLT_CThreadBarEnd thread(L"M16", L"long", L"third", true, L"VLT_COUPLER_THREAD");
  VLT_CBarEndAddDraw draw(nullptr, nullptr, nullptr, 12, 1.0);
  // The same changer serves as the polyline to edit and as the view of the bar from its start.
  thread.addToPolySchematic(front, 10.0, 12.0, params, front, 1.0, false, &draw, spec, End::kNoStirrupLock);
  EXPECT_EQ(poly.numVerts(), 2u) << "a coupler changes no polyline";
  ASSERT_EQ(draw.labels().size(), 1u);
  const auto& text = dynamic_cast<const VLT_CBarEndCouplerTextData&>(*draw.labels()[0]);
  // The bar starts at the origin, so the label stands exactly at the dimension's offset, while its
  // target remains the tip of the bar.
  EXPECT_TRUE(text.position().isEqualTo(AcGePoint3d(0.1, 0.2, 0)));
  EXPECT_TRUE(text.direction().isEqualTo(AcGeVector3d(0.1, 0, 0)));
  EXPECT_TRUE(text.side().isEqualTo(AcGeVector3d(0, 0.1, 0)));
  EXPECT_TRUE(text.target().isEqualTo(AcGePoint3d(0, 0, 0)));
  // The first two texts joined by a bar. The third never appears in the label.
  EXPECT_EQ(text.text(), L"M16|long");
  EXPECT_TRUE(text.leader());
  EXPECT_DOUBLE_EQ(text.angle(), 0.5);
  EXPECT_EQ(text.viewType(), 12);
  // A missing block costs the symbol alone. The label is still made.
  EXPECT_TRUE(draw.symbols().empty()) << "no block of its name";
  EXPECT_TRUE(thread.blockId().isNull());
  // The block is looked up again at the next drawing.
  const AcDbObjectId block = addBlock(L"VLT_COUPLER_THREAD");
  // The same collector is used on, so the single symbol counted next is the one from this call. It
  // also proves that the earlier failed lookup was not remembered.
  thread.addToPolyRounded(front, 10.0, 12.0, params, front, 1.0, false, &draw, spec, End::kNoStirrupLock);
  ASSERT_EQ(draw.symbols().size(), 1u);
  EXPECT_EQ(thread.blockId(), block);
  EXPECT_EQ(draw.symbols()[0].m_blockId, block);
  EXPECT_EQ(draw.symbols()[0].m_lineEntry, 6);
  // At its start the bar runs towards +x, so pointing out of it means -x.
  EXPECT_TRUE(AcGePoint3d(1, 0, 0).transformBy(draw.symbols()[0].m_transform).isEqualTo(AcGePoint3d(-1, 0, 0)))
      << "the block's x axis out of the bar";
  // Copies look their block up again; without a collector nothing happens.
  const VLT_CThreadBarEnd copy(thread);
  EXPECT_TRUE(copy.blockId().isNull());
  EXPECT_EQ(thread.blockId(), block);
  // The block exists by now, so a null id afterwards shows that without a collector even the
  // lookup is left out.
  copy.addToPolySchematic(front, 10.0, 12.0, params, front, 1.0, false, nullptr, spec, End::kNoStirrupLock);
  EXPECT_TRUE(copy.blockId().isNull());
  // The outline: marked at the middle of both faces.
  AcDbPolyline upper;
  upper.addVertexAt(0, AcGePoint2d(0, 0.5));
  upper.addVertexAt(1, AcGePoint2d(2, 0.5));
  AcDbPolyline lower;
  lower.addVertexAt(0, AcGePoint2d(0, -0.5));
  lower.addVertexAt(1, AcGePoint2d(2, -0.5));
  VLT_CPolyChangerFrontAcad face1(upper);
  VLT_CPolyChangerFrontAcad face2(lower);
  VLT_CBarEndAddDraw outline(nullptr, nullptr, nullptr, 0, 1.0);
  // The faces start at y = 0.5 and y = -0.5, so the middle is the origin. Both faces together give
  // one label and one symbol, not one for each.
  copy.addToPolyOutline(face1, face2, 10.0, 12.0, params, front, 1.0, false, &outline, VLT_CDimSpec(),
                        End::kNoStirrupLock);
  ASSERT_EQ(outline.labels().size(), 1u);
  EXPECT_TRUE(outline.labels()[0]->position().isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_EQ(outline.symbols().size(), 1u);
  EXPECT_EQ(upper.numVerts(), 2u);
}

TEST_F(BarEnds, ACouplerOnAnArcTurnsWithItsTangentBeyondBulge005) {
  const InDrawing params(db.get());
  // The two values sit on either side of the limit: 0.05 is still treated as straight, 0.06 is
  // not.
  for (double bulge : {0.05, 0.06}) {
    AcDbPolyline poly;
    poly.addVertexAt(0, AcGePoint2d(0, 0), bulge);
    poly.addVertexAt(1, AcGePoint2d(2, 0));
    VLT_CPolyChangerFrontAcad front(poly);
    VLT_CBarEndAddDraw draw(nullptr, nullptr, nullptr, 0, 1.0);
    VLT_CCollarBarEnd().addToPolySchematic(front, 10.0, 12.0, params, front, 1.0, false, &draw, VLT_CDimSpec(),
                                          End::kNoStirrupLock);
    ASSERT_EQ(draw.labels().size(), 1u);
    const AcGeVector3d direction = draw.labels()[0]->direction();
    // An arc with a positive bulge leaves its start below the chord, so the tangent's y is
    // negative. The minus sign turns the measured angle positive.
    const double turn = std::atan2(-direction.y, direction.x);
    // A bulge is the tangent of a quarter of the arc's angle, and the tangent at the start leaves
    // the chord by half that angle, hence 2 * atan(bulge). For 0.06 this is about 0.12.
    EXPECT_NEAR(turn, bulge > 0.055 ? 2.0 * std::atan(bulge) : 0.0, 1e-9) << bulge;
  }
}

TEST_F(BarEnds, TheCollectorRecordsSymbolsOfValidBlocksWithTheirLine) {
  const AcDbObjectId block = addBlock(L"SYMBOL");
  VLT_CBarEndAddDraw draw(nullptr, nullptr, nullptr, 0, 1.0);
  // A null block is skipped without a record, so the symbols hold nothing that cannot be inserted.
  draw.createSymbolFromABlock(AcDbObjectId::kNull, AcGeMatrix3d::kIdentity, "VLT_CThreadBarEnd");
  EXPECT_TRUE(draw.symbols().empty());
  // The class name selects the line entry, so these strings must agree with what classname()
  // returns for each coupler.
  draw.createSymbolFromABlock(block, AcGeMatrix3d::kIdentity, "VLT_CCollarBarEnd");
  draw.createSymbolFromABlock(block, AcGeMatrix3d::kIdentity, "VLT_CThreadBarEnd");
  draw.createSymbolFromABlock(block, AcGeMatrix3d::kIdentity, "VLT_CAnchorNutBarEnd");
  ASSERT_EQ(draw.symbols().size(), 3u);
  EXPECT_EQ(draw.symbols()[0].m_lineEntry, 5);
  EXPECT_EQ(draw.symbols()[1].m_lineEntry, 6);
  EXPECT_EQ(draw.symbols()[2].m_lineEntry, 7);
  // Copies share the labels.
  AcGePoint3d target(5, -2, 0);
  draw.createCouplerMarking(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kZAxis, AcGeVector3d::kYAxis,
                            L"a|b", target, true, 0.0);
  const VLT_CBarEndAddDraw copy(draw);
  // The same object is behind both pointers, so a change to a label through one collector is seen
  // through the other.
  EXPECT_EQ(copy.labels()[0].get(), draw.labels()[0].get());
  EXPECT_EQ(copy.symbols().size(), 3u);
}

TEST_F(BarEnds, AHiddenCouplerDimensionNeitherMovesNorCounts) {
  AcDbPolyline poly;
  poly.addVertexAt(0, AcGePoint2d(0, 0));
  poly.addVertexAt(1, AcGePoint2d(2, 0));
  const VLT_CBarEndParametersAcad params(nullptr);
  VLT_CDimSpec spec;
  spec.show(false);
  // The index asked for is 0 and the counter starts at 0, so the marking would match if it were
  // visible. Staying at 0 leaves that index to the next visible dimension.
  unsigned int counter = 0;
  VLT_CThreadBarEnd().moveDim(spec, 0, counter, AcGeVector2d(1, 1), VLT_CPolyAccessorFrontAcad(poly), params, 10.0,
                              12.0, 1.0, false);
  EXPECT_EQ(counter, 0u);
  EXPECT_TRUE(spec.offset().isEqualTo(AcGeVector2d(0, 0)));
}

TEST_F(BarEnds, TheParametersComeFromTheBarMarkOrTheirDefaults) {
  // Without a bar mark the parameters have to answer from defaults and must not reach for the
  // mark.
  const VLT_CBarEndParametersAcad none(nullptr);
  EXPECT_DOUBLE_EQ(none.hookBendingDiameter(16.0), 0.08);
  EXPECT_DOUBLE_EQ(none.stirrupLockDistStandard(), 0.05);
  EXPECT_DOUBLE_EQ(none.stirrupLockDistAngle(), 0.05);
  EXPECT_EQ(none.getDatabase(), db.get()) << "the working drawing";
  EXPECT_TRUE(none.makeLockVisible()) << "the parameters' default 1";
  Open<VLT_CBarMark> mark(mark10());
  const VLT_CBarEndParametersAcad of(mark.ptr);
  EXPECT_EQ(of.getDatabase(), db.get());
  // Twice the real diameter, divided by 1000 to turn millimetres into metres. It is computed from
  // the mark, as the real diameter need not equal the nominal 10.
  EXPECT_DOUBLE_EQ(of.stirrupLockDistAngle(), 2.0 * mark->getRealDiameter() / 1000.0);
}

TEST_F(BarEnds, TheDevelopedHookLengthAndItsInverse) {
  for (int calc : {0, 1, 2}) {
    params().setHookLenCalcType(static_cast<VLT_CBarEndParameters::HookLenCalcType>(calc));
    for (auto type : {VLT_CNBEnums::kStandardHook, VLT_CNBEnums::kAngleHook, VLT_CNBEnums::kParallelHook,
                      VLT_CNBEnums::k180Hook}) {
      const double full = vltRealHookLength(10.0, 12.0, 14.0, type, 0.05, nullptr);
      // The difference between hook lengths 10 and 0 leaves the straight part: 10 * 12 / 1000 =
      // 0.12. The bend cancels out, so this holds for all three ways of calculating. It also shows
      // that the straight part goes by the 12 and not by the 14.
      EXPECT_NEAR(full - vltRealHookLength(0.0, 12.0, 14.0, type, 0.05, nullptr), 0.12, 1e-12) << calc << " " << type;
      EXPECT_NEAR(vltRealHookLengthInv(full, 12.0, 14.0, type, 0.05, nullptr), 10.0, 1e-9) << calc << " " << type;
    }
  }
  // The loop leaves the last calculation type set in the drawing's parameters, so the type is
  // chosen anew. With this one a parallel hook has no bend to add, and the full length equals the
  // straight part.
  params().setHookLenCalcType(VLT_CBarEndParameters::kHookLenCalc0);
  EXPECT_DOUBLE_EQ(vltRealHookLength(10.0, 12.0, 14.0, VLT_CNBEnums::kParallelHook, 0.05, nullptr), 0.12)
      << "the straight part only";
}

TEST_F(BarEnds, TheCouplerRegistryKeepsItsOrder) {
  std::wstring a = L"-";
  std::wstring b = L"-";
  // The text is cut at its first bar, and later bars belong to the second part.
  EXPECT_TRUE(VLT_CouplerData::splitDescription(L"AB|C|D", a, b));
  EXPECT_EQ(a + L"/" + b, L"AB/C|D");
  a = b = L"-";
  // A first part of one character is refused, and both outputs stay as they were.
  EXPECT_FALSE(VLT_CouplerData::splitDescription(L"A|BC", a, b));
  EXPECT_EQ(a + b, L"--");
  // The outputs are written as far as the text allows: the first part arrives although the call
  // fails for want of a second. Callers have to go by the result and not by the outputs.
  EXPECT_FALSE(VLT_CouplerData::splitDescription(L"AB|", a, b));
  EXPECT_EQ(a + b, L"AB-");
  EXPECT_FALSE(VLT_CouplerData::splitDescription(L"ABC", a, b));

  VLT_CouplerData& registry = VLT_CouplerData::instance(db.get());
  registry.addDescription(End::kThread, L"K|1");
  // The repeat is dropped, while "k|1" below counts as another text because case matters.
  registry.addDescription(End::kThread, L"K|1");
  registry.addDescription(End::kThread, L"k|1");
  EXPECT_FALSE(registry.descriptionExists(End::kCollar, L"K|1"));
  EXPECT_TRUE(registry.getDescriptionsForElementType(End::kNoCoupler).empty());
  EXPECT_TRUE(VLT_CouplerData::getFirstDescriptionForElementType(End::kAnchorNut).empty());
  // Registered after the texts above were added, so the registry has to merge the application's
  // lists into one that is already filled.
  auto* app = new HookLengths();
  HookLengths::add(app);
  // Texts added by hand keep their places in front. From the application's "K|1", "L2|b", "L2|b"
  // just one "L2|b" is new and goes to the end.
  EXPECT_EQ(registry.getDescriptionsForElementType(End::kThread), (std::vector<std::wstring>{L"K|1", L"k|1", L"L2|b"}));
  // This list was empty, so the application's texts are taken as they come, with the repeat.
  EXPECT_EQ(registry.getDescriptionsForElementType(End::kCollar), (std::vector<std::wstring>{L"L1|a", L"L1|a"}));
  // Three calls cover both queries, so the lists are kept and not fetched again for each question.
  EXPECT_EQ(app->asked, 3) << "asked once";
  // Another drawing's registry is its own.
  AcDbDatabase other(true, true);
  EXPECT_FALSE(VLT_CouplerData::instance(&other).descriptionExists(End::kThread, L"K|1"));
}

}  // namespace
}  // namespace vlt::rebar::testing
