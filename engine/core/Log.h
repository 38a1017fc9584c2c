#pragma once
// Engine log (printf-style, one line per call, to stderr unless captured),
// the platform log with a priority and a tag, and assertion reports that log
// and return: an assertion never aborts the game.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

#if defined(__GNUC__)
#define ENGINE_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define ENGINE_PRINTF(fmt, args)
#endif

// Writes one line to the engine log.
void log(const char* format, ...) ENGINE_PRINTF(1, 2);
// Writes a plain text as one line (no formatting).
void logText(std::string_view text);

enum class LogPriority { Verbose, Debug, Info, Warn, Error };
// The phone's platform log: "<P>/<tag>: text".
void platformLog(LogPriority priority, const char* tag, const char* format, ...) ENGINE_PRINTF(3, 4);

// Where log lines go. The default sink writes to stderr. A sink receives every
// engine log line and every platform log line (the latter already prefixed).
using LogSink = std::function<void(std::string_view line)>;
void setLogSink(LogSink sink);  // empty sink restores stderr

struct AssertionReport {
    std::string condition;
    std::string message;
    std::string file;
    std::string function;
    int line = 0;
};
using AssertionHook = std::function<void(const AssertionReport&)>;
// Logs "Assert failed: <message>" with the source location and calls the hook.
void reportAssertion(const AssertionReport& report);
void setAssertionHook(AssertionHook hook);

}  // namespace engine

// Reports (never aborts) when `cond` is false; evaluates to `cond`.
#define ENGINE_ASSERT(cond, msg)                                                              \
    ((cond) ? true                                                                            \
            : (::engine::reportAssertion({#cond, std::string(msg), __FILE__, __func__, __LINE__}), \
               false))
