// The carpet area's base slab: the slab in effect, a deep copy into the
// carpet's block, a slab pointed at and reshaped, and the laying values and
// plan switch written into its carpet plug-in.
#include "fixture.h"

#include "db/dbpl.h"
#include "display/display.h"
#include "vltcarpet/area.h"
#include "vltcarpet/areaspec.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/paperspacedefinition.h"
#include "vltcarpet/slabplugin.h"
#include "vltslabparts/slabobject.h"

#include <memory>

namespace vlt::carpet::test::area_baseslab_test {
namespace {

// The order of the corners matters to the tests: index 1 is (x1, 0), which offsetCorner reads, and
// index 3 is (0, y1), whose removal leaves a triangle.
std::unique_ptr<AcDbPolyline> rectangle(double x1, double y1) {
  auto pl = std::make_unique<AcDbPolyline>();
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(x1, 0), AcGePoint2d(x1, y1), AcGePoint2d(0, y1)})
    pl->addVertexAt(pl->numVerts(), p);
  pl->setClosed(true);
  return pl;
}

class AreaBaseSlab : public CarpetTest {
 protected:
  AcDbObjectId addSlab() {
    auto* slab = new VLT_CSlabObject(*rectangle(10, 10), 0.03, 0.25);
    const AcDbObjectId id = host::testing::addEntity(db(), slab);
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
    // The plug-in is stored under the key that pluginOf asks for, so both must use the same text.
    VLT_CSlabObject::cast(object)->addPlugin(L"ROLMAT", std::make_unique<VLT_CROLMAT_SlabPlugin>());
    // Closed before the id is handed out, as the tests open the slab again through it.
    object->close();
    return id;
  }
  // The carpet in the drawing, opened for write until closed.
  VLT_CROLMAT_Carpet* openCarpet(AcDbObjectId& id) {
    // A null id creates the carpet and writes its id back to the caller; with the id filled in,
    // the same carpet is opened again.
    if (id.isNull()) id = host::testing::addEntity(db(), new VLT_CROLMAT_Carpet());
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
    return VLT_CROLMAT_Carpet::cast(object);
  }
  // Opens the object, applies use and closes it again. The answer is held by value, so nothing
  // returned refers to the object through a reference. The id must name a T, since the result of
  // the cast is dereferenced directly.
  template <class T, class Use>
  auto read(const AcDbObjectId& id, Use use) {
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
    const auto answer = use(*T::cast(object));
    object->close();
    return answer;
  }
  AcDbObjectId pluginOf(const AcDbObjectId& slab) {
    return read<VLT_CSlabObject>(slab, [](const VLT_CSlabObject& s) { return s.getPlugin(L"ROLMAT"); });
  }
  // The second vertex of the offset outline: the outline's own one when the
  // slab has no cover.
  AcGePoint2d offsetCorner(const AcDbObjectId& slab) {
    // For the slab of addSlab the outline's own vertex is (10,0). Any other answer shows that the
    // offset is still in effect.
    return read<VLT_CSlabObject>(slab, [](const VLT_CSlabObject& s) {
      AcGePoint2d p;
      s.getOffsetPoly().getPointAt(1, p);
      return p;
    });
  }
  int vertices(const AcDbObjectId& slab) {
    return read<VLT_CSlabObject>(slab, [](const VLT_CSlabObject& s) { return static_cast<int>(s.getOffsetPoly().numVerts()); });
  }
};

TEST_F(AreaBaseSlab, TheSlabInEffectIsTheOwnOneElseTheDisplayEntitys) {
  const AcDbObjectId slab = addSlab();
  auto* entity = new VLT_CROLMAT_AreaSpec(L"C30/37", false);
  entity->area().setBaseAreaObject(slab);
  const AcDbObjectId spec = host::testing::addEntity(db(), entity);
  // An area with neither a slab of its own nor a display entity to follow gives the null id.
  EXPECT_EQ(VLT_CROLMAT_Area().getEffectiveBaseAreaObject(), AcDbObjectId::kNull);
  VLT_CROLMAT_Area followed(L"C30/37", spec);
  EXPECT_EQ(followed.getEffectiveBaseAreaObject(), slab);
  const AcDbObjectId other = addSlab();
  // The area still follows the display entity, but its own slab takes precedence.
  followed.setBaseAreaObject(other);
  EXPECT_EQ(followed.getEffectiveBaseAreaObject(), other);
  // An id that leads to no display entity: no slab.
  EXPECT_EQ(VLT_CROLMAT_Area(L"C30/37", slab).getEffectiveBaseAreaObject(), AcDbObjectId::kNull);
}

