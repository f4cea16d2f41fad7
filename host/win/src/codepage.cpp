// WideCharToMultiByte / MultiByteToWideChar over the host's text codecs.
#include "core/textcodec.h"
#include "win/winnls.h"

#include <cstring>
#include <cwchar>
#include <string>

namespace {

// Code pages reduced to the conversions offered here; Unknown makes both functions fail with
// ERROR_INVALID_PARAMETER.
enum class Page { Ansi, Utf8, Unknown };

// CP_OEMCP and CP_THREAD_ACP share the one ANSI table, while CP_MACCP and CP_UTF7 fall to Unknown.
Page pageOf(UINT cp) {
  switch (cp) {
    case CP_ACP:
    case CP_OEMCP:
    case CP_THREAD_ACP:
    case CP_WINDOWS_1252: return Page::Ansi;
    case CP_UTF8: return Page::Utf8;
    default: return Page::Unknown;
  }
}

// Sets the error and returns 0, so callers can write "return fail(...)".
int fail(DWORD error) {
  SetLastError(error);
  return 0;
}

// Appends the shortest UTF-8 form of u. The caller must already have replaced surrogates and
// values above 0x10FFFF, since nothing is checked here. U+20AC takes the three-byte branch: 0xE0 |
// 2, 0x80 | 2, 0x80 | 0x2C, giving E2 82 AC.
void appendUtf8(std::string& out, std::uint32_t u) {
  if (u < 0x80) {
    out.push_back(static_cast<char>(u));
  } else if (u < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (u >> 6)));
    out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
  } else if (u < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (u >> 12)));
    out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (u >> 18)));
    out.push_back(static_cast<char>(0x80 | ((u >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
  }
}

}  // namespace

extern "C" {

int WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWCH lpWideCharStr, int cchWideChar,
                        LPSTR lpMultiByteStr, int cbMultiByte, LPCCH lpDefaultChar,
                        LPBOOL lpUsedDefaultChar) {
  const Page page = pageOf(CodePage);
  if (page == Page::Unknown) return fail(ERROR_INVALID_PARAMETER);
  // A null output buffer is accepted only together with size 0, the size query.
  if (lpWideCharStr == nullptr || cchWideChar == 0 || cchWideChar < -1 || cbMultiByte < 0 ||
      (lpMultiByteStr == nullptr && cbMultiByte > 0))
    return fail(ERROR_INVALID_PARAMETER);
  // UTF-8 accepts no flag but WC_ERR_INVALID_CHARS; the ANSI page rejects just that one and
  // ignores the others.
  if (page == Page::Utf8) {
    if (lpDefaultChar != nullptr || lpUsedDefaultChar != nullptr) return fail(ERROR_INVALID_PARAMETER);
    if ((dwFlags & ~static_cast<DWORD>(WC_ERR_INVALID_CHARS)) != 0) return fail(ERROR_INVALID_FLAGS);
  } else if ((dwFlags & WC_ERR_INVALID_CHARS) != 0) {
    return fail(ERROR_INVALID_FLAGS);
  }
  // With -1 the terminator is part of the count and so of the result. With an explicit count,
  // zeros inside the text are converted like other characters and no terminator is added.
  const std::size_t count =
      cchWideChar == -1 ? std::wcslen(lpWideCharStr) + 1 : static_cast<std::size_t>(cchWideChar);
  std::string out;
  bool usedDefault = false;
  if (page == Page::Ansi) {
    // Only the first byte of the caller's default string is used.
    const char defaultChar = lpDefaultChar != nullptr ? lpDefaultChar[0] : '?';
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      unsigned char b = 0;
      if (vlt::host::wideToAnsiChar(lpWideCharStr[i], b)) {
        out.push_back(static_cast<char>(b));
      } else {
        out.push_back(defaultChar);
        usedDefault = true;
      }
    }
  } else {
    for (std::size_t i = 0; i < count; ++i) {
      auto u = static_cast<std::uint32_t>(lpWideCharStr[i]);
      // WCHAR holds a whole code point here, so surrogates are invalid even in pairs: D83D DE00
      // becomes two U+FFFD, six bytes.
      if (u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) {
        if (dwFlags & WC_ERR_INVALID_CHARS) return fail(ERROR_NO_UNICODE_TRANSLATION);
        u = 0xFFFD;
      }
      appendUtf8(out, u);
    }
  }
  // Set before the size checks, so a size query or a buffer that is too small still reports it.
  if (lpUsedDefaultChar != nullptr) *lpUsedDefaultChar = usedDefault ? TRUE : FALSE;
  if (out.size() > 0x7FFFFFFF) return fail(ERROR_INVALID_PARAMETER);
  const int needed = static_cast<int>(out.size());
  if (cbMultiByte == 0) return needed;
  // Nothing is copied unless the whole result fits; there is no partial output.
  if (needed > cbMultiByte) return fail(ERROR_INSUFFICIENT_BUFFER);
  std::memcpy(lpMultiByteStr, out.data(), out.size());
  return needed;
}

int MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCCH lpMultiByteStr, int cbMultiByte,
                        LPWSTR lpWideCharStr, int cchWideChar) {
  const Page page = pageOf(CodePage);
  if (page == Page::Unknown) return fail(ERROR_INVALID_PARAMETER);
  if (lpMultiByteStr == nullptr || cbMultiByte == 0 || cbMultiByte < -1 || cchWideChar < 0 ||
      (lpWideCharStr == nullptr && cchWideChar > 0))
    return fail(ERROR_INVALID_PARAMETER);
  // The flag check applies to UTF-8 only; for the ANSI page dwFlags has no effect.
  if (page == Page::Utf8 && (dwFlags & ~static_cast<DWORD>(MB_ERR_INVALID_CHARS)) != 0)
    return fail(ERROR_INVALID_FLAGS);
  const std::size_t count =
      cbMultiByte == -1 ? std::strlen(lpMultiByteStr) + 1 : static_cast<std::size_t>(cbMultiByte);
  const std::string_view in(lpMultiByteStr, count);
  std::wstring out;
  if (page == Page::Ansi) {
    out = vlt::host::ansiToWide(in);
  } else {
    out = vlt::host::utf8ToWide(in);
    // Malformed input is found by encoding the result again. A stray FF decodes to U+FFFD, which
    // encodes as EF BF BD and differs from the input, while a U+FFFD properly encoded in the input
    // compares equal and passes.
    if ((dwFlags & MB_ERR_INVALID_CHARS) && vlt::host::wideToUtf8(out) != in)
      return fail(ERROR_NO_UNICODE_TRANSLATION);
  }
  if (out.size() > 0x7FFFFFFF) return fail(ERROR_INVALID_PARAMETER);
  const int needed = static_cast<int>(out.size());
  if (cchWideChar == 0) return needed;
  if (needed > cchWideChar) return fail(ERROR_INSUFFICIENT_BUFFER);
  std::wmemcpy(lpWideCharStr, out.data(), out.size());
  return needed;
}

}  // extern "C"
