// The class id the line elements keep for their automation wrappers.
#include "fixture.h"

#include "vltsection/shearcut.h"

namespace vlt::ck::test {
namespace {

class ClassIdTest : public SectionTest {};

TEST_F(ClassIdTest, TheAutomationClassIdIsKeptButNotAnswered) {
  const GUID id{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
  VLT_CKshearCut::setClsid(&id);
  ASSERT_NE(VLT_CKshearCut::storedClsid(), nullptr);
  EXPECT_EQ(VLT_CKshearCut::storedClsid()->Data1, 1u);
  VLT_CKshearCut cut;
  GUID answer{};
  EXPECT_EQ(cut.getClassID(&answer), Acad::eNotImplementedYet);
  VLT_CKshearCut::setClsid(nullptr);
  EXPECT_EQ(VLT_CKshearCut::storedClsid(), nullptr);
  EXPECT_EQ(cut.getClassID(&answer), Acad::eNotImplementedYet);
}

}  // namespace
}  // namespace vlt::ck::test
