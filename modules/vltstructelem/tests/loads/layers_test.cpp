// The element, load and symbol layers: names by class and plug-in (exact
// class tests), the group rules, user layers kept, the module's own names,
// the load letters and load-case parts, the callback and a name no layer
// can carry.
#include "fixture.h"
#include "plugins/plugin_fixture.h"

#include "acad/resbuf.h"
#include "db/dbdatabase.h"
#include "db/dbentity.h"
#include "db/dbsymtb.h"
#include "vltstructelem/bearea.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/layers.h"
#include "vltstructelem/loads/freeareaload.h"
#include "vltstructelem/loads/freevolumeload.h"
#include "vltstructelem/plugins/constraintlink.h"
#include "vltstructelem/plugins/general.h"
#include "vltstructelem/plugins/structuralareadata.h"

#include <memory>
#include <vector>

namespace vlt::be::test {
namespace {

using vlt::CreateOrUpdateLayer;

// The callback installed here takes the place of the application's layer creation: it notes the
// request and then creates the layer in the test database, so the id it returns is one an entity
// can really be put on. Tests can therefore check both what was asked for and where the entity
// ended up.
class LayerTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    CreateOrUpdateLayer::setCallback([this](const std::wstring& name, const vlt::ColourRGBA& colour,
                                            CreateOrUpdateLayer::UpdateMode mode) {
      requests.push_back({name, colour, mode});
      return makeLayer(name);
    });
  }
  void TearDown() override {
    // The callback is static and its lambda holds this fixture's pointer, so it is cleared before
    // the base class tears down. Left in place, it would be called by a later test with a dead
    // object.
    CreateOrUpdateLayer::setCallback({});
    PluginTest::TearDown();
  }

  // Looks the name up first, so a second request for the same layer gives back the existing id and
  // adds no duplicate record. A null id comes back when the layer table can't be opened for
  // writing.
  AcDbObjectId makeLayer(const std::wstring& name) {
    AcDbObjectId id = vlt::be::getLayerIdFromName(db, name);
    if (!id.isNull()) return id;
    AcDbLayerTable* table = nullptr;
    if (db->getSymbolTable(table, AcDb::kForWrite) != Acad::eOk) return AcDbObjectId::kNull;
    auto* record = new AcDbLayerTableRecord();
    record->setName(name.c_str());
    table->add(id, record);
    // Once added, the record belongs to the database and is closed, not deleted. The table is
    // closed too, because it is open for writing and a later open of it would otherwise be
    // refused.
    record->close();
    table->close();
    return id;
  }
  static std::wstring layerOf(const AcDbEntity& entity) {
    // The entity hands out a copy of the name that the caller has to free, so the text is copied
    // into a string before the buffer is released.
    ACHAR* name = entity.layer();
    std::wstring text = name != nullptr ? std::wstring(name) : std::wstring();
    acutDelBuffer(name);
    return text;
  }
  template <class E>
  E* placed(E* element, const wchar_t* store = L"BRIDGE") {
    // The store name is what the expected layer names end in: BRIDGE gives X___ISPT_BRIDGE for a
    // point.
    element->setNodDatabaseId(addSystem(), store);
    return element;
  }

  struct Request {
    std::wstring name;
    vlt::ColourRGBA colour;
    CreateOrUpdateLayer::UpdateMode mode;
  };
  std::vector<Request> requests;
};

