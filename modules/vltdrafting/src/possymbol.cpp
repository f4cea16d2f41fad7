// The positioning symbol's construction, values, style copy, erase notice,
// listing and dump, and the scale helpers of the symbols.
#include "acad/commandline.h"
#include "common.h"
#include "db/dbviewport.h"
#include "db/dbunits.h"
#include "module.h"
#include "vltbase/ostream.h"
#include "vltbase/setupaccess.h"
#include "vltdrafting/posarea.h"
#include "vltdrafting/posline.h"
#include "vltdrafting/possingle.h"
#include "vltdrafting/possymbol.h"
#include "vltmodulekit/guard.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CPosSymbol, AcDbEntity, 31, 7, 0, L"VLT_POSSYMBOL", L"VELTCAD_DBX")

VLT_CPosSymbol2ARX* VLT_CPosSymbol::ms_pProtExt = nullptr;

VLT_CPosSymbol::VLT_CPosSymbol(bool twoTextLines) : m_bTwoTextLines(twoTextLines) {
  if (ms_pProtExt != nullptr) m_mmScale = getmmScale(vlt::drafting::workingDatabase(), ms_pProtExt->getViewportId());
}

VLT_CPosSymbol::~VLT_CPosSymbol() { delete symbEnt; }

const AcDbEntity* VLT_CPosSymbol::get_symbEnt() const {
  assertReadEnabled();
  return symbEnt;
}

#define VLT_POS_GETTER(TYPE, NAME)                \
  const TYPE& VLT_CPosSymbol::get_##NAME() const { \
    assertReadEnabled();                          \
    return m_##NAME;                              \
  }
VLT_POS_GETTER(AcGeVector3d, vecLabel)
VLT_POS_GETTER(AcGeVector3d, vecSubLabel)
VLT_POS_GETTER(AcGeVector3d, vecTxtTop)
VLT_POS_GETTER(AcGeVector3d, vecTxtDown)
VLT_POS_GETTER(AcGeVector3d, Normal)
VLT_POS_GETTER(AcGeVector3d, Xdir)
VLT_POS_GETTER(AcGePoint3d, Position)
VLT_POS_GETTER(CString, strSubLabel)
VLT_POS_GETTER(CString, strTxtTop)
VLT_POS_GETTER(CString, strTxtDown)
VLT_POS_GETTER(CString, strLabel)
#undef VLT_POS_GETTER

#define VLT_POS_SETTER(TYPE, NAME)                      \
  void VLT_CPosSymbol::put_##NAME(const TYPE& value) { \
    assertWriteEnabled();                              \
    m_##NAME = value;                                  \
  }
VLT_POS_SETTER(AcGePoint3d, Position)
VLT_POS_SETTER(AcGeVector3d, Normal)
VLT_POS_SETTER(AcGeVector3d, vecLabel)
VLT_POS_SETTER(AcGeVector3d, vecSubLabel)
VLT_POS_SETTER(AcGeVector3d, vecTxtTop)
VLT_POS_SETTER(AcGeVector3d, vecTxtDown)
#undef VLT_POS_SETTER

void VLT_CPosSymbol::put_Xdir(const AcGeVector3d& direction) {
  assertWriteEnabled();
  // A zero direction (a line of no length) keeps the one there is.
  if (direction.isZeroLength()) return;
  m_Xdir = direction.normal();
}

void VLT_CPosSymbol::openSelfForWrite() {
  if (objectId().isNull()) return;
  // Through the symbol's own drawing.
  vlt::drafting::Scope scope(database());
  Acad::ErrorStatus es = Acad::eOk;
  scope.open<AcDbObject>(objectId(), AcDb::kForWrite, false, true, &es);
  if (es != Acad::eOk && es != Acad::eWasOpenForWrite) VLT_DRAFTING_CHECK(es);
  assertWriteEnabled();
}

