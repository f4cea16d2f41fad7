// The module's plug-in table: the ids in their rows, and each entered id
// creating a new plug-in of its class through the document layer's registry.
#include "entry/plugins.h"
#include "fixture.h"

#include "vltdocument/pluginregistry.h"
#include "vltstructelem/loads/freeareaload.h"
#include "vltstructelem/loads/freelineload.h"
#include "vltstructelem/loads/freepointload.h"
#include "vltstructelem/loads/freevolumeload.h"
#include "vltstructelem/loads/legacyloads.h"
#include "vltstructelem/loads/movingload.h"
#include "vltstructelem/plugins/areaedgedata.h"
#include "vltstructelem/plugins/areaedgeproperties.h"
#include "vltstructelem/plugins/attributeareadata.h"
#include "vltstructelem/plugins/beam.h"
#include "vltstructelem/plugins/columnhead.h"
#include "vltstructelem/plugins/constraintdata.h"
#include "vltstructelem/plugins/constraintlink.h"
#include "vltstructelem/plugins/elasticlink.h"
#include "vltstructelem/plugins/elementlinksource.h"
#include "vltstructelem/plugins/elementloads.h"
#include "vltstructelem/plugins/elementtoelementlink.h"
#include "vltstructelem/plugins/general.h"
#include "vltstructelem/plugins/geometrylinks.h"
#include "vltstructelem/plugins/interfaceelement.h"
#include "vltstructelem/plugins/openingdata.h"
#include "vltstructelem/plugins/pointdata.h"
#include "vltstructelem/plugins/referencetoaxis.h"
#include "vltstructelem/plugins/structuralareadata.h"
#include "vltstructelem/plugins/supportline.h"
#include "vltstructelem/plugins/supportpoint.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

