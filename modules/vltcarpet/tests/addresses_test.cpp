// The address records: per drawing, the registry's defaults and producer
// list, and their record in DWG and DXF.
#include "fixture.h"

#include "db/dbdict.h"
#include "db/drawingfile.h"
#include "vltcarpet/adresseinfo.h"
#include "win/winreg.h"

#include <algorithm>

namespace vlt::carpet::test {
namespace {

using Info = VLT_CROLMAT_AdresseInfo;

// Name1 and the place vary, so records differ by these in comparisons. Fax is left empty on
// purpose of every round trip: an empty text in the middle must come back without shifting the
// fields after it.
Info::DataSet record(const wchar_t* name, const wchar_t* place = L"Linz") {
  Info::DataSet r;
  r.Name1 = name;
  r.Name2 = L"Abteilung 2";
  r.Street = L"Hauptstra\u00dfe 1";
  r.ZIP_Place = place;
  r.Country = L"AT";
  r.Phone = L"+43 1";
  r.Fax = L"";
  r.EMail = L"a@b.at";
  return r;
}

// Looks without creating anything, so a test can ask for the entry before Info::instance has made
// it. A dictionary that cannot be opened counts as no entry.
bool hasEntry(AcDbDatabase& db, const wchar_t* key) {
  AcDbDictionary* dict = nullptr;
  if (db.getNamedObjectsDictionary(dict, AcDb::kForRead) != Acad::eOk) return false;
  const bool has = dict->has(key);
  dict->close();
  return has;
}

class Addresses : public CarpetTest {};

TEST_F(Addresses, EmptyRecordsTakeTheRegistrysDefault) {
  Info& info = Info::instance();
  info.writeToRegistry(Info::Customer, record(L"Planer"));
  // Nothing has been stored in the drawing yet, so getDataSet falls back to the registry. After
  // setDataSet below, the stored record wins over the same default.
  EXPECT_EQ(info.getDataSet(Info::Customer), record(L"Planer"));
  EXPECT_FALSE(info.adressesValid()) << "the stored record is still empty";
  info.setDataSet(Info::Customer, record(L"Stored"));
  EXPECT_TRUE(info.adressesValid());
  EXPECT_EQ(info.getDataSet(Info::Customer), record(L"Stored"));

  // A record with one member is not empty: nothing is filled in.
  Info::DataSet phoneOnly;
  phoneOnly.Phone = L"0800";
  info.setDataSet(Info::OrderedBy, phoneOnly);
  info.writeToRegistry(Info::OrderedBy, record(L"Default"));
  EXPECT_EQ(info.getDataSet(Info::OrderedBy), phoneOnly);

  // Kinds outside the four.
  info.setDataSet(static_cast<Info::SetDescriptor>(4), record(L"X"));
  EXPECT_EQ(info.getDataSet(static_cast<Info::SetDescriptor>(4)), Info::DataSet());
  EXPECT_EQ(info.readFromRegistry(static_cast<Info::SetDescriptor>(-1)), Info::DataSet());
}

// Writing a producer goes to two places: a list keyed by Name1, which grows, and the single
// producer record, which the last write replaces. That is why readFromRegistry returns Beta while
// the list holds both.
TEST_F(Addresses, ProducersAreListedUnderTheirName) {
  Info& info = Info::instance();
  EXPECT_TRUE(info.getProducerList().empty());
  info.writeToRegistry(Info::Producer, record(L"Acme"));
  info.writeToRegistry(Info::Producer, record(L"Beta", L"Graz"));
  EXPECT_EQ(info.getProducerList(), (std::vector<CString>{L"Acme", L"Beta"}));
  EXPECT_EQ(info.getProducerDataSet(L"Beta"), record(L"Beta", L"Graz"));
  EXPECT_EQ(info.readFromRegistry(Info::Producer), record(L"Beta", L"Graz"));
  EXPECT_EQ(info.getProducerDataSet(L""), Info::DataSet());
  // Asking for the empty name just above is answered quietly. The empty list here also makes the
  // count of two further down belong to the two refused writes alone.
  EXPECT_TRUE(asserts.empty());

  // An empty name and one with a backslash are no key of the list: only
  // the producer record is written, and the refusal is told.
  info.writeToRegistry(Info::Producer, record(L""));
  // A backslash separates levels in a registry path, so this name would land in a subkey of Acme
  // instead of beside it.
  info.writeToRegistry(Info::Producer, record(L"Acme\\Sub"));
  EXPECT_EQ(asserts.count("oneKey"), 2u);
  EXPECT_EQ(info.getProducerList(), (std::vector<CString>{L"Acme", L"Beta"}));
  EXPECT_EQ(info.getProducerDataSet(L"Acme\\Sub"), Info::DataSet());
  // The refusal concerns the list only; the producer record holds the last write.
  EXPECT_EQ(info.readFromRegistry(Info::Producer), record(L"Acme\\Sub"));
}

TEST_F(Addresses, AValueTooLongForTheBufferReadsEmpty) {
  Info& info = Info::instance();
  info.writeToRegistry(Info::BuildingSite, record(L"Site"));
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"SOFTWARE\\Veltrane\\ROLMAT\\BuildingSite", 0, KEY_ALL_ACCESS, &key),
            ERROR_SUCCESS);
  // The two lengths lie on either side of the limit: 1022 characters are read back whole, while
  // 1023 give an empty text. The untouched street shows that one value too long does not spoil the
  // rest of the record.
  for (int length : {1022, 1023}) {
    const std::wstring text(static_cast<std::size_t>(length), L'x');
    // RegSetValueW sets the default value of the named subkey, so Name1 and Name2 are subkeys
    // here. The size is in bytes and includes the terminator.
    ASSERT_EQ(RegSetValueW(key, length == 1022 ? L"Name2" : L"Name1", REG_SZ, text.c_str(),
                           static_cast<DWORD>((text.size() + 1) * sizeof(WCHAR))),
              ERROR_SUCCESS);
  }
  RegCloseKey(key);
  const Info::DataSet read = info.readFromRegistry(Info::BuildingSite);
  EXPECT_TRUE(read.Name1.IsEmpty());
  EXPECT_EQ(read.Name2.GetLength(), 1022);
  EXPECT_EQ(read.Street, CString(L"Hauptstra\u00dfe 1"));
}

