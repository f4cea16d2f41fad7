// Filed by hand: blocks of plug-ins not registered, kept whole and written back unchanged.
// The element record in the host's DWG filer, and its DXF form (the same
// record's bytes and references).
#include "vltdocument/elementbase.h"

#include "acad/commandline.h"
#include "acad/resbuf.h"
#include "core/acstring.h"
#include "db/binarydwgfiler.h"
#include "db/dbmain.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "db/dxfitemvalue.h"
#include "elem/propertytrees.h"
#include "common/appname.h"
#include "vltbase/property_tree.h"
#include "vltbase/sizedbytes.h"
#include "vltdocument/binaryarchive.h"
#include "vltdocument/checkstatus.h"
#include "vltdocument/pluginregistry.h"
#include "vltdocument/valuetypes.h"
#include "vltmodulekit/fields/calledparts.h"
#include "vltmodulekit/handrecord.h"
#include "vlt_assert/smartassert.h"

#include <algorithm>
#include <exception>

namespace vlt::elem {
namespace {

constexpr Acad::ErrorStatus kRefused = Acad::eMakeMeProxy;
constexpr Adesk::UInt32 kMaxBlock = 1024 * 10;
constexpr Adesk::Int32 kLogVersion = 1;
constexpr Adesk::Int32 kLogMagic = 0x6be6a717;
constexpr const wchar_t* kDxfMarker = L"VLT_ElementBase";
constexpr int kDxfByteCount = 90;
constexpr int kDxfReferenceCount = 91;

#define VLT_ELEM_CHECK(expr)                                                                   \
  do {                                                                                         \
    const Acad::ErrorStatus es_ = (expr);                                                      \
    if (!vlt::acad::checkErrorStatus(es_, Acad::eOk, #expr, __FILE__, __LINE__)) return es_; \
  } while (false)

// The heads of the element record and of its log, their version read call
// by call (a failing call reported in its own text, the record ending there;
// a newer version refuses the record).
struct NoValues {};

void reportCall(Acad::ErrorStatus es, const char* call, vlt::kit::SourceLocation where) {
  vlt::acad::checkErrorStatus(es, Acad::eOk, call, where.file_name(), static_cast<int>(where.line()));
}

const vlt::kit::CalledPart<NoValues>& logHead() {
  static const vlt::kit::CalledPart<NoValues> head =
      vlt::kit::CalledPart<NoValues>{}.reportsCalls(&reportCall).stopsAtFailure().version(
          vlt::kit::Item::Int32, kLogVersion, vlt::doc::kAppName, "filer.writeInt32(kLogVersion)",
          "filer.readInt32(&version)");
  return head;
}

// The element's version is compared as an unsigned word.
const vlt::kit::CalledPart<NoValues>& elementHead() {
  static const vlt::kit::CalledPart<NoValues> head =
      vlt::kit::CalledPart<NoValues>{}.reportsCalls(&reportCall).stopsAtFailure().unsignedVersion().version(
          vlt::kit::Item::Int32, ElementBase::kVersion, vlt::doc::kAppName, "filer.writeInt32(kVersion)",
          "filer.readInt32(&version)");
  return head;
}

// Sets the active filer for one filing and clears it on every path.
class ActiveFiler {
 public:
  ActiveFiler(AcDbDwgFiler*& slot, AcDbDwgFiler* filer) : m_slot(slot) { m_slot = filer; }
  ~ActiveFiler() { m_slot = nullptr; }
  ActiveFiler(const ActiveFiler&) = delete;
  ActiveFiler& operator=(const ActiveFiler&) = delete;

 private:
  AcDbDwgFiler*& m_slot;
};

void checkPluginId(const AcString& pluginId) {
  VLT_ASSERT(pluginId.isAscii() && !pluginId.isEmpty());
  VLT_ASSERT(pluginId.kszPtr());
}

// What the data blocks of a record's plug-ins rarely exceed.
constexpr std::size_t kUsualBlock = 256;

void checkBlockSize(Adesk::UInt32 pluginDataSize) {
  VLT_ASSERT(pluginDataSize <= (1024 * 10))(pluginDataSize).debug("Sanity check. Maximum of 10K data per plugin!");
}

Acad::ErrorStatus writeBlock(AcDbDwgFiler& filer, const std::uint8_t* data, Adesk::UInt32 size) {
  VLT_ELEM_CHECK(filer.writeUInt32(size));
  if (size > 0) VLT_ELEM_CHECK(filer.writeBytes(data, size));
  return Acad::eOk;
}

template <class Ids>
Acad::ErrorStatus writeIds(AcDbDwgFiler& filer, const Ids& soft, const Ids& hard) {
  VLT_ELEM_CHECK(filer.writeUInt32(static_cast<Adesk::UInt32>(soft.size())));
  for (const AcDbObjectId& id : soft) VLT_ELEM_CHECK(filer.writeSoftPointerId(AcDbSoftPointerId(id)));
  VLT_ELEM_CHECK(filer.writeUInt32(static_cast<Adesk::UInt32>(hard.size())));
  for (const AcDbObjectId& id : hard) VLT_ELEM_CHECK(filer.writeHardPointerId(AcDbHardPointerId(id)));
  return Acad::eOk;
}

// A size or count word, bounded by the data left (an item of at least
// `itemSize` bytes each; none, as most counts are, always fits).
Acad::ErrorStatus readBounded(AcDbDwgFiler& filer, Adesk::UInt32& value, std::uint64_t itemSize) {
  VLT_ELEM_CHECK(filer.readUInt32(&value));
  if (value != 0 && !vlt::kit::mayHold(filer, value, itemSize)) {
    VLT_ASSERT(false && "count beyond the data left")(value);
    return kRefused;
  }
  return Acad::eOk;
}

Acad::ErrorStatus readIds(AcDbDwgFiler& filer, vlt::serialization::IdQueue& soft, vlt::serialization::IdQueue& hard) {
  Adesk::UInt32 count = 0;
  // A reference takes at least its index word.
  if (const Acad::ErrorStatus es = readBounded(filer, count, 4); es != Acad::eOk) return es;
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    AcDbSoftPointerId id;
    VLT_ELEM_CHECK(filer.readSoftPointerId(&id));
    soft.push_back(id);
  }
  if (const Acad::ErrorStatus es = readBounded(filer, count, 4); es != Acad::eOk) return es;
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    AcDbHardPointerId id;
    VLT_ELEM_CHECK(filer.readHardPointerId(&id));
    hard.push_back(id);
  }
  return Acad::eOk;
}

Acad::ErrorStatus writeLog(AcDbDwgFiler& filer, const vlt::ElementLog& log) {
  const ValueTypes& types = ValueTypes::instance();
  if (const Acad::ErrorStatus es = logHead().write(NoValues{}, filer); es != Acad::eOk) return es;
  VLT_ELEM_CHECK(filer.writeUInt32(log.size()));
  for (const vlt::ElementLog::Entry& entry : log) {
    // Values of a type without writer are dropped (after a report); the
    // count counts only the values written.
    std::deque<const boost::any*> written;
    for (const boost::any& value : entry.values) {
      unsigned int id = 0;
      if (types.idOf(value.type(), id)) {
        written.push_back(&value);
      } else {
        const Acad::ErrorStatus es = Acad::eUnknownValueType;
        VLT_ASSERT(es == Acad::eOk).warning("no filer available!");
      }
    }
    VLT_ELEM_CHECK(filer.writeUInt32(static_cast<Adesk::UInt32>(entry.level)));
    VLT_ELEM_CHECK(filer.writeUInt32(entry.msgId));
    VLT_ELEM_CHECK(filer.writeUInt32(entry.flags));
    VLT_ELEM_CHECK(filer.writeUInt32(static_cast<Adesk::UInt32>(written.size())));
    for (const boost::any* value : written) VLT_ELEM_CHECK(types.dwgOutValue(filer, *value));
  }
  VLT_ELEM_CHECK(filer.writeInt32(kLogMagic));
  return Acad::eOk;
}

Acad::ErrorStatus readLog(AcDbDwgFiler& filer, vlt::ElementLog& log) {
  log.clear();
  NoValues head;
  if (const Acad::ErrorStatus es = logHead().read(head, filer); es != Acad::eOk) return es;
  Adesk::UInt32 count = 0;
  // An entry is at least its four words.
  if (const Acad::ErrorStatus es = readBounded(filer, count, 16); es != Acad::eOk) return es;
  const ValueTypes& types = ValueTypes::instance();
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    Adesk::UInt32 level = 0, msgId = 0, flags = 0, values = 0;
    VLT_ELEM_CHECK(filer.readUInt32(&level));
    VLT_ELEM_CHECK(filer.readUInt32(&msgId));
    VLT_ELEM_CHECK(filer.readUInt32(&flags));
    // A value is at least its type id.
    if (const Acad::ErrorStatus es = readBounded(filer, values, 4); es != Acad::eOk) return es;
    vlt::ElementLog::Entry entry(static_cast<vlt::LogLevel>(level), msgId, flags);
    for (Adesk::UInt32 v = 0; v < values; ++v) {
      boost::any value;
      VLT_ELEM_CHECK(types.dwgInValue(filer, value));
      entry.values.push_back(std::move(value));
    }
    log.append(entry);
  }
  Adesk::Int32 magic = 0;
  VLT_ELEM_CHECK(filer.readInt32(&magic));
  if (magic != kLogMagic) {
    VLT_ASSERT(magic == kLogMagic)(magic).debug("Filing error. Possible reason: data corruption.");
    return kRefused;
  }
  return Acad::eOk;
}

// Runs a plug-in's or the element's archive load; an exception (the
// archive throws at the end of its data) counts as a failed load.
template <class Load>
bool loadShielded(Load&& load) {
  try {
    return load();
  } catch (const std::exception& e) {
    VLT_ASSERT(false && "archive load threw")(std::string(e.what()));
    return false;
  }
}

// An ASCII text's narrow form into `out`, told in the one pass that makes
// it; false (and `out` empty) for an empty text or one beyond ASCII.
bool narrowAscii(const AcString& text, std::string& out) {
  const wchar_t* wide = text.kwszPtr();
  const unsigned length = text.length();
  out.resize(length);
  for (unsigned i = 0; i < length; ++i) {
    if (static_cast<char32_t>(wide[i]) >= 0x80) {
      out.clear();
      return false;
    }
    out[i] = static_cast<char>(wide[i]);
  }
  return length > 0;
}

std::wstring widened(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// The DXF group of each kind of reference, in the order of the kinds.
constexpr int kReferenceCodes[] = {AcDb::kDxfSoftPointerId, AcDb::kDxfHardPointerId, AcDb::kDxfSoftOwnershipId,
                                   AcDb::kDxfHardOwnershipId};

int dxfCodeOf(vlt::host::ReferenceKind kind) { return kReferenceCodes[static_cast<int>(kind)]; }

bool kindOfDxfCode(int code, vlt::host::ReferenceKind& kind) {
  for (int i = 0; i < 4; ++i) {
    if (kReferenceCodes[i] != code) continue;
    kind = static_cast<vlt::host::ReferenceKind>(i);
    return true;
  }
  return false;
}

}  // namespace

Acad::ErrorStatus ElementBase::dwgOutFields(AcDbDwgFiler* filer) const {
  if (filer == nullptr) return Acad::eInvalidInput;
  ActiveFiler active(m_activeFiler, filer);
  return writeRecord(*filer);
}

Acad::ErrorStatus ElementBase::writeRecord(AcDbDwgFiler& filer) const {
  if (const Acad::ErrorStatus es = elementHead().write(NoValues{}, filer); es != Acad::eOk) return es;
  VLT_ELEM_CHECK(filer.writeUInt32(static_cast<Adesk::UInt32>(m_plugins.size() + m_proxies.size())));

  for (const PluginPtr& plugin : m_plugins) {
    VLT_ASSERT(plugin);
    if (!plugin) continue;
    vlt::serialization::BinaryOutArchive archive;
    plugin->save(archive);
    const AcString pluginId(plugin->pluginId().c_str());
    checkPluginId(pluginId);
    VLT_ELEM_CHECK(filer.writeString(pluginId));
    const Adesk::UInt32 pluginDataSize = archive.marker();
    checkBlockSize(pluginDataSize);
    if (const Acad::ErrorStatus es = writeBlock(filer, archive.data(), pluginDataSize); es != Acad::eOk) return es;
    if (const Acad::ErrorStatus es = writeIds(filer, archive.softPointers_, archive.hardPointers_); es != Acad::eOk)
      return es;
    VLT_ELEM_CHECK(dwgOutProperties(filer, plugin->getProperties()));
    VLT_ELEM_CHECK(vlt::property_tree::dwgOut(filer, plugin->properties()));
  }

  for (const auto& [id, plugin] : m_proxies) {
    VLT_ASSERT(plugin);
    if (!plugin) continue;
    VLT_ASSERT(plugin->m_data);
    const AcString pluginId(plugin->storedId);
    checkPluginId(pluginId);
    VLT_ELEM_CHECK(filer.writeString(pluginId));
    const Adesk::UInt32 pluginDataSize = plugin->m_data ? static_cast<Adesk::UInt32>(plugin->m_data->size()) : 0;
    checkBlockSize(pluginDataSize);
    if (const Acad::ErrorStatus es =
            writeBlock(filer, pluginDataSize > 0 ? plugin->m_data->data() : nullptr, pluginDataSize);
        es != Acad::eOk)
      return es;
    if (const Acad::ErrorStatus es = writeIds(filer, plugin->softIds, plugin->hardIds); es != Acad::eOk) return es;
    VLT_ELEM_CHECK(dwgOutProperties(filer, plugin->properties));
    VLT_ELEM_CHECK(vlt::property_tree::dwgOut(filer, plugin->propertyTree));
  }

  VLT_ELEM_CHECK(filer.writeHardPointerId(AcDbHardPointerId(getNodDatabaseId())));
  VLT_ELEM_CHECK(filer.writeString(AcString(getNodDatabaseName())));

  vlt::serialization::BinaryOutArchive own;
  onSave(own);
  if (const Acad::ErrorStatus es = writeBlock(filer, own.data(), own.marker()); es != Acad::eOk) return es;

  VLT_ELEM_CHECK(dwgOutProperties(filer, m_properties));
  VLT_ELEM_CHECK(vlt::property_tree::dwgOut(filer, detail::treeOf(m_propertyTree)));
  VLT_ELEM_CHECK(filer.writeBool(m_log != nullptr));
  if (m_log) {
    if (const Acad::ErrorStatus es = writeLog(filer, *m_log); es != Acad::eOk) return es;
  }
  VLT_ELEM_CHECK(filer.writeInt32(kMagic));
  return Acad::eOk;
}

Acad::ErrorStatus ElementBase::dwgInFields(AcDbDwgFiler* filer) {
  if (filer == nullptr) return Acad::eInvalidInput;
  ActiveFiler active(m_activeFiler, filer);
  return readRecord(*filer);
}

Acad::ErrorStatus ElementBase::readRecord(AcDbDwgFiler& filer) {
  NoValues head;
  std::int64_t stored = 0;
  if (const Acad::ErrorStatus es = elementHead().read(head, filer, &stored); es != Acad::eOk) return es;
  const auto v = static_cast<unsigned>(stored);

  dropPlugins();

  Adesk::UInt32 numPlugins = 0;
  VLT_ELEM_CHECK(filer.readUInt32(&numPlugins));
  if (numPlugins >= 1000) {
    ::vlt::smartassert::SmartAssert("(numPlugins >= 0) && (numPlugins < 1000)")
        .setFileContext(__FILE__, __LINE__)
        .addValue(numPlugins, "numPlugins")
        .debug("Sanity check. We don't expect more than 1000 plugins.");
  }
  // A block is at least its id's length and its size word.
  if (!vlt::kit::mayHold(filer, numPlugins, 8)) {
    VLT_ASSERT(false && "plug-in count beyond the data left")(numPlugins);
    return kRefused;
  }
  m_plugins.reserve(numPlugins);

  // One buffer for the plug-ins' data blocks in turn (a loaded plug-in
  // keeps nothing of its block; a kept one takes a copy).
  std::vector<std::uint8_t> block;
  // Room for the usual blocks at once, so that a larger one after a smaller
  // one does not grow it again.
  if (numPlugins > 0) block.reserve(kUsualBlock);
  // The narrow form of each id in turn (its room kept from one to the next).
  std::string id;
  // The host's own filer holds ids as their bytes and hands them over as
  // such; any other filer (or an id beyond ASCII) goes through its text.
  vlt::host::BinaryDwgFiler* const binary = vlt::host::binaryFilerOf(filer);
  for (Adesk::UInt32 n = 0; n < numPlugins; ++n) {
    AcString pluginId;
    bool narrow = false;
    if (binary != nullptr && binary->readByteText(id)) {
      narrow = !id.empty() && std::all_of(id.begin(), id.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
      if (!narrow) {
        // Each byte is the character of its value, as the text read gives.
        std::wstring wide(id.size(), L'\0');
        std::transform(id.begin(), id.end(), wide.begin(),
                       [](char c) { return static_cast<wchar_t>(static_cast<unsigned char>(c)); });
        pluginId = AcString(std::move(wide));
        narrowAscii(pluginId, id);
      }
    } else {
      VLT_ELEM_CHECK(filer.readString(pluginId));
      narrow = narrowAscii(pluginId, id);
    }
    VLT_ASSERT(narrow);
    Adesk::UInt32 pluginDataSize = 0;
    VLT_ELEM_CHECK(filer.readUInt32(&pluginDataSize));
    checkBlockSize(pluginDataSize);
    if (!vlt::kit::mayHold(filer, pluginDataSize, 1)) return kRefused;
    block.clear();
    if (pluginDataSize > 0) VLT_ELEM_CHECK(vlt::serialization::readSizedBytes(filer, pluginDataSize, block));
    vlt::serialization::IdQueue softIds;
    vlt::serialization::IdQueue hardIds;
    if (v >= 4) {
      if (const Acad::ErrorStatus es = readIds(filer, softIds, hardIds); es != Acad::eOk) return es;
    }

    PluginPtr plugin = narrow ? ElementPluginRegistry::create(id) : nullptr;
    if (plugin) {
      attachRead(plugin);
      // Clears the owner of a plug-in that never joins the list.
      auto abandon = [&] {
        if (plugin->m_owner == this) plugin->m_owner = nullptr;
      };
      vlt::serialization::BinaryInArchive archive(block.data(), static_cast<std::uint32_t>(block.size()));
      archive.softPointers_ = std::move(softIds);
      archive.hardPointers_ = std::move(hardIds);
      if (!loadShielded([&] { return plugin->load(archive, v); })) {
        abandon();
        acutPrintf(L"Warning: Failed to de-serialize plugin: %s!\n", widened(id).c_str());
        return kRefused;
      }
      if (const Acad::ErrorStatus es = dwgInProperties(filer, plugin->setProperties()); es != Acad::eOk) {
        abandon();
        vlt::acad::checkErrorStatus(es, Acad::eOk, "dwgInProperties", __FILE__, __LINE__);
        return es;
      }
      if (v >= 6) {
        const Acad::ErrorStatus es = detail::readTree(filer, plugin->m_propertyTree);
        if (es != Acad::eOk) {
          abandon();
          vlt::acad::checkErrorStatus(es, Acad::eOk, "property_tree::dwgIn", __FILE__, __LINE__);
          return es;
        }
      }
      m_plugins.push_back(plugin);
      continue;
    }

    if (narrow) {
      acutPrintf(L"Warning: Plugin type not registered: %s!\n", widened(id).c_str());
    } else {
      acutPrintf(L"Warning: Cannot handle 0 type!\n");
    }
    auto kept = std::make_shared<ProxyPlugin>();
    if (narrow && pluginId.isEmpty()) pluginId = AcString(widened(id));
    kept->storedId = pluginId.kwszPtr();
    kept->m_data = std::make_shared<std::vector<std::uint8_t>>(block);
    kept->softIds.assign(softIds.begin(), softIds.end());
    kept->hardIds.assign(hardIds.begin(), hardIds.end());
    VLT_ELEM_CHECK(dwgInProperties(filer, kept->properties));
    if (v >= 6) VLT_ELEM_CHECK(vlt::property_tree::dwgIn(filer, kept->propertyTree));
    m_proxies.emplace_back(narrow ? id : std::string(pluginId.kszPtr()), std::move(kept));
  }

  if (v == 1) {
    bool legacy = false;
    VLT_ELEM_CHECK(filer.readBool(&legacy));
  }

  AcDbHardPointerId dbId;
  VLT_ELEM_CHECK(filer.readHardPointerId(&dbId));
  AcString name;
  VLT_ELEM_CHECK(filer.readString(name));
  {
    const AcDbObjectId& id = dbId;
    VLT_ASSERT(!id.isNull() || !name.isEmpty()).warning("filer: SE object does not belong to a database");
  }
  setNodDatabaseId(dbId, name.wstring());

  if (v >= 3) {
    Adesk::UInt32 dataSize = 0;
    VLT_ELEM_CHECK(filer.readUInt32(&dataSize));
    VLT_ASSERT(dataSize <= (1024 * 10))(dataSize).debug("Sanity check. Maximum of 10K data per element base!");
    if (!vlt::kit::mayHold(filer, dataSize, 1)) return kRefused;
    block.clear();
    if (dataSize > 0) VLT_ELEM_CHECK(vlt::serialization::readSizedBytes(filer, dataSize, block));
    vlt::serialization::BinaryInArchive archive(block.data(), static_cast<std::uint32_t>(block.size()));
    if (!loadShielded([&] { return onLoad(archive, v); })) {
      acutPrintf(L"Warning: Failed to de-serialize self!\n");
      return kRefused;
    }
  }

  m_properties.clear();
  VLT_ELEM_CHECK(dwgInProperties(filer, m_properties));
  if (v >= 6) VLT_ELEM_CHECK(detail::readTree(filer, m_propertyTree));

  m_log.reset();
  bool hasLog = false;
  VLT_ELEM_CHECK(filer.readBool(&hasLog));
  if (hasLog) {
    m_log = std::make_shared<vlt::ElementLog>();
    if (const Acad::ErrorStatus es = readLog(filer, *m_log); es != Acad::eOk) return es;
  }

  Adesk::Int32 magic = 0;
  VLT_ELEM_CHECK(filer.readInt32(&magic));
  if (magic != kMagic) {
    VLT_ASSERT(magic == kMagic)(magic).debug("Filing error. Possible reason: data corruption.");
    return kRefused;
  }
  return Acad::eOk;
}

void ElementBase::becomeEmpty() {
  dropPlugins();
  m_nodDatabaseId = AcDbObjectId();
  m_nodDatabaseName.clear();
  m_properties.clear();
  m_propertyTree.reset();
  m_log.reset();
}

Acad::ErrorStatus ElementBase::dxfOutFields(AcDbDxfFiler* filer) const {
  if (filer == nullptr) return Acad::eInvalidInput;
  vlt::host::BinaryDwgFiler record(AcDb::kFileFiler, filer->database());
  {
    ActiveFiler active(m_activeFiler, &record);
    if (const Acad::ErrorStatus es = writeRecord(record); es != Acad::eOk) return es;
  }
  filer->writeItem(AcDb::kDxfSubclass, kDxfMarker);
  const std::vector<std::uint8_t>& bytes = record.data();
  if (const Acad::ErrorStatus es = vlt::kit::writeDxfBytes(*filer, kDxfByteCount, bytes.data(), bytes.size());
      es != Acad::eOk)
    return es;
  filer->writeInt32(kDxfReferenceCount, static_cast<Adesk::Int32>(record.references().size()));
  for (const vlt::host::DwgReference& ref : record.references()) filer->writeObjectId(dxfCodeOf(ref.kind), ref.id);
  return filer->filerStatus();
}

Acad::ErrorStatus ElementBase::dxfInFields(AcDbDxfFiler* filer) {
  if (filer == nullptr) return Acad::eInvalidInput;
  if (!filer->atSubclassData(kDxfMarker)) {
    becomeEmpty();
    return Acad::eOk;
  }
  std::vector<std::uint8_t> bytes;
  if (const Acad::ErrorStatus es = vlt::kit::readDxfBytes(*filer, kDxfByteCount, bytes); es != Acad::eOk)
    return es;
  std::int64_t count = 0;
  if (!vlt::kit::takeGroup(*filer, kDxfReferenceCount, count)) return filer->filerStatus();
  if (count < 0) {
    filer->setFilerStatus(Acad::eInvalidInput);
    return Acad::eInvalidInput;
  }
  std::vector<vlt::host::DwgReference> references;
  for (std::int64_t i = 0; i < count; ++i) {
    resbuf item{};
    if (filer->readResBuf(&item) != Acad::eOk) return filer->filerStatus();
    vlt::host::DwgReference ref;
    if (!kindOfDxfCode(item.restype, ref.kind)) {
      filer->pushBackItem();
      filer->setFilerStatus(Acad::eInvalidDxfCode);
      return Acad::eInvalidDxfCode;
    }
    if (!vlt::host::dxfItemHolds(*filer, item, vlt::host::ResbufValue::Name)) {
      filer->setFilerStatus(Acad::eInvalidInput);
      return Acad::eInvalidInput;
    }
    if (acdbGetObjectId(ref.id, item.resval.rlname) != Acad::eOk) ref.id = AcDbObjectId();
    references.push_back(ref);
  }
  vlt::host::BinaryDwgFiler record(std::move(bytes), std::move(references), AcDb::kFileFiler, filer->database());
  ActiveFiler active(m_activeFiler, &record);
  return readRecord(record);
}

}  // namespace vlt::elem
