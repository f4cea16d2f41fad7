// The element part: the enabled flag, the draw-base-geometry switch, the
// clone question and its own record inside the element block's archive.
#include "vltstructelem/bebase.h"

#include "vltbase/archive.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/properties.h"
#include "vltmodulekit/plugin.h"
#include "vlt_assert/smartassert.h"

#include <memory>

namespace vlt::be {

BEBasePE* BEBase::s_protExt = nullptr;

// The record's description: version 3, the flag (with the draw-base-geometry
// switch of versions 1 and 2 after it), the end word read and not compared.
struct BEBaseRecord {
  struct OlderSwitch {
    // Records before version 3: the flag, then the switch; a false switch
    // becomes the element property.
    static void read(BEBase& element, vlt::kit::ItemReader& in, int) {
      in.read(element.m_enabled);
      bool draw = true;
      in.read(draw);
      if (!draw) element.setProperties().replace(BEBase::kDrawBaseGeometryProperty,
                                                 std::make_shared<vlt::property<bool>>(false));
    }
  };
  struct EndWord {
    void itemOut(const BEBase&, vlt::kit::ItemWriter& out) const { out.write(BEBase::kMagic); }
    bool itemIn(BEBase&, vlt::kit::ItemReader& in, int) const {
      unsigned int word = 0;
      in.read(word);
      return true;
    }
  };

  static const vlt::kit::PluginRecord<BEBase>& record() {
    static const vlt::kit::PluginRecord<BEBase> r = [] {
      using vlt::kit::Item;
      vlt::kit::PluginRecord<BEBase> d;
      d.version(BEBase::kVersion).appName(L"VOZODUR.AVA");
      d.field(L"enabled", &BEBase::m_enabled, Item::Bool).olderItems(3, &OlderSwitch::read);
      d.custom(L"end marker", EndWord{});
      return d;
    }();
    return r;
  }
};

BEBase::BEBase(AcDbObject& host) : vlt::elem::ElementBase(host) {}

BEBase::~BEBase() = default;

bool BEBase::mayAssign() const {
  if (!VLT_DOZTransactionManager::getUndoRedoActive()) return true;
  VLT_ASSERT(!VLT_DOZTransactionManager::getUndoRedoActive());
  return false;
}

bool BEBase::isEnabled() const {
  acdb_assertReadEnabled();
  return m_enabled;
}

void BEBase::setEnabled(bool enabled) { assignGuarded(m_enabled, enabled); }

bool BEBase::drawBaseGeometry() const {
  return getProperties().getValueNotThrow<bool>(kDrawBaseGeometryProperty).value_or(true);
}

void BEBase::drawBaseGeometry(bool draw) {
  setProperties().replace(kDrawBaseGeometryProperty, std::make_shared<vlt::property<bool>>(draw));
}

bool BEBase::canBeClonedImpl(AcDbIdMapping* mapping) const {
  acdb_assertReadEnabled();
  vlt::elem::ElementCloneContext context;
  context.idMap = mapping;
  return canElementBeCloned(context);
}

bool BEBase::onSave(vlt::serialization::IOutArchive& archive) const {
  if (!ElementBase::onSave(archive)) return false;
  vlt::kit::ItemWriter* items = vlt::serialization::itemsOf(archive);
  if (items == nullptr) return false;
  BEBaseRecord::record().save(*this, *items);
  return true;
}

bool BEBase::onLoad(vlt::serialization::IInArchive& archive, unsigned version) {
  if (!ElementBase::onLoad(archive, version)) return false;
  // Element blocks before version 5 hold no record of the element part.
  if (version <= 4) return true;
  vlt::kit::ItemReader* items = vlt::serialization::itemsOf(archive);
  if (items == nullptr) return false;
  return BEBaseRecord::record().load(*this, *items);
}

}  // namespace vlt::be
