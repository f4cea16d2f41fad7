// The carpet's record: version, frame, layer and direction flags, the
// realisation's, basic layer's and definition's records, the additional
// layers with their kinds (older records: a plain list, from 16 to 17 also a
// list of type-B layers), the manual layer (from 37), steel grades (from 3
// and 29), slab width (from 4), blocking lengths (from 7), mandatory edges
// (from 8), the basic share (from 13), diameter lists (from 14), four flags
// (from 21 to 24), a reserved byte and, in the binary record, the end
// marker. DXF items are taken in order, each under its writer's code.
//
// After a read: the mirror-inverted warning once per drawing of the
// carpet's (file reads only, one flag per format), the next free carpet
// number of the element raised to one above the carpet's (both formats;
// the writers leave the table alone), and for a file read the registration
// with the settings and, for an automatically laid carpet, its positions
// handed to the detailing module.
#include "classes/recordsteps.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "mfc/messagebox.h"
#include "vltbase/docdata.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/properties.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/handitems.h"
#include "vltmodulekit/record.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

using vlt::kit::hand::DwgIn;
using vlt::kit::hand::DwgOut;
using vlt::kit::hand::DxfIn;
using vlt::kit::hand::DxfOut;

namespace {

using Carpet = VLT_CROLMAT_Carpet;

std::wstring flagText(bool flag) { return flag ? L"1" : L"0"; }

// What a reader of a record without the flag sets.
std::function<void(Carpet&)> setTo(bool Carpet::*member, bool value) {
  return [member, value](Carpet& c) { c.*member = value; };
}

}  // namespace

struct VLT_CROLMAT_Carpet::Filing {
  // A part filed in place with the carpet's version; listed by `listing`.
  template <class M>
  struct Part {
    M Carpet::*member;
    std::wstring (*listing)(const M&);

    void dwgOut(const Carpet& c, AcDbDwgFiler& f) const { (c.*member).dwgOutFields(&f); }
    void dwgIn(Carpet& c, AcDbDwgFiler& f, int version) const { (c.*member).dwgInFields(&f, version); }
    void dxfOut(const Carpet& c, AcDbDxfFiler& f) const { (c.*member).dxfOutFields(&f); }
    bool dxfIn(Carpet& c, AcDbDxfFiler& f, int version) const {
      (c.*member).dxfInFields(&f, version);
      return f.filerStatus() == Acad::eOk;
    }
    std::wstring text(const Carpet& c) const { return listing(c.*member); }
  };

  // The additional layers (from 18 on): the carpet's former layers are
  // deleted, then each stored layer is made of its kind, given the carpet
  // and read. A kind the module does not know fails the filer and ends the
  // record.
  struct AdditionalLayers {
    static void clear(Carpet& c) {
      for (VLT_CROLMAT_AdditionalReinforcement* layer : c.m_additionalLayers) delete layer;
      c.m_additionalLayers.clear();
    }
    template <class Filer>
    static bool readList(Carpet& c, vlt::carpet::HandIn<Filer>& in, Filer& f, int version, bool typed, std::uint32_t plainKind) {
      std::uint32_t n = 0;
      if (!in.uint32(90, n)) return false;
      for (std::uint32_t i = 0; i < n; ++i) {
        if (f.filerStatus() != Acad::eOk) return false;
        std::uint32_t kind = plainKind;
        if (typed && !in.uint32(90, kind)) return false;
        std::unique_ptr<VLT_CROLMAT_AdditionalReinforcement> layer(
            VLT_CROLMAT_AdditionalReinforcement::createAddLaying(kind));
        if (!layer) {
          if (f.filerStatus() == Acad::eOk) f.setFilerStatus(Acad::eInvalidInput);
          return false;
        }
        layer->setCarpet(&c);
        vlt::carpet::readPartOf(*layer, f, version);
        c.m_additionalLayers.push_back(layer.release());
      }
      return f.filerStatus() == Acad::eOk;
    }
    template <class Filer>
    static bool read(Carpet& c, Filer& f, int version) {
      vlt::carpet::HandIn<Filer> in(f);
      clear(c);
      return readList(c, in, f, version, true, 0);
    }
    template <class Filer>
    static void write(const Carpet& c, Filer& f) {
      vlt::carpet::HandOut<Filer> out(f);
      int n = 0;
      for (const VLT_CROLMAT_AdditionalReinforcement* layer : c.m_additionalLayers) n += layer != nullptr ? 1 : 0;
      out.int32(90, n);
      for (const VLT_CROLMAT_AdditionalReinforcement* layer : c.m_additionalLayers) {
        if (layer == nullptr) continue;
        out.int32(90, static_cast<int>(layer->typeOfAddLaying()));
        vlt::carpet::writePartOf(*layer, f);
      }
    }
    void dwgOut(const Carpet& c, AcDbDwgFiler& f) const { write(c, f); }
    bool dwgIn(Carpet& c, AcDbDwgFiler& f, int version) const { return read(c, f, version); }
    void dxfOut(const Carpet& c, AcDbDxfFiler& f) const { write(c, f); }
    bool dxfIn(Carpet& c, AcDbDxfFiler& f, int version) const { return read(c, f, version); }
    std::wstring text(const Carpet& c) const {
      std::wstring kinds;
      for (const VLT_CROLMAT_AdditionalReinforcement* layer : c.m_additionalLayers) {
        if (layer == nullptr) continue;
        kinds += kinds.empty() ? L"" : L" ";
        kinds += std::to_wstring(layer->typeOfAddLaying());
      }
      return std::to_wstring(c.m_additionalLayers.size()) + L" items" + (kinds.empty() ? L"" : L": " + kinds);
    }
  };

