// The binary filer's read of an entity's common fields in one call against
// the readers one by one: every form of the fields, in both encodings,
// whole and cut short at every byte, and malformed fields; and the entity's
// own read through a filer derived from the binary one.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "db/binarydwgfiler.h"
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "db/dbtext.h"

using vlt::host::BinaryDwgFiler;
using vlt::host::DwgReference;
using vlt::host::FilerEncoding;
using vlt::host::ReferenceKind;
using Bytes = std::vector<std::uint8_t>;
using Fields = BinaryDwgFiler::EntityFields;

namespace entity_fields {
namespace {

// What a read leaves: the fields, its answer, the filer's status, where it
// stands.
struct Read {
  Fields f;
  Acad::ErrorStatus es = Acad::eOk;
  Acad::ErrorStatus status = Acad::eOk;
  Adesk::Int64 at = 0;
};

Read byOne(AcDbDwgFiler& in) {
  Read r;
  AcDbHardPointerId layer, linetype, plotStyle, material;
  in.readHardPointerId(&layer);
  in.readUInt32(&r.f.color);
  in.readString(r.f.colorName);
  in.readString(r.f.bookName);
  in.readHardPointerId(&linetype);
  in.readDouble(&r.f.linetypeScale);
  in.readInt16(&r.f.lineWeight);
  in.readInt16(&r.f.visibility);
  in.readUInt32(&r.f.transparency);
  in.readHardPointerId(&plotStyle);
  in.readHardPointerId(&material);
  r.f.layer = layer;
  r.f.linetype = linetype;
  r.f.plotStyle = plotStyle;
  r.f.material = material;
  r.es = in.filerStatus();
  r.status = in.filerStatus();
  r.at = in.tell();
  return r;
}

Read together(BinaryDwgFiler& in) {
  Read r;
  r.es = in.readEntityFields(r.f);
  r.status = in.filerStatus();
  r.at = in.tell();
  return r;
}

void expectSame(const Read& got, const Read& want, const std::string& where) {
  EXPECT_EQ(got.es, want.es) << where;
  EXPECT_EQ(got.status, want.status) << where;
  EXPECT_EQ(got.at, want.at) << where;
  EXPECT_EQ(got.f.layer, want.f.layer) << where;
  EXPECT_EQ(got.f.color, want.f.color) << where;
  EXPECT_EQ(std::wstring(got.f.colorName.kwszPtr()), std::wstring(want.f.colorName.kwszPtr())) << where;
  EXPECT_EQ(std::wstring(got.f.bookName.kwszPtr()), std::wstring(want.f.bookName.kwszPtr())) << where;
  EXPECT_EQ(got.f.linetype, want.f.linetype) << where;
  EXPECT_EQ(std::bit_cast<std::uint64_t>(got.f.linetypeScale), std::bit_cast<std::uint64_t>(want.f.linetypeScale))
      << where;
  EXPECT_EQ(got.f.lineWeight, want.f.lineWeight) << where;
  EXPECT_EQ(got.f.visibility, want.f.visibility) << where;
  EXPECT_EQ(got.f.transparency, want.f.transparency) << where;
  EXPECT_EQ(got.f.plotStyle, want.f.plotStyle) << where;
  EXPECT_EQ(got.f.material, want.f.material) << where;
}

// Bytes and references of the fields as an entity writes them.
struct Record {
  Bytes bytes;
  std::vector<DwgReference> references;
};

Record written(FilerEncoding encoding, const Fields& f, const std::wstring& colorName, const std::wstring& bookName,
               bool nullNames) {
  BinaryDwgFiler out;
  out.setEncoding(encoding);
  out.writeHardPointerId(AcDbHardPointerId(f.layer));
  out.writeUInt32(f.color);
  if (nullNames) {
    out.writeString(static_cast<const ACHAR*>(nullptr));
    out.writeString(static_cast<const ACHAR*>(nullptr));
  } else {
    out.writeString(colorName.c_str());
    out.writeString(bookName.c_str());
  }
  out.writeHardPointerId(AcDbHardPointerId(f.linetype));
  out.writeDouble(f.linetypeScale);
  out.writeInt16(f.lineWeight);
  out.writeInt16(f.visibility);
  out.writeUInt32(f.transparency);
  out.writeHardPointerId(AcDbHardPointerId(f.plotStyle));
  out.writeHardPointerId(AcDbHardPointerId(f.material));
  return {out.data(), out.references()};
}

// Both reads of `record`, whole and cut at every byte, in a filer of
// `encoding`, with `references` as the filer's list.
void expectSameCutAnywhere(const Bytes& whole, const std::vector<DwgReference>& references, FilerEncoding encoding,
                           const std::string& where, bool wholeReads = true) {
  for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
    const Bytes bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
    BinaryDwgFiler one(bytes, references);
    one.setEncoding(encoding);
    BinaryDwgFiler all(bytes, references);
    all.setEncoding(encoding);
    const Read want = byOne(one);
    expectSame(together(all), want, where + ", cut at " + std::to_string(cut));
    if (cut == whole.size()) {
      EXPECT_EQ(want.es == Acad::eOk, wholeReads) << where;
    }
  }
}

// The forms an entity's fields take: null and set references, colour words
// of every length, null, empty, narrow and wide names, each form of the
// scale, negative and large integers.
TEST(BinaryDwgFilerEntityFields, ReadAsTheReadersOneByOneRead) {
  AcDbDatabase db(true, true);
  const AcDbObjectId a = db.layerTableId(), b = db.linetypeTableId(), c = db.blockTableId();
  ASSERT_FALSE(a.isNull() || b.isNull() || c.isNull());
  struct Row {
    const char* name;
    std::function<void(Fields&)> set;
    std::wstring colorName, bookName;
    bool nullNames;
  };
  const std::vector<Row> rows = {
      {"all null or zero", [](Fields&) {}, L"", L"", true},
      {"by layer, empty names", [](Fields& f) { f.color = 0xC0000000u; f.lineWeight = -1; }, L"", L"", false},
      {"references set", [&](Fields& f) { f.layer = a; f.linetype = b; f.plotStyle = c; f.material = a; },
       L"", L"", false},
      {"true colour, transparency", [](Fields& f) { f.color = 0xC2123456u; f.transparency = 0x0200007Fu; },
       L"", L"", false},
      {"small words", [](Fields& f) { f.color = 1; f.transparency = 63; f.lineWeight = 211; f.visibility = 1; },
       L"", L"", false},
      {"largest words", [](Fields& f) { f.color = 0xFFFFFFFFu; f.transparency = 0x7FFFFFFFu;
                                        f.lineWeight = -32768; f.visibility = 32767; }, L"", L"", false},
      {"decimal scale", [](Fields& f) { f.linetypeScale = 2.5; }, L"", L"", false},
      {"long decimal scale", [](Fields& f) { f.linetypeScale = 123456.789; }, L"", L"", false},
      {"single scale", [](Fields& f) { f.linetypeScale = 0.1f; }, L"", L"", false},
      {"double scale", [](Fields& f) { f.linetypeScale = 1.0 / 3.0; }, L"", L"", false},
      {"zero scale", [](Fields& f) { f.linetypeScale = 0.0; }, L"", L"", false},
      {"colour name", [&](Fields& f) { f.layer = b; f.color = 0xC3000005u; }, L"RED", L"", false},
      {"colour and book name", [](Fields& f) { f.color = 0xC2FF0000u; }, L"RED", L"BOOK", false},
      {"wide names", [&](Fields& f) { f.material = c; }, L"\u0394\u0395", L"\u20AC", false},
  };
  for (const FilerEncoding encoding : {FilerEncoding::kCompact, FilerEncoding::kFixed}) {
    for (const Row& row : rows) {
      Fields f;
      row.set(f);
      const Record r = written(encoding, f, row.colorName, row.bookName, row.nullNames);
      const std::string where = std::string(row.name) + (encoding == FilerEncoding::kCompact ? " (compact)" : " (fixed)");
      expectSameCutAnywhere(r.bytes, r.references, encoding, where);
      // The same record with references the list lacks.
      if (!r.references.empty()) expectSameCutAnywhere(r.bytes, {}, encoding, where + " without references", false);
    }
  }
}

// Fields no writer makes: numbers too long or too large for their width,
// forms of a real beyond the four, a reference past the list.
TEST(BinaryDwgFilerEntityFields, MalformedFieldsFailAsTheReadersOneByOneFail) {
  const std::vector<DwgReference> one = {{ReferenceKind::kHardPointer, AcDbObjectId()}};
  const std::vector<std::pair<const char*, Bytes>> rows = {
      {"reference past the list", {0x02, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {"reference too large", {0x80, 0x80, 0x80, 0x80, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {"colour word too long", {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00}},
      {"colour word too large", {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {"text longer than the data", {0x00, 0x00, 0x41, 0x41, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {"real of no form", {0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00}},
      {"line weight too large", {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x04, 0x00, 0x00, 0x00, 0x00}},
      {"last reference past the list", {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03}},
      {"one reference, in the list", {0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01}},
  };
  for (const auto& [name, bytes] : rows) {
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
      const Bytes part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
      BinaryDwgFiler first(part, one);
      first.setEncoding(FilerEncoding::kCompact);
      BinaryDwgFiler second(part, one);
      second.setEncoding(FilerEncoding::kCompact);
      expectSame(together(second), byOne(first), std::string(name) + ", cut at " + std::to_string(cut));
    }
  }
}

// A filer of a class derived from the binary one reads an entity's fields
// its own way: the entity's read goes through its readers.
TEST(BinaryDwgFilerEntityFields, ADerivedFilersOwnReadersReadAnEntity) {
  struct Counting : BinaryDwgFiler {
    using BinaryDwgFiler::BinaryDwgFiler;
    int words = 0;
    Acad::ErrorStatus readUInt32(Adesk::UInt32* v) override {
      ++words;
      return BinaryDwgFiler::readUInt32(v);
    }
  };
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 2, 0));
  line.setColorIndex(3);
  BinaryDwgFiler out;
  out.setEncoding(FilerEncoding::kCompact);
  ASSERT_EQ(line.dwgOutFields(&out), Acad::eOk);

  Counting in(out.data(), out.references());
  in.setEncoding(FilerEncoding::kCompact);
  AcDbLine read;
  ASSERT_EQ(read.dwgInFields(&in), Acad::eOk);
  EXPECT_GE(in.words, 2);  // the colour and transparency words at least
  EXPECT_EQ(read.colorIndex(), 3);
  EXPECT_TRUE(in.atEnd());

  BinaryDwgFiler plain(out.data(), out.references());
  plain.setEncoding(FilerEncoding::kCompact);
  AcDbLine again;
  ASSERT_EQ(again.dwgInFields(&plain), Acad::eOk);
  EXPECT_EQ(again.colorIndex(), 3);
  EXPECT_EQ(plain.tell(), in.tell());
}

// A text's string read by the binary filer in place against the read
// through a text of its own (a derived filer's): the same string, answer
// and position for texts of every form, whole and cut at every byte, and
// a string holding a null character cut at it either way.
TEST(BinaryDwgFilerEntityFields, ATextsStringReadsAsThroughATextOfItsOwn) {
  struct Derived : BinaryDwgFiler {
    using BinaryDwgFiler::BinaryDwgFiler;
  };
  const std::wstring texts[] = {L"", L"A", L"Hello world", L"\u0394\u0395\u0396", L"\U0001F600 and more",
                                std::wstring(300, L'x'), L"ABXCD", L"XBCDE"};
  for (const std::wstring& text : texts) {
    AcDbText written;
    written.setTextString(text.c_str());
    BinaryDwgFiler out;
    out.setEncoding(FilerEncoding::kCompact);
    ASSERT_EQ(written.dwgOutFields(&out), Acad::eOk);
    Bytes whole = out.data();
    // A narrow string's middle or first byte made a null character.
    const bool middle = text == L"ABXCD", first = text == L"XBCDE";
    if (middle || first) {
      const Bytes pattern(text.begin(), text.end());
      const auto at = std::search(whole.begin(), whole.end(), pattern.begin(), pattern.end());
      ASSERT_NE(at, whole.end());
      at[middle ? 2 : 0] = 0;
    }
    for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
      const Bytes bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
      BinaryDwgFiler plain(bytes, out.references());
      plain.setEncoding(FilerEncoding::kCompact);
      Derived derived(bytes, out.references());
      derived.setEncoding(FilerEncoding::kCompact);
      AcDbText inPlace, throughText;
      const Acad::ErrorStatus es = inPlace.dwgInFields(&plain);
      const std::string where = "text of " + std::to_string(text.size()) + ", cut at " + std::to_string(cut);
      EXPECT_EQ(es, throughText.dwgInFields(&derived)) << where;
      EXPECT_EQ(std::wstring(inPlace.textStringConst()), std::wstring(throughText.textStringConst())) << where;
      EXPECT_EQ(plain.tell(), derived.tell()) << where;
      if (cut == whole.size()) {
        EXPECT_EQ(es, Acad::eOk) << where;
        EXPECT_EQ(std::wstring(inPlace.textStringConst()), middle ? L"AB" : first ? L"" : text) << where;
        // Both reads make the same entity for its extents too.
        AcDbExtents a, b;
        EXPECT_EQ(inPlace.getGeomExtents(a), throughText.getGeomExtents(b)) << where;
        EXPECT_EQ(a.maxPoint(), b.maxPoint()) << where;
        EXPECT_EQ(a.minPoint(), b.minPoint()) << where;
      }
    }
  }
}

}  // namespace
}  // namespace entity_fields
