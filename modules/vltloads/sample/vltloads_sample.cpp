// Adds the loads module's objects to a drawing, beside what it holds: a
// single load, a line load of three points, an area load of four vertices
// bound to the first entity of model space (free flag 0, that entity its
// owner), a volume load on the layer naming the store "DIZID" (so that it
// draws on the sample's analysis system when the drawing has that store),
// a load distribution area, and a load-case and a design parameter object in the dictionary
// "VLT_LOADS" of the named-object dictionary, and the tendon objects on the
// store's layer (tendons_sample.cpp); and saves the drawing in
// place with proxy graphics. The volume load draws its cone; the other loads
// draw nothing. Loading the module
// writes its demand-load entry for the application its classes name
// ("VLT_OE_LOADER_191"); the module loads the base, geometry and document
// modules when a host opens the drawing.
//
//   vltloads_sample DRAWING.vdwg
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "db/dbsymtb.h"
#include "rx/rxdynlinker.h"
#include "vltloads/designpar.h"
#include "vltloads/freeareaload.h"
#include "vltloads/freelineload.h"
#include "vltloads/freesingleload.h"
#include "vltloads/freevolumeload.h"
#include "vltloads/lcpar.h"
#include "tendons_sample.h"
#include "vltloads/loaddistributionarea.h"
#include "vltmodulekit/sample/sample.h"

#include <memory>
#include <string>

