#pragma once
// The editor application's protocol extensions as the tests install them:
// they record what the elements ask and answer with set statuses.
#include "vltdocument/elementinfo.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/protext.h"

#include <string>

namespace vlt::be::test {

// A class id the extensions give.
inline constexpr CLSID kFakeClassId{0x12345678, 0x1234, 0x5678, {1, 2, 3, 4, 5, 6, 7, 8}};

class FakeCurvePE final : public BECurvePE {
 public:
  Acad::ErrorStatus audit(VLT_BECurve*, AcDbAuditInfo*) override {
    ++audits;
    return auditStatus;
  }
  Acad::ErrorStatus getClassID(CLSID* guid) override {
    *guid = kFakeClassId;
    return Acad::eOk;
  }
  void onMoved(VLT_BECurve*) override { ++moves; }
  void appendElementInfo(const VLT_BECurve*, vlt::ElementInfoContext& context) override {
    context.addLine(L"line information");
  }

  int audits = 0;
  int moves = 0;
  Acad::ErrorStatus auditStatus = Acad::eOk;
};

class FakePointPE final : public BEPointPE {
 public:
  Acad::ErrorStatus audit(VLT_BEPoint*, AcDbAuditInfo*) override {
    ++audits;
    return auditStatus;
  }
  Acad::ErrorStatus getClassID(CLSID* guid) override {
    *guid = kFakeClassId;
    return Acad::eOk;
  }

  int audits = 0;
  Acad::ErrorStatus auditStatus = Acad::eOk;
};

// Both extensions installed while it lives.
struct InstalledProtExts {
  InstalledProtExts() {
    VLT_BECurve::setProtExt(&curve);
    VLT_BEPoint::setProtExt(&point);
  }
  ~InstalledProtExts() {
    VLT_BECurve::setProtExt(nullptr);
    VLT_BEPoint::setProtExt(nullptr);
  }
  InstalledProtExts(const InstalledProtExts&) = delete;
  InstalledProtExts& operator=(const InstalledProtExts&) = delete;

  FakeCurvePE curve;
  FakePointPE point;
};

}  // namespace vlt::be::test
