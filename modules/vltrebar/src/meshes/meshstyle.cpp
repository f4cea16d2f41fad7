// The mesh style: its defaults, accessors, copying and the entries it puts
// on draw contexts.
#include "vltrebar/meshstyle.h"

#include "acad/resbuf.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "db/dbgitextstyle.h"
#include "gi/gidraw.h"
#include "gi/gitraits.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/gl.h"
#include "vltbase/setupaccess.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/viewportscale.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmview.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshfield2arx.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/posmanager.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/resources.h"
#include "vltrebar/stylekeys.h"
#include "vltbase/databaseof.h"

#include <cfloat>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

// A size of -FLT_MAX marks an entry without a size. It is compared with a tolerance, and
// set_MeshLine returns the same value for a line index out of range, so callers can treat both
// cases alike.
bool notSet(double size) { return EQUAL(size, -FLT_MAX, GL_EPS); }

CString resString(int id, const wchar_t* fallback) {
  CString text;
  vlt_loadResString(text, id, fallback);
  return text;
}

// The 8-bit form of a text, cut to 15 characters and a terminating zero.
void toLegacyText(const CString& text, char (&out)[16]) {
  // Clearing the whole buffer first supplies the terminating zero: the loop stops at 15
  // characters, so out[15] is never written. Characters from 256 up have no 8-bit form here and
  // become a question mark.
  std::memset(out, 0, sizeof(out));
  const std::wstring wide(text.GetString());
  for (std::size_t i = 0; i < wide.size() && i < sizeof(out) - 1; ++i)
    out[i] = wide[i] < 256 ? static_cast<char>(wide[i]) : '?';
}

bool lineInRange(int i) { return i >= 0 && i < VLT_CMSEnums::kLineCount; }
bool textInRange(int i) { return i >= 0 && i < VLT_CMSEnums::kTextCount; }

}  // namespace

// Starts with five custom arrangements and five location distances, two arrays that share one
// index. With the fallback text the dimension label becomes "L/B=", the equals sign being added
// after loading.
VLT_CMeshStyle::VLT_CMeshStyle(StyleType type)
    : m_pGiTextStyle(std::make_unique<AcGiTextStyle>()),
      m_CustomArrangements(5),
      m_CALocationDists(5, 0.0),
      m_Overlap(resString(13434, L"\u00dcbergreifung")),
      m_Distance(resString(297, L"Abstand")),
      m_Along(resString(135, L"L\u00e4ngs")),
      m_Across(resString(134, L"Quer")),
      m_Text4Dim(resString(10112, L"L/B") + L"="),
      m_StirrupBend(resString(20141, L"Matte um Tragrichtung biegen")),
      m_BM4SoCText(resString(23497, L"BT:")) {
  toLegacyText(m_Text4Dim, m_LegacyDim.value().m_Text4DimA);
  // Comes last, so that the extension finds each member initialised and can override the defaults
  // for the style type. Without an extension the defaults stand.
  if (VLT_CMeshField2ARX* app = VLT_CAcMeshField::getProtExt()) app->initMeshStyle(this, type);
}

// Only the style's own data goes: the fields that draw in the style find it
// through its id, which no longer opens.
VLT_CMeshStyle::~VLT_CMeshStyle() = default;

// The extension's answer goes before the stored layer. After setLayer this can therefore still
// return another name, as setLayer changes m_Layer alone.
CString VLT_CMeshStyle::getLayer() const {
  if (VLT_CMeshField2ARX* app = VLT_CAcMeshField::getProtExt()) {
    CString layer;
    if (app->getMeshStyleLayer(this, layer)) return layer;
  }
  return m_Layer;
}

void VLT_CMeshStyle::setLayer(const CString& layer) {
  assertWriteEnabled();
  m_Layer = layer;
}

void VLT_CMeshStyle::setTiltAngle(double angle) {
  assertWriteEnabled();
  m_TiltAngle = angle;
}

