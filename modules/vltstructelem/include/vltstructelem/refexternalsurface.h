#pragma once
// The link action that keeps a structural area on the surface of another
// drawing object ("RefToExternalSurface_1" in the association graph's
// action registry). The face of the source is remembered by a platform
// assoc variable ("VLT_RefToExternalSurface") with a geometry dependency on
// it; evaluation finds the face again and hands it to the transfer function
// the editing application installs. The module also enters two type names
// of the action network ("Action_ReferenceToSurface",
// "Action_RemoveReferenceToSurface") that add no behaviour of their own.
//
// Record (after nothing: the graph files it): UInt32 version 3, the base
// link action's record, Bool whether a persistent face id is held (from
// version 2), and when it is the source (soft pointer), its handle and the
// persistent id's own record; the assoc variable (hard pointer, from
// version 3); UInt32 0x12340010. A newer record or another end word answers
// 301. Described once on the module kit (refexternalsurface.cpp).
#include "vltassoc/action.h"
#include "vltassoc/assocaction.h"

#include "db/dbassocpersubentid.h"
#include "db/dbid.h"
#include "db/dbsubent.h"

#include <boost/optional.hpp>

#include <functional>
#include <memory>
#include <string>

class AcDbDwgFiler;
namespace vlt::kit {
template <class T>
class Fields;
}  // namespace vlt::kit

namespace vlt {

class AssocAction_RefToExternalSurface final : public AssocAction {
 public:
  static constexpr Adesk::UInt32 kVersion = 3;
  static constexpr Adesk::UInt32 kMagic = 0x12340010u;
  // The priority the editing application gives the action on its link.
  static constexpr int kDefaultPriority = 5;

  // (source object, target object, the face of the source) -> status; the
  // editing application's, empty until installed.
  using TransferGeometryFn = std::function<Acad::ErrorStatus(const AcDbObjectId& source, const AcDbObjectId& target,
                                                             const boost::optional<AcDbSubentId>& face)>;
  static TransferGeometryFn s_transferGeometryFn;

  // Installs a transfer function while it lives (one already installed is
  // reported and replaced); empties it when it ends.
  class SetTransferGeometryFn {
   public:
    explicit SetTransferGeometryFn(TransferGeometryFn fn);
    ~SetTransferGeometryFn();
    SetTransferGeometryFn(const SetTransferGeometryFn&) = delete;
    SetTransferGeometryFn& operator=(const SetTransferGeometryFn&) = delete;
  };

  ~AssocAction_RefToExternalSurface() override;

  // A new action: no source, face or variable; the modification bit (2) set.
  static AssocAction* create();
  static const std::string& s_id();
  std::string isA() const override;

  // Hands the face the variable's geometry dependency names to the transfer
  // function; every failure is reported and ends it quietly.
  void evaluate(const AcDbObjectId& source, const AcDbObjectId& target) override;
  // Erases the variable with its dependencies and takes it out of its
  // network; nothing without a variable.
  void unlink(const AcDbObjectId& source, const AcDbObjectId& target) override;

  // The record through the kit (refexternalsurface.cpp); an exception
  // stops at these filers.
  static void describe(vlt::kit::Fields<AssocAction_RefToExternalSurface>& f);
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // 301 for a newer version or another end word; a failed read's status.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

  AcDbObjectId assocVarId() const { return m_assocVarId; }
  // What a record gave: the source and its persistent face id (null when
  // none was read).
  AcDbObjectId sourceId() const { return m_sourceId; }
  const AcDbAssocPersSubentId* persSubentId() const { return m_subentId.get(); }

  // Disabled: reported, nothing changes.
  void setSourcePersSubentId(const AcDbObjectId& source, const boost::optional<AcDbSubentId>& face);

 private:
  AssocAction_RefToExternalSurface();

  std::unique_ptr<AcDbAssocPersSubentId> m_subentId;
  AcDbObjectId m_sourceId;
  AcDbObjectId m_assocVarId;
};

}  // namespace vlt

namespace vlt::assoc::arx {

// A new assoc variable "VLT_RefToExternalSurface" in the network of the
// object's drawing, with a geometry dependency on face `face` of the object;
// null when the network is missing or does not open. Failed platform calls
// are reported and the steps go on.
AcDbObjectId makeReferenceViaAcDbVariable(const AcDbObjectId& object, const AcDbSubentId& face);

// Type names of the action network; evaluation is the base's.
class Action_ReferenceToSurface final : public Action {
 public:
  Action_ReferenceToSurface();
  ~Action_ReferenceToSurface() override;
  static const std::string& desc();
  const std::string& isA() const override;
  static Action* create();
};

class Action_RemoveReferenceToSurface final : public Action {
 public:
  Action_RemoveReferenceToSurface();
  ~Action_RemoveReferenceToSurface() override;
  static const std::string& desc();
  const std::string& isA() const override;
  static Action* create();
};

}  // namespace vlt::assoc::arx
