// A host object whose class is stored by name (ClassNamedObject): filed
// through its own filers in both formats; a name of no class, or of one
// that does not derive from the base, refused and reported before anything
// is made; every failing binary call reported and ending the record.
#include "db/binarydwgfiler.h"
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/fields/classnamedobjects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vlt::kit::test::classnamedobjects_test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

class NamedHolder {
 public:
  const std::shared_ptr<AcDbCurve>& curve() const { return m_curve; }
  void setCurve(std::shared_ptr<AcDbCurve> curve) {
    m_curve = std::move(curve);
    ++m_sets;
  }
  std::shared_ptr<AcDbCurve> m_curve;
  int m_sets = 0;
};

struct NamedForm {
  ClassNamedObject<NamedHolder, AcDbCurve> step{&NamedHolder::curve, &NamedHolder::setCurve};
  std::vector<std::string> reports;
  int afterReads = 0;
  NamedForm() {
    step.reportsClass = [this](const std::wstring& name) {
      reports.push_back("class " + std::string(name.begin(), name.end()));
    };
    step.reportsCall = [this](Acad::ErrorStatus es) { reports.push_back("call " + std::to_string(es)); };
    step.afterRead = [this](AcDbCurve&) { ++afterReads; };
  }
};

NamedHolder withLine() {
  NamedHolder h;
  h.m_curve = std::make_shared<AcDbLine>(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6));
  return h;
}

class ClassNamedObjectForm : public ::testing::Test {
 protected:
  AcDbDatabase db{true, true};
  NamedForm form;
};

TEST_F(ClassNamedObjectForm, AnObjectGoesThroughItsOwnFilersInBothFormats) {
  for (const bool held : {true, false}) {
    const NamedHolder h = held ? withLine() : NamedHolder{};
    BinaryDwgFiler out(AcDb::kFileFiler, &db);
    form.step.dwgOut(h, out);
    BinaryDwgFiler own(AcDb::kFileFiler, &db);
    own.writeBool(held);
    if (held) {
      own.writeString(L"AcDbLine");
      h.m_curve->dwgOutFields(&own);
    }
    EXPECT_EQ(out.data(), own.data()) << held;

    BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, &db);
    NamedHolder back = withLine();
    EXPECT_TRUE(form.step.dwgIn(back, in, 1)) << held;
    ASSERT_EQ(back.m_curve != nullptr, held);
    if (held) {
      EXPECT_EQ(static_cast<AcDbLine&>(*back.m_curve).endPoint(), AcGePoint3d(4, 5, 6));
    }

    MemoryDxfFiler dxf(AcDb::kFileFiler, &db);
    form.step.dxfOut(h, dxf);
    ASSERT_GE(dxf.items().size(), held ? 3u : 1u);
    EXPECT_EQ(dxf.items()[0].code, 290);
    MemoryDxfFiler dxfIn(AcDb::kFileFiler, &db);
    dxfIn.setItems(dxf.items());
    NamedHolder fromDxf = withLine();
    EXPECT_TRUE(form.step.dxfIn(fromDxf, dxfIn, 1)) << held;
    ASSERT_EQ(fromDxf.m_curve != nullptr, held);
    if (held) {
      EXPECT_EQ(static_cast<AcDbLine&>(*fromDxf.m_curve).startPoint(), AcGePoint3d(1, 2, 3));
    }
  }
  EXPECT_TRUE(form.reports.empty());
  EXPECT_EQ(form.afterReads, 2);
}

TEST_F(ClassNamedObjectForm, ANameOfNoClassOrOfAnotherBaseIsRefusedBeforeAnythingIsMade) {
  for (const wchar_t* name : {L"NoSuchClass", L"AcDbDictionary"}) {
    form.reports.clear();
    BinaryDwgFiler out(AcDb::kFileFiler, &db);
    out.writeBool(true);
    out.writeString(name);
    BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, &db);
    NamedHolder h = withLine();
    EXPECT_FALSE(form.step.dwgIn(h, in, 1));
    EXPECT_EQ(in.filerStatus(), kNewerRecord);
    EXPECT_EQ(h.m_curve, nullptr) << "taken away first";
    const std::wstring n = name;
    EXPECT_EQ(form.reports, (std::vector<std::string>{"class " + std::string(n.begin(), n.end())}));

    MemoryDxfFiler dxf(AcDb::kFileFiler, &db);
    dxf.writeBool(290, true);
    dxf.writeString(1, name);
    MemoryDxfFiler dxfIn(AcDb::kFileFiler, &db);
    dxfIn.setItems(dxf.items());
    EXPECT_FALSE(form.step.dxfIn(h, dxfIn, 1));
    EXPECT_EQ(dxfIn.filerStatus(), kNewerRecord);
  }
  // DXF: a name under another code.
  MemoryDxfFiler dxf(AcDb::kFileFiler, &db);
  dxf.writeBool(290, true);
  dxf.writeString(2, L"AcDbLine");
  MemoryDxfFiler dxfIn(AcDb::kFileFiler, &db);
  dxfIn.setItems(dxf.items());
  NamedHolder h;
  EXPECT_FALSE(form.step.dxfIn(h, dxfIn, 1));
  EXPECT_EQ(dxfIn.filerStatus(), Acad::eInvalidDxfCode);
}

TEST_F(ClassNamedObjectForm, EveryFailingCallIsReportedAndEndsTheRecord) {
  BinaryDwgFiler out(AcDb::kFileFiler, &db);
  form.step.dwgOut(withLine(), out);
  const std::vector<std::uint8_t> whole = out.data();
  // Cut in the flag, in the name and in the line's own record.
  for (const std::size_t cut : {std::size_t{0}, std::size_t{3}, whole.size() - 1}) {
    form.reports.clear();
    form.afterReads = 0;
    BinaryDwgFiler in(std::vector<std::uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)),
                      out.references(), AcDb::kFileFiler, &db);
    NamedHolder h;
    EXPECT_FALSE(form.step.dwgIn(h, in, 1)) << cut;
    EXPECT_NE(in.filerStatus(), Acad::eOk) << cut;
    EXPECT_EQ(form.reports.size(), 1u) << cut;
    EXPECT_EQ(form.afterReads, 0) << cut;
  }
}

}  // namespace
}  // namespace vlt::kit::test::classnamedobjects_test
