/*
 * Turns the settled days of a run into one HTML string and can write that string to a file.
 * SimReportHtml is the hub: it calls Plot once for each charted figure, giving it a small function
 * that picks the figure out of a day, then adds Table, and WriteSimReport streams the result out.
 * Plot scales days and values to pixels through two AxisTicks ranges and builds its SVG from Line
 * and Text. The helpers share no state beyond the layout constants, so the order of appending is
 * the order on the page.
 */
#include "autoplay/SimReport.hpp"

#include "autoplay/AxisTicks.hpp"
#include "platform/Format.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>

namespace qm {

namespace {

// Sizes are in SVG pixels. The margin is taken off both sides, which leaves a plot area of 472 by
// 132 (560 - 88 and 220 - 88); tick labels and the word "day" have to fit inside the margin.
constexpr float kWidth = 560.0f;
constexpr float kHeight = 220.0f;
constexpr float kMargin = 44.0f;

std::string Num(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

constexpr int kMostValueTicks = 6;
constexpr int kMostDayTicks = 8;
constexpr float kTickLength = 4.0f;

std::string Line(float x1, float y1, float x2, float y2, const char* stroke) {
    return "<line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" + Num(y2) +
           "\" stroke=\"" + stroke + "\"/>\n";
}

// The text goes into the markup as it stands, so it must not hold characters such as < or &. The
// anchor says which part of the text sits at x: "end" for labels left of an axis, "middle" for
// those under a tick.
std::string Text(float x, float y, const char* anchor, const std::string& text) {
    return "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" font-size=\"11\" text-anchor=\"" + anchor +
           "\">" + text + "</text>\n";
}

// A line plot of one figure over the days. Both axes carry round ticks with faint grid lines, so
// a point can be read off between the ends.
std::string Plot(const char* title, const std::vector<AutoPlayer::DayFigures>& days,
                 const std::function<float(const AutoPlayer::DayFigures&)>& value, bool counted) {
    // The range starts at 0 to 1 and only widens, so zero is on every plot and a run of zeros or
    // no days still has a height. Balances of 500 to 900 give 0 to 900; a low of -50 moves the
    // bottom to -50.
    float lo = 0.0f;
    float hi = 1.0f;
    for (const auto& d : days) {
        lo = std::min(lo, value(d));
        hi = std::max(hi, value(d));
    }
    const AxisTicks valueTicks = AxisTicks::Cover(lo, hi, kMostValueTicks, counted);
    // The first and last entries set the day axis, so the days must come in ascending order.
    // front() and back() may not be called on an empty list, hence the zeros.
    const float firstDay = days.empty() ? 0.0f : static_cast<float>(days.front().day);
    const float lastDay = days.empty() ? 0.0f : static_cast<float>(days.back().day);
    const AxisTicks dayTicks = AxisTicks::Cover(firstDay, lastDay, kMostDayTicks, true);
    const float plotW = kWidth - 2.0f * kMargin;
    const float plotH = kHeight - 2.0f * kMargin;
    const float left = kMargin;
    const float bottom = kHeight - kMargin;
    // Both mappings divide by the span between the first and last tick, not by the raw figures, so
    // they rely on Cover returning two different ends, even for a single day.
    auto x = [&](float day) {
        return left + plotW * (day - dayTicks.First()) / (dayTicks.Last() - dayTicks.First());
    };
    // SVG's y grows downwards, so the value is taken off the bottom edge: the lowest tick lands at
    // 176 and the highest at 44.
    auto y = [&](float v) {
        return bottom - plotH * (v - valueTicks.First()) / (valueTicks.Last() - valueTicks.First());
    };
    std::string svg = "<h2>" + std::string(title) +
                      "</h2>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(kWidth) +
                      "\" height=\"" + Num(kHeight) + "\" viewBox=\"0 0 " + Num(kWidth) + " " + Num(kHeight) +
                      "\">\n";
    svg += "<rect x=\"0\" y=\"0\" width=\"" + Num(kWidth) + "\" height=\"" + Num(kHeight) +
           "\" fill=\"#fafafa\"/>\n";
    // SVG paints in document order. The faint grid lines go in first so that the axes, the curve
    // and the dots lie over them.
    for (const float v : valueTicks.values) {
        svg += Line(left, y(v), kWidth - kMargin, y(v), "#e4e4e4");
        svg += Line(left - kTickLength, y(v), left, y(v), "#888");
        svg += Text(left - kTickLength - 2.0f, y(v) + 4.0f, "end", valueTicks.Label(v));
    }
    for (const float day : dayTicks.values) {
        svg += Line(x(day), bottom, x(day), bottom + kTickLength, "#888");
        svg += Text(x(day), bottom + kTickLength + 12.0f, "middle", dayTicks.Label(day));
    }
    svg += Text(kWidth - kMargin, bottom + kTickLength + 26.0f, "end", "day");
    svg += Line(left, bottom, kWidth - kMargin, bottom, "#888");
    svg += Line(left, kMargin, left, bottom, "#888");
    std::string points;
    for (const auto& d : days) {
        points += Num(x(static_cast<float>(d.day))) + "," + Num(y(value(d))) + " ";
    }
    svg += "<polyline fill=\"none\" stroke=\"#2a6fdb\" stroke-width=\"2\" points=\"" + points + "\"/>\n";
    // The dots mark each day, and they are what shows a run of one day, since a polyline with a
    // single point draws no line.
    for (const auto& d : days) {
        svg += "<circle cx=\"" + Num(x(static_cast<float>(d.day))) + "\" cy=\"" + Num(y(value(d))) +
               "\" r=\"3\" fill=\"#2a6fdb\"/>\n";
    }
    return svg + "</svg>\n";
}

// Rows follow the order of the list; with no days only the header row is left.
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
    html += Plot(
        "Balance ($)", days, [](const auto& d) { return d.balance; }, false);
    html += Plot(
        "Revenue ($)", days, [](const auto& d) { return d.revenues; }, false);
    html += Plot(
        "Customers", days, [](const auto& d) { return static_cast<float>(d.customers); }, true);
    html += Plot(
        "Store level", days, [](const auto& d) { return static_cast<float>(d.level); }, true);
    html += Table(days);
    return html + "</body></html>\n";
}

// Binary mode keeps the line ends as they are on every platform, and an existing report is
// replaced. The stream is closed before its state is read, because buffered text may only reach
// the disk then; a failed open, write or close all end in false.
bool WriteSimReport(const std::string& path, const std::vector<AutoPlayer::DayFigures>& days) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << SimReportHtml(days);
    out.close();
    return static_cast<bool>(out);
}

} // namespace qm
