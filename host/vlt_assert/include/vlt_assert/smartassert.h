#pragma once
// Smart assertions: a failed check builds a SmartAssert from its expression
// text, adds the source position, named values, a level and a message, and
// reports itself when it is destroyed at the end of the statement. The report
// goes to every registered handler (to stderr when there is none), unless the
// assertion's level is muted. An assertion always returns to its caller;
// nothing is thrown, whatever the level.
//
//   VLT_ASSERT(count < limit)(count)(limit).warning("too many items");
//   VLT_ASSERT(ptr != nullptr);
//
// The condition is evaluated once; while it holds nothing else is evaluated
// and the library is not touched.
#include "vlt_assert/context.h"

#include <locale>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>

namespace vlt::smartassert {

using HandlerFn = void (*)(const SmartAssertContext&);

// Widens a narrow text character by character through the global locale's
// wide character classification.
inline std::wstring widen(const std::string& text) {
  const auto& facet = std::use_facet<std::ctype<wchar_t>>(std::locale());
  std::wstring out;
  out.reserve(text.size());
  for (char c : text) out.push_back(facet.widen(c));
  return out;
}

class SmartAssert {
 public:
  explicit SmartAssert(const std::string& expression);
  ~SmartAssert();  // reports the assertion

  SmartAssert(const SmartAssert&) = delete;
  SmartAssert& operator=(const SmartAssert&) = delete;

  SmartAssert& setFileContext(const std::string& file, int line);

  // Adds the value text `value` (UTF-8) under the name `name`.
  SmartAssert& printValue(const std::string& value, const std::string& name);

  // Adds any value that a wide (or narrow) stream can print, formatted by a
  // default stream, under a narrow name.
  template <class T>
  SmartAssert& addValue(const T& value, const std::string& name);
  SmartAssert& addValue(const std::string& value, const std::string& name);
  SmartAssert& addValue(const std::wstring& value, const std::string& name);

  // The level, with a message. The last level call wins.
  SmartAssert& debug(const std::string& message = {});
  SmartAssert& warning(const std::string& message = {});
  SmartAssert& error(const std::string& message = {});
  SmartAssert& fatal(const std::string& message = {});
  SmartAssert& level(AssertionLevel level, const std::string& message = {});

  const SmartAssertContext& context() const { return m_context; }
  SmartAssertContext& context() { return m_context; }

  // Report handlers. A handler registered twice is called once; handlers run
  // in the order of registration. Exceptions from a handler are swallowed.
  static void regHandlerFn(HandlerFn handler);
  static void unregHandlerFn(HandlerFn handler);
  static bool isHandlerRegistered(HandlerFn handler);

  // Muted levels: assertions of a muted level report nothing.
  static void ignore_level(AssertionLevel level);
  static void ignore_level(int level) { ignore_level(static_cast<AssertionLevel>(level)); }
  static void unignore_level(AssertionLevel level);
  static void unignore_all_levels();
  static bool is_level_ignored(AssertionLevel level);

  // Value chaining for VLT_ASSERT(...)(a)(b): both refer to this assertion.
  SmartAssert& VLT_ASSERT_A = *this;
  SmartAssert& VLT_ASSERT_B = *this;

 private:
  SmartAssertContext m_context;
};

template <class T>
SmartAssert& SmartAssert::addValue(const T& value, const std::string& name) {
  std::wostringstream wide;
  if constexpr (std::is_enum_v<T>) {
    wide << static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (requires(std::wostream& os, const T& v) { os << v; }) {
    wide << value;
  } else if constexpr (requires(std::ostream& os, const T& v) { os << v; }) {
    std::ostringstream narrow;
    narrow << value;
    wide << widen(narrow.str());
  } else {
    wide << L"<unprintable>";
  }
  m_context.addValuePair(widen(name), wide.str());
  return *this;
}

inline SmartAssert& SmartAssert::addValue(const std::string& value, const std::string& name) {
  m_context.addValuePair(widen(name), widen(value));
  return *this;
}

inline SmartAssert& SmartAssert::addValue(const std::wstring& value, const std::string& name) {
  m_context.addValuePair(widen(name), value);
  return *this;
}

}  // namespace vlt::smartassert

// VLT_ASSERT(expr): when expr is false, raises a smart assertion with the
// expression text and the source position. Values follow in parentheses, each
// named by its source text; a level call may end the statement.
#define VLT_ASSERT(expr)                                              \
  if (expr) {                                                         \
  } else                                                              \
    ::vlt::smartassert::SmartAssert(#expr).setFileContext(__FILE__, __LINE__).VLT_ASSERT_A

#define VLT_ASSERT_A(x) VLT_ASSERT_OP_(x, B)
#define VLT_ASSERT_B(x) VLT_ASSERT_OP_(x, A)
#define VLT_ASSERT_OP_(x, next) VLT_ASSERT_A.addValue((x), #x).VLT_ASSERT_##next

// VLT_ASSERT_MSG(expr, text): the same with a message at the default level.
#define VLT_ASSERT_MSG(expr, text)                                    \
  if (expr) {                                                         \
  } else                                                              \
    ::vlt::smartassert::SmartAssert(#expr)                            \
        .setFileContext(__FILE__, __LINE__)                           \
        .level(::vlt::smartassert::kDefaultLevel, (text))             \
        .VLT_ASSERT_A
