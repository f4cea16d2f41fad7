// The bar-mark style: construction, entries, drawing attributes and the
// lookup by name.
#include "vltrebar/rcstyle.h"

#include "acad/commandline.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "db/dbgitextstyle.h"
#include "db/dbsymtb.h"
#include "gi/gidraw.h"
#include "gi/gitraits.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/commondraw.h"
#include "vltbase/doclock.h"
#include "vltbase/drawqueries.h"
#include "vltbase/setupaccess.h"
#include "vltbase/viewportscale.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmgrid.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/resources.h"
#include "vltrebar/stylekeys.h"
#include "constants.h"

#include <cmath>
#include <exception>

namespace {

using vlt::rebar::constants::kTolerance;
constexpr double kLargestTextSize = 3.4028234663852886e35;

// True when `width` is the "no width" value.
bool isNoWidth(double width) {
  // The first test is absolute, within kTolerance. The second scales with the size of `width`, a
  // hundredth of kTolerance times its magnitude, so a large stored value still matches after
  // rounding. A width of 0 can match only by the first test.
  const double difference = std::fabs(width - kVltNoWidth);
  return difference <= kTolerance || (width != 0.0 && difference <= std::fabs(width) * kTolerance * 0.01);
}

// The text size for the drawing. Without a draw the size is that of model
// space, also while the working drawing shows paper space.
double textSize(AcGiCommonDraw* draw, double factor, double height) {
  // With a draw, the size is left wholly to vltGetTextSize(); the scaling and the limit below
  // apply only without one.
  if (draw != nullptr) return vltGetTextSize(draw, factor, height);
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  // Example: factor 1, height 2.5 and a drawing scale of 50 give 1 * 2.5 * 50 / 1000 = 0.125.
  double size = factor * height * vlt_getDwgScaleFromSetup(db) / 1000.0;
  // The comparison is negated on purpose: a NaN fails every comparison, so it ends up at 0.00001
  // just as an infinite or too large size does. Written as `size > limit`, it would let NaN
  // through.
  if (!(std::fabs(size) <= kLargestTextSize)) size = 0.00001;
  return size;
}

}  // namespace

VLT_CRcStyle::VLT_CRcStyle(StyleType type) : WorkTextStyle(std::make_unique<AcGiTextStyle>()) {
  vlt_loadResString(BMCopyText, 10021, L"Pos.");
  vlt_loadResString(VEText, 10646, L"VE");
  vlt_loadResString(VElfdmText, 10733, L"lfd");
  vlt_loadResString(VELapLText, 10372, L"\u00dcbergreifungsl\u00e4nge");
  vlt_loadResString(SpiralWinding, 10466, L" Windungen");
  vlt_loadResString(StVarDeltaStr, 23495, L"Delta");
  vlt_loadResString(BM4SoCText, 23497, L"BT:");
  // Five arrangements exist from the start, so indices 0 to 4 are valid on a new style. Both
  // record readers fill up to the same number.
  CustomArrangements.resize(5);
  // Runs last, so the extension is handed a style whose texts and arrangements are already set and
  // can replace them. Without an extension the values above stand.
  if (VLT_CBarMark2ARX* app = VLT_CBarMark::getProtExt()) app->initRcStyle(this, type);
}

// Defined here, where AcGiTextStyle is a complete type, as the unique_ptr WorkTextStyle needs that
// to delete it.
VLT_CRcStyle::~VLT_CRcStyle() = default;

// The extension's answer takes precedence over the stored Layer, so the layer returned here can
// differ from the one the records write.
const CString& VLT_CRcStyle::getLayer() const {
  if (VLT_CBarMark2ARX* app = VLT_CBarMark::getProtExt()) return app->getRcStyleLayer(this);
  return Layer;
}

// An index out of range yields a shared default entry instead of failing, so callers can use the
// reference without a test. The static default lives until the program ends.
const VLT_CStyleLine& VLT_CRcStyle::getRcLine(int n) const {
  static const VLT_CStyleLine kDefault;
  const bool inRange = n >= 0 && n < VLT_CRcEnums::kLineCount;
  VLT_ASSERT(inRange)(n).warning("no line entry of that index");
  return inRange ? RcLine[n] : kDefault;
}

void VLT_CRcStyle::setRcLine(int n, const VLT_CStyleLine& entry) {
  const bool inRange = n >= 0 && n < VLT_CRcEnums::kLineCount;
  VLT_ASSERT(inRange)(n).warning("no line entry of that index");
  if (!inRange) return;
  // Comes after the range test, so a bad index leaves the style unmodified, and before the
  // assignment, because undo has to record the old entry first.
  assertWriteEnabled(true, true);
  RcLine[n] = entry;
}

void VLT_CRcStyle::setRcText(int n, const VLT_CStyleText& entry) {
  const bool inRange = n >= 0 && n < VLT_CRcEnums::kTextCount;
  VLT_ASSERT(inRange)(n).warning("no text entry of that index");
  if (!inRange) return;
  // Same order as in setRcLine(): test the index, open the undo record, then change the entry.
  assertWriteEnabled(true, true);
  RcText[n] = entry;
}

