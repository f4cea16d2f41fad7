// What the setup object's readers answer: its binary record whole, cut at
// every length and of a newer version, the records of every older version
// the same way, and records with other stored last indexes; its DXF record
// whole, cut at every group, newer, under another marker, without markers
// and without the part, with the older layout's groups by code and with
// groups of other kinds than their places hold. The statuses, the
// assertions raised (expression and values), the drawing's units after the
// read and, for a whole record, the values read are compared with those
// kept in objsetup_reports.txt. VLT_WRITE_RECORD_REPORTS=1 writes the file
// anew.
#include "db/memorydxffiler.h"
#include "setupfixture.h"
#include "vltmodulekit/testing/keptfile.h"
#include "vltmodulekit/testing/recordreports.h"
#include "vlt_testpath.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#ifndef VLTBASE_SOURCE_DIR
#error "VLTBASE_SOURCE_DIR names the module's folder"
#endif

namespace vlt::base::testing::objsetup_reports_test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;
using vlt::kit::testing::raisedText;

std::string text(const CString& s) { return "'" + vlt::host::wideToUtf8(s.GetString()) + "'"; }

std::string valuesOf(const VLT_CObjSetup& s) {
  std::ostringstream out;
  out << "\n  version " << s.getSetupObjDwgVersion() << " save proxy " << s.storedSaveProxy();
  out << "\n  entries:";
  for (int i = 0; i < VLT_CObjSetup::kEntries; ++i) {
    short c = 0;
    AcDb::LineWeight w{};
    double h = 0;
    CString d;
    s.getColor(i, c);
    s.getLineWeight(i, w);
    s.getTxtHeight(i, h);
    s.getDimStyle(i, d);
    out << " " << c << "/" << static_cast<int>(w) << "/" << h << "/" << text(d);
  }
  short sh = 0;
  double d = 0;
  long l = 0;
  CString t;
  AcGeVector3d v;
  s.getThp(d);
  out << "\n  thp " << d;
  s.getLayDefFile(t);
  out << " layers " << text(t);
  s.getMasstab(d);
  out << " scale " << d;
  s.getDaradavUersion(t);
  out << " written by " << text(t);
  s.getVportSecScale(sh);
  out << "\n  viewport scale " << sh;
  s.getDimRoundMode(sh);
  out << " rounding " << sh;
  s.getSmallMm(sh);
  out << " small mm " << sh;
  s.getScaleFacToMeter(d);
  out << " metre factor " << d;
  s.getSetupZDir(v);
  out << " z " << v.x << "," << v.y << "," << v.z;
  s.getSetupAng(d);
  out << " angle " << d;
  s.getByLayerOnly(l);
  out << "\n  by layer " << l;
  s.getDispCoorZval(l);
  out << " z values " << l;
  s.getLastPosition(t);
  out << " last position " << text(t);
  s.getUseAnnotativeMode(sh);
  out << " annotative " << sh;
  return out.str();
}

std::vector<std::uint8_t> int16Word(int value) {
  BinaryDwgFiler f;
  f.writeInt16(static_cast<Adesk::Int16>(value));
  return f.data();
}

class SetupReports : public SetupFixture {
 protected:
  // The answer's tail: the drawing's units, which readers of older records
  // set, after the read (they stand at feet before it).
  std::string units() const { return " units " + std::to_string(static_cast<int>(db->insunits())); }

  std::string binaryRows(const std::string& name, const BinaryDwgFiler& record, bool current) {
    BinaryDwgFiler base;
    VLT_CObjSetup blank;
    blank.AcDbObject::dwgOutFields(&base);
    const std::size_t versionAt = base.data().size();
    vlt::kit::testing::KeptRecord kept;
    kept.name = name;
    kept.bytes = record.data();
    kept.versionAt = versionAt;
    kept.version = std::vector<std::uint8_t>(kept.bytes.begin() + static_cast<std::ptrdiff_t>(versionAt),
                                             kept.bytes.begin() + static_cast<std::ptrdiff_t>(versionAt + 2));
    if (current) kept.newer = int16Word(VLT_CObjSetup::kCurrentVersion + 1);
    kept.read = [&](std::vector<std::uint8_t> bytes, bool whole) {
      EXPECT_EQ(db->setInsunits(AcDb::kUnitsFeet), Acad::eOk);
      BinaryDwgFiler in(std::move(bytes), record.references());
      VLT_CObjSetup got;
      vlt::smartassert::testing::AssertRecorder raised;
      const Acad::ErrorStatus es = got.dwgInFields(&in);
      std::string answer = std::to_string(static_cast<int>(es)) + raisedText(raised) + units();
      if (whole) answer += valuesOf(got);
      return answer;
    };
    return vlt::kit::testing::reportsOf(kept);
  }

  std::string dxfAnswer(const std::vector<DxfItem>& items, bool whole, bool withoutMarkers) {
    EXPECT_EQ(db->setInsunits(AcDb::kUnitsFeet), Acad::eOk);
    MemoryDxfFiler in(AcDb::kFileFiler, db.get());
    in.setItems(items);
    in.setWithoutSubclassMarkers(withoutMarkers);
    VLT_CObjSetup got;
    vlt::smartassert::testing::AssertRecorder raised;
    const Acad::ErrorStatus es = got.dxfInFields(&in);
    std::string answer = std::to_string(static_cast<int>(es)) + raisedText(raised) + units();
    if (whole) answer += valuesOf(got);
    return answer;
  }

  std::string dxfRows(const std::string& name, std::vector<DxfItem> items) {
    vlt::kit::testing::KeptDxfRecord kept;
    kept.name = name;
    kept.items = std::move(items);
    kept.marker = L"VLT_CObjSetup";
    kept.read = [&](const std::vector<DxfItem>& i, bool whole, bool withoutMarkers) {
      return dxfAnswer(i, whole, withoutMarkers);
    };
    return vlt::kit::testing::dxfReportsOf(kept);
  }

