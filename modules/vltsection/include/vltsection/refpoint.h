/*
 * Declares a point entity whose work is split between the object and an optional application
 * extension. The entity holds the state: its position, a right and a height reference, each a
 * point number with an add-reference info, and a case number. getCkCaseByClassMember leads from
 * the members to a case number, and iniPointRef99ByCkCase from a case and texts to the members.
 * The extension is reached through one static pointer that serves every point of the class. Public
 * setters for grip index, grip offset and highlight flag let it leave state in the point between
 * calls.
 */
#pragma once
// VLT_CKcsecPointRef99 ("VLT_CKcsecPointRef99", DXF
// "VLT_CK_CSEC_POINT_REFERENCE"): the reference point of a cross section: a
// marked point with the references to section vertices that define it (kept,
// not computed here), its point mode, inclination, reference case and the
// main frame it belongs to. Grips, grip moves, deep cloning and the
// highlight are the editor application's; without it the point has no
// grips and is not copied.
#include "ge/point3d.h"
#include "gi/gidraw.h"
#include "ge/vector3d.h"
#include "vltbase/entity.h"
#include "vltsection/elementpart.h"
#include "vltmodulekit/filers.h"
#include "vltsection/protext.h"
#include "vltsection/refvalues.h"

namespace vlt::kit {
template <class T>
class Record;
}

class AcDbGripData;
// The extension's operations take pointers to the point, and the point names the extension in its
// slot, so one of the two has to be declared ahead.
class VLT_CKcsecPointRef99;

// The editor application's part of the reference point.
class VLT_CKcsecPointRef99_2ARX : public VLT_CKclassProtExt {
 public:
  virtual Acad::ErrorStatus getGripPoints(const VLT_CKcsecPointRef99* point, AcDbGripDataPtrArray& grips,
                                          double curViewUnitSize, int gripSize, const AcGeVector3d& curViewDir,
                                          int bitflags) = 0;
  // gripAppData carries the app data pointers of the grips being moved, as getGripPoints put them
  // into the grip data, so both methods must agree on what such a pointer means. The point is
  // writable here, while getGripPoints sees it const.
  virtual Acad::ErrorStatus moveGripPointsAt(VLT_CKcsecPointRef99* point, const AcDbVoidPtrArray& gripAppData,
                                             const AcGeVector3d& offset, int bitflags) = 0;
  // Belongs to the host's grip status kGripsToBeDeleted, the moment to release app data that was
  // attached to the grips.
  virtual void onGripsToBeDeleted(VLT_CKcsecPointRef99* point) = 0;
  // The copy comes back through the reference to the pointer `clone`. Whoever creates it also has
  // to enter the pair of ids in idMap, because the host translates references between cloned
  // objects from that map.
  virtual Acad::ErrorStatus deepClone(const VLT_CKcsecPointRef99* point, AcDbObject* owner, AcDbObject*& clone,
                                      AcDbIdMapping& idMap, Adesk::Boolean isPrimary) = 0;
  virtual void drawHighlight(const VLT_CKcsecPointRef99* point, AcGiViewportDraw* vd) = 0;
};

