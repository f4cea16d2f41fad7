// The entity protocol: the public members call the overridable sub...
// members; the defaults of those.
#include "acad/commandline.h"
#include "db/dbentity.h"
#include "database/dbinternal.h"
#include "gi/giextents.h"
#include "gi/gitraits.h"

#include <limits>

// Takes over the entities in the array and deletes them; a null entry does no harm. The pointers
// must have been stored as AcDbEntity pointers, since the cast from void cannot check or adjust
// them. The length is then set to zero so that the caller holds no dangling pointers.
void vlt::db::deleteEntities(AcDbVoidPtrArray& entitySet) {
  for (int i = 0; i < entitySet.length(); ++i) delete static_cast<AcDbEntity*>(entitySet[i]);
  entitySet.setLogicalLength(0);
}

// The save type makes no difference here: the entity is saved as whatever worldDraw draws.
void AcDbEntity::saveAs(AcGiWorldDraw* mode, AcDb::SaveType) { worldDraw(mode); }

Acad::ErrorStatus AcDbEntity::draw() {
  assertReadEnabled();
  return Acad::eOk;
}


// Read access is asserted here, before the call, so an override may use the members at once. The
// other const queries below follow the same pattern.
Acad::ErrorStatus AcDbEntity::getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                            AcDbIntArray& geomIds) const {
  assertReadEnabled();
  return subGetGripPoints(gripPoints, osnapModes, geomIds);
}

Acad::ErrorStatus AcDbEntity::getGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize,
                                            const int gripSize, const AcGeVector3d& curViewDir,
                                            const int bitflags) const {
  assertReadEnabled();
  return subGetGripPoints(grips, curViewUnitSize, gripSize, curViewDir, bitflags);
}

// A closed entity is reported by a status. Unlike the property setters, this does not call
// assertWriteEnabled itself, so an override that changes members has to do so before the first
// change.
Acad::ErrorStatus AcDbEntity::moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  if (!isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  return subMoveGripPointsAt(indices, offset);
}

Acad::ErrorStatus AcDbEntity::moveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                               const int bitflags) {
  if (!isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  return subMoveGripPointsAt(gripAppData, offset, bitflags);
}

Acad::ErrorStatus AcDbEntity::getStretchPoints(AcGePoint3dArray& stretchPoints) const {
  assertReadEnabled();
  return subGetStretchPoints(stretchPoints);
}

Acad::ErrorStatus AcDbEntity::moveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  if (!isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  return subMoveStretchPointsAt(indices, offset);
}

Acad::ErrorStatus AcDbEntity::getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                             const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                             const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                             AcDbIntArray& geomIds) const {
  assertReadEnabled();
  return subGetOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
}

// Only the open state is checked here; whether the matrix suits the entity is for the override to
// say by its status.
Acad::ErrorStatus AcDbEntity::transformBy(const AcGeMatrix3d& xform) {
  if (!isWriteEnabled()) return vlt::db::status::kNotOpenForWrite;
  return subTransformBy(xform);
}

Acad::ErrorStatus AcDbEntity::getTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& ent) const {
  assertReadEnabled();
  // Cleared before the call, so the caller sees null after a failure even if an override never
  // touches it.
  ent = nullptr;
  return subGetTransformedCopy(xform, ent);
}

Acad::ErrorStatus AcDbEntity::explode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  return subExplode(entitySet);
}

Acad::ErrorStatus AcDbEntity::getGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  return subGetGeomExtents(extents);
}

