// The quad load: its four values, copying and colour, and its record,
// version 3 (16-bit version word): the entity's common part, the version,
// the FE load's whole record (its own entity part again), the four values,
// the reserved chunk and the end word 0x0264804D (read, not compared).
// Versions 0 to 2 hold the owner and the values in place of the FE load's
// record, version 2 the load case and an unused word after them. DXF is the
// FE load's record followed by the quad load's part (subclass, version 90,
// four 40 groups, 310), read by position; DXF written without that part
// reads with the values kept.
#include "vltfemodel/quadload.h"

#include "vltbase/transactionmanager.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/settings.h"
#include "vltmodulekit/filing.h"
#include "bases/recordhead.h"
#include "vltmodulekit/record.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CPLQuadLoad, VLT_CPLFELoad, 31, 7, 0, L"VLT_CPLQUADLOAD", L"VLT_OE_LOADER_191");
VLT_CPLFELoadARX* VLT_CPLQuadLoad::ms_pProtocolExtension = nullptr;

namespace {
using vlt::kit::Item;
}  // namespace

VLT_CPLQuadLoad::VLT_CPLQuadLoad() : VLT_CPLFELoad(kQuad, kSingle) {}
VLT_CPLQuadLoad::~VLT_CPLQuadLoad() = default;

double VLT_CPLQuadLoad::value(int i) const {
  assertReadEnabled();
  return m_values[static_cast<std::size_t>(i)];
}
double VLT_CPLQuadLoad::loadValue1() const { return value(0); }
double VLT_CPLQuadLoad::loadValue2() const { return value(1); }
double VLT_CPLQuadLoad::loadValue3() const { return value(2); }
double VLT_CPLQuadLoad::loadValue4() const { return value(3); }

Acad::ErrorStatus VLT_CPLQuadLoad::setValue(int i, double value) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return Acad::eOk;
  assertWriteEnabled();
  m_values[static_cast<std::size_t>(i)] = value;
  return Acad::eOk;
}
Acad::ErrorStatus VLT_CPLQuadLoad::setLoadValue1(double value) {
  for (int i = 0; i < 4; ++i) setValue(i, value);
  return Acad::eOk;
}
Acad::ErrorStatus VLT_CPLQuadLoad::setLoadValue2(double value) { return setValue(1, value); }
Acad::ErrorStatus VLT_CPLQuadLoad::setLoadValue3(double value) { return setValue(2, value); }
Acad::ErrorStatus VLT_CPLQuadLoad::setLoadValue4(double value) { return setValue(3, value); }

vlt::elem::LoadDistribution VLT_CPLQuadLoad::getLtDistribution() const { return vlt::elem::LD_POINT; }

void VLT_CPLQuadLoad::copyPropertiesFrom(const VLT_CPLLoadBase* other) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return;
  VLT_CPLFELoad::copyPropertiesFrom(other);
  const auto* source = dynamic_cast<const VLT_CPLQuadLoad*>(other);
  if (source == nullptr) return;
  assertWriteEnabled();
  setLoadValue1(source->loadValue1());
  setLoadValue2(source->loadValue2());
  setLoadValue3(source->loadValue3());
  setLoadValue4(source->loadValue4());
}

vlt::ColourRGBA VLT_CPLQuadLoad::get_vis_color(vlt::UseSystem& system) const {
  return system ? system->visSettings().getColour(54) : vlt::Colours::Yellow;
}

Acad::ErrorStatus VLT_CPLQuadLoad::subGetClassID(GUID* clsid) const {
  if (ms_pProtocolExtension == nullptr) return Acad::eOk;
  return ms_pProtocolExtension->getQuadLoadClassID(clsid);
}

// The FE load's whole record inside the binary one; a failed one ends the
// read with its status.
struct VLT_CPLQuadLoad::FeLoadRecord {
  void dwgOut(const VLT_CPLQuadLoad& q, AcDbDwgFiler& f) const { q.VLT_CPLFELoad::dwgOutFields(&f); }
  bool dwgIn(VLT_CPLQuadLoad& q, AcDbDwgFiler& f, int) const {
    const Acad::ErrorStatus es = q.VLT_CPLFELoad::dwgInFields(&f);
    if (es != Acad::eOk && f.filerStatus() == Acad::eOk) f.setFilerStatus(es);
    return es == Acad::eOk;
  }
};

