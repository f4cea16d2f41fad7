#pragma once
// Typed reading and writing of registry values. Integers are REG_DWORD,
// floating-point numbers the "%f" text as REG_SZ, texts REG_SZ. The typed
// readers leave the caller's value unchanged on any failure.
#include "core/wintypes.h"
#include "mfc/cstring.h"

// Raw read. With a null *data and a stored value of non-zero size, a buffer
// of the needed size is allocated with new[] and handed to the caller, who
// deletes it with delete[]. With the caller's own buffer, at most *size bytes
// are read (ERROR_MORE_DATA and the needed size when it is too small) and
// texts are always terminated within the buffer. REG_EXPAND_SZ texts come back
// expanded; an expansion that does not fit the caller's buffer fails with
// ERROR_MORE_DATA and the needed size.
LONG vlt_readKey(HKEY hive, const wchar_t* keyPath, const wchar_t* valueName, DWORD* type,
                 BYTE** data, DWORD* size);
LONG vlt_writeKey(HKEY hive, const wchar_t* keyPath, const wchar_t* valueName, DWORD type,
                  const BYTE* data, DWORD size);

int vlt_readKey(int& value, const wchar_t* valueName, const wchar_t* keyPath, HKEY hive);
int vlt_writeKey(int value, const wchar_t* valueName, const wchar_t* keyPath, HKEY hive);
int vlt_readKey(double& value, const wchar_t* valueName, const wchar_t* keyPath, HKEY hive);
int vlt_writeKey(double value, const wchar_t* valueName, const wchar_t* keyPath, HKEY hive);
int vlt_readKey(CString& value, const wchar_t* valueName, const wchar_t* keyPath, HKEY hive);
int vlt_writeKey(const CString& value, const wchar_t* valueName, const wchar_t* keyPath, HKEY hive);

// Deletes a value; the key stays.
LONG vlt_delKey(HKEY hive, const wchar_t* keyPath, const wchar_t* valueName);
// The name of subkey / value number `index`: 1 when there is one, else 0 and
// `name` stays as it was. Names longer than 131 characters count as absent.
int vlt_enumKey(CString& name, int index, const wchar_t* keyPath, HKEY hive);
int vlt_enumValue(CString& name, int index, const wchar_t* keyPath, HKEY hive);
