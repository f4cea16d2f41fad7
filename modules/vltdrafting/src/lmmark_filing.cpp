// Filed by hand: the DXF form's flag groups chosen by the drawing's format version, its own version word (76) gating what follows, every failed group answering eBadDxfSequence.
// The level mark's record, version 9, described on the kit: the binary
// fields each from its version on (reads that follow the filer's type as
// steps); the DXF form, which carries the same fields in another order, as
// one step. It names the dimension style, repeats the version before its
// extension part (group 76) and writes the fields it once dropped (the
// secondary-scale factor, the symbol block and the names recorded for
// clones) after the scale names; its reader takes each item only under the
// code the writer puts at that place.
#include "common.h"
#include "vltmodulekit/filers.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/handrecord.h"
#include "vltmodulekit/hooks.h"
#include "lmmark_state.h"
#include "mfc/messagebox.h"
#include "module.h"
#include "vltbase/textorient.h"
#include "vltbase/versionwarning.h"
#include "vltdrafting/lmchain.h"
#include "vltdrafting/lmmark.h"

#include "db/dbannoscale.h"
#include "db/dbsymtb.h"

#include <map>
#include <memory>
#include <optional>
#include <string>


namespace {

// Names the subclass in the record, so files already written depend on this spelling.
constexpr const wchar_t* kSubclass = L"VLT_CHoehenKote";

// The drawing a mark is read into (a copy names the one it joins).
AcDbDatabase* readInto(const VLT_CHoehenKote& mark, AcDbDwgFiler& filer) {
  // The mark's own drawing comes first, then the filer's, and the working one is the last resort.
  AcDbDatabase* db = mark.database() != nullptr ? mark.database() : filer.database();
  return db != nullptr ? db : vlt::drafting::workingDatabase();
}

// The names of the scales a drawing has, by unique identifier and by name.
struct DrawingScales {
  // Each scale handed over is owned here and deleted at the end of its turn, so only names and
  // identifiers are kept. If two scales shared a name, ids would hold the later one.
  explicit DrawingScales(AcDbDatabase* db) {
    for (AcDbAnnotationScale* scale : vlt_getAllAnnoScales(db)) {
      std::unique_ptr<AcDbAnnotationScale> owned(scale);
      std::wstring name;
      VLT_DRAFTING_CHECK(owned->getName(name));
      names[static_cast<long>(owned->uniqueIdentifier())] = CString(name.c_str());
      ids[CString(name.c_str())] = static_cast<long>(owned->uniqueIdentifier());
    }
  }
  CString nameOf(long id) const {
    const auto it = names.find(id);
    return it != names.end() ? it->second : CString();
  }
  std::map<long, CString> names;
  std::map<CString, long> ids;
};

// The filer allocates the string and the caller frees it. A failed read gives an empty text, the
// same as an empty string in the record, so callers that must tell them apart check filerStatus.
CString readText(AcDbDwgFiler& filer) {
  ACHAR* text = nullptr;
  filer.readString(&text);
  CString value(text != nullptr ? text : L"");
  acutDelBuffer(text);
  return value;
}

}  // namespace

