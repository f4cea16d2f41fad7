#pragma once
// The label of a named road element: its name, the text object that shows
// it, the element it names, and its position and rotation. Not filed.
#include "db/dbid.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

class VLT_CVName {
 public:
  VLT_CVName() = default;
  VLT_CVName(const CString& name, AcDbObjectId textId, AcDbObjectId elementId);
  VLT_CVName(const VLT_CVName&) = default;
  VLT_CVName& operator=(const VLT_CVName&) = default;
  virtual ~VLT_CVName();

  void setProperties(const CString& name, AcDbObjectId textId, AcDbObjectId elementId);
  void getObjIdText(AcDbObjectId& id) const { id = m_idText; }
  void setObjIdText(AcDbObjectId id) { m_idText = id; }
  void getName(CString& name) const { name = m_strName; }
  void setName(const CString& name) { m_strName = name; }
  const AcGePoint3d& getPosition() const { return m_ptPosition; }
  void setPosition(const AcGePoint3d& position) { m_ptPosition = position; }
  double getRotation() const { return m_dRotation; }
  void setRotation(double rotation) { m_dRotation = rotation; }
  void getIdAssElem(AcDbObjectId& id) const { id = m_idAssElem; }
  void setIdAssElem(AcDbObjectId id) { m_idAssElem = id; }

  // The text object's handle as hexadecimal text into `buffer` (at least 17
  // characters); unchanged when the text object cannot be opened.
  void getNameHandle(wchar_t* buffer) const;

 private:
  AcDbObjectId m_idText;
  CString m_strName;
  AcGePoint3d m_ptPosition;
  double m_dRotation = 0.0;
  AcDbObjectId m_idAssElem;
};
