/*
 * Implements the COM methods on top of the classification, the length table, the dialog and the
 * settings table. A plain call runs classify and then computeLength; a plain dialog call runs
 * classify and then runDialog, which computes from the record as the user left it. A persistent
 * call fetches a record by key, lets the dialog edit it and stores it once the length is known.
 * E_INVALIDARG reports a bad diameter, ratio or key, and E_ABORT a dialog that did not end with
 * OK.
 */
#include "vltrcstd_din1045/reinfstandard_din1045.h"

#include "vltrcstd_din1045/din1045.h"
#include "vltrcstd_din1045/din1045dlg.h"
#include "core/dialogs.h"

#include <cmath>
#include <vector>

namespace {

// Zero passes and leads to a length of 0.
bool validDiameter(double diameterMM) { return std::isfinite(diameterMM) && diameterMM >= 0; }

// BSt 420 comes first here although its code is 2, so an index into this list is not a steel code.
// The strings must equal those the classification compares with, or a listed grade would be
// rejected as unknown.
constexpr const wchar_t* kSteelGrades[] = {L"BST 420 (DIN 1045)", L"BST 500 (DIN 1045)"};
constexpr const wchar_t* kConcreteGrades[] = {L"B 15 (DIN 1045)", L"B 25 (DIN 1045)",
                                              L"B 35 (DIN 1045)", L"B 45 (DIN 1045)",
                                              L"B 55 (DIN 1045)"};

const vlt::rcstd::PluginIdentity kIdentity{
    .coclass = L"DIN1045",
    .displayName = L"DIN 1045",
    .name = L"DIN 1045",
    .version = 3,
    .progIdVersion = 3,
    .clsid = vlt::com::makeGuid("{670691CF-F355-11D4-8F41-00D0B79239ED}"),
    .libid = vlt::com::makeGuid("{670691C1-F355-11D4-8F41-00D0B79239ED}"),
    .level = 3,
    .steelGrades = kSteelGrades,
    .concreteGrades = kConcreteGrades,
};

}  // namespace

VLT_CReinfStandard_DIN1045::VLT_CReinfStandard_DIN1045(IUnknown* outer)
    : ReinfStandardBase(kIdentity, outer) {}

const vlt::rcstd::PluginIdentity& VLT_CReinfStandard_DIN1045::identity() { return kIdentity; }

HRESULT VLT_CReinfStandard_DIN1045::classify(bool lowerLayer, double diameterMM, BSTR concrete,
                                             BSTR steel, double slabWidthM, double bendUpAngle,
                                             double overlapPercentage, double barDistanceM,
                                             double neededAs, double resultingAs,
                                             VLT_DIN1045Input& out) const {
  auto result = classifyDin1045Input(lowerLayer, diameterMM, text(concrete), text(steel),
                                     slabWidthM, bendUpAngle, overlapPercentage, barDistanceM,
                                     neededAs, resultingAs);
  // An unknown grade carries a string resource and is reported through failWithString; a bad
  // steel-area ratio has id 0 and is reported by its HRESULT alone.
  if (auto* rejected = std::get_if<VLT_DIN1045Rejection>(&result)) {
    if (rejected->stringId != 0) return failWithString(rejected->stringId);
    // Clears the thread's error object, so that a caller asking for error text does not get the
    // one of an earlier call.
    SetErrorInfo(0, nullptr);
    return rejected->hr;
  }
  out = std::get<VLT_DIN1045Input>(result);
  return S_OK;
}

// `kind` replaces the one in the record, because classify leaves that at 1. The length is written
// last and stays untouched on failure.
HRESULT VLT_CReinfStandard_DIN1045::computeLength(VLT_DIN1045Input in, int kind,
                                                  double diameterMM, double* lengthM) const {
  if (lengthM == nullptr) return E_POINTER;
  // A diameter that is negative or no number gives no length.
  if (!validDiameter(diameterMM)) return E_INVALIDARG;
  in.kind = kind;
  const double length = din1045LengthFromTable(diameterMM / 1000, in);
  // NaN stands for a code outside its range, and a huge diameter can overflow to infinity; neither
  // is handed out as a length.
  if (!std::isfinite(length)) return E_INVALIDARG;
  *lengthM = length;
  return S_OK;
}

HRESULT VLT_CReinfStandard_DIN1045::OverlapLength(VARIANT_BOOL lowerLayer, double diameterMM,
                                                  BSTR concreteGrade, BSTR steelGrade,
                                                  double slabWidthM, double bendUpAngle,
                                                  double overlapPercentage, double barDistanceM,
                                                  double* lengthM) {
  // Areas of 1 and 1 give the ratio 1, so the length is not reduced.
  return OverlapLength2(lowerLayer, diameterMM, concreteGrade, steelGrade, slabWidthM,
                        bendUpAngle, overlapPercentage, barDistanceM, 1, 1, lengthM);
}

