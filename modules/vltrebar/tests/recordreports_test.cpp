// What the module's readers answer and report for records that are not
// sound: each record cut short at every length (binary) and after every
// group (DXF), a newer version, another end word and another subclass
// marker. The statuses and the texts of the assertions raised are compared
// with those kept in recordreports.txt, so that a change of how a record is
// filed that changes what a reader says of a damaged record shows here.
// VLT_WRITE_RECORD_REPORTS=1 writes the file anew instead of comparing.
#include "additionrecords.h"
#include "barmarkrecords.h"
#include "legacyrecords.h"
#include "meshfield/oldrecords.h"
#include "meshparamrecords.h"
#include "paramrecords.h"
#include "rebarfixture.h"
#include "stylerecords.h"
#include "viewrecords.h"

#include "core/textcodec.h"
#include "db/binarydwgfiler.h"
#include "db/dbpl.h"
#include "db/dbsymtb.h"
#include "db/memorydxffiler.h"
#include "vlt_assert/recorder.h"
#include "vltrebar/additions.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmview.h"
#include "vltrebar/bmgrid.h"
#include "vltrebar/bmstvar.h"
#include "vltrebar/cprmframe.h"
#include "vltrebar/dictparam.h"
#include "vltrebar/dictrcparam.h"
#include "vltrebar/drawingmesh.h"
#include "vltrebar/lolue.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshinfo.h"
#include "vltrebar/styleentries.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/polymesh.h"
#include "vltrebar/spiraldata.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/sbview.h"
#include "vltrebar/slview.h"
#include "vltrebar/sobview.h"
#include "vltrebar/spiraldata.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "vltmodulekit/testing/keptfile.h"
#include "vlt_testpath.h"

#ifndef VLTREBAR_SOURCE_DIR
#error "VLTREBAR_SOURCE_DIR names the module's folder"
#endif

namespace vlt::rebar::testing {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

// A record's object: made empty for each read, filled for the record.
struct RecordCase {
  // Printed as the "== name" heading of the record's section, so a changed name changes the kept
  // text.
  std::string name;
  // Called once for the record that is written and again for each damaged read. A make that fills
  // its object therefore also hands the reader a filled one.
  std::function<std::unique_ptr<AcDbObject>()> make;
  // Compared with the text of each group 100. Left null, the passes for another kind of group, a
  // newer DXF version and another subclass are skipped.
  const wchar_t* subclass = nullptr;  // its DXF subclass marker
  // When false, both end-word passes are left out, the one on the last four bytes and the one on
  // the last group 90.
  bool endWord = true;                // the record ends with a 32-bit word
  // Writes the base part, which the version follows (AcDbObject's unless set).
  std::function<void(const AcDbObject&, AcDbDwgFiler*)> base = nullptr;
};

// The qualified call goes past virtual dispatch, so only the entity's own part is written and not
// the whole record. The cast is unchecked: a case may name this function only if its object
// derives from AcDbEntity.
void entityPart(const AcDbObject& object, AcDbDwgFiler* filer) {
  EXPECT_EQ(static_cast<const AcDbEntity&>(object).AcDbEntity::dwgOutFields(filer), Acad::eOk);
}

// For classes whose record starts with the polyline's part. The function must match what the
// record writes ahead of its version, or reportsOf would take other bytes for the version.
void polylinePart(const AcDbObject& object, AcDbDwgFiler* filer) {
  EXPECT_EQ(static_cast<const AcDbPolyline&>(object).AcDbPolyline::dwgOutFields(filer), Acad::eOk);
}

// The status and the assertions one read gave.
std::string answer(Acad::ErrorStatus es, const vlt::smartassert::testing::AssertRecorder& asserts) {
  // The status stands first as a number, then one bracket per assertion. Status 0 with no
  // assertion gives "0"; status 3 with one assertion of two values gives "3 [expression a b]".
  std::ostringstream out;
  out << static_cast<int>(es);
  for (const auto& a : asserts.records()) {
    out << " [" << a.expression();
    // Only the second half of each pair is printed, turned from wide text into UTF-8 so that it
    // can go into the narrow stream.
    for (const auto& v : a.values()) out << " " << vlt::host::wideToUtf8(v.second);
    out << "]";
  }
  return out.str();
}

// The references are those of the filer that wrote the whole record, so a cut shortens the bytes
// but not the list of references the reader can draw on.
std::string readDwg(const RecordCase& c, std::vector<std::uint8_t> bytes, const BinaryDwgFiler& from) {
  BinaryDwgFiler in(std::move(bytes), from.references(), AcDb::kFileFiler, nullptr);
  // The object is made before the recorder exists, so an assertion raised while making it cannot
  // get into the reader's answer.
  auto object = c.make();
  vlt::smartassert::testing::AssertRecorder asserts;
  const Acad::ErrorStatus es = object->dwgInFields(&in);
  return answer(es, asserts);
}

// The DXF counterpart of readDwg, with the same order: filer, object, recorder, then the read.
// Each call has its own filer, so a read always starts from the items given here.
std::string readDxf(const RecordCase& c, const std::vector<DxfItem>& items) {
  MemoryDxfFiler in(AcDb::kFileFiler, nullptr);
  in.setItems(items);
  auto object = c.make();
  vlt::smartassert::testing::AssertRecorder asserts;
  const Acad::ErrorStatus es = object->dxfInFields(&in);
  return answer(es, asserts);
}

// Lines "what from-to: answer", runs of the same answer in one line.
class Table {
 public:
  // Keeps a reference only, so the stream must outlive the table. Both reportsOf functions declare
  // the stream first for that reason.
  explicit Table(std::ostringstream& out) : m_out(out) {}
  void add(const std::string& what, std::size_t at, const std::string& answer) {
    // A run goes on only if the label, the answer and the next number all fit. Cuts 0 to 3
    // answering "5" and cut 4 answering "0" give "dwg cut 0-3: 5" and "dwg cut 4: 0".
    if (what == m_what && answer == m_answer && at == m_last + 1) {
      m_last = at;
      return;
    }
    // The run before is written only now, when a different entry arrives. The last run stays
    // pending, so the caller must flush before taking the stream's text.
    flush();
    m_what = what;
    m_first = m_last = at;
    m_answer = answer;
  }
  // An empty label means that nothing is pending, which makes a second flush in a row harmless. It
  // also means that an entry added with an empty label would never be written.
  void flush() {
    if (m_what.empty()) return;
    m_out << m_what << " " << m_first;
    // A run of one entry is printed as a single number, without a range.
    if (m_last != m_first) m_out << "-" << m_last;
    m_out << ": " << m_answer << "\n";
    // Clearing the label marks the run as written and keeps the next add from joining it, even if
    // its number and answer would fit.
    m_what.clear();
  }

