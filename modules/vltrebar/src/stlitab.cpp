// The steel-list table and its lookups.
#include "vltrebar/stlitab.h"

#include "vlt_assert/smartassert.h"
#include "vltbase/ostream.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/resources.h"
#include "constants.h"

#include <cmath>

namespace {

using vlt::rebar::constants::kTolerance;

// Only the very end counts, and case matters. "Q188-BT" doesn't end in "-B", so callers may test
// the two suffixes in either order.
bool stlitabEndsWith(const CString& text, const wchar_t* suffix) {
  const CString end(suffix);
  return text.GetLength() >= end.GetLength() && text.Right(end.GetLength()) == end;
}

// The relative limit, a hundredth of the tolerance times a, exceeds the absolute one only for
// diameters above 100. If either value is zero, the absolute limit alone decides.
bool sameDiameter(double a, double b) {
  const double difference = std::fabs(a - b);
  return difference <= kTolerance || (a != 0.0 && b != 0.0 && difference <= std::fabs(a) * kTolerance * 0.01);
}

}  // namespace

// Holds one table pointer per slot of the document data; instance() fills a slot and destroy()
// empties it.
VLT_CDocDataP<VLT_CStliTab*> VLT_CStliTab::ms_pInstance;

// Cuts off a stirrup suffix, so "Q188-B" and "Q188-BT" both become "Q188"; other names come back
// unchanged.
CString VLT_CStliTabBase::modifyTypIfStirrupMesh(const CString& typ) const {
  if (stlitabEndsWith(typ, L"-B")) return typ.Left(typ.GetLength() - 2);
  if (stlitabEndsWith(typ, L"-BT")) return typ.Left(typ.GetLength() - 3);
  return typ;
}

// The range check shared by the mesh getters: a bad index is reported and gives null, which they
// turn into 0. The pointer leads into m_MeshInfos, so don't keep it across addMeshInfo, which
// appends there.
const VLT_MeshInfo* VLT_CStliTabBase::mesh(int i) const {
  const bool inRange = i >= 0 && i < numMeshInfos();
  VLT_ASSERT(inRange)(i).warning("no mesh type of that index");
  return inRange ? &m_MeshInfos[static_cast<std::size_t>(i)] : nullptr;
}

const VLT_BarInfo* VLT_CStliTabBase::bar(int i) const {
  const bool inRange = i >= 0 && i < numBarInfos();
  VLT_ASSERT(inRange)(i).warning("no bar diameter of that index");
  return inRange ? &m_BarInfos[static_cast<std::size_t>(i)] : nullptr;
}

const VLT_MeshInfo* VLT_CStliTabBase::getMeshInfo(int i) const { return mesh(i); }

// Searches twice, so that the plain type wins over a stirrup variant placed before it. In a list
// of "Q188-B" and "Q188", the stripped name "Q188" answers 1; with only "Q188-B" held, the second
// pass answers 0. An empty name or no match gives -1.
int VLT_CStliTabBase::findMesh(const CString& name) const {
  if (m_MeshInfos.empty() || name.IsEmpty()) return -1;
  const CString typ = modifyTypIfStirrupMesh(name);
  for (std::size_t i = 0; i < m_MeshInfos.size(); ++i)
    if (m_MeshInfos[i].m_Type == typ) return static_cast<int>(i);
  const CString stirrup = typ + L"-B";
  const CString stirrupT = typ + L"-BT";
  for (std::size_t i = 0; i < m_MeshInfos.size(); ++i) {
    const CString& held = m_MeshInfos[i].m_Type;
    if (held == typ || held == stirrup || held == stirrupT) return static_cast<int>(i);
  }
  return -1;
}

// The first entry of a type stays and a later one is dropped without notice. Names are compared
// unstripped, so "Q188" and "Q188-B" can both be held.
void VLT_CStliTabBase::addMeshInfo(const VLT_MeshInfo& info) {
  for (const VLT_MeshInfo& held : m_MeshInfos)
    if (held.m_Type == info.m_Type) return;
  m_MeshInfos.push_back(info);
}

double VLT_CStliTabBase::getMeshLength(int i) const {
  // Asked of indexes that may be out of range: no report.
  return i >= 0 && i < numMeshInfos() ? m_MeshInfos[static_cast<std::size_t>(i)].m_MaxLength : 0.0;
}

double VLT_CStliTabBase::getMeshWidth(int i) const {
  const VLT_MeshInfo* m = mesh(i);
  return m != nullptr ? m->m_MaxWidth : 0.0;
}

double VLT_CStliTabBase::getMeshEdgeBarDiameter(int i) const {
  const VLT_MeshInfo* m = mesh(i);
  return m != nullptr ? m->m_EdgeBarDia : 0.0;
}

namespace {
// Taking the array by reference fixes its size at two, so a member of another size won't compile.
// An element other than 0 or 1 is reported and gives zero.
template <class T>
T element(const T (&pair)[2], int k) {
  const bool inRange = k == 0 || k == 1;
  VLT_ASSERT(inRange)(k).warning("a mesh pair has the elements 0 and 1");
  return inRange ? pair[k] : T();
}
}  // namespace

