// Single-line texts: properties and filing (DXF angles in degrees).
#include "db/dbtext.h"

#include "core/acstring.h"
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "entities/dbentfiling.h"
#include "filers/dxfgroups.h"
#include "objects/classregistration.h"

#include <cmath>
#include <cstring>
#include <numbers>

// Holds the state of a single-line text and moves it to and from DWG and DXF. The setters check
// their value before asking for write access, so a refused one changes nothing. Both readers turn
// unknown justification values into the defaults and finish with finitePlacement, which refuses
// records with unusable numbers. Angles are radians in memory and in DWG, degrees in DXF. Each
// writer and its reader form a pair: DWG relies on the order of the fields, DXF on group codes
// with defaults left out.
ACRX_DXF_DEFINE_MEMBERS(AcDbText, AcDbEntity, 0, 0, 0, L"TEXT", nullptr)

namespace {
// Exists for its constructor, which hands over rxInit during static initialisation.
const vlt::db::ClassRegistration registeredText{AcDbText::rxInit};
}  // namespace

namespace {
// Multiplied by when writing DXF and divided by when reading: pi / 2 goes out as 90.
constexpr double kTextDegrees = 180.0 / std::numbers::pi;

// Files can hold any integer here. Casting it unchecked could store a mode that setHorizontalMode
// would refuse, so 6 or -1 becomes left.
AcDb::TextHorzMode horzOf(int value) {
  return value >= 0 && value <= 5 ? static_cast<AcDb::TextHorzMode>(value) : AcDb::kTextLeft;
}
AcDb::TextVertMode vertOf(int value) {
  return value >= 0 && value <= 3 ? static_cast<AcDb::TextVertMode>(value) : AcDb::kTextBase;
}
}  // namespace

AcDbText::AcDbText() = default;
// A height that is zero, negative or not a number becomes 0.2, and a null text an empty one. The
// alignment point starts on the position.
AcDbText::AcDbText(const AcGePoint3d& position, const ACHAR* text, AcDbObjectId style, double height, double rotation)
    : mPosition(position),
      mAlignment(position),
      mRotation(rotation),
      mHeight(height > 0.0 ? height : 0.2),
      mText(text != nullptr ? text : L""),
      mStyle(style) {}
AcDbText::~AcDbText() = default;

