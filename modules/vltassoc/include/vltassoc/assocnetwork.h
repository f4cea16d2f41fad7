#pragma once
// The drawing's action network as a database object: it owns the
// evaluator with its top-level network, files the whole network, and
// collects the nodes whose objects changed since the last step. It is a
// persistent reactor of every object made a node through the accessor, so
// the host tells it of their modifications and erasures; the notifications
// change the modified set without write access (they come while the object
// is open for notification only).
#include "vltassoc/manager.h"
#include "vltassoc/node.h"

#include "db/dbmain.h"

#include <vector>

namespace vlt::host {
struct FieldReference;
}
namespace vlt::kit {
template <class T>
class Record;
}

namespace vlt::assoc::arx {

class VLT_AssocNetwork : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_AssocNetwork);

  static constexpr Adesk::UInt32 kVersion = 1;
  static constexpr Adesk::UInt32 kMagic = 0x4AF8E321;

  VLT_AssocNetwork();
  ~VLT_AssocNetwork() override;

  Manager& mgr() { return m_mgr; }
  const Manager& mgr() const { return m_mgr; }
  const NodeSet& modifiedNodes() const { return m_modified; }

  // Joins the modified set (an equal value already there is kept).
  void addModified(const boost::any& node);
  // Empties the modified set; asks for write access.
  void clearModified();
  // One evaluation step on the modified set (emptied first); true when the
  // step left new modified nodes behind. Asks for write access; nothing
  // the actions throw leaves it.
  bool _step();

  void modified(const AcDbObject* obj) override;
  void erased(const AcDbObject* obj, Adesk::Boolean erasing = true) override;
  void copied(const AcDbObject* obj, const AcDbObject* newObj) override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // The DXF form: the subclass marker, the version, then the rest of the
  // DWG record as binary chunks with its references beside them. A record
  // without the marker, or from a file without subclass markers, reads as
  // an empty network.
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  static void describe(vlt::kit::Record<VLT_AssocNetwork>& r);

  // The objects the network names (dependencies' nodes, values of the
  // actions' and dependencies' properties, the modified set), each named by
  // its place, for the host's audit; mending one nulls it (a modified node
  // leaves the set).
  void references(std::vector<vlt::host::FieldReference>& out);
  // Besides what the host judges: a node that does not have the network
  // among its persistent reactors is not one of its nodes (damage).
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;

 private:
  struct ActionsRecord;
  struct ModifiedRecord;
  void becomeEmpty();
  // The references of the dependencies and of the modified set alone.
  void nodeReferences(std::vector<vlt::host::FieldReference>& out);

  Manager m_mgr;
  NodeSet m_modified;
};

}  // namespace vlt::assoc::arx
