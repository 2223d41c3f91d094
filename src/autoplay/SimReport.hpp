#pragma once

#include "autoplay/AutoPlayer.hpp"

#include <string>
#include <vector>

namespace qm {

// One self-contained HTML page of a sim run: the balance, revenue, customers and level over
// the days as inline SVG line plots, and the figures as a table. No scripts, nothing fetched.
std::string SimReportHtml(const std::vector<AutoPlayer::DayFigures>& days);
// Writes the page; false when the file could not be written.
bool WriteSimReport(const std::string& path, const std::vector<AutoPlayer::DayFigures>& days);

} // namespace qm
