// The peripheral reinforcement: its type texts, the elements it owns and
// draws, erase and cloning, and its record with the elements' records
// inside it.
#include "vltsection/periphericreinforcement.h"

#include "display/display.h"
#include "fixture.h"
#include "sectioneditor.h"
#include "vltmodulekit/record.h"
#include "vltmodulekit/testing/newerrecord.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltsection/linereinforcement.h"
#include "vltsection/pointreinforcement.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace vlt::ck::test::periphericreinforcement_test {
namespace {

using vlt::display::Display;
using vlt::display::Kind;
using P = VLT_CKsectionPeriphericReinforcement;

// The tests check the elements through their sub-element indices: bar, pointSet and lineSet give
// each element its own index, and indices reads them back in list order.
class PeriphericReinforcementTest : public ClassTest<VLT_CKsectionPeriphericReinforcement> {};

// A point entity that tells when it is deleted.
struct Watched : AcDbPoint {
  // Keeps a reference to the caller's flag, so the flag has to outlive the object; the tests
  // declare it outside the owner's scope.
  explicit Watched(bool& gone) : gone(gone) {}
  ~Watched() override { gone = true; }
  bool& gone;
};

// The index goes into the bar's record and is also its sub-element index, by which the tests
// recognize the bar. The caller owns the bar until it is handed to an owner.
VLT_CKpointReinforcement* bar(const AcGePoint3d& at, int index) {
  return new VLT_CKpointReinforcement(pointRecord("R", index, 60), at, 1, 2, index);
}

// The array holds plain pointers and goes away without deleting the bars; the new object owns them
// from here on. Indices are 3 and 4.
P* pointSet() {
  AcArray<AcDbEntity*> bars;
  bars.append(bar(AcGePoint3d(1, 0, 0), 3));
  bars.append(bar(AcGePoint3d(2, 0, 0), 4));
  return new P(bars, kVLTCK_SectionPeriphericPointReinf, AcDbObjectId::kNull);
}

// Relies on the line type being the default, so the elements match the type text that will be
// written. Indices are 5 and 6.
P* lineSet() {
  auto* p = new P();
  p->appendElem(new VLT_CKlineReinforcement(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0), 5));
  p->appendElem(new VLT_CKlineReinforcement(AcGePoint3d(4, 0, 0), AcGePoint3d(4, 3, 0), 6));
  return p;
}

// The sub-element indices of the elements, in order.
std::vector<long> indices(const P& p) {
  std::vector<long> out;
  for (const AcDbEntity* e : p.elements()) {
    if (const auto* line = VLT_CKlineReinforcement::cast(e)) {
      out.push_back(line->getSubElemIndex());
    } else if (const auto* point = VLT_CKpointReinforcement::cast(e)) {
      out.push_back(point->getSubElemIndex());
    } else {
      // An element that is neither kind gives -1, so it still takes its place in the list and
      // shows up in a comparison.
      out.push_back(-1);
    }
  }
  return out;
}

// The record: the entity part, version, type text, `count` and the
// elements `elements` writes, the section polygon and the end word.
template <class Elements>
std::unique_ptr<BinaryDwgFiler> record(AcDbDatabase* db, const wchar_t* type, Adesk::Int32 count, Elements&& elements,
                                       Adesk::Int32 version = 110, Adesk::Int32 endWord = 123456789) {
  // The count is written as given and not derived from the elements, so a test can claim more
  // elements than the data holds. The version and the end word default to the values that are
  // accepted.
  return recordOf(db, [&](BinaryDwgFiler& out) {
    // An empty object supplies the entity part through the qualified call, which leaves out the
    // class's own fields.
    P plain;
    plain.AcDbEntity::dwgOutFields(&out);
    out.writeInt32(version);
    out.writeString(type);
    out.writeInt32(count);
    elements(out);
    out.writeSoftPointerId(AcDbObjectId::kNull);
    out.writeInt32(endWord);
  });
}

// The bars' fields follow each other without a class name or a separator, so the reader must take
// the element class from the type text ahead of them.
void twoBars(AcDbDwgFiler& out) {
  std::unique_ptr<VLT_CKpointReinforcement> a(bar(AcGePoint3d(1, 0, 0), 3));
  std::unique_ptr<VLT_CKpointReinforcement> b(bar(AcGePoint3d(2, 0, 0), 4));
  a->dwgOutFields(&out);
  b->dwgOutFields(&out);
}

