#pragma once
// The rules of the module's positional DXF records, for the kit's reader
// (vlt::kit::PositionalDxfReader) and its descriptions: a value is taken
// only from a group whose code holds its kind, a group of another kind
// ends the record with eInvalidDxfCode, failed reads are reported.
#include "vltmodulekit/positionaldxf.h"

namespace vlt::rebar {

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