HRESULT VLT_CReinfStandard_DIN1045::AnchorageLength(VARIANT_BOOL lowerLayer, double diameterMM,
                                                    BSTR concreteGrade, BSTR steelGrade,
                                                    double slabWidthM, double bendUpAngle,
                                                    double* lengthM) {
  return AnchorageLength2(lowerLayer, diameterMM, concreteGrade, steelGrade, slabWidthM,
                          bendUpAngle, 1, 1, lengthM);
}

HRESULT VLT_CReinfStandard_DIN1045::OverlapLength2(VARIANT_BOOL lowerLayer, double diameterMM,
                                                   BSTR concreteGrade, BSTR steelGrade,
                                                   double slabWidthM, double bendUpAngle,
                                                   double overlapPercentage, double barDistanceM,
                                                   double neededAs, double resultingAs,
                                                   double* lengthM) {
  // Tested before classify, so a null pointer gives E_POINTER even when a grade is unknown too.
  if (lengthM == nullptr) return E_POINTER;
  VLT_DIN1045Input in;
  HRESULT hr = classify(isTrue(lowerLayer), diameterMM, concreteGrade, steelGrade, slabWidthM,
                        bendUpAngle, overlapPercentage, barDistanceM, neededAs, resultingAs, in);
  if (FAILED(hr)) return hr;
  // Kind 2 brings in the lap factor. Example: a 20 mm bar, B 25, bond zone II, BSt 500, more than
  // 50 % lapped, wide spacing, ratio 1: the factor is 2.2 * 0.75 * 0.7 = 1.155, and 0.020 * 1.155
  // * 500 / 7 / 0.9 = 1.833 m becomes 1.84 m.
  return computeLength(in, 2, diameterMM, lengthM);
}

HRESULT VLT_CReinfStandard_DIN1045::AnchorageLength2(VARIANT_BOOL lowerLayer, double diameterMM,
                                                     BSTR concreteGrade, BSTR steelGrade,
                                                     double slabWidthM, double bendUpAngle,
                                                     double neededAs, double resultingAs,
                                                     double* lengthM) {
  if (lengthM == nullptr) return E_POINTER;
  VLT_DIN1045Input in;
  // Share 100 and distance -1 classify as above 50 % and not wide. Neither changes the result,
  // since the lap factor applies to kind 2 only.
  HRESULT hr = classify(isTrue(lowerLayer), diameterMM, concreteGrade, steelGrade, slabWidthM,
                        bendUpAngle, 100, -1, neededAs, resultingAs, in);
  if (FAILED(hr)) return hr;
  return computeLength(in, 1, diameterMM, lengthM);
}

HRESULT VLT_CReinfStandard_DIN1045::runDialog(VLT_DIN1045Input in, double diameterMM,
                                              BSTR* concreteGrade, BSTR* steelGrade,
                                              double* lengthM) const {
  if (!validDiameter(diameterMM)) return E_INVALIDARG;
  // The dialog keeps a reference to this by-value parameter and writes the choices into it on OK.
  // The kind switch stays off, so in.kind remains what the caller set.
  VLT_CDIN1045Dlg dialog(in, diameterMM);
  if (dialog.DoModal() != IDOK) return E_ABORT;
  // Computed before the grades are replaced, so a failure leaves the caller's strings as they
  // were.
  HRESULT hr = computeLength(in, in.kind, diameterMM, lengthM);
  if (FAILED(hr)) return hr;
  // Both codes are in range once computeLength has succeeded, so neither name is empty.
  replaceString(steelGrade, din1045SteelName(in.steel));
  replaceString(concreteGrade, din1045ConcreteName(in.concrete));
  return S_OK;
}

namespace {
// A caller may pass no grade slot; classify then receives a null BSTR.
BSTR valueOf(BSTR* slot) { return slot != nullptr ? *slot : nullptr; }
}  // namespace

HRESULT VLT_CReinfStandard_DIN1045::OverlapLengthDlg(VARIANT_BOOL* lowerLayer, double* diameterMM,
                                                     BSTR* concreteGrade, BSTR* steelGrade,
                                                     double* slabWidthM, double* bendUpAngle,
                                                     double* overlapPercentage,
                                                     double* barDistanceM, double* lengthM) {
  // One variable can serve as both areas because the called method only reads through these
  // pointers.
  double one = 1;
  return OverlapLengthDlg2(lowerLayer, diameterMM, concreteGrade, steelGrade, slabWidthM,
                           bendUpAngle, overlapPercentage, barDistanceM, &one, &one, lengthM);
}

