// The drawing-stored registry object: typed values by key and their records.
#include "vltbase/registryobject.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "setupinternal.h"
#include "vltmodulekit/filing.h"

#include <string>

// Keeps integer, real and text values by key in a drawing object and files them in binary and DXF
// records. The setters and typed getters work on one map, m_mapValues, in which each record
// carries a type tag naming the member that counts. describe states the record once, and its
// ValuesStep passes the same map to the write, read and listing helpers. Each reader has to take
// items in the order its writer puts them, so the two change together.
ACRX_DXF_DEFINE_MEMBERS(VLT_CRegistry, AcDbObject, 31, 7, 0, L"VLT_CREGISTRY", L"VLT_OE_LOADER_191")

namespace {

constexpr const ACHAR* kRegistrySubclass = L"VLT_CREGISTRY";
constexpr const wchar_t* kRegistryAppName = L"VeltBASE.ARX";

// Only reports a bad status and does not stop the caller, so the readers test the filer status
// themselves before they keep an entry.
void checkRegistry(Acad::ErrorStatus es) { VLT_ASSERT_STATUS(es); }

}  // namespace

VLT_CRegistry::VLT_CRegistry() = default;
VLT_CRegistry::~VLT_CRegistry() = default;

void VLT_CRegistry::setValue(const CString& key, int value) {
  // Has to come before the map changes: it checks that the object is open for write and has the
  // state before the change recorded for undo.
  assertWriteEnabled(true, true);
  Value record;
  record.m_nType = Value::kInteger;
  record.m_nValue = value;
  // Replaces the whole record, so a key has one type at a time: after storing 5 and then 2.5 under
  // one key, the integer getter returns false and the real one gives 2.5.
  m_mapValues[key] = record;
}

void VLT_CRegistry::setValue(const CString& key, double value) {
  assertWriteEnabled(true, true);
  Value record;
  record.m_nType = Value::kReal;
  record.m_dValue = value;
  m_mapValues[key] = record;
}

void VLT_CRegistry::setValue(const CString& key, const CString& value) {
  assertWriteEnabled(true, true);
  Value record;
  record.m_nType = Value::kText;
  record.m_strValue = value;
  m_mapValues[key] = record;
}

// A key held with another type counts as not found; nothing is converted. The pointer leads into
// the map itself, so it is for immediate use, before the entry can be replaced or the map cleared.
const VLT_CRegistry::Value* VLT_CRegistry::find(const CString& key, Adesk::Int32 type) const {
  assertReadEnabled();
  const auto it = m_mapValues.find(key);
  if (it == m_mapValues.end() || it->second.m_nType != type) return nullptr;
  return &it->second;
}

bool VLT_CRegistry::getValue(const CString& key, int& value) const {
  const Value* record = find(key, Value::kInteger);
  // On a miss the caller's variable stays untouched, so it can be preset with a default.
  if (record != nullptr) value = record->m_nValue;
  return record != nullptr;
}

bool VLT_CRegistry::getValue(const CString& key, double& value) const {
  const Value* record = find(key, Value::kReal);
  if (record != nullptr) value = record->m_dValue;
  return record != nullptr;
}

bool VLT_CRegistry::getValue(const CString& key, CString& value) const {
  const Value* record = find(key, Value::kText);
  if (record != nullptr) value = record->m_strValue;
  return record != nullptr;
}

