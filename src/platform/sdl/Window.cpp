/*
 * Shows a stage in an SDL window and feeds it the user's input. Backend starts SDL, opens the
 * window and, in run, repeats one cycle until a quit event: advance the loop's clock, run posted
 * work, draw if a frame is wanted and due, then sleep in SDL until an event or the next due time.
 * One letterbox mapping serves both directions, from stage to canvas for drawing and from mouse to
 * stage for input. The other members use SDL, so Video has to come up before them and go down
 * after them.
 */
#include "platform/Window.h"

#include <unistd.h>

#include <array>
#include <chrono>

#include "platform/picture/PictureFile.h"
#include "platform/sdl/Presenter.h"
#include "platform/sdl/Renderer.h"

namespace platform {
namespace {

// One of these device nodes is enough. F_OK asks only whether the node exists, not whether it may
// be opened.
bool hasGraphicsCard() {
  return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidia0", "/dev/dxg"},
                             [](const char* device) { return access(device, F_OK) == 0; });
}

/// SDL's video system, for as long as this lives. SDL turns SIGINT and SIGTERM into a quit event.
struct Video {
  Video() {
    // SDL then reports the first finger as the mouse, and each touch arrives exactly once.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (hasGraphicsCard()) {
      SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    } else {
      // An emulated OpenGL is slower to start, slower to draw and larger than drawing in memory.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    sdl::check(SDL_Init(SDL_INIT_VIDEO), "cannot open the display");
    // Rather than fail, SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL_GetHint also reads the environment, so a driver that shows nothing is accepted when
    // SDL_VIDEODRIVER is set.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
      // The destructor does not run for an object whose constructor throws, so SDL has to be shut
      // down here.
      SDL_Quit();
      throw std::runtime_error("there is no display to open a window on");
    }
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_Quit(); }
};

SDL_DisplayMode desktopMode() {
  SDL_DisplayMode mode{};
  sdl::check(SDL_GetDesktopDisplayMode(0, &mode), "cannot measure the screen");
  return mode;
}

Size desktopSize() {
  const SDL_DisplayMode mode = desktopMode();
  return {static_cast<double>(mode.w), static_cast<double>(mode.h)};
}

Millis refreshPeriod() {
  // SDL gives 0 for an unknown rate, which then counts as 60. The integer division drops the
  // fraction: 60 Hz gives 16 ms.
  const int rate = desktopMode().refresh_rate;
  return 1000 / (rate > 0 ? rate : 60);
}

SDL_Window* createWindow(const std::string& title, Size size, bool fullScreen) {
  const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI |
                       (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE);
  return sdl::check(
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(size.width), static_cast<int>(size.height), flags),
      "cannot open a window");
}

/// Maps the screen, as large as it fits, onto the middle of an area.
Transform letterbox(Size screen, int width, int height) {
  // The smaller ratio wins, so nothing is cut off. A 1280x720 screen in a 1920x1200 area gets
  // min(1.5, 1.67) = 1.5 and margins of 0 and (1200 - 1080) / 2 = 60.
  const double scale = std::min(width / screen.width, height / screen.height);
  const Point margin{std::floor((width - screen.width * scale) / 2),
                     std::floor((height - screen.height * scale) / 2)};
  return Transform::translation(margin) * Transform::scaling(scale, scale);
}

// Ends a sleep in SDL_WaitEventTimeout early by queueing an event that handle ignores. The next
// cycle of run then picks up the posted work.
void wakeEventWait() {
  SDL_Event event{};
  event.type = SDL_USEREVENT;
  SDL_PushEvent(&event);
}

}  // namespace

class Window::Backend {
public:
  Backend(const std::string& title, std::optional<Size> size)
      : screen((size ? *size : desktopSize()).landscape()),
        window(createWindow(title, screen, !size)),
        presenter(sdl::Presenter::of(*window, hasGraphicsCard())),
        renderer(presenter->canvas(), assetFolder()) {}

  void run(Device& device) {
    EventLoop& loop = device.loop;
    start = std::chrono::steady_clock::now();
    loop.setWakeUp(wakeEventWait);
    SDL_ShowWindow(window.get());
    Millis nextDraw = longestBlankStart;
    int cast = device.stage.cast();
    while (!quitting) {
      loop.advanceTo(elapsed());
      loop.runPosted();
      // A changed cast is drawn in this very turn, even before the blank start or the current
      // frame period is over.
      if (cast != device.stage.cast()) {
        cast = device.stage.cast();
        nextDraw = loop.now();
      }
      if (wantsDraw(device.stage) && loop.now() >= nextDraw) {
        // The period counts from before the drawing, so the time spent on drawing does not add to
        // it.
        nextDraw = loop.now() + drawPeriod;
        present(device.stage);
      }
      Millis wakeAt = loop.nextDue().value_or(loop.now() + longestSleep);
      // A pending frame shortens the sleep. Drawn at 100 with a period of 16, the stage is next
      // drawn at 116 if it still needs it.
      if (wantsDraw(device.stage)) wakeAt = std::min(wakeAt, nextDraw);
      handleEventsUntil(wakeAt, device);
    }
  }