TEST_F(Addresses, EachDrawingHasItsRecordsAndItsEntry) {
  Info& first = Info::instance();
  first.setDataSet(Info::Customer, record(L"First"));
  EXPECT_TRUE(hasEntry(db(), L"VLT_ROLMAT_ADRESS_INFO"));
  vlt::host::testing::TestDrawing second;
  // Must come before the next call of Info::instance, because that call itself creates the entry,
  // as the check after it shows.
  EXPECT_FALSE(hasEntry(second.db(), L"VLT_ROLMAT_ADRESS_INFO"));
  Info& other = Info::instance();
  EXPECT_NE(&other, &first);
  EXPECT_TRUE(hasEntry(second.db(), L"VLT_ROLMAT_ADRESS_INFO"));
  EXPECT_FALSE(other.adressesValid());
  // Naming the database reaches the first drawing's object although the second drawing is now the
  // one taken by default.
  EXPECT_EQ(&Info::instance(&db()), &first);
  EXPECT_EQ(first.getDataSet(Info::Customer), record(L"First"));
}

// The record of the drawing's address entry: the records back from both
// formats, including empty texts; a newer version refused.
class AddressRecords : public CarpetTest {
 protected:
  // The four names differ, so records read back in the wrong order would be noticed. OrderedBy
  // begins with an empty text, the case most easily lost in a text format.
  void fill(Info& info) {
    info.setDataSet(Info::Producer, record(L"Acme"));
    info.setDataSet(Info::OrderedBy, record(L""));
    info.setDataSet(Info::BuildingSite, record(L"Baustelle"));
    info.setDataSet(Info::Customer, record(L"Planer"));
  }
  // Reads the stored records, not getDataSet, whose registry default could hide a record that came
  // back empty.
  static void expectFilled(const Info& info) {
    EXPECT_EQ(info.storedDataSet(Info::Producer), record(L"Acme"));
    EXPECT_EQ(info.storedDataSet(Info::OrderedBy), record(L""));
    EXPECT_EQ(info.storedDataSet(Info::BuildingSite), record(L"Baustelle"));
    EXPECT_EQ(info.storedDataSet(Info::Customer), record(L"Planer"));
  }
};

