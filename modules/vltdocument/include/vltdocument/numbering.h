#pragma once
// vlt::numbering::NumberingBucket: unique numbers for the entities of a
// drawing, and the relation between an entity and its number both ways. A
// bucket is a snapshot of the model space when it was built: the caller's
// function tells the number each entity carries (nothing for one without);
// afterwards the bucket changes only through allocate and getOrCreateNo.
// It lives in memory only; copies share one numbering state.
#include "db/dbid.h"

#include <boost/function.hpp>
#include <boost/optional.hpp>

#include <memory>

class AcDbDatabase;

namespace vlt::numbering {

struct NumberingBucket {
  using NumberOf = boost::function<boost::optional<int>(const AcDbObjectId&)>;

  // A bucket of the model-space entities of `db` (the working database when
  // null) that are not erased, numbered by `numberOf` in ascending id order.
  // A number given to two entities is reported; the first in id order holds
  // it. An empty function throws boost::bad_function_call at its first call.
  static std::shared_ptr<NumberingBucket> acquire(AcDbDatabase* db, const NumberOf& numberOf);

  NumberingBucket(const NumberingBucket&) = default;
  NumberingBucket& operator=(const NumberingBucket&) = default;
  ~NumberingBucket() = default;

  // Records that the entity holds `no`; false (reported) when it has a
  // number already. A number another entity holds is reported; that entity
  // keeps it for getIdByNo, the new one reports it all the same.
  bool allocate(const AcDbObjectId& id, int no);
  // The entity's number; one without gets the next free number.
  boost::optional<int> getOrCreateNo(const AcDbObjectId& id);
  // The entity that holds `no`, or nothing.
  boost::optional<AcDbObjectId> getIdByNo(int no) const;
  // 1 for an empty bucket, else one more than the greatest number held.
  int nextFreeNo() const;

 private:
  struct Impl;
  NumberingBucket();
  void add(const AcDbObjectId& id, int no);

  std::shared_ptr<Impl> m_impl;
};

}  // namespace vlt::numbering
