#pragma once
// JSON text into a property tree of narrow texts and back: objects become
// children under their member names, arrays children under empty names,
// every value its text.
#include <boost/property_tree/ptree.hpp>

#include <iosfwd>
#include <string>

namespace vlt::propertytree {

// Reads a JSON document into `tree` (cleared first). False, with the
// parser's message in `error` when given, for a stream that is no JSON.
bool readJson(std::istream& in, boost::property_tree::ptree& tree, std::string* error = nullptr);

// Writes `tree` as JSON; false when the stream fails.
bool writeJson(std::ostream& out, const boost::property_tree::ptree& tree, bool pretty = true);

}  // namespace vlt::propertytree
