#pragma once
// The ends of a bar: the butt end, four hooks and three couplers, their
// archive form and comparisons, the dimension switches of both ends, the
// coupler data exchanged with the editor application and the drawing's
// registry of coupler descriptions, and the pair of ends every bar carries
// (VLT_CBarEndDef) with its host side (VLT_CBarEndDefAcad: filing,
// polyline additions on host polylines, editing of hooks and couplers).
#include "core/acad_status.h"
#include "db/dbid.h"
#include "ge/point3d.h"
#include "ge/vector2d.h"
#include "mfc/cstring.h"
#include "vltbase/docdata.h"
#include "vltrebar/enums.h"
#include "vltrebar/polyaccess.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class AcDbDatabase;
class AcDbDwgFiler;
class AcDbDxfFiler;
class AcDbPolyline;
class VLT_CBarEndAddDraw;
class VLT_CBarEndParameters;
class VLT_CBarMark;

namespace vlt::serialization {
struct IInArchive;
struct IOutArchive;
}  // namespace vlt::serialization
namespace vlt::kit {
template <class T>
class Fields;
}  // namespace vlt::kit

// The dimension drawn at one bar end (hook length or coupler marking): shown
// or not, its text offset (along and across the dimensioned line) and its
// rotation.
class VLT_CDimSpec {
 public:
  bool show() const { return m_show; }
  void show(bool value) { m_show = value; }
  void move(const AcGeVector2d& offset) { m_offset += offset; }
  const AcGeVector2d& offset() const { return m_offset; }
  void resetOffset() { m_offset.set(0.0, 0.0); }
  double rotationAngle() const { return m_rotationAngle; }
  void rotationAngle(double angle) { m_rotationAngle = angle; }
  void writeData(vlt::serialization::IOutArchive& archive) const;
  // The rotation is read from version 1200 on.
  void readData(vlt::serialization::IInArchive& archive, int version);
  static void describe(vlt::kit::Fields<VLT_CDimSpec>& fields);

 private:
  bool m_show = true;
  AcGeVector2d m_offset{0.0, 0.0};
  double m_rotationAngle = 0.0;
};

// The dimension switches of both ends of a bar.
class VLT_CDimSpecStartEnd {
 public:
  VLT_CDimSpec& dimSpecStart() { return m_dimSpecStart; }
  VLT_CDimSpec& dimSpecEnd() { return m_dimSpecEnd; }
  const VLT_CDimSpec& dimSpecStart() const { return m_dimSpecStart; }
  const VLT_CDimSpec& dimSpecEnd() const { return m_dimSpecEnd; }
  bool showStart() const { return m_dimSpecStart.show(); }
  void showStart(bool value) { m_dimSpecStart.show(value); }
  bool showEnd() const { return m_dimSpecEnd.show(); }
  void showEnd(bool value) { m_dimSpecEnd.show(value); }
  void writeData(vlt::serialization::IOutArchive& archive) const;
  void readData(vlt::serialization::IInArchive& archive, int version);

 private:
  VLT_CDimSpec m_dimSpecStart;
  VLT_CDimSpec m_dimSpecEnd;
};

class VLT_CBarEnd {
 public:
  enum HookType : int { kNoHook = 0, kStandardHook = 1, kAngleHook = 2, k180Hook = 3, kParallelHook = 4 };
  // The side a hook turns to, from the outward direction at the bar end.
  enum HookDir : int { kHookCounterClockwise = 0, kHookClockwise = 1 };
  enum CouplerType : int { kNoCoupler = 0, kCollar = 1, kThread = 2, kAnchorNut = 3 };
  // The stirrup lock both ends of a closed stirrup show.
  enum HookVariants : int { kNoStirrupLock = 0, kStirrupLockStandard = 1, kStirrupLockAngle = 2 };