 private:
  std::ostringstream& m_out;
  std::string m_what;
  std::string m_answer;
  std::size_t m_first = 0;
  std::size_t m_last = 0;
};

// Writes the low byte first whatever the machine's own order is: 1201 (0x4B1) becomes B1 04 00 00.
// There is no bounds check, so the caller must see to it that four bytes exist from `at` on.
void putInt32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}
// The reverse of putInt32. The value is unsigned, so the callers' + 1 and ^ cannot overflow a
// signed number.
std::uint32_t int32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  std::uint32_t v = 0;
  // The byte is widened before the shift, as a byte promoted to int and shifted by 24 could run
  // into the sign bit.
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
  return v;
}

// The record is written once in each format, and each damaged form is a changed copy of that one
// writing. So two answers differ through the damage alone, not through a second writing.
std::string reportsOf(const RecordCase& c) {
  std::ostringstream out;
  Table table(out);
  out << "== " << c.name << "\n";
  const auto whole = c.make();
  BinaryDwgFiler dwg(AcDb::kFileFiler, nullptr);
  EXPECT_EQ(whole->dwgOutFields(&dwg), Acad::eOk) << c.name;
  // A reference into the writing filer, so dwg must stay alive and must not be written to again
  // while the cuts are taken.
  const std::vector<std::uint8_t>& bytes = dwg.data();
  BinaryDwgFiler base(AcDb::kFileFiler, nullptr);
  if (c.base) {
    c.base(*whole, &base);
  } else {
    EXPECT_EQ(whole->AcDbObject::dwgOutFields(&base), Acad::eOk);
  }
  // The version follows the base part, so the base part's length is the version's offset. With a
  // base part of 40 bytes the version lies in bytes 40 to 43.
  const std::size_t versionAt = base.data().size();
  // The bounds take in both ends: n = 0 is an empty record and n = size the whole one, so the
  // sound record's answer is kept beside the damaged ones. A record of 50 bytes gives 51 reads.
  for (std::size_t n = 0; n <= bytes.size(); ++n)
    table.add("dwg cut", n, readDwg(c, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + n), dwg));
  table.flush();
  {
    std::vector<std::uint8_t> newer = bytes;
    // One above the version just written, taken from the bytes themselves, so this pass follows
    // when the class's version is raised. A stored 1200 would be read as 1201, with all else
    // unchanged.
    putInt32(newer, versionAt, int32At(bytes, versionAt) + 1);
    table.add("dwg newer version", 0, readDwg(c, newer, dwg));
  }
  if (c.endWord) {
    std::vector<std::uint8_t> word = bytes;
    // Flipping a single bit always gives a word other than the one written, whatever its value.
    // The end word is taken to be the last four bytes, so endWord must be false for a record that
    // ends otherwise.
    putInt32(word, bytes.size() - 4, int32At(bytes, bytes.size() - 4) ^ 0x10u);
    table.add("dwg other end word", 0, readDwg(c, word, dwg));
  }
  table.flush();

  MemoryDxfFiler dxfOut(AcDb::kFileFiler, nullptr);
  EXPECT_EQ(whole->dxfOutFields(&dxfOut), Acad::eOk) << c.name;
  const std::vector<DxfItem> items = dxfOut.items();
  // The cut falls between groups, never inside one. As with the bytes, the last pass reads all the
  // groups and gives the answer for the sound record.
  for (std::size_t n = 0; n <= items.size(); ++n)
    table.add("dxf cut", n, readDxf(c, std::vector<DxfItem>(items.begin(), items.begin() + n)));
  table.flush();
  // Each group after the subclass marker in turn of another kind.
  bool afterMarker = false;
  // One group is swapped at a time in a fresh copy, so each answer belongs to a single wrong
  // group. The groups up to and including the marker, where the base part lies, stay as written.
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (afterMarker) {
      std::vector<DxfItem> other = items;
      // The swap changes the group code along with the kind of value: a text becomes the integer 7
      // under code 70, anything else the text "x" under code 1.
      other[i] = items[i].kind == vlt::host::DxfValue::kText ? DxfItem::makeInteger(70, 7)
                                                              : DxfItem::makeText(1, L"x");
      table.add("dxf other kind", i, readDxf(c, other));
    }
    // Tested after the swap, so the marker itself is left alone and swapping starts with the group
    // behind it.
    if (items[i].code == 100 && c.subclass != nullptr && items[i].text == c.subclass) afterMarker = true;
  }
  table.flush();
  // The number of items stands for "not found". Adding 1 to it fails the test below, so a record
  // without the marker skips both passes.
  std::size_t marker = items.size();
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The loop does not stop at the first match, so the last group with the marker's text counts.
    if (items[i].code == 100 && c.subclass != nullptr && items[i].text == c.subclass) marker = i;
  }
  // Also asks for at least one group behind the marker, as the version is taken from there.
  if (marker + 1 < items.size()) {
    std::vector<DxfItem> newer = items;
    DxfItem& v = newer[marker + 1];
    // The group right behind the marker is taken as the version, the DXF counterpart of the offset
    // worked out for the binary record.
    v.integer += 1;
    table.add("dxf newer version", 0, readDxf(c, newer));
    std::vector<DxfItem> other = items;
    other[marker].text = L"VLT_COtherClass";
    table.add("dxf other subclass", 0, readDxf(c, other));
  }
  if (c.endWord) {
    std::vector<DxfItem> word = items;
    // Searched from the back, because other groups 90 may stand earlier in the record; the last
    // one is taken as the end word.
    for (auto it = word.rbegin(); it != word.rend(); ++it) {
      if (it->code == 90) {
        it->integer ^= 0x10;
        // Without the break, each group 90 would be altered and an earlier one could decide the
        // answer.
        break;
      }
    }
    table.add("dxf other end word", 0, readDxf(c, word));
  }
  table.flush();
  return out.str();
}

// A part filed inside its owner's record, with the owner's version.
struct PartCase {
  std::string name;
  // The owner's versions the reader is told. The part is written once and read anew for each of
  // them, and the number appears in the labels, as in "dwg v1200 cut".
  std::vector<int> versions;
  std::function<void(AcDbDwgFiler*)> writeDwg;
  // Gets the filer and the owner's version. The older records' readers ignore the number, as those
  // records are written for the version set in their own data.
  std::function<Acad::ErrorStatus(AcDbDwgFiler*, int)> readDwg;
  std::function<void(AcDbDxfFiler*)> writeDxf;
  std::function<Acad::ErrorStatus(AcDbDxfFiler*, int)> readDxf;
};

