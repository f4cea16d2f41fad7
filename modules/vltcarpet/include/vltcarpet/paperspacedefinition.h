#pragma once
// Plan definitions: how carpets appear in one paper-space viewport (the
// production, laying, check or overview plan; which carpets by layer,
// direction, name and id; a free text). Records live as extended data
// "VLT_ROLMAT" of viewports and of the layouts that own them; a layout's
// record is the default of its viewports, whose switches and lists may
// leave the decision to it (relay). The process-wide object reads, resolves
// and writes them and finds the viewport of a carpet's production plan.
#include "acad/resbuf.h"
#include "core/adesk.h"
#include "db/dbid.h"
#include "db/dbmain.h"
#include "mfc/cstring.h"
#include "vltbase/binarychunk.h"
#include "vltmodulekit/filers.h"

#include <set>
#include <vector>

class AcDbDatabase;
namespace vlt::kit {
template <class T>
class Record;
}

class VLT_CROLMAT_PaperSpaceDefinition : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CROLMAT_PaperSpaceDefinition);

  // The plan definition record of one viewport or layout.
  struct Def {
    enum class RelayBool : Adesk::UInt32 { No = 0, Yes = 1, Relay = 2 };
    enum class RelayContainer : Adesk::UInt32 { Replace = 0, Add = 1, Relay = 2 };
    // Only an argument of the constructor; any value other than the first
    // three gives the overview plan.
    enum class PlanType { Production = 0, Laying = 1, Check = 2, Overview = 3 };

    Def() = default;
    Def(bool onLowerLayer, bool inXsiDirection, PlanType planType, bool allCarpetNames, bool allCarpets,
        const CString& carpetName, AcDbObjectId carpetId);
    bool operator==(const Def& other) const = default;

    // true: every switch and both list modes Relay; false: the defaults.
    // The lists and the text stay.
    void relayAll(bool relay);
    // Overlays a viewport's record (`other`) on this layout record.
    void mergeWith(const Def& other);

    // Appends the record's items behind `tail` (the application-name
    // item) and ends the chain there. Carpets that do not open are left out.
    void addToXData(resbuf* tail) const;
    // Replaces every field from the items that begin at `first` (the item
    // after the application name); handles are looked up in `database`,
    // the drawing of the object whose extended data this is. Items are
    // taken while they are of the kind their place asks for: a short or
    // foreign chain keeps the defaults for what it lacks.
    void getFromXData(const resbuf* first, AcDbDatabase* database);

    // The binary and DXF forms inside the object's record (no text).
    void dwgOutFields(AcDbDwgFiler* filer) const;
    void dwgInFields(AcDbDwgFiler* filer);
    void dxfOutFields(AcDbDxfFiler* filer) const;
    void dxfInFields(AcDbDxfFiler* filer);

    RelayBool generalSwitch = RelayBool::Yes;
    RelayBool upperLayer = RelayBool::Yes;
    RelayBool lowerLayer = RelayBool::Yes;
    RelayBool etaDirection = RelayBool::Yes;
    RelayBool xsiDirection = RelayBool::Yes;
    RelayBool productionPlan = RelayBool::No;
    RelayBool layingPlan = RelayBool::No;
    RelayBool checkPlan = RelayBool::No;
    RelayBool allCarpetNames = RelayBool::Yes;
    std::set<CString> carpetNames;
    RelayContainer carpetNamesRelay = RelayContainer::Replace;
    RelayBool allCarpets = RelayBool::Yes;
    std::set<AcDbObjectId> carpetIds;
    RelayContainer carpetIdsRelay = RelayContainer::Replace;
    CString text;

   private:
    static RelayBool fromUInt32RB(unsigned long value);
    static RelayContainer fromUInt32RC(unsigned long value);
  };

  VLT_CROLMAT_PaperSpaceDefinition();
  ~VLT_CROLMAT_PaperSpaceDefinition() override;
  VLT_CROLMAT_PaperSpaceDefinition& operator=(const VLT_CROLMAT_PaperSpaceDefinition& other);

  // The process-wide object, made on first use and never freed.
  static VLT_CROLMAT_PaperSpaceDefinition& instance();

  // The resolved record of a viewport or a layout: a viewport's own record
  // over its layout's, or the layout's when the viewport has none
  // (`fromLayout` then true); the default record for anything else.
  Def getDefForId(AcDbObjectId id, bool& fromLayout) const;
  Def getDefForId(AcDbObjectId id) const;
  // The record stored on the object itself; false (def unchanged) when it
  // has none.
  bool getDefForIdRaw(AcDbObjectId id, Def& def) const;
  // Stores `def` as the object's extended data "VLT_ROLMAT" (the name must
  // be registered in its drawing).
  void addDefForId(AcDbObjectId id, const Def& def) const;
  // The first listed viewport whose resolved record is a production plan
  // listing the carpet by id; null when none. The carpet application
  // refills the list first when it is registered.
  AcDbObjectId findViewportContainingProductionPlanForCarpet(const AcDbObjectId& carpetId);

  Def containedDef() const { return m_def; }
  const std::vector<AcDbObjectId>& viewportIds() const { return m_viewportIds; }

  static constexpr std::uint32_t ms_rEvezOdade = 0x5AA5FEEFu;
  static void describe(vlt::kit::Record<VLT_CROLMAT_PaperSpaceDefinition>& record);

  VLT_KIT_FILERS;

 private:
  explicit VLT_CROLMAT_PaperSpaceDefinition(const Def& def);
  void setDef(const Def& def);
  // Takes the ids of a drawing the host destroys out of the viewport list.
  void dropIdsOf(AcDbDatabase* database);
  friend struct PlanDefinitionDrawings;
  friend struct PlanDefinitionAccess;  // the module's tests

  Def m_def;
  std::vector<AcDbObjectId> m_viewportIds;
  VLT_CBinaryChunk<char> m_reserved;
};
