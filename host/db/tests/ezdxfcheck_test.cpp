// The shared DXF check: ezdxf's verdict and the test's own checks decide,
// and what the script printed comes with a failure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/drawingfile.h"
#include "db/testing/ezdxf.h"
#include "dbfixture.h"

namespace vlt::db::test {
namespace {

using EzdxfCheck = DbTest;

TEST_F(EzdxfCheck, TheReaderTheAuditAndTheChecksDecide) {
  std::string dxf;
  ASSERT_TRUE(vlt::host::writeDxf(*db, dxf).ok());
  struct Case {
    const char* name;
    std::string text;
    std::string checks;
    std::vector<std::string> args;
    bool accepted;
    const char* printed;  // part of the failure message
  } cases[] = {
      {"a drawing and its arguments", dxf, "assert len(doc.modelspace()) == 0\nassert sys.argv[2:] == ['a b', \"it's\"]",
       {"a b", "it's"}, true, ""},
      {"a failed check", dxf, "assert 1 == 2, 'the value ' + 'is wrong'", {}, false, "the value is wrong"},
      {"a failing exit", dxf, "print('found nothing'); sys.exit(3)", {}, false, "found nothing"},
      {"not a drawing", "0\nSECTION\n2\nNOTHING\n", "", {}, false, "ezdxf refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ::testing::AssertionResult result = vlt::host::testing::ezdxfAcceptsText(c.text, c.checks, c.args);
    EXPECT_EQ(static_cast<bool>(result), c.accepted) << result.message();
    EXPECT_NE(std::string(result.message()).find(c.printed), std::string::npos) << result.message();
  }
}

}  // namespace
}  // namespace vlt::db::test
