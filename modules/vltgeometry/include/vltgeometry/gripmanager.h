#pragma once
// The grip manager: the one registry through which the structural entities
// offer custom grips to the host. Inside its grip query an entity opens a
// creation scope for its id and asks it for point grips (movable, with a
// move callback) and toggle grips (buttons, with a click callback). The
// manager builds the host grip data, attaches its own record (GripInfo) as
// the grip's application data, keeps both per entity id and answers the
// host's grip callbacks from the record. Entities route their grip moves
// (onMove) and grip status (onGripStatus) back to it.
//
// Callbacks are copied when handed over; an empty callback is never called.
#include "db/dbentityenums.h"
#include "db/dbgrip.h"
#include "db/dbid.h"
#include "db/dbidar.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

#include <boost/function.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>

class AcDbDatabase;
class AcGiWorldDraw;
class AcGiViewportDraw;

namespace vlt {

class VectorIconDraw;

class GripManager {
 public:
  struct GripInfo;

  using MoveFn = boost::function<void(AcDbEntity*, const AcDbObjectId&, void*, const AcGeVector3d&)>;
  using ClickFn = boost::function<void(const AcDbObjectId&, AcDbGripData*)>;
  using IconFn = boost::function<void(VectorIconDraw&, AcDbGripOperations::DrawType)>;
  using HoverFn = boost::function<void()>;
  using FilterFn = boost::function<bool(const AcGePoint3d&)>;
  using BeginHoverFn = boost::function<void(const GripInfo&)>;
  using WorldDrawFn = boost::function<bool(AcGiWorldDraw*)>;
  using ViewportDrawFn = boost::function<void(AcGiViewportDraw*)>;
  using StatusFn = boost::function<void(AcDbGripOperations::GripStatus)>;

  static constexpr Adesk::UInt32 kMagic = 0x12344321;

  // Flag bits of a record.
  enum InfoFlags : Adesk::UInt32 {
    kOwnIcon = 0x1,         // iconFn is set
    kCallWorldDraw = 0x2,   // worldDrawFn is to be called
    kCallViewportDraw = 0x4,
    kDefaultIcon = 0x8,     // draw the default icon
  };

  // The record of one grip; its address is the grip's application data.
  struct GripInfo {
    explicit GripInfo(int kind);

    Adesk::UInt32 magic = kMagic;
    Adesk::Int32 kind = 0;         // 0 toggle grip, 1 point grip
    Adesk::Int32 orientation = 0;  // icon frame: 0 world XY at the grip, 1 facing the viewer
    IconFn iconFn;
    WorldDrawFn worldDrawFn;
    ViewportDrawFn viewportDrawFn;
    Adesk::UInt32 flags = kDefaultIcon;
    ClickFn clickFn;
    MoveFn moveFn;
    HoverFn beginHoverFn;
    HoverFn endHoverFn;
    StatusFn statusFn;
    HoverFn endFn;
    Adesk::Int32 toggleIndex = 0;
    AcGePoint3d toggleBase;
    std::wstring toolTip;

    // Sets the icon drawer; bit kOwnIcon tells whether there is one.
    void setIconFn(const IconFn& fn);
  };

  struct GripsEntry {
    std::set<AcDbGripData*> grips;
    std::set<std::shared_ptr<GripInfo>> infos;
    Adesk::Int32 toggleCount = 0;
    AcGePoint3d toggleBase;
  };
  using GripsMap = std::map<AcDbObjectId, GripsEntry>;

  // The creation scope of one grip query. The outer scope names the
  // entity; a scope made with a null id while an outer one is open files
  // its grips under the outer id.
  class ScopedCreator {
   public:
    ScopedCreator(const AcDbObjectId& id, AcDbGripDataPtrArray& grips);
    ~ScopedCreator();
    ScopedCreator(const ScopedCreator&) = delete;
    ScopedCreator& operator=(const ScopedCreator&) = delete;

    // The new grip, appended to the scope's array; null when the filter
    // refused the point.
    AcDbGripData* createPointGrip(const AcGePoint3d& point, const MoveFn& move, const IconFn& icon,
                                  const std::wstring& toolTip, const HoverFn& beginHover, const HoverFn& endHover);
    AcDbGripData* createToggleGrip(const AcGePoint3d& point, const ClickFn& click, const IconFn& icon,
                                   const std::wstring& toolTip, const HoverFn& beginHover, const HoverFn& endHover);
    // The number of grips created in the current outer scope, and those
    // grips appended in creation order (their number is returned).
    unsigned getRecentGripsMarker() const;
    unsigned getRecentGrips(AcDbGripDataPtrArray& grips) const;

