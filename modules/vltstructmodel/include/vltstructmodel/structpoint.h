#pragma once
// VLT_CStructPoint: the point of the structural model: a position, a local
// frame, the dimensions of the column or support on it, an upper and a
// lower column support, four elastic supports, two analysis-database
// records carried unchanged and the attached loads. It draws nothing of its
// own; editing and the analysis export are the editor application's
// (VLT_CStructPointRx, the right-click extension).
#include "db/dbentity.h"
#include "vltbase/binarychunk.h"
#include "vltbase/entity.h"
#include "vltfemodel/elementwithloads.h"
#include "vltstructmodel/hostforwards.h"
#include "vltstructmodel/adbrecords.h"
#include "vltstructmodel/columnsup.h"
#include "vltstructmodel/elasticsupport.h"
#include "vltstructmodel/structelem.h"

#include "ge/matrix3d.h"
#include "ge/point3d.h"

#include <vector>
#include "vltmodulekit/filers.h"

namespace vlt::kit {
template <class T>
class Record;
}  // namespace vlt::kit

class AcGiWorldDraw;
class VLT_CStructPoint;

// The editor application's extension of the point: its explode.
class VLT_CStructPointRx {
 public:
  virtual ~VLT_CStructPointRx() = default;
  virtual Acad::ErrorStatus explode(const VLT_CStructPoint* point, AcDbVoidPtrArray& entitySet) = 0;
};

// The point's extension block (24 bytes, little-endian), filed as one
// binary chunk: bytes 12 to 23 copy the column supports' flags.
struct VLT_StructPointBlock {
  std::int32_t parentEntityNr = 0;
  std::int32_t createMacro = 0;
  std::int32_t checkParent = 1;
  std::uint8_t upperTwoWidths = 1;
  std::uint8_t lowerTwoWidths = 1;
  std::uint8_t reserved[2] = {0, 0};
  std::int32_t upperPresent = 0;
  std::int32_t lowerPresent = 0;
};
static_assert(sizeof(VLT_StructPointBlock) == 24);

