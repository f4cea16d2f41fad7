// Lines and points carrying constraint links, constraint lists and geometry
// links: through every filing path of the round-trip harness (the DXF
// audited by ezdxf); a newer record of any of them keeps its element a
// proxy; records cut short at every length refused.
#include "fixture.h"
#include "protext.h"

#include "db/dbents.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/plugins/constraintdata.h"
#include "vltstructelem/plugins/constraintlink.h"
#include "vltstructelem/plugins/geometrylinks.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vlt::be::test {
namespace {

using deprecated::BEPlugin_ConstraintData;

// The caller owns the returned line. Each plug-in is held by a shared pointer and filled after
// addPlugin, so the line sees the later edits. The values 9 and 0x81 are also spelled out as bytes
// in the newer-record test below: change them in both places.
VLT_BECurve* constrainedLine() {
  auto* line = new VLT_BECurve(std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)));
  auto link = std::make_shared<BEPlugin_ConstraintLink>();
  line->addPlugin(link);
  link->setType(BEPlugin_ElementToElementLink::kLineToLine);
  link->getConstraintInfo().type = 9;
  link->getConstraintInfo().type2 = 0x81;
  link->getConstraintInfo().group = 6;
  link->getConstraintInfo().direction = AcGeVector3d(0, 1, 0);
  auto tie = std::make_shared<GeometryLink_SLN_on_SPT>();
  line->addPlugin(tie);
  tie->setLinkType(GeometryLink_SLN_on_SPT::LT_END);
  return line;
}

// The list gets one entry, whose refPoint (3, 2, 0) differs from the point's own position (1, 2,
// 0), so the two cannot be mixed up unnoticed. The two geometry plug-ins are added as constructed;
// the tests look for their presence alone.
VLT_BEPoint* constrainedPoint() {
  auto* point = new VLT_BEPoint(AcGePoint3d(1, 2, 0));
  auto list = std::make_shared<BEPlugin_ConstraintData>();
  point->addPlugin(list);
  ConstraintInfo e;
  e.type = 502;
  e.group = 5;
  e.elemType = 1;
  e.refPoint = AcGePoint3d(3, 2, 0);
  list->add(e);
  point->addPlugin(std::make_shared<Plugin_GeometryLinks>());
  point->addPlugin(std::make_shared<GeometryLink_SPT_on_SPT>());
  return point;
}

using LinkPluginsTest = StructElemTest;

TEST_F(LinkPluginsTest, ALineWithAConstraintAndAGeometryLinkKeepsThem) {
  InstalledProtExts editor;
  vlt::kit::testing::ObjectCase<VLT_BECurve> c;
  c.make = constrainedLine;
  c.expectEqual = [](const VLT_BECurve& want, const VLT_BECurve& got) {
    const auto* a = want.findPlugin<BEPlugin_ConstraintLink>();
    const auto* b = got.findPlugin<BEPlugin_ConstraintLink>();
    // A plug-in lost on the way comes back as null; the fatal assertion leaves the lambda before b
    // is dereferenced.
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getType(), a->getType());
    EXPECT_EQ(b->getConstraintInfo().type, a->getConstraintInfo().type);
    EXPECT_EQ(b->getConstraintInfo().type2, a->getConstraintInfo().type2);
    EXPECT_EQ(b->getConstraintInfo().group, a->getConstraintInfo().group);
    EXPECT_TRUE(b->getConstraintInfo().direction == a->getConstraintInfo().direction);
    ASSERT_NE(got.findPlugin<GeometryLink_SLN_on_SPT>(), nullptr);
    EXPECT_EQ(got.findPlugin<GeometryLink_SLN_on_SPT>()->linkType(), GeometryLink_SLN_on_SPT::LT_END);
  };
  // The change has to touch a value that expectEqual compares: group goes from 6 to 8, so a
  // changed line can be told from the one first made.
  c.change = [](VLT_BECurve& l) { l.findPlugin<BEPlugin_ConstraintLink>()->getConstraintInfo().group = 8; };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(LinkPluginsTest, APointWithAConstraintListAndGeometryLinksKeepsThem) {
  InstalledProtExts editor;
  vlt::kit::testing::ObjectCase<VLT_BEPoint> c;
  c.make = constrainedPoint;
  c.expectEqual = [](const VLT_BEPoint& want, const VLT_BEPoint& got) {
    const auto* a = want.findPlugin<BEPlugin_ConstraintData>();
    const auto* b = got.findPlugin<BEPlugin_ConstraintData>();
    ASSERT_NE(b, nullptr);
    // Equal sizes come first because the loop runs to a's size and indexes b with the same i.
    ASSERT_EQ(b->size(), a->size());
    for (unsigned i = 0; i < a->size(); ++i) {
      EXPECT_EQ(b->at(i).type, a->at(i).type);
      EXPECT_EQ(b->at(i).group, a->at(i).group);
      EXPECT_TRUE(b->at(i).refPoint == a->at(i).refPoint);
    }
    EXPECT_NE(got.findPlugin<Plugin_GeometryLinks>(), nullptr);
    EXPECT_NE(got.findPlugin<GeometryLink_SPT_on_SPT>(), nullptr);
  };
  // Clearing takes the list from one entry to none, which the size comparison above notices.
  c.change = [](VLT_BEPoint& p) { p.findPlugin<BEPlugin_ConstraintData>()->clear(); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(LinkPluginsTest, ANewerRecordOfAnyOfThemKeepsItsElementAProxy) {
  // Each record's version and the words after it: the constraint's kind,
  // the line link's type (after the base part), the list's count and first
  // kind.
  const std::vector<std::uint8_t> constraint{1, 0, 0, 0, 9, 0, 0, 0, 0x81, 0, 0, 0};
  // The version 1, then 1 for LT_END, then the word 0xbd5ca77a with its low byte first.
  const std::vector<std::uint8_t> lineLink{1, 0, 0, 0, 1, 0, 0, 0, 0x7a, 0xa7, 0x5c, 0xbd};
  expectNewerPluginRecordsKeepAProxy(constrainedLine, {constraint, lineLink});
  // The version 6, the count 1 and the kind 502, which is 0x01f6 and so stands as f6 01 00 00. It
  // must match the entry made in constrainedPoint.
  const std::vector<std::uint8_t> list{6, 0, 0, 0, 1, 0, 0, 0, 0xf6, 1, 0, 0};
  // The geometry link container has no fields of its own here: 0xbd5ca77a follows straight after
  // the version.
  const std::vector<std::uint8_t> container{1, 0, 0, 0, 0x7a, 0xa7, 0x5c, 0xbd};
  expectNewerPluginRecordsKeepAProxy(constrainedPoint, {list, container});
}

// The elements are not added to the drawing, so the unique pointers delete them. The newer-record
// test passes the making functions instead of finished elements.
TEST_F(LinkPluginsTest, RecordsCutShortAtAnyLengthFail) {
  std::unique_ptr<VLT_BECurve> line(constrainedLine());
  expectEveryCutFails(db, *line);
  std::unique_ptr<VLT_BEPoint> point(constrainedPoint());
  expectEveryCutFails(db, *point);
}

}  // namespace
}  // namespace vlt::be::test
