// Picking the typed records out of a data tree: the last "Spline", every
// "FitPoint" and "Tendon" in order, nothing below the direct children, and
// a "_type" that is no text.
#include "vltprestress/tendon/accessjsondata.h"

#include <gtest/gtest.h>

#include <boost/any.hpp>

#include <string>
#include <vector>

namespace vlt::pt::test {
namespace {

using Tree = AccessJsonData::Tree;

// A null type leaves "_type" out altogether, which differs from an empty text. The number n tells
// the records apart in the results.
Tree record(const char* type, int n) {
  Tree r;
  if (type != nullptr) r.put("_type", boost::any(std::string(type)));
  r.put("n", boost::any(n));
  return r;
}

// Gives the n of each record in the order found. The keys must be empty: the results are lists and
// drop the keys "a", "b" and so on that the records had in the source.
std::vector<int> numbers(const Tree& records) {
  std::vector<int> out;
  for (const auto& [key, r] : records) {
    EXPECT_EQ(key, "");
    out.push_back(boost::any_cast<int>(r.get_child("n").data()));
  }
  return out;
}

TEST(AccessJsonData, RecordsByTheirType) {
  Tree data;
  data.push_back({"a", record("FitPoint", 1)});
  data.push_back({"b", record("Spline", 2)});
  data.push_back({"c", record(nullptr, 3)});
  data.push_back({"d", record("FitPoint", 4)});
  data.push_back({"e", record("Tendon", 5)});
  data.push_back({"f", record("Spline", 6)});
  // The type is compared with its case, so record 7 is missing from the fit points below.
  data.push_back({"g", record("fitpoint", 7)});
  // "h" has no "_type" of its own and its Tendon 8 lies one level deeper, so it must not show up
  // among the tendons.
  Tree nested;
  nested.push_back({"inner", record("Tendon", 8)});
  data.push_back({"h", nested});
  const AccessJsonData access(data);
  EXPECT_EQ(boost::any_cast<int>(access.getDuct().get_child("n").data()), 6) << "the last Spline";
  EXPECT_EQ(numbers(access.getFitPoints()), (std::vector<int>{1, 4}));
  EXPECT_EQ(numbers(access.getTendons()), (std::vector<int>{5}));
  // The reference sees later changes.
  data.push_back({"i", record("Tendon", 9)});
  // The tree is searched at each call, not once at construction, so 9 joins 5. The tree therefore
  // has to outlive the accessor.
  EXPECT_EQ(numbers(access.getTendons()), (std::vector<int>{5, 9}));
}

TEST(AccessJsonData, NoneFoundOrAForeignType) {
  // A named tree, not a temporary, because the accessor keeps referring to it.
  Tree empty;
  const AccessJsonData none(empty);
  // No Spline gives an empty tree rather than an exception.
  EXPECT_TRUE(none.getDuct().empty());
  EXPECT_TRUE(none.getDuct().data().empty());
  EXPECT_TRUE(none.getFitPoints().empty());
  EXPECT_TRUE(none.getTendons().empty());

  Tree foreign;
  foreign.push_back({"a", record("Spline", 1)});
  Tree numbered;
  numbered.put("_type", boost::any(7));
  foreign.push_back({"b", numbered});
  const AccessJsonData access(foreign);
  // The Spline under "a" does not end the search: the last one counts, so the walk goes on to "b"
  // and fails on its int type.
  EXPECT_THROW(access.getDuct(), boost::bad_any_cast);
  EXPECT_THROW(access.getTendons(), boost::bad_any_cast);
}

}  // namespace
}  // namespace vlt::pt::test
