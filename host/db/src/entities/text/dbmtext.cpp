// Multiline texts: properties and filing (DWG and DXF "MTEXT").
#include "db/dbmtext.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "entities/dbentfiling.h"
#include "entities/text/dbtextutil.h"
#include "objects/classregistration.h"

#include <cmath>
#include <numbers>
#include <cstring>

// Keeps the properties of a multiline text and files them in binary and DXF form. The normal and
// the direction belong together: the direction is kept as a unit vector in the plane of the
// normal, and rotation is not stored but derived from it. Setters refuse values out of range and
// leave the object as it was, while the readers replace or skip such values so that a damaged
// drawing still loads. Both readers settle the normal before the direction, which is projected
// into its plane.
ACRX_DXF_DEFINE_MEMBERS(AcDbMText, AcDbEntity, 0, 0, 0, L"MTEXT", nullptr)

namespace {
// Like any namespace-scope object it is constructed during static initialization; that alone
// passes on rxInit, so it must stay although nothing uses its name.
const vlt::db::ClassRegistration registeredMText{AcDbMText::rxInit};
}  // namespace

namespace {

// Brings a filed number into the enum's range of 1 to 9, so 0 or 12 becomes top left. The readers
// use it where the setter would return an error.
AcDbMText::AttachmentPoint attachmentOf(int v) {
  return v >= 1 && v <= 9 ? static_cast<AcDbMText::AttachmentPoint>(v) : AcDbMText::kTopLeft;
}
// Same approach for the flow: 1 to 5 are kept and anything else becomes left to right.
AcDbMText::FlowDirection flowOf(int v) {
  return v >= 1 && v <= 5 ? static_cast<AcDbMText::FlowDirection>(v) : AcDbMText::kLtoR;
}
// The direction projected into the plane of the normal; the plane's x axis
// when nothing is left of it.
AcGeVector3d inPlane(const AcGeVector3d& dir, const AcGeVector3d& normal) {
  // Subtracts the part of the direction along the normal, which is right only for a normal of unit
  // length. With normal (0, 0, 1), a direction (3, 0, 4) loses (0, 0, 4) and is scaled from (3, 0,
  // 0) to (1, 0, 0).
  const AcGeVector3d d = dir - normal * dir.dotProduct(normal);
  // A direction parallel to the normal, or a zero one, leaves nothing to normalize.
  if (d.length() < 1e-12) return vlt::db::ecsXAxis(normal);
  return d.normal();
}

}  // namespace

AcDbMText::AcDbMText() = default;
AcDbMText::~AcDbMText() = default;