// Builds a case for a part whose writers return a status and whose readers take the owner's
// version. P must be copyable, as both writers keep a copy, and default-constructible, as each
// read starts from a new P.
template <class P>
PartCase partCase(std::string name, std::vector<int> versions, P whole,
                  std::function<Acad::ErrorStatus(P&, AcDbDwgFiler*, int)> readDwg,
                  std::function<Acad::ErrorStatus(P&, AcDbDxfFiler*, int)> readDxf) {
  PartCase c;
  c.name = std::move(name);
  c.versions = std::move(versions);
  // The part is captured by value, so the case stays usable after the caller's local variable is
  // gone.
  c.writeDwg = [whole](AcDbDwgFiler* f) { EXPECT_EQ(whole.dwgOutFields(f), Acad::eOk); };
  c.writeDxf = [whole](AcDbDxfFiler* f) { EXPECT_EQ(whole.dxfOutFields(f), Acad::eOk); };
  c.readDwg = [readDwg](AcDbDwgFiler* f, int v) {
    // A new part for each read, so values left by one cut read cannot reach the next.
    P part;
    return readDwg(part, f, v);
  };
  c.readDxf = [readDxf](AcDbDxfFiler* f, int v) {
    P part;
    return readDxf(part, f, v);
  };
  return c;
}

// Only cuts and swapped groups are tried here. The case supplies no base part or marker from which
// the place of a version could be worked out.
std::string reportsOf(const PartCase& c) {
  std::ostringstream out;
  Table table(out);
  out << "== " << c.name << "\n";
  BinaryDwgFiler dwg(AcDb::kFileFiler, nullptr);
  c.writeDwg(&dwg);
  const std::vector<std::uint8_t>& bytes = dwg.data();
  MemoryDxfFiler dxfOut(AcDb::kFileFiler, nullptr);
  c.writeDxf(&dxfOut);
  const std::vector<DxfItem> items = dxfOut.items();
  // The writers do not hear of these versions: every pass reads the same bytes and groups. With
  // {1200, 199} the second pass shows what the reader makes of the same data when told 199.
  for (int v : c.versions) {
    const std::string at = " v" + std::to_string(v);
    for (std::size_t n = 0; n <= bytes.size(); ++n) {
      // Reading moves the filer on, so each cut gets its own. The references stay those of the
      // whole writing.
      BinaryDwgFiler in(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + n), dwg.references(),
                        AcDb::kFileFiler, nullptr);
      // Made inside the loop, so each answer holds the assertions of one read only.
      vlt::smartassert::testing::AssertRecorder asserts;
      const Acad::ErrorStatus es = c.readDwg(&in, v);
      table.add("dwg" + at + " cut", n, answer(es, asserts));
    }
    table.flush();
    for (std::size_t n = 0; n <= items.size(); ++n) {
      MemoryDxfFiler in(AcDb::kFileFiler, nullptr);
      in.setItems(std::vector<DxfItem>(items.begin(), items.begin() + n));
      vlt::smartassert::testing::AssertRecorder asserts;
      const Acad::ErrorStatus es = c.readDxf(&in, v);
      table.add("dxf" + at + " cut", n, answer(es, asserts));
    }
    table.flush();
    // Each group in turn of another kind: a text for a number, a number
    // for anything else.
    for (std::size_t i = 0; i < items.size(); ++i) {
      // Unlike the pass over a whole record, this one starts at the first group, as no marker is
      // looked for.
      std::vector<DxfItem> other = items;
      other[i] = items[i].kind == vlt::host::DxfValue::kText ? DxfItem::makeInteger(70, 7)
                                                              : DxfItem::makeText(1, L"x");
      MemoryDxfFiler in(AcDb::kFileFiler, nullptr);
      in.setItems(other);
      vlt::smartassert::testing::AssertRecorder asserts;
      const Acad::ErrorStatus es = c.readDxf(&in, v);
      // The filer's position after the read is part of the answer, so a reader that stops at
      // another group shows up even if its status is the same. Reads that stop at different
      // positions also stay on separate lines.
      table.add("dxf" + at + " other kind", i, answer(es, asserts) + " at " + std::to_string(in.position()));
    }
    table.flush();
  }
  return out.str();
}

