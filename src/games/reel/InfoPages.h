#pragma once

#include <vector>

#include "games/reel/Cabinet.h"

namespace casino {

/// The pay table and the page of rules, each sliding down over what was there.
class InfoPages {
public:
  explicit InfoPages(Cabinet& owner) : cabinet(owner) {}

  /// Shows the next page, or closes them all after the last.
  void initNextInfoPage();

private:
  static constexpr std::array infoPagesClass{"PayTable", "Info"};

  void initInfoPage();
  void initPayTable(const Clip& page) const;

  Cabinet& cabinet;
  std::vector<Clip*> openPages;
};

}  // namespace casino
