#include "Scenes/SplashScene.h"

#include "Common/LayoutLookup.h"
#include "Constants/Constants.h"
#include "Manager/SceneManager.h"
#include "Platform/NativeLauncher.h"
#include "engine/scene/Create.h"

SplashScene* SplashScene::create() { return engine::initAndAutorelease(new SplashScene()); }

bool SplashScene::init() {
    if (!Orvek::Scene::init()) return false;

    NativeLauncher::hideFooterBanner();
    NativeLauncher::hideHeaderBanner();

    const std::string& layout = Constants::SplashScene::NAME;
    engine::Node* root = engine::ui::loadLayout(layout);
    addChild(root);

    auto* splash = Orvek::findChild<engine::ui::Widget>(root, Constants::SplashScene::SPLASH, layout);
    // The title follows the logo's fade; a logo missing from the layout is
    // replaced by an empty stand-in on the stage, so that the title still comes.
    if (Orvek::isLayoutPlaceholder(splash)) root->addChild(splash);
    splash->runAction(engine::Sequence::create({engine::FadeIn::create(2.0f), engine::Delay::create(1.0f),
                                                engine::Call::create([] {
                                                    SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
                                                })}));
    return true;
}
