// What the readers of the two value formats other records hold in their
// data answer: the property tree and the named value map, whole, cut at
// every length, with a newer and an older version word and (the tree) with
// another end word. The statuses, the assertions raised and, for a whole
// record, the values read are compared with those kept in
// valueformat_reports.txt; VLT_WRITE_RECORD_REPORTS=1 writes the file anew.
#include "vltbase/datavalues.h"
#include "vltbase/property_tree.h"

#include "db/binarydwgfiler.h"
#include "vlt_assert/recorder.h"
#include "vltmodulekit/testing/keptfile.h"
#include "vltmodulekit/testing/recordreports.h"
#include "vlt_testpath.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#ifndef VLTBASE_SOURCE_DIR
#error "VLTBASE_SOURCE_DIR names the module's folder"
#endif

namespace {

using vlt::host::BinaryDwgFiler;
using vlt::kit::testing::raisedText;
using vlt::smartassert::testing::AssertRecorder;

std::vector<std::uint8_t> word(Adesk::Int32 value) {
  BinaryDwgFiler f;
  f.writeInt32(value);
  return f.data();
}

// The rows of a record whose version word stands first, with a row for
// an older version word (0) beside the kit's rows.
std::string valueRows(const std::string& name, const std::vector<std::uint8_t>& bytes,
                      const std::function<std::string(AcDbDwgFiler&, bool)>& read, bool endWord) {
  vlt::kit::testing::KeptRecord kept;
  kept.name = name;
  kept.bytes = bytes;
  kept.read = [&](std::vector<std::uint8_t> b, bool whole) {
    BinaryDwgFiler in(std::move(b), {});
    return read(in, whole);
  };
  kept.version = word(1);
  kept.newer = word(2);
  if (endWord) {
    kept.endWord = word(static_cast<Adesk::Int32>(vlt::property_tree::kMagic));
    kept.otherEndWord = word(static_cast<Adesk::Int32>(vlt::property_tree::kMagic ^ 0x10u));
  }
  std::string rows = vlt::kit::testing::reportsOf(kept);
  std::vector<std::uint8_t> older = bytes;
  older[0] = 0;
  BinaryDwgFiler in(std::move(older), {});
  const vlt::kit::testing::MessageBoxesOff quiet;
  rows += "older version: " + read(in, false) + "\n";
  return rows;
}

std::string treeText(const vlt::property_tree::ptree& t, int depth = 0) {
  std::ostringstream out;
  for (const auto& [key, child] : t) {
    out << "\n  " << std::string(static_cast<std::size_t>(depth) * 2, ' ') << key;
    const boost::any& v = child.data();
    if (const int* i = boost::any_cast<int>(&v)) out << " = " << *i;
    if (const double* d = boost::any_cast<double>(&v)) out << " = " << *d;
    if (const std::string* s = boost::any_cast<std::string>(&v)) out << " = '" << *s << "'";
    if (const bool* b = boost::any_cast<bool>(&v)) out << " = " << (*b ? "true" : "false");
    out << treeText(child, depth + 1);
  }
  return out.str();
}

std::string treeRows() {
  using vlt::property_tree::ptree;
  ptree t;
  t.push_back(ptree::value_type("a", ptree(boost::any(7))));
  ptree& b = t.add_child("b", ptree());
  b.push_back(ptree::value_type("c", ptree(boost::any(std::string("text")))));
  b.push_back(ptree::value_type("d", ptree(boost::any(2.5))));
  t.push_back(ptree::value_type("e", ptree(boost::any(true))));
  BinaryDwgFiler out;
  EXPECT_EQ(vlt::property_tree::dwgOut(out, t), Acad::eOk);
  return valueRows(
      "property tree", out.data(),
      [](AcDbDwgFiler& f, bool whole) {
        vlt::property_tree::ptree got;
        got.push_back(vlt::property_tree::ptree::value_type("kept", vlt::property_tree::ptree(boost::any(1))));
        AssertRecorder raised;
        const Acad::ErrorStatus es = vlt::property_tree::dwgIn(f, got);
        std::string answer = std::to_string(static_cast<int>(es)) + raisedText(raised);
        if (whole) answer += treeText(got);
        return answer;
      },
      true);
}

std::string namedValueRows() {
  vlt::acad::DataValuesWrapper values;
  values.raw().push_back({"length", 2.5});
  values.raw().push_back({"label", std::string("east")});
  values.raw().push_back({"at", AcGePoint3d(1, 2, 3)});
  BinaryDwgFiler out;
  EXPECT_EQ(vlt::acad::dwgout(out, values), Acad::eOk);
  return valueRows(
      "named values", out.data(),
      [](AcDbDwgFiler& f, bool whole) {
        vlt::acad::DataValuesWrapper got;
        got.raw().push_back({"kept", 1.0});
        AssertRecorder raised;
        const Acad::ErrorStatus es = vlt::acad::dwgin(f, got);
        std::string answer = std::to_string(static_cast<int>(es)) + raisedText(raised);
        if (whole || es != Acad::eOk) {
          answer += " entries:";
          for (const vlt::acad::NamedDataValue& v : got.raw()) answer += " " + v.name + "/" + std::to_string(v.value.which());
        }
        return answer;
      },
      false);
}

TEST(ValueFormatReports, AreAsKept) {
  vlt::kit::testing::expectAsKept(std::string(VLTBASE_SOURCE_DIR) + "/tests/valueformat_reports.txt",
                                  treeRows() + namedValueRows(), "VLT_WRITE_RECORD_REPORTS");
}

}  // namespace
