#pragma once
// A working drawing with the segment class registered and an assertion
// recorder; helpers to place entities in it, to file objects through the
// host's filers, and a scratch folder for drawings with the outside DXF
// reader's check.
#include "core/dialogs.h"
#include "db/binarydwgfiler.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "db/memorydxffiler.h"
#include "rx/rxclass.h"
#include "vlt_assert/recorder.h"
#include "vltgeometry/geomcurve.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace vlt::geom::test {

inline constexpr double kPi = 3.14159265358979323846;

inline ::testing::AssertionResult near(const AcGePoint3d& a, const AcGePoint3d& b, double tol = 1e-9) {
  if (a.distanceTo(b) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") != (" << b.x << ", " << b.y
                                       << ", " << b.z << ")";
}
inline ::testing::AssertionResult near(const AcGeVector3d& a, const AcGeVector3d& b, double tol = 1e-9) {
  return near(AcGePoint3d::kOrigin + a, AcGePoint3d::kOrigin + b, tol);
}

class GeometryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VLT_GeomCurve::rxInit();
    acrxBuildClassHierarchy();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    vlt::host::setDialogEcho(false);
    vlt::host::resetDialogs();
  }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  // Appends the entity to model space of `into` (the fixture's drawing by
  // default) and closes it.
  AcDbObjectId append(AcDbEntity* entity, AcDbDatabase* into = nullptr) {
    AcDbDatabase& target = into != nullptr ? *into : *db;
    AcDbBlockTableRecord* block = nullptr;
    EXPECT_EQ(acdbOpenObject(block, target.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    entity->setDatabaseDefaults(&target);
    AcDbObjectId id;
    EXPECT_EQ(block->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    block->close();
    return id;
  }

  // The binary record of an object, ready to be read.
  static vlt::host::BinaryDwgFiler dwgOf(const AcDbObject& object) {
    vlt::host::BinaryDwgFiler out;
    EXPECT_EQ(object.dwgOutFields(&out), Acad::eOk);
    return vlt::host::BinaryDwgFiler(out.data(), out.references());
  }

  std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>(true, true);
  vlt::smartassert::testing::AssertRecorder asserts;
};

// A scratch folder removed at the end of the test.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::wstring file(const std::string& name) const { return (path_ / name).wstring(); }

 private:
  std::filesystem::path path_;
};

// ezdxf reads the file, its audit neither finds nor fixes anything, and
// model space holds `count` entities of the DXF name.
inline ::testing::AssertionResult cleanForEzdxf(const std::filesystem::path& file, const std::string& dxfName,
                                                int count) {
  if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0) {
    return ::testing::AssertionFailure() << "python3-ezdxf is missing (scripts/setup installs it)";
  }
  const std::filesystem::path script = file.parent_path() / "ezdxf_check.py";
  std::ofstream(script) << "import sys, ezdxf\n"
                           "doc = ezdxf.readfile(sys.argv[1])\n"
                           "auditor = doc.audit()\n"
                           "for e in auditor.errors: print('error:', e.message)\n"
                           "for f in auditor.fixes: print('fix:', f.message)\n"
                           "n = [e.dxftype() for e in doc.modelspace()].count(sys.argv[2])\n"
                           "print('found', n)\n"
                           "sys.exit(0 if n == int(sys.argv[3]) and not auditor.has_errors and not auditor.has_fixes "
                           "else 1)\n";
  const std::string command = "/usr/bin/python3 " + script.string() + " " + file.string() + " " + dxfName + " " +
                              std::to_string(count);
  if (std::system(command.c_str()) != 0) return ::testing::AssertionFailure() << "ezdxf: " << command;
  return ::testing::AssertionSuccess();
}

}  // namespace vlt::geom::test
