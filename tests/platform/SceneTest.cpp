/*
 * Drives clips described in JSON through a stage and an event loop and checks their frames,
 * positions, touches and pixels. The scene tests write their JSON with show(), which loads it and
 * puts the clip on the stage; time then moves when a test advances the loop, and the camera turns
 * the stage into pixels. The fixture is built anew for each test, so clips and time do not carry
 * over. The last test leaves the stage out and scales a picture file.
 */
#include <gmock/gmock.h>

#include "fixtures/TempFolder.h"
#include "platform/Camera.h"
#include "platform/io/Folders.h"
#include "platform/picture/PictureFile.h"
#include "platform/scene/ClipLibrary.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Scene : public testing::Test {
protected:
  // The library is a temporary that ends with the return, so the clip has to work without it from
  // then on. Each call overwrites the same file and loads it through a new library.
  Clip& show(const std::string& json) {
    folder.write("Shown.json", json);
    return stage.addChild(ClipLibrary(folder.path).make("Shown"));
  }

  // The mask drops the top byte, the alpha, so colours compare as 0xRRGGBB.
  std::uint32_t pixel(int x, int y) { return camera.shoot(stage).row(y)[x] & 0xFFFFFF; }

  casino::TempFolder folder;
  // Must stay above stage, which is built from it: members are created in this order and destroyed
  // in reverse.
  EventLoop loop;
  Stage stage{loop};
  Camera camera{{100, 100}, assetFolder()};
};

TEST_F(Scene, ListenersSeeEveryFrameOfAHiddenClipThroughJumpsToAStop) {
  Clip& clip = show(R"({"frames": 9, "labels": {"far": 7}, "jumps": {"3": "far"}, "stops": [8]})");
  clip.setVisible(false);
  std::vector<int> seen;
  clip.onFrame([&] { seen.push_back(clip.currentFrame()); });
  clip.gotoAndPlay(0);
  loop.advanceTo(200);
  // 200 ms hold six frames: 2, 3, the jump to 7, then 8, where the clip stops but its listener is
  // still called.
  EXPECT_THAT(seen, ElementsAre(2, 3, 7, 8, 8, 8));
}

TEST_F(Scene, ChildrenFollowTheirKeysAndStartAfreshWhenTheyComeBack) {
  Clip& clip = show(R"({"frames": 6, "children": [{"name": "inner", "on": [1, 5], "at": [10, 0],
      "keys": {"1": {"dx": 0}, "5": {"dx": 40, "ease": "linear"}},
      "clip": {"frames": 99, "plays": true}}]})");
  loop.advanceTo(1000);
  clip.gotoAndStop(2);
  // 30 frames in 1000 ms take the inner clip from 1 to 31, and moving the outer clip to frame 2
  // leaves that alone.
  EXPECT_EQ(clip.clip("inner").currentFrame(), 31);
  // Frame 2 is a quarter of the way from key 1 to key 5: 10 + 40 / 4 = 20.
  EXPECT_EQ(clip.node("inner").toStage().tx, 20);
  clip.gotoAndStop(6);
  // Frame 6 is outside "on", so the child is removed rather than hidden and its progress is lost.
  EXPECT_EQ(clip.find("inner"), nullptr);
  clip.gotoAndStop(1);
  EXPECT_EQ(clip.clip("inner").currentFrame(), 1);
}

TEST_F(Scene, AClipExtendsItsBaseWithParametersAndRepeatedChildren) {
  folder.write("Base.json", R"({"params": {"word": null}, "origin": [100, 0], "children": [
      {"name": "title", "text": "${word}!", "box": [0, 0, 9, 9]}]})");
  const Clip& clip = show(R"({"extends": "Base", "params": {"word": "hello"}, "children": [
      {"name": "title", "box": [5, 0, 9, 9]},
      {"each": [{"n": 1}, {"n": 2}], "name": "item${n}", "at": ["${n}", 0], "before": "title"}]})");
  std::vector<std::string> children;
  for (const auto& child : clip.children()) {
    children.push_back(child->name() + '@' + std::to_string(std::lround(child->x())));
  }
  // The origin in Base shifts the children of both files by 100, so the title's new box at 5 gives
  // 105. The title is changed in place and keeps the text from Base.
  EXPECT_THAT(children, ElementsAre("item1@101", "item2@102", "title@105"));
  EXPECT_EQ(clip.text("title").text(), "hello!");
}

