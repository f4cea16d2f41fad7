#pragma once
// A drawing written to a file and read back, for the filing tests.
#include "db/dbdatabase.h"
#include "db/drawingfile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vlt::db::test {

// Writes db to path (DXF when the name ends in ".dxf", else a binary
// drawing) and reads it into back; the file is removed.
inline ::testing::AssertionResult writtenAndReadBack(AcDbDatabase& db, const std::filesystem::path& path,
                                                     AcDbDatabase& back) {
  const bool dxf = path.extension() == ".dxf";
  if ((dxf ? db.dxfOut(path.wstring().c_str()) : db.saveAs(path.wstring().c_str())) != Acad::eOk)
    return ::testing::AssertionFailure() << "not written: " << vlt::host::lastDrawingFileResult().message;
  const Acad::ErrorStatus read = dxf ? back.dxfIn(path.wstring().c_str()) : back.readDwgFile(path.wstring().c_str());
  std::filesystem::remove(path);
  if (read != Acad::eOk)
    return ::testing::AssertionFailure() << "not read back: " << vlt::host::lastDrawingFileResult().message;
  return ::testing::AssertionSuccess();
}

}  // namespace vlt::db::test