  // The layers of records before 18, each list of one kind: the first
  // deletes the carpet's former layers.
  struct OlderLayers {
    std::uint32_t kind;
    bool first;

    template <class Filer>
    bool read(Carpet& c, Filer& f, int version) const {
      vlt::carpet::HandIn<Filer> in(f);
      if (first) AdditionalLayers::clear(c);
      return AdditionalLayers::readList(c, in, f, version, false, kind);
    }
    bool dwgIn(Carpet& c, AcDbDwgFiler& f, int version) const { return read(c, f, version); }
    bool dxfIn(Carpet& c, AcDbDxfFiler& f, int version) const { return read(c, f, version); }
  };

  // The manual layer.
  struct ManualLayer {
    void dwgOut(const Carpet& c, AcDbDwgFiler& f) const { c.m_manual.dwgOutFields(&f); }
    void dwgIn(Carpet& c, AcDbDwgFiler& f, int version) const { c.m_manual.dwgInFields(&f, version); }
    void dxfOut(const Carpet& c, AcDbDxfFiler& f) const { c.m_manual.dxfOutFields(&f); }
    bool dxfIn(Carpet& c, AcDbDxfFiler& f, int version) const {
      c.m_manual.dxfInFields(&f, version);
      return f.filerStatus() == Acad::eOk;
    }
    std::wstring text(const Carpet& c) const { return std::to_wstring(c.m_manual.numberOfBarsContained()) + L" bars"; }
  };

  // A text: binary 1, DXF 300.
  struct Text {
    CString Carpet::*member;

    void dwgOut(const Carpet& c, AcDbDwgFiler& f) const { DwgOut(f).text(1, c.*member); }
    void dwgIn(Carpet& c, AcDbDwgFiler& f, int) const { DwgIn(f).text(1, c.*member); }
    void dxfOut(const Carpet& c, AcDbDxfFiler& f) const { DxfOut(f).text(300, c.*member); }
    bool dxfIn(Carpet& c, AcDbDxfFiler& f, int) const { return DxfIn(f).text(300, c.*member); }
    std::wstring text(const Carpet& c) const { return (c.*member).GetString(); }
  };

  // A flag: a 32-bit word that sets it only when 1, or with `byte` the
  // host's one-byte flag; DXF 290, set when not 0.
  struct Flag {
    bool Carpet::*member;
    bool byte = false;

    void dwgOut(const Carpet& c, AcDbDwgFiler& f) const {
      DwgOut out(f);
      if (byte) {
        out.byteFlag(290, c.*member);
      } else {
        out.boolean(290, c.*member);
      }
    }
    void dwgIn(Carpet& c, AcDbDwgFiler& f, int) const {
      DwgIn in(f);
      if (byte) {
        in.byteFlag(290, c.*member);
      } else {
        in.boolean(290, c.*member);
      }
    }
    void dxfOut(const Carpet& c, AcDbDxfFiler& f) const { DxfOut(f).boolean(290, c.*member); }
    bool dxfIn(Carpet& c, AcDbDxfFiler& f, int) const { return DxfIn(f).boolean(290, c.*member); }
    std::wstring text(const Carpet& c) const { return flagText(c.*member); }
  };

  // A list of pairs (count, then each first and second).
  template <class Second>
  struct Pairs {
    std::vector<std::pair<double, Second>> Carpet::*member;

