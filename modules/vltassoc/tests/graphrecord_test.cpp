// The association graph's record in the host's binary filer, and its text
// and DOT dumps.
#include "linkfixture.h"

#include "db/dbents.h"
#include "db/dbmain.h"
#include "db/testing/drawings.h"
#include "vlt_assert/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vlt::test {
namespace {

using vlt::host::BinaryDwgFiler;

// Writes association graphs into an in-memory filer, reads them back and compares links, actions
// and statuses, then compares the text and DOT dumps with whole expected files. A record holds a
// version word, the number of links and, for each link, its two ids, the number of actions and
// every action as a type name followed by its own fields; an end word closes it. Damaged records
// are made by patching written bytes or by writing words by hand. A failed read keeps the links
// completed before the failure, and many tests check just that.
std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A handle has at most 16 hexadecimal digits, so 17 characters leave room for the terminator. The
// zeroed buffer gives an empty string if nothing is written to it.
std::string handleOf(const AcDbObjectId& id) {
  char text[17] = {};
  id.handle().getIntoAsciiBuffer(text, sizeof text);
  return text;
}

class GraphRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    // Sorted, so A, B and C follow the order in which the graph visits its links. Expected lists
    // and dumps can then be written out in a fixed order.
    ids = sortedLines(drawing.db(), 3);
    A = ids[0];
    B = ids[1];
    C = ids[2];
  }

  // The graph written into a fresh filer, positioned for reading.
  static std::unique_ptr<BinaryDwgFiler> written(const AssocGraph& g) {
    auto filer = std::make_unique<BinaryDwgFiler>(AcDb::kFileFiler, nullptr);
    g.dwgOut(*filer);
    filer->rewind();
    return filer;
  }

  // The reader reports failure by throwing an ErrorStatus, which becomes a return value here. g
  // keeps whatever was read up to that point, and any other exception passes through.
  static Acad::ErrorStatus readInto(AssocGraph& g, AcDbDwgFiler& filer) {
    try {
      g.dwgIn(filer);
    } catch (Acad::ErrorStatus es) {
      return es;
    }
    return Acad::eOk;
  }

  // One entry for each link in visiting order, however many actions it carries: two actions on
  // A->B still give a single pair.
  std::vector<Link> links(const AssocGraph& g) {
    std::vector<Link> out;
    g.visit_edges([&](const AcDbObjectId& f, const AcDbObjectId& t, const AssocGraph::edge_data&) {
      out.emplace_back(f, t);
    });
    return out;
  }

  // The reader creates actions by type name, so the test types have to stay registered while
  // records are read. Otherwise a read stops at its first action.
  RegisteredTestLinks registered;
  vlt::host::testing::TestDrawing drawing;
  std::vector<AcDbObjectId> ids;
  AcDbObjectId A, B, C;
  vlt::smartassert::testing::AssertRecorder asserts;
};

TEST_F(GraphRecord, AnEmptyGraphIsThreeWords) {
  AssocGraph g;
  const auto filer = written(g);
  BinaryDwgFiler want;
  want.writeUInt32(2);
  want.writeUInt32(0);
  want.writeUInt32(0xA550C5A0);
  EXPECT_EQ(filer->data(), want.data());
  AssocGraph back;
  // Put in beforehand, so that an empty result can only come from the reader clearing the graph.
  addLink(back, A, B, link());
  EXPECT_EQ(readInto(back, *filer), Acad::eOk);
  EXPECT_TRUE(links(back).empty()) << "the reader replaces what was there";
}

TEST_F(GraphRecord, LinksAndTheirActionsRoundTrip) {
  AssocGraph g;
  addLink(g, A, B, link(5, "five"));
  addLink(g, A, B, link(-3, "minus three"));
  const auto counting = std::make_shared<CountingLink>(2, "counted");
  // A value of the derived class and a flag are set, to show that both travel with the action and
  // not only its priority and name.
  counting->count = 42;
  counting->setFlags(AssocAction::kModified);
  addLink(g, B, C, counting);
  addEmptyLink(g, C, A);
  AssocGraph back;
  EXPECT_EQ(readInto(back, *written(g)), Acad::eOk);
  EXPECT_EQ(links(back), (std::vector<Link>{{A, B}, {B, C}, {C, A}}));
  // The actions were added as 5 and -3 and come back by ascending priority.
  EXPECT_EQ(priorities(back, A, B), (std::vector<int>{-3, 5}));
  EXPECT_EQ(back.get_link_action(A, B, "minus three")->isA(), "test.link");
  const auto readCounting = std::dynamic_pointer_cast<CountingLink>(back.get_link_action(B, C, "counted"));
  ASSERT_NE(readCounting, nullptr);
  EXPECT_EQ(readCounting->count, 42);
  EXPECT_EQ(readCounting->flags(), AssocAction::kModified);
  EXPECT_TRUE(back.remove_link_if_empty(C, A)) << "read back as a link without actions";
  EXPECT_TRUE(asserts.empty());
}

