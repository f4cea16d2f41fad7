#pragma once
// vlt::ElementLog: the findings checks leave on an element, each with a
// severity, a message id (its text belongs to the module that writes it),
// values and category bits. Queries and removals select entries by a mask:
// an entry is selected when its flags hold every bit of the mask, so a mask
// of 0 selects all.
#include "vltdocument/log.h"

#include <boost/any.hpp>
#include <boost/container/deque.hpp>

#include <deque>

namespace vlt {

class ElementLog {
 public:
  struct Entry {
    Entry() = default;
    Entry(LogLevel entryLevel, unsigned int id, unsigned int entryFlags)
        : level(entryLevel), msgId(id), flags(entryFlags) {}

    LogLevel level = LogLevel::INFO;
    unsigned int msgId = 0;
    std::deque<boost::any> values;
    unsigned int flags = 0;
  };
  using const_iterator = boost::container::deque<Entry>::const_iterator;

  void append(LogLevel level, unsigned int msgId, unsigned int flags);
  void append(LogLevel level, unsigned int msgId, const boost::any& value, unsigned int flags);
  void append(LogLevel level, unsigned int msgId, const std::deque<boost::any>& values, unsigned int flags);
  void append(const Entry& entry);

  bool hasMsgId(unsigned int msgId) const;
  unsigned int count(unsigned int mask) const;
  // Removes every entry of the message id / selected by the mask; the rest
  // keep their order.
  void remove(unsigned int msgId);
  void clear(unsigned int mask);
  void clear();

  bool empty() const { return m_entries.empty(); }
  unsigned int size() const { return static_cast<unsigned int>(m_entries.size()); }
  const_iterator begin() const { return m_entries.begin(); }
  const_iterator end() const { return m_entries.end(); }

 private:
  template <class Pred>
  void removeIf(Pred selected);

  // Most elements' logs stay empty: a list that takes no memory until its
  // first entry (std::deque takes 576 bytes as it is made).
  boost::container::deque<Entry> m_entries;
};

}  // namespace vlt
