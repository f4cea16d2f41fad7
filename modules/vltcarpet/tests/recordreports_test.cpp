// What the readers of the settings entry and of the carpet area answer: the
// records whole, cut at every length or DXF group, a newer version and the
// older versions whole. The statuses, the assertions raised and, for a
// whole record, the values read are compared with those kept in
// data/recordreports.txt. VLT_WRITE_RECORD_REPORTS=1 writes the file anew.
#include "carpetparts.h"
#include "fixture.h"
#include "oldarearecord.h"
#include "reportrows.h"
#include "settingsrecords.h"

#include "core/textcodec.h"
#include "vltcarpet/area.h"
#include "vltcarpet/propdictproxy.h"
#include "vltcarpet/reinforcement.h"
#include "vltcarpet/steelbar.h"
#include "vltmodulekit/testing/keptfile.h"
#include "vltmodulekit/testing/recordreports.h"
#include "vlt_testpath.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace vlt::carpet::test::recordreports_test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;
using vlt::kit::testing::raisedText;

std::string utf8(const std::wstring& s) { return vlt::host::wideToUtf8(s); }

// Gives one indented line per filed item, in filing order. A whole record shows this text as it is
// and a cut one only its digest, so renaming or reordering an item changes both kinds of rows.
std::string settingsValues(const VLT_CROLMAT_Properties& s) {
  std::string out;
  for (const auto& item : s.filedItems()) out += "\n  " + utf8(item.name) + ": " + utf8(item.value);
  return out;
}

// An area whose members the rows show.
struct OpenArea : VLT_CROLMAT_Area {
  using VLT_CROLMAT_Area::VLT_CROLMAT_Area;
  using VLT_CROLMAT_Area::m_bLegacySubAreas;
  using VLT_CROLMAT_Area::m_dBasicDistUpperXsi;
  using VLT_CROLMAT_Area::m_lstOfAreas;
  using VLT_CROLMAT_Area::m_lstOfHoles;
  using VLT_CROLMAT_Area::m_vecOfBoundary;
};

// Writes the number of points and then x,y/bulge/staggering length for each. The points (0,0) with
// bulge 0 and length 0.8, and (10,0) with bulge 0.5 and length 0, give "2 [ 0,0/0/0.8 10,0/0.5/0
// ]". An empty list gives "0 [ ]".
std::string pointsText(const std::vector<VLT_CROLMAT_Area::ControlPoint>& points) {
  std::ostringstream out;
  out << points.size() << " [";
  for (const auto& p : points) out << " " << p.m_pt.x << "," << p.m_pt.y << "/" << p.m_dBulge << "/" << p.m_dStaggeringLength;
  out << " ]";
  return out.str();
}

// This text is compared with the kept file, directly or through its digest, so any change of
// wording or order calls for writing that file anew. Numbers go through the stream's default
// format of six significant digits; smaller differences do not show.
std::string areaValues(const OpenArea& a) {
  std::ostringstream out;
  out << "\n  " << utf8(a.summary()) << "\n  boundary " << pointsText(a.m_vecOfBoundary);
  for (const auto& sub : a.m_lstOfAreas) {
    out << "\n  sub-area type " << sub.m_eType << " user " << sub.m_ulUserData << " erf " << sub.m_dErfAsUpperXsi << " "
        << sub.m_dErfAsLowerEta << " add " << sub.m_dAddParam1 << " " << sub.m_dAddParam2 << " upper "
        << sub.m_bUpperLayer << " xsi " << sub.m_bXsiDirection << " points " << pointsText(sub.m_vecOfPoints);
  }
  for (const auto& hole : a.m_lstOfHoles) out << "\n  hole " << pointsText(hole);
  // Object ids appear only as "null" or "set". Their values say nothing about the reader and would
  // tie the kept rows to one database.
  out << "\n  spec " << (a.areaSpecId().isNull() ? "null" : "set") << " base "
      << (a.getBaseAreaObject().isNull() ? "null" : "set") << " own FE " << a.useOwnFEArea() << " laying "
      << a.m_dBasicDistUpperXsi << " legacy " << a.m_bLegacySubAreas;
  return out.str();
}

