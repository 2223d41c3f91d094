#pragma once

#include <functional>
#include <string>

namespace qm {

// One-line diagnostics (repairs of loaded data, recoveries). Goes to stderr unless a sink is set.
enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, const std::string& line);
inline void LogInfo(const std::string& line) {
    Log(LogLevel::Info, line);
}
inline void LogWarning(const std::string& line) {
    Log(LogLevel::Warning, line);
}
inline void LogError(const std::string& line) {
    Log(LogLevel::Error, line);
}

// Replaces the sink (tests capture lines); an empty function restores stderr. Returns the old one.
using LogSink = std::function<void(LogLevel, const std::string&)>;
LogSink SetLogSink(LogSink sink);
// Lines below this level are dropped (default Warning, so a headless run stays quiet).
void SetLogLevel(LogLevel minimum);

} // namespace qm
