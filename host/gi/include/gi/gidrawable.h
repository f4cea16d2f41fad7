#pragma once
// Anything that can draw itself through the graphics interface.
#include "db/dbid.h"
#include "rx/rxclass.h"

class AcGiDrawableTraits;
class AcGiWorldDraw;
class AcGiViewportDraw;

class AcGiDrawable : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcGiDrawable);

  // Flags answered by setAttributes.
  enum SetAttributesFlags : Adesk::UInt32 {
    kDrawableNone = 0,
    kDrawableIsAnEntity = 1,
    kDrawableUsesNesting = 2,
    kDrawableIsCompoundObject = 4,
    kDrawableViewIndependentViewportDraw = 8,
    kDrawableIsInvisible = 16,
    kDrawableHasAttributes = 32,
    kDrawableRegenTypeDependentGeometry = 64,
    kDrawableIsDimension = 128,
    kDrawableRegenDraw = 256,
    kDrawableStandardDisplaySingleLOD = 512,
    kDrawableShadedDisplaySingleLOD = 1024,
    kDrawableViewDependentViewportDraw = 2048,
    kDrawableBlockDependentViewportDraw = 4096,
    kDrawableIsExternalReference = 8192,
    kDrawableNotPlottable = 16384,
  };

  // The drawing protocol: the display calls worldDraw and, when it answers
  // false, viewportDraw for each viewport. Classes override the sub... forms.
  Adesk::UInt32 setAttributes(AcGiDrawableTraits* traits) { return subSetAttributes(traits); }
  Adesk::Boolean worldDraw(AcGiWorldDraw* wd) { return subWorldDraw(wd); }
  void viewportDraw(AcGiViewportDraw* vd) { subViewportDraw(vd); }

  // The defaults: no attribute flags, nothing drawn, done.
  virtual Adesk::UInt32 subSetAttributes(AcGiDrawableTraits* traits);
  virtual Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd);
  virtual void subViewportDraw(AcGiViewportDraw* vd);

  // A drawable kept in a database answers true and its id.
  virtual Adesk::Boolean isPersistent() const;
  virtual AcDbObjectId id() const;
};

namespace vlt::gi {
// Registers the graphics interface classes (once; also done when the
// library loads). Libraries deriving from them call it before their own.
void registerClasses();
}  // namespace vlt::gi
