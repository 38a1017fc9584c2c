/*
 * Carries the application through its life cycle. Launching prepares the view and the resource
 * folders and then starts the title scene; going to the background stops the loop, saves the
 * tables and decides about a reminder; coming back restarts the loop and withdraws the reminder.
 */
#include "Base/BrimvaleApp.h"

#include "Common/Condition.h"
#include "Common/CsvManager.h"
#include "Common/Hint.h"
#include "Constants/Constants.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Platform/NativeLauncher.h"

BrimvaleApp* brimvaleMain() {
    // The lambda runs only while the static is initialised, so logging and construction happen
    // together, once, even when threads race for the first call.
    static BrimvaleApp* app = [] {
        engine::platformLog(engine::LogPriority::Debug, "main", "brimvaleMain: creating the application");
        return new BrimvaleApp();
    }();
    return app;
}

BrimvaleApp::~BrimvaleApp() = default;

void BrimvaleApp::requestSurfaceAttributes() {
    engine::SurfaceAttributes attributes;
    attributes.red = 8;
    attributes.green = 8;
    attributes.blue = 8;
    attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
    engine::Director::instance().setSurfaceAttributes(attributes);
}

bool BrimvaleApp::launchFinished() {
    engine::Director& director = engine::Director::instance();
    // A view that already exists is kept; the design resolution and frame interval are applied
    // either way.
    if (!director.hasView()) director.createView("Brimvale", engine::Rect(0, 0, DESIGN_WIDTH, DESIGN_HEIGHT), 1.0f);
    director.setDesignResolution(engine::Size(DESIGN_WIDTH, DESIGN_HEIGHT), engine::ResolutionPolicy::ShowAll);
    director.setFrameInterval(1.0 / 60.0);

    // Appended in order, so "res" is searched first and "res/CsvData" last.
    for (const std::string& folder : Constants::SearchPath::LIST) {
        engine::log("%s", folder.c_str());
        engine::Files::instance().addSearchPath(folder);
    }

    // The folders must be registered before this point, because packaged CSV tables are looked up
    // through the search paths.
    engine::Scene* title = SceneManager::getInstance()->scene(SceneManager::TITLE);
    if (title) director.runWithScene(title);
    return true;
}

void BrimvaleApp::enteredBackground() {
    engine::Director::instance().stopLoop();
    // Cancelling and saving come before the early returns below: a cleared game still gets its
    // tables saved, and a reminder from an earlier visit to the background does not linger.
    NativeLauncher::cancel();
    CsvManager::getInstance()->saveAll();

    // Until the game is cleared a reminder carries the current hint. A missing
    // row reads as complete, as everywhere.
    Condition* cleared = ProgressManager::getInstance()->getCondition(ProgressManager::GAME_CLEAR);
    if (!cleared || cleared->isComplate()) return;
    Hint* hint = ProgressManager::getInstance()->getHint();
    if (!hint) return;  // an empty or broken hint table: no reminder (already logged)
    NativeLauncher::push(PUSH_DELAY, hint->getHintText(), PUSH_TAG);
}

void BrimvaleApp::enteringForeground() {
    engine::Director::instance().startLoop();
    engine::log("BrimvaleApp: back in the foreground");
    NativeLauncher::cancel();
}
