// InstallTest.cpp -- `cmake --install` into a temporary prefix: the tree it makes, the
// desktop entry and metainfo passing their validators, the manual pages rendering
// without warnings and pointing only to pages installed with them, and the installed game made
// read-only and played from there: a whole scripted game whose score lands in the
// user's data folder (a temporary XDG_DATA_HOME), its settings in the settings folder
// (XDG_CONFIG_HOME, where an older "peli.ini" of the data folder moves), and is read
// again by a second run.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "GameScript.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

const char* const AppId = "io.github.kelvaro.Kelvaro";

// The whole game firing where the craft starts (flies come to it now and then).
const TGameScript FireFromTheStart = {/*AimAtBuilding*/ false, /*FireFromFrame*/ 80,
                                      /*ChangeSettings*/ false};

// Intro, then "Tilastot" (three down, Enter) to show the table, back to the menu, quit.
const char* const ShowScoresScript = R"(frame 5 key 27
frame 35 key 40
frame 36 key 40
frame 37 key 40
frame 38 key 13
frame 80 key 27
frame 120 key 27
frame 121 key 27
)";

int ExitCode(int Status) {
    return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
}

// Runs Command through the shell, its output into Log; returns the exit code.
int Shell(const std::string& Command, const std::string& Log) {
    return ExitCode(std::system((Command + " >'" + Log + "' 2>&1").c_str()));
}

std::string ReadAll(const std::string& Path) {
    TTempDir none;
    return none.ReadFile(fs::relative(Path, none.Path()).string());
}

std::string WithDisplayScript() {
    return (fs::path(KELVARO_TEST_DATA) / ".." / ".." / "scripts" / "with-display.sh")
        .lexically_normal()
        .string();
}

std::set<std::string> FilesBelow(const std::string& Folder) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(Folder))
        files.insert(entry.path().string());
    return files;
}

std::string NameAt(const std::string& Image, int Row) {
    return Image.substr(size_t(24 * Row + 1), size_t(uint8_t(Image[size_t(24 * Row)])));
}

uint32_t ScoreAt(const std::string& Image, int Row) {
    const auto* r = reinterpret_cast<const unsigned char*>(Image.data()) + 24 * Row;
    return uint32_t(r[20]) | uint32_t(r[21]) << 8 | uint32_t(r[22]) << 16 | uint32_t(r[23]) << 24;
}

// Ten "Bot" rows scoring 0: any score enters, and it enters only if the game read this
// table from the user's folder (its own default table starts at 400).
std::string ZeroTable() {
    std::string table;
    for (int i = 0; i < 10; ++i)
        table += std::string("\3Bot", 4) + std::string(20, '\0');
    return table;
}

class Install : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string build = (fs::path(KELVARO_BIN_DIR) / "..").lexically_normal().string();
        Prefix = Dir.MakeFolder("prefix");
        ASSERT_EQ(Shell("cmake --install '" + build + "' --prefix '" + Prefix + "'", Log()), 0)
            << ReadAll(Log());
    }
    void TearDown() override {
        // Writable again, so the temporary folder can go.
        std::system(("chmod -R u+w '" + Dir.Path() + "'").c_str());
    }
    std::string Log() const { return Dir.File("log.txt"); }
    std::string Installed(const std::string& Relative) const { return Prefix + Relative; }

    // Runs the installed game on a display of its own with the user's folders in Home,
    // its sound to OpenAL Soft's null output.
    int Play(const std::string& Script, const std::string& Home) {
        const std::string scriptFile = Dir.WriteFile("script.txt", Script);
        const std::string command =
            "cd '" + Dir.Path() + "' && env -u DISPLAY HOME='" + Home + "' XDG_DATA_HOME='" + Home +
            "data' XDG_CONFIG_HOME='" + Home + "config' ALSOFT_DRIVERS=null timeout 900 bash '" +
            WithDisplayScript() + "' '" + Installed("bin/kelvaro") +
            "' --windowed --seed 1 --clock-step 50 --script '" + scriptFile + "'";
        return Shell(command, Log());
    }

    TTempDir Dir;
    std::string Prefix;
};

} // namespace

