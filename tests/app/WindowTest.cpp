// The game in a real window, on a private virtual X server (Xvfb): the
// window opens at the size asked for, scripted clicks go from the title
// through the tutorial into the living room, and the window's own picture
// (bars included) shows it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "ScreenshotSupport.h"

namespace {

// Xvfb from the PATH, or "" when it is not installed.
std::string findXvfb() {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string candidate = folder + "/Xvfb";
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return "";
}

// An X server of our own on a free display, stopped with the test.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::string& xvfb) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            // The server's own chatter (probing taken displays) stays out of the test's output.
            const int quiet = ::open("/dev/null", O_WRONLY);
            if (quiet >= 0) ::dup2(quiet, STDERR_FILENO);
            const std::string fd = std::to_string(fds[1]);
            // -displayfd: the server picks a free display and writes its number when it is ready.
            ::execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                    "-ac", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        if (pid_ < 0) {
            ::close(fds[0]);
            return;
        }
        std::string number;
        pollfd ready{fds[0], POLLIN, 0};
        char c = 0;
        // A generous bound on the server's start, so a broken server fails the test instead of hanging it.
        while (::poll(&ready, 1, 30000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", or "" when the server did not start.
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

class Window : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string xvfb = findXvfb();
        if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (scripts/deps.sh installs it)";
        server = std::make_unique<VirtualDisplay>(xvfb);
        ASSERT_FALSE(server->display().empty()) << "Xvfb did not start";
    }

    // The window's environment. The desktop's X11 and D-Bus client libraries
    // keep a few allocations until the process ends, which the leak checker
    // of sanitizer builds would report; leaks of the game's own code are
    // checked by every other test.
    std::string env() const {
        return "DISPLAY=" + server->display() +
               " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\"";
    }

    std::unique_ptr<VirtualDisplay> server;
};

TEST_F(Window, ClicksGoFromTheTitleIntoTheLivingRoomAndTheWindowIsShotWithItsBars) {
    shots::Run run;
    ASSERT_EQ(run(shots::intoTheLivingRoomScript(), "--window 600x800", env()), 0) << run.log;
    EXPECT_NE(run.log.find("Window: 600x800"), std::string::npos) << run.log;
    for (const shots::ShotCheck& check : {shots::titleCheck(), shots::frontWallCheck()})
        shots::expectShot(run.dir, check, {600, 800});
}

TEST_F(Window, WithoutAScriptTheWindowPlaysInRealTimeUntilItsFramesAreDone) {
    shots::Run run;
    EXPECT_EQ(run.withoutScript("--window 320x568 --frames 30", env()), 0) << run.log;
    EXPECT_NE(run.log.find("Window: 320x568"), std::string::npos) << run.log;
}

TEST(WindowWithoutDisplay, NoWindowIsAClearErrorNotAHeadlessRun) {
    shots::Run run;
    EXPECT_EQ(run("dump\n", "", "SDL_VIDEODRIVER=no-such-driver"), 1);
    EXPECT_NE(run.log.find("cannot open a window"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("--headless"), std::string::npos) << run.log;
}

}  // namespace
