#pragma once
// The four filers every persistent class of the module overrides. A class
// whose record is not built yet files only its host base part, and its
// readers refuse the record (301): drawings keep such objects as proxies and
// write them back unchanged.
#include "db/dwgfiler.h"
#include "db/dxffiler.h"

#define VLT_REBAR_DECLARE_FILERS()                                       \
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;           \
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;    \
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;           \
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override
