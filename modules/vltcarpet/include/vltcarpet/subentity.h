#pragma once
// The base of every part of a carpet (area, definition, layers, bars,
// realisation, ...): the back pointer to the owning carpet, access to the
// carpet's other parts and to the carpet settings, and the entity-like
// operations the carpet forwards to its parts, with empty defaults. Parts
// keep their geometry in 2D carpet coordinates.
#include "core/acad_status.h"
#include "db/dbentityenums.h"
#include "db/dbid.h"
#include "db/dbidar.h"
#include "ge/arrays.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector2d.h"
#include "ge/vector3d.h"
#include "vltcarpet/paperspacedefinition.h"

class AcDbAuditInfo;
namespace vlt::kit {
template <class T>
class Fields;
}
class AcDbDwgFiler;
class AcDbDxfFiler;
class AcDbEntity;
class AcDbExtents;
class AcDbFullSubentPath;
class AcGeLinearEnt2d;
class AcGeMatrix3d;
class AcGiViewportDraw;
class VLT_CROLMAT_Area;
class VLT_CROLMAT_BasicReinforcement;
class VLT_CROLMAT_Carpet;
class VLT_CROLMAT_CarpetDefinition;
class VLT_CROLMAT_CarpetRealisation;
class VLT_CROLMAT_PositionManagement;
class VLT_CROLMAT_Properties;

using AcDbFullSubentPathArray = AcArray<AcDbFullSubentPath>;

class VLT_CSubEntity {
 public:
  VLT_CSubEntity() = default;
  VLT_CSubEntity(const VLT_CSubEntity&) = default;
  VLT_CSubEntity& operator=(const VLT_CSubEntity&) = default;

  // 1 to 20: the slots every part has.
  virtual ~VLT_CSubEntity() = 0;
  virtual void setCarpet(VLT_CROLMAT_Carpet* carpet) { m_carpet = carpet; }
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int version);
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, int version);
  virtual Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  // The parts' base files no fields of its own.
  static void describe(vlt::kit::Fields<VLT_CSubEntity>&) {}
  virtual Acad::ErrorStatus audit(AcDbAuditInfo* info);
  // True when the host's drawing reports that it was stopped.
  virtual bool worldDraw(AcGiViewportDraw* draw, bool flag, double scale,
                         const VLT_CROLMAT_PaperSpaceDefinition::Def& plan, double value);
  virtual void getGeomExtents(AcDbExtents& extents, const AcGeMatrix3d& matrix,
                              const VLT_CROLMAT_PaperSpaceDefinition::Def& plan, double value) const;
  virtual void getGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes, AcDbIntArray& geomIds,
                             const AcGeMatrix3d& matrix, double scale, int& counter) const;
  virtual void moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset, const AcGeMatrix3d& matrix,
                                double scale, bool flag, int& counter);
  virtual void list(const AcGeMatrix3d& matrix) const;
  virtual void intersectWith(const AcDbEntity* entity, AcDb::Intersect type, AcGePoint3dArray& points, int a, int b,
                             const AcGeMatrix3d& matrix) const;
  virtual void getOsnapPoints(AcDb::OsnapMode mode, int marker, const AcGePoint3d& pick, const AcGePoint3d& last,
                              const AcGeMatrix3d& view, AcGePoint3dArray& points, AcDbIntArray& geomIds,
                              const AcGeMatrix3d& matrix) const;
  virtual void getStretchPoints(AcGePoint3dArray& points, const AcGeMatrix3d& matrix, double scale,
                                int& counter) const;
  virtual void moveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset,
                                   const AcGeMatrix3d& matrix, double scale, bool flag, int& counter);
  virtual void explode(AcDbVoidPtrArray& entities, const AcGeMatrix3d& matrix) const;
  virtual void getSubentPathsAtGsMarker(unsigned long marker, int type, const AcGePoint3d& pick,
                                        const AcGeMatrix3d& view, AcDbFullSubentPathArray& paths,
                                        const AcDbObjectIdArray& containers, const AcGeMatrix3d& matrix) const;
  virtual void getGsMarkersAtSubentPath(const AcDbFullSubentPath& path, AcDbIntArray& markers) const;
  virtual AcDbEntity* subentPtr(const AcDbFullSubentPath& path, const AcGeMatrix3d& matrix) const;

  VLT_CROLMAT_Carpet* getCarpet() const { return m_carpet; }
  bool isOwned() const { return m_carpet != nullptr; }

  // 2D carpet coordinates and the host's 3D ones (z = 0 on the way up).
  static AcGePoint3d rewritePoint(const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, 0.0); }
  static AcGeVector3d rewriteVector(const AcGeVector2d& v) { return AcGeVector3d(v.x, v.y, 0.0); }
  static AcGePoint2d convertPoint(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }
  static AcGeVector2d convertVector(const AcGeVector3d& v) { return AcGeVector2d(v.x, v.y); }

 protected:
  // The owning carpet's parts; the part must be owned.
  VLT_CROLMAT_CarpetRealisation& carpetRealisation() const;
  VLT_CROLMAT_CarpetDefinition& carpetDefinition() const;
  VLT_CROLMAT_Area& carpetArea() const;
  VLT_CROLMAT_BasicReinforcement& carpetBasicReinforcement() const;
  VLT_CROLMAT_PositionManagement& carpetPositionManagement() const;
  // The carpet settings: those of the owning carpet's drawing, else of the
  // working drawing.
  VLT_CROLMAT_Properties& getProperties() const;

  // Signed distance of `point` from the line: negative on the side opposite
  // to `direction`.
  double distanceLinePt(const AcGeLinearEnt2d& line, const AcGePoint2d& point, const AcGeVector2d& direction) const;
  // The secondary-scale factor at a world point (1 outside every region).
  double getSecondaryScale(const AcGePoint3d& point) const;

 private:
  VLT_CROLMAT_Carpet* m_carpet = nullptr;
};
