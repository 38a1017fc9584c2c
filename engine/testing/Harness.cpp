/*
 * Gives a test a freshly reset engine and drives it step by step. The constructor resets the
 * shared singletons, points file access at a temporary folder, installs a virtual clock and routes
 * log lines and assertion reports into this object; the destructor resets again, unhooks both and
 * deletes the folder. In between, frames() steps the director by a fixed 1/60 s, while touches go
 * to the director at once. The state is process-wide, so only one harness should live at a time.
 */
#include "engine/testing/Harness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine::testing {

namespace {
std::string makeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brimvale-test-XXXXXX").string();
    // mkdtemp writes the unique suffix over the X characters in place, so it needs a writable
    // buffer; pattern then holds the final name.
    if (!mkdtemp(pattern.data())) {
        // Unlikely; fall back on a fixed name so the tests still have a folder.
        pattern = (std::filesystem::temp_directory_path() / "brimvale-test-fallback").string();
        std::filesystem::create_directories(pattern);
    }
    return pattern + "/";
}
}  // namespace

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(const Options& options) : echo_(options.echoLog) {
    Director::resetInstance();
    // Drained once the director is gone, so objects its teardown leaves in the pool are released
    // too.
    ReleasePool::instance().drain();

    tempDir_ = makeTempDir();
    dataDir_ = tempDir_ + "data/";
    std::filesystem::create_directories(dataDir_);

    Files& files = Files::instance();
    files.reset();
    files.setResourceRoot(options.resourceRoot.empty() ? std::string(BRIMVALE_SOURCE_ROOT) : options.resourceRoot);
    files.setWritablePath(dataDir_);
    KeyValueStore::resetInstance();
    Audio::instance().reset();
    HostBridge::instance().clear();
    HostBridge::instance().clearCalls();
    Clock::install(std::make_unique<VirtualClock>());

    // Both hooks capture this, so the destructor has to remove them. The line is a view that need
    // not end in a zero byte, hence the copy and the explicit length when printing.
    setLogSink([this](std::string_view line) {
        log_.emplace_back(line);
        if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });
    setAssertionHook([this](const AssertionReport& report) { asserts_.push_back(report); });
}

Harness::~Harness() {
    Director::resetInstance();
    ReleasePool::instance().drain();
    KeyValueStore::resetInstance();
    Audio::instance().reset();
    Files::instance().reset();
    // Unhooked after the resets, so lines logged during teardown still reach log_, which lives
    // until this body ends.
    setLogSink({});
    setAssertionHook({});
    // With an error code a failed delete is ignored; an exception leaving a destructor would end
    // the program.
    std::error_code ignored;
    std::filesystem::remove_all(tempDir_, ignored);
}

// ---- time ---------------------------------------------------------------------

void Harness::frames(int n) {
    for (int i = 0; i < n; ++i) Director::instance().step(kFrame);
}

void Harness::advance(double seconds) {
    if (seconds <= 0) return;
    // The 1e-6 keeps rounding noise from adding a frame: a product of 90.0000001 gives 90, not 91.
    // Part frames count as whole ones, so 0.01 s is ceil(0.6) = 1 frame.
    frames(static_cast<int>(std::ceil(seconds * 60.0 - 1e-6)));
}

// ---- scenes -------------------------------------------------------------------

void Harness::runScene(Scene* scene) {
    Director::instance().runWithScene(scene);
    frames(1);
}

Scene* Harness::runningScene() const { return Director::instance().runningScene(); }

// ---- touches ------------------------------------------------------------------

void Harness::touchDown(const Vec2& p, int id) { Director::instance().dispatchTouch(TouchPhase::Began, id, p); }
void Harness::touchMove(const Vec2& p, int id) { Director::instance().dispatchTouch(TouchPhase::Moved, id, p); }
void Harness::touchUp(const Vec2& p, int id) { Director::instance().dispatchTouch(TouchPhase::Ended, id, p); }
void Harness::touchCancel(const Vec2& p, int id) { Director::instance().dispatchTouch(TouchPhase::Cancelled, id, p); }

void Harness::tap(const Vec2& p) {
    touchDown(p);
    frames(1);
    touchUp(p);
    frames(1);
}

bool Harness::tap(std::string_view path) {
    Node* node = find(path);
    if (!node) return false;
    // Worked out once, so down and up hit the same point even if the node moves in the frame
    // between.
    tap(worldCenter(node));
    return true;
}

void Harness::drag(const Vec2& from, const Vec2& to, double seconds) {
    // At least one step, so a drag of zero seconds still sends a move. 0.05 s makes 3 steps: from
    // x = 0 to x = 90 the moves land at 30, 60 and 90.
    const int steps = std::max(1, static_cast<int>(std::ceil(seconds * 60.0 - 1e-6)));
    touchDown(from);
    for (int i = 1; i <= steps; ++i) {
        frames(1);
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        touchMove(i == steps ? to : from + (to - from) * f);
    }
    touchUp(to);
    frames(1);
}

Node* Harness::find(std::string_view path) const {
    Scene* scene = runningScene();
    return scene ? findNodeByPath(scene, path) : nullptr;
}

Vec2 Harness::worldCenter(const Node* node) const {
    if (!node) return {};
    const Size& s = node->contentSize();
    // Half the content size is the centre in the node's own space: (50, 20) for a 100 x 40 node.
    return node->convertToWorldSpace({s.width * 0.5f, s.height * 0.5f});
}

// ---- text input ---------------------------------------------------------------

bool Harness::typeText(const std::string& text) {
    ui::TextInputBox* box = ui::TextInputBox::activeBox();
    if (!box) return false;
    box->insertText(text);
    box->finishEditing();
    return true;
}

// ---- records ------------------------------------------------------------------

bool Harness::logged(std::string_view text) const {
    return std::any_of(log_.begin(), log_.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::size_t Harness::countLogged(std::string_view text) const {
    // Counts lines, not occurrences: a line holding the text twice adds one.
    return static_cast<std::size_t>(
        std::count_if(log_.begin(), log_.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

const std::vector<AudioCall>& Harness::audioCalls() const { return Audio::instance().calls(); }
const std::vector<HostCall>& Harness::hostCalls() const { return HostBridge::instance().calls(); }

void Harness::writeFile(const std::string& path, std::string_view content) const {
    const std::filesystem::path target = std::filesystem::path(path).is_absolute() ? std::filesystem::path(path)
                                                                                   : std::filesystem::path(tempDir_) / path;
    // An ofstream creates the file but not its folders.
    std::filesystem::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

}  // namespace engine::testing
