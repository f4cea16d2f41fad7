/*
 * Supplies the test views, the fixture that builds drawings from them, and hand-written records of
 * older versions. Each test class states its record layout once in describe, and the four filers
 * generated by the macro read and write by it. SetUp has to register the classes before a test
 * creates or files a view. The add functions store a view first and then call link, which records
 * the relation in the parent and, for laying views, in the child.
 */
#include "views/viewfixture.h"

#include "db/binarydwgfiler.h"
#include "views/view_record.h"
#include "vltmodulekit/filing.h"
#include "display/display.h"
#include "vltbase/transactionmanager.h"
#include "gi/gidraw.h"

namespace vlt::rebar::testing {

// The parent class is looked up by name. The first two classes hang directly below AcDbPolyline,
// while the last two name library views, so those have to be registered as well.
ACRX_DEFINE_MEMBERS_EX(TestView, L"VltTestView", L"AcDbPolyline", 31, 7, 0, vlt::host::pseudoConstructorOf<TestView>,
                       L"VLT_TEST_VIEW", L"VltTest")
ACRX_DEFINE_MEMBERS_EX(TestLaying, L"VltTestLaying", L"AcDbPolyline", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<TestLaying>, L"VLT_TEST_LAYING", L"VltTest")
ACRX_DEFINE_MEMBERS_EX(TestSingleBar, L"VltTestSingleBar", L"VLT_CRcSBView", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<TestSingleBar>, L"VLT_TEST_SINGLEBAR", L"VltTest")
ACRX_DEFINE_MEMBERS_EX(TestSetOfBars, L"VltTestSetOfBars", L"VLT_CRcSoBView", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<TestSetOfBars>, L"VLT_TEST_SETOFBARS", L"VltTest")

namespace {

using vlt::kit::Item;

constexpr Adesk::Int32 kMarker = VLT_CViewObject::kEndMarker;

// The derived part after the bases' blocks: one Int32 and the marker.
template <class T>
void describeOwn(vlt::kit::Record<T>& r) {
  // Keeps the version found in the record in m_ReadVersion, where the tests can compare it with
  // the one they wrote.
  r.versionInto(&T::m_ReadVersion);
  r.field(L"own", &T::m_Own, Item::Int32, {90, Item::Int32});
  // The closing marker is a fixed word. Records written by hand have to end with it too, after the
  // own value.
  r.word(L"marker", {static_cast<std::uint32_t>(kMarker), Item::Int32});
}

}  // namespace

// The four filers of a test view on the kit.
#define VLT_TEST_VIEW_FILERS(CLASS)                                                                   \
  Acad::ErrorStatus CLASS::dwgOutFields(AcDbDwgFiler* filer) const {                                  \
    return vlt::kit::writeDwgFields(*this, filer, [&] { return AcDbPolyline::dwgOutFields(filer); }); \
  }                                                                                                   \
  Acad::ErrorStatus CLASS::dwgInFields(AcDbDwgFiler* filer) {                                         \
    return vlt::kit::readDwgFields(*this, filer, [&] { return AcDbPolyline::dwgInFields(filer); });   \
  }                                                                                                   \
  Acad::ErrorStatus CLASS::dxfOutFields(AcDbDxfFiler* filer) const {                                  \
    return vlt::kit::writeDxfFields(*this, filer, [&] { return AcDbPolyline::dxfOutFields(filer); }); \
  }                                                                                                   \
  Acad::ErrorStatus CLASS::dxfInFields(AcDbDxfFiler* filer) {                                         \
    return vlt::kit::readDxfFields(*this, filer, [&] { return AcDbPolyline::dxfInFields(filer); });   \
  }

void TestView::describe(vlt::kit::Record<TestView>& r) {
  describeView(r, L"VltTestView", false);
  vlt::kit::Step<TestView> own;
  // Only the DWG read step is set, so this entry adds nothing to the record. It counts how often
  // reading gets past the view block, and stays 0 when that block ends the read early.
  own.dwgIn = [](TestView& v, AcDbDwgFiler&, int) { ++v.m_OwnRead; };
  r.custom(L"own read", own);
  describeOwn(r);
}
// The polyline's fields are filed first, then the steps of describe. The generated filers call
// AcDbPolyline directly even for classes derived from library views, because describe already
// contains the blocks of those views.
VLT_TEST_VIEW_FILERS(TestView)

void TestLaying::describe(vlt::kit::Record<TestLaying>& r) {
  describeLaying(r, L"VltTestLaying", false);
  describeOwn(r);
}
VLT_TEST_VIEW_FILERS(TestLaying)

void TestSingleBar::describe(vlt::kit::Record<TestSingleBar>& r) {
  describeLaying(r, L"VltTestSingleBar", true);
  describeOwn(r);
}
VLT_TEST_VIEW_FILERS(TestSingleBar)

void TestSetOfBars::describe(vlt::kit::Record<TestSetOfBars>& r) { describeLaying(r, L"VltTestSetOfBars", false); }
// This record ends with the laying block; it has no own value or marker after it.
VLT_TEST_VIEW_FILERS(TestSetOfBars)

int TestView::commonDraw(AcGiCommonDraw* draw) {
  // Counted before the base decides, so the counter also includes draws that are then left out. A
  // count of 0 means that commonDraw was never called.
  ++m_Draws;
  if (commonDrawBase(draw) == 0) return 0;
  draw->rawGeometry()->pline(*this);
  return 1;
}

void TestView::subViewportDraw(AcGiViewportDraw* draw) { commonDraw(draw); }

int TestSingleBar::commonDraw(AcGiCommonDraw* draw) {
  if (commonDrawBase(draw) == 0) return 0;
  draw->rawGeometry()->pline(*this);
  return 1;
}

void TestSingleBar::subViewportDraw(AcGiViewportDraw* draw) { commonDraw(draw); }

void ViewTest::SetUp() {
  BarMarkTest::SetUp();
  VLT_CRcSBView::rxInit();
  VLT_CRcSoBView::rxInit();
  TestView::rxInit();
  TestLaying::rxInit();
  TestSingleBar::rxInit();
  TestSetOfBars::rxInit();
  // The hierarchy is built once all classes are registered, since a class can only be linked to a
  // parent that is already known.
  acrxBuildClassHierarchy();
}

void ViewTest::TearDown() {
  // Taken out before the base fixture is torn down, so that nothing released there calls back into
  // a test's editor object.
  VLT_CViewObject::setProtExt(nullptr);
  BarMarkTest::TearDown();
}

AcDbObjectId ViewTest::addSetList(VLT_CRcEnums::LayingType type, std::initializer_list<AcDbObjectId> children,
                                  long multiplier) {
  auto* view = new VLT_CRcSLView();
  // The members are set while the view still belongs to this function. After add it belongs to the
  // drawing and would have to be opened for write.
  view->setLayingType(type);
  view->setMultiplier(multiplier);
  view->setDrawTextBlock(1);
  const AcDbObjectId id = add(view);
  for (const AcDbObjectId& child : children) link(id, child);
  return id;
}

AcDbObjectId ViewTest::addSetOfBars(std::initializer_list<AcDbObjectId> children, int drawBaseLine) {
  auto* view = new VLT_CRcSoBView();
  view->setDrawBaseLine(drawBaseLine);
  const AcDbObjectId id = add(view);
  for (const AcDbObjectId& child : children) link(id, child);
  return id;
}

AcDbObjectId ViewTest::addSingleBar() { return add(new VLT_CRcSBView()); }

void ViewTest::link(const AcDbObjectId& parent, const AcDbObjectId& child) {
  {
    // The inner scope closes the parent before the child is opened, so the two are never open for
    // write at the same time.
    Open<VLT_CLayingBase> p(parent, AcDb::kForWrite);
    p->getChildIdsNc().append(child);
  }
  // A null child keeps its place in the parent's list but has no object that could point back.
  if (child.isNull()) return;
  AcDbObject* object = nullptr;
  // The last argument lets erased children be opened too, so a test can link them as well.
  ASSERT_EQ(acdbOpenAcDbObject(object, child, AcDb::kForWrite, true), Acad::eOk);
  // Only laying views hold a parent id; for other views the relation is known to the parent alone.
  if (auto* laying = dynamic_cast<VLT_CLayingBase*>(object)) laying->setParentIdDBX(parent);
  object->close();
}

// The DWG view block of an older version, written item by item as the
// writers of that version did.
void writeOldView(vlt::host::BinaryDwgFiler& filer, Adesk::Int32 version, bool withEndMarker,
                  const AcDbObjectId& mark, const AcDbObjectId& style, double farX, int extraVertices) {
  AcDbPolyline poly;
  poly.addVertexAt(0, AcGePoint2d(farX, 1.0));
  poly.addVertexAt(1, AcGePoint2d(4.0, 5.0));
  for (int i = 0; i < extraVertices; ++i) poly.addVertexAt(2 + i, AcGePoint2d(10.0 + i, 5.0));
  poly.dwgOutFields(&filer);
  filer.writeInt32(version);
  filer.writePoint3d(AcGePoint3d(7, 8, 0));
  filer.writeDouble(0.5);
  filer.writeDouble(0.25);
  // Up to 199 the mark and, further down, the style are stored in the view block itself. Later
  // versions write the mark only among the additions and the style not at all.
  if (version <= 199) filer.writeSoftPointerId(mark);
  filer.writeInt32(VLT_CViewObject::kCopy_BM);
  filer.writeDouble(2.0);
  VLT_CTextBlockVecs layout;
  layout.setNeeded(0, 1);
  layout.setVector(0, AcGeVector3d(1, 0, 0));
  if (version >= 800) {
    // From 800 on there is a list of layouts, each under a viewport id. One is written here, under
    // the null id.
    filer.writeInt32(1);
    filer.writeSoftPointerId(AcDbObjectId::kNull);
    layout.dwgOutFields(&filer);
  } else {
    // The layout as older writers left it: five parts before 400, vectors
    // only of needed parts before 602, no normal.
    for (int i = 0; i < (version < 400 ? 5 : 6); ++i) {
      // Only part 0 is needed. Version 150 therefore writes five flags and one vector, while 650
      // writes six flags and six vectors.
      filer.writeInt32(layout.getNeeded(i));
      if (layout.getNeeded(i) != 0 || version >= 602) filer.writeVector3d(layout.getVector(i));
    }
  }
  if (version <= 199) filer.writeHardPointerId(style);
  // Two additions are announced, the first of them null, so that a test can see the null one
  // dropped on reading.
  filer.writeInt32(2);
  filer.writeSoftPointerId(AcDbObjectId::kNull);
  filer.writeSoftPointerId(mark);
  if (version >= 800) filer.writeInt32(2);
  if (withEndMarker && version >= 900) {
    VLT_CEndMarker marker;
    marker.setEntry(1, 1);
    marker.dwgOutFields(&filer);
  }
  ads_binary chunk{1, const_cast<char*>("")};
  filer.writeBChunk(chunk);
  filer.writeInt32(VLT_CViewObject::kEndMarker);
}

std::size_t ViewTest::objectsAskedToDraw(const AcDbObjectId& id) {
  vlt::display::Display display(db.get());
  Open<AcDbEntity> entity(id);
  // The counter runs on across tests, so only the difference is used. It is read after the display
  // and the entity are set up, which keeps their own opens out of the result.
  const std::size_t before = VLT_DOZTransactionManager::objectsAsked();
  display.draw(entity.ptr, id);
  const std::size_t opens = VLT_DOZTransactionManager::objectsAsked() - before;
  // Guards against a low count that only means nothing was drawn.
  EXPECT_FALSE(display.scene().primitives().empty());
  return opens;
}

}  // namespace vlt::rebar::testing
