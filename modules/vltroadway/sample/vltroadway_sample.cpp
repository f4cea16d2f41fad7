// Adds road-alignment objects to a drawing, below what it holds: a standard
// cross section "RQ 10.5" (kept under "DARADAVU" / "STCS"), a gradient with
// a rounded crest and its station band, a cross-fall band, a region of that
// standard cross section, and a cross section at a station shown in its
// second, flat view; and saves the drawing in place with proxy graphics. It
// registers the module for the objects' application, so that a host that
// opens the drawing loads the module and the objects draw themselves.
//
//   vltroadway_sample DRAWING.vdwg
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "db/dbsymtb.h"
#include "vltbase/setupaccess.h"
#include "vltroadway/crsect.h"
#include "vltroadway/grad.h"
#include "vltroadway/qnb.h"
#include "vltroadway/region.h"
#include "vltroadway/station.h"
#include "vltroadway/stcs.h"
#include "vltmodulekit/sample/sample.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

// Where the objects go: below the drawing's other objects.
constexpr double kLeft = 0.0;
constexpr double kTop = -30.0;
// Drawn lengths are metres divided by this relation.
constexpr double kRelation = 10.0;
// The text height on paper is chosen to show about this tall.
constexpr double kTextUnits = 0.5;

// The profile of "RQ 10.5" (metres across, up): the surface with its
// shoulders and ditches, and the bottom of the pavement.
const std::vector<std::vector<AcGePoint2d>> kProfile = {
    {{-7.5, -1.0}, {-6.5, -0.35}, {-5.25, -0.13}, {0.0, 0.0}, {5.25, -0.13}, {6.5, -0.35}, {7.5, -1.0}},
    {{-5.25, -0.8}, {5.25, -0.8}},
};

class Sample {
 public:
  explicit Sample(AcDbDatabase& db) : db_(db) {}

  Acad::ErrorStatus add() {
    // The height on paper that shows kTextUnits tall at the drawing's scale.
    textMM_ = kTextUnits * 1000.0 / vlt_getDwgScaleFromSetup(&db_);
    Acad::ErrorStatus es = nameStyle();
    if (es == Acad::eOk) es = standardSection();
    if (es == Acad::eOk) es = append(gradient(), 5);
    if (es == Acad::eOk) es = append(band(), 3);
    if (es == Acad::eOk) es = append(region(), 1);
    if (es == Acad::eOk) es = append(crossSection(), 4);
    return es;
  }

 private:
  // A text style of that height, made current, for the region's name.
  Acad::ErrorStatus nameStyle() {
    AcDbTextStyleTable* table = nullptr;
    Acad::ErrorStatus es = db_.getTextStyleTable(table, AcDb::kForWrite);
    if (es != Acad::eOk) return es;
    auto* style = new AcDbTextStyleTableRecord();
    style->setName(L"VLT_ROAD");
    style->setFileName(L"txt");
    style->setTextSize(kTextUnits);
    AcDbObjectId id;
    es = table->add(id, style);
    if (es == Acad::eOk) {
      style->close();
      db_.setTextstyle(id);
    } else {
      delete style;
    }
    table->close();
    return es;
  }

  // "RQ 10.5" under "DARADAVU" / "STCS" of the named objects.
  Acad::ErrorStatus standardSection() {
    auto stcs = std::make_unique<VLT_CV164StCrSect>();
    stcs->setStcsName(L"RQ 10.5");
    stcs->setQuerDefLinks(-5.25);
    stcs->setQuerDefRechts(5.25);
    auto& polylines = stcs->getStcsElemVector();
    for (std::size_t n = 0; n < kProfile.size(); ++n) {
      polylines.emplace_back();
      for (std::size_t i = 0; i < kProfile[n].size(); ++i)
        polylines[n].push_back(new VLT_CV164StCrSectElem(static_cast<int>(n), static_cast<int>(i), kProfile[n][i].x,
                                                         kProfile[n][i].y));
    }
    stcs->getStressPointMap()[L"S1"] = AcGePoint2d(-3.0, -0.8);
    stcs->getStressPointMap()[L"S2"] = AcGePoint2d(3.0, -0.8);
    AcDbDictionary* named = nullptr;
    Acad::ErrorStatus es = db_.getNamedObjectsDictionary(named, AcDb::kForWrite);
    if (es != Acad::eOk) return es;
    AcDbObjectId roadsId, sectionsId;
    auto* roads = new AcDbDictionary();
    es = named->setAt(L"DARADAVU", roads, roadsId);
    named->close();
    if (es != Acad::eOk) {
      delete roads;
      return es;
    }
    auto* sections = new AcDbDictionary();
    es = roads->setAt(L"STCS", sections, sectionsId);
    roads->close();
    if (es != Acad::eOk) {
      delete sections;
      return es;
    }
    es = sections->setAt(L"RQ 10.5", stcs.get(), stcsId_);
    sections->close();
    if (es != Acad::eOk) return es;
    stcs.release()->close();
    return Acad::eOk;
  }

