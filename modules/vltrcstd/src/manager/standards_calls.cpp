/*
 * Turns calls made with a standard's display name into COM calls on a newly created plug-in
 * object. The name is looked up in the shared standards table, the object is asked for the
 * interface level the call needs, and the HRESULT becomes a return value, an exception or an empty
 * list. Length methods taking grades step down to the basic interface when the second one is not
 * offered, and convert by the registered version. Methods working on a settings record go through
 * persistentInterface and pass lengths on unconverted.
 */
#include "standards_table.h"
#include "vltrcstd/reinforcementstandards.h"

using vlt::com::Bstr;
using vlt::com::ComPtr;
using vlt::com::Variant;
using vlt::rcstd::getStandardInterface;

namespace {

// Hands over pointer and length together, so the text is not measured by searching for a
// terminator.
Bstr bstrOf(const CString& text) { return Bstr(std::wstring_view(text.GetString(), text.GetLength())); }

VARIANT_BOOL boolOf(bool value) { return value ? 1 : 0; }

// A plug-in length in metres: registered below Version 2 means millimetres.
double inMetres(HRESULT hr, double length, int version) {
  // The failure test comes first, so that -1 is never scaled: a failed call on a Version 1 plug-in
  // must give -1, not -0.001.
  if (FAILED(hr)) return -1;
  // A result of 1250 from a plug-in registered with Version 1, or with none (0), becomes 1.25;
  // from Version 2 on, 1.25 is passed through as it is.
  return version < 2 ? length / 1000 : length;
}

// Appends the strings of a VT_ARRAY | VT_BSTR from index 0 to its upper
// bound.
void appendStrings(const VARIANT& value, std::vector<CString>& out) {
  // The type must match exactly and the array must have one dimension, because the loop below
  // passes a single index to SafeArrayGetElement. Anything else leaves `out` untouched.
  if (value.vt != (VT_ARRAY | VT_BSTR) || value.parray == nullptr ||
      SafeArrayGetDim(value.parray) != 1)
    return;
  // An empty vector has the upper bound -1, so the loop does not run for it.
  LONG upper = -1;
  if (FAILED(SafeArrayGetUBound(value.parray, 1, &upper))) return;
  for (LONG i = 0; i <= upper; ++i) {
    // SafeArrayGetElement returns a newly allocated copy of the string, so each pass needs its own
    // owner to release it.
    Bstr item;
    // Strings appended before a failing element stay in `out`; the caller gets a shortened list
    // and no error.
    if (FAILED(SafeArrayGetElement(value.parray, &i, item.put()))) return;
    out.emplace_back(std::wstring(item.view()));
  }
}

// Shared by both grade queries; `steel` picks the getter. The two kinds of failure differ for the
// caller: a standard that cannot be created throws, while a getter that fails just leaves the list
// empty.
void gradeList(const CString& standard, std::vector<CString>& grades, bool steel) {
  // Cleared before anything can throw, so the caller never keeps the grades of a previously chosen
  // standard.
  grades.clear();
  int version = 0;
  auto plugin = getStandardInterface<IVLT_ReinfStandard>(standard, version);
  if (!plugin) throw _com_error(E_POINTER);
  Variant list;
  const HRESULT hr = steel ? plugin->get_AvailableSteelGrades(list.get())
                           : plugin->get_AvailableConcreteGrades(list.get());
  if (SUCCEEDED(hr)) appendStrings(*list.get(), grades);
}

// The interface-3 object of a standard for a persistent operation; the first
// one of each standard stays alive with the manager, so that the plug-in
// keeps its settings records.
ComPtr<IVLT_ReinfStandard3> persistentInterface(const CString& standard) {
  int version = 0;
  // This is a new object on every call, also when one is already kept for the standard. The kept
  // one is there for its lifetime only; the operation runs on the new one.
  auto plugin = getStandardInterface<IVLT_ReinfStandard3>(standard, version);
  if (plugin) {
    auto& kept = vlt::rcstd::persistentStandards();
    // Only the first object is stored, and only if creation succeeded. After a failure there is no
    // entry, so a later call can still store one.
    if (kept.find(standard) == kept.end()) kept.emplace(standard, plugin);
  }
  return plugin;
}

}  // namespace

