// The flight and small instruments.
#include "sheets.h"

namespace artwork {
namespace {
}  // namespace

constexpr Sheet instruments_sheet{{}, {}};

}  // namespace artwork
