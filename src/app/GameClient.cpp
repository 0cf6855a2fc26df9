/*
 * Hosts one page at a time, with a button bar and a message box that outlast the pages. The init
 * methods share one path: set the bar, unload the old page, then build and place the next.
 * Unloading has to come before building, because it wipes the shared intervals, sounds and
 * callbacks that a new page may claim. The whole tree joins the stage in show().
 */
#include "app/GameClient.h"

#include "app/GamePages.h"
#include "lobby/CardsBonus.h"
#include "lobby/GambleBonus.h"
#include "lobby/GameSelectorMc.h"
#include "support/SoundManager.h"
#include "support/SyncTimer.h"

namespace casino {
namespace {

ScreenLayout::Ratios ratiosOf(platform::ClipLibrary& clips) {
  // These drawings are made just to be measured; the constructor makes the ones that are shown.
  const auto ratio = [&clips](const char* name) { return clips.make(name)->naturalSize().ratio(); };
  return {ratio("VerticalButtons"), ratio("HorizontalButtons"), ratio("MessageBox")};
}

InputInterface::Buttons buttonsOf(const Clip& bar) {
  // The entries go by position, so their order must follow the declaration of Buttons.
  return {&bar.clip("selectGameBtn"), nullptr,
          &bar.clip("infoBtn"),       &bar.clip("lineBtn"),
          &bar.clip("betBtn"),        &bar.clip("startBtn")};
}

}  // namespace

GameClient::GameClient(platform::Device& host, platform::Size screen,
                       const std::optional<std::string>& terminalData, Terminal::SaveData saveData,
                       Seconds bonusInterval)
    : device(host),
      display(screen),
      layout(screen, ratiosOf(device.clips)),
      pageLayer(root->addChild(std::make_shared<Clip>())),
      buttons(root->addChild(
          device.clips.make(layout.isBarVertical ? "VerticalButtons" : "HorizontalButtons"))),
      messageBox(root->addChild(device.clips.make("MessageBox"))),
      _intervalsHolder(device.loop),
      _inputInterface(device.loop, buttonsOf(buttons), stickTime),
      _terminal(terminalData, std::move(saveData)) {
  // This value is shared by the whole program, and is set before the first page is built below.
  Common::bonusInterval = bonusInterval;
  buttons.setBox(layout.bar);
  messageBox.setBox(layout.messageBox);
  messageBox.onClick([this] { showMessage(""); });
  showMessage("");
  initGameSelector();
}

GameClient::~GameClient() {
  // The root has no parent if show() was never called.
  if (root->parent()) root->parent()->removeChild(*root);
}

void GameClient::show() {
  device.stage.addChild(root);
  device.onActivate = [] { SyncTimer::sharedInstance().onActivate(); };
}

void GameClient::initGame(int id) {
  showBar(true);
  unloadPage();
  // The page is built as an argument, thus after the old one has been unloaded and before its own
  // drawing is placed.
  loadPage(makeGamePage(*this, id), layout.gamePage);
}

void GameClient::initGameSelector() {
  showBar(false);
  unloadPage();
  const auto selector = std::make_shared<GameSelectorMc>(*this);
  loadPage(selector, fullHeightBox(display, selector->drawing()->naturalSize().ratio()));
  // By now the selector is the current page and its drawing is in the page layer.
  selector->init();
}

void GameClient::initCardsBonus() {
  showBar(false);
  unloadPage();
  loadPage(std::make_shared<CardsBonus>(*this), layout.bonusPage);
}

void GameClient::initGambleBonus(Money win, FromPage fromPage, int fromGame) {
  showBar(false);
  unloadPage();
  loadPage(std::make_shared<GambleBonus>(*this, win, fromPage, fromGame), layout.bonusPage);
}

void GameClient::showMessage(const std::string& text) {
  // Otherwise the timer of an earlier text would hide this one too soon: with texts at 0 and 2000
  // ms, the second would vanish at 3000 instead of 5000.
  hideMessageTimeout.cancel();
  messageBox.setVisible(!text.empty());
  messageBox.text("message_txt").setText(text);
  if (text.empty()) return;
  hideMessageTimeout = device.loop.after(hideMessageTimeoutDelay, [this] { showMessage(""); });
}

void GameClient::showNotificationResult(Money chips) {
  // chipsOf gives 0 for a notification without chips, which ends here without a message.
  if (chips <= 0) return;
  _terminal.addGameCredits(chips);
  // The open page may have set this callback; without one it is doNothing.
  showCredits();
  showMessage(std::to_string(chips) + " BONUS CREDITS ADDED");
}

const Page& GameClient::page() const {
  // There is no page between unloadPage and loadPage, so a page constructor that throws leaves
  // this state behind.
  if (!currentPage) throw std::runtime_error("no page is open");
  return *currentPage;
}

void GameClient::showBar(bool shown) {
  if (shown) {
    _inputInterface.enableButtons();
  } else {
    _inputInterface.disableButtons();
  }
  buttons.setVisible(shown);
}

void GameClient::unloadPage() {
  if (!currentPage) return;
  pageLayer.removeChild(*currentPage->drawing());
  _intervalsHolder.clearAll();
  _inputInterface.disableCtrlBtns();
  _inputInterface.clearCtrlBlocking();
  SoundManager::removeAllSounds();
  // The callbacks may still point into the old page. An empty function in their place keeps them
  // callable at any time.
  showCredits = showCurrency = showDenomination = SyncTimer::sharedInstance().onTick = doNothing;
  // A page is usually left from inside its own handler, so it lives to the end of the turn.
  device.loop.defer([left = std::move(currentPage)] {});
}

void GameClient::loadPage(std::shared_ptr<Page> next, platform::Rect box) {
  currentPage = std::move(next);
  pageLayer.addChild(currentPage->drawing()).setBox(box);
  device.stage.changeCast();
}

}  // namespace casino
