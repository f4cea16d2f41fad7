// What the readers of the position list and of the position label answer:
// their records as written and as older versions wrote them, whole and cut
// at every length or DXF group, and counts beyond the data. The statuses,
// the assertions raised and the values read are compared with those kept in
// data/realisationreports.txt. VLT_WRITE_RECORD_REPORTS=1 writes the file
// anew.
#include "carpetparts.h"
#include "fixture.h"
#include "reportrows.h"

#include "core/textcodec.h"
#include "db/gedwgio.h"
#include "vltcarpet/positionlabel.h"
#include "vltcarpet/positionmanagement.h"
#include "vltmodulekit/testing/keptfile.h"
#include "vltmodulekit/testing/recordreports.h"
#include "vlt_testpath.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace vlt::carpet::test::realisationreports_test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;
using PM = VLT_CROLMAT_PositionManagement;
using Label = VLT_CROLMAT_PositionLabel;

// Prints the pairs in the order of the set, by descriptor and then by sub-descriptor, so equal
// sets give equal text however they were filled. {2,1} and {4,3} give " 2/1 4/3"; an empty set
// gives nothing.
std::string barsText(const std::set<std::pair<std::uint32_t, std::uint32_t>>& bars) {
  std::ostringstream out;
  for (const auto& [descriptor, sub] : bars) out << " " << descriptor << "/" << sub;
  return out.str();
}

// Prints the key of each entry beside the number stored in it, so a reader that files a position
// under a number other than its own shows up in the kept text.
std::string positionsValues(const PM& pm) {
  std::ostringstream out;
  for (const auto& [number, p] : pm.positions()) {
    out << "\n  " << number << ": " << p.m_nNumber << " d " << p.m_dDiameter << " l " << p.m_dLength << " '"
        << vlt::host::wideToUtf8(p.m_strBLabel.GetString()) << "' bars" << barsText(p.m_setOfBars);
  }
  return out.str();
}

std::string labelValues(const Label& l) {
  std::ostringstream out;
  out << "\n  at " << l.insertPoint().x << "," << l.insertPoint().y << " anchor " << l.anchorPoint().x << ","
      << l.anchorPoint().y << " " << l.hasAnchor() << " position " << l.position() << " distance "
      << l.getDistance() << " bars" << barsText(l.bars());
  return out.str();
}

// Hands the same value text to the shared partRows twice, once as it is and once through digestOf.
// The qualified call is needed because this template hides the shared one of the same name.
template <class Part>
std::string partRows(const std::string& name, const BinaryDwgFiler& record, const std::vector<DxfItem>& items,
                     int version, bool cuts, std::string (*values)(const Part&)) {
  return vlt::carpet::test::partRows<Part>(name, record, items, version, cuts, nullptr, values,
                                           [values](const Part& p) { return digestOf(values(p)); });
}

class RealisationRecordReportsTest : public CarpetTest {
 protected:
  // A list of positions as a writer of `version` filed it, binary and DXF;
  // `count` in place of the number of positions when set.
  struct OldPositions {
    // A count of -1 stands for "not set": writePositions then takes the number of positions in the
    // list.
    OldPositions(int v, std::int64_t c = -1) : version(v), count(c) {}
    int version;
    std::int64_t count;
    BinaryDwgFiler dwg;
    MemoryDxfFiler dxf{AcDb::kFileFiler, nullptr};
  };
  // Mirrors the record layout by hand, since the part's own writer yields just the current form.
  // The version limits below decide the fields: 27 has neither sub-descriptors nor strings, 28 to
  // 31 add both strings, 32 to 49 hold everything, and 50 drops the second string again.
  void writePositions(const PM& pm, OldPositions& o) {
    // A negative count cannot go into the unsigned binary field, so the binary record then keeps
    // the true number.
    const auto n = o.count >= 0 ? o.count : static_cast<std::int64_t>(pm.positions().size());
    o.dwg.writeUInt32(static_cast<Adesk::UInt32>(n));
    // Only counts below -1 reach DXF as negative numbers: -2 is written as -2, while -1 falls back
    // to the true number held in n.
    o.dxf.writeInt32(90, static_cast<Adesk::Int32>(o.count < -1 ? o.count : n));
    for (const auto& [number, p] : pm.positions()) {
      o.dwg.writeInt32(p.m_nNumber);
      o.dwg.writeDouble(p.m_dDiameter);
      o.dwg.writeDouble(p.m_dLength);
      o.dwg.writeUInt32(static_cast<Adesk::UInt32>(p.m_setOfBars.size()));
      o.dxf.writeInt32(90, p.m_nNumber);
      o.dxf.writeDouble(140, p.m_dDiameter);
      o.dxf.writeDouble(140, p.m_dLength);
      o.dxf.writeUInt32(90, static_cast<Adesk::UInt32>(p.m_setOfBars.size()));
      for (const auto& [descriptor, segment] : p.m_setOfBars) {
        o.dwg.writeUInt32(descriptor);
        o.dxf.writeUInt32(90, descriptor);
        // Up to version 31 a bar is its descriptor alone. Binary and DXF must leave the
        // sub-descriptor out together, or the two forms would no longer describe the same record.
        if (o.version > 31) {
          o.dwg.writeUInt32(segment);
          o.dxf.writeUInt32(90, segment);
        }
      }
      if (o.version > 27) {
        o.dwg.writeString(L"label");
        o.dxf.writeString(300, L"label");
      }
      // This string was filed by versions 28 to 49 only. The reader has to step over it, otherwise
      // the next position would start in the middle of this one.
      if (o.version >= 28 && o.version <= 49) {
        o.dwg.writeString(L"dropped");
        o.dxf.writeString(300, L"dropped");
      }
    }
  }