TEST_F(Scene, WhateverIsUnknownIsAnErrorThatNamesIt) {
  Clip& clip = show("{}");
  for (const auto& attempt : std::initializer_list<Task>{
           [&] { clip.node("oops"); },
           [&] { clip.gotoAndStop("oops"); },
           [&] { show(R"({"oops": 1})"); },
           [&] { show(R"({"children": [{"clip": "oops"}]})"); },
           [&] { show(R"({"children": [{"oops": 1}]})"); },
           [&] { show(R"({"children": [{"name": "${oops}"}]})"); },
           [&] {
             show(R"({"children": [{"picture": "oops", "box": [0, 0, 9, 9]}]})");
             // A missing picture may come to light as late as the drawing, so the shot is part of
             // the attempt.
             camera.shoot(stage);
           },
       }) {
    EXPECT_THAT(attempt, ThrowsMessage<std::exception>(HasSubstr("oops")));
  }
}

TEST_F(Scene, AClickNeedsPressAndReleaseOnOneUncoveredNode) {
  const Clip& clip = show(R"({"children": [{"name": "button", "box": [0, 0, 50, 50]},
      {"box": [40, 0, 10, 50], "blocksTouch": true}, {"fill": "#ffffff", "box": [0, 0, 50, 50]}]})");
  std::string events;
  // The letters follow the numeric order of the phases, so reordering the enum would change what
  // the strings below mean.
  clip.node("button").onTouch(
      [&](const Touch& touch) { events += "PMRCL"[static_cast<int>(touch.phase)]; });
  const auto stroke = [&](Point from, Point to) {
    events.clear();
    stage.finger().press(from);
    stage.finger().press(to);  // A second finger is ignored.
    stage.finger().move(to);
    stage.finger().release(to);
    return events;
  };
  EXPECT_EQ(stroke({5, 5}, {9, 9}), "PMRC");
  EXPECT_EQ(stroke({5, 5}, {70, 5}), "PL");
  // A stroke that began elsewhere moves and releases on the button but does not click it.
  EXPECT_EQ(stroke({70, 5}, {5, 5}), "MR");
  // x = 45 lies in the box from 40 to 50 that blocks touches. The filled box covers the button
  // too, but lets touches through.
  EXPECT_EQ(stroke({45, 5}, {45, 5}), "");
}

TEST_F(Scene, TheDrawnBoxOfANodeHoldsWhatIsSeenOfItAndOfItsChildren) {
  Clip& clip = show(R"({"children": [
      {"name": "layer", "at": [10, 20], "clip": {"children": [
        {"fill": "#ffffff", "box": [5, 5, 10, 10]},
        {"name": "inner", "at": [30, 0], "scale": 2, "clip": {"children": [
          {"fill": "#000000", "box": [0, 0, 5, 20]}]}},
        {"fill": "#ffffff", "box": [-50, 0, 9, 9], "visible": false},
        {"fill": "#ffffff", "box": [0, -50, 9, 9], "alpha": 0},
        {"name": "caption", "text": "", "box": [0, 0, 200, 10]}]}},
      {"name": "empty", "at": [40, 40]},
      {"name": "window", "box": [0, 0, 20, 20], "clip": {"mask": true, "children": [
        {"fill": "#ffffff", "box": [10, 10, 50, 50]}]}}]})");
  // The first fill spans 15 to 25 across and 25 to 35 down; the inner one, doubled and moved,
  // spans 40 to 50 and 20 to 60. Together they give 35 by 40 at (15, 20).
  EXPECT_EQ(clip.node("layer").drawnBox(), (Rect{15, 20, 35, 40}));
  EXPECT_EQ(clip.node("window").drawnBox(), (Rect{10, 10, 10, 10}));
  EXPECT_EQ(clip.node("empty").drawnBox(), std::nullopt);
  EXPECT_EQ(clip.node("caption").drawnBox(), std::nullopt);

  clip.text("caption").setText("words");
  // Once it has words, the caption counts with its whole box, 200 wide from x = 10, not just with
  // its letters.
  EXPECT_EQ(clip.node("layer").drawnBox(), (Rect{10, 20, 200, 40}));
  clip.node("layer").setVisible(false);
  EXPECT_EQ(clip.node("inner").drawnBox(), std::nullopt);
}

