#pragma once
// The filers of the module's classes whose records later parts of the
// module build: they file the base class's part alone and their readers
// refuse the record (301), so that drawings keep such objects as proxies.
#include "db/dwgfiler.h"
#include "db/dxffiler.h"

#define VLT_CARPET_DECLARE_FILERS()                                      \
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;           \
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;    \
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;           \
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override
