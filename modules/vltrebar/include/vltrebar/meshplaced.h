#pragma once
// A mesh placed in a mesh row: its label, type, real size and row. Placed
// meshes share the mesh-bar position manager with stirrup bar marks.
#include "mfc/cstring.h"
#include "vltrebar/meshbarbase.h"

class VLT_CMeshRow;

class VLT_CMeshPlaced : public VLT_CMeshBarBase {
 public:
  VLT_CMeshPlaced() = default;
  VLT_CMeshPlaced(VLT_CMeshRow* row, const CString& type, double realLength, double realWidth)
      : m_pMeshRow(row), m_Type(type), m_RealLength(realLength), m_RealWidth(realWidth) {}
  ~VLT_CMeshPlaced() override;

  VLT_CMeshRow* getMeshRow() const { return m_pMeshRow; }
  void setMeshRow(VLT_CMeshRow* row) { m_pMeshRow = row; }
  const CString& getType() const { return m_Type; }
  // The type without a stirrup suffix ("-B", "-BT").
  CString getNakedType() const;
  // Metres.
  double getRealLength() const { return m_RealLength; }
  double getRealWidth() const { return m_RealWidth; }
  double getShownLength() const { return m_ShownLength; }
  void setShownLength(double length) { m_ShownLength = length; }

  // The order of mesh position labels.
  static bool posSort(const CString& a, const CString& b);

  short getAddNumber() const override { return 0; }
  const CString& getLabel() const override { return m_Label; }
  bool operator==(const VLT_CMeshPlaced& placed) const override;
  bool operator==(const VLT_CBarMark& barMark) const override;
  bool operator==(const VLT_CMeshBarBase& other) const override;
  // A placed mesh of a stirrup type ("-B", "-BT").
  bool isAStirrup() const override;
  bool isExtract() const override { return false; }
  bool like(const VLT_CMeshPlaced&, bool) const override { return false; }
  bool like(const VLT_CBarMark& barMark, bool flag) const override;
  bool like(const VLT_CMeshBarBase& other, bool flag) const override;
  AcDbObjectId getObjectId() const override;
  void setLabel(const CString& label) override { m_Label = label; }
  CString getMeshType() const override { return m_Type; }
  const VLT_CMesh* getMesh() const override;
  int isLocked() const override { return 0; }
  void makeLike(const VLT_CMeshBarBase& other) override { m_Label = other.getLabel(); }

 private:
  VLT_CMeshRow* m_pMeshRow = nullptr;
  CString m_Type;
  CString m_Label;
  double m_RealLength = 0.0;
  double m_RealWidth = 0.0;
  double m_ShownLength = -1.0;
};
