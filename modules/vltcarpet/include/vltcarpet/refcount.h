#pragma once
// Intrusive reference counting of carpet parts that are shared (steel bars):
// the counted base and the counting pointers. A counted object lives while
// a pointer holds it; when the last one lets go, harakiri() runs once.
#include <cstdint>

class VLT_CRefCountBase {
 public:
  std::int32_t count() const { return m_count; }

 protected:
  friend class VLT_CRefCountPtrBase;
  VLT_CRefCountBase() = default;
  // A copy starts uncounted; assignment keeps the target's count.
  VLT_CRefCountBase(const VLT_CRefCountBase&) {}
  VLT_CRefCountBase& operator=(const VLT_CRefCountBase&) { return *this; }
  virtual ~VLT_CRefCountBase() = default;

  virtual void addRef() { ++m_count; }
  // Below 1 after the release: harakiri().
  virtual void unRef() {
    if (--m_count < 1) harakiri();
  }
  // Deletes the object.
  virtual void harakiri() { delete this; }

 private:
  std::int32_t m_count = 0;
};

class VLT_CRefCountPtrBase {
 public:
  virtual ~VLT_CRefCountPtrBase() { unRef(); }

  // An object is held and counted.
  bool isValid() const { return m_object != nullptr && m_object->count() > 0; }

 protected:
  explicit VLT_CRefCountPtrBase(VLT_CRefCountBase* object = nullptr) : m_object(object) { addRef(); }
  VLT_CRefCountPtrBase(const VLT_CRefCountPtrBase& other) : m_object(other.m_object) { addRef(); }
  VLT_CRefCountPtrBase& operator=(const VLT_CRefCountPtrBase& other) {
    if (m_object == other.m_object) return *this;
    unRef();
    m_object = other.m_object;
    addRef();
    return *this;
  }

  VLT_CRefCountBase* base() const { return m_object; }
  void addRef() {
    if (m_object != nullptr) m_object->addRef();
  }
  // The pointer is cleared before the object hears of it, so that a
  // harakiri reaching back into lists of pointers never meets this one.
  void unRef() {
    if (m_object == nullptr) return;
    VLT_CRefCountBase* object = m_object;
    m_object = nullptr;
    object->unRef();
  }

 private:
  VLT_CRefCountBase* m_object = nullptr;
};

// The typed counting pointer (the module uses it for steel bars).
template <class T>
class VLT_CRefCountPtr : public VLT_CRefCountPtrBase {
 public:
  VLT_CRefCountPtr(T* object = nullptr) : VLT_CRefCountPtrBase(toBase(object)) {}
  VLT_CRefCountPtr(const VLT_CRefCountPtr& other) = default;
  VLT_CRefCountPtr& operator=(const VLT_CRefCountPtr& other) = default;
  ~VLT_CRefCountPtr() override = default;

  T* get() const { return fromBase(base()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

 private:
  static VLT_CRefCountBase* toBase(T* object) { return object; }
  static T* fromBase(VLT_CRefCountBase* base) { return static_cast<T*>(base); }
};