TEST_F(PeriphericReinforcementTest, TypeTextsAreTheEnumeratorsAndAnotherTextLeavesTheType) {
  P p;
  EXPECT_EQ(p.getReinfType(), kVLTCK_SectionPeriphericLineReinf);
  EXPECT_EQ(std::wstring(p.getTypeAsCString().GetString()), L"kVLTCK_SectionPeriphericLineReinf");
  p.setTypeFromCString(L"kVLTCK_SectionPeriphericPointReinf");
  EXPECT_EQ(p.getReinfType(), kVLTCK_SectionPeriphericPointReinf);
  // The match is exact: an empty text, a trailing blank and lower case each leave the point type
  // set above.
  for (const wchar_t* other : {L"", L"kVLTCK_SectionPeriphericLineReinf ", L"kvltck_sectionperiphericlinereinf"}) {
    p.setTypeFromCString(other);
    EXPECT_EQ(p.getReinfType(), kVLTCK_SectionPeriphericPointReinf) << other;
  }
  // The value 7 is not an enumerator, so it has no text and gives an empty one.
  p.setReinfType(static_cast<VLTCK_SECTION_PERIPHERIC_REINF_TYPE>(7));
  EXPECT_TRUE(p.getTypeAsCString().IsEmpty());
  // A point reinforcement stands in for the polygon, since this check needs just an id that is not
  // null.
  const AcDbObjectId polygon = add(new VLT_CKpointReinforcement());
  p.setIdSectionPolygon(polygon);
  EXPECT_EQ(p.getIdSectionPolygon(), polygon);
}

// Elements given to the constructor and appended ones are owned alike; both must be deleted when
// the owner leaves the inner scope, and not before.
TEST_F(PeriphericReinforcementTest, OwnsItsElementsAndDeletesThemWhenItGoesOrReadsAnew) {
  bool appendedGone = false, givenGone = false;
  {
    AcArray<AcDbEntity*> given;
    given.append(new Watched(givenGone));
    P p(given, kVLTCK_SectionPeriphericPointReinf, AcDbObjectId::kNull);
    p.appendElem(new Watched(appendedGone));
    EXPECT_EQ(p.elements().length(), 2);
    EXPECT_FALSE(givenGone || appendedGone);
  }
  EXPECT_TRUE(givenGone);
  EXPECT_TRUE(appendedGone);

  bool readGone = false;
  P p;
  p.appendElem(new Watched(readGone));
  // Reading into an object that already has an element must delete that element and not add to the
  // list, so the indices are 3 and 4 with nothing before them.
  auto in = record(db, L"kVLTCK_SectionPeriphericPointReinf", 2, twoBars);
  ASSERT_EQ(p.dwgInFields(in.get()), Acad::eOk);
  EXPECT_TRUE(readGone);
  EXPECT_EQ(indices(p), (std::vector<long>{3, 4}));
}

// An empty object draws nothing. With two bars, exactly two circles show that no element is drawn
// twice, and their centers give the list order.
TEST_F(PeriphericReinforcementTest, DrawsEachElementOnceInListOrder) {
  const AcDbObjectId empty = add(new P());
  {
    Display display(db);
    display.draw(open<P>(empty).object());
    EXPECT_TRUE(display.scene().primitives().empty());
  }
  const AcDbObjectId id = add(pointSet());
  Display display(db);
  display.draw(open<P>(id).object());
  const auto circles = ofKind(display, Kind::kCircle);
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_EQ(circles[0]->center(), AcGePoint3d(1, 0, 0));
  EXPECT_EQ(circles[1]->center(), AcGePoint3d(2, 0, 0));
}

TEST_F(PeriphericReinforcementTest, ErasingDuringUndoDoesNothingAndItIsNeverCopied) {
  const AcDbObjectId undone = add(pointSet());
  const AcDbObjectId id = add(pointSet());
  P::setProtExt(&editor);
  {
    UndoScope undo;
    // The call answers eOk during undo, yet the editor gets no notice, unlike the main frame,
    // whose extension is told even then.
    EXPECT_EQ(open<P>(undone, AcDb::kForWrite)->erase(), Acad::eOk);
  }
  EXPECT_EQ(editor.erased, 0);
  EXPECT_EQ(open<P>(id, AcDb::kForWrite)->erase(), Acad::eOk);
  EXPECT_TRUE(id.isErased());
  EXPECT_EQ(editor.erased, 1);

  const AcDbObjectId kept = add(pointSet());
  // Starts as a pointer that is not null and is not followed, so the null below shows that
  // deepClone set it. The status is eOk although there is no copy.
  AcDbObject* clone = reinterpret_cast<AcDbObject*>(1);
  AcDbIdMapping map;
  EXPECT_EQ(open<P>(kept)->deepClone(nullptr, clone, map), Acad::eOk);
  EXPECT_EQ(clone, nullptr);
}

