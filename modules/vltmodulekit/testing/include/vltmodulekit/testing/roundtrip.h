#pragma once
// The round-trip harness of module tests: a class's objects through every
// filing path of the host, in a few lines per class:
//
//   vlt::kit::testing::ObjectCase<VLT_CRegion> c;
//   c.make = [] { auto* r = new VLT_CRegion(); r->setText(L"A"); return r; };
//   c.expectEqual = [](const VLT_CRegion& want, const VLT_CRegion& got) { ... EXPECT_... };
//   c.change = [](VLT_CRegion& r) { r.setText(L"B"); };
//   vlt::kit::testing::expectRoundTrips(c);
//
// Paths: the binary drawing (saved and read back), DXF out and in (the DXF
// audited by ezdxf), copy (clone), deep clone, wblock, undo and redo of a
// change, and the drawing read with the class absent: the object is a proxy,
// the binary drawing is written back byte for byte and the object's DXF
// record as it was read.
#include "core/textcodec.h"
#include "db/dbidmap.h"
#include "db/drawingfile.h"
#include "db/testing/drawings.h"
#include "db/testing/ezdxf.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace vlt::kit::testing {

// The host's test drawings (db/testing/drawings.h), which the harness and module tests use.
using vlt::host::testing::addEntity;
using vlt::host::testing::addObject;
using vlt::host::testing::drawingBytes;
using vlt::host::testing::dxfOutAndIn;
using vlt::host::testing::idOfHandle;
using vlt::host::testing::saveAndReopen;
using vlt::host::testing::TestDrawing;
using vlt::host::testing::withoutClass;

// ezdxf reads the DXF text, its audit finds nothing and `python` (run with
// `doc` the document read) passes: the host's one DXF check (a missing
// python3-ezdxf fails; scripts/setup installs it).
inline ::testing::AssertionResult ezdxfAuditsClean(const std::string& dxf, const std::string& python = "") {
  return vlt::host::testing::ezdxfAcceptsText(dxf, python);
}

template <class T>
struct ObjectCase {
  std::function<T*()> make;                                       // a new, filled object
  std::function<void(const T& want, const T& got)> expectEqual;   // EXPECTs field by field
  std::function<void(T&)> change;                                 // an edit for undo and redo
  std::string ezdxfChecks;                                        // Python run on the DXF read by ezdxf
  bool deepClones = true;  // false: a deep clone makes no copy (the class is not copied by design)
  bool wblockClones = true;  // false: a wblock clone makes no copy either
};

