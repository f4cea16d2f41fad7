// The constraint link: its description, record and key/value export, the
// element kind its target sets, and its chains, fans and ladders.
#include "vltstructelem/plugins/constraintlink.h"

#include "element/display.h"
#include "plugins/linkaccess.h"
#include "symbols/linkfans.h"
#include "symbols/symboldrawing.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltdocument/system.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/acaddraw.h"
#include "vltloads/vltczeichne.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/layers.h"
#include "vltbase/archive.h"
#include "vltmodulekit/pluginfilers.h"

#include "db/dbentity.h"
#include "gi/gidraw.h"

#include <cmath>
#include <memory>

namespace vlt::be {
namespace {

using namespace vlt::be::display;


// Length as the difference of the curve's end and start distances, so the range need not begin at
// zero.
double lengthOf(const AcDbCurve& curve) {
  double from = 0.0;
  double to = 0.0;
  fans::distanceRange(curve, from, to);
  return to - from;
}

// Overwrites only the two ends, so one prepared symbol can be reused for a whole fan or ladder.
void drawChain(tagFeder& symbol, const AcGePoint3d& a, const AcGePoint3d& b, CVltBaseDraw& back) {
  symbol.pointA = toFloats(a);
  symbol.pointB = toFloats(b);
  drawFederSymbol(symbol, back);
}

}  // namespace

// The description in the link's record.
struct ConstraintLinkRecord {
  // The entry's elemId and refPoint are not written: for a link the target is the one
  // getTargetReference() gives. A flag precedes the optional direction so that the reader knows
  // whether a vector follows.
  void itemOut(const BEPlugin_ConstraintLink& p, vlt::kit::ItemWriter& out) const {
    const ConstraintInfo& i = p.info;
    out.write(i.type);
    out.write(i.type2);
    out.write(i.group);
    out.write(i.elemType);
    out.write(i.direction.has_value());
    if (i.direction) out.write(*i.direction);
  }
  bool itemIn(BEPlugin_ConstraintLink& p, vlt::kit::ItemReader& in, int) const {
    ConstraintInfo& i = p.info;
    in.read(i.type);
    in.read(i.type2);
    in.read(i.group);
    in.read(i.elemType);
    bool present = false;
    in.read(present);
    // The vector may be read only when the flag says so; otherwise the items after it would be
    // taken for a direction.
    if (present) {
      AcGeVector3d direction;
      in.read(direction);
      // The direction is stored only after a good read, so a failed one cannot leave a half-read
      // vector in the description.
      if (in.status() == Acad::eOk) i.direction = direction;
    }
    return in.status() == Acad::eOk;
  }
};

BEPlugin_ConstraintLink::BEPlugin_ConstraintLink() = default;
BEPlugin_ConstraintLink::~BEPlugin_ConstraintLink() = default;

vlt::elem::ElementBase::PluginPtr BEPlugin_ConstraintLink::createPlugin() {
  return std::make_shared<BEPlugin_ConstraintLink>();
}

const std::string& BEPlugin_ConstraintLink::static_pluginId() {
  static const std::string id = "vlt.se.constraint_element.1";
  return id;
}

const std::string& BEPlugin_ConstraintLink::pluginId() const { return static_pluginId(); }

void BEPlugin_ConstraintLink::describe(vlt::kit::PluginRecord<BEPlugin_ConstraintLink>& r) {
  r.version(kVersion).endWord(kMagic, vlt::kit::Item::UInt32, vlt::kit::EndCheck::Report).appName(L"VOZODUR.AVA");
  r.custom(L"constraint", ConstraintLinkRecord{});
}

const ConstraintInfo& BEPlugin_ConstraintLink::getConstraintInfo() const {
  assertReadEnabled();
  return info;
}

// Needs write access even if the caller only looks: a non-const link picks this overload. Read
// through a const reference to get the one above.
ConstraintInfo& BEPlugin_ConstraintLink::getConstraintInfo() {
  assertWriteEnabled();
  return info;
}

// Keeps info.elemType in step with the class of the target. Changes of the source, a null id and a
// link without an owner are ignored, so elemType then stays as it was.
void BEPlugin_ConstraintLink::onReferenceIdChanged(const AcDbObjectId& id) {
  if (id.isNull() || owner() == nullptr || id != getTargetReference()) return;
  AcDbDatabase* db = owner()->owner().database();
  // Stays null when there is no database or the target cannot be opened, which leads to the last
  // branch below. The class descriptor does not belong to the opened object, so it can be compared
  // after the transaction has closed.
  const AcRxClass* cls = nullptr;
  if (db != nullptr) {
    VLT_DOZTransactionManager tm(db, false);
    AcDbObject* target = nullptr;
    if (tm.getObject(target, id, AcDb::kForRead, false, false) == Acad::eOk && target != nullptr) cls = target->isA();
  }
  // Compares exact classes, so an element of a derived class ends in the last branch.
  if (cls == VLT_BECurve::desc()) {
    info.elemType = vlt::SE::CRET_SLN;
  } else if (cls == VLT_BEPoint::desc()) {
    info.elemType = vlt::SE::CRET_SPT;
  } else {
    VLT_ASSERT_MSG(0, "Constraint reference must be a SLN or SPT.");
    // With this kind onWorldDraw leaves early and the link draws no symbol.
    info.elemType = vlt::SE::CRET_NONE;
  }
}

// Sets the colour before the element draws itself: the constraint colour when its switch is on,
// otherwise the entity's own.
void BEPlugin_ConstraintLink::onPreWorldDraw(const AcDbEntity& entity, AcGiWorldDraw& wd) {
  vlt::UseSystem sys(&entity);
  if (!sys) {
    VLT_ASSERT(sys);
    return;
  }
  const vlt::settings::Settings& settings = sys->visSettings();
  wd.subEntityTraits().setTrueColor(settings.isOn(kConstraintColourSwitch)
                                        ? settings.getColour(kConstraintColour).toEntityColor()
                                        : entity.entityColor());
}

// Puts what is drawn next on the layer of the constraint's group. The owner is used without a
// test, so callers must have made sure there is one, as both draw methods do.
void BEPlugin_ConstraintLink::setConstraintLayer(vlt::System& system, vlt::AcadCommonDraw& draw) const {
  std::wstring name;
  createLayerNameForConstraint(static_cast<int>(info.group), owner()->getNodDatabaseName(), name);
  const AcDbObjectId layer = vlt::CreateOrUpdateLayer::layer(name, system.visSettings().getColour(kConstraintColour),
                                                             vlt::CreateOrUpdateLayer::kUpdate);
  // Without a layer id the current layer simply stays in force.
  if (!layer.isNull()) draw.subEntityTraits().setLayer(layer);
}

// Adds the view-dependent marks: an end marker for a link between points, numbers at the start
// points for a link between lines. A line tied to a point gets neither.
void BEPlugin_ConstraintLink::onViewportDraw(vlt::AcadViewportDraw& vd, vlt::System& system) {
  assertReadEnabled();
  const vlt::settings::Settings& settings = system.visSettings();
  if (!settings.isOn(kShowConstraints) || owner() == nullptr) return;
  const VLT_BECurve* line = links::ownerLine(*this);
  if (settings.isOn(kConstraintColourSwitch)) {
    // With the switch off and no owner line, neither branch applies and the colour in force is
    // kept.
    vd.subEntityTraits().setTrueColor(settings.getColour(kConstraintColour).toEntityColor());
  } else if (line != nullptr) {
    vd.subEntityTraits().setTrueColor(line->entityColor());
  }
  setConstraintLayer(system, vd);
  if (getType() == kPointToPoint) {
    if (info.elemType == vlt::SE::CRET_SPT) drawEndMarker(vd, system);
    return;
  }
  if (info.elemType != vlt::SE::CRET_SLN || line == nullptr) return;
  const AcDbObjectId source = getSourceReference();
  const AcDbObjectId target = getTargetReference();
  // The database is tested along with the ids because the transaction below is opened on it.
  const bool referencesOk = links::usable(source) && links::usable(target) && line->database() != nullptr;
  if (!referencesOk) {
    VLT_ASSERT(referencesOk);
    return;
  }
  // Both lines are used until the numbers are drawn, so the transaction must last to the end of
  // the method.
  VLT_DOZTransactionManager tm(line->database(), false);
  const VLT_BECurve* fromSLN = links::openAs<VLT_BECurve>(tm, source);
  if (fromSLN == nullptr) {
    VLT_ASSERT(fromSLN);
    return;
  }
  const VLT_BECurve* targetSLN = links::openAs<VLT_BECurve>(tm, target);
  if (targetSLN == nullptr) {
    VLT_ASSERT(targetSLN);
    return;
  }
  drawEndNumbers(fromSLN->startPoint(), targetSLN->startPoint(), vd, system);
}

// Draws the fan or ladder of a link whose source is a line. It opens the source through its
// reference rather than using the owner, and leaves the choice of target to info.elemType. The
// caller prepares the symbol and the layer.
void BEPlugin_ConstraintLink::drawFromLine(vlt::AcadWorldDraw& wd, vlt::System& system, tagFeder& symbol) const {
  const AcDbObjectId source = getSourceReference();
  const AcDbObjectId target = getTargetReference();
  AcDbDatabase* db = owner()->owner().database();
  const bool referencesOk = links::usable(source) && links::usable(target) && db != nullptr;
  if (!referencesOk) {
    VLT_ASSERT(referencesOk);
    return;
  }
  VLT_DOZTransactionManager tm(db, false);
  const VLT_BECurve* fromSLN = links::openAs<VLT_BECurve>(tm, source);
  if (fromSLN == nullptr) {
    VLT_ASSERT(fromSLN);
    return;
  }
  CVltZeichne back(&wd.wd());
  // Spacing of half an analysis unit in drawing units: 500 if one unit is 1000 long.
  const double step = 0.5 * system.converter().fromAdb(1.0);
  if (info.elemType == vlt::SE::CRET_SPT) {
    const VLT_BEPoint* refElem = links::openAs<VLT_BEPoint>(tm, target);
    if (refElem == nullptr) {
      VLT_ASSERT(refElem);
      return;
    }
    const AcGePoint3d to = refElem->getPosition();
    fans::forEachFanStation(*fromSLN, step, [&](const AcGePoint3d& at) { drawChain(symbol, at, to, back); });
  } else if (info.elemType == vlt::SE::CRET_SLN) {
    const VLT_BECurve* refElem = links::openAs<VLT_BECurve>(tm, target);
    if (refElem == nullptr) {
      VLT_ASSERT(refElem);
      return;
    }
    fans::forEachLadderRung(*fromSLN, *refElem, step,
                            [&](const AcGePoint3d& a, const AcGePoint3d& b) { drawChain(symbol, a, b, back); });
  }
}

void BEPlugin_ConstraintLink::onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) {
  assertReadEnabled();
  const vlt::settings::Settings& settings = system.visSettings();
  VLT_BECurve* line = owner() != nullptr ? VLT_BECurve::cast(&owner()->owner()) : nullptr;
  // The test of the line also covers a missing owner, which setConstraintLayer and drawFromLine
  // rely on.
  if (!settings.isOn(kShowConstraints) || line == nullptr || info.elemType == vlt::SE::CRET_NONE) return;
  tagFeder symbol;
  resetFederRecord(&symbol);
  symbol.type = tagFeder::kChain;
  symbol.options = kSpringCallerTraits;
  // Both measures are half the symbol size, so a setting of 10 gives chains sized 5, half of what
  // the constraint list draws.
  symbol.length = symbol.diameter = static_cast<float>(0.5 * settings.getSize(kSymbolSize));
  // Has to come before either way of drawing, since the chains take their traits from the caller.
  setConstraintLayer(system, wd);
  if (getType() != kPointToPoint) {
    drawFromLine(wd, system, symbol);
    return;
  }
  if (info.elemType != vlt::SE::CRET_SPT) return;
  // Start and end coincide here, so a chain would have no direction; the line draws itself
  // instead.
  if (std::fabs(lengthOf(*line)) < VLT_BECurve::GL_EPS) {
    // The qualified call bypasses virtual dispatch and runs exactly this base version, not an
    // override in a derived class.
    line->VLT_BESegmentedCurve::subWorldDraw(&wd.wd());
    return;
  }
  CVltZeichne back(&wd.wd());
  drawChain(symbol, line->startPoint(), line->endPoint(), back);
  drawCoordinateSystem(wd, system);
}

VLT_KIT_DEFINE_PLUGIN_FILERS(BEPlugin_ConstraintLink, BEPlugin_ElementToElementLink);

bool BEPlugin_ConstraintLink::onSave(vlt::KeyValueStorage& storage) const {
  // Everything that is not point to point is exported under the line prefix, a line tied to a
  // point included.
  saveConstraintKeys(info, getType() == kPointToPoint ? "spt/constraint/" : "sln/constraint/", storage);
  return true;
}

}  // namespace vlt::be
