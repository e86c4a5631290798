// libFuzzer target: any bytes as one line of the model file (at most 79 characters, as the
// reader's line reads give), converted on the fast path and by sscanf: they must agree.
#include "../tests/scan_check.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kLineLength = 79;
    std::string line(reinterpret_cast<const char*>(data), size < kLineLength ? size : kLineLength);
    if (!scanAgrees(line.c_str())) abort();
    return 0;
}
