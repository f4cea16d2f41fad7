// The carpet plans of the sample drawing on its paper-space layout: three
// viewports over the sample carpet showing it as laying, production and
// check plan (each by its plan definition record, the production plan
// listing the carpet), a legend of the carpets they show and the carpet's
// steel list. The application name of the records is registered, as the
// carpet application does.
#include "carpet_objects.h"

#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "db/dbviewport.h"
#include "ge/matrix3d.h"
#include "vltcarpet/basicparameters.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/paperspacedefinition.h"
#include "vltcarpet/steellist.h"

#include <memory>
#include <vector>

namespace {

using Def = VLT_CROLMAT_PaperSpaceDefinition::Def;

Acad::ErrorStatus registerPlanApplication(AcDbDatabase& db) {
  AcDbRegAppTable* apps = nullptr;
  Acad::ErrorStatus es = db.getRegAppTable(apps, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  if (!apps->has(L"VLT_ROLMAT")) {
    auto* app = new AcDbRegAppTableRecord();
    app->setName(L"VLT_ROLMAT");
    es = apps->add(app);
    if (es == Acad::eOk) {
      app->close();
    } else {
      delete app;
    }
  }
  apps->close();
  return es;
}

// The first carpet of model space.
AcDbObjectId sampleCarpet(AcDbDatabase& db) {
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId found;
  AcDbBlockTableRecordIterator* it = nullptr;
  if (space->newIterator(it) == Acad::eOk) {
    for (; !it->done() && found.isNull(); it->step()) {
      AcDbEntity* entity = nullptr;
      if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
      if (VLT_CROLMAT_Carpet::cast(entity) != nullptr) found = entity->objectId();
      entity->close();
    }
    delete it;
  }
  space->close();
  return found;
}

Acad::ErrorStatus append(AcDbBlockTableRecord& paper, AcDbEntity* entity, AcDbDatabase& db, AcDbObjectId& id) {
  std::unique_ptr<AcDbEntity> owned(entity);
  owned->setDatabaseDefaults(&db);
  const Acad::ErrorStatus es = paper.appendAcDbEntity(id, owned.get());
  if (es != Acad::eOk) return es;
  owned.release()->close();
  return Acad::eOk;
}

// A viewport of 130 by 110 at `centre` on the sheet over the carpet
// (model space 100 to 2500 by -1000 to 800).
AcDbViewport* carpetViewport(const AcGePoint3d& centre) {
  auto* viewport = new AcDbViewport();
  viewport->setCenterPoint(centre);
  viewport->setWidth(130.0);
  viewport->setHeight(110.0);
  viewport->setViewTarget(AcGePoint3d::kOrigin);
  viewport->setViewDirection(AcGeVector3d::kZAxis);
  viewport->setViewCenter(AcGePoint2d(1300.0, -100.0));
  viewport->setViewHeight(2000.0);
  viewport->setCustomScale(110.0 / 2000.0);
  viewport->setOn();
  return viewport;
}

}  // namespace

Acad::ErrorStatus addCarpetPlans(AcDbDatabase& db) {
  const AcDbObjectId carpet = sampleCarpet(db);
  if (carpet.isNull()) return Acad::eNullObjectId;
  Acad::ErrorStatus es = registerPlanApplication(db);
  if (es != Acad::eOk) return es;
  AcDbBlockTableRecord* paper = nullptr;
  es = acdbOpenObject(paper, db.paperSpaceId(), AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  // Laying, production and check plan side by side.
  const Def::PlanType kinds[] = {Def::PlanType::Laying, Def::PlanType::Production, Def::PlanType::Check};
  std::vector<AcDbObjectId> viewports;
  std::vector<Def> records;
  for (int i = 0; i < 3 && es == Acad::eOk; ++i) {
    AcDbObjectId id;
    es = append(*paper, carpetViewport(AcGePoint3d(75.0 + 140.0 * i, 215.0, 0.0)), db, id);
    viewports.push_back(id);
    Def def(false, true, kinds[i], true, true, L"", kinds[i] == Def::PlanType::Production ? carpet : AcDbObjectId::kNull);
    def.text = i == 0 ? L"Verlegeplan" : i == 1 ? L"Fertigungsplan" : L"Kontrollplan";
    records.push_back(def);
  }
  // The legend of the plans' carpets and the carpet's steel list below them.
  AcDbObjectId legend;
  if (es == Acad::eOk) {
    auto* entity = new VLT_CROLMAT_BasicParameters(AcGeMatrix3d::translation(AcGeVector3d(15.0, 140.0, 0.0)),
                                                   db.textstyle(), 3.5, 0.0, 0.0, 0.0, -1.0);
    entity->setCarpetIds({carpet});
    entity->setViewportIds(viewports);
    es = append(*paper, entity, db, legend);
  }
  AcDbObjectId list;
  if (es == Acad::eOk) {
    es = append(*paper,
                new VLT_CROLMAT_SteelList(carpet, AcGeMatrix3d::translation(AcGeVector3d(178.0, 140.0, 0.0)),
                                          db.textstyle(), 3.0, 0.8, 0.0, 120.0, 228.0),
                db, list);
  }
  paper->close();
  if (es != Acad::eOk) return es;
  for (std::size_t i = 0; i < viewports.size(); ++i)
    VLT_CROLMAT_PaperSpaceDefinition::instance().addDefForId(viewports[i], records[i]);
  // The carpet keeps its list and weighs its bars.
  VLT_CROLMAT_Carpet* owner = nullptr;
  es = acdbOpenObject(owner, carpet, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  owner->addSteellist(list);
  owner->getRealisation().adjustWeight();
  owner->close();
  return Acad::eOk;
}