  static std::vector<DxfItem> dxfBase() {
    MemoryDxfFiler out;
    VLT_CObjSetup blank;
    blank.AcDbObject::dxfOutFields(&out);
    return out.items();
  }
};

TEST_F(SetupReports, ReadersAnswerAsKept) {
  std::string all;
  VLT_CObjSetup source;
  fillNonDefaults(source);
  BinaryDwgFiler current;
  ASSERT_EQ(source.dwgOutFields(&current), Acad::eOk);
  all += binaryRows("VLT_CObjSetup 100", current, true);
  for (int version : {50, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0})
    all += binaryRows("VLT_CObjSetup " + std::to_string(version), versionRecord(version), false);

  // Other stored last indexes: more entries than the object keeps, none,
  // and one beyond any data.
  for (int last : {8, -1, 32767}) {
    BinaryDwgFiler out;
    VLT_CObjSetup blank;
    blank.AcDbObject::dwgOutFields(&out);
    out.writeInt16(100);
    out.writeInt16(static_cast<Adesk::Int16>(last));
    const int n = last < 0 ? 0 : last > 8 ? 1 : last + 1;
    for (int i = 0; i < n; ++i) out.writeInt16(static_cast<Adesk::Int16>(60 + i));
    out.writeDouble(0.75);
    out.writeString(L"wide.ldf");
    out.writeDouble(40.0);
    out.writeString(L"v");
    for (int i = 0; i < n; ++i) out.writeInt16(static_cast<Adesk::Int16>(i < 7 ? kOldWeights[i] : 30));
    out.writeInt16(0);
    out.writeInt16(2);
    char byte = 'q';
    out.writeBChunk(ads_binary{1, &byte});
    out.writeInt32(VLT_CObjSetup::ms_rEvezOdade);
    out.writeInt16(0);
    out.writeDouble(1.0);
    out.writeVector3d(AcGeVector3d(0, 1, 0));
    out.writeDouble(0.5);
    out.writeInt32(1);
    out.writeInt32(1);
    out.writeInt32(0);
    out.writeString(L"POS8");
    for (int i = 0; i < n; ++i) out.writeDouble(1.0 + i);
    for (int i = 0; i < n; ++i) out.writeString(L"S");
    out.writeInt16(1);
    all += binaryRows("VLT_CObjSetup 100 with last index " + std::to_string(last),
                      BinaryDwgFiler(out.data(), out.references()), false);
  }

  MemoryDxfFiler dxf;
  ASSERT_EQ(source.dxfOutFields(&dxf), Acad::eOk);
  all += dxfRows("VLT_CObjSetup 100", dxf.items());
  MemoryDxfFiler older;
  older.setDwgVersion(AcDb::kDHL_1014, AcDb::kMReleaseCurrent);
  ASSERT_EQ(source.dxfOutFields(&older), Acad::eOk);
  all += dxfRows("VLT_CObjSetup 100 for an older drawing", older.items());

  // Records below the current version hold one more group after the
  // version text.
  const std::size_t own = dxfBase().size();
  for (int version : {50, 10}) {
    std::vector<DxfItem> items = dxf.items();
    items[own + 1] = DxfItem::makeInteger(70, version);
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(own + 3 + 7 + 4), DxfItem::makeInteger(70, 99));
    all += dxfRows("VLT_CObjSetup " + std::to_string(version), items);
  }

  // The older layout: groups by code, in any order.
  std::vector<DxfItem> old = dxfBase();
  old.push_back(DxfItem::makeText(100, L"VLT_CObjSetup"));
  old.push_back(DxfItem::makeInteger(70, 5));
  for (int i = 0; i < 5; ++i) old.push_back(DxfItem::makeInteger(71 + i, 30 + i));
  old.push_back(DxfItem::makeInteger(92, 13));
  old.push_back(DxfItem::makeInteger(374, 50));
  old.push_back(DxfItem::makeText(1, L"old.ldf"));
  old.push_back(DxfItem::makeText(3, L"POS3"));
  old.push_back(DxfItem::makeReal(41, 20.0));
  old.push_back(DxfItem::makeReal(42, 1000.0));
  old.push_back(DxfItem::makeInteger(95, 1));
  old.push_back(DxfItem::makeInteger(999, 4));
  old.push_back(DxfItem::makeReal(210, 0.0));
  old.push_back(DxfItem::makeReal(220, 1.0));
  old.push_back(DxfItem::makeReal(230, 0.0));
  all += dxfRows("VLT_CObjSetup 5 (groups by code)", old);

  // Groups of other kinds than their places hold: each value taken as its
  // place's kind.
  std::vector<DxfItem> odd = dxf.items();
  for (std::size_t i = own + 1; i < odd.size(); ++i) {
    if (i == own + 1 || i == own + 2) continue;  // the version and the last index
    switch (i % 3) {
      case 0: odd[i] = DxfItem::makeReal(40, 2.75 + static_cast<double>(i)); break;
      case 1: odd[i] = DxfItem::makeText(1, L"t" + std::to_wstring(i)); break;
      default: odd[i] = DxfItem::makeInteger(90, static_cast<int>(i)); break;
    }
  }
  all += dxfRows("VLT_CObjSetup 100 with groups of other kinds", odd);

  vlt::kit::testing::expectAsKept(std::string(VLTBASE_SOURCE_DIR) + "/tests/setup/objsetup_reports.txt", all,
               "VLT_WRITE_RECORD_REPORTS");
}

}  // namespace
}  // namespace vlt::base::testing::objsetup_reports_test
