// The axis-reference plug-in on a structural point: through the element's
// record in the drawing, its copies and the plug-in harness.
#include "protext.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/plugins/referencetoaxis.h"

#include "plugins/plugin_fixture.h"

#include "db/dbents.h"
#include "db/fieldlisting.h"
#include "vltdocument/plugin_testing.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace vlt::be::test {
namespace {

using Reference = vlt::Plugin_ReferenceToAxis::ReferenceData;

// Ids compare by handle: the drawing read again holds other id objects.
void expectSameReferences(const vlt::Plugin_ReferenceToAxis& want, const vlt::Plugin_ReferenceToAxis& got) {
  // With equal sizes, finding each wanted name in got is enough: there is no room left for an
  // extra reference.
  ASSERT_EQ(got.get().size(), want.get().size());
  for (const auto& [name, w] : want.get()) {
    SCOPED_TRACE(name);
    const boost::optional<Reference> g = got.get(name);
    // The reference is optional and is dereferenced below, so a missing name has to end the
    // comparison here.
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->axisId.handle(), w.axisId.handle());
    EXPECT_EQ(g->value, w.value);
    EXPECT_EQ(g->label, w.label);
    EXPECT_EQ(g->matrix, w.matrix);
    EXPECT_EQ(g->kind, w.kind);
    EXPECT_EQ(g->label2, w.label2);
    EXPECT_EQ(g->flag, w.flag);
    // referencesTo puts nothing into extras, so whatever turned up here would have been added on
    // the way.
    EXPECT_TRUE(g->extras.empty());
  }
}

// Makes a new plug-in on each call, with one filled reference and one as constructed, so that both
// a set axis and a null one go through every path.
std::shared_ptr<vlt::Plugin_ReferenceToAxis> referencesTo(const AcDbObjectId& axis) {
  auto plugin = std::make_shared<vlt::Plugin_ReferenceToAxis>();
  Reference start;
  start.axisId = axis;
  start.value = 2.5;
  start.label = "start";
  start.matrix.setToTranslation(AcGeVector3d(0, 1, 0));
  start.kind = 3;
  start.label2 = "station";
  start.flag = false;
  plugin->set("start", start);
  plugin->set("end", Reference());
  return plugin;
}

TEST_F(PluginTest, AxisReferencesGoThroughEveryPathOfTheirPoint) {
  // Points are cloned only with the editor application.
  InstalledProtExts editor;
  vlt::kit::testing::PluginCase<vlt::Plugin_ReferenceToAxis, VLT_BEPoint> c;
  // One axis per drawing, whichever plug-in refers to it.
  auto axes = std::make_shared<std::map<AcDbDatabase*, AcDbObjectId>>();
  // The lambda holds the map by shared pointer, so copies of the case's function work on the same
  // axes and the map outlives this scope's own pointer.
  c.make = [axes](AcDbDatabase& drawing) {
    // Looking up a drawing for the first time enters a null id. The reference to that entry lets
    // the next line store the new axis in the map.
    AcDbObjectId& axis = (*axes)[&drawing];
    if (axis.isNull()) axis = vlt::host::testing::addEntity(drawing, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)));
    return referencesTo(axis);
  };
  c.makeElement = [] { return new VLT_BEPoint(AcGePoint3d(1, 2, 0)); };
  c.expectEqual = expectSameReferences;
  vlt::elem::testing::expectPluginRoundTrips(c);
}

TEST_F(PluginTest, APointKeepsItsAxisReferencesInBothFormats) {
  const AcDbObjectId axis = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)));
  auto* point = new VLT_BEPoint(AcGePoint3d(1, 2, 0));
  const auto want = referencesTo(axis);
  // The point gets a plug-in of its own, so want stays independent of whatever happens to the one
  // that is filed.
  point->addPlugin(referencesTo(axis));
  const AcDbObjectId id = add(point);
  for (auto format : {vlt::host::testing::Format::kBinary, vlt::host::testing::Format::kDxf}) {
    SCOPED_TRACE(static_cast<int>(format));
    auto back = reopened(format);
    auto read = open<VLT_BEPoint>(idIn(*back, id));
    const auto* plugin = read->findPlugin<vlt::Plugin_ReferenceToAxis>();
    ASSERT_NE(plugin, nullptr);
    expectSameReferences(*want, *plugin);
    // The comparison by handle does not show which drawing an id belongs to; this one shows that
    // the axis is the line in the drawing just read.
    EXPECT_EQ(plugin->get("start")->axisId, idIn(*back, axis));
  }
}

// The audit gets each reference's axis, named by the reference; mending one
// sets the reference's axis.
TEST_F(PluginTest, AxisReferencesGoToTheAudit) {
  const AcDbObjectId axis = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)));
  VLT_BEPoint point(AcGePoint3d(1, 2, 0));
  // The plug-in stays shared between this pointer and the point, which lets the last checks see
  // what mending did.
  const auto plugin = referencesTo(axis);
  point.addPlugin(plugin);
  std::vector<vlt::host::FieldReference> refs;
  point.references(refs);
  std::vector<vlt::host::FieldReference*> axes;
  for (auto& r : refs) {
    // The point may list references of other kinds, so they are picked by prefix. The pointers
    // lead into refs, which must not grow from here on.
    if (r.field.rfind(L"plug-in referencetoaxis.1", 0) == 0) axes.push_back(&r);
  }
  ASSERT_EQ(axes.size(), 2u);
  // The references come in the order of their names, "end" before "start", although "start" was
  // set first.
  EXPECT_EQ(axes[0]->field, L"plug-in referencetoaxis.1 references end axis");
  EXPECT_TRUE(axes[0]->id.isNull());
  EXPECT_EQ(axes[1]->field, L"plug-in referencetoaxis.1 references start axis");
  EXPECT_EQ(axes[1]->id, axis);
  axes[1]->set(AcDbObjectId::kNull);
  EXPECT_TRUE(plugin->get("start")->axisId.isNull());
  // Mending replaces the axis alone; the rest of the reference stays.
  EXPECT_EQ(plugin->get("start")->value, 2.5);
}

}  // namespace
}  // namespace vlt::be::test
