#pragma once
// A working drawing in metres with the module loaded, its symbol blocks and
// a dimension style, the editor application's info dialog as tests play it,
// and helpers that make chains and marks and open them.
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "db/testing/drawings.h"
#include "vlt_assert/recorder.h"
#include "vltdrafting/infodialog.h"
#include "vltdrafting/lmchain.h"
#include "vltdrafting/lmmark.h"

#include "vltmodulekit/testing/modulefixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vlt::drafting::test {

inline constexpr double kHalfPi = 1.5707963267948966;
inline constexpr double kTol = 2.220446049250313e-10;

// The attribute dialog: records the calls it gets, answers `accept`.
class TestAttributeDialog : public VLT_CLevelMarkAttributeDialog {
 public:
  TestAttributeDialog(std::vector<std::string>& calls, bool accept) : calls_(calls), accept_(accept) {}
  ~TestAttributeDialog() override { calls_.push_back("deleted"); }
  void setUpFirst(bool v) override { calls_.push_back(std::string("first ") + (v ? "1" : "0")); }
  void setUpSecond(bool v) override { calls_.push_back(std::string("second ") + (v ? "1" : "0")); }
  void setUpThird(bool v) override { calls_.push_back(std::string("third ") + (v ? "1" : "0")); }
  void transferValues(bool& changed, bool flag) override {
    calls_.push_back(std::string("transfer ") + (flag ? "1" : "0"));
    changed = true;
  }
  void editorSlot1() override {}
  void editorSlot2() override {}
  bool run() override {
    calls_.push_back("run");
    return accept_;
  }

 private:
  std::vector<std::string>& calls_;
  bool accept_;
};

// The editor application's info dialog: registered while it lives.
class TestInfoDialog : public VLT_CInfoDialogBase {
 public:
  TestInfoDialog() { setInstance(this); }
  ~TestInfoDialog() override { setInstance(nullptr); }
  void editorOperation1() override {}
  void editorOperation2() override {}
  void editorOperation3() override {}
  void editorOperation4() override {}
  void editorOperation5() override {}
  void editorOperation6() override {}
  void editorOperation7() override {}
  void editorOperation8() override {}
  VLT_CLevelMarkAttributeDialog* levelMarkAttributeDialog(VLT_CHoehenKote*) override {
    return new TestAttributeDialog(dialogCalls, accept);
  }
  void setSuperscript(bool fullSize) override { superscriptRead.push_back(fullSize); }
  void getSuperscript(bool& fullSize) override {
    ++superscriptAsked;
    if (superscript) fullSize = *superscript;
  }
  AcArray<AcDbObjectId> getSelectedIds() override { return selected; }
  void createLevelMarkBlocks() override {
    ++blocksMade;
    if (makeBlocks) makeBlocks();
  }
  bool useSecondaryScales() override { return secondaryScales; }
  CString currentAnnoScaleName() override { return scaleName; }

  std::vector<std::string> dialogCalls;
  bool accept = true;
  std::vector<bool> superscriptRead;
  int superscriptAsked = 0;
  std::optional<bool> superscript;
  AcArray<AcDbObjectId> selected;
  int blocksMade = 0;
  std::function<void()> makeBlocks;
  bool secondaryScales = false;
  CString scaleName = L"1:50";
};

// Loads the module through the host's dynamic linker (once).
void loadModule();

// The symbol blocks of the four standard kinds in `db`: a triangle with its
// tip at the origin (a polyline of colour by block on layer 0, a line, and
// the insert-point attribute definition), made when missing.
void makeSymbolBlocks(AcDbDatabase& db);
// A block of `name` with a line from (-1,0) to (1,0) and, when `insertPoint`
// is set, the "VLT_LM_INSERT_POINT" attribute definition at (0.5, 2).
AcDbObjectId makeBlock(AcDbDatabase& db, const wchar_t* name, bool insertPoint = false);

struct StyleValues {
  int dimdec = 2;
  int dimaltd = 0;  // the level marks' unit mode
  wchar_t dimdsep = L',';
  double dimlfac = 1.0;
  double dimrnd = 0.0;
  double dimtxt = 0.25;
  double dimscale = 1.0;
  Adesk::UInt16 dimclrd = 3;
  Adesk::UInt16 dimclrt = 5;
  AcDb::LineWeight dimlwd = AcDb::kLnWt035;
  int dimtfill = 0;
};
// A dimension style of `name` in `db` with the values.
AcDbObjectId makeDimStyle(AcDbDatabase& db, const wchar_t* name, const StyleValues& values = {});

// Makes the dimension style of `id` annotative (its "AcadAnnotative" data).
void makeAnnotative(AcDbDatabase& db, AcDbObjectId id);

// What an audit of the object found and fixed, and its answer.
struct Audited {
  Acad::ErrorStatus status;
  int found, fixed;
};
Audited audit(AcDbObjectId id, bool fix);

// The kit's module fixture (the module loaded, a working drawing in metres
// with the symbol blocks and a dimension style "LM").
class DraftingTest : public vlt::kit::testing::ModuleTest {
 protected:
  DraftingTest() : ModuleTest({L"vltdrafting.dbx"}) {}
  void SetUp() override;

  // A chain in model space (the drawing's by default).
  AcDbObjectId addChain(VLT_CHoehenKotenKette* chain = nullptr, AcDbDatabase* into = nullptr);
  // A mark of the chain in model space, added to the chain: normal +Z, the
  // fixture's style, kind 0 (its block resolved).
  AcDbObjectId addMark(AcDbObjectId chain, const AcGePoint3d& symbolPoint, const AcGePoint3d& refPoint,
                       AcDbDatabase* into = nullptr, const std::function<void(VLT_CHoehenKote&)>& setUp = {});
  // Draws the entity once in the host's display (the mark's cached sizes
  // and points are set).
  void drawOnce(AcDbObjectId id);
  // Opens the object of `id` as a T in `mode` for `body`.
  template <class T>
  void with(AcDbObjectId id, AcDb::OpenMode mode, const std::function<void(T&)>& body) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, id, mode, true), Acad::eOk);
    T* typed = T::cast(object);
    ASSERT_NE(typed, nullptr);
    body(*typed);
    object->close();
  }
  // A value of the object of `id`, opened for read.
  template <class T, class F>
  auto read(AcDbObjectId id, F&& get) {
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead, true), Acad::eOk);
    T* typed = T::cast(object);
    auto value = get(*typed);
    object->close();
    return value;
  }

  AcDbObjectId style;
  vlt::smartassert::testing::AssertRecorder asserts;
};

}  // namespace vlt::drafting::test
