// What the readers of the module's records answer: the link action's base
// record, the network object and the object reactor, for their records of
// every version and damaged ones (cut at every length or group, a newer
// version, another end word, an unknown action type; in DXF another
// subclass marker, none at all, and a record without the part). The
// statuses, the assertions raised (expression and values) and, for a whole
// record, the values read are compared with those kept in
// recordreports.txt. VLT_WRITE_RECORD_REPORTS=1 writes the file anew.
#include "drawingfixture.h"

#include "network/treevalues.h"

#include "db/memorydxffiler.h"
#include "vltmodulekit/testing/keptfile.h"
#include "vltmodulekit/testing/recordreports.h"
#include "vlt_testpath.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#ifndef VLTASSOC_SOURCE_DIR
#error "VLTASSOC_SOURCE_DIR names the module's folder"
#endif

namespace vlt::assoc::test::recordreports_test {
namespace {

using arx::VLT_AssocNetwork;
using vlt::VLT_AssocObjectReactor;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;
using vlt::kit::testing::raisedText;

// The text is the handle, not the id's own value, so rows stay equal between runs that add the
// same objects in the same order. A 64-bit value takes at most 16 digits and the end mark, which
// fits the 32 characters.
std::string hex(const AcDbObjectId& id) {
  char text[32];
  std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(id.handle().value()));
  return text;
}

// The pointer form of any_cast gives null for another type where the reference form would throw,
// so an unexpected node becomes text in a row and does not end the test.
std::string nodeText(const boost::any& node) {
  if (node.empty()) return "(empty)";
  if (const auto* id = boost::any_cast<AcDbObjectId>(&node)) return hex(*id);
  return "(other)";
}

std::string actionText(const AssocAction& a) {
  std::ostringstream out;
  out << a.isA() << " priority " << a.getPriority() << " name '" << a.getName() << "' flags " << a.flags()
      << " version " << a.recordVersion();
  return out.str();
}

std::string valuesOf(const VLT_AssocNetwork& net) {
  std::ostringstream out;
  for (const ActionPtr& action : net.mgr().topLevelNetwork.actions()) {
    out << "\n  action " << action->isA() << " uid '" << action->uid() << "'";
    // The list holds the addresses of the two members, without copying them, and the comparison
    // below picks the heading by address: the first pass prints reads, the second writes.
    for (const auto* deps : {&action->m_readDependencies, &action->m_writeDependencies}) {
      out << (deps == &action->m_readDependencies ? "\n    reads:" : "\n    writes:");
      for (const DependencyPtr& dep : *deps) {
        out << " " << dep->isA() << "@" << nodeText(dep->m_dependentOn);
        const auto p = tree::get<std::string>(dep->properties(), "p");
        if (p) out << " p=" << *p;
      }
    }
    out << "\n    s: " << tree::get<double>(action->properties(), "s").value_or(-1);
    out << "\n    tags:";
    for (const std::string& tag : action->m_tags) out << " " << tag;
  }
  out << "\n  modified:";
  for (const boost::any& node : net.modifiedNodes()) out << " " << nodeText(node);
  return out.str();
}

std::string valuesOf(VLT_AssocObjectReactor& reactor) {
  std::ostringstream out;
  reactor.refGraph().visit_edges(
      [&](const AcDbObjectId& from, const AcDbObjectId& to, const AssocGraph::edge_data& data) {
        out << "\n  link " << hex(from) << " -> " << hex(to);
        for (const auto& action : data.actions()) out << "\n    " << actionText(*action);
      });
  return out.str();
}

class RecordReportsTest : public DrawingTest {
 protected:
  // The filer itself encodes the word, so the bytes match those in a record from the same filer
  // class, with no assumption here about byte order.
  std::vector<std::uint8_t> word(Adesk::UInt32 value) {
    BinaryDwgFiler f(AcDb::kFileFiler, &db());
    f.writeUInt32(value);
    return f.data();
  }