const VLT_CStyleText& VLT_CRcStyle::getRcText(int n) const {
  static const VLT_CStyleText kDefault;
  const bool inRange = n >= 0 && n < VLT_CRcEnums::kTextCount;
  VLT_ASSERT(inRange)(n).warning("no text entry of that index");
  return inRange ? RcText[n] : kDefault;
}

// `i` counts arrangements, which a record can raise above five, while `j` picks one of the five
// vectors within an arrangement. Outside these ranges the result is the zero vector, which is what
// kIdentity is for a vector.
const AcGeVector3d& VLT_CRcStyle::getCAVector(int i, int j) const {
  const bool inRange = i >= 0 && i < numCustomArrangements() && j >= 0 && j < 5;
  VLT_ASSERT(inRange)(i)(j).warning("no custom arrangement vector of that index");
  return inRange ? CustomArrangements[static_cast<std::size_t>(i)].m_Vectors[j] : AcGeVector3d::kIdentity;
}

// An index without an arrangement counts as not custom arranged.
int VLT_CRcStyle::isCustomArranged(int i) const {
  const bool inRange = i >= 0 && i < numCustomArrangements();
  VLT_ASSERT(inRange)(i).warning("no custom arrangement of that index");
  return inRange ? CustomArrangements[static_cast<std::size_t>(i)].m_IsCustomArranged : 0;
}

// A stored 0 settles the answer without asking the extension. A stored 1 gives true unless the
// mesh field extension reports 1 for getWipeOutOff(). Other stored values give false.
bool VLT_CRcStyle::getWipeOut4Text() const {
  if (WipeOut4Text == 0) return false;
  if (VLT_CMeshField2ARX* app = VLT_CAcMeshField::getProtExt(); app != nullptr && app->getWipeOutOff() == 1)
    return false;
  return WipeOut4Text == 1;
}

// Puts colour and line weight on the draw and returns the style's one working text style. Each
// call overwrites that same object, so a caller must finish with the reference, or copy it, before
// asking for another text.
const AcGiTextStyle& VLT_CRcStyle::set_RcText(AcGiCommonDraw* draw, VLT_CRcEnums::TextName t, double factor) const {
  const VLT_CStyleText& e = getRcText(t);
  // A draw that gathers only lines and arcs to intersect them keeps neither
  // traits nor texts: the style alone is made for it.
  const bool drawn = draw != nullptr && static_cast<int>(draw->regenType()) != kVltRegenIntersect;
  if (drawn) {
    draw->subEntityTraits().setColor(static_cast<Adesk::UInt16>(e.m_Color));
    draw->subEntityTraits().setLineWeight(static_cast<AcDb::LineWeight>(e.m_LineWeight));
  }
  // With AdjSize off, the caller's factor is ignored: a factor of 2 gives the same size as 1.
  if (AdjSize == 0) factor = 1.0;
  try {
    fromAcDbTextStyle(*WorkTextStyle, e.m_TextStyle.GetString(), database());
    WorkTextStyle->loadStyleRec(nullptr);
  } catch (...) {
    // A text style that cannot be loaded leaves the working style as it is.
  }
  // Set after loading, so that the size from the entry replaces the one the text style record
  // brings. Dividing by getVPCorrect() means a correction of 2 halves a size of 0.125 to 0.0625.
  WorkTextStyle->setTextSize(textSize(draw, factor, e.m_Height) / VLT_CBMGrid::getVPCorrect());
  if (drawn && WorkTextStyle->textSize() > 0.0001) {
    vlt_CommonDrawText(draw, AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 0), AcGeVector3d(0, 0, 0), L"", -1, 0,
                       *WorkTextStyle, false, 0.0);
  }
  return *WorkTextStyle;
}

// Yields the values set_RcText() would use, but as an id and out parameters, touching neither the
// traits nor WorkTextStyle. The height is computed by the same formula, so the two must be changed
// together.
AcDbObjectId VLT_CRcStyle::getRcTextId(AcGiCommonDraw* draw, VLT_CRcEnums::TextName t, double factor, int& colour,
                                       double& height, AcDb::LineWeight& lineWeight) const {
  const VLT_CStyleText& e = getRcText(t);
  colour = e.m_Color;
  lineWeight = static_cast<AcDb::LineWeight>(e.m_LineWeight);
  if (AdjSize == 0) factor = 1.0;
  AcDbObjectId id;
  // A style not yet in a database has none of its own, so the working drawing's table is searched
  // instead.
  AcDbDatabase* db = database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase();
  AcDbTextStyleTable* table = nullptr;
  Acad::ErrorStatus es = db != nullptr ? db->getTextStyleTable(table, AcDb::kForRead) : Acad::eNoDatabase;
  VLT_ASSERT_STATUS(es);
  if (es == Acad::eOk && table != nullptr) {
    // Erased text styles do not count. A name that is not found leaves a null id, while colour,
    // line weight and height are still delivered, so the caller has to test the id.
    if (table->getAt(e.m_TextStyle.GetString(), id, false) != Acad::eOk) id = AcDbObjectId::kNull;
    VLT_ASSERT_STATUS(table->close());
  }
  height = textSize(draw, factor, e.m_Height) / VLT_CBMGrid::getVPCorrect();
  return id;
}

