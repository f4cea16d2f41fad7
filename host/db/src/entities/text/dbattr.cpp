// Attribute definitions and attributes: tags, prompts, flags, filing (DWG;
// DXF "ATTDEF" and "ATTRIB" with their text part as the DXF reference lays
// it out, the vertical justification in the attribute's own part).
#include "db/dbattr.h"

#include "acad/commandline.h"
#include "db/dbentity.h"
#include "db/dbents.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "entities/dbentfiling.h"
#include "entities/text/dbtextutil.h"
#include "objects/classregistration.h"

#include <cmath>
#include <cstring>
#include <cwctype>

// Defines the attribute definition and the attribute, two text entities that add a tag, flags, a
// field length and a position lock, plus a prompt on the definition. The filing methods of both
// classes run the base class first and then go through shared helpers in the unnamed namespace,
// which get the members bundled in a small struct; a null prompt pointer marks the attribute.
// Binary filing leaves the text to AcDbText, while DXF filing starts from AcDbEntity and handles
// the text part here. An attribute can be filled from its definition with setAttributeFromBlock,
// which copies everything in block coordinates and transforms it last.
ACRX_DXF_DEFINE_MEMBERS(AcDbAttributeDefinition, AcDbText, 0, 0, 0, L"ATTDEF", nullptr)
ACRX_DXF_DEFINE_MEMBERS(AcDbAttribute, AcDbText, 0, 0, 0, L"ATTRIB", nullptr)

namespace {
// Nothing refers to this object by name: its construction during static initialization is what
// hands over the two rxInit functions, so it must stay although it looks unused.
const vlt::db::ClassRegistration registeredAttributeDefinition{AcDbAttributeDefinition::rxInit, AcDbAttribute::rxInit};
}  // namespace

