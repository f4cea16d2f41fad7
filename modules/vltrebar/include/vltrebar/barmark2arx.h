#pragma once
// The bar-mark protocol extension: the editor application implements it and
// registers one instance for the process (VLT_CBarMark::setProtExt). Through
// it the application fills new parameter sets and styles and answers the
// layer of a style, and it edits, audits and compares bar marks. Without it
// every caller takes its own default.
#include "core/acad_status.h"
#include "core/adesk.h"
#include "mfc/cstring.h"
#include "vltrebar/rcstyle.h"

class AcDbAuditInfo;
class AcDbDatabase;
class VLT_CBarMark;
class VLT_CMeshPlaced;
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
  // The audit of a bar mark.
  virtual Acad::ErrorStatus audit(VLT_CBarMark* barMark, AcDbAuditInfo* info) = 0;
  // Erasing (and unerasing) a bar mark; the answer is the bar mark's.
  virtual Acad::ErrorStatus subErase(VLT_CBarMark* barMark, Adesk::Boolean erasing) = 0;
  // An undo changed the bar mark's label.
  virtual void onUndoLabelChange(VLT_CBarMark* barMark, int, int) = 0;
  // 1 when the bar mark is like the placed mesh / the other bar mark.
  virtual int likeMeshPlaced(const VLT_CBarMark* barMark, const VLT_CMeshPlaced* placed, bool flag) = 0;
  virtual int likeBarMark(const VLT_CBarMark* barMark, const VLT_CBarMark* other, bool flag) = 0;
  // Continues a view's listing line with the bar mark's bending shape.
  virtual void listBendingShape(const VLT_CBarMark*, int, int) {}
  // The bar mark's main view is being drawn.
  virtual void origViewDrawn(const VLT_CBarMark*) {}
};