// Puts the entry's attributes on the draw and returns the line's width in drawing units.
double VLT_CRcStyle::set_RcLine(AcGiCommonDraw* draw, const AcDbEntity* entity, VLT_CRcEnums::LineName l) const {
  const VLT_CStyleLine& e = getRcLine(l);
  const AcDbObjectId linetype = vltGetLinetypeId(entity, e.m_Linetype);
  e.putOnTraits(draw, linetype);
  // The marker value goes back unscaled, since multiplying it would keep the caller from
  // recognising it.
  if (isNoWidth(e.m_Size)) return e.m_Size;
  AcDbDatabase* db = database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase();
  // Example: a size of 0.5 at a drawing scale of 100 gives 0.5 * 100 / 50 = 1.0. At a scale of 50
  // the size is returned unchanged.
  return e.m_Size * vlt_getDwgScaleFromSetup(db) / 50.0;
}

CString GetDefaultName() { return L"STANDARD"; }
CString GetDefaultRcName() { return GetDefaultName(); }
CString GetOldDefaultName() { return L"RC_STANDARD"; }

namespace {

// Opens the style `name` of db's style dictionary; null when there is none.
AcDbObject* openStyle(const CString& name, AcDbDatabase* db, AcDb::OpenMode mode) {
  if (VLT_CBarMark2ARX* app = VLT_CBarMark::getProtExt()) app->prepareRcStyle();
  VLT_ASSERT(db != nullptr).warning("a style is looked up in a drawing");
  if (db == nullptr) return nullptr;
  AcDbDictionary* nod = nullptr;
  // The same mode opens the root dictionary, the style dictionary and the style, so a lookup for
  // writing needs write access to all three.
  Acad::ErrorStatus es = db->getNamedObjectsDictionary(nod, mode);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk || nod == nullptr) return nullptr;
  AcDbObject* entry = nullptr;
  es = nod->getAt(vlt::rebar::kStyleDictionary, entry, mode);
  AcDbDictionary* styles = es == Acad::eOk ? AcDbDictionary::cast(entry) : nullptr;
  if (styles == nullptr) {
    // The entry may have opened and yet be no dictionary. It then has to be closed here, as nobody
    // else holds the pointer.
    if (entry != nullptr) {
      VLT_ASSERT_STATUS(entry->close());
    }
    acutPrintf(L"\nUnable to access rcStyle dictionary");
    VLT_ASSERT_STATUS(nod->close());
    return nullptr;
  }
  // Each parent is closed once its child has been fetched, so on success only the style itself is
  // still open, and closing it is up to the caller.
  VLT_ASSERT_STATUS(nod->close());
  AcDbObject* style = nullptr;
  es = styles->getAt(name.GetString(), style, mode);
  VLT_ASSERT_STATUS(styles->close());
  if (es != Acad::eOk || style == nullptr) return nullptr;
  // An entry of another class is closed and treated as if there were no style of that name.
  if (VLT_CRcStyle::cast(style) == nullptr) {
    VLT_ASSERT_STATUS(style->close());
    return nullptr;
  }
  return style;
}

}  // namespace

const VLT_CRcStyle* get_RcStyleObj(const CString& name, AcDbDatabase* db) {
  AcDbObject* style = openStyle(name, db, AcDb::kForRead);
  if (style == nullptr) return nullptr;
  // The style is closed again before its pointer is returned, so callers get an object that is not
  // open for reading.
  VLT_ASSERT_STATUS(style->close());
  return VLT_CRcStyle::cast(style);
}

VLT_CRcStyle* get_RcStyleObjNc(const CString& name, AcDbDatabase* db) {
  // The lock is declared first so that it spans both the opening for write and the closing, and it
  // ends when this function returns.
  VLT_CSimpleDocLockDBX lock(db);
  AcDbObject* style = openStyle(name, db, AcDb::kForWrite);
  if (style == nullptr) return nullptr;
  VLT_ASSERT_STATUS(style->close());
  return VLT_CRcStyle::cast(style);
}

AcDbObjectId get_RcStyleId(const CString& name, AcDbDatabase* db) {
  AcDbObject* style = openStyle(name, db, AcDb::kForRead);
  if (style == nullptr) return AcDbObjectId::kNull;
  // Taken while the style is open; unlike an open pointer, an id stays usable after the close.
  const AcDbObjectId id = style->objectId();
  VLT_ASSERT_STATUS(style->close());
  return id;
}
