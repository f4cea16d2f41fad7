#pragma once
// Texts of the machine control file: wide texts in the ANSI code page (a
// character it cannot hold becomes '?' and is noted), printf-formatted
// lines and numbers taken toward zero into 32-bit integers.
#include "mfc/cstring.h"

#include <string>

namespace vlt::carpet::machine {

class AnsiText {
 public:
  std::string operator()(const CString& text);
  // Whether a character was replaced since construction.
  bool replaced() const { return m_replaced; }

 private:
  bool m_replaced = false;
};

// printf into a string.
std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The value toward zero, held to the 32-bit range (0 for NaN).
int truncated(double value);

}  // namespace vlt::carpet::machine