// Filters the table by registered version. A minVersion of 2 leaves just the standards whose
// lengths inMetres does not divide; 0 also admits those registered without a Version.
void VLT_CReinforcementStandards::availableStandards(std::vector<CString>& names,
                                                     int minVersion) const {
  names.clear();
  for (const auto& [name, info] : vlt::rcstd::standardsTable())
    if (info.m_nVersion >= minVersion) names.push_back(name);
}

void VLT_CReinforcementStandards::availableSteelGrades(const CString& standard,
                                                       std::vector<CString>& grades) const {
  gradeList(standard, grades, true);
}

void VLT_CReinforcementStandards::availableConcreteGrades(const CString& standard,
                                                          std::vector<CString>& grades) const {
  gradeList(standard, grades, false);
}

// Reports failure in two ways: an exception when there is no object, -1 when the object exists but
// the call fails.
int VLT_CReinforcementStandards::stliTabId(const CString& standard) const {
  int version = 0;
  auto plugin = getStandardInterface<IVLT_ReinfStandard>(standard, version);
  if (!plugin) throw _com_error(E_POINTER);
  LONG id = 0;
  if (FAILED(plugin->get_VLTStliTabId(&id))) return -1;
  return static_cast<int>(id);
}

double VLT_CReinforcementStandards::anchorageLength(const CString& standard, bool lowerLayer,
                                                    double diameterMM,
                                                    const CString& concreteGrade,
                                                    const CString& steelGrade, double slabWidthM,
                                                    double bendUpAngle) const {
  int version = 0;
  auto plugin = getStandardInterface<IVLT_ReinfStandard>(standard, version);
  // Unlike the grade lists, the length methods do not throw for an unknown or uncreatable
  // standard; they answer -1, the same value as for a failed plug-in call.
  if (!plugin) return -1;
  // These owners must outlive the call below, which receives only their raw pointers.
  Bstr concrete = bstrOf(concreteGrade), steel = bstrOf(steelGrade);
  double length = 0;
  const HRESULT hr = plugin->AnchorageLength(boolOf(lowerLayer), diameterMM, concrete.get(),
                                             steel.get(), slabWidthM, bendUpAngle, &length);
  return inMetres(hr, length, version);
}

double VLT_CReinforcementStandards::overlapLength(const CString& standard, bool lowerLayer,
                                                  double diameterMM, const CString& concreteGrade,
                                                  const CString& steelGrade, double slabWidthM,
                                                  double bendUpAngle, double overlapPercentage,
                                                  double barDistanceM) const {
  int version = 0;
  auto plugin = getStandardInterface<IVLT_ReinfStandard>(standard, version);
  if (!plugin) return -1;
  Bstr concrete = bstrOf(concreteGrade), steel = bstrOf(steelGrade);
  double length = 0;
  const HRESULT hr =
      plugin->OverlapLength(boolOf(lowerLayer), diameterMM, concrete.get(), steel.get(),
                            slabWidthM, bendUpAngle, overlapPercentage, barDistanceM, &length);
  return inMetres(hr, length, version);
}

