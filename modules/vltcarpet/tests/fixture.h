/*
 * Lets carpet code run in tests with fakes standing in for the two application interfaces it
 * calls. A fake installs itself as the interface's instance when constructed and removes itself
 * when destroyed. Tests set its public answer fields, run the code, then read the call counts and
 * recorded arguments. The fixture class adds a fresh drawing per test and the settings that belong
 * to it.
 */
#pragma once
// The module loaded through the host's dynamic linker, a working drawing, a
// clean registry of the product family, recorded dialogs and assertions, and
// the carpet application as tests play it.
#include "core/dialogs.h"
#include "db/binarydwgfiler.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/memorydxffiler.h"
#include "db/testing/drawings.h"
#include "vlt_assert/recorder.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/paperspacedefinition.h"
#include "vltcarpet/properties.h"
#include "vltslabparts/componentinterface.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vlt::carpet::test {

// The carpet application: answers tests set, every call counted by name.
class FakeApplication : public VLT_CROLMAT_ARX_Interface {
 public:
  // Installs this object as the instance, so keep one alive at a time: a second would replace the
  // first.
  FakeApplication() { setInstance(this); }
  // Sets null rather than an earlier instance, so nothing is installed once any such fake has
  // ended.
  ~FakeApplication() override { setInstance(nullptr); }
  // A copy would not install itself, yet its destructor would remove the original.
  FakeApplication(const FakeApplication&) = delete;
  FakeApplication& operator=(const FakeApplication&) = delete;

