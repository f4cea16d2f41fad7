// The level-mark event reactor: chains follow their marks through every
// clone (copy, block, explode, insert, wblock, object clones).
#include "vltdrafting/lmeventreactor.h"

#include "common.h"
#include "db/dbannoscale.h"
#include "db/dbidmap.h"
#include "vltbase/binarychunk.h"
#include "vltbase/textorient.h"
#include "vltdrafting/lmchain.h"
#include "vltdrafting/lmmark.h"
#include "vltmodulekit/guard.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

using vlt::drafting::Scope;

namespace {

// Where the chain of a cloned mark goes: the owner of the mark's clone
// (primary as the mark's pair), else the owner of the mark itself.
struct ChainTarget {
  AcDbObject* owner = nullptr;
  bool primary = false;
};

// Opens the clone that the id map gives for the mark and hands its owner on as the owner of the
// new chain, so chain and mark land in the same container. A clone that does not open leaves the
// owner null, and the caller then skips the chain.
ChainTarget targetOf(const AcDbIdMapping& idMap, const VLT_CHoehenKote& mark, Scope& cloneScope, Scope& sourceScope,
                     void (*transfer)(const VLT_CHoehenKote*, VLT_CHoehenKote*)) {
  ChainTarget target;
  AcDbIdPair pair(mark.objectId(), AcDbObjectId::kNull, false);
  if (idMap.compute(pair) && pair.isCloned() && !pair.value().isNull()) {
    auto* clone = cloneScope.open<VLT_CHoehenKote>(pair.value(), AcDb::kForWrite);
    if (clone != nullptr) {
      target.owner = cloneScope.open<AcDbObject>(clone->ownerId(), AcDb::kForWrite);
      target.primary = pair.isPrimary();
      transfer(&mark, clone);
    }
  } else {
    target.owner = sourceScope.open<AcDbObject>(mark.ownerId(), AcDb::kForWrite);
  }
  return target;
}

}  // namespace

void LMEventReactor::transferAnnoScale(const VLT_CHoehenKote* source, VLT_CHoehenKote* clone) {
  const std::set<long>& ids = source->getAnnoScales();
  std::set<CString> names;
  for (AcDbAnnotationScale* scale : vlt_getAllAnnoScales(vlt::drafting::drawingOf(*source))) {
    // The returned scales belong to the caller; each is freed at the end of its turn.
    std::unique_ptr<AcDbAnnotationScale> owned(scale);
    std::wstring name;
    VLT_DRAFTING_CHECK(owned->getName(name));
    // Identifiers are matched in the source drawing and recorded on the clone as names, which
    // endDeepClone() later has the clone attach through attachClonedAnnoScales().
    if (ids.count(static_cast<long>(owned->uniqueIdentifier())) != 0) names.insert(CString(name.c_str()));
  }
  clone->recordClonedAnnoScales(names);
}

