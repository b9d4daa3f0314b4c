// Ice protection and windshield heat.
#include "sheets.h"

namespace artwork {
namespace {
}  // namespace

constexpr Sheet ice_sheet{{}, {}};

}  // namespace artwork
