#pragma once
// A small described class for the kit's tests: a record of every kind of
// field, a field the record gained at version 2, a list step of its own, a
// group DXF gained later and an end marker; and hooks that count what the
// boundary reports.
#include "db/dbmain.h"
#include "mfc/cstring.h"
#include "vltmodulekit/filing.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace vlt::kit::test {

class KitObject : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(KitObject);
  static constexpr int kCurrentVersion = 2;
  static constexpr Adesk::UInt32 kEndMarker = 0xCAFE0001u;

  int m_version = kCurrentVersion;  // as read
  Adesk::Int16 m_count = 0;
  double m_length = 0.0;  // filed from version 2 on
  CString m_name;
  AcGePoint3d m_at;
  bool m_flag = false;
  int m_late = 0;  // DXF holds it after the listed groups
  std::vector<int> m_list;
  bool m_throwOnWrite = false;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  static void describe(Record<KitObject>& r);
};

// Counts what the boundary hands the module.
struct HookLog {
  static inline int criticalErrors = 0;
  static inline int failedCalls = 0;
  static inline std::vector<std::pair<int, int>> versions;
  static void reset() {
    criticalErrors = 0;
    failedCalls = 0;
    versions.clear();
  }
};

void installHooks();

}  // namespace vlt::kit::test
