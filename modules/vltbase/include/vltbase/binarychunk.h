#pragma once
// Small templates every module compiles for itself: a fixed-size value filed
// as a binary chunk, a typed open that reports writing during UNDO/REDO, a
// typed open through a transaction manager, and
// a scoped opener that unlocks an object's layer when it must and closes the
// object (and locks the layer again) when it ends.
#include "acad/resbuf.h"
#include "core/acad_status.h"
#include "db/dbid.h"
#include "db/dbmain.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "db/dxfitemvalue.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/transactionmanager.h"
#include "vltmodulekit/items.h"

#include <algorithm>
#include <cstring>

// A value of sizeof(T) bytes filed as one binary chunk. The chunk holds
// nothing but its value (most hold one reserved byte, and every module
// object has one or more); the descriptor that files it is made when asked
// for and always has the value's length and points at the value.
template <class T>
class VLT_CBinaryChunk {
 public:
  static constexpr int kSize = static_cast<int>(sizeof(T));
  static_assert(sizeof(T) <= 0x7FFF, "a binary chunk holds at most 32767 bytes");

  VLT_CBinaryChunk() : m_value() {}
  explicit VLT_CBinaryChunk(const T& value) : m_value(value) {}

  T& value() { return m_value; }
  const T& value() const { return m_value; }
  ads_binary binary() const {
    return ads_binary{static_cast<Adesk::Int16>(kSize), const_cast<char*>(reinterpret_cast<const char*>(&m_value))};
  }

  // Takes a stored chunk: more than one byte copies the first min(length,
  // sizeof(T)) bytes; 0 or 1 bytes (what the writers of a one-byte value
  // leave) change nothing.
  void assign(const ads_binary& stored) {
    if (stored.clen > 1 && stored.buf != nullptr) {
      std::memcpy(&m_value, stored.buf, static_cast<std::size_t>(std::min<int>(stored.clen, kSize)));
    }
  }

 private:
  T m_value;
};

template <class T>
Acad::ErrorStatus vlt_dwgOutBinaryChunk(const VLT_CBinaryChunk<T>& chunk, AcDbDwgFiler* filer) {
  if (filer == nullptr) return Acad::eNullFilerPointer;
  VLT_ASSERT_STATUS(filer->writeBChunk(chunk.binary()));
  return filer->filerStatus();
}

template <class T>
Acad::ErrorStatus vlt_dwgInBinaryChunk(VLT_CBinaryChunk<T>& chunk, AcDbDwgFiler* filer) {
  if (filer == nullptr) return Acad::eNullFilerPointer;
  ads_binary stored{0, nullptr};
  // The host's own filer lends the chunk's bytes; any other fills a buffer.
  Acad::ErrorStatus es = Acad::eOk;
  const bool lent = vlt::kit::detail::readBinaryChunk(*filer, stored, es);
  if (!lent) es = filer->readBChunk(&stored);
  VLT_ASSERT_STATUS(es);
  if (es == Acad::eOk && filer->filerStatus() == Acad::eOk) chunk.assign(stored);
  if (!lent && stored.buf != nullptr) acdbFree(stored.buf);
  return filer->filerStatus();
}

template <class T>
Acad::ErrorStatus vlt_dxfOutBinaryChunk(const VLT_CBinaryChunk<T>& chunk, AcDbDxfFiler* filer) {
  if (filer == nullptr) return Acad::eNullFilerPointer;
  VLT_ASSERT_STATUS(filer->writeBChunk(310, chunk.binary()));
  return filer->filerStatus();
}

// Reads the next item, which must hold a chunk; another item is left to be
// read again and gives eInvalidDxfCode with the value unchanged.
template <class T>
Acad::ErrorStatus vlt_dxfInBinaryChunk(VLT_CBinaryChunk<T>& chunk, AcDbDxfFiler* filer) {
  if (filer == nullptr) return Acad::eNullFilerPointer;
  resbuf item{};
  const Acad::ErrorStatus es = filer->readResBuf(&item);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk || filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  if (!vlt::host::dxfItemHolds(*filer, item, vlt::host::ResbufValue::Binary)) {
    filer->pushBackItem();
    return Acad::eInvalidDxfCode;
  }
  chunk.assign(item.resval.rbinary);
  return filer->filerStatus();
}

