// The fuel panels.
#include "sheets.h"

namespace artwork {
namespace {
}  // namespace

constexpr Sheet fuel_sheet{{}, {}};

}  // namespace artwork
