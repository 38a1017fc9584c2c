#pragma once
// Dialog texts: the default set (shown by the game) and the English set,
// whose names begin with EN_. A "\n" in a text is a line break.
#include <string>

namespace MessageConstants {

namespace FrameLayer {
extern const std::string HINT_MOVIE;
extern const std::string NOT_HINT_MOVIE;
extern const std::string NEW_GAME;
extern const std::string SETUP_TWEET;
extern const std::string HINT_MENU;
extern const std::string TUTORIAL_FINISH;
extern const std::string TUTORIAL_START;
extern const std::string REVIEW;
extern const std::string GINGER;
extern const std::string ITEM_MAX;

// English set
extern const std::string EN_ITEM_MAX;
extern const std::string EN_HINT_MOVIE;
extern const std::string EN_NOT_HINT_MOVIE;
extern const std::string EN_NEW_GAME;
extern const std::string EN_SETUP_TWEET;
extern const std::string EN_HINT_MENU;
extern const std::string EN_TUTORIAL_FINISH;
extern const std::string EN_TUTORIAL_START;
extern const std::string EN_REVIEW;
extern const std::string EN_GINGER;
extern const std::string EN_DISC_INSERT;
extern const std::string EN_OYOGE_MAGURO_1;
extern const std::string EN_OYOGE_MAGURO_2;
extern const std::string EN_OYOGE_MAGURO_3;
extern const std::string EN_TATAKE_MAGURO_1;
extern const std::string EN_TATAKE_MAGURO_2;
extern const std::string EN_PLAY_MORE;
}  // namespace FrameLayer

namespace Common {
extern const std::string ERROR;
}  // namespace Common

namespace GameMachine {
extern const std::string INSERT_COIN;
extern const std::string POWER;

// English set
extern const std::string EN_INSERT_COIN;
extern const std::string EN_POWER;
}  // namespace GameMachine

}  // namespace MessageConstants
