// Recording primitives and, in create-and-draw mode, the entities they
// become: lines, arcs, circles, solid hatches, texts and copies of nested
// drawables, appended to the owner block an editor application names.
#include "db/dbents.h"
#include "db/dbhatch.h"
#include "db/dbsymtb.h"
#include "db/dbtext.h"
#include "drawsupport.h"
#include "ge/context.h"
#include "ge/plane.h"
#include "hostlinks.h"
#include "core/dialogs.h"
#include "vltbase/doclock.h"
#include "vltbase/gidraw.h"
#include "vltbase/hostservices.h"
#include "vltbase/transactionmanager.h"

#include <exception>
#include <memory>

namespace {

struct CreateAndDrawSettings {
  bool on = false;
  AcDbObjectId ownerBlockId;
  CString scaleDependentLayer;
  // The missing owner is told once per setting of the owner or the switch.
  bool ownerReported = false;
};

// One instance for the whole module, built at the first call. The setters at the end write it, and
// the pushBack functions read it at each primitive, so a change takes effect from the next
// primitive on.
CreateAndDrawSettings& settings() {
  static CreateAndDrawSettings s;
  return s;
}

// The owner block can take entities: it is a block table record. When it
// cannot, the user is told once and nothing is created.
bool ownerUsable() {
  CreateAndDrawSettings& s = settings();
  bool usable = false;
  if (!s.ownerBlockId.isNull() && s.ownerBlockId.database() != nullptr) {
    try {
      // The manager lives inside the try block, so the record is released before the answer is
      // given. An exception on the way counts as an owner that cannot be used.
      VLT_DOZTransactionManager manager(s.ownerBlockId.database());
      AcDbObject* obj = nullptr;
      usable = manager.getObject(obj, s.ownerBlockId, AcDb::kForRead) == Acad::eOk &&
               AcDbBlockTableRecord::cast(obj) != nullptr;
    } catch (const std::exception&) {
      usable = false;
    }
  }
  if (!usable && !s.ownerReported) {
    // Set before the box is shown: its message loop can cause a redraw that comes back here, which
    // would otherwise open a second box.
    s.ownerReported = true;
    vlt_messageBox(L"Failed to get block table record!", MB_OK, 0);
  }
  return usable;
}

// setEntityProperties, and the entity freed when it could not be added.
void addOrFree(AcDbEntity* entity, const VLT_CGiSubEntityTraits& traits) {
  setEntityProperties(entity, traits);
  // The object id tells who owns the entity. With an id it belongs to the drawing and must not be
  // deleted; without one nobody else holds it. Either way the caller must not use the pointer
  // afterwards.
  if (entity->objectId().isNull()) delete entity;
}

// The traits as the module's own class (other traits: their readable values).
void withOwnTraits(AcGiSubEntityTraits& traits, void (*fn)(AcDbEntity*, const VLT_CGiSubEntityTraits&),
                   AcDbEntity* entity) {
  if (const auto* mine = dynamic_cast<const VLT_CGiSubEntityTraits*>(&traits)) {
    fn(entity, *mine);
  } else {
    const VLT_CGiSubEntityTraits copy(traits);
    fn(entity, copy);
  }
}

}  // namespace

bool vlt::draw::createOwnerUsable() { return ownerUsable(); }

void pushBackLine(AcGeLineSeg3d& segment, AcGiSubEntityTraits& traits, std::vector<AcGeLineSeg3d>& lines,
                  int regenType) {
  // Without create-and-draw the primitive is just stored for the caller. In that mode the list
  // stays untouched, even when the owner block is unusable and no entity is made.
  if (vltGetCreateAndDrawEntites(regenType) != 1) {
    lines.push_back(segment);
    return;
  }
  if (!ownerUsable()) return;
  auto* line = new AcDbLine(segment.startPoint(), segment.endPoint());
  // Thickness is set here because setEntityProperties does not carry it over.
  line->setThickness(traits.thickness());
  withOwnTraits(traits, &addOrFree, line);
}

