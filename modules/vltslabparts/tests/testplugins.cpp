// The tests' own plug-ins.
#include "testplugins.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "gi/gi.h"

#include <stdexcept>

namespace vlt::slabparts::test {

// The second argument names the parent in the host's class tree, through which casts to the
// plug-in bases succeed. Each class needs a DXF name of its own, as drawings find the class by it.
ACRX_DXF_DEFINE_MEMBERS(TestSlabPlugin, VLT_CSlabObjectPlugin, 31, 7, 0, L"TEST_SLAB_PLUGIN", L"TEST_APP")
ACRX_DXF_DEFINE_MEMBERS(CloningSlabPlugin, TestSlabPlugin, 31, 7, 0, L"TEST_CLONING_SLAB_PLUGIN", L"TEST_APP")
ACRX_DXF_DEFINE_MEMBERS(TestEdgePlugin, VLT_CEdgeModifierPlugin, 31, 7, 0, L"TEST_EDGE_PLUGIN", L"TEST_APP")
ACRX_DXF_DEFINE_MEMBERS(CloningEdgePlugin, TestEdgePlugin, 31, 7, 0, L"TEST_CLONING_EDGE_PLUGIN", L"TEST_APP")

int TestSlabPlugin::asked = 0;
// Shared by all instances and not reset here: a test that sets it must clear it again, or later
// draws throw too.
bool TestSlabPlugin::throwInDraw = false;
// Only ever counts up in this code, so a test should reset it or compare differences.
int CloningSlabPlugin::clones = 0;
int CloningEdgePlugin::clones = 0;

namespace {

// The number after the base's record.
Acad::ErrorStatus writeValue(Acad::ErrorStatus es, AcDbDwgFiler* filer, int value) {
  // The base's filing has already run as the caller's argument, so its record comes first; if it
  // failed, its status is passed on and no number is written.
  if (es != Acad::eOk) return es;
  filer->writeInt32(value);
  return filer->filerStatus();
}

Acad::ErrorStatus readValue(Acad::ErrorStatus es, AcDbDwgFiler* filer, int& value) {
  if (es != Acad::eOk) return es;
  Adesk::Int32 v = 0;
  filer->readInt32(&v);
  // Assigned before the filer's status is looked at, so callers must go by the returned status,
  // not by the value.
  value = v;
  return filer->filerStatus();
}

Acad::ErrorStatus writeValue(Acad::ErrorStatus es, AcDbDxfFiler* filer, int value) {
  if (es != Acad::eOk) return es;
  // The marker separates this number from the base's groups and must match the text readValue
  // looks for.
  filer->writeString(100, L"TestPlugin");
  filer->writeInt32(91, value);
  return filer->filerStatus();
}

Acad::ErrorStatus readValue(Acad::ErrorStatus es, AcDbDxfFiler* filer, int& value) {
  if (es != Acad::eOk) return es;
  if (!filer->atSubclassData(L"TestPlugin")) return Acad::eBadDxfSequence;
  resbuf rb{};
  filer->readResBuf(&rb);
  // The number must be the first group after the marker; with any other code the value stays as it
  // was.
  if (rb.restype != 91) return Acad::eInvalidDxfCode;
  value = rb.resval.rlong;
  return filer->filerStatus();
}

}  // namespace

void TestSlabPlugin::commonDraw(AcGiCommonDraw* draw) {
  // Thrown before any geometry, so a failing plug-in contributes nothing to the picture.
  if (throwInDraw) throw std::runtime_error("draw");
  // Drawn about the origin; the slab moves it to the centre of its extents. For a square of side 4
  // at (10, 20) the circle lands at (12, 22).
  draw->geometry().circle(AcGePoint3d::kOrigin, m_value, AcGeVector3d::kZAxis);
}

void TestSlabPlugin::showObject(AcGiCommonDraw*, bool& hide, bool& show) {
  // Counted whatever the answer, which lets a test see where the slab stopped asking: hide then
  // show gives 2, show then hide gives 1.
  ++asked;
  hide = hides;
  show = shows;
}

Acad::ErrorStatus TestSlabPlugin::dwgOutFields(AcDbDwgFiler* f) const {
  return writeValue(VLT_CSlabObjectPlugin::dwgOutFields(f), f, m_value);
}
Acad::ErrorStatus TestSlabPlugin::dwgInFields(AcDbDwgFiler* f) {
  // Reads in the order dwgOutFields writes; the binary record has no markers, so a changed order
  // would shift every later value.
  return readValue(VLT_CSlabObjectPlugin::dwgInFields(f), f, m_value);
}
Acad::ErrorStatus TestSlabPlugin::dxfOutFields(AcDbDxfFiler* f) const {
  return writeValue(VLT_CSlabObjectPlugin::dxfOutFields(f), f, m_value);
}
Acad::ErrorStatus TestSlabPlugin::dxfInFields(AcDbDxfFiler* f) {
  return readValue(VLT_CSlabObjectPlugin::dxfInFields(f), f, m_value);
}

std::unique_ptr<VLT_CSlabObjectPlugin> CloningSlabPlugin::createClone() const {
  ++clones;
  // Only the number is carried over; hides and shows start as false in the clone, which belongs to
  // the caller.
  return std::make_unique<CloningSlabPlugin>(m_value);
}

Adesk::Boolean TestEdgePlugin::subWorldDraw(AcGiWorldDraw* draw) {
  draw->geometry().circle(AcGePoint3d::kOrigin, m_value, AcGeVector3d::kZAxis);
  // kTrue tells the host that no drawing per viewport is needed.
  return Adesk::kTrue;
}

Acad::ErrorStatus TestEdgePlugin::dwgOutFields(AcDbDwgFiler* f) const {
  return writeValue(VLT_CEdgeModifierPlugin::dwgOutFields(f), f, m_value);
}
Acad::ErrorStatus TestEdgePlugin::dwgInFields(AcDbDwgFiler* f) {
  return readValue(VLT_CEdgeModifierPlugin::dwgInFields(f), f, m_value);
}
Acad::ErrorStatus TestEdgePlugin::dxfOutFields(AcDbDxfFiler* f) const {
  return writeValue(VLT_CEdgeModifierPlugin::dxfOutFields(f), f, m_value);
}
Acad::ErrorStatus TestEdgePlugin::dxfInFields(AcDbDxfFiler* f) {
  return readValue(VLT_CEdgeModifierPlugin::dxfInFields(f), f, m_value);
}

std::unique_ptr<VLT_CEdgeModifierPlugin> CloningEdgePlugin::createClone() const {
  ++clones;
  return std::make_unique<CloningEdgePlugin>(m_value);
}

void registerTestPlugins() {
  TestSlabPlugin::rxInit();
  CloningSlabPlugin::rxInit();
  TestEdgePlugin::rxInit();
  CloningEdgePlugin::rxInit();
  // Must follow the rxInit calls: it links the new classes to their parents, and casts depend on
  // those links.
  acrxBuildClassHierarchy();
}

}  // namespace vlt::slabparts::test