  // The rows of a binary record: `read` reads a filer into a new object
  // and answers its status, then its values when asked.
  std::string binaryRows(const std::string& name, const BinaryDwgFiler& record,
                         const std::function<std::string(AcDbDwgFiler&, bool)>& read, Adesk::UInt32 version,
                         bool current, Adesk::UInt32 magic) {
    vlt::kit::testing::KeptRecord kept;
    kept.name = name;
    kept.bytes = record.data();
    // Each call gets a fresh filer over the given bytes, which may be cut or altered, but with the
    // references and filer type of the whole record. The lambda holds record and read by
    // reference, so kept must not outlive this call.
    kept.read = [&](std::vector<std::uint8_t> bytes, bool whole) {
      BinaryDwgFiler in(std::move(bytes), record.references(), record.filerType(), &db());
      return read(in, whole);
    };
    kept.version = word(version);
    // A newer version is tried just for a layout the caller marks as current. For AssocAction 1,
    // version + 1 would be 2, which the reader knows; for AssocAction 3 it is 4, which counts as
    // newer.
    if (current) kept.newer = word(version + 1);
    kept.endWord = word(magic);
    // Flipping one bit gives a word of the same size that differs from the right one: 0x12340001
    // becomes 0x12340011.
    kept.otherEndWord = word(magic ^ 0x10u);
    return vlt::kit::testing::reportsOf(kept);
  }

  // The rows of a DXF record (dxfReportsOf).
  template <class T>
  std::string dxfRows(const std::string& name, const T& object, const wchar_t* marker,
                      const std::function<std::string(T&)>& values) {
    MemoryDxfFiler out(AcDb::kFileFiler, &db());
    EXPECT_EQ(object.dxfOutFields(&out), Acad::eOk) << name;
    vlt::kit::testing::KeptDxfRecord kept;
    kept.name = name;
    kept.items = out.items();
    kept.marker = marker;
    kept.read = [&](const std::vector<DxfItem>& items, bool whole, bool withoutMarkers) {
      return vlt::kit::testing::dxfAnswerOf<T>(&db(), items, whole, withoutMarkers,
                                                  [&](T& o) { return values(o); });
    };
    return vlt::kit::testing::dxfReportsOf(kept);
  }

  std::string actionRows() {
    // The recorder is set up before dwgInFields so that what the reader raises is caught, and a
    // new TestLink for each call keeps values from an earlier, damaged reading out of the row. The
    // values are added for a whole record alone.
    auto read = [](AcDbDwgFiler& f, bool whole) {
      vlt::test::TestLink got;
      vlt::smartassert::testing::AssertRecorder raised;
      const Acad::ErrorStatus es = got.dwgInFields(&f);
      std::string out = std::to_string(static_cast<int>(es)) + raisedText(raised);
      if (whole) out += "\n  " + actionText(got);
      return out;
    };
    std::string all;
    vlt::test::TestLink two(7, "zw\xc3\xb6lf");
    BinaryDwgFiler current(AcDb::kFileFiler, &db());
    two.dwgOutFields(&current);
    // No flags are set on this action, and its record counts as version 2; the flagged one below
    // counts as version 3. So version 2 is not passed as current.
    all += binaryRows("AssocAction 2", current, read, 2, false, 0x12340001u);
    vlt::test::TestLink three(4, "flagged");
    three.setFlags(AssocAction::kModified);
    BinaryDwgFiler flagged(AcDb::kFileFiler, &db());
    three.dwgOutFields(&flagged);
    all += binaryRows("AssocAction 3", flagged, read, 3, true, 0x12340001u);
    // The dwgOutFields calls above give versions 2 and 3, so version 1 is put together by hand:
    // the version word, one Int32 and the end word, with no name or flags between them.
    BinaryDwgFiler one(AcDb::kFileFiler, &db());
    one.writeUInt32(1);
    one.writeInt32(9);
    one.writeUInt32(0x12340001u);
    all += binaryRows("AssocAction 1", one, read, 1, false, 0x12340001u);
    return all;
  }

