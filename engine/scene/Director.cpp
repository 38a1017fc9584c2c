/*
 * Advances the game one frame per step call: it applies scene changes, delivers input, moves time
 * on for actions, timers, physics and audio, then draws. Scene replacements, queued touches and
 * tasks wait in queues that step takes from at fixed points, so a replacement asked for in a
 * callback does not pull the running scene away beneath it. A fade keeps two scenes entered at
 * once, and further requests stay queued until it ends. Only the task queue has a lock; the rest
 * must be used from one thread.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Backend.h"
#include "engine/scene/Action.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"

namespace engine {

namespace {
// Slack in seconds for times summed from float steps: 120 steps of 1/60 may add up to just under
// 2, and without it a two-second fade could last one frame more.
constexpr float kTimeEpsilon = 1e-4f;
}  // namespace

struct Director::Impl {
    ActionManager actions;
    Scheduler scheduler;
    EventDispatcher events;
    std::unique_ptr<Backend> backend;

    Ptr<Scene> running;
    // A scene change waiting for the next frame start (or for the running transition to end).
    struct Request {
        Ptr<Scene> scene;
        bool fade = false;
        float duration = 0.0f;
        Color3 color;
    };
    std::deque<Request> requests;

    // The running fade transition.
    struct Transition {
        Ptr<Scene> incoming;
        float duration = 0.0f;
        float elapsed = 0.0f;
        Color3 color;
        bool swapped = false;
    };
    bool inTransition = false;
    Transition transition;

    std::mutex taskMutex;
    std::vector<std::function<void()>> tasks;

    struct QueuedTouch { TouchPhase phase; int id; Vec2 location; };
    std::vector<QueuedTouch> queuedTouches;
    std::map<int, Touch> touches;

    bool inFrame = false;
};

Director::Director() : impl_(std::make_unique<Impl>()) {}
Director::~Director() = default;

Director& Director::instance() {
    // Never destroyed: nodes released during static destruction still reach it.
    static Director* director = new Director();
    return *director;
}

namespace {
// Accepts null. onExit runs only if the scene is running, cleanup in either case. Callers hold a
// Ptr across the call so that the scene outlives both steps.
void leave(Scene* scene) {
    if (!scene) return;
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
}
}  // namespace

void Director::resetInstance() {
    Director& d = instance();
    Impl& impl = *d.impl_;
    // Local references keep both scenes alive while the shared fields are cleared, so code run
    // from onExit or cleanup already finds no running scene and no transition.
    Ptr<Scene> running = impl.running;
    Ptr<Scene> incoming = impl.transition.incoming;
    impl.running.reset();
    impl.transition = {};
    impl.inTransition = false;
    leave(running.get());
    leave(incoming.get());
    running.reset();
    incoming.reset();
    // Cleared only after the scenes have left, so requests, actions or timers added by their exit
    // code are dropped too.
    impl.requests.clear();
    impl.actions.clear();
    impl.scheduler.clear();
    impl.events.clear();
    impl.events.setEnabled(true);
    {
        std::lock_guard<std::mutex> lock(impl.taskMutex);
        impl.tasks.clear();
    }
    impl.queuedTouches.clear();
    impl.touches.clear();
    if (impl.backend) {
        // The audio device is reached through the backend, so it is detached before the backend is
        // destroyed. A device set from elsewhere is left alone.
        if (Audio::instance().device() == &impl.backend->audio()) Audio::instance().setDevice(nullptr);
        impl.backend.reset();
    }
    impl.inFrame = false;

    d.hasView_ = false;
    d.viewTitle_.clear();
    d.viewFrame_ = {};
    d.design_ = {640, 1136};
    d.surface_ = {};
    d.frameInterval_ = 1.0 / 60.0;
    d.loopRunning_ = true;
    d.paused_ = false;
    d.zeroNextDt_ = false;
    d.frames_ = 0;
    d.totalTime_ = 0;
    Node::markOrderDirty();
}

// ---- view -------------------------------------------------------------------

void Director::createView(const std::string& title, const Rect& frame, float) {
    hasView_ = true;
    viewTitle_ = title;
    viewFrame_ = frame;
}

void Director::setDesignResolution(const Size& size, ResolutionPolicy) { design_ = size; }

// ---- frame loop ---------------------------------------------------------------

void Director::stopLoop() { loopRunning_ = false; }

void Director::startLoop() {
    if (loopRunning_) return;
    loopRunning_ = true;
    zeroNextDt_ = true;  // the time spent stopped does not count
}

void Director::pause() { paused_ = true; }

void Director::resume() {
    if (!paused_) return;
    paused_ = false;
    zeroNextDt_ = true;
}

void Director::runPendingTasks() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard<std::mutex> lock(impl_->taskMutex);
        // Swapping keeps the lock short and lets the tasks run without it: a task may call
        // runOnMainThread without deadlock, and what it adds waits for the next call.
        tasks.swap(impl_->tasks);
    }
    for (auto& task : tasks)
        if (task) task();
}

void Director::step(float dt) {
    // While the loop is stopped, tasks from other threads still arrive: a
    // host event (a movie that finished) may be what restarts the loop.
    if (!loopRunning_) {
        runPendingTasks();
        return;
    }
    Impl& impl = *impl_;
    // The negated test makes NaN count as zero, as negative values do. The frame still runs in
    // full, and is counted, with dt 0.
    if (zeroNextDt_ || paused_ || !(dt > 0.0f)) dt = 0.0f;
    zeroNextDt_ = false;
    ++frames_;
    totalTime_ += dt;
    Clock::current().advance(dt);
    impl.inFrame = true;

    // 1. Tasks delivered from other threads.
    runPendingTasks();

    // Scene changes requested since the last frame.
    while (!impl.inTransition && !impl.requests.empty()) {
        Impl::Request request = impl.requests.front();
        impl.requests.pop_front();
        Scene* scene = request.scene.get();
        if (!scene || scene == impl.running.get()) continue;
        if (!impl.running) {
            impl.running = scene;
            scene->onEnter();
        } else if (request.fade && request.duration > 0.0f) {
            // The incoming scene enters now; the outgoing one keeps running
            // (and drawing) until the overlay covers the screen.
            impl.inTransition = true;
            // Set before onEnter, so the entering scene can already be found through
            // incomingScene(). impl.running stays the outgoing scene until the fade is over.
            impl.transition = {request.scene, request.duration, 0.0f, request.color, false};
            impl.events.setEnabled(false);
            scene->onEnter();
        } else {
            // Assigning impl.running may drop the last other reference, so this one keeps the old
            // scene alive while it leaves. It is let go before the new scene enters.
            Ptr<Scene> old = impl.running;
            impl.running = scene;
            leave(old.get());
            old.reset();
            scene->onEnter();
        }
    }

    // 2. Touches queued by the backend.
    std::vector<Impl::QueuedTouch> touches;
    // Touches queued by a handler land in the emptied member and wait for the next frame.
    touches.swap(impl.queuedTouches);
    for (const auto& t : touches) dispatchTouch(t.phase, t.id, t.location);

    // 3. Actions; 4 and 5. Updates and timers.
    impl.actions.update(dt);
    impl.scheduler.update(dt);

    // 6. Physics of the running scene.
    if (Scene* scene = impl.running.get())
        if (PhysicsWorld* world = scene->physicsWorld()) {
            // Keeps the scene alive until the step returns, even if something during the step
            // drops the other references.
            Ptr<Scene> hold(scene);
            world->step(dt);
        }
    Audio::instance().advance(dt);

    // 7. Transition progress.
    if (impl.inTransition) {
        Impl::Transition& t = impl.transition;
        // The frame that starts the fade already counts its dt. With duration 2 and dt 0.5, the
        // swap comes in the second frame and the end in the fourth.
        t.elapsed += dt;
        if (!t.swapped && t.elapsed + kTimeEpsilon >= t.duration * 0.5f) t.swapped = true;
        if (t.elapsed + kTimeEpsilon >= t.duration) {
            // Everything is switched over before the outgoing scene leaves, so its exit code finds
            // the new scene running. The incoming Ptr must be copied before impl.transition is
            // cleared, as t refers to that same object.
            Ptr<Scene> outgoing = impl.running;
            impl.running = t.incoming;
            impl.inTransition = false;
            impl.transition = {};
            impl.events.setEnabled(true);
            leave(outgoing.get());
            outgoing.reset();  // its nodes go now unless something else holds them
            Node::markOrderDirty();
        }
    }

    // 8. Drawing.
    if (Renderer* renderer = backend().renderer()) {
        drawFrame(*renderer);
        backend().present();
    }

    impl.inFrame = false;
    // 9. Objects autoreleased during the frame.
    ReleasePool::instance().drain();
}

void Director::drawFrame(Renderer& renderer) {
    renderer.beginFrame();
    std::vector<detail::DrawItem> items;
    for (Scene* scene : drawnScenes()) {
        detail::collectDrawOrder(scene, false, true, items);
        for (const auto& item : items) item.node->draw(renderer, item.context);
    }
    if (impl_->inTransition) renderer.drawFullScreenFade(impl_->transition.color, transitionOverlayAlpha());
    renderer.endFrame();
}

// ---- scenes -------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!ENGINE_ASSERT(scene != nullptr, "runWithScene: null scene")) return;
    Impl& impl = *impl_;
    if (impl.running) {
        replaceScene(scene);
        return;
    }
    impl.running = scene;
    scene->onEnter();
}

void Director::replaceScene(Scene* scene) {
    if (!ENGINE_ASSERT(scene != nullptr, "replaceScene: null scene")) return;
    impl_->requests.push_back({Ptr<Scene>(scene), false, 0.0f, {}});
}

void Director::replaceSceneWithFade(Scene* scene, float duration, const Color3& color) {
    if (!ENGINE_ASSERT(scene != nullptr, "replaceSceneWithFade: null scene")) return;
    impl_->requests.push_back({Ptr<Scene>(scene), true, duration, color});
}

Scene* Director::runningScene() const { return impl_->running.get(); }

Scene* Director::incomingScene() const { return impl_->inTransition ? impl_->transition.incoming.get() : nullptr; }

bool Director::isInTransition() const { return impl_->inTransition; }

// Rises to 255 at the half and falls back. With duration 2, elapsed 0.5 gives level 0.5 and alpha
// 127, 1.0 gives 255 and 1.5 gives 127 again. The half is not zero here, because step starts a
// transition only for a duration above 0.
std::uint8_t Director::transitionOverlayAlpha() const {
    if (!impl_->inTransition) return 0;
    const Impl::Transition& t = impl_->transition;
    const float half = t.duration * 0.5f;
    // Fully covered at the half (within the frame-sum tolerance), the moment of the swap.
    float level = 1.0f;
    if (t.elapsed + kTimeEpsilon < half) {
        level = t.elapsed / half;
    } else if (t.elapsed > half + kTimeEpsilon) {
        level = 1.0f - (t.elapsed - half) / half;
    }
    level = std::clamp(level, 0.0f, 1.0f);
    return static_cast<std::uint8_t>(level * 255.0f);
}

std::vector<Scene*> Director::drawnScenes() const {
    if (impl_->inTransition) {
        Scene* shown = impl_->transition.swapped ? impl_->transition.incoming.get() : impl_->running.get();
        if (shown) return {shown};
        return {};
    }
    if (impl_->running) return {impl_->running.get()};
    return {};
}

// ---- input --------------------------------------------------------------------

void Director::queueTouch(TouchPhase phase, int id, const Vec2& designLocation) {
    impl_->queuedTouches.push_back({phase, id, designLocation});
}

// The table of live touches is kept up to date even while events are switched off for a fade, so a
// touch that ends then still loses its entry. Handlers get a copy made after the table is settled,
// so nested calls cannot invalidate it.
void Director::dispatchTouch(TouchPhase phase, int id, const Vec2& designLocation) {
    Impl& impl = *impl_;
    Touch touch;
    if (phase == TouchPhase::Began) {
        touch = Touch(id, designLocation);
        impl.touches[id] = touch;
    } else {
        auto it = impl.touches.find(id);
        if (it == impl.touches.end()) return;  // never began
        it->second.moveTo(designLocation);
        touch = it->second;
        if (phase != TouchPhase::Moved) impl.touches.erase(it);
    }
    impl.events.dispatchTouch(phase, touch);
}

void Director::runOnMainThread(std::function<void()> task) {
    std::lock_guard<std::mutex> lock(impl_->taskMutex);
    impl_->tasks.push_back(std::move(task));
}

// ---- services -----------------------------------------------------------------

ActionManager& Director::actions() { return impl_->actions; }
Scheduler& Director::scheduler() { return impl_->scheduler; }
EventDispatcher& Director::events() { return impl_->events; }

void Director::setBackend(std::unique_ptr<Backend> backend) {
    Impl& impl = *impl_;
    if (impl.backend && Audio::instance().device() == &impl.backend->audio()) Audio::instance().setDevice(nullptr);
    impl.backend = std::move(backend);
    if (impl.backend) Audio::instance().setDevice(&impl.backend->audio());
}

Backend& Director::backend() {
    if (!impl_->backend) setBackend(makeHeadlessBackend());
    return *impl_->backend;
}

// ---- application --------------------------------------------------------------

namespace {
Application* g_application = nullptr;
}  // namespace

Application::Application() { g_application = this; }

Application::~Application() {
    // A newer Application may have taken the slot, and its pointer must survive this destructor.
    if (g_application == this) g_application = nullptr;
}

void Application::setFrameInterval(double seconds) { Director::instance().setFrameInterval(seconds); }

Application* Application::instance() { return g_application; }

}  // namespace engine