namespace vlt::be::test {
namespace {

using Plugin = vlt::elem::ElementBase::PluginPtr;
using IsOfClass = std::function<bool(const Plugin&)>;

// Exactly of class T (the elastic link is an element-to-element link too).
template <class T>
IsOfClass of() {
  // Returns a test that can be stored in the table below without naming T in its type, so plug-ins
  // of unrelated classes share one map.
  return [](const Plugin& p) {
    // A null pointer counts as the wrong class; it has to be caught before the dereference that
    // follows.
    if (p == nullptr) return false;
    const auto& plugin = *p;
    // Applied to a reference to a polymorphic object, typeid gives the class the object was
    // created as. A dynamic_cast would also accept derived classes, so an elastic link entered
    // under "vlt.se.element_to_element.0" would pass unnoticed.
    return typeid(plugin) == typeid(T);
  };
}

// The class of each id entered so far.
const std::map<std::string, IsOfClass>& classes() {
  // Built on the first call and kept for the rest of the run, so the reference returned stays
  // valid. The map sorts by id, so the order written here carries no meaning; the rows are checked
  // against kIds instead. An id given twice would keep one entry without any message, so each must
  // appear once.
  static const std::map<std::string, IsOfClass> table{
      {"vlt.load.freeareaload.1", of<vlt::elem::FreeAreaLoad>()},
      {"vlt.se.line.beam", of<BEPlugin_Beam>()},
      {"vlt.se.constraint_element.1", of<BEPlugin_ConstraintLink>()},
      {"vlt.se.constraints.1", of<deprecated::BEPlugin_ConstraintData>()},
      {"vlt.se.loads.1", of<BEPlugin_ElementLoads1>()},
      {"vlt.se.loads.2", of<BEPlugin_ElementLoads2>()},
      {"vlt.se.general", of<BEPlugin_General>()},
      {"vlt.geometry_links.1", of<Plugin_GeometryLinks>()},
      {"vlt.geometry_link.sln_on_spt.1", of<GeometryLink_SLN_on_SPT>()},
      {"vlt.geometry_link.spt_on_spt.1", of<GeometryLink_SPT_on_SPT>()},
      {"vlt.se.interface_element", of<BEPlugin_InterfaceElement>()},
      {"vlt.load.freelineload.1", of<vlt::elem::FreeLineLoad>()},
      {"vlt.se.elementlinksource.1", of<BEPlugin_ElementLinkSource>()},
      {"vlt.se.element_to_element.0", of<BEPlugin_ElementToElementLink>()},
      {"vlt.se.element_to_element.1", of<BEPlugin_ElasticLink>()},
      {"vlt.se.movingloadsource.1", of<vlt::BEPlugin_MovingLoadSource>()},
      {"vlt.se.movingload.1", of<vlt::BEPlugin_MovingLoad>()},
      {"vlt.load.freepointload.1", of<vlt::elem::FreePointLoad>()},
      {"referencetoaxis.1", of<vlt::Plugin_ReferenceToAxis>()},
      {"vlt.load.se_line_load.1", of<vlt::be::legacy::SELineLoad>()},
      {"vlt.se.line.support", of<BEPlugin_SupportLine>()},
      {"vlt.se.point.support", of<BEPlugin_SupportPoint>()},
      {"vlt.load.freevolumeload.1", of<vlt::elem::FreeVolumeLoad>()},
      {"vlt.se.area.make_planar", of<BEPlugin_MakePlanar>()},
      {"vlt.se.area.data", of<BEPlugin_StructuralAreaData>()},
      {"vlt.se.opening.data", of<BEPlugin_StructuralOpeningData>()},
      {"vlt.se.attribute_area.data", of<BEPlugin_AttributeAreaData>()},
      {"vlt.load.se_area_load.1", of<vlt::be::legacy::SEAreaLoad>()},
      {"vlt.se.area.edgeprops.1", of<BEPlugin_AreaEdgeProperties>()},
      {"vlt.structuralarea.edgedata.1", of<BEPlugin_AreaEdgeData>()},
      {"vlt.se.point.column_head", of<BEPlugin_ColumnHead>()},
      {"vlt.se.point.data.1", of<BEPlugin_PointData>()},
      {"vlt.load.se_point_load.1", of<vlt::be::legacy::SEPointLoad>()},
  };
  return table;
}

class PluginTableTest : public StructElemTest {};

TEST_F(PluginTableTest, HoldsTheThirtyThreeIdsInTheirRows) {
  // The order is what is tested here: an id's place in this list gives its row. Inserting an id in
  // the middle moves the rows of all ids behind it, and a new one at the end changes the count in
  // the test's name.
  static const char* const kIds[] = {
      "vlt.load.freeareaload.1",       "vlt.se.line.beam",
      "vlt.se.constraint_element.1",   "vlt.se.constraints.1",
      "vlt.se.loads.1",                "vlt.se.loads.2",
      "vlt.se.general",                "vlt.geometry_links.1",
      "vlt.geometry_link.sln_on_spt.1", "vlt.geometry_link.spt_on_spt.1",
      "vlt.se.interface_element",      "vlt.load.freelineload.1",
      "vlt.se.elementlinksource.1",    "vlt.se.element_to_element.0",
      "vlt.se.element_to_element.1",   "vlt.se.movingloadsource.1",
      "vlt.se.movingload.1",           "vlt.load.freepointload.1",
      "referencetoaxis.1",             "vlt.load.se_line_load.1",
      "vlt.se.line.support",           "vlt.se.point.support",
      "vlt.load.freevolumeload.1",     "vlt.se.area.make_planar",
      "vlt.se.area.data",              "vlt.se.opening.data",
      "vlt.se.attribute_area.data",    "vlt.load.se_area_load.1",
      "vlt.se.area.edgeprops.1",       "vlt.structuralarea.edgedata.1",
      "vlt.se.point.column_head",      "vlt.se.point.data.1",
      "vlt.load.se_point_load.1",
  };
  const auto table = vlt::be::entry::pluginTable();
  // Fatal, because the loop runs to the table's size and indexes kIds with it: a table of 34 rows
  // would read past the 33 ids.
  ASSERT_EQ(table.size(), std::size(kIds));
  for (std::size_t i = 0; i < table.size(); ++i) {
    // Rows count from 1 and the index from 0: "vlt.se.line.beam" at index 1 has row 2, and the
    // last id, at index 32, has row 33.
    EXPECT_EQ(table[i].row, static_cast<int>(i) + 1);
    // Compares the characters; comparing the two C strings with EXPECT_EQ would compare their
    // addresses.
    EXPECT_STREQ(table[i].id, kIds[i]);
  }
}

// Goes by the entry table rather than by a list of its own, so a row is covered as soon as it has
// a creator. Nothing is registered here: the test relies on the fixture having the module loaded.
TEST_F(PluginTableTest, EachEnteredIdCreatesANewPlugInOfItsClass) {
  for (const vlt::be::entry::PluginRow& row : vlt::be::entry::pluginTable()) {
    if (row.creator == nullptr) continue;  // its class is still to come
    // Names the id in each failure message, since the assertions are the same for all rows.
    SCOPED_TRACE(row.id);
    // A fatal failure here or below ends the whole test, so the rows after the first unregistered
    // id are not looked at in that run.
    ASSERT_TRUE(vlt::elem::ElementPluginRegistry::isRegistered(row.id));
    const Plugin first = vlt::elem::ElementPluginRegistry::create(row.id);
    // Both plug-ins are held at the same time. If the first were released before the second was
    // created, the second could get the same address and look like the same instance.
    const Plugin second = vlt::elem::ElementPluginRegistry::create(row.id);
    // Has to hold before pluginId is called through the pointer below.
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second) << "a new instance each time";
    // The id that a plug-in gives for itself must be the one it was created by, so the two places
    // that state it cannot drift apart.
    EXPECT_EQ(first->pluginId(), row.id);
    // Rows entered after this table was written are checked by their id.
    const auto it = classes().find(row.id);
    if (it != classes().end()) {
      // Checks the exact class, which the id alone does not prove: two creators could be swapped
      // between classes that share a base.
      EXPECT_TRUE(it->second(first));
    }
  }
}

}  // namespace
}  // namespace vlt::be::test
