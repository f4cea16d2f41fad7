// The continuous beam's record, version 8 (32-bit version word before the
// entity's common part): number, group, coordinate-system switch, the
// database element header (from 8), the node-database id (from 2), the
// element type (from 6), the elements' own records, the reference curve,
// the segmentator, the fixed subdivisions (from 4; flags from 7), the
// vertices (flags from 3, subdivision index from 5), the reserved chunk
// and an end word that is read and not compared (a mismatch is reported).
// DXF holds the binary record after the subclass marker and the version
// (the beam had no DXF fields of its own, so DXF lost it); a DXF record
// without the beam's part reads as a new beam. A stored element type that
// names no element class refuses the record (the object stays a proxy).
#include "bases/recordhead.h"
#include "vlt_assert/report.h"
#include "vltfemodel/continuousbeam.h"
#include "vltfemodel/linear.h"
#include "vltfemodel/node.h"
#include "vltgeometry/segmentedcurve.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/record.h"

#include <sstream>

using Beam = VLT_CPLFEContinuousBeam;

namespace {
bool failed(const AcDbDwgFiler& f) { return f.filerStatus() != Acad::eOk; }
void fail(AcDbDwgFiler& f, Acad::ErrorStatus es) {
  if (f.filerStatus() == Acad::eOk) f.setFilerStatus(es);
}
// The least bytes of an element's record (the entity part aside): number,
// group, two node ids, load count, chunk.
constexpr std::uint64_t kLeastElementBytes = 16;
}  // namespace

class VLT_CPLFEContinuousBeamRecord {
 public:
  static Beam::Elements& elements(Beam& b) { return b.m_beams; }
  static const Beam::Elements& elements(const Beam& b) { return b.m_beams; }
  static Beam::Vertices& vertices(Beam& b) { return b.m_nodes; }
  static Beam::FixedSubdivisions& fixed(Beam& b) { return b.m_fixedSubdivisions; }
  static std::shared_ptr<vlt::geom::VLT_SegmentedCurve>& reference(Beam& b) { return b.m_refGeometry; }
  static std::shared_ptr<Beam::ISegmentator>& segmentator(Beam& b) { return b.m_segmentator; }
  static Adesk::UInt32& type(Beam& b) { return b.m_elementType; }
  static std::shared_ptr<VLT_CPLFELinear> create(Adesk::UInt32 type) {
    return Beam::createElem(static_cast<Beam::ElementType>(type));
  }
  // The element as the record stores it: an element of another class than
  // the beam's element type (the type changed after it was made) is
  // written as an element of the type with its geometry and what it shares
  // with it, as the reader makes every element of the type.
  static std::shared_ptr<const VLT_CPLFELinear> asStored(const Beam& b, const VLT_CPLFELinear& element) {
    AcRxClass* stored = Beam::getRxClass(static_cast<Beam::ElementType>(b.m_elementType));
    std::shared_ptr<const VLT_CPLFELinear> same(std::shared_ptr<const VLT_CPLFELinear>{}, &element);
    if (stored == nullptr || element.isA() == stored) return same;
    std::shared_ptr<VLT_CPLFELinear> converted = create(b.m_elementType);
    if (converted == nullptr) return same;
    converted->copyPropertiesFrom(element, 0);
    converted->setStartPoint(element.startPoint());
    converted->setEndPoint(element.endPoint());
    converted->setNormal(element.normal());
    return converted;
  }
  static void clear(Beam& b) {
    b.m_beams.clear();
    b.m_nodes.clear();
    b.m_fixedSubdivisions.clear();
    b.m_refGeometry.reset();
    b.m_segmentator.reset();
  }
};
using Access = VLT_CPLFEContinuousBeamRecord;

void Beam::Vertex::describe(vlt::kit::Fields<Vertex>& f) {
  using vlt::kit::Item;
  f.field(L"node", &Vertex::node, Item::HardPointer, 340).takes<VLT_CPLNode>();
  f.field(L"point", &Vertex::point, Item::Point3d, 10);
  f.field(L"flags", &Vertex::flags, Item::UInt32, {90, Item::Int32}).since(3, 0u);
  f.field(L"subdivision index", &Vertex::subdivisionIndex, Item::UInt32, {90, Item::Int32}).since(5, 0u);
}

