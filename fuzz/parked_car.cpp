// A parked car (.tal) as "Ulos tallista" reads it.

#include "read_back.h"
#include "shell/garage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sprintys;
    if (const auto parked = readGarageFile(fuzz::bytesOf(data, size))) {
        fuzz::expectReadBack(*parked, garageFile, readGarageFile);
    }
    return 0;
}
