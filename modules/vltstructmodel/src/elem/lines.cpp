// The listings' line formatting and printing.
#include "elem/lines.h"

#include "acad/commandline.h"

#include <cstdarg>
#include <cwchar>

namespace vlt::structmodel {

std::wstring formatLine(const wchar_t* format, ...) {
  std::wstring out(256, L'\0');
  for (;;) {
    va_list args;
    va_start(args, format);
    const int n = std::vswprintf(out.data(), out.size(), format, args);
    va_end(args);
    if (n >= 0 && static_cast<std::size_t>(n) < out.size()) {
      out.resize(static_cast<std::size_t>(n));
      return out;
    }
    // vswprintf answers -1 when the buffer is too small: try a larger one.
    if (out.size() >= (1u << 20)) return std::wstring();
    out.resize(out.size() * 4);
  }
}

void printLines(const std::vector<std::wstring>& lines) {
  for (const std::wstring& line : lines) acutPrintf(L"%s\n", line.c_str());
}

}  // namespace vlt::structmodel
