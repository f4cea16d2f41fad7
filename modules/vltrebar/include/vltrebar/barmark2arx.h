#pragma once
// The bar-mark protocol extension: the editor application implements it and
// registers one instance for the process (VLT_CBarMark::setProtExt). Through
// it the application fills new parameter sets and styles and answers the
// layer of a style. Without it every caller takes its own default.
#include "mfc/cstring.h"
#include "vltrebar/rcstyle.h"

class AcDbDatabase;
class VLT_CRcParam;

class VLT_CBarMark2ARX {
 public:
  virtual ~VLT_CBarMark2ARX() = default;

  // The layer of objects made on behalf of the style.
  virtual const CString& getRcStyleLayer(const VLT_CRcStyle* style) = 0;
  // May change any member of a style at the end of its construction.
  virtual void initRcStyle(VLT_CRcStyle* style, VLT_CRcStyle::StyleType type) = 0;
  // Fills a parameter set for `db` (may be null: the working drawing); asked
  // again while the set's InitDone stays 0.
  virtual void initRcParam(VLT_CRcParam* param, AcDbDatabase* db) = 0;
  // Called before every style lookup by name.
  virtual void prepareRcStyle() = 0;
};
