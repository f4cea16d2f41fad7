#pragma once
// Owns its own deep copy of a result-buffer list and releases it at the end
// of its life; the caller keeps the list it passed in.
#include "acad/resbuf.h"

class VLT_CPResbuf {
 public:
  // With null the owner holds nothing.
  explicit VLT_CPResbuf(resbuf* list = nullptr);
  VLT_CPResbuf(const VLT_CPResbuf& other);
  VLT_CPResbuf& operator=(const VLT_CPResbuf&) = delete;
  ~VLT_CPResbuf();

  // The owned list (the owner keeps it); null, reported, when it holds none.
  resbuf* getValue() const;

 private:
  resbuf* m_prb = nullptr;
};
