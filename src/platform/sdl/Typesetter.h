#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>

#include "platform/scene/ClipDefinition.h"
#include "platform/sdl/Sdl.h"

namespace platform::sdl {

/// Draws the texts of text fields into bitmaps, at the resolution of the screen.
class Typesetter {
public:
  explicit Typesetter(std::filesystem::path fontFolder);
  Typesetter(const Typesetter&) = delete;
  Typesetter& operator=(const Typesetter&) = delete;
  ~Typesetter();

  /// The text at the largest size, up to its style's, that fits a field of so many pixels. The
  /// bitmap reaches a margin above and below the field, for descenders and outlines.
  Bitmap set(const TextContent& text, int width, int height, double pixelsPerUnit);

private:
  struct Setting;

  Bitmap draw(const TextContent& text, int width, int height, double pixelsPerUnit);
  Setting fit(const TextContent& text, int width, int height, double pixelsPerUnit);
  void drawLine(const std::string& line, const Setting& setting, const TextStyle& style,
                SDL_Point baseline, Bitmap& target);
  TTF_Font& font(const std::string& name, int pixelSize, int outline = 0);

  std::filesystem::path folder;
  std::map<std::tuple<std::string, int, int>, Handle<TTF_Font, TTF_CloseFont>> fonts;
};

}  // namespace platform::sdl
