// Document locks through the editor application, the maximized-viewport
// latch and the suspension of undo recording.
#include "vltbase/doclock.h"

#include "db/dbdatabase.h"
#include "vltbase/docdata.h"
#include "vltbase/regionprotext.h"
#include "vltbase/transactionmanager.h"
#include "vlt_assert/smartassert.h"

// Scoped guards around the editor's documents and the drawing's undo recording: a constructor
// takes the lock or changes the switch, and the matching destructor undoes it at the end of the
// scope. The locks go through an extension object that is looked up afresh at both ends, and where
// there is none that end does nothing. The viewport state has no such second half and just works
// out its two values when built.
VLT_CSimpleDocLockDBXBase::VLT_CSimpleDocLockDBXBase() : VLT_CSimpleDocLockDBXBase(nullptr) {}

VLT_CSimpleDocLockDBXBase::VLT_CSimpleDocLockDBXBase(AcDbDatabase* db) {
  if (VLT_CSimpleDocLock2ARX* ext = VLT_CProtExtBase::getProtExt()) ext->lockDocument(db);
}

VLT_CSimpleDocLockDBXBase::~VLT_CSimpleDocLockDBXBase() {
  if (VLT_CSimpleDocLock2ARX* ext = VLT_CProtExtBase::getProtExt()) ext->unlockDocument();
}

VLT_CSimpleDocLockDBX::VLT_CSimpleDocLockDBX() {
  if (VLT_CRegion2ARX* ext = vlt::base::regionProtExt()) ext->lockCurrentDocument();
}

VLT_CSimpleDocLockDBX::VLT_CSimpleDocLockDBX(AcDbDatabase* pDatabase) {
  VLT_CRegion2ARX* ext = vlt::base::regionProtExt();
  if (ext == nullptr) return;
  const bool hasDatabase = pDatabase != nullptr;
  if (!hasDatabase) ::vlt::smartassert::SmartAssert("this && pDatabase").setFileContext(__FILE__, __LINE__);
  ext->lockDocument(pDatabase);
}

VLT_CSimpleDocLockDBX::~VLT_CSimpleDocLockDBX() {
  if (VLT_CRegion2ARX* ext = vlt::base::regionProtExt()) ext->unlockDocument();
}

VLT_CVpMaximizedState::VLT_CVpMaximizedState(int& maximized, int& latch) {
  VLT_CSimpleDocLock2ARX* ext = VLT_CProtExtBase::getProtExt();
  const int m = ext != nullptr ? ext->getVpMaximizedState(0, 0) : 0;
  maximized = m;
  // The first nonzero answer after a zero is held back: state 2 with latch 0 gives maximized 0 and
  // latch 1, and the next call gives 2. The caller has to keep the latch between calls.
  if (m == 0) {
    latch = 0;
  } else if (latch == 0) {
    maximized = 0;
    latch = 1;
  }
}

VLT_CDisableUndoRecording::VLT_CDisableUndoRecording(bool disable)
    : m_db(vlt::base::detail::workingDatabase()),
      m_bWasRecording(m_db != nullptr && m_db->undoRecording()) {
  if (m_db != nullptr) m_db->disableUndoRecording(disable);
}

// Back on the database of the start, even when another drawing became the
// working one meanwhile.
VLT_CDisableUndoRecording::~VLT_CDisableUndoRecording() {
  // The saved flag says "recording" while the call takes "disable", hence the negation.
  if (m_db != nullptr) m_db->disableUndoRecording(!m_bWasRecording);
}