// Number (through the FE-element extension for a beam already in a
// drawing), group and coordinate-system switch; the database element's
// header block and the node store's id follow (NodeDatabaseRecord).
struct VLT_CPLFEContinuousBeam::HeaderRecord {
  void dwgOut(const Beam& b, AcDbDwgFiler& f) const {
    auto& beam = const_cast<Beam&>(b);
    f.writeUInt32(beam.numberField());
    f.writeInt16(beam.groupField());
    f.writeBool(beam.showCoordinateSystemField());
  }
  void dwgIn(Beam& b, AcDbDwgFiler& f, int) const {
    Adesk::UInt32 number = b.numberField();
    f.readUInt32(&number);
    if (!failed(f)) b.takeNumberRead(number);
    f.readInt16(&b.groupField());
    bool show = b.showCoordinateSystemField();
    f.readBool(&show);
    if (!failed(f)) b.showCoordinateSystemField() = show;
  }
  std::vector<vlt::kit::ListedField> listed(const Beam& b) const {
    auto& beam = const_cast<Beam&>(b);
    return {{L"number", std::to_wstring(beam.numberField())},
            {L"group", std::to_wstring(beam.groupField())},
            {L"show coordinate system", beam.showCoordinateSystemField() ? L"1" : L"0"},
            {L"node database", beam.getNodDatabaseName()}};
  }
};

// The database element's header block (from version 8), then the node
// store's id: read over from 8 on, where the header block set the id and
// the name; before 8 (from 2) the store named alone (`alone`).
struct VLT_CPLFEContinuousBeam::NodeDatabaseRecord {
  struct Header {
    void dwgOut(const Beam& b, AcDbDwgFiler& f) const {
      const Acad::ErrorStatus es = b.writeDatabaseElement(f);
      if (es != Acad::eOk) fail(f, es);
    }
    void dwgIn(Beam& b, AcDbDwgFiler& f, int) const {
      const Acad::ErrorStatus es = b.readDatabaseElement(f);
      if (es != Acad::eOk) fail(f, es);
    }
  };
  struct Store {
    bool alone = false;
    void dwgOut(const Beam& b, AcDbDwgFiler& f) const {
      f.writeSoftPointerId(AcDbSoftPointerId(b.getNodDatabaseId()));
    }
    void dwgIn(Beam& b, AcDbDwgFiler& f, int) const {
      AcDbSoftPointerId store;
      f.readSoftPointerId(&store);
      if (!failed(f) && alone) b.setNodDatabaseId(store, std::wstring());
    }
  };
};

// The elements: the count, then each element's own record (no type or
// length in front), every element of the beam's element type.
struct VLT_CPLFEContinuousBeam::ElementsRecord {
  void dwgOut(const Beam& b, AcDbDwgFiler& f) const {
    const auto& beams = Access::elements(b);
    const auto count = static_cast<Adesk::UInt32>(
        std::count_if(beams.begin(), beams.end(), [](const auto& e) { return e != nullptr; }));
    f.writeUInt32(count);
    for (const auto& element : beams) {
      if (element == nullptr) {
        VLT_REPORT("a null beam pointer managed to sneak in");
        continue;
      }
      Access::asStored(b, *element)->dwgOutFields(&f);
    }
  }
  bool dwgIn(Beam& b, AcDbDwgFiler& f, int) const {
    auto& beams = Access::elements(b);
    beams.clear();
    Adesk::UInt32 count = 0;
    f.readUInt32(&count);
    if (failed(f)) return false;
    if (!vlt::kit::mayHold(f, count, kLeastElementBytes)) {
      fail(f, Acad::eInvalidInput);
      return false;
    }
    // The beam's own name: the elements' reads leave it alone.
    const std::wstring& storeName = b.getNodDatabaseName();
    const AcDbObjectId store = b.getNodDatabaseId();
    for (Adesk::UInt32 i = 0; i < count; ++i) {
      std::shared_ptr<VLT_CPLFELinear> element = Access::create(Access::type(b));
      if (element == nullptr) {
        VLT_REPORT("beam != 0");
        fail(f, vlt::kit::kNewerRecord);
        return false;
      }
      element->setNodDatabaseId(store, storeName);
      // A line element's record without geometry leaves the marks: the
      // element then runs between its vertices (after the read).
      element->setStartPoint(Beam::kNoGeometry);
      element->setEndPoint(Beam::kNoGeometry);
      const Acad::ErrorStatus es = element->dwgInFields(&f);
      if (es != Acad::eOk) {
        fail(f, es);
        return false;
      }
      beams.push_back(std::move(element));
    }
    return true;
  }
  std::vector<vlt::kit::ListedField> listed(const Beam& b) const {
    std::vector<vlt::kit::ListedField> out{{L"elements", std::to_wstring(Access::elements(b).size())}};
    int k = 0;
    for (const auto& e : Access::elements(b)) {
      out.push_back({L"element " + std::to_wstring(k++),
                     std::wstring(e->isA()->name()) + L" " + vlt::kit::listingTextOf(e->getStartPoint()) + L" -> " +
                         vlt::kit::listingTextOf(e->getEndPoint())});
    }
    return out;
  }
};