  void beforeCarpetErase() override { note("beforeCarpetErase"); }
  std::vector<double> allowedDiameters() override {
    note("allowedDiameters");
    return diameters;
  }
  // The arguments are ignored; tests that need other candidates change the field between calls.
  std::vector<std::pair<double, double>> distancesForErfAs(double, bool) override {
    note("distancesForErfAs");
    return candidates;
  }
  double distanceForErfAs(double, double, bool) override {
    note("distanceForErfAs");
    return distance;
  }
  double getAs(double, double) override {
    note("getAs");
    return area;
  }
  // Plays a user who accepts the proposed diameter unchanged.
  double chooseDiameter(const VLT_CROLMAT_SteelbarRealisation&, double proposed,
                        VLT_CROLMAT_Properties::InputUnit) override {
    note("chooseDiameter");
    return proposed;
  }
  // A simple invented rule that is easy to check by hand: 12 gives 0.12.
  double weightPerMeter(double diameter) override {
    note("weightPerMeter");
    return diameter / 100.0;
  }
  void reservedOperation7() override {}
  void standardSettings(double proposedScale, const CString& proposedStandard, const CString& proposedTable,
                        double& scale, CString& standard, CString& table) override {
    note("standardSettings");
    // Overwritten on each call, so it holds the last proposals only.
    proposals = {proposedScale, proposedStandard, proposedTable};
    // A negative chosenScale accepts the proposal, while 0 counts as a choice. With a proposal of
    // 50, -1 gives 50 and 25 gives 25. For the two texts, empty means accept.
    scale = chosenScale < 0 ? proposedScale : chosenScale;
    standard = chosenStandard.IsEmpty() ? proposedStandard : chosenStandard;
    table = chosenTable.IsEmpty() ? proposedTable : chosenTable;
  }
  void settingsChanged() override { note("settingsChanged"); }
  // The colour follows the diameter with its fraction cut off, so 12.0 gives 12 and different
  // whole diameters stay distinguishable.
  int barColorIndex(double diameter) override {
    note("barColorIndex");
    return static_cast<int>(diameter);
  }
  // The string, double and int lookups each have their own map but share the count "profile". A
  // key missing from the map gives the caller's default, so a test needs to fill in only the
  // entries it cares about.
  CString getProfileString(const CString& section, const CString& key, const CString& defaultValue) override {
    note("profile");
    auto it = strings.find(entry(section, key));
    return it != strings.end() ? CString(it->second.c_str()) : defaultValue;
  }
  double getProfileDouble(const CString& section, const CString& key, double defaultValue) override {
    note("profile");
    auto it = doubles.find(entry(section, key));
    return it != doubles.end() ? it->second : defaultValue;
  }
  int getProfileInt(const CString& section, const CString& key, int defaultValue) override {
    note("profile");
    auto it = ints.find(entry(section, key));
    return it != ints.end() ? it->second : defaultValue;
  }
  // Not counted by name; the list itself shows how often and in which order layers were asked for,
  // repeats included.
  void createLayer(const CString& name) override { layersCreated.emplace_back(name.GetString()); }
  void reservedOperation15() override {}
  // Not counted. The id is null until a test sets it.
  AcDbObjectId currentViewport() override { return viewport; }
  CString templateDirectory() override {
    note("templateDirectory");
    return templateDir;
  }
  CString stliTabDirectory() override {
    note("stliTabDirectory");
    return stliDir;
  }
  std::vector<CString> stliTabFiles() override {
    note("stliTabFiles");
    return tables;
  }
  // This longer overload ignores anchorageOf and has its own count, so a test can tell which
  // overload the code chose.
  double anchorageLength(const CString& standard, bool, double, const CString&, const CString&, double value,
                         double zero, double extra1, double extra2) override {
    return length("anchorage long", standard, {value, zero, extra1, extra2});
  }
  double anchorageLength(const CString& standard, bool, double diameter, const CString&, const CString&, double value,
                         double zero) override {
    // Called even when anchorageOf is set, so the request is still counted and recorded, and
    // lengthThrows still takes effect before the function is asked.
    const double answer = length("anchorage", standard, {value, zero});
    return anchorageOf ? anchorageOf(diameter) : answer;
  }
  double overlapLength(const CString& standard, bool, double, const CString&, const CString&, double value,
                       double zero, double extra1, double extra2, double zero2, double minusOne) override {
    // The recorded values follow the parameter order, six here against four in the shorter
    // overload. The flag, the diameter and the two texts after it are not recorded.
    return length("overlap long", standard, {value, zero, extra1, extra2, zero2, minusOne});
  }
  double overlapLength(const CString& standard, bool, double, const CString&, const CString&, double value,
                       double zero, double zero2, double minusOne) override {
    return length("overlap", standard, {value, zero, zero2, minusOne});
  }
  // This and the next two leave the arrays as the caller passed them and count nothing.
  void refreshPlanViewports(AcDbObjectIdArray&) override {}
  void viewportsOfLayout(AcDbObjectId, AcDbObjectIdArray&) override {}
  void refreshLegendViewports(AcDbObjectIdArray&) override {}
  AcDbObjectId findTitleBlock(AcDbBlockTableRecord* space, const CString& name, bool flag) override {
    note("findTitleBlock");
    // Recorded before the answer is worked out, so a test sees each space searched even when
    // nothing is found.
    titleBlockAsks.push_back({space, std::wstring(name.GetString()), flag});
    return titleBlocks ? titleBlocks(space) : AcDbObjectId::kNull;
  }
  // Really appends the point, since callers go on to use the array; just the return value is a set
  // answer.
  int appendPointToArray(AcGePoint3dArray& points, const AcGePoint3d& point) override {
    points.append(point);
    return gripAnswer;
  }
  void carpetErased(AcDbObjectId) override {}
  // The three overloads compute no bars and leave the bool reference at the caller's value.
  void calculateBars(VLT_CROLMAT_AdditionalReinforcement&, const AcGeMatrix3d&, bool, bool&) override {}
  void calculateBars(VLT_CROLMAT_AdditionalReinforcementTypeB&, const AcGeMatrix3d&, bool, bool&) override {}
  void calculateBars(VLT_CROLMAT_AdditionalReinforcementInbetween&, const AcGeMatrix3d&, bool, bool&) override {}
  void reservedOperation33() override {}
  void reservedOperation34() override {}
  bool confirmTransform(AcDbObjectId feObject) override {
    note("confirmTransform");
    confirmedFor = feObject;
    return confirms;
  }
  // The text given in `texts`, else "application text <id>".
  CString getString(int id) override {
    const auto given = texts.find(id);
    if (given != texts.end()) return CString(given->second.c_str());
    return CString(L"application text ") + CString(std::to_wstring(id).c_str());
  }
  // Null means no property page; tests check through the count that the page was asked for.
  std::unique_ptr<CPropertyPage> infoEdit(VLT_CROLMAT_PartitionEdgePlugin&) override {
    note("infoEditPartitionEdge");
    return nullptr;
  }
  std::unique_ptr<CPropertyPage> infoEdit(VLT_CROLMAT_SlabPlugin&) override {
    note("infoEditSlab");
    return nullptr;
  }
  void transferFromDlgToObj(VLT_CROLMAT_PartitionEdgePlugin&, CPropertyPage*) override {
    note("transferPartitionEdge");
  }
  void transferFromDlgToObj(VLT_CROLMAT_SlabPlugin&, CPropertyPage*) override { note("transferSlab"); }

  // How often `name` was called.
  int calls(const std::string& name) const {
    // A name never noted gives 0, and so does a misspelt one, so an expectation of zero calls
    // needs the exact text passed to note.
    auto it = counts.find(name);
    return it != counts.end() ? it->second : 0;
  }
  // Builds the key of the three profile maps: section "A" and key "B" give "A/B". It is public so
  // that tests can fill the maps with the same form.
  static std::wstring entry(const CString& section, const CString& key) {
    return std::wstring(section.GetString()) + L"/" + key.GetString();
  }

