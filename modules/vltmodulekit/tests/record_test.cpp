// The described record through the host's filers: both forms, older and
// newer records, malformed DXF, exceptions at the boundary, the listing and
// the audit checks.
#include "filers.h"
#include "kitfixture.h"

#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "rx/rxclass.h"

#include <cmath>
#include <array>
#include <memory>

namespace vlt::kit::test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

// Writes a KitObject with known values to binary and DXF filers, then reads it back whole, altered
// or cut short. Many tests first write the AcDbObject part alone, either to find where the class's
// own data begin or to put a hand-made record behind it. Statuses, kept member values and the
// HookLog counters together show how far a read got and what it reported. HookLog is shared, so
// SetUp resets it before each test.
class KitRecord : public FilerTest {
 protected:
  void SetUp() override {
    KitObject::rxInit();
    acrxBuildClassHierarchy();
    installHooks();
    HookLog::reset();
    from.m_count = 7;
    from.m_length = 2.25;
    from.m_name = L"Wall \u00e4";
    from.m_at = AcGePoint3d(1, 2, 3);
    from.m_flag = true;
    from.m_late = 42;
    from.m_list = {4, 5, 6};
  }
  void expectSame(const KitObject& got) {
    EXPECT_EQ(got.m_count, 7);
    EXPECT_DOUBLE_EQ(got.m_length, 2.25);
    EXPECT_STREQ(got.m_name.GetString(), L"Wall \u00e4");
    EXPECT_EQ(got.m_at, AcGePoint3d(1, 2, 3));
    EXPECT_TRUE(got.m_flag);
    EXPECT_EQ(got.m_late, 42);
    EXPECT_EQ(got.m_list, (std::vector<int>{4, 5, 6}));
  }
  using FilerTest::readDxf;
  // The caller supplies the filer so that its error message can still be read after the call.
  static Acad::ErrorStatus readDxf(KitObject& into, const std::vector<DxfItem>& items, MemoryDxfFiler& in) {
    in.setItems(items);
    return into.dxfInFields(&in);
  }
  KitObject from;
};

TEST_F(KitRecord, EveryFieldComesBackInBothForms) {
  BinaryDwgFiler out;
  ASSERT_EQ(from.dwgOutFields(&out), Acad::eOk);
  KitObject dwg;
  // The references are kept apart from the bytes, so a reader needs both.
  BinaryDwgFiler in(out.data(), out.references());
  ASSERT_EQ(dwg.dwgInFields(&in), Acad::eOk);
  expectSame(dwg);

  KitObject dxf;
  MemoryDxfFiler dxfIn;
  ASSERT_EQ(readDxf(dxf, dxfOf(from), dxfIn), Acad::eOk);
  // The pairs hold the stored version first and the current one second; a version 1 record gives
  // {1, 2} in the older-record test.
  expectSame(dxf);
  // Both readers reported the version read.
  EXPECT_EQ(HookLog::versions, (std::vector<std::pair<int, int>>{{2, 2}, {2, 2}}));
}

TEST_F(KitRecord, TheDxfRecordListsTheGroupsInOrderAndTheLateOneAfterThem) {
  std::vector<int> codes;
  for (const DxfItem& item : ownItems(from)) codes.push_back(item.code);
  // The first 90 is the version, and a second one closes the list, so tests that change the
  // version stop at the first. The three 93 groups match the three values of m_list.
  EXPECT_EQ(codes, (std::vector<int>{100, 90, 70, 40, 1, 10, 290, 92, 93, 93, 93, 91, 90}));
}

TEST_F(KitRecord, TheBinaryRecordHasTheVersionTheFieldsAndTheEndMarker) {
  // The base part written alone gives the offset at which the class's version begins.
  BinaryDwgFiler base;
  from.AcDbObject::dwgOutFields(&base);
  BinaryDwgFiler out;
  ASSERT_EQ(from.dwgOutFields(&out), Acad::eOk);
  BinaryDwgFiler in(out.data(), out.references());
  in.seek(static_cast<Adesk::Int64>(base.data().size()), 0);
  Adesk::Int32 version = 0;
  Adesk::Int16 count = 0;
  in.readInt32(&version);
  in.readInt16(&count);
  EXPECT_EQ(version, 2);
  EXPECT_EQ(count, 7);
  // The end marker closes the record.
  BinaryDwgFiler tail(out.data(), out.references());
  // The marker is a 32-bit word, hence four bytes back from the end.
  tail.seek(static_cast<Adesk::Int64>(out.data().size()) - 4, 0);
  Adesk::UInt32 marker = 0;
  tail.readUInt32(&marker);
  EXPECT_EQ(marker, KitObject::kEndMarker);
}

