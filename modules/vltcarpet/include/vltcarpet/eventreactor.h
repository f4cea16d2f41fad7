#pragma once
// The module's editor-event reactor: it tells the carpet settings when a
// drawing file starts and finishes opening.
#include "rx/rxevent.h"

class VLT_CROLMAT_EventReactor : public AcRxEventReactor {
 public:
  void dwgFileOpened(AcDbDatabase* db, const ACHAR* fileName) override;
  void initialDwgFileOpenComplete(AcDbDatabase* db) override;
};
