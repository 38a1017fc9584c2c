/*
 * Shows the cage close-up and plays the bird's release. Setup hides the bird if it has already
 * been freed; otherwise a tap on it starts freeBird, which blocks input, saves the progress and
 * then runs two animations side by side, one on the open-door picture and one on the bird. Since
 * the progress is saved first, a view opened later finds no bird.
 */
#include "ObjectLayers/BirdCaseLayer.h"

#include "Common/LayoutLookup.h"
#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "engine/scene/Create.h"

namespace {

namespace Names = ObjectConstants::BirdCaseLayer;

// Each step of the opening: the cage door fades in, stays, fades out; the
// bird waits one step, then fades away.
constexpr float kStepSeconds = 1.0f;

engine::ui::Widget* child(engine::Node* parent, const std::string& name) {
    return Orvek::findChild<engine::ui::Widget>(parent, name, Names::NAME);
}

}  // namespace

BirdCaseLayer* BirdCaseLayer::create() { return engine::initAndAutorelease(new BirdCaseLayer()); }

bool BirdCaseLayer::init() {
    if (!ObjectLayer::init(engine::Rect(0.0f, 0.0f, ROOM_WIDTH, ROOM_HEIGHT))) return false;

    engine::Node* root = engine::ui::loadLayout(Names::NAME);
    addChild(root);
    engine::ui::Widget* front = child(root, ObjectConstants::ObjectLayer::FRONT);
    points.pushBack(front);

    engine::ui::Widget* bird = child(front, Names::BIRD);
    engine::ui::Widget* open = child(front, Names::OPEN);
    // A freed bird is gone, and its place takes no taps.
    bird->setVisible(!isComplete(ProgressManager::BIRD_CAGE));
    setWidgetEvent(bird, [this, bird, open] { freeBird(bird, open); });

    show();
    return true;
}

void BirdCaseLayer::freeBird(engine::ui::Widget* bird, engine::ui::Widget* open) {
    // Lasts as long as the longer animation, the door's three steps of one second, so a second tap
    // cannot free the bird again midway. Changing kStepSeconds means changing FREE_SECONDS too.
    GameManager::getInstance()->beginIgnoringInteractionEvents(FREE_SECONDS);
    ProgressManager::getInstance()->complateCondition(ProgressManager::BIRD_CAGE);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::BIRD_CASE_OPEN, 1.0f);

    // The door fades in from 0 to 1 s, stays until 2 s and is gone at 3 s. The bird waits until 1
    // s, so it starts to fade when the door is fully open, and has vanished at 2 s.
    open->runAction(engine::Sequence::create({engine::FadeIn::create(kStepSeconds),
                                              engine::Delay::create(kStepSeconds),
                                              engine::FadeOut::create(kStepSeconds)}));
    bird->runAction(engine::Sequence::create(
        {engine::Delay::create(kStepSeconds), engine::FadeOut::create(kStepSeconds), engine::Call::create([bird] {
             // Fading alone leaves a transparent widget that could still be tapped; hiding it
             // takes it out of play.
             bird->setVisible(false);
             SoundManager::getInstance()->soundEffect(SoundManager::fileName::BIRD, 1.0f);
         })}));
}

void BirdCaseLayer::loadLayer() {}
