// The network picture: the graph file Manager::show writes and the picture
// dot makes of it.
#include "assocfixture.h"

#include "vltassoc/picturesettings.h"
#include "vltassoc/stockactions.h"

#include "ge/matrix3d.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vlt::assoc::test {
namespace {

// No line break follows this text in the file, so whatever is written next, the first vertex or
// the closing brace, continues on the same line.
const char kGraphAttributes[] =
    "graph [fontsize=10 labelloc=\"t\" label=\"\" splines=true overlap=false rankdir = \"LR\"]";

// Runs each test in a temporary directory of its own, because show() writes to fixed file names
// relative to the current one. The process id in the name keeps parallel runs apart. Picture
// settings are global, so they are saved, emptied and put back afterwards.
class Picture : public AssocTest {
 protected:
  void SetUp() override {
    AssocTest::SetUp();
    previous = std::filesystem::current_path();
    dir = std::filesystem::temp_directory_path() / ("vltassoc_picture_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    saved = pictureSettings();
    // With both programs empty, show() writes the graph file and goes no further; tests that want
    // a program set it themselves.
    pictureSettings().dotProgram.clear();
    pictureSettings().viewer.clear();
  }
  void TearDown() override {
    pictureSettings() = saved;
    // Leave the directory before it is deleted, so that the process is not left standing in a
    // removed one.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(dir);
    AssocTest::TearDown();
  }
  static std::vector<std::string> graphLines() {
    // A missing file gives an empty vector, which the callers' comparisons then reject.
    std::ifstream in("assocnetwork1.dg");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  std::filesystem::path previous, dir;
  PictureSettings saved;
};

TEST_F(Picture, AnEmptyNetworkGivesTwoLines) {
  mgr.show();
  EXPECT_EQ(graphLines(), (std::vector<std::string>{"digraph G {", std::string(kGraphAttributes) + "}"}));
  EXPECT_FALSE(std::filesystem::exists("assocnetwork1-snapshot.svg")) << "no dot program set";
}

TEST_F(Picture, OneCleanActionGivesThreeLines) {
  mgr.topLevelNetwork.add(std::make_shared<arx::EraseDependentObject>());
  mgr.show();
  EXPECT_EQ(graphLines(),
            (std::vector<std::string>{
                "digraph G {",
                std::string(kGraphAttributes) +
                    "0 [shape=box, color=turquoise3, style=filled, label=<<table border=\"1\" cellborder=\"0\">"
                    "<tr><td colspan=\"2\" bgcolor=\"black\"><font color=\"white\">EraseDependentObject</font></td></tr>"
                    "<tr><td>Tags</td><td>(none)</td></tr><tr><td>dirty</td><td>false</td></tr></table>>];",
                "}"}));
}

TEST_F(Picture, VerticesEdgesAndValuesWithDrawingTextsEscaped) {
  const AcDbObjectId x = addLine();
  const auto a = journal("a");
  // Tags come out sorted, so b precedes t<1> in the picture whatever the order given here, and the
  // angle brackets must be escaped to fit the HTML-like label.
  a->m_tags = {"t<1>", "b"};
  // Shows up twice in the table: once as the flag, printed true, and once as the stored property,
  // printed 1.
  a->dirty(true);
  a->properties().push_back({"k&", PropertyTree(boost::any(std::string("v<\"q\">")))});
  a->properties().push_back({"n", PropertyTree(boost::any(2.5))});
  a->properties().push_back({"e", PropertyTree()});
  a->properties().push_back({"id", PropertyTree(boost::any(x))});
  a->properties().push_back({"p", PropertyTree(boost::any(AcGePoint3d(1, 2, 3)))});
  const DependencyPtr r = a->add_read_dependency(arx::DependsOnModifedObject::create(a, boost::any(x)));
  r->properties().push_back({"m", PropertyTree(boost::any(AcGeMatrix3d::kIdentity))});
  writes(a, AcDbObjectId::kNull);
  // A null dependency must be passed over without a line of its own.
  a->add_write_dependency(DependencyPtr());
  mgr.topLevelNetwork.add(a);
  mgr.show();
  const std::vector<std::string> lines = graphLines();
  // The sum is 2 lines for the head and the action, 2 for the nodes, 6 for the edge with the
  // matrix, 1 for the write edge and 1 for the brace. This is an ASSERT because the fixed indexes
  // below would otherwise run past the end.
  ASSERT_EQ(lines.size(), 12u);
  const std::string& action = lines[1];
  EXPECT_NE(action.find("0 [shape=box, color=turquoise1,"), std::string::npos) << "dirty";
  EXPECT_NE(action.find("<font color=\"white\">JournalAction</font>"), std::string::npos);
  EXPECT_NE(action.find("<tr><td>Tags</td><td>b,t&lt;1&gt;</td></tr>"), std::string::npos);
  EXPECT_NE(action.find("<tr><td>dirty</td><td>true</td></tr><tr><td>dirty</td><td>1</td></tr>"), std::string::npos);
  EXPECT_NE(action.find("<tr><td>k&amp;</td><td>v&lt;&quot;q&quot;&gt;</td></tr>"), std::string::npos);
  EXPECT_NE(action.find("<tr><td>n</td><td>2.5</td></tr><tr><td>e</td><td><empty></td></tr>"), std::string::npos);
  EXPECT_NE(action.find("<tr><td>id</td><td>acdb:AcDbLine</td></tr><tr><td>p</td><td>(1, 2, 3)</td></tr>"),
            std::string::npos);
  EXPECT_EQ(lines[2], "1 [color=steelblue3, style=filled, label=\"NODE: (AcDbLine) \"];");
  EXPECT_EQ(lines[3], "2 [color=red, style=filled, label=\"NODE: (null) \"];") << "null ids are not skipped";
  EXPECT_EQ(lines[4],
            "1->0  [label=<<table border=\"1\" cellborder=\"0\"><tr><td colspan=\"2\" bgcolor=\"black\">"
            "<font color=\"white\">DependsOnModifedObject</font></td></tr><tr><td>m</td><td>AcGeMatrix3d:");
  EXPECT_EQ(lines[5], "  1  0  0  0");
  EXPECT_EQ(lines[9], "</td></tr></table>>];");
  EXPECT_EQ(lines[10], "0->2  [label=<<table border=\"1\" cellborder=\"0\"><tr><td colspan=\"2\" bgcolor=\"black\">"
                       "<font color=\"white\">WriteDependency</font></td></tr></table>>];");
  EXPECT_EQ(lines[11], "}");
}

TEST_F(Picture, ANodeThatIsNoObjectIdLeavesShow) {
  const auto a = journal("a");
  a->add_read_dependency(new Dependency("K", a, boost::any(3)));
  mgr.topLevelNetwork.add(a);
  // show() expects an object id in the node and does not catch the failed cast, so the exception
  // reaches the caller.
  EXPECT_THROW(mgr.show(), boost::bad_any_cast);
}

TEST_F(Picture, AMissingProgramLeavesTheGraphFileAlone) {
  // Both paths point into the fresh test directory, where no such program can exist. show() must
  // come back normally and keep the graph it wrote.
  pictureSettings().dotProgram = (dir / "no-such-dot").string();
  pictureSettings().viewer = (dir / "no-such-viewer").string();
  mgr.show();
  EXPECT_EQ(graphLines().size(), 2u);
  EXPECT_FALSE(std::filesystem::exists("assocnetwork1-snapshot.svg"));
}

TEST_F(Picture, DotRendersThePicture) {
  if (!std::filesystem::exists("/usr/bin/dot")) GTEST_SKIP() << "dot is not installed";
  pictureSettings().dotProgram = "/usr/bin/dot";
  const AcDbObjectId x = addLine();
  const auto erase = std::make_shared<arx::EraseDependentObject>();
  // Quotes and angle brackets together would break the label's markup if they went in unescaped,
  // and dot would then reject the graph.
  erase->m_tags.insert("a \"quoted\" <tag>");
  readsErased(erase, x);
  writes(erase, addLine(20));
  mgr.topLevelNetwork.add(erase);
  mgr.show();
  // The picture is checked as soon as show() returns, so show() has to wait for dot to finish.
  ASSERT_TRUE(std::filesystem::exists("assocnetwork1-snapshot.svg"));
  std::ifstream in("assocnetwork1-snapshot.svg");
  std::stringstream svg;
  svg << in.rdbuf();
  EXPECT_NE(svg.str().find("EraseDependentObject"), std::string::npos);
  EXPECT_NE(svg.str().find("NODE: (AcDbLine)"), std::string::npos);
  EXPECT_NE(svg.str().find("&lt;tag&gt;"), std::string::npos) << "the escaped tag reached the picture";
}

}  // namespace
}  // namespace vlt::assoc::test
