#pragma once
// vlt::VLT_NamedSelection: a selection of drawing objects kept under names,
// as two sets of references (soft pointers) and a set of names. What fills
// them and what the names stand for is the editor applications' business.
//
// Binary record after the object's own part: version 3 (Int32); the first
// set, one soft pointer per member, ended by a null id; the names (count,
// then one string each); the second set (count, then one soft pointer each).
// Records up to version 2 hold a legacy list (count and ids, dropped) after
// the first set; versions 0 and 1 have no second set.
//
// Because a null id ends the first set, members that the filer would write as
// null are left out of it: invalid ids, and erased objects when writing to a
// file or for a wblock. Limit: references a clone filer writes and the host
// translates to null afterwards (objects that do not go along with a wblock)
// still end the first set of the copy early.
//
// DXF: 100 "VLT_NamedSelection", 90 version, then the first set (91 count,
// 330 each), the names (92 count, 1000 each) and the second set (93 count,
// 331 each).
#include "core/acstring.h"
#include "db/dbid.h"
#include "db/dbmain.h"
#include "rx/rxclass.h"

#include <set>

namespace vlt::kit {
template <class T>
class Record;
}  // namespace vlt::kit

namespace vlt {

class VLT_NamedSelection : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_NamedSelection);

  static const Adesk::Int32 kVersion = 3;

  VLT_NamedSelection() = default;
  ~VLT_NamedSelection() override;
  // The three sets; the object's own part is not shared with `other`.
  VLT_NamedSelection(const VLT_NamedSelection& other);
  VLT_NamedSelection& operator=(const VLT_NamedSelection& other);

  // Read access asserted by the const forms, write access by the others.
  const std::set<AcDbObjectId>& ids() const;
  std::set<AcDbObjectId>& ids();
  const std::set<AcDbObjectId>& secondIds() const;
  std::set<AcDbObjectId>& secondIds();
  const std::set<AcString>& names() const;
  std::set<AcString>& names();

  // The first failing filer call ends the write with its status. A newer
  // record answers 301; a failing read ends the read with its status, the
  // sets keeping what was read; a count beyond the data left is refused
  // (eInvalidInput) before an element is read.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

  // Filed through the kit's record description (src/records/namedselection.cpp).
  static void describe(vlt::kit::Record<VLT_NamedSelection>& r);

 private:
  std::set<AcDbObjectId> m_ids;
  std::set<AcDbObjectId> m_ids2;
  std::set<AcString> m_names;
};

}  // namespace vlt
