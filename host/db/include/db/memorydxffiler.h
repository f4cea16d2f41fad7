#pragma once
// The host's DXF filer: a list of (group code, value) items in memory, read
// and written through AcDbDxfFiler, and its ASCII DXF text form.
#include "db/dbid.h"
#include "db/dxffiler.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vlt::host {

// What an item holds.
enum class DxfValue : std::uint8_t {
  kNone,      // no value
  kText,      // text
  kInteger,   // any integer or flag, kept whole
  kReal,      // a double
  kPoint,     // two or three doubles
  kBinary,    // bytes
  kObjectId,  // an object id (with its handle once read from text)
};

struct DxfItem {
  int code = 0;
  DxfValue kind = DxfValue::kNone;
  std::int64_t integer = 0;
  double real[3] = {0.0, 0.0, 0.0};
  int dimensions = 3;   // of a point
  int precision = -1;   // significant digits for text, -1 for exact
  std::wstring text;
  std::vector<std::uint8_t> bytes;
  AcDbObjectId id;
  std::uint64_t handle = 0;  // of an id read from text, before it is resolved

  static DxfItem makeText(int code, std::wstring value);
  static DxfItem makeInteger(int code, std::int64_t value);
  static DxfItem makeReal(int code, double value, int precision = -1);
  static DxfItem makePoint(int code, double x, double y, double z, int dimensions = 3, int precision = -1);
  static DxfItem makeId(int code, const AcDbObjectId& id);
};

// Items are read from a window of the list (by default all of it): the
// items of one object. Reading past the window fails with eInvalidInput,
// sets the filer status and leaves the buffer with restype kDxfInvalid;
// readPastEnd() then tells that the object's items are used up.
class MemoryDxfFiler : public AcDbDxfFiler {
 public:
  explicit MemoryDxfFiler(AcDb::FilerType type = AcDb::kFileFiler, AcDbDatabase* database = nullptr);
  ~MemoryDxfFiler() override;

  std::vector<DxfItem>& items() { return items_; }
  const std::vector<DxfItem>& items() const { return items_; }
  void setItems(std::vector<DxfItem> items);
  // The items the reader sees: [begin, end), read from begin on.
  void setReadWindow(std::size_t begin, std::size_t end);
  std::size_t position() const { return position_; }
  // For an object written without subclass markers (R12 DXF): every
  // atSubclassData answers true and goes back to the window's start, so
  // that each subclass reader sees all of the object's groups and takes
  // those it knows.
  void setWithoutSubclassMarkers(bool without) { withoutSubclassMarkers_ = without; }
  bool readPastEnd() const { return readPastEnd_; }
  // The item the last readResBuf gave (null after a push back or a failed read).
  const DxfItem* lastItem() const { return lastRead_ < items_.size() ? &items_[lastRead_] : nullptr; }

  void setFilerType(AcDb::FilerType type) { type_ = type; }
  void setDatabase(AcDbDatabase* database) { database_ = database; }
  void setDwgVersion(AcDb::AcDbDwgVersion version, AcDb::MaintenanceReleaseVersion maintenance);

  int rewindFiler() override;
  AcDb::FilerType filerType() const override { return type_; }
  AcDbDatabase* database() const override { return database_; }
  Acad::ErrorStatus dwgVersion(AcDb::AcDbDwgVersion& version,
                               AcDb::MaintenanceReleaseVersion& maintenance) const override;

  Acad::ErrorStatus readResBuf(resbuf* item) override;
  Acad::ErrorStatus pushBackItem() override;
  bool atEOF() override;
  bool atSubclassData(const ACHAR* subclassName) override;
  bool atExtendedData() override;
  bool atEndOfObject() override;
  bool atEmbeddedObjectStart() override;