HRESULT VLT_CReinfStandard_DIN1045::AnchorageLengthDlg(VARIANT_BOOL* lowerLayer,
                                                       double* diameterMM, BSTR* concreteGrade,
                                                       BSTR* steelGrade, double* slabWidthM,
                                                       double* bendUpAngle, double* lengthM) {
  double one = 1;
  return AnchorageLengthDlg2(lowerLayer, diameterMM, concreteGrade, steelGrade, slabWidthM,
                             bendUpAngle, &one, &one, lengthM);
}

HRESULT VLT_CReinfStandard_DIN1045::OverlapLengthDlg2(VARIANT_BOOL* lowerLayer, double* diameterMM,
                                                      BSTR* concreteGrade, BSTR* steelGrade,
                                                      double* slabWidthM, double* bendUpAngle,
                                                      double* overlapPercentage,
                                                      double* barDistanceM, double* neededAs,
                                                      double* resultingAs, double* lengthM) {
  if (lowerLayer == nullptr || diameterMM == nullptr || slabWidthM == nullptr ||
      bendUpAngle == nullptr || overlapPercentage == nullptr || barDistanceM == nullptr ||
      neededAs == nullptr || resultingAs == nullptr || lengthM == nullptr)
    return E_POINTER;
  VLT_DIN1045Input in;
  HRESULT hr = classify(isTrue(*lowerLayer), *diameterMM, valueOf(concreteGrade),
                        valueOf(steelGrade), *slabWidthM, *bendUpAngle, *overlapPercentage,
                        *barDistanceM, *neededAs, *resultingAs, in);
  if (FAILED(hr)) return hr;
  // Without this the dialog would open as an anchorage dialog with the lap-share group disabled.
  in.kind = 2;
  return runDialog(in, *diameterMM, concreteGrade, steelGrade, lengthM);
}

HRESULT VLT_CReinfStandard_DIN1045::AnchorageLengthDlg2(VARIANT_BOOL* lowerLayer,
                                                        double* diameterMM, BSTR* concreteGrade,
                                                        BSTR* steelGrade, double* slabWidthM,
                                                        double* bendUpAngle, double* neededAs,
                                                        double* resultingAs, double* lengthM) {
  if (lowerLayer == nullptr || diameterMM == nullptr || slabWidthM == nullptr ||
      bendUpAngle == nullptr || neededAs == nullptr || resultingAs == nullptr ||
      lengthM == nullptr)
    return E_POINTER;
  VLT_DIN1045Input in;
  // Share 0 and distance 0 classify as up to 20 % and not wide. The dialog checks no share for
  // kind 1, and the anchorage length uses neither value.
  HRESULT hr = classify(isTrue(*lowerLayer), *diameterMM, valueOf(concreteGrade),
                        valueOf(steelGrade), *slabWidthM, *bendUpAngle, 0, 0, *neededAs,
                        *resultingAs, in);
  if (FAILED(hr)) return hr;
  in.kind = 1;
  return runDialog(in, *diameterMM, concreteGrade, steelGrade, lengthM);
}

// Edits a local copy of the record and stores it only after OK and a computed length, so a cancel
// or a failure leaves the stored settings as they were.
HRESULT VLT_CReinfStandard_DIN1045::runPersistentDialog(double diameterMM, LONG* staticKey,
                                                        int kind, bool allowSwitch,
                                                        double* lengthM) const {
  if (staticKey == nullptr || lengthM == nullptr) return E_POINTER;
  if (!validDiameter(diameterMM)) return E_INVALIDARG;
  VLT_DIN1045Input record;
  LONG key = *staticKey;
  // With -1 and three records in the table, key becomes 3, and that record stays allocated with
  // default values even if the user cancels. Another negative key gives a default record that is
  // not stored afterwards: the caller gets the length, but the settings are not kept.
  HRESULT hr = getDin1045Settings(key, record);
  if (FAILED(hr)) return hr;
  *staticKey = key;  // a new record's key is the caller's from now on
  if (kind != 0) record.kind = kind;
  VLT_CDIN1045Dlg dialog(record, diameterMM);
  dialog.allowKindSwitch(allowSwitch);
  if (dialog.DoModal() != IDOK) return E_ABORT;
  // A separate variable keeps the caller's length unwritten until the record has been stored as
  // well.
  double length = 0;
  hr = computeLength(record, record.kind, diameterMM, &length);
  if (FAILED(hr)) return hr;
  // key can no longer be -1 here, so this overwrites the record fetched above and does not append
  // a second one.
  hr = putDin1045Settings(key, record);
  if (FAILED(hr)) return hr;
  *staticKey = key;
  *lengthM = length;
  return S_OK;
}

