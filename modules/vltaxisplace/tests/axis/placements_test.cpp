// The placements of an axis: lookups by UID, name and station (the
// tolerance strict, the smallest UID winning), the walks, removal and the
// same answers from a secondary axis.
#include "fixture.h"

#include "db/dbents.h"
#include "vltdocument/plugin_general.h"

namespace vlt::test {
namespace {

using Axis = VLT_TRASAL_Axis;
using vlt::be::VLT_BEPoint;

class PlacementsTest : public AxisTest {
 protected:
  // The secondary axis gets no placements of its own, only the id of its primary axis. A null id
  // is allowed and gives an axis without one.
  AcDbObjectId secondaryOf(const AcDbObjectId& primary) {
    auto* b = new Axis;
    b->setType(Axis::T_SECONDARY);
    b->setSecondaryAxisName('B');
    b->setPrimaryAxisId(primary);
    return vlt::host::testing::addEntity(*db, b);
  }
};

TEST_F(PlacementsTest, AnAxisWithoutPlacementsAnswersNothing) {
  const AcDbObjectId axis = addPrimaryAxis("A1");
  // With a null axis the point carries a placement but is entered in no axis's map.
  const AcDbObjectId other = addPlacement(AcDbObjectId::kNull, "", 1.0);
  {
    auto a = open<Axis>(axis, AcDb::kForWrite);
    EXPECT_EQ(a->getPlacementCount(), 0u);
    AcDbObjectId id;
    EXPECT_EQ(a->getPlacementAtS(12.0, id), Acad::eInvalidInput);
    EXPECT_TRUE(a->getPlacementAtS(12.0).isNull());
    int calls = 0;
    a->for_each_placement([&](const Plugin_Axis_Placement&, const std::string&) { ++calls; });
    EXPECT_EQ(calls, 0);
    // Asked to erase as well, but for an element the axis does not list: it must answer false and
    // leave that element alone, which is checked after the axis is closed.
    EXPECT_FALSE(a->removePlacement(other, true));
  }
  EXPECT_FALSE(open<VLT_BEPoint>(other)->isErased());
}

// The tolerance is 0.05 and the search goes in UID order, taking the first entry that lies within
// it.
TEST_F(PlacementsTest, TheStationSearchTakesTheSmallestUidWithinTheTolerance) {
  const AcDbObjectId axis = addPrimaryAxis("A1");
  const AcDbObjectId b = addPlacement(axis, "B", 10.00);
  const AcDbObjectId a = addPlacement(axis, "A", 10.04);
  const AcDbObjectId c = addPlacement(axis, "C", 0.05);
  auto opened = open<Axis>(axis);
  // A is 0.04 away and comes before B, so it wins although B lies exactly at 10.0.
  EXPECT_EQ(opened->getPlacementAtS(10.0), a) << "not the nearest one";
  EXPECT_EQ(opened->getPlacementAtS(10.06), a);
  // A is now 0.08 away and drops out, leaving B at 0.04.
  EXPECT_EQ(opened->getPlacementAtS(9.96), b);
  EXPECT_TRUE(opened->getPlacementAtS(0.0).isNull()) << "a difference of exactly the tolerance is no match";
  EXPECT_EQ(opened->getPlacementAtS(0.06), c);
  EXPECT_EQ(opened->getPlacementByUID("B"), b);
  // Upper and lower case count as different.
  EXPECT_TRUE(opened->getPlacementByUID("b").isNull());
  std::string uid = "untouched";
  // The axis is not one of its own placements; on failure the caller's string must stay as it was.
  EXPECT_EQ(opened->getPlacementUID(axis, uid), Acad::eInvalidInput);
  EXPECT_EQ(uid, "untouched");
  EXPECT_EQ(opened->getPlacementUID(c, uid), Acad::eOk);
  EXPECT_EQ(uid, "C");
  EXPECT_EQ(opened->getPlacementIds(), (std::set<AcDbObjectId>{a, b, c}));
  EXPECT_EQ(opened->getPlacements().size(), 3u);
  std::vector<std::string> walked;
  opened->for_each_placement([&](const Plugin_Axis_Placement& p, const std::string& u) {
    walked.push_back(u);
    EXPECT_EQ(p.getAxis(), axis);
  });
  // In UID order, though B was added first.
  EXPECT_EQ(walked, (std::vector<std::string>{"A", "B", "C"}));
}

// An entry whose element does not open ends the search by station.
TEST_F(PlacementsTest, AnEntryThatDoesNotOpenEndsTheStationSearch) {
  const AcDbObjectId axis = addPrimaryAxis("A1");
  const AcDbObjectId line = vlt::host::testing::addEntity(*db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  addPlacement(axis, "B", 5.0);
  // Entered under A so that the search meets the line before B. B lies exactly at the station
  // asked for, so a search that skipped the bad entry would find it.
  open<Axis>(axis, AcDb::kForWrite)->placements()->emplace("A", line);
  auto opened = open<Axis>(axis);
  // Set to something other than null, to show that a failed search leaves the result alone.
  AcDbObjectId id = axis;
  EXPECT_EQ(opened->getPlacementAtS(5.0, id), Acad::eIllegalEntityType);
  EXPECT_EQ(id, axis);
  EXPECT_GE(asserts.count("plc"), 1u);
  // The walk passes it over.
  int calls = 0;
  opened->for_each_placement([&](const Plugin_Axis_Placement&, const std::string&) { ++calls; });
  EXPECT_EQ(calls, 1);
  // An empty handler is reported and not called.
  opened->for_each_placement({});
  EXPECT_EQ(asserts.count("handler"), 1u);
}

TEST_F(PlacementsTest, NamesComeFromTheGeneralPlugin) {
  const AcDbObjectId axis = addPrimaryAxis("A1");
  const AcDbObjectId p2 = addPlacement(axis, "P2", 1.0, L"Pfeiler");
  const AcDbObjectId p1 = addPlacement(axis, "P1", 2.0, L"Pfeiler");
  // The u-umlaut is one wide character here and the two bytes C3 BC in the UTF-8 name looked up
  // below.
  addPlacement(axis, "P3", 3.0, L"St\u00fctze");
  addPlacement(axis, "P4", 4.0);
  auto opened = open<Axis>(axis);
  EXPECT_EQ(opened->getPlacementByName("Pfeiler"), p1) << "the smaller UID";
  EXPECT_NE(opened->getPlacementByName("Pfeiler"), p2);
  EXPECT_FALSE(opened->getPlacementByName("St\xc3\xbctze").isNull()) << "compared in UTF-8";
  // The whole name must match; a beginning is not enough.
  EXPECT_TRUE(opened->getPlacementByName("Pfeile").isNull());
  // The lookups by name may have raised the same assertion, so the count starts afresh for the
  // next call.
  asserts.clear();
  // Four placements give two names: P1 and P2 share one, and P4 has none.
  EXPECT_EQ(opened->getPlacementNames(), (std::set<std::string>{"Pfeiler", "St\xc3\xbctze"}));
  EXPECT_EQ(asserts.count("gen"), 1u) << "the placement without a name";
}

TEST_F(PlacementsTest, ASecondaryAxisAnswersThroughItsPrimaryAxis) {
  const AcDbObjectId axis = addPrimaryAxis("A1");
  const AcDbObjectId p = addPlacement(axis, "P1", 7.0, L"Lager");
  const AcDbObjectId b = secondaryOf(axis);
  {
    auto opened = open<Axis>(b);
    EXPECT_EQ(opened->getPlacementCount(), 1u);
    // The placement was entered in the primary axis alone, so the answer must come from there.
    EXPECT_EQ(opened->getPlacementAtS(7.0), p);
    EXPECT_EQ(opened->getPlacementByName("Lager"), p);
    EXPECT_EQ(opened->getPlacementIds(), std::set<AcDbObjectId>{p});
  }
  // A secondary axis without its primary one: reported, nothing.
  const AcDbObjectId lost = secondaryOf(AcDbObjectId::kNull);
  asserts.clear();
  EXPECT_EQ(open<Axis>(lost)->getPlacementCount(), 0u);
  // Assertions are counted by the text of the condition, so rewording that condition in the axis
  // breaks this line.
  EXPECT_GE(asserts.count("primary_axis && primary_axis->m_primary_axis_data"), 1u);
}

TEST_F(PlacementsTest, RemovingTakesTheEntryOutOnceAndCanEraseTheElement) {
  const AcDbObjectId axis = addPrimaryAxis("A1");
  const AcDbObjectId p1 = addPlacement(axis, "P1", 1.0);
  const AcDbObjectId p2 = addPlacement(axis, "P2", 2.0);
  const AcDbObjectId b = secondaryOf(axis);
  // The opened axis is a temporary that closes at the end of the statement, which lets the next
  // lines open it again.
  EXPECT_TRUE(open<Axis>(axis, AcDb::kForWrite)->removePlacement(p1, true));
  EXPECT_TRUE(p1.isErased());
  // The entry went with the first call, so a second one finds nothing to remove.
  EXPECT_FALSE(open<Axis>(axis, AcDb::kForWrite)->removePlacement(p1, true));
  EXPECT_EQ(open<Axis>(axis)->getPlacementCount(), 1u);
  // Through the secondary axis, without erasing.
  EXPECT_TRUE(open<Axis>(b, AcDb::kForWrite)->removePlacement(p2, false));
  EXPECT_FALSE(p2.isErased());
  // The removal through the secondary axis took the entry out of the primary one's map.
  EXPECT_EQ(open<Axis>(axis)->getPlacementCount(), 0u);
}

TEST_F(PlacementsTest, PlacementsAreMadeByTheEditorExtension) {
  const AcDbObjectId axis = addPrimaryAxis("A1");
  // Without the editor application nothing can be made, and the answer is a null id.
  EXPECT_TRUE(open<Axis>(axis, AcDb::kForWrite)->createPlacement("P1", "x").isNull());
  InstalledAxisPE editor;
  // Any id that is not null will do; the axis hands on what the extension returns.
  editor.pe.createdId = axis;
  EXPECT_EQ(open<Axis>(axis, AcDb::kForWrite)->createPlacement("P1", "x"), axis);
  // One entry only: the call before the extension was installed did not reach it.
  EXPECT_EQ(editor.pe.created, std::vector<std::string>{"P1|x"});
}

}  // namespace
}  // namespace vlt::test
