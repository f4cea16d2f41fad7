// The placed mesh: copies, comparison, sizes, geometry in its field, the
// invariant check and the listing.
#include "vltrebar/meshplaced.h"

#include "meshes/fieldwrite.h"

#include "db/dbunits.h"
#include "ge/matrix3d.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/drawscaler.h"
#include "vltbase/gl.h"
#include "vltbase/ostream.h"
#include "vltbase/polygeom.h"
#include "vltbase/sscale.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/barmark.h"
#include "vltrebar/debugcheck.h"
#include "vltrebar/mesh.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/posmanager.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/resources.h"
#include "vltrebar/soclist.h"
#include "constants.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Shared by the checks of all sheets, not held per sheet; check() hands it to its CheckScope.
bool g_meshplacedCheckRunning = false;
using vlt::rebar::constants::M_2PI;

// a and b equal within t (relative for two non-zero values).
bool meshplacedNear(double a, double b, double t = GL_EPS) {
  const double d = std::fabs(a - b);
  // The relative part only matters above 100: with t = 0.01, two values near 1000 may differ by
  // 0.1.
  return d <= t || (a != 0.0 && b != 0.0 && d <= std::fabs(a) * t * 0.01);
}

// The field's plane: the arbitrary x axis of its normal, y, the normal.
struct Plane {
  AcGeVector3d x, y, n;
  // n must be of unit length before x and y are derived from it. y = n x x makes the three axes
  // right-handed.
  explicit Plane(const AcGeVector3d& normal) : n(normal.normal()) {
    x = vlt_GetArbitraryXAxis(n).normal();
    y = n.crossProduct(x).normal();
  }
  AcGeVector3d place(const AcGeVector3d& v) const { return x * v.x + y * v.y + n * v.z; }
};

// The field's turn in its plane.
AcGeMatrix3d turnOf(const VLT_CAcMeshField& field, const Plane& plane) {
  // The origin as centre is enough because the matrix is applied to vectors only; the insert point
  // of the field is added afterwards.
  return AcGeMatrix3d::rotation(field.getAngle(), plane.n, AcGePoint3d::kOrigin);
}

// The insert point of a sheet of `row` at `displacement` in the row, in the
// field's `plane` turned by `turn`.
AcGePoint3d insertPointOf(const VLT_CAcMeshField& field, const VLT_CMeshRow& row, const AcGeVector2d& displacement,
                          const Plane& plane, const AcGeMatrix3d& turn) {
  const double s = field.getNmCorrect();
  AcGeVector3d r = row.getDisplacement();
  // The row's displacement is in plane coordinates only for a field that isn't rectangular;
  // otherwise it enters the turn as it stands.
  if (field.getRectangular() == 0) r = plane.place(r);
  r = (r * s).transformBy(turn);
  const bool inY = field.getDisplace2nd() == VLT_CNBEnums::kInY;
  // With kInY the two parts change places: a displacement of (5, 2) goes 2 along the plane's x and
  // 5 along its y.
  AcGeVector3d d = inY ? AcGeVector3d(displacement.y, displacement.x, 0.0)
                       : AcGeVector3d(displacement.x, displacement.y, 0.0);
  d = (plane.place(d) * s).transformBy(turn);
  return field.getPtInsert() + r + d;
}

}  // namespace

// An empty type creates no mesh of its own, and getMesh() then falls back to that of the field.
VLT_CMeshPlaced::VLT_CMeshPlaced(VLT_CMeshRow* row, const CString& type, double realLength, double realWidth)
    : m_RealLength(realLength), m_RealWidth(realWidth), m_pMeshRow(row) {
  if (!type.IsEmpty()) {
    m_pOwnMesh = new VLT_CMesh();
    m_pOwnMesh->setType(type);
  }
}

// The assignment ends up in setOwnMesh(), which deletes the previous m_pOwnMesh, so that member
// has to start as null.
VLT_CMeshPlaced::VLT_CMeshPlaced(const VLT_CMeshPlaced& other) : VLT_CMeshBarBase(other) { *this = other; }

