#pragma once
// The director: the running scene, the frame loop and the services.
//
// A frame (`step(dt)`), in order:
//   1. main-thread task queue;  2. queued touch events dispatched;
//   3. actions;  4. per-frame updates;  5. interval timers;
//   6. physics of the running scene;  7. transition progress;
//   8. draw (when the backend draws);  9. release pool drained.
// While the loop is stopped `step` only runs the main-thread tasks; while paused, time stands
// still for actions, updates, timers and physics (dt 0), drawing goes on.
// The first frame after a restart or a resume has dt 0.
//
// Scene replacement through a fade (duration d, colour c): the request is
// taken at the start of the next frame. At t = 0 the incoming scene enters
// and touch dispatch is switched off; the outgoing scene keeps running; an
// overlay of colour c fades in over d/2. At d/2 the outgoing scene is hidden
// and the incoming one shown; the overlay fades out. At d touch dispatch comes
// back, the outgoing scene exits, is cleaned up and released. A replacement
// requested while a transition runs waits until it ends.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Touch.h"

namespace engine {

class ActionManager;
class Backend;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;

enum class ResolutionPolicy { ShowAll };

struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class Director {
public:
    static Director& instance();
    // Drops every scene, action, timer and listener and starts afresh (tests).
    static void resetInstance();

    // ---- view -----------------------------------------------------------
    bool hasView() const { return hasView_; }
    void createView(const std::string& title, const Rect& frame, float zoom);
    const std::string& viewTitle() const { return viewTitle_; }
    const Rect& viewFrame() const { return viewFrame_; }
    void setDesignResolution(const Size& size, ResolutionPolicy policy);
    // The design size under show-all: 640 x 1136.
    Size windowSize() const { return design_; }
    Size visibleSize() const { return design_; }
    Vec2 visibleOrigin() const { return {}; }
    void setSurfaceAttributes(const SurfaceAttributes& attributes) { surface_ = attributes; }
    const SurfaceAttributes& surfaceAttributes() const { return surface_; }

    // ---- frame loop -----------------------------------------------------
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    double frameInterval() const { return frameInterval_; }
    void stopLoop();
    void startLoop();
    bool isLoopRunning() const { return loopRunning_; }
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // One frame of dt seconds (see above).
    void step(float dt);
    std::uint64_t frameCount() const { return frames_; }
    // Step 8 alone: draws what the current frame shows (the scene on stage,
    // then the fade of a running transition) into `renderer`. The frame calls
    // it when the backend draws; a screenshot calls it on demand.
    void drawFrame(Renderer& renderer);
    // Total game time stepped (dt summed), in seconds.
    double totalTime() const { return totalTime_; }

    // ---- scenes ---------------------------------------------------------
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void replaceSceneWithFade(Scene* scene, float duration = 2.0f, const Color3& color = colors::White);
    Scene* runningScene() const;
    // The incoming scene during a transition, else null.
    Scene* incomingScene() const;
    bool isInTransition() const;
    // Overlay alpha of the running transition (0 when none).
    std::uint8_t transitionOverlayAlpha() const;
    // Scenes drawn this frame, bottom first (one, or none mid-swap).
    std::vector<Scene*> drawnScenes() const;

    // ---- input ----------------------------------------------------------
    // Queued and dispatched in step 2 of the next frame.
    void queueTouch(TouchPhase phase, int id, const Vec2& designLocation);
    // Dispatched at once (the harness and the scripted runner use this between frames).
    void dispatchTouch(TouchPhase phase, int id, const Vec2& designLocation);

    // Thread-safe: runs `task` on the main thread at the start of the next
    // frame. Tasks also run while the loop is stopped (step then does nothing else).
    void runOnMainThread(std::function<void()> task);
    void runPendingTasks();

    // ---- services -------------------------------------------------------
    ActionManager& actions();
    Scheduler& scheduler();
    EventDispatcher& events();
    void setBackend(std::unique_ptr<Backend> backend);
    // Always present: a headless backend until another is set.
    Backend& backend();

    ~Director();

private:
    Director();
    struct Impl;
    std::unique_ptr<Impl> impl_;

    bool hasView_ = false;
    std::string viewTitle_;
    Rect viewFrame_;
    Size design_{640, 1136};
    SurfaceAttributes surface_;
    double frameInterval_ = 1.0 / 60.0;
    bool loopRunning_ = true;
    bool paused_ = false;
    bool zeroNextDt_ = false;
    std::uint64_t frames_ = 0;
    double totalTime_ = 0;
};

// The application object the game derives from. The engine calls
// launchFinished once, then enteredBackground / enteringForeground any number
// of times, alternating, always between frames on the main thread.
class Application {
public:
    Application();
    virtual ~Application();
    virtual bool launchFinished() = 0;
    virtual void enteredBackground() {}
    virtual void enteringForeground() {}
    // Asked before the drawing surface is made.
    virtual void requestSurfaceAttributes() {}
    void setFrameInterval(double seconds);
    static Application* instance();
};

}  // namespace engine
