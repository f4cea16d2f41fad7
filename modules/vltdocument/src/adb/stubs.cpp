#include "vltdocument/adbstubs.h"

#include "vlt_assert/report.h"

namespace {
void reportStubUse() { VLT_REPORT("false").error("Attempt to use ADB STUBs!"); }
}  // namespace

extern "C" {

void vlt_adb_free_ex(void*) { reportStubUse(); }

int vlt_adb_get(void*, int, int, void*, unsigned*, int) {
  reportStubUse();
  return 3;
}

int vlt_adb_put(void*, int, int, const void*, unsigned, int) {
  reportStubUse();
  return 3;
}

int vlt_adb_getupdate_ex(void*, int, int) {
  reportStubUse();
  return -1;
}

const wchar_t* vlt_adb_getname(void*) {
  reportStubUse();
  return nullptr;
}

int vlt_adb_status(void*) {
  reportStubUse();
  return 3;
}

}  // extern "C"
