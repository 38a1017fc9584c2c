#pragma once
// The game's application object: the engine calls it when launching has
// finished and whenever the app goes to the background or comes back. It sets
// up the drawing surface, the resource folders and the first scene (the
// title), and on the way to the background saves the progress and schedules a
// reminder carrying the current hint.
#include "engine/Engine.h"

class BrimvaleApp : public engine::Application {
public:
    BrimvaleApp() = default;
    ~BrimvaleApp() override;

    bool launchFinished() override;
    void enteredBackground() override;
    void enteringForeground() override;
    void requestSurfaceAttributes() override;

    static constexpr float DESIGN_WIDTH = 640;
    static constexpr float DESIGN_HEIGHT = 1136;
    // What the background step passes to the reminder (the host gets 8 and 1 whatever they are).
    static constexpr int PUSH_DELAY = 10;
    static constexpr int PUSH_TAG = 0;
};

// The native start-up entry: logs under the tag "main" and makes the
// application object (once; later calls hand back the same object). The
// object lives until the process ends.
BrimvaleApp* brimvaleMain();