  virtual ~VLT_CBarEnd() = default;
  virtual std::unique_ptr<VLT_CBarEnd> clone() const = 0;
  // Only ends of the same class compare equal.
  virtual bool operator==(const VLT_CBarEnd& other) const = 0;
  virtual bool operator!=(const VLT_CBarEnd& other) const = 0;
  // Equal if this hook were bent to the other side.
  virtual bool equalOtherside(const VLT_CBarEnd& other) const = 0;
  // The archive key.
  virtual std::string classname() const = 0;
  virtual void writeData(vlt::serialization::IOutArchive& archive) const = 0;
  virtual void readData(vlt::serialization::IInArchive& archive, int version) = 0;
  // The end added to the polyline being built (seen from this end), from
  // the bar's own polyline seen from the same end.
  virtual void addToPolySchematic(VLT_CPolyChanger& poly, double diameter, double realDiameter,
                                  const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& other, double scale,
                                  bool flip, VLT_CBarEndAddDraw* addDraw, const VLT_CDimSpec& dimSpec,
                                  HookVariants variant) const = 0;
  virtual void addToPolyRounded(VLT_CPolyChanger& poly, double diameter, double realDiameter,
                                const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& other, double scale,
                                bool flip, VLT_CBarEndAddDraw* addDraw, const VLT_CDimSpec& dimSpec,
                                HookVariants variant) const = 0;
  virtual void addToPolyOutline(VLT_CPolyChanger& poly1, VLT_CPolyChanger& poly2, double diameter, double realDiameter,
                                const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& other, double scale,
                                bool flip, VLT_CBarEndAddDraw* addDraw, const VLT_CDimSpec& dimSpec,
                                HookVariants variant) const = 0;
  virtual void switchHookSide() = 0;
  virtual void changeHookDirection(HookDir direction) = 0;
  virtual void changeHookLength(double length) = 0;
  virtual bool isFree() const = 0;
  virtual bool isHook() const = 0;
  virtual bool isCoupler() const = 0;
  // Metres, as the last polyline addition computed it.
  virtual double totalHookLength() const = 0;
  // A multiple of the nominal diameter.
  virtual double userHookLength() const = 0;
  virtual double additionalBarLength() const = 0;
  virtual void hookParameters(HookDir& direction, double& length) const = 0;
  virtual HookType hookType() const = 0;
  virtual void couplerParameters(std::wstring& description1, std::wstring& description2, std::wstring& description3,
                                 bool& showLeader) const = 0;
  virtual CouplerType couplerType() const = 0;
  // The one-letter code of a coupler.
  virtual std::string identifier() const = 0;
  virtual AcDbHardPointerId blockId() const = 0;
  virtual void getDefaultTextValues(const VLT_CPolyAccessor& poly, AcGePoint3d& position, double& angle) const = 0;
  virtual unsigned int numberOfDims(const VLT_CDimSpec& dimSpec) const = 0;
  // Moves the dimension numbered `index` (counted over both ends in
  // `counter`) by the displacement.
  virtual void moveDim(VLT_CDimSpec& dimSpec, unsigned int index, unsigned int& counter,
                       const AcGeVector2d& displacement, const VLT_CPolyAccessor& other,
                       const VLT_CBarEndParameters& params, double diameter, double realDiameter, double scale,
                       bool flip) const = 0;

 protected:
  VLT_CBarEnd() = default;
  VLT_CBarEnd(const VLT_CBarEnd&) = default;
  VLT_CBarEnd& operator=(const VLT_CBarEnd&) = default;
};

class VLT_CButtBarEnd : public VLT_CBarEnd {
 public:
  VLT_CButtBarEnd() = default;
  VLT_CButtBarEnd(const VLT_CButtBarEnd&) = default;
  VLT_CButtBarEnd& operator=(const VLT_CButtBarEnd&) = default;

  std::unique_ptr<VLT_CBarEnd> clone() const override;
  bool operator==(const VLT_CBarEnd& other) const override;
  bool operator!=(const VLT_CBarEnd& other) const override;
  bool equalOtherside(const VLT_CBarEnd& other) const override;
  std::string classname() const override { return "VLT_CButtBarEnd"; }
  void writeData(vlt::serialization::IOutArchive&) const override {}
  void readData(vlt::serialization::IInArchive&, int) override {}
  void addToPolySchematic(VLT_CPolyChanger&, double, double, const VLT_CBarEndParameters&, const VLT_CPolyAccessor&,
                          double, bool, VLT_CBarEndAddDraw*, const VLT_CDimSpec&, HookVariants) const override {}
  void addToPolyRounded(VLT_CPolyChanger&, double, double, const VLT_CBarEndParameters&, const VLT_CPolyAccessor&,
                        double, bool, VLT_CBarEndAddDraw*, const VLT_CDimSpec&, HookVariants) const override {}
  void addToPolyOutline(VLT_CPolyChanger&, VLT_CPolyChanger&, double, double, const VLT_CBarEndParameters&,
                        const VLT_CPolyAccessor&, double, bool, VLT_CBarEndAddDraw*, const VLT_CDimSpec&,
                        HookVariants) const override {}
  void switchHookSide() override {}
  void changeHookDirection(HookDir) override {}
  void changeHookLength(double) override {}
  bool isFree() const override { return true; }
  bool isHook() const override { return false; }
  bool isCoupler() const override { return false; }
  double totalHookLength() const override { return 0.0; }
  double userHookLength() const override { return 0.0; }
  double additionalBarLength() const override { return 0.0; }
  void hookParameters(HookDir& direction, double& length) const override;
  HookType hookType() const override { return kNoHook; }
  void couplerParameters(std::wstring& description1, std::wstring& description2, std::wstring& description3,
                         bool& showLeader) const override;
  CouplerType couplerType() const override { return kNoCoupler; }
  std::string identifier() const override { return ""; }
  AcDbHardPointerId blockId() const override { return AcDbHardPointerId(); }
  void getDefaultTextValues(const VLT_CPolyAccessor&, AcGePoint3d& position, double& angle) const override;
  unsigned int numberOfDims(const VLT_CDimSpec&) const override { return 0; }
  void moveDim(VLT_CDimSpec&, unsigned int, unsigned int&, const AcGeVector2d&, const VLT_CPolyAccessor&,
               const VLT_CBarEndParameters&, double, double, double, bool) const override {}
};

