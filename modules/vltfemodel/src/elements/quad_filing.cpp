// The quad element's record, version 4 (32-bit version word in binary, a 90
// group in DXF), after the entity's common part (not the face's): the four
// node ids, the four corner thicknesses, the equal-thickness flag (from 2;
// version 1 derives it from the thicknesses), the centre thickness, five
// cross-ortho numbers, eccentricity, number, group (from 2), the two
// materials, four element kinds, bedding, tangential bedding, the
// auxiliary value, normal and local x axis, the element-load ids (version 1:
// a count in a flag word and hard pointer ids), the coordinate-system
// switch (from 3) and the four corner points (from 4: the face's vertices,
// which the entity's part does not hold). DXF is read by position; its
// normal and axis stand as 210/220/230 groups; it holds versions 3 and 4.
// A binary record of a newer version is refused after the version notice.
#include "bases/recordhead.h"
#include "vltfemodel/node.h"
#include "vltfemodel/quad.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/positionaldxf.h"
#include "vltmodulekit/record.h"

#include <string>

// The number: through the FE-element extension's numbering for a quad that
// already lives in a drawing, else stored as it stands.
struct VLT_CPLQuad::NumberRecord {
  static Adesk::UInt32 number(const VLT_CPLQuad& q) { return const_cast<VLT_CPLQuad&>(q).numberField(); }
  void dwgOut(const VLT_CPLQuad& q, AcDbDwgFiler& f) const { f.writeInt32(static_cast<Adesk::Int32>(number(q))); }
  void dwgIn(VLT_CPLQuad& q, AcDbDwgFiler& f, int) const {
    Adesk::Int32 read = static_cast<Adesk::Int32>(number(q));
    f.readInt32(&read);
    if (f.filerStatus() == Acad::eOk) q.takeNumberRead(static_cast<Adesk::UInt32>(read));
  }
  void dxfOut(const VLT_CPLQuad& q, AcDbDxfFiler& f) const { f.writeUInt32(90, number(q)); }
  bool dxfIn(VLT_CPLQuad& q, AcDbDxfFiler& f, int) const {
    Adesk::UInt32 read = 0;
    if (!vlt::kit::PositionalDxfReader(f).uint32(read)) return false;
    q.takeNumberRead(read);
    return true;
  }
  std::wstring text(const VLT_CPLQuad& q) const { return std::to_wstring(number(q)); }
};

// The element loads of version 1: a count in a flag word, then hard
// pointer ids (the count bounded by the data left).
struct VLT_CPLQuad::OlderLoads {
  static void read(VLT_CPLQuad& q, AcDbDwgFiler& f, int) {
    Adesk::Boolean stored = 0;
    f.readBoolean(&stored);
    if (f.filerStatus() != Acad::eOk) return;
    const auto count = static_cast<Adesk::Int32>(stored);
    if (count < 0 || !vlt::kit::mayHold(f, static_cast<std::uint64_t>(count),
                                        vlt::kit::leastBytes(vlt::kit::Item::HardPointer))) {
      f.setFilerStatus(Acad::eInvalidInput);
      return;
    }
    LoadIds& loads = q.getElementLoadsRef();
    loads.clear();
    for (Adesk::Int32 i = 0; i < count && f.filerStatus() == Acad::eOk; ++i) {
      AcDbHardPointerId id;
      f.readHardPointerId(&id);
      loads.insert(id);
    }
  }
};

// The corner points: the face's vertices.
struct VLT_CPLQuad::CornerPoints {
  static constexpr int kFirstCode = 10;
  void dwgOut(const VLT_CPLQuad& q, AcDbDwgFiler& f) const {
    for (const AcGePoint3d& p : q.vertices()) f.writePoint3d(p);
  }
  void dwgIn(VLT_CPLQuad& q, AcDbDwgFiler& f, int) const {
    for (int i = 0; i < kCorners; ++i) {
      AcGePoint3d p;
      f.readPoint3d(&p);
      if (f.filerStatus() != Acad::eOk) return;
      q.setVertexAt(static_cast<Adesk::UInt16>(i), p);
    }
  }
  void dxfOut(const VLT_CPLQuad& q, AcDbDxfFiler& f) const {
    const auto v = q.vertices();
    for (int i = 0; i < kCorners; ++i) f.writePoint3d(kFirstCode + i, v[static_cast<std::size_t>(i)]);
  }
  bool dxfIn(VLT_CPLQuad& q, AcDbDxfFiler& f, int) const {
    for (int i = 0; i < kCorners; ++i) {
      AcGePoint3d p;
      if (!vlt::kit::PositionalDxfReader(f).point(p)) return false;
      q.setVertexAt(static_cast<Adesk::UInt16>(i), p);
    }
    return true;
  }
  std::vector<vlt::kit::ListedField> listed(const VLT_CPLQuad& q) const {
    std::vector<vlt::kit::ListedField> lines;
    const auto v = q.vertices();
    for (int i = 0; i < kCorners; ++i)
      lines.push_back({L"corner " + std::to_wstring(i), vlt::kit::listingTextOf(v[static_cast<std::size_t>(i)])});
    return lines;
  }
};