VLT_CMeshPlaced& VLT_CMeshPlaced::operator=(const VLT_CMeshPlaced& other) {
  if (this == &other) return *this;
  m_Displacement = other.m_Displacement;
  m_RealLength = other.m_RealLength;
  m_RealWidth = other.m_RealWidth;
  m_Label = other.m_Label;
  m_Multiplicator = other.m_Multiplicator;
  m_Text = other.m_Text;
  m_DrawBars = other.m_DrawBars;
  m_ShownAngle = other.m_ShownAngle;
  m_ShownLength = other.m_ShownLength;
  m_ShownIndex = other.m_ShownIndex;
  // The own mesh is copied deeply, as each sheet deletes its own. The row pointer below is merely
  // shared: the copy refers to the same row without being inserted into it.
  setOwnMesh(other.m_pOwnMesh);
  m_PlData = other.m_PlData;
  m_TextBlockVecs = other.m_TextBlockVecs;
  m_pMeshRow = other.m_pMeshRow;
  m_GSMarker = other.m_GSMarker;
  // A copy starts as not drawn, whatever the state of its source.
  m_NotDrawnTillNow = 1;
  return *this;
}

// The field is reached through m_pMeshRow, so the row must still be alive here or the pointer
// null.
VLT_CMeshPlaced::~VLT_CMeshPlaced() {
  const VLT_CMeshBarBase* self = this;
  bool held = false;
  if (const AcDbDatabase* db = getMeshField() != nullptr ? getMeshField()->database() : nullptr)
    if (const VLT_CPM<VLT_CMeshBarBase>* manager = vlt_findPM(db)) held = manager->contains(self) != 0;
  vlt_forgetEverywhere(self);
  if (held) setAskForLike(0);
  // Otherwise the field would keep a pointer to a destroyed sheet.
  if (VLT_CAcMeshField* field = getMeshField(); field != nullptr && field->getMesh4Edit() == this)
    field->setMesh4Edit(nullptr);
  delete m_pOwnMesh;
}

VLT_CAcMeshField* VLT_CMeshPlaced::getMeshField() const {
  return m_pMeshRow != nullptr ? m_pMeshRow->getMeshField() : nullptr;
}

void VLT_CMeshPlaced::setOwnMesh(const VLT_CMesh* mesh) {
  // Passing the sheet's own mesh must stop here, or it would be deleted before being copied. For
  // other meshes the caller keeps ownership, and null returns the sheet to the field's mesh.
  if (mesh == m_pOwnMesh) return;
  delete m_pOwnMesh;
  m_pOwnMesh = mesh != nullptr ? new VLT_CMesh(*mesh) : nullptr;
}

const VLT_CMesh* VLT_CMeshPlaced::getMesh() const {
  if (m_pOwnMesh != nullptr) return m_pOwnMesh;
  const VLT_CAcMeshField* field = getMeshField();
  return field != nullptr ? field->getMesh() : nullptr;
}

const CString& VLT_CMeshPlaced::getType() const {
  // The function returns a reference, so the empty type needs storage that outlives the call. A
  // reference into the own mesh ends with the next setOwnMesh() that replaces it.
  static const CString none;
  const VLT_CMesh* mesh = getMesh();
  return mesh != nullptr ? mesh->getType() : none;
}

// Cuts the ending only for stirrups: "X-B" and "X-BT" both give "X". Other sheets keep their type
// even if it ends that way.
CString VLT_CMeshPlaced::getNakedType() const {
  const CString& type = getType();
  if (!isAStirrup()) return type;
  if (type.GetLength() >= 2 && type.Right(2) == L"-B") return type.Left(type.GetLength() - 2);
  if (type.GetLength() >= 3 && type.Right(3) == L"-BT") return type.Left(type.GetLength() - 3);
  return type;
}

bool VLT_CMeshPlaced::isAStirrup() const {
  // The field decides when there is one; the type of the sheet is consulted only for a sheet
  // without a field.
  if (const VLT_CAcMeshField* field = getMeshField()) return field->isAStirrup() != 0;
  return vlt_bmbuma(getType()) != 0;
}

int VLT_CMeshPlaced::isLocked() const {
  const VLT_CAcMeshField* field = getMeshField();
  return field != nullptr ? field->isLocked() : 0;
}

AcDbObjectId VLT_CMeshPlaced::getObjectId() const {
  const VLT_CAcMeshField* field = getMeshField();
  return field != nullptr ? field->objectId() : AcDbObjectId::kNull;
}

