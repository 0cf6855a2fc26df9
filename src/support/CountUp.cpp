/*
 * Runs a counter on a named interval and changes the sound once nine tenths are reached.
 */
#include "support/CountUp.h"

#include "support/SoundManager.h"

namespace casino {
namespace {

constexpr Millis stepTime = 40;
constexpr Money takeVolume = 9;

bool isNearlyDone(Money counted, Money total) {
  return 10 * counted >= 9 * total;
}

}  // namespace

void countUp(IntervalsHolder& timers, const std::string& name, Money total,
             std::function<void(Money counted)> show, Task done) {
  SoundManager::loopAlone("SoundTakeSlow");
  timers.addInterval(name, stepTime, [=, &timers, counted = Money{0}]() mutable {
    if (counted == total) {
      timers.removeInterval(name);
      SoundManager::removeAllSounds();
      done();
      return;
    }
    show(counted);
    const bool wasSlow = !isNearlyDone(counted, total);
    // Rounding up makes each step at least 1 and never too far, so the total is met exactly: of
    // 100, first 12, then 10 of the remaining 88.
    counted += (total - counted + takeVolume - 1) / takeVolume;
    if (wasSlow && isNearlyDone(counted, total)) SoundManager::loopAlone("SoundTakeFast");
  });
}

}  // namespace casino
