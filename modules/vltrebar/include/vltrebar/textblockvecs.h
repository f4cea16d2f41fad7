#pragma once
// The layout of one label block in one viewport: for each of the six text
// parts (0 type, 1 size, 2 free text, 3 multiplier, 4 spacing or overlap,
// 5 stirrup bend) whether it was drawn and the user's offset of it, plus
// the block's normal. Filed inside its owner's record with the owner's
// version word; the two widths are the drawing's and are not filed.
#include "core/acad_status.h"
#include "core/adesk.h"
#include "ge/vector3d.h"

class AcDbDwgFiler;
class AcDbDxfFiler;

class VLT_CTextBlockVecs {
 public:
  static constexpr int kParts = 6;

  VLT_CTextBlockVecs() = default;
  VLT_CTextBlockVecs(const VLT_CTextBlockVecs&) = default;
  VLT_CTextBlockVecs& operator=(const VLT_CTextBlockVecs&) = default;

  // i must be 0 to 5.
  void setNeeded(int i, int value) { m_Needed[i] = value; }
  int getNeeded(int i) const { return m_Needed[i]; }
  int numberOfNeededVecs() const;
  void setVector(int i, const AcGeVector3d& vector) { m_Vector[i] = vector; }
  void addVector(int i, const AcGeVector3d& vector) { m_Vector[i] += vector; }
  const AcGeVector3d& getVector(int i) const { return m_Vector[i]; }
  AcGeVector3d& getVectorNc(int i) { return m_Vector[i]; }
  const AcGeVector3d& getNormal() const { return m_Normal; }
  AcGeVector3d& getNormalNc() { return m_Normal; }
  void setWidthToLeft(double width) { m_WidthToLeft = width; }
  void setWidthToRight(double width) { m_WidthToRight = width; }
  double getWidthToLeft() const { return m_WidthToLeft; }
  double getWidthToRight() const { return m_WidthToRight; }

  // Reports the failed invariants.
  void check() const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, long ownerVersion);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, long ownerVersion);

  bool operator==(const VLT_CTextBlockVecs& other) const;

 private:
  Adesk::Boolean m_Needed[kParts] = {0, 0, 0, 0, 0, 0};
  AcGeVector3d m_Vector[kParts];
  AcGeVector3d m_Normal{0.0, 0.0, 1.0};
  double m_WidthToLeft = 0.0;
  double m_WidthToRight = 0.0;
};