void VLT_CPLQuad::describe(vlt::kit::Record<VLT_CPLQuad>& r) {
  using vlt::kit::Item;
  using Q = VLT_CPLQuad;
  vlt::fe::detail::feRecordHead(r, L"VLT_CPLQuad", kCurrentVersionNumber, {.versionItem = Item::UInt32})
      .warnsBeforeRefusing()
      .dxfVersionGroupRequired(Acad::eBadDxfSequence);
  // DXF holds versions 3 and 4 only.
  r.olderLayout(3, nullptr, [](Q&, AcDbDxfFiler&, int) { return Acad::eMakeMeProxy; });
  for (int i = 0; i < kCorners; ++i) {
    const auto c = static_cast<std::size_t>(i);
    r.field((L"node " + std::to_wstring(i)).c_str(), [c](Q& q) -> AcDbHardPointerId& { return q.m_nodes[c].nodeId; },
            Item::HardPointer, 340)
        .takes<VLT_CPLNode>();
  }
  for (int i = 0; i < kCorners; ++i) {
    const auto c = static_cast<std::size_t>(i);
    r.field((L"thickness " + std::to_wstring(i)).c_str(), [c](Q& q) -> double& { return q.m_nodes[c].thickness; },
            Item::Double, 40);
  }
  r.field(L"equal thickness", &Q::m_equalThickness, Item::Boolean, {290, Item::Bool})
      .sinceDerived(2, [](const Q& q) {
        const double first = q.m_nodes[0].thickness;
        for (std::size_t i = 1; i < kCorners; ++i) {
          if (!(std::fabs(q.m_nodes[i].thickness - first) < 2.220446049250313e-10)) return 0;
        }
        return 1;
      });
  r.field(L"centre thickness", &Q::m_centreThickness, Item::Double, 40);
  for (int i = 0; i <= kCorners; ++i) {
    const auto c = static_cast<std::size_t>(i);
    r.field((L"cross ortho " + std::to_wstring(i)).c_str(), [c](Q& q) -> Adesk::Int32& { return q.m_crossOrtho[c]; },
            Item::Int32, 90);
  }
  r.field(L"excentricity", &Q::m_excentricity, Item::Int32, 90);
  r.custom(L"number", NumberRecord{});
  r.field(L"group", [](Q& q) -> Adesk::Int16& { return q.groupField(); }, Item::Int16, 70).since(2);
  r.field(L"material", &Q::m_materialIndex, Item::Int32, 90);
  r.field(L"reinforcement material", &Q::m_reinforcementMaterialIndex, Item::Int32, 90);
  r.field(L"plate element", &Q::m_plateElement, Item::Boolean, {290, Item::Bool});
  r.field(L"frame element", &Q::m_frameElement, Item::Boolean, {290, Item::Bool});
  r.field(L"rotational element", &Q::m_rotationalElement, Item::Boolean, {290, Item::Bool});
  r.field(L"orthotropic element", &Q::m_orthotropicElement, Item::Boolean, {290, Item::Bool});
  r.field(L"bedding", &Q::m_bedding, Item::Double, 40);
  r.field(L"tangential bedding", &Q::m_tangentialBedding, Item::Double, 40);
  r.field(L"auxiliary value", &Q::m_auxiliaryValue, Item::Double, 40);
  r.field(L"normal", &Q::m_normal, Item::Vector3d, 210);
  r.field(L"local x axis", &Q::m_localXAxis, Item::Vector3d, 210);
  describeElementLoads(r).olderDwg(2, &OlderLoads::read);
  r.field(L"show coordinate system", [](Q& q) -> bool& { return q.showCoordinateSystemField(); }, Item::Bool, 290)
      .since(3);
  r.custom(L"corners", CornerPoints{}, 4);
}

VLT_KIT_DEFINE_FILERS(VLT_CPLQuad, AcDbEntity);