namespace {

namespace sample = vlt::kit::sample;

// The first entity of model space: the element the area load is bound to.
AcDbObjectId firstEntity(AcDbBlockTableRecord& space) {
  AcDbBlockTableRecordIterator* it = nullptr;
  AcDbObjectId id;
  if (space.newIterator(it) == Acad::eOk && it != nullptr) {
    if (!it->done()) it->getEntityId(id);
    delete it;
  }
  return id;
}

VLT_CFreeSingleLoad* singleLoad() {
  auto* load = new VLT_CFreeSingleLoad();
  load->setLoadPnt(VLT_CLoadPnt(AcGePoint3d(44, 0, 0), -12.5));
  load->setLoadType(10);
  load->setstrLoadType(L"PG - Load in Gravity Direction");
  load->setLoadName(L"crane");
  return load;
}

VLT_CFreeLineLoad* lineLoad() {
  auto* load = new VLT_CFreeLineLoad();
  load->setLoadCase(2);
  load->setLoadType(12);
  load->setstrLoadType(L"PY - Load in local y");
  load->setLoadPntVec({{AcGePoint3d(44, 2, 0), -3}, {AcGePoint3d(47, 2, 0), -4}, {AcGePoint3d(50, 3, 0), -5}});
  load->setLineDistance4Hatch(0.5);
  return load;
}

VLT_CFreeAreaLoad* areaLoad(AcDbObjectId owner) {
  auto* load = new VLT_CFreeAreaLoad();
  load->setLoadCase(3);
  load->setGroupNb(1);
  load->setLoadName(L"snow");
  load->setLoadPntVec({{AcGePoint3d(44, 5, 0), -1}, {AcGePoint3d(48, 5, 0), -2},
                       {AcGePoint3d(48, 8, 0), -3}, {AcGePoint3d(44, 8, 0), 0}});
  load->setIsFreeLoad(0);
  load->setOwnerElId(owner);
  return load;
}

// The layer's name from its tenth character on names the analysis store.
constexpr const wchar_t* kVolumeLayer = L"VLT_LOADSDIZID";


VLT_CPLFreeVolumeLoad* volumeLoad() {
  auto* load = new VLT_CPLFreeVolumeLoad();
  load->setLoadCase(4);
  load->setLoadType(10);
  load->setstrLoadType(L"PG - Load in Gravity Direction");
  load->setReferencePoint(AcGePoint3d(54, 2, 0));
  load->setLoadValueAtReferencePoint(-25.0);
  load->setIncrementValue(0.5);
  load->setIncrementDirection(VLT_CPLFreeVolumeLoad::kPlusY);
  load->setRefList({1, 2});
  return load;
}

// A distribution area of four corners beside the loads; without the editor
// application it draws as its face.
VLT_CPLLoadDistributionArea* distributionArea() {
  auto* area = new VLT_CPLLoadDistributionArea(AcGePoint3d(44, 10, 0), AcGePoint3d(50, 10, 0),
                                               AcGePoint3d(50, 14, 0), AcGePoint3d(44, 14, 0));
  area->setGroup(1);
  area->setThickness(0.25);
  area->setAffectedGroup(0, 1);
  area->setAffectedGroup(1, 2);
  return area;
}

VLT_CLcPar* loadCase() {
  LF lc;
  lc.iNb = 3;
  VLT_CLcPar::setTitle(lc, L"Snow");
  lc.dPsi0 = 0.5;
  lc.dPsi1 = 0.2;
  lc.dFavourFac = 1.0;
  lc.dUnfavourFac = 1.5;
  lc.sCode = 2;
  lc.iCode = 2;
  return new VLT_CLcPar(lc);
}

VLT_CObjDesignPar* designParameters() {
  VLT_DESIGN_PAR d;
  d.bOption1 = 1;
  d.dValue1 = 30.0;
  d.dValue2 = 500.0;
  d.dValue26 = 0.025;
  return new VLT_CObjDesignPar(1, d);
}

Acad::ErrorStatus append(AcDbBlockTableRecord& space, AcDbEntity* entity, const wchar_t* layer = nullptr) {
  std::unique_ptr<AcDbEntity> owned(entity);
  entity->setDatabaseDefaults(space.database());
  if (layer != nullptr) {
    const Acad::ErrorStatus es = entity->setLayer(layer);
    if (es != Acad::eOk) return es;
  }
  const Acad::ErrorStatus es = space.appendAcDbEntity(entity);
  if (es != Acad::eOk) return es;
  owned.release()->close();
  return Acad::eOk;
}

Acad::ErrorStatus addLoads(AcDbDatabase& db) {
  Acad::ErrorStatus es = sample::ensureLayer(db, kVolumeLayer);
  if (es != Acad::eOk) return es;
  AcDbBlockTableRecord* space = nullptr;
  es = acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  const AcDbObjectId owner = firstEntity(*space);
  for (AcDbEntity* entity : {static_cast<AcDbEntity*>(singleLoad()), static_cast<AcDbEntity*>(lineLoad()),
                             static_cast<AcDbEntity*>(areaLoad(owner))}) {
    if (es == Acad::eOk) {
      es = append(*space, entity);
    } else {
      delete entity;
    }
  }
  if (es == Acad::eOk) es = append(*space, volumeLoad(), kVolumeLayer);
  if (es == Acad::eOk) es = append(*space, distributionArea());
  space->close();
  return es;
}

Acad::ErrorStatus addParameters(AcDbDatabase& db) {
  AcDbDictionary* named = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(named, db.namedObjectsDictionaryId(), AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  auto dict = std::make_unique<AcDbDictionary>();
  AcDbObjectId dictId;
  es = named->setAt(L"VLT_LOADS", dict.get(), dictId);
  named->close();
  if (es != Acad::eOk) return es;
  AcDbDictionary* loads = dict.release();
  for (auto [key, object] : {std::pair<const wchar_t*, AcDbObject*>{L"LC_3", loadCase()},
                             std::pair<const wchar_t*, AcDbObject*>{L"DESIGN_1", designParameters()}}) {
    std::unique_ptr<AcDbObject> owned(object);
    AcDbObjectId id;
    if (es == Acad::eOk && (es = loads->setAt(key, object, id)) == Acad::eOk) owned.release()->close();
  }
  loads->close();
  return es;
}

Acad::ErrorStatus addAll(AcDbDatabase& db) {
  Acad::ErrorStatus es = addLoads(db);
  if (es == Acad::eOk) es = addParameters(db);
  if (es == Acad::eOk) es = addTendonSamples(db, kVolumeLayer);
  return es;
}

}  // namespace

int main(int argc, char** argv) {
  return sample::run(argc, argv,
                     {.program = "vltloads_sample",
                      .modules = {"vltloads"},
                      .add = addAll,
                      .added = "a single, a line, a bound area and a volume load, a distribution area, a load case, "
                               "design parameters and the tendon objects"});
}
