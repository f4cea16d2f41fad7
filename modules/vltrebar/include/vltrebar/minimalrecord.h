#pragma once
// The four filers every persistent class of the module overrides.
#include "db/dwgfiler.h"
#include "db/dxffiler.h"

#define VLT_REBAR_DECLARE_FILERS()                                       \
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;           \
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;    \
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;           \
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override