// The reference curve: a flag, then the curve's own record.
struct VLT_CPLFEContinuousBeam::ReferenceRecord {
  void dwgOut(const Beam& b, AcDbDwgFiler& f) const {
    const auto& curve = Access::reference(const_cast<Beam&>(b));
    f.writeBool(curve != nullptr);
    if (curve != nullptr) curve->dwgOutFields(&f);
  }
  bool dwgIn(Beam& b, AcDbDwgFiler& f, int) const {
    auto& curve = Access::reference(b);
    curve.reset();
    bool present = false;
    f.readBool(&present);
    if (failed(f)) return false;
    if (!present) return true;
    auto read = std::make_shared<vlt::geom::VLT_SegmentedCurve>();
    curve = read;
    const Acad::ErrorStatus es = read->dwgInFields(&f);
    if (es != Acad::eOk) fail(f, es);
    return !failed(f);
  }
  std::wstring text(const Beam& b) const {
    const auto& curve = Access::reference(const_cast<Beam&>(b));
    if (curve == nullptr) return L"none";
    std::wostringstream out;
    out << curve->getSegmentCount() << L" segments, length " << curve->length();
    return out.str();
  }
};

// The segmentator: its type, then its own record.
struct VLT_CPLFEContinuousBeam::SegmentatorRecord {
  void dwgOut(const Beam& b, AcDbDwgFiler& f) const {
    const auto& s = Access::segmentator(const_cast<Beam&>(b));
    f.writeUInt32(s != nullptr ? s->type() : ST_NONE);
    if (s == nullptr) return;
    try {
      s->dwgOutFields(&f);
    } catch (Acad::ErrorStatus es) {
      fail(f, es);
    }
  }
  bool dwgIn(Beam& b, AcDbDwgFiler& f, int) const {
    auto& s = Access::segmentator(b);
    s.reset();
    Adesk::UInt32 type = ST_NONE;
    f.readUInt32(&type);
    if (failed(f)) return false;
    if (type == ST_NONE) return true;
    if (type != ST_EQUAL_DISTRIBUTION) {
      VLT_REPORT("filer corruption").addValue(static_cast<long>(type), "type");
      return true;
    }
    try {
      s = EqualDistributionSegmentator::create(&f);
    } catch (Acad::ErrorStatus es) {
      fail(f, es);
      return false;
    }
    if (s == nullptr) VLT_REPORT("failed to create segmentator");
    return !failed(f);
  }
  std::wstring text(const Beam& b) const {
    const auto& s = Access::segmentator(const_cast<Beam&>(b));
    if (s == nullptr) return L"none";
    const auto* equal = dynamic_cast<const EqualDistributionSegmentator*>(s.get());
    return L"equal distribution, " + std::to_wstring(equal != nullptr ? equal->numSegments() : 0) + L" parts";
  }
};

