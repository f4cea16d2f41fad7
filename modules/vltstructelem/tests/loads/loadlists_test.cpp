// The element load lists: the first format's ids (null ones skipped) handed
// over once, the update of the listed loads on an owner change by its
// flags, the text stack of the area loads bound to an area, the export of
// the listed loads under the prefix of the first free load's kind, and the
// load records of load plug-ins both ways.
#include "loads/loads_fixture.h"

#include "vltdocument/keyvaluestorage.h"
#include "vltdocument/plugin_connectedelements.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/loads/freeareaload.h"
#include "vltstructelem/loads/freelineload.h"
#include "vltstructelem/loads/freepointload.h"
#include "vltstructelem/loads/freevolumeload.h"
#include "vltstructelem/loads/loaddata.h"
#include "vltstructelem/plugins/elementloads.h"

#include "db/dbmain.h"

#include <boost/any.hpp>

#include <algorithm>
#include <vector>

#include <stdexcept>

namespace vlt::be::test {
namespace {

using vlt::elem::FreeAreaLoad;
using vlt::elem::FreeLineLoad;
using vlt::elem::FreePointLoad;
using vlt::elem::FreeVolumeLoad;
using vlt::elem::GenericLoad;
using vlt::elem::LoadData;

// Load entities are built here the way the lists meet them: an owner element carrying a load
// plug-in, which may be bound to another element by id. The lists hold the ids of the owners, not
// of the plug-ins.
class LoadListTest : public LoadTest {
 protected:
  // A structural point carrying a load of class L bound to `element`.
  template <class L>
  AcDbObjectId addPointLoad(const AcDbObjectId& element, double value = 2.0) {
    auto* owner = new VLT_BEPoint();
    useSystem(*owner);
    auto load = std::make_shared<L>();
    owner->addPlugin(load);
    GenericLoad::VertexList vertices(1);
    vertices[0].value = value;
    load->setVertices(vertices);
    // A null id leaves the load unbound, since setElement is then not called at all; the export
    // test uses this for its first load.
    if (!element.isNull()) load->setElement(element);
    return add(owner);
  }
  AcDbObjectId addAreaLoad(const AcDbObjectId& area) {
    // A closed square with sides of 10, and as many load vertices as corners.
    auto* owner = curveThrough({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);
    useSystem(*owner);
    auto load = std::make_shared<FreeAreaLoad>();
    owner->addPlugin(load);
    load->setVertices(GenericLoad::VertexList(4));
    load->setElement(area);
    return add(owner);
  }
  template <class E>
  static BEPlugin_ElementLoads2& listOf(E& element) {
    // Gives the element's own list, adding one if it has none. The second lookup returns the
    // plug-in as the element holds it. Adding changes the element, so callers open it for writing.
    if (auto* list = element.template findPlugin<BEPlugin_ElementLoads2>()) return *list;
    element.addPlugin(std::make_shared<BEPlugin_ElementLoads2>());
    return *element.template findPlugin<BEPlugin_ElementLoads2>();
  }
};

TEST_F(LoadListTest, TheFirstFormatSkipsNullIdsAndHandsItsIdsOverOnce) {
  const AcDbObjectId a = add(new VLT_BEPoint());
  const AcDbObjectId b = add(new VLT_BEPoint());
  auto record = vlt::be::test::recordOf(db, [&](BinaryDwgFiler& out) {
    // The count covers the null id too: three entries are written, and two ids remain after
    // reading.
    out.writeUInt32(3);
    out.writeHardPointerId(AcDbHardPointerId(a));
    out.writeHardPointerId(AcDbHardPointerId(AcDbObjectId::kNull));
    out.writeHardPointerId(AcDbHardPointerId(b));
  });
  BEPlugin_ElementLoads1 first;
  ASSERT_EQ(first._read(record.get()), Acad::eOk);
  EXPECT_EQ(first.ids().size(), 2u);
  BEPlugin_ElementLoads2 second;
  // One id is already in the second list, so taking over both ids must end at two, not three.
  second.add(a);
  second.takeFrom(first);
  EXPECT_EQ(second.size(), 2u);
}

TEST_F(LoadListTest, AnOwnerChangeWithBit0Or1RebuildsTheListedLoads) {
  // The listing point and the load know each other only through the list: the load is not bound to
  // this point. A rebuild can therefore come only from the list's own handling of the owner
  // change.
  const AcDbObjectId listing = add(new VLT_BEPoint());
  // A free load rebuilt takes its own point's position.
  auto* owner = new VLT_BEPoint();
  owner->setPosition(AcGePoint3d(5, 5, 0));
  auto load = std::make_shared<FreePointLoad>();
  owner->addPlugin(load);
  load->setVertices(GenericLoad::VertexList(1));
  const AcDbObjectId loadId = add(owner);
  {
    auto open = this->open<VLT_BEPoint>(listing, AcDb::kForWrite);
    listOf(*open.object()).add(loadId);
  }
  const auto vertexOf = [&] {
    auto load = this->open<VLT_BEPoint>(loadId);
    return load->findPlugin<FreePointLoad>()->getVertices()[0].pt;
  };
  // Flag 4 has neither of the two low bits and must leave the vertex at the origin; 1 and 2 each
  // have one of them and must move it to (5, 5, 0).
  for (const auto& [flags, moved] : {std::pair{4u, false}, std::pair{1u, true}, std::pair{2u, true}}) {
    {
      auto load = this->open<VLT_BEPoint>(loadId, AcDb::kForWrite);
      GenericLoad::VertexList vertices = load->findPlugin<FreePointLoad>()->getVertices();
      // Put back to the origin in each round, or the position reached with flag 1 would still be
      // there and make flag 2 pass without a rebuild. The block also closes the load before the
      // trigger, which has to open it itself.
      vertices[0].pt = AcGePoint3d::kOrigin;
      load->findPlugin<FreePointLoad>()->setVertices(vertices);
    }
    {
      auto open = this->open<VLT_BEPoint>(listing, AcDb::kForWrite);
      vlt::elem::Plugin_ConnectedElements::triggerOwnerChanged(*open.object(), flags);
    }
    EXPECT_EQ(vertexOf().isEqualTo(AcGePoint3d(5, 5, 0)), moved) << flags;
  }
}

TEST_F(LoadListTest, TheAreaLoadsBoundToAnAreaStackTheirTextLines) {
  settings().setSwitch(115, 1);
  settings().setSize(4, 1.0);
  VLT_BEArea* area = squareArea();
  useSystem(*area);
  const AcDbObjectId areaId = add(area);
  const AcDbObjectId a = addAreaLoad(areaId);
  // This load is in the list but bound to another square. It must get no text place and must not
  // be queued, so being listed is not enough.
  const AcDbObjectId other = addAreaLoad(add(squareArea()));
  const AcDbObjectId b = addAreaLoad(areaId);
  {
    auto open = this->open<VLT_BEArea>(areaId, AcDb::kForWrite);
    for (const AcDbObjectId& id : {a, other, b}) listOf(*open.object()).add(id);
  }
  // Empties the queue of whatever the setup left in it, so that the ids taken after drawing come
  // from the drawing alone.
  vlt::db::takeRegenQueue(*db);
  drawn(areaId);
  // The loads are not changed while the area draws: their new places are
  // display data, and they are drawn anew at the next regeneration.
  std::vector<AcDbObjectId> queued = vlt::db::takeRegenQueue(*db);
  // Both sides are sorted because the order in which loads are queued is not what is tested here.
  std::sort(queued.begin(), queued.end());
  std::vector<AcDbObjectId> bound{a, b};
  std::sort(bound.begin(), bound.end());
  EXPECT_EQ(queued, bound);
  const auto placeOf = [&](const AcDbObjectId& id) {
    auto load = this->open<VLT_BECurve>(id);
    return load->findPlugin<FreeAreaLoad>()->getDrawAsTextData();
  };
  const auto first = placeOf(a);
  const auto second = placeOf(b);
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(placeOf(other));
  EXPECT_EQ(first->textSize, 0.5);
  // The set is ordered by id: the earlier id takes the first line, the
  // next one a line (0.75 s) further along y.
  const AcGeVector3d step = (a < b ? second->position - first->position : first->position - second->position);
  EXPECT_NEAR(step.length(), 0.75, 1e-9);
  // Drawn again, nothing changes and nothing is queued.
  drawn(areaId);
  EXPECT_TRUE(placeOf(a)->position.isEqualTo(first->position));
  EXPECT_TRUE(vlt::db::takeRegenQueue(*db).empty());
}

TEST_F(LoadListTest, TheExportTakesThePrefixOfTheFirstFreeLoadsKind) {
  const AcDbObjectId host = add(new VLT_BEPoint());
  // The list is saved on its own, without an element to own it, so the keys depend on nothing but
  // the loads whose ids it is given.
  const auto exported = [&](std::initializer_list<AcDbObjectId> ids) {
    BEPlugin_ElementLoads2 list;
    for (const AcDbObjectId& id : ids) list.add(id);
    vlt::KeyValueStorage storage;
    static_cast<const vlt::elem::ElementBase::IPlugin&>(list).save(storage);
    return storage;
  };
  // Braced elements are evaluated from left to right, so the load with 1.5 is created first, gets
  // the earlier id and is exported at index 0. It is bound to no element and still counts.
  const vlt::KeyValueStorage points =
      exported({addPointLoad<FreePointLoad>(AcDbObjectId::kNull, 1.5), addPointLoad<FreePointLoad>(host, 2.5)});
  EXPECT_EQ(boost::any_cast<int>(points.get("spt/loads/size")), 2);
  EXPECT_EQ(boost::any_cast<LoadData>(points.get("spt/loads/0")).value1, 1.5);
  EXPECT_FALSE(boost::any_cast<LoadData>(points.get("spt/loads/1")).distribution);

  // The volume load comes first in the list, yet the prefix is sar; both loads are counted under
  // it.
  const vlt::KeyValueStorage mixed = exported({addPointLoad<FreeVolumeLoad>(host), addAreaLoad(host)});
  EXPECT_EQ(boost::any_cast<int>(mixed.get("sar/loads/size")), 2);

  // The host point carries no load plug-in. The size is still written, as 0, but without a kind
  // prefix and with no entries.
  const vlt::KeyValueStorage none = exported({host});
  EXPECT_EQ(boost::any_cast<int>(none.get("loads/size")), 0);
  EXPECT_FALSE(none.contains("loads/0"));
}

TEST_F(LoadListTest, LoadRecordsBothWays) {
  auto* owner = curveThrough({{0, 0, 0}, {8, 0, 0}}, false);
  auto line = std::make_shared<FreeLineLoad>();
  owner->addPlugin(line);
  line->setLineLoadDistribution(FreeLineLoad::LLD_LINEAR);
  GenericLoad::VertexList vertices(2);
  // The vertices are given as fractions of the line, not as points: on a length of 8, s = 0.25
  // lies at x = 2 and s = 0.75 at x = 6.
  vertices[0].posSource = vertices[1].posSource = vlt::elem::LoadVertex::PS_PARAM;
  vertices[0].param = {0, 0.25, 0};
  vertices[1].param = {0, 0.75, 0};
  vertices[0].value = 3.0;
  vertices[1].value = 4.0;
  line->setVertices(vertices);
  line->setProperties().set(30001u, std::wstring(L"Q1"));
  LoadData data;
  vlt::elem::loadPluginToLoadData(*line, data);
  EXPECT_EQ(data.name, L"Q1");
  EXPECT_EQ(data.distribution, 1);
  EXPECT_EQ(data.distributionCurve, 1);
  ASSERT_TRUE(data.geometryParameters);
  EXPECT_EQ(data.geometryParameters->p2.s, 0.75);
  EXPECT_EQ(data.value2, 4.0);

  data.value1 = 5.0;
  data.geometryParameters->p1.s = 0.5;
  // An empty name in the record removes property 30001 from the load; it is not stored as an empty
  // text.
  data.name.clear();
  vlt::elem::loadData2LoadPlugin(data, *line);
  EXPECT_EQ(line->getVertices()[0].value, 5.0);
  EXPECT_EQ(line->getVertices()[0].param.s, 0.5);
  // Writing the record back also renews the point from the changed fraction: 0.5 of the length 8
  // is x = 4.
  EXPECT_TRUE(line->getVertices()[0].pt.isEqualTo(AcGePoint3d(4, 0, 0)));
  EXPECT_FALSE(line->getProperties().contains(30001u));

  FreePointLoad point;
  point.setVertices(GenericLoad::VertexList(1));
  LoadData single;
  vlt::elem::loadPluginToLoadData(point, single);
  // With a single vertex there is nothing to distribute, so distribution and second value stay
  // unset and are not filled with zeros.
  EXPECT_FALSE(single.distribution);
  EXPECT_FALSE(single.value2);
  // A record naming a second value for a load of one vertex.
  single.value2 = 1.0;
  EXPECT_THROW(vlt::elem::loadData2LoadPlugin(single, point), std::out_of_range);
  FreePointLoad empty;
  // Without any vertex even the first value can't be read, so the export throws as well and does
  // not return an empty record.
  EXPECT_THROW(vlt::elem::loadPluginToLoadData(empty, single), std::out_of_range);
  // The curve was never added to a database, so the test still owns it. It is deleted last because
  // the load works out its points from this curve.
  delete owner;
}

}  // namespace
}  // namespace vlt::be::test