// Without a row the factor is 1, so that lengths multiplied by it stay as they are.
double VLT_CMeshPlaced::getNmCorrect() const { return m_pMeshRow != nullptr ? m_pMeshRow->getNmCorrect() : 1.0; }
double VLT_CMeshPlaced::getRadius() const { return m_pMeshRow != nullptr ? m_pMeshRow->getRadius() : 0.0; }
int VLT_CMeshPlaced::getMeshView() const { return m_pMeshRow != nullptr ? m_pMeshRow->getMeshView() : 0; }
int VLT_CMeshPlaced::getSideView() const { return m_pMeshRow != nullptr ? m_pMeshRow->getSideView() : 0; }
AcGeVector3d VLT_CMeshPlaced::getNormal() const {
  const VLT_CAcMeshField* field = getMeshField();
  return field != nullptr ? field->normal() : AcGeVector3d::kZAxis;
}
VLT_CNBEnums::KindOfBlock VLT_CMeshPlaced::kindOfBlock() const {
  return m_pMeshRow != nullptr ? m_pMeshRow->kindOfBlock() : VLT_CNBEnums::kNoBlock;
}
bool VLT_CMeshPlaced::singleBarsDrawn() const { return m_DrawBars != 0 && (getMeshView() == 0 || getMeshView() == 1); }
bool VLT_CMeshPlaced::is1stInRow() const {
  // Compares by value within the tolerances, not by address, so a later sheet of like type and
  // size answers true as well. The comparison can also adjust sizes, see operator==.
  return m_pMeshRow != nullptr && m_pMeshRow->getSize() > 0 && (*m_pMeshRow)[0] == *this;
}
bool VLT_CMeshPlaced::isNrInRow(int i) const {
  // The sign is tested before the cast, as a negative i would become a huge unsigned value.
  return m_pMeshRow != nullptr && i >= 0 && static_cast<unsigned>(i) < m_pMeshRow->getSize() &&
         (*m_pMeshRow)[i] == *this;
}

// Sizes.

namespace {

// Runs `change` when the sheet may be resized now (the rules of
// whileFieldWritable for the sheet's field). Answers whether it ran.
template <class Change>
bool whileWritable(const VLT_CMeshPlaced& placed, Change&& change) {
  return vlt::rebar::meshes::whileFieldWritable(placed.getMeshField(), std::forward<Change>(change));
}

}  // namespace

// A null pointer means that the value is kept.
void VLT_CMeshPlaced::initGeoPL(const AcGeVector2d* displacement, const double* realLength, const double* realWidth,
                                const double* locationMB, const double* distLabel, const double* locationDist,
                                const double* locationAngle) {
  if (displacement != nullptr) m_Displacement = *displacement;
  const auto size = [&](const double* value, double& member) {
    // A size that is practically unchanged returns early, so the sheet stays with the position
    // manager.
    if (value == nullptr || meshplacedNear(*value, member)) return;
    // The sheet leaves the manager while it still has its old size. Nothing here enters it again.
    if (const VLT_CAcMeshField* field = getMeshField())
      if (VLT_CPM<VLT_CMeshBarBase>* manager = vlt_findPM(field->database()); manager != nullptr && manager->contains(this))
        manager->remove(this);
    member = *value;
  };
  size(realLength, m_RealLength);
  size(realWidth, m_RealWidth);
  // The four placement values go only to the entry for the key of a null draw; entries under other
  // keys are not touched.
  VLT_CMeshRwPlData& placement = m_PlData.get(vlt_vpDepDataKey(nullptr));
  if (locationMB != nullptr) placement.setLocationMB(*locationMB);
  if (distLabel != nullptr) placement.setDistLabel(*distLabel);
  if (locationDist != nullptr) placement.setLocationDist(*locationDist);
  if (locationAngle != nullptr) placement.setLocationAngle(*locationAngle);
}

// Takes over the sizes only; type, displacement and label remain.
void VLT_CMeshPlaced::makeEqual(const VLT_CMeshPlaced& other) {
  m_RealLength = other.m_RealLength;
  m_RealWidth = other.m_RealWidth;
}

void VLT_CMeshPlaced::makeLike(const VLT_CMeshPlaced& other) {
  whileWritable(*this, [&] {
    // The field is called first, while this sheet still has its old sizes.
    if (VLT_CAcMeshField* field = getMeshField()) field->makeEqual(*this, other);
    makeEqual(other);
  });
}