double VLT_CReinforcementStandards::anchorageLength(const CString& standard, bool lowerLayer,
                                                    double diameterMM,
                                                    const CString& concreteGrade,
                                                    const CString& steelGrade, double slabWidthM,
                                                    double bendUpAngle, double neededAs,
                                                    double resultingAs) const {
  int version = 0;
  // `version` is filled from the table even if the interface is missing, but the fallback does its
  // own lookup and conversion, so the length is never divided twice.
  auto plugin = getStandardInterface<IVLT_ReinfStandard2>(standard, version);
  // Null can mean an unknown standard as well as a plug-in without the second interface. The
  // overload called here tells them apart: it tries the basic interface and returns -1 if that
  // fails too. The steel areas are dropped on this path.
  if (!plugin)
    return anchorageLength(standard, lowerLayer, diameterMM, concreteGrade, steelGrade,
                           slabWidthM, bendUpAngle);
  Bstr concrete = bstrOf(concreteGrade), steel = bstrOf(steelGrade);
  double length = 0;
  const HRESULT hr =
      plugin->AnchorageLength2(boolOf(lowerLayer), diameterMM, concrete.get(), steel.get(),
                               slabWidthM, bendUpAngle, neededAs, resultingAs, &length);
  return inMetres(hr, length, version);
}

double VLT_CReinforcementStandards::overlapLength(const CString& standard, bool lowerLayer,
                                                  double diameterMM, const CString& concreteGrade,
                                                  const CString& steelGrade, double slabWidthM,
                                                  double bendUpAngle, double neededAs,
                                                  double resultingAs, double overlapPercentage,
                                                  double barDistanceM) const {
  int version = 0;
  auto plugin = getStandardInterface<IVLT_ReinfStandard2>(standard, version);
  // The shorter argument list selects the overload without steel areas, which creates its own
  // object.
  if (!plugin)
    return overlapLength(standard, lowerLayer, diameterMM, concreteGrade, steelGrade, slabWidthM,
                         bendUpAngle, overlapPercentage, barDistanceM);
  Bstr concrete = bstrOf(concreteGrade), steel = bstrOf(steelGrade);
  double length = 0;
  // The plug-in takes percentage and bar distance before the two steel areas, while this method
  // takes them after. All four are doubles, so a swapped order would compile without complaint.
  const HRESULT hr = plugin->OverlapLength2(boolOf(lowerLayer), diameterMM, concrete.get(),
                                            steel.get(), slabWidthM, bendUpAngle,
                                            overlapPercentage, barDistanceM, neededAs,
                                            resultingAs, &length);
  return inMetres(hr, length, version);
}

double VLT_CReinforcementStandards::overlapLengthDlg(const CString& standard, bool lowerLayer,
                                                     double diameterMM,
                                                     const CString& concreteGrade,
                                                     const CString& steelGrade, double slabWidthM,
                                                     double bendUpAngle, double neededAs,
                                                     double resultingAs, double overlapPercentage,
                                                     double barDistanceM) const {
  int version = 0;
  auto plugin = getStandardInterface<IVLT_ReinfStandard2>(standard, version);
  // Without the second interface no dialog appears, and the length is computed from the given
  // values, leaving out the steel areas.
  if (!plugin)
    return overlapLength(standard, lowerLayer, diameterMM, concreteGrade, steelGrade, slabWidthM,
                         bendUpAngle, overlapPercentage, barDistanceM);
  // The dialog works on copies: what the user changes stays with it.
  VARIANT_BOOL lower = boolOf(lowerLayer);
  // The dialog call takes the address of every value, so each parameter needs a variable of its
  // own.
  double diameter = diameterMM, width = slabWidthM, angle = bendUpAngle,
         share = overlapPercentage, distance = barDistanceM, needed = neededAs,
         provided = resultingAs, length = 0;
  // The plug-in frees and replaces the strings it changes; the last ones are
  // freed here.
  BSTR concrete = bstrOf(concreteGrade).detach();
  // detach gives up ownership to the raw pointer, which the plug-in may exchange; an owner object
  // would be left holding a string already freed.
  BSTR steel = bstrOf(steelGrade).detach();
  const HRESULT hr = plugin->OverlapLengthDlg2(&lower, &diameter, &concrete, &steel, &width,
                                               &angle, &share, &distance, &needed, &provided,
                                               &length);
  // Freed before the HRESULT is examined, so a failed call releases them too. SysFreeString
  // accepts null.
  SysFreeString(concrete);
  SysFreeString(steel);
  return inMetres(hr, length, version);
}