TEST_F(Install, PutsTheGameItsToolsDataAndDesktopFilesInPlace) {
    for (const std::string& file : std::initializer_list<std::string>{
             "bin/kelvaro",
             "bin/kelvaro-model",
             "share/kelvaro/intro.txt",
             "share/kelvaro/intro.en.txt",
             "share/kelvaro/intro.pt_BR.txt",
             "share/locale/en/LC_MESSAGES/kelvaro.mo",
             "share/locale/pt_BR/LC_MESSAGES/kelvaro.mo",
             "share/kelvaro/objects/kelvaro.w3d",
             "share/kelvaro/objects/Fly3.w3d",
             "share/kelvaro/textures/laser.jpg",
             "share/kelvaro/textures/savu.png",
             "share/kelvaro/sounds/fly_buzz.ogg",
             "share/kelvaro/sounds/music_menu.ogg",
             std::string("share/applications/") + AppId + ".desktop",
             std::string("share/icons/hicolor/48x48/apps/") + AppId + ".png",
             std::string("share/icons/hicolor/64x64/apps/") + AppId + ".png",
             std::string("share/icons/hicolor/128x128/apps/") + AppId + ".png",
             std::string("share/icons/hicolor/256x256/apps/") + AppId + ".png",
             std::string("share/icons/hicolor/scalable/apps/") + AppId + ".svg",
             std::string("share/metainfo/") + AppId + ".metainfo.xml",
             "share/kelvaro/screenshots/menu.png",
             "share/kelvaro/screenshots/play.png",
             "share/kelvaro/screenshots/stats.png",
             "share/man/man6/kelvaro.6.gz",
             "share/man/man1/kelvaro-model.1.gz",
             "share/man/man1/kelvaro-view.1.gz",
             "share/doc/kelvaro/copyright",
             "share/doc/kelvaro/changelog.Debian.gz"})
        EXPECT_TRUE(fs::is_regular_file(Installed(file))) << file;
    // The icon is a 256 x 256 PNG: signature, then the header chunk's size.
    const std::string icon =
        ReadAll(Installed(std::string("share/icons/hicolor/256x256/apps/") + AppId + ".png"));
    ASSERT_GE(icon.size(), 24u);
    EXPECT_EQ(icon.substr(1, 3), "PNG");
    EXPECT_EQ(icon.substr(16, 8), std::string("\0\0\1\0\0\0\1\0", 8));
}

TEST_F(Install, DesktopEntryAndMetainfoPassTheirValidators) {
    EXPECT_EQ(Shell("desktop-file-validate '" +
                        Installed(std::string("share/applications/") + AppId + ".desktop") + "'",
                    Log()),
              0)
        << ReadAll(Log());
    EXPECT_EQ(ReadAll(Log()), "") << "warnings";
    EXPECT_EQ(Shell("appstreamcli validate --no-net '" +
                        Installed(std::string("share/metainfo/") + AppId + ".metainfo.xml") + "'",
                    Log()),
              0)
        << ReadAll(Log());
    // No warnings, nor the notes below them.
    EXPECT_EQ(Shell("appstreamcli validate --no-net --strict '" +
                        Installed(std::string("share/metainfo/") + AppId + ".metainfo.xml") + "'",
                    Log()),
              0)
        << ReadAll(Log());
    // The metainfo, the desktop entry it launches and the icon agree.
    EXPECT_EQ(Shell("appstreamcli validate-tree --no-net '" + Prefix + "'", Log()), 0)
        << ReadAll(Log());
}

