// The mesh type: construction through the editor application, copies,
// the stirrup name, the invariant check, both records with the steel-list
// registration after a file read, and the listing.
#include "vltrebar/mesh.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/items.h"
#include "filing/dxfitems.h"
#include "filing/dxfpositional.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/docdata.h"
#include "vltbase/gl.h"
#include "vltbase/ostream.h"
#include "vltrebar/barmark.h"
#include "vltrebar/debugcheck.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/resources.h"
#include "vltrebar/stlitab.h"

#include <set>

namespace {

bool g_meshCheckRunning = false;

// The type names a drawing's steel list was given from its files.
VLT_CDocData<std::set<CString>>& registeredTypes() {
  static VLT_CDocData<std::set<CString>> all;
  return all;
}

using vlt::rebar::dxf::low16;

}  // namespace

VLT_CMesh::VLT_CMesh(const CString* type, const CString* material, const double* maxLength, const double* maxWidth,
                     const int* onlyAsFullMesh, const VLT_MeshInfo::KindOfMesh* kind) {
  if (maxLength != nullptr) m_MaxLength = *maxLength;
  if (maxWidth != nullptr) m_MaxWidth = *maxWidth;
  if (onlyAsFullMesh != nullptr) m_OnlyAsFullMesh = *onlyAsFullMesh;
  if (kind != nullptr) m_KindOfMesh = *kind;
  if (VLT_CMeshField2ARX* app = VLT_CAcMeshField::getProtExt())
    app->initMeshType(this, type, material, maxLength, maxWidth);
}

VLT_CMesh::VLT_CMesh(const VLT_CMesh& other) { *this = other; }

VLT_CMesh& VLT_CMesh::operator=(const VLT_CMesh& other) {
  if (this == &other) return *this;
  m_Type = other.m_Type;
  m_MaxLength = other.m_MaxLength;
  m_MaxWidth = other.m_MaxWidth;
  m_Weight = other.m_Weight;
  for (int i = 0; i < 2; ++i) {
    m_As[i] = other.m_As[i];
    m_LapLength[i] = other.m_LapLength[i];
    m_Diameter[i] = other.m_Diameter[i];
    m_Distance[i] = other.m_Distance[i];
    m_EdgeBar[i] = other.m_EdgeBar[i];
    m_Overhang[i] = other.m_Overhang[i];
  }
  m_OnlyAsFullMesh = other.m_OnlyAsFullMesh;
  m_KindOfMesh = other.m_KindOfMesh;
  m_Spare = other.m_Spare;
  m_DoubleBars = other.m_DoubleBars;
  m_EdgeBarDia = other.m_EdgeBarDia;
  m_Material = other.m_Material;
  return *this;
}

CString VLT_CMesh::getTypeNaked(const VLT_CBarMark* barMark) const {
  if (barMark == nullptr || !barMark->isAStirrup()) return m_Type;
  const CString suffix = barMark->getSMLong() != 0 ? L"-B" : L"-BT";
  if (m_Type.GetLength() >= suffix.GetLength() && m_Type.Right(suffix.GetLength()) == suffix)
    return m_Type.Left(m_Type.GetLength() - suffix.GetLength());
  return m_Type;
}

VLT_MeshInfo VLT_CMesh::toMeshInfo() const {
  const int edgeBars[2] = {m_EdgeBar[0], m_EdgeBar[1]};
  const double none[2] = {0.0, 0.0};
  return VLT_MeshInfo(m_Type, m_MaxLength, m_MaxWidth, m_Weight, m_As[0], m_As[1], m_LapLength[0], m_LapLength[1],
                      m_OnlyAsFullMesh != 0, m_Diameter[0], m_Diameter[1], m_DoubleBars != 0, m_Distance, edgeBars,
                      m_EdgeBarDia, none, m_Overhang, m_KindOfMesh);
}

