// The drawing-stored registry object: typed values by key and their records.
#include "vltbase/registryobject.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "dxfvalues.h"
#include "setupinternal.h"
#include "vltbase/versionwarning.h"

#include <atomic>

ACRX_DXF_DEFINE_MEMBERS(VLT_CRegistry, AcDbObject, 31, 7, 0, L"VLT_CREGISTRY", L"VLT_OE_LOADER_191")

namespace {

constexpr const ACHAR* kSubclass = L"VLT_CREGISTRY";
constexpr const wchar_t* kAppName = L"VeltBASE.ARX";

std::atomic<bool> g_toldDwgIn{false};
std::atomic<bool> g_toldDwgOut{false};
std::atomic<bool> g_toldDxfIn{false};
std::atomic<bool> g_toldDxfOut{false};

void check(Acad::ErrorStatus es) { VLT_ASSERT_STATUS(es); }

void warnOnNewVersion(int stored) {
  vlt_warnOnNewVersion(stored, VLT_CRegistry::kCurrentVersion, CString(kAppName));
}

bool nextItem(AcDbDxfFiler* filer, resbuf& item) {
  item = resbuf{};
  const Acad::ErrorStatus es = filer->readResBuf(&item);
  check(es);
  return es == Acad::eOk;
}

}  // namespace

VLT_CRegistry::VLT_CRegistry() = default;
VLT_CRegistry::~VLT_CRegistry() = default;

void VLT_CRegistry::setValue(const CString& key, int value) {
  assertWriteEnabled(true, true);
  Value record;
  record.m_nType = Value::kInteger;
  record.m_nValue = value;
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

const VLT_CRegistry::Value* VLT_CRegistry::find(const CString& key, Adesk::Int32 type) const {
  assertReadEnabled();
  const auto it = m_mapValues.find(key);
  if (it == m_mapValues.end() || it->second.m_nType != type) return nullptr;
  return &it->second;
}

bool VLT_CRegistry::getValue(const CString& key, int& value) const {
  const Value* record = find(key, Value::kInteger);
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

Acad::ErrorStatus VLT_CRegistry::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::base::setup::shielded(g_toldDwgOut, [&] { return writeDwg(filer); });
}

Acad::ErrorStatus VLT_CRegistry::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::base::setup::shielded(g_toldDwgIn, [&] { return readDwg(filer); });
}

Acad::ErrorStatus VLT_CRegistry::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::base::setup::shielded(g_toldDxfOut, [&] { return writeDxf(filer); });
}

Acad::ErrorStatus VLT_CRegistry::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::base::setup::shielded(g_toldDxfIn, [&] { return readDxf(filer); });
}

Acad::ErrorStatus VLT_CRegistry::writeDwg(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  check(es);
  if (es != Acad::eOk) return es;
  check(filer->writeInt32(kCurrentVersion));
  check(filer->writeInt32(static_cast<Adesk::Int32>(m_mapValues.size())));
  for (const auto& [key, record] : m_mapValues) {
    check(filer->writeString(key.GetString()));
    check(filer->writeInt16(static_cast<Adesk::Int16>(record.m_nType)));
    switch (record.m_nType) {
      case Value::kInteger: check(filer->writeInt32(record.m_nValue)); break;
      case Value::kReal: check(filer->writeDouble(record.m_dValue)); break;
      default: check(filer->writeString(record.m_strValue.GetString())); break;
    }
  }
  check(filer->writeUInt32(kEndMarker));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CRegistry::readDwg(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  check(es);
  if (es != Acad::eOk) return es;
  Adesk::Int32 version = 0;
  check(filer->readInt32(&version));
  if (version > kCurrentVersion) return Acad::eMakeMeProxy;
  warnOnNewVersion(version);
  Adesk::Int32 count = 0;
  check(filer->readInt32(&count));
  m_mapValues.clear();
  // A negative count has no regular end: the record is broken.
  if (count < 0) {
    filer->setFilerStatus(Acad::eInvalidInput);
    return Acad::eInvalidInput;
  }
  // A count larger than the record ends with the first read that fails.
  for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    ACHAR* text = nullptr;
    check(filer->readString(&text));
    const CString key(text != nullptr ? text : L"");
    acutDelBuffer(text);
    Adesk::Int16 type = 0;
    check(filer->readInt16(&type));
    Value record;
    record.m_nType = type;
    switch (type) {
      case Value::kInteger:
        check(filer->readInt32(&record.m_nValue));
        break;
      case Value::kReal:
        check(filer->readDouble(&record.m_dValue));
        break;
      case Value::kText: {
        ACHAR* value = nullptr;
        check(filer->readString(&value));
        record.m_strValue = value != nullptr ? value : L"";
        acutDelBuffer(value);
        break;
      }
      default:
        continue;
    }
    if (filer->filerStatus() == Acad::eOk) m_mapValues.emplace(key, record);
  }
  Adesk::Int32 marker = 0;
  check(filer->readInt32(&marker));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CRegistry::writeDxf(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  check(es);
  if (es != Acad::eOk) return es;
  check(filer->writeString(100, kSubclass));
  check(filer->writeInt32(90, kCurrentVersion));
  check(filer->writeInt32(90, static_cast<Adesk::Int32>(m_mapValues.size())));
  for (const auto& [key, record] : m_mapValues) {
    check(filer->writeString(1, key.GetString()));
    check(filer->writeInt16(70, static_cast<Adesk::Int16>(record.m_nType)));
    switch (record.m_nType) {
      case Value::kInteger: check(filer->writeInt32(90, record.m_nValue)); break;
      case Value::kReal: check(filer->writeDouble(40, record.m_dValue)); break;
      default: check(filer->writeString(1, record.m_strValue.GetString())); break;
    }
  }
  check(filer->writeUInt32(90, kEndMarker));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CRegistry::readDxf(AcDbDxfFiler* filer) {
  using vlt::base::setup::int16Of;
  using vlt::base::setup::int32Of;
  assertWriteEnabled();
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  if (!filer->atSubclassData(kSubclass)) return Acad::eBadDxfSequence;
  resbuf item{};
  nextItem(filer, item);
  const Adesk::Int32 version = int32Of(item);
  if (static_cast<Adesk::UInt32>(version) > static_cast<Adesk::UInt32>(kCurrentVersion)) return Acad::eMakeMeProxy;
  warnOnNewVersion(version);
  nextItem(filer, item);
  const Adesk::Int32 count = int32Of(item);
  m_mapValues.clear();
  for (Adesk::Int32 i = 0; i < count; ++i) {
    if (!nextItem(filer, item)) break;
    const CString key = vlt::base::setup::textOf(item);
    if (!nextItem(filer, item)) break;
    Value record;
    record.m_nType = int16Of(item);
    if (record.m_nType < Value::kInteger || record.m_nType > Value::kText) continue;
    if (!nextItem(filer, item)) break;
    switch (record.m_nType) {
      case Value::kInteger: record.m_nValue = int32Of(item); break;
      case Value::kReal: record.m_dValue = vlt::base::setup::realOf(item); break;
      default: record.m_strValue = vlt::base::setup::textOf(item); break;
    }
    m_mapValues.emplace(key, record);
  }
  nextItem(filer, item);
  return filer->filerStatus();
}
