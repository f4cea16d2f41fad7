#pragma once
// System message texts and local memory.
#include "core/wintypes.h"
#include "win/winerror.h"

#include <cstdarg>

using HLOCAL = void*;

#define FORMAT_MESSAGE_ALLOCATE_BUFFER 0x00000100u
#define FORMAT_MESSAGE_IGNORE_INSERTS 0x00000200u
#define FORMAT_MESSAGE_FROM_STRING 0x00000400u
#define FORMAT_MESSAGE_FROM_HMODULE 0x00000800u
#define FORMAT_MESSAGE_FROM_SYSTEM 0x00001000u
#define FORMAT_MESSAGE_ARGUMENT_ARRAY 0x00002000u
#define FORMAT_MESSAGE_MAX_WIDTH_MASK 0x000000FFu
#define ERROR_MR_MID_NOT_FOUND 317L

extern "C" {

// With FORMAT_MESSAGE_FROM_SYSTEM: the English text of a result code of
// win/winerror.h, ending in "\r\n" (inserts are not expanded). Returns the
// characters written without terminator; 0 with ERROR_MR_MID_NOT_FOUND for
// an unknown code, ERROR_INSUFFICIENT_BUFFER when nSize is too small. With
// FORMAT_MESSAGE_ALLOCATE_BUFFER, lpBuffer is a LPWSTR* that receives a
// buffer to free with LocalFree.
DWORD FormatMessageW(DWORD dwFlags, const void* lpSource, DWORD dwMessageId, DWORD dwLanguageId,
                     LPWSTR lpBuffer, DWORD nSize, va_list* Arguments);
HLOCAL LocalFree(HLOCAL hMem);

}  // extern "C"

inline DWORD FormatMessage(DWORD f, const void* s, DWORD id, DWORD lang, LPWSTR b, DWORD n,
                           va_list* a) {
  return FormatMessageW(f, s, id, lang, b, n, a);
}
