#include "harness/Harness.h"

#include "lobby/GameSelectorMc.h"

namespace casino {

Harness::Harness(const HarnessOptions& options, std::unique_ptr<platform::Speaker> speaker)
    : device({options.storage, options.screen, options.timeUrl, options.now}, std::move(speaker)),
      application(device, options.seed) {
  settle();
  if (!application.client()) {
    finishSaving();  // Only a write that fails can hold the start-up back; this names it.
  }
}

void Harness::press(platform::Point point) {
  run([&] { device.stage.finger().press(point); });
}

void Harness::move(platform::Point point) {
  run([&] { device.stage.finger().move(point); });
}

void Harness::release(platform::Point point) {
  run([&] { device.stage.finger().release(point); });
}

void Harness::hold(const std::string& name, Millis duration) {
  const platform::Point middle = boxOf(name).centre();
  press(middle);
  wait(duration);
  release(middle);
}

void Harness::wait(Millis duration) {
  // Timer by timer, so that disk and network answer in no time at all.
  const Millis end = device.loop.now() + duration;
  do {
    device.loop.advanceTo(std::min(device.loop.nextDue().value_or(end), end));
    settle();
  } while (device.loop.now() < end);
}

void Harness::run(const Task& handler) {
  device.loop.runTurn(handler);
  settle();
}

void Harness::open(int id) {
  if (!dynamic_cast<const GameSelectorMc*>(&client().page())) {
    throw std::runtime_error("a game can be opened only from the game selector");
  }
  run([&] { client().initGame(id); });
}

platform::Rect Harness::boxOf(const std::string& name) const {
  const platform::Node& found = node(name);
  return found.toStage().apply(found.naturalSize());
}

platform::Camera& Harness::camera() {
  if (!lazyCamera) lazyCamera.emplace(client().displaySize(), device.assets);
  return *lazyCamera;
}

void Harness::settle() {
  // Results can bring more work, and timers that are due at once.
  do {
    device.loop.advanceTo(device.loop.now());
    device.http.waitUntilIdle();
    device.disk.waitUntilIdle();
  } while (device.loop.runPosted());
}

}  // namespace casino
