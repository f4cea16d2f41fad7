#pragma once
// The plan definition of the viewports of a layout (laying, production,
// check and overview plans) and its record of one viewport, which the
// carpet parts draw by. The object's own record is built by the plans part
// of the module.
#include "db/dbid.h"
#include "db/dbmain.h"
#include "mfc/cstring.h"
#include "vltcarpet/minimalclass.h"

#include <map>
#include <set>

class VLT_CROLMAT_PaperSpaceDefinition : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CROLMAT_PaperSpaceDefinition);
  VLT_CROLMAT_PaperSpaceDefinition();
  ~VLT_CROLMAT_PaperSpaceDefinition() override;

  // The plan definition record of one viewport.
  struct Def {
    Def() = default;
    Def(const Def& other) = default;
    // Copies every member; a record assigned to itself stays as it is.
    Def& operator=(const Def& other) = default;
    ~Def() = default;
    bool operator==(const Def& other) const = default;

    // Nine switches: the first always 1, then the upper layer, the lower
    // layer, the eta and the xsi direction, the three plan kinds (the
    // production plan, the laying plan, the check plan; none of them: an
    // overview plan), and a further switch.
    int m_switch1 = 1;
    int m_upperLayer = 1;
    int m_lowerLayer = 1;
    int m_etaDirection = 1;
    int m_xsiDirection = 1;
    int m_productionPlan = 0;
    int m_layingPlan = 0;
    int m_checkPlan = 0;
    int m_switch9 = 1;
    std::set<CString> m_carpetNames;
    int m_value1 = 0;
    int m_switch10 = 1;
    std::set<AcDbObjectId> m_carpets;
    int m_value2 = 0;
    CString m_text;
  };

  // The process-wide plan definition (in no drawing).
  static VLT_CROLMAT_PaperSpaceDefinition* instance();
  // The record kept for the viewport; the empty record for any other.
  Def getDefForId(const AcDbObjectId& viewport) const;
  // Keeps `def` for the viewport; the empty record is kept by keeping
  // nothing, so that setting it takes the viewport's id out (the ids of a
  // drawing that is closed must not stay: ordering them reads their drawing).
  void setDefForId(const AcDbObjectId& viewport, const Def& def);

  VLT_CARPET_DECLARE_FILERS();

 private:
  std::map<AcDbObjectId, Def> m_defs;
};
