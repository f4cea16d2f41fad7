#pragma once
// What a failed smart assertion knows about itself: the expression text, the
// source position, its level, an optional message and the named values that
// were attached to it. Report handlers receive it.
#include <string>
#include <utility>
#include <vector>

namespace vlt::smartassert {

// Levels of an assertion, from the mildest. An assertion without a level call
// has the default level `lvl_error`. Any level can be muted
// (`SmartAssert::ignore_level`); the base module mutes 0 and 1 in normal use.
enum AssertionLevel : int {
  lvl_debug = 0,
  lvl_warning = 1,
  lvl_error = 2,
  lvl_fatal = 3,
};

inline constexpr AssertionLevel kDefaultLevel = lvl_error;

// "debug", "warning", "error", "fatal"; "level <n>" for any other number.
std::string levelName(AssertionLevel level);

class SmartAssertContext {
 public:
  using ValuePair = std::pair<std::wstring, std::wstring>;  // name, value

  SmartAssertContext() = default;
  explicit SmartAssertContext(std::string expression);

  const std::string& expression() const { return m_expression; }
  const std::string& file() const { return m_file; }
  int line() const { return m_line; }
  AssertionLevel level() const { return m_level; }
  const std::string& message() const { return m_message; }
  const std::vector<ValuePair>& values() const { return m_values; }

  void setExpression(std::string expression) { m_expression = std::move(expression); }
  void setFileContext(std::string file, int line);
  void setLevel(AssertionLevel level) { m_level = level; }
  void setMessage(std::string message) { m_message = std::move(message); }

  // Adds one named value; values keep the order in which they were added.
  void addValuePair(const std::wstring& name, const std::wstring& value);

  // The value of the first pair of that name; null when there is none.
  const std::wstring* findValue(const std::wstring& name) const;

  // A readable multi-line report: expression, position, level, message and
  // one line per value.
  std::wstring reportText() const;

 private:
  std::string m_expression;
  std::string m_file;
  int m_line = 0;
  AssertionLevel m_level = kDefaultLevel;
  std::string m_message;
  std::vector<ValuePair> m_values;
};

}  // namespace vlt::smartassert
