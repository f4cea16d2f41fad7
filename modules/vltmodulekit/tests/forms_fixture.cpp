// The descriptions of the record-form test classes.
#include "forms_fixture.h"

namespace vlt::kit::test {

// Defines test object classes whose describe methods each combine different record options: DXF
// read by position or by code, end words, older layouts, embedded parts and hand-written steps.
// The same description serves reading and writing, so the order of its calls fixes the order of
// the values in a record. RuledObject writes out its own filing methods because its DXF base part
// depends on the object's state. registerFormClasses makes the classes known to the host and has
// to run before they are used as registered classes.
ACRX_DXF_DEFINE_MEMBERS(PositionalObject, AcDbObject, 31, 7, 0, L"KIT_POSITIONAL", L"KIT_TEST_APP")
ACRX_DXF_DEFINE_MEMBERS(CodedObject, AcDbObject, 31, 7, 0, L"KIT_CODED", L"KIT_TEST_APP")
ACRX_DXF_DEFINE_MEMBERS(LayoutObject, AcDbObject, 31, 7, 0, L"KIT_LAYOUT", L"KIT_TEST_APP")
ACRX_DXF_DEFINE_MEMBERS(EarlyVersionObject, AcDbObject, 31, 7, 0, L"KIT_EARLY", L"KIT_TEST_APP")
KIT_TEST_FILERS(PositionalObject)
ACRX_DXF_DEFINE_MEMBERS(LaterGroupsObject, AcDbObject, 31, 7, 0, L"KIT_LATER", L"KIT_TEST_APP")
KIT_TEST_FILERS(LaterGroupsObject)
KIT_TEST_FILERS(CodedObject)
KIT_TEST_FILERS(LayoutObject)
KIT_TEST_FILERS(EarlyVersionObject)
ACRX_DXF_DEFINE_MEMBERS(OwnStatusObject, AcDbObject, 31, 7, 0, L"KIT_OWN_STATUS", L"KIT_TEST_APP")
KIT_TEST_FILERS(OwnStatusObject)
ACRX_DXF_DEFINE_MEMBERS(ArrayObject, AcDbObject, 31, 7, 0, L"KIT_ARRAY", L"KIT_TEST_APP")
KIT_TEST_FILERS(ArrayObject)
ACRX_DXF_DEFINE_MEMBERS(RuledObject, AcDbObject, 31, 7, 0, L"KIT_RULED", L"KIT_TEST_APP")
// Inside its owner's record the object has no base part of its own in DXF.
Acad::ErrorStatus RuledObject::dwgOutFields(AcDbDwgFiler* f) const {
  return writeDwgFields(*this, f, [&] { return AcDbObject::dwgOutFields(f); });
}
Acad::ErrorStatus RuledObject::dwgInFields(AcDbDwgFiler* f) {
  return readDwgFields(*this, f, [&] { return AcDbObject::dwgInFields(f); });
}
Acad::ErrorStatus RuledObject::dxfOutFields(AcDbDxfFiler* f) const {
  // With m_inside set the base step succeeds without filing anything. The reader below makes the
  // same choice, so both sides agree on whether base groups are there.
  return writeDxfFields(*this, f, [&] { return m_inside ? Acad::eOk : AcDbObject::dxfOutFields(f); });
}
Acad::ErrorStatus RuledObject::dxfInFields(AcDbDxfFiler* f) {
  // The flag is taken from the object being read into, so it has to be set before the read starts.
  return readDxfFields(*this, f, [&] { return m_inside ? Acad::eOk : AcDbObject::dxfInFields(f); });
}
ACRX_DXF_DEFINE_MEMBERS(RuledPart, RuledObject, 31, 7, 0, L"KIT_RULED_PART", L"KIT_TEST_APP")

KIT_TEST_FILERS_ON(RuledPart, RuledObject)
ACRX_DXF_DEFINE_MEMBERS(CodedStepObject, AcDbObject, 31, 7, 0, L"KIT_CODED_STEP", L"KIT_TEST_APP")
KIT_TEST_FILERS(CodedStepObject)

namespace {
struct Gate {
  void dwgOut(const RuledObject& o, AcDbDwgFiler& f) const { f.writeInt32(o.m_gate); }
  bool dwgIn(RuledObject& o, AcDbDwgFiler& f, int) const {
    // The value is stored before it is judged, so a gate that throws or is refused can still be
    // seen in the object.
    f.readInt32(&o.m_gate);
    if (o.m_gate == RuledObject::kThrowingGate) throw std::runtime_error("broken");
    // A gate of -1 ends this step with false, while 0 or more lets it succeed.
    return o.m_gate >= 0;
  }
  void dxfOut(const RuledObject& o, AcDbDxfFiler& f) const { f.writeInt32(91, o.m_gate); }
  bool dxfIn(RuledObject& o, AcDbDxfFiler& f, int) const {
    // Passes the same two values as the positional rules in RuledObject::describe, so this step
    // treats groups as the fields around it do. The result says whether the group was read; a
    // negative gate is not refused here.
    const bool read = PositionalDxfReader(f, {true, Acad::eInvalidInput}).int32(o.m_gate);
    if (o.m_gate == RuledObject::kThrowingGate) throw std::runtime_error("broken");
    return read;
  }
  std::vector<ListedField> listed(const RuledObject& o) const {
    // One step may list several rows: here the stored number and a word derived from it.
    return {{L"gate", std::to_wstring(o.m_gate)}, {L"gate open", o.m_gate >= 0 ? L"yes" : L"no"}};
  }
};
}  // namespace

void RuledObject::describe(Record<RuledObject>& r) {
  using R = RuledObject;
  r.subclassBy([](const R& o) { return o.m_other ? L"RuledOther" : L"RuledObject"; })
      .embeddedWhen([](const R& o) { return o.m_inside; });
  // Version and count share code 70. Reading by position tells them apart by their order, so the
  // two steps must not be swapped.
  r.version(Item::UInt16, kCurrentVersion, {70, Item::UInt16});
  r.dxfForm(DxfForm::ByPosition, PositionalRules{.eitherNumber = true, .wrongKind = Acad::eInvalidInput});
  r.field(L"count", &R::m_count, Item::Int16, {70, Item::Int16});
  r.field(L"size", &R::m_size, Item::Double, {40, Item::Double});
  r.custom(L"gate", Gate{});
  r.field(L"after", &R::m_after, Item::Double, {41, Item::Double});
  // Gate::dwgIn throws for kThrowingGate, and this is the status such a binary read ends with.
  r.caughtDwgReadStatus(Acad::eDwgReadFailed);
}

void RuledPart::describe(Record<RuledPart>& r) {
  // The part has its own version, apart from RuledObject's, but no subclass marker to set it off
  // from the base record.
  r.withoutSubclass().version(Item::UInt16, kCurrentVersion, {70, Item::UInt16});
  r.dxfForm(DxfForm::ByPosition, PositionalRules{.eitherNumber = true, .wrongKind = Acad::eInvalidInput});
  r.field(L"tail", &RuledPart::m_tail, Item::String, {1, Item::String});
}

// Describes plain fields with no subclass, version or end word, so its values lie directly within
// the record of the object that holds it.
void LoadPoint::describe(Fields<LoadPoint>& f) {
  f.field(L"value", &LoadPoint::value, Item::Double, {40, Item::Double});
  f.field(L"at", &LoadPoint::at, Item::Point3d, {10, Item::Point3d});
}

void PositionalObject::describe(Record<PositionalObject>& r) {
  using P = PositionalObject;
  r.subclass(L"PositionalObject").version(Item::Int32, kCurrentVersion, {90, Item::Int32}).warnAs(L"KitTest");
  r.dxfForm(DxfForm::ByPosition).lenient().newerStatus(Acad::eDwgReadFailed);
  r.endWord({0x1234ABCDu, Item::Int32, EndCheck::Compare});
  // Code 90 also carries the version and the count of points, so position alone tells these groups
  // apart.
  r.field(L"type", &P::m_type, Item::Int32, {90, Item::Int32});
  r.field(L"name", &P::m_name, Item::String, {1, Item::String});
  // A version 1 record does not hold the size, and the object gets 0.5 instead.
  r.field(L"size", &P::m_size, Item::Double, {40, Item::Double}).since(2, 0.5);
  r.field(L"simple", &P::m_simple, Item::Boolean, {290, Item::Bool});
  r.list(L"points", &P::m_points, {Item::Int32, {90, Item::Int32}});
  r.field(L"reserve", &P::m_reserve, Item::BinaryChunk, {310, Item::BinaryChunk});
  r.field(L"direction", &P::m_dir, Item::Vector2d, {11, Item::Vector2d});
  r.part(L"anchor", &P::m_anchor);
  r.list(L"marks", &P::m_marks, {Item::Int16, {70, Item::Int16}}, Item::Int32, {91, Item::Int32});
  // Leaves a trace of the conversion: a version 2 record sets 102, which shows both that the
  // function ran and which version it was given.
  r.older(3, [](P& o, int version) { o.m_converted = 100 + version; });
}

void CodedObject::describe(Record<CodedObject>& r) {
  using C = CodedObject;
  r.subclass(L"CodedObject").version(Item::Int16, kCurrentVersion, {70, Item::Int16}).dxfForm(DxfForm::ByCode);
  r.field(L"width", &C::m_width, Item::Double, {40, Item::Double});
  // Shares code 40 with the width, so even when reading by code the order of the two groups
  // decides which is which.
  r.field(L"height", &C::m_height, Item::Double, {40, Item::Double});
  r.field(L"label", &C::m_label, Item::String, {1, Item::String}).since(3, CString(L"none"));
  // No count item is given here, unlike the list below, which files its count under 92.
  r.sequence(L"tags", &C::m_tags, {}, Item::Int32, {91, Item::Int32});
  r.list(L"counted", &C::m_counted, {Item::Int32, {92, Item::Int32}});
}

void LayoutObject::describe(Record<LayoutObject>& r) {
  using L = LayoutObject;
  r.subclass(L"LayoutObject").version(Item::Int32, kCurrentVersion, {90, Item::Int32});
  r.field(L"old", &L::m_old, Item::Int32, {91, Item::Int32});
  r.layoutMarker();
  // Places the base part after the old field and the layout marker instead of at the front. Moving
  // this call changes the record's layout.
  r.base();
  r.field(L"new", &L::m_new, Item::Double, {40, Item::Double}).since(2, -1.0);
  r.field(L"trailing", &L::m_trailing, Item::Int32, {92, Item::Int32}).dxfAfter().optional();
}

void EarlyVersionObject::describe(Record<EarlyVersionObject>& r) {
  using E = EarlyVersionObject;
  r.subclass(L"EarlyVersionObject").version(Item::UInt16, kCurrentVersion).versionAt(VersionAt::BeforeBase);
  r.endWord({.value = 0xFEEDu, .item = Item::UInt32, .check = EndCheck::Report, .binaryOnly = true, .since = 2});
  r.caughtStatus(Acad::eMakeMeProxy, Acad::eNotApplicable);
  Step<E> value;
  value.dwgOut = [](const E& o, AcDbDwgFiler& f) {
    // Throws before anything is written or read, so the step leaves neither a partial value nor a
    // changed member.
    if (o.m_throw) throw std::runtime_error("broken");
    f.writeInt16(o.m_value);
  };
  value.dwgIn = [](E& o, AcDbDwgFiler& f, int) {
    if (o.m_throw) throw std::runtime_error("broken");
    f.readInt16(&o.m_value);
  };
  value.dxfOut = [](const E& o, AcDbDxfFiler& f) { f.writeInt16(71, o.m_value); };
  value.dxfIn = [](E& o, AcDbDxfFiler& f, int) { return takeGroup(f, 71, o.m_value); };
  r.custom(L"value", std::move(value));
  // Version 1 records hold the value as 32 bits, under 91 in DXF, where later ones hold 16 bits
  // under 71. These functions take the place of the steps above for such records.
  r.olderLayout(
      2,
      [](E& o, AcDbDwgFiler& f, int) {
        // Counts the uses of the older layout, so a test can tell which path a read took.
        ++o.m_olderReads;
        Adesk::Int32 wide = 0;
        f.readInt32(&wide);
        o.m_value = static_cast<Adesk::Int16>(wide);
        return f.filerStatus();
      },
      [](E& o, AcDbDxfFiler& f, int) {
        ++o.m_olderReads;
        Adesk::Int32 wide = 0;
        const bool ok = takeGroup(f, 91, wide);
        o.m_value = static_cast<Adesk::Int16>(wide);
        return ok ? Acad::eOk : f.filerStatus();
      });
}

void OwnStatusObject::describe(Record<OwnStatusObject>& r) {
  r.subclass(L"OwnStatusObject").version(Item::UInt32, kCurrentVersion, {90, Item::UInt32});
  r.newerStatus(Acad::eDwgReadFailed, kNewerRecord);
  // A copy of the module's hooks with one of them replaced; the others keep working as before, and
  // the module's own set is not changed.
  Hooks own = moduleHooks();
  own.endWordMismatch = [](unsigned found, unsigned expected, const char*, const char*) {
    ownReports.emplace_back(found, expected);
  };
  r.reports(own);
  r.missingSubclass([](OwnStatusObject& o) {
    // Gives the object a recognisable state when the subclass is missing, instead of leaving the
    // values it had.
    o.m_value = -1;
    o.m_bytes.reset(0);
  });
  r.field(L"value", &OwnStatusObject::m_value, Item::Int32, {91, Item::Int32});
  r.block(L"bytes", &OwnStatusObject::m_bytes, {Item::UInt32, {92, Item::Int32}}, {310, Acad::eInvalidInput});
  r.endWord({.value = kEndWord, .item = Item::UInt32, .check = EndCheck::Report, .binaryOnly = true});
}

void ArrayObject::describe(Record<ArrayObject>& r) {
  using A = ArrayObject;
  r.subclass(L"ArrayObject").version(Item::UInt32, kCurrentVersion, {90, Item::UInt32});
  // The first text is for the version's group, the second for other groups. Each must keep its one
  // %d, which takes the expected code.
  r.expectedGroupTexts(L"\nError: expected group code %d (version #)", L"\nError: expected group code %d");
  r.field(L"word", &A::m_word, Item::BinaryChunk, {310, Item::BinaryChunk});
  r.list(L"points", &A::m_points, {Item::Int32, {90, Item::Int32}}, Item::Point3d, {10, Item::Point3d});
}

namespace {
struct Half {
  int code = 95;
  // Integer division drops the remainder: 10 is filed as 5 and comes back as 10, but 7 is filed as
  // 3 and comes back as 6. Tests of a round trip need even values.
  void dwgOut(const CodedStepObject& o, AcDbDwgFiler& f) const { f.writeInt32(o.m_twice / 2); }
  void dwgIn(CodedStepObject& o, AcDbDwgFiler& f, int) const {
    Adesk::Int32 half = 0;
    f.readInt32(&half);
    o.m_twice = half * 2;
  }
  void dxfOut(const CodedStepObject& o, AcDbDxfFiler& f) const { f.writeInt32(95, o.m_twice / 2); }
  bool dxfIn(CodedStepObject& o, AcDbDxfFiler& f, int) const {
    Adesk::Int32 half = 0;
    if (!takeGroup(f, 95, half)) return false;
    o.m_twice = half * 2;
    return true;
  }
  // Takes a group that has already been read from the filer, where dxfIn fetches its own. Both
  // must accept code 95 and double the value alike.
  bool dxfTake(CodedStepObject& o, AcDbDxfFiler& f, const resbuf& item, int) const {
    Adesk::Int32 half = 0;
    if (!takeDxf(f, item, half)) {
      // Reports the group as refused and leaves before the member is touched.
      refuseGroup(f, 95);
      return false;
    }
    o.m_twice = half * 2;
    return true;
  }
};
}  // namespace

void CodedStepObject::describe(Record<CodedStepObject>& r) {
  r.subclass(L"CodedStepObject").version(Item::Int16, kCurrentVersion).dxfForm(DxfForm::ByCode);
  r.field(L"width", &CodedStepObject::m_width, Item::Double, {40, Item::Double});
  r.custom(L"half", Half{});
}

void LaterGroupsObject::describe(Record<LaterGroupsObject>& r) {
  using L = LaterGroupsObject;
  r.subclass(L"LaterGroupsObject").version(Item::Int16, kCurrentVersion, {90, Item::Int32}).dxfForm(DxfForm::ByPosition);
  r.endWord({.value = kEndWord, .item = Item::Int32,
      .check = EndCheck::Skip, .dxfBeforeLater = true, .dxfReports = true});
  // DXF holds this value in 16 bits, too few for 70000, say, while binary holds 32.
  r.field(L"small", &L::m_small, Item::Int32, {70, Item::Int16});
  // Files the same member again at full width, after the end word. Read later, it replaces the
  // value from group 70; a record without it keeps that value. Being unlisted, it does not show
  // the member twice.
  r.field(L"small", &L::m_small, Item::Int32, {91, Item::Int32}).dxfOnly().dxfAfter().optional().unlisted();
  r.field(L"late", &L::m_late, Item::Double, {40, Item::Double}).dxfOnly().dxfAfter().optional();
}

void registerFormClasses() {
  PositionalObject::rxInit();
  LaterGroupsObject::rxInit();
  CodedObject::rxInit();
  LayoutObject::rxInit();
  EarlyVersionObject::rxInit();
  ArrayObject::rxInit();
  OwnStatusObject::rxInit();
  RuledObject::rxInit();
  // Follows RuledObject, the class it derives from.
  RuledPart::rxInit();
  CodedStepObject::rxInit();
  // Comes once, after the last rxInit, so that the hierarchy is built with the new classes in it.
  acrxBuildClassHierarchy();
}

}  // namespace vlt::kit::test