// The order of the entries is the binary layout, so a new field needs a place and a version of its
// own, and moving one would shift everything read after it. Fields marked binaryOnly reach DXF
// through the last step instead, which means a new field also has to be added to dxfOutRecord and
// dxfInRecord at matching places.
void VLT_CHoehenKote::describe(vlt::kit::Record<VLT_CHoehenKote>& r) {
  using vlt::kit::Item;
  using T = VLT_CHoehenKote;
  using vlt::kit::Step;
  // Binary reads go on after a failed call, unreported.
  static const vlt::kit::Hooks kHooks = [] {
    vlt::kit::Hooks hooks = vlt::kit::moduleHooks();
    hooks.failedCall = nullptr;
    return hooks;
  }();
  // Group 90 carries the version here and comes again in dxfOutRecord as the number of scales;
  // 294, 13 and 300 are also used more than once. Only the position tells them apart, which is why
  // the form is read by position.
  r.subclass(kSubclass).version(Item::Int32, kCurrentVersion, {90, Item::Int32}).warnAs(vlt::drafting::kRecordApp);
  r.missingSubclass(Acad::eBadDxfSequence).dxfForm(vlt::kit::DxfForm::ByPosition);
  r.dxfVersionGroupRequired(Acad::eBadDxfSequence).lenient().reports(kHooks);
  r.caughtStatus(vlt::kit::kCaughtException, vlt::kit::kCaughtException);

  r.field(L"normal", &T::m_normal, Item::Vector3d, 210).binaryOnly();
  r.field(L"symbol base point", &T::m_symbolBasePoint, Item::Point3d, 10).binaryOnly();
  r.field(L"reference point", &T::m_refPoint, Item::Point3d, 11).binaryOnly();
  r.field(L"text base point", &T::m_textBasePoint, Item::Point3d, 12).binaryOnly();
  r.field(L"text base point set", &T::m_textBasePointSet, Item::Boolean, 290).binaryOnly();
  r.field(L"direction", &T::m_direction, Item::Int16, 71).binaryOnly();
  r.field(L"kind", &T::m_kind, Item::Int16, 72).binaryOnly();
  r.field(L"user-defined block", &T::m_userDefinedBlock, Item::String, 2).binaryOnly();
  // A file names the user-defined block to the drawing.
  Step<T> userBlock;
  // Has no writing half and so takes no room in the record. It must follow the user-defined block
  // field, whose freshly read value it passes on.
  userBlock.dwgIn = [](T& o, AcDbDwgFiler& filer, int) {
    if (filer.filerType() == AcDb::kFileFiler) vlt::drafting::addUserDefinedBlock(o.m_userDefinedBlock, readInto(o, filer));
  };
  r.custom(L"user-defined block named", userBlock);
  // Ids read are taken where the filer's type can use them.
  Step<T> symbolBlock;
  symbolBlock.dwgOut = [](const T& o, AcDbDwgFiler& filer) {
    filer.writeHardPointerId(AcDbHardPointerId(o.m_symbolBlockId));
  };
  // The id is read whatever the filer, to keep the following fields in place; an id that cannot be
  // used leaves the present block as it was.
  symbolBlock.dwgIn = [](T& o, AcDbDwgFiler& filer, int) {
    AcDbHardPointerId block;
    filer.readHardPointerId(&block);
    if (vlt::drafting::usableId(block, filer.filerType())) o.m_symbolBlockId = block;
  };
  symbolBlock.text = [](const T& o) { return vlt::kit::listingTextOf(o.m_symbolBlockId); };
  r.custom(L"symbol block", symbolBlock).since(4);
  // A restored copy resolves its symbol block again.
  Step<T> kind;
  // Comes after the kind, the block name and the symbol block, because kind() works from the first
  // two and may replace the id just read. File, translation and deep clone filers are left out and
  // keep the id as read.
  kind.dwgIn = [](T& o, AcDbDwgFiler& filer, int) {
    const AcDb::FilerType type = filer.filerType();
    if (type != AcDb::kFileFiler && type != AcDb::kIdXlateFiler && type != AcDb::kDeepCloneFiler) o.kind(o.m_kind);
  };
  r.custom(L"kind resolved", kind);
  Step<T> chain;
  chain.dwgOut = [](const T& o, AcDbDwgFiler& filer) {
    filer.writeHardPointerId(AcDbHardPointerId(o.m_kotenKettenId));
  };
  chain.dwgIn = [](T& o, AcDbDwgFiler& filer, int) {
    const AcDb::FilerType type = filer.filerType();
    AcDbHardPointerId id;
    const Acad::ErrorStatus read = filer.readHardPointerId(&id);
    // The translation and id filers take any valid id without the usableId test. For the others
    // the read must have succeeded and the id be usable, and a chain of its own is made only when
    // reading a file where both the stored id and the mark's own are null.
    if (type == AcDb::kIdXlateFiler || type == AcDb::kIdFiler) {
      if (id.isValid()) o.m_kotenKettenId = id;
    } else if (read == Acad::eOk && vlt::drafting::usableId(id, type)) {
      o.m_kotenKettenId = id;
    } else if (type == AcDb::kFileFiler && o.m_kotenKettenId.isNull() && id.isNull()) {
      // A mark that lost its chain gets one of its own.
      o.createEmergencyChainObject();
    }
  };
  chain.text = [](const T& o) { return vlt::kit::listingTextOf(o.m_kotenKettenId); };
  r.custom(L"chain", chain);
  r.field(L"scale", &T::m_massstab, Item::Double, 40).binaryOnly();
  // The second argument stands in for records older than the field: a version 1 record gives a
  // factor of 0.0.
  r.field(L"height scale factor", &T::m_heightScaleFactor, Item::Double, 44).since(2, 0.0).binaryOnly();
  // A style that does not read moves the mark to the damaged objects' layer
  // (told once per drawing).
  Step<T> style;
  style.dwgOut = [](const T& o, AcDbDwgFiler& filer) { filer.writeHardPointerId(AcDbHardPointerId(o.m_dimStyle)); };
  // Unlike the block and the chain, the style id is taken whenever the read succeeds, whatever the
  // filer type. After a failed read m_dimStyle keeps its value.
  style.dwgIn = [](T& o, AcDbDwgFiler& filer, int) {
    AcDbHardPointerId id;
    if (filer.readHardPointerId(&id) == Acad::eOk) {
      o.m_dimStyle = id;
      return;
    }
    o.moveObjectToLayerForDamagedObjects();
    bool& shown = vlt::drafting::damagedMessageShown(readInto(o, filer));
    if (!shown) {
      AfxMessageBox(vlt::drafting::moduleText(vlt::drafting::kTextDamagedMark), MB_OK);
      shown = true;
    }
  };
  style.text = [](const T& o) { return vlt::kit::listingTextOf(o.m_dimStyle); };
  r.custom(L"dimension style", style);
  r.field(L"prefix", &T::m_prefixText, Item::String, 300).binaryOnly();
  r.field(L"suffix", &T::m_suffixText, Item::String, 301).binaryOnly();
  r.field(L"show height", &T::m_showHeight, Item::Boolean, 291).binaryOnly();
  r.field(L"draw line", &T::m_zeichneStrich, Item::Boolean, 292).binaryOnly();
  // From here to the second extension point flag the fields came in with version 5. Each point
  // stands before its flag, while the DXF form puts the flag first.
  r.field(L"first extension segment", &T::m_showFirstExtensionSegment, Item::Boolean, 294).since(5, 1).binaryOnly();
  r.field(L"first extension point", &T::m_firstExtensionPoint, Item::Point3d, 13).since(5).binaryOnly();
  r.field(L"first extension point set", &T::m_firstExtensionPointSet, Item::Boolean, 294).since(5, 0).binaryOnly();
  r.field(L"second extension point", &T::m_secondExtensionPoint, Item::Point3d, 13).since(5).binaryOnly();
  r.field(L"second extension point set", &T::m_secondExtensionPointSet, Item::Boolean, 294).since(5, 0).binaryOnly();
  r.field(L"viewport scale", &T::m_viewportScale, Item::Double, 43).since(6, 1.0).binaryOnly();
  r.field(L"absolute height", &T::m_hoeheAbsolut, Item::Boolean, 293).binaryOnly();
  r.field(L"height", &T::m_hoehe, Item::Double, 41).binaryOnly();
  r.field(L"last chain height", &T::m_lastChainHeight, Item::Double, 42).since(3).binaryOnly();
  r.field(L"annotative", &T::m_annotative, Item::Boolean, 295).since(7, 0).binaryOnly();
  // The scales by name (none for the translation filer; a scale the
  // drawing no longer has gives an empty name), then the names recorded
  // for clones.
  Step<T> scales;
  // Two counted lists in a row: two scales and one recorded name give 2, name, name, 1, name.
  // Scales go out as names because readScales looks them up again in the drawing that receives
  // them. An unknown id still writes its empty string, so the count stays right.
  scales.dwgOut = [](const T& o, AcDbDwgFiler& filer) {
    if (filer.filerType() == AcDb::kIdXlateFiler) {
      filer.writeUInt32(0);
    } else {
      filer.writeUInt32(static_cast<Adesk::UInt32>(o.m_annoScales.size()));
      // The drawing's scales only for a mark that names some.
      if (!o.m_annoScales.empty()) {
        const DrawingScales known(o.ownOrWorkingDatabase());
        for (const long id : o.m_annoScales) filer.writeString(known.nameOf(id).GetString());
      }
    }
    filer.writeUInt32(static_cast<Adesk::UInt32>(o.m_clonedAnnoScales.size()));
    for (const CString& name : o.m_clonedAnnoScales) filer.writeString(name.GetString());
  };
  scales.dwgIn = [](T& o, AcDbDwgFiler& filer, int) { o.readScales(filer, readInto(o, filer)); };
  scales.text = [](const T& o) {
    return vlt::kit::listingTextOf(static_cast<int>(o.m_annoScales.size())) + L" scales, " +
           vlt::kit::listingTextOf(static_cast<int>(o.m_clonedAnnoScales.size())) + L" recorded names";
  };
  r.custom(L"annotation scales", scales).since(8);
  r.field(L"turn text", &T::m_turnText, Item::BinaryChunk, 310).binaryOnly();
  r.endWord({.value = ms_rEvezOdade, .item = Item::Int32, .check = vlt::kit::EndCheck::Skip, .binaryOnly = true});

  Step<T> dxf;
  dxf.dxfOut = [](const T& o, AcDbDxfFiler& filer) { o.dxfOutRecord(filer); };
  // Any status other than eOk makes the step fail.
  dxf.dxfIn = [](T& o, AcDbDxfFiler& filer, int) { return o.dxfInRecord(filer) == Acad::eOk; };
  r.custom(L"DXF record", dxf);
}

