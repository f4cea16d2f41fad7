#pragma once
// The custom entities of the display tests stand on one whose size is its
// one filed value.
#include "db/dbmain.h"
#include "db/dwgfiler.h"

class VltSizedTestEntity : public AcDbEntity {
 public:
  double size = 1.0;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeDouble(size);
    return filer->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    filer->readDouble(&size);
    return filer->filerStatus();
  }
};
