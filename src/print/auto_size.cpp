/*
 * Fits the writer's font size to a run of "n" letters, one point per step, within 1 to 500 points,
 * with all margins zeroed first. Growing stops once the run is as wide as the page or wider, so a
 * second pass shrinks the size back until the run fits.
 */
#include "print/auto_size.h"

#include <cmath>

namespace print {

float autoSizeFont(PageWriter& w, int runLength, const std::function<void()>& yield,
                   const std::function<double(const PageWriter&, const QString&)>& measure)
{
    const QString run(runLength, 'n');
    auto width = [&] { return measure ? measure(w, run) : w.textWidth(run); };
    auto step = [&](double delta) {
        w.font.size = qBound(AutoSizeMinPoints, w.font.size + delta, AutoSizeMaxPoints);
        if (yield) yield();
    };
    bool firstPass = true;
    for (;;) {
        w.marginBottom = 0;
        w.marginTop = 0;
        w.marginLeft = 0;
        w.marginRight = 0;
        const float page = float(w.pageWidth());
        double measured = width();
        if (page <= measured) {
            while (page < measured && w.font.size > AutoSizeMinPoints) {
                step(-1);
                const double next = width();
                if (next == measured) break;
                measured = next;
            }
            break;
        }
        while (page > measured && w.font.size < AutoSizeMaxPoints) {
            step(+1);
            const double next = width();
            if (next == measured) break;
            measured = next;
        }
        // The second pass only undoes the growing loop's overshoot. Example: with a page of 11000,
        // a width of 10800 at 12 points and 11300 at 13 points, growing reaches 13 and the second
        // pass steps back to 12.
        if (!firstPass) break;
        firstPass = false;
    }
    return float(std::floor(w.font.size));
}

}  // namespace print