// The order of the cases is the order of their sections in the kept text: the table row, the older
// parameters, styles and mesh parameters, then the parts. Moving one changes the comparison.
std::vector<PartCase> partCases() {
  VLT_MeshInfo info(L"Q188A", 6.0, 2.3, 3.0, 1.88, 1.88, 0.5, 0.5, true, 6.0, 6.0, false, nullptr, nullptr, 0.0,
                    nullptr, nullptr, VLT_MeshInfo::kListMesh);
  // 70000 lies beyond the 16-bit range, which ends at 65535.
  info.m_EdgeBar[0] = 70000;
  VLT_CLoLue1045 lolue;
  lolue.m_nValue1 = 3;
  lolue.m_bFlag2 = 1;
  lolue.m_dValue3 = 2.5;
  VLT_CCustomArrangement arrangement;
  arrangement.m_IsCustomArranged = 5;
  arrangement.m_Vectors[4] = AcGeVector3d(1, 2, 3);
  VLT_CSpiralData spiral;
  spiral.setShowSummaryDim(70000);
  spiral.setDist(1, 2.5);
  spiral.setPitch(2, 0.25);
  spiral.setMaxBarLen(12.0);
  VLT_CStyleLine line;
  // Nothing in this function adds a linetype of this name to the drawing, while the binary reader
  // below is handed the linetype table to look names up in.
  line.m_Linetype = L"MISSING";
  line.m_Color = 5;
  line.m_LineWeight = 70000;
  VLT_CStyleText text;
  text.m_TextStyle = L"MISSING";
  text.m_Height = 2.5;
  VLT_CStVarNum row;
  row.setNumber(7);
  row.setNumAdds(-2);
  // Filled by hand and not through partCase, because the row's readers take no version and the
  // answer is drawn from the filer.
  PartCase rows;
  rows.name = "table row";
  rows.versions = {1200};
  rows.writeDwg = [row](AcDbDwgFiler* f) { row.dwgOutFields(f); };
  rows.writeDxf = [row](AcDbDxfFiler* f) { row.dxfOutFields(f); };
  rows.readDwg = [](AcDbDwgFiler* f, int) {
    VLT_CStVarNum back;
    back.dwgInFields(f);
    // The filer's status is the answer here, so a cut row shows through what the filer noted while
    // it was read.
    return f->filerStatus();
  };
  rows.readDxf = [](AcDbDxfFiler* f, int) {
    VLT_CStVarNum back;
    back.dxfInFields(f);
    return f->filerStatus();
  };
  std::vector<PartCase> cases{rows};
  // The parameters' records of older versions, as those versions wrote
  // them, read by the parameters themselves.
  for (int v : {1199, 1105, 1099, 1004, 900, 806, 706, 600, 402, 399, 299, 113}) {
    PartCase older;
    older.name = "parameters of version " + std::to_string(v);
    older.versions = {v};
    OldParams p;
    p.version = v;
    // The description is captured by value because p ends with this pass of the loop, while the
    // case is run later.
    older.writeDwg = [p](AcDbDwgFiler* f) { oldParamRecord(p).toDwg(f); };
    older.writeDxf = [p](AcDbDxfFiler* f) {
      // The captured p is const inside the lambda, so the DXF flag is set on a copy. The binary
      // writer goes on using p without the flag.
      OldParams d = p;
      d.dxf = true;
      oldParamRecord(d).toDxf(f);
    };
    // The scratch object is a temporary that lives until the return expression is done, so each
    // read has its own and nothing is left for the next. The version argument is unused.
    older.readDwg = [](AcDbDwgFiler* f, int) { return VLT_CRcParam::makeScratch()->dwgInFields(f); };
    older.readDxf = [](AcDbDxfFiler* f, int) { return VLT_CRcParam::makeScratch()->dxfInFields(f); };
    cases.push_back(older);
  }
  // The bar-mark style's records of older versions (the base part first).
  for (int v : {1199, 1100, 1000, 900, 800, 700, 600, 400, 399, 200, 114, 108}) {
    PartCase older;
    older.name = "bar-mark style of version " + std::to_string(v);
    older.versions = {v};
    OldStyle p;
    p.version = v;
    older.writeDwg = [p](AcDbDwgFiler* f) { oldStyleRecord(p).toDwg(f); };
    older.writeDxf = [p](AcDbDxfFiler* f) {
      OldStyle d = p;
      d.dxf = true;
      oldStyleRecord(d).toDxf(f);
    };
    older.readDwg = [](AcDbDwgFiler* f, int) { return std::make_unique<VLT_CRcStyle>()->dwgInFields(f); };
    older.readDxf = [](AcDbDxfFiler* f, int) { return std::make_unique<VLT_CRcStyle>()->dxfInFields(f); };
    cases.push_back(older);
  }
  // The mesh parameters' records of every version, read by the parameters
  // themselves.
  const AcDbObjectId layout = acdbHostApplicationServices()->workingDatabase()->currentSpaceId();
  for (int v : {1200, 1103, 1050, 1002, 902, 850, 750, 650, 500, 300, 150, 90, 22}) {
    PartCase older;
    older.name = "mesh parameters of version " + std::to_string(v);
    older.versions = {v};
    OldMeshParams p;
    p.version = v;
    older.writeDwg = [p, layout](AcDbDwgFiler* f) { oldMeshParamRecord(p, layout).toDwg(f); };
    older.writeDxf = [p, layout](AcDbDxfFiler* f) {
      OldMeshParams d = p;
      d.dxf = true;
      oldMeshParamRecord(d, layout).toDxf(f);
    };
    older.readDwg = [](AcDbDwgFiler* f, int) { return VLT_CMeshParam::makeScratch()->dwgInFields(f, nullptr); };
    older.readDxf = [](AcDbDxfFiler* f, int) { return VLT_CMeshParam::makeScratch()->dxfInFields(f); };
    cases.push_back(older);
  }
  std::vector<PartCase> parts{
      partCase<VLT_CStyleLine>(
          "style line", {1200, 199}, line,
          [](VLT_CStyleLine& p, AcDbDwgFiler* f, int v) {
            AcDbLinetypeTable* table = nullptr;
            acdbHostApplicationServices()->workingDatabase()->getLinetypeTable(table, AcDb::kForRead);
            // Both are new for each read, so what one read leaves in them cannot sway the answer
            // of the next.
            CString lastMissing;
            int repeat = 0;
            const Acad::ErrorStatus es = p.dwgInFields(f, v, table, L"ByLayer", lastMissing, repeat);
            // The table was opened here and so is closed here, after the reader is done with it.
            // The pointer is still null if the table could not be opened.
            if (table != nullptr) table->close();
            return es;
          },
          [](VLT_CStyleLine& p, AcDbDxfFiler* f, int v) { return p.dxfInFields(f, v); }),
      partCase<VLT_CStyleText>(
          "style text", {1200, 400}, text,
          [](VLT_CStyleText& p, AcDbDwgFiler* f, int v) {
            AcDbTextStyleTable* table = nullptr;
            acdbHostApplicationServices()->workingDatabase()->getTextStyleTable(table, AcDb::kForRead);
            CString lastMissing;
            int repeat = 0;
            return p.dwgInFields(f, v, table, L"Standard", lastMissing, repeat);
          },
          [](VLT_CStyleText& p, AcDbDxfFiler* f, int v) { return p.dxfInFields(f, v); }),
      partCase<VLT_CSpiralData>(
          "spiral", {1200}, spiral, [](VLT_CSpiralData& p, AcDbDwgFiler* f, int v) { return p.dwgInFields(f, v); },
          [](VLT_CSpiralData& p, AcDbDxfFiler* f, int v) { return p.dxfInFields(f, v); }),
      partCase<VLT_MeshInfo>(
          "mesh type", {1200}, info, [](VLT_MeshInfo& p, AcDbDwgFiler* f, int v) { return p.dwgInFields(f, v); },
          [](VLT_MeshInfo& p, AcDbDxfFiler* f, int v) { return p.dxfInFields(f, v); }),
      partCase<VLT_CLoLue1045>(
          "lap lengths", {1200, 708}, lolue,
          [](VLT_CLoLue1045& p, AcDbDwgFiler* f, int v) { return p.dwgInFields(f, v); },
          [](VLT_CLoLue1045& p, AcDbDxfFiler* f, int v) { return p.dxfInFields(f, v); }),
      partCase<VLT_CCustomArrangement>(
          "custom arrangement", {1200, 399}, arrangement,
          [](VLT_CCustomArrangement& p, AcDbDwgFiler* f, int v) { return p.dwgInFields(f, v); },
          [](VLT_CCustomArrangement& p, AcDbDxfFiler* f, int v) { return p.dxfInFields(f, v); }),
  };
  // Appended behind the older records, which fixes the place of these sections in the kept text.
  cases.insert(cases.end(), parts.begin(), parts.end());
  return cases;
}

