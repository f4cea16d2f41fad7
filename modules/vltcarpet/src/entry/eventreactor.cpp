/*
 * Passes the two stages of opening a drawing file on to that database's carpet settings.
 */
#include "vltcarpet/eventreactor.h"

#include "vltcarpet/properties.h"

void VLT_CROLMAT_EventReactor::dwgFileOpened(AcDbDatabase* db, const ACHAR*) {
  VLT_CROLMAT_Properties::databaseIsAboutToBeLoaded(db);
}

void VLT_CROLMAT_EventReactor::initialDwgFileOpenComplete(AcDbDatabase* db) {
  VLT_CROLMAT_Properties::databaseIsLoaded(db);
}
