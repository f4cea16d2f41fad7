// The four view additions: construction, their records after the base part
// (a reserved byte, the bending's factor), the listing and the check.
#include "vltrebar/additions.h"

#include "vltmodulekit/olderdxfformat.h"
#include "filing/dxfrules.h"
#include "additions/additions_record.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "mfc/resources.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/ostream.h"
#include "vltbase/transactionmanager.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/debugcheck.h"
#include "vltrebar/resources.h"
#include "vltrebar/viewobject.h"
#include "vltrebar/viewobject2arx.h"

#include <cfloat>
#include <cmath>

namespace {

using vlt::kit::Item;
// The first version whose bending records hold the factor alone.
constexpr int kSingleFactorVersion = 105;

// Loads a resource string, with the German wording as the fallback. The result is returned by
// value, so it stays valid after the local buffer is gone.
CString text(int id, const wchar_t* fallback) {
  CString out;
  return vlt_loadResString(out, id, fallback);
}

// The listing's last lines: the style of the addition's view (with the view
// extension, when the view opens), the insertion point and the layer.
void listTail(const VLT_CAdditions& self) {
  // The style line needs both the view extension and an open view; when either is missing it is
  // left out and the listing goes on with the insertion point.
  if (VLT_CViewObject2ARX* app = VLT_CViewObject::getProtExt()) {
    if (const VLT_CViewObject* view = self.getViewObj())
      vltBeep << text(10728, L"Stabstahlstil") << L" : " << app->getRcStyleName(view->getRcStyleId()) << endl;
  }
  vltBeep << text(515, L"Einf\u00fcgepunkt") << L" : " << self.getPtInsert() << endl;
  ACHAR* layerName = self.layer();
  vltBeep << text(1041, L"Layer") << L" : " << (layerName != nullptr ? layerName : L"") << endl;
  // layer() returns a buffer that the caller owns, so it is released here, after the line above
  // has streamed it. A null name is listed as empty text and has nothing to release.
  if (layerName != nullptr) acutDelBuffer(layerName);
}

// A connecting element's listing, under its type name.
void listConnecting(const VLT_CAdditions& self, int typeId, const wchar_t* typeName) {
  self.assertReadEnabled();
  CString label;
  {
    // The module's resources are current just for loading the label; the block ends the override
    // before the texts below are loaded and listed.
    vlt::mfc::ResourceOverride resources(vlt::rebar::moduleInstance());
    if (!label.LoadString(40178)) label = L"Verbindungselement";
  }
  vltBeep << label << L": " << text(5289, L"Typ") << L" " << text(typeId, typeName) << endl;
  listTail(self);
}

// The outline's DXF part, its failure told.
Acad::ErrorStatus outlinePartDxf(AcDbPolyline& outline, AcDbDxfFiler& filer) {
  // The call is qualified on purpose: a virtual call would reach the addition's own dxfInFields,
  // which comes back to this function and would recurse without end.
  const Acad::ErrorStatus es = outline.AcDbPolyline::dxfInFields(&filer);
  VLT_ASSERT_STATUS(es);
  return es;
}

// Equal means within 2.22e-10 absolutely, or within 2.22e-12 of the size of a. The two limits meet
// at 100; at a = 1000 the relative one allows 2.22e-9. For a = 0 just the absolute limit counts.
// The relative part is what makes the comparison usable for a value as large as FLT_MAX, and it is
// measured from the first argument.
bool equalDoubles(double a, double b) {
  constexpr double kEps = 2.220446e-10;
  const double diff = std::fabs(a - b);
  return diff <= kEps || (a != 0.0 && diff <= std::fabs(a) * kEps * 0.01);
}

}  // namespace

// The closing kTrue switches the leader line on, as for the thread and the nut below; the bending
// passes kFalse.
VLT_CRcCoupling::VLT_CRcCoupling(const AcDbObjectId& viewObjId, short vertex, const AcGePoint3d& ptInsert,
                                 double angle, const CString& text, const CString& material)
    : VLT_CAdditions(viewObjId, vertex, ptInsert, angle, text, material, Adesk::kTrue) {}

VLT_CRcThread::VLT_CRcThread(const AcDbObjectId& viewObjId, short vertex, const AcGePoint3d& ptInsert,
                             double angle, const CString& text, const CString& material)
    : VLT_CAdditions(viewObjId, vertex, ptInsert, angle, text, material, Adesk::kTrue) {}

VLT_CRcNut::VLT_CRcNut(const AcDbObjectId& viewObjId, short vertex, const AcGePoint3d& ptInsert, double angle,
                       const CString& text, const CString& material)
    : VLT_CAdditions(viewObjId, vertex, ptInsert, angle, text, material, Adesk::kTrue) {}

