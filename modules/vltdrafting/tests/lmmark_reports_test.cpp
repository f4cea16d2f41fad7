// What the level mark's readers answer and report: the record of the
// current version whole and cut at every length (binary) or after every
// group (DXF), a newer version, another subclass marker, the older binary
// versions whole and the DXF record of a writer before the 2000 format.
// Statuses, assertions raised and, for whole records, the values read are
// compared with those kept in data/lmmarkreports.txt.
// VLT_WRITE_RECORD_REPORTS=1 writes the file anew.
#include "core/textcodec.h"
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "fixture.h"
#include "vlt_assert/recorder.h"
#include "vltmodulekit/testing/keptfile.h"
#include "vltmodulekit/testing/recordreports.h"
#include "vlt_testpath.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace vlt::drafting::test::lmmark_reports {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;
using vlt::kit::testing::raisedText;

// Builds one text report of how a level mark reads stored records and compares it with the kept
// file. A filled mark is written through the binary and DXF filers, and hand-built records cover
// the older binary versions. The row builders hand each record and a reading callback to the kit,
// which calls back with the bytes or groups to try. Each read uses a fresh mark and yields the
// status, the assertions and the values, in full or as a digest. A second test checks directly
// that a cut binary record leaves the later fields alone.
std::string utf8(const CString& s) { return vlt::host::wideToUtf8(std::wstring(s.GetString())); }

// A short digest of what a cut record left (FNV-1a of the values' text).
std::string markDigest(const std::string& values) {
  // The arithmetic stays in 32 bits and wraps on overflow, as FNV-1a needs; a wider type would
  // change the digests in the kept file.
  std::uint32_t h = 2166136261u;
  // Each byte is xored in before the multiplication. The unsigned type keeps UTF-8 bytes above 127
  // from being sign-extended, which would change the hash.
  for (unsigned char c : values) h = (h ^ c) * 16777619u;
  std::ostringstream out;
  out << " values #" << std::hex << h;
  return out.str();
}

std::string pointText(const AcGePoint3d& p) {
  std::ostringstream out;
  out << p.x << "," << p.y << "," << p.z;
  return out.str();
}

// The labels, their order and the line breaks are part of the kept text and also feed the digest,
// so a change here alters every row. Ids are reported only as null or set, which keeps the report
// free of id values.
std::string markValues(const VLT_CHoehenKote& m) {
  std::ostringstream out;
  const AcGeVector3d n = m.normal();
  out << "\n  normal " << n.x << "," << n.y << "," << n.z << " symbol " << pointText(m.symbolBasePoint()) << " ref "
      << pointText(m.refPoint()) << " text " << pointText(m.textBasePoint()) << " set " << m.textBasePointSet()
      << "\n  direction " << m.direction() << " kind " << m.kind() << " block '" << utf8(m.userDefinedBlock())
      << "' symbol block " << (m.symbolBlockId().isNull() ? "null" : "set") << " chain "
      << (m.getKotenKettenId().isNull() ? "null" : "set") << " style " << (m.dimStyle().isNull() ? "null" : "set")
      << "\n  scale " << m.massstab() << " height factor " << m.heightScaleFactor() << " prefix '"
      << utf8(m.prefixText()) << "' suffix '" << utf8(m.suffixText()) << "' show " << m.showHeight() << " line "
      << m.zeichneStrich() << "\n  extension " << m.showFirstExtensionSegment() << " first "
      << pointText(m.firstExtensionPoint()) << " " << m.firstExtensionPointSet() << " second "
      << pointText(m.secondExtensionPoint()) << " " << m.secondExtensionPointSet() << " viewport "
      << m.viewportScale() << "\n  absolute " << m.hoeheAbsolut() << " height " << m.hoehe() << " last "
      << m.lastChainHeight() << " annotative " << m.annotative() << " turn " << m.turnText() << " scales "
      << m.getAnnoScales().size() << " cloned";
  // A mark without cloned scales ends at the bare word "cloned"; the filled mark adds " 1:7 1:9"
  // if both names come back.
  for (const CString& name : m.clonedAnnoScales()) out << " " << utf8(name);
  return out.str();
}

