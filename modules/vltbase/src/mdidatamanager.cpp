/*
 * Keeps one shared list of document data holders and passes the host's notice of a dying database
 * on to them. The manager registers itself as an event reactor when instance() first creates it
 * and unregisters when destroy() deletes it. Holders enter and leave through attach() and
 * detach(); the list stores bare pointers and deletes none of them.
 */
#include "vltbase/docdata.h"

VLT_CMDIDataManager* VLT_CMDIDataManager::m_pInstance = nullptr;

VLT_CMDIDataManager::VLT_CMDIDataManager() {
  if (AcRxEvent* event = acrxEvent) event->addReactor(this);
}

VLT_CMDIDataManager::~VLT_CMDIDataManager() {
  if (AcRxEvent* event = acrxEvent) event->removeReactor(this);
}

VLT_CMDIDataManager* VLT_CMDIDataManager::instance() {
  if (m_pInstance == nullptr) {
    m_pInstance = new VLT_CMDIDataManager();
    // Reserves room for 500 pointers up front; the logical length stays 0.
    m_pInstance->m_holders.setPhysicalLength(500);
  }
  return m_pInstance;
}

void VLT_CMDIDataManager::destroy() {
  delete m_pInstance;
  m_pInstance = nullptr;
}

void VLT_CMDIDataManager::attach(VLT_CDocDataBase* holder) { m_holders.append(holder); }

// Removes one entry per call, so a holder attached twice needs two calls; an unknown holder is
// ignored.
void VLT_CMDIDataManager::detach(VLT_CDocDataBase* holder) {
  int index = 0;
  if (m_holders.find(holder, index)) m_holders.removeAt(index);
}

void VLT_CMDIDataManager::databaseToBeDestroyed(AcDbDatabase* db) {
  for (int i = 0; i < m_holders.length(); ++i) m_holders[i]->databaseToBeDestroyed(db);
}

VLT_CMDIDataManager& VLT_CMDIDataManager::operator=(const VLT_CMDIDataManager& other) {
  if (this != &other) m_holders = other.m_holders;
  return *this;
}

VLT_CMDIDataManager* vlt_getMDIDataManager() { return VLT_CMDIDataManager::instance(); }
