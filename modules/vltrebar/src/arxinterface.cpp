// The editor application's callback interface and its fixed answers.
#include "vltrebar/arxinterface.h"

#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "vlt_assert/status_check.h"

VeltCADBArxInterface* VeltCADBArxInterface::m_pInstance = nullptr;

// Takes ownership of impl. The first one registered stays: a second, different object is deleted
// at once, while registering the same object again does nothing, since deleting it would leave
// m_pInstance dangling.
void VeltCADBArxInterface::registerImpl(VeltCADBArxInterface* impl) {
  if (m_pInstance != nullptr) {
    if (impl != m_pInstance) delete impl;
    return;
  }
  m_pInstance = impl;
}

// Deleting null is harmless, so this may run without a registration; the reset to null lets
// registerImpl accept a new object.
void VeltCADBArxInterface::deregisterImpl() {
  delete m_pInstance;
  m_pInstance = nullptr;
}

double VeltCADBArxInterface::vltHookLength(VLT_CNBEnums::ShapeForm shapeForm, double diameter,
                                           VLT_CNBEnums::HookType hookType, const CString& material) {
  if (m_pInstance == nullptr) return 0.1;
  return m_pInstance->calcHookLength(shapeForm, diameter, hookType, material);
}

AcDbObjectId VeltCADBArxInterface::getBlockId(std::wstring name, AcDbDatabase* db) {
  if (db == nullptr) return AcDbObjectId::kNull;
  AcDbBlockTable* table = nullptr;
  if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk || table == nullptr) return AcDbObjectId::kNull;
  AcDbObjectId id;
  const Acad::ErrorStatus found = table->getAt(name.c_str(), id, false);
  // The table is closed before provideBlock gets the same database, so the lookup holds no read
  // lock on it by then.
  VLT_ASSERT_STATUS(table->close());
  if (found != Acad::eOk && m_pInstance != nullptr) return m_pInstance->provideBlock(name, db);
  return found == Acad::eOk ? id : AcDbObjectId::kNull;
}

std::vector<std::wstring> VeltCADBArxInterface::getCouplerDescriptionsFromIni(VLT_CBarEnd::CouplerType type,
                                                                              bool& found) {
  // found tells whether an implementation is registered, not whether it has descriptions: true can
  // come with an empty list.
  found = m_pInstance != nullptr;
  if (!found) return {};
  return m_pInstance->readCouplerDescriptions(type);
}
