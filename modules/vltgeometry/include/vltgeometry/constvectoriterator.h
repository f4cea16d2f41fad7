#pragma once
// A read-only cursor over a container: the container's begin and end and a
// current position that starts at the begin.
//
//   for (auto it = curve.getSegmentIterator(); !it.done(); it.next()) use(*it.current());
namespace vlt {

template <class Container>
class ConstVectorIterator {
 public:
  using const_iterator = typename Container::const_iterator;
  using value_type = typename Container::value_type;

  explicit ConstVectorIterator(const Container& container)
      : m_begin(container.begin()), m_end(container.end()), m_current(container.begin()) {}

  bool done() const { return m_current == m_end; }
  void next() {
    if (m_current != m_end) ++m_current;
  }
  void reset() { m_current = m_begin; }
  // The element at the current position; not to be asked when done().
  const value_type& current() const { return *m_current; }
  const value_type& operator*() const { return *m_current; }

 private:
  const_iterator m_begin;
  const_iterator m_end;
  const_iterator m_current;
};

}  // namespace vlt