// A mesh field with a value in every list and part its record holds.
std::unique_ptr<AcDbObject> filledField() {
  // Also serves as the make of the damaged reads, so the reader meets a field that is already
  // filled. A value that a cut record no longer supplies may then still be the one set here.
  auto f = std::make_unique<VLT_CAcMeshField>();
  f->setPtInsert(AcGePoint3d(1.5, 2.5, 0.0));
  f->setAngle(0.5);
  f->setWidth(2.5);
  f->setLength(4.0);
  f->setRadius(0.3);
  f->getMeshNc()->setType(L"Q188A");
  f->setMinLapLength(0, 0.4);
  f->setLayout(1, 5);
  f->setDisplace2nd(VLT_CNBEnums::kInY);
  f->setNmCorrect(1.25);
  f->setNrMPOS(3);
  f->setBSdbr(0.012);
  // Two lists: the first gets two marks, the second stays empty, so the record covers both a
  // filled and an empty list.
  f->getCutMarksNc() = {{BV3CutMark{0, AcGePoint3d(1, 1, 0)}, BV3CutMark{1, AcGePoint3d(2, 2, 0)}}, {}};
  // Adds the entry that the next line sets at index 0, so the two calls must keep this order.
  f->lapLengthVecAdd();
  f->setLapLengthVec(0, AcGeVector3d(0.1, 0.2, 0.0));
  f->setDistBothSides(0.15);
  f->setSizeMBMPOS(0.7, 0.8);
  f->appendRow();
  f->setUseTotalLength(true);
  // The mesh is tied to this field through the pointer it gets, and nothing here deletes it. It
  // must be set before the next line, which fetches it from the field to name it.
  f->setDrawingMesh(new VLT_CDrawingMesh(f.get()));
  f->getDrawingMeshNc()->setName(L"DM1");
  f->setDrawZMDim(1);
  VLT_CPosZMDim dim;
  dim.m_Dist = 0.35;
  // A second overload of setDrawZMDim: the call above passes a number, this one a list with a
  // single dimension of 0.35.
  f->setDrawZMDim(std::vector<VLT_CPosZMDim>{dim});
  f->getPolyMeshDataNc().setMinimalSize(AcGePoint2d(0.2, 0.3));
  f->getMeshFieldDataId().m_DistLabelMem[1] = 0.6;
  f->setIsLocked(1);
  return f;
}

// The mesh field's records of older versions as those versions wrote them,
// the outline's base part first, read by a new field.
std::vector<PartCase> olderFieldCases() {
  std::vector<PartCase> cases;
  // The version is a long for the stored record and is narrowed to int for the case's list; each
  // value here fits.
  for (long v : {1200L, 1104L, 1000L, 900L, 806L, 800L, 700L, 600L, 300L, 111L, 100L, 29L, 22L}) {
    PartCase older;
    older.name = "mesh field of version " + std::to_string(v);
    older.versions = {static_cast<int>(v)};
    Stored p;
    p.version = v;
    // The outline is built once for each version and shared by both writers. A std::function must
    // be copyable, which a shared_ptr allows and a unique_ptr would not.
    const auto outline = [] {
      auto line = std::make_shared<AcDbPolyline>();
      line->addVertexAt(0, AcGePoint2d(0, 0));
      line->addVertexAt(1, AcGePoint2d(4, 0));
      return line;
    }();
    older.writeDwg = [p, outline](AcDbDwgFiler* f) {
      // The outline goes first because the field's reader takes its base part before its own
      // items. Swapped, the reader would take the field's items for the outline.
      outline->dwgOutFields(f);
      fieldItems(p).toDwg(f);
    };
    older.writeDxf = [p, outline](AcDbDxfFiler* f) {
      Stored d = p;
      d.dxf = true;
      outline->dxfOutFields(f);
      fieldItems(d).toDxf(f);
    };
    older.readDwg = [](AcDbDwgFiler* f, int) { return std::make_unique<VLT_CAcMeshField>()->dwgInFields(f); };
    older.readDxf = [](AcDbDxfFiler* f, int) { return std::make_unique<VLT_CAcMeshField>()->dxfInFields(f); };
    cases.push_back(older);
  }
  return cases;
}

// A bar mark with a value in every item its record holds, a spiral and
// bar ends among them.
std::unique_ptr<AcDbObject> filledBarMark() {
  // The two ends are of different kinds, a hook at the start and a thread at the end, so the
  // record carries both forms.
  VLT_CBarEndDefAcad ends;
  ends.setStart(std::make_unique<VLT_CStandardHookBarEnd>(VLT_CBarEnd::kHookClockwise, 0.12));
  ends.setEnd(std::make_unique<VLT_CThreadBarEnd>(L"M16", L"long", L"", false, L"VLT_COUPLER_THREAD"));
  auto mark = std::make_unique<VLT_CBarMark>(VLT_CExGeoAdds(16.0, VLT_CNBEnums::kX3D), VLT_CExDimAdds(), ends, 0.4,
                                             L"B500B", L"note", 2, VLT_CNBEnums::kNoBlock, nullptr, 0.05, 0.04);
  mark->setLabel(L" 12 ");
  mark->setSMTypeDBX(L"Q188A-B");
  mark->setSMText(L"cut");
  mark->setSMLongDBX(1);
  mark->setSMLength(2.5);
  mark->set3DBarRotations(1.0, 2.0);
  mark->setIsLocked(1);
  mark->setVECurrentMeter(3.5);
  VLT_CSpiralData spiral;
  spiral.setDist(1, 2.0);
  mark->setSpiralData(&spiral);
  return mark;
}

