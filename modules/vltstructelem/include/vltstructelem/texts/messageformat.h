#pragma once
// Small text helpers of the element information of loads and links:
// messages with numbered placeholders, load-case sets as lists, narrow texts
// widened for the wide output stream.
//
//   MessageFormat m("Load on Structural Area %1");
//   out << widen(m.arg("%1", 12).text());          // Load on Structural Area 12
//   out << join(loadCases, L", ");                  // 1, 2, 3
#include <set>
#include <sstream>
#include <string>

namespace vlt::be {

// `text` with every occurrence of `search` replaced, searching on after each
// inserted replacement (a replacement holding the search text is not
// expanded again). An empty search text leaves the text as it is.
std::string replaceAll(const std::string& text, const std::string& search, const std::string& replacement);

// Every character widened by the global locale's wide character facet.
std::wstring widen(const std::string& text);

// The numbers in ascending order, in decimal, `separator` between two.
std::string join(const std::set<unsigned int>& values, const std::string& separator);
std::wstring join(const std::set<unsigned int>& values, const std::wstring& separator);

class MessageFormat {
 public:
  explicit MessageFormat(const std::string& message) : m_template(message), m_text(message) {}

  // Replaces every `placeholder` ("%1") of the working text by the value as
  // a narrow stream writes it.
  template <class T>
  MessageFormat& arg(const std::string& placeholder, const T& value) {
    std::ostringstream out;
    out << value;
    m_text = replaceAll(m_text, placeholder, out.str());
    return *this;
  }

  const std::string& message() const { return m_template; }
  // The working text: the message with the arguments given so far.
  const std::string& text() const { return m_text; }

 private:
  std::string m_template;
  std::string m_text;
};

}  // namespace vlt::be