// A display entity whose area follows the display entity itself (only
// damage makes one) has no slab in effect: the walk ends.
TEST_F(AreaBaseSlab, ADisplayEntityThatFollowsItselfHasNoSlab) {
  const AcDbObjectId spec = host::testing::addEntity(db(), new VLT_CROLMAT_AreaSpec(L"C30/37", false));
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, spec, AcDb::kForWrite), Acad::eOk);
  // The id exists only once the entity is in the drawing, so the area that points back to it has
  // to be assigned afterwards, with the entity opened for write.
  VLT_CROLMAT_AreaSpec::cast(object)->area() = VLT_CROLMAT_Area(L"C30/37", spec);
  object->close();
  // The question starts from a second area, follows the display entity and would come back to it
  // without end if the walk did not stop.
  EXPECT_EQ(VLT_CROLMAT_Area(L"C30/37", spec).getEffectiveBaseAreaObject(), AcDbObjectId::kNull);
}

TEST_F(AreaBaseSlab, AClonedSlabGoesIntoTheCarpetsBlockWithItsPlugin) {
  const AcDbObjectId source = addSlab();
  AcDbObjectId carpetId;
  VLT_CROLMAT_Carpet* carpet = openCarpet(carpetId);
  // The block that holds the carpet, which the copy is expected to have as its owner too.
  AcDbObjectId owner = carpet->ownerId();
  VLT_CROLMAT_Area& area = carpet->getArea();
  // A null source makes no copy and leaves the area without a slab.
  area.cloneBaseArea(AcDbObjectId::kNull, owner, true);
  EXPECT_TRUE(area.getBaseAreaObject().isNull());
  area.cloneBaseArea(source, owner, true);
  const AcDbObjectId copy = area.getBaseAreaObject();
  ASSERT_TRUE(copy.isValid());
  EXPECT_NE(copy, source);
  EXPECT_TRUE(carpet->isModified());
  // The carpet is closed before the copy and its owner are examined through ids.
  carpet->close();
  EXPECT_EQ(read<VLT_CSlabObject>(copy, [](const VLT_CSlabObject& s) { return s.ownerId(); }), owner);
  EXPECT_TRUE(pluginOf(copy).isValid());
  // The copy has a plug-in object of its own, so changing its laying values does not touch the
  // source.
  EXPECT_NE(pluginOf(copy), pluginOf(source));

  // With an outline the copy takes it; the source keeps its own.
  carpet = openCarpet(carpetId);
  auto triangle = rectangle(4, 4);
  // Takes away (0,4) and leaves the triangle (0,0), (4,0), (4,4).
  triangle->removeVertexAt(3);
  carpet->getArea().cloneBaseArea(source, *triangle, owner, true);
  const AcDbObjectId second = carpet->getArea().getBaseAreaObject();
  carpet->close();
  // A second call makes another copy and points the area at it; it does not reshape the first one.
  EXPECT_NE(second, copy);
  EXPECT_EQ(vertices(second), 3);
  // (4,0) is the given outline's own vertex, so the offset outline of this copy coincides with it,
  // while the source keeps its offset.
  EXPECT_EQ(offsetCorner(second), AcGePoint2d(4, 0));
  EXPECT_EQ(vertices(source), 4);
  EXPECT_NE(offsetCorner(source), AcGePoint2d(10, 0));

  // An area of no carpet gets no slab.
  VLT_CROLMAT_Area loose;
  // The source and the owner are valid here, so the result depends on the missing carpet alone. No
  // report is expected for it.
  loose.cloneBaseArea(source, owner, false);
  EXPECT_TRUE(loose.getBaseAreaObject().isNull());
  EXPECT_TRUE(asserts.empty());
}

