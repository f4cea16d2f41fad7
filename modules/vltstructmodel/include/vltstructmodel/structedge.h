#pragma once
// VLT_CStructEdge: the structural line, a polyline between two structural
// points with the data of a line of the analysis model: number and name,
// support conditions, elastic support, the beams made from it, column
// supports above and below, a coupling, two bedding records, the FE nodes
// inside it, its element loads and optionally another curve entity that
// stands for its geometry (idPolyline). It draws nothing of its own.
#include "db/dbpl.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "vltbase/binarychunk.h"
#include "vltbase/entity.h"
#include "vltfemodel/elementwithloads.h"
#include "vltstructmodel/columnsup.h"
#include "vltstructmodel/hostforwards.h"
#include "vltstructmodel/structelem.h"

#include <string>
#include <vector>
#include "vltmodulekit/filers.h"

namespace vlt::kit {
template <class T>
class Record;
}  // namespace vlt::kit

class AcDbCurve;
class AcGiWorldDraw;
class VLT_CStructEdge;

// The editor application's extension of the line: the load-geometry update.
class VLT_CStructEdgeRx {
 public:
  virtual ~VLT_CStructEdgeRx() = default;
  virtual void updateLoadGeometry(VLT_CStructEdge* line) = 0;
};

// The line record, filed as one 16-byte binary chunk (little-endian).
struct VLT_StructEdgeRecord {
  std::int32_t boreProfile = 0;
  std::int32_t further = 0;
  std::int32_t furtherOne = 1;
  std::int32_t parentEntityNr = 0;
};
static_assert(sizeof(VLT_StructEdgeRecord) == 16);

