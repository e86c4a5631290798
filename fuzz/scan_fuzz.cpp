// libFuzzer target: any bytes as one line of the model file, converted on the fast path and by
// sscanf: they must agree.
#include "../tests/unit/scan_check.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string line(reinterpret_cast<const char*>(data), size);
    if (!scanAgrees(line.c_str())) abort();
    return 0;
}