// What a cut record left: the lists' sizes and a digest of the rest.
std::string areaBrief(const OpenArea& a) {
  std::ostringstream out;
  out << " boundary " << a.m_vecOfBoundary.size() << " sub-areas " << a.m_lstOfAreas.size();
  // The point count of the last sub-area shows how far the reader got when the cut fell inside a
  // sub-area; the digest alone would only say that something differs.
  if (!a.m_lstOfAreas.empty()) out << " (last " << a.m_lstOfAreas.back().m_vecOfPoints.size() << " points)";
  out << " holes " << a.m_lstOfHoles.size() << digestOf(areaValues(a));
  return out.str();
}

// Prints the layer's own values and then one short mark per contained bar. It is used for complete
// records and, through a digest, for cut ones.
std::string layerValues(const VLT_CROLMAT_Reinforcement& layer) {
  std::ostringstream out;
  out << "\n  distance " << layer.barDistance() << " diameter " << layer.barDiameter() << " area " << layer.erfAs()
      << " entries " << layer.numberOfBarsContained() << " bars";
  for (const auto& bar : layer.containedBars()) {
    // An entry may hold no bar. It is printed as " none" rather than skipped, so the marks still
    // line up with the entries.
    if (bar.get() == nullptr) {
      out << " none";
      continue;
    }
    // A segmented bar of diameter 12 starts with " 12s@". The owner is compared with the layer
    // that was just read, so a bar still pointing elsewhere adds "(other owner)" to the row.
    out << " " << bar->diameter() << (bar->isSegmented() ? "s" : "") << "@" << bar->descriptor()
        << (bar->owner() == &layer ? "" : "(other owner)");
  }
  return out.str();
}

// Each of the three row builders returns text only; the single test joins them and compares the
// whole at once. The readers report failures as part of the rows instead of asserting on them.
class CarpetRecordReportsTest : public CarpetTest {
 protected:
  // The manual layer's rows: five bars, two of them erased, each in a
  // realised bar of its own; the record read with its version and as one
  // of version 29 (no bar types), and one version 29 wrote.
  std::string layerRows() {
    // Declared first because the source layer and the layers read below all point to this carpet,
    // so it has to outlive them.
    TestCarpet t;
    VLT_CROLMAT_ManualReinforcement source;
    source.setCarpet(&t.carpet());
    std::vector<VLT_CROLMAT_Steelbar*> bars;
    // The diameters run from 10 to 14, which lets each bar be recognised in the printed rows. The
    // pointers are collected before the erasing that follows, so indices 1 and 3 mean the bars of
    // diameter 11 and 13.
    for (int i = 0; i < 5; ++i)
      bars.push_back(t.addBar(source, AcGePoint2d(0, i), AcGePoint2d(4, i), 10.0 + i, -1, i == 2));
    source.eraseBar(bars[1]);
    source.eraseBar(bars[3]);
    // Builds the rows for one record. The version is passed in separately because the layer's
    // readers take it as an argument, so the same bytes can be read under another version.
    auto rows = [&](const std::string& name, const BinaryDwgFiler& record, const std::vector<DxfItem>& items,
                    int version, bool cuts) {
      auto read = [&](std::vector<std::uint8_t> bytes, bool whole) {
        // The references are taken from the complete record even when the bytes are cut, so a cut
        // changes the data alone and not the list of ids.
        BinaryDwgFiler in(std::move(bytes), record.references());
        VLT_CROLMAT_ManualReinforcement got;
        got.setCarpet(&t.carpet());
        // Must exist before the read starts, since it collects the assertions raised while it
        // lives. What it caught stands in the row between the status and the values.
        vlt::smartassert::testing::AssertRecorder raised;
        const Acad::ErrorStatus es = got.dwgInFields(&in, version);
        return std::to_string(static_cast<int>(es)) + raisedText(raised) +
               (whole ? layerValues(got) : digestOf(layerValues(got)));
      };
      // The DXF twin of the reader above. It has the same answer format, so the rows of the two
      // forms can be compared by eye.
      auto readDxf = [&](const std::vector<DxfItem>& groups, bool whole) {
        MemoryDxfFiler in;
        in.setItems(groups);
        VLT_CROLMAT_ManualReinforcement got;
        got.setCarpet(&t.carpet());
        vlt::smartassert::testing::AssertRecorder raised;
        const Acad::ErrorStatus es = got.dxfInFields(&in, version);
        return std::to_string(static_cast<int>(es)) + raisedText(raised) +
               (whole ? layerValues(got) : digestOf(layerValues(got)));
      };
      // Lives until the rows are built and so keeps message boxes away during every read, the cut
      // ones included.
      const vlt::kit::testing::MessageBoxesOff quiet;
      if (!cuts) {
        return "== " + name + "\nwhole: " + read(record.data(), true) + "\nDXF whole: " + readDxf(items, true) +
               "\n";
      }
      // The stored reader refers to the record and the carpet by reference, so this object may be
      // used only within the call that fills it.
      vlt::kit::testing::KeptRecord kept;
      kept.name = name;
      kept.bytes = record.data();
      kept.read = read;
      return vlt::kit::testing::reportsOf(kept) + dxfRows(name, items, readDxf);
    };
    std::string all = rows("manual layer of version 50", dwgOfPart(source), dxfOfPart(source), 50, true);
    // The bytes are those of version 50, but the reader follows the layout of version 29. The row
    // records how it answers to such a mismatch; cutting the record further would add little.
    all += rows("manual layer of version 50 read as 29", dwgOfPart(source), dxfOfPart(source), 29, false);
    BinaryDwgFiler out;
    for (double v : {0.15, 10.0, 5.0}) out.writeDouble(v);
    // The count must match the loop below. The record is put together by hand: three reals, the
    // count, and for each bar two points, a real, a number and four flags.
    out.writeInt32(2);
    for (int i = 0; i < 2; ++i) {
      out.writePoint2d(AcGePoint2d(0, i));
      out.writePoint2d(AcGePoint2d(5, i));
      out.writeDouble(10.0);
      out.writeUInt32(i == 0 ? 0 : 9);  // the second names no realised bar
      for (int f = 0; f < 4; ++f) out.writeBoolean(false);
    }
    // Only the binary form is built for version 29, so the list of DXF groups passed here is
    // empty.
    all += rows("manual layer of version 29", BinaryDwgFiler(out.data(), out.references()), {}, 29, true);
    return all;
  }

