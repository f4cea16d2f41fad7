// Proxy entities draw what their class drew when the drawing was saved.
#include "acad/commandline.h"
#include "db/dbproxy.h"
#include "gi/gi.h"

Adesk::Boolean AcDbProxyEntity::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  // A null context or a proxy without saved graphics still counts as drawn: kTrue tells the caller
  // that no separate drawing pass for each viewport is needed, so such a proxy shows nothing and
  // raises no error.
  if (wd == nullptr || mData.graphics.empty()) return Adesk::kTrue;
  vlt::gi::drawProxyGraphics(mData.graphics, wd);
  return Adesk::kTrue;
}

void AcDbProxyEntity::subList() const {
  AcDbEntity::subList();
  acutPrintf(L"\n                  Proxy of class \"%s\"", mData.className.c_str());
  if (!mData.appName.empty()) acutPrintf(L"\n                  Application: \"%s\"", mData.appName.c_str());
  acutPrintf(L"\n                  Proxy graphics: %s", mData.graphics.empty() ? L"none" : L"saved");
  acutPrintf(L"\n");
}
