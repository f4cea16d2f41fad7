#pragma once
// Lists of object ids under list names, one cache per drawing, with a
// sequence number that rises whenever a list is stored: a caller that keeps
// the number learns whether a list was rebuilt since it last looked. Copies
// and assignments never carry lists: they give an empty cache with number 0.
#include "core/adesk.h"
#include "db/dbid.h"
#include "mfc/cstring.h"

#include <map>
#include <vector>

class VLT_CConstrCompObjectCache {
 public:
  VLT_CConstrCompObjectCache() = default;
  VLT_CConstrCompObjectCache(const VLT_CConstrCompObjectCache&) {}
  VLT_CConstrCompObjectCache& operator=(const VLT_CConstrCompObjectCache&);
  virtual ~VLT_CConstrCompObjectCache();

  Adesk::UInt32 sequenceNumber() const { return m_sequenceNumber; }
  bool hasChanged(Adesk::UInt32 number) const { return number != m_sequenceNumber; }
  // Names compare exactly (case-sensitive).
  bool hasList(const CString& name) const;
  // The list under `name`; an empty list when there is none.
  const std::vector<AcDbObjectId>& listOfObjects(const CString& name) const;
  // Stores a copy of `ids` under `name` and raises the number by 1.
  void setListOfObject(const CString& name, const std::vector<AcDbObjectId>& ids);
  // Drops every list; the number stays.
  void clear();

 private:
  std::map<CString, std::vector<AcDbObjectId>> m_lists;
  Adesk::UInt32 m_sequenceNumber = 0;
};
