#pragma once
// The drawing's entry "VLT_ROLMAT_PROPERTIES" of the named-objects
// dictionary. It has no data of its own: its records are those of the
// carpet settings of the drawing it belongs to (or, for a copy read before
// it joins a drawing, of the drawing it joins, else of a set of its own).
#include "db/dbmain.h"

#include <memory>
#include "vltmodulekit/filers.h"

class VLT_CROLMAT_Properties;
namespace vlt::kit {
template <class T>
class Record;
}

class VLT_CROLMAT_PropDictProxy : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CROLMAT_PropDictProxy);
  VLT_CROLMAT_PropDictProxy();
  ~VLT_CROLMAT_PropDictProxy() override;

  VLT_KIT_FILERS;

  // The settings the object's records file.
  const VLT_CROLMAT_Properties& settings() const;
  static void describe(vlt::kit::Record<VLT_CROLMAT_PropDictProxy>& record);

 private:
  struct Settings;
  VLT_CROLMAT_Properties& readTarget(AcDbDatabase* filerDb);

  mutable std::unique_ptr<VLT_CROLMAT_Properties> m_detached;
};
