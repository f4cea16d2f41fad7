// Radii and diameters. DXF: AcDbRadialDimension / AcDbDiametricDimension
// with the chord point (15) and the leader length (40); group 10 is the
// centre of a radius and the far chord point of a diameter.
#include "db/dbdim.h"

#include "entities/dbentfiling.h"
#include "entities/dimensions/dimpicture.h"
#include "objects/classregistration.h"

#include <cmath>

// Measures and draws a circle's radius or diameter as the straight distance between two stored
// points. The two classes are siblings rather than parent and child, and share their work through
// the helpers below, which file the chord point and leader length and build the picture. Each
// keeps its other point in the base class's mDefPoint: the centre for a radius, the opposite side
// of the circle for a diameter. Beyond that they differ in the prefix of the text, the number of
// arrows and the DXF subclass name.
ACRX_DXF_DEFINE_MEMBERS(AcDbRadialDimension, AcDbDimension, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        L"DIMENSION", L"")
ACRX_DXF_DEFINE_MEMBERS(AcDbDiametricDimension, AcDbDimension, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        L"DIMENSION", L"")

namespace {

const vlt::db::ClassRegistration registeredRadialDimension{AcDbRadialDimension::rxInit, AcDbDiametricDimension::rxInit};

// The chord point and the leader length, as both kinds file them.
void writeChord(AcDbDwgFiler* filer, const AcGePoint3d& chord, double leader) {
  // The point goes before the length, and readChord relies on that order. A change here alters the
  // DWG record of both radii and diameters.
  filer->writePoint3d(chord);
  filer->writeDouble(leader);
}

// Sets chord and leader together or not at all, so callers can pass their members directly.
Acad::ErrorStatus readChord(AcDbDwgFiler* filer, AcGePoint3d& chord, double& leader) {
  AcGePoint3d p;
  double length = 0.0;
  filer->readPoint3d(&p);
  filer->readDouble(&length);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  chord = p;
  leader = length;
  return Acad::eOk;
}

// The caller checks the filer's status afterwards, as nothing is returned here.
void writeChordDxf(AcDbDxfFiler* filer, const ACHAR* subclass, const AcGePoint3d& chord, double leader) {
  filer->writeString(AcDb::kDxfSubclass, subclass);
  filer->writePoint3d(15, chord);
  filer->writeDouble(40, leader);
}

Acad::ErrorStatus readChordDxf(AcDbDxfFiler* filer, const ACHAR* subclass, AcGePoint3d& chord, double& leader) {
  // These defaults stand for groups absent from the file: the origin for 15 and a length of 0 for
  // 40.
  AcGePoint3d p;
  double length = 0.0;
  const Acad::ErrorStatus es = vlt::db::readDxfSubclass(filer, subclass, [&](const resbuf& rb) {
    if (rb.restype == 15) p = vlt::db::dxfPoint(rb);
    if (rb.restype == 40) length = rb.resval.rreal;
  });
  if (es != Acad::eOk) return es;
  // Bad numbers are replaced instead of failing the read, so the members end up finite whatever
  // the file holds.
  chord = vlt::db::finite(p) ? p : AcGePoint3d::kOrigin;
  leader = std::isfinite(length) ? length : 0.0;
  return Acad::eOk;
}

// A line between two points with the text above its middle and arrows at
// the ends given.
void chordPicture(const AcDbDimension& dim, const AcDbDimension::Sizes& sizes, const AcGePoint3d& from,
                  const AcGePoint3d& to, bool arrowAtFrom, AcDbDimension::Picture& picture) {
  // The two points must differ, or there is no direction to normalise; both makePicture functions
  // check this before calling.
  const AcGeVector3d along = (to - from).normal();
  picture.lines.push_back({from, to});
  // The arrow at the far end of the line answers to the second flip flag, and the one at its start
  // to the first. Unflipped, both point outwards.
  picture.arrows.push_back({to, dim.arrowSecondIsFlipped() ? -along : along});
  if (arrowAtFrom) picture.arrows.push_back({from, dim.arrowFirstIsFlipped() ? along : -along});
  const AcGeVector3d n = dim.normal();
  picture.textAngle = vlt::db::dim::readableAngle(n, along);
  // From (0,0,0) to (4,0,0) with a gap of 1 and a text height of 2, the text is centred on (2,0,0)
  // and then lifted by 1 + 1 = 2.
  picture.textPosition = dim.isUsingDefaultTextPosition()
                             ? from + (to - from) / 2.0 + vlt::db::dim::above(n, along) * (sizes.gap + sizes.text / 2.0)
                             : dim.textPosition();
}

}  // namespace