void VLT_CPosSymbol::put_strLabel(const CString& text) {
  openSelfForWrite();
  m_strLabel = text;
}
void VLT_CPosSymbol::put_strSubLabel(const CString& text) {
  openSelfForWrite();
  m_strSubLabel = text;
}
void VLT_CPosSymbol::put_strTxtTop(const CString& text) {
  openSelfForWrite();
  m_strTxtTop = text;
}
void VLT_CPosSymbol::put_strTxtDown(const CString& text) {
  openSelfForWrite();
  m_strTxtDown = text;
}
void VLT_CPosSymbol::put_TextAlignment(AcDb::TextHorzMode alignment) {
  openSelfForWrite();
  m_TextAlignment = alignment;
}

void VLT_CPosSymbol::put_PosDictId(const AcDbObjectId& style) {
  assertWriteEnabled();
  m_PosDictId = style;
  initFromStyle(m_PosDictId);
  styleChanged();
}

void VLT_CPosSymbol::initFromStyle(const AcDbObjectId& styleId) {
  if (styleId.isNull()) return;
  assertWriteEnabled();
  AcDbDatabase* db = styleId.database() != nullptr ? styleId.database() : vlt::drafting::drawingOf(*this);
  vlt::drafting::Scope scope(db);
  const auto* style = scope.open<VLTCPositioningStyle>(styleId, AcDb::kForRead, false, true);
  if (style == nullptr) return;
  m_ThLabel = style->get_ThLabel();
  m_ColIndexLabel = style->get_ColIndexLabel();
  m_ThSubLabel = style->get_ThSubLabel();
  m_ColIndexSubLabel = style->get_ColIndexSubLabel();
  m_Shape = style->get_Shape();
  m_ThTextLine = style->get_ThTextLine();
  m_ColTextLine = style->get_ColTextLine();
  m_LabelTextStyleId = style->get_LabelTextStyleId();
  m_SubLabelTextStyleId = style->get_SubLabelTextStyleId();
  m_TextLineTextStyleId = style->get_TextLineTextStyleId();
  m_ColSymbol = style->get_ColSymbol();
  m_SymbolLinetype = style->get_SymbolLinetype();
  m_SymbolLineweight = style->get_SymbolLineweight();
  m_TextLenToRound = style->get_TextLenToEllipse();
  m_FillBackground = style->get_FillBackground();
  m_ShowText = style->get_ShowText();
  m_bStyleApplied = 1;
}

// A member function always runs on an object: there is no null to test.
void VLT_CPosSymbol::check() const { VLT_ASSERT(m_Normal.isPerpendicularTo(m_Xdir)); }

Acad::ErrorStatus VLT_CPosSymbol::getGripStretchPoints(AcGePoint3dArray& points, int stretchFlag) const {
  return ms_pProtExt != nullptr ? ms_pProtExt->getGripStretchPoints(this, points, stretchFlag) : Acad::eOk;
}

Acad::ErrorStatus VLT_CPosSymbol::subErase(Adesk::Boolean erasing) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = AcDbEntity::subErase(erasing);
  if (es == Acad::eOk && ms_pProtExt != nullptr && !VLT_DOZTransactionManager::getUndoRedoActive()) {
    ms_pProtExt->onErase(true);
  }
  return es;
}

void VLT_CPosSymbol::subList() const {
  vlt::kit::shieldedVoid([&] {
    assertReadEnabled();
    AcDbEntity::subList();
    CString styleName;
    {
      vlt::drafting::Scope scope(vlt::drafting::drawingOf(*this));
      if (const auto* style = scope.open<VLTCPositioningStyle>(m_PosDictId, AcDb::kForRead)) styleName = style->getStyleName();
    }
    using vlt::drafting::moduleText;
    acutPrintf(L"\n");
    acutPrintf(L"%s    : %s\n", moduleText(vlt::drafting::kTextPosStyle).GetString(), styleName.GetString());
    acutPrintf(L"%s    : %s\n", moduleText(vlt::drafting::kTextPosLabel).GetString(), m_strLabel.GetString());
    acutPrintf(L"%s    : %s\n", moduleText(vlt::drafting::kTextPosLine1).GetString(), m_strTxtTop.GetString());
    acutPrintf(L"%s    : %s\n", moduleText(vlt::drafting::kTextPosLine2).GetString(), m_strTxtDown.GetString());
    auto point = [](UINT text, const AcGePoint3d& p) {
      acutPrintf(L"%s    : X = %f, Y = %f, Z = %f\n", moduleText(text).GetString(), p.x, p.y, p.z);
    };
    if (VLT_CPosSingle::cast(this) != nullptr) {
      point(vlt::drafting::kTextPosInsert, m_Position);
      return;
    }
    AcGePoint3d start(0.0, 0.0, 0.0);
    AcGePoint3d end(0.0, 0.0, 0.0);
    if (const auto* line = VLT_CPosLine::cast(this)) {
      start = line->get_StartPoint();
      end = line->get_EndPoint();
    } else if (const auto* area = VLT_CPosArea::cast(this)) {
      start = area->get_StartPoint();
      end = area->get_EndPoint();
    }
    point(vlt::drafting::kTextPosStart, start);
    point(vlt::drafting::kTextPosEnd, end);
  });
}

