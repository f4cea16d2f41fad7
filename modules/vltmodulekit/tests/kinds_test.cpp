// The forms for records of several kinds of parts: a counted list of parts
// of several kinds by class id, a part's own version, fixed words and texts
// inside parts, a block of bytes, a list held in a deque, the DXF form that
// holds the binary record (310 chunks) and the step before a read; in both
// directions and formats, and malformed records of each.
#include "filers.h"
#include "forms_fixture.h"
#include "kitfixture.h"

#include "db/binarydwgfiler.h"
#include "db/dbpl.h"
#include "db/memorydxffiler.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace vlt::kit::test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

// The parts of several kinds: a header (its own version, a kind version,
// the class id again), the kind's fields from kind version 1 on, an end
// word compared.
struct Shape {
  virtual ~Shape() = default;
  virtual std::wstring id() const = 0;
};
struct Dot : Shape {
  AcGePoint3d at;
  std::wstring id() const override { return L"dot"; }
  static void describe(Fields<Dot>& f) {
    f.version(Item::Int32, 1, {90, Item::Int32}, L"KitTest");
    f.mark(L"class id", L"dot", {"id == dot", "another kind"});
    f.version(Item::Int32, 1, {90, Item::Int32});
    f.field(L"at", &Dot::at, Item::Point3d, {10, Item::Point3d}).since(1);
    f.word(L"end", EndWord{0x0D07u, Item::Int32, EndCheck::Compare}.reported({"end == dot's"}));
  }
};
struct Stroke : Shape {
  AcGePoint3d from, to;
  std::wstring id() const override { return L"stroke"; }
  static void describe(Fields<Stroke>& f) {
    f.version(Item::Int32, 1, {90, Item::Int32});
    f.field(L"from", &Stroke::from, Item::Point3d, {10, Item::Point3d});
    f.field(L"to", &Stroke::to, Item::Point3d, {11, Item::Point3d});
    f.word(L"end", {0x5705u, Item::Int32, EndCheck::Report});
  }
};

using Bytes = ByteRun;

struct Mark {
  double at = 0.0;
  Adesk::Int32 flags = 1;  // from mark version 2 on
  static void describe(Fields<Mark>& f) {
    f.version(Item::Int32, 2, {90, Item::Int32});
    f.field(L"at", &Mark::at, Item::Double, {40, Item::Double});
    f.field(L"flags", &Mark::flags, Item::Int32, {91, Item::Int32}).since(2).reportsFrom(8, {"flags < 8"});
    f.word(L"end", {0x3A3Au, Item::Int32, EndCheck::Report});
  }
};

using Shapes = std::vector<std::unique_ptr<Shape>>;

Kinds<Shapes, Shape> shapeKinds() {
  Kinds<Shapes, Shape> k;
  k.make = [](const std::wstring& id) -> std::unique_ptr<Shape> {
    if (id == L"dot") return std::make_unique<Dot>();
    if (id == L"stroke") return std::make_unique<Stroke>();
    return nullptr;
  };
  k.idOf = [](const Shape& s) { return s.id(); };
  k.refused = kNewerRecord;
  k.unknown = {"a kind of that id", "no such kind"};
  k.kind<Dot>().kind<Stroke>();
  return k;
}

// The version before the base part, DXF holding the binary record, a
// compared end word, a record without its marker read as a new object.
class KindsObject : public AcDbObject {
 public:
  KIT_TEST_DECLARE_FILERS(KindsObject);
  static constexpr int kCurrentVersion = 2;
  Shapes m_shapes;
  Bytes m_block;
  std::deque<Mark> m_marks;
  AcDbObjectId m_ref;
  int m_resets = 0;
};
void KindsObject::describe(Record<KindsObject>& r) {
  using K = KindsObject;
  r.subclass(L"KindsObject").version(Item::Int32, kCurrentVersion, {90, Item::Int32});
  r.versionAt(VersionAt::BeforeBase).dxfForm(DxfForm::DwgRecord);
  r.missingSubclass(Acad::eOk, [](K& o) { ++o.m_resets; });
  r.beforeRead([](K& o) { o.m_block.v.clear(); });
  r.kindList(L"shapes", &K::m_shapes, {Item::Int32, {90, Item::Int32}}, shapeKinds());
  r.block(L"block", &K::m_block, {Item::UInt32, {91, Item::UInt32}});
  r.list(L"marks", &K::m_marks, {Item::Int32, {92, Item::Int32}});
  r.field(L"reference", &K::m_ref, Item::SoftPointer, {330, Item::SoftPointer});
  r.endWord({0xE0E0u, Item::Int32, EndCheck::Compare});
}
ACRX_DXF_DEFINE_MEMBERS(KindsObject, AcDbObject, 31, 7, 0, L"KIT_KINDS", L"KIT_TEST_APP")
KIT_TEST_FILERS(KindsObject)