  std::unique_ptr<VLT_AssocNetwork> network(const AcDbObjectId& a, const AcDbObjectId& b) {
    auto net = std::make_unique<VLT_AssocNetwork>();
    auto action = std::make_shared<JournalAction>("read", nullptr);
    tree::put(action->properties(), "uid", std::string("6f1c2a4e-0000-4000-8000-00000000beef"));
    // The tags are given out of alphabetical order, so the row tells whether they come back in
    // this order or sorted.
    action->m_tags = {"zeta", "alpha"};
    tree::put(action->properties(), "s", 2.5);
    auto read = arx::DependsOnModifedObject::create(action, boost::any(a));
    tree::put(read->properties(), "p", std::string("x"));
    action->add_read_dependency(read);
    action->add_write_dependency(WriteDependency::create(action, boost::any(b)));
    net->mgr().topLevelNetwork.add(action);
    // This action gets no dependencies, tags or s, so its rows show empty lists and s as -1.
    // Coming second, it also needs the reader to have consumed the first action exactly.
    net->mgr().topLevelNetwork.add(std::make_shared<JournalAction>("plain", nullptr));
    net->addModified(boost::any(a));
    return net;
  }

  std::string networkRows() {
    const AcDbObjectId a = addLine(0), b = addLine(20);
    auto read = [](AcDbDwgFiler& f, bool whole) {
      VLT_AssocNetwork got;
      vlt::smartassert::testing::AssertRecorder raised;
      const Acad::ErrorStatus es = got.dwgInFields(&f);
      // The raised assertions are turned into text before valuesOf runs, so anything raised while
      // printing the values does not enter the row.
      std::string out = std::to_string(static_cast<int>(es)) + raisedText(raised);
      if (whole) out += valuesOf(got);
      return out;
    };
    std::string all;
    const auto net = network(a, b);
    for (AcDb::FilerType type : {AcDb::kFileFiler, AcDb::kWblockCloneFiler}) {
      BinaryDwgFiler record(type, &db());
      EXPECT_EQ(net->dwgOutFields(&record), Acad::eOk);
      all += binaryRows(type == AcDb::kFileFiler ? "VLT_AssocNetwork 1" : "VLT_AssocNetwork 1 (wblock clone)",
                        record, read, 1, true, VLT_AssocNetwork::kMagic);
    }
    // Version 0 reads alike; an action of an unknown type.
    BinaryDwgFiler zero(AcDb::kFileFiler, &db());
    net->dwgOutFields(&zero);
    std::vector<std::uint8_t> bytes = zero.data();
    // The version is the first word, filed with its low byte first, so clearing byte 0 turns
    // version 1 into 0 and leaves the rest as written. For a version above 255 one byte would not
    // do.
    bytes[0] = 0;
    all += binaryRows("VLT_AssocNetwork 0", BinaryDwgFiler(bytes, zero.references(), AcDb::kFileFiler, &db()), read, 0,
                      false, VLT_AssocNetwork::kMagic);
    auto strange = std::make_unique<VLT_AssocNetwork>();
    auto action = std::make_shared<JournalAction>("odd", nullptr);
    strange->mgr().topLevelNetwork.add(action);
    BinaryDwgFiler unknown(AcDb::kFileFiler, &db());
    strange->dwgOutFields(&unknown);
    bytes = unknown.data();
    const std::string from = "JournalAction";
    const auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
    EXPECT_NE(at, bytes.end());
    // One letter changes, JournalAction to XournalAction, so the length stays the same and no
    // other field moves. The action's own name, odd, cannot be what the search finds. Without a
    // match, at is the end and must not be written through.
    if (at != bytes.end()) *at = 'X';
    all += binaryRows("VLT_AssocNetwork 1 with an action of an unknown type",
                      BinaryDwgFiler(bytes, unknown.references(), AcDb::kFileFiler, &db()), read, 1, false,
                      VLT_AssocNetwork::kMagic);
    const AcDbObjectId id = drawing.add(network(a, b).release(), L"NETWORK");
    AcDbObject* opened = nullptr;
    EXPECT_EQ(acdbOpenAcDbObject(opened, id, AcDb::kForRead), Acad::eOk);
    if (opened != nullptr) {
      all += dxfRows<VLT_AssocNetwork>("VLT_AssocNetwork 1", *VLT_AssocNetwork::cast(opened), L"VLT_AssocNetwork",
                                       [](VLT_AssocNetwork& n) { return valuesOf(n); });
      opened->close();
    }
    return all;
  }

