// Frame and touch costs of the engine core, headless.
//   BM_FrameWithActions/N: one frame of a scene holding N nodes, each running
//     an endless move (actions, scheduler, transition and pool steps included).
//   BM_TouchThroughListeners/N: one touch (began + ended) offered to N
//     listeners that all decline it, so every listener is visited.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

namespace {

using namespace engine;

// Fresh engine state with a running scene; the scene is returned retained.
Scene* freshScene() {
    Director::resetInstance();
    Clock::install(std::make_unique<VirtualClock>());
    Scene* scene = Scene::create();
    Director::instance().runWithScene(scene);
    Director::instance().step(1.0f / 60.0f);
    return scene;
}

void BM_FrameWithActions(benchmark::State& state) {
    Scene* scene = freshScene();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        Node* node = Node::create();
        node->setPosition(static_cast<float>(i % 640), static_cast<float>(i % 1136));
        scene->addChild(node);
        node->runAction(RepeatForever::create(
            Sequence::create({MoveBy::create(0.5f, {0, 20}), MoveBy::create(0.5f, {0, -20})})));
    }
    Director& director = Director::instance();
    director.step(1.0f / 60.0f);
    for (auto _ : state) {
        director.step(1.0f / 60.0f);
    }
    state.SetComplexityN(n);
    Director::resetInstance();
    ReleasePool::instance().drain();
}
BENCHMARK(BM_FrameWithActions)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_TouchThroughListeners(benchmark::State& state) {
    Scene* scene = freshScene();
    const int n = static_cast<int>(state.range(0));
    EventDispatcher& events = Director::instance().events();
    for (int i = 0; i < n; ++i) {
        Node* node = Node::create();
        node->setLocalZOrder(i % 7);
        scene->addChild(node);
        SingleTouchListener* listener = SingleTouchListener::create();
        listener->onTouchBegan = [](Touch*, TouchEvent*) { return false; };
        events.addListener(listener, node);
    }
    Director& director = Director::instance();
    director.step(1.0f / 60.0f);
    for (auto _ : state) {
        director.dispatchTouch(TouchPhase::Began, 0, {320, 568});
        director.dispatchTouch(TouchPhase::Ended, 0, {320, 568});
    }
    state.SetComplexityN(n);
    Director::resetInstance();
    ReleasePool::instance().drain();
}
BENCHMARK(BM_TouchThroughListeners)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