namespace {

// Degrees per radian. The entity holds angles in radians and DXF carries degrees, so writing
// multiplies and reading divides: pi/2 goes out as 90 and comes back as pi/2.
constexpr double kAttrDeg = 180.0 / 3.14159265358979323846;

// The caller owns the returned array and releases it with delete[]. The extra element holds the
// terminator, so an empty string still yields a valid one-character buffer.
ACHAR* copyOf(const std::wstring& s) {
  auto* copy = new ACHAR[s.size() + 1];
  std::wmemcpy(copy, s.c_str(), s.size() + 1);
  return copy;
}

// A tag has to be non-empty and free of white space: "ROOM_NO" passes, while "ROOM NO", an empty
// string and null are refused.
bool validTag(const ACHAR* tag) {
  if (tag == nullptr || *tag == 0) return false;
  for (const ACHAR* c = tag; *c != 0; ++c)
    if (std::iswspace(static_cast<wint_t>(*c))) return false;
  return true;
}

// The text part, written the same for both classes.
void writeTextPart(AcDbDxfFiler* filer, const AcDbText& t) {
  // The subclass marker has to come first, since readTextPart asks for the groups by this name.
  filer->writeString(AcDb::kDxfSubclass, L"AcDbText");
  // Here and below, a value equal to the default that readTextPart sets is left out. The two lists
  // of defaults must agree, or an omitted group would come back as a different value.
  if (t.thickness() != 0.0) filer->writeDouble(39, t.thickness());
  filer->writePoint3d(10, t.position());
  filer->writeDouble(40, t.height());
  filer->writeString(1, t.textStringConst());
  if (t.rotation() != 0.0) filer->writeDouble(50, t.rotation() * kAttrDeg);
  if (t.widthFactor() != 1.0) filer->writeDouble(41, t.widthFactor());
  if (t.oblique() != 0.0) filer->writeDouble(51, t.oblique() * kAttrDeg);
  filer->writeString(7, vlt::db::textStyleName(t.textStyle()).c_str());
  // Both mirror flags share one group: mirrored in X gives 2, in Y gives 4, both give 6. Zero is
  // the default and isn't written.
  const int generation = (t.isMirroredInX() ? 2 : 0) | (t.isMirroredInY() ? 4 : 0);
  if (generation != 0) filer->writeInt16(71, static_cast<Adesk::Int16>(generation));
  // Only the horizontal mode belongs to this part. The vertical mode is written by dxfOutAttribute
  // as group 74, because 73 is taken there by the field length.
  if (t.horizontalMode() != AcDb::kTextLeft) filer->writeInt16(72, static_cast<Adesk::Int16>(t.horizontalMode()));
  // The alignment point is filed only when the text isn't default aligned; the reader makes up for
  // its absence with the position.
  if (!t.isDefaultAlignment()) filer->writePoint3d(11, t.alignmentPoint());
  if (t.normal() != AcGeVector3d(0.0, 0.0, 1.0)) filer->writeVector3d(210, t.normal());
}

// Puts each text property back to its default before reading, because the writer omits default
// values and the object may hold older data. Without the resets, a text filed with no group 50
// would keep its previous rotation.
Acad::ErrorStatus readTextPart(AcDbDxfFiler* filer, AcDbText& t) {
  t.setPosition(AcGePoint3d());
  t.setAlignmentPoint(AcGePoint3d());
  t.setNormal(AcGeVector3d(0, 0, 1));
  t.setThickness(0.0);
  t.setOblique(0.0);
  t.setRotation(0.0);
  t.setHeight(0.2);
  t.setWidthFactor(1.0);
  t.mirrorInX(false);
  t.mirrorInY(false);
  t.setTextString(L"");
  t.setTextStyle(AcDbObjectId::kNull);
  t.setHorizontalMode(AcDb::kTextLeft);
  t.setVerticalMode(AcDb::kTextBase);
  // Remembers whether group 11 turned up, since a point at the origin can't be told from a missing
  // one by its value.
  bool alignment = false;
  const Acad::ErrorStatus es = vlt::db::readDxfSubclass(filer, L"AcDbText", [&](const resbuf& rb) {
    switch (rb.restype) {
      case 1: t.setTextString(rb.resval.rstring != nullptr ? rb.resval.rstring : L""); break;
      // DXF names the style instead of giving an id, so the name has to be looked up in a
      // database.
      case 7: t.setTextStyle(vlt::db::textStyleByName(vlt::db::dxfDatabase(filer, t.database()), rb.resval.rstring)); break;
      case 10: t.setPosition(vlt::db::dxfPoint(rb)); break;
      case 11: t.setAlignmentPoint(vlt::db::dxfPoint(rb)); alignment = true; break;
      case 39: t.setThickness(rb.resval.rreal); break;
      case 40: t.setHeight(rb.resval.rreal); break;
      case 41: t.setWidthFactor(rb.resval.rreal); break;
      case 50: t.setRotation(rb.resval.rreal / kAttrDeg); break;
      case 51: t.setOblique(rb.resval.rreal / kAttrDeg); break;
      case 71:
        // The bits are tested separately, so 6 sets both mirrors, 2 sets X and clears Y, and other
        // bits are ignored.
        t.mirrorInX((rb.resval.rint & 2) != 0);
        t.mirrorInY((rb.resval.rint & 4) != 0);
        break;
      case 72:
        // The range check guards the cast to the enum. A value outside 0 to 5 leaves the left
        // alignment set above.
        if (rb.resval.rint >= 0 && rb.resval.rint <= 5) t.setHorizontalMode(static_cast<AcDb::TextHorzMode>(rb.resval.rint));
        break;
      case 210: t.setNormal(vlt::db::sanitizedNormal(vlt::db::dxfVector(rb))); break;
      default: break;
    }
  });
  // Done after the loop, when the position is final whatever the order of the groups. With
  // position (3, 4, 0) and no group 11, the alignment point becomes (3, 4, 0) too.
  if (es == Acad::eOk && !alignment) t.setAlignmentPoint(t.position());
  return es;
}

// Values outside 0 to 3 are ignored, which leaves the baseline mode that readTextPart set just
// before.
void setVertical(AcDbText& t, int v) {
  if (v >= 0 && v <= 3) t.setVerticalMode(static_cast<AcDb::TextVertMode>(v));
}

// The fields an attribute shares with its definition (the definition's
// prompt aside: nullptr for an attribute). Binary: the tag, the prompt, the
// flags, the field length and the locked position; DXF: the version 0, the
// prompt, the tag, the flags, the field length, the vertical justification
// and the locked position (a second 280).
struct AttributeFields {
  // These references point straight at the entity's members, so assigning through them changes the
  // entity. The struct is built in the call and must not outlive it.
  std::wstring& tag;
  std::wstring* prompt;
  Adesk::UInt16& flags;
  Adesk::UInt16& fieldLength;
  bool& lockPosition;
};

// What the writers file of those fields.
struct AttributeValues {
  // A separate read-only view is needed because the writers are const methods and can't bind their
  // members to the non-const references of AttributeFields.
  const std::wstring& tag;
  const std::wstring* prompt;
  Adesk::UInt16 flags;
  Adesk::UInt16 fieldLength;
  bool lockPosition;
};

// The order and the types here must match dwgInAttribute step for step, as the values carry no
// group codes. The prompt is written only for a definition, so the two classes have different
// binary layouts.
Acad::ErrorStatus dwgOutAttribute(AcDbDwgFiler* filer, const AttributeValues& f) {
  filer->writeString(f.tag.c_str());
  if (f.prompt != nullptr) filer->writeString(f.prompt->c_str());
  filer->writeUInt16(f.flags);
  filer->writeUInt16(f.fieldLength);
  filer->writeBool(f.lockPosition);
  return filer->filerStatus();
}

Acad::ErrorStatus dwgInAttribute(AcDbDwgFiler* filer, const AttributeFields& f) {
  // Everything is read into locals first. If the filer reports an error, the function returns
  // before touching the tag, prompt, flags, length or lock, and the entity keeps its old values
  // for them.
  AcString tag, prompt;
  Adesk::UInt16 flags = 0, length = 0;
  bool lock = false;
  filer->readString(tag);
  if (f.prompt != nullptr) filer->readString(prompt);
  filer->readUInt16(&flags);
  filer->readUInt16(&length);
  filer->readBool(&lock);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  f.tag = tag.kwszPtr();
  if (f.prompt != nullptr) *f.prompt = prompt.kwszPtr();
  // Keeps the low four bits and drops the rest: 21 (binary 10101) becomes 5. The DXF reader
  // applies the same mask.
  f.flags = static_cast<Adesk::UInt16>(flags & 15);
  f.fieldLength = length;
  f.lockPosition = lock;
  return Acad::eOk;
}

Acad::ErrorStatus dxfOutAttribute(AcDbDxfFiler* filer, const AcDbText& t, const ACHAR* subclass,
                                  const AttributeValues& f) {
  writeTextPart(filer, t);
  filer->writeString(AcDb::kDxfSubclass, subclass);
  // This first 280 is the version and has to be written even though it is zero. The reader counts
  // the 280 groups, so without it the lock below would be taken for the version.
  filer->writeInt16(280, 0);
  if (f.prompt != nullptr) filer->writeString(3, f.prompt->c_str());
  filer->writeString(2, f.tag.c_str());
  filer->writeInt16(70, static_cast<Adesk::Int16>(f.flags));
  filer->writeInt16(73, static_cast<Adesk::Int16>(f.fieldLength));
  if (t.verticalMode() != AcDb::kTextBase) filer->writeInt16(74, static_cast<Adesk::Int16>(t.verticalMode()));
  // An unlocked position is expressed by leaving the second 280 out.
  if (f.lockPosition) filer->writeInt16(280, 1);
  return filer->filerStatus();
}

Acad::ErrorStatus dxfInAttribute(AcDbDxfFiler* filer, AcDbText& t, const ACHAR* subclass, const AttributeFields& f) {
  // The text part precedes the attribute's own part, as in the writer. It also resets the vertical
  // mode, so it must run before group 74 is handled below.
  Acad::ErrorStatus es = readTextPart(filer, t);
  if (es != Acad::eOk) return es;
  // The fields are cleared for the same reason as the text properties: a missing group has to mean
  // the default and not the value held before.
  f.tag.clear();
  if (f.prompt != nullptr) f.prompt->clear();
  f.flags = f.fieldLength = 0;
  f.lockPosition = false;
  // Counts the 280 groups, the only way to tell the two apart. The groups 280/0 and 280/1 give a
  // locked position; a single 280/1 is just a version and leaves it unlocked.
  int seen280 = 0;
  es = vlt::db::readDxfSubclass(filer, subclass, [&](const resbuf& rb) {
    switch (rb.restype) {
      case 2: f.tag = rb.resval.rstring != nullptr ? rb.resval.rstring : L""; break;
      case 3:
        if (f.prompt != nullptr) *f.prompt = rb.resval.rstring != nullptr ? rb.resval.rstring : L"";
        break;
      case 70: f.flags = static_cast<Adesk::UInt16>(rb.resval.rint & 15); break;
      case 73: f.fieldLength = static_cast<Adesk::UInt16>(rb.resval.rint); break;
      case 74: setVertical(t, rb.resval.rint); break;
      case 280:
        if (seen280++ > 0) f.lockPosition = rb.resval.rint != 0;  // the first is the version
        break;
      default: break;
    }
  });
  if (es != Acad::eOk) return es;
  return filer->filerStatus();
}

}  // namespace

