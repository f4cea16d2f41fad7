#pragma once
// Test helpers for the national plug-ins: the test program registers its
// plug-in file (in the in-memory registry) before the manager first reads
// the registry, then checks the registration, the identity, the dialog
// stubs, tables of lengths through the manager and grade failures through
// the interfaces. Header only; the test links vltrcstd, host_com, host_win.
#include "com/com.h"
#include "core/dialogs.h"
#include "mfc/cstring.h"
#include "vltrcstd/ireinfstandard.h"
#include "vltrcstd/plugin_testing.h"
#include "vltrcstd/reinforcementstandards.h"
#include "win/winreg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vlt::rcstd::national::testing {

using vlt::com::Bstr;
using vlt::com::ComPtr;
using namespace vlt::rcstd::testing;

// What a plug-in is expected to register and answer.
struct Expected {
  std::string deliverable;   // "vltrcstd_ec2"
  std::wstring clsid;        // in braces
  std::wstring libid;        // in braces
  std::wstring coclass;      // "EC2"
  std::wstring displayName;  // registered under VLT_REINF_STANDARD
  std::wstring name;         // what the name property answers
  std::optional<DWORD> version;
  int level = 2;  // highest interface
  std::vector<std::wstring> steelGrades;
  std::vector<std::wstring> concreteGrades;
  bool testBoxBeforeOverlapDialog = false;
  GUID secondDialogsInterface = IID_IVLT_ReinfStandard;
  // The class description under the ProgID keys and the class key.
  std::wstring progIdDescription = {};  // empty: coclass + " Class"
  std::wstring classDescription = {};   // empty: coclass + " Class"

  std::wstring versionIndependentProgId() const {
    return L"ReinfStandard_" + coclass + L"." + coclass;
  }
  std::wstring progId() const { return versionIndependentProgId() + L".1"; }
  CLSID classId() const {
    CLSID id{};
    CLSIDFromString(clsid.c_str(), &id);
    return id;
  }
};

// The registration of the one plug-in file, for the whole test program.
// The manager's own registration of DIN 1045-1 is kept out by a marker
// unless the plug-in under test is that one.
class Registration : public ::testing::Environment {
 public:
  explicit Registration(std::string deliverable) : deliverable_(std::move(deliverable)) {}
  void SetUp() override {
    vlt::host::setDialogEcho(false);
    ASSERT_EQ(CoInitialize(nullptr), S_OK);
    ASSERT_EQ(callEntry(serverFile(deliverable_)), S_OK);
    if (deliverable_ != "vltrcstd_din1045-1")
      writeMarker(L"{00000000-0000-0000-0000-0000000000A1}", L"DIN 1045-1", 2);
  }
  void TearDown() override { CoUninitialize(); }

 private:
  std::string deliverable_;
};

inline VLT_CReinforcementStandards& manager() { return VLT_CReinforcementStandards::instance(); }

template <class T>
ComPtr<T> create(const Expected& e) {
  ComPtr<T> object;
  const HRESULT hr =
      CoCreateInstance(e.classId(), nullptr, CLSCTX_INPROC_SERVER, T::kIid, object.putVoid());
  EXPECT_EQ(hr, S_OK) << "creating " << e.deliverable;
  return object;
}

inline std::vector<std::wstring> plain(const std::vector<CString>& list) {
  std::vector<std::wstring> out;
  for (const CString& s : list) out.push_back(s.str());
  return out;
}

