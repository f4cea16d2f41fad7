// The run-time classes of detail frames and layings: their names, parent,
// versions and application name, and a class of the same name registered
// from elsewhere stopping the registration.
#include "framefixture.h"

#include "rx/rxabort.h"

namespace vlt::rebar::testing {
namespace {

using FrameClasses = FrameTest;

template <class Entity>
void expectClass(const wchar_t* name, const wchar_t* dxfName) {
  AcRxClass* cls = Entity::desc();
  ASSERT_NE(cls, nullptr);
  EXPECT_STREQ(cls->name(), name);
  EXPECT_STREQ(cls->myParent()->name(), L"AcDbPolyline");
  EXPECT_STREQ(cls->dxfName(), dxfName);
  EXPECT_STREQ(cls->appName(), L"RAVIVAZU_VED");
  int maintenance = 0;
  EXPECT_EQ(cls->dwgVersion(maintenance), 31);
  EXPECT_EQ(maintenance, 7);

  Entity::rxInit();
  EXPECT_EQ(Entity::desc(), cls) << "a second registration of the same class changes nothing";
  deleteAcRxClass(cls);
  AcRxClass* foreign = newAcRxClass(name, L"AcDbPolyline");
  try {
    Entity::rxInit();
    ADD_FAILURE() << "no abort";
  } catch (const vlt::host::AbortError& e) {
    EXPECT_EQ(e.message(), L"Class mismatch");
  }
  deleteAcRxClass(foreign);
  Entity::rxInit();
  acrxBuildClassHierarchy();
  EXPECT_NE(Entity::desc(), nullptr);
}

TEST_F(FrameClasses, BothClassesAndAForeignClassOfTheirName) {
  expectClass<VLT_CCPRMFrame>(L"VLT_CCPRMFrame", L"VLT_B_CPRMFRAME");
  expectClass<VLT_CCPRMLaying>(L"VLT_CCPRMLaying", L"VLT_B_CPRMLAYING");
}

}  // namespace
}  // namespace vlt::rebar::testing