class VLT_CStructEdge : public VLT_CEntity<AcDbPolyline>, public VLT_CStructElem, public VLT_CPLElementWithLoads {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CStructEdge);
  static constexpr const wchar_t* kDXFNAME = L"VLT_STRUCT_EDGE";

  // The editor's code; this module keeps and files it.
  enum SpecialConstraint : Adesk::UInt32 { kNoSpecialConstraint = 0 };

  VLT_CStructEdge();
  ~VLT_CStructEdge() override;
  VLT_CStructEdge(const VLT_CStructEdge&) = delete;
  VLT_CStructEdge& operator=(const VLT_CStructEdge&) = delete;

  static VLT_CStructEdgeRx* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CStructEdgeRx* extension) { ms_pProtExt = extension; }

  VLT_STRUCT_LOADS_HOST_FORWARDS
  void Info() const override;
  void InfoList(int wide) const override;
  // The lines InfoList prints.
  std::vector<std::wstring> infoLines(int wide) const;
  void infoEdit() override {}
  void updateLoadGeometry() override;
  void Dump() const;

  // Point numbers and ids (R / W checked).
  void GetIpaIpe(long& start, long& end) const;
  void SetIpaIpe(long start, long end);
  AcDbObjectId GetIdPt0() const;
  AcDbObjectId GetIdPt1() const;
  void SetIdPt0(const AcDbObjectId& id);
  void SetIdPt1(const AcDbObjectId& id);
  // Beams.
  long GetNOG() const;
  long GetNOS() const;
  void SetNOS(long nos);
  long GetNOSEnd() const;
  void SetNOSEnd(long nos);
  long GetBeamType() const { return m_beamType; }
  // Start and end cross-section and beam type (guarded).
  void defineBeam(int nos, int nosEnd, int beamType);
  // The line record's parent entity number (guarded setter).
  int GetParentEntityNr() const { return m_record.value().parentEntityNr; }
  void SetParentEntityNr(int number);
  const VLT_StructEdgeRecord& lineRecord() const { return m_record.value(); }
  void setLineRecord(const VLT_StructEdgeRecord& record);
  bool GetCheckParent() const { return m_checkParent != 0; }
  void SetCheckParent(bool on);
  void SetDivisible(bool on);
  bool isDivisible() const { return m_divisible != 0; }
  bool bSetProperties() const { return m_setProperties; }
  void SetbSetProperties(bool on) { m_setProperties = on; }
  void setShowLocalCS(bool on) { m_showLocalCS = on; }
  bool showLocalCS() const { return m_showLocalCS; }
  Adesk::UInt32 getSpecialConstraint() const;
  void setSpecialConstraint(Adesk::UInt32 code);
  AcDbObjectId idPolyline() const { return m_idPolyline; }
  void setIdPolyline(const AcDbObjectId& id);
  void setIdInnerNode(const AcDbObjectId& id);
  void setIdInnerNodes(const AcArray<AcDbObjectId>& ids);
  AcArray<AcDbObjectId> innerNodes() const;

  // The kept-and-filed values (write-checked setters).
  Adesk::Int32 extraIntA() const { return m_extraIntA; }
  Adesk::Int32 extraIntB() const { return m_extraIntB; }
  double extraReal() const { return m_extraReal; }
  bool extraFlag() const { return m_extraFlag != 0; }
  void setExtras(Adesk::Int32 a, Adesk::Int32 b, double real, bool flag);
  const std::wstring& text() const { return m_text; }
  void setText(const std::wstring& text);
  Adesk::Int32 couplingConditions() const { return m_couplingConditions; }
  void setCouplingConditions(Adesk::Int32 bits);
  const T_BEDDING& lineBedding() const { return m_lineBedding; }
  void setLineBedding(const T_BEDDING& bedding);
  const T_BEDDING& elementBedding() const { return m_bedding; }
  void setElementBedding(const T_BEDDING& bedding);
  Adesk::Int32 constraintInteger() const { return m_constrInt; }
  void setConstraintInteger(Adesk::Int32 v);
  Adesk::Int32 integerWord() const { return m_lastInt; }
  void setIntegerWord(Adesk::Int32 v);
  void setConstraintId(const AcDbObjectId& id);
  const VLT_CColumnSup& getOben() const { return m_oben; }
  const VLT_CColumnSup& getUnten() const { return m_unten; }
  void setOben(const VLT_CColumnSup& support);
  void setUnten(const VLT_CColumnSup& support);
  Adesk::Int32 versionWord() const { return m_version; }

  void SetPropW(long ibc, long nog, long nos, double lineValue, double spring, double torsionalSpring, double cn,
                double bulge);
  void GetPropW(long& ibc, long& nog, long& nos, double& lineValue, double& spring, double& torsionalSpring,
                double& cn, double* bulge) const;

  // The line's curve: the referenced entity (only while a scoped open of
  // the line's drawing is active; null otherwise) or the line itself.
  AcDbCurve* GetCurve() const;
  AcGePoint3d position1() const;
  AcGePoint3d position2() const;
  // The point at the share t of the parameter range, clamped to the ends.
  AcGePoint3d position(double t) const;
  AcGePoint3d ClosestPointTo(const AcGePoint3d& point, bool extend);
  double DistanceTo(const AcGePoint3d& point, bool extend) const;
  int IsPointOn(AcGePoint3d& point) const;
  Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& point) const override;

  int HasPoint(AcDbObjectId id, int& which) const;
  void PointRefsPlus() const;
  void PointRefsMinus() const;
  bool hasBeddingInZ() const;
  bool hasConstrEdgeId() const;
  void SetConstrEdgeId();

  // The look: constant width 0, linetype scale (0.5 with an elastic
  // support), and the referenced curve's properties kept in step.
  void setStyle();

  Acad::ErrorStatus dwgInFieldsBedding(AcDbDwgFiler* filer, T_BEDDING& bedding);
  Acad::ErrorStatus dwgOutFieldsBedding(AcDbDwgFiler* filer, T_BEDDING bedding) const;

  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CStructEdge>& r);

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  void subList() const override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subGetClassID(GUID* clsid) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

 private:
  struct OlderPackedWord;
  struct BeamGroup;
  struct CrossSection;
  struct PointId;
  struct Supports;
  struct ConstraintInteger;
  struct OlderConstraintFlag;
  struct LineRecordOne;
  struct LineRecordStep;
  struct BeamType;
  struct Bedding;
  struct InnerNodes;
  struct TextStep;
  struct SupportMaterial;

  template <class M>
  void guardedSet(M& member, const M& value);
  Adesk::Int32 supportWord() const { return m_oben.getPresent() + 2 * m_unten.getPresent(); }
  void countPoints(bool plus) const;

  static VLT_CStructEdgeRx* ms_pProtExt;

  Adesk::Int32 m_startNr = 0;
  Adesk::Int32 m_endNr = 0;
  Adesk::Int32 m_nog = 0;
  Adesk::Int32 m_nos = 0;
  double m_lineValue = 0.0;
  AcDbObjectId m_idPt0;
  AcDbObjectId m_idPt1;
  Adesk::UInt32 m_specialConstraint = kNoSpecialConstraint;
  VLT_CColumnSup m_oben{false};
  VLT_CColumnSup m_unten{false};
  AcDbObjectId m_idPolyline;
  VLT_CBinaryChunk<VLT_StructEdgeRecord> m_record;
  Adesk::Int32 m_nosEnd = 0;
  Adesk::Int32 m_checkParent = 1;
  Adesk::Int32 m_extraIntA = 1;
  double m_extraReal = 0.0;
  Adesk::Int32 m_couplingConditions = 0;
  T_BEDDING m_lineBedding;
  Adesk::Int32 m_beamType = -1;
  Adesk::Int32 m_extraIntB = 0;
  std::vector<AcDbObjectId> m_innerNodes;
  Adesk::Int32 m_divisible = 1;
  std::wstring m_text;
  Adesk::Int32 m_extraFlag = 0;
  bool m_showLocalCS = false;
  bool m_setProperties = false;
};

// The line's axes: x along the chord, z the polyline's normal, y = z × x.
void GetLocalSystem(const VLT_CStructEdge* line, AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z);