// The registration table of the class, then unregistering and registering
// again (the program's registration is back afterwards).
inline void expectRegistersAndUnregisters(const Expected& e) {
  const std::string file = serverFile(e.deliverable);
  ASSERT_EQ(callEntry(file), S_OK);
  const std::wstring usual = e.coclass + L" Class";
  const std::wstring progIdDesc = e.progIdDescription.empty() ? usual : e.progIdDescription;
  const std::wstring classDesc = e.classDescription.empty() ? usual : e.classDescription;
  const std::wstring cls = L"CLSID\\" + e.clsid;

  EXPECT_EQ(readString(e.progId()), progIdDesc);
  EXPECT_EQ(readString(e.progId() + L"\\CLSID"), e.clsid);
  EXPECT_EQ(readString(e.versionIndependentProgId()), progIdDesc);
  EXPECT_EQ(readString(e.versionIndependentProgId() + L"\\CLSID"), e.clsid);
  EXPECT_EQ(readString(e.versionIndependentProgId() + L"\\CurVer"), e.progId());
  EXPECT_EQ(readString(cls), classDesc);
  EXPECT_EQ(readString(cls + L"\\ProgID"), e.progId());
  EXPECT_EQ(readString(cls + L"\\VersionIndependentProgID"), e.versionIndependentProgId());
  EXPECT_TRUE(keyExists(cls + L"\\Programmable"));
  const auto server = readString(cls + L"\\InprocServer32");
  ASSERT_TRUE(server.has_value());
  EXPECT_TRUE(std::filesystem::path(*server).is_absolute()) << *server;
  EXPECT_TRUE(std::filesystem::equivalent(*server, file));
  EXPECT_EQ(readString(cls + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
  EXPECT_EQ(readString(cls + L"\\TypeLib"), e.libid);
  EXPECT_EQ(readString(cls + L"\\VLT_REINF_STANDARD"), e.displayName);
  EXPECT_EQ(readVersion(e.clsid), e.version);
  EXPECT_EQ(readString(L"TypeLib\\" + e.libid + L"\\1.0"),
            L"ReinfStandard_" + e.coclass + L" 1.0 Type Library");

  ASSERT_EQ(callEntry(file, "DllUnregisterServer"), S_OK);
  EXPECT_FALSE(keyExists(cls));
  EXPECT_FALSE(keyExists(e.progId()));
  EXPECT_FALSE(keyExists(e.versionIndependentProgId()));
  EXPECT_FALSE(keyExists(L"TypeLib\\" + e.libid));
  EXPECT_TRUE(keyExists(L"CLSID"));
  ComPtr<IUnknown> object;
  EXPECT_EQ(
      CoCreateInstance(e.classId(), nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, object.putVoid()),
      REGDB_E_CLASSNOTREG);

  ASSERT_EQ(callEntry(file), S_OK);
  EXPECT_TRUE(keyExists(cls + L"\\VLT_REINF_STANDARD"));
}

// Name, table id, interfaces and grade lists, directly and through the
// manager, and how the manager lists the standard.
inline void expectIdentity(const Expected& e) {
  auto standard = create<IVLT_ReinfStandard>(e);
  ASSERT_TRUE(standard);
  Bstr name;
  ASSERT_EQ(standard->get_name(name.put()), S_OK);
  EXPECT_EQ(name.str(), e.name);
  LONG tab = 0;
  EXPECT_EQ(standard->get_VLTStliTabId(&tab), S_OK);
  EXPECT_EQ(tab, 1);
  EXPECT_EQ(bool(ComPtr<IVLT_ReinfStandard2>::queryFrom(standard.get())), e.level >= 2);
  EXPECT_FALSE(ComPtr<IVLT_ReinfStandard3>::queryFrom(standard.get()));
  auto errors = ComPtr<ISupportErrorInfo>::queryFrom(standard.get());
  ASSERT_TRUE(errors);
  EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IVLT_ReinfStandard), S_OK);

  vlt::com::Variant list;
  ASSERT_EQ(standard->get_AvailableSteelGrades(list.get()), S_OK);
  EXPECT_EQ(stringsOf(*list.get()), e.steelGrades);
  ASSERT_EQ(standard->get_AvailableConcreteGrades(list.get()), S_OK);
  EXPECT_EQ(stringsOf(*list.get()), e.concreteGrades);

  std::vector<CString> grades;
  manager().availableSteelGrades(e.displayName.c_str(), grades);
  EXPECT_EQ(plain(grades), e.steelGrades);
  manager().availableConcreteGrades(e.displayName.c_str(), grades);
  EXPECT_EQ(plain(grades), e.concreteGrades);
  EXPECT_EQ(manager().stliTabId(e.displayName.c_str()), 1);

  std::vector<CString> names;
  manager().availableStandards(names, 0);
  EXPECT_EQ(std::ranges::count(plain(names), e.displayName), 1);
  manager().availableStandards(names, 2);
  EXPECT_EQ(std::ranges::count(plain(names), e.displayName), e.version.value_or(0) >= 2 ? 1 : 0);
}

// The error object of a failed call.
inline void expectError(const Expected& e, HRESULT hr, const std::wstring& description,
                        const GUID& iid, const std::string& what) {
  EXPECT_EQ(hr, E_FAIL) << what;
  const auto error = takeErrorObject();
  EXPECT_TRUE(error.present) << what;
  EXPECT_EQ(error.description, description) << what;
  EXPECT_EQ(error.source, e.progId()) << what;
  EXPECT_EQ(error.iid, iid) << what;
  EXPECT_TRUE(error.helpFile.empty()) << what;
  EXPECT_EQ(error.helpContext, 0u) << what;
}