  // Builds one list of positions and files it in every form to be read. The order of the calls is
  // the order of the rows in the kept file, so a new case changes that file.
  std::string positionRows() {
    TestCarpet t;
    PM& pm = t.carpet().getPositionManagement();
    pm.addPosition(12, 3.0, 40000, 0);
    // This call and the next differ only in the last argument, which gives number 10 two bars of
    // the same descriptor 5.
    pm.addPosition(10, 1.5, 5, 2);
    pm.addPosition(10, 1.5, 5, 3);
    pm.addPosition(8, 0.75, 9, 1);
    std::string all = partRows<PM>("positions of version 50", dwgOfPart(pm), dxfOfPart(pm), 50, true, positionsValues);
    // The versions lie on both sides of the limits in writePositions: 27 and 28 for the strings,
    // 31 and 32 for the sub-descriptors, and 49 as the last with the dropped string.
    for (int version : {27, 28, 31, 32, 49}) {
      OldPositions o(version);
      writePositions(pm, o);
      all += partRows<PM>("positions of version " + std::to_string(version),
                          BinaryDwgFiler(o.dwg.data(), o.dwg.references()), o.dxf.items(), version, version == 31,
                          positionsValues);
    }
    // Counts beyond the data, and a negative one in DXF.
    for (std::int64_t count : {5, 1000000, 0x7FFFFFFF, -2}) {
      OldPositions o(50, count);
      writePositions(pm, o);
      all += partRows<PM>("positions of version 50 counting " + std::to_string(count),
                          BinaryDwgFiler(o.dwg.data(), o.dwg.references()), o.dxf.items(), 50, false,
                          positionsValues);
    }
    return all;
  }

  // Reads the label in three ways: the current record, the same record taken for version 31, and a
  // record laid out as version 31 had it.
  std::string labelRows() {
    Label source(AcGePoint2d(1, 2), 5);
    source.insertPoint(AcGePoint2d(1, 2), AcGePoint2d(3, 4));
    // The third pair has sub-descriptor 0, a written value like the others, so the current record
    // holds three full pairs.
    source.bars() = {{2, 1}, {4, 3}, {7, 0}};
    std::string all = partRows<Label>("label of version 50", dwgOfPart(source), dxfOfPart(source), 50, true,
                                      labelValues);
    // The record read as one of version 31 (no sub-descriptors), and as
    // version 31 wrote it.
    all += partRows<Label>("label of version 50 read as 31", dwgOfPart(source), dxfOfPart(source), 31, false,
                           labelValues);
    // The binary record is put together by hand: two points, the anchor flag, position 5, the
    // count, bare descriptors and the distance.
    BinaryDwgFiler out;
    AcGeDwgIO::outFields(&out, AcGePoint2d(1, 2));
    AcGeDwgIO::outFields(&out, AcGePoint2d(3, 4));
    out.writeBool(true);
    out.writeInt32(5);
    out.writeUInt32(3);
    // Descriptors out of order and one of them twice: three are counted, but only 6 and 8 are
    // distinct. The DXF items below keep the descriptors 2, 4 and 7 of the source, so the two
    // forms differ in their bars.
    for (std::uint32_t d : {8, 6, 6}) out.writeUInt32(d);
    out.writeDouble(0.15);
    std::vector<DxfItem> items = dxfOfPart(source);
    std::vector<DxfItem> older;
    bool inPieces = false;
    int taken = 0;
    for (const DxfItem& item : items) {
      // The pieces' count follows the distance (40); each piece then holds
      // its descriptor only.
      if (inPieces && item.code == 90) {
        const int at = taken++;
        // Item 0 is the count; after it the odd items are descriptors and the even ones
        // sub-descriptors. From 3, 2, 1, 4, 3, 7, 0 this leaves 3, 2, 4, 7, and the count stays
        // right because it counts pairs.
        if (at > 0 && at % 2 == 0) continue;
      }
      // Set after the test above, so that any 90 ahead of the distance is copied unchanged and
      // does not upset the counting.
      if (item.code == 40) inPieces = true;
      older.push_back(item);
    }
    all += partRows<Label>("label of version 31", BinaryDwgFiler(out.data(), out.references()), older, 31, true,
                           labelValues);
    return all;
  }
};

TEST_F(RealisationRecordReportsTest, ReadersAnswerAsKept) {
  std::string all = positionRows();
  all += labelRows();
  vlt::kit::testing::expectAsKept(std::string(VLT_CARPET_TEST_DATA) + "/realisationreports.txt", all,
                                  "VLT_WRITE_RECORD_REPORTS");
}

}  // namespace
}  // namespace vlt::carpet::test::realisationreports_test
