// The elastic link: its springs, their symbols along the link or between
// the linked lines, its element information and its records.
#include "vltstructelem/plugins/elasticlink.h"

#include "element/database.h"
#include "element/display.h"
#include "plugins/linkaccess.h"
#include "symbols/linkfans.h"
#include "symbols/symboldrawing.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/archive.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/versionwarning.h"
#include "vltdocument/elementinfo.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltdocument/system.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/acaddraw.h"
#include "vltmodulekit/itemstream.h"
#include "vltmodulekit/pluginfilers.h"
#include "vltmodulekit/pluginlist.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/texts/messageformat.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <utility>

namespace vlt::be {
namespace {

constexpr unsigned int kShowLinks = 120;
constexpr unsigned int kLinkColourSwitch = 121;
constexpr unsigned int kLinkColour = 107;
// A link shorter than this is treated as having no length and gets no symbol.
constexpr double kMinLength = 2.220446049250313e-10;
// Stiffnesses up to this size count as zero: 0.001 shows no symbol, 0.002 does.
constexpr float kComponentEps = 0.0011920928955078125f;

// Magnitudes are compared, so negative values count too. A spring with a work law is translational
// even when both stiffnesses are zero.
bool translational(const SPT::SpringConnection& s) {
  return std::fabs(s.get_cp()) > kComponentEps || std::fabs(s.get_cq()) > kComponentEps || s.getWorklaw() != 0;
}
// Independent of translational(): a spring may be both, and then gets two symbols.
bool rotational(const SPT::SpringConnection& s) { return std::fabs(s.get_cm()) > kComponentEps; }

// The axis of a two-point spring from a to b by the spring's direction: 8
// along the link, 1 to 6 the system's axes (negative ones reversed), 7 the
// spring's own vector; any other leaves `axis` as it is.
void springAxis(const SPT::SpringConnection& spring, const AcGePoint3d& a, const AcGePoint3d& b,
                const vlt::System& system, AcGeVector3d& axis) {
  const int d = static_cast<int>(spring.getDirection());
  if (d == 8) {
    // Needs two distinct points, since the direction comes from their difference.
    axis = (b - a).normal();
    return;
  }
  if (d == 7) {
    const std::optional<AcGeVector3d>& dir = spring.getDirectionVector();
    if (!dir) {
      VLT_ASSERT(dir);
      return;
    }
    axis = *dir;
    return;
  }
  // The special values 7 and 8 are dealt with above, so this range test can turn away everything
  // that is not a system axis.
  if (d == 0 || d < -6 || d > 6) return;
  AcGeVector3d x;
  AcGeVector3d y;
  AcGeVector3d z;
  system.getCoordinateSystem(x, y, z);
  const AcGeVector3d axes[3] = {x, y, z};
  // Folds six directions onto three axes: 1 and 4 give x, 2 and 5 give y, 3 and 6 give z. For -5
  // the index is (5 - 1) % 3 = 1, and the next line reverses it to minus y.
  const AcGeVector3d chosen = axes[(std::abs(d) - 1) % 3];
  axis = d > 0 ? chosen : -chosen;
}

// A two-point spring record from a to b: the coil (kind 1) for a
// translational component, the spiral (kind 3) for a rotational one.
void drawBetween(tagFeder& symbol, const SPT::SpringConnection& spring, const AcGePoint3d& a, const AcGePoint3d& b,
                 const vlt::System& system, AcGeVector3d& axis, CVltBaseDraw& back) {
  symbol.pointA = toFloats(a);
  symbol.pointB = toFloats(b);
  symbol.length = static_cast<float>(a.distanceTo(b));
  // The axis belongs to the caller and is kept when the spring sets none; one that was never set
  // is the zero vector.
  springAxis(spring, a, b, system, axis);
  symbol.direction = toFloats(axis);
  symbol.coilDirection = toFloats(axis);
  // Two separate tests, not a choice: both symbols share the ends and axis set above, and only the
  // type changes between them.
  if (translational(spring)) {
    symbol.type = tagFeder::kCoilBetween;
    drawFederSymbol(symbol, back);
  }
  if (rotational(spring)) {
    symbol.type = tagFeder::kSpiralBetween;
    drawFederSymbol(symbol, back);
  }
}

// The record of a link's two-point springs: a short coil between leads in
// the caller's traits, the coil `size` long and half as wide.
tagFeder linkSpringRecord(double size) {
  // The record is reset first and the options are added after it, since the reset would wipe them.
  // A size of 10 gives a coil 10 long and 5 in diameter.
  tagFeder symbol;
  resetFederRecord(&symbol);
  symbol.options |= kSpringCallerTraits | kSpringShortCoil;
  symbol.diameter = static_cast<float>(0.5 * size);
  symbol.coilLength = static_cast<float>(size);
  return symbol;
}



}  // namespace

BEPlugin_ElasticLink::BEPlugin_ElasticLink() = default;
BEPlugin_ElasticLink::~BEPlugin_ElasticLink() = default;

vlt::elem::ElementBase::PluginPtr BEPlugin_ElasticLink::createPlugin() {
  return std::make_shared<BEPlugin_ElasticLink>();
}

const std::string& BEPlugin_ElasticLink::static_pluginId() {
  static const std::string id = "vlt.se.element_to_element.1";
  return id;
}

const std::string& BEPlugin_ElasticLink::pluginId() const { return static_pluginId(); }

unsigned int BEPlugin_ElasticLink::size() const {
  assertReadEnabled();
  return static_cast<unsigned int>(m_springs.size());
}

// The iterators lead into the link's own list; adding, removing or clearing springs invalidates
// them.
BEPlugin_ElasticLink::const_iterator BEPlugin_ElasticLink::begin() const {
  assertReadEnabled();
  return m_springs.begin();
}

BEPlugin_ElasticLink::const_iterator BEPlugin_ElasticLink::end() const {
  assertReadEnabled();
  return m_springs.end();
}

// Reports a bad index and leaves the consequence to the caller: at() throws because it has nothing
// to return, while setAt() and removeAt() do nothing.
bool BEPlugin_ElasticLink::checkIndex(unsigned int idx) const {
  const bool ok = idx < m_springs.size();
  if (!ok) {
    VLT_ASSERT(idx < size())(idx)(size()).debug("out of bounds");
  }
  return ok;
}

const SPT::SpringConnection& BEPlugin_ElasticLink::at(unsigned int idx) const {
  assertReadEnabled();
  if (!checkIndex(idx)) throw std::out_of_range("invalid deque<T> subscript");
  return m_springs[idx];
}

void BEPlugin_ElasticLink::setAt(unsigned int idx, const SPT::SpringConnection& spring) {
  assertWriteEnabled();
  if (checkIndex(idx)) m_springs[idx] = spring;
}

void BEPlugin_ElasticLink::push_back(const SPT::SpringConnection& spring) {
  assertWriteEnabled();
  m_springs.push_back(spring);
}

void BEPlugin_ElasticLink::removeAt(unsigned int idx) {
  assertWriteEnabled();
  // Later springs move down by one and keep their order. Removing index 0 also changes the look of
  // a line link, whose symbols follow the first spring.
  if (checkIndex(idx)) m_springs.erase(m_springs.begin() + idx);
}

void BEPlugin_ElasticLink::clear() {
  assertWriteEnabled();
  m_springs.clear();
}

// Sets the colour for the drawing that follows: the link colour if its switch is on, otherwise the
// entity's own.
void BEPlugin_ElasticLink::onPreWorldDraw(const AcDbEntity& entity, AcGiWorldDraw& wd) {
  vlt::UseSystem sys(&entity);
  if (!sys) {
    VLT_ASSERT(sys);
    return;
  }
  const vlt::settings::Settings& settings = sys->visSettings();
  wd.subEntityTraits().setTrueColor(settings.isOn(kLinkColourSwitch) ? settings.getColour(kLinkColour).toEntityColor()
                                                                       : entity.entityColor());
}

void BEPlugin_ElasticLink::onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) {
  assertReadEnabled();
  if (system.visSettings().isOff(kShowLinks)) return;
  // Any type other than line to line takes the branch along the link's own line.
  if (getType() == kLineToLine) {
    drawLineToLine(wd, system);
  } else {
    drawPointToPoint(wd, system);
  }
}

