// The host's binary drawing format: writing and reading a whole database.
#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "core/quoted.h"
#include "database/dbinternal.h"
#include "db/binarydwgfiler.h"
#include "db/dbdatabase.h"
#include "db/dbentity.h"
#include "db/dbmain.h"
#include "db/dbproxy.h"
#include "db/dbdict.h"
#include "db/dbscale.h"
#include "db/dbsymtb.h"
#include "db/drawingfile.h"
#include "files/drawingfile_internal.h"
#include "files/drawingrecord.h"
#include "files/dxf_keptrecord.h"
#include "files/keptgraphics.h"
#include "db/dbreadfindings.h"
#include "rx/rxclass.h"

namespace vlt::host {

namespace {

constexpr char kMagic[8] = {'V', 'L', 'T', 'D', 'W', 'G', '\r', '\n'};
constexpr std::size_t kPrologueSize = 8 + 4 + 4 + 4 + 8;

constexpr std::uint32_t tag(const char (&t)[5]) {
  return std::uint32_t(std::uint8_t(t[0])) | std::uint32_t(std::uint8_t(t[1])) << 8 |
         std::uint32_t(std::uint8_t(t[2])) << 16 | std::uint32_t(std::uint8_t(t[3])) << 24;
}
constexpr std::uint32_t kClassTag = tag("CLAS");
constexpr std::uint32_t kHeaderTag = tag("HEAD");
constexpr std::uint32_t kTablesTag = tag("TABL");
constexpr std::uint32_t kObjectsTag = tag("OBJS");

// Header variable value kinds on file (the HeaderValue alternatives).
enum HeaderKind : std::uint8_t {
  kHvBool = 0,
  kHvInt16 = 1,
  kHvInt32 = 2,
  kHvDouble = 3,
  kHvText = 4,
  kHvPoint = 5,
  kHvVector = 6,
  kHvId = 7,
};

DrawingFileResult finish(DrawingFileResult result) { return rememberDrawingFileResult(std::move(result)); }

DrawingFileResult failure(Acad::ErrorStatus status, DrawingFileError error, std::wstring message) {
  DrawingFileResult r;
  r.status = status;
  r.error = error;
  r.message = std::move(message);
  return finish(std::move(r));
}

std::wstring hex(std::uint64_t value) {
  wchar_t buffer[24];
  std::swprintf(buffer, 24, L"%llX", static_cast<unsigned long long>(value));
  return buffer;
}

void putText(BinaryDwgFiler& f, const wchar_t* text) {
  f.writeWide(text != nullptr ? text : L"", text != nullptr ? std::wcslen(text) : 0, false);
}

void putText(BinaryDwgFiler& f, const std::wstring& text) { f.writeWide(text.data(), text.size(), false); }

struct ClassEntry {
  std::wstring name;
  std::wstring dxfName;
  std::wstring appName;
  std::int32_t proxyFlags = 0;
  std::int32_t dwgVersion = 0;
  std::int32_t maintenanceVersion = 0;
  bool isEntity = false;
};

// The class to write for an object: a proxy that keeps a record of a
// drawing file stands for its original class; other proxies (made from DXF
// or by a program) are written as proxies, with everything they keep.
ClassEntry classEntryOf(const AcDbObject* obj) {
  ClassEntry entry;
  entry.isEntity = obj->isKindOf(AcDbEntity::desc());
  const vlt::db::ProxyData* proxy = nullptr;
  if (auto* p = AcDbProxyObject::cast(obj)) proxy = &p->proxyData();
  if (auto* p = AcDbProxyEntity::cast(obj)) proxy = &p->proxyData();
  if (proxy != nullptr && !proxy->className.empty() && !proxy->data.empty()) {
    entry.name = proxy->className;
    entry.dxfName = proxy->dxfName;
    entry.appName = proxy->appName;
    entry.proxyFlags = proxy->proxyFlags;
    entry.dwgVersion = proxy->dwgVersion;
    entry.maintenanceVersion = proxy->maintenanceVersion;
    return entry;
  }
  const AcRxClass* cls = obj->isA();
  if (cls == nullptr) return entry;
  entry.name = cls->name();
  entry.dxfName = cls->dxfName() != nullptr ? cls->dxfName() : L"";
  entry.appName = cls->userAppName(AcDb::kDHL_CURRENT);
  entry.proxyFlags = cls->proxyFlags();
  entry.dwgVersion = cls->dwgVersion();
  entry.maintenanceVersion = cls->maintenanceVersion();
  return entry;
}

// The record a proxy keeps: the whole record as the drawing held it (base
// part included), with all its references. Null for other objects and for
// proxies made otherwise (they file themselves).
const vlt::db::ProxyData* keptRecordOf(const AcDbObject* obj) {
  const vlt::db::ProxyData* data = nullptr;
  if (auto* p = AcDbProxyObject::cast(obj)) data = &p->proxyData();
  if (auto* p = AcDbProxyEntity::cast(obj)) data = &p->proxyData();
  return data != nullptr && !data->className.empty() && !data->data.empty() ? data : nullptr;
}

void writeHeader(BinaryDwgFiler& f, AcDbDatabase& db) {
  f.writeUInt64(db.handseed().value());
  const auto& all = db.headerVariables().all();
  f.writeUInt32(static_cast<std::uint32_t>(all.size()));
  for (const auto& [name, value] : all) {
    putText(f, name);
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, bool>) {
            f.writeUInt8(kHvBool);
            f.writeBool(v);
          } else if constexpr (std::is_same_v<T, Adesk::Int16>) {
            f.writeUInt8(kHvInt16);
            f.writeInt16(v);
          } else if constexpr (std::is_same_v<T, Adesk::Int32>) {
            f.writeUInt8(kHvInt32);
            f.writeInt32(v);
          } else if constexpr (std::is_same_v<T, double>) {
            f.writeUInt8(kHvDouble);
            f.writeDouble(v);
          } else if constexpr (std::is_same_v<T, std::wstring>) {
            f.writeUInt8(kHvText);
            putText(f, v);
          } else if constexpr (std::is_same_v<T, AcGePoint3d>) {
            f.writeUInt8(kHvPoint);
            f.writePoint3d(v);
          } else if constexpr (std::is_same_v<T, AcGeVector3d>) {
            f.writeUInt8(kHvVector);
            f.writeVector3d(v);
          } else {
            f.writeUInt8(kHvId);
            f.writeUInt64(v.isNull() ? 0 : v.handle().value());
          }
        },
        value);
  }
  // The handles DXF gave groups that are no objects here (a block's BLOCK
  // and ENDBLK, the SEQEND after attributes) while their slots are free, so
  // that the drawing's DXF gives them the same handles again.
  const vlt::db::DatabaseImpl& impl = db.impl();
  std::vector<std::pair<const std::pair<Adesk::UInt64, std::wstring>*, Adesk::UInt64>> groups;
  for (const auto& [key, handle] : impl.dxfGroupHandles) {
    const AcDbStub* slot = impl.stubOf(handle);
    const AcDbStub* owner = impl.stubOf(key.first);
    if (slot != nullptr && slot->object == nullptr && owner != nullptr && owner->object != nullptr && !owner->erased)
      groups.emplace_back(&key, handle);
  }
  f.writeUInt32(static_cast<std::uint32_t>(groups.size()));
  for (const auto& [key, handle] : groups) {
    f.writeUInt64(key->first);
    putText(f, key->second);
    f.writeUInt64(handle);
  }
}

}  // namespace

