// The DXF group checks and listing texts of described records, and the
// module's hooks and critical-error flags.
#include "vltmodulekit/guard.h"
#include "vltmodulekit/record.h"

#include "db/binarydwgfiler.h"

#include <cmath>
#include <cwchar>

#include <set>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>

namespace vlt::kit {

namespace {
// Built on the first call, so it also works when other static initialisers ask for it early.
Hooks& hooks() {
  static Hooks h;
  return h;
}
}  // namespace

namespace {
// Null at the start of every thread, which then uses the module-wide hooks. The pointer is
// borrowed: the Hooks it names must outlive the scope that set it.
thread_local const Hooks* tScoped = nullptr;
}  // namespace

const Hooks& moduleHooks() { return tScoped != nullptr ? *tScoped : hooks(); }
void setModuleHooks(const Hooks& h) { hooks() = h; }

// The thread's scope is read only by parts with reports of their own: other
// parts file as before.
ReportsScope::ReportsScope(const Hooks* scoped) : set_(scoped != nullptr) {
  // A null argument leaves an enclosing scope in force. previous_ is not set then, and the
  // destructor checks set_ before reading it.
  if (!set_) return;
  previous_ = tScoped;
  tScoped = scoped;
}
// Puts back what the constructor found, so nested scopes must end in reverse order and on the
// thread that opened them.
ReportsScope::~ReportsScope() {
  if (set_) tScoped = previous_;
}

// True once per file and line: emplace reports an insertion just for a new pair. Two reports on
// the same line count as one.
bool firstTimeAt(const SourceLocation& where) {
  static std::set<std::pair<std::string, unsigned>> told;
  return told.emplace(where.file_name(), where.line()).second;
}

void reportCriticalError(const SourceLocation& where) {
  // The place is marked as told before the hook is looked at, so a place first reached with no
  // hook set stays silent after one is installed.
  if (firstTimeAt(where) && moduleHooks().criticalError != nullptr) moduleHooks().criticalError();
}

// With 90 expected and 70 read, the 70 goes back to the filer for the next reader, the error is
// set and false is returned; item still holds the group that was read. A failed read takes the
// same path.
bool expectGroup(AcDbDxfFiler& filer, resbuf& item, int code, bool isVersion, const wchar_t* message) {
  item = resbuf{};
  if (filer.readResBuf(&item) == Acad::eOk && item.restype == code) return true;
  filer.pushBackItem();
  if (message == nullptr)
    message = isVersion ? L"nError: expected object version group code %d" : L"nError: expected group code %d";
  filer.setError(Acad::eInvalidDxfCode, message, code);
  return false;
}

void refuseGroup(AcDbDxfFiler& filer, int code) {
  filer.setError(Acad::eInvalidInput, L"nError: group code %d holds no value of its kind", code);
}

bool wordMatches(const EndWord& word, std::uint32_t read) {
  // EndCheck::Skip accepts a differing word without telling any hook.
  if (read == word.value || word.check == EndCheck::Skip) return true;
  // The detailed hook takes precedence and failedCall is the fallback, so at most one is called.
  // The result is false even when neither is set.
  if (moduleHooks().endWordMismatch != nullptr) {
    moduleHooks().endWordMismatch(read, word.value, word.report.condition, word.report.note);
  } else if (moduleHooks().failedCall != nullptr) {
    moduleHooks().failedCall(Acad::eInvalidInput);
  }
  return false;
}

// Outside the Checked form the code is not compared: whatever group comes next is handed over, and
// the caller has to judge it.
bool DxfRead::next(resbuf& item, int code) const {
  if (form == DxfForm::Checked) return expectGroup(filer, item, code, false, expected);
  item = resbuf{};
  const Acad::ErrorStatus es = filer.readResBuf(&item);
  if (es != Acad::eOk || filer.filerStatus() != Acad::eOk) {
    // An error already on the filer is kept; the read's own status is stored just when the filer
    // has none.
    if (filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
    return false;
  }
  return true;
}

void DxfRead::refuse(int code) const {
  if (form == DxfForm::ByPosition) {
    if (filer.filerStatus() == Acad::eOk) filer.setFilerStatus(Acad::eInvalidDxfCode);
    return;
  }
  refuseGroup(filer, code);
}

// Peeks at the next group: what was read is pushed back, so a following next() gets it again. A
// failed read answers false with nothing pushed back.
bool DxfRead::nextHas(int code) const {
  if (filer.atEndOfObject()) return false;
  resbuf item{};
  if (filer.readResBuf(&item) != Acad::eOk) return false;
  filer.pushBackItem();
  return item.restype == code;
}

namespace detail {

namespace {
vlt::host::BinaryDwgFiler* hostBinaryFiler(AcDbDwgFiler& filer) {
  // Not a class derived from it: those may read otherwise.
  if (typeid(filer) != typeid(vlt::host::BinaryDwgFiler)) return nullptr;
  return static_cast<vlt::host::BinaryDwgFiler*>(&filer);
}
}  // namespace

// The result tells whether the filer was of the host's own class, not whether text was present; on
// false, text is untouched and the caller must read another way.
bool readBinaryText(AcDbDwgFiler& filer, std::wstring& text) {
  vlt::host::BinaryDwgFiler* binary = hostBinaryFiler(filer);
  if (binary == nullptr) return false;
  bool isNull = true;
  binary->readWide(text, isNull);
  // Text ends at its first null character: five characters "ab", null, "cd" become "ab".
  if (const std::size_t end = text.find(L'\0'); end != std::wstring::npos) text.resize(end);
  return true;
}

// As with readBinaryText, false means another kind of filer; the outcome of the read itself is in
// es.
bool readBinaryChunk(AcDbDwgFiler& filer, ads_binary& chunk, Acad::ErrorStatus& es) {
  vlt::host::BinaryDwgFiler* binary = hostBinaryFiler(filer);
  if (binary == nullptr) return false;
  std::span<const std::uint8_t> bytes;
  es = binary->readBChunkInPlace(bytes);
  chunk.clen = static_cast<Adesk::Int16>(bytes.size());
  // No copy is made: buf points at the bytes the span views, so the caller must neither write
  // through it nor free it.
  chunk.buf = bytes.empty() ? nullptr : reinterpret_cast<char*>(const_cast<std::uint8_t*>(bytes.data()));
  return true;
}

}  // namespace detail

bool mayHold(const AcDbDwgFiler& filer, std::uint64_t count, std::uint64_t bytes) {
  const vlt::host::BinaryDwgFiler* binary = vlt::host::binaryFilerOf(filer);
  // A filer without a binary one behind it gives no size to check against, so any count passes.
  return binary == nullptr || binary->mayHold(count, bytes);
}

std::uint64_t leastBytes(Item item) {
  switch (item) {
    case Item::Bool:
    case Item::Int8:
    case Item::UInt8: return 1;
    case Item::Int16:
    case Item::UInt16: return 2;
    case Item::Boolean:
    case Item::Int32:
    case Item::UInt32:
    case Item::String:
    case Item::Utf8String:
    case Item::BinaryChunk: return 4;
    case Item::Int64:
    case Item::Double: return 8;
    case Item::Point2d:
    case Item::Vector2d: return 16;
    case Item::Point3d:
    case Item::Vector3d: return 24;
    default: return 0;  // references lie beside the data
  }
}

bool positionalInteger(AcDbDxfFiler& filer, const resbuf& item, Item as, std::int64_t& value) {
  using vlt::host::ResbufValue;
  // An integer under a real's code is held as that real.
  if (vlt::host::resbufValueKind(item.restype) == ResbufValue::Real) return false;
  bool integer = false;
  for (ResbufValue kind : {ResbufValue::Int16, ResbufValue::Int32, ResbufValue::Int64}) {
    integer = integer || vlt::host::dxfItemHolds(filer, item, kind);
  }
  if (!integer) return false;
  // The filer keeps an integer's whole value sign-extended over the union.
  const auto low = static_cast<Adesk::Int32>(static_cast<Adesk::UInt32>(static_cast<Adesk::UInt64>(item.resval.mnInt64)));
  switch (as) {
    case Item::Int8: value = static_cast<Adesk::Int8>(low); break;
    case Item::UInt8: value = static_cast<Adesk::UInt8>(low); break;
    // Booleans are cut to 16 bits but not reduced to 0 or 1, so 2 stays 2.
    case Item::Bool:
    case Item::Boolean:
    case Item::Int16: value = static_cast<Adesk::Int16>(low); break;
    case Item::UInt16: value = static_cast<Adesk::UInt16>(low); break;
    case Item::UInt32: value = static_cast<Adesk::UInt32>(low); break;
    // The one case that takes the full 64 bits instead of low.
    case Item::Int64: value = item.resval.mnInt64; break;
    default: value = low; break;
  }
  return true;
}

bool finiteReals(const resbuf& item, vlt::host::ResbufValue kind) {
  using vlt::host::ResbufValue;
  switch (kind) {
    case ResbufValue::Real: return std::isfinite(item.resval.rreal);
    case ResbufValue::Point2d:
      return std::isfinite(item.resval.rpoint[0]) && std::isfinite(item.resval.rpoint[1]);
    case ResbufValue::Point3d:
      return std::isfinite(item.resval.rpoint[0]) && std::isfinite(item.resval.rpoint[1]) &&
             std::isfinite(item.resval.rpoint[2]);
    default: return true;
  }
}

// Judges by the group code alone, where positionalInteger also asks what the item holds.
bool integerCode(const resbuf& item) {
  using vlt::host::ResbufValue;
  const ResbufValue code = vlt::host::resbufValueKind(item.restype);
  return code == ResbufValue::Int16 || code == ResbufValue::Int32 || code == ResbufValue::Int64;
}

std::wstring listingBytes(const ads_binary& chunk) {
  std::wstring text;
  for (int i = 0; i < chunk.clen && chunk.buf != nullptr; ++i) {
    wchar_t pair[4] = {};
    // Through unsigned char first: where char is signed, byte F0 would otherwise widen to FFFFFFF0
    // and not fit the buffer.
    std::swprintf(pair, 4, L"%02X", static_cast<unsigned>(static_cast<unsigned char>(chunk.buf[i])));
    text += pair;
  }
  return text;
}

std::wstring listingText(std::int64_t value) { return std::to_wstring(value); }

std::wstring listingReal(double value) {
  wchar_t text[64] = {};
  // Twelve significant digits without trailing zeros, so 0.1 + 0.2 is listed as 0.3.
  std::swprintf(text, 64, L"%.12g", value);
  return text;
}

// xyz must hold at least `dimensions` values; 1 and 2.5 give "1,2.5".
std::wstring listingPoint(const double* xyz, int dimensions) {
  std::wstring text;
  for (int i = 0; i < dimensions; ++i) {
    if (i > 0) text += L",";
    text += listingReal(xyz[i]);
  }
  return text;
}

std::wstring listingId(const AcDbObjectId& id) {
  if (id.isNull()) return L"-";
  wchar_t text[32] = {};
  // Upper-case hexadecimal without leading zeros: handle 171 is listed as AB.
  std::swprintf(text, 32, L"%llX", static_cast<unsigned long long>(id.handle().value()));
  return text;
}

}  // namespace vlt::kit
