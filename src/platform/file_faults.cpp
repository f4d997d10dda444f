#include "platform/file_faults.h"

#include <array>

namespace platform {

namespace {

struct Armed {
    int pass = 0;  // steps still to go through before the failures
    int fail = 0;  // failures still to give
};

std::array<Armed, FileFaults::StepCount>& armed()
{
    static std::array<Armed, FileFaults::StepCount> steps;
    return steps;
}

}  // namespace

void FileFaults::failNext(Step step, int count, int after)
{
    armed()[step] = {after > 0 ? after : 0, count > 0 ? count : 0};
}

void FileFaults::disarm() { armed() = {}; }

bool FileFaults::strike(Step step)
{
    Armed& a = armed()[step];
    if (a.fail == 0) return false;
    if (a.pass > 0) {
        --a.pass;
        return false;
    }
    --a.fail;
    return true;
}

}  // namespace platform