TEST_F(AddressRecords, ComeBackFromADrawingInBothFormats) {
  fill(Info::instance());
  for (auto format : {vlt::host::testing::Format::kBinary, vlt::host::testing::Format::kDxf}) {
    SCOPED_TRACE(vlt::host::testing::nameOf(format));
    std::string dxf;
    auto back = vlt::host::testing::reopened(db(), format, &dxf);
    expectFilled(Info::instance(back.get()));
    if (format == vlt::host::testing::Format::kDxf) {
      // Pins the layout of the text: the version 50 under group 90, then the producer's Name1 as
      // the first text under group 300.
      EXPECT_NE(dxf.find("VLT_CROLMAT_ADRESSEINFOPROXY\n 90\n50\n300\nAcme\n"), std::string::npos);
    }
  }
  EXPECT_TRUE(messageTexts().empty()) << "the current version tells nothing";
}

TEST_F(AddressRecords, TheBinaryRecordEndsWithItsMarker) {
  fill(Info::instance());
  AcDbDictionary* dict = nullptr;
  ASSERT_EQ(db().getNamedObjectsDictionary(dict, AcDb::kForRead), Acad::eOk);
  AcDbObject* proxy = nullptr;
  ASSERT_EQ(dict->getAt(L"VLT_ROLMAT_ADRESS_INFO", proxy, AcDb::kForRead), Acad::eOk);
  dict->close();
  vlt::host::BinaryDwgFiler base;
  // The qualified call writes the base class's part alone. Its length is the offset at which the
  // proxy's own data start in the whole record.
  proxy->AcDbObject::dwgOutFields(&base);
  vlt::host::BinaryDwgFiler whole;
  ASSERT_EQ(proxy->dwgOutFields(&whole), Acad::eOk);
  proxy->close();
  const auto& bytes = whole.data();
  // Room for two words of four bytes, the version and the closing marker. Without this check the
  // reads below could run outside the data.
  ASSERT_GE(bytes.size(), base.data().size() + 8);
  auto wordAt = [&](std::size_t at) {
    std::uint32_t w = 0;
    // Puts the word together from its highest byte down, as the lowest is stored first: 32 00 00
    // 00 in hexadecimal gives 50.
    for (int i = 3; i >= 0; --i) w = (w << 8) | bytes[at + static_cast<std::size_t>(i)];
    return w;
  };
  EXPECT_EQ(wordAt(base.data().size()), 50u);
  EXPECT_EQ(wordAt(bytes.size() - 4), 1983184877u);
}

TEST_F(AddressRecords, ARecordWithoutItsSubclassMarkerReadsNothing) {
  Info& info = Info::instance();
  fill(info);
  VLT_CROLMAT_AdresseInfoProxy proxy;
  vlt::host::MemoryDxfFiler in;
  in.setItems({vlt::host::DxfItem::makeText(100, L"SOMETHING_ELSE"), vlt::host::DxfItem::makeInteger(90, 50),
               vlt::host::DxfItem::makeText(300, L"Other")});
  // The proxy made here is in no drawing, so the filer's database is what links the read to the
  // records filled above.
  in.setDatabase(&db());
  // A foreign marker is not an error: the read reports success and the text "Other" reaches none
  // of the records.
  EXPECT_EQ(proxy.dxfInFields(&in), Acad::eOk);
  expectFilled(info);
}