// The hooks: direction, the length as a multiple of the nominal diameter,
// and the total length in metres the last polyline addition computed (not
// filed).
class VLT_CHookBarEnd : public VLT_CBarEnd {
 public:
  void writeData(vlt::serialization::IOutArchive& archive) const override;
  void readData(vlt::serialization::IInArchive& archive, int version) override;
  void switchHookSide() override;
  void changeHookDirection(HookDir direction) override { m_hookDir = direction; }
  void changeHookLength(double length) override { m_hookLength = length; }
  bool isFree() const override { return false; }
  bool isHook() const override { return true; }
  bool isCoupler() const override { return false; }
  double totalHookLength() const override { return m_totalHookLength; }
  double userHookLength() const override { return m_hookLength; }
  double additionalBarLength() const override { return totalHookLength(); }
  void hookParameters(HookDir& direction, double& length) const override;
  void couplerParameters(std::wstring& description1, std::wstring& description2, std::wstring& description3,
                         bool& showLeader) const override;
  CouplerType couplerType() const override { return kNoCoupler; }
  std::string identifier() const override { return ""; }
  AcDbHardPointerId blockId() const override { return AcDbHardPointerId(); }
  void getDefaultTextValues(const VLT_CPolyAccessor&, AcGePoint3d& position, double& angle) const override;
  unsigned int numberOfDims(const VLT_CDimSpec& dimSpec) const override { return dimSpec.show() ? 1u : 0u; }

 protected:
  VLT_CHookBarEnd(HookDir direction, double hookLength) : m_hookDir(direction), m_hookLength(hookLength) {}
  HookDir hookDir() const { return m_hookDir; }
  // The user length in metres.
  double hookLength(double diameter) const { return m_hookLength * diameter / 1000.0; }
  // The bend diameter over the outer faces of the bar, in metres.
  double bendRollDiameter(double diameter, double realDiameter, const VLT_CBarEndParameters& params) const;
  // The allowance of the calculation types other than 0 (a the bending
  // diameter, b the nominal and c the real diameter, all in metres).
  virtual double getOldAddLen(int type, double a, double b, double c, const VLT_CBarEndParameters& params,
                              const VLT_CPolyAccessor& poly) const = 0;
  VLT_CHookBarEnd(const VLT_CHookBarEnd&) = default;
  VLT_CHookBarEnd& operator=(const VLT_CHookBarEnd&) = default;
  // Same direction and a length within 0.001.
  bool sameParameters(const VLT_CHookBarEnd& other) const;
  // The other direction and a length within 0.001.
  bool sameParametersInverted(const VLT_CHookBarEnd& other) const;

  mutable double m_totalHookLength = 0.0;
  HookDir m_hookDir = kHookCounterClockwise;
  double m_hookLength = 0.0;
};

// The geometry of the hooks: one bend at the bar end into a straight leg.
class VLT_CSingleBendHookBarEnd : public VLT_CHookBarEnd {
 public:
  void addToPolySchematic(VLT_CPolyChanger& poly, double diameter, double realDiameter,
                          const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& other, double scale,
                          bool flip, VLT_CBarEndAddDraw* addDraw, const VLT_CDimSpec& dimSpec,
                          HookVariants variant) const override;
  void addToPolyRounded(VLT_CPolyChanger& poly, double diameter, double realDiameter,
                        const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& other, double scale, bool flip,
                        VLT_CBarEndAddDraw* addDraw, const VLT_CDimSpec& dimSpec, HookVariants variant) const override;
  void addToPolyOutline(VLT_CPolyChanger& poly1, VLT_CPolyChanger& poly2, double diameter, double realDiameter,
                        const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& other, double scale, bool flip,
                        VLT_CBarEndAddDraw* addDraw, const VLT_CDimSpec& dimSpec, HookVariants variant) const override;
  void moveDim(VLT_CDimSpec& dimSpec, unsigned int index, unsigned int& counter, const AcGeVector2d& displacement,
               const VLT_CPolyAccessor& poly, const VLT_CBarEndParameters& params, double diameter,
               double realDiameter, double scale, bool flip) const override;

 protected:
  VLT_CSingleBendHookBarEnd(HookDir direction, double hookLength) : VLT_CHookBarEnd(direction, hookLength) {}
  VLT_CSingleBendHookBarEnd(const VLT_CSingleBendHookBarEnd&) = default;
  VLT_CSingleBendHookBarEnd& operator=(const VLT_CSingleBendHookBarEnd&) = default;
  // The bend circle at view vertex 0: the unit vector across the bar to the
  // hook's side, the centre, the start of the bend on the bar axis and the
  // point a right-angled bend reaches. Unchanged below two vertices.
  void calcBendingCenter(const VLT_CPolyAccessor& poly, double diameter, double D, AcGeVector2d& dir,
                         AcGePoint2d& C, AcGePoint2d& T, AcGePoint2d& W, double scale, bool flip) const;
  void calcBendingCenter(const AcGePoint2d& P0, const AcGePoint2d& P1, double bulge, double D,
                         const AcGeVector2d& dir, AcGePoint2d& C, AcGePoint2d& T, AcGePoint2d& W,
                         double scale) const;
  void addToPolyRoundedHook(VLT_CPolyChanger& poly, double diameter, double D, const AcGeVector2d& dir,
                            const AcGePoint2d& C, const AcGePoint2d& T, const AcGePoint2d& W, double hookLength,
                            const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& other,
                            VLT_CBarEndAddDraw* addDraw, const VLT_CDimSpec& dimSpec, double scale,
                            HookVariants variant) const;
  // The bend angle in radians.
  virtual double bendAngle(const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& poly) const = 0;

