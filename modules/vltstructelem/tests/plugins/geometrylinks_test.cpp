// Geometry links: lines and points following structural points when the
// followed point tells them, the grips of a tied end, the fixed link's
// drawing and information, the erased link leaving the followed point, and
// the records of the three plug-ins.
#include "loads/loads_fixture.h"
#include "protext.h"

#include "vltdocument/elementinfo.h"
#include "vltdocument/movedelements.h"
#include "vltdocument/plugin_testing.h"
#include "vltgeometry/geomaxis.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/plugins/geometrylinks.h"

#include "db/dbents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace vlt::be::test {
namespace {

using SLN = GeometryLink_SLN_on_SPT;
using SPT = GeometryLink_SPT_on_SPT;
using vlt::elem::Plugin_ConnectedElements;

// Collects the element's plug-ins of type T, derived types included, in the order the element
// iterates over them. The pointers are not owned by the caller and are good as long as the element
// keeps the plug-ins.
template <class T>
std::vector<const T*> pluginsOf(const vlt::elem::ElementBase& element) {
  std::vector<const T*> out;
  for (const auto& p : element.getConstPluginIterator())
    if (const auto* t = dynamic_cast<const T*>(p.get())) out.push_back(t);
  return out;
}

// A tie has two halves which the tests set up separately: the link plug-in on the following
// element (addTo, addFixedLinkTo) and that element's entry in the followed point's container
// (enter). A move reaches the follower through the container, and the link then decides what
// changes. With one half missing the follower stays where it is.
class GeometryLinkTest : public LoadTest {
 protected:
  // A followed point at `at` with the container of its linking elements.
  AcDbObjectId addFollowed(const AcGePoint3d& at) {
    auto* point = new VLT_BEPoint(at);
    useSystem(*point);
    point->addPlugin(std::make_shared<Plugin_GeometryLinks>());
    return add(point);
  }
  // The editing side: the linking element enters the point's container.
  void enter(const AcDbObjectId& followed, const AcDbObjectId& linking) {
    open<VLT_BEPoint>(followed, AcDb::kForWrite)->findPlugin<Plugin_GeometryLinks>()->add(linking);
  }
  AcDbObjectId addLine(const AcGePoint3d& from, const AcGePoint3d& to) {
    VLT_BECurve* line = curveThrough({from, to}, false);
    useSystem(*line);
    return add(line);
  }
  // The followed point moved to `to` and its container told with `flags`.
  void move(const AcDbObjectId& followed, const AcGePoint3d& to, unsigned int flags = 2) {
    // The position is set before the container is told, because the followers take the point's new
    // place when the notification arrives. The default flags contain bit 2, which the links need
    // in order to react.
    auto point = open<VLT_BEPoint>(followed, AcDb::kForWrite);
    point->setPosition(to);
    Plugin_ConnectedElements::triggerOwnerChanged(*point.object(), flags);
  }
};

TEST_F(GeometryLinkTest, BothEndsOfALineFollowTheirPoints) {
  const AcDbObjectId a = addFollowed({0, 0, 0});
  const AcDbObjectId b = addFollowed({10, 0, 0});
  const AcDbObjectId line = addLine({0, 0, 0}, {10, 0, 0});
  {
    auto l = open<VLT_BECurve>(line, AcDb::kForWrite);
    SLN::addTo(*l.object(), SLN::LT_START, a);
    // Same end and same point as the call before, so no second plug-in is added. The other end
    // below does get a link of its own.
    SLN::addTo(*l.object(), SLN::LT_START, a);
    EXPECT_EQ(pluginsOf<SLN>(*l.object()).size(), 1u) << "the same tie twice is one link";
    SLN::addTo(*l.object(), SLN::LT_END, b);
    const auto links = pluginsOf<SLN>(*l.object());
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[1]->linkType(), SLN::LT_END);
    EXPECT_EQ(links[1]->getProperties().get<AcDbObjectId>(GeometryLinkTargetBase::kLinkedElementProp), b);
  }
  // The links already name their points, but without these entries a and b would not know whom to
  // tell.
  enter(a, line);
  enter(b, line);

