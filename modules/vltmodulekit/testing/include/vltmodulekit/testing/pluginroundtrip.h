#pragma once
// The round-trip harness of described plug-ins (vltmodulekit/plugin.h): a
// plug-in through every form of its description and every path of the
// element it is attached to, in a few lines per plug-in:
//
//   vlt::kit::testing::PluginCase<Plugin_Marker, MyElement> c;
//   c.make = [](AcDbDatabase&) { auto p = std::make_shared<Plugin_Marker>(); p->setName(L"A"); return p; };
//   c.makeElement = [] { return new MyElement(); };
//   c.expectEqual = [](const Plugin_Marker& want, const Plugin_Marker& got) { ... EXPECT_... };
//   c.expectKeysEqual = ...;   // the fields of the key/value form
//   vlt::elem::testing::expectPluginRoundTrips(c);   // the element framework's host
//
// Paths: the archive form written and read into a plug-in made by its id
// (and written again the same), a record of the next version (refused, or
// read as the current one where the class reads newer records), the
// key/value form from one element into another (a key per keyed field),
// the element information lines, and the element in a drawing: saved and
// reopened, copied (clone) and deep cloned, the plug-in coming back each
// time.
//
// The element framework gives the harness its side as `Host` (the document
// module's vltdocument/plugin_testing.h):
//   Host::Saved save(const P&), saveAs(const P&, int version); bool load(P&, const Saved&)
//   std::shared_ptr<P> create(const P&)    a new plug-in of the same id
//   Host::Storage keys(const E&); void loadKeys(E&, const Storage&); bool hasKey(const Storage&, key)
//   void attach(E&, std::shared_ptr<P>); const P* find(const E&); std::vector<std::wstring> info(const E&)
#include "db/dbidmap.h"
#include "db/testing/drawings.h"
#include "vltmodulekit/plugin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vlt::kit::testing {

template <class P, class E>
struct PluginCase {
  std::function<std::shared_ptr<P>(AcDbDatabase&)> make;        // a new, filled plug-in (ids of that drawing)
  std::function<E*()> makeElement;                               // a new element without plug-ins
  std::function<void(const P& want, const P& got)> expectEqual;      // EXPECTs field by field
  std::function<void(const P& want, const P& got)> expectKeysEqual;  // the same for the key/value form
};

namespace detail {

// Opens the element of `id` for read and hands its plug-in to `check`.
template <class Host, class P, class E>
void withPluginOf(AcDbObjectId id, const std::function<void(const P&)>& check) {
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
  const E* element = E::cast(object);
  ASSERT_NE(element, nullptr);
  const P* plugin = Host::template find<P>(*element);
  EXPECT_NE(plugin, nullptr) << "the plug-in did not come back";
  if (plugin != nullptr) check(*plugin);
  object->close();
}

}  // namespace detail

template <class Host, class P, class E>
void expectPluginRoundTrips(const PluginCase<P, E>& c) {
  vlt::host::testing::TestDrawing drawing;
  AcDbDatabase& db = drawing.db();
  const std::shared_ptr<P> want = c.make(db);
  const PluginRecord<P>& record = pluginRecordOf<P>();
  {
    SCOPED_TRACE("archive");
    const auto saved = Host::save(*want);
    const std::shared_ptr<P> back = Host::create(*want);
    ASSERT_NE(back, nullptr) << "no creator registered under the plug-in's id";
    ASSERT_TRUE(Host::load(*back, saved));
    c.expectEqual(*want, *back);
    EXPECT_TRUE(Host::save(*back) == saved) << "written again, the record differs";
  }
  {
    SCOPED_TRACE("newer version");
    const auto newer = Host::saveAs(*want, record.current() + 1);
    const std::shared_ptr<P> back = Host::create(*want);
    const bool read = Host::load(*back, newer);
    if (record.newerRule() == NewerRecord::Refused) {
      EXPECT_FALSE(read) << "a newer record is refused";
    } else {
      EXPECT_TRUE(read) << "the class reads newer records as the current one";
      if (read) c.expectEqual(*want, *back);
    }
  }
  {
    SCOPED_TRACE("key/value and element information");
    std::unique_ptr<E> source(c.makeElement());
    std::unique_ptr<E> target(c.makeElement());
    const std::shared_ptr<P> attached = c.make(db);
    Host::attach(*source, attached);
    const std::shared_ptr<P> filled = Host::create(*want);
    Host::attach(*target, filled);
    const auto storage = Host::keys(*source);
    for (const Field<P>& f : record.fields()) {
      if (!f.key.empty()) {
        EXPECT_TRUE(Host::hasKey(storage, f.key)) << f.key;
      }
    }
    Host::loadKeys(*target, storage);
    if (c.expectKeysEqual) c.expectKeysEqual(*attached, *filled);
    const std::vector<std::wstring> info = Host::info(*source);
    for (const std::wstring& line : record.lines(*attached)) {
      EXPECT_NE(std::find(info.begin(), info.end(), line), info.end()) << vlt::host::wideToUtf8(line);
    }
  }
  E* element = c.makeElement();
  Host::attach(*element, c.make(db));
  const AcDbObjectId id = vlt::host::testing::addEntity(db, element);
  ASSERT_FALSE(id.isNull());
  auto same = [&](const P& got) { c.expectEqual(*want, got); };
  {
    SCOPED_TRACE("binary drawing");
    auto back = vlt::host::testing::saveAndReopen(db);
    detail::withPluginOf<Host, P, E>(vlt::host::testing::idOfHandle(*back, id.handle()), same);
  }
  {
    SCOPED_TRACE("element copy");
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
    std::unique_ptr<AcRxObject> copy(object->clone());
    object->close();
    const E* typed = E::cast(copy.get());
    ASSERT_NE(typed, nullptr);
    const P* plugin = Host::template find<P>(*typed);
    ASSERT_NE(plugin, nullptr) << "the copy has no such plug-in";
    same(*plugin);
  }
  {
    SCOPED_TRACE("element deep clone");
    AcDbIdMapping map;
    AcDbObjectIdArray ids;
    ids.append(id);
    ASSERT_EQ(db.deepCloneObjects(ids, db.modelSpaceId(), map), Acad::eOk);
    AcDbIdPair pair(id, AcDbObjectId(), false);
    ASSERT_TRUE(map.compute(pair));
    detail::withPluginOf<Host, P, E>(pair.value(), same);
  }
}

}  // namespace vlt::kit::testing
