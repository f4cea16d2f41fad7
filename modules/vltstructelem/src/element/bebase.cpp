// The element part: the enabled flag, the draw-base-geometry switch, the
// clone question and its own record inside the element block's archive.
#include "vltstructelem/bebase.h"

#include "vltbase/archive.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/properties.h"
#include "vltmodulekit/pluginfilers.h"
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

};

void BEBase::describe(vlt::kit::PluginRecord<BEBase>& r) {
  using vlt::kit::Item;
  r.version(kVersion).appName(L"VOZODUR.AVA");
  r.field(L"enabled", &BEBase::m_enabled, Item::Bool).olderItems(3, &BEBaseRecord::OlderSwitch::read);
  r.custom(L"end marker", BEBaseRecord::EndWord{});
}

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

// Element blocks before version 5 hold no record of the element part.
VLT_KIT_DEFINE_PLUGIN_FILERS_SINCE(BEBase, 5, version, vlt::elem::ElementBase);

}  // namespace vlt::be
