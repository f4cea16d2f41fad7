#pragma once
// The drawing's keeper of its mesh parameters. The editor application makes
// it and puts it in the drawing; it has no data of its own: its records are
// those of the parameters of the drawing it belongs to (or, for a copy read
// before it joins a drawing, of the drawing the filer reads, else of a set
// of its own).
#include "db/dbmain.h"

#include <cstddef>
#include <memory>

class VLT_CMeshParam;
namespace vlt::kit {
template <class T>
class Record;
}

class VLT_CDictParam : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CDictParam);
  VLT_CDictParam();
  ~VLT_CDictParam() override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  // The parameters the object's records file.
  const VLT_CMeshParam* parameters() const { return writeSource(); }

  static void describe(vlt::kit::Record<VLT_CDictParam>& record);

 private:
  struct Parameters;

  static void* operator new[](std::size_t) = delete;
  static void operator delete[](void*) = delete;

  // The parameters the records write (the filers read into those of the
  // same drawing).
  const VLT_CMeshParam* writeSource() const;

  std::unique_ptr<VLT_CMeshParam> m_scratch;
};
