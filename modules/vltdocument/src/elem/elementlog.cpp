#include "vltdocument/elementlog.h"

#include <algorithm>
#include <vector>

namespace vlt {
namespace {

bool selectedBy(const ElementLog::Entry& entry, unsigned int mask) { return (entry.flags & mask) == mask; }

}  // namespace

void ElementLog::append(LogLevel level, unsigned int msgId, unsigned int flags) {
  m_entries.emplace_back(level, msgId, flags);
}

void ElementLog::append(LogLevel level, unsigned int msgId, const boost::any& value, unsigned int flags) {
  Entry entry(level, msgId, flags);
  entry.values.push_back(value);
  m_entries.push_back(std::move(entry));
}

void ElementLog::append(LogLevel level, unsigned int msgId, const std::deque<boost::any>& values,
                        unsigned int flags) {
  Entry entry(level, msgId, flags);
  entry.values = values;
  m_entries.push_back(std::move(entry));
}

void ElementLog::append(const Entry& entry) { m_entries.push_back(entry); }

bool ElementLog::hasMsgId(unsigned int msgId) const {
  return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.msgId == msgId; });
}

unsigned int ElementLog::count(unsigned int mask) const {
  return static_cast<unsigned int>(
      std::count_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return selectedBy(e, mask); }));
}

// Positions are collected first and erased from the last, so that the
// earlier positions stay valid.
template <class Pred>
void ElementLog::removeIf(Pred selected) {
  if (m_entries.empty()) return;
  std::vector<std::size_t> positions;
  for (std::size_t i = 0; i < m_entries.size(); ++i)
    if (selected(m_entries[i])) positions.push_back(i);
  for (auto it = positions.rbegin(); it != positions.rend(); ++it)
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(*it));
}

void ElementLog::remove(unsigned int msgId) {
  removeIf([&](const Entry& e) { return e.msgId == msgId; });
}

void ElementLog::clear(unsigned int mask) {
  removeIf([&](const Entry& e) { return selectedBy(e, mask); });
}

// boost's deque offsets the null block map of a log that never held an
// entry when it is cleared: an empty log is left alone.
void ElementLog::clear() {
  if (!m_entries.empty()) m_entries.clear();
}

}  // namespace vlt
