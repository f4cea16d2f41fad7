/*
 * One macro declares the DWG and DXF overrides with the access in force where it stands, and its
 * use supplies the last semicolon.
 */
#pragma once
// The four filer overrides every section class declares.
#include "db/dwgfiler.h"
#include "db/dxffiler.h"

#define VLT_CK_FILER_OVERRIDES                                                \
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;        \
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;               \
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;        \
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override