VLT_CRcBending::VLT_CRcBending(const AcDbObjectId& viewObjId, short vertex, const AcGePoint3d& ptInsert,
                               double angle, double factor)
    : VLT_CAdditions(viewObjId, vertex, ptInsert, angle, L"", L"", Adesk::kFalse), m_Factor(factor) {
  // Two vertices give the symbol its plane and normal.
  for (unsigned int i = 0; i < 2; ++i) {
    // The index equals the number of vertices already present, 0 and then 1, so each call appends.
    // Both vertices lie at the origin and the outline has no length; the visible symbol is
    // computed from the bar's geometry when it is drawn.
    VLT_ASSERT_STATUS(addVertexAt(i, AcGePoint2d(0.0, 0.0), 0.0, -1.0, -1.0));
  }
}

// The records: the additions' first part, then (a bending's factor) the
// reserved byte and the end marker.

void VLT_CRcCoupling::describe(vlt::kit::Record<VLT_CRcCoupling>& r) {
  // describeBase has to come first: it sets the subclass, the version and the reading rules and
  // then adds the common items up to the base end marker. The calls that follow append in file
  // order, so their sequence is the record's layout and not a matter of style. The same holds for
  // the three descriptions below.
  describeBase(r, L"VLT_CRcCoupling");
  r.field(L"reserved", &VLT_CRcCoupling::m_ReservedByte, Item::BinaryChunk, 310);
  // This is the second marker of the record; describeBase has already placed one with the same
  // value after the scale pair.
  r.word(L"end marker", {static_cast<std::uint32_t>(VLT_CAdditions::kEndMarker), Item::Int32});
}
void VLT_CRcThread::describe(vlt::kit::Record<VLT_CRcThread>& r) {
  describeBase(r, L"VLT_CRcThread");
  r.field(L"reserved", &VLT_CRcThread::m_ReservedByte, Item::BinaryChunk, 310);
  r.word(L"end marker", {static_cast<std::uint32_t>(VLT_CAdditions::kEndMarker), Item::Int32});
}
void VLT_CRcNut::describe(vlt::kit::Record<VLT_CRcNut>& r) {
  describeBase(r, L"VLT_CRcNut");
  r.field(L"reserved", &VLT_CRcNut::m_ReservedByte, Item::BinaryChunk, 310);
  r.word(L"end marker", {static_cast<std::uint32_t>(VLT_CAdditions::kEndMarker), Item::Int32});
}
// Records before 105 carry a second value after the factor, no longer used.
void VLT_CRcBending::describe(vlt::kit::Record<VLT_CRcBending>& r) {
  describeBase(r, L"VLT_CRcBending");
  r.field(L"factor", &VLT_CRcBending::m_Factor, Item::Double, 40);
  // A record of version 104 holds two doubles after the base part, one of version 105 a single
  // one. Both carry group 40 in DXF, so this entry must stay directly behind the factor; otherwise
  // an old record's second value would be taken for the reserved chunk.
  r.dropped(L"old value", Item::Double, {40, Item::Double}, kSingleFactorVersion);
  r.field(L"reserved", &VLT_CRcBending::m_ReservedByte, Item::BinaryChunk, 310);
  r.word(L"end marker", {static_cast<std::uint32_t>(VLT_CAdditions::kEndMarker), Item::Int32});
}

// The kit takes the fields from describe, and the lambda supplies the outline's part. It calls
// AcDbPolyline directly because the common addition items are already in the description; going
// through the additions' own filing functions would write them twice. The other filing overrides
// below are built the same way.
Acad::ErrorStatus VLT_CRcCoupling::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writeDwgFields(*this, filer, [&] { return AcDbPolyline::dwgOutFields(filer); });
}
Acad::ErrorStatus VLT_CRcCoupling::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readDwgFields(*this, filer, [&] { return AcDbPolyline::dwgInFields(filer); });
}
Acad::ErrorStatus VLT_CRcCoupling::dxfOutFields(AcDbDxfFiler* filer) const {
  // When the older format takes the object's bare data only, this ends with eOk and writes no
  // fields. The null test protects the dereference; a null filer goes on to writeDxfFields.
  if (filer != nullptr && vlt::kit::objectOnlyInOlderDxf(*this, *filer, vlt::rebar::kLastObjectOnlyDxf)) return Acad::eOk;
  return vlt::kit::writeDxfFields(*this, filer, [&] { return AcDbPolyline::dxfOutFields(filer); });
}
Acad::ErrorStatus VLT_CRcCoupling::dxfInFields(AcDbDxfFiler* filer) {
  // The outline is read through outlinePartDxf, so a failure in the polyline's part is reported
  // before its status goes to the kit.
  return vlt::kit::readDxfFields(*this, filer, [&] { return outlinePartDxf(*this, *filer); });
}

Acad::ErrorStatus VLT_CRcThread::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writeDwgFields(*this, filer, [&] { return AcDbPolyline::dwgOutFields(filer); });
}
Acad::ErrorStatus VLT_CRcThread::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readDwgFields(*this, filer, [&] { return AcDbPolyline::dwgInFields(filer); });
}
Acad::ErrorStatus VLT_CRcThread::dxfOutFields(AcDbDxfFiler* filer) const {
  if (filer != nullptr && vlt::kit::objectOnlyInOlderDxf(*this, *filer, vlt::rebar::kLastObjectOnlyDxf)) return Acad::eOk;
  return vlt::kit::writeDxfFields(*this, filer, [&] { return AcDbPolyline::dxfOutFields(filer); });
}
Acad::ErrorStatus VLT_CRcThread::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] { return outlinePartDxf(*this, *filer); });
}

