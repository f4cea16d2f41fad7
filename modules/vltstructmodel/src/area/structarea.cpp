// The structural area: construction and defaults, its values, the name and
// the local system from its label, the transformation with its flagged
// lines and what it hands to the editor application's extensions.
#include "vltstructmodel/structarea.h"

#include "com/guid.h"
#include "elem/elemsteps.h"
#include "vlt_assert/smartassert.h"
#include "ge/tol.h"
#include "vltbase/rightclickrx.h"
#include "vltbase/transactionmanager.h"
#include "vltmodulekit/guard.h"
#include "vltstructmodel/structedge.h"

#include <cmath>

// The parent class is AcDbMText, so an area is a label with structural data added: its position,
// direction and text come from the parent's own methods.
ACRX_DXF_DEFINE_MEMBERS(VLT_CStructArea, AcDbMText, 21, 126, 0, L"VLT_STRUCT_AREA", L"VLT_OE_LOADER_191");

// Null until an extension is set; updateLoadGeometry then does nothing and subExplode answers
// eNotApplicable.
VLT_CStructAreaRx* VLT_CStructArea::ms_pProtExt = nullptr;

namespace {
bool undoing() { return VLT_DOZTransactionManager::getUndoRedoActive(); }
}  // namespace

VLT_CStructArea::VLT_CStructArea() {
  m_version = kVersion;
  initializeCloneOptions(this);
  m_name.fill(L'\0');
  setDefaults();
}

VLT_CStructArea::~VLT_CStructArea() = default;

void VLT_CStructArea::setDefaults() {
  setOuterBoundary(1);
  m_fix = 64;
  try {
    const AcGeVector3d n = GetNormal();
    // A normal of (0, 0, -1) passes this test and (0, 0, 1) fails it, as z + 1 is then 2. For a
    // downward normal the entity's own x axis points along world -X, so the half turn makes the
    // label run along +X again.
    constexpr double tol = 2.220446049250313e-10;
    const bool minusZ = std::fabs(n.x) <= tol && std::fabs(n.y) <= tol &&
                        (std::fabs(n.z + 1.0) <= tol || (n.z != 0.0 && std::fabs(n.z + 1.0) <= std::fabs(n.z) * tol * 0.01));
    if (minusZ) setRotation(3.141592653589793);
  } catch (int) {
  }
}

void VLT_CStructArea::SetNOM(long nom) {
  assertWriteEnabled();
  m_nom = static_cast<Adesk::Int32>(nom);
}
void VLT_CStructArea::SetNOR(long nor) {
  assertWriteEnabled();
  m_nor = static_cast<Adesk::Int32>(nor);
}
long VLT_CStructArea::GetITP() const {
  assertReadEnabled();
  return m_itp;
}
void VLT_CStructArea::SetITP(long itp) {
  assertWriteEnabled();
  m_itp = static_cast<Adesk::Int32>(itp);
}
double VLT_CStructArea::GetThickness() const {
  assertReadEnabled();
  return m_t;
}
void VLT_CStructArea::SetThickness(double t) {
  assertWriteEnabled();
  // One value replaces all five thicknesses: after SetThickness(0.25) each is 0.25, and whatever
  // the directional ones held before is gone.
  m_t = m_tx = m_ty = m_txy = m_td = t;
}
void VLT_CStructArea::SetCB(double cb) {
  assertWriteEnabled();
  m_cb = cb;
}
void VLT_CStructArea::SetCQ(double cq) {
  assertWriteEnabled();
  m_cq = cq;
}
// A load case of 0 keeps that load out of the listing, whatever its load and temperature are.
void VLT_CStructArea::setLoads(long deadLc, double deadLoad, double deadTemp, long liveLc, double liveLoad,
                               double liveTemp) {
  assertWriteEnabled();
  m_deadLc = static_cast<Adesk::Int32>(deadLc);
  m_deadLoad = deadLoad;
  m_deadTemp = deadTemp;
  m_liveLc = static_cast<Adesk::Int32>(liveLc);
  m_liveLoad = liveLoad;
  m_liveTemp = liveTemp;
}
void VLT_CStructArea::SetCoon(int coon) {
  // While undo or redo runs the call is dropped before the object is touched, so it cannot
  // overwrite the state being restored.
  if (undoing()) return;
  assertWriteEnabled();
  m_coon = coon;
}
void VLT_CStructArea::setExtSurfaceId(const AcDbObjectId& id) {
  if (undoing()) return;
  assertWriteEnabled();
  m_extSurface = id;
}
void VLT_CStructArea::setExtensionWord(const VLT_StructAreaWord& word) {
  assertWriteEnabled();
  m_word.value() = word;
}