void VLT_CMeshPlaced::makeLike(const VLT_CMeshBarBase& other) {
  // A bar mark has no sizes to take over here, so any other kind of object is ignored.
  if (const auto* placed = dynamic_cast<const VLT_CMeshPlaced*>(&other)) makeLike(*placed);
}

int VLT_CMeshPlaced::minimalChangeSize(double length, double width) {
  // 1 means that the sheet has, or now has, the wanted size, not that something changed.
  if (meshplacedNear(length, m_RealLength) && meshplacedNear(width, m_RealWidth)) return 1;
  const VLT_CMeshParam* param = VLT_CMeshParam::instance(getMeshField() != nullptr ? getMeshField()->database() : nullptr);
  // Both differences are tested before either member is written, so a refusal never leaves one
  // size changed. The parameters are in hundredths: a tolerance of 3 allows 0.03.
  if (std::fabs(width - m_RealWidth) > param->getTolSimCross() / 100.0 ||
      std::fabs(length - m_RealLength) > param->getTolSimLong() / 100.0)
    return 0;
  m_RealLength = length;
  m_RealWidth = width;
  return 1;
}

// Comparison.

bool VLT_CMeshPlaced::similarMode() const {
  const VLT_CAcMeshField* field = getMeshField();
  const VLT_CMeshParam* param = VLT_CMeshParam::instance(field != nullptr ? field->database() : nullptr);
  // The wider tolerances apply only to fields that aren't rectangular, and only with the setting
  // on.
  return field != nullptr && field->getRectangular() == 0 && param->getUseLike4Poly() != 0;
}

// Not a pure comparison: in similar mode it can resize both sheets. Tolerances come from the field
// of the left operand, so swapping the operands may change the answer, and equality within a
// tolerance doesn't carry over from pair to pair.
bool VLT_CMeshPlaced::operator==(const VLT_CMeshPlaced& other) const {
  if (isAStirrup() != other.isAStirrup()) return false;
  const VLT_CAcMeshField* field = getMeshField();
  const VLT_CMeshParam* param = VLT_CMeshParam::instance(field != nullptr ? field->database() : nullptr);
  const bool similar = similarMode();
  // GL_EPS keeps a difference of exactly the tolerance equal despite rounding.
  const double tl = (similar ? param->getTolSimLong() : param->getTolEqLong()) / 100.0 + GL_EPS;
  const double tw = (similar ? param->getTolSimCross() : param->getTolEqCross()) / 100.0 + GL_EPS;
  const VLT_CMesh* a = getMesh();
  const VLT_CMesh* b = other.getMesh();
  const CString typeA = a != nullptr ? a->getType() : CString();
  const CString typeB = b != nullptr ? b->getType() : CString();
  if (typeA != typeB) return false;
  // An empty material matches every other; only two different named ones separate the sheets.
  if (a != nullptr && b != nullptr && a->getMaterial() != b->getMaterial() && !a->getMaterial().IsEmpty() &&
      !b->getMaterial().IsEmpty())
    return false;
  if (isAStirrup() || other.isAStirrup()) {
    const VLT_CBarMark* extract = getExtract();
    // One extract is enough, first that of this sheet, then that of the other. It selects the
    // single size that counts for stirrups; without an extract both sizes are compared below.
    if (extract == nullptr) extract = other.getExtract();
    if (extract != nullptr) {
      return extract->getSMLong() != 0 ? meshplacedNear(m_RealLength, other.m_RealLength, tl)
                                       : meshplacedNear(m_RealWidth, other.m_RealWidth, tw);
    }
  }
  if (!meshplacedNear(m_RealLength, other.m_RealLength, tl) || !meshplacedNear(m_RealWidth, other.m_RealWidth, tw))
    return false;
  if (!similar || VLT_CAcMeshField::getProtExt() == nullptr) return true;
  // Sheets accepted as similar are brought to the larger of each size: lengths of 5.00 and 5.03
  // both become 5.03.
  if (std::fabs(m_RealLength - other.m_RealLength) > GL_EPS || std::fabs(m_RealWidth - other.m_RealWidth) > GL_EPS) {
    const double length = std::max(m_RealLength, other.m_RealLength);
    const double width = std::max(m_RealWidth, other.m_RealWidth);
    // The constness is cast away to resize, so neither operand may be an object defined as const.
    auto& self = const_cast<VLT_CMeshPlaced&>(*this);
    auto& peer = const_cast<VLT_CMeshPlaced&>(other);
    // Each sheet is changed only if its own field is writable now and minimalChangeSize() accepts
    // the step. The answer stays true even when one of them is refused.
    whileWritable(self, [&] { self.minimalChangeSize(length, width); });
    whileWritable(peer, [&] { peer.minimalChangeSize(length, width); });
  }
  return true;
}

