// Damaged drawings whose records and handles do not match: two records of
// one handle, a standard table that did not read as itself. Both drawing
// files refuse them as damaged, so that what opens saves and reads back.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/textcodec.h"
#include "db/binarydwgfiler.h"
#include "db/dbattr.h"
#include "db/dbblockref.h"
#include "db/dbents.h"
#include "db/dbsymtb.h"
#include "db/drawingfile.h"
#include "db/testing/drawings.h"
#include "dbfixture.h"
#include "files/drawingrecord.h"

namespace vlt::db::test {
namespace {

namespace drawings = vlt::host::testing;
using vlt::host::DrawingFileError;
using vlt::host::DwgReference;
using vlt::host::RecordFrame;

std::uint64_t littleEndian(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
  std::uint64_t value = 0;
  for (int i = 0; i < count; ++i) value |= std::uint64_t(bytes[at + i]) << (8 * i);
  return value;
}

void putLittleEndian(std::vector<std::uint8_t>& out, std::size_t at, std::uint64_t value, int count) {
  for (int i = 0; i < count; ++i) out[at + i] = std::uint8_t(value >> (8 * i));
}

// The object section of a drawing in memory, for RecordFrameReader.
class SectionCursor {
 public:
  explicit SectionCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  template <typename T>
  bool take(T& value) {
    if (left() < sizeof(T)) return false;
    value = static_cast<T>(littleEndian(bytes_, at_, sizeof(T)));
    at_ += sizeof(T);
    return true;
  }
  bool number(unsigned bits, std::uint64_t& value) {
    const std::size_t n = vlt::host::compact::takeVarint(bytes_.data() + at_, bytes_.data() + bytes_.size(), bits, value);
    at_ += n;
    return n != 0;
  }
  bool skip(std::size_t count, std::size_t& from) {
    if (left() < count) return false;
    from = at_;
    at_ += count;
    return true;
  }
  std::span<const std::uint8_t> marked(std::size_t from, std::size_t count) const { return bytes_.subspan(from, count); }
  std::size_t left() const { return bytes_.size() - at_; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

// A drawing saved from `source` and its object records written again after
// `change` saw each one (its frame and references), with the lengths and
// the checksum made to fit: damage that a well-formed frame carries.
using RecordChange = std::function<void(RecordFrame&, std::vector<DwgReference>&)>;
std::vector<std::uint8_t> withRecordsChanged(AcDbDatabase& source, const RecordChange& change) {
  std::vector<std::uint8_t> good;
  EXPECT_TRUE(vlt::host::writeDrawing(source, good).ok());
  EXPECT_EQ(littleEndian(good, 8, 4), vlt::host::kDrawingFormatVersion) << "the current format";
  std::size_t objects = 28;
  while (objects + 12 <= good.size() && std::memcmp(&good[objects], "OBJS", 4) != 0)
    objects += 12 + littleEndian(good, objects + 4, 8);
  const std::size_t first = objects + 12;
  const std::size_t end = first + littleEndian(good, objects + 4, 8);
  SectionCursor cursor(std::span<const std::uint8_t>(good).subspan(first, end - first));
  std::uint32_t count = 0;
  EXPECT_TRUE(cursor.take(count));
  std::vector<std::uint8_t> section;
  for (int i = 0; i < 4; ++i) section.push_back(std::uint8_t(count >> (8 * i)));
  vlt::host::RecordFrameReader reader(vlt::host::kDrawingFormatVersion);
  vlt::host::RecordFrameWriter writer(section);
  RecordFrame frame;
  std::vector<DwgReference> refs;
  auto idOf = [&source](std::uint64_t handle) {
    AcDbObjectId id;
    if (handle != 0) source.getAcDbObjectId(id, false, AcDbHandle(handle));
    return id;
  };
  for (std::uint32_t i = 0; i < count; ++i) {
    const wchar_t* wrong = reader.next(cursor, frame, refs, idOf);
    EXPECT_EQ(wrong, nullptr) << i;
    if (wrong != nullptr) break;
    change(frame, refs);
    writer.append(frame, refs);
  }
  std::vector<std::uint8_t> bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(first));
  bytes.insert(bytes.end(), section.begin(), section.end());
  putLittleEndian(bytes, objects + 4, section.size(), 8);
  putLittleEndian(bytes, 20, bytes.size() - 28, 8);
  const std::uint32_t crc = vlt::host::crc32(bytes);
  bytes.resize(bytes.size() + 4);
  putLittleEndian(bytes, bytes.size() - 4, crc, 4);
  return bytes;
}

class DrawingHandles : public DbTest {
 protected:
  static std::uint64_t handleOf(AcDbObjectId id) { return id.handle().value(); }
  std::uint64_t recordOf(AcDbObjectId table, const ACHAR* name) const {
    AcDbSymbolTable* t = nullptr;
    EXPECT_EQ(acdbOpenObject(t, table, AcDb::kForRead), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(t->getAt(name, id), Acad::eOk);
    t->close();
    return handleOf(id);
  }
  // The class table's index of the record of `handle` in the saved drawing.
  std::uint32_t classIndexOf(std::uint64_t handle) {
    std::uint32_t index = 0;
    withRecordsChanged(*db, [&](RecordFrame& frame, std::vector<DwgReference>&) {
      if (frame.handle == handle) index = frame.classIndex;
    });
    return index;
  }
};

RecordChange taking(std::uint64_t from, std::uint64_t to) {
  return [from, to](RecordFrame& frame, std::vector<DwgReference>&) {
    if (frame.handle == from) frame.handle = to;
  };
}

RecordChange readAs(std::uint64_t handle, std::uint32_t classIndex) {
  return [handle, classIndex](RecordFrame& frame, std::vector<DwgReference>&) {
    if (frame.handle == handle) frame.classIndex = classIndex;
  };
}

// Records that take another's handle, standard tables that do not read as
// themselves (as another table, kept as a proxy) and a table's record read
// as another kind: the drawing would open without its own tables, or with
// a record its table cannot hold, and its DXF would not read back.
TEST_F(DrawingHandles, ABinaryDrawingWithoutItsOwnTablesIsRefused) {
  addEntity(5);
  const std::uint64_t layers = handleOf(db->layerTableId()), styles = handleOf(db->textStyleTableId());
  const std::uint64_t ucs = handleOf(db->UCSTableId());
  const std::uint64_t layerZero = recordOf(db->layerTableId(), L"0");
  const std::uint64_t modelSpace = handleOf(db->modelSpaceId());
  const std::uint64_t dictionary = handleOf(db->namedObjectsDictionaryId());
  const std::uint32_t layerTableClass = classIndexOf(layers), styleTableClass = classIndexOf(styles);
  const std::uint64_t standardStyle = recordOf(db->textStyleTableId(), L"Standard");
  const std::uint32_t layerClass = classIndexOf(layerZero);
  const struct {
    const char* what;
    RecordChange change;
  } cases[] = {
      {"the layer table takes the text style table's handle", taking(layers, styles)},
      {"the text style table takes the layer table's handle", taking(styles, layers)},
      {"the layer table takes the handle of its layer 0", taking(layers, layerZero)},
      {"layer 0 takes its table's handle", taking(layerZero, layers)},
      {"model space takes the layer table's handle", taking(modelSpace, layers)},
      {"the named-object dictionary takes the layer table's handle", taking(dictionary, layers)},
      {"the layer and text style tables swap handles",
       [layers, styles](RecordFrame& frame, std::vector<DwgReference>&) {
         if (frame.handle == layers || frame.handle == styles) frame.handle = layers + styles - frame.handle;
       }},
      {"the layer table read as a text style table", readAs(layers, styleTableClass)},
      {"the text style table read as a layer table", readAs(styles, layerTableClass)},
      {"the UCS table read as a second layer table", readAs(ucs, layerTableClass)},
      {"the text style Standard read as a layer", readAs(standardStyle, layerClass)},
      {"the layer table's fields cut short (kept as a proxy)",
       [layers](RecordFrame& frame, std::vector<DwgReference>&) {
         if (frame.handle == layers) frame.fields = frame.fields.first(frame.fields.size() / 2);
       }},
  };
  {
    // Written again unchanged, the drawing reads as it was.
    const std::vector<std::uint8_t> same = withRecordsChanged(*db, [](RecordFrame&, std::vector<DwgReference>&) {});
    AcDbDatabase read(false, true);
    ASSERT_TRUE(vlt::host::readDrawing(read, same).ok()) << vlt::host::lastDrawingFileResult().message;
    EXPECT_EQ(handleOf(read.layerTableId()), layers);
    EXPECT_EQ(handleOf(read.textStyleTableId()), styles);
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::uint8_t> bytes = withRecordsChanged(*db, c.change);
    AcDbDatabase read(false, true);
    const vlt::host::DrawingFileResult result = vlt::host::readDrawing(read, bytes);
    EXPECT_EQ(result.status, Acad::eDwgReadFailed);
    EXPECT_EQ(result.error, DrawingFileError::kCorrupted);
    EXPECT_NE(result.message.find(L"damaged"), std::wstring::npos) << vlt::host::wideToUtf8(result.message);
  }
}

std::string hexOf(std::uint64_t handle) {
  char text[24];
  std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(handle));
  return text;
}

// The DXF text with the handle group of the record of handle `from` made `to`.
std::string withHandle(std::string dxf, std::uint64_t from, std::uint64_t to) {
  const std::string group = "\n  5\n" + hexOf(from) + "\n";
  const std::size_t at = dxf.find(group);
  EXPECT_NE(at, std::string::npos) << hexOf(from);
  EXPECT_EQ(dxf.find(group, at + 1), std::string::npos) << hexOf(from);
  if (at != std::string::npos) dxf.replace(at, group.size(), "\n  5\n" + hexOf(to) + "\n");
  return dxf;
}

// Two records of one handle in DXF: the second cannot take it, and the
// file is refused, naming the handle; an entity (one bad entity refuses no
// file) gets a handle of its own, noted with the one it had.
TEST_F(DrawingHandles, ADxfDrawingWhoseRecordsShareAHandleIsRefused) {
  const AcDbObjectId entity = addEntity(5);
  const AcDbObjectId line = drawings::addEntityAsIs(*db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
  const std::uint64_t layers = handleOf(db->layerTableId()), styles = handleOf(db->textStyleTableId());
  const std::uint64_t layerZero = recordOf(db->layerTableId(), L"0");
  const std::uint64_t dictionary = handleOf(db->namedObjectsDictionaryId());
  std::string good;
  ASSERT_TRUE(vlt::host::writeDxf(*db, good).ok());
  const struct {
    const char* what;
    std::uint64_t from, to;
    bool entity;
  } cases[] = {
      {"the layer table takes the text style table's handle", layers, styles, false},
      {"the text style table takes the layer table's handle", styles, layers, false},
      {"layer 0 takes its table's handle", layerZero, layers, false},
      {"an entity takes the layer table's handle", handleOf(line), layers, true},
      {"an entity takes another's handle", handleOf(line), handleOf(entity), true},
      {"the named-object dictionary takes an entity's handle", dictionary, handleOf(line), false},
  };
  {
    AcDbDatabase read(false, true);
    ASSERT_TRUE(vlt::host::readDxf(read, good).ok()) << vlt::host::wideToUtf8(vlt::host::lastDrawingFileResult().message);
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbDatabase read(false, true);
    const vlt::host::DrawingFileResult result = vlt::host::readDxf(read, withHandle(good, c.from, c.to));
    const std::wstring handle = L"handle " + vlt::host::utf8ToWide(hexOf(c.to));
    if (c.entity) {
      ASSERT_TRUE(result.ok()) << vlt::host::wideToUtf8(result.message);
      ASSERT_EQ(result.warnings.size(), 1u);
      EXPECT_NE(result.warnings[0].find(L"its " + handle + L" is another object's: given the handle"), std::wstring::npos)
          << vlt::host::wideToUtf8(result.warnings[0]);
      continue;
    }
    EXPECT_EQ(result.error, DrawingFileError::kCorrupted);
    EXPECT_NE(result.message.find(handle), std::wstring::npos) << vlt::host::wideToUtf8(result.message);
  }
}

// The handles DXF gives a block's BLOCK and ENDBLK and the SEQEND after
// attributes stay through the binary drawing: its DXF is the same text, the
// handle seed the same, however often it goes round.
TEST_F(DrawingHandles, GroupHandlesStayThroughTheBinaryDrawing) {
  const AcDbObjectId block = drawings::addBlock(*db, L"MARK");
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  drawings::addEntity(*db, line, block);
  auto* ref = new AcDbBlockReference(AcGePoint3d(5, 5, 0), block);
  const AcDbObjectId refId = drawings::addEntity(*db, ref);
  AcDbBlockReference* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, refId, AcDb::kForWrite), Acad::eOk);
  auto* attribute = new AcDbAttribute(AcGePoint3d(5, 4, 0), L"1", L"POS");
  AcDbObjectId attributeId;
  ASSERT_EQ(open->appendAttribute(attributeId, attribute), Acad::eOk);
  attribute->close();
  open->close();
  std::string first;
  std::unique_ptr<AcDbDatabase> fromDxf = drawings::dxfOutAndIn(*db, &first);
  std::string previous = first;
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    std::unique_ptr<AcDbDatabase> binary = drawings::saveAndReopen(*fromDxf);
    std::string again;
    fromDxf = drawings::dxfOutAndIn(*binary, &again);
    EXPECT_EQ(again, previous);
    previous = again;
  }
}

}  // namespace
}  // namespace vlt::db::test