// The same list, part and block in the checked DXF form.
class CheckedKindsObject : public AcDbObject {
 public:
  KIT_TEST_DECLARE_FILERS(CheckedKindsObject);
  Shapes m_shapes;
  Bytes m_block;
};
void CheckedKindsObject::describe(Record<CheckedKindsObject>& r) {
  using K = CheckedKindsObject;
  r.subclass(L"CheckedKindsObject").version(Item::Int16, 1);
  r.kindList(L"shapes", &K::m_shapes, {Item::Int32, {90, Item::Int32}}, shapeKinds());
  r.block(L"block", &K::m_block, {Item::UInt32, {91, Item::UInt32}});
}
ACRX_DXF_DEFINE_MEMBERS(CheckedKindsObject, AcDbObject, 31, 7, 0, L"KIT_CHECKED_KINDS", L"KIT_TEST_APP")
KIT_TEST_FILERS(CheckedKindsObject)

// A host entity held by value, filed through its own filers.
class ObjectHolder : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(ObjectHolder);
  AcDbPolyline m_outline;
  CString m_after;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* f) const override {
    return writeDwgFields(*this, f, [&] { return AcDbEntity::dwgOutFields(f); });
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override {
    return readDwgFields(*this, f, [&] { return AcDbEntity::dwgInFields(f); });
  }
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* f) const override {
    return writeDxfFields(*this, f, [&] { return AcDbEntity::dxfOutFields(f); });
  }
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* f) override {
    return readDxfFields(*this, f, [&] { return AcDbEntity::dxfInFields(f); });
  }
  static void describe(Record<ObjectHolder>& r) {
    r.subclass(L"ObjectHolder").version(Item::Int16, 1);
    r.object(L"outline", &ObjectHolder::m_outline,
             [](const AcDbPolyline& p) { return std::to_wstring(p.numVerts()) + L" vertices"; });
    r.field(L"after", &ObjectHolder::m_after, Item::String, {1, Item::String});
  }
};
ACRX_DXF_DEFINE_MEMBERS(ObjectHolder, AcDbEntity, 31, 7, 0, L"KIT_OBJECT_HOLDER", L"KIT_TEST_APP")

// A newer record read with the current layout, a DXF word before the
// version after which the record may end, a field of the binary record
// only and a value through a getter and a setter.
class LeadObject : public AcDbObject {
 public:
  KIT_TEST_DECLARE_FILERS(LeadObject);
  static constexpr int kCurrentVersion = 5;
  double m_size = 0.0;
  char m_reserved = 0;  // binary only
  int m_code = 0;       // filed as its text
};
void LeadObject::describe(Record<LeadObject>& r) {
  using O = LeadObject;
  r.subclass(L"LeadObject").version(Item::Int32, kCurrentVersion, {70, Item::Int16}).readsNewer().warnAs(L"KitTest");
  r.dxfLead({0x4C4Cu, Item::Int32, EndCheck::Skip, false, 0, 90}, true);
  r.field(L"size", &O::m_size, Item::Double, {40, Item::Double});
  r.field(L"reserved", &O::m_reserved, Item::BinaryChunk, {310, Item::BinaryChunk}).binaryOnly();
  r.property<CString>(
      L"code", [](const O& o) { return CString(std::to_wstring(o.m_code).c_str()); },
      [](O& o, const CString& text) { o.m_code = std::stoi(std::wstring(text.GetString())); }, Item::String,
      {1, Item::String});
}
ACRX_DXF_DEFINE_MEMBERS(LeadObject, AcDbObject, 31, 7, 0, L"KIT_LEAD", L"KIT_TEST_APP")
KIT_TEST_FILERS(LeadObject)