// Returns a reference, so an index out of range needs an object that outlives the call: the static
// default entry. The reference points into the style itself, so a caller who wants to change an
// entry copies it and passes the copy to setMSLine.
const VLT_CStyleLine& VLT_CMeshStyle::getMSLine(int line) const {
  assertReadEnabled();
  static const VLT_CStyleLine kDefault;
  VLT_ASSERT(lineInRange(line))(line).warning("no line entry of that index");
  return lineInRange(line) ? m_MSLines[line] : kDefault;
}

void VLT_CMeshStyle::setMSLine(int line, const VLT_CStyleLine& entry) {
  VLT_ASSERT(lineInRange(line))(line).warning("no line entry of that index");
  // A bad index leaves before assertWriteEnabled, which would otherwise mark the style as modified
  // and record it for undo although nothing changes.
  if (!lineInRange(line)) return;
  assertWriteEnabled();
  m_MSLines[line] = entry;
}

// Follows the same pattern as getMSLine: an index out of range raises a warning and yields the
// static default entry, so callers need no null test.
const VLT_CStyleText& VLT_CMeshStyle::getMSText(int text) const {
  assertReadEnabled();
  static const VLT_CStyleText kDefault;
  VLT_ASSERT(textInRange(text))(text).warning("no text entry of that index");
  return textInRange(text) ? m_MSTexts[text] : kDefault;
}

void VLT_CMeshStyle::setMSText(int text, const VLT_CStyleText& entry) {
  VLT_ASSERT(textInRange(text))(text).warning("no text entry of that index");
  if (!textInRange(text)) return;
  assertWriteEnabled();
  m_MSTexts[text] = entry;
}

VLT_CMSEnums::FrameForm VLT_CMeshStyle::getFrameForm() const {
  assertReadEnabled();
  return m_FrameForm;
}

void VLT_CMeshStyle::setFrameForm(VLT_CMSEnums::FrameForm form) {
  assertWriteEnabled();
  m_FrameForm = form;
}

void VLT_CMeshStyle::setAdjSize(int value) {
  assertWriteEnabled();
  m_AdjSize = value;
}

void VLT_CMeshStyle::setMultiAtNum(int value) {
  assertWriteEnabled();
  m_MultiAtNum = value;
}

void VLT_CMeshStyle::setWipeOut4Text(int value) {
  assertWriteEnabled();
  m_WipeOut4Text = value;
}

int VLT_CMeshStyle::getAxis() const {
  assertReadEnabled();
  return m_Axis;
}

void VLT_CMeshStyle::setAxis(int value) {
  assertWriteEnabled();
  m_Axis = value;
}

int VLT_CMeshStyle::getIsActual() const {
  assertReadEnabled();
  return m_IsActual;
}

void VLT_CMeshStyle::setIsActual(int value) {
  assertWriteEnabled();
  m_IsActual = value;
}

void VLT_CMeshStyle::setIntersec(VLT_CMSEnums::Intersec value) {
  assertWriteEnabled();
  m_Intersec = value;
}

namespace {
// Guards both m_CustomArrangements and m_CALocationDists, although it asks for the number of
// arrangements alone. The distances must therefore never be fewer than the arrangements.
bool arrangementInRange(const VLT_CMeshStyle& style, int index) {
  const bool inRange = index >= 0 && index < style.numCustomArrangements();
  VLT_ASSERT(inRange)(index).warning("no custom arrangement of that index");
  return inRange;
}
// The limit of 5 belongs to the vectors inside one arrangement and is independent of the number of
// arrangements, which also starts at five.
bool vectorInRange(int vector) {
  const bool inRange = vector >= 0 && vector < 5;
  VLT_ASSERT(inRange)(vector).warning("no arrangement vector of that index");
  return inRange;
}
}  // namespace

// An index out of range answers 0, which a caller cannot tell from an arrangement that is not
// customised.
int VLT_CMeshStyle::isCustomArranged(int index) const {
  return arrangementInRange(*this, index) ? m_CustomArrangements[static_cast<std::size_t>(index)].m_IsCustomArranged : 0;
}

