/*
 * Lets the rest of the game name sounds by constants and ask one shared object to play them. A
 * request carries a file name and a volume as a fraction; the stored percentage is applied when
 * the sound starts. A music request gives way to a running track, so a new track needs
 * changeBackGroundMusic, or stopMusic and a wait until the fade is over. Effects have no such
 * check.
 */
#pragma once
// The one place where the game plays sound: one music track at a time and
// sound effects, both scaled by the volume percentages of the settings store.
// It fades the music out in ten steps, changes tracks with a fade and keeps
// the volume the current track was asked for.
#include <functional>
#include <string>

#include "engine/Engine.h"

// It is a node but runs no actions of its own: waits and fade steps are given to SceneManager's
// `currentLayer`, so this object need not be part of a scene. A wait stays with the layer that was
// current when it was asked for, even if another layer becomes current meanwhile.
class SoundManager : public engine::Node {
public:
    // Fractions to pass as the volume along with a track. Nothing ties a volume to its file, so
    // the caller has to pair them, for instance BGM_TITLE_VOLUME with fileName::BGM_TITLE. The
    // values stand in the .cpp because a static const float member cannot be given its value
    // inside the class unless it is constexpr.
    static const float BGM_TITLE_VOLUME;
    static const float BGM_GAME_VOLUME;
    static const float BGM_MINI_GAME_VOLUME;
    static const float BGM_CLEAR_VOLUME;
    static const float BGM_MINI_GAME_1_VOLUME;
    static const float BGM_MINI_GAME_2_VOLUME;
    // This is a volume; the sound file of the same name is fileName::ROULETTE.
    static const float ROULETTE;

    // Every sound file of the game. Pass the constant itself: `play` knows
    // the stage-clear music by the identity of BGM_STAGE_CLEAR.
    struct fileName {
        // These first ten are arrays, not pointers, so each is an object with an address of its
        // own. As static constexpr members they are implicitly inline from C++17 on, so every
        // source file sees the same address, which the comparison in `play` relies on.
        static constexpr char BGM_GAME[] = "bgm_game.m4a";
        static constexpr char BGM_GINGER[] = "bgm_ginger.mp3";
        static constexpr char BGM_TITLE[] = "bgm_title.mp3";
        // Not among the tracks init preloads; startMusic preloads whatever it is about to play, so
        // a new track needs no change to init.
        static constexpr char BGM_MAGURO[] = "bgm_maguro.mp3";
        // A string with the same text but another address would be looped like an ordinary track.
        static constexpr char BGM_STAGE_CLEAR[] = "stageclear.mp3";
        static constexpr char CLAP[] = "clap.m4a";
        static constexpr char GULL[] = "gull.mp3";
        static constexpr char BGM_MINI_GAME_1[] = "bgm_game1.mp3";
        static constexpr char BGM_MINI_GAME_2[] = "bgm_game2.mp3";
        static constexpr char ROULETTE[] = "roulette.mp3";

        // From here on the constants are pointers to string literals. That is enough for effects,
        // since soundEffect uses only the text. The text goes to the audio engine unchanged, so it
        // has to include the right extension; both .mp3 and .m4a occur.
        static constexpr const char* PAPER = "paper-take2.mp3";
        static constexpr const char* COLLISION = "collision.mp3";
        static constexpr const char* BIRD = "bird.mp3";
        static constexpr const char* BOAT = "boat.m4a";
        static constexpr const char* CAT = "cat7.mp3";
        static constexpr const char* HAMMER = "hammer.m4a";
        static constexpr const char* MAGURO = "maguro.m4a";
        static constexpr const char* GAME_PUSH = "decision3.mp3";
        static constexpr const char* BIRD_CASE_OPEN = "birdCase_open.m4a";
        static constexpr const char* BREAK_GLASS = "glass-break4.mp3";
        static constexpr const char* WATER_BATHTAB = "addwater_bathTab.m4a";
        static constexpr const char* FISHING_FINISH = "fishing_finish.mp3";
        static constexpr const char* WATER_DROP = "water-drop3.mp3";
        static constexpr const char* KNOCK = "knock.m4a";
        static constexpr const char* DRAWER_OPEN = "drawer-open1.m4a";
        static constexpr const char* BELL_LONG = "choir-christmas.m4a";
        static constexpr const char* DOOR_CLOSE = "door_close.mp3";
        static constexpr const char* DOOR_OPEN = "door_open.mp3";
        static constexpr const char* ITEM_GET = "itemGet.mp3";
        static constexpr const char* SCWREW = "screw.m4a";
        static constexpr const char* CORRECT = "correct.mp3";
        static constexpr const char* GREATE = "greate.mp3";
        static constexpr const char* VANITY_BTN = "vanity_btn.mp3";
        static constexpr const char* WATER_CLOSE = "water_close.mp3";
        static constexpr const char* COOKING = "cooking.m4a";
        static constexpr const char* FANFARE = "fanfare.m4a";
        static constexpr const char* CUSHION = "cushion.m4a";
        static constexpr const char* YES_BTN = "yes.mp3";
        static constexpr const char* NO_BTN = "no.mp3";
        static constexpr const char* SWITCHNG = "switching.mp3";
        static constexpr const char* DOOR_OPEN_LIGHT = "door_open_light.mp3";
        static constexpr const char* DOOR_CLOSE_LIGHT = "door_close_light.m4a";
        static constexpr const char* REMOCOM_ON = "remocon_powerBtn.m4a";
        static constexpr const char* DOOR_OPEN_OLD = "door_open_old.mp3";
        static constexpr const char* TRASH = "paper-round1.mp3";

