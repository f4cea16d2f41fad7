// The hand record head's version read by position under a module's rules,
// and the oldest versions it reads: older records refused as newer ones,
// before the version notice.
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/handrecord.h"
#include "vltmodulekit/hooks.h"

#include <gtest/gtest.h>

#include <vector>

namespace vlt::kit::test::handrecordrules_test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

// Kept at namespace scope so that the captureless lambdas below can reach them. Both read helpers
// zero them before reading, so counts do not carry over from case to case.
int g_rulesNotices = 0;
int g_rulesFailedCalls = 0;
Hooks countingHooks() {
  Hooks h;
  h.versionRead = [](int, int, const wchar_t*) { ++g_rulesNotices; };
  h.failedCall = [](Acad::ErrorStatus) { ++g_rulesFailedCalls; };
  return h;
}

// `wrongKind` is the status a real in the version's place gives. With `report` on, a read that
// finds no group at all reaches the failedCall hook, while the wrong kind is only returned: the
// table below expects one call and none.
constexpr PositionalRules kRules{.eitherNumber = false, .wrongKind = Acad::eInvalidDxfCode, .report = true,
                                 .kindByCode = true};

// The two oldest versions are per format: binary reads 100 to 1200, DXF 200 to 1200. A version of
// 150 would thus read from binary but be refused from DXF. Refusals answer eMakeMeProxy and still
// hand the version back.
HandRecordHead ruled() {
  return HandRecordHead(L"RuledObject", 1200, L"APP", Item::Int32, {90, Item::Int32}, DxfForm::ByPosition,
                        Acad::eMakeMeProxy)
      .dxfRules(kRules)
      .oldestRead(100, 200)
      .givesRefusedVersion();
}

struct RulesCounts {
  Acad::ErrorStatus status;
  int version, notices, failedCalls;
};

// Puts the subclass marker ahead of `groups`, so a case lists only what stands from the version's
// place on.
RulesCounts readRuledDxf(const HandRecordHead& head, const std::vector<DxfItem>& groups) {
  const Hooks hooks = countingHooks();
  // The scope holds a pointer to `hooks`, so `hooks` is declared first and outlives it.
  const ReportsScope scope(&hooks);
  g_rulesNotices = g_rulesFailedCalls = 0;
  MemoryDxfFiler in;
  std::vector<DxfItem> items{DxfItem::makeText(100, L"RuledObject")};
  items.insert(items.end(), groups.begin(), groups.end());
  in.setItems(items);
  int version = -1;
  const Acad::ErrorStatus es = head.dxfIn(in, [] { return Acad::eOk; }, version);
  return {es, version, g_rulesNotices, g_rulesFailedCalls};
}

// Binary has no marker: the stored version is the whole record, written as the 32-bit number the
// head expects.
RulesCounts readRuledDwg(const HandRecordHead& head, Adesk::Int32 stored) {
  const Hooks hooks = countingHooks();
  const ReportsScope scope(&hooks);
  g_rulesNotices = g_rulesFailedCalls = 0;
  BinaryDwgFiler out;
  out.writeInt32(stored);
  BinaryDwgFiler in(out.data(), out.references());
  int version = -1;
  const Acad::ErrorStatus es = head.dwgIn(in, [] { return Acad::eOk; }, version);
  return {es, version, g_rulesNotices, g_rulesFailedCalls};
}

TEST(KitHandRecordRules, TheDxfVersionIsReadByPositionUnderTheRules) {
  // In a row, eOk together with version -1 does not mean success: it stands for a failure whose
  // exact status is left open. The last row uses it.
  const struct {
    const char* what;
    std::vector<DxfItem> groups;
    Acad::ErrorStatus status;
    int version, notices, failedCalls;
  } cases[] = {
      {"under any integer code", {DxfItem::makeInteger(70, 1200)}, Acad::eOk, 1200, 1, 0},
      {"an older readable one", {DxfItem::makeInteger(90, 200)}, Acad::eOk, 200, 1, 0},
      {"below the oldest read", {DxfItem::makeInteger(90, 199)}, Acad::eMakeMeProxy, 199, 0, 0},
      {"a negative one", {DxfItem::makeInteger(90, -5)}, Acad::eMakeMeProxy, -5, 0, 0},
      {"a newer one", {DxfItem::makeInteger(90, 1201)}, Acad::eMakeMeProxy, 1201, 0, 0},
      {"a real in its place", {DxfItem::makeReal(40, 1200.0)}, Acad::eInvalidDxfCode, -1, 0, 0},
      {"none at all", {}, Acad::eOk, -1, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const RulesCounts got = readRuledDxf(ruled(), c.groups);
    // Three outcomes: a named failure, a failure of unnamed status, and success. Testing `version`
    // for -1 is unambiguous because the negative row stores -5.
    if (c.status != Acad::eOk) {
      EXPECT_EQ(got.status, c.status);
    } else if (c.version == -1) {
      EXPECT_NE(got.status, Acad::eOk) << "a record that ends before its version fails";
    } else {
      EXPECT_EQ(got.status, Acad::eOk);
    }
    EXPECT_EQ(got.version, c.version);
    EXPECT_EQ(got.notices, c.notices);
    EXPECT_EQ(got.failedCalls, c.failedCalls) << "the rules report a read that fails";
  }
}

TEST(KitHandRecordRules, BinaryRecordsBelowTheOldestAreRefusedBeforeTheNotice) {
  // Each limit is tested from both sides: 99 and 100 at the oldest, 1200 and 1201 at the current
  // version. The notice fires only for the two that read.
  const struct {
    Adesk::Int32 stored;
    Acad::ErrorStatus status;
    int notices;
  } cases[] = {{99, Acad::eMakeMeProxy, 0}, {100, Acad::eOk, 1}, {1200, Acad::eOk, 1}, {1201, Acad::eMakeMeProxy, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    const RulesCounts got = readRuledDwg(ruled(), c.stored);
    EXPECT_EQ(got.status, c.status);
    EXPECT_EQ(got.version, c.stored) << "handed back, refused or not";
    EXPECT_EQ(got.notices, c.notices);
  }
  // Without oldestRead every older version reads.
  const HandRecordHead all(L"RuledObject", 1200, L"APP", Item::Int32);
  // A negative version reads too, so there is no hidden floor at zero.
  EXPECT_EQ(readRuledDwg(all, -3).status, Acad::eOk);
}

}  // namespace
}  // namespace vlt::kit::test::handrecordrules_test
