// The beam load: its eccentricities, copying, colour, the conversion of
// older records and its record, version 6 (16-bit version word; a 90 group
// in DXF, read by position). Binary: after the entity's common part the
// version, the FE load's whole record (from 3; versions 0 to 2 hold its
// fields inline and name the beam by its element number), the two
// eccentricities (from 5), the reserved chunk and the end word 0x0264804D
// (read, not compared). DXF: the FE load's items, "VLT_CBEAMLOAD", the
// version, the FE load's items again (from 3; inline before), the
// eccentricities as four reals (from 5), the chunk and the end word.
#include "vltfemodel/beamload.h"

#include "bases/recordhead.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/settings.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/positionaldxf.h"
#include "vltmodulekit/record.h"

#include <functional>

ACRX_DXF_DEFINE_MEMBERS(VLT_CBeamLoad, VLT_CPLFELoad, 31, 7, 0, L"VLT_CBEAMLOAD", L"VLT_OE_LOADER_191");
VLT_CPLFELoadARX* VLT_CBeamLoad::ms_pProtocolExtension = nullptr;
VLT_CDocData<VLT_CBeamLoad::PreVer2Loads> VLT_CBeamLoad::ms_preVer2Loads;

namespace {

// The version whose inline fields hold the load case, the first whose record
// holds the FE load's whole record, and the first with the eccentricities.
constexpr int kLoadCaseInline = 2;
constexpr int kWholeCommonRecord = 3;
constexpr int kExcentricities = 5;

// A line load when the thousands digit of an old record's load type is set.
bool distributedType(Adesk::Int32 type) { return (type / 1000) % 10 != 0; }

}  // namespace

VLT_CBeamLoad::VLT_CBeamLoad() : VLT_CPLFELoad(kBeam, 0.0, 1.0) { initLoadType(kGravity); }
VLT_CBeamLoad::~VLT_CBeamLoad() = default;

VLT_CBeamLoad::PreVer2Loads& VLT_CBeamLoad::internal_getPreVer2Loads() { return ms_preVer2Loads.get(); }

void VLT_CBeamLoad::setStartExcentricity(const AcGeVector2d& excentricity) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return;
  assertWriteEnabled();
  m_startExcentricity = excentricity;
}
void VLT_CBeamLoad::setEndExcentricity(const AcGeVector2d& excentricity) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return;
  assertWriteEnabled();
  m_endExcentricity = excentricity;
}
const AcGeVector2d& VLT_CBeamLoad::getStartExcentricity() const {
  assertReadEnabled();
  return m_startExcentricity;
}
const AcGeVector2d& VLT_CBeamLoad::getEndExcentricity() const {
  assertReadEnabled();
  return m_endExcentricity;
}

void VLT_CBeamLoad::copyPropertiesFrom(const VLT_CPLLoadBase* other) {
  VLT_CPLFELoad::copyPropertiesFrom(other);
  if (const auto* source = dynamic_cast<const VLT_CBeamLoad*>(other); source != nullptr) {
    m_startExcentricity = source->m_startExcentricity;
    m_endExcentricity = source->m_endExcentricity;
  }
}

vlt::ColourRGBA VLT_CBeamLoad::get_vis_color(vlt::UseSystem& system) const {
  return system ? system->visSettings().getColour(52) : vlt::Colours::Blue;
}

Acad::ErrorStatus VLT_CBeamLoad::subGetClassID(GUID* clsid) const {
  if (ms_pProtocolExtension == nullptr) return Acad::eOk;
  return ms_pProtocolExtension->getBeamLoadClassID(clsid);
}

// Versions 0 to 2: element number, end value, load length, load type, start
// parameter, start value, a flag and (`loadCase`: version 2) the load case.
// The load type's thousands digit tells a line load from a single one (of no
// length); the load joins the queue of the drawing it is read into.
bool VLT_CBeamLoad::readOlderDwg(AcDbDwgFiler& f, bool withLoadCase) {
  Adesk::Int32 number = 0, type = 0, loadCase = 0;
  double end = 0.0, length = 0.0, startParam = 0.0, start = 0.0;
  Adesk::Boolean unused = 0;
  f.readInt32(&number);
  f.readDouble(&end);
  f.readDouble(&length);
  f.readInt32(&type);
  f.readDouble(&startParam);
  f.readDouble(&start);
  f.readBoolean(&unused);
  if (withLoadCase) f.readInt32(&loadCase);
  if (f.filerStatus() != Acad::eOk) return false;
  const bool line = distributedType(type);
  takeInlineRead(start, end, startParam, line ? length : 0.0, type);
  setElementKind(getElementType(), 6);
  takeDistributionRead(line ? kLine : kSingle);
  if (withLoadCase) takeLoadCaseRead(loadCase);
  AcDbDatabase* into = f.database() != nullptr ? f.database() : drawing();
  ms_preVer2Loads.get(into).emplace_back(number, objectId());
  takeUniformRead(start == end);
  return true;
}

// The same items in DXF (16-bit load type and load case); the distribution
// is not derived and the load not queued.
bool VLT_CBeamLoad::readOlderDxf(AcDbDxfFiler& f, bool withLoadCase) {
  vlt::kit::PositionalDxfReader in(f);
  Adesk::Int16 type = 0, loadCase = 0;
  double end = 0.0, length = 0.0, startParam = 0.0, start = 0.0;
  if (!in.skip() || !in.real(end) || !in.real(length) || !in.int16(type) || !in.real(startParam) ||
      !in.real(start) || !in.skip() || (withLoadCase && !in.int16(loadCase)))
    return false;
  takeInlineRead(start, end, startParam, length, type);
  if (withLoadCase) takeLoadCaseRead(loadCase);
  takeUniformRead(start == end);
  return true;
}

