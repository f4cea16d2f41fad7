// The drawing context from the current main frame.
#include "vltsection/framecontext.h"

#include <cmath>

#include "db/dbmain.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/binarychunk.h"
#include "vltbase/transactionmanager.h"
#include "vltsection/mainframe.h"
#include "vltsection/protext.h"

// Each early return leaves the remaining members at their defaults, so a context can be used even
// without an element, an extension or a current frame.
VLT_CKframeContext::VLT_CKframeContext(const AcDbEntity* element) {
  VLT_ASSERT(element);
  if (element == nullptr) return;
  VLT_CKDbxArxProtExt* ext = VLT_CKDbxArxProtExt::getProtExt();
  if (ext == nullptr) return;
  // The transaction only for the frame it opens.
  VLT_DOZTransactionManager manager(element->database());
  AcDbObjectId current;
  ext->getCurrentMainFrameId(current);
  if (current.isNull()) return;
  // Set before the frame is opened: a frame that fails to open still leaves its id here, with
  // frameOpened unset.
  frameId = current;
  const VLT_CKmainFrame* pMainFrame = vltGetObject<VLT_CKmainFrame>(manager, current, AcDb::kForRead);
  VLT_ASSERT(pMainFrame);
  if (pMainFrame == nullptr) return;
  const double d = pMainFrame->getMaMiDistance();
  // A distance of 20 gives a scale of 1; one of practically zero keeps the default, so sizes
  // multiplied by the scale do not collapse.
  if (std::fabs(d) > 2.220446049250313e-10) scale = 0.05 * d;
  AcGeMatrix3d system;
  pMainFrame->getSystemMatrix(system, true);
  normal = AcGeVector3d::kZAxis;
  normal.transformBy(system);
  editable = pMainFrame->isEditable();
  frameOpened = true;
}
