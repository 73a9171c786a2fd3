/*
 * Checks writing to a real folder, with real child processes to stand for other runs of the game.
 * A temporary file carries the id of the process that wrote it, and the cleanup goes by whether
 * that process still exists. Creating and replacing are compared by what they report and by what
 * is left in the folder afterwards.
 */
#include "common/files.h"
#include "support/game_in_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace sprintys {
namespace {

using testing::GameInFolder;

std::string temporaryOf(pid_t process) {
    return ".sprintys-" + std::to_string(process) + ".tmp";
}

TEST(LeftoverFiles, ARunClearsThoseOfWritesCutOffInRunsThatHaveEndedButNotThoseOfACopyThatRuns) {
    SeededRandom random{1};
    GameInFolder files{random};
    // A run of the game killed between its temporary file and the rename.
    const pid_t ended = fork();
    ASSERT_GE(ended, 0);
    if (ended == 0) {
        files.put(temporaryOf(getpid()), "kesken");
        _exit(0);
    }
    // Until it is waited for, an ended child is a zombie whose id still exists, so a check by
    // process id could take it for a running copy.
    waitpid(ended, nullptr, 0);
    // A copy that is writing now.
    std::array<int, 2> hold{};
    ASSERT_EQ(pipe(hold.data()), 0);
    const pid_t running = fork();
    ASSERT_GE(running, 0);
    // The child must close its own copy of the writing end. Otherwise its read would never reach
    // the end of the pipe, and the last waitpid would hang.
    if (running == 0) {
        close(hold[1]);
        char end = 0;
        // The read blocks, which keeps the process alive, until the parent closes the pipe; it
        // then returns 0. Leaving by _exit skips the exit handlers and destructors copied from the
        // parent.
        _exit(static_cast<int>(read(hold[0], &end, 1)));
    }
    close(hold[0]);
    files.put(temporaryOf(running), "kirjoittaa");
    // Near misses of the temporary name: no process id, a word for the id, no leading dot, and a
    // number too large for 64 bits. The cleanup has to leave them alone.
    const std::vector<std::string> others = {"Mosse.tal", ".sprintys-tallit.tmp", "sprintys-1.tmp",
                                             ".sprintys-.tmp", ".sprintys-99999999999999999999.tmp"};
    for (const std::string& name : others) {
        files.put(name, "muuta");
    }

    removeLeftoverFiles(files.game.folder);
    EXPECT_FALSE(files.has(temporaryOf(ended)));
    EXPECT_TRUE(files.has(temporaryOf(running)));
    for (const std::string& name : others) {
        EXPECT_TRUE(files.has(name)) << name;
    }
    // Closing the last writing end lets the child's read return, so that it ends and can be waited
    // for.
    close(hold[1]);
    waitpid(running, nullptr, 0);

    removeLeftoverFiles(files.game.folder);
    EXPECT_FALSE(files.has(temporaryOf(running))) << "once that copy has ended";
}

TEST(CreateFile, NeverReplacesAFileAndTellsWhy) {
    SeededRandom random{1};
    GameInFolder files{random};
    const std::filesystem::path& folder = files.game.folder;
    EXPECT_EQ(createFile(folder, "Mosse.tal", "uusi"), Written::Done);
    EXPECT_EQ(createFile(folder, "Mosse.tal", "toinen"), Written::NameTaken);
    EXPECT_EQ(files.contentOf("Mosse.tal"), "uusi");
    // Common file systems allow at most 255 bytes in a name.
    EXPECT_EQ(createFile(folder, std::string(300, 'a'), "pitkä"), Written::NameTooLong);
    EXPECT_EQ(replaceFile(folder, "Mosse.tal", "toinen"), Written::Done);
    EXPECT_EQ(files.contentOf("Mosse.tal"), "toinen");
    EXPECT_EQ(replaceFile(folder, std::string(300, 'a'), "pitkä"), Written::NameTooLong);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "no temporary file stays";
}

} // namespace
} // namespace sprintys