Acad::ErrorStatus LMEventReactor::cloneChains(AcDbIdMapping& idMap) {
  std::vector<AcDbObjectId> collected;
  for (const auto& [key, pair] : idMap.pairs()) {
    VLT_CObjectOpener<VLT_CHoehenKote> mark(key, AcDb::kForRead, false, true);
    if (mark) collected.push_back(key);
  }
  if (collected.empty()) return Acad::eOk;
  AcDbDatabase* source = nullptr;
  AcDbDatabase* dest = nullptr;
  idMap.origDb(source);
  VLT_DRAFTING_CHECK(idMap.destDb(dest));
  if (source == nullptr) source = collected.front().database();
  if (dest == nullptr) dest = source;
  const AcDb::DeepCloneType context = idMap.deepCloneContext();
  const bool wblock = context == AcDb::kDcWblock || context == AcDb::kDcWblkObjects;
  // In other contexts, kDcInsert among them, no chain is cloned here; endDeepClone() still
  // renormalizes inserted marks.
  if (context != AcDb::kDcCopy && context != AcDb::kDcObjects && context != AcDb::kDcBlock &&
      context != AcDb::kDcExplode && !wblock)
    return Acad::eOk;
  Scope sourceScope(source);
  Scope destScope(dest);
  AcArray<AcDbObjectId> selected;
  for (const AcDbObjectId& id : collected) selected.append(id);
  // The marks whose chains are cloned, in the order of the context.
  std::vector<AcDbObjectId> marks;
  if (context == AcDb::kDcCopy) {
    for (const auto& [key, pair] : idMap.pairs()) {
      if (std::find(collected.begin(), collected.end(), key) != collected.end()) marks.push_back(key);
    }
  } else {
    marks = collected;
  }
  for (const AcDbObjectId& id : marks) {
    auto* mark = sourceScope.open<VLT_CHoehenKote>(id, AcDb::kForRead);
    if (mark == nullptr) continue;
    // A mark whose chain does not open has nothing to take along.
    VLT_CHoehenKotenKette* chain = mark->getKotenKette();
    if (chain == nullptr) continue;
    // A plain copy gets its own chain only when the whole chain is copied. Copying two marks of
    // three leaves the chain uncloned, and endDeepClone() adds the two copies to the existing
    // chain.
    if (context == AcDb::kDcCopy && !chain->allKotenSelected(selected)) continue;
    const ChainTarget target = targetOf(idMap, *mark, wblock ? destScope : sourceScope, sourceScope, &transferAnnoScale);
    if (target.owner == nullptr) continue;
    AcDbObject* clone = nullptr;
    const Acad::ErrorStatus es = wblock ? chain->wblockClone(target.owner, clone, idMap, target.primary)
                                        : chain->deepClone(target.owner, clone, idMap, target.primary);
    if (es != Acad::eOk) {
      if (clone != nullptr) clone->close();
      return es;
    }
    // A chain already cloned for an earlier one of its marks yields no second clone.
    if (clone == nullptr) continue;
    if (context == AcDb::kDcObjects || context == AcDb::kDcBlock) {
      // These contexts may clone just some marks of a chain, so the clone starts with an empty
      // list and endDeepClone() fills in the cloned marks one by one.
      if (auto* chainClone = VLT_CHoehenKotenKette::cast(clone)) chainClone->removeAll();
    }
    // The clone's ids still name source objects until the host translates them, which the flag
    // records. It is then closed, as deepClone() and wblockClone() return it open.
    clone->setAcDbObjectIdsInFlux();
    const Acad::ErrorStatus closed = clone->close();
    if (closed != Acad::eOk) return closed;
  }
  return Acad::eOk;
}

// Runs after the host has cloned and before it translates references, so chains added to the map
// here have their ids translated together with those of the marks.
void LMEventReactor::beginDeepCloneXlation(AcDbIdMapping& idMap, Acad::ErrorStatus* status) {
  Acad::ErrorStatus result = Acad::eOk;
  // An exception stops the chains' cloning and fails the host's clone.
  result = vlt::kit::shielded(Acad::eNotApplicable, [&] { return cloneChains(idMap); });
  if (status != nullptr) *status = result;
}

void LMEventReactor::endDeepClone(AcDbIdMapping& idMap) {
  vlt::kit::shieldedVoid([&] {
    const AcDb::DeepCloneType context = idMap.deepCloneContext();
    AcDbDatabase* dest = nullptr;
    idMap.destDb(dest);
    for (const auto& [key, pair] : idMap.pairs()) {
      if (!pair.isCloned()) continue;
      VLT_CObjectOpener<VLT_CHoehenKote> clone(pair.value(), AcDb::kForRead, false, true);
      if (!clone) continue;
      VLT_DRAFTING_CHECK(clone->upgradeOpen());
      if (context == AcDb::kDcCopy || context == AcDb::kDcBlock || context == AcDb::kDcObjects) {
        Scope scope(dest != nullptr ? dest : clone->database());
        // The stored id may still be the key of a cloned chain, in which case the map leads to the
        // clone. Otherwise it is used as it stands, which covers an id already translated and a
        // mark copied without its chain.
        const AcDbObjectId chainId = clone->getKotenKettenId();
        AcDbIdPair chainPair(chainId, AcDbObjectId::kNull, false);
        VLT_CHoehenKotenKette* chain = nullptr;
        if (idMap.compute(chainPair) && chainPair.isCloned()) {
          chain = scope.open<VLT_CHoehenKotenKette>(chainPair.value(), AcDb::kForWrite);
        } else {
          chain = clone->getKotenKetteForWrite();
        }
        // A clone whose chain does not open is left as it is.
        if (chain == nullptr) continue;
        // Both sides of the link are set together, as audit() drops an entry whose mark names
        // another chain. add() ignores an id that the copied list already holds.
        chain->add(*clone);
        clone->setKotenKette(chain->objectId());
        if (context == AcDb::kDcCopy) clone->renormalize();
        clone->attachClonedAnnoScales();
      } else if (context == AcDb::kDcExplode || context == AcDb::kDcInsert || context == AcDb::kDcWblkObjects) {
        clone->renormalize();
        clone->attachClonedAnnoScales();
      }
    }
  });
}
