/*
 * Reads the options, opens the window and the device, runs the application until the window's loop
 * returns, and then finishes saving the account.
 */
#include "app/CasinoVendrelAndroid.h"
#include "platform/Window.h"
#include "support/CommandLine.h"

namespace {

using casino::CommandLine;

constexpr const char* title = "Casino Vendrel";

constexpr const char* help = R"(usage: casino-vendrel [--size WxH | --fullscreen]

A slot casino for play credits. The mouse stands in for a finger.

  --size WxH     the size of the window (1280x720)
  --fullscreen   fill the screen

The account is kept in $XDG_DATA_HOME/casino-vendrel (~/.local/share/casino-vendrel).
CASINO_TIME_URL is the address of a time endpoint; without it the device's clock is used.
)";

void play(const CommandLine& options) {
  const bool fullScreen = options.has("--fullscreen");
  if (fullScreen && options.has("--size")) {
    throw casino::UsageError("--size and --fullscreen exclude each other");
  }
  // An empty size stands for full screen.
  const auto size = fullScreen ? std::nullopt : std::optional(options.screenSize());

  // The window comes first because the device needs its screen size. The application refers to the
  // device, so it is declared last and destroyed first.
  platform::Window window(title, size);
  platform::Device device({.storage = platform::userDataFolder("casino-vendrel"),
                           .screen = window.screenSize(),
                           .timeUrl = casino::timeUrlSetting(),
                           .virtualClockStart = std::nullopt},
                          platform::openSystemSpeaker());
  casino::CasinoVendrelAndroid application(device, platform::Random::seedFromEntropy());
  window.setIcon("lobby/icon");
  window.run(device);
  // This has to follow the loop while the application still exists. A failed save leaves play as
  // an exception.
  application.finishSaving();
}

}  // namespace

int main(int argc, char** argv) {
  return CommandLine::run(
      {"casino-vendrel", help, {"--size"}, {"--fullscreen"}}, argc, argv, play,
      [](const std::string& error) { platform::Window::showError(title, error); });
}
