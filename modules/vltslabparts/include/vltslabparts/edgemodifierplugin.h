#pragma once
// The base of the objects client modules attach to an edge modifier under a
// name. The edge modifier owns them (hard ownership), draws them (origin at
// the centre of its extents) and gives a copy of itself clones of them. The
// base holds no data and draws nothing.
#include "db/dbmain.h"
#include "mfc/dialog.h"

#include <memory>
#include "vltmodulekit/filers.h"


namespace vlt::kit {
template <class T>
class Record;
}

class VLT_CEdgeModifierPlugin : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CEdgeModifierPlugin);

  static constexpr Adesk::Int32 mc_VERSION = 3;
  static constexpr Adesk::Int32 ms_rEvezOdade = 1410981594;  // 0x5419DEDA

  VLT_CEdgeModifierPlugin();
  ~VLT_CEdgeModifierPlugin() override;

  // A new plug-in of the same class with this one's data, in no database;
  // empty in the base (the edge modifier then copies the plug-in through
  // its record).
  virtual std::unique_ptr<VLT_CEdgeModifierPlugin> createClone() const;
  // The property page of the plug-in's values for the editor's dialog.
  virtual std::unique_ptr<CPropertyPage> infoEdit();
  // Takes the values of a page infoEdit gave.
  virtual void transferFromDlgToObj(CPropertyPage* page);
  // Whether an audit may drop `other` as identical to this one.
  virtual bool auditDropIdentical(const VLT_CEdgeModifierPlugin* other) const;

  VLT_KIT_FILERS;

  static void describe(vlt::kit::Record<VLT_CEdgeModifierPlugin>& record);

 protected:
  // Draws nothing.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
};
