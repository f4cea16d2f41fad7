#pragma once
// A row of placed meshes in a mesh field.
class VLT_CAcMeshField;
class VLT_CExtractAdds;
class VLT_CMesh;

class VLT_CMeshRow {
 public:
  explicit VLT_CMeshRow(VLT_CAcMeshField* meshField = nullptr) : m_pMeshField(meshField) {}

  // The mesh and the extract additions of the row's mesh field (the row
  // must belong to one).
  const VLT_CMesh* getMesh() const;
  VLT_CMesh* getMeshNc();
  VLT_CExtractAdds* getExtractAdds() const;
  void setMeshField(VLT_CAcMeshField* meshField) { m_pMeshField = meshField; }
  VLT_CAcMeshField* getMeshField() const { return m_pMeshField; }

 private:
  VLT_CAcMeshField* m_pMeshField;
};