TEST_F(LayerTest, ElementLayersByClassPlugInAndGroup) {
  // Set before any layer is asked for; the last block of the test reads this colour back from the
  // request made for a point.
  settings().setColour(101, vlt::ColourRGBA(0.1, 0.2, 0.3));
  struct Case {
    const char* what;
    std::function<AcDbEntity*()> make;
    const wchar_t* layer;
  };
  // The group is stored as property 30003. With boost::none the property is never set, which is a
  // different input from a group that is out of range.
  const auto point = [this](boost::optional<unsigned> group) {
    auto* p = placed(new VLT_BEPoint());
    if (group) p->setProperties().set(30003u, *group);
    return p;
  };
  const auto line = [this](bool general, bool constraint) {
    auto* l = placed(new VLT_BECurve());
    // The link is added before the general plug-in, and the expected name of the line with both is
    // still X009ISEG_BRIDGE. The general plug-in thus decides the letters ISEG over ICON, while
    // the group 9 is still taken from the link.
    if (constraint) {
      auto link = std::make_shared<BEPlugin_ConstraintLink>();
      l->addPlugin(link);
      link->getConstraintInfo().group = 9;
    }
    if (general) l->addPlugin(std::make_shared<BEPlugin_General>());
    return l;
  };
  // A group takes three characters: 12 is padded to 012, no group gives three underscores, and
  // 1000, which needs four digits, gives the underscores as well. An element without a plug-in
  // that tells its kind gets IXXX.
  const std::vector<Case> cases = {
      {"point of group 12", [&] { return point(12u); }, L"X012ISPT_BRIDGE"},
      {"point without group", [&] { return point(boost::none); }, L"X___ISPT_BRIDGE"},
      {"point of group 1000", [&] { return point(1000u); }, L"X___ISPT_BRIDGE"},
      {"line with a general plug-in and a constraint link of group 9", [&] { return line(true, true); },
       L"X009ISEG_BRIDGE"},
      {"constraint line of group 9", [&] { return line(false, true); }, L"X009ICON_BRIDGE"},
      {"bare line", [&] { return line(false, false); }, L"X___IXXX_BRIDGE"},
      {"area with area data", [&] {
         auto* a = placed(new VLT_BEArea());
         a->addPlugin(std::make_shared<BEPlugin_StructuralAreaData>());
         return a;
       }, L"X___ISAR_BRIDGE"},
      {"bare area", [&] { return placed(new VLT_BEArea()); }, L"X___IXXX_BRIDGE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbEntity* entity = c.make();
    const AcDbObjectId id = add(entity);
    auto open = this->open<AcDbEntity>(id, AcDb::kForWrite);
    // Cleared after the entity is added, so that the count of one below covers the call under test
    // and nothing from the setup.
    requests.clear();
    setElementLayer(*dynamic_cast<BEBase*>(open.object()), CreateOrUpdateLayer::kUpdate, false);
    EXPECT_EQ(layerOf(*open.object()), c.layer);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].name, c.layer);
    EXPECT_EQ(requests[0].mode, CreateOrUpdateLayer::kUpdate);
  }
  // The point's colour is setting 101.
  const AcDbObjectId id = add(point(3u));
  auto open = this->open<AcDbEntity>(id, AcDb::kForWrite);
  requests.clear();
  setElementLayer(*dynamic_cast<BEBase*>(open.object()), CreateOrUpdateLayer::kUpdate, false);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].colour, vlt::ColourRGBA(0.1, 0.2, 0.3));
}

TEST_F(LayerTest, AUserLayerStaysUnlessForced) {
  struct Case {
    const wchar_t* layer;
    bool moved;
  };
  // Layer 0 counts as no choice by the user, and X___ISEG_BRIDGE as a name the module gave, so
  // both are replaced, the latter even though ISEG is not the point's own code. X12ISEG_BRIDGE has
  // two characters where the group needs three and is kept like Walls; so is the name ending in
  // _Walls.
  for (const Case& c : {Case{L"Walls", false}, Case{L"0", true}, Case{L"X___ISEG_BRIDGE", true},
                        Case{L"X12ISEG_BRIDGE", false}, Case{L"X___ISEG_Walls", false}}) {
    SCOPED_TRACE(std::string(c.layer, c.layer + std::wcslen(c.layer)));
    // An entity can be set to a layer by name only if the layer table has it, so it is created
    // first.
    makeLayer(c.layer);
    auto open = this->open<AcDbEntity>(add(placed(new VLT_BEPoint())), AcDb::kForWrite);
    ASSERT_EQ(open->setLayer(c.layer), Acad::eOk);
    setElementLayer(*dynamic_cast<BEBase*>(open.object()), CreateOrUpdateLayer::kUpdate, false);
    EXPECT_EQ(layerOf(*open.object()), c.moved ? L"X___ISPT_BRIDGE" : std::wstring(c.layer));
    // The same entity again, now forced: it moves even from the layers that the call before left
    // alone.
    setElementLayer(*dynamic_cast<BEBase*>(open.object()), CreateOrUpdateLayer::kUpdate, true);
    EXPECT_EQ(layerOf(*open.object()), L"X___ISPT_BRIDGE");
  }
  // The name has to begin with X and to have some text after the last underscore; an empty store
  // part is refused.
  EXPECT_TRUE(isElementLayerName(L"X007ISPT_M"));
  EXPECT_FALSE(isElementLayerName(L"X007ISPT_"));
  EXPECT_FALSE(isElementLayerName(L"Y007ISPT_M"));
}

