#include "vlt_propertytree_json/json.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(PropertyTreeJson, ReadsWritesAndRefusesBrokenText) {
  std::istringstream in(R"({"type": "internal", "paths": {"dbx": "modules"}, "n": 1})");
  boost::property_tree::ptree tree;
  ASSERT_TRUE(vlt::propertytree::readJson(in, tree));
  EXPECT_EQ(tree.get<std::string>("type"), "internal");
  EXPECT_EQ(tree.get<std::string>("paths.dbx"), "modules");
  EXPECT_EQ(tree.get<std::string>("n"), "1");

  std::ostringstream out;
  ASSERT_TRUE(vlt::propertytree::writeJson(out, tree, false));
  std::istringstream back(out.str());
  boost::property_tree::ptree again;
  ASSERT_TRUE(vlt::propertytree::readJson(back, again));
  EXPECT_EQ(again, tree);

  std::istringstream broken(R"({"type": )");
  std::string error;
  EXPECT_FALSE(vlt::propertytree::readJson(broken, again, &error));
  EXPECT_TRUE(again.empty()) << "a failed read leaves nothing half read";
  EXPECT_FALSE(error.empty());
}
