/*
 * Tests the macro dictionary object itself: its class registration, its copies and its field
 * readers and writers for binary and DXF filers. An object is filled by the fixture, written to a
 * filer in memory and read into a fresh object, and the two are compared by their filed input. For
 * the failure cases the written bytes or groups are changed or cut before the read. In a record
 * the data of the base class comes first, then the version word, then the kind and its input, and
 * the tests work out their offsets from that order.
 */
#include "vltmacrostore/macrodictobj.h"

#include "macrofixture.h"
#include "typedfiler.h"
#include "vltmacrostore/macrocontent.h"

#include "db/binarydwgfiler.h"
#include "rx/rx.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace VLT_Cadinp;
using namespace vlt::macrostore::testing;
using vlt::host::BinaryDwgFiler;

namespace {

class MacroDictObjTest : public ::testing::Test {
 protected:
  // Registration is global and done once for the suite, before any object is made. A test that
  // removes the class has to put it back for the tests after it.
  static void SetUpTestSuite() {
    VLT_CMacroDictObj::rxInit();
    acrxBuildClassHierarchy();
  }
};

// With a status pointer the caller judges the result; without one anything but eOk counts as a
// failure. The writing and the reading filer get the same type, so both sides see the same kind of
// filing.
std::unique_ptr<VLT_CMacroDictObj> dwgRoundTrip(const VLT_CMacroDictObj& in, Acad::ErrorStatus* status = nullptr,
                                                AcDb::FilerType type = AcDb::kFileFiler) {
  BinaryDwgFiler out(type);
  EXPECT_EQ(in.dwgOutFields(&out), Acad::eOk);
  // The second filer needs the references as well as the bytes, because object ids are kept apart
  // from the data.
  BinaryDwgFiler back(out.data(), out.references(), type);
  auto obj = std::make_unique<VLT_CMacroDictObj>();
  const Acad::ErrorStatus es = obj->dwgInFields(&back);
  if (status) {
    *status = es;
  } else {
    EXPECT_EQ(es, Acad::eOk);
  }
  return obj;
}

// A filer that fails in the way a lost allocation would.
class ThrowingFiler : public BinaryDwgFiler {
 public:
  using BinaryDwgFiler::BinaryDwgFiler;
  // The two overrides throw different exception types, so the object has to turn both
  // std::bad_alloc and std::runtime_error into a status.
  Acad::ErrorStatus writeDouble(double) override { throw std::bad_alloc(); }
  Acad::ErrorStatus readDouble(double*) override { throw std::runtime_error("read failed"); }
};

}  // namespace

TEST_F(MacroDictObjTest, ClassIsRegisteredAsTheDrawingsExpectIt) {
  AcRxClass* cls = VLT_CMacroDictObj::desc();
  ASSERT_NE(cls, nullptr);
  EXPECT_STREQ(cls->name(), L"VLT_CMacroDictObj");
  EXPECT_STREQ(cls->dxfName(), L"VLT_MACRO_DICT_OBJ");
  EXPECT_STREQ(cls->appName(), L"VLT_MacroDict");
  EXPECT_STREQ(cls->parentName(), L"AcDbObject");
  EXPECT_TRUE(cls->isDerivedFrom(AcDbObject::desc()));
  EXPECT_EQ(cls->dwgVersion(), 31);
  EXPECT_EQ(cls->maintenanceVersion(), 7);
  EXPECT_EQ(cls->proxyFlags(), 129);

  // create() returns an object that the caller owns, here outside any database, so the unique_ptr
  // deletes it.
  std::unique_ptr<AcRxObject> made(cls->create());
  ASSERT_NE(VLT_CMacroDictObj::cast(made.get()), nullptr);
  EXPECT_EQ(made->isA(), cls);
  EXPECT_EQ(VLT_CMacroDictObj::cast(nullptr), nullptr);
  // A class descriptor is itself an AcRxObject, which makes it a handy live object of an unrelated
  // class.
  AcRxObject* other = AcDbObject::desc();
  EXPECT_EQ(VLT_CMacroDictObj::cast(other), nullptr);

  VLT_CMacroDictObj::rxInit();  // registered already: nothing happens
  EXPECT_EQ(VLT_CMacroDictObj::desc(), cls);
  EXPECT_EQ(new VLT_CMacroDictObj[3], nullptr) << "arrays of the class are not made";
}

