#include "vlt_assert/context.h"

#include "core/textcodec.h"

namespace vlt::smartassert {

std::string levelName(AssertionLevel level) {
  switch (level) {
    case lvl_debug:
      return "debug";
    case lvl_warning:
      return "warning";
    case lvl_error:
      return "error";
    case lvl_fatal:
      return "fatal";
  }
  return "level " + std::to_string(static_cast<int>(level));
}

SmartAssertContext::SmartAssertContext(std::string expression)
    : m_expression(std::move(expression)) {}

void SmartAssertContext::setFileContext(std::string file, int line) {
  m_file = std::move(file);
  m_line = line;
}

void SmartAssertContext::addValuePair(const std::wstring& name, const std::wstring& value) {
  m_values.emplace_back(name, value);
}

const std::wstring* SmartAssertContext::findValue(const std::wstring& name) const {
  for (const auto& [n, v] : m_values)
    if (n == name) return &v;
  return nullptr;
}

std::wstring SmartAssertContext::reportText() const {
  using vlt::host::utf8ToWide;
  std::wstring text = L"Assertion failed: " + utf8ToWide(m_expression) + L"\n";
  if (!m_file.empty() || m_line != 0)
    text += L"  at " + utf8ToWide(m_file) + L"(" + std::to_wstring(m_line) + L")\n";
  text += L"  level: " + utf8ToWide(levelName(m_level)) + L"\n";
  if (!m_message.empty()) text += L"  message: " + utf8ToWide(m_message) + L"\n";
  for (const auto& [name, value] : m_values) text += L"  " + name + L" = " + value + L"\n";
  return text;
}

}  // namespace vlt::smartassert
