#pragma once
// VLT_CKpointReinforcement ("VLT_CKpointReinforcement", DXF
// "VLT_CK_POINT_REINFORCEMENT"): a single reinforcement bar of a cross section,
// a point carrying the bar's record of the analysis database, the number of the
// section part it belongs to and the construction stages in which it exists. It
// draws a small circle and its name, and has a point grip while the editor
// application is attached.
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

VLT_CK_DECLARE_CLASS_PROTEXT(VLT_CKpointReinforcement_2ARX);

class VLT_CKpointReinforcement : public VLT_CEntity<AcDbPoint>, public vlt::elem::ElementBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CKpointReinforcement);

  // The word after the record.
  static constexpr Adesk::Int32 kEndWord = 123456789;

  VLT_CKpointReinforcement();
  VLT_CKpointReinforcement(const AcGePoint3d& position, int subElemIndex, int birth, int death);
  VLT_CKpointReinforcement(const vlt::Blob& record, const AcGePoint3d& position, int birth, int death,
                           int subElemIndex);
  ~VLT_CKpointReinforcement() override;
  VLT_CKpointReinforcement(const VLT_CKpointReinforcement&) = delete;
  VLT_CKpointReinforcement& operator=(const VLT_CKpointReinforcement&) = delete;

  vlt::Blob getBlob() const;
  void setBlob(const vlt::Blob& record);
  int getSubElemIndex() const { return m_subElemIndex; }
  void setSubElemIndex(int index);
  int getConstructionStageBirth() const;
  void setConstructionStageBirth(int stage);
  int getConstructionStageDeath() const;
  void setConstructionStageDeath(int stage);

  // The record's name (the packed word at byte 12): up to four characters,
  // trailing blanks removed. An empty record leaves the text unchanged; so
  // does one too short to hold the name, with a report.
  void getPointReinforcementTitle(CString& text) const;
  void check() const {}

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CKpointReinforcement>& record);

  // The proxy graphics hold what world and viewport drawing show.
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType type) override;

  VLT_CK_ELEMENT_ACCESS;
  void onPostClone() override;

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subViewportDraw(AcGiViewportDraw* vd) override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  // The point forms of the host stay beside the grip-data forms.
  using VLT_CEntity<AcDbPoint>::subGetGripPoints;
  using VLT_CEntity<AcDbPoint>::subMoveGripPointsAt;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const AcGeVector3d& curViewDir, int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        int bitflags) override;
  void subGripStatus(AcDb::GripStat status) override;

  VLT_CK_PROTEXT_SLOT(VLT_CKpointReinforcement_2ARX);

 private:
  // The red circle of a bar with a record.
  void drawCircle(AcGiWorldDraw& wd) const;
  // The name in the section's drawing (switch 207, a current main frame).
  void drawName(vlt::AcadCommonDraw& draw, const vlt::System& system) const;

  vlt::Blob m_blob;
  Adesk::Int32 m_subElemIndex = 0;
  Adesk::Int32 m_birth = 0;
  Adesk::Int32 m_death = 0;
};
