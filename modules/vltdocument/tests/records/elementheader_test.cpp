// The database element header inside the record of an object that carries
// it: written, read back, damaged and newer headers, failing filers.
#include "records_fixture.h"

#include "vltdocument/databaseelementbase.h"

#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "vlt_assert/recorder.h"

namespace vlt::doc::test {
namespace {

using vlt::smartassert::testing::AssertRecorder;

// An object of an analysis database: its own version, then the header.
class TestElement : public AcDbObject, public vlt::doc::DatabaseElementBase {
 public:
  // Provides desc, cast and rxInit, which the fixture and the cast after reopening depend on.
  ACRX_DECLARE_MEMBERS(TestElement);

  void setNodDatabaseId(const AcDbObjectId& id, const std::wstring& name) override {
    m_id = id;
    m_name = name;
    // Tells a header that handed over empty values from one that handed over nothing.
    ++m_sets;
  }
  AcDbObjectId getNodDatabaseId() const override { return m_id; }
  const std::wstring& getNodDatabaseName() const override { return m_name; }

  // Writes the AcDbObject part, then a 32-bit version of its own, then the header. dwgInFields has
  // to read in the same order, as nothing in the stream marks where a part begins.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeInt32(1);
    return DatabaseElementBase::dwgOutFields(*this, *filer);
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    Adesk::Int32 own = 0;
    filer->readInt32(&own);
    es = DatabaseElementBase::dwgInFields(*this, *filer);
    // A header status such as eMakeMeProxy is passed on unchanged; the filer's own status is asked
    // only when the header was read well.
    return es != Acad::eOk ? es : filer->filerStatus();
  }
  using DatabaseElementBase::dwgInFields;
  using DatabaseElementBase::dwgOutFields;

  // The tests set these members directly to give an element old content without raising m_sets.
  AcDbObjectId m_id;
  std::wstring m_name;
  int m_sets = 0;
};

ACRX_DXF_DEFINE_MEMBERS(TestElement, AcDbObject, 21, 126, 0, L"VLT_TEST_ELEMENT", L"VLT_OE_LOADER_191")

// A filer whose text writes fail.
class TextRefusingFiler : public BinaryDwgFiler {
 public:
  using BinaryDwgFiler::BinaryDwgFiler;
  using BinaryDwgFiler::writeString;
  // Only text is refused. The version and the id before it are still written, so the failure comes
  // at the third of the header's values.
  Acad::ErrorStatus writeString(const AcString&) override { return Acad::eWriteFailed; }
};

class ElementHeader : public RecordsTest {
 protected:
  // The class must be registered and the hierarchy rebuilt before an element is filed or cast;
  // TearDown removes it again so that the next test can register it afresh.
  void SetUp() override {
    RecordsTest::SetUp();
    TestElement::rxInit();
    acrxBuildClassHierarchy();
  }
  void TearDown() override { deleteAcRxClass(TestElement::desc()); }
};

TEST_F(ElementHeader, TheHeaderReadsBackInASavedDrawing) {
  vlt::kit::testing::TestDrawing drawing;
  auto* store = new AcDbDictionary();
  // The store is added before the element because the header needs its id.
  const AcDbObjectId storeId = drawing.add(store, L"STORE");
  auto* element = new TestElement();
  element->setNodDatabaseId(storeId, L"DIZID \u0416\u00e9");
  const AcDbObjectId id = drawing.add(element, L"ELEMENT");

  const auto back = vlt::kit::testing::saveAndReopen(drawing.db());
  AcDbObject* object = nullptr;
  // Object ids differ from one open database to another, but handles are saved in the drawing. The
  // element is therefore found, and its store compared, by handle.
  ASSERT_EQ(acdbOpenAcDbObject(object, vlt::kit::testing::idOfHandle(*back, id.handle()), AcDb::kForRead), Acad::eOk);
  const auto* read = TestElement::cast(object);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->getNodDatabaseId().handle(), storeId.handle());
  EXPECT_EQ(read->getNodDatabaseName(), L"DIZID \u0416\u00e9") << "characters beyond 8 bits survive";
  object->close();
}

