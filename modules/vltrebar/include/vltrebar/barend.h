#pragma once
// The ends of a bar: butt ends, hooks and couplers (with thread, collar or
// anchor nut), and the pair of ends a bar carries. The bar-end geometry
// (allowances, text positions) is answered through the module's interim
// services until the bar-end code provides it.
#include "core/acad_status.h"
#include "mfc/cstring.h"

#include <memory>
#include <vector>

class AcDbDatabase;
class AcDbDwgFiler;
class AcDbDxfFiler;
class AcDbPolyline;
class AcGePoint3d;

// The coupler of a bar end: its type and the two texts describing it.
struct CouplerData {
  int m_Type = 0;
  CString m_Description1;
  CString m_Description2;
  bool operator==(const CouplerData& other) const {
    return m_Type == other.m_Type && m_Description1 == other.m_Description1 &&
           m_Description2 == other.m_Description2;
  }
};

class VLT_CBarEnd {
 public:
  enum CouplerType : int { kNoCoupler = 0, kCollar = 1, kThread = 2, kAnchorNut = 3 };
  // The side a hook is bent to.
  enum HookDir : int { kHookLeft = 0, kHookRight = 1 };
  // The kind of end, as the bar-end records file it.
  enum Kind : int { kButt = 0, kStandardHook = 1, kAngleHook = 2, kParallelHook = 3, k180Hook = 4, kCoupler = 5 };

  virtual ~VLT_CBarEnd() = default;
  virtual VLT_CBarEnd* clone() const = 0;
  virtual Kind kind() const = 0;

  bool isHook() const { return kind() >= kStandardHook && kind() <= k180Hook; }
  // Coupler, thread, collar and anchor-nut ends.
  bool isCoupler() const { return kind() == kCoupler; }
  // The additional bar length the end needs (metres).
  virtual double additionalBarLength() const;

  HookDir getHookDir() const { return m_HookDir; }
  double getHookLength() const { return m_HookLength; }
  unsigned getCount() const { return m_Count; }
  const CouplerData& getCouplerData() const { return m_Coupler; }

  // Same kind, direction, length, count and coupler; with `otherSide` a
  // hook is compared as bent to the other side.
  bool sameAs(const VLT_CBarEnd& other, bool otherSide = false) const;

 protected:
  VLT_CBarEnd(HookDir dir, double length, unsigned count) : m_HookDir(dir), m_HookLength(length), m_Count(count) {}

  HookDir m_HookDir = kHookLeft;
  double m_HookLength = 0.0;
  unsigned m_Count = 0;
  CouplerData m_Coupler;

  friend class VLT_CBarEndDefAcad;
};

class VLT_CButtBarEnd : public VLT_CBarEnd {
 public:
  VLT_CButtBarEnd() : VLT_CBarEnd(kHookLeft, 0.0, 0) {}
  VLT_CBarEnd* clone() const override { return new VLT_CButtBarEnd(*this); }
  Kind kind() const override { return kButt; }
};

class VLT_CStandardHookBarEnd : public VLT_CBarEnd {
 public:
  VLT_CStandardHookBarEnd(HookDir dir, double length) : VLT_CBarEnd(dir, length, 0) {}
  VLT_CBarEnd* clone() const override { return new VLT_CStandardHookBarEnd(*this); }
  Kind kind() const override { return kStandardHook; }
};

class VLT_CAngleHookBarEnd : public VLT_CBarEnd {
 public:
  VLT_CAngleHookBarEnd(HookDir dir, double length) : VLT_CBarEnd(dir, length, 0) {}
  VLT_CBarEnd* clone() const override { return new VLT_CAngleHookBarEnd(*this); }
  Kind kind() const override { return kAngleHook; }
};

class VLT_C180HookBarEnd : public VLT_CBarEnd {
 public:
  VLT_C180HookBarEnd(HookDir dir, double length) : VLT_CBarEnd(dir, length, 0) {}
  VLT_CBarEnd* clone() const override { return new VLT_C180HookBarEnd(*this); }
  Kind kind() const override { return k180Hook; }
};

