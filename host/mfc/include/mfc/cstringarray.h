#pragma once
// The framework's growable string array.
#include "mfc/cstring.h"

#include <vector>

class CStringArray {
 public:
  using INT_PTR = std::ptrdiff_t;

  INT_PTR GetSize() const { return static_cast<INT_PTR>(items_.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  bool IsEmpty() const { return items_.empty(); }
  // New elements are empty; growBy is accepted for compatibility.
  void SetSize(INT_PTR size, INT_PTR growBy = -1);
  void RemoveAll() { items_.clear(); }

  // Index checks: an index outside the array raises the framework's
  // invalid-argument exception instead of touching memory.
  const CString& GetAt(INT_PTR index) const;
  CString& ElementAt(INT_PTR index);
  void SetAt(INT_PTR index, const CString& value) { ElementAt(index) = value; }
  void SetAtGrow(INT_PTR index, const CString& value);
  const CString& operator[](INT_PTR index) const { return GetAt(index); }
  CString& operator[](INT_PTR index) { return ElementAt(index); }

  INT_PTR Add(const CString& value);
  INT_PTR Append(const CStringArray& other);
  void Copy(const CStringArray& other) { items_ = other.items_; }
  void InsertAt(INT_PTR index, const CString& value, INT_PTR count = 1);
  void RemoveAt(INT_PTR index, INT_PTR count = 1);

  const CString* GetData() const { return items_.data(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<CString> items_;
};
