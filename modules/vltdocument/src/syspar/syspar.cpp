/*
 * Keeps a ccsys block as a database object, copied whole in and out once the object is known to be
 * open for it. Apart from that data, get_igres and get_iprob turn a system type into a number, the
 * latter also from the state, the flags and the user coordinate system.
 */
#include "vltdocument/syspar.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "ge/tol.h"

#include <cstring>

ACRX_DEFINE_MEMBERS_EX(VLT_CCSysPar, L"VLT_CCSysPar", L"AcDbObject", 21, 126, 0,
                       vlt::host::pseudoConstructorOf<VLT_CCSysPar>, L"VLT_CCSysPar", L"VLT_OE_LOADER_191")

namespace {

// The field is cleared whole, so nothing of a longer former text remains; at most 15 characters
// are copied, and the last byte stays zero as the end.
void setText(char (&field)[16], const char* text) {
  std::memset(field, 0, sizeof field);
  std::strncpy(field, text, sizeof field - 1);
}

// Whether the user coordinate system of `db` lies in the world XY plane.
bool planUcs(AcDbDatabase* db) {
  if (db == nullptr) {
    AcDbHostApplicationServices* services = acdbHostApplicationServices();
    db = services != nullptr ? services->workingDatabase() : nullptr;
  }
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  // X cross Y is the system's Z axis. Turning about Z keeps it plane, but X (1,0,0) with Y
  // (0,-1,0) gives (0,0,-1) and does not count.
  if (db != nullptr) normal = db->ucsxdir().crossProduct(db->ucsydir()).normal();
  return normal.isEqualTo(AcGeVector3d::kZAxis);
}

}  // namespace

void ccsys::oldCodeNameFromNorm() {
  // Indexed by `norm`, which the records file as a number, so the order must stay. Norm 1 gives
  // "EC_2"; -1 or 6 leaves the code name as it was.
  static constexpr const char* kNames[] = {"DIN_1045", "EC_2", "BS_8110", "OEN_4700", "SIA_162", "US_AISC"};
  if (norm >= 0 && norm < static_cast<std::int32_t>(std::size(kNames))) setText(codeName, kNames[norm]);
  std::memset(codeCategory, 0, sizeof codeCategory);
}

VLT_CCSysPar::VLT_CCSysPar(const ccsys& data) : m_data(data) {}

VLT_CCSysPar::~VLT_CCSysPar() = default;

VLT_CCSysPar& VLT_CCSysPar::operator=(const VLT_CCSysPar& other) {
  if (this != &other) m_data = other.m_data;
  return *this;
}

void VLT_CCSysPar::setData(const ccsys& data) {
  assertWriteEnabled();
  m_data = data;
}

void VLT_CCSysPar::getData(ccsys& data) const {
  assertReadEnabled();
  data = m_data;
}

std::int32_t VLT_CCSysPar::get_igres(SYSTEM systemType) {
  switch (systemType) {
    case 0: return 127;
    case 1: return 35;
    case 3: return 28;
    default: return 0;
  }
}

// Type 1 in a plane system gives 16 for state 2, and 14 for state 9, which counts as 0. Type 3
// looks only at the lowest flag bit: flags 3 outside the plane give 31.
std::int32_t VLT_CCSysPar::get_iprob(SYSTEM systemType, ZUSTAND state, int flags, AcDbDatabase* db) {
  switch (systemType) {
    case 1: return (planUcs(db) ? 14 : 10) + (state == 9 ? 0 : state);
    case 3: return (planUcs(db) ? 34 : 30) + ((flags & 1) != 0 ? 1 : 0);
    default: return 0;
  }
}