namespace {
// The fixed subdivisions: the count, then mode, value and flags of each, in
// set order (records before version 7 hold no flags: `flags` false).
struct FixedSubdivisionsRecord {
  bool flags = true;
  void dwgOut(const Beam& b, AcDbDwgFiler& f) const {
    const auto& set = b.getFixedSubdivisionParameters();
    f.writeUInt32(static_cast<Adesk::UInt32>(set.size()));
    for (const auto& p : set) {
      f.writeUInt32(p.mode);
      f.writeDouble(p.s);
      f.writeUInt32(p.flags);
    }
  }
  bool dwgIn(Beam& b, AcDbDwgFiler& f, int) const {
    auto& set = Access::fixed(b);
    set.clear();
    Adesk::UInt32 count = 0;
    f.readUInt32(&count);
    if (failed(f)) return false;
    if (!vlt::kit::mayHold(f, count, flags ? 16 : 12)) {
      fail(f, Acad::eInvalidInput);
      return false;
    }
    for (Adesk::UInt32 i = 0; i < count; ++i) {
      Adesk::UInt32 mode = 0;
      vlt::ParameterOnCurve p;
      f.readUInt32(&mode);
      f.readDouble(&p.s);
      if (flags) f.readUInt32(&p.flags);
      if (failed(f)) return false;
      if (mode != vlt::ParameterOnCurve::M_ABSOLUTE && mode != vlt::ParameterOnCurve::M_RELATIVE)
        VLT_REPORT("p.mode == ParameterOnCurve::M_ABSOLUTE || p.mode == ParameterOnCurve::M_RELATIVE")
            .addValue(static_cast<long>(mode), "p.mode");
      p.mode = static_cast<vlt::ParameterOnCurve::Mode>(mode);
      set.insert(p);
    }
    return true;
  }
  std::vector<vlt::kit::ListedField> listed(const Beam& b) const {
    std::vector<vlt::kit::ListedField> out;
    int k = 0;
    for (const auto& p : b.getFixedSubdivisionParameters()) {
      std::wostringstream text;
      text << p.s << (p.mode == vlt::ParameterOnCurve::M_ABSOLUTE ? L" abs" : L" rel") << L" flags " << p.flags;
      out.push_back({L"fixed subdivision " + std::to_wstring(k++), text.str()});
    }
    return out;
  }
};
}  // namespace

void VLT_CPLFEContinuousBeam::describe(vlt::kit::Record<VLT_CPLFEContinuousBeam>& r) {
  using vlt::kit::Item;
  vlt::fe::detail::feRecordHead(
      r, L"VLT_CPLFEContinuousBeam", kVersion,
      {.versionItem = Item::Int32, .form = vlt::kit::DxfForm::DwgRecord, .lenient = false})
      .versionAt(vlt::kit::VersionAt::BeforeBase)
      .missingSubclass(Acad::eOk, [](Beam& b) {
        Access::clear(b);
        b.setNodDatabaseId(AcDbObjectId::kNull, std::wstring());
      });
  // Readers replace what the record holds.
  r.beforeRead([](Beam& b) { Access::clear(b); });
  r.custom(L"header", HeaderRecord{});
  r.custom(L"database element", NodeDatabaseRecord::Header{}).since(8);
  r.custom(L"node store", NodeDatabaseRecord::Store{}).since(8);
  r.custom(L"older node store", NodeDatabaseRecord::Store{true}).since(2).before(8);
  r.field(L"element type", &Beam::m_elementType, Item::UInt32).since(6, Adesk::UInt32{ET_BEAM});
  r.custom(L"elements", ElementsRecord{});
  r.custom(L"reference geometry", ReferenceRecord{});
  r.custom(L"segmentator", SegmentatorRecord{});
  r.custom(L"older fixed subdivisions", FixedSubdivisionsRecord{false}, 4).before(7);
  r.custom(L"fixed subdivisions", FixedSubdivisionsRecord{}, 7);
  r.list(L"vertices", &Beam::m_nodes, Item::UInt32);
  r.field(L"reserved", &Beam::m_reserved, Item::BinaryChunk);
  r.endWord({static_cast<std::uint32_t>(kMagic), Item::Int32, vlt::kit::EndCheck::Report});
  r.afterRead([](Beam& b, Acad::ErrorStatus) { b.fitElementsWithoutGeometry(); });
}

VLT_KIT_DEFINE_FILERS(VLT_CPLFEContinuousBeam, AcDbEntity);
