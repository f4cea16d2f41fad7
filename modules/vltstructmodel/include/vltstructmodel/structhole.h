#pragma once
// VLT_CStructHole: an opening of the structural model ("Opening"), bounded
// by structural lines. A text entity that neither files nor draws its text:
// it keeps its boundary list, its element data and the number of the
// element it belongs to. Erase, explode, audit and the extents go to the
// editor application's right-click extension when there is one.
#include "db/dbmtext.h"
#include "vltbase/binarychunk.h"
#include "vltbase/entity.h"
#include "vltstructmodel/hostforwards.h"
#include "vltstructmodel/structbound.h"
#include "vltstructmodel/structelem.h"

#include <string>
#include <vector>
#include "vltmodulekit/filers.h"

namespace vlt::kit {
template <class T>
class Record;
}  // namespace vlt::kit

class AcDbExtents;
class VLT_CStructHole;

// The editor application's extension of the hole: its default name.
class VLT_CStructHoleRx {
 public:
  virtual ~VLT_CStructHoleRx() = default;
  virtual CString defaultName(const VLT_CStructHole* hole) = 0;
};

class VLT_CStructHole : public VLT_CEntity<AcDbMText>, public VLT_CStructBound, public VLT_CStructElem {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CStructHole);
  static constexpr const wchar_t* kDXFNAME = L"VLT_STRUCT_HOLE";

  VLT_CStructHole();
  explicit VLT_CStructHole(AcArray<AcDbObjectId>& edges);
  ~VLT_CStructHole() override;

  static VLT_CStructHoleRx* getProtExt() { return ms_protExt; }
  static void setProtExt(VLT_CStructHoleRx* extension) { ms_protExt = extension; }

  VLT_STRUCT_HOST_FORWARDS
  void Info() const override;
  void InfoList(int wide) const override;
  // The lines InfoList prints.
  std::vector<std::wstring> infoLines() const;

  int GetParentEntityNr() const { return m_parent.value(); }
  // Write-checked.
  void SetParentEntityNr(int number);
  Adesk::Int32 versionWord() const { return m_version; }

  // Without effect.
  void ReadFromADB(long) {}
  void WriteToADB() {}
  void infoEdit() {}

  // The right-click extension's extents; eNotApplicable without one.
  virtual Acad::ErrorStatus getGeomExtents(AcDbExtents& extents);

  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CStructHole>& r);

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  Acad::ErrorStatus subOpen(AcDb::OpenMode mode) override { return AcDbObject::subOpen(mode); }
  Acad::ErrorStatus subClose() override { return AcDbObject::subClose(); }
  void subList() const override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;

 private:
  struct ParentStep;

  void setDefaults();
  CString getDefaultName() const;

  static VLT_CStructHoleRx* ms_protExt;
  VLT_CBinaryChunk<Adesk::Int32> m_parent;
};