void VLT_CMeshStyle::setCustomArranged(int index, int value) {
  if (arrangementInRange(*this, index)) m_CustomArrangements[static_cast<std::size_t>(index)].m_IsCustomArranged = value;
}

// Both indexes are checked before the access, and a bad one yields the zero vector. A caller that
// normalises or measures along the result has to expect a vector without direction.
AcGeVector3d VLT_CMeshStyle::getCAVector(int index, int vector) const {
  if (!arrangementInRange(*this, index) || !vectorInRange(vector)) return AcGeVector3d(0, 0, 0);
  return m_CustomArrangements[static_cast<std::size_t>(index)].m_Vectors[vector];
}

void VLT_CMeshStyle::setCAVector(int index, int vector, const AcGeVector3d& value) {
  if (arrangementInRange(*this, index) && vectorInRange(vector))
    m_CustomArrangements[static_cast<std::size_t>(index)].m_Vectors[vector] = value;
}

double VLT_CMeshStyle::getCALocationDist(int index) const {
  return arrangementInRange(*this, index) ? m_CALocationDists[static_cast<std::size_t>(index)] : 0.0;
}

void VLT_CMeshStyle::setCALocationDist(int index, double value) {
  if (arrangementInRange(*this, index)) m_CALocationDists[static_cast<std::size_t>(index)] = value;
}

void VLT_CMeshStyle::setCappedSupernatant(double value) {
  assertWriteEnabled();
  m_CappedSupernatant = value;
}

void VLT_CMeshStyle::setCappedGap(double value) {
  assertWriteEnabled();
  m_CappedGap = value;
}

void VLT_CMeshStyle::setUnit(VLT_CNBEnums::Units unit) {
  assertWriteEnabled();
  m_Unit = unit;
}

// Generates the text setters, which differ just in name and member. The write check has to stand
// before the assignment, because it saves the old state for undo.
#define VLT_MESHSTYLE_TEXT_SETTER(NAME, MEMBER)     \
  void VLT_CMeshStyle::NAME(const CString& text) { \
    assertWriteEnabled();                          \
    MEMBER = text;                                 \
  }
VLT_MESHSTYLE_TEXT_SETTER(setBendingDiamText, m_BendingDiamText)
VLT_MESHSTYLE_TEXT_SETTER(setOverlap, m_Overlap)
VLT_MESHSTYLE_TEXT_SETTER(setDistance, m_Distance)
VLT_MESHSTYLE_TEXT_SETTER(setAlong, m_Along)
VLT_MESHSTYLE_TEXT_SETTER(setAcross, m_Across)
VLT_MESHSTYLE_TEXT_SETTER(setText4Dim, m_Text4Dim)
VLT_MESHSTYLE_TEXT_SETTER(setStirrupB, m_StirrupB)
VLT_MESHSTYLE_TEXT_SETTER(setStirrupBT, m_StirrupBT)
VLT_MESHSTYLE_TEXT_SETTER(setStirrupBend, m_StirrupBend)
#undef VLT_MESHSTYLE_TEXT_SETTER

void VLT_CMeshStyle::setLapPresicion(int precision) {
  assertWriteEnabled();
  m_LegacyDim.value().m_LapPrecision = precision;
}

