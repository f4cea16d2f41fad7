// A host object chosen by a stored kind (KindedObject): filed through the
// object's own filers, nested whole in DXF; a kind out of range or one that
// makes no object refused and reported, a record read over into a kept
// object, the fields after it filed only where the object is held.
#include "db/binarydwgfiler.h"
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/fields/kindedobjects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vlt::kit::test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

// The valid kinds run from 0 to 2, so the tests use 9 and -1 as kinds out of range.
enum KindedShape : Adesk::Int32 { kKindedLine = 0, kKindedCircle = 1, kKindedNone = 2 };

struct KindedHolder {
  KindedShape kind = kKindedNone;
  std::shared_ptr<AcDbCurve> curve;
  double after = 0.0;  // the field after a held object
};

// A null result is how the form learns that a kind has no object; kKindedNone ends here too.
std::shared_ptr<AcDbCurve> makeKinded(KindedShape kind) {
  if (kind == kKindedLine) return std::make_shared<AcDbLine>();
  if (kind == kKindedCircle) return std::make_shared<AcDbCircle>();
  return nullptr;
}

// The reporting callbacks capture `this`, so a copied or moved form would go on reporting into the
// first one's list. Keep it in place, as the fixture does.
struct KindedForm {
  KindedObject<KindedHolder, KindedShape, AcDbCurve> step{&KindedHolder::kind, &KindedHolder::curve, kKindedNone,
                                                         &makeKinded};
  std::vector<std::string> reports;
  KindedForm() {
    step.reportsKind = [this](int stored) { reports.push_back("kind " + std::to_string(stored)); };
    step.reportsUnmade = [this] { reports.emplace_back("unmade"); };
    step.afterDwgOut = [](const KindedHolder& h, const AcDbCurve&, AcDbDwgFiler& f) { f.writeDouble(h.after); };
    // Must read what afterDwgOut wrote, in the same order; answering false tells the step that the
    // record was not read whole.
    step.afterDwgIn = [](KindedHolder& h, AcDbCurve&, AcDbDwgFiler& f, int) {
      return f.readDouble(&h.after) == Acad::eOk;
    };
    step.afterDxfOut = [](const KindedHolder& h, const AcDbCurve&, AcDbDxfFiler& f) { f.writeDouble(40, h.after); };
    step.afterDxfIn = [](KindedHolder& h, std::shared_ptr<AcDbCurve>&, AcDbDxfFiler& f) {
      return takeGroup(f, 40, h.after);
    };
  }
};

KindedHolder kindedLine() {
  KindedHolder h;
  h.kind = kKindedLine;
  h.curve = std::make_shared<AcDbLine>(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6));
  h.after = 2.5;
  return h;
}

// Without a curve this gives the origin, which differs from the line's start at (1, 2, 3), so a
// missing object fails the comparison.
AcGePoint3d startOf(const KindedHolder& h) {
  AcGePoint3d p;
  if (h.curve) h.curve->getStartPoint(p);
  return p;
}

class KitKindedObjects : public ::testing::Test {
 protected:
  std::vector<std::uint8_t> dwgOf(const KindedHolder& h) {
    BinaryDwgFiler out(AcDb::kFileFiler, &db);
    form.step.dwgOut(h, out);
    EXPECT_EQ(out.filerStatus(), Acad::eOk);
    return out.data();
  }
  Acad::ErrorStatus readDwg(std::vector<std::uint8_t> bytes, KindedHolder& h, int version = 1) {
    BinaryDwgFiler in(std::move(bytes), {}, AcDb::kFileFiler, &db);
    const bool whole = form.step.dwgIn(h, in, version);
    // Every binary read in these tests also checks that the step's answer and the filer's status
    // agree.
    EXPECT_EQ(whole, in.filerStatus() == Acad::eOk);
    return in.filerStatus();
  }
  std::vector<DxfItem> dxfOf(const KindedHolder& h) {
    MemoryDxfFiler out(AcDb::kFileFiler, &db);
    form.step.dxfOut(h, out);
    return out.items();
  }
  Acad::ErrorStatus readDxf(const std::vector<DxfItem>& items, KindedHolder& h) {
    MemoryDxfFiler in(AcDb::kFileFiler, &db);
    in.setItems(items);
    form.step.dxfIn(h, in, 1);
    return in.filerStatus();
  }
  AcDbDatabase db{true, true};
  KindedForm form;
};