// Along the link's own line: a coil and a spiral per spring as it has
// translational and rotational stiffness, or the line alone when no
// spring has either.
void BEPlugin_ElasticLink::drawPointToPoint(vlt::AcadWorldDraw& wd, vlt::System& system) {
  const VLT_BECurve* elem = links::ownerLine(*this);
  if (elem == nullptr) {
    VLT_ASSERT(elem);
    return;
  }
  // Leaves before any symbol is placed when the link has no usable length; this is an ordinary
  // state and is not reported.
  if (elem->empty() || elem->length() < kMinLength) return;
  const AcGePoint3d p1 = elem->startPoint();
  const AcGePoint3d p2 = elem->endPoint();
  // The straight distance between the ends, which can be less than the length tested above when
  // the line is bent or closed.
  const double L = p1.distanceTo(p2);
  if (L < kMinLength) {
    const double GL_EPS = kMinLength;
    VLT_ASSERT(L >= GL_EPS)(L)(GL_EPS);
  }
  // For an empty list none_of is true, so a link without springs also shows as a plain line.
  if (std::none_of(m_springs.begin(), m_springs.end(),
                   [](const SPT::SpringConnection& s) { return translational(s) || rotational(s); })) {
    wd.line(p1, p2);
    return;
  }
  CVltZeichne back(&wd.wd());
  const double size = system.visSettings().getSize(display::kSymbolSize);
  for (const SPT::SpringConnection& spring : m_springs) {
    // Set anew in each pass because the layer depends on the group, and springs of one link may
    // belong to different groups.
    setSpringLayer(spring.getGroup(), owner()->getNodDatabaseName(), system, wd);
    // A fresh record and axis per spring keep one spring's type and direction from showing in the
    // next. All springs lie between the same two points.
    tagFeder symbol = linkSpringRecord(size);
    AcGeVector3d axis;
    drawBetween(symbol, spring, p1, p2, system, axis, back);
  }
  // Drawn once for the link, after all springs, not once per spring.
  drawCoordinateSystem(wd, system);
}

