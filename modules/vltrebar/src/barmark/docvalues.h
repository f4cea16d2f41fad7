#pragma once
// The per-drawing values of bar marks.
#include "vltbase/docdata.h"

#include <set>

class AcDbDatabase;
class VLT_CBarMark;
class VLT_CBMGrid;
class VLT_CSpiralData;

namespace vlt::rebar {

struct BarMarkDocValues {
  int askForLike = 0;
  int longInfo = 0;
  int bgfm = 0;
  // Pending spiral data the next spiral bar mark takes over.
  VLT_CSpiralData* pendingSpiral = nullptr;
  // The version of the last bar-mark record read.
  long dwgVersion = -1;
  bool calculateNewTopPosition = false;
  bool copyAndChangeAreaActive = false;
  bool fadedOutObjectsExist = false;
  // The E2 notice of each reader is given once.
  bool e2NoticeDwg = true;
  bool e2NoticeDxf = true;
  // The changed lengths of distribution bars in frames were told.
  bool veWarned = false;
  std::set<VLT_CBarMark*> collected4Redraw;
  std::set<VLT_CBarMark*> collected4Reestablish;
  std::set<VLT_CBMGrid*> gridsToBeRedrawn;
  std::set<VLT_CBarMark*> stirrup105;
};

// The values of every drawing.
VLT_CDocData<BarMarkDocValues>& barMarkDocData();
// The values of db (the working drawing when null).
inline BarMarkDocValues& barMarkValues(AcDbDatabase* db = nullptr) { return barMarkDocData().get(db); }

}  // namespace vlt::rebar