  // The entry's rows: its record as written (binary and DXF) and the
  // settings records of older versions whole.
  std::string settingsRows() {
    // Stays alive for the whole function, because reading and asking the settings may consult the
    // application, and the rows must not depend on which call comes first.
    FakeApplication app;
    app.diameters = {8, 10};
    app.doubles[L"JOINDISTANCE/SameDiameter"] = 0.45;
    app.doubles[L"MACHINE_PARAMETERS/MaxBarLen"] = 12.0;
    app.strings[L"LAYERS/Label"] = L"LABELS";
    app.strings[L"LAYERS/Area"] = L"AREAS";
    app.strings[L"DISPLAY/NameAddUpperEta"] = L"oE";
    app.strings[L"TEXTS/XSIName"] = L"x";
    app.ints[L"DISPLAY/NameFormat"] = 3;
    app.ints[L"COLORS/UsePerDiameter"] = 1;
    VLT_CROLMAT_Properties& source = settings();
    source.standard();
    source.lastUsedElementName(L"Slab 1");
    source.barColorForDiameter(10);
    // The entry's binary record: its base part, then the settings' record.
    VLT_CROLMAT_PropDictProxy entry;
    BinaryDwgFiler base;
    // The qualified call bypasses the entry's own override and writes the base part alone. These
    // bytes are put before every settings record below, the older ones included.
    entry.AcDbObject::dwgOutFields(&base);
    const std::vector<std::uint8_t> head = base.data();
    std::vector<std::uint8_t> bytes = head;
    const BinaryDwgFiler settingsRecord = dwgRecordOf(source);
    bytes.insert(bytes.end(), settingsRecord.data().begin(), settingsRecord.data().end());
    const BinaryDwgFiler record(bytes, settingsRecord.references());
    auto read = [&](std::vector<std::uint8_t> bytes, bool whole) {
      BinaryDwgFiler in(std::move(bytes), record.references());
      VLT_CROLMAT_PropDictProxy got;
      vlt::smartassert::testing::AssertRecorder raised;
      // Clears the boxes of the previous read, so those listed in the answer belong to this one.
      vlt::host::resetDialogs();
      const Acad::ErrorStatus es = got.dwgInFields(&in);
      std::string answer = std::to_string(static_cast<int>(es)) + raisedText(raised) + dialogsText();
      answer += whole ? settingsValues(got.settings()) : digestOf(settingsValues(got.settings()));
      return answer;
    };
    vlt::kit::testing::KeptRecord kept;
    kept.name = "VLT_CROLMAT_PropDictProxy";
    kept.bytes = record.data();
    kept.read = read;
    // The byte offset of the version: the base part plus the twelve items before it. A wrong
    // offset would overwrite some other item when the newer version is put in.
    kept.versionAt = head.size() + headItemsBytes(source);
    // The version is a 32-bit integer with its lowest byte first, so 50 is the bytes 50, 0, 0, 0,
    // and 51 differs in the first byte only.
    kept.version = {50, 0, 0, 0};
    kept.newer = {51, 0, 0, 0};
    std::string all = vlt::kit::testing::reportsOf(kept);

    MemoryDxfFiler dxf;
    EXPECT_EQ(entry.dxfOutFields(&dxf), Acad::eOk);
    std::vector<DxfItem> items = dxf.items();
    std::size_t marker = items.size();
    for (std::size_t i = 0; i < items.size(); ++i) {
      // Group code 100 marks the start of a class's data in DXF. There is no break, so the last
      // matching marker counts; the initial value, one past the end, means that none was found.
      if (items[i].code == 100 && items[i].text == L"VLT_CROLMAT_PROPDICTPROXY") marker = i;
    }
    EXPECT_LT(marker, items.size());
    // The marker itself belongs to the head, hence the + 1. The settings groups follow directly
    // after it.
    const std::vector<DxfItem> dxfHead(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(marker + 1));
    std::vector<DxfItem> written = dxfHead;
    for (const DxfItem& item : dxfRecordOf(source)) written.push_back(item);
    auto readDxf = [](const std::vector<DxfItem>& groups, bool whole) {
      vlt::host::resetDialogs();
      std::string answer = vlt::kit::testing::dxfAnswerOf<VLT_CROLMAT_PropDictProxy>(
          nullptr, groups, true, false, [whole](VLT_CROLMAT_PropDictProxy& o) {
            return whole ? settingsValues(o.settings()) : digestOf(settingsValues(o.settings()));
          });
      return answer + dialogsText();
    };
    all += dxfRows("VLT_CROLMAT_PropDictProxy", written, readDxf);
    std::vector<DxfItem> newer = written;
    // Item 1 stands at marker + 1, so item 13, the version, is at marker + 13. Group code 90 holds
    // a 32-bit integer.
    newer[marker + 13] = DxfItem::makeInteger(90, 51);
    all += "newer version: " + readDxf(newer, false) + "\n";

    // The low versions are covered without a gap, the later ones in clusters that show the values
    // just before and after a change. Each is read whole from bytes and from groups behind the
    // same head.
    for (int version : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 25, 26, 27, 34, 35, 36, 37, 38, 50}) {
      const Record older = recordOfVersion(version);
      std::vector<std::uint8_t> bytes = head;
      const BinaryDwgFiler items = dwgOf(older);
      bytes.insert(bytes.end(), items.data().begin(), items.data().end());
      all += "== settings of version " + std::to_string(version) + "\nwhole: " + read(bytes, true) + "\n";
      std::vector<DxfItem> groups = dxfHead;
      for (const DxfItem& item : dxfOf(older)) groups.push_back(item);
      all += "DXF whole: " + readDxf(groups, true) + "\n";
    }
    return all;
  }

  // The area's rows: its record as written and those of older versions,
  // each read with the version it was written for.
  std::string areaRows() {
    std::string all;
    const OpenArea source = filledArea();
    all += areaCase("area of version 50", dwgOfPart(source), dxfOfPart(source), 50, true);
    // Thirteen versions with three kinds of sub-area give 39 records, each written in both forms
    // and read with the version it was written for.
    for (int version : {1, 2, 3, 5, 8, 9, 11, 13, 15, 17, 18, 24, 50}) {
      for (const OldRecord::Sub& sub : {OldRecord::Sub{}, OldRecord::Sub{true, false, 2}, OldRecord::Sub{false, true, 3}}) {
        BinaryDwgFiler out;
        dwgWriter(out).write(version, sub, db().layerZero(), db().linetypeTableId());
        MemoryDxfFiler dxf(AcDb::kFileFiler, &db());
        dxfWriter(dxf).write(version, sub, db().layerZero(), db().linetypeTableId());
        // The flags print as 1 or 0 side by side. With createdByFE set, usesErfAs clear and type
        // 2, version 8 is named "old area of version 8 flags 10 type 2".
        const std::string name = "old area of version " + std::to_string(version) + " flags " +
                                 std::to_string(sub.createdByFE) + std::to_string(sub.usesErfAs) + " type " +
                                 std::to_string(sub.type);
        // Cutting a record at every length adds many rows, so only two of the older versions get
        // it, besides the current area record above.
        const bool cuts = version == 8 || version == 17;
        all += areaCase(name, BinaryDwgFiler(out.data(), out.references()), dxf.items(), version, cuts);
      }
    }
    return all;
  }

 private:
  // The bytes the twelve items before the version take in binary.
  static std::size_t headItemsBytes(const VLT_CROLMAT_Properties& s) {
    const auto filed = s.filedItems();
    Record items;
    for (std::size_t i = 0; i < 12 && i < filed.size(); ++i) {
      // The items at these indices are reals, which take the same number of bytes whatever their
      // value, so 0.0 will do. A text's size depends on its length, so the others need the value
      // actually filed.
      const bool isReal = i == 0 || i == 1 || i == 4 || i == 5 || i == 10;
      items.push_back(isReal ? real(0.0) : text(filed[i].value));
    }
    // The size is measured by writing the items, which keeps it right if the filer's encoding of a
    // text changes.
    return dwgOf(items).data().size();
  }

  // A box of type 16 gives " {dialog 16}", and no box gives an empty text. A warning therefore
  // becomes part of the kept answer.
  static std::string dialogsText() {
    std::string out;
    for (const auto& d : vlt::host::dialogRecords()) out += " {dialog " + std::to_string(d.type) + "}";
    return out;
  }

  OpenArea filledArea() {
    OpenArea a(L"C30/37", db().layerZero());
    a.setStartingEdge(AcGeLine2d(AcGePoint2d(0, 0), AcGeVector2d(1, 0)));
    a.m_vecOfBoundary = {{AcGePoint2d(0, 0), 0.0, 0.8}, {AcGePoint2d(10, 0), 0.5, 0.0}, {AcGePoint2d(10, 8), 0.0, 0.0}};
    // The three sub-areas differ only in their type, so a difference between their rows can come
    // only from how the type is handled.
    for (auto type : {VLT_CROLMAT_Area::kErfAs, VLT_CROLMAT_Area::kTypeB, VLT_CROLMAT_Area::kInbetween}) {
      VLT_CROLMAT_Area::ReinforcementArea sub;
      sub.m_eType = type;
      sub.m_ulUserData = 7;
      sub.m_dAddParam1 = 2.5;
      sub.m_vecOfPoints = {{AcGePoint2d(1, 1), 0.0, 0.25}, {AcGePoint2d(2, 1), 0.5, 0.0}};
      a.m_lstOfAreas.push_back(sub);
    }
    a.m_lstOfHoles.push_back({{AcGePoint2d(4, 4), 0.0, 0.0}, {AcGePoint2d(5, 4), 1.0, 0.0}});
    // Any id that is not null serves here, since the rows show only whether the base object is
    // set.
    a.setBaseAreaObject(db().linetypeTableId());
    return a;
  }

  // Pairs the two printers: the full values for a record read whole and the brief form for a cut
  // one.
  std::string areaCase(const std::string& name, const BinaryDwgFiler& record, const std::vector<DxfItem>& items,
                       int version, bool cuts) {
    return partRows<OpenArea>(name, record, items, version, cuts, &db(), areaValues, areaBrief);
  }
};

TEST_F(CarpetRecordReportsTest, ReadersAnswerAsKept) {
  // The order of the three parts is the order of the kept file. Swapping them would make the
  // comparison fail although no reader changed.
  std::string all = settingsRows();
  all += areaRows();
  all += layerRows();
  vlt::kit::testing::expectAsKept(std::string(VLT_CARPET_TEST_DATA) + "/recordreports.txt", all,
                                  "VLT_WRITE_RECORD_REPORTS");
}

}  // namespace
}  // namespace vlt::carpet::test::recordreports_test