// The bar mark's records of older versions as those versions wrote them
// (the entity's part first), read by a new bar mark.
std::vector<PartCase> olderBarMarkCases() {
  std::vector<PartCase> cases;
  for (int v : {1200, 1199, 1104, 1101, 1100, 901, 807, 711, 700, 699, 500, 400, 399, 302, 200, 199, 113, 107, 106,
                105, 104, 99}) {
    PartCase older;
    older.name = "bar mark of version " + std::to_string(v);
    older.versions = {v};
    OldBarMark m;
    m.version = v;
    // The shape depends on the version: 700 and above get kX3D, anything lower kB2. So the
    // neighbours 700 and 699 in the list differ in shape as well as in version.
    m.shape = v >= 700 ? VLT_CNBEnums::kX3D : VLT_CNBEnums::kB2;
    older.writeDwg = [m](AcDbDwgFiler* f) { barMarkRecord(m).toDwg(f); };
    older.writeDxf = [m](AcDbDxfFiler* f) { barMarkRecord(m).toDxf(f); };
    older.readDwg = [](AcDbDwgFiler* f, int) { return std::make_unique<VLT_CBarMark>()->dwgInFields(f); };
    older.readDxf = [](AcDbDxfFiler* f, int) { return std::make_unique<VLT_CBarMark>()->dxfInFields(f); };
    cases.push_back(older);
  }
  return cases;
}

// A coupling's and a bending's records of older versions (no show-line
// flag before 103, a second bending value before 105), read by a new one.
std::vector<PartCase> olderAdditionCases() {
  std::vector<PartCase> cases;
  // Two kinds at five versions each give ten cases, the couplings first.
  for (bool bending : {false, true}) {
    for (int v : {1200, 105, 104, 103, 102}) {
      PartCase older;
      older.name = std::string(bending ? "bending" : "coupling") + " of version " + std::to_string(v);
      older.versions = {v};
      // Writes what follows the base part, once for both formats. The caller passes in how a real,
      // a chunk and a word are written, so the order of the items cannot drift apart between
      // binary and DXF.
      const auto tail = [bending, v](auto write, auto writeChunk, auto writeWord) {
        if (bending) {
          write(4.0);
          // Version 104 thus writes 4.0 and 9.0, version 105 only 4.0. A coupling writes neither.
          if (v < 105) write(9.0);
        }
        // A chunk of one zero byte. The chunk points at this local variable, so it must be written
        // before the lambda returns, as the next line does.
        unsigned char reserved = 0;
        writeChunk(ads_binary{1, reinterpret_cast<char*>(&reserved)});
        writeWord(VLT_CAdditions::kEndMarker);
      };
      older.writeDwg = [bending, v, tail](AcDbDwgFiler* f) {
        // writeBasePart is called with the concrete filer, not its base class. The unchecked cast
        // holds because reportsOf hands writeDwg a BinaryDwgFiler.
        auto& filer = static_cast<BinaryDwgFiler&>(*f);
        if (bending)
          writeBasePart(filer, VLT_CRcBending(), v);
        else
          writeBasePart(filer, VLT_CRcCoupling(), v);
        tail([&](double d) { filer.writeDouble(d); }, [&](const ads_binary& b) { filer.writeBChunk(b); },
             [&](Adesk::Int32 w) { filer.writeInt32(w); });
      };
      older.writeDxf = [bending, v, tail](AcDbDxfFiler* f) {
        // Holds for the same reason: reportsOf hands writeDxf a MemoryDxfFiler.
        auto& filer = static_cast<MemoryDxfFiler&>(*f);
        if (bending)
          writeBasePart(filer, VLT_CRcBending(), L"VLT_CRcBending", v);
        else
          writeBasePart(filer, VLT_CRcCoupling(), L"VLT_CRcCoupling", v);
        // The same items as in the binary record, here under the group codes 40 for a real, 310
        // for a chunk and 90 for the end word.
        tail([&](double d) { filer.writeDouble(40, d); }, [&](const ads_binary& b) { filer.writeBChunk(310, b); },
             [&](Adesk::Int32 w) { filer.writeInt32(90, w); });
      };
      older.readDwg = [bending](AcDbDwgFiler* f, int) {
        // Must pick the same class as the writers above, or a coupling's record would be read by a
        // bending.
        if (bending) return std::make_unique<VLT_CRcBending>()->dwgInFields(f);
        return std::make_unique<VLT_CRcCoupling>()->dwgInFields(f);
      };
      older.readDxf = [bending](AcDbDxfFiler* f, int) {
        if (bending) return std::make_unique<VLT_CRcBending>()->dxfInFields(f);
        return std::make_unique<VLT_CRcCoupling>()->dxfInFields(f);
      };
      cases.push_back(older);
    }
  }
  return cases;
}

// A record of version `v` written item by item, read by a new object.
PartCase olderRecord(std::string name, int v, RecordItems items, std::function<AcDbObject*()> make) {
  // The items are copied into both writers, and `make` is called for each read, so the case
  // depends on nothing that ends with the caller.
  PartCase older;
  older.name = std::move(name) + " of version " + std::to_string(v);
  older.versions = {v};
  older.writeDwg = [items](AcDbDwgFiler* f) { items.toDwg(f); };
  older.writeDxf = [items](AcDbDxfFiler* f) { items.toDxf(f); };
  // The unique_ptr takes over the raw pointer from `make` and deletes the object after the read,
  // so `make` must return a new object each time.
  older.readDwg = [make](AcDbDwgFiler* f, int) { return std::unique_ptr<AcDbObject>(make())->dwgInFields(f); };
  older.readDxf = [make](AcDbDxfFiler* f, int) { return std::unique_ptr<AcDbObject>(make())->dxfInFields(f); };
  return older;
}

// The legacy objects' records of older versions (a set list's text-block
// flag from 105, its dropped id from 112; the base part's parent reference
// and text before 200), read by a new object.
std::vector<PartCase> olderLegacyCases() {
  std::vector<PartCase> cases;
  // Captures the list by reference, which holds because the lambda is used only inside this
  // function.
  const auto legacyCase = [&](std::string name, int v, RecordItems items, std::function<AcDbObject*()> make) {
    cases.push_back(olderRecord(std::move(name), v, std::move(items), std::move(make)));
  };
  // The versions need not be sorted. Their order only sets the order of the sections in the kept
  // text.
  for (int v : {1200, 112, 111, 105, 104, 199}) {
    legacyCase("set list", v, setListRecord(v, AcDbObjectId::kNull, {}, AcDbObjectId::kNull, 3),
               [] { return new VLT_CSetList(); });
  }
  for (int v : {1200, 150}) {
    RecordItems set;
    // Puts the base part in front, so it must come before the items added on the next line. The
    // order of the calls is the order in the record, and the end marker comes last.
    legacyBase(set, v, AcDbObjectId::kNull, {}, {}, L"VLT_CSetOfBars");
    set.real(2.5).real(0.2).chunk({0, 0, 0, 0, 0, 0, 0, 0}).int32(VLT_CRcBase::kEndMarker);
    legacyCase("set of bars", v, set, [] { return new VLT_CSetOfBars(); });
    RecordItems single;
    legacyBase(single, v, AcDbObjectId::kNull, {}, {}, L"VLT_CSingleBar");
    single.int16(4).chunk({0}).int32(VLT_CRcBase::kEndMarker);
    legacyCase("single bar", v, single, [] { return new VLT_CSingleBar(); });
  }
  return cases;
}

