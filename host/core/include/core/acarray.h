#pragma once
// AcArray<T>: the host's growable array. A logical length (the elements in
// use) inside a physical length (the room reserved), grown by at least the
// grow length whenever an append runs out of room. Indices are int.
//
// Out-of-range access through at()/operator[] throws std::out_of_range
// instead of touching memory outside the array; the editing calls
// (insertAt, removeAt, setAt, ...) ignore an out-of-range index.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

// Reallocation policies. Elements are always moved or copied as objects;
// the policy types exist so that declarations naming one compile.
template <class T>
struct AcArrayMemCopyReallocator {};
template <class T>
struct AcArrayObjectCopyReallocator {};

template <class T, class R = AcArrayObjectCopyReallocator<T>>
class AcArray {
 public:
  using value_type = T;
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;

  static constexpr int kDefaultGrowLength = 8;

  AcArray(int physicalLength = 0, int growLength = kDefaultGrowLength)
      : m_grow(growLength > 0 ? growLength : 1) {
    setPhysicalLength(physicalLength);
  }
  AcArray(std::initializer_list<T> items) : m_items(items) { m_phys = length(); }
  AcArray(const AcArray&) = default;
  AcArray(AcArray&& other) noexcept
      : m_items(std::move(other.m_items)), m_phys(other.m_phys), m_grow(other.m_grow) {
    other.m_items.clear();
    other.m_phys = 0;
  }
  AcArray& operator=(const AcArray&) = default;
  AcArray& operator=(AcArray&& other) noexcept {
    if (this != &other) {
      m_items = std::move(other.m_items);
      m_phys = other.m_phys;
      m_grow = other.m_grow;
      other.m_items.clear();
      other.m_phys = 0;
    }
    return *this;
  }
  ~AcArray() = default;

  bool operator==(const AcArray& other) const { return m_items == other.m_items; }
  bool operator!=(const AcArray& other) const { return !(*this == other); }

  // Element access.
  T& operator[](int i) { return m_items.at(check(i)); }
  const T& operator[](int i) const { return m_items.at(check(i)); }
  T& at(int i) { return m_items.at(check(i)); }
  const T& at(int i) const { return m_items.at(check(i)); }
  T& first() { return at(0); }
  const T& first() const { return at(0); }
  T& last() { return at(length() - 1); }
  const T& last() const { return at(length() - 1); }
  T* asArrayPtr() { return m_items.empty() ? nullptr : m_items.data(); }
  const T* asArrayPtr() const { return m_items.empty() ? nullptr : m_items.data(); }

  AcArray& setAt(int i, const T& value) {
    if (valid(i)) m_items[static_cast<std::size_t>(i)] = value;
    return *this;
  }
  AcArray& setAll(const T& value) {
    std::fill(m_items.begin(), m_items.end(), value);
    return *this;
  }

  // Adding elements. append returns the index of the new element.
  int append(const T& value) {
    reserveFor(length() + 1);
    m_items.push_back(value);
    return length() - 1;
  }
  int append(T&& value) {
    reserveFor(length() + 1);
    m_items.push_back(std::move(value));
    return length() - 1;
  }
  AcArray& append(const AcArray& other) {
    if (&other == this) {
      AcArray copy(other);
      return append(copy);
    }
    reserveFor(length() + other.length());
    m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
    return *this;
  }
  // Inserts before index i; i == length() appends.
  AcArray& insertAt(int i, const T& value) {
    if (i < 0 || i > length()) return *this;
    T copy(value);  // value may live in this array
    reserveFor(length() + 1);
    m_items.insert(m_items.begin() + i, std::move(copy));
    return *this;
  }

  // Removing elements.
  AcArray& removeAt(int i) {
    if (valid(i)) m_items.erase(m_items.begin() + i);
    return *this;
  }
  bool remove(const T& value, int start = 0) {
    int i = findFrom(value, start);
    if (i < 0) return false;
    removeAt(i);
    return true;
  }
  AcArray& removeFirst() { return removeAt(0); }
  AcArray& removeLast() { return removeAt(length() - 1); }
  AcArray& removeAll() {
    m_items.clear();
    return *this;
  }
  // Removes the elements start..end, both included.
  AcArray& removeSubArray(int start, int end) {
    if (start < 0) start = 0;
    if (end >= length()) end = length() - 1;
    if (start <= end) m_items.erase(m_items.begin() + start, m_items.begin() + end + 1);
    return *this;
  }

  // Searching.
  bool contains(const T& value, int start = 0) const { return findFrom(value, start) >= 0; }
  bool find(const T& value, int& index, int start = 0) const {
    int i = findFrom(value, start);
    if (i < 0) return false;
    index = i;
    return true;
  }
  int find(const T& value) const { return findFrom(value, 0); }
  int findFrom(const T& value, int start) const {
    for (int i = std::max(start, 0); i < length(); ++i)
      if (m_items[static_cast<std::size_t>(i)] == value) return i;
    return -1;
  }

  // Lengths.
  int length() const { return static_cast<int>(m_items.size()); }
  int logicalLength() const { return length(); }
  bool isEmpty() const { return m_items.empty(); }
  bool empty() const { return m_items.empty(); }
  int physicalLength() const { return std::max(m_phys, length()); }
  int growLength() const { return m_grow; }
  AcArray& setGrowLength(int n) {
    if (n > 0) m_grow = n;
    return *this;
  }
  // Growing fills with default-constructed elements; shrinking drops the tail.
  AcArray& setLogicalLength(int n) {
    if (n < 0) n = 0;
    reserveFor(n);
    m_items.resize(static_cast<std::size_t>(n));
    return *this;
  }
  // Shrinking below the logical length drops the tail.
  AcArray& setPhysicalLength(int n) {
    if (n < 0) n = 0;
    if (n < length()) m_items.resize(static_cast<std::size_t>(n));
    if (n < static_cast<int>(m_items.capacity())) {
      std::vector<T> tight;
      tight.reserve(static_cast<std::size_t>(n));
      for (auto& item : m_items) tight.push_back(std::move(item));
      m_items.swap(tight);
    } else {
      m_items.reserve(static_cast<std::size_t>(n));
    }
    m_phys = n;
    return *this;
  }

  // Reordering.
  AcArray& reverse() {
    std::reverse(m_items.begin(), m_items.end());
    return *this;
  }
  AcArray& swap(int i, int j) {
    if (valid(i) && valid(j)) std::swap(m_items[static_cast<std::size_t>(i)], m_items[static_cast<std::size_t>(j)]);
    return *this;
  }

  // Iteration (range-for and standard algorithms).
  iterator begin() { return m_items.begin(); }
  iterator end() { return m_items.end(); }
  const_iterator begin() const { return m_items.begin(); }
  const_iterator end() const { return m_items.end(); }
  int size() const { return length(); }

 private:
  bool valid(int i) const { return i >= 0 && i < length(); }
  std::size_t check(int i) const {
    if (!valid(i)) throw std::out_of_range("AcArray index out of range");
    return static_cast<std::size_t>(i);
  }
  void reserveFor(int needed) {
    int phys = physicalLength();
    if (needed <= phys) return;
    int grown = phys + std::max(m_grow, phys);
    int n = std::max(needed, grown);
    m_items.reserve(static_cast<std::size_t>(n));
    m_phys = n;
  }

  std::vector<T> m_items;
  int m_phys = 0;
  int m_grow = kDefaultGrowLength;
};

