// The view additions' base: construction, its view, the old additions of a
// drawing, the check and the listing.
#include "classes/leafcast.h"
#include "vltrebar/additions.h"

#include "vlt_assert/smartassert.h"
#include "vltbase/binarychunk.h"
#include "vltbase/ostream.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmview.h"
#include "vltrebar/debugcheck.h"
#include "vltrebar/layingbase.h"
#include "vltrebar/resources.h"
#include "constants.h"

#include <cwchar>
#include <stdexcept>

// Holds what an addition to a reinforcement view knows without drawing: its view's id, vertex,
// text and placing, from which it looks up the view and the bar diameter on demand. Beside the
// objects, a set of old additions is kept for each drawing; additions are entered by pointer and
// take themselves out again when destroyed.
VLT_CAddition2ARX* VLT_CAdditions::ms_pProtExt = nullptr;

namespace {

// Built on the first call, so it is ready even when called during static initialisation.
VLT_CDocData<std::set<VLT_CAdditions*>>& oldAdditions() {
  static VLT_CDocData<std::set<VLT_CAdditions*>> sets;
  return sets;
}

bool g_additionsCheckRunning = false;
// A full turn, upper bound (excluded) of the text angle.
using vlt::rebar::constants::M_2PI;

}  // namespace

// Values are stored as given; check() tests the ranges of vertex, angle and line flag.
VLT_CAdditions::VLT_CAdditions(const AcDbObjectId& viewObjId, short vertex, const AcGePoint3d& ptInsert,
                               double angle, const CString& text, const CString& material, int showLine)
    : m_ViewObjId(viewObjId),
      m_Vertex(vertex),
      m_PtInsert(ptInsert),
      m_Angle(angle),
      m_Text(text),
      m_Material(material),
      m_ShowLine(showLine) {}

VLT_CAdditions::~VLT_CAdditions() {
  // The sets hold bare pointers, so a destroyed addition must leave them. Every drawing's set is
  // searched, which keeps this independent of what database() returns by now.
  oldAdditions().forEach([this](std::set<VLT_CAdditions*>& set) { set.erase(this); });
}

const VLT_CViewObject* VLT_CAdditions::getViewObj() const {
  if (m_ViewObjId.isNull()) return nullptr;
  try {
    // An addition that is not in a drawing yet has no database, so the view's own is used.
    VLT_DOZTransactionManager manager(database() != nullptr ? database() : m_ViewObjId.database());
    return vltGetObject<VLT_CViewObject>(manager, m_ViewObjId, AcDb::kForRead, true);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

// A laying gives its diameter itself, a bar view through its bar mark. 0.0 means there is none to
// be had: no view, another kind of view, or a bar view without mark.
double VLT_CAdditions::getDiameter() const {
  const VLT_CViewObject* view = getViewObj();
  if (const auto* laying = dynamic_cast<const VLT_CLayingBase*>(view)) return laying->getDiameter();
  if (const auto* bmView = vlt::rebar::leafCast<VLT_CRcBMView>(view)) {
    if (const VLT_CBarMark* mark = bmView->getBarMark()) return mark->getDiameter();
  }
  return 0.0;
}

// Compares the exact runtime class name, so a class derived from one of these three under its own
// name does not count.
bool VLT_CAdditions::isACouplingElement() const {
  const wchar_t* name = isA()->name();
  return std::wcscmp(name, L"VLT_CRcCoupling") == 0 || std::wcscmp(name, L"VLT_CRcThread") == 0 ||
         std::wcscmp(name, L"VLT_CRcNut") == 0;
}

// Hands out the set itself, so changes by the caller change the drawing's record.
std::set<VLT_CAdditions*>& VLT_CAdditions::getOldAdditions(AcDbDatabase* db) { return oldAdditions().get(db); }

void VLT_CAdditions::addOldAddition(VLT_CAdditions* addition) {
  if (addition == nullptr) return;
  oldAdditions().get(addition->database()).insert(addition);
}

int VLT_CAdditions::getNrOfOldAdditions(AcDbDatabase* db) { return static_cast<int>(getOldAdditions(db).size()); }

void VLT_CAdditions::check() const {
  vlt::rebar::CheckScope scope(g_additionsCheckRunning);
  if (!scope.run()) return;
  VLT_ASSERT(m_Vertex >= 0.);
  // Half-open range: 0 passes, a full turn fails and has to be stored as 0.
  VLT_ASSERT(m_Angle >= 0 && m_Angle < M_2PI);
  VLT_ASSERT(m_ShowLine == Adesk::kTrue || m_ShowLine == Adesk::kFalse);
  VLT_ASSERT(m_TransformYourself==TRUE || m_TransformYourself==FALSE);
}

VLT_COStream& operator<<(VLT_COStream& stream, const VLT_CAdditions& addition) {
  CString vertex;
  CString insert;
  CString angle;
  CString material;
  vlt_loadResString(vertex, 10604, L"Index der Ecke");
  vlt_loadResString(insert, 515, L"Einf\u00fcgepunkt");
  vlt_loadResString(angle, 3623, L"Winkel");
  vlt_loadResString(material, 4810, L"Material");
  stream << L"\n";
  stream << vertex << L":             " << addition.m_Vertex << L"\n";
  stream << insert << L":               " << addition.m_PtInsert << L"\n";
  stream << angle << L":                     " << addition.m_Angle << L"\n";
  stream << L"Text" << L":                       " << addition.m_Text << L"\n";
  // The last line is left open; the caller ends it.
  stream << material << L":                   " << addition.m_Material;
  return stream;
}