TEST_F(MacroDictObjTest, AnotherClassUnderTheNameAbortsTheRegistration) {
  // The real class must go first, since the impostor takes the same name.
  deleteAcRxClass(VLT_CMacroDictObj::desc());
  AcRxClass* impostor = newAcRxClass(L"VLT_CMacroDictObj", L"AcDbObject");
  EXPECT_THROW(VLT_CMacroDictObj::rxInit(), vlt::host::AbortError);
  deleteAcRxClass(impostor);
  // The impostor is gone by now, so this registers the real class again. The hierarchy is rebuilt
  // as well, because the suite's set-up doesn't run a second time.
  VLT_CMacroDictObj::rxInit();
  acrxBuildClassHierarchy();
  EXPECT_STREQ(VLT_CMacroDictObj::desc()->dxfName(), L"VLT_MACRO_DICT_OBJ");
}

TEST_F(MacroDictObjTest, ConstructionAndCopies) {
  VLT_CMacroDictObj fresh;
  EXPECT_EQ(fresh.m_iKind, 0);
  EXPECT_EQ(fresh.m_geoInput.vecValues.size(), 6u);
  EXPECT_EQ(fresh.m_stairInput.general.iVal5, 1);

  VLT_CMacroDictObj shaft;
  fillKind2(shaft);
  VLT_CMacroDictObj copy(shaft);
  EXPECT_EQ(copy.m_iKind, 2);
  EXPECT_EQ(filedInput(copy), filedInput(shaft));
  // reinf7 of a shaft isn't part of the filed input, so the comparison above can't notice it
  // missing. It needs its own check.
  EXPECT_EQ(copy.m_shaftInput.reinf7.strVal10, CString(L"reinf 7000")) << "unfiled members are copied";
  EXPECT_EQ(copy.m_shaftInput.reinf5.dVal11, 5011);
  VLT_CMacroDictObj assigned;
  assigned = shaft;
  EXPECT_EQ(assigned.m_shaftInput.reinf6.dVal1, 6001);
  EXPECT_EQ(assigned.m_iKind, 2);
}

TEST_F(MacroDictObjTest, EveryKindRoundTripsInDwg) {
  // Kind 7 selects no input: fillKind sets the number alone, and that number has to come back.
  for (int kind : {0, 1, 2, 3, 7}) {
    VLT_CMacroDictObj in;
    fillKind(in, kind);
    auto out = dwgRoundTrip(in);
    EXPECT_EQ(out->m_iKind, kind);
    EXPECT_EQ(out->m_geoInput.nVersion, 1);
    EXPECT_EQ(filedInput(*out), filedInput(in)) << "kind " << kind;
  }
  VLT_CMacroDictObj column;
  fillKind3(column);
  auto out = dwgRoundTrip(column);
  EXPECT_FALSE(out->m_columnInput.bFlag2);
  // The fixture set 8 here, but only the first value of a column's list is filed.
  EXPECT_EQ(out->m_columnInput.vecValues[1], 0.0);
  EXPECT_EQ(out->m_columnInput.reinf1.dVal12, 62);
}

TEST_F(MacroDictObjTest, UndoReReadsAnObjectInPlace) {
  VLT_CMacroDictObj obj;
  fillKind0(obj);
  BinaryDwgFiler undo(AcDb::kUndoFiler);
  ASSERT_EQ(obj.dwgOutFields(&undo), Acad::eOk);
  const std::vector<std::uint8_t> before = filedInput(obj);
  // The object now holds three WAB entries and no WDI entries. Replaying the record into it must
  // give two and three again; a reader that appended would end with five WAB entries.
  obj.m_geoInput.wabList.push_back({});
  obj.m_geoInput.wdiList.clear();
  BinaryDwgFiler replay(undo.data(), undo.references(), AcDb::kUndoFiler);
  ASSERT_EQ(obj.dwgInFields(&replay), Acad::eOk);
  EXPECT_EQ(obj.m_geoInput.wabList.size(), 2u);
  EXPECT_EQ(obj.m_geoInput.wdiList.size(), 3u);
  EXPECT_EQ(filedInput(obj), before);
}

