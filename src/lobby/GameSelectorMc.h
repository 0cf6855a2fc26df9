#pragma once

#include "lobby/Carousel.h"
#include "page/Page.h"

namespace casino {

/// The entrance: the ten games, the balance, and the ways to the two bonus pages.
class GameSelectorMc final : public Page {
public:
  explicit GameSelectorMc(PageHost& host);

  /// Builds the carousel, once the page has been placed.
  void init() { carousel.emplace(holder, art); }

private:
  void onControl(int index) override;
  void correctElements();
  void showCredits();
  void onTick();

  std::optional<Carousel> carousel;
};

}  // namespace casino