// The name is the label's first paragraph: "A1\PSlab" gives "A1". A label without a break gives
// its whole text, one without contents an empty name, and a long one is cut to kNameChars.
CString VLT_CStructArea::GetName1() const {
  assertReadEnabled();
  std::wstring text = contentsConst() != nullptr ? contentsConst() : L"";
  const std::size_t brk = text.find(L"\\P");
  if (brk != std::wstring::npos) text.resize(brk);
  if (text.size() > static_cast<std::size_t>(kNameChars)) text.resize(static_cast<std::size_t>(kNameChars));
  return CString(text.c_str());
}

void VLT_CStructArea::SetName(const CString& name) {
  // An empty name is ignored, so the stored name stays and cannot be cleared through here.
  if (name.IsEmpty()) return;
  assertWriteEnabled();
  storeName(name.GetString(), kNameChars);
}

void VLT_CStructArea::GetLocalSystem(AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z, AcGePoint3d& origin) const {
  assertReadEnabled();
  AcGeMatrix3d ecs;
  getEcs(ecs);
  AcGePoint3d ecsOrigin;
  AcGeVector3d ex, ey, n;
  ecs.getCoordSystem(ecsOrigin, ex, ey, n);
  origin = location();
  x = direction();
  // The local z axis runs against the label's normal, and y follows from z and x to keep the
  // system right-handed. With normal (0, 0, 1) and direction (1, 0, 0), z is (0, 0, -1) and y is
  // (0, -1, 0).
  z = -n;
  y = z.crossProduct(x).normal(AcGeContext::gTol);
}

void VLT_CStructArea::GetLocalSystem(AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z) const {
  AcGePoint3d origin;
  GetLocalSystem(x, y, z, origin);
}

void VLT_CStructArea::updateLoadGeometry() {
  if (ms_pProtExt != nullptr) ms_pProtExt->updateLoadGeometry(this);
}

Acad::ErrorStatus VLT_CStructArea::subExplode(AcDbVoidPtrArray& entitySet) const {
  return ms_pProtExt != nullptr ? ms_pProtExt->explode(this, entitySet) : Acad::eNotApplicable;
}

Acad::ErrorStatus VLT_CStructArea::getGeomExtents(AcDbExtents& extents) {
  VLT_CRightClickRx* extension = vltRightClickOf(*this);
  // This extension is looked up per object and is separate from ms_pProtExt. Without it there are
  // no extents to report, whereas audit below passes with eOk.
  return extension != nullptr ? extension->getGeomExtents(this, extents) : Acad::eNotApplicable;
}

Acad::ErrorStatus VLT_CStructArea::subErase(Adesk::Boolean erasing) {
  return vlt::structmodel::eraseElement(*this, erasing, vltRightClickOf(*this));
}

Acad::ErrorStatus VLT_CStructArea::audit(AcDbAuditInfo* info) {
  VLT_CRightClickRx* extension = vltRightClickOf(*this);
  return extension != nullptr ? extension->audit(this, info) : Acad::eOk;
}

Acad::ErrorStatus VLT_CStructArea::subGetClassID(GUID* clsid) const {
  static const GUID kClassId = {0x2F4DEBC1, 0x7F38, 0x11D5, {0x8F, 0xC0, 0x00, 0xD0, 0xB7, 0x92, 0x39, 0xED}};
  if (clsid != nullptr) *clsid = kClassId;
  return Acad::eOk;
}

void VLT_CStructArea::moveFlaggedLines(const AcGeMatrix3d& xform) {
  AcArray<AcDbObjectId> ids;
  getEdgeIdArray(ids);
  AcDbDatabase* db = ownerDrawing();
  if (db == nullptr) return;
  VLT_DOZTransactionManager tm(db);
  for (int i = 0; i < ids.length(); ++i) {
    auto* line = vltGetObject<VLT_CStructEdge>(tm, ids[i], AcDb::kForWrite);
    // An id that does not open as a structural edge is skipped, and the remaining lines still
    // move.
    if (line == nullptr) continue;
    line->acdb_assertReadEnabled();
    if (!line->getHasToBeTransformed()) continue;
    line->transformBy(xform);
    // Clearing the flag keeps a line shared by two areas from moving twice: the first area's pass
    // moves it, the second finds the flag false and goes on.
    if (!undoing()) line->setHasToBeTransformed(false);
  }
  recordGraphicsModified(true);
}

Acad::ErrorStatus VLT_CStructArea::subTransformBy(const AcGeMatrix3d& xform) {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    // Undo and redo bring back the stored positions themselves, so applying the matrix here as
    // well would move the area a second time.
    if (undoing()) return Acad::eOk;
    assertWriteEnabled();
    AcDbMText::subTransformBy(xform);
    // An area outside a drawing, or one just created, moves only its label; its boundary ids are
    // followed only once it is an established object of a drawing.
    if (database() != nullptr && !isNewObject()) moveFlaggedLines(xform);
    assertWriteEnabledForLoads();
    recordGraphicsModifiedForLoads();
    return Acad::eOk;
  });
}