bool VLT_CMeshPlaced::operator==(const VLT_CBarMark& barMark) const { return barMark == *this; }

// Swapping the operands passes this sheet on with its full type, so that the overload for a placed
// sheet is chosen on the other side.
bool VLT_CMeshPlaced::operator==(const VLT_CMeshBarBase& other) const { return other == *this; }

bool VLT_CMeshPlaced::like(const VLT_CMeshPlaced& other, bool flag) const {
  VLT_CMeshField2ARX* app = VLT_CAcMeshField::getProtExt();
  // Without the protocol extension no sheet is like another, and of its answers only 1 counts as a
  // yes.
  return app != nullptr && app->like(*this, other, flag) == 1;
}

bool VLT_CMeshPlaced::like(const VLT_CBarMark& barMark, bool flag) const { return barMark.like(*this, flag); }

bool VLT_CMeshPlaced::like(const VLT_CMeshBarBase& other, bool flag) const { return other.like(*this, flag); }

// Geometry.

AcGePoint3d VLT_CMeshPlaced::getInsertPt() const {
  const VLT_CAcMeshField* field = getMeshField();
  if (field == nullptr) return AcGePoint3d::kOrigin;
  const Plane plane(field->normal());
  // m_pMeshRow needs no test of its own: a field is only found through a row.
  return insertPointOf(*field, *m_pMeshRow, m_Displacement, plane, turnOf(*field, plane));
}

void VLT_CMeshPlaced::getCornerPts(AcGePoint3d corners[4]) const {
  const VLT_CAcMeshField* field = getMeshField();
  if (field == nullptr) {
    for (int i = 0; i < 4; ++i) corners[i] = AcGePoint3d::kOrigin;
    return;
  }
  // The plane and turn of the insert point serve the corners too.
  const Plane plane(field->normal());
  const AcGeMatrix3d turn = turnOf(*field, plane);
  const AcGePoint3d p = insertPointOf(*field, *m_pMeshRow, m_Displacement, plane, turn);
  // A negative size stands for "not set" and is replaced by that of the field.
  double length = m_RealLength < 0.0 ? field->getLength() : m_RealLength;
  double width = m_RealWidth < 0.0 ? field->getWidth() : m_RealWidth;
  if (isAStirrup() && m_ShownAngle >= 0.0) {
    // A sheet without a label isn't asked for its extract. The ending of the field's type then
    // decides which size m_ShownLength replaces: the width for "-BT", otherwise the length.
    const VLT_CBarMark* extract = m_Label.IsEmpty() ? nullptr : getExtract();
    bool replacesWidth = false;
    if (extract == nullptr) {
      const CString& type = field->getMesh()->getType();
      replacesWidth = type.GetLength() >= 3 && type.Right(3) == L"-BT";
    } else {
      replacesWidth = extract->getSMLong() == 0;
    }
    if (replacesWidth) {
      width = m_ShownLength;
      if (m_RealLength != kUnset) length = m_RealLength;
    } else {
      length = m_ShownLength;
    }
  }
  // A bent field yields only two distinct points: corner 0 is the start of the arc, the other
  // three all its end. Callers must not expect a rectangle from it.
  if (field->getRadius() != 0.0) {
    double bulge = 0.0;
    AcGeVector3d vecs[2];
    getBendedValues(bulge, vecs);
    corners[VLT_CNBEnums::kCorner0] = field->getPtInsert() + vecs[0];
    for (const auto c : {VLT_CNBEnums::kCorner1, VLT_CNBEnums::kCorner2, VLT_CNBEnums::kCorner3})
      corners[c] = field->getPtInsert() + vecs[1];
    return;
  }
  const double s = field->getNmCorrect();
  // The length runs along the plane's y and the width along its x. A sheet 2 wide and 5 long at
  // the origin, with normal +z, no turn and factor 1, has its corners 0 to 3 at (0, 0), (0, 5),
  // (2, 0) and (2, 5).
  const AcGeVector3d along = (plane.y * length * s).transformBy(turn);
  const AcGeVector3d across = (plane.x * width * s).transformBy(turn);
  corners[VLT_CNBEnums::kCorner0] = p;
  corners[VLT_CNBEnums::kCorner1] = p + along;
  corners[VLT_CNBEnums::kCorner2] = p + across;
  corners[VLT_CNBEnums::kCorner3] = p + along + across;
}