VLT_KIT_DEFINE_FILERS(VLT_CHoehenKote, AcDbEntity);

// Reads back what the scales step wrote. A name the drawing knows becomes an id in m_annoScales
// and any other is recorded in m_clonedAnnoScales. For the translation filer no names follow the
// first count, which was written as 0, so that part is passed over and m_annoScales stays
// untouched.
void VLT_CHoehenKote::readScales(AcDbDwgFiler& filer, AcDbDatabase* db) {
  Adesk::UInt32 count = 0;
  filer.readUInt32(&count);
  m_clonedAnnoScales.clear();
  if (filer.filerType() != AcDb::kIdXlateFiler) {
    std::optional<DrawingScales> known;  // looked up at the first name
    const auto scaleIds = [&]() -> const std::map<CString, long>& {
      if (!known) known.emplace(db);
      return known->ids;
    };
    // In an externally referenced drawing a scale may exist under its name with _XREF added.
    // "1:50" is tried first, then "1:50_XREF", and if neither exists the suffixed name is the one
    // recorded.
    const bool xref = db != nullptr && db->xrefBlockId().isValid();
    m_annoScales.clear();
    // As many names as counted and held by the record.
    for (Adesk::UInt32 i = 0; i < count && filer.filerStatus() == Acad::eOk; ++i) {
      const CString name = readText(filer);
      // The empty text of a failed read must not be looked up or recorded as a scale name.
      if (filer.filerStatus() != Acad::eOk) break;
      const std::map<CString, long>& ids = scaleIds();
      auto found = ids.find(name);
      if (found != ids.end()) {
        m_annoScales.insert(found->second);
      } else if (xref) {
        const CString suffixed = name + L"_XREF";
        found = ids.find(suffixed);
        if (found != ids.end()) {
          m_annoScales.insert(found->second);
        } else {
          m_clonedAnnoScales.insert(suffixed);
        }
      } else {
        m_clonedAnnoScales.insert(name);
      }
    }
  }
  // Starts at 0, so a count that fails to read gives no turns.
  Adesk::UInt32 recorded = 0;
  filer.readUInt32(&recorded);
  for (Adesk::UInt32 i = 0; i < recorded && filer.filerStatus() == Acad::eOk; ++i) {
    const CString name = readText(filer);
    if (filer.filerStatus() == Acad::eOk) m_clonedAnnoScales.insert(name);
  }
  // Only a mark read from a file is noted for its missing scales; in other cases the names simply
  // stay in m_clonedAnnoScales.
  if (!m_clonedAnnoScales.empty() && filer.filerType() == AcDb::kFileFiler) vlt::drafting::addPendingScales(objectId(), db);
}

