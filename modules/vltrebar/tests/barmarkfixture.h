/*
 * Gives the bar mark tests a drawing to work in and puts shared state back afterwards. SetUp
 * registers the classes. The helpers then build an entity in memory and add it to the database,
 * after which a test keeps the id and reaches the object through Open. CommandApp and TableApp
 * answer the extension calls with eOk, so a test can steer or count them without an editor. The
 * extensions are registered through static setters and outlast a test, which is why TearDown
 * clears them.
 */
#pragma once
// A working drawing with the classes of bar marks, views and additions
// registered, and helpers that make views, layings and bar marks in
// the drawing and open them again.
#include "rebarfixture.h"

#include "db/dbapserv.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltrebar/additions.h"
#include "vltrebar/assvbars.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmstvar.h"
#include "vltrebar/bmview.h"
#include "vltrebar/debugcheck.h"
#include "vltrebar/legacyobjects.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/posmanager.h"
#include "vltrebar/slview.h"
#include "vltrebar/soclist.h"
#include "vltbase/regionprotext.h"

#include <initializer_list>

namespace vlt::rebar::testing {

// The editor application's region extension, for the command that runs.
struct CommandApp : VLT_CRegion2ARX {
  Acad::ErrorStatus erase(VLT_CRegion*, int) override { return Acad::eOk; }
  Acad::ErrorStatus explode(const VLT_CRegion*, AcDbVoidPtrArray&) override { return Acad::eOk; }
  Acad::ErrorStatus transformBy(VLT_CRegion*, const AcGeMatrix3d&) override { return Acad::eOk; }
  Acad::ErrorStatus getGripPoints(const VLT_CRegion*, AcDbGripDataPtrArray&, double, int, const AcGeVector3d&,
                                  int) override {
    return Acad::eOk;
  }
  Acad::ErrorStatus moveGripPointsAt(VLT_CRegion*, const AcDbIntArray&, const AcGeVector3d&, int,
                                     const AcDbVoidPtrArray&) override {
    return Acad::eOk;
  }
  void lockDocument(AcDbDatabase*) override {}
  void lockCurrentDocument() override {}
  void unlockDocument() override {}
  CString getCurrentCmd() override { return command; }
  // A test writes the command name here; empty, the default, means that no command runs.
  CString command;
};

// The editor application's extension of variable-length tables, counting
// its calls.
struct TableApp : VLT_CRcBMStVar2ARX {
  Acad::ErrorStatus audit(VLT_CRcBMStVar*, AcDbAuditInfo*) override { return count(); }
  Acad::ErrorStatus decomposeForSave(VLT_CRcBMStVar*, AcDb::AcDbDwgVersion, AcDbObject*&, AcDbObjectId&,
                                     Adesk::Boolean&) override {
    return count();
  }
  Acad::ErrorStatus erase(VLT_CRcBMStVar*, Adesk::Boolean) override { return count(); }
  Acad::ErrorStatus transformBy(VLT_CRcBMStVar*, const AcGeMatrix3d&) override { return count(); }
  Acad::ErrorStatus getGripPoints(VLT_CRcBMStVar*, AcDbGripDataPtrArray&, double, int, const AcGeVector3d&,
                                  int) override {
    return count();
  }
  Acad::ErrorStatus moveGripPointsAt(VLT_CRcBMStVar*, const AcDbIntArray&, const AcGeVector3d&, int) override {
    return count();
  }
  // The overrides above all end here, so calls is one total over the different kinds of call.
  Acad::ErrorStatus count() {
    ++calls;
    return Acad::eOk;
  }
  int calls = 0;
};

class BarMarkTest : public RebarTest {
 protected:
  void SetUp() override {
    RebarTest::SetUp();
    VLT_CBarMark::rxInit();
    VLT_CRcBMView::rxInit();
    VLT_CRcSLView::rxInit();
    VLT_CRcBMStVar::rxInit();
    VLT_CRcBending::rxInit();
    VLT_CRcCoupling::rxInit();
    VLT_CRcNut::rxInit();
    VLT_CSetList::rxInit();
    VLT_CAcMeshField::rxInit();
    // Has to follow the rxInit calls: new classes take their place in the runtime class tree only
    // when it is rebuilt.
    acrxBuildClassHierarchy();
  }
  void TearDown() override {
    // The registered extensions can be members of the test, so the pointers are cleared before the
    // test object goes.
    vlt::base::setRegionProtExt(nullptr);
    VLT_CRcBMStVar::setProtExt(nullptr);
    VLT_CAdditions::setProtExt(nullptr);
    DebugCheckActive = 1;
    VLT_CBarMark::destroyPM();
    RebarTest::TearDown();
  }

  // A polyline view through the points (z 0), closed; a view of no type
  // yet becomes a main view.
  template <class View>
  static View* withVertices(View* view, std::initializer_list<AcGePoint2d> points) {
    // Drops vertices the view already has, so the points given are the whole polyline.
    view->reset(Adesk::kFalse, 0);
    if (view->getViewType() == VLT_CViewObject::kUndefined) view->setViewType(VLT_CViewObject::kOrig_BM);
    unsigned i = 0;
    for (const AcGePoint2d& p : points) view->addVertexAt(i++, p);
    return view;
  }
  AcDbObjectId addView(VLT_CViewObject::ViewType type, std::initializer_list<AcGePoint2d> points = {{0, 0}, {1, 0}},
                       int stage = -1) {
    auto* view = withVertices(new VLT_CRcBMView(), points);
    // Replaces the main view type that withVertices gave the new view.
    view->setViewType(type);
    view->setSoCId(stage);
    return vlt::kit::testing::addEntity(*db, view);
  }
  // A bar mark in the drawing with the views given (ids in that order).
  AcDbObjectId addMark(std::initializer_list<AcDbObjectId> views, const CString& label = L"1",
                       VLT_CNBEnums::ShapeForm shape = VLT_CNBEnums::kB1, double diameter = 12.0) {
    auto* mark = new VLT_CBarMark(VLT_CExGeoAdds(diameter, shape), VLT_CExDimAdds(), VLT_CBarEndDefAcad(), 0.0,
                                  L"B500", L"", 0, VLT_CNBEnums::kNoBlock, nullptr, 0.0, 0.0);
    mark->setLabel(label);
    // This links in one direction: the mark knows its views, but a view is not told its mark. A
    // test that needs the way back calls setBarMarkId on the views.
    for (const AcDbObjectId& id : views) mark->getViewIdsNc().append(id);
    return vlt::kit::testing::addEntity(*db, mark);
  }

  // Opens for its scope; closes at the end of the scope.
  template <class T>
  struct Open {
    Open(AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead) {
      AcDbObject* object = nullptr;
      // The last argument also lets erased objects be opened. A failed open is reported but does
      // not stop the test; ptr and raw then stay null.
      EXPECT_EQ(acdbOpenAcDbObject(object, id, mode, true), Acad::eOk);
      // An object of another class gives a null ptr, while raw still holds it so that the
      // destructor closes it.
      ptr = dynamic_cast<T*>(object);
      raw = object;
    }
    ~Open() {
      if (raw != nullptr) raw->close();
    }
    // A copy would close the same object a second time.
    Open(const Open&) = delete;
    Open& operator=(const Open&) = delete;
    T* operator->() const { return ptr; }
    T& operator*() const { return *ptr; }
    T* ptr = nullptr;
    AcDbObject* raw = nullptr;
  };

  FakeBarMarkApp barMarkApp;
  // Not registered by SetUp; a test that wants it passes it to VLT_CViewObject::setProtExt.
  FakeViewApp viewApp;
};

}  // namespace vlt::rebar::testing