 private:
  // The bend circle, the bend's turn beyond a right angle and the total
  // hook length (cached), the first steps of every addition.
  double computeTotalLength(const VLT_CPolyAccessor& poly, double diameter, double realDiameter,
                            const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& other, double scale,
                            bool flip, double& D, AcGeVector2d& dir, AcGePoint2d& C, AcGePoint2d& T,
                            AcGePoint2d& W) const;
  // The hook-length dimension of the leg from S along h.
  void addDimension(const VLT_CPolyAccessor& poly, const AcGePoint2d& P0, const AcGePoint2d& P1,
                    const AcGeVector2d& dir, const AcGePoint2d& S, const AcGeVector2d& h,
                    VLT_CBarEndAddDraw& addDraw, const VLT_CDimSpec& dimSpec) const;
};

// The hooks of one bend; their comparisons are the hooks' own.
template <class Derived, VLT_CBarEnd::HookType kType>
class VLT_CPlainHookBarEnd : public VLT_CSingleBendHookBarEnd {
 public:
  std::unique_ptr<VLT_CBarEnd> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  bool operator==(const VLT_CBarEnd& other) const override {
    const auto* same = dynamic_cast<const Derived*>(&other);
    return same != nullptr && sameParameters(*same);
  }
  bool operator!=(const VLT_CBarEnd& other) const override { return !(*this == other); }
  bool equalOtherside(const VLT_CBarEnd& other) const override {
    const auto* same = dynamic_cast<const Derived*>(&other);
    return same != nullptr && sameParametersInverted(*same);
  }
  HookType hookType() const override { return kType; }

 protected:
  VLT_CPlainHookBarEnd(HookDir direction, double hookLength) : VLT_CSingleBendHookBarEnd(direction, hookLength) {}
};

class VLT_CStandardHookBarEnd : public VLT_CPlainHookBarEnd<VLT_CStandardHookBarEnd, VLT_CBarEnd::kStandardHook> {
 public:
  VLT_CStandardHookBarEnd(HookDir direction = kHookCounterClockwise, double hookLength = 0.0)
      : VLT_CPlainHookBarEnd(direction, hookLength) {}
  std::string classname() const override { return "VLT_CStandardHookBarEnd"; }

 protected:
  double bendAngle(const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& poly) const override;
  double getOldAddLen(int type, double a, double b, double c, const VLT_CBarEndParameters& params,
                      const VLT_CPolyAccessor& poly) const override;
};

class VLT_CAngleHookBarEnd : public VLT_CPlainHookBarEnd<VLT_CAngleHookBarEnd, VLT_CBarEnd::kAngleHook> {
 public:
  VLT_CAngleHookBarEnd(HookDir direction = kHookCounterClockwise, double hookLength = 0.0)
      : VLT_CPlainHookBarEnd(direction, hookLength) {}
  std::string classname() const override { return "VLT_CAngleHookBarEnd"; }

 protected:
  double bendAngle(const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& poly) const override;
  double getOldAddLen(int type, double a, double b, double c, const VLT_CBarEndParameters& params,
                      const VLT_CPolyAccessor& poly) const override;
};

class VLT_C180HookBarEnd : public VLT_CPlainHookBarEnd<VLT_C180HookBarEnd, VLT_CBarEnd::k180Hook> {
 public:
  VLT_C180HookBarEnd(HookDir direction = kHookCounterClockwise, double hookLength = 0.0)
      : VLT_CPlainHookBarEnd(direction, hookLength) {}
  std::string classname() const override { return "VLT_C180HookBarEnd"; }

 protected:
  double bendAngle(const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& poly) const override;
  double getOldAddLen(int type, double a, double b, double c, const VLT_CBarEndParameters& params,
                      const VLT_CPolyAccessor& poly) const override;
};

// A hook laid parallel to the segment of its index.
class VLT_CParallelHookBarEnd : public VLT_CSingleBendHookBarEnd {
 public:
  VLT_CParallelHookBarEnd() : VLT_CSingleBendHookBarEnd(kHookCounterClockwise, 0.0) {}
  VLT_CParallelHookBarEnd(HookDir direction, double hookLength, unsigned int segmentIndex)
      : VLT_CSingleBendHookBarEnd(direction, hookLength), m_segmentIndex(segmentIndex) {}

  std::unique_ptr<VLT_CBarEnd> clone() const override;
  bool operator==(const VLT_CBarEnd& other) const override;
  bool operator!=(const VLT_CBarEnd& other) const override;
  bool equalOtherside(const VLT_CBarEnd& other) const override;
  std::string classname() const override { return "VLT_CParallelHookBarEnd"; }
  void writeData(vlt::serialization::IOutArchive& archive) const override;
  void readData(vlt::serialization::IInArchive& archive, int version) override;
  HookType hookType() const override { return kParallelHook; }
  unsigned int segmentIndex() const { return m_segmentIndex; }

 protected:
  // Pi less the angle between the end segment and the segment of the index.
  double bendAngle(const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& poly) const override;
  double getOldAddLen(int type, double a, double b, double c, const VLT_CBarEndParameters& params,
                      const VLT_CPolyAccessor& poly) const override;

 private:
  Adesk::UInt32 m_segmentIndex = 1;
};

