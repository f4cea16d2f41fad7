/*
 * Reads and writes system variables through acedGetVar and acedSetVar, with values carried in
 * resbufs whose restype names the member in use. The variables are state shared by the tests, so
 * the fixture restores the defaults around each test that uses it. Programs can add variables of
 * their own or serve one through get and set hooks. Two further tests check that acedGetVar is
 * found by name in the host library and that the current colours survive a round trip.
 */
#include "acad/colors.h"
#include "acad/sysvars.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

namespace {

// Resetting before a test guards it against values left by others, and resetting after it keeps
// its own changes from tests outside the fixture.
struct SysVars : ::testing::Test {
  void SetUp() override { vlt::host::resetSystemVariables(); }
  void TearDown() override { vlt::host::resetSystemVariables(); }
};

// Starts from a zeroed resbuf, so a value the caller does not fill in reads as 0 or a null string.
resbuf value(int type) {
  resbuf rb{};
  rb.restype = static_cast<Adesk::Int16>(type);
  return rb;
}

// The cast narrows to 16 bits, so v must lie between -32768 and 32767 to arrive unchanged.
resbuf shortValue(int v) {
  resbuf rb = value(RTSHORT);
  rb.resval.rint = static_cast<Adesk::Int16>(v);
  return rb;
}

resbuf realValue(double v) {
  resbuf rb = value(RTREAL);
  rb.resval.rreal = v;
  return rb;
}

}  // namespace

TEST_F(SysVars, DefaultsOfTheVariablesModulesRead) {
  struct Case {
    const wchar_t* name;
    int type;
    double number;
  } cases[] = {
      {L"THICKNESS", RTREAL, 0.0}, {L"CMDDIA", RTSHORT, 1},  {L"FILEDIA", RTSHORT, 1},
      {L"DIMSCALE", RTREAL, 1.0},  {L"TILEMODE", RTSHORT, 1}, {L"cmddia", RTSHORT, 1},
      {L"LTSCALE", RTREAL, 1.0},   {L"OSMODE", RTSHORT, 4133}, {L"USERI3", RTSHORT, 0},
  };
  for (const auto& c : cases) {
    resbuf rb{};
    ASSERT_EQ(acedGetVar(c.name, &rb), RTNORM) << c.name;
    EXPECT_EQ(rb.restype, c.type) << c.name;
    // The type picks the member to read; rint is widened to double so that one table column serves
    // both kinds.
    EXPECT_DOUBLE_EQ(c.type == RTSHORT ? rb.resval.rint : rb.resval.rreal, c.number) << c.name;
  }
  resbuf layer{};
  ASSERT_EQ(acedGetVar(L"CLAYER", &layer), RTNORM);
  EXPECT_EQ(layer.restype, RTSTR);
  EXPECT_STREQ(layer.resval.rstring, L"0");
  // The text handed out belongs to the caller, who must release it.
  acutDelBuffer(layer.resval.rstring);

  resbuf rb{};
  // An unknown name, a null name and a null result buffer are reported as RTERROR.
  EXPECT_EQ(acedGetVar(L"NOSUCHVAR", &rb), RTERROR);
  EXPECT_EQ(acedGetVar(nullptr, &rb), RTERROR);
  EXPECT_EQ(acedGetVar(L"CMDDIA", nullptr), RTERROR);
}

TEST_F(SysVars, SetThenGetAndResetToDefaults) {
  resbuf zero = shortValue(0);
  // Names match without regard to case: the value set as cmdDia is read back below as CMDDIA.
  ASSERT_EQ(acedSetVar(L"cmdDia", &zero), RTNORM);
  resbuf thick = realValue(2.5);
  ASSERT_EQ(acedSetVar(L"THICKNESS", &thick), RTNORM);
  resbuf name = value(RTSTR);
  wchar_t layer[] = L"Walls";
  name.resval.rstring = layer;
  ASSERT_EQ(acedSetVar(L"CLAYER", &name), RTNORM);

  resbuf rb{};
  ASSERT_EQ(acedGetVar(L"CMDDIA", &rb), RTNORM);
  EXPECT_EQ(rb.resval.rint, 0);
  ASSERT_EQ(acedGetVar(L"THICKNESS", &rb), RTNORM);
  EXPECT_DOUBLE_EQ(rb.resval.rreal, 2.5);
  ASSERT_EQ(acedGetVar(L"CLAYER", &rb), RTNORM);
  EXPECT_STREQ(rb.resval.rstring, L"Walls");
  // The text must be a copy; if the variable kept the caller's pointer, it would dangle once the
  // local array is gone.
  EXPECT_NE(rb.resval.rstring, layer);
  acutDelBuffer(rb.resval.rstring);

  vlt::host::resetSystemVariables();
  ASSERT_EQ(acedGetVar(L"CMDDIA", &rb), RTNORM);
  EXPECT_EQ(rb.resval.rint, 1);
}

