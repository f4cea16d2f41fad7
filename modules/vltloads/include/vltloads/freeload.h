#pragma once
// VLT_CFreeLoad: the abstract base of the free loads, loads of the analysis
// model that are drawing entities of their own. A load is free (placed
// anywhere) or bound to a structural element (its owner), whose list of
// loads the editor application keeps in step through the link hooks when
// the load is erased or unerased. The base holds and files what all free
// loads share and offers drawing helpers to the kinds.
#include "acad/resbuf.h"
#include "db/dbentity.h"
#include "db/dbidar.h"
#include "ge/matrix3d.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"
#include "vltbase/binarychunk.h"
#include "vltgeometry/entity.h"
#include "vltloads/loadpnt.h"
#include "vltloads/plbase.h"

#include <vector>
#include "vltmodulekit/filers.h"

class AcDbIdMapping;
class AcGiCommonDraw;
class AcGiWorldDraw;

class VLT_CFreeLoad : public VLT_CPLLoadBase, public VLT_CEntity<AcDbEntity> {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CFreeLoad);

  static constexpr Adesk::Int32 kCurrentVersion = 8;
  static constexpr Adesk::Int32 kEndMarker = 30071996;
  // The application name of the version notices of the loads module.
  static constexpr const wchar_t* kAppName = L"VeltPLUS.ARX";

  ~VLT_CFreeLoad() override = 0;

  // --- the load-base table --------------------------------------------
  void check() const override = 0;
  void acdb_assertReadEnabled() const override;
  void acdb_assertWriteEnabled() override;
  // Copies the shared properties of another free load (not the database
  // element, not the reserved chunk); nothing during undo or redo.
  void copyPropertiesFrom(const VLT_CPLLoadBase* other) override;
  virtual void info() const = 0;
  // The host's deep clone, then, for clones that are free loads in the
  // registered class tree, the property copy and the owner.
  virtual Acad::ErrorStatus deepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                      int isPrimary, AcDbEntity* unused) const;
  // Draws nothing.
  virtual void commonDraw(AcGiCommonDraw* draw);
  virtual int getIsUdl() const = 0;
  virtual std::vector<VLT_CLoadPnt> getLoadPntVec() const = 0;
  virtual void setIsUdl(int isUdl);
  virtual void setLoadPntVec(const std::vector<VLT_CLoadPnt>& points) = 0;
  virtual CString getLayerNamePrefix() const = 0;
  virtual LoadNature getLoadNature() const = 0;

  // --- accessors (setters but setArrowSize make the write check) -------
  long getLoadcase() const { return m_iLoadcase; }
  void setLoadCase(long loadCase);
  long getGroupNb() const { return m_iGroupNb; }
  void setGroupNb(long group);
  long getLoadType() const { return m_iLoadType; }
  void setLoadType(long type);
  CString getStrLayer() const { return m_strLayer; }
  void setstrLayer(const CString& layer);
  // The keyword of the load-type text: the part before " - "; empty for the
  // text "Varies" (string 92) and for a text without " - ".
  CString getLoadTypeText() const;
  // The whole load-type text.
  const CString& getStrLoadType() const { return m_strLoadType; }
  void setstrLoadType(const CString& text);
  const CString& getLoadName() const { return m_strLoadName; }
  void setLoadName(const CString& name);
  double getArrowSize() const { return m_dArrowSize; }
  void setArrowSize(double size);
  long getRefType() const { return m_iRefType; }
  void setRefType(long type);
  int getbSimpleRep() const { return m_bSimpleRep ? 1 : 0; }
  void setbSimpleRep(bool simple);
  double getWidth() const { return m_dWidth; }
  void setWidth(double width);
  int getIsFreeLoad() const { return m_bIsFreeLoad; }
  void setIsFreeLoad(int isFree);
  AcDbObjectId getOwnerId() const { return m_idOwnerEl; }
  void setOwnerElId(AcDbObjectId owner);

  // --- helpers of the kinds --------------------------------------------
  // The load type modulo 10000 is one of 10, 14 to 19, 24 to 26.
  bool loadIsGlobal() const;
  bool showSimpleRep() const;
  // The axis of the load type (x, y or z) times -0.5 * value; other types
  // leave `direction` as it is.
  void calcArrowDirVec(AcGeVector3d& direction, double value) const;
  // Retired: report and leave the arguments unchanged.
  void getOrientationOfGravity(AcGeVector3d& direction, double value) const;
  void getDbKSVecs(AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z) const;
  // The arrow head's vertices with the entity's layer (retired, see vltg_calcVerts).
  double calcVerts(AcGePoint3d (&vertices)[9], const AcGePoint3d& tip, const AcGeVector3d& u,
                   const AcGeVector3d& v, const AcGeVector3d& w, double size) const;
  // The arrow head with the entity's layer name.
  void vltg_arrowHead(const AcGePoint3d& tip, const AcGeVector3d& u, const AcGeVector3d& v,
                      const AcGeVector3d& w, AcGiWorldDraw* draw, double size) const;
  // The dashed lines of projected loads (types 17 to 19): each point to its
  // projection, and the ring of the projections.
  void drawDashedLines(AcGiWorldDraw* draw, const std::vector<AcGePoint3d>& points,
                       const std::vector<AcGePoint3d>& projected) const;
  // The text style "Standard" of the entity's drawing (null when missing).
  AcDbObjectId getTextStyle() const;
  // After a read of an older record: values of the displacement-like load
  // types (30 to 39, 41 to 49, 51 to 56) divided by 1000.
  void onPostReadIn(bool older);
  void onPostReadFixValue(bool older, double& value) const;
  void onPostReadFixPt(bool older, VLT_CLoadPnt& point) const;
  void onPostReadFixPt(bool older, std::vector<VLT_CLoadPnt>& points) const;

  // --- host entity ------------------------------------------------------
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CFreeLoad>& r);

 protected:
  VLT_CFreeLoad();
  Acad::ErrorStatus subOpen(AcDb::OpenMode mode) override;
  Acad::ErrorStatus subClose() override;
  // The host's erase, then the unlink (erase) or link (unerase) of a bound
  // load when both link hooks are set; the host's failure is answered.
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                 Adesk::Boolean isPrimary) const override;
  // True while the host is in UNDO or REDO: setters change nothing then.
  static bool undoRedoActive();
  // The plain setters: nothing during UNDO or REDO, else the write check
  // and the field set.
  template <typename Field, typename Value>
  void setChecked(Field& field, const Value& value) {
    if (undoRedoActive()) return;
    assertWriteEnabled();
    field = static_cast<Field>(value);
  }
  // The load type and reference type for kinds whose records hold them
  // again (read in place, without the setters' checks).
  Adesk::Int32& loadTypeField() { return m_iLoadType; }
  Adesk::Int32& refTypeField() { return m_iRefType; }

 private:
  VLT_CBinaryChunk<Adesk::UInt8> m_binChunk;
  Adesk::Int32 m_iLoadcase = 1;
  Adesk::Int32 m_iGroupNb = 0;
  Adesk::Int32 m_iLoadType = 10;
  CString m_strLayer;
  CString m_strLoadType;
  CString m_strLoadName;
  double m_dArrowSize = 0.0;
  Adesk::Int32 m_iRefType = -999;
  bool m_bSimpleRep = false;
  double m_dWidth = 0.0;
  Adesk::Int32 m_bIsFreeLoad = 1;
  AcDbObjectId m_idOwnerEl;
};

// The arrow head at `tip` along u with the side vectors v and w, on the
// layer `layer`: while the vertex computation is retired it reports that
// and draws nothing.
void vltg_arrowHead(const AcGePoint3d& tip, const AcGeVector3d& u, const AcGeVector3d& v, const AcGeVector3d& w,
                    AcGiWorldDraw* draw, const CString& layer, double size);
// Retired: reports "DEACTIVATED", computes no vertex and answers 1.0.
double vltg_calcVerts(AcGePoint3d (&vertices)[9], const AcGePoint3d& tip, const AcGeVector3d& u,
                      const AcGeVector3d& v, const AcGeVector3d& w, const CString& layer, double size);
