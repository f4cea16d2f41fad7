#pragma once
// Helpers shared by the setup object, its access functions and the
// drawing-stored registry objects.
#include "db/dbapserv.h"
#include "db/dblineweight.h"
#include "db/dbmain.h"
#include "vlt_assert/status_check.h"
#include "vltbase/transactionmanager.h"

#include "vltmodulekit/guard.h"
#include "vltmodulekit/sourcelocation.h"

#include <exception>

namespace vlt::base::setup {

// Takes `value` into `entry` when it is a line weight there is; another
// value (read from a record or handed in a list) leaves the entry as it was,
// as the drawing's own DXF reader passes over such a value.
inline void takeLineWeight(AcDb::LineWeight& entry, int value) {
  if (vlt::db::isLineWeight(value)) entry = static_cast<AcDb::LineWeight>(value);
}

// The database to act on: db, or the working one when db is null.
inline AcDbDatabase* resolve(AcDbDatabase* db) {
  return db != nullptr ? db : vlt::base::detail::workingDatabase();
}

inline bool undoRedoActive() { return VLT_DOZTransactionManager::getUndoRedoActive(); }

// One object opened by id for the life of the scope, closed at its end.
template <class T>
class ScopedOpen {
 public:
  ScopedOpen(AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false) {
    if (id.isNull()) {
      m_status = Acad::eNullObjectId;
      return;
    }
    AcDbObject* object = nullptr;
    m_status = acdbOpenAcDbObject(object, id, mode, openErased);
    if (m_status != Acad::eOk) return;
    m_object = T::cast(object);
    if (m_object == nullptr) {
      m_wrongClass = object;
      m_status = Acad::eNotThatKindOfClass;
    }
  }
  ~ScopedOpen() { close(); }
  ScopedOpen(const ScopedOpen&) = delete;
  ScopedOpen& operator=(const ScopedOpen&) = delete;

  T* get() const { return m_object; }
  T* operator->() const { return m_object; }
  explicit operator bool() const { return m_object != nullptr; }
  Acad::ErrorStatus status() const { return m_status; }
  // Gives the caller the object, open; the caller closes it.
  T* release() {
    T* object = m_object;
    m_object = nullptr;
    return object;
  }
  void close() {
    if (m_object != nullptr) {
      VLT_ASSERT_STATUS(m_object->close());
    }
    if (m_wrongClass != nullptr) {
      VLT_ASSERT_STATUS(m_wrongClass->close());
    }
    m_object = nullptr;
    m_wrongClass = nullptr;
  }

 private:
  T* m_object = nullptr;
  AcDbObject* m_wrongClass = nullptr;
  Acad::ErrorStatus m_status = Acad::eOk;
};

// The message of an exception caught inside a filer or a host override,
// given once per place of the source.
inline void reportCriticalError(const vlt::kit::SourceLocation where = vlt::kit::SourceLocation::current()) {
  vlt::kit::reportCriticalError(where);
}

// The status a filer returns after catching an exception.
inline constexpr Acad::ErrorStatus kCaughtException = vlt::kit::kCaughtException;

template <class Body>
Acad::ErrorStatus shielded(Body body, const vlt::kit::SourceLocation where = vlt::kit::SourceLocation::current()) {
  return vlt::kit::shielded(kCaughtException, body, where);
}

}  // namespace vlt::base::setup