// The views at the versions where their records change.
// A polygonal field's outline data with two holes, read with the owner's
// versions on either side of 900 (where the DXF holes move behind the end
// marker, each an embedded object).
std::vector<PartCase> outlineHoleCases() {
  // Shared because both writers need the same outline and a std::function must be able to copy
  // what it captures.
  auto whole = std::make_shared<VLT_CPolyMesh>();
  // The start at 1 gives a hole with the corners (1,1), (3,1) and (3,3), the start at 5 one with
  // (5,1), (7,1) and (7,3), so the two stay apart.
  for (double at : {1.0, 5.0}) {
    auto hole = std::make_unique<AcDbPolyline>();
    hole->addVertexAt(0, AcGePoint2d(at, 1.0));
    // The bulge of 0.5 makes the side from this corner to the next an arc, so the holes hold more
    // than straight sides. On a side of length 2 the arc stands out by 0.5.
    hole->addVertexAt(1, AcGePoint2d(at + 2.0, 1.0), 0.5);
    hole->addVertexAt(2, AcGePoint2d(at + 2.0, 3.0));
    hole->setClosed(true);
    whole->addHole(std::move(hole));
  }
  whole->setMinimalSize(AcGePoint2d(0.2, 0.3));
  whole->setMinSizeRaster(VLT_CNBEnums::kLOnlyHalf);
  PartCase c;
  c.name = "outline with holes";
  // Both passes read the same writing, as the writer is told no version. The versions change only
  // what the reader expects.
  c.versions = {850, 1200};
  c.writeDwg = [whole](AcDbDwgFiler* f) { EXPECT_EQ(whole->dwgOutFields(f), Acad::eOk); };
  c.writeDxf = [whole](AcDbDxfFiler* f) { EXPECT_EQ(whole->dxfOutFields(f), Acad::eOk); };
  c.readDwg = [](AcDbDwgFiler* f, int v) { return VLT_CPolyMesh().dwgInFields(f, v); };
  c.readDxf = [](AcDbDxfFiler* f, int v) { return VLT_CPolyMesh().dxfInFields(f, v); };
  return {c};
}

// Each view class has its own list of versions. The records are built item by item and go through
// olderRecord, so the reader finds the version in the record and not in its arguments.
std::vector<PartCase> olderViewCases() {
  std::vector<PartCase> cases;
  const auto viewCase = [&](std::string name, int v, RecordItems items, std::function<AcDbObject*()> make) {
    cases.push_back(olderRecord(std::move(name), v, std::move(items), std::move(make)));
  };
  for (int v : {1200, 899, 804, 799, 699, 601, 399, 199}) {
    viewCase("single-bar view", v, singleBarViewRecord(v), [] { return new VLT_CRcSBView(); });
  }
  for (int v : {1200, 1199, 1103, 1099, 899, 801, 799, 700, 699, 599, 499, 399, 300, 299, 199}) {
    // The second argument goes with the version: 399 and lower pass 6, 400 and higher pass 2.
    viewCase("set-list view", v, setListViewRecord(v, v < 400 ? 6 : 2), [] { return new VLT_CRcSLView(); });
  }
  for (int v : {1200, 1199, 1104, 1101, 899, 799, 702, 699, 399, 299, 199, 118, 112, 105, 101}) {
    viewCase("bar-mark view", v, barMarkViewRecord(v), [] { return new VLT_CRcBMView(); });
  }
  for (int v : {1200, 999, 799, 699, 599, 399, 199}) {
    viewCase("set-of-bars view", v, setOfBarsViewRecord(v), [] { return new VLT_CRcSoBView(); });
  }
  return cases;
}

class RecordReports : public RebarTest {};

