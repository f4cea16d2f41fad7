#pragma once
// The steel-list table: the module's copy of a steel catalogue (mesh types,
// bar diameters, spacers). The editor application reads the catalogue from
// its files and fills the table; the module looks mesh types up by name and
// bar diameters by value. One table per drawing, made on first use and
// filled through the mesh-field extension while it holds no data.
#include "mfc/cstring.h"
#include "vltbase/docdata.h"
#include "vltrebar/meshinfo.h"

#include <vector>

// One bar diameter of the catalogue.
struct VLT_BarInfo {
  virtual ~VLT_BarInfo() = default;
  double m_NominalDiameter = 0.0;
  double m_RealDiameter = 0.0;  // the outer diameter
  double m_WeightPerMetre = 0.0;
  double m_Values[3] = {0.0, 0.0, 0.0};  // the application's own values
  CString m_BarNumber;
  double m_Value = 0.0;  // the application's own value
};

// One spacer of the catalogue (its values are the application's).
struct VLT_SpacerInfo {
  virtual ~VLT_SpacerInfo() = default;
  CString m_Name;
  double m_Values[4] = {0.0, 0.0, 0.0, 0.0};
};

class VLT_CStliTabBase {
 public:
  enum ErrorMessage : int { kMeshFormat = 0, kDiameterFormat = 1, kSpacerFormat = 2, kMissingSection = 3, kPlainText = 4 };

  VLT_CStliTabBase() = default;
  VLT_CStliTabBase(const VLT_CStliTabBase&) = delete;
  VLT_CStliTabBase& operator=(const VLT_CStliTabBase&) = delete;

  // The table counts as filled while the mark is above 0.
  virtual double getLoadMark() const { return m_LoadMark; }
  virtual ~VLT_CStliTabBase() = default;
  // The mesh-type name without a stirrup-mesh suffix ("-B", "-BT").
  virtual CString modifyTypIfStirrupMesh(const CString& typ) const;
  // Reports a problem of a steel-list file.
  virtual void errorOut(ErrorMessage msg, const CString& file, const CString& section, int level) const = 0;

  void setLoadMark(double mark) { m_LoadMark = mark; }

  // Mesh types. Indexes are positions in the table; an index out of range
  // is reported and answered with null or 0.
  const VLT_MeshInfo* getMeshInfo(int i) const;
  int numMeshInfos() const { return static_cast<int>(m_MeshInfos.size()); }
  // The index of the mesh type of that name (a stirrup-mesh name finds the
  // plain type first, else the first suffixed one), -1 when none.
  int findMesh(const CString& name) const;
  // Appends a copy unless a record of that name is held.
  void addMeshInfo(const VLT_MeshInfo& info);
  double getMeshLength(int i) const;
  double getMeshWidth(int i) const;
  double getMeshEdgeBarDiameter(int i) const;
  // Element k (0 or 1) of a pair of mesh record i.
  double getMeshBarDiameter(int k, int i) const;
  double getMeshBarSpacing(int k, int i) const;
  int getMeshEdgeBars(int k, int i) const;
  double getMeshExtraValue(int k, int i) const;
  double getMeshOverhang(int k, int i) const;

  // Bar diameters, in catalogue order.
  int findDiameter(double d) const;
  void addBarInfo(const VLT_BarInfo& info) { m_BarInfos.push_back(info); }
  int numBarInfos() const { return static_cast<int>(m_BarInfos.size()); }
  double getNominalDiameter(int i) const;
  double getRealDiameter(int i) const;
  double getWeightPerMetre(int i) const;
  const CString& getBarNumber(int i) const;

  void addSpacerInfo(const VLT_SpacerInfo& info) { m_SpacerInfos.push_back(info); }
  int numSpacerInfos() const { return static_cast<int>(m_SpacerInfos.size()); }

 protected:
  const VLT_MeshInfo* mesh(int i) const;
  const VLT_BarInfo* bar(int i) const;

 private:
  double m_LoadMark = -1.0;
  std::vector<VLT_MeshInfo> m_MeshInfos;
  [[maybe_unused]] int m_Reserved = 0;
  std::vector<VLT_BarInfo> m_BarInfos;
  std::vector<VLT_SpacerInfo> m_SpacerInfos;
};

class VLT_CStliTab : public VLT_CStliTabBase {
 public:
  // The table of db (the working drawing when null): made when missing,
  // and handed to the editor application to fill while its load mark is 0
  // or below.
  static VLT_CStliTab* instance(AcDbDatabase* db = nullptr);
  // Deletes the table of the working drawing.
  static void destroy();

  const CString& getIniName() const { return IniName; }
  void setIniName(const CString& name) { IniName = name; }

  static VLT_CDocDataP<VLT_CStliTab*> ms_pInstance;

 private:
  VLT_CStliTab() = default;
  CString modifyTypIfStirrupMesh(const CString& typ) const override;
  void errorOut(ErrorMessage msg, const CString& file, const CString& section, int level) const override;

  CString IniName;
};
