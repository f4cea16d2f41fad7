// A run of references taken straight from a compact record's bytes (a
// block's list of its entities) against the filer's reads one by one:
// lists of every length and form, whole and cut at every byte, malformed
// numbers and indices; and the filers the run leaves to their own reads.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "db/binarydwgfiler.h"
#include "db/dbdatabase.h"
#include "filers/compactids.h"

using vlt::host::BinaryDwgFiler;
using vlt::host::DwgReference;
using vlt::host::FilerEncoding;
using vlt::host::ReferenceKind;
using Bytes = std::vector<std::uint8_t>;

namespace id_list {
namespace {

// What a read of `count` ids leaves: the ids (the null ones left out),
// the filer's status, where it stands.
struct Read {
  std::vector<AcDbObjectId> ids;
  Acad::ErrorStatus status = Acad::eOk;
  Adesk::Int64 at = 0;
};

// The ids read one by one from `taken` on, as a block's list is read.
Read finish(AcDbDwgFiler& in, std::uint32_t count, std::uint32_t taken, std::vector<AcDbObjectId> ids) {
  for (std::uint32_t i = taken; i < count && in.filerStatus() == Acad::eOk; ++i) {
    AcDbHardOwnershipId id;
    if (in.readHardOwnershipId(&id) != Acad::eOk) break;
    if (!id.isNull()) ids.push_back(id);
  }
  return {ids, in.filerStatus(), in.tell()};
}

Read byOne(AcDbDwgFiler& in, std::uint32_t count) { return finish(in, count, 0, {}); }

Read inRun(AcDbDwgFiler& in, std::uint32_t count) {
  std::vector<AcDbObjectId> ids;
  const std::uint32_t taken = vlt::host::takeCompactIds(in, count, ids);
  EXPECT_LE(taken, count);
  return finish(in, count, taken, ids);
}

void expectSame(const Read& got, const Read& want, const std::string& where) {
  EXPECT_EQ(got.ids, want.ids) << where;
  EXPECT_EQ(got.status, want.status) << where;
  EXPECT_EQ(got.at, want.at) << where;
}

// The references of a drawing's own objects, so that the ids differ.
std::vector<DwgReference> referencesOf(AcDbDatabase& db, std::size_t count) {
  const AcDbObjectId known[] = {db.layerTableId(), db.linetypeTableId(), db.blockTableId(), db.textStyleTableId(),
                                db.namedObjectsDictionaryId()};
  std::vector<DwgReference> refs;
  for (std::size_t i = 0; i < count; ++i) refs.push_back({ReferenceKind::kHardOwnership, known[i % 5]});
  return refs;
}

// Both reads of `count` ids from `bytes`, whole and cut at every byte.
void expectSameCutAnywhere(const Bytes& whole, const std::vector<DwgReference>& refs, std::uint32_t count,
                           const std::string& where) {
  for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
    const Bytes bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
    BinaryDwgFiler one(bytes, refs);
    one.setEncoding(FilerEncoding::kCompact);
    BinaryDwgFiler run(bytes, refs);
    run.setEncoding(FilerEncoding::kCompact);
    expectSame(inRun(run, count), byOne(one, count), where + ", cut at " + std::to_string(cut));
  }
}

// Lists as a block writes them: none, one, null ids among them, indices of
// one to three bytes (more than 16 383 references), and counts beyond what
// the bytes hold.
TEST(BinaryDwgFilerIdList, ARunReadsAsTheReadsOneByOneRead) {
  AcDbDatabase db(true, true);
  struct Row {
    const char* name;
    std::size_t references;
    std::vector<std::uint32_t> indices;  // 0 for a null id, else 1 + the reference's index
    std::uint32_t count;                 // the ids asked for
  };
  std::vector<std::uint32_t> many;
  for (std::uint32_t i = 1; i <= 300; ++i) many.push_back(i % 7 == 0 ? 0 : i);
  const std::vector<Row> rows = {
      {"none", 0, {}, 0},
      {"one", 1, {1}, 1},
      {"nulls among them", 3, {0, 1, 0, 3, 2, 0}, 6},
      {"two-byte indices", 300, many, 300},
      {"three-byte indices", 20000, {1, 200, 16383, 16384, 20000, 0, 127, 128}, 8},
      {"fewer asked than held", 3, {1, 2, 3}, 2},
      {"more asked than held", 3, {1, 2, 3}, 1000},
      {"an index past the list", 2, {1, 2, 3, 1}, 4},
  };
  for (const Row& row : rows) {
    const std::vector<DwgReference> refs = referencesOf(db, row.references);
    Bytes bytes;
    for (const std::uint32_t index : row.indices) {
      std::uint8_t number[5];
      bytes.insert(bytes.end(), number, number + vlt::host::compact::putVarint(number, index));
    }
    expectSameCutAnywhere(bytes, refs, row.count, row.name);
    // The same list after other fields, the filer standing inside it.
    Bytes after = {0x05, 0x00, 0x01};
    after.insert(after.end(), bytes.begin(), bytes.end());
    for (const std::size_t skipped : {std::size_t{1}, std::size_t{3}}) {
      BinaryDwgFiler one(after, refs), run(after, refs);
      for (BinaryDwgFiler* f : {&one, &run}) {
        f->setEncoding(FilerEncoding::kCompact);
        f->seek(static_cast<Adesk::Int64>(skipped), 0);
      }
      expectSame(inRun(run, row.count), byOne(one, row.count),
                 std::string(row.name) + ", from byte " + std::to_string(skipped));
    }
  }
}

// Numbers no writer makes: longer than a 32-bit number takes, larger than
// one, and a continuation bit on the last byte.
TEST(BinaryDwgFilerIdList, MalformedNumbersFailAsTheReadsOneByOneFail) {
  AcDbDatabase db(true, true);
  const std::vector<DwgReference> refs = referencesOf(db, 4);
  const std::vector<std::pair<const char*, Bytes>> rows = {
      {"six bytes", {0x01, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01, 0x02}},
      {"beyond 32 bits", {0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x02}},
      {"continued at the end", {0x01, 0x02, 0x83}},
      {"large but in range, past the list", {0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
  };
  for (const auto& [name, bytes] : rows) expectSameCutAnywhere(bytes, refs, 4, name);
}

// A filer the run does not know the bytes of (of a derived class, of the
// fixed encoding, failed already) is left to its own reads from where it
// stands.
TEST(BinaryDwgFilerIdList, OtherFilersAreLeftToTheirOwnReads) {
  struct Counting : BinaryDwgFiler {
    using BinaryDwgFiler::BinaryDwgFiler;
    int reads = 0;
    Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* id) override {
      ++reads;
      return BinaryDwgFiler::readHardOwnershipId(id);
    }
  };
  AcDbDatabase db(true, true);
  const std::vector<DwgReference> refs = referencesOf(db, 3);
  const Bytes bytes = {0x01, 0x02, 0x03};
  std::vector<AcDbObjectId> ids;

  Counting derived(bytes, refs);
  derived.setEncoding(FilerEncoding::kCompact);
  EXPECT_EQ(vlt::host::takeCompactIds(derived, 3, ids), 0u);
  const Read read = finish(derived, 3, 0, {});
  EXPECT_EQ(derived.reads, 3);
  EXPECT_EQ(read.ids.size(), 3u);

  BinaryDwgFiler fixed(bytes, refs);
  fixed.setEncoding(FilerEncoding::kFixed);
  EXPECT_EQ(vlt::host::takeCompactIds(fixed, 3, ids), 0u);
  EXPECT_EQ(fixed.tell(), 0);

  BinaryDwgFiler failed(bytes, refs);
  failed.setEncoding(FilerEncoding::kCompact);
  failed.setFilerStatus(Acad::eInvalidInput);
  EXPECT_EQ(vlt::host::takeCompactIds(failed, 3, ids), 0u);
  EXPECT_EQ(failed.tell(), 0);
  EXPECT_TRUE(ids.empty());
}

}  // namespace
}  // namespace id_list