namespace {

// Files the count, then key, type and value for each entry. One integer 5 under "A" gives 1, "A",
// kInteger, 5.
void writeValuesDwg(const VLT_CRegistry::Map& values, AcDbDwgFiler& filer) {
  filer.writeInt32(static_cast<Adesk::Int32>(values.size()));
  for (const auto& [key, record] : values) {
    filer.writeString(key.GetString());
    filer.writeInt16(static_cast<Adesk::Int16>(record.m_nType));
    switch (record.m_nType) {
      case VLT_CRegistry::Value::kInteger: filer.writeInt32(record.m_nValue); break;
      case VLT_CRegistry::Value::kReal: filer.writeDouble(record.m_dValue); break;
      default: filer.writeString(record.m_strValue.GetString()); break;
    }
  }
}

void readValuesDwg(VLT_CRegistry::Map& values, AcDbDwgFiler& filer) {
  using Value = VLT_CRegistry::Value;
  Adesk::Int32 count = 0;
  checkRegistry(filer.readInt32(&count));
  values.clear();
  // A negative count has no regular end: the record is broken.
  if (count < 0) {
    // Without this status the loop would simply not run and the broken record would pass as an
    // empty registry.
    filer.setFilerStatus(Acad::eInvalidInput);
    return;
  }
  // A count larger than the record ends with the first read that fails.
  for (Adesk::Int32 i = 0; i < count && filer.filerStatus() == Acad::eOk; ++i) {
    CString key;
    vlt::kit::readDwg(filer, vlt::kit::Item::String, key);
    Adesk::Int16 type = 0;
    checkRegistry(filer.readInt16(&type));
    Value record;
    record.m_nType = type;
    switch (type) {
      case Value::kInteger: checkRegistry(filer.readInt32(&record.m_nValue)); break;
      case Value::kReal: checkRegistry(filer.readDouble(&record.m_dValue)); break;
      case Value::kText: vlt::kit::readDwg(filer, vlt::kit::Item::String, record.m_strValue); break;
      default: continue;
    }
    // The status test keeps a half-read entry out. emplace keeps the first of two equal keys,
    // whereas setValue lets the last one win.
    if (filer.filerStatus() == Acad::eOk) values.emplace(key, record);
  }
}

// Group codes repeat: 90 holds the count and integer values, 1 holds keys and text values. Only
// the order of the groups tells them apart.
void writeValuesDxf(const VLT_CRegistry::Map& values, AcDbDxfFiler& filer) {
  filer.writeInt32(90, static_cast<Adesk::Int32>(values.size()));
  for (const auto& [key, record] : values) {
    filer.writeString(1, key.GetString());
    filer.writeInt16(70, static_cast<Adesk::Int16>(record.m_nType));
    switch (record.m_nType) {
      case VLT_CRegistry::Value::kInteger: filer.writeInt32(90, record.m_nValue); break;
      case VLT_CRegistry::Value::kReal: filer.writeDouble(40, record.m_dValue); break;
      default: filer.writeString(1, record.m_strValue.GetString()); break;
    }
  }
}

// The values are taken by the kind each group holds, whatever its code.
void readValuesDxf(VLT_CRegistry::Map& values, AcDbDxfFiler& filer) {
  using vlt::kit::Item;
  using vlt::kit::readByKind;
  using Value = VLT_CRegistry::Value;
  Adesk::Int32 count = 0;
  readByKind(filer, Item::Int32, count);
  values.clear();
  for (Adesk::Int32 i = 0; i < count; ++i) {
    CString key;
    // A failed read ends the list, and the entries taken before it stay in the map.
    if (!readByKind(filer, Item::String, key)) break;
    Value record;
    if (!readByKind(filer, Item::Int16, record.m_nType)) break;
    if (record.m_nType < Value::kInteger || record.m_nType > Value::kText) continue;
    bool read = false;
    switch (record.m_nType) {
      case Value::kInteger: read = readByKind(filer, Item::Int32, record.m_nValue); break;
      case Value::kReal: read = readByKind(filer, Item::Double, record.m_dValue); break;
      default: read = readByKind(filer, Item::String, record.m_strValue); break;
    }
    if (!read) break;
    values.emplace(key, record);
  }
}

std::wstring valuesText(const VLT_CRegistry::Map& values) {
  std::wstring text;
  for (const auto& [key, record] : values) {
    // The separator goes in only once something has been written, so the listing neither starts
    // nor ends with one.
    if (!text.empty()) text += L"; ";
    text += key.GetString();
    text += L" = ";
    switch (record.m_nType) {
      case VLT_CRegistry::Value::kInteger: text += vlt::kit::listingText(record.m_nValue); break;
      case VLT_CRegistry::Value::kReal: text += vlt::kit::listingReal(record.m_dValue); break;
      default: text += record.m_strValue.GetString(); break;
    }
  }
  return text;
}

// The typed values by key, each with its type.
struct ValuesStep {
  // Points to the map member. describe picks it inside the class, so the helpers out here need not
  // name it.
  VLT_CRegistry::Map VLT_CRegistry::*values;

  void dwgOut(const VLT_CRegistry& o, AcDbDwgFiler& f) const { writeValuesDwg(o.*values, f); }
  void dwgIn(VLT_CRegistry& o, AcDbDwgFiler& f, int) const { readValuesDwg(o.*values, f); }
  void dxfOut(const VLT_CRegistry& o, AcDbDxfFiler& f) const { writeValuesDxf(o.*values, f); }
  bool dxfIn(VLT_CRegistry& o, AcDbDxfFiler& f, int) const {
    readValuesDxf(o.*values, f);
    return true;
  }
  std::wstring text(const VLT_CRegistry& o) const { return valuesText(o.*values); }
};

}  // namespace

void VLT_CRegistry::describe(vlt::kit::Record<VLT_CRegistry>& r) {
  using vlt::kit::Item;
  r.subclass(kRegistrySubclass).version(Item::Int32, kCurrentVersion, {90, Item::Int32}).warnAs(kRegistryAppName);
  r.endMarker(kEndMarker, Item::UInt32).missingSubclass(Acad::eBadDxfSequence);
  r.custom(L"values", ValuesStep{&VLT_CRegistry::m_mapValues});
}

VLT_KIT_DEFINE_FILERS(VLT_CRegistry, AcDbObject);