TEST_F(RecordReports, DamagedRecordsGetTheAnswersAndReportsKept) {
  // The classes must be registered before their objects are made and read, and
  // acrxBuildClassHierarchy has to follow the calls to rxInit so that the new classes take their
  // place in the class tree.
  VLT_CDictParam::rxInit();
  VLT_CMeshStyle::rxInit();
  VLT_CCPRMFrame::rxInit();
  VLT_CBMGrid::rxInit();
  VLT_CRcBMStVar::rxInit();
  VLT_CCPRMLaying::rxInit();
  VLT_CAdditions::rxInit();
  VLT_CRcCoupling::rxInit();
  VLT_CRcThread::rxInit();
  VLT_CRcNut::rxInit();
  VLT_CRcBending::rxInit();
  acrxBuildClassHierarchy();
  // A case that sets no base has its version right behind AcDbObject's own part; the others name
  // the entity's or the polyline's part. The wrong choice would put the newer version into
  // unrelated bytes.
  const std::vector<RecordCase> cases = {
      {.name = "bar-mark style",
       .make = [] { return std::unique_ptr<AcDbObject>(new VLT_CRcStyle()); },
       .subclass = L"VLT_CRcStyle"},
      {.name = "reinforcement parameters",
       .make = [] { return std::unique_ptr<AcDbObject>(new VLT_CDictRcParam()); },
       .subclass = L"VLT_CDictRcParam"},
      {.name = "mesh parameters",
       .make = [] { return std::unique_ptr<AcDbObject>(new VLT_CDictParam()); },
       .subclass = L"VLT_CDictParam"},
      {.name = "mesh style",
       .make = [] { return std::unique_ptr<AcDbObject>(new VLT_CMeshStyle()); },
       .subclass = L"VLT_CMeshStyle"},
      {.name = "bar-mark grid",
       .make = [] { return std::unique_ptr<AcDbObject>(new VLT_CBMGrid()); },
       .subclass = L"VLT_CBMGridGrid",
       .base = entityPart},
      {.name = "variable-length table",
       .make = [] { return std::unique_ptr<AcDbObject>(new VLT_CRcBMStVar()); },
       .subclass = L"VLT_CRcBMStVar",
       .base = entityPart},
      {.name = "detail frame",
       .make = [] { return std::unique_ptr<AcDbObject>(new VLT_CCPRMFrame()); },
       .subclass = L"VLT_CCPRMFrame",
       .base = polylinePart},
      {.name = "detail-frame laying",
       .make = [] { return std::unique_ptr<AcDbObject>(new VLT_CCPRMLaying()); },
       .subclass = L"VLT_CCPRMLaying",
       .base = polylinePart},
      {.name = "coupling",
       .make =
           [] {
             return std::unique_ptr<AcDbObject>(
                 new VLT_CRcCoupling(AcDbObjectId::kNull, 2, AcGePoint3d(1, 2, 0), 0.5, L"M", L"S"));
           },
       .subclass = L"VLT_CRcCoupling",
       .base = polylinePart},
      {.name = "thread",
       .make = [] { return std::unique_ptr<AcDbObject>(new VLT_CRcThread()); },
       .subclass = L"VLT_CRcThread",
       .base = polylinePart},
      {.name = "nut",
       .make = [] { return std::unique_ptr<AcDbObject>(new VLT_CRcNut()); },
       .subclass = L"VLT_CRcNut",
       .base = polylinePart},
      {.name = "bending",
       .make =
           [] {
             return std::unique_ptr<AcDbObject>(new VLT_CRcBending(AcDbObjectId::kNull, 1, AcGePoint3d(), 0.0, 4.0));
           },
       .subclass = L"VLT_CRcBending",
       .base = polylinePart},
      // Last, as it fills the working drawing's parameters the keeper
      // writes: stages, bar displays, texts and a steel diameter.
      {.name = "reinforcement parameters with lists",
       .make =
           [] {
             VLT_CRcParam* params = VLT_CRcParam::instanceNc(nullptr);
             // `make` runs again for each read, but the parameters belong to the working drawing
             // and last. Filling them only while the text list is empty keeps the lists from
             // growing with each read, which would make the answers depend on the number of reads.
             if (params->getExtStringList().GetSize() == 0) {
               params->getSoCListNc()->add(L"EG", 2);
               params->getSoCListNc()->add(L"OG", 1);
               // One display is left at its defaults and the next is given values, so the record
               // holds both sorts.
               params->setNrBarsDispl(static_cast<VLT_CRcEnums::LayingType>(3), VLT_CRcParam::BarsDispl{});
               params->setNrBarsDispl(static_cast<VLT_CRcEnums::LayingType>(12),
                                      VLT_CRcParam::BarsDispl{0, 1, {4, 5, 6}});
               params->getExtStringList().Add(L"first");
               params->getExtStringList().Add(L"second");
               CString text(L"20");
               params->getSTLIinDWG().addDiameter(20.0, 25.0, text);
             }
             return std::unique_ptr<AcDbObject>(new VLT_CDictRcParam());
           },
       .subclass = L"VLT_CDictRcParam"},
  };

  // One text for the whole run. The groups below must keep their order, both for the comparison
  // and because some of them change the working drawing that later ones use.
  std::string all;
  for (const RecordCase& c : cases) all += reportsOf(c);
  for (const PartCase& c : partCases()) all += reportsOf(c);
  // After the cases above: the fields' readers add their stages to the
  // working drawing's parameters.
  VLT_CMeshStyle::rxInit();
  VLT_CAcMeshField::rxInit();
  // Built again because classes were registered after the last time. The same is done below ahead
  // of each further group of classes.
  acrxBuildClassHierarchy();
  all += reportsOf(RecordCase{.name = "mesh field", .make = filledField, .subclass = L"VLT_CAcMeshField",
                              .base = polylinePart});
  for (const PartCase& c : olderFieldCases()) all += reportsOf(c);
  VLT_CBarMark::rxInit();
  VLT_CSetList::rxInit();
  acrxBuildClassHierarchy();
  all += reportsOf(
      RecordCase{.name = "bar mark", .make = filledBarMark, .subclass = L"VLT_CBarMark", .base = entityPart});
  for (const PartCase& c : olderBarMarkCases()) all += reportsOf(c);
  for (const PartCase& c : olderAdditionCases()) all += reportsOf(c);
  VLT_CSetOfBars::rxInit();
  VLT_CSingleBar::rxInit();
  acrxBuildClassHierarchy();
  const std::vector<RecordCase> legacy = {
      {.name = "set list",
       .make = [] { return std::unique_ptr<AcDbObject>(new VLT_CSetList()); },
       .subclass = L"VLT_CSetList",
       .base = entityPart},
      {.name = "set of bars",
       .make = [] { return std::unique_ptr<AcDbObject>(new VLT_CSetOfBars()); },
       .subclass = L"VLT_CSetOfBars",
       .base = entityPart},
      {.name = "single bar",
       .make = [] { return std::unique_ptr<AcDbObject>(new VLT_CSingleBar()); },
       .subclass = L"VLT_CSingleBar",
       .base = entityPart},
  };
  for (const RecordCase& c : legacy) all += reportsOf(c);
  for (const PartCase& c : olderLegacyCases()) all += reportsOf(c);
  // The four views, ahead of their move.
  VLT_CRcBMView::rxInit();
  VLT_CRcSLView::rxInit();
  VLT_CRcSoBView::rxInit();
  VLT_CRcSBView::rxInit();
  acrxBuildClassHierarchy();
  const std::vector<RecordCase> views = {
      {.name = "bar-mark view",
       .make = [] { return std::unique_ptr<AcDbObject>(new VLT_CRcBMView()); },
       .subclass = L"VLT_CRcBMView",
       .base = polylinePart},
      {.name = "set-list view",
       .make = [] { return std::unique_ptr<AcDbObject>(new VLT_CRcSLView()); },
       .subclass = L"VLT_CRcSLView",
       .base = polylinePart},
      {.name = "set-of-bars view",
       .make = [] { return std::unique_ptr<AcDbObject>(new VLT_CRcSoBView()); },
       .subclass = L"VLT_CRcSoBView",
       .base = polylinePart},
      {.name = "single-bar view",
       .make = [] { return std::unique_ptr<AcDbObject>(new VLT_CRcSBView()); },
       .subclass = L"VLT_CRcSBView",
       .base = polylinePart},
  };
  for (const RecordCase& c : views) all += reportsOf(c);
  for (const PartCase& c : olderViewCases()) all += reportsOf(c);
  for (const PartCase& c : outlineHoleCases()) all += reportsOf(c);

  // The path comes from the source folder given at compile time, so the kept text is found
  // whatever folder the test is started in.
  const std::string file = std::string(VLTREBAR_SOURCE_DIR) + "/tests/recordreports.txt";
  // A single comparison for all the sections. The EXPECT checks above do not end the test when
  // they fail, so the run still gets here with the text it gathered.
  vlt::kit::testing::expectAsKept(file, all, "VLT_WRITE_RECORD_REPORTS");
}

}  // namespace
}  // namespace vlt::rebar::testing
