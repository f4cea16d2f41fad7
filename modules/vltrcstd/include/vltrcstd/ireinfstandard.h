#pragma once
// The interfaces of the reinforcement-standard plug-ins. Each plug-in is an
// in-process server with one creatable class that implements
// IVLT_ReinfStandard and, depending on the plug-in, IVLT_ReinfStandard2 and
// IVLT_ReinfStandard3. All three are dual interfaces: slots 0-2 are IUnknown,
// 3-6 IDispatch, and the methods below follow in this order (slots 7-24).
//
// Units: diameters in millimetres, member depths and distances in metres,
// lengths in metres (millimetres from plug-ins registered without Version).
// Grade lists and persistent data are VARIANTs holding a one-dimensional
// SAFEARRAY of BSTR (VT_ARRAY | VT_BSTR), lower bound 0.
#include "com/com.h"

inline constexpr IID IID_IVLT_ReinfStandard =
    vlt::com::makeGuid("{0A299500-D270-11D4-8F2F-00D0B79239ED}");
inline constexpr IID IID_IVLT_ReinfStandard2 =
    vlt::com::makeGuid("{1100A8C0-9ADC-11D5-8FCF-00D0B79239ED}");
inline constexpr IID IID_IVLT_ReinfStandard3 =
    vlt::com::makeGuid("{55643B0E-6B58-4CBB-9D50-AC15135E5094}");

struct IVLT_ReinfStandard : IDispatch {
  static constexpr const IID& kIid = IID_IVLT_ReinfStandard;
  // slot 7, dispid 1: the name of the standard (a new BSTR for the caller).
  virtual HRESULT STDMETHODCALLTYPE get_name(BSTR* pVal) = 0;
  // slot 8, dispid 2: identifier of the steel-list table to use.
  virtual HRESULT STDMETHODCALLTYPE get_VLTStliTabId(LONG* pVal) = 0;
  // slot 9, dispid 3: the admissible steel grades.
  virtual HRESULT STDMETHODCALLTYPE get_AvailableSteelGrades(VARIANT* pVal) = 0;
  // slot 10, dispid 4: the admissible concrete grades.
  virtual HRESULT STDMETHODCALLTYPE get_AvailableConcreteGrades(VARIANT* pVal) = 0;
  // slot 11, dispid 5
  virtual HRESULT STDMETHODCALLTYPE OverlapLength(VARIANT_BOOL lowerLayer, double diameterMM,
                                                  BSTR concreteGrade, BSTR steelGrade,
                                                  double slabWidthM, double bendUpAngle,
                                                  double overlapPercentage, double barDistanceM,
                                                  double* lengthM) = 0;
  // slot 12, dispid 6
  virtual HRESULT STDMETHODCALLTYPE AnchorageLength(VARIANT_BOOL lowerLayer, double diameterMM,
                                                    BSTR concreteGrade, BSTR steelGrade,
                                                    double slabWidthM, double bendUpAngle,
                                                    double* lengthM) = 0;
  // slot 13, dispid 7: the user may change the inputs.
  virtual HRESULT STDMETHODCALLTYPE OverlapLengthDlg(VARIANT_BOOL* lowerLayer, double* diameterMM,
                                                     BSTR* concreteGrade, BSTR* steelGrade,
                                                     double* slabWidthM, double* bendUpAngle,
                                                     double* overlapPercentage,
                                                     double* barDistanceM, double* lengthM) = 0;
  // slot 14, dispid 8
  virtual HRESULT STDMETHODCALLTYPE AnchorageLengthDlg(VARIANT_BOOL* lowerLayer,
                                                       double* diameterMM, BSTR* concreteGrade,
                                                       BSTR* steelGrade, double* slabWidthM,
                                                       double* bendUpAngle, double* lengthM) = 0;

 protected:
  ~IVLT_ReinfStandard() = default;
};

struct IVLT_ReinfStandard2 : IVLT_ReinfStandard {
  static constexpr const IID& kIid = IID_IVLT_ReinfStandard2;
  // slot 15, dispid 10 (dispid 9 is not assigned)
  virtual HRESULT STDMETHODCALLTYPE OverlapLength2(VARIANT_BOOL lowerLayer, double diameterMM,
                                                   BSTR concreteGrade, BSTR steelGrade,
                                                   double slabWidthM, double bendUpAngle,
                                                   double overlapPercentage, double barDistanceM,
                                                   double neededAs, double resultingAs,
                                                   double* lengthM) = 0;
  // slot 16, dispid 11
  virtual HRESULT STDMETHODCALLTYPE AnchorageLength2(VARIANT_BOOL lowerLayer, double diameterMM,
                                                     BSTR concreteGrade, BSTR steelGrade,
                                                     double slabWidthM, double bendUpAngle,
                                                     double neededAs, double resultingAs,
                                                     double* lengthM) = 0;
  // slot 17, dispid 12
  virtual HRESULT STDMETHODCALLTYPE OverlapLengthDlg2(
      VARIANT_BOOL* lowerLayer, double* diameterMM, BSTR* concreteGrade, BSTR* steelGrade,
      double* slabWidthM, double* bendUpAngle, double* overlapPercentage, double* barDistanceM,
      double* neededAs, double* resultingAs, double* lengthM) = 0;
  // slot 18, dispid 13
  virtual HRESULT STDMETHODCALLTYPE AnchorageLengthDlg2(VARIANT_BOOL* lowerLayer,
                                                        double* diameterMM, BSTR* concreteGrade,
                                                        BSTR* steelGrade, double* slabWidthM,
                                                        double* bendUpAngle, double* neededAs,
                                                        double* resultingAs, double* lengthM) = 0;