    template <class Filer>
    bool read(Carpet& c, Filer& f) const {
      auto& list = c.*member;
      vlt::carpet::HandIn<Filer> in(f);
      list.clear();
      std::uint32_t n = 0;
      if (!in.uint32(90, n)) return false;
      vlt::carpet::reserveFor(list, n);
      for (std::uint32_t i = 0; i < n && f.filerStatus() == Acad::eOk; ++i) {
        std::pair<double, Second> entry{};
        bool ok = in.real(40, entry.first);
        if constexpr (std::is_same_v<Second, bool>) {
          ok = ok && in.boolean(290, entry.second);
        } else {
          ok = ok && in.real(40, entry.second);
        }
        if (!ok) return false;
        list.push_back(entry);
      }
      return f.filerStatus() == Acad::eOk;
    }
    template <class Filer>
    void write(const Carpet& c, Filer& f) const {
      vlt::carpet::HandOut<Filer> out(f);
      const auto& list = c.*member;
      out.int32(90, static_cast<int>(list.size()));
      for (const auto& [first, second] : list) {
        out.real(40, first);
        if constexpr (std::is_same_v<Second, bool>) {
          out.boolean(290, second);
        } else {
          out.real(40, second);
        }
      }
    }
    void dwgOut(const Carpet& c, AcDbDwgFiler& f) const { write(c, f); }
    void dwgIn(Carpet& c, AcDbDwgFiler& f, int) const { read(c, f); }
    void dxfOut(const Carpet& c, AcDbDxfFiler& f) const { write(c, f); }
    bool dxfIn(Carpet& c, AcDbDxfFiler& f, int) const { return read(c, f); }
    std::wstring text(const Carpet& c) const {
      std::wstring listed;
      for (const auto& [first, second] : c.*member) {
        listed += listed.empty() ? L"" : L" ";
        listed += vlt::kit::listingReal(first) + L":";
        if constexpr (std::is_same_v<Second, bool>) {
          listed += flagText(second);
        } else {
          listed += vlt::kit::listingReal(second);
        }
      }
      return listed;
    }
  };

  // What a read does once the fields are in; nothing is filed.
  struct AfterRead {
    template <class Filer>
    static void run(Carpet& c, Filer& f) {
      AcDbDatabase* db = c.database() != nullptr ? c.database() : f.database();
      const bool fromFile = f.filerType() == AcDb::kFileFiler;
      if (fromFile) warnOfMirroring(c, db, vlt::carpet::kBinaryFiler<Filer>);
      // One above the carpet's number, unless the element's entry is higher.
      const unsigned long next = static_cast<unsigned long>(c.m_definition.carpetNumber()) + 1;
      unsigned long& entry = c.getCarpetNumbers(db)[c.elementName()];
      if (entry < next) entry = next;
      if (!fromFile) return;
      VLT_CROLMAT_Properties::recordCarpet(c.objectId());
      if (c.m_automaticLaying) c.m_realisation.getPositionManagement().transferExistingPositionsToB();
    }
    static void warnOfMirroring(const Carpet& c, AcDbDatabase* db, bool binary) {
      AcGePoint3d origin;
      AcGeVector3d x;
      AcGeVector3d y;
      AcGeVector3d z;
      c.m_coordSystem.getCoordSystem(origin, x, y, z);
      if (!(z.dotProduct(AcGeVector3d::kZAxis) < 0.0)) return;
      static VLT_CDocData<bool> toldOnDwg(false);
      static VLT_CDocData<bool> toldOnDxf(false);
      bool& told = (binary ? toldOnDwg : toldOnDxf).get(db);
      if (told) return;
      told = true;
      AfxMessageBox(VLT_CROLMAT_ARX_Interface::getStringFromResource(1203).GetString(), MB_OK);
    }
    void dwgOut(const Carpet&, AcDbDwgFiler&) const {}
    void dwgIn(Carpet& c, AcDbDwgFiler& f, int) const { run(c, f); }
    void dxfOut(const Carpet&, AcDbDxfFiler&) const {}
    bool dxfIn(Carpet& c, AcDbDxfFiler& f, int) const {
      run(c, f);
      return true;
    }
  };
};

