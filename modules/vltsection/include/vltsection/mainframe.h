#pragma once
// VLT_CKmainFrame ("VLT_CKmainFrame", DXF "VLT_CK_MAIN_FRAME"): the entity
// that stands for one cross section: its number, frame corners and origin,
// section type, display scale and the editing state the editor application
// keeps between commands (runtime members, not filed). It draws nothing and
// does not move with the drawing; the other section objects take their
// size, clipping box and system matrix from it.
#include "db/dbentity.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "vltmodulekit/filers.h"
#include "vltsection/protext.h"
#include "vltsection/titleaffairs.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>

namespace vlt::kit {
template <class T>
class Record;
}

// A stage record of the analysis database, kept for the editor application.
struct tagADB_SECT_IBA {
  std::int32_t words[20] = {};
};
static_assert(sizeof(tagADB_SECT_IBA) == 80);

enum VLTCK_CSEC_TYPE {
  kVLTCK_standart = 2,
  kVLTCK_thin = 3,
  kVLTCK_thick = 4,
  kVLTCK_interpolated = 1024,
};

VLT_CK_DECLARE_CLASS_PROTEXT(VLT_CKmainFrame_2ARX);

class VLT_CKmainFrame : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CKmainFrame);
  static constexpr int kVersion = 110;
  static constexpr std::uint32_t kEndMarker = 0xFAED01A3u;

  VLT_CKmainFrame();
  ~VLT_CKmainFrame() override;

  int getCsecNumber() const { return m_csecNumber; }
  void setCsecNumber(int number) { m_csecNumber = number; }
  AcGePoint3d getPointLeftBottom() const { return m_pointLeftBottom; }
  AcGePoint3d getPointRightUpper() const { return m_pointRightUpper; }
  AcGePoint3d getPointOrigin() const { return m_pointOrigin; }
  AcDbObjectId getCurrentRef99Id() const { return m_currentRef99Id; }
  void setCurrentRef99Id(AcDbObjectId id) { m_currentRef99Id = id; }
  int getcurrentCsecSPTNumber() const { return m_currentSptNumber; }
  void setcurrentCsecSPTNumber(int number) { m_currentSptNumber = number; }
  int getCurrentVertexNumber() const { return m_currentVertexNumber; }
  void setCurrentVertexNumber(int number) { m_currentVertexNumber = number; }
  VLTCK_CSEC_TYPE getCurrentCsecType() const { return m_csecType; }
  void setCurrentCsecType(VLTCK_CSEC_TYPE type) { m_csecType = type; }
  // The type's text; empty for a value without one.
  CString getCsecTypeAsCString() const;
  // Sets the type whose text is exactly `text`; any other leaves it.
  void setCsecTypeAsCString(const CString& text);

  void getStageNumberSet(std::set<int>& numbers) const;
  void setStageNumberSet(const std::set<int>& numbers) { m_stageNumbers = numbers; }
  void addToStageNumberSet(const int& number) { m_stageNumbers.insert(number); }
  void clearStageNumberSet() { m_stageNumbers.clear(); }
  std::map<int, tagADB_SECT_IBA>& getStageNumberMap() { return m_stageRecords; }

  void getPointMaMi(AcGePoint3d& ma, AcGePoint3d& mi) const;
  double getMaMiDistance() const { return m_pointMa.distanceTo(m_pointMi); }
  AcDbObjectId getIdToBeTested() const { return m_idToBeTested; }
  void setIdToBeTested(const AcDbObjectId& id) { m_idToBeTested = id; }

  // Stored once set; it can be replaced but not removed.
  void setSystemMatrix(const AcGeMatrix3d& matrix) { m_systemMatrix = matrix; }
  // The section's system onto the drawing (from the stored matrix, or from
  // the origin and the scale factor: x and y turned round), inverted on
  // request.
  void getSystemMatrix(AcGeMatrix3d& matrix, bool invert) const;

  bool getSteuFace() const { return m_steuFace; }
  void setSteuFace(bool on) { m_steuFace = on; }
  double getCurrentScaleFactor() const { return m_currentScaleFactor; }
  void setCurrentScaleFactor(const double& factor) { m_currentScaleFactor = factor; }
  int getLaufModus() const { return m_laufModus; }
  void setLaufModus(const int& mode) { m_laufModus = mode; }
  // The override when one is set; otherwise true unless the type is
  // standard or interpolated.
  bool isEditable() const;
  void overrideEditable(bool editable);
  bool hasEditableOverride() const { return m_editable.has_value(); }

  void check() const {}

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CKmainFrame>& record);

  // Written by the editor application (and by the reader for the filed ones).
  AcGePoint3d m_pointLeftBottom;
  AcGePoint3d m_pointRightUpper;
  AcGePoint3d m_pointOrigin;
  AcGePoint3d m_pointMa;
  AcGePoint3d m_pointMi;
  // The titles of the section's elements.
  VLT_CKtitleAffairs m_titles;

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subViewportDraw(AcGiViewportDraw* vd) override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d& pick,
                                      const AcGePoint3d& last, const AcGeMatrix3d& view, AcGePoint3dArray& points,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

 private:
  struct EditableOverride;
  Acad::ErrorStatus osnapCorners(AcGePoint3dArray& points) const;
  Acad::ErrorStatus osnapOrigin(AcGePoint3dArray& points) const;

  int m_csecNumber = -1;
  AcDbObjectId m_currentRef99Id;
  int m_currentSptNumber = 70;
  int m_currentVertexNumber = 0;
  VLTCK_CSEC_TYPE m_csecType = static_cast<VLTCK_CSEC_TYPE>(0);
  std::set<int> m_stageNumbers;
  std::map<int, tagADB_SECT_IBA> m_stageRecords;
  AcDbObjectId m_idToBeTested;
  std::optional<AcGeMatrix3d> m_systemMatrix;
  bool m_steuFace = true;
  double m_currentScaleFactor = 1.0;
  int m_laufModus = 0;
  std::optional<bool> m_editable;
  // Kept for the editor application; not filed.
  std::set<int> m_reservedSet;
  int m_reserved[3] = {0, 0, 0};
  bool m_reservedFlag = true;

  VLT_CK_PROTEXT_SLOT(VLT_CKmainFrame_2ARX);
};