// A mark with every field away from its default.
std::unique_ptr<VLT_CHoehenKote> reportedMark(AcDbObjectId style) {
  auto m = std::make_unique<VLT_CHoehenKote>();
  // With a length of 2 the report can tell a normal kept as given, 0,0,2, from one brought to unit
  // length, 0,0,1.
  m->normal(AcGeVector3d(0, 0, 2));
  m->symbolBasePoint(AcGePoint3d(1, 2, 0));
  m->refPoint(AcGePoint3d(3, 4, 0));
  m->textBasePoint(AcGePoint3d(1, 3, 0));
  m->direction(VLT_CHoehenKote::kOben);
  m->kind(VLT_CHoehenKote::kHalbhalb);
  m->userDefinedBlock(L"MYBLOCK");
  m->massstab(25.0);
  m->heightScaleFactor(1.5);
  m->dimStyle(style);
  m->prefixText(L"OK ");
  m->suffixText(L" m");
  // This flag and the next two are on in a fresh mark, so only false can show that a reader took
  // them from the record.
  m->showHeight(false);
  m->zeichneStrich(false);
  m->showFirstExtensionSegment(false);
  m->viewportScale(2.0);
  m->hoeheAbsolut(true, 12.75);
  m->annotative(true);
  m->turnText(true);
  m->recordClonedAnnoScales({L"1:7", L"1:9"});
  return m;
}

// The binary record of a stored version, its fields as the writer of that
// version put them.
BinaryDwgFiler olderRecord(int version, AcDbObjectId style) {
  BinaryDwgFiler f(AcDb::kUndoFiler, nullptr);
  VLT_CHoehenKote base;
  // The qualified call writes only the entity's part, which comes before the mark's own version
  // number.
  base.AcDbEntity::dwgOutFields(&f);
  f.writeInt32(version);
  f.writeVector3d(AcGeVector3d(0, 0, 1));
  f.writePoint3d(AcGePoint3d(1, 0, 0));
  f.writePoint3d(AcGePoint3d(1, 1, 0));
  f.writePoint3d(AcGePoint3d(1, 2, 0));
  f.writeBoolean(true);
  f.writeInt16(1);
  f.writeInt16(2);
  f.writeString(L"B");
  // From version 4 on, one more pointer stands before the one that every version has. Both are
  // null, so a reader that misses the extra one shifts everything behind it.
  if (version >= 4) f.writeHardPointerId(AcDbHardPointerId());
  f.writeHardPointerId(AcDbHardPointerId());
  f.writeDouble(20.0);
  // The version conditions add up. A version 5 record has this number, the extra pointer, the
  // extension block and the 6.5 below, but not the 4.0, the Boolean of version 7 or the two name
  // lists.
  if (version >= 2) f.writeDouble(3.0);
  f.writeHardPointerId(AcDbHardPointerId(style));
  f.writeString(L"P");
  f.writeString(L"S");
  f.writeBoolean(false);
  f.writeBoolean(true);
  if (version >= 5) {
    f.writeBoolean(false);
    f.writePoint3d(AcGePoint3d(9, 9, 0));
    f.writeBoolean(true);
    f.writePoint3d(AcGePoint3d(8, 8, 0));
    f.writeBoolean(true);
  }
  if (version >= 6) f.writeDouble(4.0);
  f.writeBoolean(true);
  f.writeDouble(2.5);
  if (version >= 3) f.writeDouble(6.5);
  if (version >= 7) f.writeBoolean(true);
  // Two lists, each a count followed by its names. The different names, 1:3 and 1:4, show in the
  // report which list a reader took for the cloned scales.
  if (version >= 8) {
    f.writeUInt32(1);
    f.writeString(L"1:3");
    f.writeUInt32(1);
    f.writeString(L"1:4");
  }
  const Adesk::Int32 turn = 1;
  // The flag goes out as the four raw bytes of an integer. The cast only satisfies the non-const
  // buffer pointer of ads_binary.
  f.writeBChunk(ads_binary{4, reinterpret_cast<char*>(const_cast<Adesk::Int32*>(&turn))});
  f.writeInt32(static_cast<Adesk::Int32>(VLT_CHoehenKote::ms_rEvezOdade));
  // A new filer over the written bytes and references, so that reading begins at the start of the
  // record.
  return BinaryDwgFiler(f.data(), f.references(), AcDb::kUndoFiler, nullptr);
}