// Definitions.

AcDbAttributeDefinition::AcDbAttributeDefinition() = default;
// Null strings become empty ones, because a std::wstring can't be constructed from a null pointer.
AcDbAttributeDefinition::AcDbAttributeDefinition(const AcGePoint3d& position, const ACHAR* text, const ACHAR* tag,
                                                 const ACHAR* prompt, AcDbObjectId style)
    : AcDbText(position, text, style), mTag(tag != nullptr ? tag : L""), mPrompt(prompt != nullptr ? prompt : L"") {}
AcDbAttributeDefinition::~AcDbAttributeDefinition() = default;

ACHAR* AcDbAttributeDefinition::tag() const {
  assertReadEnabled();
  return copyOf(mTag);
}
// The pointer refers to the member's own buffer: the caller must not free it, and it stops being
// valid once the tag changes. tag() hands out a copy instead.
const ACHAR* AcDbAttributeDefinition::tagConst() const {
  assertReadEnabled();
  return mTag.c_str();
}
Acad::ErrorStatus AcDbAttributeDefinition::setTag(const ACHAR* tag) {
  // Checked before write access is asserted, so a refused tag returns with the object untouched.
  if (!validTag(tag)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mTag = tag;
  return Acad::eOk;
}
ACHAR* AcDbAttributeDefinition::prompt() const {
  assertReadEnabled();
  return copyOf(mPrompt);
}
const ACHAR* AcDbAttributeDefinition::promptConst() const {
  assertReadEnabled();
  return mPrompt.c_str();
}
// Unlike a tag, a prompt may be empty or contain spaces, and null clears it.
Acad::ErrorStatus AcDbAttributeDefinition::setPrompt(const ACHAR* prompt) {
  assertWriteEnabled();
  mPrompt = prompt != nullptr ? prompt : L"";
  return Acad::eOk;
}

// Generates a getter and setter for one bit of mFlags. Setting ORs the bit in and clearing ANDs
// with its complement, so the other flags survive. The cast is needed because the bit operations
// yield an int.
#define VLT_ATTR_FLAG(CLASS, GET, SET, BIT)              \
  bool CLASS::GET() const {                              \
    assertReadEnabled();                                 \
    return (mFlags & (BIT)) != 0;                        \
  }                                                      \
  Acad::ErrorStatus CLASS::SET(bool value) {             \
    assertWriteEnabled();                                \
    mFlags = static_cast<Adesk::UInt16>(value ? (mFlags | (BIT)) : (mFlags & ~(BIT))); \
    return Acad::eOk;                                    \
  }
// The definition gets setters for all four flags, the attribute just for invisibility. Its other
// three flags come from the definition or from filing and have plain getters further down.
VLT_ATTR_FLAG(AcDbAttributeDefinition, isInvisible, setInvisible, AcDb::kAttribInvisible)
VLT_ATTR_FLAG(AcDbAttributeDefinition, isConstant, setConstant, AcDb::kAttribConstant)
VLT_ATTR_FLAG(AcDbAttributeDefinition, isVerifiable, setVerifiable, AcDb::kAttribVerify)
VLT_ATTR_FLAG(AcDbAttributeDefinition, isPreset, setPreset, AcDb::kAttribPreset)
VLT_ATTR_FLAG(AcDbAttribute, isInvisible, setInvisible, AcDb::kAttribInvisible)
#undef VLT_ATTR_FLAG

Adesk::UInt16 AcDbAttributeDefinition::fieldLength() const {
  assertReadEnabled();
  return mFieldLength;
}
Acad::ErrorStatus AcDbAttributeDefinition::setFieldLength(Adesk::UInt16 length) {
  assertWriteEnabled();
  mFieldLength = length;
  return Acad::eOk;
}
bool AcDbAttributeDefinition::lockPositionInBlock() const {
  assertReadEnabled();
  return mLockPosition;
}
Acad::ErrorStatus AcDbAttributeDefinition::setLockPositionInBlock(bool value) {
  assertWriteEnabled();
  mLockPosition = value;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbAttributeDefinition::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbText::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  return dwgOutAttribute(filer, {mTag, &mPrompt, mFlags, mFieldLength, mLockPosition});
}

Acad::ErrorStatus AcDbAttributeDefinition::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbText::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  return dwgInAttribute(filer, {mTag, &mPrompt, mFlags, mFieldLength, mLockPosition});
}

