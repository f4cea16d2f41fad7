#pragma once
// The rules of the module's positional DXF records, for the kit's reader
// (vlt::kit::PositionalDxfReader) and its descriptions: a value is taken
// only from a group whose code holds its kind, a group of another kind
// ends the record with eInvalidDxfCode, failed reads are reported.
#include "db/dwgfiler.h"
#include "vltmodulekit/positionaldxf.h"

namespace vlt::rebar {

// The DXF files of drawing formats up to this one hold only the object part
// of the module's records (vlt::kit::objectOnlyInOlderDxf).
inline constexpr AcDb::AcDbDwgVersion kLastObjectOnlyDxf = AcDb::kDHL_1012;

inline constexpr vlt::kit::PositionalRules kDxfRules{.eitherNumber = false,
                                                     .wrongKind = Acad::eInvalidDxfCode,
                                                     .report = true,
                                                     .kindByCode = true};
// ... for records whose words are read past whatever their kind.
inline constexpr vlt::kit::PositionalRules kDxfRulesAnyWord{.eitherNumber = false,
                                                            .wrongKind = Acad::eInvalidDxfCode,
                                                            .report = true,
                                                            .kindByCode = true,
                                                            .wordsOfAnyKind = true};

// ... for records whose every group stands under the code its writer gives.
inline constexpr vlt::kit::PositionalRules kDxfRulesByCode{.eitherNumber = false,
                                                           .wrongKind = Acad::eInvalidDxfCode,
                                                           .report = true,
                                                           .kindByCode = true,
                                                           .codesChecked = true};

}  // namespace vlt::rebar