// Copies the style member by member. A member not named here, such as m_IsActual, keeps the
// target's value, so a new member that should travel with the style needs a line of its own.
void VLT_CMeshStyle::setData(const VLT_CMeshStyle* source) {
  // Owns the temporary standard style used for a null source. It is declared outside the if block
  // because source points to it until the last member is copied.
  std::unique_ptr<VLT_CMeshStyle> standard;
  if (source == nullptr) {
    standard = std::make_unique<VLT_CMeshStyle>(kStandard);
    source = standard.get();
  }
  source->assertReadEnabled();
  assertWriteEnabled();
  // Read through getLayer and not from the member, so a layer supplied by the extension becomes
  // the stored layer of the target.
  m_Layer = source->getLayer();
  for (int i = 0; i < VLT_CMSEnums::kLineCount; ++i) m_MSLines[i] = source->m_MSLines[i];
  for (int i = 0; i < VLT_CMSEnums::kTextCount; ++i) m_MSTexts[i] = source->m_MSTexts[i];
  m_FrameForm = source->m_FrameForm;
  m_Axis = source->m_Axis;
  m_TiltAngle = source->m_TiltAngle;
  m_AdjSize = source->m_AdjSize;
  m_Intersec = source->m_Intersec;
  m_CustomArrangements = source->m_CustomArrangements;
  m_CALocationDists = source->m_CALocationDists;
  m_CappedSupernatant = source->m_CappedSupernatant;
  m_CappedGap = source->m_CappedGap;
  m_Unit = source->m_Unit;
  m_BendingDiamText = source->m_BendingDiamText;
  m_Overlap = source->m_Overlap;
  m_Distance = source->m_Distance;
  m_Along = source->m_Along;
  m_Across = source->m_Across;
  m_Text4Dim = source->m_Text4Dim;
  m_StirrupB = source->m_StirrupB;
  m_StirrupBT = source->m_StirrupBT;
  m_StirrupBend = source->m_StirrupBend;
  m_LegacyDim.value().m_LapPrecision = source->m_LegacyDim.value().m_LapPrecision;
}

namespace {

// A mesh field of a drawing without a layer takes the style's layer: opened
// for write through a transaction, never while UNDO or REDO runs or while
// the drawing allows no transactions.
void giveFieldTheLayer(const VLT_CMeshStyle& style, const AcDbEntity* entity) {
  // The cast gives null for a null entity or one that is no mesh field, and both end here. A field
  // without an object id is not in a database yet and could not be opened by id below.
  const VLT_CAcMeshField* field = VLT_CAcMeshField::cast(entity);
  if (field == nullptr || field->objectId().isNull()) return;
  // layer() returns a string the caller has to free. The test for emptiness must come before
  // acutDelBuffer, after which the text is gone.
  ACHAR* current = field->layer();
  const bool empty = current == nullptr || current[0] == L'\0';
  acutDelBuffer(current);
  if (!empty) return;
  AcDbDatabase* db = style.database() != nullptr ? style.database() : field->database();
  if (db == nullptr || VLT_DOZTransactionManager::getUndoRedoActive() ||
      !VLT_DOZTransactionManager::getTransactionsAllowed(db))
    return;
  try {
    VLT_DOZTransactionManager manager(db);
    AcDbObject* object = nullptr;
    const Acad::ErrorStatus es = manager.getObject(object, field->objectId(), AcDb::kForWrite, true, true);
    VLT_ASSERT_STATUS(es);
    if (es != Acad::eOk || object == nullptr) return;
    VLT_ASSERT_STATUS(AcDbEntity::cast(object)->setLayer(style.getLayer().GetString(), true));
  } catch (const std::runtime_error&) {
    // No transaction to be had: the field keeps its layer.
  }
}

}  // namespace

