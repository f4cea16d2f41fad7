#pragma once
// Two small records of the mesh family filed inside their owners' records
// with the owners' versions: the layout of one label block in one viewport
// (per part of the six whether it was drawn and the user's offset, and the
// block's normal), and the placement of one drawing-mesh dimension of a
// mesh field.
#include "core/acad_status.h"
#include "core/adesk.h"
#include "ge/vector3d.h"

class AcDbDwgFiler;
class AcDbDxfFiler;
namespace vlt::kit {
template <class T>
class Fields;
}

// Parts: 0 type text, 1 size text, 2 free text, 3 multiplier, 4 spacing or
// overlap text, 5 stirrup bend text. An index outside 0 to 5 is reported
// and changes nothing (a read answers the first part's value).
class VLT_CTextBlockVecs {
 public:
  static constexpr int kParts = 6;

  VLT_CTextBlockVecs() = default;
  VLT_CTextBlockVecs(const VLT_CTextBlockVecs&) = default;
  VLT_CTextBlockVecs& operator=(const VLT_CTextBlockVecs&) = default;

  void setNeeded(int i, int value);
  int getNeeded(int i) const;
  int numberOfNeededVecs() const;
  void setVector(int i, const AcGeVector3d& vector);
  void addVector(int i, const AcGeVector3d& vector);
  const AcGeVector3d& getVector(int i) const;
  AcGeVector3d& getVectorNc(int i);
  const AcGeVector3d& getNormal() const { return m_Normal; }
  AcGeVector3d& getNormalNc() { return m_Normal; }
  void setWidthToLeft(double width) { m_WidthToLeft = width; }
  void setWidthToRight(double width) { m_WidthToRight = width; }
  double getWidthToLeft() const { return m_WidthToLeft; }
  double getWidthToRight() const { return m_WidthToRight; }

  void check() const;

  // Six flag/offset pairs and the normal. Below owner version 400 five
  // parts; below 602 (DWG) an offset only after a set flag; below 800 no
  // normal.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, long ownerVersion);
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, long ownerVersion);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  static void describe(vlt::kit::Fields<VLT_CTextBlockVecs>& f);

  bool operator==(const VLT_CTextBlockVecs& other) const;

 private:
  // The part index, or -1 (reported) outside 0 to 5.
  static int part(int i);

  Adesk::Int32 m_Needed[kParts] = {0, 0, 0, 0, 0, 0};
  AcGeVector3d m_Vector[kParts];
  AcGeVector3d m_Normal{0.0, 0.0, 1.0};
  double m_WidthToLeft = 0.0;
  double m_WidthToRight = 0.0;
};

// A dimension of the drawing mesh: distance of the dimension line from the
// mesh edge, the move of its text, and the kind last drawn (a group index,
// plus 2 for a distance dimension; kept only by copy and undo filers).
struct VLT_CPosZMDim {
  double m_Dist = 0.2;
  AcGeVector3d m_TextOffset{0.0, 0.0, 0.0};
  Adesk::Int32 m_Kind = 0;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, long ownerVersion);
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, long ownerVersion);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
};
