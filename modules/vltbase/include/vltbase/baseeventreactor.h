#pragma once
// Switches scoped database access from transactions to direct opening while
// a drawing is being saved.
#include "rx/rxclass.h"
#include "rx/rxevent.h"

class VLT_CBaseEventReactor : public AcRxEventReactor {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CBaseEventReactor);
  // Adds itself to the host's event object (when there is one).
  VLT_CBaseEventReactor();
  ~VLT_CBaseEventReactor() override;
  VLT_CBaseEventReactor(const VLT_CBaseEventReactor&) = delete;
  VLT_CBaseEventReactor& operator=(const VLT_CBaseEventReactor&) = delete;

  // Each acts on the database being saved.
  void beginSave(AcDbDatabase* db, const wchar_t* intendedName) override;
  void saveComplete(AcDbDatabase* db, const wchar_t* actualName) override;
  void abortSave(AcDbDatabase* db) override;

  // The module's reactor; null before initialisation and after unload.
  static VLT_CBaseEventReactor* instance();
};
