// Window events as the game receives them: the left mouse button as the one
// touch in design coordinates, typing into the text box being edited, and the
// window's close and minimise signals.
#include "engine/backends/sdl/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Vec2;
using engine::sdl::WindowSignal;

// Feeds hand-built SDL events to one InputFeeder and checks what comes out: touches, edits of a
// text box, and window signals. The fixture puts a listener on a running scene that writes each
// touch phase and its design position into a shared list, while a delegate notes the editing
// events. Signals come back from the feeding call and text changes can be read straight after it,
// but touches are queued. A test must therefore run a frame before it compares the list.
struct Seen {
    char phase;
    Vec2 at;
    bool operator==(const Seen& o) const { return phase == o.phase && at == o.at; }
};

void PrintTo(const Seen& s, std::ostream* os) { *os << s.phase << "(" << s.at.x << ", " << s.at.y << ")"; }

struct Notes : engine::ui::TextInputDelegate {
    std::vector<std::string> events;
    void editingDidBegin(engine::ui::TextInputBox*) override { events.push_back("began"); }
    void editingDidEnd(engine::ui::TextInputBox*) override { events.push_back("ended"); }
    void returnPressed(engine::ui::TextInputBox*) override { events.push_back("return"); }
};

class WindowInput : public ::testing::Test {
protected:
    // The members, the harness among them, are already built when this body runs, so the engine is
    // ready before the first node is created.
    WindowInput() {
        scene = engine::Scene::create();
        auto* layer = engine::Layer::create();
        scene->addChild(layer);
        auto* listener = engine::SingleTouchListener::create();
        // Returning true accepts the touch; the moves and the end that the tests expect belong to
        // an accepted touch.
        listener->onTouchBegan = [this](engine::Touch* t, engine::TouchEvent*) {
            seen.push_back({'b', t->location()});
            return true;
        };
        listener->onTouchMoved = [this](engine::Touch* t, engine::TouchEvent*) { seen.push_back({'m', t->location()}); };
        listener->onTouchEnded = [this](engine::Touch* t, engine::TouchEvent*) { seen.push_back({'e', t->location()}); };
        listener->onTouchCancelled = [this](engine::Touch* t, engine::TouchEvent*) {
            seen.push_back({'c', t->location()});
        };
        engine::Director::instance().events().addListener(listener, layer);
        h.runScene(scene);
    }

    // The braces zero the whole event, so fields that a helper does not set hold 0 and not
    // leftover bytes. The other helpers do the same.
    static SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        e.button.button = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    static SDL_Event window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    static SDL_Event key(SDL_Keycode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = code;
        return e;
    }
    // Copies at most one byte less than the array holds. The last byte stays zero from the
    // initialisation, so the text is terminated even when a longer string is cut, which may happen
    // in the middle of a UTF-8 character.
    static SDL_Event typed(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::strncpy(e.text.text, text, sizeof(e.text.text) - 1);
        return e;
    }

    // The feeder keeps its state between calls, so the order of the events in a test matters: a
    // motion counts only after a press.
    WindowSignal feed(const SDL_Event& e) { return feeder.feed(e, box); }

    // A box of 400 x 200 around the design centre (x 120..520, y 468..668), being edited.
    engine::ui::TextInputBox* editingBox() {
        auto* box = engine::ui::TextInputBox::create({400, 200}, "");
        box->setPosition(320, 568);
        // Set before the keyboard opens, so that the delegate also hears the beginning of the
        // edit.
        box->setDelegate(&notes);
        scene->addChild(box);
        box->openKeyboard();
        return box;
    }

    engine::testing::Harness h;
    engine::Scene* scene = nullptr;
    // A window twice as wide as the design: bars of 320 points left and right.
    engine::sdl::Letterbox box = engine::sdl::Letterbox::fit({640, 1136}, {1280, 1136});
    engine::sdl::InputFeeder feeder;
    std::vector<Seen> seen;
    // Handed to the text box by address, so it has to outlive the editing that the tests do.
    Notes notes;
};