Acad::ErrorStatus AcDbEntity::intersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                            AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                            Adesk::GsMarker otherGsMarker) const {
  // Null is answered here, so overrides of either form may use `ent` without a test.
  if (ent == nullptr) return Acad::eNullEntityPointer;
  assertReadEnabled();
  return subIntersectWith(ent, intType, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus AcDbEntity::intersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                            const AcGePlane& projPlane, AcGePoint3dArray& points,
                                            Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const {
  if (ent == nullptr) return Acad::eNullEntityPointer;
  assertReadEnabled();
  return subIntersectWith(ent, intType, projPlane, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus AcDbEntity::getSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                                       const AcGePoint3d& pickPoint, const AcGeMatrix3d& viewXform,
                                                       int& numPaths, AcDbFullSubentPath*& subentPaths,
                                                       int numInserts, AcDbObjectId* entAndInsertStack) const {
  assertReadEnabled();
  // Both results are cleared first. The default below returns without setting them, and the caller
  // must not be left with an old count or pointer.
  numPaths = 0;
  subentPaths = nullptr;
  return subGetSubentPathsAtGsMarker(type, gsMark, pickPoint, viewXform, numPaths, subentPaths, numInserts,
                                     entAndInsertStack);
}

Acad::ErrorStatus AcDbEntity::getGsMarkersAtSubentPath(const AcDbFullSubentPath& subPath,
                                                       AcArray<Adesk::GsMarker>& gsMarkers) const {
  assertReadEnabled();
  return subGetGsMarkersAtSubentPath(subPath, gsMarkers);
}

AcDbEntity* AcDbEntity::subentPtr(const AcDbFullSubentPath& id) const {
  assertReadEnabled();
  return subSubentPtr(id);
}

// Const although it changes the highlight count, so an entity open for read can be highlighted. No
// open state is asserted here.
Acad::ErrorStatus AcDbEntity::highlight(const AcDbFullSubentPath& subId, const Adesk::Boolean highlightAll) const {
  return subHighlight(subId, highlightAll);
}

Acad::ErrorStatus AcDbEntity::unhighlight(const AcDbFullSubentPath& subId, const Adesk::Boolean highlightAll) const {
  return subUnhighlight(subId, highlightAll);
}

// Highlights are counted, not switched: after two calls of highlight and one of unhighlight the
// count is 1 and this is still true. It relies on an override of subHighlight or subUnhighlight
// keeping the count, for instance by calling the base member.
bool AcDbEntity::isHighlighted() const { return mHighlights > 0; }

// Asks getPlane, so a class that answers there need not override this. Anything but kNonPlanar
// counts, linear entities included; a failed getPlane gives false.
Adesk::Boolean AcDbEntity::isPlanar() const {
  AcGePlane plane;
  AcDb::Planarity planarity = AcDb::kNonPlanar;
  return getPlane(plane, planarity) == Acad::eOk && planarity != AcDb::kNonPlanar;
}

// The default sets the planarity but leaves the plane as it was, so callers must look at the
// status before they use the plane.
Acad::ErrorStatus AcDbEntity::getPlane(AcGePlane&, AcDb::Planarity& planarity) const {
  planarity = AcDb::kNonPlanar;
  return Acad::eNotApplicable;
}

// The identity means that the entity's coordinates are world coordinates; a class with a plane of
// its own has to override this.
void AcDbEntity::getEcs(AcGeMatrix3d& retVal) const { retVal.setToIdentity(); }

// Defaults.

// The entity's properties become the traits it is drawn with; by-layer and
// by-block values stay as they are for the display to resolve.
Adesk::UInt32 AcDbEntity::subSetAttributes(AcGiDrawableTraits* traits) {
  assertReadEnabled();
  Adesk::UInt32 flags = kDrawableIsAnEntity;
  if (mVisibility == AcDb::kInvisible) flags |= kDrawableIsInvisible;
  // The flags are worked out before this test, so a caller without traits still learns whether the
  // entity is visible.
  if (traits == nullptr) return flags;
  // A true colour needs its own call. All others go as an index, which also carries by-layer (256)
  // and by-block (0).
  if (mColor.isByColor()) traits->setTrueColor(mColor.entityColor());
  else traits->setColor(mColor.colorIndex());
  traits->setLayer(mLayerId);
  traits->setLineType(mLinetypeId);
  traits->setLineTypeScale(mLinetypeScale);
  traits->setLineWeight(static_cast<AcDb::LineWeight>(mLineWeight));
  traits->setTransparency(mTransparency);
  traits->setMaterial(mMaterialId);
  traits->setSelectionMarker(0);
  return flags;
}
// True tells the display that the drawing is complete and needs no subViewportDraw. A class that
// draws differently in each viewport has to return false from its override.
Adesk::Boolean AcDbEntity::subWorldDraw(AcGiWorldDraw*) { return Adesk::kTrue; }
void AcDbEntity::subViewportDraw(AcGiViewportDraw*) {}

void AcDbEntity::subList() const {
  assertReadEnabled();
  // layer() may give null, hence the "0" below, and its buffer has to be freed after printing.
  // linetype() has a fallback text of its own, so its result is printed without such a test.
  ACHAR* layerName = layer();
  acutPrintf(L"\n%14s Layer: \"%s\"", isA()->name(), layerName != nullptr ? layerName : L"0");
  acutDelBuffer(layerName);
  // Sixteen hexadecimal digits of a 64-bit handle and the closing zero.
  wchar_t handleText[17] = {};
  handle().getIntoAsciiBuffer(handleText, 17);
  acutPrintf(L"\n                  Handle = %s", handleText);
  const AcCmColor c = mColor;
  // By-layer and by-block are tested first, so the last branch, which prints a number, is left
  // with the plain index colours.
  if (c.isByLayer()) acutPrintf(L"\n                  Color: BYLAYER");
  else if (c.isByBlock()) acutPrintf(L"\n                  Color: BYBLOCK");
  else if (c.isByColor()) acutPrintf(L"\n                  Color: %d,%d,%d", c.red(), c.green(), c.blue());
  else acutPrintf(L"\n                  Color: %d", static_cast<int>(c.colorIndex()));
  ACHAR* lt = linetype();
  acutPrintf(L"\n                  Linetype: \"%s\"", lt);
  acutDelBuffer(lt);
  // Weights are in hundredths of a millimetre: 35 prints as 0.35 mm. The negative values are
  // special ones such as by-layer and print no line.
  if (mLineWeight >= 0) acutPrintf(L"\n                  Lineweight: %.2f mm", static_cast<int>(mLineWeight) / 100.0);
  if (mVisibility == AcDb::kInvisible) acutPrintf(L"\n                  Invisible");
  // The line ends here: a class's own lines after it may begin without one.
  acutPrintf(L"\n");
}

// Success with no points, so an entity without grips is no error to the callers. The grip-data
// form and the stretch points build on this member and are then empty too.
Acad::ErrorStatus AcDbEntity::subGetGripPoints(AcGePoint3dArray&, AcDbIntArray&, AcDbIntArray&) const {
  return Acad::eOk;
}

// The grip-data form: one grip (new, the caller's to delete) per point of
// the point form, its app data the grip's index, which the default
// subMoveGripPointsAt below turns back into indexes.
Acad::ErrorStatus AcDbEntity::subGetGripPoints(AcDbGripDataPtrArray& grips, const double, const int,
                                               const AcGeVector3d&, const int) const {
  AcGePoint3dArray points;
  AcDbIntArray modes, ids;
  const Acad::ErrorStatus es = subGetGripPoints(points, modes, ids);
  // Returns before a grip has been made, so on failure the caller's array is unchanged and there
  // is nothing to free.
  if (es != Acad::eOk) return es;
  // The index itself is stored in the pointer. The first grip therefore has null app data, which
  // here means index 0 and not a missing value.
  for (int i = 0; i < points.length(); ++i)
    grips.append(new AcDbGripData(points[i], reinterpret_cast<void*>(static_cast<Adesk::IntPtr>(i))));
  return Acad::eOk;
}

// Moving no grips succeeds. Any index is refused, since the default has no grip to move.
Acad::ErrorStatus AcDbEntity::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d&) {
  return indices.length() == 0 ? Acad::eOk : Acad::eNotApplicable;
}

// App-data words of the default grip data are the grip indexes.
Acad::ErrorStatus AcDbEntity::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                  const int) {
  // This holds only for grips made by the default above. A class that puts real pointers into its
  // app data must override this member as well, or the addresses would be cut down to int and
  // taken for indexes.
  AcDbIntArray indices;
  for (int i = 0; i < gripAppData.length(); ++i)
    indices.append(static_cast<int>(reinterpret_cast<Adesk::IntPtr>(gripAppData[i])));
  return subMoveGripPointsAt(indices, offset);
}

// The stretch points are the grip points, without their snap modes and ids. Indexes therefore mean
// the same in both lists, which subMoveStretchPointsAt counts on; a class that overrides one of
// the pair should override the other.
Acad::ErrorStatus AcDbEntity::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const {
  AcDbIntArray modes, ids;
  return subGetGripPoints(stretchPoints, modes, ids);
}

Acad::ErrorStatus AcDbEntity::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return subMoveGripPointsAt(indices, offset);
}

