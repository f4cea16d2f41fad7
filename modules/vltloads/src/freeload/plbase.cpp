/*
 * Keeps a node database's id and name as a pair that is set in one call, and supplies plain
 * defaults for the element info, edit, check and copy calls. Access first passes the acdb_assert
 * calls, for writing in the setter and for reading in the getters.
 */
#include "vltloads/plbase.h"

void VLT_CPLBase::setNodDatabaseId(const AcDbObjectId& id, const std::wstring& name) {
  acdb_assertWriteEnabled();
  m_idNodDatabase = id;
  m_strNodDatabaseName = name;
}

AcDbObjectId VLT_CPLBase::getNodDatabaseId() const {
  acdb_assertReadEnabled();
  return m_idNodDatabase;
}

// The reference leads into the object, so a later setNodDatabaseId changes the text behind it.
const std::wstring& VLT_CPLBase::getNodDatabaseName() const {
  acdb_assertReadEnabled();
  return m_strNodDatabaseName;
}

void VLT_CPLBase::appendElementInfo(vlt::ElementInfoContext& context) const {
  vlt::doc::DatabaseElementBase::appendElementInfo(context);
}

void VLT_CPLBase::infoEdit() {}

void VLT_CPLBase::check() const {}

void VLT_CPLLoadBase::copyPropertiesFrom(const VLT_CPLLoadBase*) {}
