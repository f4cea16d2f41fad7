// A drawing's audit sees what is lost: entities their owner does not hold,
// pointers that name nothing, layers that are gone; fixing mends each, and
// each is counted once, with or without fixing.
#include "core/textcodec.h"
#include "db/binarydwgfiler.h"
#include "db/dbattr.h"
#include "db/dbaudit.h"
#include "db/dbblockref.h"
#include "db/dbents.h"
#include "db/dbmesh.h"
#include "db/dbpoly2d3d.h"
#include "db/dbproxy.h"
#include "db/dbseqend.h"
#include "db/dbxrecord.h"
#include "db/drawingfile.h"
#include "dbfixture.h"

#include <algorithm>
#include <string>

namespace vlt::db::test {
namespace {

// Both passes over every object of the drawing, as the command-line host
// runs them (the host's audit of each object).
AcDbAuditInfo auditDrawing(AcDbDatabase& db, bool fix) {
  AcDbAuditInfo info(fix);
  for (AcDbAuditInfo::AuditPass pass : {AcDbAuditInfo::PASS1, AcDbAuditInfo::PASS2}) {
    info.setAuditPass(pass);
    db.forEachObjectId([&](AcDbObjectId id) {
      AcDbObject* obj = nullptr;
      if (acdbOpenAcDbObject(obj, id, fix ? AcDb::kForWrite : AcDb::kForRead, false) != Acad::eOk) return;
      EXPECT_EQ(vlt::db::auditObject(obj, &info), Acad::eOk);
      obj->close();
    });
  }
  return info;
}

// Whether a line of the audit's report holds `text`.
bool mentions(const AcDbAuditInfo& info, const wchar_t* text) {
  const auto& report = info.report();
  return std::any_of(report.begin(), report.end(),
                     [&](const std::wstring& line) { return line.find(text) != std::wstring::npos; });
}

bool listedIn(AcDbObjectId block, AcDbObjectId id) {
  AcDbBlockTableRecord* btr = nullptr;
  EXPECT_EQ(acdbOpenObject(btr, block, AcDb::kForRead), Acad::eOk);
  const std::vector<AcDbObjectId> ids = btr->entityIds();
  btr->close();
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

AcDbObjectId addLayer(AcDbDatabase& db, const wchar_t* name) {
  AcDbLayerTable* layers = nullptr;
  EXPECT_EQ(db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
  auto* layer = new AcDbLayerTableRecord();
  layer->setName(name);
  AcDbObjectId id;
  EXPECT_EQ(layers->add(id, layer), Acad::eOk);
  layer->close();
  layers->close();
  return id;
}

void erase(AcDbObjectId id) {
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(obj->erase(), Acad::eOk);
  obj->close();
}

// An entity whose audit keeps to its own data and that holds another object
// by a hard pointer.
class Holder : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(Holder);
  Acad::ErrorStatus audit(AcDbAuditInfo*) override { return Acad::eOk; }
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    if (const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
    filer->writeHardPointerId(AcDbHardPointerId(held));
    return filer->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    if (const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
    AcDbHardPointerId id;
    filer->readHardPointerId(&id);
    held = id;
    return filer->filerStatus();
  }
  AcDbObjectId held;
};

ACRX_DXF_DEFINE_MEMBERS(Holder, AcDbEntity, 31, 7, 0, L"VLT_TESTHOLDER", L"VLT_TEST")

using AuditTest = DbTest;

// A class whose audit checks only its own data still has its owner and its
// pointers checked by the host: an owner changed to a line (which owns
// nothing) and a pointer to the object itself are each found once, named,
// and mended when fixing.
TEST_F(AuditTest, TheHostChecksOwnerAndPointersOfEveryClass) {
  Holder::rxInit();
  acrxBuildClassHierarchy();
  AcDbObjectId other;
  {
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    ASSERT_EQ(space->appendAcDbEntity(other, line), Acad::eOk);
    line->close();
    space->close();
  }
  auto add = [&](const AcDbObjectId& held) {
    auto* holder = new Holder();
    holder->held = held;
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, holder), Acad::eOk);
    holder->close();
    space->close();
    return id;
  };
  const AcDbObjectId self = add(AcDbObjectId::kNull);
  {
    Holder* holder = nullptr;
    ASSERT_EQ(acdbOpenObject(holder, self, AcDb::kForWrite), Acad::eOk);
    holder->held = self;
    holder->close();
  }
  const AcDbObjectId moved = add(other);
  {
    Holder* holder = nullptr;
    ASSERT_EQ(acdbOpenObject(holder, moved, AcDb::kForWrite), Acad::eOk);
    holder->setOwnerId(other);  // an entity that lists nothing
    holder->close();
  }
  const AcDbAuditInfo found = auditDrawing(*db, false);
  EXPECT_EQ(found.numErrors(), 2);
  EXPECT_TRUE(mentions(found, L"pointers: 1 own or hold the object itself"));
  EXPECT_TRUE(mentions(found, L"owner: does not list the entity"));

  const AcDbAuditInfo fixed = auditDrawing(*db, true);
  EXPECT_EQ(fixed.numErrors(), 2);
  EXPECT_EQ(fixed.numFixes(), 2);
  EXPECT_EQ(auditDrawing(*db, false).numErrors(), 0);
  EXPECT_TRUE(listedIn(db->modelSpaceId(), moved));
  Holder* holder = nullptr;
  ASSERT_EQ(acdbOpenObject(holder, self, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(holder->held.isNull());
  holder->close();
  deleteAcRxClass(Holder::desc());
}

// An object whose owner names no object (a handle of the drawing without
// one) is found once, named, and loses that owner when fixing.
TEST_F(AuditTest, AnObjectWhoseOwnerIsGoneLosesIt) {
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  auto* record = new AcDbXrecord();
  AcDbObjectId id;
  ASSERT_EQ(nod->setAt(L"ORPHAN", record, id), Acad::eOk);
  record->close();
  ASSERT_EQ(nod->remove(L"ORPHAN"), Acad::eOk);
  nod->close();
  AcDbObjectId ghost;
  ASSERT_EQ(db->getAcDbObjectId(ghost, true, AcDbHandle(0x7FFF0)), Acad::eOk);
  ASSERT_FALSE(ghost.isValid());
  {
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite), Acad::eOk);
    obj->setOwnerId(ghost);
    obj->close();
  }
  const AcDbAuditInfo found = auditDrawing(*db, false);
  EXPECT_EQ(found.numErrors(), 1);
  EXPECT_TRUE(mentions(found, L"owner: not found"));
  const AcDbAuditInfo fixed = auditDrawing(*db, true);
  EXPECT_EQ(fixed.numErrors(), 1);
  EXPECT_EQ(fixed.numFixes(), 1);
  EXPECT_EQ(auditDrawing(*db, false).numErrors(), 0);
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(obj->ownerId().isNull());
  obj->close();
}

// A proxy entity stands for a class that may own entities: an entity it
// owns is left to it.
TEST_F(AuditTest, AnEntityOwnedByAProxyEntityIsLeftToIt) {
  AcDbObjectId proxy, owned;
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  auto* stand = new AcDbProxyEntity();
  ASSERT_EQ(space->appendAcDbEntity(proxy, stand), Acad::eOk);
  stand->close();
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  ASSERT_EQ(space->appendAcDbEntity(owned, line), Acad::eOk);
  line->setOwnerId(proxy);
  line->close();
  space->close();
  EXPECT_EQ(auditDrawing(*db, false).numErrors(), 0);
}

// A damaged drawing's polyline or mesh may list what is no vertex of its
// kind (a proxy, a vertex of another kind): geometry passes it by, the
// audit reports it and fixing erases it (a proxy that may not be erased
// leaves the sequence for model space).
TEST_F(AuditTest, APolylineListsNothingButItsVertices) {
  AcGePoint3dArray pts;
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0), AcGePoint3d(4, 3, 0), AcGePoint3d(0, 3, 0)})
    pts.append(p);
  const struct {
    const char* what;
    AcDbEntity* (*owner)(const AcGePoint3dArray&);
    AcDbEntity* (*intruder)();
    bool erasable = true;
  } cases[] = {
      {"2D polyline, proxy", [](const AcGePoint3dArray& p) -> AcDbEntity* { return new AcDb2dPolyline(AcDb::k2dSimplePoly, p, 0, true); },
       []() -> AcDbEntity* { return new AcDbProxyEntity(); }, false},
      {"2D polyline, 3D vertex", [](const AcGePoint3dArray& p) -> AcDbEntity* { return new AcDb2dPolyline(AcDb::k2dSimplePoly, p, 0, true); },
       []() -> AcDbEntity* { return new AcDb3dPolylineVertex(AcGePoint3d(900, 900, 900)); }},
      {"3D polyline, line", [](const AcGePoint3dArray& p) -> AcDbEntity* { return new AcDb3dPolyline(AcDb::k3dSimplePoly, p, true); },
       []() -> AcDbEntity* { return new AcDbLine(AcGePoint3d(900, 900, 900), AcGePoint3d(901, 900, 900)); }},
      {"mesh, line", [](const AcGePoint3dArray& p) -> AcDbEntity* { return new AcDbPolygonMesh(AcDb::kSimpleMesh, 2, 2, p, false, false); },
       []() -> AcDbEntity* { return new AcDbLine(AcGePoint3d(900, 900, 900), AcGePoint3d(901, 900, 900)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbObjectId ownerId, intruderId;
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbEntity* owner = c.owner(pts);
    ASSERT_EQ(space->appendAcDbEntity(ownerId, owner), Acad::eOk);
    owner->close();
    AcDbEntity* intruder = c.intruder();
    ASSERT_EQ(space->appendAcDbEntity(intruderId, intruder), Acad::eOk);
    intruder->setOwnerId(ownerId);
    intruder->close();
    space->close();
    AcDbEntity* open = nullptr;
    ASSERT_EQ(acdbOpenObject(open, ownerId, AcDb::kForWrite), Acad::eOk);
    AcDbExtents sound;
    ASSERT_EQ(open->getGeomExtents(sound), Acad::eOk);
    auto& sequence = dynamic_cast<vlt::db::SequenceOwner*>(open)->entitySequence();
    std::vector<AcDbObjectId> ids;
    for (std::size_t i = 0; i < sequence.size(); ++i) ids.push_back(sequence.idAt(i));
    ids.insert(ids.begin() + 2, intruderId);
    ids.push_back(sequence.endId());
    sequence.join(ids);
    ASSERT_EQ(sequence.size(), 5u);
    AcDbExtents drawn;
    ASSERT_EQ(open->getGeomExtents(drawn), Acad::eOk);
    EXPECT_EQ(drawn.maxPoint(), sound.maxPoint());
    if (auto* curve = AcDbCurve::cast(open)) {
      double end = 0;
      ASSERT_EQ(curve->getEndParam(end), Acad::eOk);
      EXPECT_EQ(end, 4.0);
    }
    open->close();
    const AcDbAuditInfo found = auditDrawing(*db, false);
    EXPECT_EQ(found.numErrors(), 1);
    EXPECT_TRUE(mentions(found, L"sub-entity"));
    const AcDbAuditInfo fixed = auditDrawing(*db, true);
    EXPECT_EQ(fixed.numErrors(), c.erasable ? 1 : 2);
    EXPECT_EQ(fixed.numFixes(), fixed.numErrors());
    EXPECT_EQ(auditDrawing(*db, false).numErrors(), 0);
    EXPECT_EQ(intruderId.isErased(), c.erasable);
    if (!c.erasable) {
      AcDbEntity* kept = nullptr;
      ASSERT_EQ(acdbOpenObject(kept, intruderId, AcDb::kForRead), Acad::eOk);
      EXPECT_EQ(kept->ownerId(), db->modelSpaceId());
      kept->close();
    }
    ASSERT_EQ(acdbOpenObject(open, ownerId, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(dynamic_cast<vlt::db::SequenceOwner*>(open)->entitySequence().size(), 4u);
    open->close();
  }
}

TEST_F(AuditTest, LossesAreCountedOnceAndMended) {
  AcDbObjectId gone;
  ASSERT_EQ(db->getAcDbObjectId(gone, true, AcDbHandle(0x9999)), Acad::eOk);
  ASSERT_FALSE(gone.isValid());
  auto addLoose = [&](AcDbEntity* ent, AcDbObjectId owner) {
    ent->setDatabaseDefaults(db.get());
    ent->setOwnerId(owner);
    AcDbObjectId id;
    EXPECT_EQ(db->addAcDbObject(id, ent), Acad::eOk);
    ent->close();
    return id;
  };
  // Sound: an entity of model space.
  const AcDbObjectId sound = addEntity(1);
  // A pointer that names nothing.
  const AcDbObjectId pointing = addEntity(2);
  {
    TestEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, pointing, AcDb::kForWrite), Acad::eOk);
    ent->setRef(gone);
    ent->close();
  }
  // No owner; an owner block that does not list it; a vertex without its
  // polyline.
  const AcDbObjectId ownerless = addLoose(new TestEntity(), AcDbObjectId::kNull);
  const AcDbObjectId unlisted = addLoose(new TestEntity(), db->paperSpaceId());
  const AcDbObjectId vertex = addLoose(new AcDb2dVertex(), AcDbObjectId::kNull);
  // A layer erased under its entity, and one that is not there at all (it
  // was erased when the drawing was saved).
  const AcDbObjectId erasedLayer = addLayer(*db, L"Erased");
  const AcDbObjectId missingLayer = addLayer(*db, L"Missing");
  const AcDbObjectId onErased = addEntity(3);
  const AcDbObjectId onMissing = addEntity(4);
  for (const auto& [id, layer] : {std::pair{onErased, erasedLayer}, std::pair{onMissing, missingLayer}}) {
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(ent->setLayer(layer), Acad::eOk);
    ent->close();
  }
  erase(missingLayer);
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(vlt::host::writeDrawing(*db, bytes).ok());
  AcDbDatabase back(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(back, bytes).ok());
  auto same = [&](AcDbObjectId id) {
    AcDbObjectId there;
    EXPECT_EQ(back.getAcDbObjectId(there, false, id.handle()), Acad::eOk);
    return there;
  };
  erase(same(erasedLayer));
  // A layer pointer that names nothing, as a damaged file would give it.
  const AcDbObjectId onNothing = addEntity(5, &back);
  {
    AcDbObjectId nothing;
    ASSERT_EQ(back.getAcDbObjectId(nothing, true, AcDbHandle(0x8888)), Acad::eOk);
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, onNothing, AcDb::kForWrite), Acad::eOk);
    vlt::host::BinaryDwgFiler out(AcDb::kFileFiler, &back);
    ASSERT_EQ(ent->dwgOutFields(&out), Acad::eOk);
    std::vector<vlt::host::DwgReference> refs = out.references();
    for (auto& ref : refs)
      if (ref.id == back.layerZero()) ref.id = nothing;
    vlt::host::BinaryDwgFiler in(out.data(), refs, AcDb::kFileFiler, &back);
    ASSERT_EQ(ent->dwgInFields(&in), Acad::eOk);
    EXPECT_EQ(ent->layerId(), nothing);
    ent->close();
  }

  const AcDbAuditInfo checked = auditDrawing(back, false);
  EXPECT_EQ(checked.numErrors(), 7);
  EXPECT_EQ(checked.numFixes(), 0);
  const AcDbAuditInfo fixed = auditDrawing(back, true);
  EXPECT_EQ(fixed.numErrors(), 7);
  EXPECT_EQ(fixed.numFixes(), 7);
  EXPECT_EQ(auditDrawing(back, false).numErrors(), 0);

  EXPECT_TRUE(listedIn(back.modelSpaceId(), same(sound)));
  {
    TestEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, same(pointing), AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(ent->ref().isNull());
    ent->close();
  }
  EXPECT_TRUE(listedIn(back.modelSpaceId(), same(ownerless)));
  EXPECT_TRUE(listedIn(back.paperSpaceId(), same(unlisted)));
  EXPECT_FALSE(listedIn(back.modelSpaceId(), same(unlisted)));
  EXPECT_TRUE(same(vertex).isErased());
  for (AcDbObjectId id : {onErased, onMissing, onNothing}) {
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, same(id), AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(ent->layerId(), back.layerZero());
    ent->close();
  }
}