void VLT_CROLMAT_Carpet::describe(vlt::kit::Record<VLT_CROLMAT_Carpet>& r) {
  using vlt::kit::Item;
  using F = Filing;
  using T = VLT_CROLMAT_Carpet;
  r.subclass(L"VLT_CROLMAT_Carpet")
      .version(Item::Int32, versionNumber(), {90, Item::Int32})
      .warnAs(L"VLT_ROLMAT.ARX")
      .missingSubclass(Acad::eBadDxfSequence);
  r.custom(L"coordinate system", vlt::carpet::geometryValue<T, AcGeMatrix3d>(&T::m_coordSystem, vlt::carpet::matrixText));
  r.custom(L"lower layer", vlt::carpet::strictFlag<T>(&T::m_onLowerLayer));
  r.custom(L"xsi direction", vlt::carpet::strictFlag<T>(&T::m_inXsiDirection));
  r.custom(L"realisation", F::Part<VLT_CROLMAT_CarpetRealisation>{&T::m_realisation, [](const VLT_CROLMAT_CarpetRealisation& p) {
             return std::to_wstring(p.numberOfBars()) + L" bars, " + std::to_wstring(p.getRawLayout().size()) +
                    L" slots, " + std::to_wstring(p.getPositionManagement().positions().size()) + L" positions, " +
                    std::to_wstring(p.labelSets().size()) + L" label sets";
           }});
  r.custom(L"basic layer", F::Part<VLT_CROLMAT_BasicReinforcement>{&T::m_basic, [](const VLT_CROLMAT_BasicReinforcement& p) {
             return std::to_wstring(p.numberOfBarsContained()) + L" bars";
           }});
  r.custom(L"definition", F::Part<VLT_CROLMAT_CarpetDefinition>{&T::m_definition, [](const VLT_CROLMAT_CarpetDefinition& p) {
             const VLT_CROLMAT_CarpetName* name = p.getCarpetName();
             return std::wstring(name != nullptr ? name->name().GetString() : L"");
           }});
  // Records before 18 hold a plain list, from 16 also one of type-B layers.
  r.custom(L"additional layers", F::AdditionalLayers{}).since(18);
  r.custom(L"plain layers", F::OlderLayers{VLT_CROLMAT_AdditionalReinforcement::kAddReinf, true}).before(18);
  r.custom(L"type-B layers", F::OlderLayers{VLT_CROLMAT_AdditionalReinforcement::kTypeBAddReinf, false})
      .since(16)
      .before(18);
  r.custom(L"manual layer", F::ManualLayer{}).since(37).olderSets([](T& c) { c.m_manual.clear(); });
  r.custom(L"steel material", F::Text{&T::m_steelMaterial})
      .since(3)
      .olderSets([](T& c) { c.m_steelMaterial = L"BST 500 S"; })
      .dxfOlderSets([](T& c) { c.m_steelMaterial = L"BST 500S"; });
  r.custom(L"B steel material", F::Text{&T::m_BSteelMaterial}).since(29).olderSets([](T& c) {
    c.m_BSteelMaterial = c.m_steelMaterial;
  });
  r.field(L"slab width", &T::m_slabWidth, Item::Double, 140).since(4, 0.2);
  r.custom(L"blocking lengths basic", F::Pairs<double>{&T::m_blockingLengthsBasic}).since(7).olderSets([](T& c) {
    c.m_blockingLengthsBasic = c.getProperties().blockingLengthsBasicReinforcement();
  });
  r.custom(L"blocking lengths additional", F::Pairs<double>{&T::m_blockingLengthsAdditional})
      .since(7)
      .olderSets([](T& c) { c.m_blockingLengthsAdditional = c.getProperties().blockingLengthsAdditionalReinforcement(); });
  r.custom(L"ignore mandatory edges", F::Flag{&T::m_ignoreMandatoryEdges}).since(8).olderSets(setTo(&T::m_ignoreMandatoryEdges, true));
  r.field(L"percent in basic", &T::m_percentInBasicReinforcement, Item::Double, 40).since(13, 1.0);
  r.custom(L"diameters basic", F::Pairs<bool>{&T::m_basicDiameters}).since(14).olderSets([](T& c) {
    c.m_basicDiameters = c.getProperties().diametersToBeUsedBasicReinforcement();
  });
  r.custom(L"diameters additional", F::Pairs<bool>{&T::m_additionalDiameters}).since(14).olderSets([](T& c) {
    c.m_additionalDiameters = c.getProperties().diametersToBeUsedAdditionalReinforcement();
  });
  r.custom(L"old areas", F::Flag{&T::m_usesOldAreas}).since(21).olderSets(setTo(&T::m_usesOldAreas, true));
  r.custom(L"manual changes", F::Flag{&T::m_hasManualChanges}).since(22).olderSets(setTo(&T::m_hasManualChanges, true));
  r.custom(L"automatic laying", F::Flag{&T::m_automaticLaying}).since(23).olderSets(setTo(&T::m_automaticLaying, false));
  r.custom(L"ignore existing reinforcement", F::Flag{&T::m_ignoreExistingReinf, true})
      .since(24)
      .olderSets(setTo(&T::m_ignoreExistingReinf, true))
      .dxfOlderSets(setTo(&T::m_ignoreExistingReinf, false));
  r.field(L"reserved", &T::m_reserved, Item::BinaryChunk, 310);
  r.custom(L"after read", F::AfterRead{}).unlisted();
  r.endWord({.value = static_cast<std::uint32_t>(ms_rEvezOdade), .item = Item::Int32,
      .check = vlt::kit::EndCheck::Skip, .binaryOnly = true});
}

VLT_KIT_DEFINE_FILERS(VLT_CROLMAT_Carpet, AcDbEntity);



