#pragma once
// The host's command line. acutPrintf formats with the Windows wide printf
// conventions (%s a wide text, %S and %hs a narrow one, %c a wide char, %ld
// and %lu 32-bit, %I64d 64-bit) and writes the text to the command-line sink:
// stdout (UTF-8) unless a program or a test sets another one.
#include "core/adesk.h"
#include "core/wformat.h"

#include <functional>
#include <type_traits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Prints to the command line; returns the number of characters written, or
// -1 for a null format.
extern "C" int acutPrintf(const ACHAR* format, ...);

// String objects (CString, AcString, std::wstring) cannot travel through a C
// variable argument list; a call that passes one is routed here and prints
// the object's text.
template <class... Args>
  requires(std::is_class_v<Args> || ...)
int acutPrintf(const ACHAR* format, const Args&... args) {
  return acutPrintf(format, vlt::host::formatArgOf(args)...);
}

namespace vlt::host {

using CommandLineSink = std::function<void(std::wstring_view text)>;

// Sets the sink and returns the previous one. An empty sink restores stdout.
CommandLineSink setCommandLineSink(CommandLineSink sink);

// Writes text to the command line as it stands (no formatting).
void writeCommandLine(std::wstring_view text);

// Captures the command line while it lives, and restores the previous sink
// when it goes. Captures nest.
class CommandLineCapture {
 public:
  CommandLineCapture();
  ~CommandLineCapture();
  CommandLineCapture(const CommandLineCapture&) = delete;
  CommandLineCapture& operator=(const CommandLineCapture&) = delete;

  // Everything written so far, joined.
  std::wstring text() const;
  // Each write on its own (one acutPrintf call is one write).
  std::vector<std::wstring> writes() const;
  void clear();

 private:
  struct State;
  std::shared_ptr<State> m_state;
  CommandLineSink m_previous;
};

}  // namespace vlt::host
