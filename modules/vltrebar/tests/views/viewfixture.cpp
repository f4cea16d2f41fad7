#include "views/viewfixture.h"

#include "db/binarydwgfiler.h"
#include "display/display.h"
#include "vltbase/transactionmanager.h"
#include "gi/gidraw.h"

namespace vlt::rebar::testing {

ACRX_DEFINE_MEMBERS_EX(TestView, L"VltTestView", L"AcDbPolyline", 31, 7, 0, vlt::host::pseudoConstructorOf<TestView>,
                       L"VLT_TEST_VIEW", L"VltTest")
ACRX_DEFINE_MEMBERS_EX(TestLaying, L"VltTestLaying", L"AcDbPolyline", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<TestLaying>, L"VLT_TEST_LAYING", L"VltTest")
ACRX_DEFINE_MEMBERS_EX(TestSingleBar, L"VltTestSingleBar", L"VLT_CRcSBView", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<TestSingleBar>, L"VLT_TEST_SINGLEBAR", L"VltTest")
ACRX_DEFINE_MEMBERS_EX(TestSetOfBars, L"VltTestSetOfBars", L"VLT_CRcSoBView", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<TestSetOfBars>, L"VLT_TEST_SETOFBARS", L"VltTest")

namespace {

// The filers' catch-all.
template <class F>
Acad::ErrorStatus shielded(Acad::ErrorStatus fallback, F body) {
  try {
    return body();
  } catch (...) {
    return fallback;
  }
}

constexpr Adesk::Int32 kMarker = VLT_CViewObject::kEndMarker;

// The derived part after the bases' blocks: one Int32 and the marker.
template <class T>
Acad::ErrorStatus readOwn(T& view, AcDbDwgFiler* filer, Acad::ErrorStatus base) {
  if (base == Acad::eMakeMeProxy || base == Acad::eBadDxfSequence) return base;
  Adesk::Int32 value = 0;
  if (filer->readInt32(&value) == Acad::eOk) view.m_Own = value;
  Adesk::Int32 marker = 0;
  filer->readInt32(&marker);
  return filer->filerStatus();
}

template <class T>
Acad::ErrorStatus readOwn(T& view, AcDbDxfFiler* filer, Acad::ErrorStatus base) {
  if (base == Acad::eMakeMeProxy || base == Acad::eBadDxfSequence) return base;
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  resbuf item{};
  if (filer->readResBuf(&item) == Acad::eOk) view.m_Own = item.resval.rlong;
  filer->readResBuf(&item);
  return filer->filerStatus();
}

}  // namespace

Acad::ErrorStatus TestView::dwgInFields(AcDbDwgFiler* filer) {
  return shielded(Acad::eDwgReadFailed, [&] {
    assertWriteEnabled();
    const Acad::ErrorStatus base = dwgInFieldsVO(filer, m_ReadVersion);
    if (base == Acad::eMakeMeProxy) return base;
    ++m_OwnRead;
    return readOwn(*this, filer, base);
  });
}

Acad::ErrorStatus TestView::dwgOutFields(AcDbDwgFiler* filer) const {
  return shielded(Acad::eNotApplicable, [&] {
    dwgOutFieldsVO(filer);
    filer->writeInt32(m_Own);
    filer->writeInt32(kMarker);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus TestView::dxfInFields(AcDbDxfFiler* filer) {
  return shielded(Acad::eDwgReadFailed, [&] {
    assertWriteEnabled();
    const Acad::ErrorStatus base = dxfInFieldsVO(filer, L"VltTestView", m_ReadVersion);
    return readOwn(*this, filer, base);
  });
}

Acad::ErrorStatus TestView::dxfOutFields(AcDbDxfFiler* filer) const {
  return shielded(Acad::eNotApplicable, [&] {
    dxfOutFieldsVO(filer, L"VltTestView");
    filer->writeInt32(90, m_Own);
    filer->writeInt32(90, kMarker);
    return filer->filerStatus();
  });
}

int TestView::commonDraw(AcGiCommonDraw* draw) {
  ++m_Draws;
  if (commonDrawBase(draw) == 0) return 0;
  draw->rawGeometry()->pline(*this);
  return 1;
}

void TestView::subViewportDraw(AcGiViewportDraw* draw) { commonDraw(draw); }

Acad::ErrorStatus TestLaying::dwgInFields(AcDbDwgFiler* filer) {
  return shielded(Acad::eDwgReadFailed, [&] {
    assertWriteEnabled();
    return readOwn(*this, filer, dwgInFieldsRc(filer, m_ReadVersion));
  });
}

Acad::ErrorStatus TestLaying::dwgOutFields(AcDbDwgFiler* filer) const {
  return shielded(Acad::eNotApplicable, [&] {
    dwgOutFieldsRc(filer);
    filer->writeInt32(m_Own);
    filer->writeInt32(kMarker);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus TestLaying::dxfInFields(AcDbDxfFiler* filer) {
  return shielded(Acad::eDwgReadFailed, [&] {
    assertWriteEnabled();
    return readOwn(*this, filer, dxfInFieldsRc(filer, L"VltTestLaying", m_ReadVersion));
  });
}

Acad::ErrorStatus TestLaying::dxfOutFields(AcDbDxfFiler* filer) const {
  return shielded(Acad::eNotApplicable, [&] {
    dxfOutFieldsRc(filer, L"VltTestLaying");
    filer->writeInt32(90, m_Own);
    filer->writeInt32(90, kMarker);
    return filer->filerStatus();
  });
}

int TestSingleBar::commonDraw(AcGiCommonDraw* draw) {
  if (commonDrawBase(draw) == 0) return 0;
  draw->rawGeometry()->pline(*this);
  return 1;
}

void TestSingleBar::subViewportDraw(AcGiViewportDraw* draw) { commonDraw(draw); }

Acad::ErrorStatus TestSingleBar::dwgInFields(AcDbDwgFiler* filer) {
  return shielded(Acad::eDwgReadFailed, [&] {
    assertWriteEnabled();
    return readOwn(*this, filer, dwgInFieldsRc(filer, m_ReadVersion));
  });
}

Acad::ErrorStatus TestSingleBar::dwgOutFields(AcDbDwgFiler* filer) const {
  return shielded(Acad::eNotApplicable, [&] {
    dwgOutFieldsRc(filer);
    filer->writeInt32(m_Own);
    filer->writeInt32(kMarker);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus TestSingleBar::dxfInFields(AcDbDxfFiler* filer) {
  return shielded(Acad::eDwgReadFailed, [&] {
    assertWriteEnabled();
    return readOwn(*this, filer, dxfInFieldsRc(filer, L"VltTestSingleBar", m_ReadVersion));
  });
}

Acad::ErrorStatus TestSingleBar::dxfOutFields(AcDbDxfFiler* filer) const {
  return shielded(Acad::eNotApplicable, [&] {
    dxfOutFieldsRc(filer, L"VltTestSingleBar");
    filer->writeInt32(90, m_Own);
    filer->writeInt32(90, kMarker);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus TestSetOfBars::dwgInFields(AcDbDwgFiler* filer) {
  return shielded(Acad::eDwgReadFailed, [&] {
    assertWriteEnabled();
    long version = 0;
    return dwgInFieldsRc(filer, version);
  });
}

Acad::ErrorStatus TestSetOfBars::dwgOutFields(AcDbDwgFiler* filer) const {
  return shielded(Acad::eNotApplicable, [&] { return dwgOutFieldsRc(filer); });
}

Acad::ErrorStatus TestSetOfBars::dxfInFields(AcDbDxfFiler* filer) {
  return shielded(Acad::eDwgReadFailed, [&] {
    assertWriteEnabled();
    long version = 0;
    return dxfInFieldsRc(filer, L"VltTestSetOfBars", version);
  });
}

Acad::ErrorStatus TestSetOfBars::dxfOutFields(AcDbDxfFiler* filer) const {
  return shielded(Acad::eNotApplicable, [&] { return dxfOutFieldsRc(filer, L"VltTestSetOfBars"); });
}

void ViewTest::SetUp() {
  BarMarkTest::SetUp();
  VLT_CRcSBView::rxInit();
  VLT_CRcSoBView::rxInit();
  TestView::rxInit();
  TestLaying::rxInit();
  TestSingleBar::rxInit();
  TestSetOfBars::rxInit();
  acrxBuildClassHierarchy();
}

void ViewTest::TearDown() {
  VLT_CViewObject::setProtExt(nullptr);
  BarMarkTest::TearDown();
}

AcDbObjectId ViewTest::addSetList(VLT_CRcEnums::LayingType type, std::initializer_list<AcDbObjectId> children,
                                  long multiplier) {
  auto* view = new VLT_CRcSLView();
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
    Open<VLT_CLayingBase> p(parent, AcDb::kForWrite);
    p->getChildIdsNc().append(child);
  }
  if (child.isNull()) return;
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(object, child, AcDb::kForWrite, true), Acad::eOk);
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
  if (version <= 199) filer.writeSoftPointerId(mark);
  filer.writeInt32(VLT_CViewObject::kCopy_BM);
  filer.writeDouble(2.0);
  VLT_CTextBlockVecs layout;
  layout.setNeeded(0, 1);
  layout.setVector(0, AcGeVector3d(1, 0, 0));
  if (version >= 800) {
    filer.writeInt32(1);
    filer.writeSoftPointerId(AcDbObjectId::kNull);
    layout.dwgOutFields(&filer);
  } else {
    // The layout as older writers left it: five parts before 400, vectors
    // only of needed parts before 602, no normal.
    for (int i = 0; i < (version < 400 ? 5 : 6); ++i) {
      filer.writeInt32(layout.getNeeded(i));
      if (layout.getNeeded(i) != 0 || version >= 602) filer.writeVector3d(layout.getVector(i));
    }
  }
  if (version <= 199) filer.writeHardPointerId(style);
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
  const std::size_t before = VLT_DOZTransactionManager::objectsAsked();
  display.draw(entity.ptr, id);
  const std::size_t opens = VLT_DOZTransactionManager::objectsAsked() - before;
  EXPECT_FALSE(display.scene().primitives().empty());
  return opens;
}

}  // namespace vlt::rebar::testing