// The couplers: three descriptions, the leader switch and the symbol's
// block (looked up again when first drawn; its id is not filed).
class VLT_CCouplerBarEnd : public VLT_CBarEnd {
 public:
  void writeData(vlt::serialization::IOutArchive& archive) const override;
  void readData(vlt::serialization::IInArchive& archive, int version) override;
  void addToPolySchematic(VLT_CPolyChanger& poly, double diameter, double realDiameter,
                          const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& other, double scale,
                          bool flip, VLT_CBarEndAddDraw* addDraw, const VLT_CDimSpec& dimSpec,
                          HookVariants variant) const override;
  void addToPolyRounded(VLT_CPolyChanger& poly, double diameter, double realDiameter,
                        const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& other, double scale, bool flip,
                        VLT_CBarEndAddDraw* addDraw, const VLT_CDimSpec& dimSpec, HookVariants variant) const override;
  void addToPolyOutline(VLT_CPolyChanger& poly1, VLT_CPolyChanger& poly2, double diameter, double realDiameter,
                        const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& other, double scale, bool flip,
                        VLT_CBarEndAddDraw* addDraw, const VLT_CDimSpec& dimSpec, HookVariants variant) const override;
  void switchHookSide() override {}
  void changeHookDirection(HookDir) override {}
  void changeHookLength(double) override {}
  bool isFree() const override { return false; }
  bool isHook() const override { return false; }
  bool isCoupler() const override { return true; }
  double totalHookLength() const override { return 0.0; }
  double userHookLength() const override { return 0.0; }
  double additionalBarLength() const override { return 0.0; }
  // The length is 0; the direction stays the caller's.
  void hookParameters(HookDir& direction, double& length) const override;
  HookType hookType() const override { return kNoHook; }
  void couplerParameters(std::wstring& description1, std::wstring& description2, std::wstring& description3,
                         bool& showLeader) const override;
  AcDbHardPointerId blockId() const override { return m_blockId; }
  void getDefaultTextValues(const VLT_CPolyAccessor& poly, AcGePoint3d& position, double& angle) const override;
  unsigned int numberOfDims(const VLT_CDimSpec& dimSpec) const override { return dimSpec.show() ? 1u : 0u; }
  void moveDim(VLT_CDimSpec& dimSpec, unsigned int index, unsigned int& counter, const AcGeVector2d& displacement,
               const VLT_CPolyAccessor& other, const VLT_CBarEndParameters& params, double diameter,
               double realDiameter, double scale, bool flip) const override;
  const std::wstring& blockName() const { return m_blockName; }

 protected:
  VLT_CCouplerBarEnd(std::wstring description1, std::wstring description2, std::wstring description3,
                     bool showLeader, std::wstring blockName);
  // A copy looks its block up again.
  VLT_CCouplerBarEnd(const VLT_CCouplerBarEnd& other);
  VLT_CCouplerBarEnd& operator=(const VLT_CCouplerBarEnd&) = default;
  // Both descriptions and the block name; the third text and the leader
  // switch do not count.
  bool sameParameters(const VLT_CCouplerBarEnd& other) const;
  // The bar's end and its unit direction into the bar (the tangent of a
  // strongly curved end segment).
  static void barDirection(const VLT_CPolyAccessor& poly, AcGePoint2d& end, AcGeVector2d& t);
  // The marking beside the anchor and the symbol at it (looked up first).
  void addMarking(const VLT_CPolyAccessor& poly, const AcGePoint2d& anchor, const AcGeVector2d& t,
                  const VLT_CBarEndParameters& params, VLT_CBarEndAddDraw& addDraw,
                  const VLT_CDimSpec& dimSpec) const;

  std::wstring m_description1;
  std::wstring m_description2;
  std::wstring m_description3;
  bool m_showLeader = false;
  std::wstring m_blockName;
  mutable AcDbHardPointerId m_blockId;
};

template <class Derived, VLT_CBarEnd::CouplerType kType>
class VLT_CPlainCouplerBarEnd : public VLT_CCouplerBarEnd {
 public:
  std::unique_ptr<VLT_CBarEnd> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  bool operator==(const VLT_CBarEnd& other) const override {
    const auto* same = dynamic_cast<const Derived*>(&other);
    return same != nullptr && sameParameters(*same);
  }
  bool operator!=(const VLT_CBarEnd& other) const override { return !(*this == other); }
  bool equalOtherside(const VLT_CBarEnd&) const override { return false; }
  CouplerType couplerType() const override { return kType; }

 protected:
  VLT_CPlainCouplerBarEnd(std::wstring description1, std::wstring description2, std::wstring description3,
                          bool showLeader, std::wstring blockName)
      : VLT_CCouplerBarEnd(std::move(description1), std::move(description2), std::move(description3), showLeader,
                           std::move(blockName)) {}
};

class VLT_CThreadBarEnd : public VLT_CPlainCouplerBarEnd<VLT_CThreadBarEnd, VLT_CBarEnd::kThread> {
 public:
  VLT_CThreadBarEnd(std::wstring description1 = L"", std::wstring description2 = L"",
                    std::wstring description3 = L"", bool showLeader = false, std::wstring blockName = L"")
      : VLT_CPlainCouplerBarEnd(std::move(description1), std::move(description2), std::move(description3),
                                showLeader, std::move(blockName)) {}
  std::string classname() const override { return "VLT_CThreadBarEnd"; }
  std::string identifier() const override { return "G"; }
};

class VLT_CCollarBarEnd : public VLT_CPlainCouplerBarEnd<VLT_CCollarBarEnd, VLT_CBarEnd::kCollar> {
 public:
  VLT_CCollarBarEnd(std::wstring description1 = L"", std::wstring description2 = L"",
                    std::wstring description3 = L"", bool showLeader = false, std::wstring blockName = L"")
      : VLT_CPlainCouplerBarEnd(std::move(description1), std::move(description2), std::move(description3),
                                showLeader, std::move(blockName)) {}
  std::string classname() const override { return "VLT_CCollarBarEnd"; }
  std::string identifier() const override { return "M"; }
};

