/*
 * Builds the records and filers that the load tests read back, registers the classes they use and
 * stands in for an editor's link hooks. A DWG record is put together from the host's part, the
 * versioned base fields and whatever the caller's function appends, then rewound for reading. DXF
 * tests instead take the items an object writes, edit them as a list and feed them to a new filer.
 * The hooks count their calls in one shared record, which each new hook scope clears.
 */
#include "loads_fixture.h"

#include "vltloads/freevolumeload.h"
#include "vltloads/hooks.h"
#include "vltloads/loaddistributionarea.h"
#include "vltloads/segmentedcurveentity.h"
#include "vltloads/tendongeometry.h"
#include "vltloads/tendonsupportline.h"

namespace vlt::loads::test {

// acrxBuildClassHierarchy comes last because it links the classes registered up to then into the
// runtime tree.
void registerLoadClasses() {
  VLT_CObjDesignPar::rxInit();
  VLT_CLcPar::rxInit();
  VLT_CFreeLoad::rxInit();
  VLT_CFreeSingleLoad::rxInit();
  VLT_CFreeLineLoad::rxInit();
  VLT_CFreeAreaLoad::rxInit();
  VLT_CPLFreeVolumeLoad::rxInit();
  VLT_CPLLoadDistributionArea::rxInit();
  vlt::SegmentedCurveEntity::rxInit();
  vlt::VLT_TendonGeometry::rxInit();
  vlt::VLT_TendonSupportLine::rxInit();
  acrxBuildClassHierarchy();
}

void writeBasePart(AcDbDwgFiler& filer, const AcDbEntity& entity, int version, const BaseFields& f) {
  // The qualified call bypasses virtual dispatch, so only the host's fields are written and not
  // the load's own record.
  entity.AcDbEntity::dwgOutFields(&filer);
  filer.writeInt32(version);
  filer.writeInt32(f.loadCase);
  filer.writeInt32(f.group);
  filer.writeInt32(f.loadType);
  filer.writeString(f.layer.c_str());
  filer.writeString(f.typeText.c_str());
  if (version >= 2) filer.writeString(f.name.c_str());
  if (version >= 3) filer.writeDouble(f.arrowSize);
  if (version >= 4) filer.writeInt32(f.refType);
  if (version >= 6) filer.writeBoolean(f.simpleRep);
  if (version >= 7) filer.writeDouble(f.width);
  if (version >= 8) {
    filer.writeBoolean(f.isFree);
    filer.writeSoftPointerId(AcDbSoftPointerId());
  }
  // The one-byte chunk and the end marker close the record in every version, after the fields that
  // depend on it. Version 5 holds the same fields as version 4.
  const char byte = 0;
  filer.writeBChunk(ads_binary{1, const_cast<char*>(&byte)});
  filer.writeInt32(VLT_CFreeLoad::kEndMarker);
}

std::unique_ptr<BinaryDwgFiler> recordWith(const AcDbEntity& entity, int baseVersion, const BaseFields& fields,
                                           const std::function<void(AcDbDwgFiler&)>& own) {
  auto filer = std::make_unique<BinaryDwgFiler>();
  writeBasePart(*filer, entity, baseVersion, fields);
  // An empty function is allowed and leaves a record that ends after the base part.
  if (own) own(*filer);
  filer->rewind();
  return filer;
}

std::vector<DxfItem> dxfItemsOf(const AcDbObject& object) {
  MemoryDxfFiler filer;
  EXPECT_EQ(object.dxfOutFields(&filer), Acad::eOk);
  return filer.items();
}

std::size_t markerAt(const std::vector<DxfItem>& items, const std::wstring& name) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].code == 100 && items[i].text == name) return i;
  }
  // A miss gives items.size(), which is past the last item and must not be used as an index.
  ADD_FAILURE() << "no subclass marker";
  return items.size();
}

std::unique_ptr<MemoryDxfFiler> dxfReading(const std::vector<DxfItem>& items) {
  auto filer = std::make_unique<MemoryDxfFiler>();
  filer->setItems(items);
  return filer;
}

LinkCalls& linkCalls() {
  static LinkCalls calls;
  return calls;
}

namespace {

Acad::ErrorStatus recordLink(const AcDbObjectId& element, const AcDbObjectId& load) {
  ++linkCalls().links;
  linkCalls().element = element;
  linkCalls().load = load;
  return Acad::eOk;
}

Acad::ErrorStatus recordUnlink(const AcDbObjectId& element, const AcDbObjectId& load) {
  ++linkCalls().unlinks;
  linkCalls().element = element;
  linkCalls().load = load;
  return Acad::eOk;
}

}  // namespace

ScopedLinkHooks::ScopedLinkHooks(bool link, bool unlink) {
  // The counts are cleared on entry and not on exit, so a test can still read them after the scope
  // ends.
  linkCalls() = LinkCalls();
  g_linkLoadToStElem = link ? &recordLink : nullptr;
  g_unlinkLoadFromStElem = unlink ? &recordUnlink : nullptr;
}

ScopedLinkHooks::~ScopedLinkHooks() {
  // The hooks go back to null, not to what was installed before, so these scopes must not be
  // nested.
  g_linkLoadToStElem = nullptr;
  g_unlinkLoadFromStElem = nullptr;
}

// The vertices run counter-clockwise from the origin with unit sides in the plane z = 0; the
// expected derived values rely on this order.
std::vector<VLT_CLoadPnt> square(double v0, double v1, double v2, double v3) {
  return {{AcGePoint3d(0, 0, 0), v0}, {AcGePoint3d(1, 0, 0), v1}, {AcGePoint3d(1, 1, 0), v2},
          {AcGePoint3d(0, 1, 0), v3}};
}

}  // namespace vlt::loads::test
