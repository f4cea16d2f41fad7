#pragma once
// A working drawing with the parameters' keeper registered, and editor
// applications that count what the parameters ask and tell them.
#include "rebarfixture.h"

#include "vltrebar/dictparam.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshfield2arx.h"
#include "vltrebar/meshparam.h"

#include <stdexcept>
#include <vector>

namespace vlt::rebar::testing {

struct FakeParamApp : FakeMeshFieldApp {
  void assertMeshParamWriteEnabled() override {
    ++writeNotices;
    workingAtNotice = acdbHostApplicationServices()->workingDatabase();
    if (throwOnNotice) throw std::runtime_error("refused");
  }
  void onStandardFileConverted() override { ++conversions; }
  void getMeshGradeDefault(CString& grade, bool flag) override {
    ++meshAsked;
    if (flag) grade = meshAnswer;
  }
  void getConcreteGradeDefault(CString& grade, bool flag) override {
    ++concreteAsked;
    if (flag) grade = concreteAnswer;
  }
  void initMeshParam(VLT_CMeshParam* params, AcDbDatabase* database) override {
    offers.push_back(database);
    if (markDone) params->setInitDone();
  }
  int writeNotices = 0;
  int conversions = 0;
  int meshAsked = 0;
  int concreteAsked = 0;
  bool markDone = false;
  bool throwOnNotice = false;
  AcDbDatabase* workingAtNotice = nullptr;
  CString meshAnswer = L"B500A-app";
  CString concreteAnswer = L"C30/37";
  std::vector<AcDbDatabase*> offers;
};

struct FakeGradeView : FakeViewApp {
  CString getDefaultSteelGrade() override {
    ++steelAsked;
    return steelAnswer;
  }
  int steelAsked = 0;
  CString steelAnswer = L"B500B-app";
};

class MeshParamTest : public RebarTest {
 protected:
  void SetUp() override {
    RebarTest::SetUp();
    VLT_CDictParam::rxInit();
    acrxBuildClassHierarchy();
  }
  void TearDown() override {
    VLT_CAcMeshField::setProtExt(nullptr);
    VLT_CViewObject::setProtExt(nullptr);
    RebarTest::TearDown();
  }
  // The parameters of the test's drawing, for a change.
  VLT_CMeshParam& meshParams(AcDbDatabase* database = nullptr) {
    return *VLT_CMeshParam::instanceNc(database != nullptr ? database : db.get());
  }
  // Both extensions of the editor application registered.
  void withApplication() {
    VLT_CAcMeshField::setProtExt(&app);
    VLT_CViewObject::setProtExt(&view);
  }

  FakeParamApp app;
  FakeGradeView view;
};

}  // namespace vlt::rebar::testing