   private:
    AcDbGripData* filed(AcDbGripData* grip);

    AcDbObjectId id;
    AcDbGripDataPtrArray& grips;
    static AcDbObjectId s_id;
    static AcDbGripDataPtrArray m_recentGrips;
  };

  static GripManager& instance();

  AcDbGripData* createPointGrip(AcDbGripDataPtrArray& grips, const AcDbObjectId& id, const AcGePoint3d& point,
                                const MoveFn& move, const IconFn& icon, const std::wstring& toolTip,
                                const HoverFn& beginHover, const HoverFn& endHover);
  AcDbGripData* createToggleGrip(AcDbGripDataPtrArray& grips, const AcDbObjectId& id, const AcGePoint3d& point,
                                 const ClickFn& click, const IconFn& icon, const std::wstring& toolTip,
                                 const HoverFn& beginHover, const HoverFn& endHover);

  // Calls the move callback of every record among the application data,
  // then the after-move callback once when a grip moved.
  void onMove(AcDbEntity* elem, const AcDbVoidPtrArray& appData, const AcGeVector3d& offset,
              const boost::function<void()>& afterMove);
  // kGripsDone and kGripsToBeDeleted end every hover; kGripsToBeDeleted
  // also drops the entity's entry.
  void onGripStatus(const AcDbObjectId& id, AcDb::GripStat status);
  // Splits application data into the manager's records and the rest.
  void filterMyAppData(AcDbDatabase* db, const AcDbVoidPtrArray& appData, AcDbVoidPtrArray& mine,
                       AcDbVoidPtrArray& others) const;

  void setFilter(const FilterFn& filter);
  void clearFilter();
  void setBeginHoverFn(const BeginHoverFn& fn);
  void setEndHoverFn(const HoverFn& fn);

  // The manager's record of a grip, or null (a grip of no live entry, or
  // another's, is reported).
  static GripInfo* getGripInfo(AcDbGripData* grip);
  // Every entity's entry (one map for all drawings).
  const GripsMap& getGripsMap(AcDbDatabase* db = nullptr) const;
  // Ends every hover: the manager's end callback, then each hovered grip's.
  void endAllHoverOps();

  // The callbacks installed in the host grip data.
  static AcDbGripOperations::ReturnValue hotGripOperation(AcDbGripData* grip, const AcDbObjectId& entId,
                                                          int contextFlags);
  static AcDbGripOperations::ReturnValue hoverFunc(AcDbGripData* grip, const AcDbObjectId& entId, int contextFlags);
  static void gripOpStatus(AcDbGripData* grip, const AcDbObjectId& entId, AcDbGripOperations::GripStatus status);
  static const ACHAR* gripToolTip(AcDbGripData* grip);
  static AcDbGripOperations::ReturnValue gripRtClkHandler(AcDbGripDataArray& hotGrips, const AcDbObjectIdArray& ents,
                                                          const ACHAR*& menuName, HMENU& menu,
                                                          ContextMenuItemIndexPtr& cb);
  static bool gripWorldDraw(AcDbGripData* grip, AcGiWorldDraw* wd, const AcDbObjectId& entId,
                            AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize);
  static void gripViewportDraw(AcDbGripData* grip, AcGiViewportDraw* vd, const AcDbObjectId& entId,
                               AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, int gripSize);

  GripManager(const GripManager&) = delete;
  GripManager& operator=(const GripManager&) = delete;

 private:
  class EditorReactor;
  GripManager();
  ~GripManager();

  AcDbGripData* addGrip(const AcDbObjectId& id, std::unique_ptr<AcDbGripData> grip,
                        std::shared_ptr<GripInfo> info);
  void eraseEntries(const AcDbObjectIdArray& ids);
  GripInfo* liveRecord(const void* appData) const;
  void databaseToBeDestroyed(AcDbDatabase* db);

  std::unique_ptr<EditorReactor> m_reactor;
  GripsMap m_gripsMap;
  FilterFn m_filter;
  BeginHoverFn m_beginHoverFn;
  HoverFn m_endHoverFn;
  std::set<AcDbGripData*> m_hoverGrips;
};

}  // namespace vlt