// With two base classes, an ElementBase pointer to a point may hold another address than its
// AcDbEntity pointer. Convert between them with C++ casts, not by way of void*.
class VLT_CKcsecPointRef99 : public VLT_CEntity<AcDbEntity>, public vlt::elem::ElementBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CKcsecPointRef99);
  static constexpr int kVersion = 110;

  VLT_CKcsecPointRef99();
  ~VLT_CKcsecPointRef99() override;
  // Copying by value is ruled out at compile time, so a clone has to be a new object that is then
  // filled.
  VLT_CKcsecPointRef99(const VLT_CKcsecPointRef99&) = delete;
  VLT_CKcsecPointRef99& operator=(const VLT_CKcsecPointRef99&) = delete;

  int getCkCase() const { return m_ckCase; }
  void setCkCase(int ckCase);
  // Hands out the member itself: a change made through the reference passes no setter, so the
  // caller must already have the object open for write. The Const form is for readers. The right
  // and height references and their infos follow the same pattern.
  VLT_CKcsecPointNumber& getPointNumberObject() { return m_pointNumber; }
  const VLT_CKcsecPointNumber& getPointNumberObjectConst() const { return m_pointNumber; }
  void setPointNumber(const VLT_CKcsecPointNumber& number);
  AcGePoint3d getPoint() const { return m_point; }
  void setPoint(const AcGePoint3d& point);
  VLTCK_CSEC_POINT_MODUS getPointModus() const { return m_pointModus; }
  void setPointModus(VLTCK_CSEC_POINT_MODUS modus);
  CString getPointModusAsCString() const;
  void setPointModusFromCString(const CString& text);
  VLTCK_CSEC_INC_MODUS getInclinationModus() const { return m_incModus; }
  void setInclinationModus(VLTCK_CSEC_INC_MODUS modus);
  CString getInclinationModusAsCString() const { return vlt_ckTextOf(m_incModus); }
  void setInclinationModusFromCString(const CString& text);
  CString getInclinationName() const { return m_incName; }
  void setInclinationName(const CString& name);
  float getInclinationValue() const { return m_incValue; }
  void setInclinationValue(float value);
  // The reference is tied to the point, so copy the number if it must outlast the object.
  const int& getAssCsecNumber() const { return m_assCsecNumber; }
  VLTCK_CSEC_REFPOINT_DISPLAYTYPE getDisplayType() const { return m_displayType; }
  void setDisplayType(VLTCK_CSEC_REFPOINT_DISPLAYTYPE type);

  VLT_CKcsecPointNumber& getRefRightPtNrObj() { return m_refRight; }
  const VLT_CKcsecPointNumber& getRefRightPtNrObjConst() const { return m_refRight; }
  void setReferenceRightPointNumber(const VLT_CKcsecPointNumber& number);
  VLT_CKcsecAddRefInfo& getRefRightAddInfo() { return m_addRight; }
  const VLT_CKcsecAddRefInfo& getRefRightAddInfoConst() const { return m_addRight; }
  void setRefRightAddInfo(const VLT_CKcsecAddRefInfo& info);
  VLT_CKcsecPointNumber& getRefHeightPtNrObj() { return m_refHeight; }
  const VLT_CKcsecPointNumber& getRefHeightPtNrObjConst() const { return m_refHeight; }
  void setReferenceHeightPointNumber(const VLT_CKcsecPointNumber& number);
  VLT_CKcsecAddRefInfo& getRefHeightAddInfo() { return m_addHeight; }
  const VLT_CKcsecAddRefInfo& getRefHeightAddInfoConst() const { return m_addHeight; }
  void setRefHeightAddInfo(const VLT_CKcsecAddRefInfo& info);

  // Shortcuts on the two add-reference infos (getters with the read check).
  CString getAddRefRight() const;
  // These setters and the references from getRefRightAddInfo and getRefHeightAddInfo reach the
  // same two members, so a change by one route shows in the other.
  void setAddRefRight(const CString& text);
  CString getAddRefHeight() const;
  void setAddRefHeight(const CString& text);
  VLTCK_CSEC_REFPOINT_VARIABLETYPE getAddRefTypeHor() const;
  void setAddRefTypeHor(VLTCK_CSEC_REFPOINT_VARIABLETYPE type);
  VLTCK_CSEC_REFPOINT_VARIABLETYPE getAddRefTypeVert() const;
  void setAddRefTypeVert(VLTCK_CSEC_REFPOINT_VARIABLETYPE type);
  VLTCK_CSEC_POINT_RELATION getRelationTypeHor() const;
  void setRelationTypeHor(VLTCK_CSEC_POINT_RELATION relation);
  VLTCK_CSEC_POINT_RELATION getRelationTypeVert() const;
  void setRelationTypeVert(VLTCK_CSEC_POINT_RELATION relation);
  void setBoolStressPointHor(bool on);
  void setBoolStressPointVert(bool on);

  AcDbObjectId getIdMainFrame() const { return m_idMainFrame; }
  void setIdMainFrame(AcDbObjectId id);
  int getGripIndex() const;
  void setGripIndex(int index);
  void setGripOffset(const AcGeVector3d& offset);
  AcGeVector3d gripOffset() const { return m_gripOffset; }
  bool storedFlag() const { return m_stored; }
  void setStoredFlag(bool stored);
  bool highlighted() const { return m_highlight; }
  // Set by the editor application; cleared by the unhighlight.
  void setHighlighted(bool on) { m_highlight = on; }
  void check() const {}

  // The reference cases: the case the members make (not stored), the
  // members from a case and the texts, and their steps.
  int getCkCaseByClassMember() const;
  // Like getCkCaseByClassMember, this and the next method are const and return the number, so a
  // result can be compared with m_ckCase without altering the point.
  int getCkCaseByClassMemberEZPM() const;
  int getCkCaseByClassMemberLinienModus() const;
  // No case is among the arguments, so it has to be in the object before the call. The first five
  // texts are those the two whichCstr steps take, in the same order; the inclination texts and
  // value come on top.
  int iniPointRef99ByCkCase(const CString& rightRef, const CString& heightRef, const CString& lineRef,
                            const CString& rightAddRef, const CString& heightAddRef, const CString& inclination,
                            float inclinationValue);
  // The last three parameters are the results. The type is a plain int, so it needs a cast before
  // it can go into one of the enum members.
  void whichCstrForRightValue(const CString& rightRef, const CString& heightRef, const CString& lineRef,
                              const CString& rightAddRef, const CString& heightAddRef, CString& reference,
                              CString& addRef, int& type);
  void whichCstrForHeightValue(const CString& rightRef, const CString& heightRef, const CString& lineRef,
                               const CString& rightAddRef, const CString& heightAddRef, CString& reference,
                               CString& addRef, int& type);
  VLTCK_CSEC_POINT_RELATION setRelationTypeHorByCkCase();
  VLTCK_CSEC_POINT_RELATION setRelationTypeVertByCkCase();
  bool isRef1EqualRef2() const;
  // A reference text as a point number (the id null): a name, a four-digit
  // internal name, or another text that starts with a digit.
  static VLT_CKcsecPointNumber pointNumberOfReference(const CString& text);

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CKcsecPointRef99>& record);

  VLT_CK_ELEMENT_ACCESS;
  void onPostClone() override;

 protected:
  Adesk::UInt32 subSetAttributes(AcGiDrawableTraits* traits) override;
  // The return value steers the host: on kFalse it goes on to call subViewportDraw for each
  // viewport, on kTrue it does not.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subViewportDraw(AcGiViewportDraw* vd) override;
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType type) override;
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                 Adesk::Boolean isPrimary) const override;
  Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary) const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d& pick,
                                      const AcGePoint3d& last, const AcGeMatrix3d& view, AcGePoint3dArray& points,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // Declaring only the grip-data forms hides the host's point forms from calls by name on this
  // class; virtual calls through AcDbEntity still reach them.
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize, const int gripSize,
                                     const AcGeVector3d& curViewDir, const int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        const int bitflags) override;
  void subGripStatus(const AcDb::GripStat status) override;
  Acad::ErrorStatus subUnhighlight(const AcDbFullSubentPath& subId, const Adesk::Boolean highlightAll) const override;

 private:
  // Being nested, it can reach private members such as m_readVersion, which has no accessor.
  struct Filing;
  // The cross in a circle of the section drawing; false where the point is
  // not drawn there (no main frame, no section system).
  bool drawSymbol(AcGiCommonDraw& draw) const;

  // A new point starts with case -1, single-point modus, no inclination and section number 0.
  int m_ckCase = -1;
  VLT_CKcsecPointNumber m_pointNumber;
  AcGePoint3d m_point;
  VLTCK_CSEC_POINT_MODUS m_pointModus = kVLTCK_singlePointModus;
  VLTCK_CSEC_INC_MODUS m_incModus = kVLTCK_INCnothing;
  CString m_incName;
  // Single precision: 0.1 stored here reads back as about 0.1000000015, so compare it with a
  // tolerance against a double.
  float m_incValue = 0.0f;
  int m_assCsecNumber = 0;
  VLTCK_CSEC_REFPOINT_DISPLAYTYPE m_displayType = kVLTCK_defaultDisplayType;
  VLT_CKcsecPointNumber m_refRight;
  VLT_CKcsecAddRefInfo m_addRight;
  VLT_CKcsecPointNumber m_refHeight;
  VLT_CKcsecAddRefInfo m_addHeight;
  AcDbObjectId m_idMainFrame;
  int m_gripIndex = 0;
  AcGeVector3d m_gripOffset;
  bool m_stored = false;
  // Mutable because subUnhighlight is const in the host's interface and still has to clear the
  // flag.
  mutable bool m_highlight = false;
  // The version the reader found after the layout marker (-1: none).
  int m_readVersion = -1;

  // The macro switches to public for the two statics and ends in private, so a member added below
  // it would be private.
  VLT_CK_PROTEXT_SLOT(VLT_CKcsecPointRef99_2ARX);
};
