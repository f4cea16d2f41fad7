#pragma once
// Stand-ins of the older analysis-database interface, exported under their
// plain names so that callers linked against them run without the database.
// They do nothing and report nothing; vlt_nod_status keeps its C++ name.
extern "C" {
void vlt_adb_free_ex(void* handle);
int vlt_adb_get(void* handle, int kwh, int kwl, void* buffer, unsigned* size, int mode);     // 3
int vlt_adb_put(void* handle, int kwh, int kwl, const void* data, unsigned size, int mode);  // 3
int vlt_adb_getupdate_ex(void* handle, int kwh, int kwl);                                   // -1
const wchar_t* vlt_adb_getname(void* handle);                                                // null
int vlt_adb_status(void* handle);                                                            // 3
}
// 1 when `flag` is 0, else 0.
int vlt_nod_status(int flag);
