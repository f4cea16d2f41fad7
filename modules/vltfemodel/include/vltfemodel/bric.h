#pragma once
// VLT_CPLBric: the eight-node volume element (brick). It holds the eight
// corner points of a hexahedron, the node number of each corner, an element
// number and a material number; it is drawn as the twelve edges (and the
// six faces in hide and shade regenerations), offers its corners as grips
// and stretch points, explodes into six 3D faces. It names its nodes by
// number only and holds no references to other objects.
#include "db/dbentity.h"
#include "ge/point3d.h"
#include "vltbase/binarychunk.h"
#include "vltgeometry/entity.h"
#include "vltloads/plbase.h"
#include "vltmodulekit/filers.h"

namespace vlt::kit {
template <class T>
class Record;
}  // namespace vlt::kit

class AcGiWorldDraw;

// Corners 0 to 3 run around one face, 4 to 7 around the opposite one;
// corner i + 4 lies across from corner i. The row of an edge is its
// selection marker.
inline constexpr int kBricEdges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {1, 5},
                                          {2, 6}, {3, 7}, {4, 5}, {5, 6}, {6, 7}, {7, 4}};
inline constexpr Adesk::Int32 kBricFaces[30] = {4, 0, 1, 2, 3, 4, 4, 5, 6, 7, 4, 0, 1, 5, 4,
                                                4, 1, 2, 6, 5, 4, 2, 3, 7, 6, 4, 3, 0, 4, 7};

class VLT_CPLBric : public VLT_CEntity<AcDbEntity>, public VLT_CPLBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CPLBric);
  static constexpr const wchar_t* kDXFNAME = L"VLT_PL_BRIC";
  static constexpr int NoOfCorners = 8;
  static constexpr Adesk::Int16 VER_BRIC = 1;
  static constexpr Adesk::UInt32 kEndMarker = 30071996;

  VLT_CPLBric();
  ~VLT_CPLBric() override;

  // Getters make the read check, setters the write check; corner indices
  // run from 0 to 7 (not tested).
  int elnr() const;
  void setElnr(int number);
  int matnr() const;
  void setMatnr(int number);
  void cornerPoint(int i, AcGePoint3d& point) const;
  void setCp(int i, const AcGePoint3d& point);
  int cornerPointNumber(int i) const;
  void setCpn(int i, int number);
  int version() const { return m_lVersion; }

  void infoEdit() override {}
  // Reports what is out of range (version, corner counts, numbers).
  void check() const override;
  void acdb_assertReadEnabled() const override { assertReadEnabled(); }
  void acdb_assertWriteEnabled() override { assertWriteEnabled(); }
  // The drawn point closest to `point`.
  virtual Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& point, AcGePoint3d& closest, int extend) const;

  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CPLBric>& r);

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  void subList() const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d& pick,
                                      const AcGePoint3d& last, const AcGeMatrix3d& view, AcGePoint3dArray& points,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& modes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect type, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisMarker, Adesk::GsMarker otherMarker) const override;

 private:
  // Moves the node of a corner to the corner: the element knows its nodes
  // by number only, so no node is found and the corner keeps its place
  // (reported).
  void moveKnot(int corner);

  Adesk::Int16 m_lVersion = VER_BRIC;
  AcGePoint3dArray m_cp;
  AcArray<Adesk::Int32> m_cpn;
  Adesk::Int32 m_nr = 0;
  Adesk::Int32 m_mat = 0;
  VLT_CBinaryChunk<Adesk::UInt8> m_chunk;
};
