#pragma once
// The level-mark event reactor: while drawings are loaded, it makes the
// chains follow their cloned marks. Before the references of a clone are
// translated it clones, wblock-clones or empties the chains of the cloned
// marks and carries each mark's annotation scales by name; afterwards it
// joins each cloned mark to the right chain, asks it to renormalise and
// attaches its scales again.
#include "rx/rxevent.h"

class VLT_CHoehenKote;

class LMEventReactor : public AcRxEventReactor {
 public:
  LMEventReactor() = default;
  ~LMEventReactor() override = default;
  void beginDeepCloneXlation(AcDbIdMapping& idMap, Acad::ErrorStatus* status) override;
  void endDeepClone(AcDbIdMapping& idMap) override;

 private:
  // Records in `clone` the names of the annotation scales `source` supports.
  static void transferAnnoScale(const VLT_CHoehenKote* source, VLT_CHoehenKote* clone);
  static Acad::ErrorStatus cloneChains(AcDbIdMapping& idMap);
};
