#pragma once
// The persistent object reactor that owns an association graph. Objects
// taking part in the graph's links carry it as a persistent reactor: a
// modification schedules, on the drawing's moved-element list, one run of
// the link actions that leave the object (flag 2); an erasure removes the
// object's links at once (recorded for undo, so undoing the erasure brings
// them back).
#include "vltassoc/assocgraph.h"

#include "db/dbmain.h"

#include <vector>

namespace vlt::host {
struct FieldReference;
}
namespace vlt::kit {
template <class T>
class Record;
}

namespace vlt {

class VLT_AssocObjectReactor : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_AssocObjectReactor);

  static constexpr Adesk::UInt32 kVersion = 2;
  static constexpr Adesk::UInt32 kMagic = 0x1FE8A321;

  VLT_AssocObjectReactor();
  ~VLT_AssocObjectReactor() override;

  AssocGraph& refGraph();
  const AssocGraph& refGraph() const;
  AssocGraph* refGraphPtr() { return m_refGraph; }

  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // The DXF form: the subclass marker, the version, then the rest of the
  // DWG record as binary chunks with its references beside them. A record
  // without the marker, or from a file without subclass markers, reads as
  // an empty graph.
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  static void describe(vlt::kit::Record<VLT_AssocObjectReactor>& r);
  void copied(const AcDbObject* obj, const AcDbObject* newObj) override;
  void erased(const AcDbObject* obj, Adesk::Boolean erasing = true) override;
  void modified(const AcDbObject* obj) override;

  // The two ends of every link, for the host's audit ("link N source",
  // "link N dependent"); mending an end takes the link out.
  void references(std::vector<vlt::host::FieldReference>& out);
  // Beside what the host checks: a link whose source does not carry this
  // reactor (it would never run) is reported and, with fixing, taken out.
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;

 private:
  struct GraphRecord;

  AssocGraph* m_refGraph;
};

// The graph update a modification schedules: runs the actions of the links
// leaving `objId` in the graph of reactor `assocGraphId` that carry a bit of
// `flags`, with (from, to) of their link.
void updateAssocGraph(const AcDbObjectId& assocGraphId, const AcDbObjectId& objId, unsigned flags);

}  // namespace vlt