  // Answers.
  AcDbObjectId viewport;
  bool confirms = true;
  AcDbObjectId confirmedFor;
  std::vector<double> diameters;
  std::vector<std::pair<double, double>> candidates;
  double distance = 0.0;
  double area = 0.0;
  std::map<std::wstring, std::wstring> strings;
  std::map<int, std::wstring> texts;
  std::map<std::wstring, double> doubles;
  std::map<std::wstring, int> ints;
  CString templateDir;
  CString stliDir;
  std::vector<CString> tables;
  // Negative stands for "take the proposed scale".
  double chosenScale = -1.0;
  CString chosenStandard;
  CString chosenTable;
  double lengthAnswer = 0.0;
  // The anchorage length of a diameter, where set (else lengthAnswer).
  std::function<double(double)> anchorageOf;
  int gripAnswer = 7;
  // Makes all four length functions throw, after the call has been counted and recorded.
  bool lengthThrows = false;
  // Answers findTitleBlock per space; while unset, the answer is the null id.
  std::function<AcDbObjectId(AcDbBlockTableRecord*)> titleBlocks;

  // What was asked.
  struct Proposals {
    double scale = 0.0;
    CString standard;
    CString table;
  } proposals;
  struct TitleBlockAsk {
    // Borrowed from the caller and not kept open here, so use it after the call for comparison,
    // not for access.
    AcDbBlockTableRecord* space;
    std::wstring name;
    bool flag;
  };
  std::vector<TitleBlockAsk> titleBlockAsks;
  std::vector<std::wstring> layersCreated;
  std::vector<std::pair<std::wstring, std::vector<double>>> lengthAsks;  // standard, trailing values

 private:
  void note(const std::string& name) { ++counts[name]; }
  // Shared by the length functions. The order matters: the request is noted and stored first, so
  // it can be checked even when the call then throws.
  double length(const std::string& name, const CString& standard, std::vector<double> values) {
    note(name);
    lengthAsks.emplace_back(std::wstring(standard.GetString()), std::move(values));
    if (lengthThrows) throw std::runtime_error("standard object gone");
    return lengthAnswer;
  }
  std::map<std::string, int> counts;
};

// A title block "plko-A" with the attributes given, in `space` of `db`.
AcDbObjectId addTitleBlock(AcDbDatabase& db, const wchar_t* space,
                           const std::vector<std::pair<const wchar_t*, const wchar_t*>>& attributes);

// Loads the module through the host's dynamic linker, once per program.
void loadModule();

// Registers the plan definitions' application name in the drawing (the
// editor application's job), once.
void registerPlanApplication(AcDbDatabase& db);
// The object's plan definition record in its extended data, the
// application registered in its drawing first.
void setPlan(AcDbObjectId id, const VLT_CROLMAT_PaperSpaceDefinition::Def& def);

// The construction components' application: the ids of each class's list
// under "ROLMAT", and how often each was asked for.
class FakeComponents : public VLT_CSE_ARX_Interface {
 public:
  // Installed and removed in the same way as the carpet application's fake, with the same limit of
  // one at a time.
  FakeComponents() { setInstance(this); }
  ~FakeComponents() override { setInstance(nullptr); }
  FakeComponents(const FakeComponents&) = delete;
  FakeComponents& operator=(const FakeComponents&) = delete;
  AcDbObjectId getLinetypeId(CString) override { return AcDbObjectId(); }
  CString getString(int) override { return CString(); }
  std::vector<AcDbObjectId> collectObjects(AcRxClass* cls, const CString& listName, AcDbDatabase*) override {
    // A non-fatal check: a wrong list name fails the test, but the code under test still gets its
    // ids.
    EXPECT_EQ(listName, CString(L"ROLMAT"));
    ++asked[cls];
    // A class without a list gets an empty one. The result is a copy, so callers cannot change the
    // stored list.
    return lists[cls];
  }
  std::map<AcRxClass*, std::vector<AcDbObjectId>> lists;
  std::map<AcRxClass*, int> asked;
};

// Base of the carpet tests. A derived fixture that overrides SetUp must call this one first, as
// the drawing does not exist before it; the same goes for TearDown if overridden.
class CarpetTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The settings of the fixture's drawing (created on first use).
  VLT_CROLMAT_Properties& settings() { return VLT_CROLMAT_Properties::instance(&db()); }
  // Valid only between SetUp and TearDown, as the pointer is null outside them.
  AcDbDatabase& db() { return drawing_->db(); }
  // A settings record as the host's filers hold it, ready to be read.
  static vlt::host::BinaryDwgFiler dwgRecordOf(const VLT_CROLMAT_Properties& settings);
  static std::vector<vlt::host::DxfItem> dxfRecordOf(const VLT_CROLMAT_Properties& settings);
  // The filed items of the settings as "name: value" lines.
  static std::vector<std::wstring> filed(const VLT_CROLMAT_Properties& settings);
  // The message boxes shown, by text.
  static std::vector<std::wstring> messageTexts();

  // As a member it exists before SetUp runs and until after TearDown, so it spans the creation and
  // the destruction of the drawing.
  vlt::smartassert::testing::AssertRecorder asserts;

 private:
  std::unique_ptr<vlt::host::testing::TestDrawing> drawing_;
};

}  // namespace vlt::carpet::test
