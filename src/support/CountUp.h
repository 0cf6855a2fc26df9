#pragma once

#include "support/IntervalsHolder.h"

namespace casino {

/// Counts from 0 to the total on a named interval, a ninth of the rest at a time, to the sound of
/// coins. `show` is given what has been counted before each step; `done` follows the last step.
void countUp(IntervalsHolder& timers, const std::string& name, Money total,
             std::function<void(Money counted)> show, Task done);

}  // namespace casino
