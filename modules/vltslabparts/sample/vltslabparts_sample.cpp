// Adds construction components to a drawing, beside what it holds: a slab
// with a rounded corner, a hole in it whose offset outline shows dashed, and
// an edge modifier along the slab's lower edge, each with a plug-in of the
// base class under "ROLMAT"; and saves the drawing in place with proxy
// graphics. It registers the module for the components' applications, so
// that a host that opens the drawing loads the module and they draw
// themselves. Lengths of covers and offsets are metres, the drawing's
// units millimetres.
//
//   vltslabparts_sample DRAWING.vdwg
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "vltslabparts/componentinterface.h"
#include "vltslabparts/edgemodifier.h"
#include "vltslabparts/holeobject.h"
#include "vltslabparts/slabobject.h"
#include "vltmodulekit/sample/sample.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

namespace sample = vlt::kit::sample;

AcDbObjectId dashedLinetype(AcDbDatabase& db) {
  return sample::ensureDashedLinetype(db, L"STRICHLINIE", L"Offset outline __ __ __", 0.3, 0.15, 0.45);
}

// What the editor application answers the components: the dashed linetype
// for the offset outlines of holes, none for the slab's.
class SampleApplication : public VLT_CSE_ARX_Interface {
 public:
  explicit SampleApplication(AcDbObjectId dashed) : dashed_(dashed) { setInstance(this); }
  ~SampleApplication() override { setInstance(nullptr); }
  AcDbObjectId getLinetypeId(CString name) override { return name == L"STRICHLINIE" ? dashed_ : AcDbObjectId(); }
  CString getString(int) override { return CString(); }
  std::vector<AcDbObjectId> collectObjects(AcRxClass*, const CString&, AcDbDatabase*) override { return {}; }

 private:
  AcDbObjectId dashed_;
};

AcDbPolyline* outline(std::initializer_list<std::pair<AcGePoint2d, double>> vertices) {
  auto* pl = new AcDbPolyline();
  for (const auto& [point, bulge] : vertices) pl->addVertexAt(pl->numVerts(), point, bulge);
  pl->setClosed(true);
  return pl;
}

Acad::ErrorStatus append(AcDbBlockTableRecord& space, AcDbEntity* entity, Adesk::UInt16 color, AcDbObjectId& id) {
  std::unique_ptr<AcDbEntity> owned(entity);
  entity->setColorIndex(color);
  const Acad::ErrorStatus es = space.appendAcDbEntity(id, entity);
  if (es != Acad::eOk) return es;
  owned.release()->close();
  return Acad::eOk;
}

Acad::ErrorStatus addComponents(AcDbDatabase& db) {
  AcDbBlockTableRecord* space = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  const double quarter = std::tan(M_PI / 8);
  // A slab right of the plan, its upper right corner rounded; its cover
  // 0.3 mm inwards.
  std::unique_ptr<AcDbPolyline> slabOutline(outline({{{18, -3}, 0}, {{28, -3}, 0}, {{28, 3}, quarter},
                                                     {{26, 5}, 0}, {{18, 5}, 0}}));
  auto* slab = new VLT_CSlabObject(*slabOutline, -0.0003, 0.25);
  slab->setDatabaseDefaults(&db);
  slab->setPropertiesToSubobjects();
  slab->reinfMainDir(AcGeVector3d(1, 0, 0));
  slab->reinfCrossDir(AcGeVector3d(0, 1, 0));
  slab->concreteGrade(L"C30/37");
  slab->steelGrade(L"B500B");
  // A hole in it, its offset outline 0.2 mm around.
  std::unique_ptr<AcDbPolyline> holeOutline(outline({{{20, -1}, 0}, {{23, -1}, 0}, {{23, 2}, 0}, {{20, 2}, 0}}));
  auto* hole = new VLT_CHoleObject(*holeOutline, 0.0002);
  hole->setDatabaseDefaults(&db);
  hole->setPropertiesToSubobjects();
  hole->activeLower(false);
  // An edge modifier along the slab's lower edge.
  AcDbPolyline edgeLine;
  edgeLine.addVertexAt(0, AcGePoint2d(18, -3));
  edgeLine.addVertexAt(1, AcGePoint2d(28, -3));
  auto* edge = new VLT_CEdgeModifier(edgeLine);
  edge->setDatabaseDefaults(&db);
  edge->setLineWeight(AcDb::kLnWt050, true);

  AcDbObjectId slabId, holeId, edgeId;
  const struct {
    AcDbEntity* entity;
    Adesk::UInt16 color;
    AcDbObjectId& id;
  } components[] = {{slab, 30, slabId}, {hole, 6, holeId}, {edge, 150, edgeId}};
  for (const auto& c : components) {
    if (es == Acad::eOk) {
      es = append(*space, c.entity, c.color, c.id);
    } else {
      delete c.entity;
    }
  }
  space->close();
  if (es != Acad::eOk) return es;
  // Plug-ins of the base classes under the carpet module's name.
  AcDbObject* object = nullptr;
  if ((es = acdbOpenObject(object, slabId, AcDb::kForWrite)) != Acad::eOk) return es;
  VLT_CSlabObject::cast(object)->addPlugin(L"ROLMAT", std::make_unique<VLT_CSlabObjectPlugin>());
  object->close();
  if ((es = acdbOpenObject(object, edgeId, AcDb::kForWrite)) != Acad::eOk) return es;
  VLT_CEdgeModifier::cast(object)->addPlugin(L"ROLMAT", std::make_unique<VLT_CEdgeModifierPlugin>());
  object->close();
  return Acad::eOk;
}

// The components with the editor application's stand-in, which names the
// hole's dashed linetype.
Acad::ErrorStatus addWithApplication(AcDbDatabase& db) {
  const SampleApplication application(dashedLinetype(db));
  return addComponents(db);
}

}  // namespace

int main(int argc, char** argv) {
  const wchar_t* description = L"VLT construction components";
  return sample::run(argc, argv,
                     {.program = "vltslabparts_sample",
                      .modules = {"vltslabparts"},
                      .applications = {{L"VLT_SLAB_ELEMENTS_DBX", "vltslabparts", description},
                                       {L"VLT_ConstrCompDBX", "vltslabparts", description}},
                      .add = addWithApplication,
                      .added = "a slab, a hole and an edge modifier"});
}
