// A saved game (.sav) as the file list's pick and "Avaa tilanne" read it.

#include "read_back.h"
#include "shell/saved_games.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sprintys;
    if (const auto saved = readSavedGame(fuzz::bytesOf(data, size))) {
        fuzz::expectReadBack(*saved, savedGameFile, readSavedGame);
    }
    return 0;
}