  void present(Stage& stage) {
    const SDL_Point size = presenter->beginFrame();
    renderer.draw(stage, screen, letterbox(screen, size.x, size.y));
    presenter->show();
  }

  // Members are built in the order of their declaration and destroyed in reverse. Video stands
  // first because even the screen's size may be asked of SDL.
  Video video;
  const Size screen;
  const Handle<SDL_Window, SDL_DestroyWindow> window;

private:
  using Cursor = Handle<SDL_Cursor, SDL_FreeCursor>;

  static constexpr Millis longestSleep = 1000;

  /// A first page that is ready within this time is not held up by drawing what comes before it.
  static constexpr Millis longestBlankStart = 80;

  Millis elapsed() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now() - start).count();
  }

  // A minimized window neither draws nor wakes the loop for frames; the stage's need to be redrawn
  // simply stays pending.
  bool wantsDraw(const Stage& stage) const {
    return stage.needsRedraw() && !(SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED);
  }

  void handleEventsUntil(Millis wakeAt, Device& device) {
    // An overdue time becomes 0, which still polls for events. A negative timeout would make SDL
    // wait without limit.
    const auto sleep = static_cast<int>(std::clamp<Millis>(wakeAt - elapsed(), 0, longestSleep));
    SDL_Event event;
    for (int got = SDL_WaitEventTimeout(&event, sleep); got; got = SDL_PollEvent(&event)) {
      // The clock moves on before each event, so that handlers which measure time, such as the
      // length of a press, see when it was handled.
      device.loop.advanceTo(elapsed());
      device.loop.runTurn([&] { handle(event, device); });
    }
  }

  void handle(const SDL_Event& event, Device& device) {
    Stage& stage = device.stage;
    switch (event.type) {
      case SDL_QUIT: quitting = true; break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: handleButton(event.button, stage.finger()); break;
      case SDL_MOUSEMOTION: handleMotion(toScreen(event.motion.x, event.motion.y), stage); break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) device.onActivate();
        // Window events include resizing and uncovering, after which the old picture no longer
        // serves, so each of them asks for a redraw.
        stage.redrawUntil(stage.now());
        break;
      default: break;
    }
  }

  void handleButton(const SDL_MouseButtonEvent& event, TouchRouter& finger) const {
    if (event.button != SDL_BUTTON_LEFT) return;
    if (event.state == SDL_PRESSED) {
      finger.press(toScreen(event.x, event.y));
    } else {
      finger.release(toScreen(event.x, event.y));
    }
  }

  void handleMotion(Point point, Stage& stage) const {
    stage.finger().move(point);
    const Node* under = stage.hitTest(point);
    SDL_SetCursor(under && under->hasHandCursor() ? hand.get() : SDL_GetDefaultCursor());
  }

  // Mouse positions come in window units, which on a high-density display are not pixels; hence
  // the window's size and not the canvas's. In a 1920x1200 window, (960, 660) is (640, 400) on a
  // 1280x720 screen. Points in the margins land outside the screen.
  Point toScreen(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return letterbox(screen, width, height).inverse().apply(Point{1.0 * x, 1.0 * y});
  }

  std::unique_ptr<sdl::Presenter> presenter;
  sdl::Renderer renderer;
  Cursor hand{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)};
  const Millis drawPeriod = refreshPeriod();
  std::chrono::steady_clock::time_point start;
  bool quitting = false;
};

Window::Window(const std::string& title, std::optional<Size> size)
    : backend(std::make_unique<Backend>(title, size)) {}

// Defaulted here because the unique_ptr can destroy Backend only where its definition is known.
Window::~Window() = default;

Size Window::screenSize() const {
  return backend->screen;
}

void Window::setIcon(const std::string& picture) {
  constexpr int side = 112;
  Bitmap icon = readPicture(assetFolder() / "pictures" / (picture + ".picture"), side, side);
  SDL_SetWindowIcon(backend->window.get(), sdl::surfaceOver(icon).get());
}

void Window::run(Device& device) {
  backend->run(device);
}

void Window::present(Stage& stage) {
  backend->present(stage);
}

void Window::showError(const std::string& title, const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace platform
