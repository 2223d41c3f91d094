/*
 * Turns a run of day figures into one self-contained HTML page, with inline SVG plots followed by
 * a table, and writes that page to disk. WriteSimReport asks SimReportHtml for the whole text
 * first. That function calls Plot once per charted figure and Table once, all over the same vector
 * in the order given. The helpers only build and return strings, so they share no state beyond the
 * layout constants, and an empty run still yields a complete page.
 */
#include "game/sim/SimReport.hpp"

#include "platform/Format.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>

namespace qm {

namespace {

// Canvas size and margin in SVG units. The margin is taken off both sides, so the drawing area is
// 560 - 88 = 472 wide and 220 - 88 = 132 high; the axis labels sit inside the margin.
constexpr float kWidth = 560.0f;
constexpr float kHeight = 220.0f;
constexpr float kMargin = 44.0f;

std::string Num(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

// A line plot of one figure over the days, with its range written on the axis.
std::string Plot(const char* title, const std::vector<AutoPlayer::DayFigures>& days,
                 const std::function<float(const AutoPlayer::DayFigures&)>& value) {
    // The range starts as 0 to 1 and only widens, so zero is inside every plot and a flat run of
    // zeros still has a height to divide by. Balances of 100 and 300 give 0 to 300; -50 and 20
    // give -50 to 20.
    float lo = 0.0f;
    float hi = 1.0f;
    for (const auto& d : days) {
        lo = std::min(lo, value(d));
        hi = std::max(hi, value(d));
    }
    const float span = hi - lo > 1e-6f ? hi - lo : 1.0f;
    const float plotW = kWidth - 2.0f * kMargin;
    const float plotH = kHeight - 2.0f * kMargin;
    // Spreads the days evenly by index, not by day number: three days land at 44, 280 and 516. A
    // single day would divide by zero, so it goes in the middle, at 280.
    auto x = [&](std::size_t i) {
        return kMargin + (days.size() > 1
                              ? plotW * static_cast<float>(i) / static_cast<float>(days.size() - 1)
                              : plotW * 0.5f);
    };
    // SVG y grows downwards, hence the 1 - ... flip: hi maps to 44 and lo to 176. With a range of
    // 0 to 300, a value of 100 lands at 44 + 132 * (2/3) = 132.
    auto y = [&](float v) { return kMargin + plotH * (1.0f - (v - lo) / span); };
    std::string points;
    for (std::size_t i = 0; i < days.size(); ++i) {
        points += Num(x(i)) + "," + Num(y(value(days[i]))) + " ";
    }
    std::string svg = "<h2>" + std::string(title) +
                      "</h2>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(kWidth) +
                      "\" height=\"" + Num(kHeight) + "\" viewBox=\"0 0 " + Num(kWidth) + " " + Num(kHeight) +
                      "\">\n";
    svg += "<rect x=\"0\" y=\"0\" width=\"" + Num(kWidth) + "\" height=\"" + Num(kHeight) +
           "\" fill=\"#fafafa\"/>\n";
    // The horizontal axis lies at the level of lo, which is below zero once a value is negative.
    svg += "<line x1=\"" + Num(kMargin) + "\" y1=\"" + Num(kHeight - kMargin) + "\" x2=\"" +
           Num(kWidth - kMargin) + "\" y2=\"" + Num(kHeight - kMargin) + "\" stroke=\"#888\"/>\n";
    svg += "<line x1=\"" + Num(kMargin) + "\" y1=\"" + Num(kMargin) + "\" x2=\"" + Num(kMargin) + "\" y2=\"" +
           Num(kHeight - kMargin) + "\" stroke=\"#888\"/>\n";
    // An SVG text's y is its baseline, so the extra 4 units bring the middle of the digits level
    // with the end of the axis.
    svg += "<text x=\"4\" y=\"" + Num(kMargin + 4.0f) + "\" font-size=\"11\">" + Num(hi) + "</text>\n";
    svg +=
        "<text x=\"4\" y=\"" + Num(kHeight - kMargin + 4.0f) + "\" font-size=\"11\">" + Num(lo) + "</text>\n";
    // front() and back() need at least one day; an empty run leaves out the day labels and gives a
    // polyline without points.
    if (!days.empty()) {
        svg += "<text x=\"" + Num(kMargin) + "\" y=\"" + Num(kHeight - kMargin + 16.0f) +
               "\" font-size=\"11\">day " + std::to_string(days.front().day) + "</text>\n";
        svg += "<text x=\"" + Num(kWidth - kMargin - 30.0f) + "\" y=\"" + Num(kHeight - kMargin + 16.0f) +
               "\" font-size=\"11\">day " + std::to_string(days.back().day) + "</text>\n";
    }
    svg += "<polyline fill=\"none\" stroke=\"#2a6fdb\" stroke-width=\"2\" points=\"" + points + "\"/>\n";
    // Dots mark the individual days, and they keep a single-day run visible, since a polyline of
    // one point draws no line.
    for (std::size_t i = 0; i < days.size(); ++i) {
        svg += "<circle cx=\"" + Num(x(i)) + "\" cy=\"" + Num(y(value(days[i]))) +
               "\" r=\"3\" fill=\"#2a6fdb\"/>\n";
    }
    return svg + "</svg>\n";
}

// The cells must follow the order of the header row above them, so a new column needs a change in
// both places.
std::string Table(const std::vector<AutoPlayer::DayFigures>& days) {
    std::string html =
        "<h2>Days</h2>\n<table>\n<tr><th>Day</th><th>Customers</th><th>Revenues</th><th>Spending</th>"
        "<th>Rent</th><th>Tax</th><th>Balance</th><th>Level</th></tr>\n";
    for (const auto& d : days) {
        html += "<tr><td>" + std::to_string(d.day) + "</td><td>" + std::to_string(d.customers) +
                "</td><td>$" + FormatFixed2(d.revenues) + "</td><td>$" + FormatFixed2(d.spending) +
                "</td><td>$" + FormatFixed2(d.rent) + "</td><td>$" + FormatFixed2(d.tax) + "</td><td>$" +
                FormatFixed2(d.balance) + "</td><td>" + std::to_string(d.level) + "</td></tr>\n";
    }
    return html + "</table>\n";
}

} // namespace

std::string SimReportHtml(const std::vector<AutoPlayer::DayFigures>& days) {
    std::string html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Quillmere sim</title>\n"
                       "<style>body{font-family:sans-serif;margin:2em}table{border-collapse:collapse}"
                       "td,th{border:1px solid #ccc;padding:2px 8px;text-align:right}</style></head><body>\n"
                       "<h1>Quillmere sim: " +
                       std::to_string(days.size()) + " days</h1>\n";
    html += Plot("Balance ($)", days, [](const auto& d) { return d.balance; });
    html += Plot("Revenue ($)", days, [](const auto& d) { return d.revenues; });
    html += Plot("Customers", days, [](const auto& d) { return static_cast<float>(d.customers); });
    html += Plot("Store level", days, [](const auto& d) { return static_cast<float>(d.level); });
    html += Table(days);
    return html + "</body></html>\n";
}

// Replaces a file already at that path. Closing before the test flushes the buffered text, so a
// failed open, write or flush all end in false.
bool WriteSimReport(const std::string& path, const std::vector<AutoPlayer::DayFigures>& days) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << SimReportHtml(days);
    out.close();
    return static_cast<bool>(out);
}

} // namespace qm
