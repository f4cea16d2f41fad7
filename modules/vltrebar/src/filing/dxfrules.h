#pragma once
// The module's positional DXF records, read by the kit's reader: a value is
// taken only from a group whose code holds its kind, a group of another
// kind ends the record with eInvalidDxfCode, failed reads are reported.
#include "vltbase/binarychunk.h"
#include "vltmodulekit/positionaldxf.h"

class AcDbDxfFiler;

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

// The kit's reader with the module's rules, on the filer a filer member gets.
class DxfPositionalReader : public vlt::kit::PositionalDxfReader {
 public:
  explicit DxfPositionalReader(AcDbDxfFiler* filer) : PositionalDxfReader(*filer, kDxfRules) {}
  AcDbDxfFiler* filer() const { return &PositionalDxfReader::filer(); }
};

}  // namespace vlt::rebar
