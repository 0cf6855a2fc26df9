/*
 * Turns touches on a bar of buttons into numbered commands for one listener. Each button has two
 * commands: its index for a short press and index + barSize for a long one. A press records the
 * button and the time, and the release measures the time and passes the command to ctrlInput.
 * Enabled keys, named blocks and the general switch decide together which buttons are active, and
 * a change to one of them redraws the bar through updateCtrlBtns.
 */
#include "support/InputInterface.h"

#include <bit>

#include "platform/scene/Clip.h"
#include "support/Log.h"

namespace casino {
namespace {

enum ButtonFrame { OffFrame = 1, ActiveFrame, PressedFrame };

void trace(const std::string& call, const std::string& arguments = "") {
  Log::write("InputInterface->" + call + "(" + arguments + ")");
}

void traceIndex(const std::string& call, int index) {
  trace(call, "index = " + std::to_string(index));
}

}  // namespace

std::string EnableVector::toString() const {
  // Shows both commands of every button, and more if a higher bit is set. Each entry brings its
  // own separator, so the first character is cut off at the end.
  const int length = std::max<int>(2 * InputInterface::barSize, std::bit_width(bits));
  std::string text;
  for (int index = 0; index < length; ++index) text += allows(index) ? ";1" : ";0";
  return text.substr(1);
}

InputInterface::InputInterface(const platform::EventLoop& eventLoop, const Buttons& buttons,
                               Millis stickTime)
    : loop(eventLoop), ctrlBtns(buttons), ctrlBtnStickTime(stickTime) {
  trace("", "ctrlBtns, stickTime: " + std::to_string(stickTime));
  for (int index = 0; index < barSize; ++index) {
    if (!ctrlBtns[index]) continue;
    ctrlBtns[index]->onTouch([this, index](const platform::Touch& touch) {
      using enum platform::Touch::Phase;
      if (touch.phase == Press) ctrlBtnOnPress(index);
      if (touch.phase == Click) ctrlBtnOnRelease(index);
      if (touch.phase == Leave) ctrlBtnOnRollOut(index);
    });
  }
  disableCtrlBtns();
}

void InputInterface::ctrlInput(int index) {
  traceIndex("ctrlInputListener", index);
  // This checks the exact command. A button is active if either of its commands is allowed, so a
  // long press may still end here when only the short one is.
  if (isCtrlBlocked() || !ctrlBtnsEnabled.allows(index)) return;
  // A copy, because a command that changes the page replaces the listener.
  if (const auto listener = ctrlInputListener) listener(index);
}

void InputInterface::setCtrlBtnsEnabled(EnableVector keys) {
  trace("setCtrlBtnsEnabled", "keys = " + keys.toString());
  ctrlBtnsEnabled = keys;
  updateCtrlBtns();
}

void InputInterface::disableCtrlBtns() {
  trace("disableCtrlBtns");
  setCtrlBtnsEnabled({});
}

void InputInterface::setCtrlBlocking(const std::string& name, bool block) {
  trace("setCtrlBlocking", "name = " + name + ", block = " + (block ? "true" : "false"));
  if (block) {
    // Blocks are kept by name: blocking twice under one name takes one release, while blocks under
    // different names must each be released.
    ctrlBlocking.insert(name);
  } else {
    ctrlBlocking.erase(name);
  }
  updateCtrlBtns();
}

void InputInterface::clearCtrlBlocking() {
  trace("clearCtrlBlocking");
  ctrlBlocking.clear();
  updateCtrlBtns();
}

bool InputInterface::isCtrlBlocked() const {
  trace("isCtrlBlocked");
  return !stopCtrlBlocking && !ctrlBlocking.empty();
}

void InputInterface::enableButtons() {
  buttonsEnabled = true;
  updateCtrlBtns();
}

void InputInterface::disableButtons() {
  buttonsEnabled = false;
  updateCtrlBtns();
}

void InputInterface::updateCtrlBtns() {
  trace("updateCtrlBtns");
  // Any press in progress is forgotten, so a button held while the bar changes gives no command on
  // release.
  ctrlBtnIndex.reset();
  ctrlBtnPressedTime.reset();
  for (int index = 0; index < barSize; ++index) {
    if (!ctrlBtns[index]) continue;
    const bool active = isActive(index);
    ctrlBtns[index]->gotoAndStop(active ? ActiveFrame : OffFrame);
    ctrlBtns[index]->setHandCursor(active);
  }
}

bool InputInterface::isActive(int index) const {
  const bool allowed = ctrlBtnsEnabled.allows(index) || ctrlBtnsEnabled.allows(index + barSize);
  return allowed && buttonsEnabled && !isCtrlBlocked();
}

void InputInterface::ctrlBtnOnPress(int index) {
  traceIndex("ctrlBtnOnPress", index);
  if (!isActive(index)) return;
  if (ctrlBtnIndex) {
    // A second press before the first has ended clears the time, so neither release gives a
    // command.
    ctrlBtnPressedTime.reset();
  } else {
    ctrlBtnIndex = index;
    ctrlBtnPressedTime = loop.now();
  }
  ctrlBtns[index]->gotoAndStop(PressedFrame);
}

void InputInterface::ctrlBtnOnRelease(int index) {
  traceIndex("ctrlBtnOnRelease", index);
  // Copied first, because updateCtrlBtns clears the time.
  const std::optional<Millis> pressedTime = ctrlBtnPressedTime;
  updateCtrlBtns();
  if (!pressedTime || !isActive(index)) return;
  // A press of exactly ctrlBtnStickTime still counts as short.
  ctrlInput(loop.now() - *pressedTime > ctrlBtnStickTime ? index + barSize : index);
}

void InputInterface::ctrlBtnOnRollOut(int index) {
  traceIndex("ctrlBtnOnRollOut", index);
  updateCtrlBtns();
}

}  // namespace casino
