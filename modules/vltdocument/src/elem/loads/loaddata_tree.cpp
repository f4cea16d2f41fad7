// The key/value tree form of LoadData: every value as text. The name goes
// through the host's one narrow/wide rule (UTF-8) both ways, so names
// outside ASCII come back as written.
#include "vltdocument/keyvalue.h"
#include "vltdocument/loadtypes.h"

#include "core/textcodec.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace vlt::elem {
namespace {

// Seventeen significant digits are enough for a double to come back exactly, so 0.1 is written as
// 0.10000000000000001. The special values are spelled out by hand, in the forms parseDouble
// accepts, instead of leaving their text to the C library.
std::string textOf(double value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return std::signbit(value) ? "-inf" : "inf";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*g", 17, value);
  return buffer;
}

std::string textOf(bool value) { return value ? "1" : "0"; }

// Reads through long long so that a number too large for int is recognised: "3000000000" parses
// and then throws out_of_range. "12a" stops after two of three characters and throws
// invalid_argument; empty text makes stoll throw by itself.
int parseInt(const std::string& text) {
  std::size_t used = 0;
  const long long value = std::stoll(text, &used, 10);
  if (used != text.size()) throw std::invalid_argument("bad lexical cast: source type value could not be interpreted as target");
  if (value < INT32_MIN || value > INT32_MAX) throw std::out_of_range("bad lexical cast: value out of range");
  return static_cast<int>(value);
}

// Accepts digits only, with an optional sign; words such as "true" throw.
bool parseBool(const std::string& text) {
  if (text == "1" || text == "+1") return true;
  if (text == "0" || text == "+0" || text == "-0") return false;
  throw std::invalid_argument("bad lexical cast: source type value could not be interpreted as target");
}

// Stricter than stod, which would skip leading blanks. The sign is taken off first and put back at
// the end, so "-2.5" is parsed as 2.5 and negated, and "-nan" and "-inf" share the unsigned
// spellings.
double parseDouble(const std::string& text) {
  const auto bad = [] {
    return std::invalid_argument("bad lexical cast: source type value could not be interpreted as target");
  };
  if (text.empty()) throw bad();
  const char last = text.back();
  if (last == '+' || last == '-' || last == 'e' || last == 'E') throw bad();
  std::string body = text;
  bool negative = false;
  if (body[0] == '+' || body[0] == '-') {
    negative = body[0] == '-';
    body.erase(0, 1);
  }
  if (body == "nan" || body == "NAN") return negative ? -std::nan("") : std::nan("");
  if (body == "infinity" || body == "INFINITY" || body == "inf" || body == "INF")
    return negative ? -HUGE_VAL : HUGE_VAL;
  // With the sign gone the text has to start with a digit or a point, which turns away blanks, a
  // second sign as in "--1", and other spellings of the special values such as "Inf".
  if (body.empty() || !(std::isdigit(static_cast<unsigned char>(body[0])) || body[0] == '.')) throw bad();
  std::size_t used = 0;
  const double value = std::stod(body, &used);
  // stod stops at the first character it cannot use, so "1.5x" is caught here by its unused rest.
  if (used != body.size()) throw bad();
  return negative ? -value : value;
}

}  // namespace

// Each optional value is preceded by a has_ flag, so that an absent value differs from a stored 0.
// The key names and flags have to match those in load().
void LoadData::save(KeyValueTreeReaderWriter& w, const LoadData& d) {
  w.keyvalue("name", vlt::host::wideToUtf8(d.name));
  w.keyvalue("loadCases/count", std::to_string(d.loadCases.size()));
  std::size_t i = 0;
  for (unsigned int loadCase : d.loadCases) w.keyvalue("loadCases/" + std::to_string(i++), std::to_string(loadCase));
  w.keyvalue("kind", std::to_string(d.kind));
  w.keyvalue("type", std::to_string(d.type));
  w.keyvalue("has_distribution", textOf(d.distribution.has_value()));
  if (d.distribution) w.keyvalue("distribution", std::to_string(*d.distribution));
  w.keyvalue("has_distributionCurve", textOf(d.distributionCurve.has_value()));
  if (d.distributionCurve) w.keyvalue("distributionCurve", std::to_string(*d.distributionCurve));
  w.keyvalue("value1", textOf(d.value1));
  w.keyvalue("has_value2", textOf(d.value2.has_value()));
  if (d.value2) w.keyvalue("value2", textOf(*d.value2));
  w.keyvalue("has_value3", textOf(d.value3.has_value()));
  if (d.value3) w.keyvalue("value3", textOf(*d.value3));
  w.keyvalue("has_geometryParameters", textOf(d.geometryParameters.has_value()));
  if (d.geometryParameters) {
    w.keyvalue("geometryParameters/p1", textOf(d.geometryParameters->p1.s));
    w.keyvalue("geometryParameters/p2", textOf(d.geometryParameters->p2.s));
  }
}

void LoadData::load(KeyValueTreeReaderWriter& r, LoadData& d) {
  // Starting from a fresh object keeps optionals and load cases of an earlier use out of the
  // result, since the steps below only set or add them.
  d = LoadData();
  d.name = vlt::host::utf8ToWide(r.get_keyvalue("name").value_or(std::string()));
  const int count = r.get("loadCases/count", 0, parseInt);
  // The count is bounded by the entries the tree holds.
  for (int i = 0; i < count; ++i) {
    const std::string key = "loadCases/" + std::to_string(i);
    // Entries are numbered without gaps, so the first missing one ends the list: a count of 3 with
    // entries 0 and 1 gives two load cases.
    if (!r.get_keyvalue(key)) break;
    d.loadCases.insert(static_cast<unsigned int>(r.get(key, 0, parseInt)));
  }
  // The fallback is the value a new LoadData has, as `d` was reset above.
  d.kind = r.get("kind", d.kind, parseInt);
  d.type = r.get("type", 10, parseInt);
  if (r.get("has_distribution", false, parseBool)) d.distribution = r.get("distribution", 0, parseInt);
  if (r.get("has_distributionCurve", false, parseBool))
    d.distributionCurve = r.get("distributionCurve", 1, parseInt);
  d.value1 = r.get("value1", 0.0, parseDouble);
  if (r.get("has_value2", false, parseBool)) d.value2 = r.get("value2", 0.0, parseDouble);
  if (r.get("has_value3", false, parseBool)) d.value3 = r.get("value3", 0.0, parseDouble);
  // The fallbacks 0.0 and 1.0 apply only when the flag is set but a parameter's key is missing;
  // without the flag the optional stays empty.
  if (r.get("has_geometryParameters", false, parseBool)) {
    EditTwoVerticesData g;
    g.p1.s = r.get("geometryParameters/p1", 0.0, parseDouble);
    g.p2.s = r.get("geometryParameters/p2", 1.0, parseDouble);
    d.geometryParameters = g;
  }
}

}  // namespace vlt::elem
