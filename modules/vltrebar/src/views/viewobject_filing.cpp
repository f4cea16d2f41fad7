// What a reader of every view's record does after the view block: the view
// is flat, and a hidden view read from a file tells its drawing. The block
// itself is described in views/view_record.h.
#include "vltrebar/viewobject.h"

#include "vltrebar/barmark.h"

void VLT_CViewObject::afterViewRead(AcDb::FilerType type, AcDbDatabase* filerDb) {
  setThickness(0.0);
  if (type == AcDb::kFileFiler && visibility() == AcDb::kInvisible)
    VLT_CBarMark::setFadedOutObjtsExist(true, filerDb != nullptr ? filerDb : database());
}
