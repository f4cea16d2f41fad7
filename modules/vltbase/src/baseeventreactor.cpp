#include "vltbase/baseeventreactor.h"

#include "vltbase/transactionmanager.h"

ACRX_NO_CONS_DEFINE_MEMBERS(VLT_CBaseEventReactor, AcRxEventReactor);

namespace vlt::base {
VLT_CBaseEventReactor* g_baseEventReactor = nullptr;
}

VLT_CBaseEventReactor::VLT_CBaseEventReactor() {
  if (AcRxEvent* event = acrxEvent) event->addReactor(this);
}

VLT_CBaseEventReactor::~VLT_CBaseEventReactor() {
  if (AcRxEvent* event = acrxEvent) event->removeReactor(this);
}

// The flag belongs to the drawing being saved, which need not be the working
// one (a background save, a drawing saved from another document).
void VLT_CBaseEventReactor::beginSave(AcDbDatabase* db, const wchar_t*) {
  if (db != nullptr) VLT_DOZTransactionManager::setTransactionsAllowed(false, db);
}

void VLT_CBaseEventReactor::saveComplete(AcDbDatabase* db, const wchar_t*) {
  if (db != nullptr) VLT_DOZTransactionManager::setTransactionsAllowed(true, db);
}

void VLT_CBaseEventReactor::abortSave(AcDbDatabase* db) {
  if (db != nullptr) VLT_DOZTransactionManager::setTransactionsAllowed(true, db);
}

VLT_CBaseEventReactor* VLT_CBaseEventReactor::instance() { return vlt::base::g_baseEventReactor; }