// Every dialog method fails "Not implemented" without touching its
// arguments; the plug-ins that say so show the "Test" box first, in
// OverlapLengthDlg only.
inline void expectDialogStubs(const Expected& e) {
  auto v1 = create<IVLT_ReinfStandard>(e);
  ASSERT_TRUE(v1);
  auto standard = ComPtr<IVLT_ReinfStandard2>::queryFrom(v1.get());
  EXPECT_EQ(bool(standard), e.level >= 2);
  vlt::host::resetDialogs();
  VARIANT_BOOL lower = 1;
  double diameter = 12, width = 0.3, bend = 0, share = 0.5, distance = 0.1, needed = 1,
         provided = 2, length = -7;
  BSTR concrete = SysAllocString(L"any");
  BSTR steel = SysAllocString(L"thing");
  const BSTR concreteBefore = concrete;

  expectError(e,
              v1->OverlapLengthDlg(&lower, &diameter, &concrete, &steel, &width, &bend, &share,
                                   &distance, &length),
              L"Not implemented", IID_IVLT_ReinfStandard, "OverlapLengthDlg");
  const auto boxes = vlt::host::dialogRecords();
  if (e.testBoxBeforeOverlapDialog) {
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, vlt::host::DialogKind::MessageBox);
    EXPECT_EQ(boxes[0].text, L"Test");
    EXPECT_EQ(boxes[0].type, static_cast<unsigned>(MB_OK));
  } else {
    EXPECT_TRUE(boxes.empty());
  }
  vlt::host::resetDialogs();
  expectError(e,
              v1->AnchorageLengthDlg(&lower, &diameter, &concrete, &steel, &width, &bend, &length),
              L"Not implemented", IID_IVLT_ReinfStandard, "AnchorageLengthDlg");
  if (standard) {
    expectError(e,
                standard->OverlapLengthDlg2(&lower, &diameter, &concrete, &steel, &width, &bend,
                                            &share, &distance, &needed, &provided, &length),
                L"Not implemented", e.secondDialogsInterface, "OverlapLengthDlg2");
    expectError(e,
                standard->AnchorageLengthDlg2(&lower, &diameter, &concrete, &steel, &width, &bend,
                                              &needed, &provided, &length),
                L"Not implemented", e.secondDialogsInterface, "AnchorageLengthDlg2");
  }
  EXPECT_TRUE(vlt::host::dialogRecords().empty());
  EXPECT_EQ(length, -7);
  EXPECT_EQ(diameter, 12);
  EXPECT_EQ(concrete, concreteBefore);
  EXPECT_STREQ(concrete, L"any");
  SysFreeString(concrete);
  SysFreeString(steel);

  // Through the manager the dialog form with areas of a plug-in without
  // dialogs fails; without the second interface it is the plain length.
  const double viaDialog =
      manager().overlapLengthDlg(e.displayName.c_str(), true, 12, L"", L"", 0, 0, 1, 1, 0, 0);
  if (e.level >= 2) {
    EXPECT_EQ(viaDialog, -1);
  } else {
    EXPECT_GT(viaDialog, 0);
  }
  vlt::host::resetDialogs();
}

// The four length methods; the forms with areas only where the plug-in
// offers them.
enum Form : unsigned {
  kAnchorage = 1,
  kOverlap = 2,
  kAnchorage2 = 4,
  kOverlap2 = 8,
  kPlain = kAnchorage | kOverlap,
  kAnchorages = kAnchorage | kAnchorage2,
  kOverlaps = kOverlap | kOverlap2,
  kAllForms = 15,
};

struct LengthCase {
  const char* what;
  unsigned forms;  // Form bits
  bool lowerLayer;
  double diameterMM;
  const wchar_t* concrete;
  const wchar_t* steel;
  double slabWidthM;
  double expectedM;  // metres, as the manager answers
  double bendUpAngle = 0;
  double neededAs = 1;
  double resultingAs = 1;
};

inline double managerLength(const std::wstring& standard, Form form, const LengthCase& c) {
  const CString name(standard.c_str());
  switch (form) {
    case kAnchorage:
      return manager().anchorageLength(name, c.lowerLayer, c.diameterMM, c.concrete, c.steel,
                                       c.slabWidthM, c.bendUpAngle);
    case kOverlap:
      return manager().overlapLength(name, c.lowerLayer, c.diameterMM, c.concrete, c.steel,
                                     c.slabWidthM, c.bendUpAngle, 0.5, 0.1);
    case kAnchorage2:
      return manager().anchorageLength(name, c.lowerLayer, c.diameterMM, c.concrete, c.steel,
                                       c.slabWidthM, c.bendUpAngle, c.neededAs, c.resultingAs);
    default:
      return manager().overlapLength(name, c.lowerLayer, c.diameterMM, c.concrete, c.steel,
                                     c.slabWidthM, c.bendUpAngle, c.neededAs, c.resultingAs, 0.5,
                                     0.1);
  }
}

