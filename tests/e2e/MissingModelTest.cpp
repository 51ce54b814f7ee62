// MissingModelTest.cpp -- without the building or the craft there is nothing to play:
// the program says which file it needed (or where it could not read it) and ends,
// instead of running on without them.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "ProgramCopy.h"

namespace {

struct TMissingCase {
    const char* Name;
    const char* Model;   // below the program's folder
    const char* Content; // written in its place; null: the file is removed
    const char* Message; // what the message says after the file's path
};

class MissingModelTest : public ::testing::TestWithParam<TMissingCase> {};

TEST_P(MissingModelTest, NamesTheFileAndEnds) {
    const TMissingCase& c = GetParam();
    const TProgramCopy program;
    const std::string model = program.Folder().File(c.Model);
    std::filesystem::remove(model);
    if (c.Content) program.Folder().WriteFile(c.Model, c.Content);
    // No frame limit: the program has to end by itself.
    ASSERT_EQ(program.Run("--windowed --messages-to-stderr 2>messages.txt", 30), 0);
    const std::string messages = program.Folder().ReadFile("messages.txt");
    EXPECT_NE(messages.find(model + c.Message), std::string::npos) << messages;
    // It ended as the menu's last entry ends it: the settings were written.
    EXPECT_FALSE(program.Folder().ReadFile("peli.ini").empty());
}

// A world file with no object but its one material.
const char* const NoObjects = "Version:1\n0\n1\nGrey\n\n1 5\n0 0 0\n0.8 0.8 0.8\n0.3 0.3 0.3\n";

INSTANTIATE_TEST_SUITE_P(
    Models, MissingModelTest,
    ::testing::Values(
        TMissingCase{"BuildingMissing", "objects/kelvaro.w3d", nullptr, " not found!"},
        TMissingCase{"BuildingWithoutObjects", "objects/kelvaro.w3d", NoObjects,
                     ": no object in this model"},
        TMissingCase{"BuildingUnreadable", "objects/kelvaro.w3d", "Version:1\n1\n", ":3: expected"},
        TMissingCase{"CraftMissing", "objects/Defender.w3d", nullptr, " not found!"},
        TMissingCase{"CraftWithoutObjects", "objects/Defender.w3d", NoObjects,
                     ": no object in this model"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace

namespace {

// Started from a desktop menu or by a service, the game has the box and nothing else: the
// same text goes to stderr, and a stop signal (a logout, systemd) ends the game while the
// box waits for an answer nobody gives.
TEST(MissingModelBox, AStopSignalEndsTheGameWhileTheBoxIsUp) {
    const TProgramCopy program;
    const std::string model = program.Folder().File("objects/kelvaro.w3d");
    std::filesystem::remove(model);
    // The line is on stderr before the box opens; a moment later the box is up.
    const int status =
        program.RunWhile("--windowed 2>messages.txt",
                         "until grep -q 'not found' messages.txt; do sleep 0.05; done; "
                         "sleep 0.5; date +%s%N >signalled-ns.txt; kill -TERM $game",
                         30);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    EXPECT_EQ(status, 128 + 15) << "the signal, not a normal close or the watchdog, ended it";
    const std::string messages = program.Folder().ReadFile("messages.txt");
    EXPECT_NE(messages.find("kelvaro: " + model + " not found!\n"), std::string::npos) << messages;
    // From the signal to here: the game's end, and the display server's after it.
    const std::string signalled = program.Folder().ReadFile("signalled-ns.txt");
    ASSERT_FALSE(signalled.empty());
    const auto ended = std::chrono::duration_cast<std::chrono::milliseconds>(
        now - std::chrono::nanoseconds(std::stoll(signalled)));
    EXPECT_LT(ended.count(), 1000);
}

} // namespace