// Sets colour, linetype and weight on the context and returns the size of the line entry. Without
// a context the traits are skipped and just the size is worked out. Drawing a field can also write
// to the database, as a field without a layer receives the style's.
double VLT_CMeshStyle::set_MeshLine(AcGiCommonDraw* draw, const AcDbEntity* entity, int line, int scale) const {
  VLT_ASSERT(lineInRange(line))(line).warning("no line entry of that index");
  if (!lineInRange(line)) return -FLT_MAX;
  giveFieldTheLayer(*this, entity);
  const VLT_CStyleLine& e = m_MSLines[line];
  const AcDbObjectId linetype = vltGetLinetypeId(entity, e.m_Linetype);
  if (draw != nullptr) {
    AcGiSubEntityTraits& traits = draw->subEntityTraits();
    traits.setColor(static_cast<Adesk::UInt16>(e.m_Color));
    traits.setLineType(linetype);
    traits.setLineTypeScale(1.0);
    traits.setLineWeight(static_cast<AcDb::LineWeight>(e.m_LineWeight));
  }
  double r = e.m_Size;
  // A size not asked in drawing units, or not set, is answered as it is.
  if (scale == 0 || notSet(r)) return r;
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  const double drawingScale = vlt_getDwgScaleFromSetup(working);
  const auto* viewportDraw = dynamic_cast<const AcGiViewportDraw*>(draw);
  // Applies in a layout viewport, where tilemode is off. With a drawing scale of 100 and a
  // viewport scale of 20 the divisor is 2, so a size of 3 becomes 1.5. A divisor of 0 leaves the
  // size unchanged.
  if (viewportDraw != nullptr && working != nullptr && !working->tilemode()) {
    const double divisor = drawingScale * vltGetViewportScale(draw) / 1000.0;
    if (divisor != 0.0) r /= divisor;
  }
  // The viewport drawn into, else the editor application's current one.
  AcDbObjectId viewport = viewportDraw != nullptr ? viewportDraw->viewportObjectId() : AcDbObjectId::kNull;
  if (viewport.isNull()) viewport = vltGetCurViewportObjectIdDBX();
  if (viewport.isNull() || notSet(r)) return r;
  // The factor is 1 at a drawing scale of 50 and 2 at 100. After the division above, the drawing
  // scale cancels out: the 1.5 from that example becomes 3 again, and the viewport scale alone
  // decides.
  return r * drawingScale / 50.0;
}

// Returns the style's one working text style, which the next call overwrites. A caller has to use
// it, or copy it, before asking for another entry. An index out of range returns it as the last
// call left it, without touching the context.
const AcGiTextStyle& VLT_CMeshStyle::set_Textstyle(AcGiCommonDraw* draw, int text, double factor) const {
  VLT_ASSERT(textInRange(text))(text).warning("no text entry of that index");
  static const VLT_CStyleText kDefault;
  const VLT_CStyleText& e = textInRange(text) ? m_MSTexts[text] : kDefault;
  if (!textInRange(text)) return *m_pGiTextStyle;
  if (draw != nullptr) {
    draw->subEntityTraits().setColor(static_cast<Adesk::UInt16>(e.m_Color));
    draw->subEntityTraits().setLineWeight(static_cast<AcDb::LineWeight>(e.m_LineWeight));
  }
  // A style that does not adjust sizes ignores the caller's factor.
  if (m_AdjSize == 0) factor = 1.0;
  try {
    fromAcDbTextStyle(*m_pGiTextStyle, e.m_TextStyle.GetString(), vlt::base::databaseOf(this));
    m_pGiTextStyle->loadStyleRec(nullptr);
  } catch (...) {
    // A text style that cannot be loaded leaves the working style as it is.
  }
  // Set after loading, because fromAcDbTextStyle takes over the size stored in the text style
  // record. It also runs when loading failed, so the height follows the entry in either case.
  m_pGiTextStyle->setTextSize(vltGetTextSize(draw, factor, e.m_Height));
  return *m_pGiTextStyle;
}

namespace {

// The views of a bar mark drawn in `style`, until `stop` says enough.
template <class Stop>
void viewsInStyle(const VLT_CBarMark& mark, const VLT_CMeshStyle& style, Stop&& stop) {
  // The comparison is by address, so a view counts when it refers to this very style object;
  // another style with equal content does not. Null views are passed over, and a true result from
  // stop ends the walk.
  for (int i = 0; i < mark.getNrOfViews(); ++i) {
    const VLT_CRcBMView* view = mark.getViewNr(i);
    if (view != nullptr && view->getMeshStyle() == &style && stop(view)) return;
  }
}

}  // namespace