  // The list of moved elements belongs to the drawing and may hold entries from building the
  // scene; it is emptied so that the check below sees the effect of the one move.
  vlt::MovedElements::instance(db).clear();
  move(a, {1, 2, 0});
  EXPECT_TRUE(open<VLT_BECurve>(line)->startPoint().isEqualTo(AcGePoint3d(1, 2, 0)));
  EXPECT_TRUE(open<VLT_BECurve>(line)->endPoint().isEqualTo(AcGePoint3d(10, 0, 0))) << "the end follows b only";
  // The record is kept by class. Under the curve class it must hold exactly this line, so moving
  // the followed point has registered its follower.
  EXPECT_EQ(vlt::MovedElements::instance(db).getAllMovedElementsByClass().at(VLT_BECurve::desc()),
            (std::set<AcDbObjectId>{line}));
  move(b, {12, 3, 0});
  EXPECT_TRUE(open<VLT_BECurve>(line)->endPoint().isEqualTo(AcGePoint3d(12, 3, 0)));

  // A notification without bit 2 changes nothing.
  move(a, {5, 5, 0}, 1);
  // Flag 1 lacks bit 2: the point itself is now at (5,5,0), but the start keeps the (1,2,0) from
  // the first move.
  EXPECT_TRUE(open<VLT_BECurve>(line)->startPoint().isEqualTo(AcGePoint3d(1, 2, 0)));
}

TEST_F(GeometryLinkTest, OnAnAxisTheLineTakesThePointsStation) {
  auto* axis = vlt::geom::VLT_GeomAxis::create();
  // The axis is a straight line of 100 along x, so a station can be read directly as an x value.
  axis->setGeomPoints({{AcGePoint3d(0, 0, 0)}, {AcGePoint3d(100, 0, 0)}});
  axis->common().setData("A", 0.0, 100.0, 100.0, AcGeVector3d::kZAxis, 0);
  const AcDbObjectId axisId = add(axis);
  const AcDbObjectId point = addFollowed({20, 0, 0});
  {
    auto p = open<VLT_BEPoint>(point, AcDb::kForWrite);
    // Point and line both have to refer to this axis. The link can then hand on the station and
    // need not use a position in space.
    p->setReferenceMode(VLT_BEPoint::REF_AXIS);
    p->setRefAxis(axisId);
    p->setRefStation(20.0);
  }
  VLT_BECurve* onAxis = curveThrough({{10, 0, 0}, {70, 0, 0}}, false);
  onAxis->setReferenceMode(VLT_BECurve::REF_AXIS);
  onAxis->setRefElement(axisId);
  onAxis->setRefParameters(10.0, 70.0);
  const AcDbObjectId line = add(onAxis);
  // The start of the line is tied, so its first parameter is the one that will follow.
  SLN::addTo(*open<VLT_BECurve>(line, AcDb::kForWrite).object(), SLN::LT_START, point);
  enter(point, line);
  {
    auto p = open<VLT_BEPoint>(point, AcDb::kForWrite);
    // The station changes from 20 to 35 and the container is told by hand. The line's first
    // parameter goes from 10 to 35, not by the same distance of 15 to 25, and the untied second
    // one stays at 70.
    p->setRefStation(35.0);
    Plugin_ConnectedElements::triggerOwnerChanged(*p.object(), 2);
  }
  EXPECT_DOUBLE_EQ(open<VLT_BECurve>(line)->getRefParameter1(), 35.0);
  EXPECT_DOUBLE_EQ(open<VLT_BECurve>(line)->getRefParameter2(), 70.0);
}