// Narrow texts in the ANSI code page, one from version 2 on, filed as the
// wide texts they convert to.
class NarrowTextObject : public AcDbObject {
 public:
  KIT_TEST_DECLARE_FILERS(NarrowTextObject);
  static constexpr int kCurrentVersion = 2;
  std::string m_name;
  std::string m_note = "kept";
};
void NarrowTextObject::describe(Record<NarrowTextObject>& r) {
  using O = NarrowTextObject;
  r.subclass(L"NarrowTextObject").version(Item::Int32, kCurrentVersion, {70, Item::Int16});
  r.field(L"name", &O::m_name, Item::String, {1, Item::String});
  r.field(L"note", &O::m_note, Item::String, {2, Item::String}).since(2, std::string("older"));
}
ACRX_DXF_DEFINE_MEMBERS(NarrowTextObject, AcDbObject, 31, 7, 0, L"KIT_NARROW_TEXT", L"KIT_TEST_APP")
KIT_TEST_FILERS(NarrowTextObject)

class KitKinds : public FilerTest {
 protected:
  void SetUp() override {
    KindsObject::rxInit();
    CheckedKindsObject::rxInit();
    ObjectHolder::rxInit();
    LeadObject::rxInit();
    NarrowTextObject::rxInit();
    acrxBuildClassHierarchy();
    installHooks();
    HookLog::reset();
  }

  template <class T>
  static void fill(T& o) {
    auto dot = std::make_unique<Dot>();
    dot->at = AcGePoint3d(1, 2, 3);
    auto stroke = std::make_unique<Stroke>();
    stroke->from = AcGePoint3d(4, 5, 6);
    stroke->to = AcGePoint3d(7, 8, 9);
    o.m_shapes.clear();
    o.m_shapes.push_back(std::move(dot));
    o.m_shapes.push_back(std::move(stroke));
    o.m_block.v.assign(300, 0);
    for (std::size_t i = 0; i < o.m_block.v.size(); ++i) o.m_block.v[i] = static_cast<std::uint8_t>(i * 7);
    if constexpr (requires { o.m_marks; }) o.m_marks = {{0.0, 1}, {2.5, 6}};
  }
  template <class T>
  static void expectSame(const T& want, const T& got) {
    ASSERT_EQ(got.m_shapes.size(), want.m_shapes.size());
    const auto* dot = dynamic_cast<const Dot*>(got.m_shapes[0].get());
    const auto* stroke = dynamic_cast<const Stroke*>(got.m_shapes[1].get());
    ASSERT_NE(dot, nullptr);
    ASSERT_NE(stroke, nullptr);
    EXPECT_EQ(dot->at, AcGePoint3d(1, 2, 3));
    EXPECT_EQ(stroke->from, AcGePoint3d(4, 5, 6));
    EXPECT_EQ(stroke->to, AcGePoint3d(7, 8, 9));
    EXPECT_EQ(got.m_block.v, want.m_block.v);
    if constexpr (requires { got.m_marks; }) {
      ASSERT_EQ(got.m_marks.size(), want.m_marks.size());
      for (std::size_t i = 0; i < got.m_marks.size(); ++i) {
        EXPECT_EQ(got.m_marks[i].at, want.m_marks[i].at);
        EXPECT_EQ(got.m_marks[i].flags, want.m_marks[i].flags);
      }
    }
  }

  // The object's binary record: the version, the base part, then `own`.
  static std::vector<std::uint8_t> record(Adesk::Int32 version, const std::function<void(BinaryDwgFiler&)>& own) {
    AcDbObject plain;
    BinaryDwgFiler out;
    out.writeInt32(version);
    plain.AcDbObject::dwgOutFields(&out);
    own(out);
    return out.data();
  }
  static void writeDot(BinaryDwgFiler& f, Adesk::Int32 header, const wchar_t* mark, Adesk::Int32 kind,
                       Adesk::Int32 end) {
    f.writeString(L"dot");
    f.writeInt32(header);
    f.writeString(mark);
    f.writeInt32(kind);
    if (kind >= 1) f.writePoint3d(AcGePoint3d(1, 1, 1));
    f.writeInt32(end);
  }
  // After the shapes: an empty block, no marks, a null reference, the end word.
  static void writeTail(BinaryDwgFiler& f) {
    f.writeUInt32(0);
    f.writeInt32(0);
    f.writeSoftPointerId(AcDbSoftPointerId());
    f.writeInt32(0xE0E0);
  }
};