class VLT_CParallelHookBarEnd : public VLT_CBarEnd {
 public:
  VLT_CParallelHookBarEnd(HookDir dir, double length, unsigned count) : VLT_CBarEnd(dir, length, count) {}
  VLT_CBarEnd* clone() const override { return new VLT_CParallelHookBarEnd(*this); }
  Kind kind() const override { return kParallelHook; }
};

// A coupler end (coupler, thread, collar or anchor nut, by its type).
class VLT_CCouplerBarEnd : public VLT_CBarEnd {
 public:
  explicit VLT_CCouplerBarEnd(const CouplerData& data) : VLT_CBarEnd(kHookLeft, 0.0, 0) { m_Coupler = data; }
  VLT_CBarEnd* clone() const override { return new VLT_CCouplerBarEnd(*this); }
  Kind kind() const override { return kCoupler; }
};

// Read access to a polyline from its start or from its end.
class VLT_CPolyAccessorAcad {
 public:
  explicit VLT_CPolyAccessorAcad(const AcDbPolyline& poly, bool fromEnd = false) : m_Poly(poly), m_FromEnd(fromEnd) {}
  const AcDbPolyline& polyline() const { return m_Poly; }
  bool fromEnd() const { return m_FromEnd; }

 private:
  const AcDbPolyline& m_Poly;
  bool m_FromEnd;
};
class VLT_CPolyAccessorFrontAcad : public VLT_CPolyAccessorAcad {
 public:
  explicit VLT_CPolyAccessorFrontAcad(const AcDbPolyline& poly) : VLT_CPolyAccessorAcad(poly, false) {}
};
class VLT_CPolyAccessorBackAcad : public VLT_CPolyAccessorAcad {
 public:
  explicit VLT_CPolyAccessorBackAcad(const AcDbPolyline& poly) : VLT_CPolyAccessorAcad(poly, true) {}
};

// The two ends of a bar; butt ends unless set. Owns its ends.
class VLT_CBarEndDef {
 public:
  VLT_CBarEndDef();
  VLT_CBarEndDef(const VLT_CBarEndDef& other);
  VLT_CBarEndDef& operator=(const VLT_CBarEndDef& other);
  virtual ~VLT_CBarEndDef() = default;

  const VLT_CBarEnd* getStart() const { return m_Start.get(); }
  const VLT_CBarEnd* getEnd() const { return m_End.get(); }
  // Take ownership; a null end becomes a butt end.
  void setStart(VLT_CBarEnd* end);
  void setEnd(VLT_CBarEnd* end);
  // 0 to 2.
  int numberOfHooks() const;
  // The additional lengths of the start and the end (metres).
  std::vector<double> additionalBarLength() const;
  // The default text position and angle of the start (true) or end.
  void getDefaultTextValues(bool start, const VLT_CPolyAccessorAcad& poly, AcGePoint3d& point, double& angle) const;

  // Both ends compared.
  bool operator!=(const VLT_CBarEndDef& other) const;
  bool operator==(const VLT_CBarEndDef& other) const { return !(*this != other); }
  // Equal with start and end exchanged.
  bool equalInverse(const VLT_CBarEndDef& other) const;
  // Equal with the hooks compared as bent to the other side.
  bool equalOtherside(const VLT_CBarEndDef& other) const;

 private:
  std::unique_ptr<VLT_CBarEnd> m_Start;
  std::unique_ptr<VLT_CBarEnd> m_End;
};

// The bar ends as drawings file them, inside their owner's record. The
// form is provisional until the bar-end records are built: per end its
// kind, hook direction, hook length and count, and for a coupler its type
// and two descriptions.
class VLT_CBarEndDefAcad : public VLT_CBarEndDef {
 public:
  VLT_CBarEndDefAcad() = default;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int version);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, int version);

  // The coupler of the start (true) or end; an empty record for an end
  // that is no coupler.
  static CouplerData getCouplerData(const VLT_CBarEndDef& def, bool start);
};

// The coupler descriptions of a drawing, each once.
class VLT_CouplerData {
 public:
  // The registry of db (the working drawing when null), made empty on first
  // use.
  static VLT_CouplerData& instance(AcDbDatabase* db = nullptr);
  // Keyed by its two description texts.
  void addDescription(const CouplerData& data);
  const std::vector<CouplerData>& descriptions() const { return m_Descriptions; }

 private:
  std::vector<CouplerData> m_Descriptions;
};
