#include "vltdocument/keyvalue.h"

#include "common/modulestatic.h"
#include "entry/statics.h"
#include "vlt_assert/smartassert.h"
#include "vltdocument/log.h"

namespace vlt {
namespace {

constinit vlt::doc::ModuleStatic<KeyValueSerialization> g_serialization;

// Brings the reader/writer back to the node it stood in, whatever a writer or
// reader left behind.
class NodeDepth {
 public:
  explicit NodeDepth(KeyValueTreeReaderWriter& rw) : rw_(rw), depth_(rw.nodes().size()) {}
  ~NodeDepth() {
    while (rw_.nodes().size() > depth_) rw_.nodeEnd();
  }
  NodeDepth(const NodeDepth&) = delete;
  NodeDepth& operator=(const NodeDepth&) = delete;

 private:
  KeyValueTreeReaderWriter& rw_;
  std::size_t depth_;
};

}  // namespace

KeyValueSerialization& KeyValueSerialization::instance() { return g_serialization.get(); }

void KeyValueSerialization::addValue_any(const TypeInfo& type, const std::string& id, Writer writer, Reader reader) {
  _remove(id, type);
  if (writer) any_writers[type] = {id, std::move(writer)};
  if (reader) any_readers[id] = std::move(reader);
}

void KeyValueSerialization::_remove(const std::string& id, const TypeInfo& type) {
  any_readers.erase(id);
  any_writers.erase(type);
}

std::string KeyValueSerialization::getTypeId(const TypeInfo& type) const {
  auto it = any_writers.find(type);
  VLT_ASSERT(it != any_writers.end())(type.name());
  return it != any_writers.end() ? it->second.first : std::string();
}

bool KeyValueSerialization::tryWrite(KeyValueTreeReaderWriter& rw, const std::string& key, const boost::any& value) {
  const TypeInfo type = value.empty() ? TypeInfo(typeid(void)) : TypeInfo(value.type());
  auto it = any_writers.find(type);
  if (it == any_writers.end()) {
    VLT_ASSERT(it != any_writers.end())(type.name());
    LogStream("KeyValueSerialization::tryWrite", LogLevel::DEBUG)
        << "FAILED to find serialization function for type: " << type.name();
    return false;
  }
  const unsigned int failuresBefore = rw.writeFailures();
  {
    NodeDepth restore(rw);
    rw.nodeBegin(key);
    rw.keyvalue("__type", it->second.first);
    it->second.second(rw, value);
  }
  return rw.writeFailures() == failuresBefore;
}

bool KeyValueSerialization::tryRead(KeyValueTreeReaderWriter& rw, const std::string& key, boost::any& value) {
  NodeDepth restore(rw);
  rw.nodeBegin(key);
  const std::optional<std::string> type = rw.get_keyvalue("__type");
  if (!type) {
    VLT_ASSERT(type);
    LogStream("KeyValueSerialization::tryRead", LogLevel::DEBUG) << "FAILED to read __type for id '" << key << "'";
    return false;
  }
  auto it = any_readers.find(*type);
  if (it == any_readers.end()) {
    VLT_ASSERT(it != any_readers.end())(*type);
    LogStream("KeyValueSerialization::tryRead", LogLevel::DEBUG)
        << "FAILED to find serialization function for id '" << key << "' and type: " << *type;
    return false;
  }
  it->second(rw, value);
  return true;
}

void KeyValueSerialization::clear() {
  any_writers.clear();
  any_readers.clear();
}

}  // namespace vlt

namespace vlt::doc::statics {
void makeKeyValueSerialization() { g_serialization.make(); }
void destroyKeyValueSerialization() { g_serialization.destroy(); }
}  // namespace vlt::doc::statics
