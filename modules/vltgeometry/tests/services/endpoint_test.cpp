// The endpoint interface: point and transform endpoints by id, missing ids
// and handlers, re-registration, id sets, and the extension's default.
#include "db/dbents.h"
#include "geometry_fixture.h"
#include "vltgeometry/endpointinterface.h"

namespace vlt::geom::test {
namespace {

// The handlers the tests register capture this fixture and read or write `target` and `frame`, so
// a set through the table shows up in these members and a refused one leaves them as they were.
class Endpoints : public GeometryTest {
 protected:
  AcGePoint3d target{1, 2, 3};
  AcGeMatrix3d frame = AcGeMatrix3d::translation(AcGeVector3d(5, 0, 0));
  EndpointInterface table;
};

TEST_F(Endpoints, PointsAndTransformsByTheirIds) {
  table.addPointHandler("label.target_point", [this] { return target; },
                        [this](const AcGePoint3d& p) { target = p; });
  table.addXformHandler("frame", [this] { return frame; }, [this](const AcGeMatrix3d& m) { frame = m; });
  EXPECT_EQ(table.getPoint("label.target_point"), AcGePoint3d(1, 2, 3));
  // The value has to travel through the registered setter, so the check that follows looks at the
  // fixture's member and not at the table.
  table.setPoint("label.target_point", AcGePoint3d(7, 7, 7));
  EXPECT_EQ(target, AcGePoint3d(7, 7, 7));
  EXPECT_TRUE(table.getXform("frame").isEqualTo(frame));
  table.setXform("frame", AcGeMatrix3d::kIdentity);
  EXPECT_TRUE(frame.isEqualTo(AcGeMatrix3d::kIdentity));
  EXPECT_TRUE(asserts.empty());
}

TEST_F(Endpoints, UnknownIdsAnswerTheOriginAndTheIdentity) {
  EXPECT_EQ(table.getPoint("nowhere"), AcGePoint3d::kOrigin);
  EXPECT_TRUE(table.getXform("nowhere").isEqualTo(AcGeMatrix3d::kIdentity));
  table.setPoint("nowhere", AcGePoint3d(1, 1, 1));
  table.setXform("nowhere", frame);
  // Two gets and two sets with an unregistered id each fail the same lookup condition once, which
  // makes four reports.
  EXPECT_EQ(asserts.count("it != m_endpoints.end()"), 4u);
}

TEST_F(Endpoints, MissingHandlersAreReportedAndNotCalled) {
  // Without setter: listed either way, setting reports and changes nothing.
  table.addPointHandler("fixed", [this] { return target; }, {});
  table.setPoint("fixed", AcGePoint3d(9, 9, 9));
  EXPECT_EQ(target, AcGePoint3d(1, 2, 3));
  EXPECT_EQ(asserts.count("it->second.setter_pos"), 1u);
  // Without getter: reported at registration and when asked, answering the origin.
  table.addPointHandler("writeOnly", {}, [this](const AcGePoint3d& p) { target = p; });
  EXPECT_EQ(asserts.count("getter"), 1u);
  EXPECT_EQ(table.getPoint("writeOnly"), AcGePoint3d::kOrigin);
  EXPECT_EQ(asserts.count("it->second.getter_pos"), 1u);
  // With false the list leaves out an entry that has no getter, while true lists it too. A missing
  // setter does not matter to either, so "fixed" is in both.
  EXPECT_EQ(table.getPointIds(false), (std::set<std::string>{"fixed"}));
  EXPECT_EQ(table.getPointIds(true), (std::set<std::string>{"fixed", "writeOnly"}));
}

TEST_F(Endpoints, ASecondRegistrationReplacesTheWholeEntry) {
  table.addPointHandler("a", [this] { return target; }, {});
  table.addXformHandler("a", [this] { return frame; }, {});
  // The duplicate id is reported, yet the second registration still takes effect: "a" moves from
  // the point ids to the transform ids.
  EXPECT_EQ(asserts.count("!map_contains(m_endpoints,id)"), 1u);
  EXPECT_TRUE(table.getPointIds(false).empty());
  EXPECT_EQ(table.getXformIds(false), (std::set<std::string>{"a"}));
  // Asked as a point it is reported and answers the origin; nothing throws.
  EXPECT_EQ(table.getPoint("a"), AcGePoint3d::kOrigin);
  // The id is found, so the report is about the missing point getter and not about an unknown id.
  EXPECT_EQ(asserts.count("it->second.getter_pos"), 1u);
  // Ids are compared byte by byte.
  table.addPointHandler("A", [this] { return target; }, {});
  table.addPointHandler("B", [this] { return target; }, {});
  // "a" is still a transform entry, so it is absent here, and "A" is a separate point entry beside
  // it.
  EXPECT_EQ(table.getPointIds(false), (std::set<std::string>{"A", "B"}));
}

TEST_F(Endpoints, TheExtensionHasNoEndpointsByDefault) {
  // The class must be registered and the hierarchy built before the descriptor can answer its
  // parent's name or serve the casts below.
  VLT_EndpointInterface_Rx::rxInit();
  acrxBuildClassHierarchy();
  EXPECT_EQ(std::wstring(VLT_EndpointInterface_Rx::desc()->parentName()), L"AcRxObject");
  EXPECT_EQ(VLT_EndpointInterface_Rx::desc()->create(), nullptr) << "no pseudo-constructor";
  VLT_EndpointInterface_Rx extension;
  AcDbLine line;
  EXPECT_FALSE(extension.getEndpointInterface(line));
  EXPECT_EQ(VLT_EndpointInterface_Rx::cast(&extension), &extension);
  EXPECT_EQ(VLT_EndpointInterface_Rx::cast(&line), nullptr);
  EXPECT_EQ(VLT_EndpointInterface_Rx::cast(nullptr), nullptr);
}

}  // namespace
}  // namespace vlt::geom::test
