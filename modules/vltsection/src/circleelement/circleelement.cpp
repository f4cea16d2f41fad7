// What the section circle and the circular reinforcement share: the record
// and stages, the circle record, the wrapped circle's centre and radius and
// the shaded display.
#include "vltsection/circleelement.h"

#include "common/shadedregion.h"
#include "db/dbents.h"
#include "vlt_assert/smartassert.h"
#include "vltmodulekit/guard.h"

#include <cstring>
#include <memory>

namespace vlt::ck {

namespace {

// Compared exactly, case included: addBlob treats text that differs in the slightest as not being
// the full section.
constexpr const wchar_t* kFullSection = L"KreisQuerschnitt";

// The two overloads differ only in the type of the value, so a double has to be cast to float
// first; left as it is, the call would be ambiguous. Neither checks bounds: the caller sizes the
// record so that at + 4 stays within it.
void put(vlt::Blob& b, std::size_t at, std::int32_t word) { std::memcpy(b.data() + at, &word, sizeof word); }
void put(vlt::Blob& b, std::size_t at, float value) { std::memcpy(b.data() + at, &value, sizeof value); }

}  // namespace

SectionCircleElement::SectionCircleElement() = default;

// The record is stored as handed in and is not worked out from the circle. A caller that wants it
// to match the centre and radius calls addBlob afterwards.
SectionCircleElement::SectionCircleElement(const vlt::Blob& record, const AcGePoint3d& centre,
                                           const AcGeVector3d& normal, double radius, int birth, int death)
    : m_nConstructionStageBirth(birth), m_nConstructionStageDeath(death) {
  replaceCurve(std::make_shared<AcDbCircle>(centre, normal, radius));
  setBlob(record);
}

SectionCircleElement::~SectionCircleElement() = default;

vlt::Blob SectionCircleElement::getBlob() const {
  assertReadEnabled();
  return m_ckBlob;
}
void SectionCircleElement::setBlob(const vlt::Blob& record) {
  assertWriteEnabled();
  if (&record == &m_ckBlob) return;
  m_ckBlob = record;
}
int SectionCircleElement::getConstructionStageBirth() const {
  assertReadEnabled();
  return m_nConstructionStageBirth;
}
void SectionCircleElement::setConstructionStageBirth(const int& stage) {
  assertWriteEnabled();
  m_nConstructionStageBirth = stage;
}
int SectionCircleElement::getConstructionStageDeath() const {
  assertReadEnabled();
  return m_nConstructionStageDeath;
}
void SectionCircleElement::setConstructionStageDeath(const int& stage) {
  assertWriteEnabled();
  m_nConstructionStageDeath = stage;
}

// Null when the wrapped curve is missing or is not a circle; the assertion reports it but the
// callers still have to test the result. There is no read check here, so each caller makes its own
// read or write check first.
const AcDbCircle* SectionCircleElement::circle() const {
  const AcDbCircle* wrapped = AcDbCircle::cast(getCurve());
  VLT_ASSERT(wrapped).error("no circle wrapped");
  return wrapped;
}

AcGePoint3d SectionCircleElement::center() const {
  assertReadEnabled();
  const AcDbCircle* c = circle();
  return c != nullptr ? c->center() : AcGePoint3d::kOrigin;
}

// A result of 0.0 means that no circle is wrapped, just as center then answers the origin.
double SectionCircleElement::radius() const {
  assertReadEnabled();
  const AcDbCircle* c = circle();
  return c != nullptr ? c->radius() : 0.0;
}

// Replaces the whole record with one built from the wrapped circle; without a circle the old
// record stays. Nine 4-byte words fill bytes 0 to 35. A full section with centre (2, 3) and radius
// 0.5 gives 102, 1, 1, 0, -2, -3, 0.5, 0, 0; for another kind the third word is 0 and the radius
// is -0.5. The centre's z is not recorded.
void SectionCircleElement::addBlob(const CString& kind) {
  assertWriteEnabled();
  const AcDbCircle* c = circle();
  if (c == nullptr) return;
  const bool full = kind == kFullSection;
  const AcGePoint3d centre = c->center();
  vlt::Blob record(kCircleRecordSize);
  put(record, 0, std::int32_t{102});
  put(record, 4, std::int32_t{1});
  put(record, 8, std::int32_t{full ? 1 : 0});
  put(record, 12, std::int32_t{0});
  put(record, 16, static_cast<float>(-centre.x));
  put(record, 20, static_cast<float>(-centre.y));
  put(record, 24, static_cast<float>(full ? c->radius() : -c->radius()));
  put(record, 28, std::int32_t{0});
  put(record, 32, std::int32_t{0});
  m_ckBlob = std::move(record);
}

Adesk::Boolean SectionCircleElement::drawCircle(AcGiWorldDraw* wd, const wchar_t* shadedMaterial) {
  if (wd == nullptr) return Adesk::kFalse;
  // The ordinary curve drawing is the fallback in two cases: the regeneration is not a shaded one,
  // or no region can be made of the outline. The answer is kFalse on each path, which tells the
  // host to call the viewport drawing as well.
  return vlt::kit::shielded(Adesk::kFalse, [&]() -> Adesk::Boolean {
    if (!(isShadedRegen(*wd) && drawShadedRegion(*wd, *this, shadedMaterial))) VLT_GeomCurve::subWorldDraw(wd);
    return Adesk::kFalse;
  });
}

}  // namespace vlt::ck