AcGePoint3d VLT_CMeshPlaced::getCornerPt(VLT_CNBEnums::CornerPT corner) const {
  AcGePoint3d corners[4];
  getCornerPts(corners);
  const int i = static_cast<int>(corner);
  // An index outside 0 to 3 answers corner 0.
  return i >= 0 && i < 4 ? corners[i] : corners[VLT_CNBEnums::kCorner0];
}

double VLT_CMeshPlaced::getAngle(int bended) const {
  const VLT_CAcMeshField* field = getMeshField();
  if (field == nullptr) return 0.0;
  if (bended == 0 || field->bendedSideView() == 0) return field->getAngle();
  const AcGeVector3d n = field->normal().normal();
  const AcGePoint3d c0 = getCornerPt(VLT_CNBEnums::kCorner0);
  // The angle is that of the chord from corner 0 to the far end of the drawn side, measured from
  // the plane's x axis. It replaces the field's angle only if bended is set and the field shows a
  // bent side view.
  const AcGePoint3d c = getCornerPt(getSideView() == 1 ? VLT_CNBEnums::kCorner2 : VLT_CNBEnums::kCorner1);
  double a = vlt_GetArbitraryXAxis(n).angleTo(c - c0, n);
  if (a < 0.0) a += M_2PI;
  return a;
}

// Both vectors start at the field's insert point, which is the centre of the arc. Without a field
// or radius everything is zero, which also avoids dividing by the radius.
void VLT_CMeshPlaced::getBendedValues(double& bulge, AcGeVector3d vecs[2]) const {
  const VLT_CAcMeshField* field = getMeshField();
  if (field == nullptr || getRadius() == 0.0) {
    bulge = 0.0;
    vecs[0] = vecs[1] = AcGeVector3d();
    return;
  }
  const double radius = getRadius();
  const AcGeVector3d n = field->normal().normal();
  AcGePoint3d start;
  VLT_ASSERT_STATUS(field->getStartPoint(start));
  AcGeVector3d r0 = start - field->getPtInsert();
  // The displacement counts as arc length: 1 at radius 2 turns the start by 0.5 radians. Its
  // length is used, so its sign has no effect.
  r0.rotateBy(m_Displacement.length() / radius, n);
  const double a = (getSideView() == 1 ? m_RealWidth : m_RealLength) / radius;
  AcGeVector3d r1 = r0;
  r1.rotateBy(a, n);
  vecs[0] = r0;
  vecs[1] = r1;
  // The bulge of a polyline arc is the tangent of a quarter of its angle: a quarter circle gives
  // tan(pi / 8), about 0.414.
  bulge = std::tan(a / 4.0);
}

int VLT_CMeshPlaced::tooSmall4Poly() const {
  const VLT_CAcMeshField* field = getMeshField();
  if (field == nullptr) return 0;
  AcGePoint2d minimal = field->getPolyMeshData().getMinimalSize();
  // A negative minimum means that none is set, and 1.5 times the minimal lap stands in: a lap of
  // 0.4 gives 0.6.
  if (minimal.x < 0.0) minimal.x = std::fabs(1.5 * field->getMinLapLength(0) + GL_EPS);
  if (minimal.y < 0.0) minimal.y = std::fabs(1.5 * field->getMinLapLength(1) + GL_EPS);
  // x limits the width and y the length. One size at its limit is already too small.
  return minimal.y >= m_RealLength || m_RealWidth <= minimal.x ? 1 : 0;
}