AcDbRadialDimension::AcDbRadialDimension() = default;
AcDbRadialDimension::AcDbRadialDimension(const AcGePoint3d& center, const AcGePoint3d& chordPoint, double leaderLength,
                                         const ACHAR* dimText, AcDbObjectId dimStyle)
    : mChordPoint(chordPoint), mLeaderLength(leaderLength) {
  // The centre goes into the base class's point, which is filed with the base fields and not by
  // writeChord.
  mDefPoint = center;
  setDimensionText(dimText);
  setDimensionStyle(dimStyle);
}
AcDbRadialDimension::~AcDbRadialDimension() = default;

AcGePoint3d AcDbRadialDimension::center() const {
  assertReadEnabled();
  return mDefPoint;
}
// Moves the centre alone; the chord point stays, so the measured radius changes too.
Acad::ErrorStatus AcDbRadialDimension::setCenter(const AcGePoint3d& point) {
  if (!vlt::db::finite(point)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mDefPoint = point;
  return Acad::eOk;
}
AcGePoint3d AcDbRadialDimension::chordPoint() const {
  assertReadEnabled();
  return mChordPoint;
}
Acad::ErrorStatus AcDbRadialDimension::setChordPoint(const AcGePoint3d& point) {
  if (!vlt::db::finite(point)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mChordPoint = point;
  return Acad::eOk;
}
double AcDbRadialDimension::leaderLength() const {
  assertReadEnabled();
  return mLeaderLength;
}
// Tests just that the length is finite; zero and negative values are accepted.
Acad::ErrorStatus AcDbRadialDimension::setLeaderLength(double length) {
  if (!std::isfinite(length)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mLeaderLength = length;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRadialDimension::subMeasurement(double& value) const {
  // The full distance in space, with nothing projected on the plane: a centre at (0,0,0) and a
  // chord point at (3,4,0) give 5. For coinciding points value is set to 0 and the status reports
  // the failure, so callers must look at the status first.
  value = mDefPoint.distanceTo(mChordPoint);
  return value > 0.0 ? Acad::eOk : Acad::eDegenerateGeometry;
}

std::wstring AcDbRadialDimension::measurementText(double value) const {
  // The base class formats the number, so its rules apply to radii as well; a text of 5.00 becomes
  // R5.00.
  return L"R" + AcDbDimension::measurementText(value);
}

// From the centre to the chord point, the arrow on the arc.
Acad::ErrorStatus AcDbRadialDimension::makePicture(const Sizes& sizes, Picture& picture) const {
  // Guards the normalising in chordPicture, and leaves the picture empty-handed on failure.
  if (mDefPoint.distanceTo(mChordPoint) <= 0.0) return Acad::eDegenerateGeometry;
  // False leaves the centre without an arrow, so the second flip flag is the one that counts for a
  // radius.
  chordPicture(*this, sizes, mDefPoint, mChordPoint, false, picture);
  return Acad::eOk;
}

void AcDbRadialDimension::transformPoints(const AcGeMatrix3d& xform) {
  mDefPoint = xform * mDefPoint;
  mChordPoint = xform * mChordPoint;
  // The leader length is a plain number that the matrix cannot move, so it is scaled by hand:
  // doubling the size turns 1.5 into 3.
  mLeaderLength *= xform.scale();
}

std::vector<AcGePoint3d*> AcDbRadialDimension::definitionPoints() { return {&mDefPoint, &mChordPoint}; }

Acad::ErrorStatus AcDbRadialDimension::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbDimension::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  writeChord(filer, mChordPoint, mLeaderLength);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbRadialDimension::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbDimension::dwgInFields(filer);
  // A failure in the base class stops the read before the chord is touched, as the filer would no
  // longer stand at the right place.
  return es != Acad::eOk ? es : readChord(filer, mChordPoint, mLeaderLength);
}

Acad::ErrorStatus AcDbRadialDimension::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbDimension::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  writeChordDxf(filer, L"AcDbRadialDimension", mChordPoint, mLeaderLength);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbRadialDimension::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbDimension::dxfInFields(filer);
  return es != Acad::eOk ? es : readChordDxf(filer, L"AcDbRadialDimension", mChordPoint, mLeaderLength);
}

AcDbDiametricDimension::AcDbDiametricDimension() = default;
// The far chord point is kept in mDefPoint, where a radius has its centre, so code that reads
// mDefPoint must know which kind it has.
AcDbDiametricDimension::AcDbDiametricDimension(const AcGePoint3d& chordPoint, const AcGePoint3d& farChordPoint,
                                               double leaderLength, const ACHAR* dimText, AcDbObjectId dimStyle)
    : mChordPoint(chordPoint), mLeaderLength(leaderLength) {
  mDefPoint = farChordPoint;
  setDimensionText(dimText);
  setDimensionStyle(dimStyle);
}
AcDbDiametricDimension::~AcDbDiametricDimension() = default;

AcGePoint3d AcDbDiametricDimension::chordPoint() const {
  assertReadEnabled();
  return mChordPoint;
}
Acad::ErrorStatus AcDbDiametricDimension::setChordPoint(const AcGePoint3d& point) {
  if (!vlt::db::finite(point)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mChordPoint = point;
  return Acad::eOk;
}
AcGePoint3d AcDbDiametricDimension::farChordPoint() const {
  assertReadEnabled();
  return mDefPoint;
}
// Changes one end of the diameter; the other stays where it is, so both length and direction may
// change.
Acad::ErrorStatus AcDbDiametricDimension::setFarChordPoint(const AcGePoint3d& point) {
  if (!vlt::db::finite(point)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mDefPoint = point;
  return Acad::eOk;
}
double AcDbDiametricDimension::leaderLength() const {
  assertReadEnabled();
  return mLeaderLength;
}
Acad::ErrorStatus AcDbDiametricDimension::setLeaderLength(double length) {
  if (!std::isfinite(length)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mLeaderLength = length;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDiametricDimension::subMeasurement(double& value) const {
  // The points are opposite sides of the circle, so their distance is already the diameter and is
  // not doubled: (-5,0,0) and (5,0,0) give 10.
  value = mDefPoint.distanceTo(mChordPoint);
  return value > 0.0 ? Acad::eOk : Acad::eDegenerateGeometry;
}

std::wstring AcDbDiametricDimension::measurementText(double value) const {
  // The diameter sign is written as an escape, so it does not depend on the encoding of the
  // source.
  return L"\u00d8" + AcDbDimension::measurementText(value);
}

// Across the circle, arrows on both sides.
Acad::ErrorStatus AcDbDiametricDimension::makePicture(const Sizes& sizes, Picture& picture) const {
  if (mDefPoint.distanceTo(mChordPoint) <= 0.0) return Acad::eDegenerateGeometry;
  // The line runs from the far chord point to the chord point, so the first flip flag turns the
  // arrow at the far point and the second the one at the chord point.
  chordPicture(*this, sizes, mDefPoint, mChordPoint, true, picture);
  return Acad::eOk;
}

void AcDbDiametricDimension::transformPoints(const AcGeMatrix3d& xform) {
  mDefPoint = xform * mDefPoint;
  mChordPoint = xform * mChordPoint;
  mLeaderLength *= xform.scale();
}

// The chord point comes first here, while a radius lists mDefPoint first; code that picks points
// by position must allow for this.
std::vector<AcGePoint3d*> AcDbDiametricDimension::definitionPoints() { return {&mChordPoint, &mDefPoint}; }

Acad::ErrorStatus AcDbDiametricDimension::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbDimension::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // The same layout as a radius, so the class and not the record tells the two apart.
  writeChord(filer, mChordPoint, mLeaderLength);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDiametricDimension::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbDimension::dwgInFields(filer);
  return es != Acad::eOk ? es : readChord(filer, mChordPoint, mLeaderLength);
}

Acad::ErrorStatus AcDbDiametricDimension::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbDimension::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  writeChordDxf(filer, L"AcDbDiametricDimension", mChordPoint, mLeaderLength);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDiametricDimension::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbDimension::dxfInFields(filer);
  // The subclass name must match the one dxfOutFields writes, or the chord groups would not be
  // found again.
  return es != Acad::eOk ? es : readChordDxf(filer, L"AcDbDiametricDimension", mChordPoint, mLeaderLength);
}