class VLT_CAnchorNutBarEnd : public VLT_CPlainCouplerBarEnd<VLT_CAnchorNutBarEnd, VLT_CBarEnd::kAnchorNut> {
 public:
  VLT_CAnchorNutBarEnd(std::wstring description1 = L"", std::wstring description2 = L"",
                       std::wstring description3 = L"", bool showLeader = false, std::wstring blockName = L"")
      : VLT_CPlainCouplerBarEnd(std::move(description1), std::move(description2), std::move(description3),
                                showLeader, std::move(blockName)) {}
  std::string classname() const override { return "VLT_CAnchorNutBarEnd"; }
  std::string identifier() const override { return "A"; }
};

// What the editor application and the module exchange of a coupler end.
struct CouplerData {
  CouplerData() = default;
  CouplerData(VLT_CBarEnd::CouplerType type, std::wstring description1, std::wstring description2,
              std::wstring description3, bool showLeader)
      : m_type(type),
        m_description1(std::move(description1)),
        m_description2(std::move(description2)),
        m_description3(std::move(description3)),
        m_showLeader(showLeader) {}

  VLT_CBarEnd::CouplerType m_type = VLT_CBarEnd::kNoCoupler;
  std::wstring m_description1;
  std::wstring m_description2;
  std::wstring m_description3;
  bool m_showLeader = false;
};

// The coupler descriptions known in a drawing, per coupler type: keys
// "first|second", in the order they came (from the drawing's bar marks,
// then the editor application's list).
class VLT_CouplerData {
 public:
  // The registry of db (the working drawing when null), made on first use.
  static VLT_CouplerData& instance(AcDbDatabase* db = nullptr);
  // Splits at the first "|"; false for no "|", a first part shorter than
  // two characters, or nothing after the "|" (part1 is then set).
  static bool splitDescription(const std::wstring& key, std::wstring& part1, std::wstring& part2);
  bool descriptionExists(VLT_CBarEnd::CouplerType type, const std::wstring& key) const;
  bool descriptionExists(const CouplerData& data) const;
  void addDescription(VLT_CBarEnd::CouplerType type, const std::wstring& key);
  void addDescription(const CouplerData& data);
  // The type's keys, the editor application's list merged in once it
  // answers.
  const std::vector<std::wstring> getDescriptionsForElementType(VLT_CBarEnd::CouplerType type);
  // The first key of the working drawing's list of the type; empty when
  // none.
  static std::wstring getFirstDescriptionForElementType(VLT_CBarEnd::CouplerType type);

  static VLT_CDocDataP<VLT_CouplerData*> ms_pInstance;

 private:
  VLT_CouplerData() = default;
  void addDescriptions(VLT_CBarEnd::CouplerType type, const std::vector<std::wstring>& keys);

  std::map<VLT_CBarEnd::CouplerType, std::vector<std::wstring>> m_descriptions;
  bool m_filledFromIni = false;
};

// The two ends of a bar; both always exist (butt ends in a new pair).
class VLT_CBarEndDef {
 public:
  VLT_CBarEndDef();
  VLT_CBarEndDef(const VLT_CBarEndDef& other);
  VLT_CBarEndDef& operator=(const VLT_CBarEndDef& other);
  virtual ~VLT_CBarEndDef();

  const VLT_CBarEnd& getStart() const { return *m_start; }
  VLT_CBarEnd& getStart() { return *m_start; }
  const VLT_CBarEnd& getEnd() const { return *m_end; }
  VLT_CBarEnd& getEnd() { return *m_end; }
  // A hook of the same type stays and takes the new direction and length;
  // a null end is reported and the old end kept.
  void setStart(std::unique_ptr<VLT_CBarEnd> barEnd);
  void setEnd(std::unique_ptr<VLT_CBarEnd> barEnd);
  void swapStartEnd() { std::swap(m_start, m_end); }

  // Per end its archive key, then its data.
  virtual void writeData(vlt::serialization::IOutArchive& archive) const;
  // False when a key names no bar end: that end is a butt end then.
  virtual bool readData(vlt::serialization::IInArchive& archive, int version);

  unsigned int numberOfHooks() const;
  bool hasHooks() const;
  // The additional lengths of the ends that need one (start first).
  std::vector<double> additionalBarLength() const;
  void hookParameters(VLT_CBarEnd::HookType& startType, VLT_CBarEnd::HookDir& startDir, double& startLength,
                      VLT_CBarEnd::HookType& endType, VLT_CBarEnd::HookDir& endDir, double& endLength) const;
  void getDefaultTextValues(bool atStart, const VLT_CPolyAccessor& poly, AcGePoint3d& position, double& angle) const;
  unsigned int numberOfDims(const VLT_CDimSpecStartEnd& dimSpecs) const;
  // The steel-list code: type letter and side of the start, then of the
  // end ("----" for two butt ends).
  std::string getSTLIStr(bool swapSides) const;

  bool operator==(const VLT_CBarEndDef& other) const;
  bool operator!=(const VLT_CBarEndDef& other) const;
  // The same bar laid the other way round.
  bool equalInverse(const VLT_CBarEndDef& other) const;
  bool equalOtherside(const VLT_CBarEndDef& other) const;