  // A crest rounded with 2000 m between two sharp vertices, superelevated
  // ten times, and an additional station of the user.
  VLT_CVGrad* gradient() const {
    auto* g = new VLT_CVGrad();
    g->setGradName(L"Gradiente A1");
    g->setSuperelevation(10.0);
    g->setStartPoint(AcGePoint3d(kLeft + 4.0, kTop, 0.0));
    g->setNmRelation(kRelation);
    g->setTextSizeMM(textMM_);
    for (const auto& [station, height, radius] :
         {std::array{0.0, 100.0, 0.0}, std::array{0.15, 103.0, 2000.0}, std::array{0.3, 101.5, 0.0}})
      g->getPointMap()[vltv_station_real2sword(station)] = new VLT_CVGradPoint(height, station, radius);
    g->recomputeInclines();
    CString text;
    vltv_station_real2cstr(0.25, text, kVltvNotGiven, kVltvNotGiven, kVltvNotGiven);
    g->userStations()[vltv_station_real2sword(0.25)] =
        ORDINATE_VALUE{text, AcGePoint3d(kLeft + 4.0 + 25.0, kTop, 0.0), 102.25};
    return g;
  }

  // Cross falls of 2.5 % to the outside that turn at the second station.
  VLT_CVQnb* band() const {
    auto* b = new VLT_CVQnb();
    b->setQnbName(L"Querneigung A1");
    b->setStartPoint(AcGePoint3d(kLeft + 4.0, kTop - 20.0, 0.0));
    b->setNmRelation(kRelation);
    b->setTextSizeMM(textMM_);
    for (const auto& [station, left, right] :
         {std::array{0.0, 2.5, -2.5}, std::array{0.15, 2.5, -2.5}, std::array{0.3, -2.5, 2.5}}) {
      const int key = vltv_station_real2sword(station);
      b->getPointMapLeft()[key] = new VLT_CVQnbPoint(left, station);
      b->getPointMapRight()[key] = new VLT_CVQnbPoint(right, station);
    }
    return b;
  }

  // The stretch of "RQ 10.5" along the axis.
  VLT_CVRegion* region() const {
    auto* r = new VLT_CVRegion(AcDbSoftPointerId(), stcsId_);
    r->setRegionName(L"RQ 10.5");
    r->setStCrSectName(L"RQ 10.5");
    r->setStartPoint(AcGePoint3d(kLeft + 4.0, kTop - 52.0, 0.0));
    r->setPtRiwiTangenteStart(AcGePoint3d(1.0, 0.0, 0.0));
    r->setEndPoint(AcGePoint3d(kLeft + 34.0, kTop - 52.0, 0.0));
    r->setPtRiwiTangenteEnd(AcGePoint3d(1.0, 0.0, 0.0));
    return r;
  }

  // The section at station 0+150 with its cross falls, standing on the axis
  // and shown once more lying flat beside the region.
  VLT_CV164CrSect* crossSection() const {
    auto* c = new VLT_CV164CrSect(AcGePoint3d(kLeft + 19.0, kTop - 52.0, 0.0), AcGeVector3d(1.0, 0.0, 0.0), 2.5,
                                  -2.5, AcDbObjectId(), AcDbObjectId(), 0.0);
    c->setPolylines(VLT_CV164CrSect::Polylines(kProfile.begin(), kProfile.end()));
    c->setBoolCopy(1);
    c->setPointCopy(AcGePoint3d(kLeft + 46.0, kTop - 52.0, 0.0));
    return c;
  }

  Acad::ErrorStatus append(AcDbEntity* entity, Adesk::UInt16 color) {
    std::unique_ptr<AcDbEntity> owned(entity);
    AcDbBlockTableRecord* space = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(space, db_.modelSpaceId(), AcDb::kForWrite);
    if (es != Acad::eOk) return es;
    entity->setDatabaseDefaults(&db_);
    entity->setColorIndex(color);
    es = space->appendAcDbEntity(entity);
    space->close();
    if (es == Acad::eOk) owned.release()->close();
    return es;
  }

  AcDbDatabase& db_;
  AcDbObjectId stcsId_;
  double textMM_ = 3.5;
};

}  // namespace

int main(int argc, char** argv) {
  // The base module first, as the loader brings them up.
  return vlt::kit::sample::run(argc, argv,
                               {.program = "vltroadway_sample",
                                .modules = {"vltbase", "vltroadway"},
                                .applications = {{L"DORUZODO_DEZ", "vltroadway", L"VLT road alignment"}},
                                .add = [](AcDbDatabase& db) { return Sample(db).add(); },
                                .added = "a gradient, a cross-fall band, a region with its standard cross section "
                                         "and a cross section at a station"});
}
