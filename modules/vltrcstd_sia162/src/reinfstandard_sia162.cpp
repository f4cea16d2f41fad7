#include "reinfstandard_sia162.h"

using vlt::rcstd::national::findGrade;
using vlt::rcstd::national::Grade;

namespace {

constexpr const wchar_t* kSteelGrades[] = {L"S 500 (SIA 162)"};
constexpr const wchar_t* kConcreteGrades[] = {
    L"B 20 (SIA 162)", L"B 25 (SIA 162)", L"B 30 (SIA 162)", L"B 35 (SIA 162)",
    L"B 40 (SIA 162)", L"B 45 (SIA 162)", L"B 50 (SIA 162)", L"B 55 (SIA 162)"};

const vlt::rcstd::PluginIdentity kIdentity{
    .coclass = L"SIA162",
    .displayName = L"SIA",
    .name = L"SIA",
    .version = 2,
    .progIdVersion = 1,
    .clsid = vlt::com::makeGuid("{673D1EB5-41DA-4D15-9753-0B08AD61DFC4}"),
    .libid = vlt::com::makeGuid("{673D1EB4-41DA-4D15-9753-0B08AD61DFC4}"),
    .level = 2,
    .steelGrades = kSteelGrades,
    .concreteGrades = kConcreteGrades,
};

constexpr const wchar_t* kSteel = L"S 500 (SIA 162)";
// Factor of the concrete grade.
constexpr Grade<double> kConcrete[] = {
    {L"B 20 (SIA 162)", 5}, {L"B 25 (SIA 162)", 5}, {L"B 30 (SIA 162)", 5}, {L"B 35 (SIA 162)", 1},
    {L"B 40 (SIA 162)", 1}, {L"B 45 (SIA 162)", 1}, {L"B 50 (SIA 162)", 1}, {L"B 55 (SIA 162)", 1}};

constexpr double kGoodBondDiameters = 40;
constexpr double kPoorBondDiameters = 60;
constexpr double kGoodBondDepthM = 0.25;
constexpr double kUnusedLapValue = -1;

const vlt::rcstd::national::DialogStubs kStubs{.testBoxBeforeOverlapDialog = true,
                                               .secondDialogsInterface = &IID_IVLT_ReinfStandard2};

}  // namespace

VLT_CReinfStandard_SIA162::VLT_CReinfStandard_SIA162(IUnknown* outer)
    : SingleLengthStandard(kIdentity, outer, kStubs, kUnusedLapValue) {}

const vlt::rcstd::PluginIdentity& VLT_CReinfStandard_SIA162::identity() { return kIdentity; }

HRESULT VLT_CReinfStandard_SIA162::OverlapLength(VARIANT_BOOL lowerLayer, double diameterMM,
                                                 BSTR concreteGrade, BSTR steelGrade,
                                                 double slabWidthM, double, double, double,
                                                 double* lengthM) {
  using namespace vlt::rcstd;
  if (lengthM == nullptr) return E_POINTER;
  if (text(steelGrade) != kSteel) return failWithString(IDS_UNKNOWN_STEEL);
  const bool poorBond = !isTrue(lowerLayer) && slabWidthM > kGoodBondDepthM;
  const auto factor = findGrade(kConcrete, text(concreteGrade));
  if (!factor) return failWithString(IDS_UNKNOWN_CONCRETE);
  if (!national::validDiameter(diameterMM)) return E_INVALIDARG;
  const double diameters = poorBond ? kPoorBondDiameters : kGoodBondDiameters;
  return national::answerLength((*factor * diameterMM) * diameters / 1000, lengthM);
}