void VLT_CMesh::check() const {
  vlt::rebar::CheckScope scope(g_meshCheckRunning);
  if (!scope.run()) return;
  VLT_ASSERT(m_Type.GetLength() > 0);
  VLT_ASSERT(m_MaxLength > 0.);
  VLT_ASSERT(m_MaxWidth > 0.);
  VLT_ASSERT(m_As[0] >= 0. || EQUAL ( m_As[0], -1, GL_EPS ));
  VLT_ASSERT(m_As[1] >= 0. || EQUAL ( m_As[1], -1, GL_EPS ));
  VLT_ASSERT(m_LapLength[0] >= 0.);
  VLT_ASSERT(m_LapLength[1] >= 0.);
  VLT_ASSERT(m_Material.GetLength() >= 0);
  VLT_ASSERT(m_OnlyAsFullMesh == Adesk::kTrue || m_OnlyAsFullMesh == Adesk::kFalse);
  VLT_ASSERT(m_KindOfMesh == VLT_MeshInfo::kStandardMesh || m_KindOfMesh == VLT_MeshInfo::kListMesh || m_KindOfMesh == VLT_MeshInfo::kDrawingMesh);
}

void VLT_CMesh::registerInStliTab() const {
  VLT_CStliTab* table = VLT_CStliTab::instance();
  if (table == nullptr || table->numMeshInfos() == 0) return;
  std::set<CString>& names = registeredTypes().get();
  if (!names.insert(m_Type).second) return;
  table->addMeshInfo(toMeshInfo());
}

// The record's values in their order: `walk` is given each value as a text,
// a real, a 32-bit flag (DXF 90), a 16-bit value (DXF 70) or the kind of
// mesh, which older records hold in other forms.
template <class Self, class Walk>
void VLT_CMesh::walkRecord(Self& self, Walk& walk) {
  walk.text(self.m_Type);
  for (auto* value : {&self.m_MaxLength, &self.m_MaxWidth, &self.m_Weight, &self.m_As[0], &self.m_As[1],
                      &self.m_LapLength[0], &self.m_LapLength[1]})
    walk.real(*value);
  walk.flag(self.m_OnlyAsFullMesh);
  walk.kind(self.m_KindOfMesh);
  walk.int16(self.m_Spare);
  walk.real(self.m_Diameter[0]);
  walk.real(self.m_Diameter[1]);
  walk.flag(self.m_DoubleBars);
  walk.real(self.m_Distance[0]);
  walk.real(self.m_Distance[1]);
  walk.int16(self.m_EdgeBar[0]);
  walk.int16(self.m_EdgeBar[1]);
  for (auto* value : {&self.m_EdgeBarDia, &self.m_Overhang[0], &self.m_Overhang[1]}) walk.real(*value);
  walk.text(self.m_Material);
}

namespace {

struct DwgOut {
  AcDbDwgFiler* filer;
  void text(const CString& v) { vlt::kit::writeDwg(*filer, vlt::kit::Item::String, v); }
  void real(double v) { vlt::kit::writeDwg(*filer, vlt::kit::Item::Double, v); }
  void flag(Adesk::Int32 v) { vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, v); }
  void int16(Adesk::Int32 v) { vlt::kit::writeDwg(*filer, vlt::kit::Item::Int16, v); }
  void kind(VLT_MeshInfo::KindOfMesh v) { vlt::kit::writeDwg(*filer, vlt::kit::Item::Int16, v); }
};

struct DwgIn {
  AcDbDwgFiler* filer;
  int version;
  void text(CString& v) { vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::String, v); }
  void real(double& v) { vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Double, v); }
  template <class M>
  void flag(M& v) {
    vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, v);
  }
  template <class M>
  void int16(M& v) {
    vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int16, v);
  }
  // From 600 the kind; from 28 a list-mesh flag; before that none.
  void kind(VLT_MeshInfo::KindOfMesh& v) {
    if (version >= 600) {
      vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int16, v);
    } else if (version >= 28) {
      Adesk::Int32 list = 0;
      if (vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, list))
        v = list != 0 ? VLT_MeshInfo::kListMesh : VLT_MeshInfo::kStandardMesh;
    }
  }
};

