// The general plug-in of the structural elements: its record, the
// element's coordinate system and the label.
#include "element/display.h"
#include "vltstructelem/plugins/general.h"

#include "ge/context.h"
#include "gi/gidraw.h"
#include "mfc/cstring.h"
#include "vltbase/archive.h"
#include "vltdocument/system.h"
#include "vltgeometry/acaddraw.h"
#include "vltgeometry/curvequeries.h"
#include "vltmodulekit/pluginfilers.h"
#include "vltstructelem/bearea.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/plugins/attributeareadata.h"
#include "vltstructelem/plugins/beam.h"
#include "vlt_assert/smartassert.h"

#include <charconv>
#include <iterator>
#include <limits>
#include <memory>


namespace vlt::be {
namespace {

using namespace vlt::be::display;

// The cross-section mark, in the finite-element module's texts.
constexpr UINT kCrossSectionText = 58001;

// The entity's own colour for what follows.
void entityColour(vlt::AcadWorldDraw& wd, const AcDbEntity& entity) {
  wd.subEntityTraits().setTrueColor(entity.entityColor());
}

}  // namespace

BEPlugin_General_PE* BEPlugin_General::s_protExt = nullptr;

BEPlugin_General::BEPlugin_General() = default;
BEPlugin_General::~BEPlugin_General() = default;

vlt::elem::ElementBase::PluginPtr BEPlugin_General::createPlugin() { return std::make_shared<BEPlugin_General>(); }

const std::string& BEPlugin_General::static_pluginId() {
  static const std::string id = "vlt.se.general";
  return id;
}

const std::string& BEPlugin_General::pluginId() const { return static_pluginId(); }

void BEPlugin_General::describe(vlt::kit::PluginRecord<BEPlugin_General>& r) {
  r.version(kVersion).endWord(kMagic).appName(L"VOZODUR.AVA");
}

// A general part of its first version was filed without this record.
VLT_KIT_DEFINE_PLUGIN_FILERS_SINCE(BEPlugin_General, 2, lastLoadVersion(), Plugin_General);

bool BEPlugin_General::onSave(vlt::KeyValueStorage& storage) const { return Plugin_General::onSave(storage); }

bool BEPlugin_General::onLoad(const vlt::KeyValueStorage& storage) { return Plugin_General::onLoad(storage); }

// The host is tried as a point, a line and an area in that order. Without an owner it is null,
// every cast then gives null, and the base class's answer is returned.
boost::optional<AcGeMatrix3d> BEPlugin_General::getCoordinateSystem() const {
  AcDbObject* host = owner() != nullptr ? &owner()->owner() : nullptr;
  if (const auto* point = VLT_BEPoint::cast(host)) return point->getXform();
  if (const auto* line = VLT_BECurve::cast(host)) {
    const AcGeVector3d t = vlt::geom::getTangentAtS(*line, 0.5);
    const AcGeVector3d n = line->normal();
    AcGeMatrix3d system;
    // Crossing normal with tangent, in this order, makes the system right-handed: tangent (1,0,0)
    // and normal (0,0,1) give the y axis (0,1,0). Swapping the factors would mirror it.
    system.setCoordSystem(line->startPoint(), t, n.crossProduct(t), n);
    return system;
  }
  if (const auto* area = VLT_BEArea::cast(host)) return area->getXform();
  return Plugin_General::getCoordinateSystem();
}

// A name "Wall" with number 12 gives "Wall (12)", the number alone "(12)", and number 0 the bare
// name. With neither, the text is empty, which onWorldDraw tests for points and lines before it
// draws.
std::wstring BEPlugin_General::createText() const {
  std::wstring text = getName();
  if (const unsigned number = getNumber(); number != 0) {
    if (!text.empty()) text += L' ';
    // The decimal digits as to_wstring gives them, without its formatted print.
    char digits[std::numeric_limits<unsigned>::digits10 + 1];
    // The buffer takes the largest value: for a 32-bit unsigned, digits10 is 9 and 4294967295
    // needs 10 places. to_chars writes no terminating zero, so the returned end pointer must bound
    // the append.
    const char* end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    text += L'(';
    text.append(std::cbegin(digits), end);
    text += L')';
  }
  return text;
}

void BEPlugin_General::onPreWorldDraw(const AcDbEntity&, AcGiWorldDraw&) {}

void BEPlugin_General::onViewportDraw(vlt::AcadViewportDraw&, vlt::System&) {}

void BEPlugin_General::onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) {
  AcDbObject* host = owner() != nullptr ? &owner()->owner() : nullptr;
  const auto* elemPt = VLT_BEPoint::cast(host);
  const auto* elemLn = VLT_BECurve::cast(host);
  const auto* elemAr = VLT_BEArea::cast(host);
  const vlt::settings::Settings& settings = system.visSettings();
  if (elemPt == nullptr && elemLn == nullptr && elemAr == nullptr) {
    VLT_ASSERT(elemPt || elemLn || elemAr);
    return;
  }
  if (elemPt != nullptr && settings.isOff(kPointLabels)) return;
  if (elemLn != nullptr && settings.isOff(kLineLabels)) return;
  if (elemAr != nullptr) {
    // The attribute-area plug-in decides only where the two label switches differ.
    const bool areaOff = settings.isOff(kAreaLabels);
    const bool attributeOff = settings.isOff(kAttributeAreaLabels);
    if (areaOff && attributeOff) return;
    // With area labels on and attribute-area labels off, an area carrying the plug-in is skipped
    // and a plain one goes on. When both are on, the look-up is spared.
    if (areaOff != attributeOff) {
      const bool attributeArea = elemAr->findPlugin<BEPlugin_AttributeAreaData>() != nullptr;
      if (attributeArea ? attributeOff : areaOff) return;
    }
  }
  std::wstring text = createText();
  const double h = settings.getSize(kLabelHeight);
  AcGePoint3d position;
  AcGeVector3d direction = AcGeVector3d::kXAxis;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  if (elemPt != nullptr) {
    if (text.empty()) return;
    position = elemPt->getPosition() + getTextAttachmentOffset();
    normal = -elemPt->getNormal();
    direction = elemPt->getLocalX();
    if (settings.isOn(kPointColourSwitch)) {
      wd.color(settings.getColour(kPointColour));
    } else {
      entityColour(wd, *elemPt);
    }
  } else if (elemLn != nullptr) {
    // The middle point and the direction below need a curve of some length. The negated comparison
    // also turns away a length that is not a number.
    if (elemLn->empty() || !(elemLn->length() > VLT_BECurve::GL_EPS)) return;
    if (const BEPlugin_Beam* beam = elemLn->findPlugin<BEPlugin_Beam>(); beam != nullptr && beam->getType() != -1) {
      CString mark;
      mark.LoadString(kCrossSectionText);
      // A beam from section 5 to section 7 adds the mark and "5 - 7", one with equal ends just
      // "5". The added part starts with a space, even when name and number gave no text.
      text += L" " + std::wstring(mark.GetString()) + L" " + std::to_wstring(beam->getStartCrossSection());
      if (beam->getEndCrossSection() != beam->getStartCrossSection())
        text += L" - " + std::to_wstring(beam->getEndCrossSection());
    }
    if (text.empty()) return;
    if (elemLn->getPointAtDist(0.5 * elemLn->length(), position) != Acad::eOk) position = elemLn->startPoint();
    position += getTextAttachmentOffset();
    normal = -elemLn->normal();
    if (elemLn->getFirstDeriv(position, direction) != Acad::eOk) direction = AcGeVector3d::kXAxis;
    // For type 1 the text plane is turned a quarter about the line's direction: normal (0,0,-1)
    // with direction (1,0,0) becomes (0,-1,0). This must come before the shift below, which uses
    // the turned normal.
    if (static_cast<int>(system.get_type()) == 1) normal = normal.crossProduct(direction).normalize();
    // Moves the label off the line by 0.3 of its height, across the text direction. With h = 2.5,
    // normal (0,0,-1) and direction (1,0,0) the shift is 0.75 along (0,-1,0).
    position += 0.3 * h * normal.crossProduct(direction).normalize();
    if (settings.isOn(kLineColourSwitch)) {
      wd.color(settings.getColour(kLineColour));
    } else {
      entityColour(wd, *elemLn);
    }
  } else {
    const boost::optional<AcGePoint3d> origin = elemAr->getCSOrigin();
    position = (origin ? *origin : AcGePoint3d::kOrigin) + h * AcGeVector3d::kXAxis;
    direction = elemAr->localX();
    normal = -elemAr->normal();
    // A zero normal gives no text plane, so z stands in. It is replaced before the view test,
    // which turns the normal round when it points against viewDir: (0,0,-1) against (0,0,1) gives
    // -1 and is flipped.
    if (normal.isZeroLength()) normal = AcGeVector3d::kZAxis;
    if (normal.dotProduct(wd.viewDir()) < 0.0) normal = -normal;
    wd.textAttachment(AcDbMText::kTopLeft);
  }
  wd.textSize(h);
  wd.text(position, text, direction, normal);
}

}  // namespace vlt::be
