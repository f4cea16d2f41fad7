// The references a description gives the audit: each id field by its name,
// inside parts and lists by place, with the class it takes, whether it owns
// and may name the object itself; each entry mends its member.
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "vltmodulekit/fields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace vlt::kit::test {
namespace {

// Builds descriptions with single ids, a nested part, a list of parts and lists of bare ids, then
// collects the references found in a filled object. Every entry gives a readable field name, the
// id and the rules for it, plus a set function that writes back into the object it was collected
// from. The tests compare the entries in description order and then change the object through
// them, so the object must outlive the entries.
struct Link {
  AcDbObjectId target;
  double weight = 0.0;
  static void describe(Fields<Link>& f) {
    f.field(L"target", &Link::target, Item::SoftPointer, {330, Item::SoftPointer}).takes<AcDbLine>();
    f.field(L"weight", &Link::weight, Item::Double, {40, Item::Double});
  }
};

struct Holder {
  AcDbObjectId style;
  AcDbObjectId owned;
  Link anchor;
  std::vector<Link> links;
  std::vector<AcDbObjectId> ids;
  // No description line names this member, so it must not appear among the references.
  AcDbObjectId handleOnly;
};

Fields<Holder> holderFields() {
  Fields<Holder> f;
  // The ownership flag comes from the item kind: HardOwnership on the next field gives owns, while
  // HardPointer here does not. Permission to name itself has to be stated through mayBeItself.
  f.field(L"style", &Holder::style, Item::HardPointer, {340, Item::HardPointer}).mayBeItself();
  f.field(L"owned", &Holder::owned, Item::HardOwnership, {360, Item::HardOwnership});
  f.part(L"anchor", &Holder::anchor);
  f.list(L"links", &Holder::links, {});
  f.list(L"ids", &Holder::ids, {}, Item::SoftPointer, {330, Item::SoftPointer}).takes<AcDbCircle>();
  return f;
}

TEST(KitReferences, EachReferenceFieldIsNamedWithWhatItTakesAndMendsItsMember) {
  AcDbDatabase db(true, true);
  std::vector<AcDbObjectId> made;
  for (int i = 0; i < 6; ++i) {
    AcDbObjectId id;
    auto* line = new AcDbLine();
    // The database owns the line once it is added; the object is closed and then used through its
    // id alone.
    ASSERT_EQ(db.addAcDbObject(id, line), Acad::eOk);
    line->close();
    made.push_back(id);
  }
  Holder h;
  h.style = made[0];
  h.owned = made[1];
  h.anchor.target = made[2];
  h.links = {Link{made[3], 1.0}, Link{made[4], 2.0}};
  // A null id is listed as well, so "ids 1" is expected with the class it would take.
  h.ids = {made[5], AcDbObjectId::kNull};

  const Fields<Holder> fields = holderFields();
  std::vector<vlt::host::FieldReference> refs;
  fields.referencesOf(h, refs);
  struct Want {
    std::wstring field;
    AcDbObjectId id;
    AcRxClass* takes;
    bool owns;
    bool mayBeItself;
  };
  // A part adds its name before the field's, as in "anchor target", and a list adds the place too,
  // as in "links 1 target". The weights are no ids and give no entry.
  const std::vector<Want> want{
      {L"style", made[0], nullptr, false, true},
      {L"owned", made[1], nullptr, true, false},
      {L"anchor target", made[2], AcDbLine::desc(), false, false},
      {L"links 0 target", made[3], AcDbLine::desc(), false, false},
      {L"links 1 target", made[4], AcDbLine::desc(), false, false},
      {L"ids 0", made[5], AcDbCircle::desc(), false, false},
      {L"ids 1", AcDbObjectId::kNull, AcDbCircle::desc(), false, false},
  };
  ASSERT_EQ(refs.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(want[i].field);
    EXPECT_EQ(refs[i].field, want[i].field);
    EXPECT_EQ(refs[i].id, want[i].id);
    // A field without a stated class leaves takes empty, so it is tested before being called.
    EXPECT_EQ(refs[i].takes != nullptr ? refs[i].takes() : nullptr, want[i].takes);
    EXPECT_EQ(refs[i].owns, want[i].owns);
    EXPECT_EQ(refs[i].mayBeItself, want[i].mayBeItself);
    // The calls to set below need it filled, hence an assertion that ends the test.
    ASSERT_TRUE(static_cast<bool>(refs[i].set));
  }
  // Each entry mends its own member, nothing else.
  refs[3].set(AcDbObjectId::kNull);
  // This id belongs to a line although the list takes circles: set stores what it is given, and
  // the class is there for the caller to check.
  refs[5].set(made[0]);
  EXPECT_TRUE(h.links[0].target.isNull());
  EXPECT_EQ(h.links[1].target, made[4]);
  EXPECT_EQ(h.ids[0], made[0]);
  EXPECT_EQ(h.style, made[0]);
}

// The elements of a set cannot change in place: mending one takes it out.
TEST(KitReferences, AReferenceOfASetIsMendedByTakingItOut) {
  struct Group {
    // Places count in the set's own sorted order, not in the order of insertion.
    std::set<AcDbObjectId> members;
  };
  AcDbDatabase db(true, true);
  Group g;
  for (int i = 0; i < 3; ++i) {
    AcDbObjectId id;
    auto* line = new AcDbLine();
    ASSERT_EQ(db.addAcDbObject(id, line), Acad::eOk);
    line->close();
    g.members.insert(id);
  }
  Fields<Group> f;
  f.list(L"members", &Group::members, {}, Item::SoftPointer, {330, Item::SoftPointer});
  std::vector<vlt::host::FieldReference> refs;
  f.referencesOf(g, refs);
  ASSERT_EQ(refs.size(), 3u);
  EXPECT_EQ(refs[1].field, L"members 1");
  // The id is copied first, to look for it after its element has left the set.
  const AcDbObjectId gone = refs[1].id;
  refs[1].set(AcDbObjectId::kNull);
  // Two members remain, so the null id was not inserted in place of the one taken out.
  EXPECT_EQ(g.members.size(), 2u);
  EXPECT_EQ(g.members.count(gone), 0u);
}

}  // namespace
}  // namespace vlt::kit::test