  void addToPolySchematic(VLT_CPolyChanger& startPoly, VLT_CPolyChanger& endPoly, double diameter,
                          double realDiameter, const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& startOther,
                          const VLT_CPolyAccessor& endOther, double scale, bool flip, VLT_CBarEndAddDraw* addDraw,
                          const VLT_CDimSpecStartEnd& dimSpecs, bool lockAllowed) const;
  void addToPolyRounded(VLT_CPolyChanger& startPoly, VLT_CPolyChanger& endPoly, double diameter, double realDiameter,
                        const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& startOther,
                        const VLT_CPolyAccessor& endOther, double scale, bool flip, VLT_CBarEndAddDraw* addDraw,
                        const VLT_CDimSpecStartEnd& dimSpecs, bool lockAllowed) const;
  void addToPolyOutline(VLT_CPolyChanger& startPoly1, VLT_CPolyChanger& startPoly2, VLT_CPolyChanger& endPoly1,
                        VLT_CPolyChanger& endPoly2, double diameter, double realDiameter,
                        const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& startOther,
                        const VLT_CPolyAccessor& endOther, double scale, bool flip, VLT_CBarEndAddDraw* addDraw,
                        const VLT_CDimSpecStartEnd& dimSpecs, bool lockAllowed) const;
  void addToPolySchematicStart(VLT_CPolyChanger& poly, double diameter, double realDiameter,
                               const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& other, double scale,
                               bool flip, VLT_CBarEndAddDraw* addDraw, const VLT_CDimSpecStartEnd& dimSpecs,
                               bool unused) const;
  void addToPolyRoundedStart(VLT_CPolyChanger& poly, double diameter, double realDiameter,
                             const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& other, double scale,
                             bool flip, VLT_CBarEndAddDraw* addDraw, const VLT_CDimSpecStartEnd& dimSpecs,
                             bool unused) const;
  void addToPolySchematicEnd(VLT_CPolyChanger& poly, double diameter, double realDiameter,
                             const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& other, double scale,
                             bool flip, VLT_CBarEndAddDraw* addDraw, const VLT_CDimSpecStartEnd& dimSpecs,
                             bool unused) const;
  void addToPolyRoundedEnd(VLT_CPolyChanger& poly, double diameter, double realDiameter,
                           const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& other, double scale,
                           bool flip, VLT_CBarEndAddDraw* addDraw, const VLT_CDimSpecStartEnd& dimSpecs,
                           bool unused) const;
  void addToPolyOutlineStart(VLT_CPolyChanger& poly1, VLT_CPolyChanger& poly2, double diameter, double realDiameter,
                             const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& other, double scale,
                             bool flip, VLT_CBarEndAddDraw* addDraw, const VLT_CDimSpecStartEnd& dimSpecs,
                             bool unused) const;
  void addToPolyOutlineEnd(VLT_CPolyChanger& poly1, VLT_CPolyChanger& poly2, double diameter, double realDiameter,
                           const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& other, double scale,
                           bool flip, VLT_CBarEndAddDraw* addDraw, const VLT_CDimSpecStartEnd& dimSpecs,
                           bool unused) const;
  // Moves the shown dimension numbered `index` (the start's first).
  void moveDim(VLT_CDimSpecStartEnd& dimSpecs, unsigned int index, const AcGeVector2d& displacement,
               const VLT_CPolyAccessor& startOther, const VLT_CPolyAccessor& endOther,
               const VLT_CBarEndParameters& params, double diameter, double realDiameter, double scale,
               bool flip) const;

 private:
  static std::unique_ptr<VLT_CBarEnd> createClassForInFiler(const std::string& key);
  VLT_CBarEnd::HookVariants hookVariant(const VLT_CPolyAccessor& a, const VLT_CPolyAccessor& b, bool lockAllowed,
                                        bool lockVisible) const;
  static char getSTLIStrForType(VLT_CBarEnd::HookType type);
  static void replace(std::unique_ptr<VLT_CBarEnd>& current, std::unique_ptr<VLT_CBarEnd> barEnd,
                      const char* expression);

  std::unique_ptr<VLT_CBarEnd> m_start;
  std::unique_ptr<VLT_CBarEnd> m_end;
};

// The pair as drawings file it, inside their owner's record (the owner's
// version passed on), and its editing.
class VLT_CBarEndDefAcad : public VLT_CBarEndDef {
 public:
  VLT_CBarEndDefAcad() = default;

  // Each answers the first failing status of its filer; a key that names
  // no bar end fails the read.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int version);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, int version);