TEST_F(KitRecord, AnOlderRecordGetsTheOlderValueOfWhatItLacks) {
  BinaryDwgFiler out;
  from.AcDbObject::dwgOutFields(&out);
  // Version 1 lacks the length: the name follows the count directly. The zero before the end
  // marker stands in the place of the list.
  out.writeInt32(1);
  out.writeInt16(3);
  out.writeString(L"old");
  out.writePoint3d(AcGePoint3d(4, 5, 6));
  out.writeBool(false);
  out.writeInt32(9);
  out.writeUInt32(0);
  out.writeUInt32(KitObject::kEndMarker);
  KitObject got;
  // A value that is neither the older default nor the one in from, so 1.5 proves that the read
  // assigned it.
  got.m_length = 99.0;
  BinaryDwgFiler in(out.data(), out.references());
  ASSERT_EQ(got.dwgInFields(&in), Acad::eOk);
  EXPECT_EQ(got.m_count, 3);
  EXPECT_DOUBLE_EQ(got.m_length, 1.5);
  EXPECT_STREQ(got.m_name.GetString(), L"old");
  EXPECT_EQ(got.m_late, 9);
  EXPECT_EQ(got.m_version, 1);
  EXPECT_EQ(HookLog::versions, (std::vector<std::pair<int, int>>{{1, 2}}));
}

TEST_F(KitRecord, ARecordOlderThanTheOldestReadIsRefusedWithoutANotice) {
  BinaryDwgFiler out;
  from.AcDbObject::dwgOutFields(&out);
  // Nothing follows the version, so the refusal must come from the number itself.
  out.writeInt32(-1);
  KitObject dwg;
  BinaryDwgFiler in(out.data(), out.references());
  EXPECT_EQ(dwg.dwgInFields(&in), Acad::eMakeMeProxy);

  // DXF reads from version 1 on.
  std::vector<DxfItem> items = dxfOf(from);
  for (DxfItem& item : items) {
    if (item.code == 90) {
      item.integer = 0;
      // Stopping here leaves the later group 90, which is a field, unchanged.
      break;
    }
  }
  KitObject dxf;
  MemoryDxfFiler dxfIn;
  EXPECT_EQ(readDxf(dxf, items, dxfIn), Acad::eMakeMeProxy);
  EXPECT_TRUE(HookLog::versions.empty());
}

TEST_F(KitRecord, ARecordEndingInsideItsVersionIsOfNoVersion) {
  BinaryDwgFiler out;
  from.AcDbObject::dwgOutFields(&out);
  // Two bytes stand where the version takes four. The read must fail as invalid input, not as an
  // unsupported version.
  out.writeInt16(1);  // half the version word
  KitObject got;
  // A marker value: a half-read version must not reach the member.
  got.m_version = 5;
  BinaryDwgFiler in(out.data(), out.references());
  EXPECT_EQ(got.dwgInFields(&in), Acad::eInvalidInput);
  EXPECT_EQ(got.m_version, 5);
  EXPECT_TRUE(HookLog::versions.empty()) << "no version notice";
}

TEST_F(KitRecord, ANewerRecordIsRefusedAndReportsNothing) {
  BinaryDwgFiler out;
  from.AcDbObject::dwgOutFields(&out);
  // One above the current version 2, with no fields after it. Reading on would run out of data, so
  // eMakeMeProxy shows that the read stopped at the version.
  out.writeInt32(3);
  KitObject dwg;
  BinaryDwgFiler in(out.data(), out.references());
  EXPECT_EQ(dwg.dwgInFields(&in), Acad::eMakeMeProxy);
  EXPECT_EQ(dwg.m_version, 3) << "the refused record's version is kept";

  std::vector<DxfItem> items = dxfOf(from);
  for (DxfItem& item : items) {
    if (item.code == 90) {
      item.integer = 3;
      break;
    }
  }
  // The base part holds no group 90 (the version is the first).
  KitObject dxf;
  MemoryDxfFiler dxfIn;
  EXPECT_EQ(readDxf(dxf, items, dxfIn), Acad::eMakeMeProxy);
  EXPECT_EQ(dxf.m_version, 3);
  EXPECT_TRUE(HookLog::versions.empty());
}

