// The grouper's selectors: the factory, the rectangle, and the rectangle's
// entry in the factory (made with the module's statics, again when the
// module is loaded anew, taken out at unload).
#include "grouper/selectors.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "vlt_assert/smartassert.h"
#include "vltmodulekit/handrecord.h"
#include "vltstructelem/begrouper.h"

#include <sstream>

namespace vlt::be {

using Rect = VLT_BEGrouper::AxisAlignedRectangle;

// The factory is built on the first call, so the static object further down can register through
// it during start-up. It is also complete before that object is, so it is destroyed later and
// still exists when the destructor unregisters.
VLT_BEGrouper::SelectorFactory& VLT_BEGrouper::SelectorFactory::instance() {
  static SelectorFactory factory;
  return factory;
}

// A later registration under the same id replaces the earlier creator. A null creator is asserted
// and dropped, which leaves an existing entry as it was.
void VLT_BEGrouper::SelectorFactory::reg(unsigned long id, Creator fn) {
  VLT_ASSERT(fn != 0);
  if (fn == nullptr) return;
  m_creators[static_cast<std::uint32_t>(id)] = fn;
}

void VLT_BEGrouper::SelectorFactory::unreg(unsigned long id) { m_creators.erase(static_cast<std::uint32_t>(id)); }

VLT_BEGrouper::ISelector* VLT_BEGrouper::SelectorFactory::create(unsigned long id) const {
  // The range test comes before the cast. Where unsigned long has 64 bits, 0x100000001 would
  // otherwise be cut to 1 and find the creator of id 1.
  const auto it = id > 0xFFFFFFFFul ? m_creators.end() : m_creators.find(static_cast<std::uint32_t>(id));
  VLT_ASSERT(it != m_creators.end());
  if (it == m_creators.end()) return nullptr;
  VLT_ASSERT(it->second != 0);
  if (it->second == nullptr) return nullptr;
  return it->second();
}

VLT_BEGrouper::ISelector* VLT_BEGrouper::createAxisAlignedRectangle() { return new AxisAlignedRectangle(); }

Rect::AxisAlignedRectangle(const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3d& third)
    : m_first(first), m_second(second), m_third(third) {}

// Completes the parallelogram from three consecutive corners: (0,0,0), (4,0,0) and (4,3,0) give
// (0,3,0). The corner is derived on demand and is not filed.
AcGePoint3d Rect::fourthCorner() const { return m_third - (m_second - m_first); }

void Rect::getGeomExtents(AcDbExtents& ext) const {
  ext.addPoint(m_first);
  ext.addPoint(m_second);
  ext.addPoint(m_third);
  ext.addPoint(fourthCorner());
}

void Rect::filter(const std::set<AcDbEntity*>&) {}

void Rect::worldDraw(AcGiWorldDraw& draw) {
  // The first corner is repeated at the end so that the fourth edge, corners[3] to corners[4],
  // closes the outline.
  const AcGePoint3d corners[] = {m_first, m_second, m_third, fourthCorner(), m_first};
  for (int i = 0; i < 4; ++i) draw.geometry().polyline(2, &corners[i], nullptr, -1);
}

Acad::ErrorStatus Rect::dwgInFields(AcDbDwgFiler& filer) {
  // The version must be read to bring the filer to the points, in the order dwgOutFields writes
  // them.
  Adesk::UInt32 version = 0;
  filer.readUInt32(&version);
  filer.readPoint3d(&m_first);
  filer.readPoint3d(&m_second);
  filer.readPoint3d(&m_third);
  return Acad::eOk;
}

Acad::ErrorStatus Rect::dwgOutFields(AcDbDwgFiler& filer) const {
  filer.writeUInt32(kVersion);
  filer.writePoint3d(m_first);
  filer.writePoint3d(m_second);
  filer.writePoint3d(m_third);
  return Acad::eOk;
}

Acad::ErrorStatus Rect::dxfInFields(AcDbDxfFiler& filer) {
  using vlt::kit::Item;
  vlt::kit::DxfItemReader in(filer);
  Adesk::Int32 version = 0;
  // The points go into locals first, so a record that lacks an item leaves the rectangle
  // unchanged.
  AcGePoint3d first, second, third;
  // The chain stops at the first item that cannot be taken, and the reader's status then tells the
  // caller why.
  if (!in.take({90, Item::Int32}, version) || !in.take({10, Item::Point3d}, first) ||
      !in.take({11, Item::Point3d}, second) || !in.take({12, Item::Point3d}, third)) {
    return in.status();
  }
  m_first = first;
  m_second = second;
  m_third = third;
  return Acad::eOk;
}

Acad::ErrorStatus Rect::dxfOutFields(AcDbDxfFiler& filer) const {
  filer.writeInt32(90, static_cast<Adesk::Int32>(kVersion));
  filer.writePoint3d(10, m_first);
  filer.writePoint3d(11, m_second);
  filer.writePoint3d(12, m_third);
  return Acad::eOk;
}

std::wstring Rect::text() const {
  std::wostringstream out;
  out << L"rectangle";
  for (const AcGePoint3d& p : {m_first, m_second, m_third}) out << L" (" << p.x << L"," << p.y << L"," << p.z << L")";
  return out.str();
}

namespace entry {
namespace {

bool& selectorsHeld() {
  static bool entered = false;
  return entered;
}

struct SelectorsAtLoad {
  SelectorsAtLoad() { registerSelectors(); }
  ~SelectorsAtLoad() { unregisterSelectors(); }
};

const SelectorsAtLoad g_selectorsAtLoad;

}  // namespace

void registerSelectors() {
  // The flag makes repeated calls harmless: a call after the one made by the static object returns
  // here, and after an unregister the creator can be entered again.
  if (selectorsHeld()) return;
  VLT_BEGrouper::SelectorFactory::instance().reg(Rect::desc, &VLT_BEGrouper::createAxisAlignedRectangle);
  selectorsHeld() = true;
}

void unregisterSelectors() {
  if (!selectorsHeld()) return;
  VLT_BEGrouper::SelectorFactory::instance().unreg(Rect::desc);
  selectorsHeld() = false;
}

}  // namespace entry
}  // namespace vlt::be