 protected:
  ~IVLT_ReinfStandard2() = default;
};

struct IVLT_ReinfStandard3 : IVLT_ReinfStandard2 {
  static constexpr const IID& kIid = IID_IVLT_ReinfStandard3;
  // slot 19, dispid 14: dialog over the settings record of staticKey (-1: a
  // new record, whose key is written back).
  virtual HRESULT STDMETHODCALLTYPE OverlapLengthPersistentDlg(double diameterMM, LONG* staticKey,
                                                               double* lengthM) = 0;
  // slot 20, dispid 15
  virtual HRESULT STDMETHODCALLTYPE AnchorageLengthPersistentDlg(double diameterMM,
                                                                 LONG* staticKey,
                                                                 double* lengthM) = 0;
  // slot 21, dispid 16: the user may switch between lap and anchorage length.
  virtual HRESULT STDMETHODCALLTYPE LengthPersistentDlg(double diameterMM, LONG* staticKey,
                                                        double* lengthM) = 0;
  // slot 22, dispid 17: the settings record as an array of strings.
  virtual HRESULT STDMETHODCALLTYPE GetPersistentData(LONG staticKey, VARIANT* data) = 0;
  // slot 23, dispid 18
  virtual HRESULT STDMETHODCALLTYPE PutPersistentData(LONG* staticKey, VARIANT data) = 0;
  // slot 24, dispid 19: a new settings record for a key of -1.
  virtual HRESULT STDMETHODCALLTYPE AllocPersistentData(LONG* staticKey) = 0;

 protected:
  ~IVLT_ReinfStandard3() = default;
};

namespace vlt::rcstd {

// One method of the interfaces as the type library describes it.
struct MethodInfo {
  int slot;
  DISPID dispid;
  int level;  // 1, 2 or 3: the interface that declares it
  const wchar_t* name;
  bool property;
  const wchar_t* helpText;
};

inline constexpr const wchar_t* kHelpOverlap = L"Returns the calculated overlap length.";
inline constexpr const wchar_t* kHelpAnchorage = L"Returns the calculated anchorage length.";
inline constexpr const wchar_t* kHelpOverlapDlg =
    L"Returns the calculated overlap length. Let user change values.";
inline constexpr const wchar_t* kHelpAnchorageDlg =
    L"Returns the calculated anchorage length. Let user change values.";
inline constexpr const wchar_t* kHelpPersistentData =
    L"This property can be used to get the persistent data. The data is formatted in an "
    L"SafeArray of strings.";

// The methods of the three interfaces in slot order.
inline constexpr MethodInfo kReinfStandardMethods[] = {
    {7, 1, 1, L"name", true, L"Returns the name of the standard."},
    {8, 2, 1, L"VLTStliTabId", true, L"Identifier to be used to access vltstli.tab"},
    {9, 3, 1, L"AvailableSteelGrades", true, L"List of strings containing the valid steel grades."},
    {10, 4, 1, L"AvailableConcreteGrades", true,
     L"List of strings containing the valid concrete grades."},
    {11, 5, 1, L"OverlapLength", false, kHelpOverlap},
    {12, 6, 1, L"AnchorageLength", false, kHelpAnchorage},
    {13, 7, 1, L"OverlapLengthDlg", false, kHelpOverlapDlg},
    {14, 8, 1, L"AnchorageLengthDlg", false, kHelpAnchorageDlg},
    {15, 10, 2, L"OverlapLength2", false, kHelpOverlap},
    {16, 11, 2, L"AnchorageLength2", false, kHelpAnchorage},
    {17, 12, 2, L"OverlapLengthDlg2", false, kHelpOverlapDlg},
    {18, 13, 2, L"AnchorageLengthDlg2", false, kHelpAnchorageDlg},
    {19, 14, 3, L"OverlapLengthPersistentDlg", false,
     L"Returns the calculated overlap length. Let user change values. The values can be kept "
     L"between accesses."},
    {20, 15, 3, L"AnchorageLengthPersistentDlg", false,
     L"Returns the calculated anchorage length. Let user change values. The values can be kept "
     L"between accesses."},
    {21, 16, 3, L"LengthPersistentDlg", false,
     L"User can change between overlap and anchorage length. The values can be kept between "
     L"accesses."},
    {22, 17, 3, L"GetPersistentData", false, kHelpPersistentData},
    {23, 18, 3, L"PutPersistentData", false, kHelpPersistentData},
    {24, 19, 3, L"AllocPersistentData", false, L"Allocates the persistent data."},
};

// The interfaces by level (1 to 3).
struct InterfaceInfo {
  const IID* iid;
  const wchar_t* name;
  const wchar_t* helpText;
};
inline constexpr InterfaceInfo kReinfStandardInterfaces[] = {
    {&IID_IVLT_ReinfStandard, L"IVLT_ReinfStandard", L"IVLT_ReinfStandard Interface"},
    {&IID_IVLT_ReinfStandard2, L"IVLT_ReinfStandard2", L"IVLT_ReinfStandard2 Interface"},
    {&IID_IVLT_ReinfStandard3, L"IVLT_ReinfStandard3", L"IVLT_ReinfStandard3 Interface"},
};

}  // namespace vlt::rcstd
