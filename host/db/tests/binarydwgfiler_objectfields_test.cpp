// An object's read of its base part through the host's binary filer (the
// common part taken in one call) against a filer derived from it, which
// the readers one by one read: every form of the part, in both encodings,
// whole and cut short at every byte, with and without its references in
// the list, uncommon and malformed parts, into a new object and into one
// with a part of its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "acad/resbuf.h"
#include "db/binarydwgfiler.h"
#include "db/dbdatabase.h"
#include "db/dbresitem.h"
#include "db/dbxrecord.h"

using vlt::host::BinaryDwgFiler;
using vlt::host::DwgReference;
using vlt::host::FilerEncoding;
using Bytes = std::vector<std::uint8_t>;

namespace object_fields {
namespace {

// A base part as an object writes it.
struct Part {
  AcDbObjectId owner;
  std::vector<AcDbObjectId> reactors;
  AcDbObjectId extDict;
  vlt::db::ResItems xdata;
};

struct Record {
  Bytes bytes;
  std::vector<DwgReference> references;
};

Record written(FilerEncoding encoding, const Part& p) {
  BinaryDwgFiler out;
  out.setEncoding(encoding);
  out.writeSoftPointerId(AcDbSoftPointerId(p.owner));
  out.writeInt32(static_cast<Adesk::Int32>(p.reactors.size()));
  for (const AcDbObjectId& id : p.reactors) out.writeSoftPointerId(AcDbSoftPointerId(id));
  out.writeHardOwnershipId(AcDbHardOwnershipId(p.extDict));
  vlt::db::writeResItems(&out, p.xdata);
  return {out.data(), out.references()};
}

// A filer the host's fast reads do not know: every value through its
// readers one by one.
struct OneByOne : BinaryDwgFiler {
  using BinaryDwgFiler::BinaryDwgFiler;
};

// The extended data an object holds, as codes and values printed.
std::wstring xdataOf(const AcDbObject& o) {
  std::wstring text;
  resbuf* list = o.xData();
  for (const resbuf* rb = list; rb != nullptr; rb = rb->rbnext) {
    text += std::to_wstring(rb->restype) + L":";
    if (rb->restype == 1001 || rb->restype == 1000) text += rb->resval.rstring;
    if (rb->restype == 1040) text += std::to_wstring(rb->resval.rreal);
    text += L";";
  }
  acutRelRb(list);
  return text;
}

struct Read {
  Acad::ErrorStatus es = Acad::eOk;
  Acad::ErrorStatus status = Acad::eOk;
  Adesk::Int64 at = 0;
  AcDbObjectId owner, extDict;
  std::vector<AcDbObjectId> reactors;
  std::wstring xdata;
};

Read readInto(AcDbXrecord& o, BinaryDwgFiler& in) {
  Read r;
  r.es = o.AcDbObject::dwgInFields(&in);
  r.status = in.filerStatus();
  r.at = in.tell();
  r.owner = o.ownerId();
  r.extDict = o.extensionDictionary();
  r.reactors = o.persistentReactors();
  r.xdata = xdataOf(o);
  return r;
}

void expectSame(const Read& got, const Read& want, const std::string& where) {
  EXPECT_EQ(got.es, want.es) << where;
  EXPECT_EQ(got.status, want.status) << where;
  EXPECT_EQ(got.at, want.at) << where;
  EXPECT_EQ(got.owner, want.owner) << where;
  EXPECT_EQ(got.extDict, want.extDict) << where;
  EXPECT_EQ(got.reactors, want.reactors) << where;
  EXPECT_EQ(got.xdata, want.xdata) << where;
}

struct Row {
  const char* name;
  std::function<void(Part&)> set;
};

std::vector<Row> rows(AcDbObjectId a, AcDbObjectId b) {
  return {
      {"all null", [](Part&) {}},
      {"owner", [=](Part& p) { p.owner = a; }},
      {"owner and dictionary", [=](Part& p) { p.owner = a; p.extDict = b; }},
      {"dictionary", [=](Part& p) { p.extDict = b; }},
      {"one reactor", [=](Part& p) { p.owner = a; p.reactors = {b}; }},
      {"reactors, one null", [=](Part& p) { p.reactors = {a, AcDbObjectId(), b}; }},
      {"extended data", [=](Part& p) {
         p.owner = a;
         p.xdata = {{1001, std::wstring(L"APP")}, {1040, 2.5}};
       }},
      {"everything", [=](Part& p) {
         p.owner = b;
         p.reactors = {a};
         p.extDict = a;
         p.xdata = {{1001, std::wstring(L"APP")}, {1000, std::wstring(L"text")}};
       }},
  };
}

// What the object held before the read: nothing, or a part of its own
// (owner, reactor, extended data) that the read replaces.
const std::vector<std::pair<const char*, std::function<void(AcDbXrecord&, AcDbObjectId)>>>& states() {
  static const std::vector<std::pair<const char*, std::function<void(AcDbXrecord&, AcDbObjectId)>>> all = {
      {"new object", [](AcDbXrecord&, AcDbObjectId) {}},
      {"object with a part of its own", [](AcDbXrecord& o, AcDbObjectId c) {
         o.setOwnerId(c);
         o.addPersistentReactor(c);
         resbuf* list = acutBuildList(1001, L"OLD", 1040, 1.0, 0);
         o.setXData(list);
         acutRelRb(list);
       }},
  };
  return all;
}

// The record read whole and cut at every byte, through the host's filer
// and through one derived from it (the readers one by one), into objects
// of every state before: the same answer, status, position and part.
void expectReadAsOneByOne(const Record& r, FilerEncoding encoding, AcDbObjectId c, const std::string& where) {
  for (const auto& [state, make] : states()) {
    for (std::size_t cut = 0; cut <= r.bytes.size(); ++cut) {
      const Bytes part(r.bytes.begin(), r.bytes.begin() + static_cast<std::ptrdiff_t>(cut));
      const std::string at = where + ", " + state + ", cut at " + std::to_string(cut);
      BinaryDwgFiler host(part, r.references);
      host.setEncoding(encoding);
      OneByOne derived(part, r.references);
      derived.setEncoding(encoding);
      AcDbXrecord fast, slow;
      make(fast, c);
      make(slow, c);
      const Read want = readInto(slow, derived);
      expectSame(readInto(fast, host), want, at);
    }
  }
}

TEST(BinaryDwgFilerObjectFields, AnObjectReadsItsPartAsThroughTheReadersOneByOne) {
  AcDbDatabase db(true, true);
  const AcDbObjectId a = db.layerTableId(), b = db.blockTableId(), c = db.linetypeTableId();
  ASSERT_FALSE(a.isNull() || b.isNull() || c.isNull());
  for (const FilerEncoding encoding : {FilerEncoding::kCompact, FilerEncoding::kFixed}) {
    for (const Row& row : rows(a, b)) {
      Part p;
      row.set(p);
      const Record r = written(encoding, p);
      const std::string where = std::string(row.name) + (encoding == FilerEncoding::kCompact ? " (compact)" : " (fixed)");
      expectReadAsOneByOne(r, encoding, c, where);
      // References the list lacks fail the read.
      if (!r.references.empty()) expectReadAsOneByOne({r.bytes, {}}, encoding, c, where + " without references");
    }
  }
}

// Compact parts no writer of a base part makes first (a reference beyond
// the first 127 of the list) and malformed ones: numbers too long, counts
// negative, a reference past the list.
TEST(BinaryDwgFilerObjectFields, UncommonAndMalformedPartsReadAsThroughTheReadersOneByOne) {
  AcDbDatabase db(true, true);
  const AcDbObjectId a = db.layerTableId(), c = db.linetypeTableId();
  std::vector<DwgReference> many(200, {vlt::host::ReferenceKind::kSoftPointer, a});
  many[128].id = c;
  const std::vector<std::pair<const char*, Record>> records = {
      {"owner at place 129", {{0x81, 0x01, 0x00, 0x00, 0x00}, many}},
      {"dictionary at place 129", {{0x01, 0x00, 0x81, 0x01, 0x00}, many}},
      {"owner at place 127", {{0x7F, 0x00, 0x00, 0x00}, many}},
      {"owner past the list", {{0x02, 0x00, 0x00, 0x00}, {{vlt::host::ReferenceKind::kSoftPointer, a}}}},
      {"dictionary past the list", {{0x00, 0x00, 0x05, 0x00}, {}}},
      {"negative reactor count", {{0x00, 0x01, 0x00, 0x00}, {}}},
      {"reactor count too long", {{0x00, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00, 0x00, 0x00}, {}}},
      {"reactor count of two bytes", {{0x00, 0x80, 0x00, 0x00, 0x00}, {}}},
      {"owner too large", {{0x80, 0x80, 0x80, 0x80, 0x20, 0x00, 0x00, 0x00}, {}}},
      {"extended data count of one", {{0x00, 0x00, 0x00, 0x02}, {}}},
      {"extended data count too large", {{0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, {}}},
      {"bytes after the part", {{0x00, 0x00, 0x00, 0x00, 0x42, 0x43}, {}}},
  };
  for (const auto& [name, record] : records) expectReadAsOneByOne(record, FilerEncoding::kCompact, c, name);
}

// A filer that stands failing before the part reads it as the readers one
// by one do.
TEST(BinaryDwgFilerObjectFields, AFailingFilerReadsThePartAsTheReadersOneByOne) {
  AcDbDatabase db(true, true);
  const Record r = written(FilerEncoding::kCompact, Part{db.layerTableId(), {}, db.blockTableId(), {}});
  BinaryDwgFiler host(r.bytes, r.references);
  host.setEncoding(FilerEncoding::kCompact);
  host.setFilerStatus(Acad::eDwgReadFailed);
  OneByOne derived(r.bytes, r.references);
  derived.setEncoding(FilerEncoding::kCompact);
  derived.setFilerStatus(Acad::eDwgReadFailed);
  AcDbXrecord fast, slow;
  const Read want = readInto(slow, derived);
  EXPECT_EQ(want.status, Acad::eDwgReadFailed);
  expectSame(readInto(fast, host), want, "failing filer");
}

}  // namespace
}  // namespace object_fields