TEST_F(GraphRecord, VersionOneIsReadWithItsNoticeAndNewerVersionsAreRefused) {
  AssocGraph g;
  addLink(g, A, B, link(1, "one"));
  const auto current = written(g);
  std::vector<std::uint8_t> bytes = current->data();
  // Replaces the first four bytes in a copy of the record. The references are passed along
  // unchanged, since the ids of the links are read from them.
  auto withFirstWord = [&](Adesk::UInt32 word) {
    std::vector<std::uint8_t> b = bytes;
    std::memcpy(b.data(), &word, sizeof word);
    return std::make_unique<BinaryDwgFiler>(b, current->references());
  };
  AssocGraph v1;
  // The value that closes a record marks version 1 when it stands in first place. Everything after
  // it is laid out as in version 2, so changing this one word is enough.
  EXPECT_EQ(readInto(v1, *withFirstWord(0xA550C5A0)), Acad::eOk);
  EXPECT_EQ(links(v1).size(), 1u);
  AssocGraph v3;
  // A refused version still empties the graph: the old link must not survive as if it had been
  // read.
  addLink(v3, B, C, link());
  EXPECT_EQ(readInto(v3, *withFirstWord(3)), Acad::eMakeMeProxy) << "a layout this reader does not know";
  EXPECT_TRUE(links(v3).empty());
  EXPECT_EQ(asserts.count("version <= AssocGraph_kVersion"), 1u);
}

TEST_F(GraphRecord, AVersionWordAboveTheIntRangeIsANewerVersion) {
  AssocGraph g;
  BinaryDwgFiler filer;
  // Taken as a signed 32-bit number this word would be -16 and pass the check against version 2.
  // The comparison has to be unsigned to refuse it.
  filer.writeUInt32(0xFFFFFFF0);
  filer.rewind();
  EXPECT_EQ(readInto(g, filer), Acad::eMakeMeProxy);
  EXPECT_EQ(asserts.count("version <= AssocGraph_kVersion"), 1u);
}

TEST_F(GraphRecord, AnUnregisteredTypeStopsWithTwentyKeepingTheLinksBefore) {
  AssocGraph g;
  // Only the name differs from a plain test link. Writing works, since it needs just isA();
  // reading fails, because nothing is registered to create that name.
  struct Unknown : TestLink {
    std::string isA() const override { return "test.unregistered"; }
  };
  addLink(g, A, B, link());
  addLink(g, B, C, std::make_shared<Unknown>());
  addLink(g, C, A, link());
  AssocGraph back;
  EXPECT_EQ(readInto(back, *written(g)), Acad::eNullEntityPointer);
  // Reading stops at the second link, so C->A is lost too, although its own action could have been
  // created.
  EXPECT_EQ(links(back), (std::vector<Link>{{A, B}}));
  EXPECT_EQ(asserts.count("action.get()"), 1u);
  EXPECT_EQ(asserts.last().message(), "Could not create action.");
}

TEST_F(GraphRecord, AShortActionRecordEndsTheReadWithThreeHundredOne) {
  // A counting action read as a plain one leaves its own word unread: the
  // end word after it does not match.
  AssocGraph g;
  addLink(g, A, B, link());
  const auto counting = std::make_shared<CountingLink>(5, "c");
  addLink(g, B, C, counting);
  addLink(g, C, A, link());
  const auto filer = written(g);
  // The type is swapped after writing, so the record still holds the count while the reader now
  // creates a class that does not take it. The old entry goes first to free the name.
  AssocActionRegistry::instance().remove("test.counting");
  AssocActionRegistry::instance().add("test.counting", [] { return new TestLink(); });
  AssocGraph back;
  EXPECT_EQ(readInto(back, *filer), Acad::eMakeMeProxy);
  // The link with the misread action is not kept, and C->A after it is never reached.
  EXPECT_EQ(links(back), (std::vector<Link>{{A, B}}));
  EXPECT_EQ(asserts.count("magic == AssocGraph_kMagic"), 1u);
}

TEST_F(GraphRecord, AFailingActionReaderEndsTheRead) {
  AssocGraph g;
  addLink(g, A, B, link());
  BinaryDwgFiler filer;
  // The words follow the order in which the reader takes them: version 2, one link, its two ids,
  // one action, the action's type name. What comes next belongs to the action's own reader.
  filer.writeUInt32(2);
  filer.writeUInt32(1);
  filer.writeSoftPointerId(A);
  filer.writeSoftPointerId(B);
  filer.writeUInt32(1);
  filer.writeString(AcString(L"test.link"));
  filer.writeUInt32(7);  // a version the action does not know
  filer.rewind();
  AssocGraph back;
  EXPECT_EQ(readInto(back, filer), Acad::eMakeMeProxy);
  // The link's ids were read, but a link whose action failed is not added to the graph.
  EXPECT_TRUE(links(back).empty());
  EXPECT_EQ(asserts.count("action->dwgInFields(&filer)"), 1u);
}

