// The point-support plug-in: its mask and springs, their record of every
// version and the key/value export.
#include "vltstructelem/plugins/supportpoint.h"

#include "element/display.h"
#include "symbols/symboldrawing.h"
#include "vlt_assert/smartassert.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltdocument/system.h"
#include "vltgeometry/acaddraw.h"
#include "vltmodulekit/fields.h"
#include "vltmodulekit/itemstream.h"
#include "vltstructelem/bepoint.h"

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace vlt::be {

using SupportPointPlugin = BEPlugin_SupportPoint;

namespace {

// An older spring as supports of versions 4 to 7 filed it inline: its code
// (counted from 0 in version 4), its ten values (the limits in the form of
// the analysis database before version 7) and from version 6 its reference.
struct InlineSpring {
  // Stays 0 unless the record supplies a code. readInlineSpring copies it into the spring only
  // after the whole record has been read.
  std::int32_t iri = 0;
  SPT::Spring spring;
  AcDbObjectId refId;

  // The entries run in the order the items lie in the record, so a new or moved entry shifts what
  // every later one reads.
  static void describe(vlt::kit::Fields<InlineSpring>& f) {
    using vlt::kit::Item;
    // Version 4 codes move up by one to match the later numbering: a stored 0 becomes 1 and a
    // stored 2 becomes 3, while a negative code such as -1 stays as it is.
    f.field(L"code", &InlineSpring::iri, Item::Int32).olderItems(5, [](InlineSpring& o, vlt::kit::ItemReader& in, int) {
      in.read(o.iri);
      if (o.iri >= 0) ++o.iri;
    });
    f.custom(L"values", Values{});
    // Takes nothing from the record. It rewrites riss and flie in place, so it must stay after the
    // entry that reads the ten values.
    f.custom(L"limits in the analysis form", LimitsFromAnalysis{}).before(7);
    // Before version 6 the id keeps its default null value, and readInlineSpring passes that null
    // on to the spring.
    f.field(L"reference", &InlineSpring::refId, Item::SoftPointer).since(6);
  }

  struct Values {
    bool itemIn(InlineSpring& o, vlt::kit::ItemReader& in, int) const {
      SPT::Spring& s = o.spring;
      // The order of this list is the storage order of the ten floats. A failed read is not
      // reported here; readInlineSpring finds it through the reader's status.
      for (float* v : {&s.cp, &s.cq, &s.cm, &s.pre, &s.gap, &s.riss, &s.flie, &s.mue, &s.coh, &s.dil}) in.read(*v);
      return true;
    }
  };
  struct LimitsFromAnalysis {
    bool itemIn(InlineSpring& o, vlt::kit::ItemReader&, int) const {
      o.spring.riss = static_cast<float>(SPT::rissflie_fromUItoADB(o.spring.riss));
      o.spring.flie = static_cast<float>(SPT::rissflie_fromUItoADB(o.spring.flie));
      return true;
    }
  };
};

}  // namespace

struct SupportPointRecord {
  // An older spring record of a support of `version` (4 to 7) as the
  // support filed it.
  static bool readInlineSpring(vlt::kit::ItemReader& in, int version, SPT::Spring& s) {
    InlineSpring read;
    // Starting from the caller's spring keeps its values for members that the record does not
    // hold.
    read.spring = s;
    // Both tests come before the first write to s, so a failed read leaves the caller's spring
    // untouched.
    if (!vlt::kit::partOf<InlineSpring>().readItems(read, in, version) || in.status() != Acad::eOk) return false;
    s = read.spring;
    s.iri = read.iri;
    s.refId = read.refId;
    // Runs last because the code and the reference have to be in place before the spring adjusts
    // its code.
    s.fixIRI();
    return true;
  }

  // The springs: emptied first; each appended once read whole, so that a
  // count beyond the data ends with the data. Records of versions 4 to 9
  // hold each in the form its support filed it (`older`).
  struct Springs {
    bool older = false;

    // The count goes first as an unsigned int, the type itemIn reads back, followed by the items
    // of each connection without any separator.
    void itemOut(const SupportPointPlugin& p, vlt::kit::ItemWriter& out) const {
      out.write(static_cast<unsigned int>(p.m_springs.size()));
      for (const SPT::SpringConnection& s : p.m_springs) s.saveItems(out);
    }
    bool itemIn(SupportPointPlugin& p, vlt::kit::ItemReader& in, int version) const {
      p.m_springs.clear();
      unsigned int count = 0;
      in.read(count);
      for (unsigned int i = 0; i < count; ++i) {
        // Tested before each spring, so a damaged count of several million ends at the first
        // failure instead of running through all its passes. Springs appended before the failure
        // stay in m_springs.
        if (in.status() != Acad::eOk) return false;
        SPT::SpringConnection connection;
        if (older) {
          SPT::Spring spring;
          // Versions 8 and 9 hold a spring that SPT::loadItems can read by itself; versions 4 to 7
          // need the inline layout, which varies with the version.
          const bool read = version >= 8 ? SPT::loadItems(in, spring) : readInlineSpring(in, version, spring);
          if (!read) return false;
          connection.setFromSPTSpring(spring);
        } else if (!connection.loadItems(in)) {
          return false;
        }
        p.m_springs.push_back(connection);
      }
      // Also catches a failure in reading the count itself, where the loop may not have run at
      // all.
      return in.status() == Acad::eOk;
    }
  };

  struct Keys {
    void keyOut(const SupportPointPlugin& p, vlt::kit::KeyWriter& keys) const {
      // The cast fixes the stored type as int. boost::any gives a value back only as the exact
      // type put in, so a change of type here would break those who read the key.
      keys.set("spt/support/springs/size", boost::any(static_cast<int>(p.m_springs.size())));
      // A connection saves into a KeyValueStorage, not a KeyWriter, so the springs are gathered
      // here first and then copied key by key. The first spring's keys start with
      // spt/support/springs/0/.
      vlt::KeyValueStorage springs;
      for (std::size_t i = 0; i < p.m_springs.size(); ++i)
        p.m_springs[i].save(springs, "spt/support/springs/" + std::to_string(i) + "/");
      for (const auto& [key, value] : springs.values()) keys.set(key, value);
      // Global keys 0 to 5 are mask bits 0 to 5, unshifted.
      for (unsigned int i = 0; i < 6; ++i)
        keys.set("spt/support/global/" + std::to_string(i), boost::any((p.m_supports & (1u << i)) != 0));
      for (unsigned int i = 0; i < 7; ++i) {
        // Local keys 0 to 5 come from bits 7 to 12 and local key 6 from bit 6. A mask of 0x81
        // (bits 0 and 7) thus sets global/0 and local/0, and a mask of 0x40 sets local/6 alone.
        const unsigned int bit = i < 6 ? i + 7 : 6;
        keys.set("spt/support/local/" + std::to_string(i), boost::any((p.m_supports & (1u << bit)) != 0));
      }
    }
  };
};

void BEPlugin_SupportPoint::describe(vlt::kit::PluginRecord<BEPlugin_SupportPoint>& r) {
  using vlt::kit::Item;
  r.version(kVersion).endWord(kMagic).appName(L"VOZODUR.AVA");
  r.field(L"supports", &SupportPointPlugin::m_supports, Item::UInt32);
  // This entry and the next have no member behind them; they account for items that only older
  // records hold, so their types and their place before the springs matter.
  r.dropped(L"older word", Item::UInt16, 3, 2);
  r.dropped(L"older flag", Item::Bool, 9, 4);
  // The three spring entries split the versions without overlap, so one of them applies to any
  // record: version 3 takes the first springs, version 7 the older ones, version 10 this one. The
  // first and the current springs share one form.
  r.custom(L"springs", SupportPointRecord::Springs{}).since(10);
  r.custom(L"older springs", SupportPointRecord::Springs{true}).since(4).before(10);
  r.custom(L"first springs", SupportPointRecord::Springs{}).before(4);
  r.custom(L"keys", SupportPointRecord::Keys{});
}

BEPlugin_SupportPoint::BEPlugin_SupportPoint() = default;
BEPlugin_SupportPoint::~BEPlugin_SupportPoint() = default;

vlt::elem::ElementBase::PluginPtr BEPlugin_SupportPoint::createPlugin() {
  return std::make_shared<BEPlugin_SupportPoint>();
}

const std::string& BEPlugin_SupportPoint::static_pluginId() {
  static const std::string id = "vlt.se.point.support";
  return id;
}

const std::string& BEPlugin_SupportPoint::pluginId() const { return static_pluginId(); }

unsigned int BEPlugin_SupportPoint::getSupports() const {
  assertReadEnabled();
  return m_supports;
}

void BEPlugin_SupportPoint::setSupports(unsigned int mask) {
  assertWriteEnabled();
  m_supports = mask;
}

unsigned int BEPlugin_SupportPoint::size() const {
  assertReadEnabled();
  return static_cast<unsigned int>(m_springs.size());
}

// Only reports the bad index. The callers test the range again themselves and so do not depend on
// the assert to stop them.
void BEPlugin_SupportPoint::checkIndex(unsigned int idx) const {
  if (idx >= m_springs.size()) {
    const std::size_t size = m_springs.size();
    VLT_ASSERT(idx < m_springs.size())(idx)(size).debug("out of range");
  }
}

// The reference points into m_springs, so do not keep it across removeAt or clear.
const SPT::SpringConnection& BEPlugin_SupportPoint::at(unsigned int idx) const {
  assertReadEnabled();
  checkIndex(idx);
  if (idx >= m_springs.size()) throw std::out_of_range("invalid deque<T> subscript");
  return m_springs[idx];
}

void BEPlugin_SupportPoint::setAt(unsigned int idx, const SPT::SpringConnection& spring) {
  assertWriteEnabled();
  checkIndex(idx);
  if (idx >= m_springs.size()) throw std::out_of_range("invalid deque<T> subscript");
  m_springs[idx] = spring;
}

void BEPlugin_SupportPoint::add(const SPT::SpringConnection& spring) {
  assertWriteEnabled();
  m_springs.push_back(spring);
}

// Fills the gap with the last spring instead of shifting the rest, so the order is not kept:
// removing index 1 from A, B, C, D leaves A, D, C. A loop that removes while counting up must look
// at the same index again.
void BEPlugin_SupportPoint::removeAt(unsigned int idx) {
  assertWriteEnabled();
  checkIndex(idx);
  // On an empty list checkIndex has already reported the index; the call then returns without the
  // exception that a bad index otherwise raises.
  if (m_springs.empty()) return;
  if (idx >= m_springs.size()) throw std::out_of_range("invalid deque<T> subscript");
  m_springs[idx] = m_springs.back();
  m_springs.pop_back();
}

void BEPlugin_SupportPoint::clear() {
  assertWriteEnabled();
  m_springs.clear();
}

bool BEPlugin_SupportPoint::onSave(vlt::serialization::IOutArchive& archive) const {
  return saveRecord(*this, archive);
}

bool BEPlugin_SupportPoint::onLoad(vlt::serialization::IInArchive& archive, unsigned version) {
  return loadRecord(*this, archive, version);
}

bool BEPlugin_SupportPoint::onSave(vlt::KeyValueStorage& storage) const { return saveKeys(*this, storage); }

void BEPlugin_SupportPoint::onPreWorldDraw(const AcDbEntity&, AcGiWorldDraw&) {}

void BEPlugin_SupportPoint::onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) {
  assertReadEnabled();
  const vlt::settings::Settings& settings = system.visSettings();
  if (!isEnabled() || (m_supports == 0 && m_springs.empty())) return;
  if (!settings.isOn(display::kShowSupports) && !settings.isOn(display::kShowSprings)) return;
  AcGePoint3d origin;
  AcGeVector3d gx;
  AcGeVector3d gy;
  AcGeVector3d gz;
  system.getCoordinateSystem(origin, gx, gy, gz);
  // Two steps lead to the database object: the plug-in's owner is the element, whose own owner is
  // the entity. Without an owner the cast yields null and the drawing ends at the assert below.
  AcDbObject* host = owner() != nullptr ? &owner()->owner() : nullptr;
  const VLT_BEPoint* elem = VLT_BEPoint::cast(host);
  if (elem == nullptr) {
    VLT_ASSERT(elem);
    return;
  }
  wd.color(settings.getColour(display::kSymbolColour));
  CVltZeichne back(&wd.wd());
  const double size = settings.getSize(display::kSymbolSize);
  const AcGePoint3d p = elem->getPosition();
  if (settings.isOn(display::kShowSupports) && m_supports != 0) {
    // The record is made from the mask and the system's axes; the point's position and local axes
    // are added afterwards.
    tagLager support = supportRecord(m_supports, system, gx, gy, gz, size);
    support.position = toFloats(p);
    support.axes2[0] = toFloats(elem->getLocalX());
    support.axes2[1] = toFloats(elem->getLocalY());
    support.axes2[2] = toFloats(elem->getNormal());
    support.userRef = 0;
    support.userValue = 0;
    drawSupportRecord(support, back);
  }
  if (settings.isOn(display::kShowSprings) && !m_springs.empty()) {
    // One record serves all springs: size and position are set once, and only the direction
    // changes in the loop. The option is added after the reset, which would otherwise overwrite
    // it.
    tagFeder symbol;
    resetFederRecord(&symbol);
    symbol.options |= kSpringCallerTraits;
    symbol.type = tagFeder::kCoil;
    symbol.length = static_cast<float>(size);
    symbol.diameter = static_cast<float>(size * 0.5);
    symbol.pointA = toFloats(p);
    // Directions -6 to 6 but 0: the system's axes (4 to 6) and the point's
    // local x, y and normal (1 to 3), negated below 0.
    const AcGeVector3d axes[6] = {elem->getLocalX(), elem->getLocalY(), elem->getNormal(), gx, gy, gz};
    for (const SPT::SpringConnection& spring : m_springs) {
      setSpringLayer(spring.getGroup(), elem->getNodDatabaseName(), system, wd);
      const int d = static_cast<int>(spring.getDirection());
      // Guards the array access below. A spring with a bad direction is left out and the others
      // are still drawn.
      if (d == 0 || d < -6 || d > 6) {
        VLT_ASSERT(0);
        continue;
      }
      // Direction 4 takes axes[3], the system's x axis; direction -3 takes axes[2], the point's
      // normal, reversed.
      const AcGeVector3d direction = d > 0 ? axes[d - 1] : -axes[-d - 1];
      symbol.direction = toFloats(direction);
      drawFederSymbol(symbol, back);
    }
  }
}

}  // namespace vlt::be