TEST_F(Scene, AGlideIsDrawnOnItsWayInsideTheMaskAndThenTheStageSleeps) {
  const Clip& clip = show(R"({"size": [100, 50], "mask": true, "children": [
      {"name": "bar", "fill": "#ff0000", "box": [0, 0, 10, 100]}]})");
  clip.node("bar").glideTo({80, 0}, 40);
  // x() gives the goal at once, while the drawing is still on its way.
  EXPECT_EQ(clip.node("bar").x(), 80);
  loop.advanceTo(20);
  // Halfway through the 40 ms the bar is drawn near x = 40 and covers 45. Row 60 is below the
  // mask, which ends at 50.
  EXPECT_EQ(pixel(45, 10), 0xFF0000);
  EXPECT_EQ(pixel(45, 60), 0);
  EXPECT_TRUE(stage.needsRedraw());
  loop.advanceTo(100);
  EXPECT_EQ(pixel(85, 10), 0xFF0000);
  EXPECT_FALSE(stage.needsRedraw());
  // A timer left over here would keep waking the loop for a stage that no longer changes.
  EXPECT_EQ(loop.nextDue(), std::nullopt);
}

TEST_F(Scene, ALongTextShrinksInsteadOfBeingCutOff) {
  const Clip& clip = show(R"({"children": [
      {"name": "field", "text": "", "box": [10, 30, 80, 40], "fontSize": 40, "font": "slab"}]})");
  const auto inkedRows = [&](const std::string& text) {
    clip.text("field").setText(text);
    const Bitmap& shot = camera.shoot(stage);
    return std::ranges::count_if(std::views::iota(0, 100), [&](int y) {
      // The start of the next row serves as the end of this one, which needs rows stored without
      // gaps.
      return std::any_of(shot.row(y), shot.row(y + 1),
                         [](auto pixel) { return (pixel & 0xFF) > 99; });
    });
  };
  EXPECT_NEAR(inkedRows("8"), 29, 2);
  EXPECT_NEAR(inkedRows("888888888888"), 8, 2);
}

TEST_F(Scene, ScalingAPictureKeepsTheColourOfItsEdges) {
  Bitmap halfRed(200, 200);
  std::fill_n(halfRed.pixels.begin(), 200 * 101, 0xFFFF0000);
  writePicture(folder.path / "half.picture", halfRed);
  const Bitmap scaled = readPicture(folder.path / "half.picture", 31, 31);
  EXPECT_EQ(scaled.row(0)[30], 0xFFFF0000);
  EXPECT_EQ(scaled.row(15)[9] & 0xFFFFFF, 0xFF0000);
  // One scaled row covers 200 / 31 = 6.45 rows, so row 15 spans 96.8 to 103.2 and is red down to
  // 101. That is 65 percent, an alpha near 167, while the colour must not darken towards the
  // transparent rows.
  EXPECT_NEAR(scaled.row(15)[9] >> 24, 170, 25);
  EXPECT_EQ(scaled.row(30)[0], 0);
}

}  // namespace
}  // namespace platform
