#pragma once
// vlt::kit::ArchiveRecord<T>: a record of an object kept in a base-module
// archive outside the plug-in frame (a store entry), through the archive's
// item stream (vltbase's itemsOf): an id word, the version, then counted
// lists each as long as a container of the object,
//
//   static const auto kRecord = vlt::kit::ArchiveRecord<Settings>{}
//       .idWord(1, &reportId)
//       .version(&Settings::getVersion, &reportNewer)
//       .cappedList<unsigned int>(&Settings::numColours, &reportColours, &colourOf, &setColour)
//       .cappedList<float, unsigned int>(&Settings::numSizes, &reportSizes, &sizeOf, &setSize)
//       .olderSets(2, &stepTwo);
//   kRecord.write(settings, *itemsOf(archive));
//   const int version = kRecord.read(settings, itemsOf(archive));
//
// The writer files the id word, the object's version and each list as its
// container's size (a 32-bit count) and its entries, each entry's items in
// order. The reader answers the version read: 0 for another id word (after
// `reportsId`; nothing more read) or where the id or version could not be
// read; a version above the object's is reported (`reportsNewer`) and
// answered with nothing more read. A count beyond the container's size is
// reported (with the count) and the entries beyond it read over; one below
// zero reads none. A read that ends early (the stream throws or fails)
// keeps what it took and answers the version read.
//
// olderSets(since, step): the defaults that version `since` added;
// runOlderSets(o, stored) runs, in order, the steps of the versions above
// `stored` (a record of version `stored` lacks them), every step for 0.
#include "vltmodulekit/itemstream.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace vlt::kit {

template <class T>
class ArchiveRecord {
 public:
  ArchiveRecord& idWord(int word, std::function<void(int id)> report) {
    id_ = word;
    idReport_ = std::move(report);
    return *this;
  }
  // The object's version (written, and the newest it reads).
  ArchiveRecord& version(std::function<std::uint32_t(const T&)> current,
                         std::function<void(int version, const T&)> reportNewer) {
    current_ = std::move(current);
    newerReport_ = std::move(reportNewer);
    return *this;
  }
  // A list of `capacity()` entries of the items `E...`: `get(o, i)` gives
  // entry i's, `set(o, i, items...)` takes them.
  template <class... E>
  ArchiveRecord& cappedList(std::function<unsigned()> capacity, std::function<void(int count)> reportBeyond,
                            std::type_identity_t<std::function<std::tuple<E...>(const T&, unsigned)>> get,
                            std::type_identity_t<std::function<void(T&, unsigned, const E&...)>> set) {
    List l;
    l.capacity = std::move(capacity);
    l.reportBeyond = std::move(reportBeyond);
    l.write = [get](const T& o, unsigned i, ItemWriter& out) {
      std::apply([&out](const E&... items) { (out.write(items), ...); }, get(o, i));
    };
    l.read = [set](T& o, unsigned i, ItemReader& in) {
      std::tuple<E...> items{};
      if (!readAll(in, items)) return false;
      std::apply([&](const E&... read) { set(o, i, read...); }, items);
      return true;
    };
    l.readOver = [](ItemReader& in) {
      std::tuple<E...> items{};
      return readAll(in, items);
    };
    lists_.push_back(std::move(l));
    return *this;
  }
  ArchiveRecord& olderSets(std::uint32_t since, std::function<void(T&)> step) {
    steps_.emplace_back(since, std::move(step));
    return *this;
  }

  void write(const T& o, ItemWriter& out) const {
    out.write(id_);
    out.write(static_cast<int>(current_(o)));
    for (const List& l : lists_) {
      const unsigned n = l.capacity();
      out.write(static_cast<int>(n));
      for (unsigned i = 0; i < n; ++i) l.write(o, i, out);
    }
  }

  // The version read (0: another id word, or none read); `in` null reads
  // nothing.
  std::int32_t read(T& o, ItemReader* in) const {
    if (in == nullptr) return 0;
    int id = 0;
    int version = 0;
    try {
      if (!readOne(*in, id)) return 0;
      if (id != id_) {
        if (idReport_) idReport_(id);
        return 0;
      }
      if (!readOne(*in, version)) return version;
      if (version > static_cast<std::int32_t>(current_(o))) {
        if (newerReport_) newerReport_(version, o);
        return version;
      }
      for (const List& l : lists_) {
        int count = 0;
        if (!readOne(*in, count)) return version;
        const unsigned capacity = l.capacity();
        if (count > static_cast<int>(capacity) && l.reportBeyond) l.reportBeyond(count);
        for (int i = 0; i < count; ++i) {
          const bool read = static_cast<unsigned>(i) < capacity ? l.read(o, static_cast<unsigned>(i), *in)
                                                                  : l.readOver(*in);
          if (!read) return version;
        }
      }
    } catch (const std::exception&) {
      // The record ends early: what it held is taken, the rest keeps its values.
      return id == id_ ? version : 0;
    }
    return version;
  }

  void runOlderSets(T& o, std::uint32_t stored) const {
    for (const auto& [since, step] : steps_)
      if (stored < since) step(o);
  }

 private:
  struct List {
    std::function<unsigned()> capacity;
    std::function<void(int)> reportBeyond;
    std::function<void(const T&, unsigned, ItemWriter&)> write;
    std::function<bool(T&, unsigned, ItemReader&)> read;
    std::function<bool(ItemReader&)> readOver;
  };
  template <class V>
  static bool readOne(ItemReader& in, V& value) {
    in.read(value);
    return in.status() == Acad::eOk;
  }
  template <class Tuple>
  static bool readAll(ItemReader& in, Tuple& items) {
    return std::apply([&in](auto&... item) { return (readOne(in, item) && ...); }, items);
  }

  int id_ = 1;
  std::function<std::uint32_t(const T&)> current_ = [](const T&) { return 0u; };
  std::function<void(int, const T&)> newerReport_;
  std::function<void(int)> idReport_;
  std::vector<List> lists_;
  std::vector<std::pair<std::uint32_t, std::function<void(T&)>>> steps_;
};

}  // namespace vlt::kit
