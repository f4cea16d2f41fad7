#pragma once
// What the associativity tests share: a drawing with lines as nodes, test
// actions that record their evaluation, the "assoc" log lines, the step
// clock held still, and the assertions raised.
#include "vltassoc/action.h"
#include "vltassoc/arxevalcontext.h"
#include "vltassoc/manager.h"

#include "db/dbents.h"
#include "db/dbmain.h"
#include "db/testing/drawings.h"
#include "vltdocument/log.h"
#include "vlt_assert/recorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vlt::assoc::test {

// An action that appends its name to a shared journal when its body runs,
// then runs `body` when one is given.
class JournalAction : public Action {
 public:
  JournalAction(std::string name, std::vector<std::string>* journal) : m_name(std::move(name)), m_journal(journal) {}
  static const std::string& desc() {
    static const std::string type = "JournalAction";
    return type;
  }
  const std::string& isA() const override { return desc(); }
  void evaluateBody(EvalContext& ctx) override {
    if (m_journal != nullptr) m_journal->push_back(m_name);
    if (m_body) m_body(*this, ctx);
  }

  std::string m_name;
  std::vector<std::string>* m_journal;
  std::function<void(Action&, EvalContext&)> m_body;
};

// The messages logged on the channel "assoc".
class AssocLogLines : public vlt::ILogListener {
 public:
  std::vector<std::string> lines;

 private:
  void onLog(const std::string&, const std::string& channel, vlt::LogLevel level, const std::string& message) override {
    if (channel == "assoc" && level == vlt::LogLevel::DEBUG) lines.push_back(message);
  }
};

inline void eraseObject(const AcDbObjectId& id) {
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForWrite), Acad::eOk);
  obj->erase(true);
  obj->close();
}

class AssocTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log = std::make_shared<AssocLogLines>();
    vlt::addLogListener("assoc", log);
    setStepClock([] { return 0.0; });
  }
  void TearDown() override {
    vlt::clearLogs();
    setStepClock({});
  }

  AcDbDatabase& db() { return drawing.db(); }

  AcDbObjectId addLine(double x = 0) {
    return vlt::host::testing::addEntity(db(), new AcDbLine(AcGePoint3d(x, 0, 0), AcGePoint3d(x + 10, 0, 0)));
  }

  std::shared_ptr<JournalAction> journal(const std::string& name) {
    return std::make_shared<JournalAction>(name, &journalLines);
  }

  static void reads(const ActionPtr& a, const AcDbObjectId& id) {
    a->add_read_dependency(arx::DependsOnModifedObject::create(a, boost::any(id)));
  }
  static void readsErased(const ActionPtr& a, const AcDbObjectId& id) {
    a->add_read_dependency(arx::DependsOnErasedObject::create(a, boost::any(id)));
  }
  static void writes(const ActionPtr& a, const AcDbObjectId& id) {
    a->add_write_dependency(WriteDependency::create(a, boost::any(id)));
  }

  void step(std::initializer_list<AcDbObjectId> changed) {
    NodeSet nodes;
    for (const AcDbObjectId& id : changed) nodes.insert(boost::any(id));
    mgr.step(&db(), nodes);
  }

  vlt::host::testing::TestDrawing drawing;
  Manager mgr;
  std::vector<std::string> journalLines;
  std::shared_ptr<AssocLogLines> log;
  vlt::smartassert::testing::AssertRecorder asserts;
};

}  // namespace vlt::assoc::test
