// The module through the host's dynamic linker beyond every module's class
// table and demand-load record (the kit's module test, vltrebar.module):
// objects of each class, the association placeholder, the load reactor, the
// class identifiers, a foreign class of its name and the experimental
// switch.
#include "vltrebar/vltrebar.h"

#include "com/guid.h"
#include "detailframes/editingapps.h"
#include "core/settings.h"
#include "core/textcodec.h"
#include "db/dbassocpersubentid.h"
#include "rx/appinfo.h"
#include "rx/rx.h"
#include "rx/rxabort.h"
#include "rx/rxdynlinker.h"
#include "rx/rxevent.h"
#include "vlt_assert/recorder.h"
#include "vltbase/registry.h"
#include "vltrebar/additions.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmgrid.h"
#include "vltrebar/bmstvar.h"
#include "vltrebar/bmview.h"
#include "vltrebar/cprmframe.h"
#include "vltrebar/legacyobjects.h"
#include "vltrebar/loadreactor.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/sbview.h"
#include "vltrebar/slview.h"
#include "vltrebar/sobview.h"
#include "win/shlobj.h"
#include "win/winreg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

std::filesystem::path loaderFile() {
  return *vlt::host::shellFolder(CSIDL_PROGRAM_FILES_COMMON) / "Dodazova Virazu" / "vltloader.dbx";
}

// The fixture starts without the registry branch and puts back process-wide state afterwards: the
// module, the setting, the loader file, the application record and the four static extension
// pointers.
class RebarModule : public ::testing::Test {
 protected:
  void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Veltrane"); }
  void TearDown() override {
    // Unloads until the module is gone, whether or not the test already did so; a refused unload
    // ends the loop, which would otherwise never finish.
    while (acrxAppIsLoaded(L"vltrebar")) {
      if (!acrxDynamicLinker->unloadModule(L"vltrebar.dbx", false)) break;
    }
    vlt::host::setSetting("COMMON_FILES_DIR", std::nullopt);
    std::filesystem::remove(loaderFile());
    vlt::host::appRegistryStore().remove(vlt::rebar::kAppName);
    VLT_CViewObject::setProtExt(nullptr);
    VLT_CBMGrid::setProtExt(nullptr);
    VLT_CCPRMFrame::setProtExt(nullptr);
    VLT_CCPRMLaying::setProtExt(nullptr);
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Veltrane");
  }
  static bool load() { return acrxDynamicLinker->loadModule(L"vltrebar.dbx", false); }
  static bool unload() { return acrxDynamicLinker->unloadModule(L"vltrebar.dbx", false); }
  static AcRxObject* placeholderOf(AcRxClass* cls) { return cls->queryX(AcDbAssocPersSubentIdPE::desc()); }
};

TEST_F(RebarModule, MakesObjectsOfEachClassAndRegistersNoIntermediateOne) {
  ASSERT_TRUE(load()) << vlt::host::lastModuleError();
  std::vector<AcRxClass*> classes;
  // The classes are looked up by the module's application id, so those of other loaded modules are
  // not counted.
  for (const vlt::host::LoadedModule& m : vlt::host::loadedModules())
    if (m.name == L"vltrebar") classes = vlt::host::classesOfModule(m.appId);
  ASSERT_EQ(classes.size(), 21u);
  for (AcRxClass* cls : classes) {
    SCOPED_TRACE(vlt::host::wideToUtf8(cls->name()));
    // The object made here is in no drawing, so the test owns and deletes it. Its isA must be the
    // class itself; an answer naming the parent would mean the made class does not report its own
    // descriptor.
    std::unique_ptr<AcRxObject> made(cls->create());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->isA(), cls);
  }
  for (const wchar_t* base : {L"VLT_CRcBase", L"VLT_CMeshBarBase", L"VLT_CViewObject", L"VLT_CLayingBase",
                              L"VLT_CAdditions"})
    EXPECT_EQ(vlt::host::findClass(base), nullptr) << "intermediate classes are not registered";
}

