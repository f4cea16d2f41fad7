#pragma once
// The DXF versions the host writes: R12, R2000, R2004, R2007, R2010, R2013
// and R2018, by the names DXF programs give them and the $ACADVER their
// files carry.
#include "db/dwgfiler.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vlt::host {

struct DxfVersion {
  const wchar_t* name;     // "R2018"
  const wchar_t* acadver;  // "AC1032"
  AcDb::AcDbDwgVersion version;
};

// The versions, oldest first.
const std::vector<DxfVersion>& dxfVersions();

// The version written for a drawing version: the newest DXF version not
// newer than it (R12 for kDHL_1012 and below; R2018 for versions past it).
const DxfVersion& dxfVersionFor(AcDb::AcDbDwgVersion version);

// By name ("R2010", any case) or $ACADVER ("AC1024").
std::optional<DxfVersion> findDxfVersion(std::wstring_view nameOrAcadver);

}  // namespace vlt::host
