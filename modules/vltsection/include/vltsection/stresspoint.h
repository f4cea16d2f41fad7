#pragma once
// VLT_CKstressPoint ("VLT_CKstressPoint", DXF "VLT_CK_STRESS_POINT"): a
// point of a cross section at which the analysis reports stresses. A host
// point carrying the stress point's record of the analysis database, the
// number of the section part it belongs to, the construction stages in
// which it exists, a generated flag and a marker-suppression flag. A
// generated stress point is neither transformed nor cloned nor given grips.
// In the section's drawing it shows a cross in a circle and its label; a
// point grip while the editor application is attached.
#include "db/dbents.h"
#include "gi/gidraw.h"
#include "vltadbaccess/blob.h"
#include "vltbase/entity.h"
#include "vltsection/elementpart.h"
#include "vltmodulekit/filers.h"
#include "vltsection/protext.h"

namespace vlt {
class AcadCommonDraw;
class System;
}  // namespace vlt
namespace vlt::kit {
template <class T>
class Record;
}

VLT_CK_DECLARE_CLASS_PROTEXT(VLT_CKstressPoint_2ARX);

class VLT_CKstressPoint : public VLT_CEntity<AcDbPoint>, public vlt::elem::ElementBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CKstressPoint);

  // The word after the record.
  static constexpr Adesk::Int32 kEndWord = 123456789;
  // The size of the analysis database's stress-point record.
  static constexpr std::uint32_t kRecordSize = 100;

  VLT_CKstressPoint();
  VLT_CKstressPoint(const AcGePoint3d& position, const AcDbObjectId& id, int subElemIndex);
  VLT_CKstressPoint(const vlt::Blob& record, const AcGePoint3d& position, const AcDbObjectId& id, int birth,
                    int death, int subElemIndex, bool generated, bool markerSuppressed);
  ~VLT_CKstressPoint() override;
  VLT_CKstressPoint(const VLT_CKstressPoint&) = delete;
  VLT_CKstressPoint& operator=(const VLT_CKstressPoint&) = delete;

  vlt::Blob getBlob() const;
  void setBlob(const vlt::Blob& record);
  // A new record of the analysis database: 100 bytes, all zero but the size
  // (100) at byte 0 and the position's x and y as float32 at 16 and 20.
  void addBlob();
  int getSubElemIndex() const { return m_subElemIndex; }
  void setSubElemIndex(int index);
  int getConstructionStageBirth() const;
  void setConstructionStageBirth(int stage);
  int getConstructionStageDeath() const;
  void setConstructionStageDeath(int stage);
  bool getIsItGenerated() const;
  void setIsItGenerated(bool generated);

  // Whether the record is one of the analysis's stress points (its number
  // at byte 4 is not zero); false for an empty record.
  bool IsItStresspoint() const;
  // The record's name (the packed word at byte 12): up to four characters,
  // trailing blanks removed. An empty record leaves the text unchanged; so
  // does one too short to hold the name, with a report.
  void getStresssPointTitle(CString& text) const;

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CKstressPoint>& record);

  // The proxy graphics hold what the section's drawing shows.
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType type) override;

  VLT_CK_ELEMENT_ACCESS;
  void onPostClone() override;

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subViewportDraw(AcGiViewportDraw* vd) override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                 Adesk::Boolean isPrimary) const override;
  Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // The point forms of the host stay beside the grip-data forms.
  using VLT_CEntity<AcDbPoint>::subGetGripPoints;
  using VLT_CEntity<AcDbPoint>::subMoveGripPointsAt;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const AcGeVector3d& curViewDir, int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        int bitflags) override;
  void subGripStatus(AcDb::GripStat status) override;

  VLT_CK_PROTEXT_SLOT(VLT_CKstressPoint_2ARX);

 private:
  // The marker and the label in the section's drawing.
  void drawMarker(vlt::AcadCommonDraw& draw, const vlt::System& system) const;

  vlt::Blob m_blob;
  Adesk::Int32 m_subElemIndex = 0;
  Adesk::Int32 m_birth = 0;
  Adesk::Int32 m_death = 0;
  bool m_generated = false;
  bool m_markerSuppressed = false;
  AcDbObjectId m_objectId;
};