// Goes through the same filer as the records, so the bytes match the form in which a record holds
// its version.
std::vector<std::uint8_t> int32Bytes(Adesk::Int32 value) {
  BinaryDwgFiler f;
  f.writeInt32(value);
  return f.data();
}

class LevelMarkReports : public DraftingTest {
 protected:
  // What a fresh mark answers for `bytes` (the references of `record`).
  std::string readDwg(const BinaryDwgFiler& record, std::vector<std::uint8_t> bytes, bool whole) {
    // The references are those of the whole record even when the bytes are cut, so the cut
    // shortens the data alone.
    BinaryDwgFiler in(std::move(bytes), record.references(), AcDb::kUndoFiler, nullptr);
    VLT_CHoehenKote got;
    // Set up after the mark is built, so that assertions from its construction stay out of the
    // report.
    vlt::smartassert::testing::AssertRecorder raised;
    const Acad::ErrorStatus es = got.dwgInFields(&in);
    return std::to_string(static_cast<int>(es)) + raisedText(raised) +
           (whole ? markValues(got) : markDigest(markValues(got)));
  }
  std::string readDxf(const std::vector<DxfItem>& items, bool whole, bool withoutMarkers) {
    MemoryDxfFiler in(AcDb::kUndoFiler, nullptr);
    in.setItems(items);
    // Passed on from the kit for the runs in which the filer is to act as one without subclass
    // markers.
    in.setWithoutSubclassMarkers(withoutMarkers);
    VLT_CHoehenKote got;
    vlt::smartassert::testing::AssertRecorder raised;
    const Acad::ErrorStatus es = got.dxfInFields(&in);
    return std::to_string(static_cast<int>(es)) + raisedText(raised) +
           (whole ? markValues(got) : markDigest(markValues(got)));
  }
  std::string dwgRows(const std::string& name, const BinaryDwgFiler& record, bool withNewer) {
    // Measures the entity's part of a record: a plain mark files just that part, and its size is
    // the offset of the version number.
    BinaryDwgFiler base;
    VLT_CHoehenKote plain;
    plain.AcDbEntity::dwgOutFields(&base);
    vlt::kit::testing::KeptRecord kept;
    kept.name = name;
    kept.bytes = record.data();
    // The callback holds the record by reference, which is sound because it is used up before this
    // method returns.
    kept.read = [&](std::vector<std::uint8_t> bytes, bool whole) { return readDwg(record, std::move(bytes), whole); };
    if (withNewer) {
      kept.versionAt = base.data().size();
      kept.version = int32Bytes(VLT_CHoehenKote::kCurrentVersion);
      // One above the current version, in the same four bytes, so the kit can exchange it without
      // moving the data behind it.
      kept.newer = int32Bytes(VLT_CHoehenKote::kCurrentVersion + 1);
    }
    return vlt::kit::testing::reportsOf(kept);
  }
  std::string dxfRows(const std::string& name, const std::vector<DxfItem>& items) {
    vlt::kit::testing::KeptDxfRecord kept;
    kept.name = name;
    kept.items = items;
    kept.marker = L"VLT_CHoehenKote";
    kept.read = [&](const std::vector<DxfItem>& groups, bool whole, bool withoutMarkers) {
      return readDxf(groups, whole, withoutMarkers);
    };
    return vlt::kit::testing::dxfReportsOf(kept);
  }
};