TEST_F(AreaBaseSlab, UseAndChangeReshapesTheGivenSlab) {
  const AcDbObjectId slab = addSlab();
  AcDbObjectId carpetId;
  VLT_CROLMAT_Carpet* carpet = openCarpet(carpetId);
  auto triangle = rectangle(4, 4);
  triangle->removeVertexAt(3);
  carpet->getArea().useAndChangeBaseArea(slab, *triangle, false);
  // No copy is made: the area points at the very slab that was passed, and that slab changes its
  // shape for everything else that refers to it.
  EXPECT_EQ(carpet->getArea().getBaseAreaObject(), slab);
  EXPECT_TRUE(carpet->isModified());
  carpet->close();
  EXPECT_EQ(vertices(slab), 3);
  // The cover stays unless reset.
  EXPECT_NE(offsetCorner(slab), AcGePoint2d(4, 0));
  carpet = openCarpet(carpetId);
  // The same outline again, now with the last argument true: the offset corner moves onto the
  // outline's own (4,0).
  carpet->getArea().useAndChangeBaseArea(slab, *triangle, true);
  carpet->close();
  EXPECT_EQ(offsetCorner(slab), AcGePoint2d(4, 0));
}

TEST_F(AreaBaseSlab, LayingValuesAndThePlanSwitchGoIntoThePlugin) {
  const AcDbObjectId slab = addSlab();
  AcDbObjectId carpetId;
  VLT_CROLMAT_Carpet* carpet = openCarpet(carpetId);
  VLT_CROLMAT_Area& area = carpet->getArea();
  // Without a slab only the area's own pair.
  area.setBasicLayingParams(true, false, 14.0, 0.2);
  // Both start at 0, so the expected pair must have been delivered by the call.
  double diameter = 0, distance = 0;
  area.getBasicLayingParams(true, false, diameter, distance);
  EXPECT_EQ(diameter, 14.0);
  EXPECT_EQ(distance, 0.2);
  // Without a slab there is no plug-in to receive the switch. The call must pass without a report,
  // which the last check of the test covers.
  area.setBaseAreaVisibility(true, false);

  area.setBaseAreaObject(slab);
  // A different pair under other flags than before, so the earlier 14.0 and 0.2 cannot be mistaken
  // for it.
  area.setBasicLayingParams(false, true, 12.0, 0.125);
  // The pair survives the next synchronisation, which reads the plug-in.
  area.getBasicLayingParams(false, true, diameter, distance);
  EXPECT_EQ(diameter, 12.0);
  EXPECT_EQ(distance, 0.125);
  area.setBaseAreaVisibility(false, true);
  carpet->close();
  // The pair set on the area with (false, true) is read from the plug-in with (true, false), so
  // the flags cannot be handed from one to the other unchanged. The lambda returns 0 because read
  // stores its answer in a variable and cannot do so with void.
  read<VLT_CROLMAT_SlabPlugin>(pluginOf(slab), [&](const VLT_CROLMAT_SlabPlugin& p) {
    p.getReinfPara(true, false, diameter, distance);
    return 0;
  });
  EXPECT_EQ(diameter, 12.0);
  EXPECT_EQ(distance, 0.125);

  // Shown only in plans of the upper layer in xsi, and where no plan is.
  const AcDbObjectId upperXsiPlan = db().layerZero();
  const AcDbObjectId lowerXsiPlan = db().linetypeTableId();
  VLT_CROLMAT_PaperSpaceDefinition::Def upperXsi;
  // Excluding the lower layer and the eta direction leaves the upper layer in xsi. The second
  // definition differs only in the layer it excludes.
  upperXsi.lowerLayer = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No;
  upperXsi.etaDirection = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No;
  VLT_CROLMAT_PaperSpaceDefinition::Def lowerXsi;
  lowerXsi.upperLayer = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No;
  lowerXsi.etaDirection = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No;
  vlt::carpet::test::setPlan(upperXsiPlan, upperXsi);
  vlt::carpet::test::setPlan(lowerXsiPlan, lowerXsi);
  const auto shown = [&](const AcDbObjectId& viewport) {
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, pluginOf(slab), AcDb::kForWrite), Acad::eOk);
    vlt::display::Display display(&db());
    display.setViewportObjectId(viewport);
    // Starts as true, so a plug-in that leaves the flag untouched counts as hidden and the
    // expectations of true would fail.
    bool hide = true;
    bool force = true;
    VLT_CROLMAT_SlabPlugin::cast(object)->showObject(&display.viewportDraw(), hide, force);
    object->close();
    return !hide;
  };
  // The two plans differ only in the layer, so together these answers show that the switch is
  // compared with the plan's layer.
  EXPECT_TRUE(shown(upperXsiPlan));
  EXPECT_FALSE(shown(lowerXsiPlan));
  EXPECT_TRUE(shown(AcDbObjectId::kNull));
  EXPECT_TRUE(asserts.empty());
}