  Acad::ErrorStatus writeResBuf(const resbuf& item) override;
  Acad::ErrorStatus writeObjectId(int code, const AcDbObjectId& id) override;
  Acad::ErrorStatus writeString(int code, const ACHAR* text) override;
  Acad::ErrorStatus writeString(int code, const AcString& text) override;
  Acad::ErrorStatus writeBChunk(int code, const ads_binary& chunk) override;
  Acad::ErrorStatus writeAcDbHandle(int code, const AcDbHandle& handle) override;
  Acad::ErrorStatus writeInt64(int code, Adesk::Int64 value) override;
  Acad::ErrorStatus writeInt32(int code, Adesk::Int32 value) override;
  Acad::ErrorStatus writeInt16(int code, Adesk::Int16 value) override;
  Acad::ErrorStatus writeInt8(int code, Adesk::Int8 value) override;
  Acad::ErrorStatus writeUInt64(int code, Adesk::UInt64 value) override;
  Acad::ErrorStatus writeUInt32(int code, Adesk::UInt32 value) override;
  Acad::ErrorStatus writeUInt16(int code, Adesk::UInt16 value) override;
  Acad::ErrorStatus writeUInt8(int code, Adesk::UInt8 value) override;
  Acad::ErrorStatus writeBoolean(int code, Adesk::Boolean value) override;
  Acad::ErrorStatus writeBool(int code, bool value) override;
  Acad::ErrorStatus writeDouble(int code, double value, int prec = AcDb::kDfltPrec) override;
  Acad::ErrorStatus writePoint2d(int code, const AcGePoint2d& value, int prec = AcDb::kDfltPrec) override;
  Acad::ErrorStatus writePoint3d(int code, const AcGePoint3d& value, int prec = AcDb::kDfltPrec) override;
  Acad::ErrorStatus writeVector2d(int code, const AcGeVector2d& value, int prec = AcDb::kDfltPrec) override;
  Acad::ErrorStatus writeVector3d(int code, const AcGeVector3d& value, int prec = AcDb::kDfltPrec) override;
  Acad::ErrorStatus writeScale3d(int code, const AcGeScale3d& value, int prec = AcDb::kDfltPrec) override;
  Acad::ErrorStatus writeEmbeddedObjectStart() override;
  Acad::ErrorStatus writeXDataStart() override;

  // Adds an item as it is.
  void append(DxfItem item) { items_.push_back(std::move(item)); }

 private:
  Acad::ErrorStatus add(DxfItem item);
  int digits(int prec) const;

  std::vector<DxfItem> items_;
  std::size_t begin_ = 0;
  std::size_t end_ = static_cast<std::size_t>(-1);
  std::size_t position_ = 0;
  std::size_t lastRead_ = static_cast<std::size_t>(-1);
  bool readPastEnd_ = false;
  bool withoutSubclassMarkers_ = false;
  AcDb::FilerType type_ = AcDb::kFileFiler;
  AcDbDatabase* database_ = nullptr;
  AcDb::AcDbDwgVersion version_ = AcDb::kDHL_CURRENT;
  AcDb::MaintenanceReleaseVersion maintenance_ = AcDb::kMReleaseCurrent;
};

// The ASCII DXF text of items: a group code line and a value line each
// (points as their 10/20/30-style triple), texts in UTF-8 with control
// characters written as ^ escapes, ids as hexadecimal handles.
std::string dxfText(const std::vector<DxfItem>& items);
// The same, appended to `out`.
void appendDxfText(std::string& out, const std::vector<DxfItem>& items);
// How texts are written: UTF-8 (R2007 on), or Windows-1252 as older
// versions read them, with the characters it lacks as \U+XXXX.
enum class DxfTextEncoding { kUtf8, kAnsi1252 };
void appendDxfText(std::string& out, const std::vector<DxfItem>& items, DxfTextEncoding encoding);

// Reads DXF group by group: an item at a time, or the items of one record
// (a 0 group and the groups up to the next) at a time, so that a reader
// needs no list of the whole file. Points take their y and z groups; 999
// comments are passed over. Reads ASCII DXF and binary DXF (the text starts
// with kBinaryDxfSentinel; group codes of one byte in R12 files, two
// after). Texts are UTF-8 unless setCodePage names the code page of an
// older file; \U+XXXX escapes become their characters in any version. A
// handle group holding a name instead of a handle gives an id item without
// a handle and the name as its text (empty: a null id). On malformed input
// the reading stops: failed() and a message that names the line (the byte
// offset in binary DXF).
class DxfTextReader {
 public:
  static constexpr std::string_view kBinaryDxfSentinel{"AutoCAD Binary DXF\r\n\x1a\0", 22};

