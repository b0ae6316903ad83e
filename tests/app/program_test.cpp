/*
 * Runs the built programs as separate processes and checks their exit status, output and files.
 * The fixture gives each test a temporary folder, with a home inside it that does not exist until
 * a program makes it. Tests that end a running game first wait for its first frame, then send a
 * signal and expect a status of 0.
 */
#include <algorithm>
#include <csignal>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/assets.h"
#include "support/process.h"
#include "support/temporary_folder.h"

namespace brevanta {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;
using Words = Process::Words;

/// The built programs, run as a player or a script runs them, with a home of their own.
class ProgramTest : public testing::Test {
protected:
    /// With a window that needs no display, and without a sound device.
    [[nodiscard]] Words Environment(const Words& changes = {}) const {
        // These are arguments for the env command: "-u" removes a variable, and the assignments
        // must follow the options.
        Words words = {"-u",
                       "DISPLAY",
                       "-u",
                       "WAYLAND_DISPLAY",
                       "XDG_DATA_HOME=",
                       "HOME=" + home.string(),
                       "SDL_VIDEODRIVER=offscreen",
                       "SDL_AUDIODRIVER=none",
                       "ASAN_OPTIONS=detect_leaks=0"};
        // After an assignment, env would take "-u" for the program to run. A second env reads
        // options afresh, so the changes may begin with them and override the words above.
        if (!changes.empty()) words.push_back("env");
        words.insert(words.end(), changes.begin(), changes.end());
        return words;
    }

    /// A copy of the game with all the assets but those of one folder.
    [[nodiscard]] std::string GameWithout(const std::string& assets) const {
        const fs::path copy = temporary.Path() / ("without-" + assets);
        fs::create_directories(copy / "bin");
        fs::create_directories(copy / "share/brevanta");
        // The program itself is copied, because it looks for its assets beside itself. The asset
        // folders can be links.
        fs::copy_file(game, copy / "bin/brevanta");
        for (const fs::path& folder : fs::directory_iterator(Assets::FolderBesideProgram())) {
            if (folder.filename() != assets)
                fs::create_symlink(folder, copy / "share/brevanta" / folder.filename());
        }
        return copy / "bin/brevanta";
    }

    static void AwaitFirstFrame(Process& process) {
        // An early end also stops the wait, so a failed launch is reported at once with its errors
        // and not after a timeout.
        ASSERT_TRUE(Eventually(
            [&] { return process.HasEnded() || process.Errors().find("first frame") != std::string::npos; }));
        ASSERT_FALSE(process.HasEnded()) << process.Errors();
    }

    // Declared before home, which is built from its path.
    const TemporaryFolder temporary;
    const fs::path home = temporary.Path() / "home";
    const std::string game = BuiltProgram("brevanta");
    const std::string playtest = BuiltProgram("brevanta-playtest");
};

TEST_F(ProgramTest, HelpAndVersionNeedNoDisplay) {
    for (const auto& [option, text] :
         {std::pair("--help", "--services-dir"), std::pair("--version", "Brevanta ")}) {
        // Takes away even the offscreen driver, so an attempt to open a window would fail.
        Process process({game, option}, Environment({"-u", "SDL_VIDEODRIVER"}));
        EXPECT_EQ(process.Wait(), 0);
        EXPECT_THAT(process.Output(), HasSubstr(text));
    }
    // Neither option may create anything in the home folder.
    EXPECT_FALSE(fs::exists(home));
}

TEST_F(ProgramTest, WhatStopsALaunchIsSaidInOneLine) {
    // Each case breaks one condition of a launch, and its text must turn up in the message. The
    // path below /dev/null cannot be created, because that is not a folder. Without HOME there is
    // no default place for saves, so the message has to name the option that sets one.
    const struct {
        Words command;
        Words environment;
        std::string says;
    } cases[] = {
        {{game, "--fast"}, {}, "--fast"},
        {{game, "--data-dir", "/dev/null/saves"}, {}, "/dev/null/saves"},
        {{game}, {"-u", "HOME"}, "--data-dir"},
        {{game}, {"-u", "SDL_VIDEODRIVER"}, "no display"},
        {{game}, {"SDL_VIDEODRIVER=dummy"}, "OpenGL"},
        {{GameWithout("atlases")}, {}, "there is no sprite"},
        {{GameWithout("data")}, {}, "data/"},
    };
    for (const auto& [command, environment, says] : cases) {
        Process process(command, Environment(environment));
        EXPECT_EQ(process.Wait(), 1) << says;
        const std::string errors = process.Errors();
        EXPECT_THAT(errors, testing::AllOf(StartsWith("brevanta: "), HasSubstr(says)));
        // Exactly one line break means that no other log line or trace comes with the message.
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }
}

TEST_F(ProgramTest, ASignalEndsTheGameInGoodOrder) {
    // The first case expects the default data folder under the home, the second the one that
    // XDG_DATA_HOME names.
    const struct {
        int signal;
        Words environment;
        fs::path data;
    } cases[] = {
        {SIGTERM, {}, home / ".local/share/brevanta"},
        {SIGINT, {"XDG_DATA_HOME=" + (home / "data").string()}, home / "data/brevanta"},
    };
    for (const auto& [signal, environment, data] : cases) {
        Process process({game}, Environment(environment));
        // A fatal failure in the helper returns from the helper alone, so this macro is needed to
        // stop the test as well.
        ASSERT_NO_FATAL_FAILURE(AwaitFirstFrame(process));
        process.Signal(signal);
        EXPECT_EQ(process.Wait(), 0) << process.Errors();
        // The save has to be on disk once the process has ended.
        EXPECT_THAT(ReadFile(data / "DataGame/PlayerData.json"), HasSubstr("onscreenTimer"));
    }
}

TEST_F(ProgramTest, ASecondCopyOnTheSameFolderSaysSoAndLeavesTheFirstAlone) {
    Process first({game}, Environment());
    ASSERT_NO_FATAL_FAILURE(AwaitFirstFrame(first));

    Process second({game}, Environment());
    EXPECT_EQ(second.Wait(), 1);
    // The pattern must match the whole of the errors, so a second line would fail.
    EXPECT_THAT(second.Errors(), testing::MatchesRegex("brevanta: Another copy [^\n]*\n"));

    // The first copy must still be running and able to end normally after the second was turned
    // away.
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 0) << first.Errors();
}

