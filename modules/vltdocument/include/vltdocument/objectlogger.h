#pragma once
// vlt::ObjectLogger: a per-drawing tally of how often objects were opened
// and closed, for tracing open/close pairs. Counts go to the working
// drawing's tally.
#include "db/dbid.h"
#include "db/dbmain.h"
#include "vltbase/docdata.h"

#include <map>

class AcRxClass;

namespace vlt {

class ObjectLogger {
 public:
  struct counters_t {
    int opened = 0;
    int closed = 0;
    const AcRxClass* cls = nullptr;  // the first class reported
    int openedForWrite = 0;          // 1 once opened for write
  };
  using Counters = std::map<AcDbObjectId, counters_t>;

  // The module's logger (made with the module's static registrations).
  static ObjectLogger& instance();

  void subOpen(const AcDbObjectId& id, AcDb::OpenMode mode, const AcRxClass* cls);
  void subClose(const AcDbObjectId& id, const AcRxClass* cls);
  // Prints the working drawing's tally on the command line.
  void dump() const;
  void clear();
  // The working drawing's tally.
  const Counters& counters() const;

 private:
  mutable VLT_CDocData<Counters> counters_;
};

}  // namespace vlt
