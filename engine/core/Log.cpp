/*
 * Formats log text and passes each finished line to the installed sink, or to stderr when there is
 * none. All the logging functions end in emit, and an assertion is logged before its hook is
 * called.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}
LogSink& sink() {
    static LogSink s;
    return s;
}
AssertionHook& assertionHook() {
    static AssertionHook h;
    return h;
}

std::string vformat(const char* format, va_list args) {
    va_list copy;
    // vsnprintf uses up its argument list, so the measuring pass works on a copy and the writing
    // pass on the original.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) return {};
    // One extra byte for the terminator: "abc" gives n = 3, a buffer of 4 and a string of 3.
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), format, args);
    return std::string(buf.data(), static_cast<size_t>(n));
}

void emit(std::string_view line) {
    LogSink current;
    {
        std::lock_guard<std::mutex> lock(sinkMutex());
        // Copied under the lock and called after it is freed, so a sink may itself log or change
        // the sink without deadlock.
        current = sink();
    }
    if (current) {
        current(line);
    } else {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = vformat(format, args);
    va_end(args);
    emit(text);
}

void logText(std::string_view text) { emit(text); }

void platformLog(LogPriority priority, const char* tag, const char* format, ...) {
    // Indexed by the enum's value, so the order must match LogPriority: Warn is 3 and gives 'W'.
    static const char letters[] = {'V', 'D', 'I', 'W', 'E'};
    va_list args;
    va_start(args, format);
    const std::string text = vformat(format, args);
    va_end(args);
    std::string line;
    line += letters[static_cast<int>(priority)];
    line += '/';
    line += tag ? tag : "";
    line += ": ";
    line += text;
    emit(line);
}

void setLogSink(LogSink s) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    sink() = std::move(s);
}

void reportAssertion(const AssertionReport& report) {
    log("Assert failed: %s (%s) at %s:%d in %s", report.message.c_str(), report.condition.c_str(),
        report.file.c_str(), report.line, report.function.c_str());
    if (assertionHook()) assertionHook()(report);
}

void setAssertionHook(AssertionHook hook) { assertionHook() = std::move(hook); }

}  // namespace engine