        // Named for completeness; nothing in the game plays them.
        static constexpr const char* SLOT = "slot.mp3";
        static constexpr const char* GHOST = "ghost.mp3";
        static constexpr const char* JAB = "jab-1.mp3";
        static constexpr const char* BBA = "4baa_01.mp3";
        static constexpr const char* TABLE_TENNIS = "table-tennis-racket1.mp3";
        static constexpr const char* CRACKER = "cracker2.mp3";
        static constexpr const char* PUROTAN = "mens-ou1.mp3";
        static constexpr const char* FAN = "electric-fan-middle1.mp3";
        static constexpr const char* TISSUE = "tissue-take1.mp3";
        static constexpr const char* CUTTER = "cutting_a_paper.mp3";
        static constexpr const char* SIREN = "siren.mp3";
        static constexpr const char* FURIN = "furin.mp3";
        static constexpr const char* CLAP2 = "clap2.mp3";
        static constexpr const char* RAMEN = "ramen.mp3";
        static constexpr const char* TAIKO = "drum-japanese1.mp3";
        static constexpr const char* DIVE = "water-bukubuku3.mp3";
        static constexpr const char* CLEAN = "clean.mp3";
        static constexpr const char* BOMB = "bomb.mp3";
        static constexpr const char* FUSE = "fuse.mp3";
        static constexpr const char* CLOSE_RANGE = "microwave-close1.mp3";
        static constexpr const char* OPEN_RANGE = "microwave-open1.mp3";
        static constexpr const char* EARTHQUAKE = "magic_quake1.mp3";
        static constexpr const char* CLOCK_BELL = "clock_bell.mp3";
        static constexpr const char* CLOSE_BOOK = "bookclose.mp3";
        static constexpr const char* POWER_DOWN = "powerdown07.mp3";
        static constexpr const char* JUMP = "jump.mp3";
        static constexpr const char* BELL = "bell.mp3";
        static constexpr const char* DHUKUSHI = "dhukushi.mp3";
        static constexpr const char* CORK = "cork.mp3";
        static constexpr const char* SCISSORS = "scissors.mp3";
        static constexpr const char* CHICKEN = "chicken-cry1.mp3";
        static constexpr const char* CHICK = "chick-cry1.mp3";
        static constexpr const char* BTN_CUTE = "blink1.mp3";
        static constexpr const char* CUT = "cut.mp3";
        static constexpr const char* MONKEY_ANGRY = "monkey_angry.mp3";
        static constexpr const char* MONKEY_HAPPY = "monkey_happy.mp3";
        static constexpr const char* TEA_SHORT = "tea_hot_short.mp3";
        static constexpr const char* TITLE_BTN = "title_btn.mp3";
        static constexpr const char* SHOT = "billiard-ball1.mp3";
        static constexpr const char* TEA = "hot_tea.mp3";
        static constexpr const char* THROW = "knife-throw1.mp3";
        static constexpr const char* SHINE = "eye-shine1.mp3";
        static constexpr const char* CHALK = "blackboard-choke1.mp3";
        static constexpr const char* CLOCK = "clock.m4a";
        static constexpr const char* LOCKER = "locker.mp3";
        static constexpr const char* F1 = "F1.m4a";
        static constexpr const char* STUDIUM_PEOPLE_GOAL = "people-stadium-cheer1.mp3";
        static constexpr const char* DOG_2 = "dog_2.mp3";
        static constexpr const char* POT = "pot.mp3";
        static constexpr const char* MIX = "mix.m4a";
        static constexpr const char* INCORRECT = "incorrect.mp3";
        static constexpr const char* CAR = "car.mp3";
        static constexpr const char* RANGE = "range.m4a";
        // The same file as DOG_2, so replacing that file changes both.
        static constexpr const char* DOG = "dog_2.mp3";
        static constexpr const char* OWL = "owl.mp3";
        static constexpr const char* DECORATION = "decoration.m4a";
        static constexpr const char* BELL_SHORT = "bell.m4a";
        static constexpr const char* FIREWORKS = "fireworks.m4a";
        static constexpr const char* INSERT_COIN = "insert_coin.mp3";
        // The same text as BGM_STAGE_CLEAR but not that array, so it is no substitute for it in
        // `play`.
        static constexpr const char* STAGE_CLEAR = "stageclear.mp3";
        static constexpr const char* TOUCH = "touch.mp3";
        static constexpr const char* CLICK = "click.mp3";
        static constexpr const char* ITEM_GET2 = "itemGet2.mp3";
        static constexpr const char* PASSWORD_INPUT = "password_input.mp3";
        static constexpr const char* PEN_KNOCK = "pen_knock.mp3";
        static constexpr const char* POURING_WATER = "water.m4a";
        static constexpr const char* REFRIGERATOR_OPEN = "refrigerator_open.mp3";
        // Shares its file with POURING_WATER.
        static constexpr const char* WASHING_SPACE = "water.m4a";
        static constexpr const char* BTN_PUSH = "btn_push.mp3";
        static constexpr const char* PC_DOWNLOAD = "pc_download.mp3";
        static constexpr const char* TVBOARD_OPEN = "tvBoard_open.mp3";
        static constexpr const char* DIAL = "dial.m4a";
        static constexpr const char* TITLE_BGM = "title_bgm.m4a";
        static constexpr const char* TOILET = "toilet.m4a";
        static constexpr const char* WASHING_MACHINE = "washingMachine.m4a";
        static constexpr const char* WASHING_MACHINE_BTN = "washingMachine_btn.m4a";
        static constexpr const char* USB_OPEN = "usb_open.mp3";
        static constexpr const char* DIVING = "diving.mp3";
        static constexpr const char* NIGHT = "night.mp3";
        static constexpr const char* KEY_FALL = "key_fall.mp3";
        static constexpr const char* FALL = "stone-rolls1.mp3";
        static constexpr const char* TRUMP = "trump.mp3";
        // Eight files numbered 1 to 8 in their names, in the order of the constants from LOW_C to
        // HIGH_C.
        static constexpr const char* LOW_C = "se_qelvarin_instruments_piano1_1do.mp3";
        static constexpr const char* D = "se_qelvarin_instruments_piano1_2re.mp3";
        static constexpr const char* E = "se_qelvarin_instruments_piano1_3mi.mp3";
        static constexpr const char* F = "se_qelvarin_instruments_piano1_4fa.mp3";
        static constexpr const char* G = "se_qelvarin_instruments_piano1_5so.mp3";
        static constexpr const char* A = "se_qelvarin_instruments_piano1_6ra.mp3";
        static constexpr const char* B = "se_qelvarin_instruments_piano1_7si.mp3";
        static constexpr const char* HIGH_C = "se_qelvarin_instruments_piano1_8do.mp3";
    };

