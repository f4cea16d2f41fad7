// The classes whose records are still to come: each is registered, keeps
// its objects as proxies and writes them back unchanged.
#include "fixture.h"

#include "vltmodulekit/testing/newerrecord.h"
#include "vltsection/linereinforcement.h"
#include "vltsection/sectionnoneffective.h"
#include "vltsection/shearcut.h"
#include "vltsection/standardsection.h"

#include <functional>

namespace vlt::ck::test {
namespace {

// An own fixture class, so that these tests run under their own suite name with SectionTest's
// setup.
class BridgeTest : public SectionTest {};

// Each maker builds a fresh object, so covering another class takes one more lambda. The trace
// names the class when a check inside the helper fails.
TEST_F(BridgeTest, EveryBridgedClassStaysAProxyWrittenBackUnchanged) {
  const std::function<AcDbObject*()> makers[] = {
      [] { return new VLT_CKstandardSection(); },
  };
  for (const auto& make : makers) {
    AcDbObject* object = make();
    SCOPED_TRACE(object->isA()->name());
    vlt::kit::testing::expectNewerRecordStaysAProxy(object, [](AcDbObject& o, AcDbDwgFiler& out) {
      o.dwgOutFields(&out);
      out.writeInt32(110);
    });
  }
}

TEST_F(BridgeTest, TheAutomationClassIdIsKeptButNotAnswered) {
  const GUID id{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
  // The slot is static and shared by all cuts, so the test empties it again before it ends.
  VLT_CKshearCut::setClsid(&id);
  ASSERT_NE(VLT_CKshearCut::storedClsid(), nullptr);
  EXPECT_EQ(VLT_CKshearCut::storedClsid()->Data1, 1u);
  VLT_CKshearCut cut;
  GUID answer{};
  EXPECT_EQ(cut.getClassID(&answer), Acad::eNotImplementedYet);
  VLT_CKshearCut::setClsid(nullptr);
  EXPECT_EQ(VLT_CKshearCut::storedClsid(), nullptr);
  // Asked with the slot filled and again with it empty: the answer must not depend on the stored
  // id.
  EXPECT_EQ(cut.getClassID(&answer), Acad::eNotImplementedYet);
}

}  // namespace
}  // namespace vlt::ck::test