  explicit DxfTextReader(std::string_view text);
  // Texts from here on are in code page `codePage` (0: UTF-8).
  void setCodePage(unsigned codePage) { codePage_ = codePage; }
  // Only text groups whose code `decodes` accepts have their text decoded;
  // the others give an empty text, their value otherwise checked as
  // always. For a pass that looks at a few groups (null: all are decoded).
  using TextFilter = bool (*)(int code);
  void setTextFilter(TextFilter decodes) { decodes_ = decodes; }
  // Where the reading stands in the text: the items given out own their
  // values, so the text before this point is no longer looked at.
  const char* readThrough() const;
  // ASCII text: where the next record starts in the text (its 0 group,
  // read ahead already), else where the reading stands.
  const char* nextRecordStart() const;
  bool isBinary() const { return binary_; }
  // False at the end of the text or on malformed text.
  bool nextItem(DxfItem& item);
  // The next record into `items` (cleared first); false when none is left.
  bool nextRecord(std::vector<DxfItem>& items);
  bool failed() const { return failed_; }
  const std::wstring& message() const { return message_; }
  // Recover mode reads on where the intent of malformed text is plain: a
  // real number written with a decimal comma ("1,5"), the coordinate groups
  // of a point standing apart from its x group within the record (the y
  // before the x). Each such mend is kept, naming the line.
  void setRecover(bool recover) { recover_ = recover; }
  // Whether the reading failed where recover mode reads on.
  bool recoverable() const { return recoverable_; }
  // The mends made since they were last taken (the numbers with a comma
  // told as one: the first and how many more).
  std::vector<std::wstring> takeMends();

 private:
  struct Raw {
    int code = 0;
    std::string_view value;  // of the text, or of `owned` (binary DXF)
    std::string owned;
    bool isOwned = false;
    std::size_t codeLine = 0;
    std::size_t valueLine = 0;
    std::size_t begin = 0;  // the offset of the group in the text
    std::string_view view() const { return isOwned ? std::string_view(owned) : value; }
  };
  // The steps of reading, called from within the library only: hidden, so
  // that they are called directly and can be inlined into each other.
  [[gnu::visibility("hidden")]] bool line(std::string_view& out);
  [[gnu::visibility("hidden")]] bool rawGroup(Raw& raw);
  [[gnu::visibility("hidden")]] bool textGroup(Raw& raw);
  [[gnu::visibility("hidden")]] bool binaryGroup(Raw& raw);
  [[gnu::visibility("hidden")]] bool readItem(DxfItem& item);
  bool fail(std::size_t line, const char* what);
  // A real number, in recover mode one with a decimal comma.
  bool readReal(const Raw& raw, std::string_view value, std::size_t line, double& out);
  void mend(std::size_t line, const std::wstring& what);
  // Recover mode: the lone coordinate groups of the record join the
  // points they belong to; false (failed) where one has none.
  bool joinCoordinates(std::vector<DxfItem>& items, std::size_t& count);
  // The text of a value; `out` keeps its room.
  [[gnu::visibility("hidden")]] void decodeText(std::string_view bytes, std::wstring& out) const;

  std::string_view text_;
  std::size_t position_ = 0;
  // The newlines found ahead of the position (a mask of 64 bytes at a time).
  struct Ahead {
    std::size_t scanned = 0, base = 0;
    std::uint64_t mask = 0;
  } ahead_;
  std::size_t lineNumber_ = 0;
  bool binary_ = false;
  bool oneByteCodes_ = false;
  unsigned codePage_ = 0;
  TextFilter decodes_ = nullptr;
  // The group read last, and the one after a point that was not its
  // coordinate (read again next), kept with their room.
  Raw group_, following_;
  Raw peeked_;
  bool hasPeeked_ = false;
  DxfItem next_;
  bool hasNext_ = false;
  std::size_t nextBegin_ = 0;  // where next_'s group starts
  // Items a shorter record left over, kept with their room for the next.
  std::vector<DxfItem> spare_;
  bool failed_ = false;
  std::wstring message_;
  bool recover_ = false;
  bool recoverable_ = false;
  bool lonePoint_ = false;  // a point of the record lacks its y group
  std::size_t lonePointLine_ = 0;
  std::vector<std::wstring> mends_;
  std::wstring firstComma_;  // the mend of the first number with a comma
  std::size_t commas_ = 0;
};

// The code page the texts of a DXF file are in, from its header: 0 (UTF-8)
// from R2007 (AC1021) on and for a file that names no version, else the
// page $DWGCODEPAGE names (Windows-1252 when it names none the host knows).
unsigned dxfCodePage(std::string_view text);

// Reads ASCII DXF text into items, each value taking the kind of its group
// code; ids come back as handles (id null). On malformed text it returns
// eDxfReadFailed with a message that names the line.
Acad::ErrorStatus parseDxfText(std::string_view text, std::vector<DxfItem>& items, std::wstring& message);

// The shortest decimal text that reads back to the same double (or `digits`
// significant digits when 1 to 16).
std::string dxfRealText(double value, int digits = -1);

}  // namespace vlt::host