TEST_F(GraphRecord, CountsBeyondTheDataEndTheRead) {
  BinaryDwgFiler filer;
  filer.writeUInt32(2);
  // The largest 32-bit count with no data behind it. The read has to end where the data ends, not
  // after that many links; which error it gives is left open.
  filer.writeUInt32(0xFFFFFFFF);
  filer.rewind();
  AssocGraph back;
  EXPECT_NE(readInto(back, filer), Acad::eOk);
  EXPECT_TRUE(links(back).empty());

  BinaryDwgFiler many;
  many.writeUInt32(2);
  many.writeUInt32(1);
  many.writeSoftPointerId(A);
  many.writeSoftPointerId(B);
  // 2147483647 is the largest signed 32-bit value, so it passes for a valid count even as an int.
  // Here too only the end of the data can stop the read.
  many.writeUInt32(0x7FFFFFFF);
  many.rewind();
  EXPECT_NE(readInto(back, many), Acad::eOk);
  EXPECT_TRUE(links(back).empty());
}

class GraphDumps : public GraphRecord {
 protected:
  void SetUp() override {
    GraphRecord::SetUp();
    // The process id in the folder name keeps test processes running at the same time from writing
    // into, or deleting, each other's files.
    dir = std::filesystem::temp_directory_path() / ("vltassoc_dumps_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string path(const char* name) const { return (dir / name).string(); }
  std::filesystem::path dir;
};

TEST_F(GraphDumps, TextDumpListsLinksAndActions) {
  AssocGraph g;
  addLink(g, A, B, link(-3, "neg"));
  addEmptyLink(g, B, C);
  g.write_text(path("graph.txt"));
  // Edges are numbered from 0 in visiting order. A link without actions still gets its entry, with
  // a count of 0.
  const std::string want = "AssocGraph:\n"
                           "edge 0 from [" + handleOf(A) + "] [AcDbLine] to [" + handleOf(B) + "] [AcDbLine]\n"
                           "  num actions = 1\n"
                           "  action 0 type=test.link priority=-3 name=neg\n"
                           "    . priority=-3\n"
                           "    . name=neg\n"
                           "edge 1 from [" + handleOf(B) + "] [AcDbLine] to [" + handleOf(C) + "] [AcDbLine]\n"
                           "  num actions = 0\n";
  EXPECT_EQ(fileText(path("graph.txt")), want);

  // The folder does not exist, so the stream cannot open. The dump reports that through an
  // assertion and returns to the caller.
  g.write_text((dir / "no such folder" / "x.txt").string());
  EXPECT_EQ(asserts.count("out && out.is_open()"), 1u);
}

TEST_F(GraphDumps, DotDumpLabelsVerticesAndEdgesWithTheirTextsEscaped) {
  AssocGraph g;
  // Holds each of the characters that would break the HTML-like label. The & has to be replaced
  // before the others: done last, it would turn &lt; into &amp;lt;.
  const auto counting = std::make_shared<CountingLink>(5, "a<b>&\"c\"");
  counting->count = 3;
  addLink(g, A, B, counting);
  addEmptyLink(g, B, C);
  {
    AcDbObject* obj = nullptr;
    // Erased after linking and with no reactor attached, so the graph keeps the vertex. The dump
    // then has to show a node it cannot open: red, with its vertex number 2 in place of a class
    // name.
    ASSERT_EQ(acdbOpenAcDbObject(obj, C, AcDb::kForWrite), Acad::eOk);
    obj->erase(true);
    obj->close();
  }
  g.write_graphviz(path("graph.dot"));
  // The whole file is compared, so attribute order and line breaks count. The vertex numbers 0, 1
  // and 2 stand for A, B and C, and the edges refer to them.
  const std::string want =
      "digraph G {\n"
      "graph [\n"
      "fontsize=30, labelloc=t, ratio=auto, splines=true];\n"
      "node [\n"
      "color=black, fontsize=10, style=filled];\n"
      "edge [\n"
      "fontsize=8, shape=note];\n"
      "0[fillcolor=lightblue label=\"AcDbLine [" + handleOf(A) + "]\"];\n"
      "1[fillcolor=lightblue label=\"AcDbLine [" + handleOf(B) + "]\"];\n"
      "2[fillcolor=red label=\"unknown:2 [null]\"];\n"
      "0->1 [label=<<table border=\"1\" cellborder=\"0\">"
      "<tr><td colspan=\"2\" bgcolor=\"black\" align=\"center\"><font color=\"white\">test.counting</font></td></tr>"
      "<tr><td align=\"left\">priority</td><td>5</td></tr>"
      "<tr><td align=\"left\">name</td><td>a&lt;b&gt;&amp;&quot;c&quot;</td></tr>"
      "<tr><td align=\"left\" colspan=\"2\" bgcolor=\"gray\">Counting &lt;b&gt;</td></tr>"
      "<tr><td align=\"left\">count</td><td>3</td></tr>"
      "</table>>];\n"
      "1->2 [label=<<table border=\"1\" cellborder=\"0\"><tr><td>EMPTY</td></tr></table>>];\n"
      "}\n";
  EXPECT_EQ(fileText(path("graph.dot")), want);
  // The counting link's own listing contains this command. It is reported once and leaves no row
  // in the table expected above, while the count after it is still printed.
  EXPECT_EQ(asserts.count("false"), 1u) << "the unknown command @bogus";
  EXPECT_EQ(asserts.last().message(), "unknown command");
}

}  // namespace
}  // namespace vlt::test
