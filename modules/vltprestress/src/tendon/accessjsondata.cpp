/*
 * Picks the direct children of a property tree by the text in their "_type" and hands the matches
 * out as new trees.
 */
#include "vltprestress/tendon/accessjsondata.h"

#include <boost/any.hpp>

#include <string>

namespace vlt::pt {
namespace {

using Tree = AccessJsonData::Tree;

// A record's "_type"; empty when it has none, boost::bad_any_cast when it
// is not a text.
std::string typeOf(const Tree& record) {
  const auto type = record.get_child_optional("_type");
  return type ? boost::any_cast<std::string>(type->data()) : std::string();
}

// Matches keep their order but lose their keys: records of type Tendon, FitPoint, Tendon give two
// children with empty keys for "Tendon".
Tree recordsOfType(const Tree& data, const std::string& type) {
  Tree records;
  for (const auto& [key, record] : data) {
    if (typeOf(record) == type) records.push_back({std::string(), record});
  }
  return records;
}

}  // namespace

AccessJsonData::AccessJsonData(const Tree& data) : m_data(data) {}

AccessJsonData::~AccessJsonData() = default;

Tree AccessJsonData::getDuct() const {
  Tree duct;
  // There is no break: of two "Spline" records the last wins, and with none the result stays an
  // empty tree.
  for (const auto& [key, record] : m_data) {
    if (typeOf(record) == "Spline") duct = record;
  }
  return duct;
}

Tree AccessJsonData::getFitPoints() const { return recordsOfType(m_data, "FitPoint"); }

Tree AccessJsonData::getTendons() const { return recordsOfType(m_data, "Tendon"); }

}  // namespace vlt::pt
