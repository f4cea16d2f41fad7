// The sample drawing's carpet objects, in millimetres as the drawing's
// units are, right of the other modules' objects; lengths of the laying and
// of the carpet plane are metres.
#include "carpet_objects.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbpl.h"
#include "db/dbsymtb.h"
#include "ge/matrix2d.h"
#include "ge/matrix3d.h"
#include "vltcarpet/areaspec.h"
#include "vltcarpet/partitionedgeplugin.h"
#include "vltcarpet/reinfareaobject.h"
#include "vltcarpet/slabplugin.h"
#include "vltslabparts/edgemodifier.h"
#include "vltslabparts/slabobject.h"

#include <initializer_list>
#include <memory>

namespace {

std::unique_ptr<AcDbPolyline> outline(std::initializer_list<AcGePoint2d> points, bool closed) {
  auto pl = std::make_unique<AcDbPolyline>();
  for (const AcGePoint2d& p : points) pl->addVertexAt(pl->numVerts(), p);
  pl->setClosed(closed);
  return pl;
}

Acad::ErrorStatus append(AcDbBlockTableRecord& space, AcDbEntity* entity, Adesk::UInt16 color, AcDbObjectId& id) {
  std::unique_ptr<AcDbEntity> owned(entity);
  entity->setDatabaseDefaults(space.database());
  entity->setColorIndex(color);
  if (auto* curve = dynamic_cast<vlt::slabparts::BorderCurve*>(entity)) curve->setPropertiesToSubobjects();
  const Acad::ErrorStatus es = space.appendAcDbEntity(id, entity);
  if (es != Acad::eOk) return es;
  owned.release()->close();
  return Acad::eOk;
}

Acad::ErrorStatus addModuleLayer(AcDbDatabase& db) {
  AcDbLayerTable* layers = nullptr;
  Acad::ErrorStatus es = db.getSymbolTable(layers, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  if (!layers->has(L"VLT_ROLMAT")) {
    auto record = std::make_unique<AcDbLayerTableRecord>();
    record->setName(L"VLT_ROLMAT");
    AcDbObjectId id;
    es = layers->add(id, record.get());
    if (es == Acad::eOk) record.release()->close();
  }
  layers->close();
  return es;
}

}  // namespace

Acad::ErrorStatus addCarpetObjects(AcDbDatabase& db) {
  // The slab: 12 mm bars every 15 cm in the upper xsi direction, shown in
  // the plans of the upper layer only.
  auto* slab = new VLT_CSlabObject(*outline({{100, -1000}, {2500, -1000}, {2500, 800}, {100, 800}}, true), -0.0003, 0.25);
  slab->concreteGrade(L"C30/37");
  // Its lower edge is a partition edge.
  auto* edge = new VLT_CEdgeModifier(*outline({{100, -1000}, {2500, -1000}}, false));
  // Additional upper reinforcement over a support: 5.24 cm²/m across, bars
  // of 10 mm every 12.5 cm along it, exclusive.
  auto* reinforcement = new VLT_CReinfAreaObject(*outline({{400, -800}, {2000, -800}, {2000, 400}, {400, 400}}, true));
  reinforcement->setReqAs(true, 5.24, 0.0);
  reinforcement->setDistDiam(true, false, 10.0, 0.125);
  reinforcement->m_dirEta.exclusive(true);
  reinforcement->m_dirXsi.setParameterDisplay(AcGePoint3d(900, -200, 0), AcGeVector3d::kXAxis);
  reinforcement->m_dirEta.setParameterDisplay(AcGePoint3d(1600, -200, 0), AcGeVector3d::kYAxis);
  // The older kind of area: a display entity with its own area.
  const AcGeMatrix3d toWorld = AcGeMatrix3d::translation(AcGeVector3d(100, -1000, 0)) * AcGeMatrix3d::scaling(1000.0);
  // Its lower edge is staggered along the partition edge; a hole and a
  // region of FE results inside, whose values check plans show.
  auto* spec = new VLT_CROLMAT_AreaSpec(toWorld, L"C30/37", false);
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(2.4, 0), AcGePoint2d(2.4, 1.8), AcGePoint2d(0, 1.8)})
    spec->area().appendVertexToBasicArea(p, 0.0, p.y == 0.0 && p.x == 0.0 ? 0.4 : 0.0);
  spec->area().setBasicErfAs(false, true, 7.54);
  spec->area().setBasicLayingParams(false, true, 12.0, 0.15);
  spec->area().setBasicErfAs(false, false, 5.65);
  spec->area().addHole(outline({{1.95, 1.0}, {2.25, 1.0}, {2.25, 1.3}, {1.95, 1.3}}, true).get(), AcGeMatrix2d());
  spec->area().addArea({{0.3, 1.45}, {1.7, 1.45}, {1.7, 1.7}, {0.3, 1.7}}, 0.0, 9.82, 0.0, 0.0, false, 0, true);
  spec->show(false, false, true, true);

  // The carpet module's layer, on which the area shows its required steel areas.
  Acad::ErrorStatus es = addModuleLayer(db);
  AcDbBlockTableRecord* space = nullptr;
  if (es == Acad::eOk) es = acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
  if (es != Acad::eOk) {
    for (AcDbEntity* e : std::initializer_list<AcDbEntity*>{slab, edge, reinforcement, spec}) delete e;
    return es;
  }
  const struct {
    AcDbEntity* entity;
    Adesk::UInt16 color;
  } objects[] = {{slab, 30}, {edge, 150}, {reinforcement, 3}, {spec, 4}};
  AcDbObjectId ids[4];
  for (int i = 0; i < 4; ++i) {
    if (es == Acad::eOk) {
      es = append(*space, objects[i].entity, objects[i].color, ids[i]);
    } else {
      delete objects[i].entity;
    }
  }
  space->close();
  if (es != Acad::eOk) return es;
  // The plug-ins under the carpet module's name: the slab's basic laying
  // (12 mm bars every 15 cm in the upper xsi direction, shown in plans of
  // the upper layer only) and the partition edge's 40 cm of staggering.
  AcDbObject* object = nullptr;
  if ((es = acdbOpenObject(object, ids[0], AcDb::kForWrite)) != Acad::eOk) return es;
  auto slabPlugin = std::make_unique<VLT_CROLMAT_SlabPlugin>();
  slabPlugin->setReinfPara(true, false, 12.0, 0.15);
  slabPlugin->setVisibility(false, false, true, true);
  VLT_CSlabObject::cast(object)->addPlugin(L"ROLMAT", std::move(slabPlugin));
  object->close();
  if ((es = acdbOpenObject(object, ids[1], AcDb::kForWrite)) != Acad::eOk) return es;
  VLT_CEdgeModifier::cast(object)->addPlugin(L"ROLMAT", std::make_unique<VLT_CROLMAT_PartitionEdgePlugin>(0.4));
  object->close();
  // A carpet over the display entity's area.
  return addSampleCarpet(db, ids[3], toWorld);
}