HRESULT VLT_CReinfStandard_DIN1045::OverlapLengthPersistentDlg(double diameterMM,
                                                               LONG* staticKey, double* lengthM) {
  return runPersistentDialog(diameterMM, staticKey, 2, false, lengthM);
}

HRESULT VLT_CReinfStandard_DIN1045::AnchorageLengthPersistentDlg(double diameterMM,
                                                                 LONG* staticKey,
                                                                 double* lengthM) {
  return runPersistentDialog(diameterMM, staticKey, 1, false, lengthM);
}

HRESULT VLT_CReinfStandard_DIN1045::LengthPersistentDlg(double diameterMM, LONG* staticKey,
                                                        double* lengthM) {
  // Kind 0 takes the kind from the record. If the user switches it and confirms, later calls with
  // the same key start from the new kind.
  return runPersistentDialog(diameterMM, staticKey, 0, true, lengthM);
}

HRESULT VLT_CReinfStandard_DIN1045::GetPersistentData(LONG staticKey, VARIANT* data) {
  if (data == nullptr) return E_POINTER;
  VLT_DIN1045Input record;
  HRESULT hr = getDin1045Settings(staticKey, record);
  if (FAILED(hr)) return hr;
  const auto texts = din1045SettingsText(record);
  const wchar_t* items[9];
  // The pointers lead into `texts`, which has to stay alive until the array is filled.
  for (std::size_t i = 0; i < texts.size(); ++i) items[i] = texts[i].c_str();
  SAFEARRAY* psa = SafeArrayCreateVector(VT_BSTR, 0, 9);
  if (psa == nullptr) return E_OUTOFMEMORY;
  for (LONG i = 0; i < 9; ++i) {
    vlt::com::Bstr item(items[i]);
    SafeArrayPutElement(psa, &i, item.get());
  }
  vlt::com::Variant list;
  list->vt = VT_ARRAY | VT_BSTR;
  list->parray = psa;
  // VariantCopy clears the destination first, so `data` must arrive as an initialised VARIANT. It
  // then copies the array together with its strings.
  return VariantCopy(data, list.get());
}

HRESULT VLT_CReinfStandard_DIN1045::PutPersistentData(LONG* staticKey, VARIANT data) {
  if (staticKey == nullptr) return E_POINTER;
  VLT_DIN1045Input record;
  LONG key = *staticKey;
  // The key is resolved before the data is looked at. With -1 the caller receives the new key even
  // if the data is then refused, and the record behind it holds the default values.
  HRESULT hr = getDin1045Settings(key, record);
  if (FAILED(hr)) return hr;
  *staticKey = key;

  if (data.vt != (VT_ARRAY | VT_BSTR) || data.parray == nullptr ||
      SafeArrayGetDim(data.parray) != 1)
    return E_FAIL;
  LONG upper = -1;
  // An empty array has the upper bound -1 and passes here, then fails in the parser, which wants
  // exactly nine strings. The limit of 64 bounds the loop below.
  if (FAILED(SafeArrayGetUBound(data.parray, 1, &upper)) || upper < -1 || upper > 64)
    return E_FAIL;
  std::vector<std::wstring> texts;
  // Counts from 0, so an array whose lower bound is 1 fails at its first element.
  for (LONG i = 0; i <= upper; ++i) {
    vlt::com::Bstr item;
    if (FAILED(SafeArrayGetElement(data.parray, &i, item.put()))) return E_FAIL;
    texts.push_back(item.str());
  }
  // The texts are parsed into a fresh record, so the stored one is replaced as a whole or not at
  // all.
  auto parsed = din1045SettingsFromText(texts.data(), texts.size());
  if (!parsed) return E_FAIL;
  hr = putDin1045Settings(key, *parsed);
  if (FAILED(hr)) return hr;
  *staticKey = key;
  return S_OK;
}

HRESULT VLT_CReinfStandard_DIN1045::AllocPersistentData(LONG* staticKey) {
  if (staticKey == nullptr) return E_POINTER;
  // Only -1 allocates. A key the caller already holds comes back unchanged, so calling this again
  // adds no record.
  if (*staticKey == -1) {
    VLT_DIN1045Input record;
    // Called for its side effects: it appends a default record and writes the index into
    // *staticKey. The copy in `record` is not used.
    getDin1045Settings(*staticKey, record);
  }
  return S_OK;
}