struct DxfOut {
  AcDbDxfFiler* filer;
  void text(const CString& v) { VLT_ASSERT_STATUS(filer->writeString(1, v.GetString())); }
  void real(double v) { VLT_ASSERT_STATUS(filer->writeDouble(40, v)); }
  void flag(Adesk::Int32 v) { VLT_ASSERT_STATUS(filer->writeInt32(90, v)); }
  void int16(Adesk::Int16 v) { VLT_ASSERT_STATUS(filer->writeInt16(70, v)); }
  void kind(VLT_MeshInfo::KindOfMesh v) { VLT_ASSERT_STATUS(filer->writeInt32(90, v)); }
};

struct DxfIn {
  vlt::rebar::DxfPositionalReader& in;
  int version;
  template <class M>
  void narrow(int code, M& member) {
    Adesk::Int32 v = 0;
    if (in.at(code).int32(v)) member = static_cast<M>(low16(v));
  }
  void text(CString& v) { in.at(1).text(v); }
  void real(double& v) { in.at(40).real(v); }
  template <class M>
  void flag(M& v) {
    narrow(90, v);
  }
  template <class M>
  void int16(M& v) {
    narrow(70, v);
  }
  // Records of 27 and before have no kind.
  void kind(VLT_MeshInfo::KindOfMesh& v) {
    if (version > 27) narrow(90, v);
  }
};

}  // namespace

Acad::ErrorStatus VLT_CMesh::dwgOutFields(AcDbDwgFiler* filer) const {
  DwgOut out{filer};
  walkRecord(*this, out);
  vlt_dwgOutBinaryChunk(m_Reserved, filer);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, kEndMarker);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CMesh::dwgInFields(AcDbDwgFiler* filer, int ownerVersion) {
  DwgIn in{filer, ownerVersion};
  walkRecord(*this, in);
  if (ownerVersion >= 100) vlt_dwgInBinaryChunk(m_Reserved, filer);
  Adesk::Int32 marker = 0;
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, marker);
  if (filer->filerStatus() == Acad::eOk && filer->filerType() == AcDb::kFileFiler) registerInStliTab();
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CMesh::dxfOutFields(AcDbDxfFiler* filer) const {
  DxfOut out{filer};
  walkRecord(*this, out);
  vlt_dxfOutBinaryChunk(m_Reserved, filer);
  VLT_ASSERT_STATUS(filer->writeInt32(90, kEndMarker));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CMesh::dxfInFields(AcDbDxfFiler* filer, int ownerVersion) {
  vlt::rebar::DxfPositionalReader in(filer);
  DxfIn walk{in, ownerVersion};
  walkRecord(*this, walk);
  if (ownerVersion >= 100) {
    in.at(310).chunk(m_Reserved);
    Adesk::Int32 marker = 0;
    in.at(90).int32(marker);
  }
  if (in.ok() && filer->filerType() == AcDb::kFileFiler) registerInStliTab();
  return in.status();
}

VLT_COStream& operator<<(VLT_COStream& stream, const VLT_CMesh& mesh) {
  const auto label = [&](int id, const wchar_t* fallback, const wchar_t* separator) {
    CString text;
    stream << L"\n" << vlt_loadResString(text, id, fallback) << separator;
  };
  CString yesNo;
  label(5289, L"Typ", L":               ");
  stream << mesh.getType();
  label(292, L"Max. L\u00e4nge", L":        ");
  stream << mesh.getMaxLength();
  label(293, L"Max. Breite", L":       ");
  stream << mesh.getMaxWidth();
  label(298, L"l\u00e4ngs", L":               ");
  stream << mesh.getAs(0);
  label(315, L"quer", L":               ");
  stream << mesh.getAs(1);
  label(10372, L"\u00dcbergreifungsl\u00e4nge", L" in X: ");
  stream << mesh.getLapLength(0);
  label(10372, L"\u00dcbergreifungsl\u00e4nge", L" in Y: ");
  stream << mesh.getLapLength(1);
  label(4810, L"Material", L":          ");
  stream << mesh.getMaterial();
  label(10599, L"Nur als ganze Matten", L": ");
  if (mesh.onlyAsFullMesh() != 0)
    stream << vlt_loadResString(yesNo, 294, L"JA");
  else
    stream << vlt_loadResString(yesNo, 295, L"NEIN");
  return stream;
}
