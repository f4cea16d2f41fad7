#pragma once
// VLT_CMacroDictObj: the drawing object that keeps the input of one
// parametric macro. All four input blocks exist in every object; m_iKind
// selects the one that is filed (0 geometry with lists, 1 stair, 2 shaft,
// 3 column; any other value files none). The editor application fills the
// public members directly.
//
// Filed members are listed with the input blocks (macroinput.h); members
// marked "not filed" there keep their values only in memory and through
// copying. The DXF form holds the subclass marker and the version (group
// 70), followed by the same items as the DWG form, one group each.
#include "vltmacrostore/macroinput.h"

#include "db/dwgfiler.h"
#include "rx/rxclass.h"
#include "db/dbmain.h"

#include <cstddef>

// The module's service, registered while the module is loaded.
#define VLT_MACRODICT_SERVICE L"VLT_MACRODICT_DBXSERVICE"

class VLT_CMacroDictObj : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CMacroDictObj);

  VLT_CMacroDictObj();
  // Copies the input blocks and the kind; the database part is not copied.
  VLT_CMacroDictObj(const VLT_CMacroDictObj& other);
  VLT_CMacroDictObj& operator=(const VLT_CMacroDictObj& other);
  ~VLT_CMacroDictObj() override;

  // Arrays of the class are not made.
  static void* operator new[](std::size_t) noexcept { return nullptr; }
  static void operator delete[](void*) noexcept {}

  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;

  // The filers return the host status: 301 for a stored version above the
  // current one; 2 when anything inside them throws.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  VLT_Cadinp::ciGeoInput m_geoInput;      // kind 0; its nVersion holds the version last read
  VLT_Cadinp::ciStairInput m_stairInput;  // kind 1
  VLT_Cadinp::ciShaftInput m_shaftInput;  // kind 2
  VLT_Cadinp::ciColumnInput m_columnInput;  // kind 3
  int m_iKind = 0;
};
