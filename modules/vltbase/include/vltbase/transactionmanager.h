#pragma once
// Per-drawing switches of scoped database access.
// TODO: the scoped manager itself (context stack, getObject, layer unlock).
#include "vltbase/docdata.h"

class VLT_DOZTransactionManager {
 public:
  struct DbData {
    bool undoRedoActive = false;
    bool transactionsAllowed = true;
  };

  // The flag of `db`, of the working database when db is null.
  static bool getTransactionsAllowed(AcDbDatabase* db = nullptr);
  static void setTransactionsAllowed(bool allowed, AcDbDatabase* db = nullptr);
  // False when there is no working database.
  static bool getUndoRedoActive();

  static VLT_CDocData<DbData> ms_mdiData;
};