std::vector<std::uint8_t> headerBytes(AcDbDatabase& db) {
  BinaryDwgFiler section;
  section.setEncoding(FilerEncoding::kCompact);
  writeHeader(section, db);
  const std::span<const std::uint8_t> bytes = section.bytes();
  return {bytes.begin(), bytes.end()};
}

namespace {

// The standard tables and the named-object dictionary of a drawing, by the
// names the table section gives them.
using StandardObjects = std::array<std::pair<const wchar_t*, AcDbObjectId>, 10>;
StandardObjects standardObjectsOf(const AcDbDatabase& db) {
  return {{
      {L"BLOCK_RECORD", db.blockTableId()}, {L"LAYER", db.layerTableId()},
      {L"STYLE", db.textStyleTableId()},    {L"LTYPE", db.linetypeTableId()},
      {L"VIEW", db.viewTableId()},          {L"UCS", db.UCSTableId()},
      {L"VPORT", db.viewportTableId()},     {L"APPID", db.regAppTableId()},
      {L"DIMSTYLE", db.dimStyleTableId()},  {L"DICTIONARY", db.namedObjectsDictionaryId()},
  }};
}

void writeTables(BinaryDwgFiler& f, AcDbDatabase& db) {
  const StandardObjects tables = standardObjectsOf(db);
  f.writeUInt32(static_cast<std::uint32_t>(tables.size()));
  for (const auto& [name, id] : tables) {
    putText(f, name);
    f.writeUInt64(id.isNull() ? 0 : id.handle().value());
  }
}

void putLittleEndian(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint64_t getLittleEndian(std::span<const std::uint8_t> in, std::size_t at, int bytes) {
  std::uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= std::uint64_t(in[at + i]) << (8 * i);
  return value;
}

// How much of a drawing file is read at a time: small enough that what is
// read is still in the processor's cache when it is checked and parsed.
constexpr std::size_t kWindow = std::size_t{256} << 10;

// Little-endian values and runs of bytes taken in order, for the object
// section, which is read in place: from bytes in memory, or from a file a
// window at a time. A take that needs more bytes than are left fails and
// takes nothing. The bytes from the last mark on (the record being read)
// stay in memory whatever is taken after them; bytes before it may go.
class ByteCursor {
 public:
  explicit ByteCursor(std::span<const std::uint8_t> bytes) : window_(bytes), left_(bytes.size()) {}
  // `length` bytes of `file` from `offset` on.
  ByteCursor(ReadableFile& file, std::uint64_t offset, std::uint64_t length)
      : left_(length), file_(&file), next_(offset) {}

  template <typename T>
  bool take(T& value) {
    if (!have(sizeof(T))) return false;
    value = static_cast<T>(getLittleEndian(window_, at_, sizeof(T)));
    at_ += sizeof(T);
    left_ -= sizeof(T);
    return true;
  }
  // A variable-length number of at most `bits` bits (filers/compactvalues.h).
  // Inlined where it is called: a record's frame takes a few, and a call
  // each cost about as much as the byte it reads.
  [[gnu::always_inline]] bool number(unsigned bits, std::uint64_t& value) {
    // Most numbers of a record are a single byte below the continuation bit.
    if (at_ < window_.size() && window_[at_] < (1u << std::min(bits, 7u))) {
      value = window_[at_];
      ++at_;
      --left_;
      return true;
    }
    return longerNumber(bits, value);
  }
  // A number of more than one byte, or one that is not in the window yet.
  [[gnu::noinline]] bool longerNumber(unsigned bits, std::uint64_t& value) {
    const std::size_t most = std::min<std::uint64_t>(compact::maxVarintBytes(bits), left_);
    if (most == 0 || !have(most)) return false;
    const std::size_t n = compact::takeVarint(window_.data() + at_, window_.data() + at_ + most, bits, value);
    at_ += n;
    left_ -= n;
    return n != 0;
  }
  // Steps over `count` bytes, telling where they start from the mark.
  bool skip(std::size_t count, std::size_t& fromMark) {
    if (!have(count)) return false;
    fromMark = at_ - mark_;
    at_ += count;
    left_ -= count;
    return true;
  }
  void mark() { mark_ = at_; }
  // Bytes taken since the mark, as `skip` told where they are.
  std::span<const std::uint8_t> marked(std::size_t fromMark, std::size_t count) const {
    return window_.subspan(mark_ + fromMark, count);
  }
  std::uint64_t left() const { return left_; }
  // The file's offset of a byte of the window; none for bytes in memory.
  std::optional<std::uint64_t> fileOffset(const std::uint8_t* byte) const {
    if (file_ == nullptr) return std::nullopt;
    return next_ - window_.size() + static_cast<std::uint64_t>(byte - window_.data());
  }
  // Where the next byte lies in memory (for prefetching).
  const std::uint8_t* here() const { return window_.data() + at_; }

 private:
  bool have(std::size_t count) {
    if (window_.size() - at_ >= count) return true;
    return file_ != nullptr && count <= left_ && refill(count);
  }
  // Moves the bytes from the mark on to the front of the window and reads
  // after them as much of the file as fits (at least `count` bytes past
  // the position), growing the window for a record larger than it.
  bool refill(std::size_t count) {
    const std::size_t kept = window_.size() - mark_;
    const std::size_t needed = at_ - mark_ + count;
    const std::uint64_t unread = left_ - (window_.size() - at_);
    if (needed > capacity_) {
      // Doubled at least, so that a large record does not read in steps.
      const std::size_t grown = std::max({kWindow, needed, 2 * capacity_});
      auto bigger = std::make_unique_for_overwrite<std::uint8_t[]>(grown);
      if (kept != 0) std::memcpy(bigger.get(), window_.data() + mark_, kept);
      buffer_ = std::move(bigger);
      capacity_ = grown;
    } else if (capacity_ > kWindow && needed <= kWindow / 2) {
      // Back to the usual window after a large record.
      auto usual = std::make_unique_for_overwrite<std::uint8_t[]>(kWindow);
      if (kept != 0) std::memcpy(usual.get(), window_.data() + mark_, kept);
      buffer_ = std::move(usual);
      capacity_ = kWindow;
    } else if (kept != 0 && mark_ != 0) {
      std::memmove(buffer_.get(), window_.data() + mark_, kept);
    }
    const auto reading = static_cast<std::size_t>(std::min<std::uint64_t>(capacity_ - kept, unread));
    if (!file_->readAt(next_, buffer_.get() + kept, reading)) {
      window_ = {};
      at_ = mark_ = 0;
      left_ = 0;
      return false;
    }
    next_ += reading;
    window_ = std::span<const std::uint8_t>(buffer_.get(), kept + reading);
    at_ -= mark_;
    mark_ = 0;
    return true;
  }

  std::span<const std::uint8_t> window_;
  std::size_t at_ = 0;
  std::size_t mark_ = 0;
  std::uint64_t left_;  // after the position, in the window and beyond it
  ReadableFile* file_ = nullptr;
  std::uint64_t next_ = 0;  // the file's offset of the byte after the window
  std::unique_ptr<std::uint8_t[]> buffer_;
  std::size_t capacity_ = 0;
};

// The body of a drawing, after its prologue: bytes in memory, or the part
// of a file that holds them.
class Body {
 public:
  explicit Body(std::span<const std::uint8_t> bytes) : bytes_(bytes), size_(bytes.size()) {}
  Body(ReadableFile& file, std::uint64_t offset, std::uint64_t size) : file_(&file), offset_(offset), size_(size) {}

  std::uint64_t size() const { return size_; }
  // The `count` bytes at `at`, in `copy` when they come from the file.
  bool bytes(std::uint64_t at, std::size_t count, std::vector<std::uint8_t>& copy, std::span<const std::uint8_t>& out) {
    if (at > size_ || size_ - at < count) return false;
    if (file_ == nullptr) {
      out = bytes_.subspan(static_cast<std::size_t>(at), count);
      return true;
    }
    copy.resize(count);
    if (!file_->readAt(offset_ + at, copy.data(), count)) return false;
    out = copy;
    return true;
  }
  ByteCursor cursor(std::uint64_t at, std::uint64_t length) const {
    if (file_ == nullptr) return ByteCursor(bytes_.subspan(static_cast<std::size_t>(at), static_cast<std::size_t>(length)));
    return ByteCursor(*file_, offset_ + at, length);
  }
  // A failure of the file to give its bytes (none for bytes in memory).
  const DrawingFileResult* readFailure() const {
    return file_ != nullptr && !file_->failure().ok() ? &file_->failure() : nullptr;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  ReadableFile* file_ = nullptr;
  std::uint64_t offset_ = 0;
  std::uint64_t size_ = 0;
};

void appendSection(std::vector<std::uint8_t>& out, std::uint32_t sectionTag, const BinaryDwgFiler& section) {
  const std::span<const std::uint8_t> data = section.bytes();
  putLittleEndian(out, sectionTag, 4);
  putLittleEndian(out, data.size(), 8);
  out.insert(out.end(), data.begin(), data.end());
}

}  // namespace

namespace {
thread_local DrawingFileResult gLastResult;
}  // namespace

const DrawingFileResult& lastDrawingFileResult() { return gLastResult; }

const DrawingFileResult& rememberDrawingFileResult(DrawingFileResult result) {
  gLastResult = std::move(result);
  return gLastResult;
}

DrawingFileResult writeDrawing(AcDbDatabase& db, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  std::vector<AcDbObjectId> ids;
  db.forEachObjectId([&](AcDbObjectId id) {
    if (!id.isErased()) ids.push_back(id);
  });

  std::vector<ClassEntry> classes;
  std::map<std::wstring, std::uint32_t> classIndex;
  // The entry of a class, once found, for the objects that file themselves,
  // and whether its entities keep the graphics they draw.
  struct KnownClass {
    std::uint32_t number = 0;
    bool custom = false;
  };
  std::unordered_map<const AcRxClass*, KnownClass> byClass;
  const bool saveGraphics = db.saveproxygraphics() != 0;
  SavedGraphics customGraphics(db);
  // The object section is written where the file will hold it, in room
  // reserved at once (what is not used is never touched); the sections
  // before it are put in front once the class table is known.
  std::vector<std::uint8_t>& objects = bytes;
  objects.reserve((std::size_t{1} << 20) + 160 * ids.size());
  putLittleEndian(objects, ids.size(), 4);
  RecordFrameWriter frames(objects);
  BinaryDwgFiler record(AcDb::kFileFiler, &db);
  record.setEncoding(FilerEncoding::kCompact);
  for (const AcDbObjectId& id : ids) {
    AcDbObject* obj = nullptr;
    const Acad::ErrorStatus es = acdbOpenAcDbObject(obj, id, AcDb::kForRead, true);
    if (es != Acad::eOk || obj == nullptr) {
      bytes.clear();
      return failure(es == Acad::eOk ? Acad::eNullObjectId : es, DrawingFileError::kObjectAccess,
                     L"object " + hex(id.handle().value()) + L" cannot be opened for saving");
    }
    // Only proxies keep records and graphics of their own.
    const bool proxy = obj->isAProxy();
    const vlt::db::ProxyData* kept = proxy ? keptRecordOf(obj) : nullptr;
    const AcRxClass* cls = kept == nullptr ? obj->isA() : nullptr;
    auto known = cls != nullptr ? byClass.find(cls) : byClass.end();
    std::uint32_t classNumber = 0;
    bool custom = false;
    if (known != byClass.end()) {
      classNumber = known->second.number;
      custom = known->second.custom;
    } else {
      ClassEntry entry = classEntryOf(obj);
      auto found = classIndex.find(entry.name);
      if (found == classIndex.end()) {
        found = classIndex.emplace(entry.name, static_cast<std::uint32_t>(classes.size())).first;
        classes.push_back(std::move(entry));
      }
      classNumber = found->second;
      if (cls != nullptr) {
        custom = isCustomEntityClass(cls);
        byClass.emplace(cls, KnownClass{classNumber, custom});
      }
    }
    record.clear();
    Acad::ErrorStatus filed = Acad::eOk;
    if (kept != nullptr) {
      // A proxy writes back the record it was read from, unchanged.
      std::vector<DwgReference> refs;
      for (const vlt::db::ProxyReference& r : kept->references)
        refs.push_back({static_cast<ReferenceKind>(r.kind), r.id});
      record.borrow(kept->data, std::move(refs));
    } else {
      filed = obj->dwgOutFields(&record);
    }
    const AcDbObjectId owner = obj->ownerId();
    const std::vector<std::uint8_t>* graphics = proxy ? proxyGraphicsOf(obj) : nullptr;
    std::vector<std::uint8_t> drawn;
    std::uint64_t drawnSize = 0;  // their unpacked size, when kept packed
    if (graphics == nullptr && filed == Acad::eOk && saveGraphics && custom) {
      drawn = customGraphics.stored(obj, drawnSize);
      if (!drawn.empty()) graphics = &drawn;
    }
    obj->close();
    if (filed != Acad::eOk) {
      bytes.clear();
      return failure(filed, DrawingFileError::kObjectAccess,
                     L"object " + hex(id.handle().value()) + L" of class " + quotedName(classes[classNumber].name) + L" failed to file its fields");
    }

    RecordFrame frame;
    frame.handle = id.handle().value();
    frame.classIndex = classNumber;
    frame.owner = owner.isNull() ? 0 : owner.handle().value();
    frame.baseOffset = kept != nullptr ? kept->basePartOffset : record.basePartOffset().value_or(0);
    // A record kept from an older drawing stays in the encoding it came in.
    frame.encoding = kept == nullptr || kept->compactData ? FilerEncoding::kCompact : FilerEncoding::kFixed;
    frame.fields = record.bytes();
    if (graphics != nullptr) frame.graphics = *graphics;
    if (graphics == &drawn) frame.graphicsSize = drawnSize;
    // Erased objects are not saved: references to them are saved as none.
    frames.append(frame, record.references());
  }

  BinaryDwgFiler classSection;
  classSection.setEncoding(FilerEncoding::kCompact);
  classSection.writeUInt32(static_cast<std::uint32_t>(classes.size()));
  for (const ClassEntry& c : classes) {
    putText(classSection, c.name);
    putText(classSection, c.dxfName);
    putText(classSection, c.appName);
    classSection.writeInt32(c.proxyFlags);
    classSection.writeInt32(c.dwgVersion);
    classSection.writeInt32(c.maintenanceVersion);
    classSection.writeBool(c.isEntity);
  }
  BinaryDwgFiler headerSection;
  headerSection.setEncoding(FilerEncoding::kCompact);
  writeHeader(headerSection, db);
  BinaryDwgFiler tableSection;
  tableSection.setEncoding(FilerEncoding::kCompact);
  writeTables(tableSection, db);

  // The prologue and the small sections go in front of the object section,
  // which moves up in place.
  const BinaryDwgFiler* sections[] = {&classSection, &headerSection, &tableSection};
  const std::size_t objectLength = objects.size();
  std::size_t bodyLength = 12 + objectLength;
  for (const BinaryDwgFiler* section : sections) bodyLength += 12 + section->bytes().size();
  std::vector<std::uint8_t> front;
  front.reserve(kPrologueSize + bodyLength - objectLength);
  front.insert(front.end(), kMagic, kMagic + sizeof kMagic);
  putLittleEndian(front, kDrawingFormatVersion, 4);
  putLittleEndian(front, AcDb::kDHL_CURRENT, 4);
  putLittleEndian(front, AcDb::kMReleaseCurrent, 4);
  putLittleEndian(front, bodyLength, 8);
  appendSection(front, kClassTag, classSection);
  appendSection(front, kHeaderTag, headerSection);
  appendSection(front, kTablesTag, tableSection);
  putLittleEndian(front, kObjectsTag, 4);
  putLittleEndian(front, objectLength, 8);
  bytes.insert(bytes.begin(), front.begin(), front.end());
  putLittleEndian(bytes, crc32(bytes), 4);
  return finish({});
}

namespace {

// Reads the sections of a checked body. Every count and length is held
// against the bytes left before anything is allocated for it.
class DrawingReader {
 public:
  DrawingReader(AcDbDatabase& db, Body& body, KeptGraphics* kept = nullptr)
      : db_(db), body_(body), kept_(kept), recordFiler_(AcDb::kFileFiler, &db) {}

  DrawingFileResult run(std::uint32_t format, AcDb::AcDbDwgVersion version, AcDb::MaintenanceReleaseVersion maintenance);

 private:
  DrawingFileResult corrupted(const std::wstring& what) {
    return failure(Acad::eDwgReadFailed, DrawingFileError::kCorrupted, L"the drawing is damaged: " + what);
  }
  // Damage, unless the file failed to give its bytes.
  DrawingFileResult damaged(const std::wstring& what) {
    if (const DrawingFileResult* failed = body_.readFailure()) return finish(*failed);
    return corrupted(what);
  }
  // Where a section's bytes lie in the body.
  struct Section {
    std::uint64_t at = 0;
    std::uint64_t length = 0;
  };
  bool section(std::uint64_t& at, std::uint32_t expectedTag, Section& found);
  bool readText(BinaryDwgFiler& f, std::wstring& text) {
    bool isNull = false;
    return f.readWide(text, isNull) == Acad::eOk && !isNull;
  }
  // The sections are compact from format 4 on.
  FilerEncoding sectionEncoding() const {
    return format_ >= kFirstCompactFormat ? FilerEncoding::kCompact : FilerEncoding::kFixed;
  }
  AcDbObjectId idOf(std::uint64_t handle) {
    AcDbObjectId id;
    if (handle == 0) return id;
    // A handle the drawing has a slot for already, as most references'
    // handles are, is looked up here rather than in a call.
    if (AcDbStub* stub = db_.impl().byHandle.find(handle)) return AcDbObjectId(stub);
    db_.getAcDbObjectId(id, true, AcDbHandle(handle));
    return id;
  }
  std::optional<std::wstring> readClasses(std::span<const std::uint8_t> bytes);
  std::optional<std::wstring> readHeader(std::span<const std::uint8_t> bytes);
  std::optional<std::wstring> readTables(std::span<const std::uint8_t> bytes);
  std::optional<std::wstring> readObjects(ByteCursor f);
  std::optional<std::wstring> checkStandardObjects() const;
  std::optional<std::uint64_t> recordOfAnotherKind(AcDbObjectId tableId) const;
  // The record's bytes and proxy graphics lie in the file.
  // A class of the table, with the run-time class of its name once found.
  struct ReadClass : ClassEntry {
    const AcRxClass* found = nullptr;
    bool isTable = false;       // a symbol table's class
    bool isDictionary = false;  // a dictionary's class
    bool isObject = false;      // a database object's class
  };
  // The run-time class of a table entry, looked up until it is found (a
  // module that a record's reader loads may register it meanwhile).
  const AcRxClass* registeredClass(ReadClass& cls) {
    if (cls.found == nullptr) {
      cls.found = findClass(cls.name.c_str());
      if (cls.found != nullptr) {
        cls.isTable = cls.found->isDerivedFrom(AcDbSymbolTable::desc());
        cls.isDictionary = cls.found->isDerivedFrom(AcDbDictionary::desc());
        cls.isObject = cls.found->isDerivedFrom(AcDbObject::desc());
      }
    }
    return cls.found;
  }
  std::optional<std::wstring> readObject(ReadClass& cls, const RecordFrame& frame, std::vector<DwgReference>& refs);
  void keepGroupHandles();

  AcDbDatabase& db_;
  Body& body_;
  // Where the custom entities' graphics lie in the file, when it is kept.
  KeptGraphics* kept_ = nullptr;
  std::optional<std::uint64_t> graphicsAt_;
  std::vector<ReadClass> classes_;
  std::uint64_t handseed_ = 0;
  AcDb::AcDbDwgVersion version_ = AcDb::kDHL_CURRENT;
  AcDb::MaintenanceReleaseVersion maintenance_ = AcDb::kMReleaseCurrent;
  std::uint32_t format_ = kDrawingFormatVersion;
  // The references of the record being read, kept from record to record.
  std::vector<DwgReference> refs_;
  static constexpr std::size_t kKeptReferences = 4096;
  // The filer each known record is read through, given the record's bytes
  // and references in turn (one made for each record cost a tenth of a
  // line's read).
  BinaryDwgFiler recordFiler_;
  // The handles of the standard objects as the table section names them.
  std::map<std::wstring, std::uint64_t> namedTables_;
  // The DXF groups' handles the header keeps, reserved after the objects.
  struct GroupHandle {
    std::uint64_t owner = 0;
    std::wstring group;
    std::uint64_t handle = 0;
  };
  std::vector<GroupHandle> groupHandles_;
};

bool DrawingReader::section(std::uint64_t& at, std::uint32_t expectedTag, Section& found) {
  std::vector<std::uint8_t> copy;
  std::span<const std::uint8_t> head;
  if (!body_.bytes(at, 12, copy, head)) return false;
  const std::uint64_t sectionTag = getLittleEndian(head, 0, 4);
  const std::uint64_t length = getLittleEndian(head, 4, 8);
  at += 12;
  if (sectionTag != expectedTag || length > body_.size() - at) return false;
  found = {at, length};
  at += length;
  return true;
}

std::optional<std::wstring> DrawingReader::readClasses(std::span<const std::uint8_t> bytes) {
  BinaryDwgFiler f(bytes, {});
  f.setEncoding(sectionEncoding());
  std::uint32_t count = 0;
  if (f.readUInt32(&count) != Acad::eOk) return L"the class table has no count";
  // Each entry takes at least 3 texts, 3 numbers and a flag.
  if (!f.mayHold(count, 25)) return L"the class table counts more classes than it holds";
  classes_.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    ReadClass c;
    if (!readText(f, c.name) || !readText(f, c.dxfName) || !readText(f, c.appName) ||
        f.readInt32(&c.proxyFlags) != Acad::eOk || f.readInt32(&c.dwgVersion) != Acad::eOk ||
        f.readInt32(&c.maintenanceVersion) != Acad::eOk || f.readBool(&c.isEntity) != Acad::eOk)
      return L"class " + std::to_wstring(i) + L" of the class table is cut short";
    if (c.name.empty()) return L"class " + std::to_wstring(i) + L" has no name";
    classes_.push_back(std::move(c));
  }
  return std::nullopt;
}

std::optional<std::wstring> DrawingReader::readHeader(std::span<const std::uint8_t> bytes) {
  BinaryDwgFiler f(bytes, {});
  f.setEncoding(sectionEncoding());
  std::uint32_t count = 0;
  if (f.readUInt64(&handseed_) != Acad::eOk || f.readUInt32(&count) != Acad::eOk)
    return L"the header variables are cut short";
  if (handseed_ == 0) return L"the handle seed is 0, which no drawing has";
  // Each variable takes at least a name, a kind and a value.
  if (!f.mayHold(count, 6)) return L"the header counts more variables than it holds";
  for (std::uint32_t i = 0; i < count; ++i) {
    std::wstring name;
    std::uint8_t kind = 0;
    if (!readText(f, name) || f.readUInt8(&kind) != Acad::eOk) return L"header variable " + std::to_wstring(i) + L" is cut short";
    // A variable without a name is none a DXF file could name.
    if (name.empty()) return L"header variable " + std::to_wstring(i) + L" has no name";
    vlt::db::HeaderValue value;
    Acad::ErrorStatus es = Acad::eOk;
    switch (kind) {
      case kHvBool: { bool v = false; es = f.readBool(&v); value = v; break; }
      case kHvInt16: { Adesk::Int16 v = 0; es = f.readInt16(&v); value = v; break; }
      case kHvInt32: { Adesk::Int32 v = 0; es = f.readInt32(&v); value = v; break; }
      case kHvDouble: { double v = 0; es = f.readDouble(&v); value = v; break; }
      case kHvText: { std::wstring v; es = readText(f, v) ? Acad::eOk : Acad::eInvalidInput; value = v; break; }
      case kHvPoint: { AcGePoint3d v; es = f.readPoint3d(&v); value = v; break; }
      case kHvVector: { AcGeVector3d v; es = f.readVector3d(&v); value = v; break; }
      case kHvId: { std::uint64_t h = 0; es = f.readUInt64(&h); value = idOf(h); break; }
      default: return L"header variable " + quotedName(name) + L" has an unknown kind";
    }
    if (es != Acad::eOk) return L"header variable " + quotedName(name) + L" is cut short";
    db_.headerVariables().set(name, value);
  }
  // Drawings saved before they kept the DXF groups' handles end here.
  groupHandles_.clear();
  if (f.atEnd()) return std::nullopt;
  if (f.readUInt32(&count) != Acad::eOk) return L"the header's group handles are cut short";
  // Each takes at least two handles and a name.
  if (!f.mayHold(count, 20)) return L"the header counts more group handles than it holds";
  for (std::uint32_t i = 0; i < count; ++i) {
    GroupHandle g;
    if (f.readUInt64(&g.owner) != Acad::eOk || !readText(f, g.group) || f.readUInt64(&g.handle) != Acad::eOk)
      return L"group handle " + std::to_wstring(i) + L" is cut short";
    groupHandles_.push_back(std::move(g));
  }
  return std::nullopt;
}

// The groups' handles reserved once every object has its own, where no
// object took one.
void DrawingReader::keepGroupHandles() {
  vlt::db::DatabaseImpl& impl = db_.impl();
  for (const GroupHandle& g : groupHandles_) {
    AcDbObjectId slot;
    if (g.handle == 0 || g.owner == 0 || g.handle >= handseed_ || impl.stubOf(g.handle) != nullptr ||
        impl.stubOf(g.owner) == nullptr || db_.getAcDbObjectId(slot, true, AcDbHandle(g.handle)) != Acad::eOk)
      continue;
    impl.dxfGroupHandles[{g.owner, g.group}] = g.handle;
  }
  groupHandles_.clear();
}

std::optional<std::wstring> DrawingReader::readTables(std::span<const std::uint8_t> bytes) {
  BinaryDwgFiler f(bytes, {});
  f.setEncoding(sectionEncoding());
  std::uint32_t count = 0;
  if (f.readUInt32(&count) != Acad::eOk) return L"the table section has no count";
  // Each entry takes at least a name and a handle.
  if (!f.mayHold(count, 12)) return L"the table section counts more tables than it holds";
  for (std::uint32_t i = 0; i < count; ++i) {
    std::wstring name;
    std::uint64_t handle = 0;
    if (!readText(f, name) || f.readUInt64(&handle) != Acad::eOk)
      return L"table " + std::to_wstring(i) + L" of the table section is cut short";
    if (!namedTables_.emplace(std::move(name), handle).second)
      return L"the table section names table " + std::to_wstring(i) + L" twice";
  }
  return std::nullopt;
}

// Every standard table and the named-object dictionary are there once the
// records are read, each the record the table section names, and each
// table lists records of its own kind (or proxies of them): a record that
// did not read as what it was (kept as a proxy, read as another kind), or
// that took a table's place, leaves a drawing whose tables are not its own
// and whose DXF does not read back.
std::optional<std::wstring> DrawingReader::checkStandardObjects() const {
  for (const auto& [name, id] : standardObjectsOf(db_)) {
    const bool dictionary = std::wcscmp(name, L"DICTIONARY") == 0;
    const std::wstring what = dictionary ? L"the named-object dictionary" : L"the " + std::wstring(name) + L" table";
    if (id.isNull()) return what + L" is missing";
    const auto named = namedTables_.find(name);
    if (named != namedTables_.end() && named->second != 0 && named->second != id.handle().value())
      return what + L" is object " + hex(id.handle().value()) + L", not object " + hex(named->second) +
             L" as the table section says";
    if (!dictionary) {
      if (const std::optional<std::uint64_t> stranger = recordOfAnotherKind(id))
        return what + L" lists object " + hex(*stranger) + L", which is not one of its records";
    }
  }
  return std::nullopt;
}

// The first record a table lists that is neither of the table's record
// class nor a proxy (of a class derived from it that no module defines).
std::optional<std::uint64_t> DrawingReader::recordOfAnotherKind(AcDbObjectId tableId) const {
  AcDbSymbolTable* table = nullptr;
  if (acdbOpenObject(table, tableId, AcDb::kForRead) != Acad::eOk) return tableId.handle().value();
  const AcRxClass* kind = table->recordClass();
  AcDbSymbolTableIterator* made = nullptr;
  const Acad::ErrorStatus es = table->newIterator(made, true, false);
  table->close();
  const std::unique_ptr<AcDbSymbolTableIterator> records(made);
  if (es != Acad::eOk) return tableId.handle().value();
  for (; !records->done(); records->step(true, false)) {
    AcDbObjectId id;
    records->getRecordId(id);
    const AcRxClass* cls = id.objectClass();
    // A record the file lacks is no record of another kind.
    if (cls != nullptr && !cls->isDerivedFrom(kind) && cls != AcDbProxyObject::desc()) return id.handle().value();
  }
  return std::nullopt;
}

std::optional<std::wstring> DrawingReader::readObject(ReadClass& cls, const RecordFrame& frame,
                                                      std::vector<DwgReference>& refs) {
  const std::uint64_t handle = frame.handle;
  const std::uint64_t owner = frame.owner;
  const std::uint32_t baseOffset = frame.baseOffset;
  const std::span<const std::uint8_t> data = frame.fields;
  const AcRxClass* rxClass = registeredClass(cls);
  AcDbObject* obj = nullptr;
  if (rxClass != nullptr && rxClass->constructor() != nullptr) {
    AcRxObject* made = rxClass->create();
    // What a class's constructor makes is nearly always of that class.
    if (made != nullptr && made->isA() == rxClass && cls.isObject)
      obj = static_cast<AcDbObject*>(made);
    else if ((obj = AcDbObject::cast(made)) == nullptr)
      delete made;
  }
  // A record its class refuses: its bytes and references as the class's
  // reader left them.
  std::vector<std::uint8_t> refused;
  // A proxy keeps the whole record and its references, and reads only the
  // base part (owner, reactors, extension dictionary, extended data).
  auto makeProxy = [&](std::span<const std::uint8_t> bytes) -> AcDbObject* {
    vlt::db::ProxyData kept;
    kept.className = cls.name;
    kept.dxfName = cls.dxfName;
    kept.appName = cls.appName;
    kept.proxyFlags = cls.proxyFlags;
    kept.dwgVersion = cls.dwgVersion;
    kept.maintenanceVersion = cls.maintenanceVersion;
    kept.data.assign(bytes.begin(), bytes.end());
    kept.compactData = frame.encoding == FilerEncoding::kCompact;
    kept.basePartOffset = baseOffset;
    kept.references.reserve(refs.size());
    for (const DwgReference& r : refs)
      kept.references.push_back({static_cast<vlt::db::ProxyReference::Kind>(r.kind), r.id});
    // What the proxy draws, unpacked: graphics that do not unpack are left
    // out, and noted.
    if (!frame.graphics.empty() && !unpackGraphics(frame, kept.graphics))
      vlt::db::addReadFinding(db_, idOf(handle), L"its graphics do not unpack and are left out");
    if (cls.isEntity) {
      auto* p = new AcDbProxyEntity();
      p->setProxyData(std::move(kept));
      return p;
    }
    auto* p = new AcDbProxyObject();
    p->setProxyData(std::move(kept));
    return p;
  };
  auto readBase = [&](AcDbObject* proxy, std::span<const std::uint8_t> bytes) {
    BinaryDwgFiler filer(bytes.subspan(std::min<std::size_t>(baseOffset, bytes.size())), refs, AcDb::kFileFiler,
                         &db_);
    filer.setDwgVersion(version_, maintenance_);
    filer.setFormatVersion(format_);
    filer.setEncoding(frame.encoding);
    if (auto* entity = AcDbProxyEntity::cast(proxy))
      entity->AcDbEntity::dwgInFields(&filer);
    else
      proxy->AcDbObject::dwgInFields(&filer);
  };
  const bool known = obj != nullptr;
  if (!known) obj = makeProxy(data);

  AcDbObjectId id;
  Acad::ErrorStatus es = db_.addObjectWithHandle(id, obj, AcDbHandle(handle));
  if (es != Acad::eOk) {
    delete obj;
    return L"object " + hex(handle) + L" cannot take its handle";
  }
  AcDbObject* open = nullptr;
  if (acdbOpenAcDbObject(open, id, AcDb::kForWrite, true) != Acad::eOk || open == nullptr)
    return L"object " + hex(handle) + L" cannot be opened for reading";
  const AcDbObjectId ownerId = idOf(owner);
  if (!known) {
    readBase(open, data);
  } else {
    // The record is read in place, in the file's bytes.
    BinaryDwgFiler& filer = recordFiler_;
    filer.borrow(data, std::move(refs));
    filer.resetFilerStatus();
    filer.setEncoding(frame.encoding);
    es = open->dwgInFields(&filer);
    refs = std::move(filer.references());
    if (es != Acad::eOk) {
      // A record its class refuses (newer than its module: 301) or cannot
      // read is kept as it stands in a proxy.
      refused.assign(filer.bytes().begin(), filer.bytes().end());
      AcDbObject* proxy = makeProxy(refused);
      if (open->handOverTo(proxy) == Acad::eOk) {
        delete open;
        open = proxy;
        readBase(open, refused);
      } else {
        delete proxy;
      }
    }
  }
  // A proxy saved from a DXF record becomes its object once its class is
  // registered; its graphics are the proxy's, not the file's.
  bool fromItems = false;
  if (known && es == Acad::eOk && open->isAProxy()) {
    AcDbObject* object = objectOfKeptDxfItems(open, db_);
    fromItems = object != open;
    open = object;
  }
  if (open->ownerId().isNull() && !ownerId.isNull()) open->setOwnerId(ownerId);
  // The drawing knows its tables as soon as they are read, so that a
  // record's reader may add to them.
  const AcRxClass* made = open->isA();
  const bool table = made != nullptr && made == cls.found ? cls.isTable : AcDbSymbolTable::cast(open) != nullptr;
  const bool dictionary =
      made != nullptr && made == cls.found ? cls.isDictionary : AcDbDictionary::cast(open) != nullptr;
  const bool standard = table || (dictionary && open->ownerId().isNull());
  if (graphicsAt_ && !fromItems && !open->isAProxy() && isCustomEntityClass(made))
    kept_->add(handle, *graphicsAt_, static_cast<std::uint32_t>(frame.graphics.size()), frame.graphicsSize);
  open->close();
  if (standard) db_.resolveStandardObjects();
  return std::nullopt;
}

std::optional<std::wstring> DrawingReader::readObjects(ByteCursor f) {
  std::uint32_t count = 0;
  if (!f.take(count)) return L"the object section has no count";
  if (count > f.left() / smallestRecord(format_)) return L"the object section counts more objects than it holds";
  RecordFrameReader frames(format_);
  RecordFrame frame;
  for (std::uint32_t i = 0; i < count; ++i) {
    // The record stays in memory until it is read.
    f.mark();
    // The bytes of the records after this one are on their way while it is
    // read (a prefetch past the end fetches nothing).
    const std::uint8_t* const at = f.here();
    for (int line = 0; line < 4; ++line) __builtin_prefetch(at + 512 + 64 * line);
    const auto where = [i] { return L"object record " + std::to_wstring(i); };
    std::vector<DwgReference>& refs = refs_;
    if (const wchar_t* wrong = frames.next(f, frame, refs, [this](std::uint64_t target) { return idOf(target); }))
      return where() + L" " + wrong;
    const std::uint64_t handle = frame.handle;
    if (isLastHandle(handle))
      return where() + L" holds the last handle " + hex(handle) + L", which leaves no room for new objects";
    if (handle == 0 || handle >= handseed_) return where() + L" has an impossible handle " + hex(handle);
    if (frame.classIndex >= classes_.size()) return where() + L" names a class the table does not hold";
    graphicsAt_ = kept_ != nullptr && !frame.graphics.empty() ? f.fileOffset(frame.graphics.data()) : std::nullopt;
    if (auto error = readObject(classes_[frame.classIndex], frame, refs)) return error;
    // The room of a record with very many references (a block's entity
    // list: 16 bytes for each entity of a large drawing) is not kept for
    // the small records after it.
    if (refs.capacity() > kKeptReferences) std::vector<DwgReference>().swap(refs);
  }
  if (f.left() != 0) return L"the object section holds data after its last record";
  return std::nullopt;
}

DrawingFileResult DrawingReader::run(std::uint32_t format, AcDb::AcDbDwgVersion version,
                                    AcDb::MaintenanceReleaseVersion maintenance) {
  format_ = format;
  version_ = version;
  maintenance_ = maintenance;
  recordFiler_.setDwgVersion(version_, maintenance_);
  recordFiler_.setFormatVersion(format_);
  std::uint64_t at = 0;
  Section classes, header, tables, objects;
  if (!section(at, kClassTag, classes)) return damaged(L"the class table is missing");
  if (!section(at, kHeaderTag, header)) return damaged(L"the header is missing");
  if (!section(at, kTablesTag, tables)) return damaged(L"the symbol tables are missing");
  if (!section(at, kObjectsTag, objects)) return damaged(L"the objects are missing");
  if (at != body_.size()) return corrupted(L"data follows the last section");
  std::vector<std::uint8_t> copy;
  std::span<const std::uint8_t> bytes;
  if (!body_.bytes(classes.at, static_cast<std::size_t>(classes.length), copy, bytes))
    return damaged(L"the class table is missing");
  if (auto e = readClasses(bytes)) return corrupted(*e);
  {
    std::vector<std::wstring> apps;
    apps.reserve(classes_.size());
    for (const ReadClass& c : classes_) apps.push_back(c.appName);
    announceClassApplications(apps);
  }
  if (!body_.bytes(header.at, static_cast<std::size_t>(header.length), copy, bytes))
    return damaged(L"the header is missing");
  if (auto e = readHeader(bytes)) return corrupted(*e);
  if (!body_.bytes(tables.at, static_cast<std::size_t>(tables.length), copy, bytes))
    return damaged(L"the symbol tables are missing");
  if (auto e = readTables(bytes)) return corrupted(*e);
  copy = {};
  // What a record's reader adds to the drawing (a layer, an entity of its
  // block) takes handles that no record of the file uses.
  db_.setHandseed(AcDbHandle(handseed_));
  if (auto e = readObjects(body_.cursor(objects.at, objects.length))) return damaged(*e);
  keepGroupHandles();
  db_.setHandseed(AcDbHandle(handseed_));
  if (db_.resolveStandardObjects() != Acad::eOk || db_.modelSpaceId().isNull())
    return corrupted(L"the block table, its model space or the named-object dictionary is missing");
  if (auto e = checkStandardObjects()) return corrupted(*e);
  // Drawings saved before they kept a scale list get the default one.
  vlt::db::ensureScaleList(db_);
  return finish({});
}

}  // namespace

namespace {

// What the prologue of a drawing tells.
struct Prologue {
  std::uint32_t format = 0;
  std::uint32_t version = 0;
  std::uint32_t maintenance = 0;
  std::uint64_t bodyLength = 0;
};

// Checks the database to read into and the prologue, of which `first`
// holds the first bytes (up to kPrologueSize) of a drawing of `size` bytes.
DrawingFileResult checkPrologue(AcDbDatabase& db, std::span<const std::uint8_t> first, std::uint64_t size,
                                Prologue& p) {
  if (db.approxNumObjects() != 0)
    return failure(Acad::eInvalidInput, DrawingFileError::kNotEmpty,
                   L"a drawing is read only into a database made without the default drawing");
  if (size < sizeof kMagic || std::memcmp(first.data(), kMagic, sizeof kMagic) != 0)
    return failure(Acad::eDwgReadFailed, DrawingFileError::kNotADrawing, L"the file is not a drawing of this format");
  if (size < kPrologueSize + 4)
    return failure(Acad::eDwgReadFailed, DrawingFileError::kTruncated, L"the drawing ends inside its header");
  p.format = static_cast<std::uint32_t>(getLittleEndian(first, sizeof kMagic, 4));
  p.version = static_cast<std::uint32_t>(getLittleEndian(first, sizeof kMagic + 4, 4));
  p.maintenance = static_cast<std::uint32_t>(getLittleEndian(first, sizeof kMagic + 8, 4));
  p.bodyLength = getLittleEndian(first, sizeof kMagic + 12, 8);
  if (p.format > kDrawingFormatVersion || p.version > AcDb::kDHL_Newest)
    return failure(Acad::eDwgReadFailed, DrawingFileError::kNewerFormat,
                   L"the drawing was written by a newer version (format " + std::to_wstring(p.format) + L")");
  if (p.format == 0)
    return failure(Acad::eDwgReadFailed, DrawingFileError::kCorrupted, L"the drawing has no format version");
  if (p.maintenance > AcDb::kMReleaseMax)
    return failure(Acad::eDwgReadFailed, DrawingFileError::kCorrupted,
                   L"the drawing names an impossible maintenance release " + std::to_wstring(p.maintenance));
  if (p.bodyLength > size - kPrologueSize - 4)
    return failure(Acad::eDwgReadFailed, DrawingFileError::kTruncated,
                   L"the drawing is cut short: " + std::to_wstring(size) + L" of " +
                       std::to_wstring(p.bodyLength + kPrologueSize + 4) + L" bytes");
  if (p.bodyLength < size - kPrologueSize - 4)
    return failure(Acad::eDwgReadFailed, DrawingFileError::kCorrupted, L"data follows the end of the drawing");
  return {};
}

DrawingFileResult checksumMismatch() {
  return failure(Acad::eDwgReadFailed, DrawingFileError::kChecksum,
                 L"the drawing's checksum does not match: the file is damaged");
}

DrawingFileResult readBody(AcDbDatabase& db, Body& body, const Prologue& p, KeptGraphics* kept = nullptr) {
  DrawingReader reader(db, body, kept);
  return reader.run(p.format, static_cast<AcDb::AcDbDwgVersion>(p.version),
                    static_cast<AcDb::MaintenanceReleaseVersion>(p.maintenance));
}

}  // namespace

DrawingFileResult readDrawing(AcDbDatabase& db, std::span<const std::uint8_t> bytes) {
  Prologue p;
  const DrawingFileResult checked = checkPrologue(db, bytes.first(std::min(bytes.size(), kPrologueSize)), bytes.size(), p);
  if (!checked.ok()) return checked;
  const std::size_t end = kPrologueSize + static_cast<std::size_t>(p.bodyLength);
  if (getLittleEndian(bytes, end, 4) != crc32(bytes.first(end))) return checksumMismatch();
  Body body(bytes.subspan(kPrologueSize, static_cast<std::size_t>(p.bodyLength)));
  return readBody(db, body, p);
}

// The file is read twice, a window at a time: once for its checksum, so
// that a damaged file is refused before anything of it is read in, then
// record by record, each still in the cache from being read.
DrawingFileResult readDrawingFile(AcDbDatabase& db, const std::wstring& name) {
  const auto opened = std::make_shared<ReadableFile>(name);
  ReadableFile& file = *opened;
  if (!file.opened().ok()) return finish(file.opened());
  // A failure of the reader names the file (a failure to read names it already).
  auto named = [&](DrawingFileResult result) {
    if (!result.ok() && file.failure().ok()) result.message = L"\"" + name + L"\": " + result.message;
    return finish(file.failure().ok() ? std::move(result) : file.failure());
  };
  const std::uint64_t size = file.size();
  std::array<std::uint8_t, kPrologueSize> first{};
  const auto firstSize = static_cast<std::size_t>(std::min<std::uint64_t>(size, kPrologueSize));
  if (!file.readAt(0, first.data(), firstSize)) return named({});
  Prologue p;
  const DrawingFileResult checked = checkPrologue(db, std::span(first).first(firstSize), size, p);
  if (!checked.ok()) return named(checked);
  const std::uint64_t end = kPrologueSize + p.bodyLength;
  {
    const auto window = std::make_unique_for_overwrite<std::uint8_t[]>(kWindow);
    std::uint32_t crc = 0;
    for (std::uint64_t at = 0; at < end;) {
      const auto piece = static_cast<std::size_t>(std::min<std::uint64_t>(kWindow, end - at));
      if (!file.readAt(at, window.get(), piece)) return named({});
      crc = crc32(std::span<const std::uint8_t>(window.get(), piece), crc);
      at += piece;
    }
    std::array<std::uint8_t, 4> stored{};
    if (!file.readAt(end, stored.data(), stored.size())) return named({});
    if (getLittleEndian(stored, 0, 4) != crc) return named(checksumMismatch());
  }
  Body body(file, kPrologueSize, p.bodyLength);
  auto kept = std::make_shared<KeptGraphics>(opened);
  DrawingFileResult result = readBody(db, body, p, kept.get());
  // A file written while it was read may mix two drawings: refused.
  if (result.ok() && file.unchanged() && !kept->empty()) {
    kept->stamp(db);
    db.impl().keptGraphics = std::move(kept);
  }
  return named(std::move(result));
}

}  // namespace vlt::host
