/*
 * Keeps a table from window id to graphics view, written through setGsView and read through gsView
 * under one mutex. A static initializer hands the program a lookup procedure, so code that knows
 * only the procedure's name reaches the same table. The table holds bare pointers and deletes no
 * view, and setting null for a window removes its entry.
 */
#include "gi/gsview.h"

#include "win/libloaderapi.h"

#include <map>
#include <mutex>

namespace {

struct Views {
  std::mutex lock;
  std::map<int, AcGsView*> byWindow;
};

// Built on the first call, so an initializer in another source file can use the table before this
// file's statics exist.
Views& views() {
  static Views v;
  return v;
}

}  // namespace

void AcGsView::setView(const AcGePoint3d& position, const AcGePoint3d& target, const AcGeVector3d& upVector,
                       double fieldWidth, double fieldHeight, Projection projection) {
  mPosition = position;
  mTarget = target;
  mUp = upVector;
  mFieldWidth = fieldWidth;
  mFieldHeight = fieldHeight;
  mProjection = projection;
}

namespace vlt::gi {

void setGsView(int windowId, AcGsView* view) {
  Views& v = views();
  std::lock_guard<std::mutex> guard(v.lock);
  if (view == nullptr) v.byWindow.erase(windowId);
  else v.byWindow[windowId] = view;
}

AcGsView* gsView(int windowId) {
  Views& v = views();
  std::lock_guard<std::mutex> guard(v.lock);
  const auto it = v.byWindow.find(windowId);
  return it == v.byWindow.end() ? nullptr : it->second;
}

}  // namespace vlt::gi

namespace {

// The unnamed bool is ignored: with either value, a window without a view gives null.
AcGsView* viewOfWindow(int windowId, bool) { return vlt::gi::gsView(windowId); }

// Offered by the main program from the moment the library is loaded.
const bool offered = [] {
  vlt::host::setProgramProcedure(vlt::gi::kGsViewProcedureName, reinterpret_cast<FARPROC>(&viewOfWindow));
  return true;
}();

}  // namespace
