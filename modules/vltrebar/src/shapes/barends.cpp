// Bar ends, the pair a bar carries, their provisional record and the
// drawing's coupler descriptions.
#include "vltrebar/barend.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/dwgitems.h"
#include "filing/dxfpositional.h"
#include "ge/point3d.h"
#include "vlt_assert/status_check.h"
#include "vltbase/docdata.h"
#include "vltrebar/interim.h"

double VLT_CBarEnd::additionalBarLength() const {
  if (const auto& service = vlt::rebar::interim::services().barEndLength) return service(*this);
  if (kind() != kButt) vlt::rebar::interim::reportMissing("bar-end lengths");
  return 0.0;
}

bool VLT_CBarEnd::sameAs(const VLT_CBarEnd& other, bool otherSide) const {
  if (kind() != other.kind() || m_HookLength != other.m_HookLength || m_Count != other.m_Count) return false;
  if (!(m_Coupler == other.m_Coupler)) return false;
  if (!isHook()) return true;
  return otherSide ? m_HookDir != other.m_HookDir : m_HookDir == other.m_HookDir;
}

VLT_CBarEndDef::VLT_CBarEndDef() : m_Start(new VLT_CButtBarEnd()), m_End(new VLT_CButtBarEnd()) {}

VLT_CBarEndDef::VLT_CBarEndDef(const VLT_CBarEndDef& other)
    : m_Start(other.m_Start->clone()), m_End(other.m_End->clone()) {}

VLT_CBarEndDef& VLT_CBarEndDef::operator=(const VLT_CBarEndDef& other) {
  if (this != &other) {
    m_Start.reset(other.m_Start->clone());
    m_End.reset(other.m_End->clone());
  }
  return *this;
}

void VLT_CBarEndDef::setStart(VLT_CBarEnd* end) { m_Start.reset(end != nullptr ? end : new VLT_CButtBarEnd()); }
void VLT_CBarEndDef::setEnd(VLT_CBarEnd* end) { m_End.reset(end != nullptr ? end : new VLT_CButtBarEnd()); }

int VLT_CBarEndDef::numberOfHooks() const { return (m_Start->isHook() ? 1 : 0) + (m_End->isHook() ? 1 : 0); }

std::vector<double> VLT_CBarEndDef::additionalBarLength() const {
  return {m_Start->additionalBarLength(), m_End->additionalBarLength()};
}

void VLT_CBarEndDef::getDefaultTextValues(bool start, const VLT_CPolyAccessorAcad& poly, AcGePoint3d& point,
                                          double& angle) const {
  if (const auto& service = vlt::rebar::interim::services().barEndText)
    return service(start, poly.polyline(), point, angle);
  vlt::rebar::interim::reportMissing("bar-end texts");
}

bool VLT_CBarEndDef::operator!=(const VLT_CBarEndDef& other) const {
  return !m_Start->sameAs(*other.m_Start) || !m_End->sameAs(*other.m_End);
}

bool VLT_CBarEndDef::equalInverse(const VLT_CBarEndDef& other) const {
  return m_Start->sameAs(*other.m_End) && m_End->sameAs(*other.m_Start);
}

bool VLT_CBarEndDef::equalOtherside(const VLT_CBarEndDef& other) const {
  return m_Start->sameAs(*other.m_Start, true) && m_End->sameAs(*other.m_End, true);
}

namespace {

VLT_CBarEnd* makeEnd(int kind, int dir, double length, Adesk::Int32 count, const CouplerData& coupler) {
  const auto direction = static_cast<VLT_CBarEnd::HookDir>(dir != 0 ? 1 : 0);
  switch (kind) {
    case VLT_CBarEnd::kStandardHook:
      return new VLT_CStandardHookBarEnd(direction, length);
    case VLT_CBarEnd::kAngleHook:
      return new VLT_CAngleHookBarEnd(direction, length);
    case VLT_CBarEnd::kParallelHook:
      return new VLT_CParallelHookBarEnd(direction, length, static_cast<unsigned>(count < 0 ? 0 : count));
    case VLT_CBarEnd::k180Hook:
      return new VLT_C180HookBarEnd(direction, length);
    case VLT_CBarEnd::kCoupler:
      return new VLT_CCouplerBarEnd(coupler);
    default:
      return new VLT_CButtBarEnd();
  }
}

}  // namespace

