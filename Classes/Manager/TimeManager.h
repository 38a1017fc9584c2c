#pragma once
// Formats and parses local times with C-library format strings. The time now
// comes from the engine clock.
#include <string>

#include "engine/Engine.h"

class TimeManager : public engine::Node {
public:
    struct formatList {
        static const std::string DEFALUT;
        static const std::string DATETIME;
        static const std::string DATETIMECELL;
        static const std::string TALKLISTCELL;
    };

    static TimeManager* getInstance();

    // The local time now, formatted (at most 254 characters).
    std::string getCurrentTime(const std::string& format);
    // The local time of `time` (seconds since 1970), formatted.
    std::string toString(long time, const std::string& format);
    // Parses `text` as a local time in `format`; 0 (and a line on standard
    // output) when the text does not match.
    long toUnixTime(const char* text, const std::string& format);
    // Whole seconds from `start` to now.
    int diffCurrentTime(long start);
    // Seconds since 1970 now.
    int getCurrentTimeForInteger();

    static TimeManager* timeManager;

protected:
    TimeManager() = default;

private:
    char buffer_[255] = {};
};
