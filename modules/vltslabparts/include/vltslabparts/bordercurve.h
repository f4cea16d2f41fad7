#pragma once
// What the area object and the linear object share: a curve entity whose
// geometry is an embedded light-weight polyline (the border, in no
// database, carrying the object's own entity properties), a visibility list
// of client names, and the hooks through which derived classes follow
// changes of the border. Nearly every curve and entity query goes to the
// border; projections and splits give new objects of the caller's class.
#include "db/dbcurve.h"
#include "db/dbpl.h"
#include "mfc/cstring.h"
#include "vltbase/curveprotocol.h"
#include "vltbase/docdata.h"
#include "vltmodulekit/sourcelocation.h"
#include "vltslabparts/objectcache.h"

#include <set>
#include <vector>

class AcDbDwgFiler;
class AcDbDxfFiler;

namespace vlt::kit {
template <class T>
class Record;
}

namespace vlt::slabparts {

class BorderCurve : public AcDbCurve {
 public:
  ~BorderCurve() override;

  // Replaces the border by a copy of `polyline` (vertices, bulges, widths,
  // normal, elevation, thickness, closedness), gives it this object's entity
  // properties and calls borderChanged().
  virtual void setPolyline(const AcDbPolyline& polyline);
  // The border takes this object's entity properties, sub-entities included.
  virtual void setPropertiesToSubobjects();
  // Exclusion set: visible for every client not named; otherwise only for
  // the clients named (exact names).
  virtual bool isVisibleFor(const CString& clientName) const;

  // Entity properties: set on the object, then, when that succeeds and
  // doSubents is set, on the border. The two layer setters take two
  // arguments and hide the host's three-argument ones.
  Acad::ErrorStatus setColor(const AcCmColor& color, Adesk::Boolean doSubents = true) override;
  Acad::ErrorStatus setColorIndex(Adesk::UInt16 color, Adesk::Boolean doSubents = true) override;
  Acad::ErrorStatus setLinetype(AcDbObjectId linetypeId, Adesk::Boolean doSubents = true) override;
  Acad::ErrorStatus setLinetype(const ACHAR* name, Adesk::Boolean doSubents = true) override;
  Acad::ErrorStatus setLinetypeScale(double scale, Adesk::Boolean doSubents = true) override;
  Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight, Adesk::Boolean doSubents = true) override;
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
  Acad::ErrorStatus setLayer(const ACHAR* layerName, Adesk::Boolean doSubents = true);
  Acad::ErrorStatus setLayer(AcDbObjectId layerId, Adesk::Boolean doSubents = true);
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

  // The curve protocol of the border. The projections give a new object of
  // the caller's class built from the projected polyline (no curve: eOk, the
  // output untouched); the splits one new object of the caller's class per
  // piece.
  VLT_CURVE_PROTOCOL_OVERRIDES(closure, params, derivs, closest, projections, splits);

 protected:
  BorderCurve();
  explicit BorderCurve(const AcDbPolyline& polyline);

  // Called after setPolyline and after every successful grip move, stretch
  // move and transformation of the border.
  virtual void borderChanged();

  // The list of `listName` in the cache of `db`: the cached list, else the
  // editor application's answer (stored, the number rises), else nothing.
  // `sequenceNumber` becomes the cache's number.
  static std::vector<AcDbObjectId> getObjects(AcRxClass* cls, const CString& listName,
                                              VLT_CConstrCompObjectCache& cache, Adesk::UInt32& sequenceNumber,
                                              AcDbDatabase* db);

  // The list of `listName` of `db` (the working drawing when null) from
  // that drawing's cache in `caches`, into `ids`; true when the cache's
  // number differs from the caller's, which becomes the cache's.
  static bool listOf(AcRxClass* cls, VLT_CDocData<VLT_CConstrCompObjectCache>& caches, const CString& listName,
                     std::vector<AcDbObjectId>& ids, Adesk::UInt32& sequenceNumber, AcDbDatabase* db);

  // A new object of the caller's class from the polyline (makeNewObj).
  virtual AcDbCurve* newOfOwnClass(const AcDbPolyline& polyline) const = 0;
  // Whether split pieces are closed (areas) or kept as the host gives them.
  virtual bool closesSplitPieces() const = 0;

  // The entity protocol of the border.
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  // Changes of the border (open for write; borderChanged() after success).
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  // The entity, the border and "Normal = (x, y, z)".
  void subList() const override;

  // The record parts both classes file alike (described by the classes).
  template <class T>
  static void describeBorder(vlt::kit::Record<T>& record, Adesk::Int32 endMarker, bool recordsWithoutNames);

  AcDbPolyline m_border;
  std::set<CString> m_clientNames;
  bool m_excludeNamed = true;

 private:
  struct NamesRecord;
  void writeNamesDwg(AcDbDwgFiler& filer, Adesk::Int32 endMarker) const;
  void readNamesDwg(AcDbDwgFiler& filer, Adesk::Int32 endMarker, bool recordsWithoutNames);
  void writeNamesDxf(AcDbDxfFiler& filer) const;
  bool readNamesDxf(AcDbDxfFiler& filer, Adesk::Int32 endMarker, bool recordsWithoutNames);
  template <class Setter>
  Acad::ErrorStatus setOnBoth(Adesk::Boolean doSubents, Setter&& set);
  // Runs a change of the border; an exception is told once per caller.
  template <class Change>
  Acad::ErrorStatus changeBorder(Change&& change, vlt::kit::SourceLocation where = vlt::kit::SourceLocation::current());
  Acad::ErrorStatus ownClassFromProjection(Acad::ErrorStatus es, AcDbCurve* projected, AcDbCurve*& out) const;
};

}  // namespace vlt::slabparts