TEST_F(MacroDictObjTest, ANewerVersionIsRefused) {
  VLT_CMacroDictObj in;
  fillKind1(in);
  BinaryDwgFiler out;
  ASSERT_EQ(in.dwgOutFields(&out), Acad::eOk);
  // The version follows the base part: find it by writing the base alone.
  BinaryDwgFiler base;
  // The qualified call skips the override and writes the base part alone. Its length is the offset
  // of the version word.
  in.AcDbObject::dwgOutFields(&base);
  std::vector<std::uint8_t> bytes = out.data();
  ASSERT_GT(bytes.size(), base.data().size() + 1);
  // The word is stored low byte first and its high byte is 0, so changing this byte turns version
  // 1 into 2.
  bytes[base.data().size()] = 2;
  BinaryDwgFiler back(bytes, out.references());
  VLT_CMacroDictObj obj;
  EXPECT_EQ(obj.dwgInFields(&back), Acad::eMakeMeProxy);
  // The version is stored before it is judged, so the refused object shows 2, while the kind keeps
  // its initial 0.
  EXPECT_EQ(obj.m_geoInput.nVersion, 2);
  EXPECT_EQ(obj.m_iKind, 0) << "nothing after the version is read";
}

TEST_F(MacroDictObjTest, MalformedDwgRecordsFailCleanly) {
  for (int kind : {0, 1, 2, 3}) {
    VLT_CMacroDictObj in;
    fillKind(in, kind);
    BinaryDwgFiler out;
    ASSERT_EQ(in.dwgOutFields(&out), Acad::eOk);
    const std::vector<std::uint8_t>& bytes = out.data();
    // Every third length is tried, beginning with an empty record. Some cuts fall inside a value
    // and some between values.
    for (std::size_t cut = 0; cut < bytes.size(); cut += 3) {
      BinaryDwgFiler back(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut)),
                          out.references());
      VLT_CMacroDictObj obj;
      EXPECT_NE(obj.dwgInFields(&back), Acad::eOk) << "kind " << kind << " cut " << cut;
    }
  }
  // A list count of four billion over a few bytes.
  VLT_CMacroDictObj in;
  fillKind0(in);
  in.m_geoInput.wabList.resize(1);
  BinaryDwgFiler out;
  in.dwgOutFields(&out);
  std::vector<std::uint8_t> bytes = out.data();
  BinaryDwgFiler base;
  in.AcDbObject::dwgOutFields(&base);
  // Two bytes each for version and kind and 24 for the three geo doubles put the WAB count 28
  // bytes after the base part.
  const std::size_t countAt = base.data().size() + 2 + 2 + 3 * 8;  // version, kind, geo
  // All four bytes set to 0xFF make the count 4294967295, though only one entry follows.
  for (int i = 0; i < 4; ++i) bytes[countAt + i] = 0xFF;
  BinaryDwgFiler back(bytes, out.references());
  VLT_CMacroDictObj obj;
  EXPECT_NE(obj.dwgInFields(&back), Acad::eOk);
}

TEST_F(MacroDictObjTest, ExceptionsInsideTheFilersGiveStatusTwo) {
  VLT_CMacroDictObj in;
  fillKind1(in);
  ThrowingFiler failing;
  EXPECT_EQ(in.dwgOutFields(&failing), Acad::eNotApplicable);
  BinaryDwgFiler out;
  in.dwgOutFields(&out);
  // This filer holds a complete, valid record, so the read can only fail through the exception
  // thrown at the first double.
  ThrowingFiler reading(out.data(), out.references());
  VLT_CMacroDictObj obj;
  EXPECT_EQ(obj.dwgInFields(&reading), Acad::eNotApplicable);
}

