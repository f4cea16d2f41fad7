// The mesh type: construction through the editor application, copies,
// the stirrup name, the invariant check, both records with the steel-list
// registration after a file read, and the listing.
#include "vltrebar/mesh.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/items.h"
#include "filing/dxfrules.h"
#include "meshes/labelmaps.h"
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

// One flag for all meshes, handed to the scope object in check, which decides from it whether the
// assertions run.
bool g_meshCheckRunning = false;

// The type names a drawing's steel list was given from its files.
VLT_CDocData<std::set<CString>>& registeredTypes() {
  static VLT_CDocData<std::set<CString>> all;
  return all;
}

}  // namespace

VLT_CMesh::VLT_CMesh(const CString* type, const CString* material, const double* maxLength, const double* maxWidth,
                     const int* onlyAsFullMesh, const VLT_MeshInfo::KindOfMesh* kind) {
  // A null argument leaves the member at its default. The type name and the material are not
  // stored here; they only reach the application.
  if (maxLength != nullptr) m_MaxLength = *maxLength;
  if (maxWidth != nullptr) m_MaxWidth = *maxWidth;
  if (onlyAsFullMesh != nullptr) m_OnlyAsFullMesh = *onlyAsFullMesh;
  if (kind != nullptr) m_KindOfMesh = *kind;
  // Called last, so the application finds the given sizes and the kind already in place. Without
  // the application this step is left out.
  if (VLT_CMeshField2ARX* app = VLT_CAcMeshField::getProtExt())
    app->initMeshType(this, type, material, maxLength, maxWidth);
}

// The copy goes through the assignment, so a field that has to be copied is entered in one place.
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

// Removes the suffix of a stirrup mesh and returns other types unchanged. A bar mark with
// getSMLong set turns Q188-B into Q188, but leaves Q188-BT alone, because only the suffix matching
// the bar mark is cut.
CString VLT_CMesh::getTypeNaked(const VLT_CBarMark* barMark) const {
  if (barMark == nullptr || !barMark->isAStirrup()) return m_Type;
  const CString suffix = barMark->getSMLong() != 0 ? L"-B" : L"-BT";
  // The length is tested first because Right returns the whole string when asked for more
  // characters than there are.
  if (m_Type.GetLength() >= suffix.GetLength() && m_Type.Right(suffix.GetLength()) == suffix)
    return m_Type.Left(m_Type.GetLength() - suffix.GetLength());
  return m_Type;
}

VLT_MeshInfo VLT_CMesh::toMeshInfo() const {
  // The edge bar counts are stored as 16-bit values, so they are copied into the int array the
  // constructor takes.
  const int edgeBars[2] = {m_EdgeBar[0], m_EdgeBar[1]};
  const double none[2] = {0.0, 0.0};
  return VLT_MeshInfo(m_Type, m_MaxLength, m_MaxWidth, m_Weight, m_As[0], m_As[1], m_LapLength[0], m_LapLength[1],
                      m_OnlyAsFullMesh != 0, m_Diameter[0], m_Diameter[1], m_DoubleBars != 0, m_Distance, edgeBars,
                      m_EdgeBarDia, none, m_Overhang, m_KindOfMesh);
}

void VLT_CMesh::check() const {
  // The scope takes the shared flag and says through run whether this call should go on to the
  // assertions.
  vlt::rebar::CheckScope scope(g_meshCheckRunning);
  if (!scope.run()) return;
  VLT_ASSERT(m_Type.GetLength() > 0);
  VLT_ASSERT(m_MaxLength > 0.);
  VLT_ASSERT(m_MaxWidth > 0.);
  // An area is zero or more, or -1 within GL_EPS. The value -1 is accepted as well, so code that
  // uses the areas must reckon with it.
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
  // An empty table returns before the name is noted, so the type can still be registered by a
  // later read once the table has entries.
  if (table == nullptr || table->numMeshInfos() == 0) return;
  std::set<CString>& names = registeredTypes().get();
  // A name is added once per drawing. A second mesh with the same type name is not passed on, even
  // if its other values differ.
  if (!names.insert(m_Type).second) return;
  table->addMeshInfo(toMeshInfo());
}