// In the paired getters the element k comes first and the mesh index i second. Both are int, so
// the compiler won't notice a swap.
double VLT_CStliTabBase::getMeshBarDiameter(int k, int i) const {
  const VLT_MeshInfo* m = mesh(i);
  return m != nullptr ? element(m->m_Diameter, k) : 0.0;
}

double VLT_CStliTabBase::getMeshBarSpacing(int k, int i) const {
  const VLT_MeshInfo* m = mesh(i);
  return m != nullptr ? element(m->m_Distance, k) : 0.0;
}

int VLT_CStliTabBase::getMeshEdgeBars(int k, int i) const {
  const VLT_MeshInfo* m = mesh(i);
  return m != nullptr ? element(m->m_EdgeBar, k) : 0;
}

// What is answered here is the mesh's short bar distance.
double VLT_CStliTabBase::getMeshExtraValue(int k, int i) const {
  const VLT_MeshInfo* m = mesh(i);
  return m != nullptr ? element(m->m_ShortBarDistance, k) : 0.0;
}

double VLT_CStliTabBase::getMeshOverhang(int k, int i) const {
  const VLT_MeshInfo* m = mesh(i);
  return m != nullptr ? element(m->m_Overhang, k) : 0.0;
}

// Answers the first bar within tolerance, or -1. Test for -1 before using the getters below, which
// report it as a bad index and answer 0.
int VLT_CStliTabBase::findDiameter(double d) const {
  for (std::size_t i = 0; i < m_BarInfos.size(); ++i)
    if (sameDiameter(m_BarInfos[i].m_NominalDiameter, d)) return static_cast<int>(i);
  return -1;
}

double VLT_CStliTabBase::getNominalDiameter(int i) const {
  const VLT_BarInfo* b = bar(i);
  return b != nullptr ? b->m_NominalDiameter : 0.0;
}

double VLT_CStliTabBase::getRealDiameter(int i) const {
  const VLT_BarInfo* b = bar(i);
  return b != nullptr ? b->m_RealDiameter : 0.0;
}

double VLT_CStliTabBase::getWeightPerMetre(int i) const {
  const VLT_BarInfo* b = bar(i);
  return b != nullptr ? b->m_WeightPerMetre : 0.0;
}

// A reference is returned, so the empty answer needs a string that outlives the call.
const CString& VLT_CStliTabBase::getBarNumber(int i) const {
  static const CString kNone;
  const VLT_BarInfo* b = bar(i);
  return b != nullptr ? b->m_BarNumber : kNone;
}

// Creates the table on first use. As long as its load mark isn't positive, each call asks the mesh
// extension to fill it; without that extension the caller gets the table unfilled, and the next
// call tries again.
VLT_CStliTab* VLT_CStliTab::instance(AcDbDatabase* db) {
  // A reference to the slot, so that the assignment below stores the new table there.
  VLT_CStliTab*& slot = ms_pInstance.get(db);
  if (slot == nullptr) slot = new VLT_CStliTab();
  VLT_CStliTab* table = slot;
  if (VLT_CMeshField2ARX* app = VLT_CAcMeshField::getProtExt(); app != nullptr && table->getLoadMark() <= 0.0)
    app->fillStliTab(table);
  return table;
}

// Pointers obtained from instance() are dead after this. The slot is set to null so that the next
// instance() builds a new table instead of answering the deleted one.
void VLT_CStliTab::destroy() {
  VLT_CStliTab*& slot = ms_pInstance.get();
  delete slot;
  slot = nullptr;
}

// Here vlt_bmbuma decides what a stirrup mesh is, and the cut is made at the last dash, so it
// counts on such names having one.
CString VLT_CStliTab::modifyTypIfStirrupMesh(const CString& typ) const {
  if (vlt_bmbuma(typ) == 0) return typ;
  return typ.Left(typ.ReverseFind(L'-'));
}

// The chosen format must fit the arguments passed below: two %s for a missing section, at most one
// for the others. The same holds for the loaded texts 23717 to 23720.
void VLT_CStliTab::errorOut(ErrorMessage msg, const CString& file, const CString& section, int level) const {
  CString format;
  switch (msg) {
    case kMeshFormat:
      vlt_loadResString(format, 23717, L"Die Matten in %s haben ein falsches Format");
      break;
    case kDiameterFormat:
      vlt_loadResString(format, 23718, L"Die Stabstahldurchmesser in %s haben ein falsches Format");
      break;
    case kSpacerFormat:
      vlt_loadResString(format, 23719, L"Die Abstandshalter in %s haben ein falsches Format");
      break;
    case kMissingSection:
      vlt_loadResString(format, 23720, L"In \"%s\" fehlt der Abschnitt \"%s\"");
      break;
    case kPlainText:
      // The message arrives in the file parameter and is printed as a value, so a percent sign in
      // it does no harm.
      format = L"%s";
      break;
    default:
      format = L"Failed";
      break;
  }
  // The file and the section go into the text as values, each once.
  CString text;
  if (msg == kMissingSection)
    text.Format(format.GetString(), file.GetString(), section.GetString());
  else
    text.Format(format.GetString(), file.GetString());
  vltBeep << text << static_cast<ErrorLevel>(level);
}
