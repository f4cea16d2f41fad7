// The duct's axis reaches the host's audit as a reference of its element:
// the soft pointer its property tree holds, taking an entity; a duct without
// one and the tendon give none.
#include "fixture.h"

#include "db/dbents.h"
#include "db/fieldlisting.h"
#include "vltprestress/tendon/plugin_duct.h"
#include "vltprestress/tendon/plugin_tendon.h"

#include <memory>
#include <vector>

namespace vlt::pt::test {
namespace {

class Audit : public PrestressTest {};

// The references the element's prestressing plug-ins give.
std::vector<vlt::host::FieldReference> prestressReferences(vlt::elem::ElementBase& element) {
  std::vector<vlt::host::FieldReference> all, out;
  element.references(all);
  for (auto& r : all)
    if (r.field.rfind(L"plug-in pt.", 0) == 0) out.push_back(std::move(r));
  return out;
}

TEST_F(Audit, TheDuctsAxisIsAReferenceToAnEntity) {
  const AcDbObjectId axis = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  std::unique_ptr<AcDbEntity> line(newLine({{0, 1, 0}, {10, 1, 0}}));
  auto duct = std::make_shared<Plugin_Duct>();
  elementOf(line.get())->addPlugin(duct);
  elementOf(line.get())->addPlugin(Plugin_Tendon::createPlugin());
  EXPECT_TRUE(prestressReferences(*elementOf(line.get())).empty()) << "no axis named yet";

  duct->properties(AcDb::kForWrite).put("axis_id", boost::any(AcDbSoftPointerId(axis)));
  std::vector<vlt::host::FieldReference> refs = prestressReferences(*elementOf(line.get()));
  ASSERT_EQ(refs.size(), 1u);
  EXPECT_EQ(refs[0].field, L"plug-in pt.duct.1 axis");
  EXPECT_EQ(refs[0].id, axis);
  ASSERT_NE(refs[0].takes, nullptr);
  EXPECT_EQ(refs[0].takes(), AcDbEntity::desc());
  EXPECT_FALSE(refs[0].owns);
  // The audit mends the value in the tree.
  ASSERT_TRUE(refs[0].set);
  refs[0].set(AcDbObjectId());
  EXPECT_TRUE(boost::any_cast<AcDbSoftPointerId>(duct->properties().get_child("axis_id").data()).isNull());
}

}  // namespace
}  // namespace vlt::pt::test
