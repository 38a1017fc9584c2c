/*
 * Converts between seconds since 1970 and text in the local time zone. Both toString and
 * getCurrentTime write into the singleton's one buffer and return a copy of it, so calls must not
 * overlap on different threads.
 */
#include "Manager/TimeManager.h"

#include <cstdio>
#include <ctime>

const std::string TimeManager::formatList::DEFALUT = "%Y/%m/%d %H:%M:%S";
const std::string TimeManager::formatList::DATETIME = "%H:%M";
// %w prints the weekday as a digit, 0 for Sunday to 6 for Saturday.
const std::string TimeManager::formatList::DATETIMECELL = "%m/%d(%w)";
const std::string TimeManager::formatList::TALKLISTCELL = "%m月%d日 %H:%M:%S";

TimeManager* TimeManager::timeManager = nullptr;

namespace {
long now() { return static_cast<long>(engine::Clock::current().unixSeconds()); }
}  // namespace

TimeManager* TimeManager::getInstance() {
    if (!timeManager) {
        auto* manager = new TimeManager();
        if (manager->init()) {
            timeManager = manager;
        } else {
            delete manager;
        }
    }
    return timeManager;
}

std::string TimeManager::getCurrentTime(const std::string& format) { return toString(now(), format); }

std::string TimeManager::toString(long time, const std::string& format) {
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm local{};
    buffer_[0] = '\0';
    if (!localtime_r(&t, &local)) return {};
    // strftime returns 0 when the text and its null do not fit into these 254 bytes; the next line
    // then makes the result empty.
    const std::size_t length = std::strftime(buffer_, sizeof(buffer_) - 1, format.c_str(), &local);
    buffer_[length] = '\0';
    return buffer_;
}

long TimeManager::toUnixTime(const char* text, const std::string& format) {
    // Fields the format does not name stay zero, so a format without a year does not mean the
    // current one.
    std::tm local{};
    if (!text || !strptime(text, format.c_str(), &local)) {
        std::printf("文字列からUnixTimeへの変換に失敗しました\n");
        std::fflush(stdout);
        return 0;
    }
    // Let the C library decide whether summer time applies to that date.
    local.tm_isdst = -1;
    return static_cast<long>(std::mktime(&local));
}

int TimeManager::diffCurrentTime(long start) { return static_cast<int>(now() - start); }

int TimeManager::getCurrentTimeForInteger() { return static_cast<int>(now()); }
