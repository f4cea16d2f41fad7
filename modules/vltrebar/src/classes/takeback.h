#pragma once
// Objects a failed piece of work takes back out of the drawing: while a
// TakeBack lists them, the bar marks and views among them may be erased
// without the editor application (which never saw them).
#include "db/dbid.h"

class AcDbDatabase;

#include <vector>

namespace vlt::rebar {

class TakeBack {
 public:
  explicit TakeBack(std::vector<AcDbObjectId> ids);
  ~TakeBack();
  TakeBack(const TakeBack&) = delete;
  TakeBack& operator=(const TakeBack&) = delete;

  // Erases the listed objects of db (last made first); what cannot be
  // erased is reported.
  void eraseAll(AcDbDatabase* db);
  // Whether a TakeBack lists the id now.
  static bool holds(const AcDbObjectId& id);

 private:
  std::vector<AcDbObjectId> m_Ids;
};

}  // namespace vlt::rebar
