/*
 * Defines the dialog and game-machine texts in a default set and an English one. The default set
 * mixes Chinese and Japanese, so the EN_ prefix, not the script, tells the sets apart. The sets do
 * not pair up completely: the texts from EN_DISC_INSERT to EN_PLAY_MORE exist in English only.
 */
#include "Constants/MessageConstants.h"

namespace MessageConstants {

namespace FrameLayer {
const std::string HINT_MOVIE = "是否观看视频获取提示呢？";
// Says that no ad is available at present. Its four characters take 12 bytes in UTF-8, so size()
// does not give the number of characters.
const std::string NOT_HINT_MOVIE = "暂无广告";
// Only warns that earlier progress will be cleared; the clearing is left to the code that shows
// it. Each "\n\n" leaves one blank line.
const std::string NEW_GAME = "您将开始一局新的游戏，\n\n之前的游戏进度将清空。\n\n是否确定？";
const std::string SETUP_TWEET = "ツイート準備中・・・。";
// Sends the player to the MENU above, so moving that button means rewording this text and
// EN_HINT_MENU.
const std::string HINT_MENU = "脱出に行き詰まってしまった時は\n\n上のMENUからヒントを確認しよう！";
const std::string TUTORIAL_FINISH = "チュートリアル終了。\n\n君は脱出できるかな？";
const std::string TUTORIAL_START = "チュートリアルを開始します。";
const std::string REVIEW = "このゲームは楽しめましたか？\n\nぜひレビューにご協力ください。\n\n今後の開発にとても役立ちます。";
const std::string GINGER = "在房间中寻找藏起来的海鸥们。\n\n任何时候都可以进行游戏哦。";
const std::string ITEM_MAX = "アイテムがいっぱいです。";

// English set
const std::string EN_ITEM_MAX = "Item is full.";
const std::string EN_HINT_MOVIE = "Watch a movie and look at the hint?";
const std::string EN_NOT_HINT_MOVIE = "Failed to fetch video.";
const std::string EN_NEW_GAME = "Saved game data will be deleted.\n\nIs it ok?";
const std::string EN_SETUP_TWEET = "Preparing tweets";
const std::string EN_HINT_MENU = "Let's check the hint from the above MENU\n\nwhen it gets stuck in escape!";
const std::string EN_TUTORIAL_FINISH = "";
const std::string EN_TUTORIAL_START = "";
const std::string EN_REVIEW = "Did you enjoy the game?\n\nPlease write a review.\n\nWe will make good use of it for the next game.";
const std::string EN_GINGER = "Find the gull family hiding in the room.\n\nYou can play the game anytime from the title.";
const std::string EN_DISC_INSERT = "Set the disk inside the game machine.";
const std::string EN_OYOGE_MAGURO_1 = "If you tap the screen, the tuna goes up.";
const std::string EN_OYOGE_MAGURO_2 = "Head for the goal by avoiding other fish and coral.";
const std::string EN_OYOGE_MAGURO_3 = "Also avoid rocks at the bottom.";
const std::string EN_TATAKE_MAGURO_1 = "Many types of fish will show up.";
const std::string EN_TATAKE_MAGURO_2 = "Tap only the TUNA.";
const std::string EN_PLAY_MORE = "Do you want to play other games?";
}  // namespace FrameLayer

namespace Common {
const std::string ERROR = "ERROR";
}  // namespace Common

namespace GameMachine {
const std::string INSERT_COIN = "コインを入れてください";
const std::string POWER = "電源を入れてください";

// English set
const std::string EN_INSERT_COIN = "Please insert coins";
const std::string EN_POWER = "Please turn on the power";
}  // namespace GameMachine

}  // namespace MessageConstants
