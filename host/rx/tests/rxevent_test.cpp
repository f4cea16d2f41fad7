#include "rx/rx.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class AcDbDatabase {};
class AcDbIdMapping {};

namespace {

struct Recorder : AcRxEventReactor {
  explicit Recorder(std::vector<std::string>& log, std::string tag) : log(log), tag(std::move(tag)) {}
  std::vector<std::string>& log;
  std::string tag;
  AcRxEventReactor* removeOnSave = nullptr;
  Acad::ErrorStatus xlationAnswer = Acad::eOk;

  void beginSave(AcDbDatabase*, const ACHAR* name) override {
    log.push_back(tag + ":beginSave:" + std::string(name, name + std::wcslen(name)));
    if (removeOnSave != nullptr) acrxEvent->removeReactor(removeOnSave);
  }
  void saveComplete(AcDbDatabase*, const ACHAR*) override { log.push_back(tag + ":saveComplete"); }
  void abortSave(AcDbDatabase*) override { log.push_back(tag + ":abortSave"); }
  void databaseToBeDestroyed(AcDbDatabase*) override { log.push_back(tag + ":destroyed"); }
  void beginDeepCloneXlation(AcDbIdMapping&, Acad::ErrorStatus* status) override {
    log.push_back(tag + ":xlation");
    *status = xlationAnswer;
  }
};

TEST(RxEventTest, ReactorsAreToldInOrderAndCanLeaveMidway) {
  AcRxEvent* event = acrxEvent;
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event, &vlt::host::hostEvent());
  std::vector<std::string> log;
  Recorder a(log, "a"), b(log, "b");
  event->addReactor(&a);
  event->addReactor(&b);
  event->addReactor(&a);  // once only
  AcDbDatabase db;

  vlt::host::fireBeginSave(&db, L"x.vdwg");
  vlt::host::fireSaveComplete(&db, L"x.vdwg");
  vlt::host::fireAbortSave(&db);
  vlt::host::fireDatabaseToBeDestroyed(&db);
  vlt::host::fireWblockNotice(&db);  // nobody listens
  EXPECT_EQ(log, (std::vector<std::string>{"a:beginSave:x.vdwg", "b:beginSave:x.vdwg",
                                           "a:saveComplete", "b:saveComplete", "a:abortSave",
                                           "b:abortSave", "a:destroyed", "b:destroyed"}));

  // A reactor removed by an earlier one during the same event is not told.
  log.clear();
  a.removeOnSave = &b;
  vlt::host::fireBeginSave(&db, L"y");
  EXPECT_EQ(log, (std::vector<std::string>{"a:beginSave:y"}));
  event->addReactor(&b);

  // The first failing status of the translation stays.
  log.clear();
  AcDbIdMapping map;
  b.xlationAnswer = Acad::eInvalidInput;
  Acad::ErrorStatus status = Acad::eOk;
  vlt::host::fireBeginDeepCloneXlation(map, &status);
  EXPECT_EQ(status, Acad::eInvalidInput);
  EXPECT_EQ(log.size(), 2u);

  event->removeReactor(&a);
  event->removeReactor(&b);
  log.clear();
  vlt::host::fireAbortSave(&db);
  EXPECT_TRUE(log.empty());
}

TEST(RxServiceTest, RegisteredOnceAndLookedUpByName) {
  EXPECT_FALSE(acrxServiceIsRegistered(L"VLT_RX_TEST_SERVICE"));
  AcRxObject* service = acrxRegisterService(L"VLT_RX_TEST_SERVICE");
  ASSERT_NE(service, nullptr);
  EXPECT_TRUE(service->isKindOf(AcRxService::desc()));
  EXPECT_EQ(acrxRegisterService(L"VLT_RX_TEST_SERVICE"), service);
  EXPECT_TRUE(acrxServiceIsRegistered(L"VLT_RX_TEST_SERVICE"));
  EXPECT_EQ(acrxServiceDictionary->at(L"VLT_RX_TEST_SERVICE"), service);
  EXPECT_EQ(acrxRegisterService(nullptr), nullptr);
  delete acrxServiceDictionary->remove(L"VLT_RX_TEST_SERVICE");
  EXPECT_FALSE(acrxServiceIsRegistered(L"VLT_RX_TEST_SERVICE"));

  // The system registry's entries.
  for (const ACHAR* name : {ACRX_CLASS_DICTIONARY, ACRX_SERVICE_DICTIONARY, ACRX_EVENT_OBJ,
                            ACRX_DYNAMIC_LINKER})
    EXPECT_TRUE(acrxSysRegistry()->has(name));
  EXPECT_NE(acrxDynamicLinker, nullptr);
  EXPECT_TRUE(AcRxDynamicLinker::desc()->isDerivedFrom(AcRxObject::desc()));
}

}  // namespace