TEST_F(LevelMarkReports, AnswersAsKept) {
  // Needs a name: an unnamed object would be destroyed at the end of this line and not cover the
  // reads below.
  const vlt::kit::testing::MessageBoxesOff quiet;
  const std::unique_ptr<VLT_CHoehenKote> mark = reportedMark(style);
  std::string all;
  {
    BinaryDwgFiler out(AcDb::kUndoFiler, nullptr);
    ASSERT_EQ(mark->dwgOutFields(&out), Acad::eOk);
    all += dwgRows("level mark", out, true);
  }
  // Stops short of the current version, whose record comes from the real writer above. These older
  // records are read whole only, without cuts or a newer version.
  for (int version = 1; version < VLT_CHoehenKote::kCurrentVersion; ++version) {
    const BinaryDwgFiler record = olderRecord(version, style);
    all += "== level mark of version " + std::to_string(version) +
           "\nwhole: " + readDwg(record, record.data(), true) + "\n";
  }
  {
    MemoryDxfFiler out(AcDb::kUndoFiler, nullptr);
    ASSERT_EQ(mark->dxfOutFields(&out), Acad::eOk);
    all += dxfRows("level mark", out.items());
  }
  {
    MemoryDxfFiler out(AcDb::kUndoFiler, nullptr);
    // Has to come before the mark is written, since the writer can only suit its groups to a
    // version already set.
    out.setDwgVersion(AcDb::kDHL_1014, AcDb::kMRelease0);
    ASSERT_EQ(mark->dxfOutFields(&out), Acad::eOk);
    all += dxfRows("level mark before the 2000 format", out.items());
  }
  // Compares the collected text in one go, so the order in which the rows were added matters as
  // well.
  vlt::kit::testing::expectAsKept(std::string(VLT_DRAFTING_TEST_DATA) + "/lmmarkreports.txt", all,
                                  "VLT_WRITE_RECORD_REPORTS");
}

// A binary record that ends inside an item leaves that item and those
// after it as they were: no point read in part, no flag cleared.
TEST_F(LevelMarkReports, ACutRecordLeavesWhatItDoesNotHoldWhole) {
  const std::unique_ptr<VLT_CHoehenKote> mark = reportedMark(style);
  BinaryDwgFiler out(AcDb::kUndoFiler, nullptr);
  ASSERT_EQ(mark->dwgOutFields(&out), Acad::eOk);
  BinaryDwgFiler base;
  VLT_CHoehenKote plain;
  plain.AcDbEntity::dwgOutFields(&base);
  // The version, the normal and the x of the symbol point.
  const std::size_t cut = base.data().size() + 4 + 24 + 8;
  std::vector<std::uint8_t> bytes = out.data();
  bytes.resize(cut);
  BinaryDwgFiler in(std::move(bytes), out.references(), AcDb::kUndoFiler, nullptr);
  VLT_CHoehenKote got;
  // Unlike the stored point 1,2,0 in every coordinate. A reader that took the x alone would leave
  // 1,8,9 and fail the comparison below.
  got.symbolBasePoint(AcGePoint3d(7, 8, 9));
  EXPECT_NE(got.dwgInFields(&in), Acad::eOk);
  EXPECT_TRUE(got.symbolBasePoint().isEqualTo(AcGePoint3d(7, 8, 9)));
  // The stored record has false for these three flags, and they lie behind the cut, so true means
  // the fresh mark's values were left alone.
  EXPECT_TRUE(got.showHeight());
  EXPECT_TRUE(got.zeichneStrich());
  EXPECT_TRUE(got.showFirstExtensionSegment());
}

}  // namespace
}  // namespace vlt::drafting::test::lmmark_reports
