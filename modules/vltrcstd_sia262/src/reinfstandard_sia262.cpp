/*
 * Turns a bar diameter into one length by a table of multiples per concrete grade. OverlapLength
 * holds the whole calculation; the constructor hands the base class the identity, the dialog
 * settings and a filler lap value. The grade names stand both in the lists of the identity and in
 * the constants used for the lookup, and the two must agree.
 */
#include "reinfstandard_sia262.h"

using vlt::rcstd::national::findGrade;
using vlt::rcstd::national::Grade;

namespace {

constexpr const wchar_t* kSteelGrades[] = {L"B 500 B (SIA 262)"};
// A name added here needs a row in kConcrete too, or OverlapLength answers the listed grade with
// the unknown-concrete message.
constexpr const wchar_t* kConcreteGrades[] = {
    L"C 12/15 (SIA 262)", L"C 16/20 (SIA 262)", L"C 20/25 (SIA 262)",
    L"C 25/30 (SIA 262)", L"C 30/37 (SIA 262)", L"C 35/45 (SIA 262)",
    L"C 40/50 (SIA 262)", L"C 45/55 (SIA 262)", L"C 50/60 (SIA 262)"};

const vlt::rcstd::PluginIdentity kIdentity{
    .coclass = L"SIA262",
    .displayName = L"SIA 262",
    .name = L"SIA",
    .version = 2,
    .progIdVersion = 1,
    .clsid = vlt::com::makeGuid("{4FEA2185-730D-44A4-8324-87799661EFA7}"),
    .libid = vlt::com::makeGuid("{4FEA2184-730D-44A4-8324-87799661EFA7}"),
    .level = 2,
    .steelGrades = kSteelGrades,
    .concreteGrades = kConcreteGrades,
};

constexpr const wchar_t* kSteel = L"B 500 B (SIA 262)";
// Diameters by concrete grade.
constexpr Grade<double> kConcrete[] = {
    {L"C 12/15 (SIA 262)", 60}, {L"C 16/20 (SIA 262)", 60}, {L"C 20/25 (SIA 262)", 50},
    {L"C 25/30 (SIA 262)", 50}, {L"C 30/37 (SIA 262)", 40}, {L"C 35/45 (SIA 262)", 40},
    {L"C 40/50 (SIA 262)", 40}, {L"C 45/55 (SIA 262)", 40}, {L"C 50/60 (SIA 262)", 40}};

constexpr double kUnusedLapValue = -1;

const vlt::rcstd::national::DialogStubs kStubs{.testBoxBeforeOverlapDialog = true,
                                               .secondDialogsInterface = &IID_IVLT_ReinfStandard2};

}  // namespace

VLT_CReinfStandard_SIA262::VLT_CReinfStandard_SIA262(IUnknown* outer)
    : SingleLengthStandard(kIdentity, outer, kStubs, kUnusedLapValue) {}

const vlt::rcstd::PluginIdentity& VLT_CReinfStandard_SIA262::identity() { return kIdentity; }

// Layer, slab width, bend-up angle, lap percentage and bar distance are unnamed because they do
// not enter the result.
HRESULT VLT_CReinfStandard_SIA262::OverlapLength(VARIANT_BOOL, double diameterMM,
                                                 BSTR concreteGrade, BSTR steelGrade, double,
                                                 double, double, double, double* lengthM) {
  using namespace vlt::rcstd;
  if (lengthM == nullptr) return E_POINTER;
  // Steel comes before concrete, so a request with both grades unknown gets the steel message.
  if (text(steelGrade) != kSteel) return failWithString(IDS_UNKNOWN_STEEL);
  const auto multiple = findGrade(kConcrete, text(concreteGrade));
  if (!multiple) return failWithString(IDS_UNKNOWN_CONCRETE);
  if (!national::validDiameter(diameterMM)) return E_INVALIDARG;
  // The multiple times millimetres gives millimetres, hence the division: C 25/30 with 12 mm is 50
  // x 12 / 1000 = 0.60 m.
  return national::answerLength(*multiple * diameterMM / 1000, lengthM);
}
