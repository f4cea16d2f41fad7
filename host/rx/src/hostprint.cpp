#include "hostprint.h"

#include "core/textcodec.h"

#include <cstdio>
#include <string>

namespace vlt::host::rx {

void printHostLine(std::wstring_view text) {
  std::string line = wideToUtf8(text);
  line += '\n';
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}

}  // namespace vlt::host::rx