TEST_F(SysVars, SetAcceptsOnlyFittingValues) {
  resbuf asLong = value(RTLONG);
  resbuf text = value(RTSTR);
  text.resval.rstring = const_cast<ACHAR*>(L"1");
  struct Case {
    const wchar_t* name;
    resbuf value;
    int result;
  } cases[] = {
      {L"CMDDIA", realValue(1.0), RTERROR},     // real into a 16-bit variable
      {L"CMDDIA", text, RTERROR},
      {L"THICKNESS", shortValue(3), RTNORM},    // integers are fine for reals
      {L"THICKNESS", text, RTERROR},
      {L"CMDACTIVE", shortValue(1), RTERROR},   // read-only
      {L"DWGNAME", text, RTERROR},
      {L"NOSUCHVAR", shortValue(1), RTERROR},
  };
  for (const auto& c : cases) EXPECT_EQ(acedSetVar(c.name, &c.value), c.result) << c.name;
  // A long is taken by a 16-bit variable if its value fits. 40000 exceeds 32767 and is refused,
  // while -12 is stored and comes back as RTSHORT, the variable's own type.
  asLong.resval.rlong = 40000;
  EXPECT_EQ(acedSetVar(L"USERI1", &asLong), RTERROR);  // does not fit 16 bits
  asLong.resval.rlong = -12;
  EXPECT_EQ(acedSetVar(L"USERI1", &asLong), RTNORM);
  resbuf rb{};
  acedGetVar(L"USERI1", &rb);
  EXPECT_EQ(rb.restype, RTSHORT);
  EXPECT_EQ(rb.resval.rint, -12);
  // The short 3 was converted to a real, and the text refused after it left that value in place.
  acedGetVar(L"THICKNESS", &rb);
  EXPECT_DOUBLE_EQ(rb.resval.rreal, 3.0);
  EXPECT_EQ(acedSetVar(L"CMDDIA", nullptr), RTERROR);
}

TEST_F(SysVars, ProgramsDefineVariablesAndServeThemByHooks) {
  // The type of the initial value becomes the type of the variable. RTLB carries no value, so the
  // definition of Broken fails.
  resbuf init = realValue(0.5);
  ASSERT_TRUE(vlt::host::defineSystemVariable(L"MyScale", init));
  resbuf bad = value(RTLB);
  EXPECT_FALSE(vlt::host::defineSystemVariable(L"Broken", bad));
  resbuf rb{};
  ASSERT_EQ(acedGetVar(L"MYSCALE", &rb), RTNORM);
  EXPECT_DOUBLE_EQ(rb.resval.rreal, 0.5);

  // The hooks hold a reference to this local, so they must not be called after the test returns.
  int tilemode = 0;
  vlt::host::setSystemVariableHooks(
      L"TILEMODE", {[&](resbuf& out) {
                      out.restype = RTSHORT;
                      out.resval.rint = static_cast<Adesk::Int16>(tilemode);
                      return RTNORM;
                    },
                    [&](const resbuf& in) {
                      if (in.restype != RTSHORT) return RTERROR;
                      tilemode = in.resval.rint;
                      return RTNORM;
                    }});
  // The get hook takes precedence over the stored value: the default of TILEMODE is 1, but the
  // hook answers 0.
  ASSERT_EQ(acedGetVar(L"TILEMODE", &rb), RTNORM);
  EXPECT_EQ(rb.resval.rint, 0);
  resbuf one = shortValue(1);
  ASSERT_EQ(acedSetVar(L"tilemode", &one), RTNORM);
  EXPECT_EQ(tilemode, 1);

  vlt::host::setSystemVariableHooks(L"DBONLY", {[](resbuf& out) {
                                                  out.restype = RTSHORT;
                                                  out.resval.rint = 4;
                                                  return RTNORM;
                                                },
                                                {}});
  EXPECT_EQ(acedSetVar(L"DBONLY", &one), RTERROR);  // no set hook: read-only
  const auto names = vlt::host::systemVariableNames();
  // binary_search needs sorted names, so this also relies on the order of the list. MyScale is
  // looked up as MYSCALE because the list holds names in upper case.
  EXPECT_TRUE(std::binary_search(names.begin(), names.end(), L"DBONLY"));
  EXPECT_TRUE(std::binary_search(names.begin(), names.end(), L"MYSCALE"));
}

TEST(HostCoreLibrary, ExportsAcedGetVarByItsCName) {
  using GetVar = int (*)(const ACHAR*, resbuf*);
  // The lookup uses the plain C name, so it finds the function only if it is exported without C++
  // name mangling.
  void* symbol = dlsym(RTLD_DEFAULT, "acedGetVar");
  ASSERT_NE(symbol, nullptr);
  Dl_info info{};
  ASSERT_NE(dladdr(symbol, &info), 0);
  // dladdr tells which loaded module holds the address, so a definition in the test program itself
  // would not pass.
  EXPECT_NE(std::string(info.dli_fname).find("libhost_acad.so"), std::string::npos);
  resbuf rb{};
  EXPECT_EQ(reinterpret_cast<GetVar>(symbol)(L"THICKNESS", &rb), RTNORM);
  EXPECT_EQ(rb.restype, RTREAL);
}

TEST(CurrentColors, GetAndSet) {
  AcColorSettings s{};
  ASSERT_TRUE(acedGetCurrentColors(&s));
  EXPECT_EQ(s.dwGfxModelBkColor, 0x000000u);
  EXPECT_EQ(s.dwGfxLayoutBkColor, 0xFFFFFFu);
  // The change is made to the settings just read, so the other colours are written back with their
  // current values.
  s.dwGfxModelBkColor = 0x302821;
  ASSERT_TRUE(acedSetCurrentColors(&s));
  AcColorSettings t{};
  acedGetCurrentColors(&t);
  EXPECT_EQ(t.dwGfxModelBkColor, 0x302821u);
  EXPECT_FALSE(acedGetCurrentColors(nullptr));
  EXPECT_FALSE(acedSetCurrentColors(nullptr));
  // This test runs without the fixture and has to restore the colours itself.
  vlt::host::resetCurrentColors();
  acedGetCurrentColors(&t);
  EXPECT_EQ(t.dwGfxModelBkColor, 0x000000u);
}