// One description serves reading and writing in both DWG and DXF as well as the names of the
// fields. DWG data is read back by position, so the order of the calls is part of the file format:
// moving or inserting an entry without a version limit would shift everything after it.
void VLT_CMesh::describe(vlt::kit::Fields<VLT_CMesh>& f) {
  using M = VLT_CMesh;
  using vlt::kit::Item;
  const vlt::kit::Group text{1, Item::String};
  const vlt::kit::Group real{40, Item::Double};
  const vlt::kit::Group flag{90, Item::Int32};
  const vlt::kit::Group integer{70, Item::Int16};
  // Builds an accessor to one element of a two-value member. It returns a reference, so the same
  // accessor serves for reading and for writing.
  const auto element = [](double (M::*pair)[2], int i) { return [pair, i](M& m) -> double& { return (m.*pair)[i]; }; };
  f.field(L"type", &M::m_Type, Item::String, text);
  f.field(L"maximum length", &M::m_MaxLength, Item::Double, real);
  f.field(L"maximum width", &M::m_MaxWidth, Item::Double, real);
  f.field(L"weight", &M::m_Weight, Item::Double, real);
  f.field(L"area 1", element(&M::m_As, 0), Item::Double, real);
  f.field(L"area 2", element(&M::m_As, 1), Item::Double, real);
  f.field(L"lap length 1", element(&M::m_LapLength, 0), Item::Double, real);
  f.field(L"lap length 2", element(&M::m_LapLength, 1), Item::Double, real);
  // DXF flags are read as their low 16 bits.
  f.field(L"only as full mesh", &M::m_OnlyAsFullMesh, Item::Int32, flag).dxfReadsAs(Item::Int16);
  // The kind: from 600 a 16-bit value (DXF from 28 a group), from 28 a
  // list-mesh flag, before that none.
  f.field(L"kind", &M::m_KindOfMesh, Item::Int16, flag).since(600).binaryOnly();
  vlt::kit::Step<M> listMesh;
  // Older binary records hold a 32-bit list-mesh flag where newer ones hold the kind. It is turned
  // into one of two kinds, so a drawing mesh cannot come from this path. If the read fails, the
  // kind keeps its present value.
  listMesh.dwgIn = [](M& m, AcDbDwgFiler& filer, int) {
    Adesk::Int32 list = 0;
    if (vlt::kit::readDwgKeeping(filer, Item::Int32, list))
      m.m_KindOfMesh = list != 0 ? VLT_MeshInfo::kListMesh : VLT_MeshInfo::kStandardMesh;
  };
  f.heldIn(L"older kind", 28, 600, [&](vlt::kit::Fields<M>& old) { old.custom(L"list mesh", listMesh); });
  // The kind is entered twice because the two formats differ: the earlier entry covers binary data
  // only, this one DXF only, from version 28 on.
  f.field(L"kind", &M::m_KindOfMesh, Item::Int32, flag).since(28).dxfOnly().unlisted().dxfReadsAs(Item::Int16);
  f.field(L"spare", &M::m_Spare, Item::Int16, integer);
  f.field(L"diameter 1", element(&M::m_Diameter, 0), Item::Double, real);
  f.field(L"diameter 2", element(&M::m_Diameter, 1), Item::Double, real);
  f.field(L"double bars", &M::m_DoubleBars, Item::Int32, flag).dxfReadsAs(Item::Int16);
  f.field(L"distance 1", element(&M::m_Distance, 0), Item::Double, real);
  f.field(L"distance 2", element(&M::m_Distance, 1), Item::Double, real);
  f.field(L"edge bars 1", [](M& m) -> short& { return m.m_EdgeBar[0]; }, Item::Int16, integer);
  f.field(L"edge bars 2", [](M& m) -> short& { return m.m_EdgeBar[1]; }, Item::Int16, integer);
  f.field(L"edge bar diameter", &M::m_EdgeBarDia, Item::Double, real);
  f.field(L"overhang 1", element(&M::m_Overhang, 0), Item::Double, real);
  f.field(L"overhang 2", element(&M::m_Overhang, 1), Item::Double, real);
  f.field(L"material", &M::m_Material, Item::String, text);
  f.field(L"reserved", &M::m_Reserved, Item::BinaryChunk, 310).since(100);
  vlt::rebar::meshes::describeEndMarker(f, kEndMarker);
  // A file read registers the type in the steel list.
  vlt::kit::Step<M> registered;
  // Stands last in the description, because toMeshInfo needs the fields read before it. The filer
  // type limits it to real file reads; copying and undo use other filers and must not add to the
  // steel list. A failed read registers nothing.
  registered.dwgIn = [](M& m, AcDbDwgFiler& filer, int) {
    if (filer.filerStatus() == Acad::eOk && filer.filerType() == AcDb::kFileFiler) m.registerInStliTab();
  };
  // The DXF counterpart tests the filer type as well, and returns true whether or not it
  // registered anything.
  registered.dxfIn = [](M& m, AcDbDxfFiler& filer, int) {
    if (filer.filerType() == AcDb::kFileFiler) m.registerInStliTab();
    return true;
  };
  f.custom(L"registered", registered);
}

// This and the three methods below do no filing of their own; the kit walks the fields set out in
// describe, so a change of format belongs there.
Acad::ErrorStatus VLT_CMesh::dwgOutFields(AcDbDwgFiler* filer) const { return vlt::kit::writePartDwg(*this, *filer); }

// The mesh is a part of a larger record, so its version is not read here but supplied by the
// owner.
Acad::ErrorStatus VLT_CMesh::dwgInFields(AcDbDwgFiler* filer, int ownerVersion) {
  return vlt::kit::readPartDwg(*this, *filer, ownerVersion);
}

Acad::ErrorStatus VLT_CMesh::dxfOutFields(AcDbDxfFiler* filer) const { return vlt::kit::writePartDxf(*this, *filer); }

Acad::ErrorStatus VLT_CMesh::dxfInFields(AcDbDxfFiler* filer, int ownerVersion) {
  return vlt::kit::readPartDxf(*this, *filer, ownerVersion, vlt::rebar::kDxfRulesByCode);
}

VLT_COStream& operator<<(VLT_COStream& stream, const VLT_CMesh& mesh) {
  // Each label begins with a line break and none follows the last value, so whatever is printed
  // next continues on that line. The fallback text is given along with the resource number.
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
  // Both lap lengths share one resource text; the axis is named in the separator.
  label(10372, L"\u00dcbergreifungsl\u00e4nge", L" in X: ");
  stream << mesh.getLapLength(0);
  label(10372, L"\u00dcbergreifungsl\u00e4nge", L" in Y: ");
  stream << mesh.getLapLength(1);
  label(4810, L"Material", L":          ");
  stream << mesh.getMaterial();
  // The flag is printed as a yes or no word from the resources, not as a number.
  label(10599, L"Nur als ganze Matten", L": ");
  if (mesh.onlyAsFullMesh() != 0)
    stream << vlt_loadResString(yesNo, 294, L"JA");
  else
    stream << vlt_loadResString(yesNo, 295, L"NEIN");
  return stream;
}
