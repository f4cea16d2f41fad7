// The drawings' mesh parameters.
#include "vltrebar/meshparam.h"

#include "vltbase/docdata.h"

const VLT_CMeshParam* VLT_CMeshParam::instance(AcDbDatabase* db) { return instanceNc(db); }

VLT_CMeshParam* VLT_CMeshParam::instanceNc(AcDbDatabase* db) {
  static VLT_CDocData<VLT_CMeshParam> all;
  return &all.get(db);
}