VLT_COStream& operator<<(VLT_COStream& stream, const VLT_CPosSymbol& s) {
  stream << L"\n" << L"Label" << L":        " << s.m_strLabel << L"\n";
  stream << L"XDir" << L":         " << s.m_Xdir << L"\n";
  stream << L"TxtAlignment" << L": " << static_cast<int>(s.m_TextAlignment) << L"\n";
  stream << L"Normal" << L":       " << s.m_Normal << L"\n";
  stream << L"vecLabel" << L": " << s.m_vecLabel << L"\n";
  stream << L"Position" << L":     " << s.m_Position << L"\n";
  stream << L"--------------------------------------------------";
  return stream;
}

double getmmScale(AcDbDatabase* db, const AcDbObjectId& viewportId) {
  if (db == nullptr) db = vlt::drafting::workingDatabase();
  if (db == nullptr) return 1.0;
  double dwgScale = vlt_getDwgScaleFromSetup(db);
  bool paper = false;
  if (!viewportId.isNull()) {
    vlt::drafting::Scope scope(viewportId.database());
    if (const auto* viewport = scope.open<AcDbViewport>(viewportId, AcDb::kForRead, false, true)) {
      if (viewport->number() == 1) {
        paper = true;
      } else {
        const double custom = viewport->customScale();
        if (!vlt::drafting::nearlyEqual(custom, 1.0) && custom > vlt::drafting::kTol) {
          dwgScale = 1000.0 / (vlt_scaleFacFromMeter(1.0, db) * custom);
        }
      }
      AcGePoint3d origin;
      AcGeVector3d x;
      AcGeVector3d y;
      VLT_DRAFTING_CHECK(viewport->getUcs(origin, x, y));
    }
  }
  return paper ? 1.0 : vlt_getScaleFacFromSetup(db) / 1000.0 * dwgScale;
}

void getMatSetup(const AcDbObjectId& viewportId, const AcGeVector3d& normal, AcGeMatrix3d& matrix, AcDbDatabase* db) {
  if (db == nullptr) db = viewportId.isNull() ? vlt::drafting::workingDatabase() : viewportId.database();
  if (db == nullptr) return;
  if (!viewportId.isNull()) {
    vlt::drafting::Scope scope(viewportId.database());
    if (const auto* viewport = scope.open<AcDbViewport>(viewportId, AcDb::kForRead, false, true)) {
      AcGePoint3d origin;
      AcGeVector3d x;
      AcGeVector3d y;
      VLT_DRAFTING_CHECK(viewport->getUcs(origin, x, y));
      matrix.setCoordSystem(origin, x, y, x.crossProduct(y));
    }
    if (!db->tilemode()) return;
  }
  const AcGeVector3d z = vlt_getSetupZDirFromSetup(db);
  using vlt::drafting::nearlyEqual;
  if (nearlyEqual(normal.x, z.x) && nearlyEqual(normal.y, z.y) && nearlyEqual(normal.z, z.z)) {
    const double a = vlt_getSetupAngFromSetup(db);
    const AcGeVector3d x = AcGeVector3d(std::cos(a), std::sin(a), 0.0).normal();
    matrix.setCoordSystem(db->ucsorg(), x, z.crossProduct(x), z);
  } else if (!acdbUcsMatrix(matrix, db)) {
    matrix.setToIdentity();
  }
}