// A row of springs of the first spring's kind between the source line and
// the target: to a point from stations half an analysis unit apart, to a
// line between stations shared by both and once more between their ends.
void BEPlugin_ElasticLink::drawLineToLine(vlt::AcadWorldDraw& wd, vlt::System& system) {
  // Must come first: front() below needs at least one spring.
  if (m_springs.empty()) return;
  const AcDbObjectId source = getSourceReference();
  const AcDbObjectId target = getTargetReference();
  if (!links::usable(source) || !links::usable(target)) return;
  // Keeps both linked elements open while stations are computed from them, so it has to outlive
  // every pointer taken below.
  VLT_DOZTransactionManager tm(databaseOf(owner()), false);
  AcDbObject* object = nullptr;
  const VLT_BECurve* fromSLN = tm.getObject(object, source, AcDb::kForRead, false, false) == Acad::eOk
                                   ? VLT_BECurve::cast(object)
                                   : nullptr;
  if (fromSLN == nullptr) {
    VLT_ASSERT(fromSLN);
    return;
  }
  // Stands for the whole list: further springs of a line link do not appear in the drawing.
  const SPT::SpringConnection& spring = m_springs.front();
  const double size = system.visSettings().getSize(display::kSymbolSize);
  tagFeder symbol = linkSpringRecord(size);
  CVltZeichne back(&wd.wd());
  setSpringLayer(spring.getGroup(), owner()->getNodDatabaseName(), system, wd);
  // Half an analysis unit in drawing units, the spacing passed to both the fan and the ladder.
  const double h = system.converter().fromAdb(0.5);
  // Shared by the whole row. For direction 8 it is computed again at every station, so the coils
  // of a fan each point at the target.
  AcGeVector3d axis;
  AcDbObject* other = nullptr;
  const bool opened = tm.getObject(other, target, AcDb::kForRead, false, false) == Acad::eOk;
  // The class comes from the id, not from the opened object, so the branch is chosen even when
  // opening failed, and that branch then reports the element it lacks.
  if (target.objectClass() != nullptr && target.objectClass()->isDerivedFrom(VLT_BEPoint::desc())) {
    const VLT_BEPoint* refElem = opened ? VLT_BEPoint::cast(other) : nullptr;
    if (refElem == nullptr) {
      VLT_ASSERT(refElem);
      return;
    }
    const AcGePoint3d p = refElem->getPosition();
    fans::forEachFanStation(*fromSLN, h, [&](const AcGePoint3d& at) { drawBetween(symbol, spring, at, p, system, axis, back); });
    return;
  }
  const VLT_BECurve* toSLN = opened ? VLT_BECurve::cast(other) : nullptr;
  if (toSLN == nullptr) {
    VLT_ASSERT(toSLN);
    return;
  }
  fans::forEachLadderRung(*fromSLN, *toSLN, h, [&](const AcGePoint3d& a, const AcGePoint3d& b) {
    drawBetween(symbol, spring, a, b, system, axis, back);
  });
  drawBetween(symbol, spring, fromSLN->endPoint(), toSLN->endPoint(), system, axis, back);
}

