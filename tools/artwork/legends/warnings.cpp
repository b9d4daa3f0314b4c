// The decision-height, stall, GPWS and master warning panels.
#include "sheets.h"

namespace artwork {
namespace {
}  // namespace

constexpr Sheet warnings_sheet{{}, {}};

}  // namespace artwork
