#pragma once
// Owning wrappers for host code: ComPtr<T> holds one reference, Bstr owns one
// BSTR, Variant owns one VARIANT.
#include "com/bstr.h"
#include "com/unknown.h"
#include "com/variant.h"

#include <string>
#include <string_view>
#include <utility>

namespace vlt::com {

template <class T>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(std::nullptr_t) {}
  // Takes a new reference on `p`.
  explicit ComPtr(T* p) : p_(p) {
    if (p_) p_->AddRef();
  }
  ComPtr(const ComPtr& other) : ComPtr(other.p_) {}
  ComPtr(ComPtr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  ComPtr& operator=(ComPtr other) noexcept {
    std::swap(p_, other.p_);
    return *this;
  }
  ~ComPtr() { reset(); }

  // Adopts a reference the caller already owns.
  static ComPtr adopt(T* p) {
    ComPtr result;
    result.p_ = p;
    return result;
  }
  // Queries `from` for T (T::kIid); null when it does not answer.
  template <class U>
  static ComPtr queryFrom(U* from) {
    ComPtr result;
    if (from) from->QueryInterface(T::kIid, reinterpret_cast<void**>(&result.p_));
    return result;
  }

  void reset() {
    if (p_) std::exchange(p_, nullptr)->Release();
  }
  // Releases the held reference and hands out the slot for an out argument.
  T** put() {
    reset();
    return &p_;
  }
  void** putVoid() { return reinterpret_cast<void**>(put()); }
  // Gives the reference to the caller.
  T* detach() { return std::exchange(p_, nullptr); }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }

 private:
  T* p_ = nullptr;
};

class Bstr {
 public:
  Bstr() = default;
  explicit Bstr(std::wstring_view text)
      : b_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
  Bstr(const Bstr& other) : Bstr(other.view()) {}
  Bstr(Bstr&& other) noexcept : b_(std::exchange(other.b_, nullptr)) {}
  Bstr& operator=(Bstr other) noexcept {
    std::swap(b_, other.b_);
    return *this;
  }
  ~Bstr() { SysFreeString(b_); }

  static Bstr adopt(BSTR b) {
    Bstr result;
    result.b_ = b;
    return result;
  }
  BSTR* put() {
    SysFreeString(std::exchange(b_, nullptr));
    return &b_;
  }
  BSTR get() const { return b_; }
  BSTR detach() { return std::exchange(b_, nullptr); }
  std::wstring_view view() const { return {b_ ? b_ : L"", SysStringLen(b_)}; }
  std::wstring str() const { return std::wstring(view()); }

 private:
  BSTR b_ = nullptr;
};

class Variant {
 public:
  Variant() { VariantInit(&v_); }
  Variant(const Variant& other) {
    VariantInit(&v_);
    VariantCopy(&v_, &other.v_);
  }
  Variant& operator=(const Variant& other) {
    if (this != &other) VariantCopy(&v_, &other.v_);
    return *this;
  }
  ~Variant() { VariantClear(&v_); }

  VARIANT* get() { return &v_; }
  const VARIANT* get() const { return &v_; }
  VARIANT* operator->() { return &v_; }
  const VARIANT* operator->() const { return &v_; }

 private:
  VARIANT v_;
};

}  // namespace vlt::com
