// Faces and filled solids: corners, edge visibility, filing.
#include "db/dbface.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "dxfgroups.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbFace, AcDbEntity, 0, 0, 0, L"3DFACE", nullptr)
ACRX_DXF_DEFINE_MEMBERS(AcDbSolid, AcDbEntity, 0, 0, 0, L"SOLID", nullptr)

AcDbFace::AcDbFace() = default;
AcDbFace::AcDbFace(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2, const AcGePoint3d& pt3,
                   Adesk::Boolean e0vis, Adesk::Boolean e1vis, Adesk::Boolean e2vis, Adesk::Boolean e3vis)
    : mVertices{pt0, pt1, pt2, pt3},
      mInvisible(static_cast<Adesk::UInt16>((e0vis ? 0 : 1) | (e1vis ? 0 : 2) | (e2vis ? 0 : 4) | (e3vis ? 0 : 8))) {}
AcDbFace::AcDbFace(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2, Adesk::Boolean e0vis,
                   Adesk::Boolean e1vis, Adesk::Boolean e2vis, Adesk::Boolean e3vis)
    : AcDbFace(pt0, pt1, pt2, pt2, e0vis, e1vis, e2vis, e3vis) {}
AcDbFace::~AcDbFace() = default;

Acad::ErrorStatus AcDbFace::getVertexAt(Adesk::UInt16 index, AcGePoint3d& point) const {
  assertReadEnabled();
  if (index > 3) return Acad::eInvalidInput;
  point = mVertices[index];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::setVertexAt(Adesk::UInt16 index, const AcGePoint3d& point) {
  if (index > 3) return Acad::eInvalidInput;
  assertWriteEnabled();
  mVertices[index] = point;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::isEdgeVisibleAt(Adesk::UInt16 index, Adesk::Boolean& visible) const {
  assertReadEnabled();
  if (index > 3) return Acad::eInvalidInput;
  visible = (mInvisible & (1u << index)) == 0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::makeEdgeVisibleAt(Adesk::UInt16 index) {
  if (index > 3) return Acad::eInvalidInput;
  assertWriteEnabled();
  mInvisible = static_cast<Adesk::UInt16>(mInvisible & ~(1u << index));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::makeEdgeInvisibleAt(Adesk::UInt16 index) {
  if (index > 3) return Acad::eInvalidInput;
  assertWriteEnabled();
  mInvisible = static_cast<Adesk::UInt16>(mInvisible | (1u << index));
  return Acad::eOk;
}

Adesk::UInt16 AcDbFace::invisibleEdges() const {
  assertReadEnabled();
  return mInvisible;
}

Acad::ErrorStatus AcDbFace::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  for (const AcGePoint3d& p : mVertices) filer->writePoint3d(p);
  filer->writeUInt16(mInvisible);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbFace::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  for (AcGePoint3d& p : mVertices) filer->readPoint3d(&p);
  filer->readUInt16(&mInvisible);
  mInvisible &= 0xF;
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbFace::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbFace");
  for (int i = 0; i < 4; ++i) filer->writePoint3d(AcDb::kDxfXCoord + i, mVertices[i]);
  filer->writeInt16(AcDb::kDxfInt16, static_cast<Adesk::Int16>(mInvisible));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbFace::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  for (AcGePoint3d& p : mVertices) p = AcGePoint3d();
  mInvisible = 0;
  return vlt::db::readDxfGroups(filer, L"AcDbFace", [&](const resbuf& item) {
    if (item.restype >= 10 && item.restype <= 13) mVertices[item.restype - 10] = vlt::db::dxfPoint(item);
    else if (item.restype == 70) mInvisible = static_cast<Adesk::UInt16>(item.resval.rint & 0xF);
  });
}

AcDbSolid::AcDbSolid() = default;
AcDbSolid::AcDbSolid(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2, const AcGePoint3d& pt3)
    : mPoints{pt0, pt1, pt2, pt3} {}
AcDbSolid::AcDbSolid(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2)
    : AcDbSolid(pt0, pt1, pt2, pt2) {}
AcDbSolid::~AcDbSolid() = default;

Acad::ErrorStatus AcDbSolid::getPointAt(Adesk::UInt16 index, AcGePoint3d& point) const {
  assertReadEnabled();
  if (index > 3) return Acad::eInvalidInput;
  point = mPoints[index];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::setPointAt(Adesk::UInt16 index, const AcGePoint3d& point) {
  if (index > 3) return Acad::eInvalidInput;
  assertWriteEnabled();
  mPoints[index] = point;
  return Acad::eOk;
}

double AcDbSolid::thickness() const {
  assertReadEnabled();
  return mThickness;
}

Acad::ErrorStatus AcDbSolid::setThickness(double thickness) {
  assertWriteEnabled();
  mThickness = thickness;
  return Acad::eOk;
}

AcGeVector3d AcDbSolid::normal() const {
  assertReadEnabled();
  return mNormal;
}

Acad::ErrorStatus AcDbSolid::setNormal(const AcGeVector3d& normal) {
  if (normal.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  mNormal = normal.normal();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  for (const AcGePoint3d& p : mPoints) filer->writePoint3d(p);
  filer->writeDouble(mThickness);
  filer->writeVector3d(mNormal);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSolid::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  for (AcGePoint3d& p : mPoints) filer->readPoint3d(&p);
  filer->readDouble(&mThickness);
  filer->readVector3d(&mNormal);
  if (mNormal.isZeroLength()) mNormal = AcGeVector3d(0.0, 0.0, 1.0);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSolid::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbTrace");
  for (int i = 0; i < 4; ++i) filer->writePoint3d(AcDb::kDxfXCoord + i, mPoints[i]);
  if (mThickness != 0.0) filer->writeDouble(AcDb::kDxfThickness, mThickness);
  filer->writeVector3d(AcDb::kDxfNormalX, mNormal);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSolid::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  for (AcGePoint3d& p : mPoints) p = AcGePoint3d();
  mThickness = 0.0;
  mNormal = AcGeVector3d(0.0, 0.0, 1.0);
  return vlt::db::readDxfGroups(filer, L"AcDbTrace", [&](const resbuf& item) {
    if (item.restype >= 10 && item.restype <= 13) mPoints[item.restype - 10] = vlt::db::dxfPoint(item);
    else if (item.restype == 39) mThickness = item.resval.rreal;
    else if (item.restype == 210) {
      const AcGeVector3d n = vlt::db::dxfVector(item);
      if (!n.isZeroLength()) mNormal = n.normal();
    }
  });
}