TEST_F(GeometryLinkTest, TheTiedEndOffersNoGrip) {
  const AcDbObjectId a = addFollowed({0, 0, 0});
  const AcDbObjectId line = addLine({0, 0, 0}, {10, 0, 0});
  auto l = open<VLT_BECurve>(line, AcDb::kForWrite);
  // The line is not entered in the point's container here: refusing grips depends on the link
  // plug-in alone, not on the followed point knowing the line.
  SLN::addTo(*l.object(), SLN::LT_START, a);
  EXPECT_FALSE(l->filterGrip(AcGePoint3d(0, 0, 0)));
  EXPECT_FALSE(l->filterGrip(AcGePoint3d(0.005, 0, 0))) << "within the point size";
  // The untied end and the middle keep their grips, so a grip is refused for lying at the tied end
  // and not because the line has a link.
  EXPECT_TRUE(l->filterGrip(AcGePoint3d(10, 0, 0)));
  EXPECT_TRUE(l->filterGrip(AcGePoint3d(5, 0, 0)));

  // Without a system no grip at all; a detached link filters nothing.
  VLT_BECurve loose(std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  // (5,0,0) is the middle, which is allowed above for a line with a system. After the link is
  // detached the same grip passes, so the refusal came from the link and not from the curve.
  SLN::addTo(loose, SLN::LT_END, a);
  EXPECT_FALSE(loose.filterGrip(AcGePoint3d(5, 0, 0)));
  loose.detachPlugin(loose.findPlugin<SLN>());
  EXPECT_TRUE(loose.filterGrip(AcGePoint3d(5, 0, 0)));
}

TEST_F(GeometryLinkTest, AFixedLinkKeepsItsOffsetFromItsOwnPointOnly) {
  const AcDbObjectId followed = addFollowed({0, 0, 0});
  const AcDbObjectId other = addFollowed({50, 0, 0});
  auto* p = new VLT_BEPoint(AcGePoint3d(1, 0, 0));
  useSystem(*p);
  SPT::addFixedLinkTo(*p, followed, AcGeVector3d(1, 0, 0));
  // A second fixed link to the same point is dropped as a whole: its offset (0,7,0) neither
  // replaces nor adds to the first one.
  SPT::addFixedLinkTo(*p, followed, AcGeVector3d(0, 7, 0));
  ASSERT_EQ(pluginsOf<SPT>(*p).size(), 1u);
  EXPECT_EQ(pluginsOf<SPT>(*p)[0]->getProperties().get<AcGeVector3d>(GeometryLinkTargetBase::kOffsetProp),
            AcGeVector3d(1, 0, 0))
      << "the first offset stays";
  const AcDbObjectId owner = add(p);
  // The owner is put into both containers although its link names `followed` alone. Both points
  // will therefore notify it, and the link has to compare the id of the point that moved.
  enter(followed, owner);
  enter(other, owner);

  move(followed, {3, 4, 0});
  // The new place is the followed point plus the offset: (3,4,0) + (1,0,0) = (4,4,0).
  EXPECT_TRUE(open<VLT_BEPoint>(owner)->getPosition().isEqualTo(AcGePoint3d(4, 4, 0)));
  // Another point that lists the owner does not move it.
  move(other, {60, 0, 0});
  EXPECT_TRUE(open<VLT_BEPoint>(owner)->getPosition().isEqualTo(AcGePoint3d(4, 4, 0)));

  // Without an offset the owner stays, reported.
  open<VLT_BEPoint>(owner, AcDb::kForWrite)->findPlugin<SPT>()->setProperties().erase(GeometryLinkTargetBase::kOffsetProp);
  // Earlier reports are dropped so that the count and records()[0] below belong to the next move.
  asserts.clear();
  // A missing offset is not read as zero, which would put the owner at (0,0,0); the move is
  // skipped and the owner keeps (4,4,0).
  move(followed, {0, 0, 0});
  EXPECT_TRUE(open<VLT_BEPoint>(owner)->getPosition().isEqualTo(AcGePoint3d(4, 4, 0)));
  ASSERT_EQ(asserts.count("delta"), 1u);
  EXPECT_EQ(asserts.records()[0].message(), "geometry link data invalid");
}

TEST_F(GeometryLinkTest, AFixedLinkDrawsADashDottedRedLineToItsPoint) {
  addSystem();
  const AcDbObjectId followed = addFollowed({0, 0, 0});
  auto* p = new VLT_BEPoint(AcGePoint3d(2, 0, 0));
  useSystem(*p);
  SPT::addFixedLinkTo(*p, followed, AcGeVector3d(2, 0, 0));
  const AcDbObjectId owner = add(p);
  bool found = false;
  // The point draws other things too, so the link is recognised by its shape: a polyline of two
  // points from the followed point (0,0,0) to the owner (2,0,0), in that order. The flag is needed
  // because without a match the checks inside the loop would not run and the test would pass.
  for (const auto& prim : drawn(owner)) {
    if (prim.kind != vlt::display::Kind::kPolyline || prim.points.size() != 2) continue;
    if (!prim.points[0].isEqualTo(AcGePoint3d(0, 0, 0)) || !prim.points[1].isEqualTo(AcGePoint3d(2, 0, 0))) continue;
    found = true;
    EXPECT_EQ(prim.traits.rgb, 0xFF0000u);
    EXPECT_FALSE(prim.traits.linetypeId.isNull());
  }
  EXPECT_TRUE(found);

  // Information: the fixed link's line; a line's link names the point's number.
  EXPECT_NE(infoText(*open<VLT_BEPoint>(owner).object(), false, true).find(L"  linked to SPT\n"), std::wstring::npos);
  // The followed point gets its number here, after the fixed link's text has been checked; the 7
  // in the line's text below is read from this general plug-in.
  makeGeneral(*open<VLT_BEPoint>(followed, AcDb::kForWrite).object(), 7);
  const AcDbObjectId line = addLine({0, 0, 0}, {5, 0, 0});
  SLN::addTo(*open<VLT_BECurve>(line, AcDb::kForWrite).object(), SLN::LT_START, followed);
  EXPECT_NE(infoText(*open<VLT_BECurve>(line).object(), false, true).find(L"  linked to SPT 7\n"), std::wstring::npos);
  // The same line with the first flag true, which asks for the short form: the link's text must be
  // gone entirely.
  EXPECT_EQ(infoText(*open<VLT_BECurve>(line).object(), true, true).find(L"linked"), std::wstring::npos)
      << "not in the short form";
}

TEST_F(GeometryLinkTest, AnErasedLinkTakesItsElementOutOfThePoint) {
  const AcDbObjectId followed = addFollowed({0, 0, 0});
  const AcDbObjectId line = addLine({0, 0, 0}, {5, 0, 0});
  const AcDbObjectId keeps = addLine({0, 0, 0}, {0, 5, 0});
  SLN::addTo(*open<VLT_BECurve>(line, AcDb::kForWrite).object(), SLN::LT_START, followed);
  enter(followed, line);
  // This line has no link plug-in and is merely listed. It shows that one id is taken out and the
  // container is not emptied.
  enter(followed, keeps);
  // The erase trigger is called directly, so what is tested is the link's own reaction to it: it
  // finds the followed point through its stored id and removes its element from that container.
  open<VLT_BECurve>(line, AcDb::kForWrite)->triggerOnErase(true);
  const auto* container = open<VLT_BEPoint>(followed)->findPlugin<Plugin_GeometryLinks>();
  EXPECT_FALSE(container->contains(line));
  EXPECT_TRUE(container->contains(keeps));
  EXPECT_EQ(container->size(), 1u);
}

TEST_F(GeometryLinkTest, RecordsOfTheContainerAndTheLinks) {
  SLN sln;
  // LT_END is chosen because it is stored as 1, the value checked in word 3, and differs from
  // LT_START.
  sln.setLinkType(SLN::LT_END);
  // Words are counted back from the end of the record, so a higher index lies earlier: 6 and 5 are
  // version and end word of the base part; 4, 3 and 2 are the link's own version, type and end
  // word.
  Record r = recordOf(sln);
  // ... 1, magic, 1, type, magic, then the frame's end word.
  EXPECT_EQ(r.word(6), 1u);
  EXPECT_EQ(r.word(5), GeometryLinkTargetBase::kMagic);
  EXPECT_EQ(r.word(4), 1u);
  EXPECT_EQ(r.word(3), 1u);
  EXPECT_EQ(r.word(2), GeometryLinkTargetBase::kMagic);
  SLN back;
  ASSERT_TRUE(read(back, r));
  EXPECT_EQ(back.linkType(), SLN::LT_END);

  // Another word after the base part is reported and read on; after the
  // link's own part it fails the read.
  Record baseWord = r;
  // Each damaged record starts as a copy of the good one with a single word replaced, so the
  // result can be put down to that word.
  baseWord.setWord(5, 0x1234u);
  asserts.clear();
  EXPECT_TRUE(read(back, baseWord));
  EXPECT_EQ(asserts.count("magic == kMagic"), 1u);
  Record ownWord = r;
  // The same kind of damage in the link's own end word fails the read, so the two end words are
  // not treated alike.
  ownWord.setWord(2, 0x1234u);
  EXPECT_FALSE(read(back, ownWord));

  // A newer version of either part is refused after the report.
  for (std::size_t at : {6u, 4u}) {
    Record newer = r;
    newer.setWord(at, 2u);
    asserts.clear();
    SLN refused;
    EXPECT_FALSE(read(refused, newer)) << at;
    EXPECT_EQ(asserts.count("version <= kVersion"), 1u);
  }
  Plugin_GeometryLinks container;
  // The container's own part is just a version and an end word, found at 3 and 2 when counted from
  // the end.
  Record c = recordOf(container);
  EXPECT_EQ(c.word(3), 1u);
  EXPECT_EQ(c.word(2), Plugin_GeometryLinks::kMagic);
  c.setWord(3, 2u);
  Plugin_GeometryLinks refused;
  EXPECT_FALSE(read(refused, c));
}

TEST_F(GeometryLinkTest, LinksAndTheirPropertiesGoThroughEveryPath) {
  InstalledProtExts editor;
  {
    vlt::kit::testing::PluginCase<SLN, VLT_BECurve> c;
    c.make = [](AcDbDatabase&) {
      auto link = std::make_shared<SLN>();
      link->setLinkType(SLN::LT_END);
      return link;
    };
    c.makeElement = [] { return new VLT_BECurve(std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0))); };
    c.expectEqual = [](const SLN& want, const SLN& got) { EXPECT_EQ(got.linkType(), want.linkType()); };
    // This comparison is left empty on purpose of the case: the link is made without a followed
    // element, so it holds no id that could be compared.
    c.expectKeysEqual = [](const SLN&, const SLN&) {};
    vlt::elem::testing::expectPluginRoundTrips(c);
  }
  {
    vlt::kit::testing::PluginCase<SPT, VLT_BEPoint> c;
    c.make = [](AcDbDatabase&) { return std::make_shared<SPT>(); };
    c.makeElement = [] { return new VLT_BEPoint(AcGePoint3d(1, 2, 0)); };
    c.expectEqual = [](const SPT& want, const SPT& got) { EXPECT_EQ(got.linkType(), want.linkType()); };
    c.expectKeysEqual = [](const SPT&, const SPT&) {};
    vlt::elem::testing::expectPluginRoundTrips(c);
  }
  {
    vlt::kit::testing::PluginCase<Plugin_GeometryLinks, VLT_BEPoint> c;
    // An id is valid only in its own drawing, so one line is kept for each drawing the factory is
    // called with, and a repeated call for the same drawing reuses it. The map is shared through a
    // pointer because the lambda is copied into the case and its captures are constant.
    auto lines = std::make_shared<std::map<AcDbDatabase*, AcDbObjectId>>();
    c.make = [lines](AcDbDatabase& drawing) {
      // The reference points into the map: a first call finds a null id there, and assigning to it
      // stores the new line for later calls.
      AcDbObjectId& line = (*lines)[&drawing];
      if (line.isNull()) line = vlt::host::testing::addEntity(drawing, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)));
      auto container = std::make_shared<Plugin_GeometryLinks>();
      container->add(line);
      return container;
    };
    c.makeElement = [] { return new VLT_BEPoint(AcGePoint3d(1, 2, 0)); };
    c.expectEqual = [](const Plugin_GeometryLinks& want, const Plugin_GeometryLinks& got) {
      ASSERT_EQ(got.size(), want.size());
      // The ids of two drawings cannot be compared with each other, but the handle stays with the
      // object when it is filed. The size check comes first, so begin() is not used on a list of
      // another length.
      EXPECT_EQ(got.begin()->handle(), want.begin()->handle());
    };
    c.expectKeysEqual = [](const Plugin_GeometryLinks&, const Plugin_GeometryLinks&) {};
    vlt::elem::testing::expectPluginRoundTrips(c);
  }

  // The followed id and the offset come back with the element, in both formats.
  const AcDbObjectId followed = addFollowed({0, 0, 0});
  auto* p = new VLT_BEPoint(AcGePoint3d(1, 1, 0));
  // The links in the cases above carry no followed id and no offset. This part files a complete
  // tie, both points, the link and the container entry, through a whole drawing.
  SPT::addFixedLinkTo(*p, followed, AcGeVector3d(1, 1, 0));
  const AcDbObjectId owner = add(p);
  enter(followed, owner);
  for (auto format : {vlt::host::testing::Format::kBinary, vlt::host::testing::Format::kDxf}) {
    SCOPED_TRACE(static_cast<int>(format));
    auto back = reopened(format);
    // The element stays open through this variable while its link plug-in is examined.
    auto read = open<VLT_BEPoint>(idIn(*back, owner));
    const auto* link = read->findPlugin<SPT>();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->getProperties().get<AcDbObjectId>(GeometryLinkTargetBase::kLinkedElementProp),
              idIn(*back, followed));
    EXPECT_EQ(link->getProperties().get<AcGeVector3d>(GeometryLinkTargetBase::kOffsetProp), AcGeVector3d(1, 1, 0));
    // Ids from the original drawing name nothing in the reopened one, so both are translated with
    // idIn. This is the other half of the tie: the followed point must still list its owner, or
    // later moves would not reach it.
    EXPECT_TRUE(open<VLT_BEPoint>(idIn(*back, followed))->findPlugin<Plugin_GeometryLinks>()->contains(idIn(*back, owner)));
  }
}

}  // namespace
}  // namespace vlt::be::test
