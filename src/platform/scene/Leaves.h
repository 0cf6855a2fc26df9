/*
 * Leaf nodes that pass their content to the painter together with their natural size, since
 * placement and scaling are already in the paint state's transform. The picture and the fill keep
 * what they were built with, while a text field can change and then asks for a redraw.
 */
#pragma once

#include <cstdint>

#include "platform/scene/Node.h"

/// The nodes that show something themselves.
namespace platform {

class Picture final : public Node {
public:
  Picture(Size size, std::string pictureName) : Node(size), picture(std::move(pictureName)) {}

private:
  void paintContent(Painter& painter, const PaintState& state) const override {
    painter.drawPicture(picture, naturalSize(), state);
  }

  std::string picture;
};

class Fill final : public Node {
public:
  Fill(Size size, Color fillColor) : Node(size), color(fillColor) {}

private:
  void paintContent(Painter& painter, const PaintState& state) const override {
    painter.fill(color, naturalSize(), state);
  }

  Color color;
};

class TextField final : public Node {
public:
  TextField(Size size, TextContent initial) : Node(size), content(std::move(initial)) {}

  const std::string& text() const { return content.text; }
  void setNumber(std::int64_t number) { setText(std::to_string(number)); }
  void setText(std::string text) {
    // Setting the same text again costs no redraw, so callers may do it on every frame.
    if (text == content.text) return;
    content.text = std::move(text);
    invalidate();
  }

private:
  void paintContent(Painter& painter, const PaintState& state) const override {
    if (!content.text.empty()) painter.drawText(content, naturalSize(), state);
  }
  std::optional<Rect> contentBox(const Transform& toStage) const override {
    // Empty text paints nothing, so it must not report a box either.
    if (content.text.empty()) return std::nullopt;
    return Node::contentBox(toStage);
  }

  TextContent content;
};

}  // namespace platform
