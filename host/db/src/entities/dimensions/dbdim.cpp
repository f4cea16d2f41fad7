// Dimensions: the properties every kind shares, their filing, and how a
// dimension draws, transforms and explodes through its block.
#include "db/dbdim.h"

#include "acad/commandline.h"
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "entities/blocks/blockcontents.h"
#include "entities/dbentfiling.h"
#include "entities/dimensions/dimpicture.h"
#include "gi/gi.h"
#include "objects/classregistration.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

// Holds the state common to the dimension kinds and turns a dimension into something visible. A
// kind supplies its measurement, its definition points and a Picture through subMeasurement,
// definitionPoints, transformPoints and makePicture, and the code here draws, lists, explodes,
// transforms and edits with them. The picture can be kept as a block in mBlock: a live block is
// what gets drawn and exploded, while a null or erased one makes the picture come from the points
// again. mBlockOfItsOwn tells whether that block may move with the dimension, and
// mDefaultTextPosition whether the text follows the picture. DWG filing depends on the order of
// the fields, DXF filing on group codes.
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDimension, AcDbEntity)

namespace {
const vlt::db::ClassRegistration registeredDimension{AcDbDimension::rxInit};

// Written ahead of the other fields by dwgOutFields. dwgInFields turns an object with a higher
// number into a proxy and refuses one below 1, so a change to the field list needs a new number
// and a reader that still knows the old list.
constexpr Adesk::Int16 kVersion = 1;
// Bits added to the kind of dimension in DXF group 70. The second is set when the text was placed
// by hand, so it is the inverse of mDefaultTextPosition.
constexpr int kOwnBlock = 32;
constexpr int kUserTextPosition = 128;

// Takes an int, not the enum, so that a number read from a file can be tested before it is cast.
bool validAttachment(int a) { return a >= AcDbMText::kTopLeft && a <= AcDbMText::kBottomRight; }

// The record of a name in a table of the drawing; null when there is none.
AcDbObjectId recordOf(AcDbDatabase* db, AcDbObjectId tableId, const ACHAR* name) {
  AcDbObjectId id;
  AcDbSymbolTable* table = nullptr;
  // The tests run from left to right, so the table is opened only for a real drawing and a name
  // that is not empty. Past this line the table is open and has to be closed before returning.
  if (db == nullptr || name == nullptr || *name == 0 || acdbOpenObject(table, tableId, AcDb::kForRead) != Acad::eOk)
    return id;
  table->getAt(name, id);
  table->close();
  return id;
}

// The way back from recordOf. A null id or a record that can't be opened gives an empty name,
// which makes dxfOutFields leave the group out and subList print empty quotes.
std::wstring recordName(AcDbObjectId id) {
  AcDbSymbolTableRecord* record = nullptr;
  if (id.isNull() || acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) return {};
  std::wstring name = record->getName();
  record->close();
  return name;
}

}  // namespace

AcDbDimension::AcDbDimension() = default;
AcDbDimension::~AcDbDimension() = default;

AcGePoint3d AcDbDimension::textPosition() const {
  assertReadEnabled();
  return mTextPosition;
}