Acad::ErrorStatus AcDbAttributeDefinition::dxfOutFields(AcDbDxfFiler* filer) const {
  // Calls AcDbEntity and not the direct base AcDbText, because dxfOutAttribute writes the text
  // part itself. dxfInFields skips the base in the same way.
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  return dxfOutAttribute(filer, *this, L"AcDbAttributeDefinition", {mTag, &mPrompt, mFlags, mFieldLength, mLockPosition});
}

Acad::ErrorStatus AcDbAttributeDefinition::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  return dxfInAttribute(filer, *this, L"AcDbAttributeDefinition", {mTag, &mPrompt, mFlags, mFieldLength, mLockPosition});
}

void AcDbAttributeDefinition::subList() const {
  AcDbText::subList();
  // The tag is passed as an argument and not as the format, so a percent sign in it prints as it
  // is.
  acutPrintf(L"\n                  Tag: %s", mTag.c_str());
  acutPrintf(L"\n                  Prompt: %s", mPrompt.c_str());
  acutPrintf(L"\n");
}

// Attributes.

AcDbAttribute::AcDbAttribute() = default;
AcDbAttribute::AcDbAttribute(const AcGePoint3d& position, const ACHAR* text, const ACHAR* tag, AcDbObjectId style)
    : AcDbText(position, text, style), mTag(tag != nullptr ? tag : L"") {}
