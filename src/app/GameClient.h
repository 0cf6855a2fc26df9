#pragma once

#include "app/ScreenLayout.h"
#include "page/Page.h"
#include "platform/Device.h"

namespace casino {

/// The page host: it fits the casino to the screen and shows one page at a time.
class GameClient final : public PageHost {
public:
  /// Builds the account from its record and opens the game selector.
  GameClient(platform::Device& host, platform::Size screen,
             const std::optional<std::string>& terminalData, Terminal::SaveData saveData,
             Seconds bonusInterval);
  ~GameClient() override;

  /// Puts the host on the stage. From then on every activation restarts the network clock.
  void show();

  void initGame(int id) override;
  void initGameSelector() override;
  void initCardsBonus() override;
  void initGambleBonus(Money win, FromPage fromPage, int fromGame = 0) override;

  /// Shows the text over any page for a while. An empty text hides the box.
  void showMessage(const std::string& text);

  /// Credits a bonus of so many game credits.
  void showNotificationResult(Money chips);

  Terminal& terminal() override { return _terminal; }
  InputInterface& inputInterface() override { return _inputInterface; }
  IntervalsHolder& intervalsHolder() override { return _intervalsHolder; }
  platform::ClipLibrary& clips() override { return device.clips; }
  platform::Size displaySize() const override { return display; }

  /// Throws if the last page could not be built.
  const Page& page() const;

private:
  static constexpr Millis hideMessageTimeoutDelay = 3000;
  static constexpr Millis stickTime = 2000;

  void showBar(bool shown);
  void unloadPage();
  void loadPage(std::shared_ptr<Page> next, platform::Rect box);

  platform::Device& device;
  const platform::Size display;
  const ScreenLayout layout;

  const std::shared_ptr<Clip> root = std::make_shared<Clip>();
  Clip& pageLayer;
  Clip& buttons;
  Clip& messageBox;
  platform::Timer hideMessageTimeout;

  IntervalsHolder _intervalsHolder;
  InputInterface _inputInterface;
  Terminal _terminal;
  std::shared_ptr<Page> currentPage;
};

}  // namespace casino
