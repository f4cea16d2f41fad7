#include "acad/utilities.h"

#include <cmath>
#include <cwctype>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

ads_real acutAngle(const ads_real* p1, const ads_real* p2) {
  if (!p1 || !p2) return 0.0;
  const double a = std::atan2(p2[1] - p1[1], p2[0] - p1[0]);
  const double r = a < 0.0 ? a + 2.0 * std::numbers::pi : a;
  return r >= 2.0 * std::numbers::pi ? 0.0 : r;
}

ads_real acutDistance(const ads_real* p1, const ads_real* p2) {
  if (!p1 || !p2) return 0.0;
  return std::hypot(p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]);
}

void acutPolar(const ads_real* point, ads_real angle, ads_real distance, ads_real* result) {
  if (!point || !result) return;
  const double x = point[0] + distance * std::cos(angle);
  const double y = point[1] + distance * std::sin(angle);
  const double z = point[2];
  result[0] = x;
  result[1] = y;
  result[2] = z;
}

namespace {

// One position of a pattern: a run of any characters, or one character of a
// class.
struct Token {
  enum Kind { Star, Any, Digit, Alpha, Other, Literal, Set } kind = Literal;
  wchar_t ch = 0;
  bool negated = false;                              // Set
  std::vector<std::pair<wchar_t, wchar_t>> ranges;  // Set

  bool matches(wchar_t c) const {
    switch (kind) {
      case Star:
      case Any:
        return true;
      case Digit:
        return std::iswdigit(c) != 0;
      case Alpha:
        return std::iswalpha(c) != 0;
      case Other:
        return !std::iswalnum(c);
      case Literal:
        return c == ch;
      case Set: {
        bool in = false;
        for (const auto& [lo, hi] : ranges) in = in || (c >= lo && c <= hi);
        return in != negated;
      }
    }
    return false;
  }
};

// Parses a bracket set starting after '['; returns false (p unchanged) when
// it has no closing bracket.
bool parseSet(std::wstring_view pat, std::size_t& p, Token& token) {
  std::size_t i = p;
  token = Token{};
  token.kind = Token::Set;
  if (i < pat.size() && pat[i] == L'~') token.negated = true, ++i;
  const std::size_t first = i;
  while (i < pat.size() && (pat[i] != L']' || i == first)) {
    wchar_t lo = pat[i];
    if (lo == L'`' && i + 1 < pat.size()) lo = pat[++i];
    if (i + 2 < pat.size() && pat[i + 1] == L'-' && pat[i + 2] != L']') {
      wchar_t hi = pat[i + 2];
      i += 3;
      if (hi < lo) std::swap(lo, hi);
      token.ranges.emplace_back(lo, hi);
    } else {
      token.ranges.emplace_back(lo, lo);
      ++i;
    }
  }
  if (i >= pat.size()) return false;
  p = i + 1;
  return true;
}

std::vector<Token> tokenize(std::wstring_view pat) {
  std::vector<Token> tokens;
  for (std::size_t p = 0; p < pat.size();) {
    const wchar_t c = pat[p++];
    Token t;
    switch (c) {
      case L'*':
        t.kind = Token::Star;
        break;
      case L'?':
        t.kind = Token::Any;
        break;
      case L'#':
        t.kind = Token::Digit;
        break;
      case L'@':
        t.kind = Token::Alpha;
        break;
      case L'.':
        t.kind = Token::Other;
        break;
      case L'`':
        t.ch = p < pat.size() ? pat[p++] : L'`';
        break;
      case L'[':
        if (!parseSet(pat, p, t)) {
          t = Token{};
          t.ch = L'[';
        }
        break;
      default:
        t.ch = c;
        break;
    }
    tokens.push_back(std::move(t));
  }
  return tokens;
}

// Wild-card match with backtracking to the latest star: O(text x pattern).
bool matchTokens(std::wstring_view text, const std::vector<Token>& tokens) {
  std::size_t t = 0, k = 0;
  std::size_t starToken = std::wstring_view::npos, starText = 0;
  while (t < text.size()) {
    if (k < tokens.size() && tokens[k].kind == Token::Star) {
      starToken = k++;
      starText = t;
    } else if (k < tokens.size() && tokens[k].matches(text[t])) {
      ++k, ++t;
    } else if (starToken != std::wstring_view::npos) {
      k = starToken + 1;
      t = ++starText;
    } else {
      return false;
    }
  }
  while (k < tokens.size() && tokens[k].kind == Token::Star) ++k;
  return k == tokens.size();
}

// Splits at commas that are not escaped and not inside a bracket set.
std::vector<std::wstring_view> alternatives(std::wstring_view pat) {
  std::vector<std::wstring_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i < pat.size(); ++i) {
    const wchar_t c = pat[i];
    if (c == L'`') {
      ++i;
    } else if (c == L'[') {
      std::size_t p = i + 1;
      Token t;
      if (parseSet(pat, p, t)) i = p - 1;
    } else if (c == L',') {
      parts.push_back(pat.substr(start, i - start));
      start = i + 1;
    }
  }
  parts.push_back(pat.substr(start));
  return parts;
}

}  // namespace

int acutWcMatch(const ACHAR* text, const ACHAR* pattern) {
  if (!text || !pattern) return RTERROR;
  const std::wstring_view s(text);
  for (std::wstring_view alt : alternatives(pattern)) {
    bool negate = false;
    if (!alt.empty() && alt.front() == L'~') negate = true, alt.remove_prefix(1);
    if (matchTokens(s, tokenize(alt)) != negate) return RTNORM;
  }
  return RTERROR;
}