TEST_F(ProgramTest, TheInstalledGameRunsFromAnywhereAndUninstallingSparesTheSave) {
    // The spaces in this path and in the prefix test the quoting in the install and uninstall
    // steps.
    const fs::path stage = temporary.Path() / "a stage";
    const std::string destination = "DESTDIR=" + stage.string();
    // The program lies in a folder of the build tree, so two steps up give the tree itself.
    const fs::path build = fs::path(game).parent_path().parent_path();
    Process install({"cmake", "--install", build, "--prefix", "/opt/my games"}, {destination});
    ASSERT_EQ(install.Wait(), 0) << install.Errors();

    // DESTDIR goes in front of the prefix for the files alone. The desktop entry must name the
    // final path, without the stage.
    const fs::path prefix = stage / "opt/my games";
    EXPECT_THAT(ReadFile(prefix / "share/applications/brevanta.desktop"),
                HasSubstr("Exec=\"/opt/my games/bin/brevanta\"\n"));
    EXPECT_THAT(ReadFile(prefix / "share/icons/hicolor/scalable/apps/brevanta.svg"), HasSubstr("<svg"));
    EXPECT_THAT(ReadFile(prefix / "share/brevanta/fonts/Quicksand-licence.txt"), HasSubstr("OFL"));
    // The playtest driver and the record of baked assets belong to the build and must not be
    // installed.
    EXPECT_FALSE(fs::exists(prefix / "bin/brevanta-playtest") ||
                 fs::exists(prefix / "share/brevanta/.baked.json"));

    // As under ~/.local, where the saves and the assets share a folder.
    Process installed({prefix / "bin/brevanta"},
                      Environment({"-C", "/", "XDG_DATA_HOME=" + (prefix / "share").string()}));
    ASSERT_NO_FATAL_FAILURE(AwaitFirstFrame(installed));
    installed.Signal(SIGTERM);
    EXPECT_EQ(installed.Wait(), 0) << installed.Errors();

    Process uninstall({"make", "-C", BREVANTA_SOURCE_DIR, "uninstall", "PREFIX=/opt/my games", destination});
    ASSERT_EQ(uninstall.Wait(), 0) << uninstall.Errors();
    EXPECT_TRUE(fs::exists(prefix / "share/brevanta/DataGame/PlayerData.json"));
    for (const fs::path& left : fs::recursive_directory_iterator(prefix)) {
        // The stem drops the extension, so this finds the program, the desktop entry and the icon
        // alike. The one thing of that name that may stay is the folder with the save.
        if (left.stem() == "brevanta") {
            EXPECT_EQ(left, prefix / "share/brevanta");
        }
    }
    for (const fs::path& assets : fs::directory_iterator(Assets::FolderBesideProgram())) {
        // Inside that folder, everything that came from the assets must be gone.
        EXPECT_FALSE(fs::exists(prefix / "share/brevanta" / assets.filename())) << assets;
    }
}

TEST_F(ProgramTest, ThePlaytestDriverAnswersOnStandardOutputAndTakesPictures) {
    const std::string picture = temporary.Path() / "a shot.png";
    // The last argument is the driver's input, one command a line. The first is refused and makes
    // the final status 1, yet the second must still be carried out.
    Process process({playtest, "run"}, Environment({"-u", "SDL_VIDEODRIVER"}), "jump\nshot " + picture);
    EXPECT_EQ(process.Wait(), 1) << process.Errors();
    EXPECT_THAT(process.Output(),
                testing::MatchesRegex(".\"ok\":false,[^\n]*\n.\"ok\":true,\"drawCalls\":[0-9]+.\n"));
    EXPECT_THAT(ReadFile(picture), StartsWith("\x89PNG"));
    // A playtest must leave the player's save folder uncreated.
    EXPECT_FALSE(fs::exists(home / ".local"));
}

}  // namespace
}  // namespace brevanta