Acad::ErrorStatus AcDbDimension::setTextPosition(const AcGePoint3d& position) {
  // Refused before assertWriteEnabled, so a bad point neither marks the dimension as modified nor
  // changes it. The other setters that check their input keep the same order.
  if (!vlt::db::finite(position)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mTextPosition = position;
  // A position given by the caller has to switch the default off, or the next
  // recomputeDimensionBlock would overwrite it with the picture's own.
  mDefaultTextPosition = false;
  return Acad::eOk;
}

bool AcDbDimension::isUsingDefaultTextPosition() const {
  assertReadEnabled();
  return mDefaultTextPosition;
}

Acad::ErrorStatus AcDbDimension::useDefaultTextPosition() {
  assertWriteEnabled();
  // Sets the flag and leaves mTextPosition as it was; the new position arrives when
  // recomputeDimensionBlock next makes a picture.
  mDefaultTextPosition = true;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::useSetTextPosition() {
  assertWriteEnabled();
  // Freezes the text at the position now stored, which may be the one the last picture chose.
  mDefaultTextPosition = false;
  return Acad::eOk;
}

AcGeVector3d AcDbDimension::normal() const {
  assertReadEnabled();
  return mNormal;
}

Acad::ErrorStatus AcDbDimension::setNormal(const AcGeVector3d& normal) {
  // The length of a vector with a NaN or infinite component is not finite, so one test covers the
  // three components.
  if (normal.isZeroLength() || !std::isfinite(normal.length())) return Acad::eInvalidInput;
  assertWriteEnabled();
  // Kept at unit length, whatever length was passed: (0, 0, 5) is stored as (0, 0, 1).
  mNormal = normal.normal();
  return Acad::eOk;
}

// Returns a new array that belongs to the caller. The text is the override as stored, with any
// "<>" still in it; formattedText gives what is shown.
ACHAR* AcDbDimension::dimensionText() const {
  assertReadEnabled();
  auto* copy = new ACHAR[mText.size() + 1];
  std::wcscpy(copy, mText.c_str());
  return copy;
}

Acad::ErrorStatus AcDbDimension::setDimensionText(const ACHAR* text) {
  assertWriteEnabled();
  // Null and empty both mean no override, so formattedText shows the measured value alone.
  mText = text != nullptr ? text : L"";
  return Acad::eOk;
}

double AcDbDimension::textRotation() const {
  assertReadEnabled();
  return mTextRotation;
}

Acad::ErrorStatus AcDbDimension::setTextRotation(double angle) {
  if (!std::isfinite(angle)) return Acad::eInvalidInput;
  assertWriteEnabled();
  // Angles are held in radians; the DXF methods convert to and from degrees.
  mTextRotation = angle;
  return Acad::eOk;
}

AcDbMText::AttachmentPoint AcDbDimension::textAttachment() const {
  assertReadEnabled();
  return mAttachment;
}

Acad::ErrorStatus AcDbDimension::setTextAttachment(AcDbMText::AttachmentPoint attachment) {
  if (!validAttachment(attachment)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mAttachment = attachment;
  return Acad::eOk;
}

AcDb::LineSpacingStyle AcDbDimension::textLineSpacingStyle() const {
  assertReadEnabled();
  return mSpacingStyle;
}

Acad::ErrorStatus AcDbDimension::setTextLineSpacingStyle(AcDb::LineSpacingStyle style) {
  if (style != AcDb::kAtLeast && style != AcDb::kExactly) return Acad::eInvalidInput;
  assertWriteEnabled();
  mSpacingStyle = style;
  return Acad::eOk;
}

double AcDbDimension::textLineSpacingFactor() const {
  assertReadEnabled();
  return mSpacingFactor;
}

Acad::ErrorStatus AcDbDimension::setTextLineSpacingFactor(double factor) {
  // Written as a negated range so that NaN, for which both comparisons are false, is refused too.
  // The limits 0.25 and 4.0 themselves are accepted.
  if (!(factor >= 0.25 && factor <= 4.0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mSpacingFactor = factor;
  return Acad::eOk;
}

double AcDbDimension::horizontalRotation() const {
  assertReadEnabled();
  return mHorizontalRotation;
}

Acad::ErrorStatus AcDbDimension::setHorizontalRotation(double angle) {
  if (!std::isfinite(angle)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mHorizontalRotation = angle;
  return Acad::eOk;
}

bool AcDbDimension::arrowFirstIsFlipped() const {
  assertReadEnabled();
  return mFlip1;
}
bool AcDbDimension::arrowSecondIsFlipped() const {
  assertReadEnabled();
  return mFlip2;
}
Acad::ErrorStatus AcDbDimension::setArrowFirstIsFlipped(bool flipped) {
  assertWriteEnabled();
  mFlip1 = flipped;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbDimension::setArrowSecondIsFlipped(bool flipped) {
  assertWriteEnabled();
  mFlip2 = flipped;
  return Acad::eOk;
}

AcDbObjectId AcDbDimension::dimensionStyle() const {
  assertReadEnabled();
  return mStyle;
}

Acad::ErrorStatus AcDbDimension::setDimensionStyle(AcDbObjectId style) {
  assertWriteEnabled();
  // The id is stored unchecked and mBlock stays as it is. A live block therefore keeps being drawn
  // until recomputeDimensionBlock(true) makes a picture with the new style.
  mStyle = style;
  return Acad::eOk;
}

AcDbObjectId AcDbDimension::dimBlockId() const {
  assertReadEnabled();
  return mBlock;
}

Acad::ErrorStatus AcDbDimension::setDimBlockId(const AcDbObjectId& block) {
  assertWriteEnabled();
  mBlock = block;
  return Acad::eOk;
}

AcGePoint3d AcDbDimension::dimBlockPosition() const {
  assertReadEnabled();
  return mBlockPosition;
}

Acad::ErrorStatus AcDbDimension::setDimBlockPosition(const AcGePoint3d& position) {
  if (!vlt::db::finite(position)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mBlockPosition = position;
  return Acad::eOk;
}

AcGeMatrix3d AcDbDimension::blockTransform() const {
  assertReadEnabled();
  // The right-hand factor acts first: a point of the block is shifted by mBlockPosition in the
  // coordinates of the dimension's plane, then carried to the world. With the normal along Z and a
  // block position of (5, 0, 0), the block's point (1, 2, 0) is drawn at (6, 2, 0). Both mNormal
  // and mBlockPosition feed this, so a change to either one moves the drawn block.
  return AcGeMatrix3d::planeToWorld(mNormal) * AcGeMatrix3d::translation(mBlockPosition - AcGePoint3d::kOrigin);
}

Acad::ErrorStatus AcDbDimension::measurement(double& value) const {
  assertReadEnabled();
  // The kind does the calculation. Lengths come back in drawing units and angles in radians, and a
  // failed status means that the points define no measurement.
  return subMeasurement(value);
}

std::wstring AcDbDimension::measurementText(double value) const {
  // The default for kinds that measure a length. The angular kinds override it to format an angle,
  // and the arc length puts a symbol before this result.
  return vlt::db::dim::formatLength(value, vlt::db::dim::StyleValues::of(*this));
}

std::wstring AcDbDimension::formattedText() const {
  assertReadEnabled();
  // A single space is the override that suppresses the text altogether, so it has to be told apart
  // from the empty one, which asks for the measurement.
  if (mText == L" ") return {};
  double value = 0.0;
  // Geometry that can't be measured gives an empty string here, not an error, so an override still
  // shows without its value.
  const std::wstring measured = subMeasurement(value) == Acad::eOk ? measurementText(value) : std::wstring();
  if (mText.empty()) return measured;
  std::wstring shown = mText;
  // The first "<>" stands for the measurement and later ones remain as typed. With a measured text
  // of 12.50, the override "<> TYP" shows as "12.50 TYP"; an override without the marker replaces
  // the value entirely.
  const auto at = shown.find(L"<>");
  if (at != std::wstring::npos) shown.replace(at, 2, measured);
  return shown;
}

Acad::ErrorStatus AcDbDimension::recomputeDimensionBlock(bool forceUpdate) {
  assertWriteEnabled();
  // Without force a live block is taken as good, even if properties have changed since it was
  // written. Callers that altered the geometry pass true, as subMoveGripPointsAt does.
  if (!forceUpdate && !mBlock.isNull() && !mBlock.isErased()) return Acad::eOk;
  AcDbDatabase* db = database();
  if (db == nullptr) return Acad::eNoDatabase;
  Picture picture;
  // The picture is made before anything is written, so degenerate points return their error with
  // the old block and text position still in place.
  const Acad::ErrorStatus es = makePicture(vlt::db::dim::StyleValues::of(*this).sizes, picture);
  if (es != Acad::eOk) return es;
  // Stores where the picture put the text, so that textPosition, the grips and the files agree
  // with what is drawn. A position set by hand is left alone.
  if (mDefaultTextPosition) mTextPosition = picture.textPosition;
  AcDbObjectId block;
  // The old block is handed over only when it belongs to this dimension. For a shared one a null
  // id goes in instead, which keeps the new picture out of a block that others may use.
  const Acad::ErrorStatus made = vlt::db::dim::writeBlock(*this, picture, db, mBlockOfItsOwn ? mBlock : AcDbObjectId(), block);
  if (made != Acad::eOk) return made;
  mBlock = block;
  // Whatever the flag was before, the block now came from this dimension's own picture, so later
  // transforms may move its entities.
  mBlockOfItsOwn = true;
  return Acad::eOk;
}

// Drawing: the block when there is one, else the picture made from the
// definition points.
Adesk::Boolean AcDbDimension::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  if (wd == nullptr) return Adesk::kTrue;
  if (!mBlock.isNull() && !mBlock.isErased()) {
    // The block's entities lie in block coordinates and need blockTransform. The picture's
    // entities below are drawn without it.
    vlt::db::drawBlockEntities(wd, mBlock, blockTransform());
    return Adesk::kTrue;
  }
  Picture picture;
  // Points that give no picture draw nothing. The result is still kTrue, which tells the graphics
  // system that no separate drawing for each viewport is needed.
  if (makePicture(vlt::db::dim::StyleValues::of(*this).sizes, picture) != Acad::eOk) return Adesk::kTrue;
  for (const auto& e : vlt::db::dim::pictureEntities(*this, picture, false))
    wd->geometry().draw(e.get());
  return Adesk::kTrue;
}

void AcDbDimension::subList() const {
  AcDbEntity::subList();
  double value = 0.0;
  const std::wstring block = recordName(mBlock);
  acutPrintf(L"\n                  Block Name: \"%s\"", block.c_str());
  acutPrintf(L"\n                  Dimension style: \"%s\"", recordName(mStyle).c_str());
  // Prints the raw number, so a right angle is listed as 1.5708. The text on the next line is the
  // value formatted by the style, with any override applied.
  if (subMeasurement(value) == Acad::eOk) acutPrintf(L"\n                  Measurement: %10.4f", value);
  acutPrintf(L"\n                  Text: \"%s\"", formattedText().c_str());
  acutPrintf(L"\n");
}

// The definition points and the text move; a block of the dimension's own
// moves with them, a shared one is left alone and the dimension draws anew
// (as does a copy outside a database).
Acad::ErrorStatus AcDbDimension::subTransformBy(const AcGeMatrix3d& xform) {
  // The first two columns of the matrix are the images of the X and Y axes.
  const AcGeVector3d x(xform.entry[0][0], xform.entry[1][0], xform.entry[2][0]);
  const AcGeVector3d y(xform.entry[0][1], xform.entry[1][1], xform.entry[2][1]);
  // Refuses a matrix that leaves those images out of square or collapses one. The tolerance is
  // scaled by both lengths, so the size of the scale doesn't matter. A shear with images (1, 0, 0)
  // and (1, 1, 0) has a dot product of 1 and is refused; a scale by 1000 passes with 0. The test
  // precedes assertWriteEnabled, so a refusal changes nothing.
  if (std::fabs(x.dotProduct(y)) > 1e-9 * x.length() * y.length() || x.isZeroLength() || y.isZeroLength())
    return Acad::eNotApplicable;
  assertWriteEnabled();
  // Has to be taken before mNormal changes below, because blockTransform is computed from the
  // current normal.
  const AcGeMatrix3d oldBlock = blockTransform();
  transformPoints(xform);
  mTextPosition = xform * mTextPosition;
  AcGeVector3d n = xform * mNormal;
  // A mirror turns the plane's axes into a left-handed pair, and reversing the normal makes them
  // right-handed again. Mirroring Y to -Y leaves Z where it was, so the normal becomes -Z;
  // mirroring Z itself reverses it twice, so it stays Z.
  if (xform.det() < 0) n = -n;
  // A matrix that flattens the normal direction leaves no vector to normalise, and the old normal
  // is kept.
  if (!n.isZeroLength()) mNormal = n.normal();
  if (mBlock.isNull()) return Acad::eOk;
  // With the id dropped, the next draw makes the picture from the points just moved.
  if (database() == nullptr || !mBlockOfItsOwn) {
    mBlock = AcDbObjectId::kNull;
    return Acad::eOk;
  }
  // The block's entities, moved from where they were drawn to where they
  // are drawn now.
  vlt::db::transformBlockEntities(mBlock, blockTransform().inverse() * xform * oldBlock);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& ent) const {
  assertReadEnabled();
  // The clone belongs to this method until ent is set: it is deleted if the transform fails, and
  // ent is then left untouched. On success the caller owns it.
  auto* copy = AcDbDimension::cast(clone());
  if (copy == nullptr) return Acad::eNotApplicable;
  // The copy draws from its points: the block stays the original's.
  copy->mBlock = AcDbObjectId::kNull;
  // With the null block, subTransformBy returns after moving the points, the text and the normal,
  // and never reaches the original's block entities.
  const Acad::ErrorStatus es = copy->transformBy(xform);
  if (es != Acad::eOk) {
    delete copy;
    return es;
  }
  ent = copy;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  // A live block is exploded as it stands, so the pieces match what is on screen even if the
  // points have since changed.
  if (!mBlock.isNull() && !mBlock.isErased()) return vlt::db::explodeBlockEntities(mBlock, blockTransform(), entitySet);
  Picture picture;
  const Acad::ErrorStatus es = makePicture(vlt::db::dim::StyleValues::of(*this).sizes, picture);
  if (es != Acad::eOk) return es;
  // Releasing the pointers passes the entities to the caller through entitySet, which holds plain
  // pointers and deletes nothing itself.
  for (auto& e : vlt::db::dim::pictureEntities(*this, picture, false)) entitySet.append(e.release());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  // The order defines the grip indices that subMoveGripPointsAt receives: the definition points
  // first, the text last. The const_cast is needed because definitionPoints returns pointers that
  // can be written through; here they are only read.
  for (const AcGePoint3d* p : const_cast<AcDbDimension*>(this)->definitionPoints()) gripPoints.append(*p);
  gripPoints.append(mTextPosition);
  return Acad::eOk;
}

// Grips move definition points (the last the text); the dimension draws
// anew from them.
Acad::ErrorStatus AcDbDimension::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  if (indices.length() == 0) return Acad::eOk;
  assertWriteEnabled();
  std::vector<AcGePoint3d*> points = definitionPoints();
  // The indices are checked in a pass of their own, so one bad index can't leave some points moved
  // and others not. An index equal to the number of points is valid: with four definition points,
  // 0 to 3 are the points and 4 is the text.
  for (int i = 0; i < indices.length(); ++i) {
    const int index = indices[i];
    if (index < 0 || index > static_cast<int>(points.size())) return Acad::eInvalidInput;
  }
  for (int i = 0; i < indices.length(); ++i) {
    const auto index = static_cast<std::size_t>(indices[i]);
    if (index == points.size()) {
      mTextPosition += offset;
      // Dragging the text counts as placing it, so the recompute below must not put it back.
      mDefaultTextPosition = false;
    } else {
      *points[index] += offset;
    }
  }
  // Forced, because the live block still shows the old points. Outside a database no block can be
  // written, so the id is dropped instead.
  if (database() != nullptr) return recomputeDimensionBlock(true);
  mBlock = AcDbObjectId::kNull;
  return Acad::eOk;
}

// Filing.

Acad::ErrorStatus AcDbDimension::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // dwgInFields reads these fields back in the same order and with the same types. DWG data
  // carries no tags, so one field moved or added on one side shifts everything after it, including
  // what the derived classes write next.
  filer->writeInt16(kVersion);
  filer->writePoint3d(mDefPoint);
  filer->writePoint3d(mTextPosition);
  filer->writeBool(mDefaultTextPosition);
  filer->writeVector3d(mNormal);
  filer->writeString(AcString(mText.c_str()));
  filer->writeDouble(mTextRotation);
  filer->writeInt16(static_cast<Adesk::Int16>(mAttachment));
  filer->writeInt16(static_cast<Adesk::Int16>(mSpacingStyle));
  filer->writeDouble(mSpacingFactor);
  filer->writeDouble(mHorizontalRotation);
  filer->writeBool(mFlip1);
  filer->writeBool(mFlip2);
  filer->writeBool(mBlockOfItsOwn);
  filer->writeInt16(static_cast<Adesk::Int16>(typeFlags()));
  filer->writeHardPointerId(AcDbHardPointerId(mStyle));
  filer->writeHardPointerId(AcDbHardPointerId(mBlock));
  filer->writePoint3d(mBlockPosition);
  filer->writeDouble(mMeasurement);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDimension::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // Fields are read into locals and assigned after the checks, so a failed read leaves the members
  // of this class as they were.
  Adesk::Int16 version = 0, attachment = 0, spacing = 0, flags = 0;
  AcGePoint3d def, text, blockPosition;
  AcGeVector3d normal;
  AcString shown;
  double textRotation = 0, factor = 1, horizontal = 0, measured = 0;
  bool defaultText = true, flip1 = false, flip2 = false, own = true;
  AcDbHardPointerId style, block;
  filer->readInt16(&version);
  // Tested before the rest is read, as a newer layout can't be trusted to match. The proxy status
  // asks the database to keep the data as a proxy object. The filer status comes first, since a
  // failed read says nothing about the version.
  if (filer->filerStatus() == Acad::eOk && version > kVersion) {
    filer->setFilerStatus(Acad::eMakeMeProxy);
    return Acad::eMakeMeProxy;
  }
  filer->readPoint3d(&def);
  filer->readPoint3d(&text);
  filer->readBool(&defaultText);
  filer->readVector3d(&normal);
  filer->readString(shown);
  filer->readDouble(&textRotation);
  filer->readInt16(&attachment);
  filer->readInt16(&spacing);
  filer->readDouble(&factor);
  filer->readDouble(&horizontal);
  filer->readBool(&flip1);
  filer->readBool(&flip2);
  filer->readBool(&own);
  filer->readInt16(&flags);
  filer->readHardPointerId(&style);
  filer->readHardPointerId(&block);
  filer->readPoint3d(&blockPosition);
  filer->readDouble(&measured);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // The attachment and spacing become enums below, so a number outside their values is rejected
  // here and never cast.
  if (version < 1 || !validAttachment(attachment) || (spacing != AcDb::kAtLeast && spacing != AcDb::kExactly)) {
    filer->setFilerStatus(Acad::eDwgReadFailed);
    return Acad::eDwgReadFailed;
  }
  mDefPoint = def;
  mTextPosition = text;
  mDefaultTextPosition = defaultText;
  mNormal = vlt::db::sanitizedNormal(normal);
  mText = shown.kwszPtr();
  mTextRotation = textRotation;
  mAttachment = static_cast<AcDbMText::AttachmentPoint>(attachment);
  mSpacingStyle = static_cast<AcDb::LineSpacingStyle>(spacing);
  mSpacingFactor = factor;
  mHorizontalRotation = horizontal;
  mFlip1 = flip1;
  mFlip2 = flip2;
  mBlockOfItsOwn = own;
  setTypeFlags(flags);
  mStyle = style;
  mBlock = block;
  mBlockPosition = blockPosition;
  mMeasurement = measured;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT;
  AcDb::MaintenanceReleaseVersion maintenance = AcDb::kMReleaseCurrent;
  // The version being written to, not the version of the drawing in memory, decides how an arc
  // length is filed below.
  filer->dwgVersion(version, maintenance);
  filer->writeString(AcDb::kDxfSubclass, L"AcDbDimension");
  filer->writeInt16(280, 0);
  // DXF refers to the block and the style by name, so ids are resolved here and looked up again in
  // dxfInFields.
  const std::wstring block = recordName(mBlock);
  if (!block.empty()) filer->writeString(2, block.c_str());
  const std::wstring style = recordName(mStyle);
  if (!style.empty()) filer->writeString(3, style.c_str());
  filer->writePoint3d(10, mDefPoint);
  filer->writePoint3d(11, mTextPosition);
  // Several groups are left out when they hold the default. dxfInFields starts its locals from the
  // same defaults, so the two sides have to change together.
  if (mBlockPosition != AcGePoint3d::kOrigin) filer->writePoint3d(12, mBlockPosition);
  // Arc lengths were type 5 until R2018 gave them their own.
  int type = dimensionType();
  if (type == kArcLength && version < AcDb::kDHL_1032) type = kAngular3Point;
  // The kind and the flags share one number. A three-point angle, type 5, with a block of its own
  // and text placed by hand gives 5 + 32 + 128 = 165, plus whatever typeFlags adds.
  type |= typeFlags() | (mBlockOfItsOwn ? kOwnBlock : 0) | (mDefaultTextPosition ? 0 : kUserTextPosition);
  filer->writeInt16(70, static_cast<Adesk::Int16>(type));
  filer->writeInt16(71, static_cast<Adesk::Int16>(mAttachment));
  filer->writeInt16(72, static_cast<Adesk::Int16>(mSpacingStyle));
  filer->writeDouble(41, mSpacingFactor);
  double value = mMeasurement;
  // The measurement is taken fresh from the points; the stored one is written when they are
  // degenerate.
  if (subMeasurement(value) != Acad::eOk) value = mMeasurement;
  filer->writeDouble(42, value);
  if (mFlip1) filer->writeInt16(74, 1);
  if (mFlip2) filer->writeInt16(75, 1);
  if (!mText.empty()) filer->writeString(1, mText.c_str());
  // Radians inside, degrees in the file: a rotation of pi/2 is written as 90.
  if (mTextRotation != 0.0) filer->writeDouble(53, mTextRotation * 180.0 / std::numbers::pi);
  if (mHorizontalRotation != 0.0) filer->writeDouble(51, mHorizontalRotation * 180.0 / std::numbers::pi);
  if (mNormal != AcGeVector3d::kZAxis) filer->writeVector3d(210, mNormal);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDimension::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  // While a DXF file is being read the dimension may not belong to a database yet, so the filer's
  // database is asked first.
  AcDbDatabase* db = filer->database() != nullptr ? filer->database() : database();
  // The initial values are the results for groups that the file leaves out.
  AcGePoint3d def, text, blockPosition;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  std::wstring shown, blockName, styleName;
  double textRotation = 0, factor = 1, horizontal = 0, measured = 0, oblique = 0;
  int type = 0, attachment = AcDbMText::kMiddleCenter, spacing = AcDb::kAtLeast;
  bool flip1 = false, flip2 = false;
  es = vlt::db::readDxfSubclass(filer, L"AcDbDimension", [&](const resbuf& rb) {
    switch (rb.restype) {
      case 2: blockName = rb.resval.rstring != nullptr ? rb.resval.rstring : L""; break;
      case 3: styleName = rb.resval.rstring != nullptr ? rb.resval.rstring : L""; break;
      case 1: shown = rb.resval.rstring != nullptr ? rb.resval.rstring : L""; break;
      case 10: def = vlt::db::dxfPoint(rb); break;
      case 11: text = vlt::db::dxfPoint(rb); break;
      case 12: blockPosition = vlt::db::dxfPoint(rb); break;
      case 70: type = rb.resval.rint; break;
      case 71: attachment = rb.resval.rint; break;
      case 72: spacing = rb.resval.rint; break;
      case 41: factor = rb.resval.rreal; break;
      case 42: measured = rb.resval.rreal; break;
      case 74: flip1 = rb.resval.rint != 0; break;
      case 75: flip2 = rb.resval.rint != 0; break;
      case 53: textRotation = rb.resval.rreal * std::numbers::pi / 180.0; break;
      case 51: horizontal = rb.resval.rreal * std::numbers::pi / 180.0; break;
      case 52: oblique = rb.resval.rreal * std::numbers::pi / 180.0; break;
      case 210: normal = vlt::db::dxfVector(rb); break;
      default: break;
    }
  });
  if (es != Acad::eOk) return es;
  // Unlike the DWG reader, this one repairs: a value that is not finite or out of range falls back
  // to a default and reading goes on.
  mDefPoint = vlt::db::finite(def) ? def : AcGePoint3d::kOrigin;
  mTextPosition = vlt::db::finite(text) ? text : AcGePoint3d::kOrigin;
  mBlockPosition = vlt::db::finite(blockPosition) ? blockPosition : AcGePoint3d::kOrigin;
  mDefaultTextPosition = (type & kUserTextPosition) == 0;
  mBlockOfItsOwn = (type & kOwnBlock) != 0;
  setTypeFlags(type);
  mAttachment = validAttachment(attachment) ? static_cast<AcDbMText::AttachmentPoint>(attachment) : AcDbMText::kMiddleCenter;
  mSpacingStyle = spacing == AcDb::kExactly ? AcDb::kExactly : AcDb::kAtLeast;
  // NaN fails both comparisons and so becomes 1.0 as well.
  mSpacingFactor = factor >= 0.25 && factor <= 4.0 ? factor : 1.0;
  mMeasurement = std::isfinite(measured) ? measured : 0.0;
  mFlip1 = flip1;
  mFlip2 = flip2;
  mText = shown;
  mTextRotation = std::isfinite(textRotation) ? textRotation : 0.0;
  mHorizontalRotation = std::isfinite(horizontal) ? horizontal : 0.0;
  mOblique = std::isfinite(oblique) ? oblique : 0.0;
  mNormal = vlt::db::sanitizedNormal(normal);
  // A name missing from its table gives a null id. For the block that means the dimension draws
  // from its points until a block is written.
  mBlock = db != nullptr ? recordOf(db, db->blockTableId(), blockName.c_str()) : AcDbObjectId();
  mStyle = db != nullptr ? recordOf(db, db->dimStyleTableId(), styleName.c_str()) : AcDbObjectId();
  return filer->filerStatus();
}
