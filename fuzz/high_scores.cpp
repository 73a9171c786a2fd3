// The high scores (Topten.dat) as "Top 10 Pisteet" and the completion read them.

#include "shell/high_scores.h"

#include "read_back.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sprintys;
    if (const auto table = readHighScoreFile(fuzz::bytesOf(data, size))) {
        fuzz::expectReadBack(*table, highScoreFile, readHighScoreFile);
        for (const int score : {-2147483647, 0, 2147483647}) {
            highScoreRank(*table, score);
        }
    }
    return 0;
}
