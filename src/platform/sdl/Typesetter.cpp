/*
 * Renders a text into a bitmap, shrinking the font until the lines fit the box. For each text, set
 * decides whether to draw at the final size or larger, fit settles the font size and the line
 * breaks, and draw stamps the lines column by column. All of them take faces from one cache, which
 * is emptied only at the start of a draw, as faces in use must stay open.
 */
#include "platform/sdl/Typesetter.h"

#include <sstream>

namespace platform::sdl {
namespace {

constexpr double lineSpacing = 1.18;
constexpr int smallestPixelSize = 4;
constexpr double smallestEvenSize = 18;
constexpr std::size_t mostOpenFonts = 32;

int widthOf(TTF_Font& font, const std::string& text) {
  int width = 0;
  TTF_SizeUTF8(&font, text.c_str(), &width, nullptr);
  return width;
}

int capitalHeight(TTF_Font& font) {
  int top = 0;
  TTF_GlyphMetrics(&font, 'H', nullptr, nullptr, nullptr, &top, nullptr);
  return top;
}

// Fills each line with as many words as fit and reduces the space between them to one blank. A
// word wider than the column gets a line of its own, which fit answers with a smaller font. An
// empty paragraph leaves an empty line.
void appendWrapped(std::vector<std::string>& lines, const std::string& paragraph, TTF_Font& font,
                   int width) {
  lines.emplace_back();
  std::istringstream words(paragraph);
  for (std::string word; words >> word;) {
    if (lines.back().empty()) {
      lines.back() = word;
    } else if (widthOf(font, lines.back() + " " + word) <= width) {
      lines.back() += " " + word;
    } else {
      lines.push_back(word);
    }
  }
}

std::vector<std::string> breakLines(const TextContent& text, TTF_Font& font, int width) {
  std::vector<std::string> lines;
  std::istringstream paragraphs(text.text);
  // A line break at the very end adds no line, and an empty text has none at all.
  for (std::string paragraph; std::getline(paragraphs, paragraph);) {
    if (text.style.wrap) {
      appendWrapped(lines, paragraph, font, width);
    } else {
      lines.push_back(paragraph);
    }
  }
  return lines;
}

int indent(Align align, int slack) {
  return align == Align::Left ? 0 : align == Align::Right ? slack : slack / 2;
}

void stamp(TTF_Font& font, const std::string& line, Color color, SDL_Point corner, Bitmap& target) {
  // The glyphs come with alpha, so the blit blends them over what is there, such as an outline.
  const Surface glyphs(
      TTF_RenderUTF8_Blended(&font, line.c_str(), {color.red, color.green, color.blue, 255}));
  if (!glyphs) return;  // The line is empty.
  SDL_Rect place{corner.x, corner.y, 0, 0};
  SDL_BlitSurface(glyphs.get(), nullptr, surfaceOver(target).get(), &place);
}

/// Clear pixels in the colour of the text's edge, so that blending leaves no dark fringe.
std::uint32_t clearPixel(const TextStyle& style) {
  // With an outline, it is the outline's pixels that border on the clear ones.
  const Color edge = style.outlineWidth > 0 ? style.outline : style.color;
  return static_cast<std::uint32_t>(edge.red << 16 | edge.green << 8 | edge.blue);
}

}  // namespace

struct Typesetter::Setting {
  int pixelSize = 0;
  int outline = 0;
  std::vector<std::string> lines;
  int rows = 0;
  int rowPitch = 0;
  int height = 0;  ///< From the top of the first capitals to the last baseline.
  int columnWidth = 0;
};

Typesetter::Typesetter(std::filesystem::path fontFolder) : folder(std::move(fontFolder)) {
  check(TTF_Init(), "cannot start the font engine");
}

Typesetter::~Typesetter() {
  // The faces must be closed before the font engine shuts down.
  fonts.clear();
  TTF_Quit();
}

Bitmap Typesetter::set(const TextContent& text, int width, int height, double pixelsPerUnit) {
  if (text.style.fontSize * pixelsPerUnit >= smallestEvenSize) {
    return draw(text, width, height, pixelsPerUnit);
  }
  // Glyphs stand on whole pixels, which would space small letters unevenly.
  constexpr int finer = 3;
  // At size 10 and 1.5 pixels per unit the text would be 15 pixels, so it is drawn at 45 and
  // reduced to a third.
  const Bitmap large = draw(text, finer * width, finer * height, finer * pixelsPerUnit);
  // Rounds the height to the nearest whole pixel: 100 gives 33 and 101 gives 34.
  return resample(large, width, (large.height + 1) / finer);
}

Bitmap Typesetter::draw(const TextContent& text, int width, int height, double pixelsPerUnit) {
  if (fonts.size() > mostOpenFonts) fonts.clear();
  const TextStyle& style = text.style;
  const Setting setting = fit(text, width, height, pixelsPerUnit);
  TTF_Font& face = font(style.font, setting.pixelSize);

  // Leaves room above and below for descenders and outlines: size 30 with an outline of 2 adds 12
  // pixels on either side. The renderer centres the taller bitmap on the box.
  Bitmap bitmap(width, height + 2 * (setting.pixelSize / 3 + setting.outline));
  std::ranges::fill(bitmap.pixels, clearPixel(style));
  // Centres the block from the first capitals to the last baseline, so descenders do not push the
  // text up.
  const int firstBaseline = (bitmap.height - setting.height) / 2 + capitalHeight(face);
  for (int i = 0; const std::string& line : setting.lines) {
    const int left = i / setting.rows * (width / style.columns) + setting.outline;
    const int x = left + indent(style.align, setting.columnWidth - widthOf(face, line));
    drawLine(line, setting, style, {x, firstBaseline + i % setting.rows * setting.rowPitch},
             bitmap);
    ++i;
  }
  return bitmap;
}

Typesetter::Setting Typesetter::fit(const TextContent& text, int width, int height,
                                    double pixelsPerUnit) {
  const TextStyle& style = text.style;
  Setting setting;
  setting.pixelSize = std::max<int>(smallestPixelSize, std::lround(style.fontSize * pixelsPerUnit));
  // Rounds up, but forgives a quarter of a pixel: 1.2 gives 1, 1.3 gives 2, and no outline stays
  // 0.
  setting.outline = static_cast<int>(std::ceil(style.outlineWidth * pixelsPerUnit - 0.25));
  const int gutter = style.columns > 1 ? setting.pixelSize / 3 : 0;
  // Stays the same while the font shrinks. A width of 400 in two columns at size 30 with an
  // outline of 2 leaves 200 - 10 - 4 = 186.
  setting.columnWidth = width / style.columns - gutter - 2 * setting.outline;
  while (true) {
    TTF_Font& face = font(style.font, setting.pixelSize);
    setting.lines = breakLines(text, face, setting.columnWidth);
    // Rounds up, so 5 lines in 2 columns take 3 rows. Without lines there are 0 rows, but then
    // draw has no line for which to divide by them.
    setting.rows = (static_cast<int>(setting.lines.size()) + style.columns - 1) / style.columns;
    setting.rowPitch = static_cast<int>(std::lround(setting.pixelSize * lineSpacing));
    setting.height = capitalHeight(face) + (setting.rows - 1) * setting.rowPitch;
    // Starts at 1 so that the division below also works for empty lines.
    int widest = 1;
    for (const std::string& line : setting.lines) widest = std::max(widest, widthOf(face, line));

    const bool fits = widest <= setting.columnWidth && setting.height <= height;
    if (fits || setting.pixelSize == smallestPixelSize) return setting;
    const int byWidth = setting.pixelSize * setting.columnWidth / widest;
    // Jumps to the size that the widest line suggests: 40 becomes 30 when 400 pixels must go into
    // 300. It drops by at least one, even if only the height is too great, so the loop ends at the
    // smallest size at the latest.
    setting.pixelSize = std::clamp(byWidth, smallestPixelSize, setting.pixelSize - 1);
  }
}

void Typesetter::drawLine(const std::string& line, const Setting& setting, const TextStyle& style,
                          SDL_Point baseline, Bitmap& target) {
  TTF_Font& face = font(style.font, setting.pixelSize);
  // SDL_ttf places a line by its top, which lies the font's ascent above the baseline.
  const SDL_Point corner{baseline.x, baseline.y - TTF_FontAscent(&face)};
  if (setting.outline > 0) {
    // The outlined glyphs reach further out on each side, so they start higher and further left.
    // They come first so that the plain glyphs cover their middle.
    stamp(font(style.font, setting.pixelSize, setting.outline), line, style.outline,
          {corner.x - setting.outline, corner.y - setting.outline}, target);
  }
  stamp(face, line, style.color, corner, target);
}

// The outline is a setting of the open face, so each width of it has a face of its own. A failed
// opening throws and leaves an empty entry, which the next call tries again to fill.
TTF_Font& Typesetter::font(const std::string& name, int pixelSize, int outline) {
  auto& face = fonts[{name, pixelSize, outline}];
  if (!face) {
    const std::filesystem::path file = folder / (name + ".otf");
    face.reset(check(TTF_OpenFont(file.c_str(), pixelSize), "cannot read " + file.string()));
    TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT);
    TTF_SetFontOutline(face.get(), outline);
  }
  return *face;
}

}  // namespace platform::sdl