Acad::ErrorStatus VLT_CBarEndDefAcad::dwgOutFields(AcDbDwgFiler* filer) const {
  using namespace vlt::rebar::dwg;
  for (const VLT_CBarEnd* end : {getStart(), getEnd()}) {
    writeInt16(filer, end->kind());
    writeInt16(filer, end->getHookDir());
    writeDouble(filer, end->getHookLength());
    writeInt32(filer, static_cast<Adesk::Int32>(end->getCount()));
    if (end->isCoupler()) {
      writeInt16(filer, end->getCouplerData().m_Type);
      writeString(filer, end->getCouplerData().m_Description1);
      writeString(filer, end->getCouplerData().m_Description2);
    }
  }
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CBarEndDefAcad::dwgInFields(AcDbDwgFiler* filer, int) {
  using namespace vlt::rebar::dwg;
  VLT_CBarEnd* ends[2] = {nullptr, nullptr};
  for (VLT_CBarEnd*& end : ends) {
    Adesk::Int16 kind = 0;
    Adesk::Int16 dir = 0;
    double length = 0.0;
    Adesk::Int32 count = 0;
    CouplerData coupler;
    readInt16(filer, kind);
    readInt16(filer, dir);
    readDouble(filer, length);
    readInt32(filer, count);
    if (kind == VLT_CBarEnd::kCoupler) {
      readInt16Into(filer, coupler.m_Type);
      readString(filer, coupler.m_Description1);
      readString(filer, coupler.m_Description2);
    }
    end = makeEnd(kind, dir, length, count, coupler);
  }
  if (filer->filerStatus() == Acad::eOk) {
    setStart(ends[0]);
    setEnd(ends[1]);
  } else {
    delete ends[0];
    delete ends[1];
  }
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CBarEndDefAcad::dxfOutFields(AcDbDxfFiler* filer) const {
  for (const VLT_CBarEnd* end : {getStart(), getEnd()}) {
    VLT_ASSERT_STATUS(filer->writeInt16(70, static_cast<Adesk::Int16>(end->kind())));
    VLT_ASSERT_STATUS(filer->writeInt16(70, static_cast<Adesk::Int16>(end->getHookDir())));
    VLT_ASSERT_STATUS(filer->writeDouble(40, end->getHookLength()));
    VLT_ASSERT_STATUS(filer->writeInt32(90, static_cast<Adesk::Int32>(end->getCount())));
    if (end->isCoupler()) {
      VLT_ASSERT_STATUS(filer->writeInt16(70, static_cast<Adesk::Int16>(end->getCouplerData().m_Type)));
      VLT_ASSERT_STATUS(filer->writeString(1, end->getCouplerData().m_Description1.GetString()));
      VLT_ASSERT_STATUS(filer->writeString(1, end->getCouplerData().m_Description2.GetString()));
    }
  }
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CBarEndDefAcad::dxfInFields(AcDbDxfFiler* filer, int) {
  vlt::rebar::DxfPositionalReader in(filer);
  VLT_CBarEnd* ends[2] = {nullptr, nullptr};
  for (VLT_CBarEnd*& end : ends) {
    Adesk::Int16 kind = 0;
    Adesk::Int16 dir = 0;
    double length = 0.0;
    Adesk::Int32 count = 0;
    CouplerData coupler;
    in.int16(kind);
    in.int16(dir);
    in.real(length);
    in.int32(count);
    if (kind == VLT_CBarEnd::kCoupler) {
      in.int16Into(coupler.m_Type);
      in.text(coupler.m_Description1);
      in.text(coupler.m_Description2);
    }
    end = makeEnd(kind, dir, length, count, coupler);
  }
  if (in.ok()) {
    setStart(ends[0]);
    setEnd(ends[1]);
  } else {
    delete ends[0];
    delete ends[1];
  }
  return in.status();
}

CouplerData VLT_CBarEndDefAcad::getCouplerData(const VLT_CBarEndDef& def, bool start) {
  const VLT_CBarEnd* end = start ? def.getStart() : def.getEnd();
  return end != nullptr && end->isCoupler() ? end->getCouplerData() : CouplerData();
}

VLT_CouplerData& VLT_CouplerData::instance(AcDbDatabase* db) {
  static VLT_CDocData<VLT_CouplerData> registries;
  return registries.get(db);
}

void VLT_CouplerData::addDescription(const CouplerData& data) {
  for (const CouplerData& known : m_Descriptions)
    if (known.m_Description1 == data.m_Description1 && known.m_Description2 == data.m_Description2) return;
  m_Descriptions.push_back(data);
}