TEST_F(KitRecord, MalformedDxfFailsWithTheExpectedGroupAndKeepsTheMember) {
  struct Case {
    const char* what;
    int code;        // the group changed
    bool dropIt;     // dropped, else given a text
    Acad::ErrorStatus status;
    const wchar_t* message;
  };
  const Case cases[] = {
      {"version missing", 90, true, Acad::eInvalidDxfCode, L"nError: expected object version group code 90"},
      {"count missing", 70, true, Acad::eInvalidDxfCode, L"nError: expected group code 70"},
      {"length holds a text", 40, false, Acad::eInvalidInput, L"nError: group code 40 holds no value of its kind"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryDxfFiler base;
    from.AcDbObject::dxfOutFields(&base);
    std::vector<DxfItem> items = dxfOf(from);
    // The search starts behind the base part's groups, so a base group with the same code is never
    // the one altered.
    for (std::size_t i = base.items().size(); i < items.size(); ++i) {
      if (items[i].code != c.code) continue;
      if (c.dropIt) {
        items.erase(items.begin() + static_cast<long>(i));
      } else {
        // The code stays 40 and just the kind changes, so the group is found but its value is
        // refused.
        items[i].kind = vlt::host::DxfValue::kText;
        items[i].text = L"no number";
      }
      break;
    }
    KitObject got;
    // The source holds 2.25, so 8.0 afterwards means the length was not assigned. In the first two
    // cases the read ends before reaching it.
    got.m_length = 8.0;
    MemoryDxfFiler in;
    EXPECT_EQ(readDxf(got, items, in), c.status);
    EXPECT_STREQ(in.errorMessage(), c.message);
    EXPECT_DOUBLE_EQ(got.m_length, 8.0);
  }
}

// A real or a point coordinate that is no number or infinite is refused
// at reading, as the writer would file it in a form no reader takes back:
// the record fails, naming the group, and the member keeps its value.
TEST_F(KitRecord, AValueThatIsNotFiniteIsRefusedAtReading) {
  const double nan = std::nan("");
  const double inf = HUGE_VAL;
  const struct {
    int code;
    int coordinate;
    double value;
    const wchar_t* message;
  } cases[] = {{40, 0, nan, L"nError: group code 40 holds no value of its kind"},
               {40, 0, -inf, L"nError: group code 40 holds no value of its kind"},
               {10, 0, nan, L"nError: group code 10 holds no value of its kind"},
               {10, 1, inf, L"nError: group code 10 holds no value of its kind"},
               {10, 2, nan, L"nError: group code 10 holds no value of its kind"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.code << "[" << c.coordinate << "] = " << c.value);
    MemoryDxfFiler base;
    from.AcDbObject::dxfOutFields(&base);
    std::vector<DxfItem> items = dxfOf(from);
    bool changed = false;
    // Besides skipping the base part, the loop stops after one change, so a single value is at
    // fault.
    for (std::size_t i = base.items().size(); i < items.size() && !changed; ++i) {
      if (items[i].code != c.code) continue;
      items[i].real[c.coordinate] = c.value;
      changed = true;
    }
    // Without this check a code missing from the record would leave the case testing unaltered
    // data.
    ASSERT_TRUE(changed);
    KitObject got;
    got.m_length = 8.0;
    got.m_at = AcGePoint3d(4, 5, 6);
    MemoryDxfFiler in;
    EXPECT_EQ(readDxf(got, items, in), Acad::eInvalidInput);
    EXPECT_STREQ(in.errorMessage(), c.message);
    // Group 40 precedes group 10, so in the point cases the length has already been read as 2.25
    // and its old value cannot be expected.
    if (c.code == 40) {
      EXPECT_DOUBLE_EQ(got.m_length, 8.0);
    }
    // This holds for the length cases too, as their read ends before the point. For the point
    // cases it also shows that no coordinate is stored when another is bad.
    EXPECT_EQ(got.m_at, AcGePoint3d(4, 5, 6));
  }
}

// A reference group of handle 0 (a null id written) reads as a null id;
// a set one as its id.
TEST_F(KitRecord, NullReferencesComeBackNull) {
  // Any id that is not null will do, as it is compared and never opened.
  const AcDbObjectId set = AcDbObjectId(reinterpret_cast<AcDbStub*>(&from));
  for (const AcDbObjectId& id : {AcDbObjectId(), set}) {
    MemoryDxfFiler in;
    in.setItems({DxfItem::makeId(340, id)});
    resbuf item{};
    ASSERT_EQ(in.readResBuf(&item), Acad::eOk);
    // The target starts with the opposite state, so a takeDxf that returned true without assigning
    // would be caught.
    AcDbObjectId got = id.isNull() ? set : AcDbObjectId();
    EXPECT_TRUE(takeDxf(in, item, got));
    EXPECT_EQ(got, id);
  }
}

TEST_F(KitRecord, AnExceptionEndsTheFilerAndIsToldOncePerFiler) {
  from.m_throwOnWrite = true;
  for (int i = 0; i < 3; ++i) {
    BinaryDwgFiler out;
    EXPECT_EQ(from.dwgOutFields(&out), Acad::eNotApplicable);
    MemoryDxfFiler dxf;
    EXPECT_EQ(from.dxfOutFields(&dxf), Acad::eNotApplicable);
  }
  // Six filers fail over the three rounds but two errors are counted, so the count does not grow
  // with repeated calls.
  EXPECT_EQ(HookLog::criticalErrors, 2);
}

TEST_F(KitRecord, ACutRecordFailsAndReportsTheFailingCall) {
  BinaryDwgFiler out;
  ASSERT_EQ(from.dwgOutFields(&out), Acad::eOk);
  std::vector<std::uint8_t> cut = out.data();
  // Twenty bytes take away the four-byte end marker and sixteen bytes before it, so the data run
  // out ahead of the marker.
  cut.resize(cut.size() - 20);
  KitObject got;
  BinaryDwgFiler in(cut, out.references());
  EXPECT_NE(got.dwgInFields(&in), Acad::eOk);
  EXPECT_EQ(HookLog::failedCalls, 1);
}

// A binary filer that counts the asks for its status.
class StatusCountingFiler : public BinaryDwgFiler {
 public:
  using BinaryDwgFiler::BinaryDwgFiler;
  Acad::ErrorStatus filerStatus() const override {
    ++asked;
    return BinaryDwgFiler::filerStatus();
  }
  // Mutable because filerStatus is const and still has to count.
  mutable int asked = 0;
};

// Eight numbers filed one field each.
struct EightNumbers {
  std::array<double, 6> reals{};
  Adesk::Int32 first = 0;
  Adesk::Int16 last = 0;
  static void describe(Fields<EightNumbers>& f) {
    f.field(L"first", &EightNumbers::first, Item::Int32, {90, Item::Int32});
    // The accessor captures i by value, so it stays valid after the loop. The six reals take the
    // codes 40 to 45.
    for (int i = 0; i < 6; ++i)
      f.field(L"real", [i](EightNumbers& n) -> double& { return n.reals[static_cast<std::size_t>(i)]; },
              Item::Double, {40 + i, Item::Double});
    f.field(L"last", &EightNumbers::last, Item::Int16, {70, Item::Int16});
  }
};

// The filer's status is asked once a field (the field before left it
// standing at eOk), not before and after every one, and a failing call is
// still told once.
TEST_F(KitRecord, EachFieldAsksTheFilersStatusOnceAndAFailureIsStillTold) {
  const Fields<EightNumbers>& fields = partOf<EightNumbers>();
  const EightNumbers from{{1.5, 2.5, 3.5, 4.5, 5.5, 6.5}, 7, 8};
  StatusCountingFiler out;
  fields.writeDwg(from, out);
  // Nine allows one ask for each of the eight fields and one more; asking before and after each
  // field would take sixteen.
  EXPECT_LE(out.asked, 9) << "eight fields written";
  StatusCountingFiler in(out.data(), out.references());
  EightNumbers back;
  DwgRead read{in};
  EXPECT_TRUE(fields.readDwg(back, read));
  EXPECT_LE(in.asked, 9) << "eight fields read";
  EXPECT_EQ(back.reals, from.reals);
  EXPECT_EQ(back.last, 8);
  EXPECT_EQ(HookLog::failedCalls, 0);

  std::vector<std::uint8_t> cut = out.data();
  // The last field is an Int16, so two bytes less leaves seven fields readable and makes the
  // eighth fail, which gives one failed call.
  cut.resize(cut.size() - 2);
  StatusCountingFiler shorter(cut, out.references());
  DwgRead failing{shorter};
  fields.readDwg(back, failing);
  EXPECT_NE(shorter.filerStatus(), Acad::eOk);
  EXPECT_EQ(HookLog::failedCalls, 1);
}

TEST_F(KitRecord, TheListingNamesTheFieldsInRecordOrder) {
  const auto listed = recordOf<KitObject>().list(from);
  std::vector<std::wstring> lines;
  for (const auto& f : listed) lines.push_back(f.name + L": " + f.value);
  // The late field is listed before the list, although its DXF group comes after the list's
  // groups. A list shows its number of values, not the values.
  EXPECT_EQ(lines, (std::vector<std::wstring>{L"count: 7", L"length: 2.25", L"name: Wall \u00e4", L"at: 1,2,3",
                                              L"flag: 1", L"late: 42", L"list: 3 values"}));
}

TEST_F(KitRecord, AuditChecksNameTheUnsoundFields) {
  EXPECT_TRUE(recordOf<KitObject>().failedChecks(from).empty());
  // A negative count breaks the field's check, and the result names the field as the listing does.
  from.m_count = -1;
  EXPECT_EQ(recordOf<KitObject>().failedChecks(from), (std::vector<std::wstring>{L"count"}));
}

}  // namespace
}  // namespace vlt::kit::test