TEST_F(KitKinds, EveryFormComesBackInBothFormats) {
  KindsObject from;
  fill(from);
  KindsObject dwg;
  ASSERT_EQ(readDwg(dwg, dwgOf(from)), Acad::eOk);
  expectSame(from, dwg);

  // DXF: the base part, the marker, the version, then the binary record
  // after the version and the base part as a byte count and 310 chunks.
  const std::vector<DxfItem> items = dxfOf(from);
  std::size_t marker = 0;
  while (marker < items.size() && items[marker].code != 100) ++marker;
  while (marker < items.size() && items[marker].text != L"KindsObject") ++marker;
  ASSERT_LT(marker + 3, items.size());
  EXPECT_EQ(items[marker + 1].code, 90);
  EXPECT_EQ(items[marker + 1].integer, KindsObject::kCurrentVersion);
  EXPECT_EQ(items[marker + 2].code, 91);
  EXPECT_EQ(items[marker + 3].code, 310);
  EXPECT_EQ(items.back().code, 92);
  KindsObject dxf;
  ASSERT_EQ(readDxf(dxf, items), Acad::eOk);
  expectSame(from, dxf);

  // The checked form: the count, then each element's class id and fields.
  CheckedKindsObject checked;
  fill(checked);
  CheckedKindsObject back;
  ASSERT_EQ(readDwg(back, dwgOf(checked)), Acad::eOk);
  expectSame(checked, back);
  CheckedKindsObject backDxf;
  ASSERT_EQ(readDxf(backDxf, dxfOf(checked)), Acad::eOk);
  expectSame(checked, backDxf);
}

