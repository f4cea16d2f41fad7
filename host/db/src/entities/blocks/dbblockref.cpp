// Block references: placement and filing (DXF angle in degrees, the block
// by name).
#include "db/dbblockref.h"

#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "entities/dbentfiling.h"
#include "filers/dxfgroups.h"
#include "objects/classregistration.h"
#include "objects/ownedlists.h"

#include <cmath>
#include <numbers>
#include <string>

// Ties the class to the DXF record name INSERT.
ACRX_DXF_DEFINE_MEMBERS(AcDbBlockReference, AcDbEntity, 0, 0, 0, L"INSERT", nullptr)

namespace {
const vlt::db::ClassRegistration registeredBlockReference{AcDbBlockReference::rxInit};
}  // namespace

namespace {
// Degrees in one radian: writing multiplies by it, reading divides. A rotation of pi/2 is filed as
// 90.
constexpr double kDegrees = 180.0 / std::numbers::pi;
}  // namespace

AcDbBlockReference::AcDbBlockReference() = default;
AcDbBlockReference::AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord)
    : mBlock(blockTableRecord), mPosition(position) {}
AcDbBlockReference::~AcDbBlockReference() = default;

AcDbObjectId AcDbBlockReference::blockTableRecord() const {
  assertReadEnabled();
  return mBlock;
}
Acad::ErrorStatus AcDbBlockReference::setBlockTableRecord(AcDbObjectId id) {
  assertWriteEnabled();
  mBlock = id;
  return Acad::eOk;
}
AcGePoint3d AcDbBlockReference::position() const {
  assertReadEnabled();
  return mPosition;
}
Acad::ErrorStatus AcDbBlockReference::setPosition(const AcGePoint3d& position) {
  assertWriteEnabled();
  mPosition = position;
  return Acad::eOk;
}
AcGeScale3d AcDbBlockReference::scaleFactors() const {
  assertReadEnabled();
  return mScale;
}
Acad::ErrorStatus AcDbBlockReference::setScaleFactors(const AcGeScale3d& scale) {
  // Zero would flatten the block and leave a transform that cannot be inverted. Negative factors
  // pass and mirror the block. The test comes before assertWriteEnabled, so a refused value leaves
  // the reference untouched.
  for (double f : {scale.sx, scale.sy, scale.sz})
    if (f == 0.0 || !std::isfinite(f)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mScale = scale;
  return Acad::eOk;
}
double AcDbBlockReference::rotation() const {
  assertReadEnabled();
  return mRotation;
}
Acad::ErrorStatus AcDbBlockReference::setRotation(double angle) {
  if (!std::isfinite(angle)) return Acad::eInvalidInput;
  assertWriteEnabled();
  // Stored in radians as given, without bringing it into one turn.
  mRotation = angle;
  return Acad::eOk;
}
AcGeVector3d AcDbBlockReference::normal() const {
  assertReadEnabled();
  return mNormal;
}
Acad::ErrorStatus AcDbBlockReference::setNormal(const AcGeVector3d& normal) {
  if (normal.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  // Kept at unit length, since directions and angles are worked out from it.
  mNormal = normal.normal();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // The order is the record's layout, matched by dwgInFields: block, position, scale, rotation,
  // normal, attribute count, attribute ids.
  filer->writeHardPointerId(mBlock);
  filer->writePoint3d(mPosition);
  filer->writeScale3d(mScale);
  filer->writeDouble(mRotation);
  filer->writeVector3d(mNormal);
  // The count must be that of the filtered list, not of mAttributes, or the reader would expect
  // more or fewer ids than follow.
  const std::vector<AcDbObjectId> attributes = vlt::db::idsToFile(filer, mAttributes);
  filer->writeInt32(static_cast<Adesk::Int32>(attributes.size()));
  for (const AcDbObjectId& id : attributes) filer->writeHardOwnershipId(id);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockReference::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  AcDbHardPointerId block;
  filer->readHardPointerId(&block);
  mBlock = block;
  filer->readPoint3d(&mPosition);
  filer->readScale3d(&mScale);
  filer->readDouble(&mRotation);
  filer->readVector3d(&mNormal);
  // A zero normal has no direction, so the world's z axis stands in for it.
  if (mNormal.isZeroLength()) mNormal = AcGeVector3d(0.0, 0.0, 1.0);
  Adesk::Int32 count = 0;
  filer->readInt32(&count);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // A negative count cannot come from dwgOutFields, so it marks a damaged record. The status goes
  // on the filer as well, for callers that look there.
  if (count < 0) {
    filer->setFilerStatus(Acad::eDwgReadFailed);
    return Acad::eDwgReadFailed;
  }
  std::vector<AcDbObjectId> attributes;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    AcDbHardOwnershipId id;
    filer->readHardOwnershipId(&id);
    // Checked after each id and with no space reserved from the count, so a count beyond the data
    // stops at the first failed read.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    if (!id.isNull()) attributes.push_back(id);
  }
  // A plain copy (clone) does not own the original's attributes.
  if (filer->filerType() == AcDb::kCopyFiler) attributes.clear();
  if (!finitePlacement()) return vlt::db::refusedDwgRecord(filer);
  // The list is replaced after the placement has passed; a refused record keeps the attribute list
  // the reference had.
  mAttributes = std::move(attributes);
  return filer->filerStatus();
}

bool AcDbBlockReference::finitePlacement() const {
  using vlt::db::finite;
  // Asked by both readers once their fields are in place, so DWG and DXF refuse the same values.
  return finite(mPosition) && finite(mScale.sx) && finite(mScale.sy) && finite(mScale.sz) &&
         vlt::db::finiteAngle(mRotation) && finite(mNormal);
}

Acad::ErrorStatus AcDbBlockReference::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbBlockReference");
  bool attributes = false;
  for (const AcDbObjectId& id : mAttributes) attributes |= !id.isNull() && !id.isErased();
  // Group 66 announces that attribute records follow; it is left out when every attribute is null
  // or erased.
  if (attributes) filer->writeInt16(66, 1);
  std::wstring name;
  AcDbBlockTableRecord* block = nullptr;
  if (!mBlock.isNull() && acdbOpenObject(block, mBlock, AcDb::kForRead) == Acad::eOk) {
    // The name is copied while the record is open. A block that cannot be opened leaves it empty.
    if (block->getName() != nullptr) name = block->getName();
    block->close();
  }
  filer->writeString(2, name.c_str());
  filer->writePoint3d(10, mPosition);
  // Scale, rotation and normal are written when they differ from the defaults, and dxfInFields
  // sets those same defaults before reading. Changing a default in one place needs the other
  // changed too.
  if (mScale.sx != 1.0) filer->writeDouble(41, mScale.sx);
  if (mScale.sy != 1.0) filer->writeDouble(42, mScale.sy);
  if (mScale.sz != 1.0) filer->writeDouble(43, mScale.sz);
  if (mRotation != 0.0) filer->writeDouble(50, mRotation * kDegrees);
  if (mNormal != AcGeVector3d(0.0, 0.0, 1.0)) filer->writeVector3d(210, mNormal);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockReference::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  // Start from the defaults, because the writer omits values equal to them and an absent group
  // must not keep an old value.
  mBlock = AcDbObjectId::kNull;
  mPosition = AcGePoint3d();
  mScale = AcGeScale3d(1.0, 1.0, 1.0);
  mRotation = 0.0;
  mNormal = AcGeVector3d(0.0, 0.0, 1.0);
  es = vlt::db::readDxfSubclass(filer, L"AcDbBlockReference", [&](const resbuf& item) {
    switch (item.restype) {
      case 2:
        if (item.resval.rstring != nullptr) {
          // The name is resolved while reading, so the block must already be in the table. An
          // unknown name leaves the reference with a null block and is no error here. The filer's
          // database goes first, the reference's own is the fallback.
          AcDbDatabase* db = filer->database() != nullptr ? filer->database() : database();
          AcDbBlockTable* table = nullptr;
          if (db != nullptr && db->getBlockTable(table, AcDb::kForRead) == Acad::eOk) {
            AcDbObjectId id;
            if (table->getAt(item.resval.rstring, id) == Acad::eOk) mBlock = id;
            table->close();
          }
        }
        break;
      case 10: mPosition = vlt::db::dxfPoint(item); break;
      // A zero factor is ignored and the 1 set above stays, in line with setScaleFactors refusing
      // zero.
      case 41: if (item.resval.rreal != 0.0) mScale.sx = item.resval.rreal; break;
      case 42: if (item.resval.rreal != 0.0) mScale.sy = item.resval.rreal; break;
      case 43: if (item.resval.rreal != 0.0) mScale.sz = item.resval.rreal; break;
      case 50: mRotation = item.resval.rreal / kDegrees; break;
      case 210: {
        const AcGeVector3d n = vlt::db::dxfVector(item);
        // A zero vector keeps the z axis set above.
        if (!n.isZeroLength()) mNormal = n.normal();
        break;
      }
      default: break;
    }
  });
  if (es != Acad::eOk) return es;
  if (!finitePlacement())
    return vlt::db::refusedDxfRecord(filer, L"an INSERT has a point, scale or angle out of range");
  return Acad::eOk;
}
