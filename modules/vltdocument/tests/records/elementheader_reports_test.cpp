// What the reader of the database element header answers, kept in
// elementheader_reports.txt: the header whole, cut at every length, with a
// newer version and with another end word; the status, the assertions raised
// (expression and values) and, for the header whole, the values handed to the
// element. VLT_WRITE_HEADER_REPORTS=1 writes the file anew.
#include "records_fixture.h"

#include "vltdocument/databaseelementbase.h"

#include "db/dbdict.h"
#include "db/testing/drawings.h"
#include "vltmodulekit/testing/keptfile.h"
#include "vltmodulekit/testing/recordreports.h"
#include "vlt_testpath.h"

#include <sstream>
#include <string>

#ifndef VLTDOCUMENT_SOURCE_DIR
#error "VLTDOCUMENT_SOURCE_DIR names the module's folder"
#endif

namespace vlt::doc::test::elementheader_reports_test {
namespace {

// The header's two values, as an element keeps them.
class HeaderHolder : public DatabaseElementBase {
 public:
  void setNodDatabaseId(const AcDbObjectId& id, const std::wstring& name) override {
    m_id = id;
    m_name = name;
    ++m_sets;
  }
  AcDbObjectId getNodDatabaseId() const override { return m_id; }
  const std::wstring& getNodDatabaseName() const override { return m_name; }
  using DatabaseElementBase::dwgInFields;
  using DatabaseElementBase::dwgOutFields;

  AcDbObjectId m_id;
  std::wstring m_name = L"before";
  int m_sets = 0;
};

Bytes wordOf(std::uint32_t value) {
  Bytes out;
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  return out;
}

class ElementHeaderReports : public RecordsTest {
 protected:
  AcDbDatabase db{true, true};
};

TEST_F(ElementHeaderReports, TheHeaderReaderAnswersAsKept) {
  const AcDbObjectId storeId = vlt::host::testing::addObject(db, new AcDbDictionary(), L"STORE");
  HeaderHolder header;
  header.setNodDatabaseId(storeId, L"DIZID \u00e9");
  BinaryDwgFiler record(AcDb::kFileFiler, &db);
  ASSERT_EQ(HeaderHolder::dwgOutFields(header, record), Acad::eOk);

  vlt::kit::testing::KeptRecord kept;
  kept.name = "DatabaseElementBase 1";
  kept.bytes = record.data();
  kept.read = [&](Bytes bytes, bool whole) {
    BinaryDwgFiler in(std::move(bytes), record.references(), AcDb::kFileFiler, &db);
    HeaderHolder got;
    vlt::smartassert::testing::AssertRecorder raised;
    const Acad::ErrorStatus es = HeaderHolder::dwgInFields(got, in);
    std::ostringstream answer;
    answer << static_cast<int>(es) << vlt::kit::testing::raisedText(raised) << " read to " << in.tell();
    if (whole) {
      const char* store = got.m_id == storeId ? "kept" : got.m_id.isNull() ? "null" : "other";
      answer << "\n  sets " << got.m_sets << " store " << store
             << " name '" << vlt::host::wideToUtf8(got.m_name) << "'";
    }
    return answer.str();
  };
  kept.version = wordOf(DatabaseElementBase_kVersion);
  kept.newer = wordOf(DatabaseElementBase_kVersion + 1);
  kept.endWord = wordOf(DatabaseElementBase_kMagic);
  kept.otherEndWord = wordOf(DatabaseElementBase_kMagic ^ 0x10u);
  std::string all = vlt::kit::testing::reportsOf(kept);

  // An older header (version 0) in the current layout.
  Bytes older = record.data();
  older[0] = 0;
  kept.name = "DatabaseElementBase 0 (the current layout)";
  kept.bytes = older;
  kept.version = wordOf(0);
  kept.newer.clear();
  all += vlt::kit::testing::reportsOf(kept);
  vlt::kit::testing::expectAsKept(std::string(VLTDOCUMENT_SOURCE_DIR) + "/tests/records/elementheader_reports.txt", all,
                                  "VLT_WRITE_HEADER_REPORTS");
}

}  // namespace
}  // namespace vlt::doc::test::elementheader_reports_test
