// The line element's record, version 2 (32-bit version word, a 90 group in
// DXF), after the entity's common part (not the host line's: its geometry
// is the element's own): number, group, start node, end node, the
// element-load ids, the reserved chunk and, from version 2, start point, end
// point and normal (DXF 10, 11, 210 after the other groups). Version-1
// records hold no geometry (the line keeps its points); 3 is refused. DXF
// is read by position. A number read into an element of a drawing goes
// through the FE-element extension when one is set.
#include "bases/recordhead.h"
#include "vlt_assert/report.h"
#include "vltfemodel/linear.h"
#include "vltfemodel/node.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/record.h"

struct VLT_CPLFELinear::NumberRecord {
  void dwgOut(const VLT_CPLFELinear& e, AcDbDwgFiler& f) const {
    f.writeUInt32(const_cast<VLT_CPLFELinear&>(e).numberField());
  }
  void dwgIn(VLT_CPLFELinear& e, AcDbDwgFiler& f, int) const {
    Adesk::UInt32 number = e.numberField();
    f.readUInt32(&number);
    if (f.filerStatus() == Acad::eOk) e.takeNumberRead(number);
  }
  void dxfOut(const VLT_CPLFELinear& e, AcDbDxfFiler& f) const {
    // The drawing's format is asked for, as the record always did; no item
    // depends on it.
    AcDb::AcDbDwgVersion version{};
    AcDb::MaintenanceReleaseVersion maintenance{};
    if (const Acad::ErrorStatus es = f.dwgVersion(version, maintenance); es != Acad::eOk)
      VLT_REPORT("es == Acad::eOk").addValue(static_cast<long>(es), "es");
    f.writeUInt32(90, const_cast<VLT_CPLFELinear&>(e).numberField());
  }
  bool dxfIn(VLT_CPLFELinear& e, AcDbDxfFiler& f, int) const {
    resbuf item{};
    Adesk::UInt32 number = 0;
    if (f.readResBuf(&item) != Acad::eOk) return false;
    if (!vlt::kit::takePositional(f, item, vlt::kit::Item::UInt32, number)) {
      vlt::kit::refuseGroup(f, 90);
      return false;
    }
    // In DXF the extension numbers the element whenever it is set.
    if (ms_pFEBaseProtExt != nullptr) {
      e.setNumber(number);
    } else {
      e.numberField() = number;
    }
    return true;
  }
  std::wstring text(const VLT_CPLFELinear& e) const {
    return std::to_wstring(const_cast<VLT_CPLFELinear&>(e).numberField());
  }
};

// The line's geometry (version 2 on): in DXF after the other groups; a DXF
// record without it (written before) leaves the line as it is.
struct VLT_CPLFELinear::GeometryRecord {
  void dwgOut(const VLT_CPLFELinear& e, AcDbDwgFiler& f) const {
    f.writePoint3d(e.startPoint());
    f.writePoint3d(e.endPoint());
    f.writeVector3d(e.normal());
  }
  void dwgIn(VLT_CPLFELinear& e, AcDbDwgFiler& f, int) const {
    AcGePoint3d start = e.startPoint(), end = e.endPoint();
    AcGeVector3d normal = e.normal();
    f.readPoint3d(&start);
    f.readPoint3d(&end);
    f.readVector3d(&normal);
    if (f.filerStatus() != Acad::eOk) return;
    e.setStartPoint(start);
    e.setEndPoint(end);
    e.setNormal(normal);
  }
  void dxfOut(const VLT_CPLFELinear& e, AcDbDxfFiler& f) const {
    f.writePoint3d(10, e.startPoint());
    f.writePoint3d(11, e.endPoint());
    f.writeVector3d(210, e.normal());
  }
  bool dxfIn(VLT_CPLFELinear& e, AcDbDxfFiler& f, int) const {
    resbuf item{};
    if (f.atEndOfObject()) return true;
    if (f.readResBuf(&item) != Acad::eOk) return false;
    if (item.restype != 10) {
      f.pushBackItem();
      return true;
    }
    AcGePoint3d start, end;
    AcGeVector3d normal;
    if (!vlt::kit::takePositional(f, item, vlt::kit::Item::Point3d, start)) {
      vlt::kit::refuseGroup(f, 10);
      return false;
    }
    if (!vlt::kit::takeGroup(f, 11, end) || !vlt::kit::takeGroup(f, 210, normal)) return false;
    e.setStartPoint(start);
    e.setEndPoint(end);
    e.setNormal(normal);
    return true;
  }
  std::vector<vlt::kit::ListedField> listed(const VLT_CPLFELinear& e) const {
    return {{L"start point", vlt::kit::listingTextOf(e.startPoint())},
            {L"end point", vlt::kit::listingTextOf(e.endPoint())},
            {L"normal", vlt::kit::listingTextOf(e.normal())}};
  }
};

void VLT_CPLFELinear::describe(vlt::kit::Record<VLT_CPLFELinear>& r) {
  using vlt::kit::Item;
  using L = VLT_CPLFELinear;
  vlt::fe::detail::feRecordHead(r, kSubclass, kCurrentVersion, {.versionItem = Item::UInt32});
  r.custom(L"number", NumberRecord{});
  r.field(L"group", [](L& e) -> Adesk::Int16& { return e.groupField(); }, Item::Int16, 70);
  r.field(L"start node", &L::m_startNode, Item::HardPointer, 340).takes<VLT_CPLNode>();
  r.field(L"end node", &L::m_endNode, Item::HardPointer, 340).takes<VLT_CPLNode>();
  describeElementLoads(r);
  r.field(L"chunk", &L::m_chunk, Item::BinaryChunk, 310);
  r.custom(L"geometry", GeometryRecord{}, 2, true);
}

VLT_KIT_DEFINE_FILERS(VLT_CPLFELinear, AcDbEntity);

// Inside a subclass's DXF record the entity's part stands once, before the
// subclass's own marker: the element's part follows without it.
Acad::ErrorStatus VLT_CPLFELinear::dxfOutLinearPart(AcDbDxfFiler* filer) const {
  return vlt::kit::writeDxfFields(*this, filer, [] { return Acad::eOk; });
}
Acad::ErrorStatus VLT_CPLFELinear::dxfInLinearPart(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [] { return Acad::eOk; });
}
