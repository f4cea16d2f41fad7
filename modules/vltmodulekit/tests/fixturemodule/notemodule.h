#pragma once
// The module of the kit's fixture tests: one described class, registered
// by the module's entry through its class table.
#include "db/dbmain.h"
#include "mfc/cstring.h"

namespace vlt::kit { template <class T> class Record; }

class KitNote : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(KitNote);
  static constexpr Adesk::Int16 kCurrentVersion = 1;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  static void describe(vlt::kit::Record<KitNote>& r);

  const CString& text() const { return m_text; }
  void setText(const wchar_t* text) {
    assertWriteEnabled();
    m_text = text;
  }

 private:
  CString m_text;
};
