#pragma once
// The bending and display parameters a bar end needs while it extends a
// polyline, and their answer from a bar mark and the reinforcement
// parameters of its drawing.
class AcDbDatabase;
class VLT_CBarMark;

class VLT_CBarEndParameters {
 public:
  // Which of the hook-length formulas is used.
  enum HookLenCalcType : int { kHookLenCalc0 = 0, kHookLenCalc1 = 1, kHookLenCalc2 = 2 };

  VLT_CBarEndParameters() = default;
  VLT_CBarEndParameters(const VLT_CBarEndParameters&) = default;
  VLT_CBarEndParameters& operator=(const VLT_CBarEndParameters&) = default;
  virtual ~VLT_CBarEndParameters() = default;

  // Radians.
  virtual double angleStandardHook() const = 0;
  // Metres, for a nominal diameter in millimetres.
  virtual double hookBendingDiameter(double diameter) const = 0;
  virtual bool hookLenIsAdditional() const = 0;
  virtual HookLenCalcType hookLenCalcType() const = 0;
  virtual double minimalDisplayHookLength() const = 0;
  // Metres.
  virtual double stirrupLockDistStandard() const = 0;
  virtual double stirrupLockDistAngle() const = 0;
  virtual bool makeLockVisible() const = 0;
  virtual AcDbDatabase* getDatabase() const = 0;
};

// From a bar mark (may be null) and the reinforcement parameters of its
// drawing (the working drawing for none).
class VLT_CBarEndParametersAcad : public VLT_CBarEndParameters {
 public:
  explicit VLT_CBarEndParametersAcad(const VLT_CBarMark* barMark) : m_pBarMark(barMark) {}
  VLT_CBarEndParametersAcad(const VLT_CBarEndParametersAcad&) = default;
  VLT_CBarEndParametersAcad& operator=(const VLT_CBarEndParametersAcad&) = default;
  ~VLT_CBarEndParametersAcad() override { m_pBarMark = nullptr; }

  double angleStandardHook() const override;
  double hookBendingDiameter(double diameter) const override;
  bool hookLenIsAdditional() const override;
  HookLenCalcType hookLenCalcType() const override;
  double minimalDisplayHookLength() const override;
  double stirrupLockDistStandard() const override;
  double stirrupLockDistAngle() const override;
  bool makeLockVisible() const override;
  // The bar mark's drawing; the working drawing without a bar mark or for
  // one outside any drawing.
  AcDbDatabase* getDatabase() const override;

 private:
  const VLT_CBarMark* m_pBarMark = nullptr;
};
