#pragma once
// The bar end of a bar: a hook, a butt end or a coupler.
class VLT_CBarEnd {
 public:
  enum HookType : int { kNoHook = 0, kStandardHook = 1, kAngleHook = 2, k180Hook = 3, kParallelHook = 4 };
  enum CouplerType : int { kNoCoupler = 0, kCollar = 1, kThread = 2, kAnchorNut = 3 };

  virtual ~VLT_CBarEnd() = default;
};
