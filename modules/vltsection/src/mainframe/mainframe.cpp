// The main frame: accessors, type texts, the editable rule, the system
// matrix, snaps and extents. It draws nothing and stays where it is when the
// drawing is moved.
#include "vltsection/mainframe.h"

#include "db/dbextents.h"
#include "vltmodulekit/guard.h"
#include "vltsection/erase.h"

#include <array>
#include <utility>

// Answers what the host asks of a frame from a few stored points, a type and a scale. The corners
// and the origin feed the object snaps, the extreme points feed the extents, and the origin
// together with the scale factor or a stored system matrix gives the transformation into the
// drawing. The type is stored as an enum but filed as text, so the record's reading and writing
// run through the two text functions here. The type also decides whether the frame may be edited,
// unless an override is set.
ACRX_DEFINE_MEMBERS_EX(VLT_CKmainFrame, L"VLT_CKmainFrame", L"AcDbEntity", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<VLT_CKmainFrame>, L"VLT_CK_MAIN_FRAME", L"VLT_OE_LOADER_191")

VLT_CK_DEFINE_PROTEXT_SLOT(VLT_CKmainFrame, VLT_CKmainFrame_2ARX);

namespace {

// These texts are what the record holds, so a changed text no longer matches drawings already
// filed with the old one.
constexpr std::array<std::pair<VLTCK_CSEC_TYPE, const wchar_t*>, 4> kTypeTexts{{
    {kVLTCK_standart, L"kVLTCK_standart"},
    {kVLTCK_thin, L"kVLTCK_thin"},
    {kVLTCK_thick, L"kVLTCK_thick"},
    {kVLTCK_interpolated, L"kVLTCK_interpolated"},
}};

}  // namespace

VLT_CKmainFrame::VLT_CKmainFrame() = default;
VLT_CKmainFrame::~VLT_CKmainFrame() = default;

CString VLT_CKmainFrame::getCsecTypeAsCString() const {
  for (const auto& [type, text] : kTypeTexts) {
    if (type == m_csecType) return CString(text);
  }
  // A type without an entry in the table gives an empty text.
  return CString();
}

void VLT_CKmainFrame::setCsecTypeAsCString(const CString& text) {
  // A text that matches no entry leaves the type as it was and reports nothing; upper and lower
  // case count as different.
  for (const auto& [type, name] : kTypeTexts) {
    if (text == name) {
      m_csecType = type;
      return;
    }
  }
}

void VLT_CKmainFrame::getStageNumberSet(std::set<int>& numbers) const {
  if (&numbers != &m_stageNumbers) numbers = m_stageNumbers;
}

void VLT_CKmainFrame::getPointMaMi(AcGePoint3d& ma, AcGePoint3d& mi) const {
  ma = m_pointMa;
  mi = m_pointMi;
}

bool VLT_CKmainFrame::isEditable() const {
  assertReadEnabled();
  if (m_editable) return *m_editable;
  // Without an override, thin and thick frames can be edited, standart and interpolated ones
  // cannot.
  return m_csecType != kVLTCK_standart && m_csecType != kVLTCK_interpolated;
}

void VLT_CKmainFrame::overrideEditable(bool editable) {
  assertWriteEnabled();
  m_editable = editable;
}

void VLT_CKmainFrame::getSystemMatrix(AcGeMatrix3d& matrix, bool invert) const {
  assertReadEnabled();
  if (m_systemMatrix) {
    const AcGeMatrix3d& s = *m_systemMatrix;
    AcGePoint3d origin;
    AcGeVector3d x, y, z;
    s.getCoordSystem(origin, x, y, z);
    // Maps the stored system onto world axes at the frame's origin: if the stored matrix only
    // shifts by (5, 0, 0), the point (5, 0, 0) lands on m_pointOrigin.
    matrix = AcGeMatrix3d::alignCoordSys(origin, s * AcGeVector3d::kXAxis, s * AcGeVector3d::kYAxis,
                                         s * AcGeVector3d::kZAxis, m_pointOrigin, AcGeVector3d::kXAxis,
                                         AcGeVector3d::kYAxis, AcGeVector3d::kZAxis);
  } else {
    const double s = m_currentScaleFactor;
    // Both plane axes are reversed and scaled: with a factor of 2 and the origin at (10, 20, 0),
    // the point (1, 3, 0) becomes (8, 14, 0).
    matrix = AcGeMatrix3d::alignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                                         AcGeVector3d::kZAxis, m_pointOrigin, -s * AcGeVector3d::kXAxis,
                                         -s * AcGeVector3d::kYAxis, s * AcGeVector3d::kZAxis);
  }
  if (invert) matrix.invert();
}

Adesk::Boolean VLT_CKmainFrame::subWorldDraw(AcGiWorldDraw*) { return Adesk::kFalse; }

void VLT_CKmainFrame::subViewportDraw(AcGiViewportDraw* vd) { AcDbEntity::subViewportDraw(vd); }

VLT_CK_DEFINE_ERASE(VLT_CKmainFrame, AcDbEntity, No)

Acad::ErrorStatus VLT_CKmainFrame::subTransformBy(const AcGeMatrix3d&) { return Acad::eOk; }

Acad::ErrorStatus VLT_CKmainFrame::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  extents.set(m_pointMi, m_pointMa);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CKmainFrame::osnapCorners(AcGePoint3dArray& points) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    points.append(m_pointLeftBottom);
    points.append(m_pointRightUpper);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CKmainFrame::osnapOrigin(AcGePoint3dArray& points) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    points.append(m_pointOrigin);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CKmainFrame::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d&,
                                                     const AcGePoint3d&, const AcGeMatrix3d&,
                                                     AcGePoint3dArray& points, AcDbIntArray&) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    assertReadEnabled();
    switch (mode) {
      case AcDb::kOsModeEnd: return osnapCorners(points);
      case AcDb::kOsModeMid:
      case AcDb::kOsModeCen:
      // Near answers the origin too, not the closest point on the frame.
      case AcDb::kOsModeNear: return osnapOrigin(points);
      default: return Acad::eInvalidInput;
    }
  });
}
