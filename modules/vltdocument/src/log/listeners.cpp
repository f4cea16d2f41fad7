#include "vltdocument/log.h"

#include "acad/commandline.h"
#include "core/textcodec.h"
#include "vlt_assert/smartassert.h"

#include <array>
#include <string_view>

namespace vlt {

FileLogListener::FileLogListener(const std::string& fileName)
    : fileName_(fileName), file_(fileName, std::ios::out | std::ios::trunc) {}

void FileLogListener::onLog(const std::string& documentName, const std::string& channel, LogLevel level,
                            const std::string& message) {
  if (!file_.is_open()) return;
  file_ << "[" << documentName << "] [" << channel << "] " << vlt::host::wideToAnsi(to_string(level)) << " : "
        << message << '\n';
  file_.flush();
}

void AcadConsoleLogger::onLog(const std::string&, const std::string& channel, LogLevel level,
                              const std::string& message) {
  if (message.empty() || static_cast<int>(level) <= 3) return;
  static constexpr std::array<std::string_view, 5> kQuiet = {"doc", "db", "sys", "MovedElementsReactor", "NamedSel"};
  for (std::string_view quiet : kQuiet)
    if (channel == quiet) return;
  const std::wstring text =
      L"\n[" + vlt::smartassert::widen(channel) + L"] " + to_string(level) + L" : " + vlt::smartassert::widen(message);
  acutPrintf(L"%s", text.c_str());
}

}  // namespace vlt
