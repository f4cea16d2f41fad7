// The four view additions: construction, every filing path, older and newer
// records in both forms, positional DXF reading, the listing in both
// languages and the check.
#include "additionrecords.h"
#include "barmarkfixture.h"

#include "acad/commandline.h"
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"

#include <cfloat>
#include <functional>
#include <string>

namespace vlt::rebar::testing {
namespace {

// The fixture stands on BarMarkTest and adds two things: the runtime registration of the thread
// class and a way to read what list() prints. Most of the additions below live on the stack or in
// a helper and never enter the drawing; those that need a view get the id of one that does.
class AdditionRecords : public BarMarkTest {
 protected:
  void SetUp() override {
    BarMarkTest::SetUp();
    // rxInit comes before acrxBuildClassHierarchy, since a newly registered class is linked into
    // the runtime class tree only when the hierarchy is rebuilt.
    VLT_CRcThread::rxInit();
    acrxBuildClassHierarchy();
  }
  // The capture has to exist before list() runs and is read before it goes out of scope, so the
  // result holds the output of one addition alone.
  std::wstring listing(const VLT_CAdditions& addition) {
    vlt::host::CommandLineCapture capture;
    addition.list();
    return capture.text();
  }
};

TEST_F(AdditionRecords, ConstructionSetsTheLeaderLineAndTheBendingsPlane) {
  const AcDbObjectId view = addView(VLT_CViewObject::kOrig_BM);
  const VLT_CRcNut nut(view, 2, AcGePoint3d(1, 2, 0), 0.5, L"M20", L"S355");
  EXPECT_EQ(nut.getViewObjId(), view);
  EXPECT_EQ(nut.getVertex(), 2);
  EXPECT_EQ(nut.getText(), CString(L"M20"));
  EXPECT_EQ(nut.getMaterial(), CString(L"S355"));
  EXPECT_EQ(nut.getShowLine(), 1);
  EXPECT_EQ(nut.numVerts(), 0u) << "the leader line starts empty";
  EXPECT_EQ(VLT_CRcCoupling().getShowLine(), 1);

  const VLT_CRcBending bending(view, 1, AcGePoint3d(3, 4, 0), 0.25, 4.0);
  EXPECT_EQ(bending.getFactor(), 4.0);
  EXPECT_EQ(bending.getShowLine(), 0);
  EXPECT_TRUE(bending.getText().IsEmpty());
  // A bending starts with two vertices where the nut above starts with none. Index 1 lies at the
  // origin although the mark itself was placed at (3, 4), so the vertices do not follow the
  // insertion point.
  ASSERT_EQ(bending.numVerts(), 2u);
  AcGePoint3d p;
  bending.getPointAt(1, p);
  EXPECT_TRUE(p.isEqualTo(AcGePoint3d::kOrigin));
  EXPECT_TRUE(bending.normal().isEqualTo(AcGeVector3d::kZAxis));
  // Without arguments the factor holds -FLT_MAX as a mark for "no value given". The exact
  // comparison works because a float converts to double without loss.
  EXPECT_EQ(VLT_CRcBending().getFactor(), -FLT_MAX) << "not set";
}

// Packs a maker, a comparison and a change for one addition class into an ObjectCase and leaves
// the filing to expectRoundTrips. Fields shared by the additions are compared here; `extra`
// receives the same pair of objects for a field that one class has alone, such as the bending's
// factor.
template <class T>
void expectAdditionRoundTrips(std::function<T*()> make, std::function<void(const T&, const T&)> extra) {
  vlt::kit::testing::ObjectCase<T> c;
  c.make = make;
  // `extra` is captured by value, so the comparison does not depend on the parameter's lifetime.
  // Angle and scale are compared exactly, the insertion point within the geometry library's
  // tolerance.
  c.expectEqual = [extra](const T& want, const T& got) {
    EXPECT_EQ(got.getVertex(), want.getVertex());
    EXPECT_TRUE(got.getPtInsert().isEqualTo(want.getPtInsert()));
    EXPECT_EQ(got.getAngle(), want.getAngle());
    EXPECT_EQ(got.getText(), want.getText());
    EXPECT_EQ(got.getMaterial(), want.getMaterial());
    EXPECT_EQ(got.getShowLine(), want.getShowLine());
    EXPECT_EQ(got.getScaleXY(1), want.getScaleXY(1));
    EXPECT_EQ(got.numVerts(), want.numVerts());
    extra(want, got);
  };
  c.change = [](T& addition) {
    // The write check comes before the setter so that undo records the state before the change.
    // The new pair 3 and 4 differs from the 1.5 and 2.5 that withLine sets.
    addition.assertWriteEnabled();
    addition.setScaleXY(3.0, 4.0);
  };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(AdditionRecords, EveryAdditionGoesThroughEveryFilingPath) {
  VLT_CViewObject::setProtExt(&viewApp);  // the editor lets a deep clone copy
  // Adds a leader line of two vertices and an uneven scale pair, so a path that drops one of them
  // shows up in the comparison. It returns the base pointer; the callers cast back to the class
  // they have just created.
  const auto withLine = [](VLT_CAdditions* addition) {
    addition->addVertexAt(0, AcGePoint2d(1, 1));
    addition->addVertexAt(1, AcGePoint2d(2, 3));
    addition->setScaleXY(1.5, 2.5);
    return addition;
  };
  const auto noExtra = [](const auto&, const auto&) {};
  // The template argument is spelled out because a lambda does not let the compiler deduce it from
  // std::function. Across the three cases text and material are both filled, then the material is
  // empty, then the text, so an empty string is filed in either place.
  expectAdditionRoundTrips<VLT_CRcCoupling>(
      [&] { return static_cast<VLT_CRcCoupling*>(withLine(new VLT_CRcCoupling({}, 1, {2, 3, 0}, 0.5, L"M", L"S"))); },
      noExtra);
  expectAdditionRoundTrips<VLT_CRcThread>(
      [&] { return static_cast<VLT_CRcThread*>(withLine(new VLT_CRcThread({}, 0, {1, 0, 0}, 1.0, L"T", L""))); },
      noExtra);
  expectAdditionRoundTrips<VLT_CRcNut>(
      [&] { return static_cast<VLT_CRcNut*>(withLine(new VLT_CRcNut({}, 3, {0, 4, 0}, 0.0, L"", L"B500"))); },
      noExtra);
  // A bending does not go through withLine, as its constructor has already put two vertices in.
  expectAdditionRoundTrips<VLT_CRcBending>([] { return new VLT_CRcBending({}, 1, {5, 5, 0}, 0.3, 4.0); },
                                           [](const VLT_CRcBending& want, const VLT_CRcBending& got) {
                                             EXPECT_EQ(got.getFactor(), want.getFactor());
                                           });
}

TEST_F(AdditionRecords, OlderBendingRecordsCarryASecondValueAndNewerOnesAreRefused) {
  struct Case {
    Adesk::Int32 version;
    int doubles;
    Acad::ErrorStatus status;
    double factor;
    int showLine;
  };
  // The versions sit on both sides of each boundary: 104 still has the second value and 105 does
  // not, 1200 is accepted and 1201 is refused. For 1201 the expected factor is the one a new
  // bending starts with, because reading stops before the values.
  const Case cases[] = {
      {102, 2, Acad::eOk, 4.0, 0},  // no show-line flag: the constructor's FALSE stays
      {104, 2, Acad::eOk, 4.0, 0},
      {105, 1, Acad::eOk, 4.0, 0},
      {1200, 1, Acad::eOk, 4.0, 0},
      {1201, 1, Acad::eMakeMeProxy, -FLT_MAX, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    VLT_CRcBending source;
    vlt::host::BinaryDwgFiler filer;
    // The record is put together field by field because the test picks the version and with it the
    // layout that follows the base part.
    writeBasePart(filer, source, c.version);
    filer.writeDouble(4.0);
    // 9.0 differs from the factor 4.0, so a reader that kept the second value instead of dropping
    // it would fail the factor check.
    if (c.doubles == 2) filer.writeDouble(9.0);
    // Three bytes where the current writer files one: the reader has to take the chunk at its
    // stored length, or the end marker behind it would be read from the wrong place.
    unsigned char stored[3] = {7, 8, 9};
    filer.writeBChunk(ads_binary{3, reinterpret_cast<char*>(stored)});
    filer.writeInt32(VLT_CAdditions::kEndMarker);
    filer.rewind();
    VLT_CRcBending back;
    EXPECT_EQ(back.dwgInFields(&filer), c.status);
    EXPECT_EQ(back.getFactor(), c.factor);
    EXPECT_EQ(back.getShowLine(), c.showLine);
    // A refused record is left with unread items, so the vertex and the end position are checked
    // for accepted versions alone.
    if (c.status == Acad::eOk) {
      EXPECT_EQ(back.getVertex(), 2);
      EXPECT_TRUE(filer.atEnd()) << "the dropped value, the chunk and the marker are read";
    }
  }
  // A coupling of version 102 keeps its leader line switched on.
  VLT_CRcCoupling source;
  vlt::host::BinaryDwgFiler filer;
  writeBasePart(filer, source, 102);
  unsigned char one = 0;
  // A coupling has no factor, so its chunk follows the base part directly.
  filer.writeBChunk(ads_binary{1, reinterpret_cast<char*>(&one)});
  filer.writeInt32(VLT_CAdditions::kEndMarker);
  filer.rewind();
  VLT_CRcCoupling back;
  EXPECT_EQ(back.dwgInFields(&filer), Acad::eOk);
  // The mirror case of the bending: with no flag in the record the constructor's value stays,
  // which is 1 here and 0 there.
  EXPECT_EQ(back.getShowLine(), 1);
  EXPECT_TRUE(filer.atEnd());
}

TEST_F(AdditionRecords, TheReservedByteIsWrittenAsAOneByteChunk) {
  const VLT_CRcThread thread;
  vlt::host::BinaryDwgFiler filer;
  ASSERT_EQ(thread.dwgOutFields(&filer), Acad::eOk);
  filer.rewind();
  // The part every addition files, then the thread's own.
  TestAddition header;
  // Reading through a TestAddition consumes the shared part and leaves the filer at the first item
  // that belongs to the thread itself.
  ASSERT_EQ(header.dwgInFields(&filer), Acad::eOk);
  ads_binary chunk{0, nullptr};
  ASSERT_EQ(filer.readBChunk(&chunk), Acad::eOk);
  EXPECT_EQ(chunk.clen, 1);
  // readBChunk allocated this buffer, since the chunk was passed in with a null pointer, and the
  // caller has to release it.
  acdbFree(chunk.buf);
  Adesk::Int32 marker = 0;
  filer.readInt32(&marker);
  EXPECT_EQ(marker, VLT_CAdditions::kEndMarker);
  EXPECT_TRUE(filer.atEnd());
}

TEST_F(AdditionRecords, DxfItemsAreTakenByTheirPlace) {
  // Version 104 carries a second value after the factor; the groups are
  // not looked at.
  {
    VLT_CRcBending source;
    vlt::host::MemoryDxfFiler filer;
    writeBasePart(filer, source, L"VLT_CRcBending", 104);
    // The groups are crossed on purpose: a reader that searched for group 40 would return 9.0, one
    // that goes by position returns 6.0.
    filer.writeDouble(41, 6.0);
    filer.writeDouble(40, 9.0);
    unsigned char one = 0;
    filer.writeBChunk(310, ads_binary{1, reinterpret_cast<char*>(&one)});
    filer.writeInt32(90, VLT_CAdditions::kEndMarker);
    filer.rewindFiler();
    VLT_CRcBending back;
    EXPECT_EQ(back.dxfInFields(&filer), Acad::eOk);
    EXPECT_EQ(back.getFactor(), 6.0);
  }
  // A value of another kind where the factor stands ends the record: the
  // factor stays, the read fails.
  {
    VLT_CRcBending source;
    vlt::host::MemoryDxfFiler filer;
    writeBasePart(filer, source, L"VLT_CRcBending", 1200);
    filer.writeString(1, L"four");
    filer.writeInt32(90, VLT_CAdditions::kEndMarker);
    filer.rewindFiler();
    VLT_CRcBending back;
    // Setting 2.0 first tells an untouched factor from one that was reset to -FLT_MAX during the
    // failed read.
    back.setFactor(2.0);
    EXPECT_NE(back.dxfInFields(&filer), Acad::eOk);
    EXPECT_EQ(back.getFactor(), 2.0);
  }
  // A record cut after the base part fails too.
  {
    VLT_CRcNut source;
    vlt::host::MemoryDxfFiler filer;
    writeBasePart(filer, source, L"VLT_CRcNut", 1200);
    filer.rewindFiler();
    VLT_CRcNut back;
    EXPECT_NE(back.dxfInFields(&filer), Acad::eOk);
  }
  // Newer records are refused at the version; R12 output writes nothing.
  {
    VLT_CRcCoupling source;
    vlt::host::MemoryDxfFiler filer;
    // Nothing follows the base part, and the exact status shows that the version decided, not the
    // missing items that fail the record cut short above.
    writeBasePart(filer, source, L"VLT_CRcCoupling", 1201);
    filer.rewindFiler();
    VLT_CRcCoupling back;
    EXPECT_EQ(back.dxfInFields(&filer), Acad::eMakeMeProxy);
  }
  vlt::host::MemoryDxfFiler r12;
  // The version is set on the filer before writing, as that is where the entity learns which
  // release the output is for.
  r12.setDwgVersion(AcDb::kDHL_1009, AcDb::kMRelease0);
  const VLT_CRcBending bending({}, 0, AcGePoint3d::kOrigin, 0.0, 4.0);
  EXPECT_EQ(bending.dxfOutFields(&r12), Acad::eOk);
  // Items filed by the base classes are allowed; the loop rules out just the groups 40 and 310.
  for (const vlt::host::DxfItem& item : r12.items()) {
    EXPECT_NE(item.code, 40) << "none of the addition's own fields";
    EXPECT_NE(item.code, 310);
  }
}

TEST_F(AdditionRecords, ThreadsReadFromDxfAreOldAdditions) {
  auto* thread = new VLT_CRcThread();
  const AcDbObjectId id = vlt::kit::testing::addEntity(*db, thread);
  Open<VLT_CRcThread> open(id, AcDb::kForWrite);
  // The same thread reads itself twice, first from a copy filer and then from DXF. The count for
  // the drawing stays 0 after the first and is 1 after the second, so the kind of filer makes the
  // difference and not the reading as such.
  vlt::host::BinaryDwgFiler copy(AcDb::kCopyFiler);
  ASSERT_EQ(open->dwgOutFields(&copy), Acad::eOk);
  copy.rewind();
  ASSERT_EQ(open->dwgInFields(&copy), Acad::eOk);
  EXPECT_EQ(VLT_CAdditions::getNrOfOldAdditions(db.get()), 0) << "a copy filer";
  vlt::host::MemoryDxfFiler dxf;
  ASSERT_EQ(open->dxfOutFields(&dxf), Acad::eOk);
  dxf.rewindFiler();
  ASSERT_EQ(open->dxfInFields(&dxf), Acad::eOk);
  EXPECT_EQ(VLT_CAdditions::getNrOfOldAdditions(db.get()), 1);
}

TEST_F(AdditionRecords, TheListingInBothLanguages) {
  auto* view = withVertices(new VLT_CRcBMView(), {{0, 0}, {1, 0}});
  const AcDbObjectId viewId = vlt::kit::testing::addEntity(*db, view);
  const VLT_CRcCoupling coupling(viewId, 0, AcGePoint3d(1, 2, 0));
  const VLT_CRcThread thread(viewId);
  const VLT_CRcNut nut(viewId);
  const VLT_CRcBending bending(viewId, 1, AcGePoint3d(1, 2, 0), 0.0, 4.0);
  struct Case {
    const VLT_CAdditions* addition;
    const wchar_t* english;
    const wchar_t* german;
  };
  const Case cases[] = {
      {&coupling, L"Connecting element: Type Collar\n", L"Verbindungselement: Typ Muffe\n"},
      {&thread, L"Connecting element: Type Thread\n", L"Verbindungselement: Typ Gewinde\n"},
      {&nut, L"Connecting element: Type Anchor\n", L"Verbindungselement: Typ Ankermutter\n"},
      {&bending, L"Bending diameter [ds] 4.0\n", L"Biegerollendurchmesser [ds] 4.0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.english);
    // The language is set at the start of each round because the round before ended in German.
    vlt::host::setSetting("LANG", std::string("en"));
    std::wstring listed = listing(*c.addition);
    // rfind with position 0 matches at the very start or not at all, so this checks that the
    // listing begins with the title.
    EXPECT_EQ(listed.rfind(c.english, 0), 0u) << listed;
    EXPECT_NE(listed.find(L"\nInsertion point : "), std::wstring::npos) << listed;
    EXPECT_NE(listed.find(L"\nLayer : "), std::wstring::npos) << listed;
    EXPECT_EQ(listed.find(L"Steelbar style"), std::wstring::npos) << "no style line without the view extension";
    // Title, insertion point and layer end in one newline each, which makes 3; the style line
    // further down brings the count to 4.
    EXPECT_EQ(std::count(listed.begin(), listed.end(), L'\n'), 3);
    german();
    listed = listing(*c.addition);
    EXPECT_EQ(listed.rfind(c.german, 0), 0u) << listed;
    EXPECT_NE(listed.find(L"\nEinf\u00fcgepunkt : "), std::wstring::npos) << listed;
  }
  VLT_CViewObject::setProtExt(&viewApp);
  vlt::host::setSetting("LANG", std::string("en"));
  const std::wstring withStyle = listing(coupling);
  EXPECT_NE(withStyle.find(L"\nSteelbar style : style\n"), std::wstring::npos) << withStyle;
  EXPECT_EQ(std::count(withStyle.begin(), withStyle.end(), L'\n'), 4);
  // The view extension is still installed at this point, so the style line is missing because the
  // nut has no view id.
  const VLT_CRcNut orphan;
  const std::wstring noView = listing(orphan);
  EXPECT_EQ(noView.find(L"Steelbar style"), std::wstring::npos) << "the view does not open";
}

// A bending mark whose text and leader-line switch a test sets.
struct CheckedBending : VLT_CRcBending {
  // Writes the members directly, as check() has to be tried on a text and a leader-line switch
  // that the bending's own constructor does not produce. They belong to the base class and so are
  // assigned in the body, not in the initialiser list.
  CheckedBending(double factor, const wchar_t* text, int showLine)
      : VLT_CRcBending({}, 1, AcGePoint3d::kOrigin, 0.0, factor) {
    m_Text = text;
    m_ShowLine = showLine;
  }
};

TEST_F(AdditionRecords, TheBendingsCheck) {
  struct Case {
    double factor;
    const wchar_t* text;
    int showLine;
    int failures;
  };
  // Each failing row breaks one rule. -FLT_MAX passes because it stands for a factor not set,
  // while 0 and -2 are values that were given and are not positive.
  const Case cases[] = {
      {4.0, L"", 0, 0},  {-FLT_MAX, L"", 0, 0}, {0.0, L"", 0, 1},
      {-2.0, L"", 0, 1}, {4.0, L"x", 0, 1},     {4.0, L"", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    const CheckedBending bending(c.factor, c.text, c.showLine);
    // Cleared after construction, so the count holds what check() raises and nothing earlier.
    asserts.clear();
    bending.check();
    EXPECT_EQ(asserts.count(), c.failures);
  }
  DebugCheckActive = 0;
  // This object breaks the rules for factor, text and leader line together, so a count of 0 can
  // come from the switch alone.
  const CheckedBending unchecked(0.0, L"x", 1);
  asserts.clear();
  unchecked.check();
  EXPECT_EQ(asserts.count(), 0) << "switched off";
}

}  // namespace
}  // namespace vlt::rebar::testing