// Takes the chunk of a result buffer already read (group 310 of old
// records); a null or non-binary buffer gives a failing status and changes
// nothing.
template <class T>
Acad::ErrorStatus vlt_binaryChunkFromResBuf(VLT_CBinaryChunk<T>& chunk, const resbuf* item) {
  if (item == nullptr) return Acad::eInvalidInput;
  if (vlt::host::resbufValueKind(item->restype) != vlt::host::ResbufValue::Binary) {
    return Acad::eInvalidDxfCode;
  }
  chunk.assign(item->resval.rbinary);
  return Acad::eOk;
}

// Opens an object of class T (or derived) directly; reports a write open
// while UNDO or REDO runs and returns the host's status.
template <class T>
Acad::ErrorStatus vlt_guardedOpenObject(T*& obj, AcDbObjectId id, AcDb::OpenMode mode,
                                        bool openErased = false) {
  obj = nullptr;
  VLT_ASSERT(!(VLT_DOZTransactionManager::getUndoRedoActive() && mode != AcDb::kForRead));
  AcDbObject* object = nullptr;
  const Acad::ErrorStatus es = acdbOpenAcDbObject(object, id, mode, openErased, T::desc());
  if (es == Acad::eOk) obj = static_cast<T*>(object);
  return es;
}

// Opens `id` through the manager's context and answers it as a T: null when
// it does not open (a permanently erased object among them), is a proxy or
// is of another class (T need not be registered with the host).
template <class T>
T* vltGetObject(VLT_DOZTransactionManager& manager, AcDbObjectId id, AcDb::OpenMode mode,
                bool openErased = false) {
  if (id.isNull()) return nullptr;
  AcDbObject* object = nullptr;
  if (manager.getObject(object, id, mode, openErased) != Acad::eOk || object == nullptr) return nullptr;
  if (object->isAProxy()) return nullptr;
  return dynamic_cast<T*>(object);
}

// Opens an object of class T for its scope. With unlockLayer, an entity on a
// locked layer is opened by unlocking the layer, which is locked again when
// the object is closed. Unless quiet, a failing open is reported.
template <class T>
class VLT_CObjectOpener {
 public:
  explicit VLT_CObjectOpener(AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead,
                             bool openErased = false, bool quiet = false, bool unlockLayer = false)
      : m_bHold(true) {
    VLT_ASSERT(!(AcDb::kForWrite == mode && VLT_DOZTransactionManager::getUndoRedoActive()));
    m_status = vlt_guardedOpenObject(m_pObj, id, mode, openErased);
    if (m_status == Acad::eOnLockedLayer && unlockLayer) {
      m_layerId = vltUnlockObjLayer(id, false);
      m_status = vlt_guardedOpenObject(m_pObj, id, mode, openErased);
    }
    if (!quiet) {
      VLT_ASSERT_STATUS(m_status);
    }
  }
  ~VLT_CObjectOpener() { close(); }
  VLT_CObjectOpener(const VLT_CObjectOpener&) = delete;
  VLT_CObjectOpener& operator=(const VLT_CObjectOpener&) = delete;

  // Closes the held object and locks an unlocked layer again.
  void close() {
    if (m_pObj != nullptr) {
      VLT_ASSERT_STATUS(m_pObj->close());
      m_pObj = nullptr;
    }
    if (!m_layerId.isNull()) {
      vltLockLayer(m_layerId);
      m_layerId = AcDbObjectId::kNull;
    }
    m_bHold = false;
  }

  T* get() const { return m_pObj; }
  T* operator->() const { return m_pObj; }
  T& operator*() const { return *m_pObj; }
  explicit operator bool() const { return m_pObj != nullptr; }
  Acad::ErrorStatus status() const { return m_status; }
  // The layer the opener unlocked (null when none, and after close()).
  AcDbObjectId unlockedLayer() const { return m_layerId; }
  bool holds() const { return m_bHold && m_pObj != nullptr; }

 private:
  T* m_pObj = nullptr;
  AcDbObjectId m_layerId;
  Acad::ErrorStatus m_status = Acad::eOk;
  bool m_bHold = false;
};
