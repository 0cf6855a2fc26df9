#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>

#include "support/Basics.h"

namespace casino {

/// The control indices that a page accepts.
class EnableVector {
public:
  constexpr EnableVector() = default;
  constexpr EnableVector(std::initializer_list<int> enabledIndices) {
    for (const int index : enabledIndices) *this = with(index);
  }

  constexpr EnableVector with(int index, bool enabled = true) const {
    EnableVector result = *this;
    if (enabled) result.bits |= 1U << index;
    return result;
  }
  constexpr bool allows(int index) const { return index >= 0 && index < 32 && (bits >> index & 1); }

  /// The entries from index 0 on, as "1;0;1".
  std::string toString() const;

private:
  std::uint32_t bits = 0;
};

/// The one gate for all commands of the player. It drives the bar of control buttons, and passes a
/// control index on only if the page's enable vector allows it and no named block is in force.
class InputInterface {
public:
  static constexpr int barSize = 6;

  /// By control index; null where the bar has no button.
  using Buttons = std::array<Clip*, barSize>;

  /// A press longer than the stick time reports its index plus `barSize`.
  InputInterface(const platform::EventLoop& eventLoop, const Buttons& buttons, Millis stickTime);
  InputInterface(const InputInterface&) = delete;
  InputInterface& operator=(const InputInterface&) = delete;

  void ctrlInput(int index);

  void setCtrlBtnsEnabled(EnableVector keys);
  void disableCtrlBtns();

  void setCtrlBlocking(const std::string& name, bool block);
  void clearCtrlBlocking();
  bool isCtrlBlocked() const;

  /// The bar's master switch. It does not hold back a page's own controls.
  void enableButtons();
  void disableButtons();

  std::function<void(int index)> ctrlInputListener;

  /// While set, named blocks are ignored, so that autoplay can be stopped at any moment.
  bool stopCtrlBlocking = false;

private:
  void updateCtrlBtns();
  bool isActive(int index) const;
  void ctrlBtnOnPress(int index);
  void ctrlBtnOnRelease(int index);
  void ctrlBtnOnRollOut(int index);

  const platform::EventLoop& loop;
  Buttons ctrlBtns;
  Millis ctrlBtnStickTime;
  EnableVector ctrlBtnsEnabled;
  std::set<std::string> ctrlBlocking;
  bool buttonsEnabled = true;
  std::optional<int> ctrlBtnIndex;           ///< The tracked press.
  std::optional<Millis> ctrlBtnPressedTime;  ///< Also empty once that press is void.
};

}  // namespace casino
