#pragma once
// BSTR: a wide string with its length in front. The allocation holds a
// 32-bit byte count, then the characters, then a terminating zero; the BSTR
// points at the first character. A null BSTR counts as the empty string.
#include "com/types.h"

BSTR SysAllocString(const OLECHAR* text);
// `length` characters from `text` (which may hold zeros); a null `text`
// gives `length` zero characters.
BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
// Frees the string; null is accepted.
void SysFreeString(BSTR text);
// Replaces `*target` by a copy of `text`; FALSE when out of memory.
INT SysReAllocString(BSTR* target, const OLECHAR* text);
INT SysReAllocStringLen(BSTR* target, const OLECHAR* text, UINT length);
// Characters (not counting the terminator); 0 for null.
UINT SysStringLen(BSTR text);
// Bytes of the characters; 0 for null.
UINT SysStringByteLen(BSTR text);
