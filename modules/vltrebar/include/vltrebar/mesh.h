#pragma once
// A mesh type: one kind of welded reinforcement mesh sheet as the steel list
// knows it. A plain value, filed inside its owner's record (mesh field,
// placed mesh) with the owner's format version; index 0 of every pair is
// the longitudinal direction (along the sheet length), 1 the transverse.
// Values not set hold -FLT_MAX.
#include "core/acad_status.h"
#include "mfc/cstring.h"
#include "vltbase/binarychunk.h"
#include "vltrebar/meshinfo.h"

class AcDbDwgFiler;
class AcDbDxfFiler;
class VLT_CBarMark;
class VLT_COStream;
namespace vlt::kit {
template <class T>
class Fields;
}

class VLT_CMesh {
 public:
  // The value of a member that is not set.
  static constexpr double kUnset = -3.4028234663852886e+38;

  // Every argument may be null. The strings stay empty; with the mesh-field
  // extension registered it fills the type from the steel list (type,
  // material and sizes are passed on, kind and full-mesh flag are not).
  VLT_CMesh(const CString* type = nullptr, const CString* material = nullptr, const double* maxLength = nullptr,
            const double* maxWidth = nullptr, const int* onlyAsFullMesh = nullptr,
            const VLT_MeshInfo::KindOfMesh* kind = nullptr);
  // Copies every member; the reserved byte stays the object's own.
  VLT_CMesh(const VLT_CMesh& other);
  VLT_CMesh& operator=(const VLT_CMesh& other);
  virtual ~VLT_CMesh() = default;

  const CString& getType() const { return m_Type; }
  const CString& getMaterial() const { return m_Material; }
  double getMaxLength() const { return m_MaxLength; }
  double getMaxWidth() const { return m_MaxWidth; }
  double getWeigth() const { return m_Weight; }
  double getAs(int i) const { return m_As[i]; }
  double getLapLength(int i) const { return m_LapLength[i]; }
  double getDiameter(int i) const { return m_Diameter[i]; }
  const double* getDiameter() const { return m_Diameter; }
  const double* getDistance() const { return m_Distance; }
  const double* getOverhang() const { return m_Overhang; }
  const short* getEdgeBar() const { return m_EdgeBar; }
  double getEdgeBarDia() const { return m_EdgeBarDia; }
  int getDoubleBars() const { return m_DoubleBars; }
  int onlyAsFullMesh() const { return m_OnlyAsFullMesh; }
  VLT_MeshInfo::KindOfMesh kindOfMesh() const { return m_KindOfMesh; }
  short getSpare() const { return m_Spare; }

  // For the editor application's initMeshType (and its dialogs): the
  // values a mesh type takes from the steel list.
  void setType(const CString& type) { m_Type = type; }
  void setMaterial(const CString& material) { m_Material = material; }
  void setMaxSize(double length, double width) {
    m_MaxLength = length;
    m_MaxWidth = width;
  }
  void setWeight(double weight) { m_Weight = weight; }
  void setAs(int i, double value) { m_As[i] = value; }
  void setLapLength(int i, double value) { m_LapLength[i] = value; }
  void setDiameter(int i, double value) { m_Diameter[i] = value; }
  void setDistance(int i, double value) { m_Distance[i] = value; }
  void setOverhang(int i, double value) { m_Overhang[i] = value; }
  void setEdgeBar(int i, short count) { m_EdgeBar[i] = count; }
  void setEdgeBarDia(double value) { m_EdgeBarDia = value; }
  void setDoubleBars(int value) { m_DoubleBars = value; }
  void setOnlyAsFullMesh(int value) { m_OnlyAsFullMesh = value; }
  void setKindOfMesh(VLT_MeshInfo::KindOfMesh kind) { m_KindOfMesh = kind; }
  void setSpare(short value) { m_Spare = value; }

  // The type without the stirrup suffix of the bar mark ("-B" along the
  // bar, else "-BT"); unchanged without a stirrup bar mark.
  CString getTypeNaked(const VLT_CBarMark* barMark) const;
  // The steel-list record of this type.
  VLT_MeshInfo toMeshInfo() const;

  void check() const;

  // The record: 22 values, the reserved chunk (from owner version 100) and
  // the end marker. A file read registers the type in the steel list.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int ownerVersion);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, int ownerVersion);
  static void describe(vlt::kit::Fields<VLT_CMesh>& f);

  static constexpr Adesk::Int32 kEndMarker = 12345663;

 private:
  // Once per drawing (the working one) and name: the type joins the steel
  // list unless the list is empty.
  void registerInStliTab() const;

  CString m_Type;
  double m_MaxLength = kUnset;
  double m_MaxWidth = kUnset;
  double m_Weight = kUnset;
  double m_As[2] = {kUnset, kUnset};
  double m_LapLength[2] = {kUnset, kUnset};
  Adesk::Int32 m_OnlyAsFullMesh = 0;
  VLT_MeshInfo::KindOfMesh m_KindOfMesh = VLT_MeshInfo::kStandardMesh;
  short m_Spare = 0;
  double m_Diameter[2] = {kUnset, kUnset};
  Adesk::Int32 m_DoubleBars = 0;
  double m_Distance[2] = {kUnset, kUnset};
  short m_EdgeBar[2] = {0, 0};
  double m_EdgeBarDia = kUnset;
  double m_Overhang[2] = {kUnset, kUnset};
  CString m_Material;
  VLT_CBinaryChunk<char> m_Reserved;
};

// The listing: type, sizes, areas, lap lengths, material, full-mesh flag.
VLT_COStream& operator<<(VLT_COStream& stream, const VLT_CMesh& mesh);