TEST_F(RebarModule, AttachesOnePlaceholderToFourteenClassesAndTakesItBackAtUnload) {
  vlt::smartassert::testing::AssertRecorder asserts;
  ASSERT_TRUE(load());
  AcRxClass* classes[] = {VLT_CAcMeshField::desc(), VLT_CCPRMFrame::desc(), VLT_CCPRMLaying::desc(),
                          VLT_CRcBending::desc(),   VLT_CRcCoupling::desc(), VLT_CRcThread::desc(),
                          VLT_CRcNut::desc(),       VLT_CBMGrid::desc(),     VLT_CRcBMStVar::desc(),
                          VLT_CBarMark::desc(),     VLT_CRcBMView::desc(),   VLT_CRcSLView::desc(),
                          VLT_CRcSoBView::desc(),   VLT_CRcSBView::desc()};
  // The first class's placeholder is the measure for the other thirteen: the pointers must be
  // equal, so a separate object for each class would fail.
  AcRxObject* placeholder = placeholderOf(classes[0]);
  ASSERT_NE(AcDbAssocPersSubentIdPE::cast(placeholder), nullptr);
  for (AcRxClass* cls : classes) EXPECT_EQ(placeholderOf(cls), placeholder) << cls->name();
  EXPECT_EQ(placeholderOf(VLT_CSingleBar::desc()), nullptr);

  // A second initialisation registers nothing anew and adds no reactor.
  const auto reactors = vlt::host::hostEvent().reactors().size();
  const AcRxClass* barMark = VLT_CBarMark::desc();
  // The message goes straight to the entry point, past the linker, so the start code runs a second
  // time while the module is loaded. It must give the same descriptor, the same number of reactors
  // and no assertion.
  EXPECT_EQ(acrxEntryPoint(AcRx::kInitAppMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(VLT_CBarMark::desc(), barMark);
  EXPECT_EQ(vlt::host::hostEvent().reactors().size(), reactors);
  EXPECT_EQ(asserts.count(), 0);

  ASSERT_TRUE(unload());
  // Unloading takes off the placeholder and leaves the descriptors, which is why the class
  // pointers gathered above can still be used here.
  for (AcRxClass* cls : classes) EXPECT_EQ(placeholderOf(cls), nullptr) << cls->name();
  EXPECT_EQ(vlt::host::findClass(L"VLT_CBarMark"), barMark) << "the classes stay registered";
  EXPECT_EQ(asserts.count(), 0);

  // An unload without initialisation finds nothing to detach.
  EXPECT_EQ(acrxEntryPoint(AcRx::kUnloadAppMsg, nullptr), AcRx::kRetOK);
  // Each of the fourteen delX calls finds nothing and leaves one assertion, yet the entry point
  // still answers kRetOK. The count shows that no class is passed over after the first failure.
  EXPECT_EQ(asserts.count(), 14);
  EXPECT_EQ(asserts.count("VLT_CRcSLView::desc()->delX(AcDbAssocPersSubentIdPE::desc())"), 1);
}

TEST_F(RebarModule, TheLoadReactorListensWhileTheModuleIsLoaded) {
  // The reactor is found by its dynamic type, since the test has no pointer to the one the module
  // added.
  auto listening = [] {
    for (AcRxEventReactor* r : vlt::host::hostEvent().reactors())
      if (dynamic_cast<VLT_CLoadReactor*>(r) != nullptr) return true;
    return false;
  };
  ASSERT_TRUE(load());
  EXPECT_TRUE(listening());
  EXPECT_TRUE(acrxAppIsLoaded(L"vltbase")) << "the base module is loaded by name";
  ASSERT_TRUE(unload());
  EXPECT_FALSE(listening());
}

struct IdCase {
  // Holds the function and not its result, so the descriptor is fetched when a case is run.
  AcRxClass* (*desc)();
  unsigned long data1;
  int extension;  // 0 views, 1 grids, 2 detail frames, 3 their layings
};

// The extensions are static because setProtExt is given a bare address: the objects stay alive
// however long the pointer is held. They are made once, on the first call, and switching off
// passes null.
void registerExtension(int which, bool on) {
  static struct : VLT_CViewObject2ARX {
  } views;
  static struct : VLT_CBMGrid2ARX {
    // The grid calls answer eOk and do nothing; the test only needs an extension to be present.
    Acad::ErrorStatus decomposeGridForSave(VLT_CBMGrid*, AcDb::AcDbDwgVersion, AcDbObject*&, AcDbObjectId&,
                                           Adesk::Boolean&) override {
      return Acad::eOk;
    }
    Acad::ErrorStatus eraseGrid(VLT_CBMGrid*, Adesk::Boolean) override { return Acad::eOk; }
    Acad::ErrorStatus explodeGrid(VLT_CBMGrid*, AcDbVoidPtrArray&) override { return Acad::eOk; }
    Acad::ErrorStatus transformGrid(VLT_CBMGrid*, const AcGeMatrix3d&) override { return Acad::eOk; }
    Acad::ErrorStatus getGridGripPoints(VLT_CBMGrid*, AcDbGripDataPtrArray&, double, int, const AcGeVector3d&,
                                        int) override {
      return Acad::eOk;
    }
    Acad::ErrorStatus moveGridGripPoints(VLT_CBMGrid*, const AcDbIntArray&, const AcGeVector3d&, int) override {
      return Acad::eOk;
    }
    Acad::ErrorStatus gridPointDrawn(VLT_CBMGrid*, const AcGePoint3d&) override { return Acad::eOk; }
  } grids;
  static vlt::rebar::testing::FrameApp frames;
  static vlt::rebar::testing::LayingApp layings;
  switch (which) {
    case 0: VLT_CViewObject::setProtExt(on ? &views : nullptr); break;
    case 1: VLT_CBMGrid::setProtExt(on ? &grids : nullptr); break;
    case 2: VLT_CCPRMFrame::setProtExt(on ? &frames : nullptr); break;
    default: VLT_CCPRMLaying::setProtExt(on ? &layings : nullptr); break;
  }
}

TEST_F(RebarModule, EntitiesReportTheirClassIdentifiersWhileTheEditorApplicationIsThere) {
  ASSERT_TRUE(load());
  const IdCase cases[] = {
      {&VLT_CRcSBView::desc, 0x0053E7F9, 0},  {&VLT_CRcSLView::desc, 0x0053E7F9, 0},
      {&VLT_CRcSoBView::desc, 0x0053E7F9, 0}, {&VLT_CBarMark::desc, 0x0053E7FB, 0},
      {&VLT_CRcBMView::desc, 0x0053E7FB, 0},  {&VLT_CRcBMStVar::desc, 0x0053E7FA, 0},
      {&VLT_CBMGrid::desc, 0x0053E7FE, 1},    {&VLT_CCPRMFrame::desc, 0x0053E7FF, 2},
      {&VLT_CCPRMLaying::desc, 0x0053E100, 3},
  };
  for (const IdCase& c : cases) {
    SCOPED_TRACE(std::string(c.desc()->name(), c.desc()->name() + wcslen(c.desc()->name())));
    std::unique_ptr<AcDbObject> entity(AcDbObject::cast(c.desc()->create()));
    ASSERT_NE(entity, nullptr);
    // The identifier is asked for first without and then with the extension, from the same object,
    // and the extension is taken off at once so that the next case starts without it.
    GUID host;
    EXPECT_EQ(entity->getClassID(&host), Acad::eOk);
    registerExtension(c.extension, true);
    GUID own;
    EXPECT_EQ(entity->getClassID(&own), Acad::eOk);
    registerExtension(c.extension, false);
    // Classes can share an identifier: VLT_CBarMark and VLT_CRcBMView both give 0x0053E7FB. Of the
    // parts checked here only Data1 differs between the cases.
    EXPECT_EQ(own.Data1, c.data1);
    EXPECT_EQ(own.Data2, 0x3958);
    EXPECT_EQ(own.Data3, 0x464B);
    EXPECT_EQ(own.Data4[0], 0x8B);
    EXPECT_EQ(own.Data4[7], 0x74);
    EXPECT_FALSE(host == own) << "without the extension the host's identifier";
  }
}

TEST_F(RebarModule, AClassOfTheSameNameFromElsewhereStopsTheRegistration) {
  ASSERT_TRUE(load());
  ASSERT_TRUE(unload());
  // Loading and unloading leaves VLT_CRcNut registered, so it can be taken away and its name given
  // to a class with AcDbPolyline as parent.
  deleteAcRxClass(VLT_CRcNut::desc());
  AcRxClass* foreign = newAcRxClass(L"VLT_CRcNut", L"AcDbPolyline");
  EXPECT_THROW(VLT_CRcNut::rxInit(), vlt::host::AbortError);
  deleteAcRxClass(foreign);
  // With the name free again the registration succeeds, which also leaves the class in place for
  // tests that follow.
  VLT_CRcNut::rxInit();
  acrxBuildClassHierarchy();
  EXPECT_NE(VLT_CRcNut::desc(), nullptr);
}

TEST(RebarExperimental, TheSwitchIsAReadOnceDword) {
  RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Veltrane");
  // The order of the steps matters. A missing or wrongly typed value is not remembered, so the
  // later 1 is still seen; once 1 has been read the answer stays, and neither the 0 nor removing
  // the key changes it within this process.
  EXPECT_FALSE(isExperimental()) << "a missing value is no switch";
  vlt_writeKey(CString(L"1"), L"Experimental", L"Software\\Veltrane", HKEY_CURRENT_USER);
  EXPECT_FALSE(isExperimental()) << "a value of another type is no switch";
  vlt_writeKey(1, L"Experimental", L"Software\\Veltrane", HKEY_CURRENT_USER);
  EXPECT_TRUE(isExperimental());
  vlt_writeKey(0, L"Experimental", L"Software\\Veltrane", HKEY_CURRENT_USER);
  EXPECT_TRUE(isExperimental()) << "read once";
  RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Veltrane");
}

}  // namespace