// Compares the type, the indices and the class of each element; the class check catches elements
// read as the wrong kind.
void expectSame(const P& want, const P& got) {
  EXPECT_EQ(got.getReinfType(), want.getReinfType());
  EXPECT_EQ(indices(got), indices(want));
  // Stops here on different lengths, because the loop indexes both lists.
  ASSERT_EQ(got.elements().length(), want.elements().length());
  for (int i = 0; i < got.elements().length(); ++i) {
    EXPECT_EQ(got.elements()[i]->isA(), want.elements()[i]->isA()) << i;
  }
}

// Runs the paths once for each element kind. The appended element has the kind already in the
// list, since one type text decides the class of all elements on reading.
TEST_F(PeriphericReinforcementTest, ItsRecordGoesThroughEveryFilingPathWithLineOrPointElements) {
  const std::function<AcDbEntity*()> moreLine = [] {
    return new VLT_CKlineReinforcement(AcGePoint3d(4, 3, 0), AcGePoint3d(0, 0, 0), 8);
  };
  const std::function<AcDbEntity*()> morePoint = [] { return new VLT_CKpointReinforcement(AcGePoint3d(9, 9, 0), 8, 0, 0); };
  const std::pair<std::function<P*()>, std::function<AcDbEntity*()>> cases[] = {{lineSet, moreLine},
                                                                               {pointSet, morePoint}};
  for (const auto& [make, more] : cases) {
    vlt::kit::testing::ObjectCase<P> c;
    c.make = make;
    c.expectEqual = expectSame;
    // The element maker is copied into the function under its own name, because a structured
    // binding cannot be captured directly in C++17.
    c.change = [more = more](P& p) { p.appendElem(more()); };
    // deepClone gives back a null object by design, so the case must not expect a copy from it.
    c.deepClones = false;
    vlt::kit::testing::expectRoundTrips(c);
  }
}

