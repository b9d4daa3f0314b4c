// The radios and the flight recorder.
#include "sheets.h"

namespace artwork {
namespace {
}  // namespace

constexpr Sheet radios_sheet{{}, {}};

}  // namespace artwork
