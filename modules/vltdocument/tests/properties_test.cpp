// The exception family's messages, typed properties and their owners, type
// descriptors, the key/value storage and the status check.
#include "vltdocument/checkstatus.h"
#include "vltdocument/exceptions.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltdocument/properties.h"
#include "vltdocument/typeinfo.h"

#include "ge/point3d.h"
#include "vlt_assert/recorder.h"

#include <gtest/gtest.h>

#include <locale>
#include <map>

using vlt::smartassert::testing::AssertRecorder;

namespace {

TEST(Exceptions, MessagesNameTheKeyAndTheTypes) {
  EXPECT_STREQ(vlt::NotFoundException(7u, "ctx").what(), "ctx Key not found: 7");
  EXPECT_STREQ(vlt::NotFoundException(std::string("name"), "ctx").what(), "ctx Key not found: name");
  EXPECT_STREQ(vlt::AlreadyExistsException(0u, "ctx").what(), "ctx Key already exists: 0");
  EXPECT_EQ(vlt::AlreadyExistsException(12u, "c").keyText(), "12");
  EXPECT_STREQ(vlt::TypeMismatchException(nullptr, &typeid(int), "not in the message").what(),
               "type mismatch. Expected=<null> Got=int");
  EXPECT_STREQ(vlt::TypeMismatchException(&typeid(unsigned int), nullptr, "").what(),
               "type mismatch. Expected=unsigned int Got=<null>");
  EXPECT_STREQ(vlt::IOErrorException(std::wstring(L"Gr\u00fc\u00dfe")).what(), "Gr\xC3\xBC\xC3\x9F" "e");
  EXPECT_STREQ(vlt::Exception("plain").what(), "plain");

  // Caught through the family's base.
  try {
    throw vlt::NotFoundException(3u, "x");
  } catch (const vlt::Exception& e) {
    EXPECT_STREQ(e.what(), "x Key not found: 3");
  }
}

TEST(Exceptions, KeyTextsFollowTheGlobalLocalesGrouping) {
  struct Grouping : std::numpunct<char> {
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Grouping));
  EXPECT_EQ(vlt::keyText(1234567u), "1.234.567");
  std::locale::global(previous);
  EXPECT_EQ(vlt::keyText(1234567u), "1234567");
}

TEST(Properties, OwnersAddFindAndRefuse) {
  vlt::property_owner<unsigned int> owner;
  auto first = owner.add(0u, 5u);
  EXPECT_EQ(first->get(), 5u);
  try {
    owner.add(0u, std::make_shared<vlt::property<unsigned int>>(9u));
    ADD_FAILURE() << "a second property under key 0";
  } catch (const vlt::AlreadyExistsException& e) {
    EXPECT_STREQ(e.what(), "property_owner<>::add() Key already exists: 0");
  }
  EXPECT_THROW(owner.add(0u, 1.5), vlt::AlreadyExistsException);
  EXPECT_EQ(owner.getCasted<unsigned int>(0u)->get(), 5u) << "the first stays";
  EXPECT_EQ(owner.size(), 1u);
  EXPECT_EQ(owner.get(1u), nullptr);

  try {
    owner.getCasted<double>(0u);
    ADD_FAILURE();
  } catch (const vlt::TypeMismatchException& e) {
    EXPECT_STREQ(e.what(), "type mismatch. Expected=double Got=unsigned int");
  }
  try {
    owner.getCasted<unsigned int>(4u);
    ADD_FAILURE();
  } catch (const vlt::NotFoundException& e) {
    EXPECT_STREQ(e.what(), "property_owner<>::getCasted<>() Key not found: 4");
  }

  vlt::property_owner<std::string> named;
  named.add(std::string("g"), std::string("down"));
  EXPECT_THROW(named.add(std::string("g"), 1), vlt::AlreadyExistsException);
  EXPECT_EQ(named.getCasted<std::string>("g")->get(), "down");
}

TEST(Properties, APropertyTakesOnlyValuesOfItsType) {
  vlt::property<unsigned int> prop(3u);
  EXPECT_TRUE(prop.valueType() == vlt::TypeInfo(typeid(unsigned int)));
  EXPECT_TRUE(prop.propertyType() == vlt::TypeInfo(typeid(vlt::property<unsigned int>)));
  EXPECT_EQ(boost::any_cast<unsigned int>(prop.getValue()), 3u);
  EXPECT_FALSE(prop.setValue(boost::any(4)));
  EXPECT_FALSE(prop.setValue(boost::any()));
  EXPECT_EQ(prop.get(), 3u);
  EXPECT_TRUE(prop.setValue(boost::any(8u)));
  EXPECT_EQ(prop.get(), 8u);
}

