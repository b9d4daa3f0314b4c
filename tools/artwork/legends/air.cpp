// The air systems and pressurisation.
#include "sheets.h"

namespace artwork {
namespace {
}  // namespace

constexpr Sheet air_sheet{{}, {}};

}  // namespace artwork
