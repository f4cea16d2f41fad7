#pragma once
// Stand-ins, with C linkage, for entry points of the analysis database's own
// programming interface. Nothing here calls them; each reports "Attempt to
// use ADB STUBs!" and answers a fixed value.
extern "C" {
void vlt_adb_free_ex(void* handle);
int vlt_adb_get(void* handle, int kwh, int kwl, void* buffer, unsigned* size, int mode);       // 3
int vlt_adb_put(void* handle, int kwh, int kwl, const void* data, unsigned size, int mode);    // 3
int vlt_adb_getupdate_ex(void* handle, int kwh, int kwl);                                     // -1
const wchar_t* vlt_adb_getname(void* handle);                                                  // null
int vlt_adb_status(void* handle);                                                              // 3
}
