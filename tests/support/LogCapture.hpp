/*
 * Installs a log sink that keeps lines of other levels than Info, and puts the displaced sink back
 * on destruction.
 */
#pragma once

#include "platform/Log.hpp"

#include <string>
#include <vector>

namespace qm::test {

// Warning and error lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        previous_ = SetLogSink([this](LogLevel level, const std::string& line) {
            if (level != LogLevel::Info) {
                lines.push_back(line);
            }
        });
    }
    ~LogCapture() { SetLogSink(std::move(previous_)); }
    // The installed sink captures this object's address, so it must stay in place.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

private:
    LogSink previous_;
};

} // namespace qm::test