// The order and the codes must match dxfInRecord item by item, since the reader gives up at the
// first code it does not expect.
void VLT_CHoehenKote::dxfOutRecord(AcDbDxfFiler& f) const {
  AcDbDxfFiler* filer = &f;
  AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT;
  AcDb::MaintenanceReleaseVersion maintenance = AcDb::kMReleaseCurrent;
  filer->dwgVersion(version, maintenance);
  // Flags under the 290 family from the 2000 format on, else under 70...
  const bool modern = version >= AcDb::kDHL_1015;
  // Any nonzero value counts as set: a value of 5 for the height display is written as true under
  // 291, or as 1 under 73 in the older formats. The reader accepts both codes at that place.
  auto flag = [&](int newer, int older, Adesk::Int32 value) {
    if (modern) {
      filer->writeBool(newer, value != 0);
    } else {
      filer->writeInt16(older, static_cast<Adesk::Int16>(value != 0 ? 1 : 0));
    }
  };
  filer->writeVector3d(210, m_normal);
  filer->writePoint3d(10, m_symbolBasePoint);
  filer->writePoint3d(11, m_refPoint);
  filer->writePoint3d(12, m_textBasePoint);
  flag(290, 70, m_textBasePointSet);
  filer->writeInt16(71, static_cast<Adesk::Int16>(m_direction));
  filer->writeInt16(72, static_cast<Adesk::Int16>(m_kind));
  filer->writeString(2, m_userDefinedBlock.GetString());
  filer->writeObjectId(330, m_kotenKettenId);
  filer->writeDouble(40, m_massstab);
  {
    vlt::drafting::Scope scope(ownOrWorkingDatabase());
    // DXF carries the style by name, where the binary form has an id. If the style does not open,
    // the name is empty.
    filer->writeString(3, getDimStyleName().GetString());
  }
  filer->writeString(300, m_prefixText.GetString());
  filer->writeString(301, m_suffixText.GetString());
  flag(291, 73, m_showHeight);
  flag(292, 74, m_zeichneStrich);
  flag(293, 75, m_hoeheAbsolut);
  filer->writeDouble(41, m_hoehe);
  filer->writeDouble(42, m_lastChainHeight);
  vlt_dxfOutBinaryChunk(m_turnText, filer);
  // Opens the extension part; the reader decides by this number which of the following groups to
  // ask for, so it must go before them.
  filer->writeInt32(76, kCurrentVersion);
  // These flags share 294 and 77 and both points share 13, so swapping two of them would still
  // pass the reader's code check but put the values into the wrong members.
  flag(294, 77, m_showFirstExtensionSegment);
  flag(294, 77, m_firstExtensionPointSet);
  filer->writePoint3d(13, m_firstExtensionPoint);
  flag(294, 77, m_secondExtensionPointSet);
  filer->writePoint3d(13, m_secondExtensionPoint);
  filer->writeDouble(43, m_viewportScale);
  filer->writeBool(295, m_annotative != 0);
  filer->writeUInt32(90, static_cast<Adesk::UInt32>(m_annoScales.size()));
  if (!m_annoScales.empty()) {
    const DrawingScales scales(ownOrWorkingDatabase());
    for (const long id : m_annoScales) filer->writeString(300, scales.nameOf(id).GetString());
  }
  // ...and after the listed groups what the form once dropped.
  filer->writeDouble(44, m_heightScaleFactor);
  filer->writeObjectId(340, m_symbolBlockId);
  // Has its own codes, 92 and 302, and is written even when empty, as a count of 0.
  filer->writeUInt32(92, static_cast<Adesk::UInt32>(m_clonedAnnoScales.size()));
  for (const CString& name : m_clonedAnnoScales) filer->writeString(302, name.GetString());
}