TEST_F(AreaBaseSlab, ChangesOfAnOwnedAreaAreRecordedOnTheCarpet) {
  // The carpet opened for read: each setter asks it for write.
  const AcDbObjectId carpetId = host::testing::addEntity(db(), new VLT_CROLMAT_Carpet());
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, carpetId, AcDb::kForRead), Acad::eOk);
  auto& area = const_cast<VLT_CROLMAT_Area&>(VLT_CROLMAT_Carpet::cast(object)->getArea());
  // The count is shared by the process and may already be above 0, so the difference is compared.
  const int before = vlt::db::openStateViolations();
  area.setBasicLayingParams(true, true, 10.0, 0.1);
  area.useOwnFEArea(true);
  // One violation for each of the two setters. A setter that changed the area without asking the
  // carpet for write access would leave the count short.
  EXPECT_EQ(vlt::db::openStateViolations(), before + 2);
  object->close();
}

TEST_F(AreaBaseSlab, OwnFEAreasCloneTheSlabFollowedThroughTheDisplayEntity) {
  const AcDbObjectId slab = addSlab();
  auto* entity = new VLT_CROLMAT_AreaSpec(L"C30/37", false);
  entity->area().setBaseAreaObject(slab);
  const AcDbObjectId spec = host::testing::addEntity(db(), entity);
  AcDbObjectId carpetId;
  VLT_CROLMAT_Carpet* carpet = openCarpet(carpetId);
  // The area has no slab of its own here and reaches it through the display entity alone.
  carpet->getDefinition().setArea(VLT_CROLMAT_Area(L"C30/37", spec));
  VLT_CROLMAT_Area& area = carpet->getArea();
  area.useOwnFEArea(true);
  const AcDbObjectId own = area.getBaseAreaObject();
  EXPECT_TRUE(own.isValid());
  // The slab in effect is copied, so the one shared through the display entity stays as it is for
  // other areas that follow it.
  EXPECT_NE(own, slab);
  EXPECT_TRUE(area.useOwnFEArea());
  // Once it has its own slab nothing more is cloned.
  area.useOwnFEArea(true);
  // The call just above must not clone again, or the area would point at a new slab and drop the
  // values kept in the first copy.
  EXPECT_EQ(area.getBaseAreaObject(), own);
  // Switching back keeps the copy.
  area.useOwnFEArea(false);
  EXPECT_EQ(area.getBaseAreaObject(), own);
  // The switch and the slab are separate states: turning the switch off does not bring back the
  // slab of the display entity as the area's own.
  EXPECT_FALSE(area.useOwnFEArea());
  carpet->close();
  // The copy is owned by the carpet's block although useOwnFEArea is given no owner, so it is
  // taken from the carpet itself.
  EXPECT_EQ(read<VLT_CSlabObject>(own, [](const VLT_CSlabObject& s) { return s.ownerId(); }),
            read<VLT_CROLMAT_Carpet>(carpetId, [](const VLT_CROLMAT_Carpet& c) { return c.ownerId(); }));
}

}  // namespace
}  // namespace vlt::carpet::test::area_baseslab_test