TEST_F(WindowInput, ThePressedLeftButtonIsOneTouchInDesignCoordinates) {
    feed(motion(700, 500));  // not pressed: nothing
    feed(button(SDL_MOUSEBUTTONDOWN, 640, 568));
    feed(motion(700, 500));
    feed(button(SDL_MOUSEBUTTONUP, 1200, 100));  // released over a bar: still the end of the touch
    feed(motion(800, 800));
    EXPECT_TRUE(seen.empty()) << "touches wait for the next frame";
    h.frames(1);
    // At scale 1 the mapping is x - 320 and 1136 - y: (640, 568) gives (320, 568), (700, 500)
    // gives (380, 636) and (1200, 100) gives (880, 1036). The last x lies beyond the design width
    // of 640 because the end is not clamped. The motion after the release adds nothing.
    EXPECT_EQ(seen, (std::vector<Seen>{{'b', {320, 568}}, {'m', {380, 636}}, {'e', {880, 1036}}}));
}

// Window x 100 lies in the left bar, which covers 0 to 320. The motion and release that follow are
// over the design area, yet they must not start a touch that the press did not.
TEST_F(WindowInput, PressesOnTheBarsAndOtherButtonsStartNoTouch) {
    feed(button(SDL_MOUSEBUTTONDOWN, 100, 500));
    feed(motion(640, 500));
    feed(button(SDL_MOUSEBUTTONUP, 640, 500));
    feed(button(SDL_MOUSEBUTTONDOWN, 640, 500, SDL_BUTTON_RIGHT));
    feed(button(SDL_MOUSEBUTTONUP, 640, 500, SDL_BUTTON_RIGHT));
    h.frames(1);
    EXPECT_TRUE(seen.empty());
}

TEST_F(WindowInput, WindowSignalsAndAHeldTouchCancelledByMinimising) {
    feed(button(SDL_MOUSEBUTTONDOWN, 640, 568));
    feed(motion(650, 568));
    // The cancel carries the last known position: the motion to window x 650 gives design x 330.
    EXPECT_EQ(feed(window(SDL_WINDOWEVENT_MINIMIZED)), WindowSignal::Minimised);
    feed(button(SDL_MOUSEBUTTONUP, 650, 568));  // the touch is already over
    h.frames(1);
    EXPECT_EQ(seen, (std::vector<Seen>{{'b', {320, 568}}, {'m', {330, 568}}, {'c', {330, 568}}}));
    EXPECT_EQ(feed(window(SDL_WINDOWEVENT_RESTORED)), WindowSignal::Restored);
    EXPECT_EQ(feed(window(SDL_WINDOWEVENT_CLOSE)), WindowSignal::Quit);
    // The application-wide quit event must give the same signal as closing the window.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(feed(quit), WindowSignal::Quit);
}

TEST_F(WindowInput, TypingEditsTheBoxAndReturnEndsEditing) {
    engine::ui::TextInputBox* edited = editingBox();
    feed(typed("你好"));
    feed(typed("a"));
    feed(key(SDLK_BACKSPACE));
    EXPECT_EQ(edited->text(), "你好");
    // Each of these characters takes three bytes in UTF-8, so backspace has to remove a whole
    // character and not one byte.
    feed(key(SDLK_BACKSPACE));
    EXPECT_EQ(edited->text(), "你");
    feed(key(SDLK_RETURN));
    // The delegate hears of the return key before the editing ends.
    EXPECT_EQ(notes.events, (std::vector<std::string>{"began", "return", "ended"}));
    EXPECT_EQ(engine::ui::TextInputBox::activeBox(), nullptr);
    feed(typed("b"));  // nobody is editing: dropped
    EXPECT_EQ(edited->text(), "你");
}

TEST_F(WindowInput, EscapeOrAPressOutsideTheBoxEndsEditing) {
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        bool stillEditing;
    };
    // The box spans design y 468..668. Window y 100 becomes 1036, which is above it, and window x
    // 100 becomes -220, which is left of it. Window (640, 568) is its centre.
    const Case cases[] = {
        {"escape", {key(SDLK_ESCAPE)}, false},
        {"a press outside the box", {button(SDL_MOUSEBUTTONDOWN, 640, 100)}, false},
        {"a press on a bar", {button(SDL_MOUSEBUTTONDOWN, 100, 568)}, false},
        {"a press inside the box", {button(SDL_MOUSEBUTTONDOWN, 640, 568)}, true},
        {"another key", {key(SDLK_a)}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The press cases send no release, so a new feeder keeps a held button from leaking into
        // the next case.
        feeder = {};
        engine::ui::TextInputBox* edited = editingBox();
        for (const SDL_Event& e : c.events) feed(e);
        EXPECT_EQ(edited->isEditing(), c.stillEditing);
        // Closes the edit in the cases that leave it open, then takes the box away so that the
        // next case starts with one box on the scene.
        edited->finishEditing();
        edited->removeFromParent();
    }
}

}  // namespace