// Works in two ways. With a null set it returns 1 at the first user found; with a set it walks
// through the positions to the end and collects the users. A style outside a database, or a
// database without a position manager, gives 0.
int VLT_CMeshStyle::isUsed(std::set<const AcDbEntity*>* users) const {
  if (database() == nullptr) return 0;
  VLT_CPM<VLT_CMeshBarBase>* manager = vlt_findPM(database());
  if (manager == nullptr) return 0;
  try {
    // The views opened on the way stay open until the walk ends.
    VLT_DOZTransactionManager transaction(database());
    for (const auto& [label, members] : manager->positions()) {
      for (const VLT_CMeshBarBase* member : members) {
        if (const auto* placed = dynamic_cast<const VLT_CMeshPlaced*>(member)) {
          const VLT_CAcMeshField* field = placed->getMeshField();
          if (field == nullptr || field->getMS() != this) continue;
          if (users == nullptr) return 1;
          // The field is entered and not the sheet, and the set drops duplicates: ten sheets of
          // one field leave one entry.
          users->insert(field);
        } else if (const auto* mark = dynamic_cast<const VLT_CBarMark*>(member)) {
          bool found = false;
          viewsInStyle(*mark, *this, [&](const VLT_CRcBMView* view) {
            found = true;
            if (users != nullptr) users->insert(view);
            // Ends the walk through the views at the first hit when just a yes or no is wanted,
            // but goes on while users are being collected.
            return users == nullptr;
          });
          if (found && users == nullptr) return 1;
        }
      }
    }
  } catch (const std::runtime_error&) {
    // No transaction to be had: the bar-mark views cannot be looked at.
  }
  // Looks at the whole set, so entries it held before the call count too; the answer concerns this
  // style alone if the caller passes an empty set. With a null set, arriving here means that no
  // user was found.
  return users != nullptr && !users->empty() ? 1 : 0;
}

// Finds the name by searching the mesh style dictionary for this object's id, since the name is
// the dictionary key. A style not in a database, without an id or erased has no key and gets the
// default name.
CString VLT_CMeshStyle::getMSObjName() const {
  if (database() == nullptr || objectId().isNull() || isErased()) return GetDefaultName();
  AcDbDatabase* db = database();
  AcDbDictionary* nod = nullptr;
  if (db->getNamedObjectsDictionary(nod, AcDb::kForRead) != Acad::eOk || nod == nullptr) return GetDefaultName();
  AcDbObject* entry = nullptr;
  Acad::ErrorStatus es = nod->getAt(vlt::rebar::kMeshStyleDictionary, entry, AcDb::kForRead);
  // The named objects dictionary is closed before the result is examined, so none of the returns
  // below leaves it open.
  VLT_ASSERT_STATUS(nod->close());
  // An entry open for write does exist, so it must not be treated like an absent one, which would
  // run init_MeshStyle. The default name is returned instead.
  if (es == Acad::eWasOpenForWrite) return GetDefaultName();
  if (es != Acad::eOk) {
    // Runs when the dictionary could not be opened, and the lookup is then repeated once. The
    // named objects dictionary was closed above and has to be opened afresh; a second failure ends
    // with the default name.
    init_MeshStyle(db);
    if (db->getNamedObjectsDictionary(nod, AcDb::kForRead) != Acad::eOk || nod == nullptr) return GetDefaultName();
    es = nod->getAt(vlt::rebar::kMeshStyleDictionary, entry, AcDb::kForRead);
    VLT_ASSERT_STATUS(nod->close());
    if (es != Acad::eOk) return GetDefaultName();
  }
  auto* styles = AcDbDictionary::cast(entry);
  CString name = GetDefaultName();
  std::wstring key;
  // The key replaces the default name just when the entry really is a dictionary and holds this
  // id. The entry is closed after that in both cases.
  if (styles != nullptr && styles->nameAt(objectId(), key) == Acad::eOk) name = key.c_str();
  VLT_ASSERT_STATUS(entry->close());
  return name;
}
