#pragma once
// The machine line of a benchmark measured against a baseline, for scripts/bench:
//
//   GOAL  name  project median  baseline median  unit  ratio  ratio <= N  met|missed
//
// tab-separated, numbers in plain C-locale decimals. The runs of the two sides alternate, so a
// machine that grows busy part-way slows both alike.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>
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

// `rounds` runs of each side, project first in every round; each run returns its time.
inline Medians alternate(int rounds, const std::function<double()>& project, const std::function<double()>& baseline)
{
    std::vector<double> p, b;
    for (int i = 0; i < rounds; ++i) {
        p.push_back(project());
        b.push_back(baseline());
    }
    return {median(p), median(b)};
}

// A number as "12.345": to_chars knows no locale, and QApplication sets the user's for printf.
inline std::string decimal(double value, int digits)
{
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, digits).ptr;
    return std::string(text, end);
}

inline void goalLine(const std::string& name, const Medians& m, const std::string& unit, double maxRatio)
{
    const double ratio = m.baseline > 0 ? m.project / m.baseline : 0;
    const bool met = m.baseline > 0 && ratio <= maxRatio;
    std::printf("GOAL\t%s\t%s\t%s\t%s\t%s\tratio <= %s\t%s\n", name.c_str(), decimal(m.project, 3).c_str(),
                decimal(m.baseline, 3).c_str(), unit.c_str(), decimal(ratio, 2).c_str(),
                decimal(maxRatio, maxRatio == double(int(maxRatio)) ? 0 : 1).c_str(), met ? "met" : "missed");
    std::fflush(stdout);
}

}  // namespace bench
