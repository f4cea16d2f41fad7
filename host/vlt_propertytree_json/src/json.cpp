#include "vlt_propertytree_json/json.h"

#include <boost/property_tree/json_parser.hpp>

#include <ostream>

namespace vlt::propertytree {

bool readJson(std::istream& in, boost::property_tree::ptree& tree, std::string* error) {
  tree.clear();
  try {
    boost::property_tree::read_json(in, tree);
    return true;
  } catch (const boost::property_tree::json_parser_error& e) {
    tree.clear();
    if (error != nullptr) *error = e.what();
    return false;
  }
}

bool writeJson(std::ostream& out, const boost::property_tree::ptree& tree, bool pretty) {
  try {
    boost::property_tree::write_json(out, tree, pretty);
  } catch (const boost::property_tree::json_parser_error&) {
    return false;
  }
  return static_cast<bool>(out);
}

}  // namespace vlt::propertytree
