#pragma once
// The test harness: a fresh headless director with a temporary writable folder,
// the resource root of the source tree (or another given), a virtual clock,
// frame stepping at 1/60 s, touches in design coordinates and records of log
// lines, assertion reports, audio calls and host calls.
//
//   engine::testing::Harness h;           // fresh engine state
//   h.runScene(scene);                    // or the game's own start-up
//   h.advance(1.5);                       // 90 frames
//   h.tap("front/kitchen");               // at the node's world centre
//   EXPECT_TRUE(h.logged("saved"));
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/Audio.h"
#include "engine/platform/HostBridge.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace engine::testing {

class Harness {
public:
    struct Options {
        // Empty: the source tree's root (which holds res/).
        std::string resourceRoot;
        bool echoLog = false;  // also print log lines to stderr
    };
    Harness();
    explicit Harness(const Options& options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    static constexpr float kFrame = 1.0f / 60.0f;

    // Temporary folders made for this harness (each ends with "/").
    const std::string& dataDir() const { return dataDir_; }
    const std::string& tempDir() const { return tempDir_; }

    // ---- time -------------------------------------------------------------
    void frames(int n = 1);
    // Seconds of game time, rounded up to whole frames.
    void advance(double seconds);

    // ---- scenes -----------------------------------------------------------
    void runScene(Scene* scene);  // runWithScene and one frame
    Scene* runningScene() const;

    // ---- touches (dispatched at once, between frames) --------------------
    void touchDown(const Vec2& p, int id = 0);
    void touchMove(const Vec2& p, int id = 0);
    void touchUp(const Vec2& p, int id = 0);
    void touchCancel(const Vec2& p, int id = 0);
    // Down, one frame, up, one frame.
    void tap(const Vec2& p);
    // At the world centre of the node found by `path` (see findNodeByPath) in the running
    // scene; false (and nothing touched) when no visible node matches.
    bool tap(std::string_view path);
    // Down at `from`, one move per frame over `seconds` (the last at `to`), up at `to`.
    void drag(const Vec2& from, const Vec2& to, double seconds);
    Node* find(std::string_view path) const;
    Vec2 worldCenter(const Node* node) const;

    // ---- text input ------------------------------------------------------
    // Types into the box being edited and finishes editing; false when none is open.
    bool typeText(const std::string& text);

    // ---- records ---------------------------------------------------------
    const std::vector<std::string>& logLines() const { return log_; }
    // True when some log line contains `text`.
    bool logged(std::string_view text) const;
    std::size_t countLogged(std::string_view text) const;
    void clearLog() { log_.clear(); }
    const std::vector<AssertionReport>& assertions() const { return asserts_; }
    const std::vector<AudioCall>& audioCalls() const;
    const std::vector<HostCall>& hostCalls() const;

    // Writes a file: a relative path lands under tempDir() (add that folder, or
    // a folder below it, to the search paths to load it), an absolute one as it is.
    void writeFile(const std::string& path, std::string_view content) const;

private:
    std::string tempDir_, dataDir_;
    std::vector<std::string> log_;
    std::vector<AssertionReport> asserts_;
    bool echo_ = false;
};

}  // namespace engine::testing
