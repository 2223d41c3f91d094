/*
 * Hands each line to the installed sink, or prints it to stderr with a level prefix when there is
 * none. The minimum level applies to stderr alone, so a sink also receives Info lines under the
 * default Warning.
 */
#include "platform/Log.hpp"

#include <cstdio>

namespace qm {

namespace {
LogSink& Sink() {
    static LogSink sink;
    return sink;
}
LogLevel& Minimum() {
    static LogLevel level = LogLevel::Warning;
    return level;
}
} // namespace

void Log(LogLevel level, const std::string& line) {
    if (Sink()) {
        Sink()(level, line);
        return;
    }
    if (level < Minimum()) {
        return;
    }
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
}

LogSink SetLogSink(LogSink sink) {
    LogSink old = std::move(Sink());
    Sink() = std::move(sink);
    return old;
}

void SetLogLevel(LogLevel minimum) {
    Minimum() = minimum;
}

} // namespace qm
