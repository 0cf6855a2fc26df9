#pragma once

#include "app/CasinoVendrelAndroid.h"
#include "platform/Camera.h"

namespace casino {

struct HarnessOptions {
  std::filesystem::path storage;
  platform::Size screen{1280, 720};
  std::uint64_t seed = 1;
  platform::UnixTime now = 1'767'571'200;  ///< A Monday, at midnight.
  std::optional<std::string> timeUrl = std::nullopt;
};

/// The whole application without a window, on a virtual clock. When a call returns, all that it
/// saved is on disk. The tests, the benchmarks and casino-drive all play through this.
class Harness {
public:
  /// Starts up as far as the game selector.
  explicit Harness(const HarnessOptions& options,
                   std::unique_ptr<platform::Speaker> speaker = nullptr);

  void press(platform::Point point);
  void move(platform::Point point);
  void release(platform::Point point);

  /// Touches the middle of the named child, and so hits whatever lies on top there.
  void hold(const std::string& name, Millis duration);
  void tap(const std::string& name) { hold(name, 0); }

  void wait(Millis duration);

  /// Runs a handler as a turn of the loop.
  void run(const Task& handler);

  /// Opens a game from the game selector.
  void open(int id);

  /// The first word of a dotted name is looked up breadth first from the root of the scene.
  platform::Node& node(const std::string& name) const { return device.stage.node(name); }
  platform::Rect boxOf(const std::string& name) const;

  GameClient& client() const { return *application.client(); }
  platform::Camera& camera();
  void finishSaving() { application.finishSaving(); }

  platform::Device device;

private:
  void settle();

  CasinoVendrelAndroid application;
  std::optional<platform::Camera> lazyCamera;
};

}  // namespace casino