// What versions 0 to 2 start with: the owner and the four values.
void VLT_CPLQuadLoad::readOlderValues(VLT_CPLQuadLoad& q, AcDbDwgFiler& f) {
  AcDbHardPointerId owner;
  f.readHardPointerId(&owner);
  if (f.filerStatus() == Acad::eOk) q.takeOwnerRead(owner);
  for (double& v : q.m_values) vlt::kit::readDwg(f, Item::Double, v);
}

// ... and end with: the chunk and the end word.
Acad::ErrorStatus VLT_CPLQuadLoad::readOlderTail(VLT_CPLQuadLoad& q, AcDbDwgFiler& f) {
  vlt::kit::readDwg(f, Item::BinaryChunk, q.m_reserved);
  Adesk::Int32 end = 0;
  f.readInt32(&end);
  q.setElementKind(kQuad, 5);
  return f.filerStatus();
}

// Versions 0 and 1 to the end word.
Acad::ErrorStatus VLT_CPLQuadLoad::readOlderDwg(VLT_CPLQuadLoad& q, AcDbDwgFiler& f, int) {
  readOlderValues(q, f);
  return readOlderTail(q, f);
}

// Version 2: the load case and an unused word after the values.
Acad::ErrorStatus VLT_CPLQuadLoad::readVersion2Dwg(VLT_CPLQuadLoad& q, AcDbDwgFiler& f, int) {
  readOlderValues(q, f);
  Adesk::Int32 loadCase = 0;
  Adesk::Int32 unused = 0;
  f.readInt32(&loadCase);
  if (f.filerStatus() == Acad::eOk) q.takeLoadCaseRead(loadCase);
  f.readInt32(&unused);
  return readOlderTail(q, f);
}

void VLT_CPLQuadLoad::describe(vlt::kit::Record<VLT_CPLQuadLoad>& r) {
  using Q = VLT_CPLQuadLoad;
  auto kind = [](Q& q) { q.setElementKind(kQuad, 5); };
  vlt::fe::detail::feRecordHead(r, kDXFNAME, kCurrentVersion)
      .missingSubclass(Acad::eOk, kind)
      .listsBase<VLT_CPLFELoad>()
      .endWord({.value = static_cast<std::uint32_t>(kEndMarker), .item = Item::Int32,
          .check = vlt::kit::EndCheck::Skip, .binaryOnly = true})
      .olderLayout(2, readOlderDwg, nullptr)
      .olderLayout(3, readVersion2Dwg, nullptr);
  r.beforeRead(kind);
  r.custom(L"", FeLoadRecord{}).binaryOnly();
  for (int i = 0; i < 4; ++i) {
    static const wchar_t* const kNames[] = {L"load value 1", L"load value 2", L"load value 3", L"load value 4"};
    r.field(kNames[i], [i](Q& q) -> double& { return q.m_values[static_cast<std::size_t>(i)]; }, Item::Double, 40);
  }
  r.field(L"chunk", &Q::m_reserved, Item::BinaryChunk, 310);
  r.afterRead([kind](Q& q, Acad::ErrorStatus) { kind(q); });
}

Acad::ErrorStatus VLT_CPLQuadLoad::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writeDwgFields(*this, filer, [&] { return AcDbEntity::dwgOutFields(filer); });
}
Acad::ErrorStatus VLT_CPLQuadLoad::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readDwgFields(*this, filer, [&] { return AcDbEntity::dwgInFields(filer); });
}
Acad::ErrorStatus VLT_CPLQuadLoad::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writeDxfFields(*this, filer, [&] { return VLT_CPLFELoad::dxfOutFields(filer); });
}
Acad::ErrorStatus VLT_CPLQuadLoad::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] { return VLT_CPLFELoad::dxfInFields(filer); });
}