class VLT_CStructPoint : public VLT_CEntity<AcDbEntity>, public VLT_CStructElem, public VLT_CPLElementWithLoads {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CStructPoint);
  static constexpr const wchar_t* kDXFNAME = L"VLT_STRUCT_POINT";

  VLT_CStructPoint();
  // The angle and the normal are taken and not applied: the frame is the
  // identity.
  VLT_CStructPoint(const AcGePoint3d& position, double angle, const AcGeVector3d& normal);
  ~VLT_CStructPoint() override;

  static VLT_CStructPointRx* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CStructPointRx* extension) { ms_pProtExt = extension; }

  VLT_STRUCT_LOADS_HOST_FORWARDS
  void Info() const override;
  void InfoList(int wide) const override;
  // Nothing for a point.
  void infoEdit() override {}

  // Position and frame: write-checked, without the undo guard.
  AcGePoint3d position() const;
  void setPosition(const AcGePoint3d& position);
  AcGeMatrix3d transformation() const;
  void setTransformation(const AcGeMatrix3d& frame);
  AcGeVector3d normal() const;
  AcGeVector3d xAxis() const;
  AcGeVector3d yAxis() const;
  void setNormal(const AcGeVector3d& normal);
  void setXAxis(const AcGeVector3d& x);
  void setYAxis(const AcGeVector3d& y);
  void setShowLocalCS(bool on) { m_showLocalCS = on; }
  bool showLocalCS() const { return m_showLocalCS; }

  // Read-checked getters; guarded setters (nothing during undo or redo).
  double getRX() const;
  void setRX(double v);
  double getRY() const;
  void setRY(double v);
  double getBX() const;
  void setBX(double v);
  double getBY() const;
  void setBY(double v);
  double getBX1() const;
  void setBX1(double v);
  double getBY1() const;
  void setBY1(double v);
  double getBX2() const;
  void setBX2(double v);
  double getBY2() const;
  void setBY2(double v);
  double slabThickness() const;
  double GetDepth() const;
  void SetDepth(double v);
  Adesk::Int32 getForm() const;
  void setForm(Adesk::Int32 v);
  const VLT_CColumnSup& getOben() const;
  void setOben(const VLT_CColumnSup& support);
  const VLT_CColumnSup& getUnten() const;
  void setUnten(const VLT_CColumnSup& support);
  const VLT_CElasticSupport& getElasticX() const;
  void setElasticX(const VLT_CElasticSupport& support);
  const VLT_CElasticSupport& getElasticY() const;
  void setElasticY(const VLT_CElasticSupport& support);
  const VLT_CElasticSupport& getElasticZ() const;
  void setElasticZ(const VLT_CElasticSupport& support);
  const VLT_CElasticSupport& getElasticConstr() const;
  void setElasticConstr(const VLT_CElasticSupport& support);
  Adesk::Int32 getHasSpecialConstraint() const;
  void setHasSpecialConstraint(Adesk::Int32 v);
  const tagADB_GPT_KIN& getAdbGptKin() const;
  void setAdbGptKin(const tagADB_GPT_KIN& record);
  Adesk::Int32 getHasHalfSpacePiles() const;
  void setHasHalfSpacePiles(Adesk::Int32 v);
  const tagADB_GPT_HPI& getAdbGptHpi() const;
  void setAdbGptHpi(const tagADB_GPT_HPI& record);
  Adesk::Int32 GetParentEntityNr() const;
  void SetParentEntityNr(Adesk::Int32 v);
  Adesk::Int32 getCreateMacro() const;
  void setCreateMacro(Adesk::Int32 v);
  // Stored as 0 or 1.
  bool GetCheckParent() const;
  void SetCheckParent(bool on);
  // The legacy spring values of formats up to 6 (Z, X, Y), carried by DXF.
  const std::array<double, 3>& legacySprings() const { return m_legacySprings; }
  // The element bedding and the integer word of the common part.
  const T_BEDDING& bedding() const { return m_bedding; }
  Adesk::Int32 integerWord() const { return m_lastInt; }
  // The format version word (128 after construction and every read).
  Adesk::Int32 versionWord() const { return m_version; }
  // The upper presence + 2 * the lower one.
  Adesk::Int32 supportMask() const;

  // BX and BY; 1 when both exceed 2.220446e-10 in magnitude.
  int GetSupportDims(double& bx, double& by) const;
  // Name ("Column" or "Structural point" and this point's number),
  // fixation code, BX to BY2 and frame from `other`.
  void SetPropW(const VLT_CStructPoint* other);
  void Dump() const;

  // Drawing helpers for the editor application: a closed shell through
  // rings of n + 1 points, and the outlines of the quadrilaterals between
  // neighbouring rings; 0 and nothing drawn without a ring (or n < 1).
  int worldDrawFacets(AcGiWorldDraw* draw, int n, const AcGePoint3dArray& points) const;
  int worldDrawEdges(AcGiWorldDraw* draw, int n, const AcGePoint3dArray& points) const;
  // The face list of worldDrawFacets for `count` points in rings of n + 1:
  // both caps, then a quadrilateral per segment between neighbouring rings;
  // empty unless n >= 1, count >= 10 and there is a ring.
  static std::vector<Adesk::Int32> facetFaces(int n, int count);
  void visualizeLocalCS(AcGiWorldDraw*) const {}
  // Switched off: reported, the array stays.
  void wdrawPoints(AcGePoint3dArray& points, double, double, double) const;

  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CStructPoint>& r);

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  void subList() const override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subGetClassID(GUID* clsid) const override;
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

 private:
  struct FrameStep;
  struct AxisGroup;
  struct AngleGroup;
  struct SlabStep;
  struct BlockStep;
  struct DepthNotice;
  struct LegacySprings;
  struct DroppedPoints;
  struct ColumnSupports;
  struct ElasticSupports;
  struct CommonWords;
  struct CommonBedding;
  template <class Rec>
  struct AdbRecordStep;
  struct BlockFlags;
  struct DxfExtras;

  // A guarded write of one member.
  template <class M>
  void guardedSet(M& member, const M& value);
  // The support's spring and boundary-condition symbols: drawn by the
  // editor application, nothing here.
  Acad::ErrorStatus drawSpring(AcGiWorldDraw* draw) const;
  Acad::ErrorStatus drawBoundaryCond(AcGiWorldDraw* draw) const;
  // The frame from an older record's angle (degrees) and normal.
  static AcGeMatrix3d frameFromAngle(double angle, const AcGeVector3d& normal);
  // The frame of the axes (z := x cross y), checked.
  static AcGeMatrix3d frameFromAxes(const AcGeVector3d& x, const AcGeVector3d& y);
  // Reports axes that are not orthonormal.
  static void checkFrame(const AcGeVector3d& x, const AcGeVector3d& y, const AcGeVector3d& z);
  void setAxes(const AcGeVector3d& x, const AcGeVector3d& y, const AcGeVector3d& z);
  // The block as the writers file it: the column supports' flags copied in.
  VLT_StructPointBlock refreshedBlock() const;
  // After a read: the supports' Y-width flags from the block, the depth
  // rule, the version word.
  void afterRead();

  static VLT_CStructPointRx* ms_pProtExt;

  AcGePoint3d m_position;
  AcGeMatrix3d m_frame;
  double m_RX = 0.0;
  double m_RY = 0.0;
  double m_BX = 0.0;
  double m_BY = 0.0;
  double m_BX1 = 0.0;
  double m_BY1 = 0.0;
  double m_BX2 = 0.0;
  double m_BY2 = 0.0;
  double m_slabThickness = 0.0;
  double m_depth = 0.0;
  std::array<double, 3> m_legacySprings{};
  Adesk::Int32 m_form = 0;
  VLT_CColumnSup m_oben{true};
  VLT_CColumnSup m_unten{true};
  VLT_CElasticSupport m_elasticX{VLT_CElasticSupport::kX};
  VLT_CElasticSupport m_elasticY{VLT_CElasticSupport::kY};
  VLT_CElasticSupport m_elasticZ{VLT_CElasticSupport::kZ};
  Adesk::Int32 m_hasSpecialConstraint = 0;
  tagADB_GPT_KIN m_adbGptKin;
  Adesk::Int32 m_hasHalfSpacePiles = 0;
  tagADB_GPT_HPI m_adbGptHpi;
  VLT_CElasticSupport m_elasticConstr{VLT_CElasticSupport::kConstraint};
  VLT_CBinaryChunk<VLT_StructPointBlock> m_block;
  bool m_showLocalCS = false;
  // While a record is read: its stored version and the DXF frame groups.
  struct PendingFrame {
    bool seen = false;
    AcGeVector3d x;
    AcGeVector3d y;
    double angle = 0.0;
    bool angleForm = false;  // records before 126: 210 is the normal, 50 the angle
  };
  PendingFrame m_pending;
};

// The point's three axes (read-checked).
void GetLocalSystem(const VLT_CStructPoint* point, AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z);
