#pragma once
// Xrecords: objects that hold a list of group-code items.
#include "db/dbmain.h"
#include "db/dbresitem.h"

class AcDbXrecord : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbXrecord);
  AcDbXrecord();
  ~AcDbXrecord() override;

  // The items as a new result-buffer list the caller releases (acutRelRb).
  Acad::ErrorStatus rbChain(resbuf** ppRb, AcDbDatabase* auxDb = nullptr) const;
  Acad::ErrorStatus setFromRbChain(const resbuf& pRb, AcDbDatabase* auxDb = nullptr);
  bool isXlateReferences() const;
  void setXlateReferences(bool translate);
  AcDb::DuplicateRecordCloning mergeStyle() const;
  // A style there is not leaves the style as it was.
  void setMergeStyle(AcDb::DuplicateRecordCloning style);

  const vlt::db::ResItems& items() const;
  Acad::ErrorStatus setItems(const vlt::db::ResItems& items);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  vlt::db::ResItems mItems;
  bool mXlateReferences = true;
  AcDb::DuplicateRecordCloning mMergeStyle = AcDb::kDrcIgnore;
};