  // The ends added to host polylines: front views for the start, back views
  // for the end, with the parameters of the bar mark.
  void addToPolySchematic(AcDbPolyline& poly, double diameter, double realDiameter, const VLT_CBarMark* barMark,
                          const AcDbPolyline& barPoly, double scale, bool flip, VLT_CBarEndAddDraw* addDraw,
                          const VLT_CDimSpecStartEnd& dimSpecs, bool lockAllowed) const;
  void addToPolyRounded(AcDbPolyline& poly, double diameter, double realDiameter, const VLT_CBarMark* barMark,
                        const AcDbPolyline& barPoly, double scale, bool flip, VLT_CBarEndAddDraw* addDraw,
                        const VLT_CDimSpecStartEnd& dimSpecs, bool lockAllowed) const;
  void addToPolyOutline(AcDbPolyline& poly1, AcDbPolyline& poly2, double diameter, double realDiameter,
                        const VLT_CBarMark* barMark, const AcDbPolyline& barPoly, double scale, bool flip,
                        VLT_CBarEndAddDraw* addDraw, const VLT_CDimSpecStartEnd& dimSpecs, bool lockAllowed) const;
  void addToPolySchematicStart(AcDbPolyline& poly, double diameter, double realDiameter, const VLT_CBarMark* barMark,
                               const AcDbPolyline& barPoly, double scale, bool flip, VLT_CBarEndAddDraw* addDraw,
                               const VLT_CDimSpecStartEnd& dimSpecs, bool lockAllowed) const;
  void addToPolySchematicEnd(AcDbPolyline& poly, double diameter, double realDiameter, const VLT_CBarMark* barMark,
                             const AcDbPolyline& barPoly, double scale, bool flip, VLT_CBarEndAddDraw* addDraw,
                             const VLT_CDimSpecStartEnd& dimSpecs, bool lockAllowed) const;
  void addToPolyRoundedStart(AcDbPolyline& poly, double diameter, double realDiameter, const VLT_CBarMark* barMark,
                             const AcDbPolyline& barPoly, double scale, bool flip, VLT_CBarEndAddDraw* addDraw,
                             const VLT_CDimSpecStartEnd& dimSpecs, bool lockAllowed) const;
  void addToPolyRoundedEnd(AcDbPolyline& poly, double diameter, double realDiameter, const VLT_CBarMark* barMark,
                           const AcDbPolyline& barPoly, double scale, bool flip, VLT_CBarEndAddDraw* addDraw,
                           const VLT_CDimSpecStartEnd& dimSpecs, bool lockAllowed) const;
  void addToPolyOutlineStart(AcDbPolyline& poly1, AcDbPolyline& poly2, double diameter, double realDiameter,
                             const VLT_CBarMark* barMark, const AcDbPolyline& barPoly, double scale, bool flip,
                             VLT_CBarEndAddDraw* addDraw, const VLT_CDimSpecStartEnd& dimSpecs,
                             bool lockAllowed) const;
  void addToPolyOutlineEnd(AcDbPolyline& poly1, AcDbPolyline& poly2, double diameter, double realDiameter,
                           const VLT_CBarMark* barMark, const AcDbPolyline& barPoly, double scale, bool flip,
                           VLT_CBarEndAddDraw* addDraw, const VLT_CDimSpecStartEnd& dimSpecs,
                           bool lockAllowed) const;
  using VLT_CBarEndDef::addToPolyOutline;
  using VLT_CBarEndDef::addToPolyOutlineEnd;
  using VLT_CBarEndDef::addToPolyOutlineStart;
  using VLT_CBarEndDef::addToPolyRounded;
  using VLT_CBarEndDef::addToPolyRoundedEnd;
  using VLT_CBarEndDef::addToPolyRoundedStart;
  using VLT_CBarEndDef::addToPolySchematic;
  using VLT_CBarEndDef::addToPolySchematicEnd;
  using VLT_CBarEndDef::addToPolySchematicStart;

  static VLT_CNBEnums::HookType convertHookType(VLT_CBarEnd::HookType type);
  static VLT_CBarEnd::HookType convertHookType(VLT_CNBEnums::HookType type);
  static void flipHook(VLT_CBarEndDef& def, bool atStart);
  static void removeBarEndElement(VLT_CBarEndDef& def, bool atStart);
  static void addHook(VLT_CBarEndDef& def, bool atStart, VLT_CBarEnd::HookType type, const VLT_CBarMark& barMark);
  static void changeHookType(VLT_CBarEndDef& def, bool atStart, VLT_CBarEnd::HookType type,
                             const VLT_CBarMark& barMark);
  static const CouplerData getCouplerData(const VLT_CBarEndDef& def, bool atStart);
  // A coupler whose block cannot be found or supplied leaves the end as it
  // was (reported); type 0 gives a butt end.
  static void addCoupler(VLT_CBarEndDef& def, bool atStart, const CouplerData& data, AcDbDatabase* database);
  static void changeCoupler(VLT_CBarEndDef& def, bool atStart, const CouplerData& data, AcDbDatabase* database);
  // The standard hook length of the bar mark for the type, as a multiple
  // of its nominal diameter (0 for a diameter of no size, reported).
  static double standardHookLength(VLT_CBarEnd::HookType type, const VLT_CBarMark& barMark);

 private:
  static std::unique_ptr<VLT_CBarEnd> createHookObj(VLT_CBarEnd::HookType type, VLT_CBarEnd::HookDir direction,
                                                    double length);
  static bool hookTypesMayDiffer(VLT_CBarEnd::HookType a, VLT_CBarEnd::HookType b, const VLT_CBarMark& barMark);
  static double getNewHookLength(VLT_CBarEnd::HookType oldType, double oldLength, VLT_CBarEnd::HookType newType,
                                 const VLT_CBarMark& barMark);
  // Null when the coupler's block is not available.
  static std::unique_ptr<VLT_CBarEnd> createCouplerObj(const CouplerData& data, AcDbDatabase* database);
  static void setEndAt(VLT_CBarEndDef& def, bool atStart, std::unique_ptr<VLT_CBarEnd> barEnd);
};