    // The singleton, which preloads the stage-clear, play and title music.
    static SoundManager* getInstance();

    // Starts a music track at volume x the stored "bgm" percent, unless music
    // is playing already (the volume is remembered either way). Loops every
    // track but the stage-clear music.
    void play(const char* file, float volume);
    // Fades the music out in ten steps over `seconds` and stops it.
    void stopMusic();
    // The first step comes at once and the last after nine tenths of `seconds`: with 2 s the steps
    // fall at 0, 0.2, 0.4 and so on to 1.8 s, where the music stops. Starting from a volume of
    // 0.5, each step takes 0.05 off. With no current layer all ten run immediately and the music
    // stops within the call.
    void stopMusic(float seconds);
    // Fades out the running track, then starts `file` 1 s later.
    void changeBackGroundMusic(const char* file, float volume);
    // Plays an effect once at volume x the stored "se" percent.
    void soundEffect(const char* file, float volume);
    // The same after `delay` seconds (the "se" percent is read when it plays).
    void soundEffect(const char* file, float volume, float delay);
    // These two act on the audio engine directly: resuming does not read the stored percentage
    // again, and pausing does not hold back a running fade, whose steps are actions on the layer.
    void resumptionMusci();
    void pauseMusic();
    // The volume last asked of play or changeBackGroundMusic, before scaling.
    float getDefaultBgmVolume() const { return defaultBgmVolume_; }

    // Null until getInstance first succeeds. If init fails it stays null, getInstance returns null
    // and the next call tries again.
    static SoundManager* obj;

protected:
    SoundManager() = default;
    // Runs before `obj` is set, so nothing called from here may use getInstance: it would find
    // null and build another manager, without end.
    bool init() override;

private:
    // `loop` is passed in because `file` is a string by now, whose address no longer tells whether
    // it was BGM_STAGE_CLEAR. While music is playing it returns before touching the volume, so the
    // running track keeps its loudness.
    void startMusic(const std::string& file, float volume, bool loop);
    // Runs `fn` on the current layer after `delay` seconds (at once when there
    // is no current layer).
    static void later(float delay, std::function<void()> fn);

    // 0 until the first request. It is set even when the file is null or a running track blocks
    // the new one, so it need not belong to the music being heard.
    float defaultBgmVolume_ = 0.0f;
};