TEST_F(KitKinds, MalformedBinaryRecordsFailAndNeverCrash) {
  struct Case {
    const char* what;
    std::function<void(BinaryDwgFiler&)> shapes;
    Acad::ErrorStatus status;
  };
  const Case cases[] = {
      {"a count beyond the data", [](BinaryDwgFiler& f) { f.writeInt32(100000000); }, kNewerRecord},
      {"a negative count", [](BinaryDwgFiler& f) { f.writeInt32(-1); }, kNewerRecord},
      {"a class id of no kind",
       [](BinaryDwgFiler& f) {
         f.writeInt32(1);
         f.writeString(L"spline");
         f.writeInt32(1);
         f.writeInt32(1);
         f.writeInt32(1);
         f.writeInt32(1);
       },
       kNewerRecord},
      {"a part of a newer version",
       [](BinaryDwgFiler& f) {
         f.writeInt32(1);
         writeDot(f, 2, L"dot", 1, 0x0D07);
       },
       kNewerRecord},
      {"a part whose own class id differs",
       [](BinaryDwgFiler& f) {
         f.writeInt32(1);
         writeDot(f, 1, L"stroke", 1, 0x0D07);
       },
       kNewerRecord},
      {"a compared word of a part that differs",
       [](BinaryDwgFiler& f) {
         f.writeInt32(1);
         writeDot(f, 1, L"dot", 1, 0x0D08);
       },
       kNewerRecord},
      {"a block beyond the data",
       [](BinaryDwgFiler& f) {
         f.writeInt32(0);
         f.writeUInt32(1000000);
       },
       Acad::eInvalidInput},
      {"a mark count beyond the data",
       [](BinaryDwgFiler& f) {
         f.writeInt32(0);
         f.writeUInt32(0);
         f.writeInt32(1000000);
       },
       Acad::eInvalidInput},
      {"the record ends after the shapes", [](BinaryDwgFiler& f) { f.writeInt32(0); }, Acad::eOk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KindsObject got;
    const Acad::ErrorStatus es = readDwg(got, record(2, c.shapes));
    if (c.status == Acad::eOk) {  // whatever the filer answers at the end of its data
      EXPECT_NE(es, Acad::eOk);
    } else {
      EXPECT_EQ(es, c.status);
    }
    EXPECT_TRUE(got.m_shapes.empty());
  }
}

// What the module's hooks are told of failed checks: the record's texts,
// or none (the module's own) where the record gives none.
struct Told {
  static inline std::vector<std::string> reports;
  static void tell(const char* condition, const char* note, const std::string& values) {
    reports.push_back(std::string(condition != nullptr ? condition : "-") + " | " + (note != nullptr ? note : "-") +
                      " | " + values);
  }
  static std::string narrow(const wchar_t* text) {
    const std::wstring wide = text != nullptr ? text : L"-";
    return std::string(wide.begin(), wide.end());
  }
  static void install() {
    reports.clear();
    Hooks hooks = moduleHooks();
    hooks.endWordMismatch = [](unsigned found, unsigned expected, const char* condition, const char* note) {
      tell(condition, note, std::to_string(found) + " " + std::to_string(expected));
    };
    hooks.textMismatch = [](const wchar_t* found, const wchar_t* expected, const char* condition, const char* note) {
      tell(condition, note, narrow(found) + " " + narrow(expected));
    };
    hooks.recordCheck = [](const char* condition, const char* note, std::int64_t found, std::int64_t expected) {
      tell(condition, note, std::to_string(found) + " " + std::to_string(expected));
    };
    setModuleHooks(hooks);
  }
};

TEST_F(KitKinds, FailedChecksAreReportedWithTheRecordsTexts) {
  Told::install();
  struct Case {
    const char* what;
    std::function<void(BinaryDwgFiler&)> own;
    std::vector<std::string> reports;
  };
  const Case cases[] = {
      {"a part whose class id differs",
       [](BinaryDwgFiler& f) {
         f.writeInt32(1);
         writeDot(f, 1, L"stroke", 1, 0x0D07);
       },
       {"id == dot | another kind | stroke dot"}},
      {"a class id of no kind",
       [](BinaryDwgFiler& f) {
         f.writeInt32(1);
         f.writeString(L"spline");
         for (int i = 0; i < 4; ++i) f.writeInt32(1);  // as much as a part takes
       },
       {"a kind of that id | no such kind | spline -"}},
      {"a compared word with the part's texts",
       [](BinaryDwgFiler& f) {
         f.writeInt32(1);
         writeDot(f, 1, L"dot", 1, 0x0D08);
       },
       {"end == dot's | - | 3336 3335"}},
      {"a reported word without texts, a value beyond its range",
       [](BinaryDwgFiler& f) {
         f.writeInt32(1);
         f.writeString(L"stroke");
         f.writeInt32(1);
         f.writePoint3d(AcGePoint3d(1, 0, 0));
         f.writePoint3d(AcGePoint3d(2, 0, 0));
         f.writeInt32(0x1111);
         f.writeUInt32(0);
         f.writeInt32(1);
         f.writeInt32(2);
         f.writeDouble(4.0);
         f.writeInt32(9);
         f.writeInt32(0x3A3A);
         f.writeSoftPointerId(AcDbSoftPointerId());
         f.writeInt32(0xE0E0);
       },
       {"- | - | 4369 22277", "flags < 8 | - | 9 8"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Told::reports.clear();
    KindsObject got;
    readDwg(got, record(2, c.own));
    EXPECT_EQ(Told::reports, c.reports);
  }
  installHooks();
}

TEST_F(KitKinds, VersionsGateThePartsAndWordsAreTreatedByTheirCheck) {
  // A part of kind version 0 holds no point: the member keeps its default,
  // the end word still read; a reported word that differs reads on.
  KindsObject got;
  got.m_block.v = {1, 2, 3};
  const std::vector<std::uint8_t> data = record(1, [](BinaryDwgFiler& f) {
    f.writeInt32(2);
    writeDot(f, 1, L"dot", 0, 0x0D07);
    f.writeString(L"stroke");
    f.writeInt32(1);
    f.writePoint3d(AcGePoint3d(1, 0, 0));
    f.writePoint3d(AcGePoint3d(2, 0, 0));
    f.writeInt32(0x1111);  // reported, not refused
    f.writeUInt32(0);
    f.writeInt32(1);
    f.writeInt32(1);  // a mark of version 1: no flags
    f.writeDouble(4.0);
    f.writeInt32(0x3A3A);
    f.writeSoftPointerId(AcDbSoftPointerId());
    f.writeInt32(0xE0E0);
  });
  ASSERT_EQ(readDwg(got, data), Acad::eOk);
  ASSERT_EQ(got.m_shapes.size(), 2u);
  EXPECT_EQ(dynamic_cast<const Dot&>(*got.m_shapes[0]).at, AcGePoint3d());
  EXPECT_EQ(dynamic_cast<const Stroke&>(*got.m_shapes[1]).to, AcGePoint3d(2, 0, 0));
  EXPECT_TRUE(got.m_block.v.empty());
  ASSERT_EQ(got.m_marks.size(), 1u);
  EXPECT_EQ(got.m_marks[0].at, 4.0);
  EXPECT_EQ(got.m_marks[0].flags, 1);
  EXPECT_EQ(HookLog::failedCalls, 1);  // the reported word
  EXPECT_FALSE(HookLog::versions.empty());

  // A newer record answers 301 before the base part; the step before the
  // read emptied the block all the same.
  KindsObject newer;
  newer.m_block.v = {9};
  EXPECT_EQ(readDwg(newer, record(3, [](BinaryDwgFiler& f) { writeTail(f); })), kNewerRecord);
  EXPECT_TRUE(newer.m_block.v.empty());
  // The record's compared end word.
  KindsObject wrongEnd;
  EXPECT_EQ(readDwg(wrongEnd, record(2, [](BinaryDwgFiler& f) {
              f.writeInt32(0);
              f.writeUInt32(0);
              f.writeInt32(0);
              f.writeSoftPointerId(AcDbSoftPointerId());
              f.writeInt32(0xE0E1);
            })),
            kNewerRecord);
}

TEST_F(KitKinds, MalformedDxfRecordsFailAndARecordWithoutTheMarkerReadsAsNew) {
  KindsObject from;
  fill(from);
  const std::vector<DxfItem> items = dxfOf(from);
  std::size_t version = 0;
  while (version < items.size() && !(items[version].code == 90 && version > 0 && items[version - 1].code == 100))
    ++version;
  ASSERT_LT(version + 2, items.size());
  {
    SCOPED_TRACE("newer version");
    std::vector<DxfItem> spoilt = items;
    spoilt[version].integer = 3;
    KindsObject got;
    EXPECT_EQ(readDxf(got, spoilt), kNewerRecord);
  }
  {
    SCOPED_TRACE("a byte count beyond the chunks");
    std::vector<DxfItem> spoilt = items;
    spoilt[version + 1].integer = 100000;
    KindsObject got;
    EXPECT_NE(readDxf(got, spoilt), Acad::eOk);
    EXPECT_TRUE(got.m_shapes.empty());
  }
  {
    SCOPED_TRACE("chunks cut short");
    std::vector<DxfItem> spoilt(items.begin(), items.begin() + static_cast<long>(version + 3));
    KindsObject got;
    EXPECT_NE(readDxf(got, spoilt), Acad::eOk);
  }
  {
    SCOPED_TRACE("no marker");
    std::vector<DxfItem> spoilt(items.begin(), items.begin() + static_cast<long>(version - 1));
    KindsObject got;
    EXPECT_EQ(readDxf(got, spoilt), Acad::eOk);
    EXPECT_EQ(got.m_resets, 1);
  }
  // The checked form: a class id of no kind, a block count beyond its chunks.
  CheckedKindsObject checked;
  fill(checked);
  std::vector<DxfItem> own = dxfOf(checked);
  std::size_t id = 0;
  while (id < own.size() && own[id].code != 1) ++id;
  ASSERT_LT(id, own.size());
  std::vector<DxfItem> unknown = own;
  unknown[id].text = L"spline";
  CheckedKindsObject got;
  EXPECT_EQ(readDxf(got, unknown), kNewerRecord);
  std::size_t size = 0;
  while (size < own.size() && own[size].code != 91) ++size;
  ASSERT_LT(size, own.size());
  std::vector<DxfItem> longer = own;
  longer[size].integer = 301;
  CheckedKindsObject got2;
  EXPECT_NE(readDxf(got2, longer), Acad::eOk);
}

TEST_F(KitKinds, AHostObjectHeldByValueGoesThroughItsOwnFilers) {
  ObjectHolder from;
  from.m_outline.addVertexAt(0, AcGePoint2d(0, 0));
  from.m_outline.addVertexAt(1, AcGePoint2d(4, 0));
  from.m_outline.addVertexAt(2, AcGePoint2d(4, 3));
  from.m_outline.setClosed(true);
  from.m_after = L"after";
  ObjectHolder dwg;
  ASSERT_EQ(readDwg(dwg, dwgOf(from)), Acad::eOk);
  EXPECT_EQ(dwg.m_outline.numVerts(), 3u);
  EXPECT_TRUE(dwg.m_outline.isClosed());
  EXPECT_STREQ(dwg.m_after.GetString(), L"after");
  const std::vector<DxfItem> items = dxfOf(from);
  ObjectHolder dxf;
  ASSERT_EQ(readDxf(dxf, items), Acad::eOk);
  EXPECT_EQ(dxf.m_outline.numVerts(), 3u);
  EXPECT_STREQ(dxf.m_after.GetString(), L"after");
  const auto listed = recordOf<ObjectHolder>().list(from);
  ASSERT_FALSE(listed.empty());
  EXPECT_EQ(listed[0].value, L"3 vertices");

  // A record cut inside the object's part fails, never a crash.
  std::vector<std::uint8_t> cut = dwgOf(from);
  cut.resize(cut.size() / 2);
  ObjectHolder shortDwg;
  EXPECT_NE(readDwg(shortDwg, cut), Acad::eOk);
  std::vector<DxfItem> shortItems(items.begin(), items.end() - 4);
  ObjectHolder shortDxf;
  EXPECT_NE(readDxf(shortDxf, shortItems), Acad::eOk);
}

TEST_F(KitKinds, NewerRecordsReadAsCurrentAndADxfLeadWordMayEndTheRecord) {
  LeadObject from;
  from.m_size = 1.5;
  from.m_reserved = 7;
  from.m_code = 42;
  LeadObject dwg;
  ASSERT_EQ(readDwg(dwg, dwgOf(from)), Acad::eOk);
  EXPECT_EQ(dwg.m_size, 1.5);
  EXPECT_EQ(dwg.m_reserved, 7);
  EXPECT_EQ(dwg.m_code, 42);

  // A newer record: read with the current layout, its version told.
  std::vector<std::uint8_t> newer = dwgOf(from);
  AcDbObject plain;
  BinaryDwgFiler base;
  plain.AcDbObject::dwgOutFields(&base);
  BinaryDwgFiler patch;
  patch.writeInt32(9);
  std::copy(patch.data().begin(), patch.data().end(), newer.begin() + static_cast<long>(base.data().size()));
  HookLog::reset();
  LeadObject read;
  ASSERT_EQ(readDwg(read, newer), Acad::eOk);
  EXPECT_EQ(read.m_code, 42);
  ASSERT_EQ(HookLog::versions.size(), 1u);
  EXPECT_EQ(HookLog::versions[0].first, 9);

  // DXF: the marker, the lead word, the version, the fields; the binary-only
  // field has no group.
  const std::vector<DxfItem> items = dxfOf(from);
  std::size_t marker = 0;
  while (marker < items.size() && items[marker].text != L"LeadObject") ++marker;
  ASSERT_LT(marker + 4, items.size());
  EXPECT_EQ(items[marker + 1].code, 90);
  EXPECT_EQ(items[marker + 2].code, 70);
  EXPECT_EQ(items.size(), marker + 5);
  LeadObject dxf;
  ASSERT_EQ(readDxf(dxf, items), Acad::eOk);
  EXPECT_EQ(dxf.m_size, 1.5);
  EXPECT_EQ(dxf.m_code, 42);
  EXPECT_EQ(dxf.m_reserved, 0);
  // A record that ends after the lead word, or goes on with another group,
  // keeps the object as it is.
  for (std::size_t keep : {marker + 2, marker + 3}) {
    std::vector<DxfItem> shortened(items.begin(), items.begin() + static_cast<long>(keep));
    if (keep == marker + 3) shortened.back() = DxfItem::makeReal(40, 3.0);
    LeadObject kept;
    kept.m_size = 8.0;
    EXPECT_EQ(readDxf(kept, shortened), Acad::eOk);
    EXPECT_EQ(kept.m_size, 8.0);
  }
  // A value of another kind in the property's group fails the record.
  std::vector<DxfItem> wrongKind = items;
  wrongKind[marker + 4] = DxfItem::makeReal(1, 2.0);
  LeadObject refused;
  EXPECT_NE(readDxf(refused, wrongKind), Acad::eOk);
}

TEST_F(KitKinds, NarrowTextsAreFiledAsTheWideTextsOfTheirCodePage) {
  NarrowTextObject from;
  from.m_name = "Stra\xdf" "e \x80";  // sharp s and the euro sign of code page 1252
  from.m_note = "n";
  const std::vector<std::uint8_t> bytes = dwgOf(from);
  BinaryDwgFiler in(bytes, {});
  Adesk::Int32 version = 0;
  AcDbObject plain;
  ASSERT_EQ(plain.AcDbObject::dwgInFields(&in), Acad::eOk);
  in.readInt32(&version);
  ACHAR* text = nullptr;
  in.readString(&text);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::wstring(text), L"Stra\x00df" L"e \x20ac");
  acutDelBuffer(text);

  NarrowTextObject dwg;
  ASSERT_EQ(readDwg(dwg, bytes), Acad::eOk);
  EXPECT_EQ(dwg.m_name, from.m_name);
  EXPECT_EQ(dwg.m_note, "n");
  NarrowTextObject dxf;
  ASSERT_EQ(readDxf(dxf, dxfOf(from)), Acad::eOk);
  EXPECT_EQ(dxf.m_name, from.m_name);
  bool listed = false;
  for (const auto& f : recordOf<NarrowTextObject>().list(from))
    if (f.name == L"name") listed = f.value == L"Stra\x00df" L"e \x20ac";
  EXPECT_TRUE(listed);

  // A record of version 1 has no note; a text the code page lacks reads as '?'.
  std::vector<std::uint8_t> older;
  {
    BinaryDwgFiler out;
    plain.AcDbObject::dwgOutFields(&out);
    out.writeInt32(1);
    out.writeString(L"\x0416");
    older = out.data();
  }
  NarrowTextObject old;
  ASSERT_EQ(readDwg(old, older), Acad::eOk);
  EXPECT_EQ(old.m_name, "?");
  EXPECT_EQ(old.m_note, "older");
}

// A real member is asked for its integer whatever it holds (every number
// is, before its item is chosen), and a real read into an integer member
// goes through one: a real beyond the 64-bit range gives the range's end,
// one that is not a number 0, never an undefined cast.
TEST(KitNumbers, ARealBeyondTheIntegersGivesTheirEndAndNotANumberZero) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
  const struct {
    double real;
    std::int64_t integer;
  } cases[] = {
      {3.9, 3},
      {-3.9, -3},
      {-std::numeric_limits<float>::max(), kLeast},
      {1e300, kMost},
      {std::numeric_limits<double>::infinity(), kMost},
      {-std::numeric_limits<double>::infinity(), kLeast},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {9223372036854775808.0, kMost},
      {-9223372036854775808.0, kLeast},
      {9223372036854774784.0, 9223372036854774784},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(detail::integerOf(c.real), c.integer) << c.real;
    std::int64_t member = 1;
    detail::setReal(member, c.real);
    EXPECT_EQ(member, c.integer) << c.real;
  }
}

// A reader that keeps its member when the item fails: a record cut inside
// an item, or a filer already failing, leaves every kind of member as it
// was and answers false; a whole item sets the member and answers true.
TEST(KitItems, AReadKeepingTheMemberSetsItOnlyFromAWholeItem) {
  std::vector<std::uint8_t> bytes;
  {
    BinaryDwgFiler out;
    out.writeInt16(-7);
    out.writeInt32(70000);
    out.writeDouble(2.5);
    out.writeString(L"bar");
    out.writePoint3d(AcGePoint3d(1, 2, 3));
    bytes = out.data();
  }
  const auto readAll = [](BinaryDwgFiler& in, Adesk::Int16& i16, long& i32, double& real, CString& text,
                          AcGePoint3d& point) {
    return std::vector<bool>{readDwgKeeping(in, Item::Int16, i16), readDwgKeeping(in, Item::Int32, i32),
                             readDwgKeeping(in, Item::Double, real), readDwgKeeping(in, Item::String, text),
                             readDwgKeeping(in, Item::Point3d, point)};
  };
  const struct {
    const char* name;
    std::size_t cut;     // bytes of the record kept
    bool failedBefore;   // the filer fails before the first item
    std::size_t whole;   // the items read whole
  } cases[] = {
      {"whole record", bytes.size(), false, 5},
      {"cut inside the text", bytes.size() - 26, false, 3},
      {"cut inside the first item", 1, false, 0},
      {"empty", 0, false, 0},
      {"failing before", bytes.size(), true, 0},
  };
  for (const auto& c : cases) {
    BinaryDwgFiler in(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(c.cut)), {});
    if (c.failedBefore) in.setFilerStatus(Acad::eInvalidInput);
    Adesk::Int16 i16 = 1;
    long i32 = 2;
    double real = 3.0;
    CString text(L"kept");
    AcGePoint3d point(9, 9, 9);
    const std::vector<bool> answered = readAll(in, i16, i32, real, text, point);
    for (std::size_t i = 0; i < answered.size(); ++i) EXPECT_EQ(answered[i], i < c.whole) << c.name << " item " << i;
    EXPECT_EQ(i16, c.whole > 0 ? -7 : 1) << c.name;
    EXPECT_EQ(i32, c.whole > 1 ? 70000 : 2) << c.name;
    EXPECT_EQ(real, c.whole > 2 ? 2.5 : 3.0) << c.name;
    EXPECT_EQ(text, CString(c.whole > 3 ? L"bar" : L"kept")) << c.name;
    EXPECT_EQ(point, c.whole > 4 ? AcGePoint3d(1, 2, 3) : AcGePoint3d(9, 9, 9)) << c.name;
  }
}

}  // namespace
}  // namespace vlt::kit::test
