#pragma once
// vlt::be::VLT_BEGrouper ("VLT_BEGrouper", DXF "VLT_BEGROUPER"): the
// element grouper, a named group whose region is given by selectors. A
// selector draws itself, gives its extents and files itself; selectors are
// made by a numeric class id through SelectorFactory (the rectangle, id 1,
// is entered while the module is loaded). Deciding membership is left to
// the editing application: filter() does nothing.
//
// Record: Int32 version 1 (before the entity fields; a newer record answers
// 301 and is kept as a proxy), the entity fields, the name (String), the
// UInt32 selector count, per selector its UInt32 class id, its own record
// and the UInt32 0xF00DF00D, the reserved byte as a one-byte binary chunk
// and the Int32 0x73A6F7A1 (wrong end words are reported, reading goes on).
// A class id without creator ends the read with eInvalidInput, the
// selectors read so far kept. DXF: the subclass marker, the version (90),
// the name (1), the count (90), per selector the class id (90), its groups
// and the marker (90), the chunk (310) and the end word (90).
#include "db/dbextents.h"
#include "vltbase/binarychunk.h"
#include "vltbase/entity.h"
#include "ge/point3d.h"
#include "win/rpc.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class AcGiWorldDraw;
class AcDbDwgFiler;
class AcDbDxfFiler;

namespace vlt::kit {
template <class T>
class Record;
}

namespace vlt::be {

// Installed by the editing application (VLT_BEGrouper::setProtExt).
class BEGrouperPE {
 public:
  virtual ~BEGrouperPE() = default;
  virtual Acad::ErrorStatus getClassID(GUID* clsid) = 0;
};

class VLT_BEGrouper : public VLT_CEntity<AcDbEntity> {
 public:
  ACRX_DECLARE_MEMBERS(VLT_BEGrouper);

  static constexpr Adesk::Int32 kVersion = 1;
  static constexpr Adesk::Int32 kMagic = 0x73A6F7A1;
  static constexpr Adesk::UInt32 kMagicSelEnd = 0xF00DF00Du;

  class ISelector {
   public:
    virtual ~ISelector() = default;
    virtual void getGeomExtents(AcDbExtents& ext) const = 0;
    virtual void filter(const std::set<AcDbEntity*>& entities) = 0;
    virtual void worldDraw(AcGiWorldDraw& draw) = 0;
    virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler& filer) = 0;
    virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler& filer) const = 0;
    virtual std::uint32_t uniqueClassId() const = 0;
    // The DXF form of the record: its groups after the class id.
    virtual Acad::ErrorStatus dxfInFields(AcDbDxfFiler& filer) = 0;
    virtual Acad::ErrorStatus dxfOutFields(AcDbDxfFiler& filer) const = 0;
    // The listing's text of the selector.
    virtual std::wstring text() const = 0;
  };

  // Three corners in order around the rectangle; the fourth is
  // third - second + first.
  class AxisAlignedRectangle : public ISelector {
   public:
    static constexpr std::uint32_t desc = 1;
    static constexpr std::uint32_t kVersion = 1;

    AxisAlignedRectangle() = default;
    AxisAlignedRectangle(const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3d& third);

    void getGeomExtents(AcDbExtents& ext) const override;
    void filter(const std::set<AcDbEntity*>& entities) override;
    void worldDraw(AcGiWorldDraw& draw) override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler& filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler& filer) const override;
    std::uint32_t uniqueClassId() const override { return desc; }
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler& filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler& filer) const override;
    std::wstring text() const override;

    const AcGePoint3d& firstCorner() const { return m_first; }
    const AcGePoint3d& secondCorner() const { return m_second; }
    const AcGePoint3d& thirdCorner() const { return m_third; }
    AcGePoint3d fourthCorner() const;

   private:
    AcGePoint3d m_first;
    AcGePoint3d m_second;
    AcGePoint3d m_third;
  };

  // Declared kind of an axis-aligned box: never made, nothing of its own.
  class AxisAlignedBox;

  using Creator = ISelector* (*)();

  // The process-wide selector creators by class id.
  class SelectorFactory {
   public:
    static SelectorFactory& instance();
    SelectorFactory(const SelectorFactory&) = delete;
    SelectorFactory& operator=(const SelectorFactory&) = delete;

    // A null creator is refused ("fn != 0"); an earlier one is replaced.
    void reg(unsigned long id, Creator fn);
    // Takes the creator of `id` out (module unload).
    void unreg(unsigned long id);
    // A new selector the caller owns; null (with an assertion) for an id
    // without creator.
    ISelector* create(unsigned long id) const;

   private:
    SelectorFactory() = default;
    std::map<std::uint32_t, Creator> m_creators;
  };

  static ISelector* createAxisAlignedRectangle();

  VLT_BEGrouper();
  ~VLT_BEGrouper() override;

  const std::wstring getName() const;
  void setName(const std::wstring& name);
  // Takes ownership and keeps the selector after those held (drawn, listed
  // and filed in that order); a null selector, or one already held,
  // changes nothing.
  void addSelector(ISelector* sel);
  const std::vector<std::shared_ptr<ISelector>>& selectors() const;
  unsigned char reservedByte() const { return m_reserved.value(); }

  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& ext) const override;
  Acad::ErrorStatus subGetClassID(GUID* clsid) const override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

  static void describe(vlt::kit::Record<VLT_BEGrouper>& record);

  static BEGrouperPE* getProtExt() { return ms_protExt; }
  static void setProtExt(BEGrouperPE* ext) { ms_protExt = ext; }

 private:
  friend struct GrouperSelectorsStep;

  std::wstring m_name;
  std::vector<std::shared_ptr<ISelector>> m_selectors;
  VLT_CBinaryChunk<unsigned char> m_reserved;

  static BEGrouperPE* ms_protExt;
};

}  // namespace vlt::be