void pushBackArc(AcGeCircArc3d& arc, AcGiSubEntityTraits& traits, std::vector<AcGeCircArc3d>& arcs,
                 int regenType) {
  if (vltGetCreateAndDrawEntites(regenType) != 1) {
    arcs.push_back(arc);
    return;
  }
  if (!ownerUsable()) return;
  const double s = arc.startAng();
  const double e = arc.endAng();
  // The angles must differ as given yet agree after wmod. The first test keeps an arc of no sweep,
  // with equal start and end, from becoming a full circle.
  const bool fullCircle = !vlt::draw::nearEqual(s, e, vlt::draw::kEps) &&
                          vlt::draw::nearEqual(vlt::draw::wmod(s), vlt::draw::wmod(e), vlt::draw::kEps);
  if (fullCircle) {
    auto* circle = new AcDbCircle(arc.center(), arc.normal(), arc.radius());
    circle->setThickness(traits.thickness());
    // setEntityProperties is used directly instead of addOrFree, since the circle's id is still
    // needed as the boundary of the hatch. That is why the check and the delete follow here.
    withOwnTraits(traits, &setEntityProperties, circle);
    const AcDbObjectId circleId = circle->objectId();
    if (circleId.isNull()) {
      delete circle;
      return;
    }
    if (traits.fillType() != kAcGiFillAlways) return;
    auto* hatch = new AcDbHatch();
    VLT_ASSERT_STATUS(hatch->setNormal(arc.normal()));
    // An associative hatch refers to its boundary by object id, so the circle has to be in the
    // drawing before the loop is appended.
    VLT_ASSERT_STATUS(hatch->setAssociative(true));
    VLT_ASSERT_STATUS(hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID"));
    AcDbObjectIdArray loop;
    loop.append(circleId);
    VLT_ASSERT_STATUS(hatch->appendLoop(AcDbHatch::kExternal, loop));
    VLT_ASSERT_STATUS(hatch->evaluateHatch(false));
    withOwnTraits(traits, &addOrFree, hatch);
    return;
  }
  // The recorded angles count from the arc's reference vector, those of AcDbArc from the X axis.
  // With a Z normal and the reference along Y, a is 270 degrees, so an arc from 0 to 90 becomes
  // -270 to -180, which is the same as 90 to 180.
  const double a = vlt::draw::wmod(arc.refVec().angleTo(AcGeVector3d::kXAxis, arc.normal()));
  auto* entity = new AcDbArc(arc.center(), arc.radius(), s - a, e - a);
  entity->setThickness(traits.thickness());
  withOwnTraits(traits, &addOrFree, entity);
}

void pushBackText(const AcGePoint3d& position, const AcGeVector3d& offset, AcGiSubEntityTraits& traits,
                  std::vector<AcGePoint3d>& points, int regenType, const AcGeVector3d& normal,
                  const AcGeVector3d& direction, const wchar_t* text, const AcGiTextStyle& style) {
  if (vltGetCreateAndDrawEntites(regenType) != 1) {
    // Recording keeps one point per text; the string, style and direction are not stored.
    points.push_back(position + offset);
    return;
  }
  if (!ownerUsable()) return;
  AcDbObjectId styleId;
  AcDbDatabase* db = vlt::draw::workingDatabase();
  if (db != nullptr) {
    AcDbTextStyleTable* table = nullptr;
    const Acad::ErrorStatus es = db->getTextStyleTable(table, AcDb::kForRead);
    VLT_ASSERT_STATUS(es);
    if (es == Acad::eOk && table != nullptr) {
      const wchar_t* name = style.styleName();
      // A style without a name is looked up as Standard. If the table or the name cannot be found,
      // the id stays null and the text is made with it. The table was opened by this function and
      // has to be closed again.
      VLT_ASSERT_STATUS(table->getAt(name != nullptr && name[0] != L'\0' ? name : L"Standard", styleId));
      VLT_ASSERT_STATUS(table->close());
    }
  }
  AcGeVector3d xAxis;
  // Text rotation counts from the arbitrary X axis of the text's plane. For a Z normal that axis
  // is X, so a direction along Y gives a rotation of 90 degrees.
  AcGeContext::gOrthoVector(normal, xAxis);
  const double rotation = xAxis.angleTo(direction, normal);
  auto* entity = new AcDbText(position, text != nullptr ? text : L"", styleId, style.textSize(), rotation);
  entity->setWidthFactor(style.xScale());
  entity->setOblique(style.obliquingAngle());
  entity->setNormal(normal);
  withOwnTraits(traits, &addOrFree, entity);
}

void pushBackDrawable(AcGiDrawable* drawable, int regenType, std::vector<AcGePoint3d>& points,
                      const AcGeMatrix3d& modelTransform) {
  if (drawable == nullptr) return;
  // The clone belongs to this function until it is added to the drawing, so each way out before
  // that deletes it. The caller's drawable is not changed.
  AcRxObject* copy = drawable->clone();
  if (copy == nullptr) return;
  AcDbEntity* entity = AcDbEntity::cast(copy);
  if (vltGetCreateAndDrawEntites(regenType) != 1) {
    if (entity != nullptr) {
      AcDbExtents extents;
      if (entity->getGeomExtents(extents) == Acad::eOk) {
        // For recording, the two extreme corners of the clone's own box stand for the whole
        // drawable; a clone without extents adds nothing.
        points.push_back(modelTransform * extents.minPoint());
        points.push_back(modelTransform * extents.maxPoint());
      }
    }
    delete copy;
    return;
  }
  if (entity == nullptr || !ownerUsable()) {
    delete copy;
    return;
  }
  CreateAndDrawSettings& s = settings();
  if (!s.scaleDependentLayer.IsEmpty()) entity->setLayer(static_cast<const wchar_t*>(s.scaleDependentLayer), true);
  AcDbObjectId newId;
  if (vlt_AddToDatabaseDbx(entity, newId, s.ownerBlockId) != 1 || newId.isNull()) {
    // A failed call may still have placed the entity. One that has an id belongs to the drawing
    // and is left alone.
    if (entity->objectId().isNull()) delete entity;
    return;
  }
  if (modelTransform.isEqualTo(AcGeMatrix3d::kIdentity)) return;
  try {
    // From here the copy is reached through its id, in a transaction of its own, and not through
    // the old pointer. An identity transform has already returned, which saves reopening the
    // entity.
    VLT_DOZTransactionManager manager(newId.database());
    AcDbObject* obj = nullptr;
    const Acad::ErrorStatus es = manager.getObject(obj, newId, AcDb::kForWrite);
    VLT_ASSERT_STATUS(es);
    if (AcDbEntity* placed = AcDbEntity::cast(obj)) {
      VLT_ASSERT_STATUS(placed->transformBy(modelTransform));
    }
  } catch (const std::exception&) {
    // No access to the drawing: the copy stays where it was drawn.
  }
}

void setEntityProperties(AcDbEntity* entity, const VLT_CGiSubEntityTraits& traits) {
  if (entity == nullptr) return;
  // A new entity takes the drawing's defaults first; the traits override
  // them (a null layer or linetype of the traits keeps the default).
  AcDbDatabase* ownerDb = settings().ownerBlockId.database();
  if (entity->database() == nullptr && ownerDb != nullptr) entity->setDatabaseDefaults(ownerDb);
  if (traits.useTrueColor()) {
    AcCmColor color;
    const AcCmEntityColor trueColor = traits.trueColor();
    color.setRGB(trueColor.red(), trueColor.green(), trueColor.blue());
    // The method is copied last, so the colour ends with the one the traits carry, whatever setRGB
    // put there.
    color.setColorMethod(trueColor.colorMethod());
    entity->setColor(color, true);
  } else {
    entity->setColorIndex(traits.color(), true);
  }
  if (!traits.layerId().isNull()) entity->setLayer(traits.layerId(), true, false);
  if (!traits.lineTypeId().isNull()) entity->setLinetype(traits.lineTypeId(), true);
  entity->setLineWeight(traits.lineWeight(), true);
  entity->setLinetypeScale(traits.lineTypeScale(), true);
  AcDbObjectId newId;
  // The outcome is not returned. Callers learn of a failure from the entity's object id, which is
  // then still null.
  vlt_AddToDatabaseDbx(entity, newId, settings().ownerBlockId);
}

int vltGetCreateAndDrawEntites(int regenType) {
  // Both conditions are needed: other regen types, such as those used for measuring, go on
  // recording while the switch is on.
  return settings().on && regenType == kAcGiStandardDisplay ? 1 : 0;
}

void vltSetCreateAndDrawEntites(int on) {
  // Exactly 1 switches the mode on; any other value, 2 as well, switches it off.
  settings().on = on == 1;
  settings().ownerReported = false;
}

void vltSetBTRObjIdOrigin(const AcDbObjectId& blockId) {
  settings().ownerBlockId = blockId;
  settings().ownerReported = false;
}

// Used for cloned drawables alone. An empty name leaves each clone on the layer it came with.
void vltSetScaleDependentLayerName(CString layerName) { settings().scaleDependentLayer = layerName; }