namespace detail {

template <class T>
AcDbObjectId place(AcDbDatabase& db, T* object) {
  if constexpr (std::is_base_of_v<AcDbEntity, T>) {
    return addEntity(db, object);
  } else {
    return addObject(db, object, L"KIT_TEST");
  }
}

// Opens the object of `id` for read and hands it to `check` as a T.
template <class T>
void withObject(AcDbObjectId id, const std::function<void(const T&)>& check) {
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
  const T* typed = T::cast(object);
  EXPECT_NE(typed, nullptr) << "the object came back as another class";
  if (typed != nullptr) check(*typed);
  object->close();
}

// The object of that handle in `db` is a proxy.
inline void expectProxyAt(AcDbDatabase& db, const AcDbHandle& handle) {
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(object, idOfHandle(db, handle), AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(object->isAProxy());
  object->close();
}

inline AcDbObjectId cloneOwner(AcDbDatabase& db, bool entity) {
  return entity ? db.modelSpaceId() : db.namedObjectsDictionaryId();
}

}  // namespace detail

template <class T>
void expectRoundTrips(const ObjectCase<T>& c) {
  constexpr bool kEntity = std::is_base_of_v<AcDbEntity, T>;
  TestDrawing drawing;
  AcDbDatabase& db = drawing.db();
  const AcDbObjectId id = detail::place(db, c.make());
  ASSERT_FALSE(id.isNull());
  const std::unique_ptr<T> want(c.make());
  auto same = [&](const T& got) { c.expectEqual(*want, got); };

  {
    SCOPED_TRACE("binary drawing");
    auto back = saveAndReopen(db);
    detail::withObject<T>(idOfHandle(*back, id.handle()), same);
  }
  {
    SCOPED_TRACE("DXF");
    std::string dxf;
    auto back = dxfOutAndIn(db, &dxf);
    detail::withObject<T>(idOfHandle(*back, id.handle()), same);
    EXPECT_TRUE(ezdxfAuditsClean(dxf, c.ezdxfChecks));
  }
  {
    SCOPED_TRACE("copy");
    detail::withObject<T>(id, [&](const T& original) {
      std::unique_ptr<AcRxObject> copy(original.clone());
      const T* typed = T::cast(copy.get());
      ASSERT_NE(typed, nullptr);
      same(*typed);
    });
  }
  {
    SCOPED_TRACE("deep clone");
    AcDbIdMapping map;
    AcDbObjectIdArray ids;
    ids.append(id);
    ASSERT_EQ(db.deepCloneObjects(ids, detail::cloneOwner(db, kEntity), map), Acad::eOk);
    AcDbIdPair pair(id, AcDbObjectId(), false);
    if (c.deepClones) {
      ASSERT_TRUE(map.compute(pair));
      detail::withObject<T>(pair.value(), same);
    } else {
      EXPECT_FALSE(map.compute(pair) && !pair.value().isNull());
    }
  }
  {
    SCOPED_TRACE("wblock");
    AcDbDatabase target;
    AcDbIdMapping map;
    AcDbObjectIdArray ids;
    ids.append(id);
    ASSERT_EQ(db.wblockCloneObjects(ids, detail::cloneOwner(target, kEntity), map, AcDb::kDrcIgnore), Acad::eOk);
    AcDbIdPair pair(id, AcDbObjectId(), false);
    if (c.wblockClones) {
      ASSERT_TRUE(map.compute(pair));
      detail::withObject<T>(pair.value(), same);
    } else {
      EXPECT_FALSE(map.compute(pair) && !pair.value().isNull());
    }
  }
  if (c.change) {
    SCOPED_TRACE("undo and redo");
    const std::unique_ptr<T> changed(c.make());
    c.change(*changed);
    db.beginUndoStep();
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForWrite), Acad::eOk);
    c.change(*T::cast(object));
    object->close();
    db.endUndoStep();
    ASSERT_EQ(db.undo(), Acad::eOk);
    ASSERT_FALSE(id.isErased()) << "undo took the object away: the change recorded nothing for undo "
                                   "(a change asks for write access, assertWriteEnabled)";
    detail::withObject<T>(id, same);
    ASSERT_EQ(db.redo(), Acad::eOk);
    detail::withObject<T>(id, [&](const T& got) { c.expectEqual(*changed, got); });
    ASSERT_EQ(db.undo(), Acad::eOk);
  }
  {
    SCOPED_TRACE("proxy with the class absent");
    const std::vector<std::uint8_t> bytes = drawingBytes(db);
    withoutClass(T::desc(), static_cast<void (*)()>(&T::rxInit), [&] {
      AcDbDatabase plain(false, true);
      const auto read = vlt::host::readDrawing(plain, bytes);
      ASSERT_TRUE(read.ok()) << vlt::host::wideToUtf8(read.message);
      detail::expectProxyAt(plain, id.handle());
      vlt::host::testing::expectSameBytes(bytes, drawingBytes(plain));
    });
  }
  {
    SCOPED_TRACE("proxy with the class absent, DXF");
    std::string written;
    ASSERT_TRUE(vlt::host::writeDxf(db, written).ok());
    vlt::host::testing::keepWritten(written.data(), written.size(), "dxf");
    // The CLASS entry tells the reader the record is of the absent class,
    // not of another class of its DXF name.
    const std::string dxf = vlt::host::testing::withClassListed(written, *T::desc(), kEntity);
    withoutClass(T::desc(), static_cast<void (*)()>(&T::rxInit), [&] {
      AcDbDatabase plain(false, true);
      ASSERT_TRUE(vlt::host::readDxf(plain, dxf).ok());
      detail::expectProxyAt(plain, id.handle());
      std::string again;
      ASSERT_TRUE(vlt::host::writeDxf(plain, again).ok());
      const std::string record = vlt::host::testing::dxfRecordOf(dxf, id.handle());
      EXPECT_FALSE(record.empty());
      EXPECT_EQ(vlt::host::testing::dxfRecordOf(again, id.handle()), record) << "the record written back differs";
    });
  }
}

}  // namespace vlt::kit::testing