inline const char* formName(Form form) {
  switch (form) {
    case kAnchorage:
      return "anchorage";
    case kOverlap:
      return "overlap";
    case kAnchorage2:
      return "anchorage with areas";
    default:
      return "overlap with areas";
  }
}

// Every case in every form it names gives its length through the manager.
inline void expectLengths(const std::wstring& standard, std::span<const LengthCase> cases,
                          double tolerance = 1e-6) {
  for (const LengthCase& c : cases)
    for (Form form : {kAnchorage, kOverlap, kAnchorage2, kOverlap2})
      if (c.forms & form) {
        EXPECT_NEAR(managerLength(standard, form, c), c.expectedM, tolerance)
            << c.what << " (" << formName(form) << ")";
      }
}

// A request that the plug-in rejects: E_FAIL with `message` from every
// length method it offers, nothing written; the manager answers -1.
struct GradeFailure {
  const char* what;
  const wchar_t* concrete;
  const wchar_t* steel;
  const wchar_t* message;
};

inline void expectGradeFailures(const Expected& e, std::span<const GradeFailure> failures) {
  auto v1 = create<IVLT_ReinfStandard>(e);
  ASSERT_TRUE(v1);
  auto v2 = ComPtr<IVLT_ReinfStandard2>::queryFrom(v1.get());
  for (const GradeFailure& f : failures) {
    Bstr concrete(f.concrete), steel(f.steel);
    double length = -7;
    expectError(e, v1->AnchorageLength(1, 12, concrete.get(), steel.get(), 0.3, 0, &length),
                f.message, IID_IVLT_ReinfStandard, std::string(f.what) + " anchorage");
    expectError(e, v1->OverlapLength(0, 12, concrete.get(), steel.get(), 0.3, 0, 0.5, 0.1, &length),
                f.message, IID_IVLT_ReinfStandard, std::string(f.what) + " overlap");
    if (v2) {
      expectError(e,
                  v2->AnchorageLength2(1, 12, concrete.get(), steel.get(), 0.3, 0, 1, 1, &length),
                  f.message, IID_IVLT_ReinfStandard, std::string(f.what) + " anchorage 2");
      expectError(
          e,
          v2->OverlapLength2(0, 12, concrete.get(), steel.get(), 0.3, 0, 0.5, 0.1, 1, 1, &length),
          f.message, IID_IVLT_ReinfStandard, std::string(f.what) + " overlap 2");
    }
    EXPECT_EQ(length, -7) << f.what;
    const LengthCase c{f.what, kAllForms, true, 12, f.concrete, f.steel, 0.3, -1};
    for (Form form : {kAnchorage, kOverlap, kAnchorage2, kOverlap2})
      EXPECT_EQ(managerLength(e.displayName, form, c), -1) << f.what << " " << formName(form);
  }
}

// A request with numbers that give no length: E_INVALIDARG, nothing
// written.
inline void expectInvalid(HRESULT hr, double length, const std::string& what) {
  EXPECT_EQ(hr, E_INVALIDARG) << what;
  EXPECT_EQ(length, -7) << what;
}

// A diameter below zero or no number gives no length from any length
// method, also with listed grades; the manager answers -1.
inline void expectNoLengthForInvalidDiameters(const Expected& e) {
  auto v1 = create<IVLT_ReinfStandard>(e);
  ASSERT_TRUE(v1);
  auto v2 = ComPtr<IVLT_ReinfStandard2>::queryFrom(v1.get());
  Bstr concrete(e.concreteGrades.at(0)), steel(e.steelGrades.at(0));
  for (double diameter : {-12.0, -0.001, std::nan(""), -HUGE_VAL}) {
    double length = -7;
    expectInvalid(v1->AnchorageLength(1, diameter, concrete.get(), steel.get(), 0.2, 0, &length),
                  length, "anchorage");
    expectInvalid(
        v1->OverlapLength(1, diameter, concrete.get(), steel.get(), 0.2, 0, 0.5, 0.1, &length),
        length, "overlap");
    if (v2) {
      expectInvalid(
          v2->AnchorageLength2(1, diameter, concrete.get(), steel.get(), 0.2, 0, 1, 1, &length),
          length, "anchorage with areas");
      expectInvalid(v2->OverlapLength2(1, diameter, concrete.get(), steel.get(), 0.2, 0, 0.5, 0.1,
                                       1, 1, &length),
                    length, "overlap with areas");
    }
    const LengthCase c{
        "invalid diameter",       kAllForms, true, diameter, e.concreteGrades[0].c_str(),
        e.steelGrades[0].c_str(), 0.2,       -1};
    for (Form form : {kAnchorage, kOverlap, kAnchorage2, kOverlap2})
      EXPECT_EQ(managerLength(e.displayName, form, c), -1) << formName(form);
  }
}

}  // namespace vlt::rcstd::national::testing
