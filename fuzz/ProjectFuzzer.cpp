// libFuzzer entry: arbitrary bytes as every project file.
#include "ProjectInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    parseProjectInput(data, size);
    return 0;
}
