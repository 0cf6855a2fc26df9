#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Device.h"

namespace platform {

/// Stands in for the device's screen: it shows the stage, makes a finger of the mouse, and drives
/// the loop by the steady clock.
class Window {
public:
  /// Without a size it fills the screen.
  Window(const std::string& title, std::optional<Size> size);
  ~Window();

  /// The size that the scene is laid out for. A resized window shows that layout scaled.
  Size screenSize() const;
  void setIcon(const std::string& picture);

  /// Runs until the window is closed or the process is asked to end.
  void run(Device& device);

  /// Draws the stage now, changed or not.
  void present(Stage& stage);

  /// Tells the user of a fatal error, if there is a display to do it on.
  static void showError(const std::string& title, const std::string& message);

private:
  class Backend;
  std::unique_ptr<Backend> backend;
};

}  // namespace platform