TEST_F(Install, ManualPagesRenderWithoutWarnings) {
    for (const std::string page :
         {"man6/kelvaro.6.gz", "man1/kelvaro-model.1.gz", "man1/kelvaro-view.1.gz"}) {
        SCOPED_TRACE(page);
        // man reads the compressed page as installed; only groff's warnings (on stderr)
        // reach the log.
        ASSERT_EQ(Shell("(MANWIDTH=80 man --warnings -l '" + Installed("share/man/" + page) +
                            "' >/dev/null)",
                        Log()),
                  0)
            << ReadAll(Log());
        EXPECT_EQ(ReadAll(Log()), "") << "warnings";
        // Every page its SEE ALSO names is installed with it.
        const std::string text = Dir.File("page.txt");
        ASSERT_EQ(
            Shell("MANWIDTH=80 man -l '" + Installed("share/man/" + page) + "' >'" + text + "'",
                  Log()),
            0);
        const std::string rendered = ReadAll(text);
        const size_t seeAlso = rendered.find("\nSEE ALSO\n");
        if (seeAlso == std::string::npos) continue;
        // The section ends at the first blank line, before the footer (which names the
        // page itself).
        const size_t end = rendered.find("\n\n", seeAlso + 1);
        const std::string section =
            rendered.substr(seeAlso, end == std::string::npos ? std::string::npos : end - seeAlso);
        const std::regex reference("([a-z][a-z0-9-]*)\\(([1-9])\\)");
        for (std::sregex_iterator it(section.begin(), section.end(), reference), last; it != last;
             ++it) {
            const std::string name = (*it)[1], number = (*it)[2];
            EXPECT_TRUE(fs::is_regular_file(
                Installed("share/man/man" + number + "/" + name + "." + number + ".gz")))
                << name << "(" << number << ") is not installed";
        }
    }
}

TEST_F(Install, ReadOnlyInstallPlaysAndKeepsItsHighScoresInTheUsersFolder) {
    ASSERT_EQ(std::system(("chmod -R a-w '" + Prefix + "'").c_str()), 0);
    const std::set<std::string> installed = FilesBelow(Prefix);
    const std::string home = Dir.MakeFolder("home");
    const std::string saves = home + "data/kelvaro/";
    Dir.WriteFile("home/data/kelvaro/score.dat", ZeroTable());
    // Settings an earlier version kept beside the table move to the settings folder.
    Dir.WriteFile("home/data/kelvaro/peli.ini", "[Settings]\r\nOwnKey=kept\r\n");

    ASSERT_EQ(Play(WholeGameScript(FireFromTheStart), home), 0) << ReadAll(Log());
    EXPECT_NE(ReadAll(Log()).find("settings moved"), std::string::npos) << ReadAll(Log());
    EXPECT_FALSE(fs::exists(saves + "peli.ini"));
    EXPECT_EQ(FilesBelow(Prefix), installed) << "the game wrote into its installed tree";
    const std::string scores = ReadAll(saves + "score.dat");
    ASSERT_EQ(scores.size(), 240u);
    int row = -1;
    for (int i = 0; i < 10; ++i)
        if (NameAt(scores, i) == "Testi!") row = i;
    ASSERT_GE(row, 0) << "the game's score is not in the user's table";
    EXPECT_GT(ScoreAt(scores, row), 0u);
    const std::string settings = ReadAll(home + "config/kelvaro/peli.ini");
    EXPECT_EQ(settings.rfind("[Settings]\r\nOwnKey=kept\r\n", 0), 0u) << settings;
    EXPECT_NE(settings.find("FullScreen=1"), std::string::npos) << settings;

    // A second run reads the table (it shows it on its high-score screen) and writes it
    // back as it was; one that had not found it would write the default table.
    ASSERT_EQ(Play(ShowScoresScript, home), 0) << ReadAll(Log());
    EXPECT_EQ(ReadAll(saves + "score.dat"), scores);
    EXPECT_EQ(FilesBelow(Prefix), installed);
}
