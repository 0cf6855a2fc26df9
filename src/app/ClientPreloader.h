#pragma once

#include "platform/Device.h"

namespace casino {

/// The start picture, on the stage for as long as this lives.
class ClientPreloader {
public:
  ClientPreloader(platform::Device& device, platform::Size screen)
      : picture(device.stage.addChild(device.clips.make("ClientPreloader"))) {
    const double width = std::floor(screen.height * picture.naturalSize().ratio());
    picture.setBox({-std::floor((width - screen.width) / 2 + 0.5), 0, width, screen.height});
  }
  ClientPreloader(const ClientPreloader&) = delete;
  ClientPreloader& operator=(const ClientPreloader&) = delete;
  ~ClientPreloader() { picture.parent()->removeChild(picture); }

private:
  platform::Clip& picture;
};

}  // namespace casino
