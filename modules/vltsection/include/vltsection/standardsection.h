#pragma once
// VLT_CKstandardSection ("VLT_CKstandardSection", DXF "VLT_CK_STANDARD_SECTION"):
// a cross section of a catalogue shape. A catalogue record (its first two
// words 11 and 3) is drawn by the editor application; otherwise the section
// draws the host entities the editor appended to it (owned by it, neither
// filed nor cloned) under its transformation. Its own segments are never
// drawn or filed; erasing and transforming it do nothing.
#include "ge/matrix3d.h"
#include "gi/gidraw.h"
#include "vltadbaccess/blob.h"
#include "vltgeometry/segmentedcurve.h"
#include "vltsection/elementpart.h"
#include "vltmodulekit/filers.h"
#include "vltsection/protext.h"

namespace vlt::kit {
template <class T>
class Record;
}

// The editor application's part: the drawing of a catalogue record.
class VLT_CKstandardSection_2ARX : public VLT_CKclassProtExt {
 public:
  // `record` points to the start of the section's record.
  virtual void drawStandardSection(AcGiWorldDraw* wd, const unsigned char* record) = 0;
};

class VLT_CKstandardSection : public vlt::geom::VLT_SegmentedCurve, public vlt::elem::ElementBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CKstandardSection);
  static constexpr int kVersion = 110;
  static constexpr Adesk::Int32 kEndWord = 123456789;

  VLT_CKstandardSection();
  ~VLT_CKstandardSection() override;
  VLT_CKstandardSection(const VLT_CKstandardSection&) = delete;
  VLT_CKstandardSection& operator=(const VLT_CKstandardSection&) = delete;

  // Takes ownership of `entity` (one of no drawing).
  void appendElem(AcDbEntity* entity);
  // The appended entities in order (owned by the section).
  const AcArray<AcDbEntity*>& elements() const { return m_arrElems; }
  AcGeMatrix3d getTransformation() const { return m_matTransformation; }
  long getSubElemIndex() const { return m_nSubElemIndex; }
  void setSubElemIndex(long index);
  // A copy of the record (read check); a copy of the bytes in (write check).
  vlt::Blob getBlob() const;
  void setBlob(vlt::Blob& record);
  // Whether the record is a catalogue section's: at least two words, 11 and 3.
  bool isCatalogueRecord() const;
  void check() const {}

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CKstandardSection>& record);

  VLT_CK_ELEMENT_ACCESS;

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

  VLT_CK_PROTEXT_SLOT(VLT_CKstandardSection_2ARX);

 private:
  vlt::Blob m_ckBlob;
  AcGeMatrix3d m_matTransformation;
  Adesk::Int32 m_nSubElemIndex = 0;
  AcArray<AcDbEntity*> m_arrElems = AcArray<AcDbEntity*>(0, 8);
};
