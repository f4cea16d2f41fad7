#pragma once
// Trees of named values in the registry of the current user, and typed values
// stored in them through a process-wide table of writers and readers.
//
//   vlt::KeyValueTreeReaderWriter tree("Software\\Veltrane\\Props");
//   tree.nodeBegin("beam").keyvalue("width", "0.3").nodeEnd();
//   vlt::KeyValueSerialization::instance().tryWrite(tree, "spring", value);
//
// Keys, paths and texts are UTF-8; the registry holds them as wide text.
#include "vltdocument/keyvaluestorage.h"
#include "vltdocument/registryiterator.h"
#include "vltdocument/typeinfo.h"

#include <boost/any.hpp>

#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace vlt {

// A cursor in one tree below HKEY_CURRENT_USER: nodes are subkeys, values
// are string values of the current node.
class KeyValueTreeReaderWriter {
 public:
  explicit KeyValueTreeReaderWriter(std::string root = {}) : root_(std::move(root)) {}

  // Enters the node `name` below the current one.
  KeyValueTreeReaderWriter& nodeBegin(const std::string& name);
  // Leaves the current node (nothing at the root).
  KeyValueTreeReaderWriter& nodeEnd();
  // Writes `value` as the string value `key` of the current node. A failure
  // is reported on stderr ("registry::set(): <message>") and remembered
  // (writeFailed(), lastWriteError()).
  KeyValueTreeReaderWriter& keyvalue(const std::string& key, const std::string& value);
  // The string value `key` of the current node; nothing when it cannot be
  // read (a value of another type reads as an empty text).
  std::optional<std::string> get_keyvalue(const std::string& key);
  std::string get_keyvalue(const std::string& key, const std::string& fallback);
  // The text under `key` converted by `parse` (which throws for a text that
  // does not convert); `fallback` when the key is absent or its text does
  // not convert, then with one line "Caught Exception: " and the reason on
  // the message stream.
  template <class T, class Parse>
  T get(const std::string& key, T fallback, Parse&& parse);
  registry::iterator get_keyvalue_iterator();
  // Reads every entry of the current node as a typed value into `storage`;
  // entries that cannot be read are stored empty.
  void read(KeyValueStorage& storage);

  // The registry path of the current node (root, then "\name" per node).
  const std::string& path();
  const std::string& root() const { return root_; }
  const std::deque<std::string>& nodes() const { return nodes_; }

  // Whether a registry write of this reader/writer failed, and the error
  // code of the last failure (ERROR_SUCCESS while none failed).
  bool writeFailed() const { return writeFailures_ > 0; }
  unsigned int writeFailures() const { return writeFailures_; }
  LONG lastWriteError() const { return lastWriteError_; }

 private:
  static void reportConversion(const std::exception& e);

  std::string root_;
  std::deque<std::string> nodes_;
  std::optional<std::string> path_;
  unsigned int writeFailures_ = 0;
  LONG lastWriteError_ = 0;
};

template <class T, class Parse>
T KeyValueTreeReaderWriter::get(const std::string& key, T fallback, Parse&& parse) {
  const std::optional<std::string> text = get_keyvalue(key);
  if (!text) return fallback;
  try {
    return parse(*text);
  } catch (const std::exception& e) {
    reportConversion(e);
    return fallback;
  }
}

// The process-wide table of typed value writers (by type) and readers (by the
// type id stored with a value).
class KeyValueSerialization {
 public:
  using Writer = std::function<void(KeyValueTreeReaderWriter&, const boost::any&)>;
  using Reader = std::function<void(KeyValueTreeReaderWriter&, boost::any&)>;

  static KeyValueSerialization& instance();

  // Registers a type under `id`; an empty writer or reader is not stored. A
  // later registration of the same type or id replaces the earlier one.
  void addValue_any(const TypeInfo& type, const std::string& id, Writer writer, Reader reader);
  // The id registered for `type`; empty (reported) for an unregistered one.
  std::string getTypeId(const TypeInfo& type) const;
  // Writes `value` as the node `key` of the current node: "__type" with the
  // type's id, then what the type's writer writes. False for an unregistered
  // type and when a registry write failed.
  bool tryWrite(KeyValueTreeReaderWriter& rw, const std::string& key, const boost::any& value);
  // Reads the node `key` into `value` through the reader of its "__type";
  // false when it has none or no reader is registered for it.
  bool tryRead(KeyValueTreeReaderWriter& rw, const std::string& key, boost::any& value);
  void clear();

 private:
  void _remove(const std::string& id, const TypeInfo& type);

  std::map<TypeInfo, std::pair<std::string, Writer>> any_writers;
  std::map<std::string, Reader> any_readers;
};

}  // namespace vlt
