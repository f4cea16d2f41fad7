#pragma once
// The base of the objects other modules attach to a slab under a name. The
// slab owns them (hard ownership), asks them whether it is shown, lets them
// draw (origin at the centre of the slab's extents), and gives a copy of
// itself clones of them. The base holds no data and does nothing visible.
#include "db/dbmain.h"
#include "mfc/dialog.h"

#include <memory>
#include "vltmodulekit/filers.h"

class AcGiCommonDraw;

namespace vlt::kit {
template <class T>
class Record;
}

class VLT_CSlabObjectPlugin : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CSlabObjectPlugin);

  static constexpr Adesk::Int32 mc_VERSION = 3;
  static constexpr Adesk::Int32 ms_rEvezOdade = 1905967780;  // 0x719AC2A4

  VLT_CSlabObjectPlugin();
  ~VLT_CSlabObjectPlugin() override;

  // A new plug-in of the same class with this one's data, in no database;
  // empty in the base (the slab then copies the plug-in through its record).
  virtual std::unique_ptr<VLT_CSlabObjectPlugin> createClone() const;
  // Draws into the slab's drawing; nothing in the base.
  virtual void commonDraw(AcGiCommonDraw* draw);
  // The property page of the plug-in's values for the editor's dialog.
  virtual std::unique_ptr<CPropertyPage> infoEdit();
  // Takes the values of a page infoEdit gave.
  virtual void transferFromDlgToObj(CPropertyPage* page);
  // `hide`: the slab is not drawn; `show`: it is drawn, and no further
  // plug-in is asked. Both false in the base.
  virtual void showObject(AcGiCommonDraw* draw, bool& hide, bool& show);

  VLT_KIT_FILERS;

  static void describe(vlt::kit::Record<VLT_CSlabObjectPlugin>& record);
};
