#include "hostprint.h"

#include "acad/commandline.h"

#include <string>

namespace vlt::host::rx {

void printHostLine(std::wstring_view text) {
  std::wstring line(text);
  line += L'\n';
  writeCommandLine(line);
}

}  // namespace vlt::host::rx