TEST_F(PeriphericReinforcementTest, RecordsReadTheirElementsByTheTypeText) {
  struct Case {
    const wchar_t* text;
    Adesk::Int32 count;
    VLTCK_SECTION_PERIPHERIC_REINF_TYPE type;  // the object's type after the read
    std::vector<long> indices;
  };
  const Case cases[] = {
      {L"kVLTCK_SectionPeriphericPointReinf", 0, kVLTCK_SectionPeriphericPointReinf, {}},
      {L"kVLTCK_SectionPeriphericPointReinf", 2, kVLTCK_SectionPeriphericPointReinf, {3, 4}},
      // Another text: the elements are point reinforcements, the type stays the object's.
      {L"something else", 2, kVLTCK_SectionPeriphericLineReinf, {3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::wstring(c.text) + L" " + std::to_wstring(c.count));
    // With count 0 no bar is written, so the polygon follows the count directly.
    auto in = record(db, c.text, c.count, [&](AcDbDwgFiler& out) {
      if (c.count > 0) twoBars(out);
    });
    P p;
    ASSERT_EQ(p.dwgInFields(in.get()), Acad::eOk);
    EXPECT_EQ(p.getReinfType(), c.type);
    EXPECT_EQ(indices(p), c.indices);
    for (const AcDbEntity* e : p.elements()) EXPECT_NE(VLT_CKpointReinforcement::cast(e), nullptr);
  }
}

// Two ways for the elements to go wrong: one that breaks off inside its own record, whose status
// is passed on, and a count the data cannot meet, which is answered with eInvalidInput.
TEST_F(PeriphericReinforcementTest, ABarThatFailsToReadOrACountBeyondTheDataEndsTheRead) {
  // A bar whose record ends after its point part: the status its own read
  // answers ends the peripheral reinforcement's read.
  const auto brokenBar = [](AcDbDwgFiler& out) {
    VLT_CKpointReinforcement plain;
    plain.AcDbPoint::dwgOutFields(&out);
    out.writeUInt32(60);  // a bar record of 60 bytes the data does not hold
  };
  VLT_CKpointReinforcement alone;
  // Reads the broken bar by itself first, so the expected status comes from the bar's own reader
  // and is not written down here.
  const Acad::ErrorStatus barStatus = alone.dwgInFields(recordOf(db, brokenBar).get());
  ASSERT_NE(barStatus, Acad::eOk);
  auto shortBar = record(db, L"kVLTCK_SectionPeriphericPointReinf", 1, brokenBar);
  P p;
  // This earlier bar must be gone even though the read fails; the object ends up empty and not
  // with its old elements.
  p.appendElem(bar(AcGePoint3d(7, 7, 0), 9));
  EXPECT_EQ(p.dwgInFields(shortBar.get()), barStatus);
  EXPECT_TRUE(p.elements().isEmpty());

  // Neither count is followed by element data; -1 is below the range and 1000000 is far beyond
  // what is left.
  for (Adesk::Int32 count : {-1, 1000000}) {
    auto in = record(db, L"kVLTCK_SectionPeriphericPointReinf", count, [](AcDbDwgFiler&) {});
    P q;
    EXPECT_EQ(q.dwgInFields(in.get()), Acad::eInvalidInput) << count;
    EXPECT_TRUE(q.elements().isEmpty());
  }
}

TEST_F(PeriphericReinforcementTest, ANewerVersionOrAnotherEndWordIsRefused) {
  // The accepted end word is 123456789; one less and zero are both refused, although the two bars
  // ahead of it are readable.
  for (Adesk::Int32 endWord : {123456788, 0}) {
    auto in = record(db, L"kVLTCK_SectionPeriphericPointReinf", 2, twoBars, 110, endWord);
    P p;
    EXPECT_EQ(p.dwgInFields(in.get()), Acad::eMakeMeProxy) << endWord;
  }
  // The end word is the accepted one and there are no elements, so version 111 is the sole reason
  // for the refusal.
  auto newer = record(db, L"kVLTCK_SectionPeriphericPointReinf", 0, [](AcDbDwgFiler&) {}, 111);
  P p;
  EXPECT_EQ(p.dwgInFields(newer.get()), Acad::eMakeMeProxy);
  // The record stops right after the version, which is enough as long as the version is checked
  // before anything else is read.
  vlt::kit::testing::expectNewerRecordStaysAProxy(pointSet(), [](AcDbObject& o, AcDbDwgFiler& out) {
    static_cast<AcDbEntity&>(o).AcDbEntity::dwgOutFields(&out);
    out.writeInt32(111);
  });
}

TEST_F(PeriphericReinforcementTest, ListsItsTypeAndEachElementsFields) {
  std::unique_ptr<P> p(pointSet());
  // A map by name allows lookups in any order; if a name were listed twice, the later value would
  // stand.
  std::map<std::wstring, std::wstring> listed;
  for (const vlt::kit::ListedField& f : vlt::kit::recordOf<P>().list(*p)) listed[f.name] = f.value;
  EXPECT_EQ(listed[L"type"], L"kVLTCK_SectionPeriphericPointReinf");
  EXPECT_EQ(listed[L"elements"], L"2");
  // Elements are numbered from 0, so element 1 is the second bar, with index 4 at (2, 0, 0).
  EXPECT_EQ(listed[L"element 1 sub-element index"], L"4");
  EXPECT_EQ(listed[L"element 1 position"], L"2,0,0");
  std::unique_ptr<P> lines(lineSet());
  // Emptied first, so that nothing listed for the bars can satisfy the checks for the lines.
  listed.clear();
  for (const vlt::kit::ListedField& f : vlt::kit::recordOf<P>().list(*lines)) listed[f.name] = f.value;
  EXPECT_EQ(listed[L"element 1 start"], L"4,0,0");
  EXPECT_EQ(listed[L"element 1 end"], L"4,3,0");
  EXPECT_TRUE(listed.count(L"section polygon"));
}

// Two bars make up the record, so the cuts can fall inside an element as well as in the fields
// around the elements.
TEST_F(PeriphericReinforcementTest, ARecordCutShortAtAnyLengthFails) {
  const std::unique_ptr<P> p(pointSet());
  vlt::kit::testing::expectEveryCutFails(db, *p);
}

}  // namespace
}  // namespace vlt::ck::test::periphericreinforcement_test
