#pragma once
// The hatch along a curve: a row of symbols the editor application places
// along a curve. The reactor keeps every placement parameter and the ids of
// the placed symbols, lives in the drawing's dictionary "VELT_HATCHCURVE"
// and is attached to its curve as a persistent reactor; it hands the
// curve's changes and erasure to the editor application through the
// right-click protocol extension attached to its class.
#include "core/acarray.h"
#include "db/dbid.h"
#include "db/dbmain.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"
#include "vltmodulekit/filers.h"

namespace vlt::kit {
template <class T>
class Record;
}
class AcDbDatabase;
class AcDbEntity;

class VELThatchCurveReactor : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(VELThatchCurveReactor);

  static constexpr Adesk::UInt16 kCurrentVersion = 3;

  VELThatchCurveReactor();
  ~VELThatchCurveReactor() override;

  // Getters need read access, setters write access (eOk, the value
  // unchecked).
  AcDbSoftPointerId curveId() const;
  Acad::ErrorStatus setCurveId(const AcDbSoftPointerId& id);
  AcDbSoftPointerId blkRecId() const;
  Acad::ErrorStatus setBlkRecId(const AcDbSoftPointerId& id);
  long iAnzSymb() const;
  Acad::ErrorStatus setIAnzSymb(long count);
  short hatchType() const;
  Acad::ErrorStatus setHatchType(short value);
  short flag() const;
  Acad::ErrorStatus setFlag(short value);
  short boDirNormal() const;
  Acad::ErrorStatus setBoDirNormal(short value);
  int boFromStartCurve() const;
  Acad::ErrorStatus setBoFromStartCurve(int value);
  double dInsDist() const;
  Acad::ErrorStatus setDInsDist(double value);
  double dScalefact() const;
  Acad::ErrorStatus setDScalefact(double value);
  double dStartWidth() const;
  Acad::ErrorStatus setDStartWidth(double value);
  double dEndWidth() const;
  Acad::ErrorStatus setDEndWidth(double value);
  short insFlag() const;
  Acad::ErrorStatus setInsFlag(short value);
  double startParam() const;
  Acad::ErrorStatus setStartParam(double value);
  double endParam() const;
  Acad::ErrorStatus setEndParam(double value);
  AcGeVector3d offvec() const;
  Acad::ErrorStatus setOffvec(const AcGeVector3d& value);
  double dAng() const;
  Acad::ErrorStatus setDAng(double value);
  short boFixAnz() const;
  Acad::ErrorStatus setBoFixAnz(short value);
  short boFixDist() const;
  Acad::ErrorStatus setBoFixDist(short value);
  short boNumbering() const;
  Acad::ErrorStatus setBoNumbering(short value);
  const CString& strNumberingPraefix() const;
  Acad::ErrorStatus setStrNumberingPraefix(const CString& value);
  const CString& strNumberingPosition() const;
  Acad::ErrorStatus setStrNumberingPosition(const CString& value);
  // Copies the ids into `ids` (which is emptied first).
  Acad::ErrorStatus symbIds(AcArray<AcDbObjectId>& ids) const;
  // Sets the ids and their count.
  Acad::ErrorStatus setSymbIds(const AcArray<AcDbObjectId>& ids);

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VELThatchCurveReactor>& record);

  // The curve's notices, handed to the editor application.
  void erased(const AcDbObject* object, Adesk::Boolean erasing = true) override;
  void modifiedGraphics(const AcDbEntity* entity) override;

 private:
  struct Reference;
  struct Symbols;
  AcDbSoftPointerId m_curveId;
  short m_hatchType = 0;
  short m_flag = 0;
  short m_boDirNormal = 1;
  AcDbSoftPointerId m_blkRecId;
  int m_boFromStartCurve = 1;
  double m_dInsDist = 0.0;
  double m_dScalefact = 1.0;
  double m_dStartWidth = 0.0;
  double m_dEndWidth = 0.0;
  short m_insFlag = 0;
  AcGeVector3d m_offvec{0.0, 0.0, 0.0};
  double m_startParam = 0.0;
  double m_endParam = 0.0;
  long m_iAnzSymb = 0;
  AcArray<AcDbObjectId> m_symbIds = AcArray<AcDbObjectId>(0, 8);
  unsigned char m_reserved = 0;  // filed as a chunk of one byte, not interpreted
  double m_dAng = 0.0;
  short m_boFixAnz = 0;
  short m_boFixDist = 1;
  short m_boNumbering = 0;
  CString m_strNumberingPraefix;
  CString m_strNumberingPosition{L"1"};
};

// The id of the drawing's "VELT_HATCHCURVE" dictionary, made when missing;
// null when the named-object dictionary does not open.
AcDbObjectId vlt_getHatchCurveDict(AcDbDatabase* database);
// 1 when the object of `id` belongs to a hatch along a curve: a curve with
// such a reactor whose symbol definition is set, or (with searchHatches) a
// hatch that a reactor of its drawing names; `reactorId` then names the
// reactor (it is left as it is otherwise).
int isHatchCurve(const AcDbObjectId& id, AcDbObjectId& reactorId, bool searchHatches);