// Erased objects are not saved, and neither are the places their owners
// keep for them: a drawing saved after erasing an entity, a layer, a
// vertex and an attribute opens without a reference that names nothing,
// and saves again to the same file.
TEST_F(AuditTest, ErasedObjectsLeaveNothingDanglingInASavedDrawing) {
  erase(addEntity(1));
  const AcDbObjectId layer = addLayer(*db, L"Old");
  erase(layer);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  auto* polyline = new AcDb2dPolyline();
  polyline->setDatabaseDefaults(db.get());
  ASSERT_EQ(space->appendAcDbEntity(polyline), Acad::eOk);
  AcDbObjectId vertices[3];
  for (int i = 0; i < 3; ++i) {
    auto* v = new AcDb2dVertex(AcGePoint3d(i, 0, 0));
    ASSERT_EQ(polyline->appendVertex(vertices[i], v), Acad::eOk);
    v->close();
  }
  polyline->close();
  auto* ref = new AcDbBlockReference();
  ref->setDatabaseDefaults(db.get());
  ref->setBlockTableRecord(db->modelSpaceId());
  ASSERT_EQ(space->appendAcDbEntity(ref), Acad::eOk);
  AcDbObjectId attributes[2];
  for (int i = 0; i < 2; ++i) {
    auto* a = new AcDbAttribute(AcGePoint3d(0, i, 0), L"V", i == 0 ? L"A" : L"B");
    ASSERT_EQ(ref->appendAttribute(attributes[i], a), Acad::eOk);
    a->close();
  }
  ref->close();
  space->close();
  erase(vertices[1]);
  erase(attributes[0]);

  std::vector<std::uint8_t> first;
  ASSERT_TRUE(vlt::host::writeDrawing(*db, first).ok());
  AcDbDatabase back(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(back, first).ok());
  const AcDbAuditInfo checked = auditDrawing(back, false);
  EXPECT_EQ(checked.numErrors(), 0) << (checked.report().empty() ? "" : vlt::host::wideToUtf8(checked.report()[0]));
  std::vector<std::uint8_t> again;
  ASSERT_TRUE(vlt::host::writeDrawing(back, again).ok());
  EXPECT_TRUE(again == first);
}

}  // namespace
}  // namespace vlt::db::test