TEST_F(AddressRecords, AnItemThatIsNoTextEndsTheRecord) {
  Info& info = Info::instance();
  fill(info);
  std::vector<vlt::host::DxfItem> items{vlt::host::DxfItem::makeText(300, L"New")};
  items.push_back(vlt::host::DxfItem::makeReal(40, 1.5));
  items.push_back(vlt::host::DxfItem::makeText(300, L"Later"));
  vlt::host::MemoryDxfFiler in;
  in.setItems(items);
  // The version is passed in because the items start at the first text. "New" is taken into Name1,
  // the real number stops the read, and "Later" is never reached. Fields read before the stop keep
  // their new value.
  EXPECT_EQ(info.dxfInFields(&in, 50), Acad::eInvalidDxfCode);
  EXPECT_EQ(info.storedDataSet(Info::Producer).Name1, CString(L"New"));
  EXPECT_EQ(info.storedDataSet(Info::Producer).Name2, CString(L"Abteilung 2")) << "kept";
  EXPECT_EQ(info.storedDataSet(Info::Producer).Street, CString(L"Hauptstra\u00dfe 1")) << "the record ended";
}

TEST_F(AddressRecords, ANewerRecordStaysAProxyWrittenBackUnchanged) {
  Info& info = Info::instance();
  fill(info);
  // An unusual text, so that the search below for version and name meets this record and no other
  // place in the bytes.
  info.setDataSet(Info::Producer, record(L"ZQXMARKER"));
  std::vector<std::uint8_t> bytes = vlt::host::testing::drawingBytes(db());
  // The version before the producer's first text (as the drawing's compact
  // encoding holds them), made 51.
  vlt::host::BinaryDwgFiler compact;
  compact.setEncoding(vlt::host::FilerEncoding::kCompact);
  compact.writeInt32(50);
  compact.writeString(L"ZQXMARKER");
  const std::vector<std::uint8_t> pattern = compact.data();
  const auto at = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
  ASSERT_NE(at, bytes.end());
  compact.clear();
  compact.writeInt32(51);
  // The new version takes a single byte in this encoding, so overwriting one byte leaves the
  // length and all later positions as they were.
  ASSERT_EQ(compact.data().size(), 1u);
  *at = compact.data()[0];
  // The last four bytes hold the checksum of everything before them, lowest byte first. It is
  // computed again so that the read meets a newer version and not a damaged drawing.
  const std::uint32_t crc = vlt::host::crc32(std::span(bytes.data(), bytes.size() - 4));
  for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (8 * i));

  AcDbDatabase newer(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(newer, bytes).ok());
  AcDbDictionary* dict = nullptr;
  ASSERT_EQ(newer.getNamedObjectsDictionary(dict, AcDb::kForRead), Acad::eOk);
  AcDbObject* entry = nullptr;
  ASSERT_EQ(dict->getAt(L"VLT_ROLMAT_ADRESS_INFO", entry, AcDb::kForRead), Acad::eOk);
  dict->close();
  EXPECT_TRUE(entry->isAProxy());
  entry->close();
  EXPECT_FALSE(Info::instance(&newer).adressesValid()) << "nothing of the records was read";
  // The unread record has to be carried through whole: saving the drawing again gives the same
  // bytes, version 51 included.
  vlt::host::testing::expectSameBytes(bytes, vlt::host::testing::drawingBytes(newer));

  // In DXF alike.
  std::string dxf;
  ASSERT_TRUE(vlt::host::writeDxf(db(), dxf).ok());
  const std::string current = "VLT_CROLMAT_ADRESSEINFOPROXY\n 90\n50\n";
  const std::size_t versionAt = dxf.find(current);
  ASSERT_NE(versionAt, std::string::npos);
  // In the text format the version is replaced as plain digits, and there is no checksum to renew
  // here.
  dxf.replace(versionAt, current.size(), "VLT_CROLMAT_ADRESSEINFOPROXY\n 90\n51\n");
  AcDbDatabase fromDxf(false, true);
  ASSERT_TRUE(vlt::host::readDxf(fromDxf, dxf).ok());
  EXPECT_FALSE(Info::instance(&fromDxf).adressesValid());
  std::string again;
  ASSERT_TRUE(vlt::host::writeDxf(fromDxf, again).ok());
  // The producer's name still follows version 51, so the record's contents were kept along with
  // its number.
  EXPECT_NE(again.find("VLT_CROLMAT_ADRESSEINFOPROXY\n 90\n51\n300\nZQXMARKER\n"), std::string::npos);
}

}  // namespace
}  // namespace vlt::carpet::test
