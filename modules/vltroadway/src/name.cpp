// The label of a named road element.
#include "vltroadway/name.h"

#include "db/dbhandle.h"
#include "vltbase/binarychunk.h"

VLT_CVName::VLT_CVName(const CString& name, AcDbObjectId textId, AcDbObjectId elementId)
    : m_idText(textId), m_strName(name), m_idAssElem(elementId) {}

VLT_CVName::~VLT_CVName() = default;

void VLT_CVName::setProperties(const CString& name, AcDbObjectId textId, AcDbObjectId elementId) {
  m_strName = name;
  m_idText = textId;
  m_idAssElem = elementId;
}

void VLT_CVName::getNameHandle(wchar_t* buffer) const {
  // Also an erased text object; a locked layer may be unlocked for it.
  const VLT_CObjectOpener<AcDbObject> text(m_idText, AcDb::kForRead, true, false, true);
  if (!text) return;
  AcDbHandle handle;
  text->getAcDbHandle(handle);
  handle.getIntoAsciiBuffer(buffer);
}
