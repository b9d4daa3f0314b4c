// The autoflight panels.
#include "sheets.h"

namespace artwork {
namespace {
}  // namespace

constexpr Sheet autoflight_sheet{{}, {}};

}  // namespace artwork
