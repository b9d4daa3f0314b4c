// The engine instruments and fire panels.
#include "sheets.h"

namespace artwork {
namespace {
}  // namespace

constexpr Sheet engines_sheet{{}, {}};

}  // namespace artwork