// Adds the view-dependent marks: an end marker per spring on that spring's layer, or, between two
// lines, numbers at their start points on the layer of the first spring.
void BEPlugin_ElasticLink::onViewportDraw(vlt::AcadViewportDraw& vd, vlt::System& system) {
  assertReadEnabled();
  const vlt::settings::Settings& settings = system.visSettings();
  if (settings.isOff(kShowLinks)) return;
  const AcDbEntity* entity = owner() != nullptr ? AcDbEntity::cast(&owner()->owner()) : nullptr;
  if (settings.isOn(kLinkColourSwitch)) {
    vd.subEntityTraits().setTrueColor(settings.getColour(kLinkColour).toEntityColor());
  } else if (entity != nullptr) {
    // Without the switch and without an entity as host, the colour in force is kept.
    vd.subEntityTraits().setTrueColor(entity->entityColor());
  }
  if (getType() != kLineToLine) {
    for (const SPT::SpringConnection& spring : m_springs) {
      setSpringLayer(spring.getGroup(), owner()->getNodDatabaseName(), system, vd);
      drawEndMarker(vd, system);
    }
    return;
  }
  const AcDbObjectId source = getSourceReference();
  const AcDbObjectId target = getTargetReference();
  const bool lineTarget = target.objectClass() != nullptr && target.objectClass()->isDerivedFrom(VLT_BECurve::desc());
  // A line tied to a point gets no numbers, so this is a normal way out.
  if (!lineTarget) return;
  // Tested before front() is used for the layer below.
  if (m_springs.empty()) {
    VLT_ASSERT(0);
    return;
  }
  if (links::ownerLine(*this) == nullptr) return;
  const bool referencesOk = links::usable(source) && links::usable(target);
  if (!referencesOk) {
    VLT_ASSERT(referencesOk);
    return;
  }
  VLT_DOZTransactionManager tm(databaseOf(owner()), false);
  AcDbObject* from = nullptr;
  AcDbObject* to = nullptr;
  const VLT_BECurve* fromSLN =
      tm.getObject(from, source, AcDb::kForRead, false, false) == Acad::eOk ? VLT_BECurve::cast(from) : nullptr;
  if (fromSLN == nullptr) {
    VLT_ASSERT(fromSLN);
    return;
  }
  const VLT_BECurve* targetSLN =
      tm.getObject(to, target, AcDb::kForRead, false, false) == Acad::eOk ? VLT_BECurve::cast(to) : nullptr;
  if (targetSLN == nullptr) {
    VLT_ASSERT(targetSLN);
    return;
  }
  setSpringLayer(m_springs.front().getGroup(), owner()->getNodDatabaseName(), system, vd);
  drawEndNumbers(fromSLN->startPoint(), targetSLN->startPoint(), vd, system);
}

void BEPlugin_ElasticLink::onAppendElementInfo(vlt::ElementInfoContext& context) const {
  // A failure while building or adding the text goes to the error stream and not to the caller, so
  // this link just adds no line. With three springs the text reads: Elastic constraint (3 spring
  // element(s)).
  try {
    MessageFormat message("Elastic constraint (%1 spring element(s)).");
    message.arg("%1", m_springs.size());
    const std::string& text = message.text();
    // Widens the text character by character, which is right for plain ASCII only.
    context.addLine(std::wstring(text.begin(), text.end()) + L"\n");
  } catch (const std::exception& e) {
    std::cerr << "Caught Exception: " << e.what() << '\n';
  } catch (...) {
    std::cerr << "Unhandled Exception: " << '\n';
  }
}