AcGePoint3d AcDbMText::location() const {
  assertReadEnabled();
  return mLocation;
}
Acad::ErrorStatus AcDbMText::setLocation(const AcGePoint3d& point) {
  if (!vlt::db::finite(point)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mLocation = point;
  return Acad::eOk;
}
AcGeVector3d AcDbMText::normal() const {
  assertReadEnabled();
  return mNormal;
}
Acad::ErrorStatus AcDbMText::setNormal(const AcGeVector3d& normal) {
  // An infinite or NaN component makes the length non-finite, so this one test covers all three.
  if (normal.isZeroLength() || !std::isfinite(normal.length())) return Acad::eInvalidInput;
  assertWriteEnabled();
  mNormal = normal.normal();
  // Turning the normal can tilt the old direction out of the new plane, so it is projected again.
  // It needs the normalized mNormal, hence the order.
  mDirection = inPlane(mDirection, mNormal);
  return Acad::eOk;
}
AcGeVector3d AcDbMText::direction() const {
  assertReadEnabled();
  return mDirection;
}
Acad::ErrorStatus AcDbMText::setDirection(const AcGeVector3d& direction) {
  if (direction.isZeroLength() || !std::isfinite(direction.length())) return Acad::eInvalidInput;
  const AcGeVector3d d = direction - mNormal * direction.dotProduct(mNormal);
  // The limit scales with the input, so a very short but well-placed direction is accepted. One
  // parallel to the normal, such as (0, 0, 5) for normal (0, 0, 1), is refused here, whereas
  // inPlane would fall back to the x axis.
  if (d.length() < 1e-12 * direction.length()) return Acad::eInvalidInput;
  assertWriteEnabled();
  mDirection = d.normal();
  return Acad::eOk;
}
// Measures the angle counterclockwise from the plane's x axis, with y completing a right-handed
// system around the normal.
double AcDbMText::rotation() const {
  assertReadEnabled();
  const AcGeVector3d x = vlt::db::ecsXAxis(mNormal);
  const AcGeVector3d y = mNormal.crossProduct(x);
  double a = std::atan2(mDirection.dotProduct(y), mDirection.dotProduct(x));
  // atan2 returns -pi to pi, and negative results are moved up by a full turn. A direction along
  // minus y gives -pi/2 and is reported as 3 pi/2.
  if (a < 0.0) a += 2.0 * 3.14159265358979323846;
  return a;
}
Acad::ErrorStatus AcDbMText::setRotation(double angle) {
  if (!std::isfinite(angle)) return Acad::eInvalidInput;
  assertWriteEnabled();
  // Uses the same axes as rotation(), so an angle set here is read back, apart from rounding and
  // whole turns. Since the angle is turned into a direction at once, a later change of normal can
  // alter what rotation() returns.
  const AcGeVector3d x = vlt::db::ecsXAxis(mNormal);
  const AcGeVector3d y = mNormal.crossProduct(x);
  mDirection = (x * std::cos(angle) + y * std::sin(angle)).normal();
  return Acad::eOk;
}
double AcDbMText::width() const {
  assertReadEnabled();
  return mWidth;
}
Acad::ErrorStatus AcDbMText::setWidth(double width) {
  // Written as a negated comparison so that NaN fails as well; width < 0.0 would let it through.
  // Zero is a permitted width, and infinity is caught by the second test.
  if (!(width >= 0.0) || !std::isfinite(width)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mWidth = width;
  return Acad::eOk;
}
double AcDbMText::height() const {
  assertReadEnabled();
  return mHeight;
}
Acad::ErrorStatus AcDbMText::setHeight(double height) {
  if (!(height >= 0.0) || !std::isfinite(height)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mHeight = height;
  return Acad::eOk;
}
double AcDbMText::textHeight() const {
  assertReadEnabled();
  return mTextHeight;
}
Acad::ErrorStatus AcDbMText::setTextHeight(double height) {
  // Zero is refused here, unlike for the width and height, because letters need a size.
  if (!(height > 0.0) || !std::isfinite(height)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mTextHeight = height;
  return Acad::eOk;
}
AcDbMText::AttachmentPoint AcDbMText::attachment() const {
  assertReadEnabled();
  return mAttachment;
}
Acad::ErrorStatus AcDbMText::setAttachment(AttachmentPoint attachment) {
  if (attachment < kTopLeft || attachment > kBottomRight) return Acad::eInvalidInput;
  assertWriteEnabled();
  mAttachment = attachment;
  return Acad::eOk;
}
// Changes the attachment and shifts the location to make up for it, so the text stays where it is.
// setAttachment keeps the location and lets the text move.
Acad::ErrorStatus AcDbMText::setAttachmentMovingLocation(AttachmentPoint attachment) {
  if (attachment < kTopLeft || attachment > kBottomRight) return Acad::eInvalidInput;
  AcGePoint3dArray before;
  // The corners have to be taken before mAttachment changes, as they are the reference for the
  // shift.
  getBoundingPoints(before);
  assertWriteEnabled();
  mAttachment = attachment;
  AcGePoint3dArray after;
  getBoundingPoints(after);
  // If the first corner was at (0, 10, 0) and the new attachment puts it at (-4, 10, 0), the
  // location moves by (4, 0, 0) and the corner returns to its place. Without four corners on both
  // sides the location stays as it is.
  if (before.length() == 4 && after.length() == 4) mLocation += before[0] - after[0];
  return Acad::eOk;
}
AcDbMText::FlowDirection AcDbMText::flowDirection() const {
  assertReadEnabled();
  return mFlow;
}
Acad::ErrorStatus AcDbMText::setFlowDirection(FlowDirection direction) {
  if (direction < kLtoR || direction > kByStyle) return Acad::eInvalidInput;
  assertWriteEnabled();
  mFlow = direction;
  return Acad::eOk;
}
AcDbObjectId AcDbMText::textStyle() const {
  assertReadEnabled();
  return mStyle;
}
Acad::ErrorStatus AcDbMText::setTextStyle(AcDbObjectId style) {
  assertWriteEnabled();
  mStyle = style;
  return Acad::eOk;
}

// Returns a new array that the caller releases with delete[]; contentsConst() gives the internal
// buffer instead, valid until the contents change.
ACHAR* AcDbMText::contents() const {
  assertReadEnabled();
  auto* copy = new ACHAR[mContents.size() + 1];
  std::wmemcpy(copy, mContents.c_str(), mContents.size() + 1);
  return copy;
}
Acad::ErrorStatus AcDbMText::contents(AcString& text) const {
  assertReadEnabled();
  text = mContents.c_str();
  return Acad::eOk;
}
const ACHAR* AcDbMText::contentsConst() const {
  assertReadEnabled();
  return mContents.c_str();
}
// Returns the number of characters stored and not an error status: "abc" gives 3, null clears the
// contents and gives 0.
int AcDbMText::setContents(const ACHAR* text) {
  assertWriteEnabled();
  mContents = text != nullptr ? text : L"";
  return static_cast<int>(mContents.size());
}
ACHAR* AcDbMText::text() const {
  AcString plain;
  // The AcString overload does the work; this one just turns its result into an array owned by the
  // caller.
  text(plain);
  const std::size_t n = std::wcslen(plain.kwszPtr());
  auto* copy = new ACHAR[n + 1];
  std::wmemcpy(copy, plain.kwszPtr(), n + 1);
  return copy;
}

AcDb::LineSpacingStyle AcDbMText::lineSpacingStyle() const {
  assertReadEnabled();
  return mSpacingStyle;
}
Acad::ErrorStatus AcDbMText::setLineSpacingStyle(AcDb::LineSpacingStyle style) {
  if (style != AcDb::kAtLeast && style != AcDb::kExactly) return Acad::eInvalidInput;
  assertWriteEnabled();
  mSpacingStyle = style;
  return Acad::eOk;
}
double AcDbMText::lineSpacingFactor() const {
  assertReadEnabled();
  return mSpacingFactor;
}
Acad::ErrorStatus AcDbMText::setLineSpacingFactor(double factor) {
  // The accepted range is 0.25 to 4.0 with both ends included, and NaN fails the comparison. Both
  // readers apply the same limits.
  if (!(factor >= 0.25 && factor <= 4.0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mSpacingFactor = factor;
  return Acad::eOk;
}

bool AcDbMText::backgroundFillOn() const {
  assertReadEnabled();
  return mBackgroundFill;
}
Acad::ErrorStatus AcDbMText::setBackgroundFill(bool enable) {
  assertWriteEnabled();
  mBackgroundFill = enable;
  return Acad::eOk;
}
// The color is filled in even while the fill is off; the status then tells the caller that it
// isn't in effect.
Acad::ErrorStatus AcDbMText::getBackgroundFillColor(AcCmColor& color) const {
  assertReadEnabled();
  color = mBackgroundColor;
  return mBackgroundFill ? Acad::eOk : Acad::eNotApplicable;
}
Acad::ErrorStatus AcDbMText::setBackgroundFillColor(const AcCmColor& color) {
  assertWriteEnabled();
  mBackgroundColor = color;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbMText::getBackgroundScaleFactor(double& scale) const {
  assertReadEnabled();
  scale = mBackgroundScale;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbMText::setBackgroundScaleFactor(const double scale) {
  // A factor of 1.0 is the lower limit and 5.0 the upper one. The readers use 1.5 when the filed
  // value is missing or out of range.
  if (!(scale >= 1.0 && scale <= 5.0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mBackgroundScale = scale;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbMText::getBackgroundTransparency(AcCmTransparency& transp) const {
  assertReadEnabled();
  transp = mBackgroundTransparency;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbMText::setBackgroundTransparency(const AcCmTransparency& transp) {
  assertWriteEnabled();
  mBackgroundTransparency = transp;
  return Acad::eOk;
}
bool AcDbMText::useBackgroundColorOn() const {
  assertReadEnabled();
  return mUseBackgroundColor;
}
Acad::ErrorStatus AcDbMText::setUseBackgroundColor(bool enable) {
  assertWriteEnabled();
  mUseBackgroundColor = enable;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const {
  assertReadEnabled();
  // The plane goes through the location, so text at a height above the origin gets its own plane.
  plane.set(mLocation, mNormal);
  planarity = AcDb::kPlanar;
  return Acad::eOk;
}

void AcDbMText::getEcs(AcGeMatrix3d& retVal) const {
  assertReadEnabled();
  // Built from the normal alone, so neither the location nor the text's rotation is part of the
  // matrix.
  retVal = AcGeMatrix3d::planeToWorld(mNormal);
}

// Filing.

Acad::ErrorStatus AcDbMText::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // The sequence and the width of each value form the binary layout. dwgInFields reads the same
  // list in the same order, and a change on one side needs the same change on the other.
  filer->writePoint3d(mLocation);
  filer->writeVector3d(mNormal);
  filer->writeVector3d(mDirection);
  filer->writeDouble(mWidth);
  filer->writeDouble(mHeight);
  filer->writeDouble(mTextHeight);
  filer->writeInt16(static_cast<Adesk::Int16>(mAttachment));
  filer->writeInt16(static_cast<Adesk::Int16>(mFlow));
  filer->writeString(mContents.c_str());
  filer->writeHardPointerId(mStyle);
  filer->writeInt16(static_cast<Adesk::Int16>(mSpacingStyle));
  filer->writeDouble(mSpacingFactor);
  filer->writeBool(mBackgroundFill);
  filer->writeBool(mUseBackgroundColor);
  filer->writeUInt32(mBackgroundColor.color());
  filer->writeDouble(mBackgroundScale);
  filer->writeUInt32(mBackgroundTransparency.serializeOut());
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbMText::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // The values go to locals first and reach the members only after the filer's status has been
  // checked, so a failed read leaves the text properties as they were.
  AcGePoint3d location;
  AcGeVector3d normal, direction;
  double width = 0.0, height = 0.0, textHeight = 0.0, factor = 1.0, scale = 1.5;
  Adesk::Int16 attachment = 1, flow = 1, spacing = 1;
  AcString contents;
  AcDbHardPointerId style;
  bool fill = false, useBackground = false;
  Adesk::UInt32 color = 0, transparency = 0;
  filer->readPoint3d(&location);
  filer->readVector3d(&normal);
  filer->readVector3d(&direction);
  filer->readDouble(&width);
  filer->readDouble(&height);
  filer->readDouble(&textHeight);
  filer->readInt16(&attachment);
  filer->readInt16(&flow);
  filer->readString(contents);
  filer->readHardPointerId(&style);
  filer->readInt16(&spacing);
  filer->readDouble(&factor);
  filer->readBool(&fill);
  filer->readBool(&useBackground);
  filer->readUInt32(&color);
  filer->readDouble(&scale);
  filer->readUInt32(&transparency);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  mLocation = location;
  // The normal comes before the direction, because inPlane needs a normal of usable length to
  // project into its plane.
  mNormal = vlt::db::sanitizedNormal(normal);
  mDirection = inPlane(direction, mNormal);
  // Out-of-range numbers are replaced and not reported: a negative or non-finite width becomes 0,
  // and a text height of 0 becomes 0.2 on the line further down.
  mWidth = width >= 0.0 && std::isfinite(width) ? width : 0.0;
  mHeight = height >= 0.0 && std::isfinite(height) ? height : 0.0;
  mTextHeight = textHeight > 0.0 && std::isfinite(textHeight) ? textHeight : 0.2;
  mAttachment = attachmentOf(attachment);
  mFlow = flowOf(flow);
  mContents = contents.kwszPtr();
  mStyle = style;
  // Only 2 means exact spacing; any other number reads as "at least", so no invalid enum value can
  // get in.
  mSpacingStyle = spacing == 2 ? AcDb::kExactly : AcDb::kAtLeast;
  mSpacingFactor = factor >= 0.25 && factor <= 4.0 ? factor : 1.0;
  mBackgroundFill = fill;
  mUseBackgroundColor = useBackground;
  // Starting from a fresh color keeps anything of the previous one from surviving. The
  // transparency below is treated likewise.
  mBackgroundColor = AcCmColor();
  mBackgroundColor.setColor(color);
  mBackgroundScale = scale >= 1.0 && scale <= 5.0 ? scale : 1.5;
  mBackgroundTransparency = AcCmTransparency();
  mBackgroundTransparency.serializeIn(transparency);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbMText");
  filer->writePoint3d(10, mLocation);
  filer->writeDouble(40, mTextHeight);
  filer->writeDouble(41, mWidth);
  // Zero is the reader's default and can be left out, as can the usual normal (0, 0, 1) below.
  if (mHeight != 0.0) filer->writeDouble(46, mHeight);
  filer->writeInt16(71, static_cast<Adesk::Int16>(mAttachment));
  filer->writeInt16(72, static_cast<Adesk::Int16>(mFlow));
  vlt::db::writeDxfChunkedText(filer, mContents);
  filer->writeString(7, vlt::db::textStyleName(mStyle).c_str());
  if (mNormal != AcGeVector3d(0.0, 0.0, 1.0)) filer->writeVector3d(210, mNormal);
  filer->writeVector3d(11, mDirection);
  // Groups 42 and 43 carry computed sizes for other readers. dxfInFields ignores them, so changing
  // them in a file has no effect here.
  filer->writeDouble(42, actualWidth());
  filer->writeDouble(43, actualHeight());
  filer->writeInt16(73, static_cast<Adesk::Int16>(mSpacingStyle));
  filer->writeDouble(44, mSpacingFactor);
  // With the fill off, none of the background groups is written, so a stored color, scale or
  // transparency doesn't survive a DXF round trip; the reader returns to its defaults. Binary
  // filing keeps them.
  if (mBackgroundFill) {
    // Bit 1 turns the fill on and bit 2 selects the background color, so 3 means both. The reader
    // treats either bit as fill on.
    filer->writeInt32(90, mUseBackgroundColor ? 3 : 1);
    // colorIndex() is used only for an indexed color. Other colors get index 7 here, and an RGB
    // color follows in full in group 421.
    const Adesk::UInt16 index = mBackgroundColor.isByACI() ? mBackgroundColor.colorIndex() : 7;
    filer->writeInt16(63, static_cast<Adesk::Int16>(index));
    if (mBackgroundColor.isByColor())
      filer->writeInt32(421, static_cast<Adesk::Int32>(mBackgroundColor.entityColor().rgb()));
    filer->writeDouble(45, mBackgroundScale);
    filer->writeInt32(441, static_cast<Adesk::Int32>(mBackgroundTransparency.serializeOut()));
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbMText::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  // Every property starts from its default, since the writer omits some groups and the
  // out-of-range cases below skip their assignment. Otherwise values from before the read would
  // remain.
  mLocation = AcGePoint3d();
  mNormal = AcGeVector3d(0.0, 0.0, 1.0);
  mDirection = AcGeVector3d(1.0, 0.0, 0.0);
  mWidth = mHeight = 0.0;
  mTextHeight = 0.2;
  mAttachment = kTopLeft;
  mFlow = kLtoR;
  mStyle = AcDbObjectId::kNull;
  mContents.clear();
  mSpacingStyle = AcDb::kAtLeast;
  mSpacingFactor = 1.0;
  mBackgroundFill = mUseBackgroundColor = false;
  mBackgroundColor = AcCmColor();
  mBackgroundScale = 1.5;
  mBackgroundTransparency = AcCmTransparency();
  // Long contents arrive as several groups 3 and a closing group 1. They are collected apart so
  // that the closing piece ends up last even if its group comes earlier.
  std::wstring chunks, last;
  // Direction and rotation are only noted during the loop. Group 210 may follow them, and both
  // need the final normal.
  AcGeVector3d direction;
  bool haveDirection = false;
  double rotationAngle = 0.0;
  bool haveRotation = false;
  es = vlt::db::readDxfSubclass(filer, L"AcDbMText", [&](const resbuf& item) {
    switch (item.restype) {
      case 1: last = item.resval.rstring != nullptr ? item.resval.rstring : L""; break;
      case 3: if (item.resval.rstring != nullptr) chunks += item.resval.rstring; break;
      case 7: mStyle = vlt::db::textStyleByName(vlt::db::dxfDatabase(filer, database()), item.resval.rstring); break;
      case 10: mLocation = vlt::db::dxfPoint(item); break;
      case 11: direction = vlt::db::dxfVector(item); haveDirection = true; break;
      case 40: if (item.resval.rreal > 0.0) mTextHeight = item.resval.rreal; break;
      case 41: if (item.resval.rreal >= 0.0) mWidth = item.resval.rreal; break;
      case 44: if (item.resval.rreal >= 0.25 && item.resval.rreal <= 4.0) mSpacingFactor = item.resval.rreal; break;
      case 45: if (item.resval.rreal >= 1.0 && item.resval.rreal <= 5.0) mBackgroundScale = item.resval.rreal; break;
      case 46: if (item.resval.rreal >= 0.0) mHeight = item.resval.rreal; break;
      // In degrees, as peers write it (not radians, as documented); the
      // direction wins over it.
      case 50: rotationAngle = item.resval.rreal * std::numbers::pi / 180.0; haveRotation = true; break;
      case 63: mBackgroundColor.setColorIndex(static_cast<Adesk::UInt16>(item.resval.rint)); break;
      case 71: mAttachment = attachmentOf(item.resval.rint); break;
      case 72: mFlow = flowOf(item.resval.rint); break;
      case 73: mSpacingStyle = item.resval.rint == 2 ? AcDb::kExactly : AcDb::kAtLeast; break;
      case 90:
        // Testing both bits means that 2 alone also turns the fill on, while 1 fills without the
        // background color.
        mBackgroundFill = (item.resval.rlong & 3) != 0;
        mUseBackgroundColor = (item.resval.rlong & 2) != 0;
        break;
      case 210: mNormal = vlt::db::sanitizedNormal(vlt::db::dxfVector(item)); break;
      case 421: {
        const auto rgb = static_cast<Adesk::UInt32>(item.resval.rlong);
        // The casts keep the lowest byte after each shift: 0xFF8000 gives red 255, green 128, blue
        // 0. The writer puts 421 after 63, so the full color replaces the index.
        mBackgroundColor.setRGB(static_cast<Adesk::UInt8>(rgb >> 16), static_cast<Adesk::UInt8>(rgb >> 8),
                                static_cast<Adesk::UInt8>(rgb));
        break;
      }
      case 441: mBackgroundTransparency.serializeIn(static_cast<Adesk::UInt32>(item.resval.rlong)); break;
      default: break;
    }
  });
  if (es != Acad::eOk) return es;
  // Groups 3 "abc" and "def" with group 1 "g" give "abcdefg"; short contents with just a group 1
  // work too, as chunks is then empty.
  mContents = chunks + last;
  if (haveDirection) {
    mDirection = inPlane(direction, mNormal);
  } else {
    // The plane's x axis replaces the (1, 0, 0) set at the start, which need not lie in the plane
    // of the normal read. It is also the result when neither group 11 nor a finite group 50 was
    // found.
    mDirection = vlt::db::ecsXAxis(mNormal);
    if (haveRotation && std::isfinite(rotationAngle)) setRotation(rotationAngle);
  }
  return filer->filerStatus();
}
