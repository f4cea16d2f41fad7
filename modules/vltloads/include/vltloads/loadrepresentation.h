#pragma once
// VLT_CLoadRepresentation: the drawing side of the loads that belong to FE
// elements: the arrow vector of a load value of its load type in drawing
// coordinates (along an axis of the analysis system or of the element, or
// against gravity, scaled for display), the keyword of the load type and
// the unit text of a value kind. A concrete element load combines it with
// a host entity and supplies its layer and its element's local axes; the
// analysis system is the one that serves that entity.
#include "gi/gidraw.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"
#include "vltloads/plbase.h"

class AcDbEntity;

class VLT_CLoadRepresentation : public VLT_CPLLoadBase {
 public:
  VLT_CLoadRepresentation() = default;
  ~VLT_CLoadRepresentation() override = default;

  // Copies the load type of another load representation (nothing during
  // undo or redo).
  void copyPropertiesFrom(const VLT_CPLLoadBase* other) override;
  // The owning entity's layer name; the caller releases it with
  // acutDelBuffer.
  virtual ACHAR* layer() const = 0;
  // The keyword of the load type (the text of string 200 + type modulo 100
  // before its " - "); "Unknown" for a type without a text.
  virtual CString getLoadTypeText() const;

  // "Standard" of the entity's drawing (null when missing).
  AcDbObjectId getTextStyle() const;
  Adesk::Int32 getLoadType() const { return m_iLoadType; }

 protected:
  // The arrow vector of a display value: the chosen axis times -value, or
  // for gravity loads the unit vector against gravity (along it for
  // negative values); other types leave `direction` as it is.
  virtual void calcArrowDirVec(AcGeVector3d& direction, double value) const;
  // Retired here: reports and draws nothing (the element loads draw it).
  virtual void drawLoadTypeText(AcGiWorldDraw* draw, double size, AcGePoint3d position) const;
  // The local system of the load's element, in drawing coordinates.
  virtual void getLocalElementCS(AcGePoint3d& origin, AcGeVector3d& x, AcGeVector3d& y,
                                 AcGeVector3d& z) const = 0;

  // The arrow vector of a load value in drawing coordinates, scaled for
  // display; zero without an analysis system (reported).
  AcGeVector3d calcDirVec(double value) const;
  AcGeVector3d calcDirVecForLineLoad(double value) const;
  // Three directions of the analysis system as unit vectors in drawing
  // coordinates; left as they are without a system (reported).
  void getDbKSVecs(AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z) const;
  // The unit gravity direction in drawing coordinates times the value's sign
  // (zero for 0); left as it is without a system (reported).
  void getOrientationOfGravity(AcGeVector3d& direction, double value) const;
  // The unit text of a value kind; empty when none applies.
  CString getUnitString(int valueKind, int subKind, int variant) const;
  // The arrow head on the entity's layer.
  void vltg_arrowHead(const AcGePoint3d& tip, const AcGeVector3d& u, const AcGeVector3d& v, const AcGeVector3d& w,
                      AcGiWorldDraw* draw, double size) const;
  // Size 4 of the system's visual settings; 0 without a system (reported).
  double get_vis_text_size() const;

  // Set by the owning load.
  Adesk::Int32 m_iLoadType = 0;

 private:
  const AcDbEntity* entity() const;
};
