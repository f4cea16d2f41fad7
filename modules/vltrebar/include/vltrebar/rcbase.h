#pragma once
// The entity base of bar marks and the legacy reinforcement objects (not
// registered with the host: each derived class names AcDbEntity as its
// parent). It holds the ids of the object's children (laying views of a
// bar mark, reinforcement objects under a legacy set) and views, the kind
// of block that holds it and two child flags, and files them as the first
// part of every derived record. Legacy objects erase themselves the first
// time they are drawn.
#include "core/acarray.h"
#include "db/dbentity.h"
#include "db/dbid.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"
#include "vltbase/binarychunk.h"
#include "vltrebar/enums.h"

#include <set>
#include <vector>

class AcDbExtents;
class VLT_CBarMark;
class VLT_COStream;
class VLT_CRcBMView;
class VLT_CViewObject;
namespace vlt::kit {
template <class T>
class Fields;
}

// A bar diameter with a steel grade, ordered by the diameter, then the
// grade (exact comparisons).
struct VLT_CDblStr {
  double m_Double = 0.0;
  CString m_String;
  bool operator<(const VLT_CDblStr& other) const {
    if (m_Double != other.m_Double) return m_Double < other.m_Double;
    return m_String < other.m_String;
  }
};

class VLT_CRcBase : public AcDbEntity {
 public:
  // The format version of the reinforcement records and their end marker.
  static constexpr Adesk::Int32 kVersion = 1200;
  static constexpr Adesk::Int32 kEndMarker = 48664173;
  // Records below it hold a legacy reference and a text (binary only: DXF
  // records below it are not read).
  static constexpr Adesk::Int32 kLegacyVersion = 200;

  explicit VLT_CRcBase(VLT_CBarMark* barMark = nullptr, VLT_CNBEnums::KindOfBlock kind = VLT_CNBEnums::kNoBlock);
  ~VLT_CRcBase() override;

  // Model or paper space (kNoBlock), else kStdBlock; stored. Without an
  // owner block the stored kind stays.
  VLT_CNBEnums::KindOfBlock calcKindOfBlock();
  VLT_CNBEnums::KindOfBlock kindOfBlock() const { return m_KindOfBlock; }
  void setKindOfBlock(VLT_CNBEnums::KindOfBlock kind) { m_KindOfBlock = kind; }

  const AcArray<AcDbObjectId>& getChildIds() const { return m_ChildIdList; }
  AcArray<AcDbObjectId>& getChildIdsNc() { return m_ChildIdList; }
  int getNrOfChildren() const { return m_ChildIdList.length(); }
  const AcArray<AcDbObjectId>& getViewIds() const { return m_ViewIdList; }
  AcArray<AcDbObjectId>& getViewIdsNc() { return m_ViewIdList; }
  int getNrOfViews() const { return m_ViewIdList.length(); }

  int getTransChildFlag() const { return m_TransformChildren; }
  void setTransChildFlag() { m_TransformChildren = 1; }
  void deleteTransChildFlag() { m_TransformChildren = 0; }
  void setNoChildRedraw(int value) const { m_NoChildRedraw = value; }
  int getNoChildRedraw() const { return m_NoChildRedraw; }
  const AcDbObjectId& getLegacyRefId() const { return m_LegacyRefId; }

  // View i opened for read (for write), erased views included; null for an
  // index beyond the views, a null id, or what is no bar-mark view.
  virtual const VLT_CRcBMView* getViewNr(int i) const;
  virtual VLT_CRcBMView* getViewNrNc(int i);
  // Of view i; 0 and the origin when it does not open.
  double getAngle(int i) const;
  AcGePoint3d getPtInsert(int i) const;

  // Bar marks answer these; other objects have no bar of their own.
  virtual double getDiameter() const { return 0.0; }
  virtual double getRealDiameter() const { return 0.0; }
  virtual CString getShapeAsStr() const { return CString(); }
  virtual const CString& getLabel() const;
  virtual const CString& getMaterial() const;
  // The bars of the laying views (and stage views with `withStageViews`)
  // of the stage (negative: every stage).
  virtual double getRealNumberOfBars(int first, int second, int stage, int withStageViews) const;
  // TRUE without views; else FALSE with children; else TRUE when not
  // erased.
  virtual int isToDelete() const;
  virtual void getAllBV1SB(std::set<const VLT_CViewObject*>& views) const;
  virtual void barsInExtents(std::vector<VLT_CViewObject*>& views, const AcDbExtents& extents) const;

  // Erase the views / children (the object open for write); answer how
  // many there were.
  int eraseViews();
  int eraseChildren();
  // Reports the failed invariants while the debug checks are on.
  void check() const;

  // The head after the version on T's record description
  // (src/rcbase/rcbase_record.h): the legacy reference of older records,
  // children and views (a step: 301 for views that do not read ends the
  // read), the legacy text, the reserved byte and the head's end marker.
  template <class T>
  struct HeadStep;
  template <class T>
  static void describeHead(vlt::kit::Fields<T>& f);
  // The head as a part of its own, for the base part's filers below.
  static void describe(vlt::kit::Fields<VLT_CRcBase>& f);

  // The base part of the records; the readers hand the stored version to
  // the caller.
  Acad::ErrorStatus dwgOutFieldsRc(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFieldsRc(AcDbDwgFiler* filer, Adesk::Int32& version);
  Acad::ErrorStatus dxfOutFieldsRc(AcDbDxfFiler* filer, const wchar_t* subclass) const;
  Acad::ErrorStatus dxfInFieldsRc(AcDbDxfFiler* filer, const wchar_t* subclass, Adesk::Int32& version);

  // The erase list of the working drawing (for the editor application).
  static const std::set<VLT_CRcBase*>& getEraseList();
  static void addToEraseList(VLT_CRcBase* object);
  static bool containEraseList(const VLT_CRcBase* object);
  static void clearEraseList();
  // The (diameter, grade) pairs met while bar marks were read in the
  // working drawing.
  static const std::set<VLT_CDblStr>& getMissingDBR();
  static void addMissingDBR(const VLT_CDblStr& pair);

  friend VLT_COStream& operator<<(VLT_COStream& stream, const VLT_CRcBase& object);

 protected:
  static std::set<VLT_CRcBase*>& getStaticEraseList();
  static std::set<VLT_CDblStr>& getStaticMissingDBR();

  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  void subList() const override;

  // The children and views of the head, for records described on the kit;
  // a reader answers what the record reads as (the filer's status, or 301
  // for views that do not read).
  void writeHeadDwg(AcDbDwgFiler& filer) const;
  Acad::ErrorStatus readHeadDwg(AcDbDwgFiler& filer, Adesk::Int32 version);
  void writeHeadDxf(AcDbDxfFiler& filer) const;
  Acad::ErrorStatus readHeadDxf(AcDbDxfFiler& filer, Adesk::Int32 version);

  AcArray<AcDbObjectId> m_ChildIdList{0, 8};
  AcArray<AcDbObjectId> m_ViewIdList{0, 8};
  VLT_CBinaryChunk<unsigned char> m_Reserved;
  VLT_CBarMark* m_pBarMark = nullptr;
  mutable int m_NoChildRedraw = 1;
  int m_TransformChildren = 0;
  VLT_CNBEnums::KindOfBlock m_KindOfBlock = VLT_CNBEnums::kNoBlock;
  AcDbObjectId m_LegacyRefId;

 private:
  Acad::ErrorStatus readDwgRc(AcDbDwgFiler* filer, Adesk::Int32& version);
  Acad::ErrorStatus readDxfRc(AcDbDxfFiler* filer, const wchar_t* subclass, Adesk::Int32& version);
};