// Runs the dialog on a settings record. The key travels through a LONG copy, so `staticKey`
// changes only if the call succeeds; with -1 passed in, the caller then receives the new record's
// key. No version is consulted, so the length is not converted to metres.
double VLT_CReinforcementStandards::overlapLengthDlg(const CString& standard, double diameterMM,
                                                     int& staticKey) const {
  auto plugin = persistentInterface(standard);
  if (!plugin) return -1;
  LONG key = staticKey;
  double length = 0;
  if (FAILED(plugin->OverlapLengthPersistentDlg(diameterMM, &key, &length))) return -1;
  staticKey = static_cast<int>(key);
  return length;
}

double VLT_CReinforcementStandards::anchorageLengthDlg(const CString& standard,
                                                       double diameterMM, int& staticKey) const {
  auto plugin = persistentInterface(standard);
  if (!plugin) return -1;
  LONG key = staticKey;
  double length = 0;
  // On failure the caller's key keeps its old value, as in the other record dialogs.
  if (FAILED(plugin->AnchorageLengthPersistentDlg(diameterMM, &key, &length))) return -1;
  staticKey = static_cast<int>(key);
  return length;
}

double VLT_CReinforcementStandards::lengthDlg(const CString& standard, double diameterMM,
                                              int& staticKey) const {
  auto plugin = persistentInterface(standard);
  if (!plugin) return -1;
  LONG key = staticKey;
  double length = 0;
  if (FAILED(plugin->LengthPersistentDlg(diameterMM, &key, &length))) return -1;
  staticKey = static_cast<int>(key);
  return length;
}

// An empty `data` can mean an unavailable plug-in, a failed read or a record without strings; the
// caller cannot tell these apart.
void VLT_CReinforcementStandards::getPersistentData(const CString& standard, int staticKey,
                                                    std::vector<CString>& data) const {
  data.clear();
  auto plugin = persistentInterface(standard);
  if (!plugin) return;
  Variant value;
  if (SUCCEEDED(plugin->GetPersistentData(staticKey, value.get())))
    appendStrings(*value.get(), data);
}

void VLT_CReinforcementStandards::setPersistentData(const CString& standard, int& staticKey,
                                                    const std::vector<CString>& data) const {
  auto plugin = persistentInterface(standard);
  if (!plugin) return;
  // The lower bound is 0, matching the index range appendStrings reads back. An empty `data` still
  // sends an array, one with no elements.
  SAFEARRAY* psa = SafeArrayCreateVector(VT_BSTR, 0, static_cast<ULONG>(data.size()));
  if (psa == nullptr) return;
  for (LONG i = 0; i < static_cast<LONG>(data.size()); ++i) {
    // SafeArrayPutElement stores its own copy of the string, so this one can be released at the
    // end of each pass.
    Bstr item = bstrOf(data[static_cast<std::size_t>(i)]);
    SafeArrayPutElement(psa, &i, item.get());
  }
  Variant value;
  // From here the array belongs to `value`, which is why no SafeArrayDestroy follows. The plug-in
  // receives it as an input argument and must not free it.
  value->vt = VT_ARRAY | VT_BSTR;
  value->parray = psa;
  LONG key = staticKey;
  if (SUCCEEDED(plugin->PutPersistentData(&key, *value.get()))) staticKey = static_cast<int>(key);
}

int VLT_CReinforcementStandards::allocateStaticKey(const CString& standard) const {
  auto plugin = persistentInterface(standard);
  if (!plugin) return -1;
  // Starts at -1, so a plug-in that fails without writing a key yields the same answer as a
  // missing one.
  LONG key = -1;
  plugin->AllocPersistentData(&key);
  return static_cast<int>(key);
}