AcDbAttribute::~AcDbAttribute() = default;

ACHAR* AcDbAttribute::tag() const {
  assertReadEnabled();
  return copyOf(mTag);
}
const ACHAR* AcDbAttribute::tagConst() const {
  assertReadEnabled();
  return mTag.c_str();
}
Acad::ErrorStatus AcDbAttribute::setTag(const ACHAR* tag) {
  if (!validTag(tag)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mTag = tag;
  return Acad::eOk;
}
bool AcDbAttribute::isConstant() const {
  assertReadEnabled();
  return (mFlags & AcDb::kAttribConstant) != 0;
}
bool AcDbAttribute::isVerifiable() const {
  assertReadEnabled();
  return (mFlags & AcDb::kAttribVerify) != 0;
}
bool AcDbAttribute::isPreset() const {
  assertReadEnabled();
  return (mFlags & AcDb::kAttribPreset) != 0;
}
Adesk::UInt16 AcDbAttribute::fieldLength() const {
  assertReadEnabled();
  return mFieldLength;
}
Acad::ErrorStatus AcDbAttribute::setFieldLength(Adesk::UInt16 length) {
  assertWriteEnabled();
  mFieldLength = length;
  return Acad::eOk;
}
bool AcDbAttribute::lockPositionInBlock() const {
  assertReadEnabled();
  return mLockPosition;
}
Acad::ErrorStatus AcDbAttribute::setLockPositionInBlock(bool value) {
  assertWriteEnabled();
  mLockPosition = value;
  return Acad::eOk;
}

// Copies the definition's text, style, layout and attribute fields, then moves the result to where
// the block is inserted. The prompt stays behind, as an attribute has none. The text copied is the
// definition's own, so a caller with a different value sets it afterwards.
Acad::ErrorStatus AcDbAttribute::setAttributeFromBlock(const AcDbAttributeDefinition* def,
                                                       const AcGeMatrix3d& blkXform) {
  if (def == nullptr) return Acad::eNullPtr;
  assertWriteEnabled();
  setPropertiesFrom(def);
  setPosition(def->position());
  setAlignmentPoint(def->alignmentPoint());
  setNormal(def->normal());
  setThickness(def->thickness());
  setOblique(def->oblique());
  setRotation(def->rotation());
  setHeight(def->height());
  setWidthFactor(def->widthFactor());
  mirrorInX(def->isMirroredInX());
  mirrorInY(def->isMirroredInY());
  setTextString(def->textStringConst());
  setTextStyle(def->textStyle());
  setHorizontalMode(def->horizontalMode());
  setVerticalMode(def->verticalMode());
  // The members are assigned directly, since the attribute has no setters for the constant, verify
  // and preset flags.
  mTag = def->mTag;
  mFlags = def->mFlags;
  mFieldLength = def->mFieldLength;
  mLockPosition = def->mLockPosition;
  // Has to come last: the values copied above are in block coordinates and would overwrite a
  // transformation made earlier. A position (1, 0, 0) with a move by (10, 5, 0) ends at (11, 5,
  // 0).
  return transformBy(blkXform);
}

Acad::ErrorStatus AcDbAttribute::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbText::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // The null prompt must be the same here and in dwgInFields. If just one side passed a prompt,
  // the reader would take the flags for a string or the other way round.
  return dwgOutAttribute(filer, {mTag, nullptr, mFlags, mFieldLength, mLockPosition});
}

Acad::ErrorStatus AcDbAttribute::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbText::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  return dwgInAttribute(filer, {mTag, nullptr, mFlags, mFieldLength, mLockPosition});
}

Acad::ErrorStatus AcDbAttribute::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  return dxfOutAttribute(filer, *this, L"AcDbAttribute", {mTag, nullptr, mFlags, mFieldLength, mLockPosition});
}

Acad::ErrorStatus AcDbAttribute::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  return dxfInAttribute(filer, *this, L"AcDbAttribute", {mTag, nullptr, mFlags, mFieldLength, mLockPosition});
}

void AcDbAttribute::subList() const {
  AcDbText::subList();
  acutPrintf(L"\n                  Tag: %s", mTag.c_str());
  acutPrintf(L"\n");
}
