#pragma once
// The machine line every benchmark prints for scripts/bench, one per measurement, tab-separated:
//
//   GOAL|INFO  name  project median  baseline median|-  unit  ratio|-  goal text|-  met|missed|-
//
// Numbers are plain C-locale decimals; an INFO line carries no goal. Anything else a benchmark
// prints is for people and is ignored by scripts/bench.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bench {

inline double median(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Medians {
    double project = 0;
    double baseline = 0;
};

// `rounds` runs of each side, project first in every round; each run returns its time. The sides
// alternate, so a machine that grows busy part-way slows both alike.
inline Medians alternate(int rounds, const std::function<double()>& project, const std::function<double()>& baseline)
{
    std::vector<double> p, b;
    for (int i = 0; i < rounds; ++i) {
        p.push_back(project());
        b.push_back(baseline());
    }
    return {median(p), median(b)};
}

// A number as "12.34": to_chars knows no locale, while printf's decimal point follows the one
// QApplication sets from the environment (a comma under de_DE).
inline std::string number(double value)
{
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr;
    return std::string(text, end);
}

// A measurement against a baseline: the ratio is project / baseline.
inline void goalLine(const std::string& name, double project, double baseline, const std::string& unit, double maxRatio)
{
    const double ratio = baseline > 0 ? project / baseline : 0;
    const bool met = baseline > 0 && ratio <= maxRatio;
    std::printf("GOAL\t%s\t%s\t%s\t%s\t%s\tratio <= %s\t%s\n", name.c_str(), number(project).c_str(),
                number(baseline).c_str(), unit.c_str(), number(ratio).c_str(), number(maxRatio).c_str(),
                met ? "met" : "missed");
    std::fflush(stdout);
}

inline void goalLine(const std::string& name, const Medians& m, const std::string& unit, double maxRatio)
{
    goalLine(name, m.project, m.baseline, unit, maxRatio);
}

// A measurement whose goal is a bound of its own (no baseline).
inline void boundLine(const std::string& name, double project, const std::string& unit, const std::string& goalText,
                      bool met)
{
    std::printf("GOAL\t%s\t%s\t-\t%s\t-\t%s\t%s\n", name.c_str(), number(project).c_str(), unit.c_str(),
                goalText.c_str(), met ? "met" : "missed");
    std::fflush(stdout);
}

// A measurement without a goal, with its baseline when it has one.
inline void infoLine(const std::string& name, double project, std::optional<double> baseline, const std::string& unit)
{
    const std::string base = baseline ? number(*baseline) : "-";
    const std::string ratio = baseline && *baseline > 0 ? number(project / *baseline) : "-";
    std::printf("INFO\t%s\t%s\t%s\t%s\t%s\t-\t-\n", name.c_str(), number(project).c_str(), base.c_str(), unit.c_str(),
                ratio.c_str());
    std::fflush(stdout);
}

}  // namespace bench