TEST_F(ElementHeader, AnEmptyHeaderIsItsFourValues) {
  TestElement element;
  BinaryDwgFiler out;
  EXPECT_EQ(TestElement::dwgOutFields(element, out), Acad::eOk);
  out.rewind();
  Adesk::UInt32 version = 0, magic = 0;
  AcDbSoftPointerId id;
  // Starts as "x", so an empty name afterwards was really read and not just left over.
  AcString name(L"x");
  out.readUInt32(&version);
  out.readSoftPointerId(&id);
  out.readString(name);
  out.readUInt32(&magic);
  EXPECT_EQ(version, 1u);
  EXPECT_TRUE(id.isNull());
  EXPECT_EQ(name, AcString(L""));
  // Given as a number and not through the constant, so a changed constant is noticed here.
  EXPECT_EQ(magic, 0xf7eb8a3eu);
  EXPECT_TRUE(out.atEnd());

  // The same bytes now go through the real reader, which hands over id and name in a single call.
  out.rewind();
  TestElement back;
  back.m_name = L"old";
  EXPECT_EQ(TestElement::dwgInFields(back, out), Acad::eOk);
  EXPECT_EQ(back.m_sets, 1);
  EXPECT_TRUE(back.m_id.isNull());
  EXPECT_EQ(back.m_name, L"");
}

TEST_F(ElementHeader, ANewerHeaderStopsAfterItsVersion) {
  BinaryDwgFiler out;
  out.writeUInt32(2);
  // A word is left behind the version, so the position of 4 checked below shows that the reader
  // stopped by choice and not at the end of the data.
  out.writeUInt32(0xf7eb8a3eu);
  out.rewind();
  TestElement element;
  element.m_name = L"kept";
  EXPECT_EQ(TestElement::dwgInFields(element, out), Acad::eMakeMeProxy);
  EXPECT_EQ(out.tell(), 4);
  EXPECT_EQ(element.m_sets, 0);
  EXPECT_EQ(element.m_name, L"kept");

  // The leading 1 is the element's own version; the 2 after it is the header's.
  expectNewerRecordStaysAProxy(new TestElement(), [](AcDbDwgFiler& f) {
    f.writeInt32(1);
    f.writeUInt32(2);
  });
}

TEST_F(ElementHeader, AWrongEndWordIsReportedAndTheHeaderTaken) {
  BinaryDwgFiler out;
  out.writeUInt32(1);
  out.writeSoftPointerId(AcDbObjectId::kNull);
  out.writeString(AcString(L"DIZID"));
  // A zero stands where the end word belongs. The name is still handed over, so a wrong end word
  // costs an assertion but no data.
  out.writeUInt32(0);
  out.rewind();
  AssertRecorder asserts;
  TestElement element;
  EXPECT_EQ(TestElement::dwgInFields(element, out), Acad::eOk);
  EXPECT_EQ(element.m_name, L"DIZID");
  EXPECT_EQ(asserts.count("magic == DatabaseElementBase_kMagic"), 1u);
  EXPECT_EQ(asserts.last().message(), "filer error");
}

TEST_F(ElementHeader, WritingAnswersTheFirstFailingStatus) {
  TestElement element;
  element.m_name = L"DIZID";
  TextRefusingFiler filer;
  AssertRecorder asserts;
  EXPECT_EQ(TestElement::dwgOutFields(element, filer), Acad::eWriteFailed);
  // Must be fatal, since the next line looks into the last recorded assertion.
  ASSERT_EQ(asserts.count("es == es2"), 1u);
  // The recorded value is the source text of the failing write, so rewording that call in the
  // header's writer changes this expectation too.
  EXPECT_EQ(*asserts.last().findValue(L"expression"), L"filer.writeString(AcString(elem.getNodDatabaseName().c_str()))");
}

}  // namespace
}  // namespace vlt::doc::test