Acad::ErrorStatus VLT_CRcNut::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writeDwgFields(*this, filer, [&] { return AcDbPolyline::dwgOutFields(filer); });
}
Acad::ErrorStatus VLT_CRcNut::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readDwgFields(*this, filer, [&] { return AcDbPolyline::dwgInFields(filer); });
}
Acad::ErrorStatus VLT_CRcNut::dxfOutFields(AcDbDxfFiler* filer) const {
  if (filer != nullptr && vlt::kit::objectOnlyInOlderDxf(*this, *filer, vlt::rebar::kLastObjectOnlyDxf)) return Acad::eOk;
  return vlt::kit::writeDxfFields(*this, filer, [&] { return AcDbPolyline::dxfOutFields(filer); });
}
Acad::ErrorStatus VLT_CRcNut::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] { return outlinePartDxf(*this, *filer); });
}

Acad::ErrorStatus VLT_CRcBending::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writeDwgFields(*this, filer, [&] { return AcDbPolyline::dwgOutFields(filer); });
}
Acad::ErrorStatus VLT_CRcBending::dwgInFields(AcDbDwgFiler* filer) {
  // The factor and the dropped second value need no code here: the version stored in the record
  // decides through describe which of them are read.
  return vlt::kit::readDwgFields(*this, filer, [&] { return AcDbPolyline::dwgInFields(filer); });
}
Acad::ErrorStatus VLT_CRcBending::dxfOutFields(AcDbDxfFiler* filer) const {
  if (filer != nullptr && vlt::kit::objectOnlyInOlderDxf(*this, *filer, vlt::rebar::kLastObjectOnlyDxf)) return Acad::eOk;
  return vlt::kit::writeDxfFields(*this, filer, [&] { return AcDbPolyline::dxfOutFields(filer); });
}
Acad::ErrorStatus VLT_CRcBending::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] { return outlinePartDxf(*this, *filer); });
}

// Auditing goes to the base (and from there to the editor application).

Acad::ErrorStatus VLT_CRcCoupling::audit(AcDbAuditInfo* info) { return VLT_CAdditions::audit(info); }
// The explicit override adds nothing of its own; the base decides by its extension whether there
// is anything to audit.
Acad::ErrorStatus VLT_CRcThread::audit(AcDbAuditInfo* info) { return VLT_CAdditions::audit(info); }
Acad::ErrorStatus VLT_CRcNut::audit(AcDbAuditInfo* info) { return VLT_CAdditions::audit(info); }

// Listings.

void VLT_CRcCoupling::subList() const {
  // The type name is the fallback for its resource number, so the listing still names the part
  // when the string cannot be loaded. Thread and nut differ in these two arguments alone.
  vlt::kit::shieldedVoid([&] { listConnecting(*this, 10588, L"Muffe"); });
}
void VLT_CRcThread::subList() const {
  vlt::kit::shieldedVoid([&] { listConnecting(*this, 10587, L"Gewinde"); });
}
void VLT_CRcNut::subList() const {
  vlt::kit::shieldedVoid([&] { listConnecting(*this, 10586, L"Ankermutter"); });
}
void VLT_CRcBending::subList() const {
  vlt::kit::shieldedVoid([&] {
    assertReadEnabled();
    CString factor;
    // One decimal place is shown, so a factor of 4 is listed as 4.0 and 2.25 loses its last digit;
    // the label in the drawing uses %g and keeps it.
    factor.Format(L"%.1f", m_Factor);
    vltBeep << text(10440, L"Biegerollendurchmesser [ds]") << L" " << factor << endl;
    listTail(*this);
  });
}

// Checks.

void VLT_CRcCoupling::check() const { VLT_CAdditions::check(); }
void VLT_CRcThread::check() const { VLT_CAdditions::check(); }
void VLT_CRcNut::check() const { VLT_CAdditions::check(); }

// Checks what is special to a bending, then the common part. A mark has no text or material and no
// leader line, just as its constructor sets them up.
void VLT_CRcBending::check() const {
  {
    // The flag is static and so shared by all bendings. When the scope declines to run, the
    // function returns at once and the base check is skipped as well.
    static bool running = false;
    vlt::rebar::CheckScope scope(running);
    if (!scope.run()) return;
    const bool factorSet = m_Factor > 0.0 && m_Factor < FLT_MAX;
    // A factor is either a positive finite number below FLT_MAX or exactly the unset value
    // -FLT_MAX, within the tolerance of equalDoubles. So 4.0 passes, while 0, -1 and a NaN are
    // reported.
    VLT_ASSERT(factorSet || equalDoubles(m_Factor, -FLT_MAX));
    VLT_ASSERT(m_Text.IsEmpty());
    VLT_ASSERT(m_Material.IsEmpty());
    VLT_ASSERT(m_ShowLine == FALSE);
  }
  // The base check stands outside the block, so this function's scope has already ended when it
  // starts.
  VLT_CAdditions::check();
}
