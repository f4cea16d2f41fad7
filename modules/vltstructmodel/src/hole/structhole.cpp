// The structural hole: construction and defaults, its parent number, the
// listing and what it hands to the editor application's extensions.
#include "vltstructmodel/structhole.h"

#include "bound/boundarysteps.h"
#include "elem/lines.h"
#include "vlt_assert/report.h"
#include "vltbase/rightclickrx.h"

// Gives a structural hole its default text, parent number and listing on top of a text entity.
// Construction runs setDefaults, which takes the name from the static extension when one is set
// and from the module's string table otherwise. Erase, audit, explode and extents go to the
// right-click extension found for the object. Without one, erase and audit answer eOk, explode and
// extents eNotApplicable.
ACRX_DXF_DEFINE_MEMBERS(VLT_CStructHole, AcDbMText, 21, 126, 0, L"VLT_STRUCT_HOLE", L"VLT_OE_LOADER_191");

VLT_CStructHoleRx* VLT_CStructHole::ms_protExt = nullptr;

VLT_CStructHole::VLT_CStructHole() {
  m_version = kVersion;
  initializeCloneOptions(this);
  m_name.fill(L'\0');
  setDefaults();
}

// The delegated constructor sets the defaults first, then the boundary lines are taken over.
VLT_CStructHole::VLT_CStructHole(AcArray<AcDbObjectId>& edges) : VLT_CStructHole() { setEdgeIdArray(edges); }

VLT_CStructHole::~VLT_CStructHole() = default;

// An int thrown by one of the steps skips the steps after it and is swallowed, so construction
// still completes with what was set so far.
void VLT_CStructHole::setDefaults() {
  try {
    setContents(getDefaultName().GetString());
    setOuterBoundary(0);
    if (setWidth(0.0) != Acad::eOk) VLT_REPORT("setWidth( 0.0 ) == Acad::eOk");
    setAttachment(AcDbMText::kMiddleCenter);
  } catch (int) {
  }
}

CString VLT_CStructHole::getDefaultName() const {
  if (ms_protExt != nullptr) return ms_protExt->defaultName(this);
  return vlt_structStr(17, L"Opening");
}

void VLT_CStructHole::SetParentEntityNr(int number) {
  assertWriteEnabled();
  m_parent.value() = number;
}

// Calls the entity's drawing directly, past the text base, so the default name held as contents is
// not drawn from here.
Adesk::Boolean VLT_CStructHole::subWorldDraw(AcGiWorldDraw* draw) { return AcDbEntity::subWorldDraw(draw); }

// An empty line, the title, then the lines edgeNumberLines gives for the boundary.
std::vector<std::wstring> VLT_CStructHole::infoLines() const {
  std::vector<std::wstring> lines{L"", std::wstring(vlt_structStr(18, L"Opening").GetString())};
  for (std::wstring& line : vlt::structmodel::edgeNumberLines(*this)) lines.push_back(std::move(line));
  return lines;
}

void VLT_CStructHole::InfoList(int) const { vlt::structmodel::printLines(infoLines()); }

void VLT_CStructHole::Info() const {
  assertReadEnabled();
  InfoList(1);
}

void VLT_CStructHole::subList() const {
  AcDbEntity::subList();
  InfoList(0);
}

Acad::ErrorStatus VLT_CStructHole::subErase(Adesk::Boolean erasing) {
  VLT_CRightClickRx* extension = vltRightClickOf(*this);
  return extension != nullptr ? extension->subErase(this, erasing) : Acad::eOk;
}

Acad::ErrorStatus VLT_CStructHole::audit(AcDbAuditInfo* info) {
  VLT_CRightClickRx* extension = vltRightClickOf(*this);
  return extension != nullptr ? extension->audit(this, info) : Acad::eOk;
}

Acad::ErrorStatus VLT_CStructHole::subExplode(AcDbVoidPtrArray& entitySet) const {
  VLT_CRightClickRx* extension = vltRightClickOf(*this);
  return extension != nullptr ? extension->explode(this, entitySet) : Acad::eNotApplicable;
}

Acad::ErrorStatus VLT_CStructHole::getGeomExtents(AcDbExtents& extents) {
  VLT_CRightClickRx* extension = vltRightClickOf(*this);
  return extension != nullptr ? extension->getGeomExtents(this, extents) : Acad::eNotApplicable;
}
