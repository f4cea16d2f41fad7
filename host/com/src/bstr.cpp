#include "com/bstr.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <limits>

// One allocation holds an 8-byte header whose first four bytes are the byte
// count of the characters, then the characters and a terminating zero. The
// header keeps the characters aligned as the allocation is.
namespace {

constexpr std::size_t kBstrHeader = 8;

std::uint32_t& byteCount(BSTR b) {
  return *reinterpret_cast<std::uint32_t*>(reinterpret_cast<char*>(b) - kBstrHeader);
}

BSTR allocate(const OLECHAR* text, std::size_t length) {
  if (length > (std::numeric_limits<std::uint32_t>::max() - kBstrHeader) / sizeof(OLECHAR) - 1)
    return nullptr;
  const std::size_t bytes = length * sizeof(OLECHAR);
  char* block = static_cast<char*>(std::malloc(kBstrHeader + bytes + sizeof(OLECHAR)));
  if (block == nullptr) return nullptr;
  BSTR b = reinterpret_cast<BSTR>(block + kBstrHeader);
  byteCount(b) = static_cast<std::uint32_t>(bytes);
  if (text != nullptr)
    std::wmemcpy(b, text, length);
  else
    std::wmemset(b, L'\0', length);
  b[length] = L'\0';
  return b;
}

}  // namespace

BSTR SysAllocString(const OLECHAR* text) {
  if (text == nullptr) return nullptr;
  return allocate(text, std::wcslen(text));
}

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) { return allocate(text, length); }

void SysFreeString(BSTR text) {
  if (text != nullptr) std::free(reinterpret_cast<char*>(text) - kBstrHeader);
}

INT SysReAllocString(BSTR* target, const OLECHAR* text) {
  if (target == nullptr) return FALSE;
  BSTR copy = SysAllocString(text);
  if (copy == nullptr && text != nullptr) return FALSE;
  SysFreeString(*target);
  *target = copy;
  return TRUE;
}

INT SysReAllocStringLen(BSTR* target, const OLECHAR* text, UINT length) {
  if (target == nullptr) return FALSE;
  BSTR copy = SysAllocStringLen(text, length);
  if (copy == nullptr) return FALSE;
  SysFreeString(*target);
  *target = copy;
  return TRUE;
}

UINT SysStringLen(BSTR text) {
  return text == nullptr ? 0 : byteCount(text) / static_cast<UINT>(sizeof(OLECHAR));
}

UINT SysStringByteLen(BSTR text) { return text == nullptr ? 0 : byteCount(text); }
