// The variable-length table's editing, cloning, extents and listing: the
// editor application's extension answers; without it the table keeps its
// state.
#include "vltrebar/bmstvar.h"

#include "db/dbextents.h"
#include "vltbase/doclock.h"
#include "vltbase/drawqueries.h"
#include "vltbase/gripappdata.h"
#include "vltbase/ostream.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmview.h"
#include "vltrebar/resources.h"
#include "vltrebar/viewobject.h"

// One pointer shared by all tables, tested on every use because it may be null. The answer without
// it differs by method: audit, decomposeForSave and the grip methods report eOk and do nothing,
// while subErase and subTransformBy refuse with an error status. Cloning and listing ask
// VLT_CViewObject::getProtExt() instead, and the extents need neither.
VLT_CRcBMStVar2ARX* VLT_CRcBMStVar::ms_pProtExt = nullptr;

namespace {
using vlt::kit::kCaughtException;

CString editingText(int id, const wchar_t* fallback) {
  CString out;
  return vlt_loadResString(out, id, fallback);
}
}  // namespace

Acad::ErrorStatus VLT_CRcBMStVar::audit(AcDbAuditInfo* info) {
  return vlt::kit::shielded(kCaughtException,
                            [&] { return ms_pProtExt != nullptr ? ms_pProtExt->audit(this, info) : Acad::eOk; });
}

// Without the extension the three output arguments stay as the caller passed them and the status
// is eOk, so the caller sees no replacement.
Acad::ErrorStatus VLT_CRcBMStVar::decomposeForSave(AcDb::AcDbDwgVersion version, AcDbObject*& replaceObj,
                                                   AcDbObjectId& replaceId, Adesk::Boolean& exchangeXData) {
  return vlt::kit::shielded(kCaughtException, [&] {
    if (ms_pProtExt == nullptr) return Acad::eOk;
    return ms_pProtExt->decomposeForSave(this, version, replaceObj, replaceId, exchangeXData);
  });
}

// Erasing and unerasing both pass here, told apart by the flag. Without the extension both are
// refused, so a table is not lost while nothing can carry out the extension's part of the erase.
Acad::ErrorStatus VLT_CRcBMStVar::subErase(Adesk::Boolean erasing) {
  return vlt::kit::shielded(kCaughtException, [&] {
    return ms_pProtExt != nullptr ? ms_pProtExt->erase(this, erasing) : Acad::eCannotBeErasedByCaller;
  });
}

Acad::ErrorStatus VLT_CRcBMStVar::subTransformBy(const AcGeMatrix3d& xform) {
  return vlt::kit::shielded(kCaughtException, [&] {
    return ms_pProtExt != nullptr ? ms_pProtExt->transformBy(this, xform) : Acad::eNotApplicable;
  });
}

// This older form adds nothing to its arrays; the table's grips come from the AcDbGripData form
// below.
Acad::ErrorStatus VLT_CRcBMStVar::subGetGripPoints(AcGePoint3dArray&, AcDbIntArray&, AcDbIntArray&) const {
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CRcBMStVar::subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize,
                                                   const int gripSize, const AcGeVector3d& curViewDir,
                                                   const int bitflags) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    if (ms_pProtExt == nullptr) return Acad::eOk;
    // The extension takes a writable table even for this query, hence the const_cast in a const
    // method.
    return ms_pProtExt->getGripPoints(const_cast<VLT_CRcBMStVar*>(this), grips, curViewUnitSize, gripSize,
                                      curViewDir, bitflags);
  });
}

Acad::ErrorStatus VLT_CRcBMStVar::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                      const int bitflags) {
  return vlt::kit::shielded(kCaughtException, [&] {
    // A zero offset changes nothing on an existing table and ends here. A table that isNewObject()
    // reports as new still goes to the extension, even with a zero offset.
    if (!isNewObject() && offset.isZeroLength()) return Acad::eOk;
    if (ms_pProtExt == nullptr) return Acad::eOk;
    AcDbIntArray indices;
    // The grips' application data holds their indices; the extension is given plain integers.
    vltCopyAppData2IntArray(gripAppData, indices);
    return ms_pProtExt->moveGripPointsAt(this, indices, offset, bitflags);
  });
}

Acad::ErrorStatus VLT_CRcBMStVar::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    AcDbGripDataPtrArray grips;
    // The stretch points are the grip points, so both lists keep one order. The view size, grip
    // size and direction are passed as zeros, since there is no view to take them from here.
    const Acad::ErrorStatus es = subGetGripPoints(grips, 0.0, 0, AcGeVector3d(0, 0, 0), 0);
    vltCopyGripData2PtArray(grips, stretchPoints);
    // The grip data belongs to this method and is freed only after its points are copied. The loop
    // also runs when the query failed, so grips added before the failure are freed too, and the
    // status is returned last.
    for (AcDbGripData* grip : grips) delete grip;
    return es;
  });
}