namespace {

// Returns the index of the class's subclass marker, or the number of groups if there is none.
// Callers therefore check the result against the size before they use the groups behind it.
std::size_t subclassAt(const TypedDxfFiler& dxf) {
  for (std::size_t i = 0; i < dxf.groups.size(); ++i)
    if (dxf.groups[i] == Group{100, std::wstring(L"VLT_CMacroDictObj")}) return i;
  return dxf.groups.size();
}

}  // namespace

TEST_F(MacroDictObjTest, DxfKeepsTheListedItemsAndTheMacroInput) {
  for (int kind : {0, 1, 2, 3}) {
    VLT_CMacroDictObj in;
    fillKind(in, kind);
    TypedDxfFiler dxf;
    ASSERT_EQ(in.dxfOutFields(&dxf), Acad::eOk);
    const std::size_t marker = subclassAt(dxf);
    ASSERT_LT(marker + 2, dxf.groups.size());
    EXPECT_EQ(dxf.groups[marker + 1], (Group{70, 1LL})) << "the version";
    EXPECT_EQ(dxf.groups[marker + 2], (Group{70, static_cast<long long>(kind)})) << "then the kind";
    dxf.rewindFiler();
    VLT_CMacroDictObj out;
    ASSERT_EQ(out.dxfInFields(&dxf), Acad::eOk) << "kind " << kind;
    EXPECT_TRUE(dxf.atEndOfObject());
    EXPECT_EQ(out.m_iKind, kind);
    EXPECT_EQ(filedInput(out), filedInput(in)) << "kind " << kind;
  }
}

TEST_F(MacroDictObjTest, DxfReaderChecksTheVersionGroup) {
  VLT_CMacroDictObj in;
  fillKind2(in);
  TypedDxfFiler written;
  ASSERT_EQ(in.dxfOutFields(&written), Acad::eOk);
  const std::size_t marker = subclassAt(written);
  ASSERT_LT(marker + 1, written.groups.size());
  // Everything up to and including the marker. Each case below adds its own groups, so the reader
  // meets them where the version is expected.
  std::vector<Group> base(written.groups.begin(), written.groups.begin() + static_cast<std::ptrdiff_t>(marker + 1));

  struct Case {
    const char* what;
    std::vector<Group> after;
    Acad::ErrorStatus status;
  } cases[] = {
      {"version only, as older writers left it", {{70, 1LL}}, Acad::eOk},
      {"another group first", {{90, 1LL}}, Acad::eInvalidDxfCode},
      {"a newer version", {{70, 2LL}}, Acad::eMakeMeProxy},
      {"a kind without its input", {{70, 1LL}, {70, 1LL}}, Acad::eInvalidInput},
      {"a group of the wrong code inside", {{70, 1LL}, {70, 1LL}, {40, 1.0}}, Acad::eInvalidDxfCode},
  };
  // In the last two cases the first 70 is the version and the second is kind 1, the stair. Its
  // input must start with a text of group code 1: no group at all gives eInvalidInput, while a 40
  // gives eInvalidDxfCode.
  for (const Case& c : cases) {
    TypedDxfFiler dxf;
    dxf.groups = base;
    dxf.groups.insert(dxf.groups.end(), c.after.begin(), c.after.end());
    VLT_CMacroDictObj out;
    EXPECT_EQ(out.dxfInFields(&dxf), c.status) << c.what;
    if (c.after.front().code == 90) {
      EXPECT_STREQ(dxf.errorMessage(), L"Error: expected object version group code 70");
      EXPECT_TRUE(dxf.pushedBack);
    }
    if (c.status == Acad::eOk) {
      // With only a version in the record the object has to stay as the constructor left it.
      EXPECT_EQ(filedInput(out), filedInput(VLT_CMacroDictObj())) << c.what;
    }
  }

  // A record without the class's subclass data.
  TypedDxfFiler bare;
  // Leaves out the last group of base, which is the marker, so the version group follows the base
  // class data directly.
  bare.groups.assign(base.begin(), base.end() - 1);
  bare.groups.push_back({70, 1LL});
  VLT_CMacroDictObj out;
  EXPECT_NE(out.dxfInFields(&bare), Acad::eOk);
}