TEST_F(LayerTest, LoadLayersByLetterAndLoadCases) {
  struct Case {
    const char* what;
    std::set<unsigned int> cases;
    bool volume;
    const wchar_t* layer;
  };
  // One load case is padded to six digits, so 3 gives B000003, while 1234567 keeps its seven
  // digits uncut. Several load cases give three underscores, followed by the separator before M.
  // The letter is B for the area load and V for the volume load.
  for (const Case& c : {Case{"area load of load case 3", {3}, false, L"X___B000003_M"},
                        Case{"area load of load cases 3 and 4", {3, 4}, false, L"X___B____M"},
                        Case{"volume load of several load cases", {1, 2}, true, L"X___V____M"},
                        Case{"volume load of load case 1234567", {1234567}, true, L"X___V1234567_M"}}) {
    SCOPED_TRACE(c.what);
    auto* owner = placed(new VLT_BECurve(), L"M");
    std::shared_ptr<vlt::elem::GenericLoad> load;
    if (c.volume) {
      load = std::make_shared<vlt::elem::FreeVolumeLoad>();
    } else {
      load = std::make_shared<vlt::elem::FreeAreaLoad>();
    }
    owner->addPlugin(load);
    load->setLoadCases(c.cases);
    auto open = this->open<AcDbEntity>(add(owner), AcDb::kForWrite);
    setLoadLayer(*open.object(), CreateOrUpdateLayer::kUpdate);
    EXPECT_EQ(layerOf(*open.object()), c.layer);
  }
  // Without a load plug-in, or with the letter 0, nothing is asked for.
  auto open = this->open<AcDbEntity>(add(placed(new VLT_BEPoint())), AcDb::kForWrite);
  requests.clear();
  // The two refused calls are told apart by their asserts, which the test records under the text
  // of the failed expression; older entries would spoil the counts.
  asserts.clear();
  setLoadLayer(*open.object(), CreateOrUpdateLayer::kUpdate);
  setLoadLayer(*open.object(), 0, CreateOrUpdateLayer::kUpdate);
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(asserts.count("0"), 1u);
  EXPECT_EQ(asserts.count("letter != 0"), 1u);
}

TEST_F(LayerTest, SymbolLayerNames) {
  std::wstring name;
  // Three digits are a minimum here, not a limit: 5 becomes 005, but 1234 is written in full. This
  // differs from the element layers above, where group 1000 falls back to underscores.
  createLayerNameForConstraint(5, L"M", name);
  EXPECT_EQ(name, L"X005ICON_M");
  createLayerNameForConstraint(1234, L"M", name);
  EXPECT_EQ(name, L"X1234ICON_M");
  createLayerNameForSpring(12, L"BRIDGE", name);
  EXPECT_EQ(name, L"X012ISPR_BRIDGE");
}

TEST_F(LayerTest, WithoutACallbackNothingIsCreated) {
  // Undoes what SetUp installed. Without a callback the request gives a null id, no layer is added
  // to the table, and the entity must stay on layer 0 and not be given the null id.
  CreateOrUpdateLayer::setCallback({});
  EXPECT_TRUE(CreateOrUpdateLayer::layer(L"X___ISPT_M", vlt::ColourRGBA(), CreateOrUpdateLayer::kUpdate).isNull());
  auto open = this->open<AcDbEntity>(add(placed(new VLT_BEPoint())), AcDb::kForWrite);
  setElementLayer(*dynamic_cast<BEBase*>(open.object()), CreateOrUpdateLayer::kUpdate, false);
  EXPECT_TRUE(getLayerIdFromName(db, L"X___ISPT_BRIDGE").isNull());
  EXPECT_EQ(layerOf(*open.object()), L"0");
}

TEST_F(LayerTest, AStoreNameNoLayerCanCarryLeavesTheEntityWhereItIs) {
  // A slash is not allowed in a symbol name, so the name built from this store fails the validity
  // check. That check comes before the callback, which is why no request is recorded.
  auto open = this->open<AcDbEntity>(add(placed(new VLT_BEPoint(), L"A/B")), AcDb::kForWrite);
  asserts.clear();
  setElementLayer(*dynamic_cast<BEBase*>(open.object()), CreateOrUpdateLayer::kUpdate, false);
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(layerOf(*open.object()), L"0");
  EXPECT_EQ(asserts.count("acdbSNValid(name.c_str(), false) == Acad::eOk"), 1u);
}

}  // namespace
}  // namespace vlt::be::test