Acad::ErrorStatus VLT_CRcBMStVar::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return vlt::kit::shielded(kCaughtException, [&] {
    // Takes the opposite way to subGetStretchPoints: the integer indices are packed as application
    // data, and subMoveGripPointsAt unpacks them again. Stretch moves thus share the grip moves'
    // rules, the early return on a zero offset included.
    VLT_CGripAppDataHull hull;
    vltCopyIntArray2AppData(indices, hull);
    return subMoveGripPointsAt(hull.getGripAddData(), offset, 0);
  });
}

Acad::ErrorStatus VLT_CRcBMStVar::subGetGeomExtents(AcDbExtents& extents) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    assertReadEnabled();
    // A named local, so that the lock lasts until the extents are worked out.
    VLT_CSimpleDocLockDBX lock;
    return vlt_getGeomExtents(this, extents);
  });
}

Acad::ErrorStatus VLT_CRcBMStVar::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                               Adesk::Boolean isPrimary) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    // Without the view object's extension no copy is made, yet the status is eOk. A caller has to
    // look at the clone for null and not at the status alone.
    if (VLT_CViewObject::getProtExt() != nullptr) return AcDbEntity::subDeepClone(owner, clone, idMap, isPrimary);
    assertReadEnabled();
    clone = nullptr;
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CRcBMStVar::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                 Adesk::Boolean isPrimary) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    // The same rule as for subDeepClone, kept apart because the base class call differs: a table
    // written to another drawing is left out without an error when the extension is absent.
    if (VLT_CViewObject::getProtExt() != nullptr) return AcDbEntity::subWblockClone(owner, clone, idMap, isPrimary);
    assertReadEnabled();
    clone = nullptr;
    return Acad::eOk;
  });
}

void VLT_CRcBMStVar::subList() const {
  vlt::kit::shieldedVoid([&] {
    assertReadEnabled();
    // The bar mark may be missing; each value taken from it below then has a substitute, an empty
    // text or 0.0, so the listing still runs to its end.
    const VLT_CBarMark* mark = getBarMark();
    vltBeep << L"\n\t" << editingText(10739, L"STVAR") << L"-" << editingText(10643, L"Verlegung") << L" "
            << editingText(1224, L"Position") << L" " << (mark != nullptr ? mark->getLabel() : CString()) << endl;
    vltBeep << L"\t" << editingText(10699, L"Gesamte St\u00fcckzahl") << L" : " << getNumBars() << endl;
    vltBeep << L"\t" << editingText(10659, L"Biegeform") << L" : "
            << (mark != nullptr ? mark->getShapeAsStr() : CString()) << L"\n\t" << editingText(2083, L"Durchmesser")
            << L" : ";
    vlt_setStreamFormat(vltBeep, L"%.1f") << (mark != nullptr ? mark->getDiameter() : 0.0) << L" mm " << endl;
    long adds = 0;
    for (const VLT_CStVarNum& row : m_Rows) adds += row.getNumAdds();
    vltBeep << L"\t" << editingText(10707, L"Mittlere L\u00e4nge") << L" : ";
    // The rows' additional bars are summed first and then multiplied once; -1 asks for the
    // multiplier over all layings. Rows with 2 and 3 additional bars and a multiplier of 4 list
    // 20.
    vlt_setStreamFormat(vltBeep, L"%.2f") << calcMidLen(nullptr) << L"\n\t" << editingText(40180, L"Zusatzeisen")
                                          << L" : " << adds * getWdMulti(-1) << endl;
    // The style's name can only be had from the extension, so this line is left out without it. A
    // missing main view asks for the name of the null id.
    if (VLT_CViewObject2ARX* app = VLT_CViewObject::getProtExt()) {
      const VLT_CRcBMView* main = mark != nullptr ? mark->getBMOrig() : nullptr;
      vltBeep << L"\t" << editingText(10728, L"Stabstahlstil") << L" : "
              << app->getRcStyleName(main != nullptr ? main->getRcStyleId() : AcDbObjectId::kNull) << endl;
    }
    vltBeep << L"\t" << editingText(515, L"Einf\u00fcgepunkt") << L" : " << m_PtInsert << endl;
    ACHAR* layerName = layer();
    vltBeep << L"\t" << editingText(1041, L"Layer") << L" : " << (layerName != nullptr ? layerName : L"") << endl;
    // layer() hands over a buffer the caller must free; it is released only after it has been
    // printed.
    if (layerName != nullptr) acutDelBuffer(layerName);
  });
}
