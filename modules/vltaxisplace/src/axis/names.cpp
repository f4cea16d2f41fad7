// Axis names and analysis-database keys: four characters in a 32-bit word
// (the first in the lowest byte), a secondary axis joined to its primary
// name with a point (A1.B), and the name operations of the axis.
#include "vlt_assert/report.h"
#include "vltaxisplace/axis.h"
#include "vltbase/binarychunk.h"
#include "vltbase/transactionmanager.h"

#include <cstring>

namespace vlt {
namespace adbaxis {
namespace {

// Converts axis names to and from integer keys, reads the identifier in a placement record, and
// works out the names of axis objects. A full name is split at its first point into a packed key
// and one secondary character, and the name overloads put such parts together again. On the axis
// itself, a primary axis holds its own name, while a secondary one holds a letter and finds the
// rest through its primaryAxisId. Malformed names are reported, but a result is still returned.
constexpr const char* kTrimmed = " \t\r\n";

// Short text is padded with blanks and text past four characters is dropped, so "ABCD" and "ABCDE"
// share a key. "A1" gives the bytes 41 31 20 20, which is 0x20203141.
int pack(const std::string& text) {
  unsigned char bytes[4] = {' ', ' ', ' ', ' '};
  for (std::size_t i = 0; i < 4 && i < text.size() && text[i] != '\0'; ++i) bytes[i] = static_cast<unsigned char>(text[i]);
  std::uint32_t key = 0;
  for (int i = 3; i >= 0; --i) key = (key << 8) | bytes[i];
  return static_cast<int>(key);
}

std::string charactersOf(int key) {
  std::string out(4, ' ');
  // Unsigned, so that a key with its top bit set is shifted without sign extension.
  const auto u = static_cast<std::uint32_t>(key);
  for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
  return out;
}

}  // namespace

// Only the second number of the key is used. Trailing blanks, the padding added by pack, are cut
// while leading ones stay; an all-blank key gives an empty name.
std::string name(const std::pair<int, int>& key) {
  std::string out = charactersOf(key.second);
  const std::size_t last = out.find_last_not_of(kTrimmed);
  out.erase(last == std::string::npos ? 0 : last + 1);
  return out;
}

std::string name(const std::string& axisName, char sub) {
  // Zero means no secondary axis. The cast makes bytes above 127 count as none too, whether or not
  // char is signed.
  if (static_cast<signed char>(sub) <= 0) return axisName;
  return axisName + "." + sub;
}

std::string name(const std::pair<int, int>& key, char sub) { return name(name(key), sub); }

// "A1.B" gives the key of "A1" and 'B'; "A1" and "A1." both give that key and 0. Only one
// character after the point is read, so "A1.BC" also yields 'B'. An empty name gives key 0, unlike
// ".B", whose empty first part packs to four blanks.
std::pair<int, char> kwl_and_subid(const std::string& fullName) {
  if (fullName.empty()) {
    VLT_REPORT("!name.empty()");
    return {0, 0};
  }
  const std::size_t p = fullName.find('.');
  if (p == std::string::npos) return {pack(fullName), 0};
  if (p == 0) VLT_REPORT("p > 0").level(::vlt::smartassert::kDefaultLevel, "Axis name cannot start with '.'!");
  const std::string axisName = fullName.substr(0, p);
  if (p + 1 >= fullName.size()) {
    // No sub-identifier after the point: the key of the part before it.
    VLT_REPORT("p < name.size()-1").level(::vlt::smartassert::kDefaultLevel, "Axis name cannot end with '.'!");
    return {pack(axisName), 0};
  }
  if (axisName.empty()) VLT_REPORT("!axisName.empty()");
  return {pack(axisName), fullName[p + 1]};
}

int kwl(const std::string& fullName) { return kwl_and_subid(fullName).first; }

namespace placement {

std::string idp(const tagADB_AXIS_PLC& record) {
  // The fifth byte stays zero and ends the string even when all four characters are in use.
  char text[5] = {};
  std::memcpy(text, record.bytes + 32, 4);
  std::string out(text);
  const std::size_t first = out.find_first_not_of(kTrimmed);
  if (first == std::string::npos) return {};
  const std::size_t last = out.find_last_not_of(kTrimmed);
  return out.substr(first, last - first + 1);
}

std::string idp(const vlt::Blob& b) {
  if (b.size() < sizeof(typeADB_AXIS_PLC)) {
    VLT_REPORT("b.size() >= sizeof(typeADB_AXIS_PLC)")
        .addValue(b.size(), "b.size()")
        .addValue(sizeof(typeADB_AXIS_PLC), "sizeof(typeADB_AXIS_PLC)");
    return {};
  }
  tagADB_AXIS_PLC record;
  std::memcpy(record.bytes, b.data(), sizeof record.bytes);
  return idp(record);
}

}  // namespace placement
}  // namespace adbaxis

// Follows primaryAxisId until an axis with primary data is reached. The visited set holds the axes
// already passed: if two secondary axes point at each other, the second finds the first in the set
// and the walk ends without a name instead of recursing forever.
std::optional<std::string> VLT_TRASAL_Axis::primaryAxisNameVisiting(std::set<const VLT_TRASAL_Axis*>& visited) const {
  assertReadEnabled();
  if (m_primary_axis_data) return m_primary_axis_data->name;
  if (!m_secondary_axis_data) return std::nullopt;
  if (!visited.insert(this).second) {
    VLT_REPORT("primary axis chain without a primary axis");
    return std::nullopt;
  }
  VLT_DOZTransactionManager tm(database());
  const auto* primary = vltGetObject<VLT_TRASAL_Axis>(tm, m_secondary_axis_data->primaryAxisId, AcDb::kForRead);
  if (primary == nullptr) return std::nullopt;
  if (visited.count(primary) != 0) {
    VLT_REPORT("primary axis chain without a primary axis");
    return std::nullopt;
  }
  return primary->primaryAxisNameVisiting(visited);
}

std::optional<std::string> VLT_TRASAL_Axis::primaryAxisName() const {
  std::set<const VLT_TRASAL_Axis*> visited;
  return primaryAxisNameVisiting(visited);
}

void VLT_TRASAL_Axis::setPrimaryAxisName(const std::string& name) {
  assertWriteEnabled();
  VLT_ASSERT(m_type == T_PRIMARY);
  VLT_ASSERT(m_primary_axis_data);
  if (m_primary_axis_data) m_primary_axis_data->name = name;
}

std::optional<char> VLT_TRASAL_Axis::secondaryAxisName() const {
  assertReadEnabled();
  if (!m_secondary_axis_data) return std::nullopt;
  return m_secondary_axis_data->name;
}

std::optional<int> VLT_TRASAL_Axis::secondaryAxisId() const {
  assertReadEnabled();
  if (!m_secondary_axis_data) return std::nullopt;
  // Numbers the letters from 1: 'A' (65) gives 1 and 'Z' (90) gives 26.
  return static_cast<signed char>(m_secondary_axis_data->name) - 64;
}

void VLT_TRASAL_Axis::setSecondaryAxisName(char name) {
  assertWriteEnabled();
  VLT_ASSERT(m_type == T_SECONDARY);
  VLT_ASSERT(m_secondary_axis_data);
  // A character outside the range is reported and still stored, so secondaryAxisId can return
  // numbers beyond 1 to 26.
  if (name < 'A' || name > 'Z') VLT_REPORT("name >= 'A' && name <= 'Z'").addValue(static_cast<int>(name), "name");
  if (m_secondary_axis_data) m_secondary_axis_data->name = name;
}

// The second part is empty for a primary axis. Both parts are empty when the data or the primary
// name can't be had, which fullyQualifiedAxisName turns into an empty string without a point.
std::pair<std::string, std::string> VLT_TRASAL_Axis::fullyQualifiedAxisNameParts() const {
  assertReadEnabled();
  if (m_type == T_PRIMARY) {
    VLT_ASSERT(m_primary_axis_data);
    if (!m_primary_axis_data) return {};
    return {m_primary_axis_data->name, std::string()};
  }
  VLT_ASSERT(m_secondary_axis_data);
  if (!m_secondary_axis_data) return {};
  VLT_DOZTransactionManager tm(database());
  const auto* primary_axis = vltGetObject<VLT_TRASAL_Axis>(tm, m_secondary_axis_data->primaryAxisId, AcDb::kForRead);
  VLT_ASSERT(primary_axis);
  if (primary_axis == nullptr) return {};
  // Starting the set with this axis stops a chain that leads back here; the test below covers an
  // axis that names itself as primary.
  std::set<const VLT_TRASAL_Axis*> visited{this};
  const std::optional<std::string> primary_axis_name =
      primary_axis == this ? std::nullopt : primary_axis->primaryAxisNameVisiting(visited);
  VLT_ASSERT(primary_axis_name);
  if (!primary_axis_name) return {};
  return {*primary_axis_name, std::string(1, m_secondary_axis_data->name)};
}

std::string VLT_TRASAL_Axis::fullyQualifiedAxisName() const {
  const auto [primary, secondary] = fullyQualifiedAxisNameParts();
  if (m_type == T_PRIMARY || secondary.empty()) return primary;
  return primary + "." + secondary;
}

}  // namespace vlt
