// Element-to-element links and link sources: references moving between the
// link sources of the referenced elements, undo, erased references, copies
// of links and of referenced elements, erasing with the element, the
// filters by link type and target kind, the records of every version.
#include "vltstructelem/plugins/elementlinksource.h"
#include "vltstructelem/plugins/elementtoelementlink.h"

#include "plugins/plugin_fixture.h"
#include "protext.h"

#include "db/dbents.h"
#include "vlt_assert/recorder.h"
#include "vltdocument/binaryarchive.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/bepoint.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vlt::be::test::elementlinks_test {
namespace {

using vlt::elem::ElementBase;
using vlt::serialization::BinaryInArchive;
using vlt::serialization::BinaryOutArchive;
using vlt::smartassert::testing::AssertRecorder;
using Link = BEPlugin_ElementToElementLink;

// The helpers take and return ids and open the element afresh for each step, so a test sees what
// the link and the link sources hold in the drawing, not the state of a pointer it kept.
class LinkTest : public PluginTest {
 protected:
  AcDbObjectId addPoint(double x) { return add(new VLT_BEPoint(AcGePoint3d(x, 0, 0))); }
  AcDbObjectId addLine(double y, double length = 5.0) {
    return add(new VLT_BECurve(std::make_shared<AcDbLine>(AcGePoint3d(0, y, 0), AcGePoint3d(length, y, 0))));
  }
  // A link element (a structural line) with a link plug-in of that type.
  template <class L = Link>
  AcDbObjectId addLink(Link::LinkType type = Link::kPointToPoint) {
    auto* line = new VLT_BECurve(std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
    auto plugin = std::make_shared<L>();
    line->addPlugin(plugin);
    plugin->setType(type);
    return add(line);
  }
  // A null id leaves that end as it is; it does not clear the reference. So link(l, q, null)
  // replaces the source and keeps the target.
  void link(const AcDbObjectId& linkId, const AcDbObjectId& source, const AcDbObjectId& target) {
    auto line = open<VLT_BECurve>(linkId, AcDb::kForWrite);
    auto* plugin = line->findPlugin<Link>();
    if (!source.isNull()) plugin->setSourceReference(source);
    if (!target.isNull()) plugin->setTargetReference(target);
  }
  AcDbObjectId sourceOf(const AcDbObjectId& linkId) {
    return open<VLT_BECurve>(linkId)->findPlugin<Link>()->getSourceReference();
  }
  AcDbObjectId targetOf(const AcDbObjectId& linkId) {
    return open<VLT_BECurve>(linkId)->findPlugin<Link>()->getTargetReference();
  }
  // The links the element's link source holds (none without one).
  std::vector<AcDbObjectId> linksOf(const AcDbObjectId& element) {
    // The element is opened as a plain entity and then cast, so points and lines take the same
    // path. An element without a link source gives the same empty list as one whose link source
    // has been emptied, and a caller cannot tell the two apart.
    auto object = open<AcDbEntity>(element);
    const auto* base = dynamic_cast<const ElementBase*>(object.object());
    const auto* source = base != nullptr ? base->findPlugin<BEPlugin_ElementLinkSource>() : nullptr;
    return source != nullptr ? std::vector<AcDbObjectId>(source->begin(), source->end()) : std::vector<AcDbObjectId>();
  }
  // Clones into model space of the same drawing and returns the clone's id, found through the id
  // map. The post-clone trigger is called here by hand on the copy, so whatever the tests check
  // about copies is the state after that call.
  AcDbObjectId copyOf(const AcDbObjectId& id) {
    AcDbIdMapping map;
    AcDbObjectIdArray ids;
    ids.append(id);
    EXPECT_EQ(db->deepCloneObjects(ids, db->modelSpaceId(), map), Acad::eOk);
    // The pair starts with the original as its key and a null value; compute looks the key up in
    // the map and fills in the copy's id.
    AcDbIdPair pair(id, AcDbObjectId::kNull, false);
    EXPECT_TRUE(map.compute(pair));
    auto copy = open<AcDbEntity>(pair.value(), AcDb::kForWrite);
    if (auto* element = dynamic_cast<ElementBase*>(copy.object())) element->triggerOnPostClone();
    return pair.value();
  }
};

TEST_F(LinkTest, AReferenceMovesBetweenTheLinkSourcesOfItsElements) {
  const AcDbObjectId p = addPoint(0);
  const AcDbObjectId q = addPoint(5);
  const AcDbObjectId r = addPoint(9);
  const AcDbObjectId l = addLink();
  link(l, p, r);
  EXPECT_EQ(sourceOf(l), p);
  EXPECT_EQ(targetOf(l), r);
  EXPECT_EQ(linksOf(p), std::vector<AcDbObjectId>{l});
  EXPECT_EQ(linksOf(r), std::vector<AcDbObjectId>{l});
  // With the null target just the source is replaced: l leaves p's list and enters q's, while r
  // stays the target.
  link(l, q, AcDbObjectId());
  EXPECT_EQ(sourceOf(l), q);
  EXPECT_TRUE(linksOf(p).empty()) << "the old source forgets the link";
  EXPECT_EQ(linksOf(q), std::vector<AcDbObjectId>{l});
  EXPECT_EQ(targetOf(l), r);

  // An erased element cannot be referenced: the reference stays unset.
  const AcDbObjectId gone = addPoint(7);
  {
    InstalledProtExts editor;  // elements are erased only with the editor application
    open<VLT_BEPoint>(gone, AcDb::kForWrite)->erase();
  }
  ASSERT_TRUE(gone.isErased());
  // The link gives up its old source although the new one is refused: the reference becomes null
  // instead of staying at q, and q's list loses l.
  link(l, gone, AcDbObjectId());
  EXPECT_TRUE(sourceOf(l).isNull());
  EXPECT_TRUE(linksOf(q).empty());

  // While the host undoes, no link source changes and the id is taken.
  {
    // The two sides disagree afterwards: l names p, but p does not list l. The normal path in
    // link() would have updated both.
    UndoScope undo;
    link(l, p, AcDbObjectId());
  }
  EXPECT_EQ(sourceOf(l), p);
  EXPECT_TRUE(linksOf(p).empty());
}

TEST_F(LinkTest, CopiesOfLinksJoinTheSourcesAndCopiesOfElementsDropTheirLinks) {
  InstalledProtExts editor;  // elements are copied only with the editor application
  const AcDbObjectId p = addPoint(0);
  const AcDbObjectId q = addPoint(5);
  const AcDbObjectId l = addLink();
  link(l, p, q);
  const AcDbObjectId copy = copyOf(l);
  ASSERT_FALSE(copy.isNull());
  // The cloned link keeps its references to p and q and is appended to both lists behind the
  // original. The comparison is of vectors, so the order l, copy is part of what is checked.
  EXPECT_EQ(linksOf(p), (std::vector<AcDbObjectId>{l, copy}));
  EXPECT_EQ(linksOf(q), (std::vector<AcDbObjectId>{l, copy}));
  EXPECT_EQ(sourceOf(copy), p);

  // Both links still reference p, not its copy. A link source taken over unchanged would therefore
  // list links that do not point back at its element; the copy has to start empty while p keeps
  // its two.
  const AcDbObjectId pointCopy = copyOf(p);
  ASSERT_FALSE(pointCopy.isNull());
  EXPECT_TRUE(linksOf(pointCopy).empty()) << "no link names the copy";
  EXPECT_EQ(linksOf(p).size(), 2u);

  // Erasing a referenced element erases its links.
  open<VLT_BEPoint>(q, AcDb::kForWrite)->erase();
  // Both links have q as their target, and their source p still exists. Losing one end is enough
  // to erase a link.
  EXPECT_TRUE(l.isErased());
  EXPECT_TRUE(copy.isErased());
}

TEST_F(LinkTest, FiltersKeepTheLinksOfATypeOrTargetKind) {
  const AcDbObjectId p = addPoint(0);
  const AcDbObjectId q = addPoint(5);
  const AcDbObjectId line = addLine(3);
  const AcDbObjectId lineLink = addLink(Link::kLineToLine);
  const AcDbObjectId pointLink = addLink(Link::kPointToPoint);
  // The line link runs between two lines and the point link between two points, so filtering by
  // type and filtering by target kind can each be traced to one definite link.
  link(lineLink, addLine(6), line);
  link(pointLink, p, q);
  const AcDbObjectId plain = addLine(9);

  AcArray<AcDbObjectId> ids;
  // Two links are mixed with a point and a line that carry no link plug-in. Both filters have to
  // drop those two as well, even when the element is itself of the wanted kind. Each filter gets
  // its own copy of the array because it shortens the array it is given.
  for (const AcDbObjectId& id : {lineLink, p, pointLink, plain}) ids.append(id);
  AcArray<AcDbObjectId> byType = ids;
  filterElementLinkByType(byType, Link::kLineToLine);
  ASSERT_EQ(byType.length(), 1);
  EXPECT_EQ(byType[0], lineLink);
  AcArray<AcDbObjectId> toPoints = ids;
  // The kind is that of the link's target, not of the listed element: p is a point and is dropped,
  // while pointLink is a line element and stays because its target q is a point.
  filterElementLinkByReferenceElementType(toPoints, vlt::SE::CRET_SPT);
  ASSERT_EQ(toPoints.length(), 1);
  EXPECT_EQ(toPoints[0], pointLink);
  AcArray<AcDbObjectId> toLines = ids;
  filterElementLinkByReferenceElementType(toLines, vlt::SE::CRET_SLN);
  ASSERT_EQ(toLines.length(), 1);
  EXPECT_EQ(toLines[0], lineLink);
}

// The ids lie in the two pointer lists beside the bytes, so both lists go to the reader together
// with the data. Without them the record's ids could not be resolved.
bool load(ElementBase::IPlugin& plugin, const BinaryOutArchive& out) {
  BinaryInArchive in(out.data(), out.marker());
  in.softPointers_ = out.softPointers_;
  in.hardPointers_ = out.hardPointers_;
  return plugin.load(in, 6);
}

// A link record in the plug-in frame, read into the plug-in: the connected
// set of `ids`, the version, the type 1, the references from version 11 and
// the end word.
bool loadLink(ElementBase::IPlugin& plugin, unsigned int version, const std::vector<AcDbObjectId>& ids,
              const AcDbObjectId& source, const AcDbObjectId& target, unsigned int magic = Link::kMagic) {
  BinaryOutArchive out;
  // The last word is the number of ids and has to match the loop that follows, or the reader would
  // take the link's own part for further ids.
  out & 1u & 4u & 0u & 0u & static_cast<unsigned int>(ids.size());
  for (const AcDbObjectId& id : ids) out & AcDbHardPointerId(id);
  out & 0xbd5ca77au & version & 1;
  // A version 12 record is laid out like version 11, so when it is refused the cause is its
  // version number and not missing data.
  if (version >= 11) out & AcDbSoftPointerId(source) & AcDbSoftPointerId(target);
  out & magic & ElementBase::IPlugin::kMagic;
  return load(plugin, out);
}

// The link source's record of that version and end word, read.
bool loadSource(ElementBase::IPlugin& plugin, unsigned int version, unsigned int magic) {
  BinaryOutArchive out;
  // The fifth word is the count of the connected set. It is 0, so no ids follow and the link
  // source's own version and end word come straight after the next word.
  out & 1u & 4u & 1u & 1u & 0u & 0xbd5ca77au & version & magic & ElementBase::IPlugin::kMagic;
  return load(plugin, out);
}

TEST_F(LinkTest, LinkRecordsOfEveryVersion) {
  const AcDbObjectId p = addPoint(0);
  const AcDbObjectId q = addPoint(5);
  Link current;
  // The fixed type 1 in the record comes back as kLineToLine, which differs from the kPointToPoint
  // that addLink uses by default.
  ASSERT_TRUE(loadLink(current, 11, {p, q}, p, q));
  EXPECT_EQ(current.getSourceReference(), p);
  EXPECT_EQ(current.getTargetReference(), q);
  EXPECT_EQ(current.getType(), Link::kLineToLine);

  Link older;
  // p and q are passed as the ends but not written below version 11. The connected set still holds
  // both ids, hence the size of 2 with two null references.
  ASSERT_TRUE(loadLink(older, 10, {p, q}, p, q));
  EXPECT_TRUE(older.getSourceReference().isNull()) << "no references before version 11";
  EXPECT_TRUE(older.getTargetReference().isNull());
  EXPECT_EQ(older.size(), 2u);

  // One recorder covers the rest of the test, so the end word reports add up: 1 after the damaged
  // link, 2 after the damaged link source.
  AssertRecorder asserts;
  Link newer;
  EXPECT_FALSE(loadLink(newer, 12, {}, p, q));
  Link wrongEnd;
  EXPECT_TRUE(loadLink(wrongEnd, 11, {p}, p, AcDbObjectId(), 0x12345678u)) << "reported, read on";
  EXPECT_EQ(asserts.count("magic == kMagic"), 1u);
  EXPECT_EQ(wrongEnd.getSourceReference(), p);

  // The link source: version 1 read, 2 refused.
  BEPlugin_ElementLinkSource source;
  EXPECT_TRUE(loadSource(source, 1, BEPlugin_ElementLinkSource::kMagic));
  EXPECT_FALSE(loadSource(source, 2, BEPlugin_ElementLinkSource::kMagic));
  // A wrong end word is reported but the load still succeeds, unlike a newer version, which fails
  // it.
  EXPECT_TRUE(loadSource(source, 1, 7u));
  EXPECT_EQ(asserts.count("magic == kMagic"), 2u);
}

TEST_F(LinkTest, ALinkAndItsSourcesGoThroughEveryFilingPath) {
  InstalledProtExts editor;
  // The case supplies a factory, a comparison and a change, and the kit runs the element through
  // its filing paths with them. The link here has no references set, so what is compared is its
  // type and the presence of both plug-ins.
  vlt::kit::testing::ObjectCase<VLT_BECurve> c;
  c.make = [] {
    auto* line = new VLT_BECurve(std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
    auto plugin = std::make_shared<Link>();
    line->addPlugin(plugin);
    plugin->setType(Link::kLineToLine);
    line->addPlugin(std::make_shared<BEPlugin_ElementLinkSource>());
    return line;
  };
  c.expectEqual = [](const VLT_BECurve& want, const VLT_BECurve& got) {
    const auto* a = want.findPlugin<Link>();
    const auto* b = got.findPlugin<Link>();
    // A failed ASSERT leaves this lambda, so b is not dereferenced below when the link is missing.
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getType(), a->getType());
    EXPECT_NE(got.findPlugin<BEPlugin_ElementLinkSource>(), nullptr);
  };
  // The change touches the line's geometry and not its plug-ins, so the comparison above holds
  // before and after it.
  c.change = [](VLT_BECurve& l) { l.setNormal(AcGeVector3d(0, 0, -1)); };
  vlt::kit::testing::expectRoundTrips(c);
}

}  // namespace
}  // namespace vlt::be::test::elementlinks_test
