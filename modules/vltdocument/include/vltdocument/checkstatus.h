#pragma once
// vlt::acad::checkErrorStatus: the check after a host call of the document
// module's filers. Another status than the expected one raises the assertion
// "es == es2" with the expression, both status texts and the source position,
// and answers false; it never throws.
#include "core/acad_status.h"
#include "vlt_assert/smartassert.h"

#include <string>

namespace vlt::acad {

inline std::string statusText(Acad::ErrorStatus es) {
  const wchar_t* text = acadErrorStatusText(es);
  if (text == nullptr) return std::to_string(static_cast<int>(es));
  return std::string(text, text + std::char_traits<wchar_t>::length(text));
}

inline bool checkErrorStatus(Acad::ErrorStatus es, Acad::ErrorStatus es2, const char* expression, const char* file,
                             int line) {
  if (es == es2) return true;
  vlt::smartassert::SmartAssert("es == es2")
      .setFileContext(file, line)
      .addValue(std::string(expression), "expression")
      .addValue(statusText(es), "es")
      .addValue(statusText(es2), "es2");
  return false;
}

}  // namespace vlt::acad