TEST(TypeInfo, OrdersSetDescriptorsByCollationAndUnsetOnesFirst) {
  const vlt::TypeInfo none;
  const vlt::TypeInfo i(typeid(int));
  const vlt::TypeInfo d(typeid(double));
  EXPECT_TRUE(none < i);
  EXPECT_FALSE(i < none);
  EXPECT_EQ(i < d, typeid(int).before(typeid(double)));
  EXPECT_FALSE(i < i);
  EXPECT_TRUE(i == vlt::TypeInfo(typeid(int)));
  EXPECT_EQ(none.name(), "<null>");
  EXPECT_EQ(vlt::TypeInfo(typeid(unsigned int)).name(), "unsigned int") << "readable, not mangled";
  std::map<vlt::TypeInfo, int> byType{{i, 1}, {d, 2}, {none, 0}};
  EXPECT_EQ(byType.at(vlt::TypeInfo(typeid(double))), 2);
}

TEST(KeyValueStorage, KeepsACopyPerKey) {
  vlt::KeyValueStorage storage;
  storage.set("a", 1).set("b", std::wstring(L"w")).set("a", 2.5);
  EXPECT_EQ(storage.size(), 2u);
  EXPECT_EQ(boost::any_cast<double>(storage.get("a")), 2.5) << "replaced";
  EXPECT_EQ(boost::any_cast<std::wstring>(storage.get("b")), L"w");
  EXPECT_TRUE(storage.get("missing").empty());
}

TEST(CheckErrorStatus, ReportsADifferentStatusWithBothTexts) {
  AssertRecorder asserts;
  EXPECT_TRUE(vlt::acad::checkErrorStatus(Acad::eOk, Acad::eOk, "errorStatus", "NamedSelection", 1));
  EXPECT_TRUE(asserts.empty());
  EXPECT_FALSE(vlt::acad::checkErrorStatus(Acad::eInvalidInput, Acad::eOk, "errorStatus", "NamedSelection", 12));
  ASSERT_EQ(asserts.count("es == es2"), 1u);
  const auto record = asserts.last();
  EXPECT_EQ(record.file(), "NamedSelection");
  ASSERT_NE(record.findValue(L"es"), nullptr);
  EXPECT_EQ(*record.findValue(L"es"), L"eInvalidInput");
  EXPECT_EQ(*record.findValue(L"es2"), L"eOk");
  EXPECT_EQ(*record.findValue(L"expression"), L"errorStatus");
}

}  // namespace

namespace {

TEST(Properties, ElementPropertiesReadWithDefaultsAndNeverConvert) {
  vlt::AcadObjectProperties props;
  props.add(1u, 2.5);
  props.add(2u, std::wstring(L"name"));

  vlt::property<double> d(1.0);
  EXPECT_FALSE(d.setValue(boost::any(3))) << "an int does not set a double";
  EXPECT_EQ(d.get(), 1.0);
  vlt::property<std::wstring> w;
  boost::any text = std::wstring(L"abc");
  EXPECT_TRUE(w.setValue(text));
  boost::any_cast<std::wstring&>(text) = L"changed";
  EXPECT_EQ(w.get(), L"abc");
  vlt::property<AcGePoint3d> p(AcGePoint3d(1, 2, 3));
  EXPECT_EQ(boost::any_cast<AcGePoint3d>(p.getValue()), AcGePoint3d(1, 2, 3));

  EXPECT_EQ(props.get<std::wstring>(9u, L"default"), L"default");
  EXPECT_THROW(props.get<std::wstring>(1u, L"default"), vlt::TypeMismatchException);
  EXPECT_THROW(props.get<std::wstring>(9u), vlt::NotFoundException);
  EXPECT_EQ(props.get<double>(1u), 2.5);

  {
    AssertRecorder asserts;
    EXPECT_FALSE(props.getValueNotThrow<unsigned int>(9u));
    EXPECT_TRUE(asserts.empty()) << "an absent key is no failure";
    EXPECT_FALSE(props.getValueNotThrow<unsigned int>(1u));
    EXPECT_EQ(asserts.count("getValueNotThrow() failed"), 1u);
    EXPECT_EQ(*props.getValueNotThrow<double>(1u), 2.5);
  }

  props.set(3u, 7u);
  props.set(3u, 8u);
  EXPECT_EQ(props.get<unsigned int>(3u), 8u);
  EXPECT_THROW(props.set(2u, 1u), vlt::TypeMismatchException);
  EXPECT_EQ(props.get<std::wstring>(2u), L"name");
}

}  // namespace