void AcDbEntity::subGripStatus(const AcDb::GripStat) {}

// No snap points is a success, not a failure, so snapping simply finds nothing on such an entity.
Acad::ErrorStatus AcDbEntity::subGetOsnapPoints(AcDb::OsnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray&,
                                                AcDbIntArray&) const {
  return Acad::eOk;
}

// A class that can be moved must override this. Until it does, the default transformed copy below
// fails too, with the same status.
Acad::ErrorStatus AcDbEntity::subTransformBy(const AcGeMatrix3d&) { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbEntity::subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& ent) const {
  // The work is done on a clone, so this entity stays unchanged and needs to be open for read
  // only. The clone goes through the public transformBy and so through the class's own override.
  auto* copy = AcDbEntity::cast(clone());
  if (copy == nullptr) return Acad::eNotApplicable;
  const Acad::ErrorStatus es = copy->transformBy(xform);
  // A clone that could not be transformed is deleted here, because `ent` is set only on success
  // and no one else would know of it. On success the copy is the caller's.
  if (es != Acad::eOk) {
    delete copy;
    return es;
  }
  ent = copy;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::subExplode(AcDbVoidPtrArray&) const { return Acad::eNotApplicable; }

// Without extents of its own, an entity measures what it draws.
Acad::ErrorStatus AcDbEntity::subGetGeomExtents(AcDbExtents& extents) const {
  AcGePoint3d min;
  AcGePoint3d max;
  // Measuring draws the entity, which is not a const call, hence the cast. When no extents come
  // out, the caller's extents are not touched.
  if (!vlt::gi::drawnExtents(const_cast<AcDbEntity*>(this), min, max, database())) return Acad::eInvalidExtents;
  // Sets the extents and does not add to them, so a caller who sums up several entities needs a
  // separate object for each.
  extents.set(min, max);
  return Acad::eOk;
}

// Not applicable means that the class cannot answer, which differs from eOk with no points, where
// the entities do not meet.
Acad::ErrorStatus AcDbEntity::subIntersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&,
                                               Adesk::GsMarker, Adesk::GsMarker) const {
  return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbEntity::subIntersectWith(const AcDbEntity*, AcDb::Intersect, const AcGePlane&,
                                               AcGePoint3dArray&, Adesk::GsMarker, Adesk::GsMarker) const {
  return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbEntity::getSubentClassId(const AcDbFullSubentPath& path, GUID* clsid) const {
  assertReadEnabled();
  return subGetSubentClassId(path, clsid);
}

Acad::ErrorStatus AcDbEntity::subGetSubentClassId(const AcDbFullSubentPath&, GUID*) const {
  return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbEntity::getSubentPathGeomExtents(const AcDbFullSubentPath& path, AcDbExtents& extents) const {
  assertReadEnabled();
  return subGetSubentPathGeomExtents(path, extents);
}

Acad::ErrorStatus AcDbEntity::getGripPointsAtSubentPath(const AcDbFullSubentPath& path, AcDbGripDataPtrArray& grips,
                                                        const double curViewUnitSize, const int gripSize,
                                                        const AcGeVector3d& curViewDir, const int bitflags) const {
  assertReadEnabled();
  return subGetGripPointsAtSubentPath(path, grips, curViewUnitSize, gripSize, curViewDir, bitflags);
}

// Asserts write access here, where moveGripPointsAt returns kNotOpenForWrite instead, so callers
// should open the entity for write first.
Acad::ErrorStatus AcDbEntity::moveGripPointsAtSubentPaths(const AcDbFullSubentPathArray& paths,
                                                          const AcDbVoidPtrArray& gripAppData,
                                                          const AcGeVector3d& offset, const int bitflags) {
  assertWriteEnabled();
  return subMoveGripPointsAtSubentPaths(paths, gripAppData, offset, bitflags);
}

Acad::ErrorStatus AcDbEntity::subGetSubentPathGeomExtents(const AcDbFullSubentPath&, AcDbExtents&) const {
  return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbEntity::subGetGripPointsAtSubentPath(const AcDbFullSubentPath&, AcDbGripDataPtrArray&,
                                                           const double, const int, const AcGeVector3d&,
                                                           const int) const {
  return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbEntity::subMoveGripPointsAtSubentPaths(const AcDbFullSubentPathArray&, const AcDbVoidPtrArray&,
                                                             const AcGeVector3d&, const int) {
  return Acad::eNotApplicable;
}

// The public member has already set the count to 0 and the paths to null, so nothing has to be
// freed after this answer.
Acad::ErrorStatus AcDbEntity::subGetSubentPathsAtGsMarker(AcDb::SubentType, Adesk::GsMarker, const AcGePoint3d&,
                                                          const AcGeMatrix3d&, int&, AcDbFullSubentPath*&, int,
                                                          AcDbObjectId*) const {
  return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbEntity::subGetGsMarkersAtSubentPath(const AcDbFullSubentPath&,
                                                          AcArray<Adesk::GsMarker>&) const {
  return Acad::eNotApplicable;
}

// Null is the whole answer, as there is no status; callers of subentPtr have to test for it.
AcDbEntity* AcDbEntity::subSubentPtr(const AcDbFullSubentPath&) const { return nullptr; }

Acad::ErrorStatus AcDbEntity::subHighlight(const AcDbFullSubentPath&, const Adesk::Boolean) const {
  // The count stops at 65535. One more step would wrap it to 0, and the entity would count as not
  // highlighted.
  if (mHighlights < std::numeric_limits<Adesk::UInt16>::max()) ++mHighlights;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::subUnhighlight(const AcDbFullSubentPath&, const Adesk::Boolean) const {
  // An unhighlight without a highlight before it is ignored. Taking 1 from 0 would wrap to 65535,
  // and isHighlighted would then be true.
  if (mHighlights > 0) --mHighlights;
  return Acad::eOk;
}
