#pragma once
// The base of every entity: an object of a block (model space, paper space
// or a block definition) with its drawing properties (layer, colour,
// linetype, line weight, visibility, transparency, plot style, material)
// and the geometry protocol. Each public member of the protocol calls the
// sub... member that classes override.
#include "db/dbcolor.h"
#include "db/dbentityenums.h"
#include "db/dbextents.h"
#include "db/dbgrip.h"
#include "db/dbidar.h"
#include "db/dbmain.h"
#include "db/dbsubent.h"
#include "ge/arrays.h"
#include "ge/matrix3d.h"
#include "ge/plane.h"

class AcGiWorldDraw;
class AcGiViewportDraw;
class AcGiDrawableTraits;

class AcDbEntity : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbEntity);
  AcDbEntity();
  ~AcDbEntity() override;

  // The block that holds the entity (its owner).
  AcDbObjectId blockId() const;

  // The layer. The name form looks the layer up in the entity's database
  // (the working database while the entity is in none); eKeyNotFound when
  // there is no such layer.
  AcDbObjectId layerId() const;
  virtual Acad::ErrorStatus setLayer(AcDbObjectId layerId, Adesk::Boolean doSubents = true,
                                     bool allowHiddenLayer = false);
  virtual Acad::ErrorStatus setLayer(const ACHAR* layerName, Adesk::Boolean doSubents = true,
                                     bool allowHiddenLayer = false);
  // The layer's name in a new buffer the caller frees (delete[] or
  // acutDelBuffer); null when the layer is not known.
  ACHAR* layer() const;

  // Colour (by layer unless set).
  AcCmColor color() const;
  AcCmEntityColor entityColor() const;
  virtual Acad::ErrorStatus setColor(const AcCmColor& color, Adesk::Boolean doSubents = true);
  Acad::ErrorStatus setColor(const AcCmColor& color, Adesk::Boolean doSubents, AcDbDatabase* db);
  // 0 by block, 256 by layer, 1..255 the colour table.
  Adesk::UInt16 colorIndex() const;
  virtual Acad::ErrorStatus setColorIndex(Adesk::UInt16 color, Adesk::Boolean doSubents = true);

  // Linetype (null id: by layer) and its scale.
  AcDbObjectId linetypeId() const;
  // The linetype's name in a new buffer the caller frees ("ByLayer" when none).
  ACHAR* linetype() const;
  virtual Acad::ErrorStatus setLinetype(AcDbObjectId linetypeId, Adesk::Boolean doSubents = true);
  virtual Acad::ErrorStatus setLinetype(const ACHAR* name, Adesk::Boolean doSubents = true);
  double linetypeScale() const;
  virtual Acad::ErrorStatus setLinetypeScale(double scale, Adesk::Boolean doSubents = true);

  AcDb::LineWeight lineWeight() const;
  virtual Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight, Adesk::Boolean doSubents = true);

  AcDb::Visibility visibility() const;
  virtual Acad::ErrorStatus setVisibility(AcDb::Visibility visibility, Adesk::Boolean doSubents = true);

  AcCmTransparency transparency() const;
  virtual Acad::ErrorStatus setTransparency(const AcCmTransparency& transparency, Adesk::Boolean doSubents = true);

  // Plot style and material: ids of objects of the database (null: by layer).
  AcDbObjectId plotStyleNameId() const;
  virtual Acad::ErrorStatus setPlotStyleName(AcDbObjectId id, Adesk::Boolean doSubents = true);
  AcDbObjectId materialId() const;
  virtual Acad::ErrorStatus setMaterial(AcDbObjectId id, Adesk::Boolean doSubents = true);

  // The current layer, colour, linetype, linetype scale and line weight of
  // the database (the working database when none is given).
  virtual void setDatabaseDefaults();
  virtual void setDatabaseDefaults(AcDbDatabase* db);
  virtual void subSetDatabaseDefaults(AcDbDatabase* db);
  // Takes the properties of another entity.
  Acad::ErrorStatus setPropertiesFrom(const AcDbEntity* other, Adesk::Boolean doSubents = true);

  // Drawing: worldDraw, viewportDraw and setAttributes come from
  // AcGiDrawable and call the sub... members below.
  // Proxy graphics: what the entity draws for a drawing opened without its
  // class (the world draw by default).
  virtual void saveAs(AcGiWorldDraw* mode, AcDb::SaveType st);
  // Asks the display to draw the entity again.
  Acad::ErrorStatus draw();

  // Listing: the entity's values on the command line.
  void list() const { subList(); }

  // Grips and stretch points.
  Acad::ErrorStatus getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                  AcDbIntArray& geomIds) const;
  Acad::ErrorStatus getGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize, const int gripSize,
                                  const AcGeVector3d& curViewDir, const int bitflags) const;
  Acad::ErrorStatus moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset);
  Acad::ErrorStatus moveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                     const int bitflags);
  Acad::ErrorStatus getStretchPoints(AcGePoint3dArray& stretchPoints) const;
  Acad::ErrorStatus moveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset);
  // Tells the entity that grip editing ended or its grips go away.
  void gripStatus(const AcDb::GripStat status) { subGripStatus(status); }

  // Object snaps of one mode near the pick point.
  Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                   const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                   const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                   AcDbIntArray& geomIds) const;

  // Transformation.
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform);
  Acad::ErrorStatus getTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& ent) const;
  // Simpler entities (new, outside any database, the caller's to delete),
  // appended to the set.
  Acad::ErrorStatus explode(AcDbVoidPtrArray& entitySet) const;

  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const;

  // Intersections with another entity, in world coordinates; the plane form
  // intersects the projections onto the plane.
  Acad::ErrorStatus intersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                  Adesk::GsMarker thisGsMarker = 0, Adesk::GsMarker otherGsMarker = 0) const;
  Acad::ErrorStatus intersectWith(const AcDbEntity* ent, AcDb::Intersect intType, const AcGePlane& projPlane,
                                  AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker = 0,
                                  Adesk::GsMarker otherGsMarker = 0) const;
  // Where the edges of the two entities' extents boxes meet (the plane
  // form: their projections); eInvalidExtents when either has none.
  virtual Acad::ErrorStatus boundingBoxIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                                     Adesk::GsMarker otherGsMarker) const;
  virtual Acad::ErrorStatus boundingBoxIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                                     const AcGePlane& projPlane, AcGePoint3dArray& points,
                                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const;

  // Sub-entities.
  Acad::ErrorStatus getSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                             const AcGePoint3d& pickPoint, const AcGeMatrix3d& viewXform,
                                             int& numPaths, AcDbFullSubentPath*& subentPaths,
                                             int numInserts = 0, AcDbObjectId* entAndInsertStack = nullptr) const;
  Acad::ErrorStatus getGsMarkersAtSubentPath(const AcDbFullSubentPath& subPath,
                                             AcArray<Adesk::GsMarker>& gsMarkers) const;
  AcDbEntity* subentPtr(const AcDbFullSubentPath& id) const;
  // The automation class of a sub-entity; eNotApplicable unless a class
  // gives one.
  Acad::ErrorStatus getSubentClassId(const AcDbFullSubentPath& path, GUID* clsid) const;
  // The extents of a sub-entity, its grips and the move of the grips of
  // several sub-entities; eNotApplicable (nothing filled) unless a class
  // gives them.
  Acad::ErrorStatus getSubentPathGeomExtents(const AcDbFullSubentPath& path, AcDbExtents& extents) const;
  Acad::ErrorStatus getGripPointsAtSubentPath(const AcDbFullSubentPath& path, AcDbGripDataPtrArray& grips,
                                              const double curViewUnitSize, const int gripSize,
                                              const AcGeVector3d& curViewDir, const int bitflags) const;
  Acad::ErrorStatus moveGripPointsAtSubentPaths(const AcDbFullSubentPathArray& paths,
                                                const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                const int bitflags);
  Acad::ErrorStatus highlight(const AcDbFullSubentPath& subId = kNullSubentPath,
                              const Adesk::Boolean highlightAll = false) const;
  Acad::ErrorStatus unhighlight(const AcDbFullSubentPath& subId = kNullSubentPath,
                                const Adesk::Boolean highlightAll = false) const;
  // True while the entity (or one of its sub-entities) is highlighted.
  bool isHighlighted() const;

  // The plane of a planar entity.
  virtual Adesk::Boolean isPlanar() const;
  virtual Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const;
  // The entity's coordinate system (the identity unless a class has one).
  virtual void getEcs(AcGeMatrix3d& retVal) const;

  // The object's audit, then (first pass) the entity's owner and layer: an
  // owner that is gone or does not list the entity is an error (fixed: the
  // owner's list takes it, else model space does; a vertex, attribute or
  // sequence end without its polyline or reference is erased), and so is a
  // layer that is gone (fixed: layer "0").
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  // The members classes override. The defaults: nothing drawn, no grips,
  // snaps or sub-entities; transformation and explosion not applicable;
  // intersections of curves through the geometry library.
  Adesk::UInt32 subSetAttributes(AcGiDrawableTraits* traits) override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subViewportDraw(AcGiViewportDraw* vd) override;
  virtual void subList() const;
  virtual Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                             AcDbIntArray& geomIds) const;
  virtual Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize,
                                             const int gripSize, const AcGeVector3d& curViewDir,
                                             const int bitflags) const;
  virtual Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset);
  virtual Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                const int bitflags);
  virtual Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const;
  virtual Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset);
  virtual void subGripStatus(const AcDb::GripStat status);
  virtual Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                              const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                              const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                              AcDbIntArray& geomIds) const;
  virtual Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform);
  virtual Acad::ErrorStatus subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& ent) const;
  virtual Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const;
  virtual Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const;
  virtual Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                             AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                             Adesk::GsMarker otherGsMarker) const;
  virtual Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                             const AcGePlane& projPlane, AcGePoint3dArray& points,
                                             Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const;
  virtual Acad::ErrorStatus subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                                        const AcGePoint3d& pickPoint,
                                                        const AcGeMatrix3d& viewXform, int& numPaths,
                                                        AcDbFullSubentPath*& subentPaths, int numInserts,
                                                        AcDbObjectId* entAndInsertStack) const;
  virtual Acad::ErrorStatus subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& subPath,
                                                        AcArray<Adesk::GsMarker>& gsMarkers) const;
  virtual AcDbEntity* subSubentPtr(const AcDbFullSubentPath& id) const;
  virtual Acad::ErrorStatus subGetSubentClassId(const AcDbFullSubentPath& path, GUID* clsid) const;
  virtual Acad::ErrorStatus subGetSubentPathGeomExtents(const AcDbFullSubentPath& path, AcDbExtents& extents) const;
  virtual Acad::ErrorStatus subGetGripPointsAtSubentPath(const AcDbFullSubentPath& path, AcDbGripDataPtrArray& grips,
                                                         const double curViewUnitSize, const int gripSize,
                                                         const AcGeVector3d& curViewDir, const int bitflags) const;
  virtual Acad::ErrorStatus subMoveGripPointsAtSubentPaths(const AcDbFullSubentPathArray& paths,
                                                           const AcDbVoidPtrArray& gripAppData,
                                                           const AcGeVector3d& offset, const int bitflags);
  virtual Acad::ErrorStatus subHighlight(const AcDbFullSubentPath& subId, const Adesk::Boolean highlightAll) const;
  virtual Acad::ErrorStatus subUnhighlight(const AcDbFullSubentPath& subId, const Adesk::Boolean highlightAll) const;

 private:
  AcDbObjectId mLayerId;
  AcCmColor mColor;
  AcDbObjectId mLinetypeId;
  double mLinetypeScale = 1.0;
  AcDbObjectId mPlotStyleId;
  AcDbObjectId mMaterialId;
  // Every entity has these, nested ones (segments of curves, elements of
  // other entities) among them: kept in their smallest exact form and in one
  // word, the line weight (an AcDb::LineWeight) and the visibility (an
  // AcDb::Visibility) with the transparency and the count of highlights.
  Adesk::Int16 mLineWeight = AcDb::kLnWtByLayer;
  AcCmTransparency mTransparency;
  Adesk::UInt8 mVisibility = AcDb::kVisible;
  mutable Adesk::UInt16 mHighlights = 0;
};

namespace vlt::db {
// Frees the entities of an explode set (for callers that drop them).
void deleteEntities(AcDbVoidPtrArray& entitySet);
}  // namespace vlt::db