TEST_F(KitKindedObjects, FilesTheObjectThroughItsOwnFilersInBothFormats) {
  for (const bool dxf : {false, true}) {
    KindedHolder back;
    // Neither the default nor the filed 2.5, so the value checked below must come from the record.
    back.after = -1;
    const Acad::ErrorStatus es = dxf ? readDxf(dxfOf(kindedLine()), back) : readDwg(dwgOf(kindedLine()), back);
    ASSERT_EQ(es, Acad::eOk) << dxf;
    EXPECT_EQ(back.kind, kKindedLine);
    ASSERT_NE(AcDbLine::cast(back.curve.get()), nullptr);
    EXPECT_EQ(startOf(back), AcGePoint3d(1, 2, 3));
    EXPECT_EQ(back.after, 2.5);
    // No object held: the kind and a false flag, nothing after them.
    KindedHolder none;
    // This 7 is not filed, since no object is held. The reader starts with a line and 2.5: it
    // loses the line but keeps its own 2.5.
    none.after = 7;
    KindedHolder read = kindedLine();
    EXPECT_EQ(dxf ? readDxf(dxfOf(none), read) : readDwg(dwgOf(none), read), Acad::eOk);
    EXPECT_EQ(read.kind, kKindedNone);
    EXPECT_EQ(read.curve, nullptr);
    EXPECT_EQ(read.after, 2.5);
  }
  // DXF: the kind, the flag, the nested record's size and chunks, its
  // reference count, then the fields after it.
  const std::vector<DxfItem> items = dxfOf(kindedLine());
  // Kind, flag, size, at least one chunk, reference count and the field after make six; fewer
  // would put the indexes below out of bounds or on the wrong group.
  ASSERT_GE(items.size(), 6U);
  EXPECT_EQ(items[0].code, 70);
  EXPECT_EQ(items[1].code, 290);
  EXPECT_EQ(items[2].code, 92);
  EXPECT_EQ(items[3].code, 310);
  EXPECT_EQ(items[items.size() - 2].code, 93);
  EXPECT_EQ(items.back().code, 40);
}

TEST_F(KitKindedObjects, RefusesKindsItCannotMake) {
  struct Case {
    Adesk::Int16 kind;
    bool dxf;
    std::vector<std::string> reports;
  };
  // Both formats refuse a kind out of range with the same status, but the kind is reported from
  // the binary read alone.
  const Case cases[] = {{9, false, {"kind 9"}}, {-1, false, {"kind -1"}}, {9, true, {}}, {-1, true, {}}};
  for (const Case& c : cases) {
    form.reports.clear();
    KindedHolder read = kindedLine();
    Acad::ErrorStatus es = Acad::eOk;
    if (c.dxf) {
      std::vector<DxfItem> items = dxfOf(kindedLine());
      // The flag and the nested line stay as they were, so the kind alone causes the refusal.
      items[0] = DxfItem::makeInteger(70, c.kind);
      es = readDxf(items, read);
    } else {
      std::vector<std::uint8_t> bytes = dwgOf(kindedLine());
      // A second filer encodes the kind just as the record does. The kind is the record's first
      // item, so copying these bytes over the start replaces it and leaves the rest in place.
      BinaryDwgFiler word;
      word.writeInt16(c.kind);
      std::copy(word.data().begin(), word.data().end(), bytes.begin());
      es = readDwg(bytes, read);
    }
    EXPECT_EQ(es, kNewerRecord) << c.kind << c.dxf;
    // The reader held a line before; a refused record empties it instead of leaving the old
    // object.
    EXPECT_EQ(read.kind, kKindedNone);
    EXPECT_EQ(read.curve, nullptr);
    EXPECT_EQ(form.reports, c.reports);
  }
  // The kind of no object with the flag set makes nothing.
  KindedHolder odd = kindedLine();
  odd.kind = kKindedNone;
  std::vector<std::uint8_t> bytes = dwgOf(kindedLine());
  BinaryDwgFiler word;
  word.writeInt16(kKindedNone);
  std::copy(word.data().begin(), word.data().end(), bytes.begin());
  form.reports.clear();
  EXPECT_EQ(readDwg(bytes, odd), kNewerRecord);
  // Kind 2 is within range, so no "kind 2" is reported; the refusal comes from makeKinded
  // returning null.
  EXPECT_EQ(form.reports, std::vector<std::string>{"unmade"});
}

TEST_F(KitKindedObjects, ReadsOverIntoAKeptObjectAndEndsAtTheFirstFailure) {
  AcDbLine kept;
  // A null answer sends the step back to makeKinded. Here version 2 reads into `kept` and version
  // 1 makes a new line. `kept` is captured by reference and must outlive the reads.
  form.step.readOver = [&kept](KindedShape kind, int version) -> AcDbCurve* {
    return kind == kKindedLine && version >= 2 ? &kept : nullptr;
  };
  KindedHolder read;
  ASSERT_EQ(readDwg(dwgOf(kindedLine()), read, 2), Acad::eOk);
  // An object read over is not put into the holder, yet the field after it is still read.
  EXPECT_EQ(read.curve, nullptr);
  EXPECT_EQ(kept.startPoint(), AcGePoint3d(1, 2, 3));
  EXPECT_EQ(read.after, 2.5);
  ASSERT_EQ(readDwg(dwgOf(kindedLine()), read, 1), Acad::eOk);
  EXPECT_NE(read.curve, nullptr);
  // Cut short: binary fails with the filer's status; DXF (a chunk left
  // out) sets nothing.
  std::vector<std::uint8_t> bytes = dwgOf(kindedLine());
  // The record ends with the double written by afterDwgOut, so dropping four bytes cuts into that
  // value, after the line itself.
  bytes.resize(bytes.size() - 4);
  EXPECT_NE(readDwg(bytes, read, 1), Acad::eOk);
  std::vector<DxfItem> items = dxfOf(kindedLine());
  // Item 3 is the first 310 chunk; the size in group 92 still announces its bytes.
  items.erase(items.begin() + 3);
  KindedHolder dxfRead = kindedLine();
  EXPECT_NE(readDxf(items, dxfRead), Acad::eOk);
  EXPECT_EQ(dxfRead.kind, kKindedNone);
  EXPECT_EQ(dxfRead.curve, nullptr);
}

}  // namespace
}  // namespace vlt::kit::test
