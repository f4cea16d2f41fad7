#include "mfc/cstringarray.h"

#include "mfc/exceptions.h"

void CStringArray::SetSize(INT_PTR size, INT_PTR) {
  if (size < 0) AfxThrowInvalidArgException();
  items_.resize(static_cast<std::size_t>(size));
}

const CString& CStringArray::GetAt(INT_PTR index) const {
  if (index < 0 || index >= GetSize()) AfxThrowInvalidArgException();
  return items_[static_cast<std::size_t>(index)];
}

CString& CStringArray::ElementAt(INT_PTR index) {
  if (index < 0 || index >= GetSize()) AfxThrowInvalidArgException();
  return items_[static_cast<std::size_t>(index)];
}

void CStringArray::SetAtGrow(INT_PTR index, const CString& value) {
  if (index < 0) AfxThrowInvalidArgException();
  if (index >= GetSize()) items_.resize(static_cast<std::size_t>(index) + 1);
  items_[static_cast<std::size_t>(index)] = value;
}

CStringArray::INT_PTR CStringArray::Add(const CString& value) {
  items_.push_back(value);
  return GetSize() - 1;
}

CStringArray::INT_PTR CStringArray::Append(const CStringArray& other) {
  const INT_PTR first = GetSize();
  items_.insert(items_.end(), other.items_.begin(), other.items_.end());
  return first;
}

void CStringArray::InsertAt(INT_PTR index, const CString& value, INT_PTR count) {
  if (index < 0 || count < 0) AfxThrowInvalidArgException();
  if (index > GetSize()) items_.resize(static_cast<std::size_t>(index));
  items_.insert(items_.begin() + index, static_cast<std::size_t>(count), value);
}

void CStringArray::RemoveAt(INT_PTR index, INT_PTR count) {
  if (index < 0 || count < 0 || index + count > GetSize()) AfxThrowInvalidArgException();
  items_.erase(items_.begin() + index, items_.begin() + index + count);
}