AcGePoint3d AcDbText::position() const {
  assertReadEnabled();
  return mPosition;
}
// Moves the position alone; the alignment point stays where it was.
Acad::ErrorStatus AcDbText::setPosition(const AcGePoint3d& position) {
  assertWriteEnabled();
  mPosition = position;
  return Acad::eOk;
}
// While the text is left and baseline justified the stored alignment point does not count, and the
// position is given in its place.
AcGePoint3d AcDbText::alignmentPoint() const {
  assertReadEnabled();
  return isDefaultAlignment() ? mPosition : mAlignment;
}
// Stored in any case, but alignmentPoint() returns it only once a mode other than left or baseline
// is set.
Acad::ErrorStatus AcDbText::setAlignmentPoint(const AcGePoint3d& point) {
  assertWriteEnabled();
  mAlignment = point;
  return Acad::eOk;
}
// Also decides whether dxfOutFields writes group 11, so both must keep to the same meaning.
bool AcDbText::isDefaultAlignment() const {
  assertReadEnabled();
  return mHorz == AcDb::kTextLeft && mVert == AcDb::kTextBase;
}
AcGeVector3d AcDbText::normal() const {
  assertReadEnabled();
  return mNormal;
}
// Kept at unit length, so (0, 0, 5) is stored as (0, 0, 1). A zero vector has no direction and is
// refused.
Acad::ErrorStatus AcDbText::setNormal(const AcGeVector3d& normal) {
  if (normal.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  mNormal = normal.normal();
  return Acad::eOk;
}
double AcDbText::thickness() const {
  assertReadEnabled();
  return mThickness;
}
Acad::ErrorStatus AcDbText::setThickness(double thickness) {
  assertWriteEnabled();
  mThickness = thickness;
  return Acad::eOk;
}
double AcDbText::oblique() const {
  assertReadEnabled();
  return mOblique;
}
// In radians; infinities and NaN are refused, negative angles are not.
Acad::ErrorStatus AcDbText::setOblique(double angle) {
  if (!std::isfinite(angle)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mOblique = angle;
  return Acad::eOk;
}
double AcDbText::rotation() const {
  assertReadEnabled();
  return mRotation;
}
Acad::ErrorStatus AcDbText::setRotation(double angle) {
  if (!std::isfinite(angle)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mRotation = angle;
  return Acad::eOk;
}
double AcDbText::height() const {
  assertReadEnabled();
  return mHeight;
}
Acad::ErrorStatus AcDbText::setHeight(double height) {
  // Written as a negated comparison so that NaN, which compares false with everything, is refused
  // along with zero and negative heights.
  if (!(height > 0.0) || !std::isfinite(height)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mHeight = height;
  return Acad::eOk;
}
double AcDbText::widthFactor() const {
  assertReadEnabled();
  return mWidth;
}
Acad::ErrorStatus AcDbText::setWidthFactor(double factor) {
  if (!(factor > 0.0) || !std::isfinite(factor)) return Acad::eInvalidInput;
  assertWriteEnabled();
  // mWidth is the factor, not a length; 1.0 is the normal width.
  mWidth = factor;
  return Acad::eOk;
}
bool AcDbText::isMirroredInX() const {
  assertReadEnabled();
  return (mGeneration & 2) != 0;
}
Acad::ErrorStatus AcDbText::mirrorInX(bool mirror) {
  assertWriteEnabled();
  // Sets or clears bit 2 and leaves the other bits alone: 6 becomes 4 when cleared. The cast
  // brings the int result back to the field's type.
  mGeneration = static_cast<Adesk::UInt16>(mirror ? (mGeneration | 2) : (mGeneration & ~2));
  return Acad::eOk;
}
bool AcDbText::isMirroredInY() const {
  assertReadEnabled();
  return (mGeneration & 4) != 0;
}
Acad::ErrorStatus AcDbText::mirrorInY(bool mirror) {
  assertWriteEnabled();
  // The same for bit 4, so the two mirrorings can be set independently.
  mGeneration = static_cast<Adesk::UInt16>(mirror ? (mGeneration | 4) : (mGeneration & ~4));
  return Acad::eOk;
}
ACHAR* AcDbText::textString() const {
  assertReadEnabled();
  // Allocated with new[] and handed to the caller, who has to free it. The extra element is for
  // the closing null.
  auto* copy = new ACHAR[mText.size() + 1];
  std::wmemcpy(copy, mText.c_str(), mText.size() + 1);
  return copy;
}
const ACHAR* AcDbText::textStringConst() const {
  assertReadEnabled();
  // Points into the entity, so it is good only until the text is changed or the entity goes away.
  return mText.c_str();
}
Acad::ErrorStatus AcDbText::setTextString(const ACHAR* text) {
  // Null is refused here, while the constructor takes it as empty. An empty string is accepted.
  if (text == nullptr) return Acad::eInvalidInput;
  assertWriteEnabled();
  mText = text;
  return Acad::eOk;
}
AcDbObjectId AcDbText::textStyle() const {
  assertReadEnabled();
  return mStyle;
}
Acad::ErrorStatus AcDbText::setTextStyle(AcDbObjectId style) {
  assertWriteEnabled();
  // The id is not checked. A null one is written to DXF as Standard.
  mStyle = style;
  return Acad::eOk;
}
AcDb::TextHorzMode AcDbText::horizontalMode() const {
  assertReadEnabled();
  return mHorz;
}
Acad::ErrorStatus AcDbText::setHorizontalMode(AcDb::TextHorzMode mode) {
  // The range test relies on the modes being numbered in order from left to fit.
  if (mode < AcDb::kTextLeft || mode > AcDb::kTextFit) return Acad::eInvalidInput;
  assertWriteEnabled();
  mHorz = mode;
  return Acad::eOk;
}
AcDb::TextVertMode AcDbText::verticalMode() const {
  assertReadEnabled();
  return mVert;
}
Acad::ErrorStatus AcDbText::setVerticalMode(AcDb::TextVertMode mode) {
  if (mode < AcDb::kTextBase || mode > AcDb::kTextTop) return Acad::eInvalidInput;
  assertWriteEnabled();
  mVert = mode;
  return Acad::eOk;
}

// The values carry no tags, so order and types must match dwgInFields exactly; a field added here
// has to be read at the same place there. Single writes are not checked, and the filer's status at
// the end tells whether they worked.
Acad::ErrorStatus AcDbText::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writePoint3d(mPosition);
  // Written even when the justification makes it unused, because the reader expects it at this
  // place.
  filer->writePoint3d(mAlignment);
  filer->writeVector3d(mNormal);
  filer->writeDouble(mThickness);
  filer->writeDouble(mOblique);
  filer->writeDouble(mRotation);
  filer->writeDouble(mHeight);
  filer->writeDouble(mWidth);
  filer->writeUInt16(mGeneration);
  filer->writeString(mText.c_str());
  filer->writeHardPointerId(mStyle);
  filer->writeInt16(static_cast<Adesk::Int16>(mHorz));
  filer->writeInt16(static_cast<Adesk::Int16>(mVert));
  return filer->filerStatus();
}

namespace {

// A record's text as its C string (up to a null character it may hold),
// read in place where the filer is the binary one: not once more through a
// text of its own to be copied and freed.
void readText(AcDbDwgFiler* filer, std::wstring& text) {
  // Compares the exact class, so a filer derived from the binary one takes the general way below
  // and its own readString is used.
  if (typeid(*filer) == typeid(vlt::host::BinaryDwgFiler)) {
    bool isNull = true;
    static_cast<vlt::host::BinaryDwgFiler*>(filer)->readWide(text, isNull);
    // Gives the same result as the general way, where a C string ends at the first null: ab, null,
    // cd becomes ab.
    if (const std::size_t end = text.find(L'\0'); end != std::wstring::npos) text.resize(end);
    return;
  }
  AcString read;
  filer->readString(read);
  text = read.kwszPtr();
}

}  // namespace

// Reads in the order dwgOutFields writes. The members are filled directly, so after an error they
// may hold part of the record.
Acad::ErrorStatus AcDbText::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  filer->readPoint3d(&mPosition);
  filer->readPoint3d(&mAlignment);
  filer->readVector3d(&mNormal);
  filer->readDouble(&mThickness);
  filer->readDouble(&mOblique);
  filer->readDouble(&mRotation);
  filer->readDouble(&mHeight);
  filer->readDouble(&mWidth);
  filer->readUInt16(&mGeneration);
  readText(filer, mText);
  AcDbHardPointerId style;
  filer->readHardPointerId(&style);
  mStyle = style;
  Adesk::Int16 horz = 0;
  Adesk::Int16 vert = 0;
  filer->readInt16(&horz);
  filer->readInt16(&vert);
  // Read as plain integers first, so that values outside the modes can be replaced.
  mHorz = horzOf(horz);
  mVert = vertOf(vert);
  // A zero normal gives no plane, so the text falls back to the world's Z.
  if (mNormal.isZeroLength()) mNormal = AcGeVector3d(0.0, 0.0, 1.0);
  // A failed read is reported before the numbers are judged, so that the filer's own error reaches
  // the caller.
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  if (!finitePlacement()) return vlt::db::refusedDwgRecord(filer);
  return Acad::eOk;
}

// The last gate of both readers. A new numeric field that is read from files belongs here as well.
bool AcDbText::finitePlacement() const {
  using vlt::db::finite;
  return finite(mPosition) && finite(mAlignment) && finite(mNormal) && finite(mThickness) &&
         vlt::db::finiteAngle(mOblique) && vlt::db::finiteAngle(mRotation) && finite(mHeight) && finite(mWidth);
}

Acad::ErrorStatus AcDbText::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  // The marker is written twice: the vertical justification goes in the second part, and
  // dxfInFields reads both.
  filer->writeString(AcDb::kDxfSubclass, L"AcDbText");
  // Values at their default are left out here and below. That works because dxfInFields sets the
  // same defaults before it reads, so the two lists must agree.
  if (mThickness != 0.0) filer->writeDouble(39, mThickness);
  filer->writePoint3d(10, mPosition);
  filer->writeDouble(40, mHeight);
  filer->writeString(1, mText.c_str());
  if (mRotation != 0.0) filer->writeDouble(50, mRotation * kTextDegrees);
  if (mWidth != 1.0) filer->writeDouble(41, mWidth);
  if (mOblique != 0.0) filer->writeDouble(51, mOblique * kTextDegrees);
  // Stays in place when the id is null, the record cannot be opened or it has no name.
  std::wstring styleName = L"Standard";
  AcDbTextStyleTableRecord* style = nullptr;
  if (!mStyle.isNull() && acdbOpenObject(style, mStyle, AcDb::kForRead) == Acad::eOk) {
    // The name is copied while the record is open, so it can be closed before the name is written.
    if (style->getName() != nullptr) styleName = style->getName();
    style->close();
  }
  filer->writeString(7, styleName.c_str());
  if (mGeneration != 0) filer->writeInt16(71, static_cast<Adesk::Int16>(mGeneration));
  if (mHorz != AcDb::kTextLeft) filer->writeInt16(72, static_cast<Adesk::Int16>(mHorz));
  // Without this group the reader takes the position as the alignment point.
  if (!isDefaultAlignment()) filer->writePoint3d(11, mAlignment);
  if (mNormal != AcGeVector3d(0.0, 0.0, 1.0)) filer->writeVector3d(210, mNormal);
  filer->writeString(AcDb::kDxfSubclass, L"AcDbText");
  if (mVert != AcDb::kTextBase) filer->writeInt16(73, static_cast<Adesk::Int16>(mVert));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbText::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  // Everything is reset first, because a group missing from the file means its default and not
  // what the entity held before.
  mPosition = mAlignment = AcGePoint3d();
  mNormal = AcGeVector3d(0.0, 0.0, 1.0);
  mThickness = mOblique = mRotation = 0.0;
  mHeight = 0.2;
  mWidth = 1.0;
  mGeneration = 0;
  mText.clear();
  mStyle = AcDbObjectId::kNull;
  mHorz = AcDb::kTextLeft;
  mVert = AcDb::kTextBase;
  // Tells a missing group 11 from one that holds the origin.
  bool alignmentRead = false;
  // Serves both parts of the record, so a group is understood in whichever part it stands.
  auto visit = [&](const resbuf& item) {
    switch (item.restype) {
      case 1: mText = item.resval.rstring != nullptr ? item.resval.rstring : L""; break;
      case 7:
        if (item.resval.rstring != nullptr) {
          // The filer's database comes first, and the entity's own is the fallback. With neither,
          // or with a name the table does not know, the style stays null.
          AcDbDatabase* db = filer->database() != nullptr ? filer->database() : database();
          AcDbTextStyleTable* table = nullptr;
          if (db != nullptr && db->getTextStyleTable(table, AcDb::kForRead) == Acad::eOk) {
            AcDbObjectId id;
            if (table->getAt(item.resval.rstring, id) == Acad::eOk) mStyle = id;
            table->close();
          }
        }
        break;
      case 10: mPosition = vlt::db::dxfPoint(item); break;
      case 11: mAlignment = vlt::db::dxfPoint(item); alignmentRead = true; break;
      case 39: mThickness = item.resval.rreal; break;
      // A height or width of no size is passed over; one that is no number is refused below.
      case 40: if (!(item.resval.rreal <= 0.0) || std::isinf(item.resval.rreal)) mHeight = item.resval.rreal; break;
      // A factor of 0 or -1 is skipped and 1.0 stays. NaN gets through the negated comparison and
      // the infinities through the second test, so that finitePlacement can refuse the record.
      case 41: if (!(item.resval.rreal <= 0.0) || std::isinf(item.resval.rreal)) mWidth = item.resval.rreal; break;
      case 50: mRotation = item.resval.rreal / kTextDegrees; break;
      case 51: mOblique = item.resval.rreal / kTextDegrees; break;
      // Keeps the two mirror bits and drops the rest: 7 is stored as 6.
      case 71: mGeneration = static_cast<Adesk::UInt16>(item.resval.rint & 6); break;
      case 72: mHorz = horzOf(item.resval.rint); break;
      case 73: mVert = vertOf(item.resval.rint); break;
      case 210: {
        const AcGeVector3d n = vlt::db::dxfVector(item);
        // Normalised on the way in; a zero vector leaves the default Z.
        if (!n.isZeroLength()) mNormal = n.normal();
        break;
      }
      default: break;
    }
  };
  es = vlt::db::readDxfSubclass(filer, L"AcDbText", visit);
  if (es != Acad::eOk) return es;
  // The second part holds the vertical justification.
  if (filer->atSubclassData(L"AcDbText")) vlt::db::readDxfGroups(filer, visit);
  // Waits until both parts are read, as the groups may come in any order and the position must be
  // final.
  if (!alignmentRead) mAlignment = mPosition;
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // The status was tested just before, so a refusal here is about the values and not about reading
  // them.
  if (!finitePlacement())
    return vlt::db::refusedDxfRecord(filer, L"a TEXT has a point, height, width, angle or thickness out of range");
  return Acad::eOk;
}
