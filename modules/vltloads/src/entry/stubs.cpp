// The older analysis-database interface as stubs: fixed answers, no
// report, no state.
#include "vltloads/adbstubs.h"

extern "C" {

void vlt_adb_free_ex(void*) {}
int vlt_adb_get(void*, int, int, void*, unsigned*, int) { return 3; }
int vlt_adb_put(void*, int, int, const void*, unsigned, int) { return 3; }
int vlt_adb_getupdate_ex(void*, int, int) { return -1; }
const wchar_t* vlt_adb_getname(void*) { return nullptr; }
int vlt_adb_status(void*) { return 3; }

}  // extern "C"

int vlt_nod_status(int flag) { return flag == 0 ? 1 : 0; }