double VLT_CMeshPlaced::getRealMulti(int socId, int) const {
  const VLT_CAcMeshField* field = getMeshField();
  if (field == nullptr) return static_cast<double>(m_Multiplicator);
  // -1 asks for any stage; a sheet of another stage counts as 0, not as its plain multiplier.
  if (socId != -1 && socId != field->getSoCId()) return 0.0;
  AcGePoint3d p = field->getPtInsert();
  // The point is scaled first and then taken to the user coordinate system, the form in which
  // PvmuChkEnt() gets it.
  p.transformBy(VLT_CDrawScaler::getScaleMatrix());
  p = acdbWcs2Ucs(p, field->database());
  const double point[3] = {p.x, p.y, p.z};
  double m = static_cast<double>(m_Multiplicator) * PvmuChkEnt(point, field);
  if (field->getMeshView() == kMPOS) {
    // In this view a sheet whose block shows only the position adds nothing to the total; the
    // others count once per getNrMPOS().
    if (getPlDataId().getMBView() == VLT_CNBEnums::kOnlyPos)
      m = 0.0;
    else
      m *= field->getNrMPOS();
  }
  const VLT_CRcParam* params = VLT_CRcParam::instance(field->database());
  const VLT_CSoCList* stages = params != nullptr ? params->getSoCList() : nullptr;
  // Without a stage list the factor is 1, so the multiplier remains.
  return m * (stages != nullptr ? stages->getMultiplier(field->getSoCId()) : 1);
}

double VLT_CMeshBarBase::getRealMulti(int socId, int) const {
  const auto* placed = dynamic_cast<const VLT_CMeshPlaced*>(this);
  if (placed == nullptr) return 0.0;
  const double multi = placed->getRealMulti(socId, 0);
  // For stirrups the multiplier is extended by the total number under their label. Objects other
  // than placed sheets have already answered 0.
  return placed->isAStirrup() ? multi * placed->getTotalNr(placed->getLabel()) : multi;
}

void VLT_CMeshPlaced::check() const {
  // A sheet still in its unset state, with the multiplier at -1 and no texts, would fail the
  // assertions and is passed over.
  if (m_RealLength == kUnset && m_RealWidth == kUnset && m_Multiplicator == -1 && m_Label.IsEmpty() &&
      m_Text.IsEmpty())
    return;
  vlt::rebar::CheckScope scope(g_meshplacedCheckRunning);
  if (!scope.run()) return;
  VLT_ASSERT(m_Multiplicator >= 0);
  VLT_ASSERT(m_pMeshRow);
  VLT_ASSERT(m_DrawBars == Adesk::kTrue || m_DrawBars == Adesk::kFalse);
  // -1 is the mark for "no shown angle"; getCornerPts() uses the shown length only from 0 upwards.
  VLT_ASSERT(m_ShownAngle == -1. ||(m_ShownAngle >= 0. && m_ShownAngle <= M_2PI ));
  VLT_ASSERT(m_NotDrawnTillNow == TRUE || m_NotDrawnTillNow == FALSE);
}

VLT_COStream& operator<<(VLT_COStream& stream, const VLT_CMeshPlaced& placed) {
  CString text;
  // text is one buffer for all captions. The German words are handed over as fallback for the
  // resource, and the blanks line up the values.
  const auto caption = [&](int id, const wchar_t* fallback, const wchar_t* blanks) {
    stream << L"\n" << vlt_loadResString(text, id, fallback) << L":" << blanks;
  };
  caption(10630, L"Versetzung", L"         ");
  stream << placed.getDisplacement();
  caption(299, L"Tats\u00e4chliche L\u00e4nge", L" ");
  stream << placed.getRealLength();
  caption(310, L"Tats\u00e4chliche Breite", L"");
  stream << placed.getRealWidth();
  caption(1224, L"Position", L"           ");
  stream << L"\"" << placed.getLabel() << L"\"";
  caption(3486, L"Multiplikator", L"      ");
  stream << placed.getMulti();
  stream << L"\nText:               " << placed.getText();
  return stream;
}

VLT_COStream& operator<<(VLT_COStream& stream, const VLT_CMeshBarBase& object) {
  if (const auto* placed = dynamic_cast<const VLT_CMeshPlaced*>(&object)) return stream << *placed;
  if (const auto* mark = dynamic_cast<const VLT_CBarMark*>(&object)) return stream << *mark;
  // Any other kind of object leaves the stream unchanged.
  return stream;
}