// The handlers run in the order of the calls below, each for its range of versions. Version 1
// brings references and the older spring; version 2 adds the list of springs; version 3 drops the
// older spring; version 4 adds the base part but still repeats the references; from version 5 base
// and springs remain. Handlers that read nothing rework what earlier ones read and so must come
// after them.
void BEPlugin_ElasticLink::describe(vlt::kit::PluginRecord<BEPlugin_ElasticLink>& r) {
  using P = BEPlugin_ElasticLink;
  // Before the connected set was filed the references stood alone (and
  // once more after it in version 4): they join the set when it was not
  // filed, so that the link answers them.
  struct StoredReferences {
    // True before version 4, where these are the only references. In version 4 it is false, yet
    // both ids must still be read so that the springs after them are found in the right place.
    bool join;
    bool itemIn(P& link, vlt::kit::ItemReader& in, int) const {
      AcDbSoftPointerId source;
      AcDbSoftPointerId target;
      in.read(source);
      in.read(target);
      link.takeStoredReferences(source, target, join);
      return true;
    }
  };
  struct OlderSpring {
    bool itemIn(P& link, vlt::kit::ItemReader& in, int) const {
      // emplace() starts from a new spring, so nothing from an earlier load shows through.
      return SPT::loadItems(in, link.m_olderSpring.emplace());
    }
  };
  // Springs of records before 4 are nonlinear as their values say.
  struct NonlinearFromValues {
    bool itemIn(P& link, vlt::kit::ItemReader&, int) const {
      for (SPT::SpringConnection& spring : link.m_springs) spring.setNonlinearFromValues();
      return true;
    }
  };
  // A record that holds no springs has its older spring's, along the link
  // where the older one had no direction.
  struct FromOlderSpring {
    bool itemIn(P& link, vlt::kit::ItemReader&, int) const {
      // Takes the older spring out and empties the member, even when it turns out not to be
      // needed, so it never lasts beyond the load.
      const std::optional<SPT::Spring> old = std::exchange(link.m_olderSpring, std::nullopt);
      // Version 2 may hold both forms; the list then wins and the older spring is dropped.
      if (!old || !link.m_springs.empty()) return true;
      SPT::SpringConnection spring;
      spring.setFromSPTSpring(*old);
      // The older form's direction 0 would leave springAxis() without an axis, so it becomes 8,
      // along the link.
      if (static_cast<int>(old->direction()) == 0) spring.setDirection(static_cast<SPT::Direction>(8));
      link.m_springs.push_back(spring);
      return true;
    }
  };
  r.version(kVersion).appName(L"VOZODUR.AVA").reportsNewer({}).baseSince(4);
  r.endWord(kMagic, vlt::kit::Item::UInt32, vlt::kit::EndCheck::Report);
  r.reportsEndWord([](unsigned magic) { VLT_ASSERT(magic == kMagic)(magic)(kMagic); });
  r.olderEndWord(4, BEPlugin_ElementToElementLink::kMagic,
                 [](unsigned magic) { VLT_ASSERT(magic == BEPlugin_ElementToElementLink::kMagic)(magic); });
  r.custom(L"references", StoredReferences{true}).before(4);
  r.custom(L"references", StoredReferences{false}).since(4).before(5);
  r.custom(L"older spring", OlderSpring{}).before(3).olderSets([](P& link) { link.m_olderSpring.reset(); });
  r.custom(L"springs", vlt::kit::pluginList(&P::m_springs)).since(2).olderSets([](P& link) { link.m_springs.clear(); });
  r.custom(L"nonlinear springs", NonlinearFromValues{}).before(4);
  // Comes last since it needs both the older spring and the finished list. It has no version
  // limit, and without an older spring it does nothing.
  r.custom(L"springs of the older spring", FromOlderSpring{});
}

bool BEPlugin_ElasticLink::onSave(vlt::serialization::IOutArchive& archive) const {
  // The base's save is passed as a callback so that it runs at the place the record gives it, not
  // before or after the whole.
  return vlt::kit::savePluginRecordAroundBase(*this, vlt::serialization::itemsOf(archive),
                                              [&] { return BEPlugin_ElementToElementLink::onSave(archive); });
}

bool BEPlugin_ElasticLink::onLoad(vlt::serialization::IInArchive& archive, unsigned version) {
  // The callback matters more on loading: records before version 4 have no base part, which is
  // known only once the version has been read.
  return vlt::kit::loadPluginRecordAroundBase(*this, vlt::serialization::itemsOf(archive),
                                              [&] { return BEPlugin_ElementToElementLink::onLoad(archive, version); });
}

bool BEPlugin_ElasticLink::onSave(vlt::KeyValueStorage& storage) const {
  assertReadEnabled();
  std::string prefix;
  if (getType() == kPointToPoint) {
    prefix = "elastic_link_spt_spt/";
  } else if (getType() == kLineToLine) {
    prefix = "elastic_link_sln_sln/";
  } else {
    // An unknown type is reported, and its springs are then saved without a prefix.
    VLT_ASSERT(0).debug("Unknown link type.");
  }
  for (const SPT::SpringConnection& spring : m_springs) spring.save(storage, prefix);
  return true;
}

}  // namespace vlt::be