// The FE load's record inside the beam load's: whole in both formats (its
// entity part again); the older layouts hold its items inline
// (OlderCommonRecord). A failed one ends the read with its status.
struct VLT_CBeamLoad::CommonRecord {
  static bool kept(Acad::ErrorStatus es, Acad::ErrorStatus filerStatus, const std::function<void()>& fail) {
    if (es != Acad::eOk && filerStatus == Acad::eOk) fail();
    return es == Acad::eOk;
  }
  void dwgOut(const VLT_CBeamLoad& l, AcDbDwgFiler& f) const { l.VLT_CPLFELoad::dwgOutFields(&f); }
  bool dwgIn(VLT_CBeamLoad& l, AcDbDwgFiler& f, int) const {
    const Acad::ErrorStatus es = l.VLT_CPLFELoad::dwgInFields(&f);
    return kept(es, f.filerStatus(), [&] { f.setFilerStatus(es); });
  }
  void dxfOut(const VLT_CBeamLoad& l, AcDbDxfFiler& f) const { l.VLT_CPLFELoad::dxfOutFields(&f); }
  bool dxfIn(VLT_CBeamLoad& l, AcDbDxfFiler& f, int) const {
    const Acad::ErrorStatus es = l.VLT_CPLFELoad::dxfInFields(&f);
    return kept(es, f.filerStatus(), [&] { f.setFilerStatus(es); });
  }
};
// Version 2's layout holds the load case after them.
struct VLT_CBeamLoad::OlderCommonRecord {
  bool withLoadCase = false;
  bool dwgIn(VLT_CBeamLoad& l, AcDbDwgFiler& f, int) const { return l.readOlderDwg(f, withLoadCase); }
  bool dxfIn(VLT_CBeamLoad& l, AcDbDxfFiler& f, int) const { return l.readOlderDxf(f, withLoadCase); }
};

void VLT_CBeamLoad::describe(vlt::kit::Record<VLT_CBeamLoad>& r) {
  using vlt::kit::Item;
  using B = VLT_CBeamLoad;
  vlt::fe::detail::feRecordHead(r, kDXFNAME, kCurrentVersion)
      .listsBase<VLT_CPLFELoad>()
      .endWord({.value = static_cast<std::uint32_t>(kEndMarker), .item = Item::Int32,
          .check = vlt::kit::EndCheck::Skip});
  r.custom(L"", CommonRecord{}).since(kWholeCommonRecord);
  r.custom(L"", OlderCommonRecord{}).before(kLoadCaseInline);
  r.custom(L"", OlderCommonRecord{.withLoadCase = true}).since(kLoadCaseInline).before(kWholeCommonRecord);
  // Binary: a plane vector each; DXF: x and y as reals.
  r.field(L"start eccentricity", &B::m_startExcentricity, Item::Vector2d, {40, Item::Double})
      .since(kExcentricities)
      .binaryOnly();
  r.field(L"end eccentricity", &B::m_endExcentricity, Item::Vector2d, {40, Item::Double})
      .since(kExcentricities)
      .binaryOnly();
  r.field(L"start eccentricity x", [](B& b) -> double& { return b.m_startExcentricity.x; }, Item::Double, 40)
      .since(kExcentricities)
      .dxfOnly()
      .unlisted();
  r.field(L"start eccentricity y", [](B& b) -> double& { return b.m_startExcentricity.y; }, Item::Double, 40)
      .since(kExcentricities)
      .dxfOnly()
      .unlisted();
  r.field(L"end eccentricity x", [](B& b) -> double& { return b.m_endExcentricity.x; }, Item::Double, 40)
      .since(kExcentricities)
      .dxfOnly()
      .unlisted();
  r.field(L"end eccentricity y", [](B& b) -> double& { return b.m_endExcentricity.y; }, Item::Double, 40)
      .since(kExcentricities)
      .dxfOnly()
      .unlisted();
  r.field(L"chunk", &B::m_reserved, Item::BinaryChunk, 310);
  // A whole record before 6: category 7 loads are line loads; before 4:
  // strains were kept in thousandths, curvatures in millionths. The category
  // is asked before every read makes the load a beam load (category 6).
  r.older(6, [](B& b, int) {
    if (b.getLoadTypeCategory() == 7) b.takeDistributionRead(kLine);
  });
  r.older(4, [](B& b, int) {
    const Adesk::Int32 type = b.loadType();
    if (type == kStrainX) {
      b.takeValuesRead(b.startValue() / 1000.0, b.endValue() / 1000.0);
    } else if (type >= kCurvatureX && type <= kCurvatureZ) {
      b.takeValuesRead(b.startValue() / 1000000.0, b.endValue() / 1000000.0);
    }
  });
  r.afterRead([](B& b, Acad::ErrorStatus) { b.setElementKind(kBeam, 6); });
}

Acad::ErrorStatus VLT_CBeamLoad::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writeDwgFields(*this, filer, [&] { return AcDbEntity::dwgOutFields(filer); });
}
Acad::ErrorStatus VLT_CBeamLoad::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readDwgFields(*this, filer, [&] { return AcDbEntity::dwgInFields(filer); });
}
Acad::ErrorStatus VLT_CBeamLoad::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writeDxfFields(*this, filer, [&] { return VLT_CPLFELoad::dxfOutFields(filer); });
}
Acad::ErrorStatus VLT_CBeamLoad::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] { return VLT_CPLFELoad::dxfInFields(filer); });
}