  std::string reactorRows() {
    const std::vector<AcDbObjectId> ids = vlt::test::sortedLines(db(), 3);
    auto* r = new VLT_AssocObjectReactor();
    auto flagged = std::make_shared<vlt::test::TestLink>(1, "flagged");
    flagged->setFlags(AssocAction::kModified);
    // The first two links join the same pair of lines, one with a flagged action and one without;
    // the third starts at the line where they end, which is thus both a target and a source.
    vlt::test::addLink(r->refGraph(), ids[0], ids[1], flagged);
    vlt::test::addLink(r->refGraph(), ids[0], ids[1], std::make_shared<vlt::test::TestLink>(2, "quiet"));
    vlt::test::addLink(r->refGraph(), ids[1], ids[2], vlt::test::link(1, "bc"));
    const AcDbObjectId id = drawing.add(r, L"REACTOR");
    auto read = [](AcDbDwgFiler& f, bool whole) {
      VLT_AssocObjectReactor got;
      vlt::smartassert::testing::AssertRecorder raised;
      const Acad::ErrorStatus es = got.dwgInFields(&f);
      std::string out = std::to_string(static_cast<int>(es)) + raisedText(raised);
      if (whole) out += valuesOf(got);
      return out;
    };
    std::string all;
    AcDbObject* opened = nullptr;
    EXPECT_EQ(acdbOpenAcDbObject(opened, id, AcDb::kForRead), Acad::eOk);
    if (opened == nullptr) return all;
    const auto& reactor = *VLT_AssocObjectReactor::cast(opened);
    for (AcDb::FilerType type : {AcDb::kFileFiler, AcDb::kWblockCloneFiler}) {
      BinaryDwgFiler record(type, &db());
      EXPECT_EQ(reactor.dwgOutFields(&record), Acad::eOk);
      all += binaryRows(type == AcDb::kFileFiler ? "VLT_AssocObjectReactor 2"
                                                 : "VLT_AssocObjectReactor 2 (wblock clone)",
                        record, read, 2, true, VLT_AssocObjectReactor::kMagic);
    }
    BinaryDwgFiler one(AcDb::kFileFiler, &db());
    one.writeUInt32(1);
    VLT_AssocObjectReactor scratch;
    // The qualified call runs AcDbObject's own writer and not the reactor's override, which would
    // file a whole current record. Version 1 thus consists of the version, the base part and the
    // end word, without links.
    scratch.AcDbObject::dwgOutFields(&one);
    one.writeUInt32(VLT_AssocObjectReactor::kMagic);
    all += binaryRows("VLT_AssocObjectReactor 1", one, read, 1, false, VLT_AssocObjectReactor::kMagic);
    all += dxfRows<VLT_AssocObjectReactor>("VLT_AssocObjectReactor 2", reactor, L"VLT_AssocObjectReactor",
                                           [](VLT_AssocObjectReactor& g) { return valuesOf(g); });
    opened->close();
    return all;
  }
};

TEST_F(RecordReportsTest, ReadersAnswerAsKept) {
  // Made one after the other in this order: the lines each part adds to the
  // drawing give the handles the kept table names.
  const std::string reactor = reactorRows();
  const std::string network = networkRows();
  const std::string action = actionRows();
  // The text runs action, network, reactor, the reverse of the order in which the parts were made.
  // The making order fixes the handles and this line the order of the kept table, so changing
  // either calls for a new table.
  const std::string all = action + network + reactor;
  vlt::kit::testing::expectAsKept(std::string(VLTASSOC_SOURCE_DIR) + "/tests/recordreports.txt", all,
                                  "VLT_WRITE_RECORD_REPORTS");
}

}  // namespace
}  // namespace vlt::assoc::test::recordreports_test