// Reads straight into the members, so a record that breaks off, say at group 40, leaves everything
// before it already changed. The texts, the two display flags and two of the points are reset
// first; other members keep their values until their group is read.
Acad::ErrorStatus VLT_CHoehenKote::dxfInRecord(AcDbDxfFiler& f) {
  AcDbDxfFiler* filer = &f;
  const AcDb::FilerType type = filer->filerType();
  AcDbDatabase* db = database() != nullptr ? database() : filer->database();
  if (db == nullptr) db = vlt::drafting::workingDatabase();
  m_symbolBasePoint = AcGePoint3d(0.0, 0.0, 0.0);
  m_refPoint = AcGePoint3d(0.0, 0.0, 0.0);
  m_prefixText.Empty();
  m_suffixText.Empty();
  m_showHeight = 1;
  m_zeichneStrich = 1;
  // Each read takes the next item under the codes of its place, else the
  // record ends (eBadDxfSequence).
  vlt::kit::CodedDxfItems items(*filer, Acad::eBadDxfSequence);
  const Acad::ErrorStatus broken = Acad::eBadDxfSequence;
  if (!items.expect({210})) return broken;
  m_normal = items.vector();
  if (!items.expect({10})) return broken;
  m_symbolBasePoint = items.point();
  if (!items.expect({11})) return broken;
  m_refPoint = items.point();
  if (!items.expect({12})) return broken;
  m_textBasePoint = items.point();
  if (!items.expect({290, 70})) return broken;
  m_textBasePointSet = items.int16();
  if (!items.expect({71})) return broken;
  m_direction = static_cast<Richtung>(items.int16());
  if (!items.expect({72})) return broken;
  // The kind is only stored here, not resolved; a symbol block comes from group 340 further down,
  // if the record has it.
  m_kind = static_cast<KotenArt>(items.int16());
  if (!items.expect({2})) return broken;
  m_userDefinedBlock = items.text();
  if (type == AcDb::kFileFiler) vlt::drafting::addUserDefinedBlock(m_userDefinedBlock, db);
  if (!items.expect({330})) return broken;
  m_kotenKettenId = items.id();
  if (!items.expect({40})) return broken;
  m_massstab = items.real();
  if (!items.expect({3})) return broken;
  {
    const CString styleName = items.text();
    vlt::drafting::Scope scope(db);
    auto* styles = db != nullptr ? scope.open<AcDbDimStyleTable>(db->dimStyleTableId(), AcDb::kForRead) : nullptr;
    AcDbObjectId style;
    // The name is looked up in the drawing's own style table. Without a drawing there is no table
    // and m_dimStyle becomes null.
    if (styles != nullptr) VLT_DRAFTING_CHECK(styles->getAt(styleName.GetString(), style));
    m_dimStyle = style;
  }
  if (!items.expect({300})) return broken;
  m_prefixText = items.text();
  if (!items.expect({301})) return broken;
  m_suffixText = items.text();
  if (!items.expect({291, 73})) return broken;
  m_showHeight = items.int16() != 0 ? 1 : 0;
  if (!items.expect({292, 74})) return broken;
  m_zeichneStrich = items.int16() != 0 ? 1 : 0;
  if (!items.expect({293, 75})) return broken;
  m_hoeheAbsolut = items.int16() != 0 ? 1 : 0;
  if (!items.expect({41})) return broken;
  m_hoehe = items.real();
  if (!items.expect({42})) return broken;
  m_lastChainHeight = items.real();
  if (!items.expect({310})) return broken;
  m_turnText.assign(items.item().resval.rbinary);
  // A record of an older writer ends here.
  if (!items.take({76})) return filer->filerStatus();
  const int extension = items.int16();
  // Each block is gated by the version that brought its groups. An extension of 6 reads the
  // extension points and the viewport scale, sets m_annotative to 0 and leaves the scale lists
  // alone.
  if (extension >= 5) {
    if (!items.expect({294, 77})) return broken;
    m_showFirstExtensionSegment = items.int16() != 0 ? 1 : 0;
    if (!items.expect({294, 77})) return broken;
    m_firstExtensionPointSet = items.int16() != 0 ? 1 : 0;
    if (!items.expect({13})) return broken;
    m_firstExtensionPoint = items.point();
    if (!items.expect({294, 77})) return broken;
    m_secondExtensionPointSet = items.int16() != 0 ? 1 : 0;
    if (!items.expect({13})) return broken;
    m_secondExtensionPoint = items.point();
  } else {
    m_showFirstExtensionSegment = 1;
  }
  if (extension >= 6) {
    if (!items.expect({43})) return broken;
    m_viewportScale = items.real();
  } else {
    m_viewportScale = 1.0;
  }
  if (extension >= 7) {
    if (!items.expect({295})) return broken;
    m_annotative = items.int16() != 0 ? 1 : 0;
  } else {
    m_annotative = 0;
  }
  // The scale names count from 9 in this form, while the binary record has them from version 8.
  if (extension >= 9) {
    if (!items.expect({90})) return broken;
    const int count = items.int16();
    m_annoScales.clear();
    m_clonedAnnoScales.clear();
    for (int i = 0; i < count; ++i) {
      if (!items.expect({300})) return broken;
      // Unlike readScales, this does not look the names up. They all go to the recorded names,
      // together with those under group 302, and for a file the mark is handed to addPendingScales
      // at the end.
      m_clonedAnnoScales.insert(items.text());
    }
    // The fields the form once dropped, when the record has them.
    if (items.take({44})) m_heightScaleFactor = items.real();
    if (items.take({340})) {
      const AcDbObjectId block = items.id();
      // A null id in the record does not wipe out a block the mark already has.
      if (block.isValid()) m_symbolBlockId = block;
    }
    if (items.take({92})) {
      const int recorded = items.int32();
      for (int i = 0; i < recorded; ++i) {
        if (!items.expect({302})) return broken;
        m_clonedAnnoScales.insert(items.text());
      }
    }
    // Has to wait until both lists are in, because either one can supply names.
    if (!m_clonedAnnoScales.empty() && type == AcDb::kFileFiler) vlt::drafting::addPendingScales(objectId(), db);
  }
  return filer->filerStatus();
}
