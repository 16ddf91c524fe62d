// The real window, on an X server of its own, and the clock that paces it.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "platform/host/frame_pacer.h"
#include "support/engine_test.h"
#include "support/threads.h"

namespace {

using namespace std::chrono_literals;

/// An Xvfb on a free display number, which DISPLAY names while it runs.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int channel[2];
    EXPECT_EQ(pipe(channel), 0);
    server_ = fork();
    if (server_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      dup2(channel[1], STDOUT_FILENO);
      execlp("Xvfb", "Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x960x24", nullptr);
      _exit(EXIT_FAILURE);
    }
    close(channel[1]);
    std::string name = ":";
    for (char digit = 0; read(channel[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(channel[0]);
    setenv("DISPLAY", name.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
  }
  ~VirtualDisplay() {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }

 private:
  pid_t server_;
};

// The display comes first, so that it outlives the engine.
class WindowTest : VirtualDisplay, public EngineTest {
 protected:
  void SetUp() override {
    start({.title = "Test", .rooms = {{Room{"hall"}}}}, Video::window);
    act("mousemove 640 480", [] { return input().mouse_position() == Vec2{320, 240}; });
  }

  /// Has xdotool do something, and runs frames until the game has seen it.
  void act(const std::string& command, const std::function<bool()>& seen) {
    SCOPED_TRACE(command);
    ASSERT_EQ(std::system(("xdotool " + command).c_str()), 0);
    run_until(
        [&] {
          std::this_thread::sleep_for(5ms);
          return seen();
        },
        2000);
  }
};

TEST_F(WindowTest, RealKeysBecomeKeyCodes) {
  const std::pair<std::string, Key> keys[] = {
      {"z", Key::z}, {"KP_Enter", Key::enter}, {"F4", Key::f4}, {"Left", Key::left}};
  for (const auto& pair : keys) {
    act("keydown " + pair.first, [&] { return input().key(pair.second).pressed; });
    act("keyup " + pair.first, [&] { return input().key(pair.second).released; });
  }

  // 50 and 62 are the two Shift keys.
  act("keydown 50 keydown 62 keyup 50 keydown x", [] { return input().key(Key::x).held; });
  EXPECT_TRUE(input().key(Key::shift).held);
  act("keyup 62", [] { return input().key(Key::shift).released; });
}

TEST_F(WindowTest, TheMouseIsReportedInGuiPixelsAtAnySize) {
  window().set_size({1280, 960});
  run(2);
  act("mousemove 100 900 mousedown 3", [] { return input().mouse(MouseButton::right).held; });
  EXPECT_EQ(input().mouse_position(), (Vec2{50, 450}));
}

// The display comes first here too, for the same reason.
class DriverTest : VirtualDisplay, public EngineTest {};

// A driver that outlives its window keeps its threads running while the program exits.
TEST_F(DriverTest, ClosingTheWindowEndsTheDriversThreads) {
  for (const Video video : {Video::offscreen, Video::window}) {
    SCOPED_TRACE(video == Video::window ? "window" : "offscreen");
    const std::set<int> before = running_threads();
    start({.title = "Test", .rooms = {{Room{"hall"}}}}, video);
    run(2);
    end();
    EXPECT_EQ(running_threads(), before);
  }
}

TEST(FramePacerTest, HoldsTheGameSpeedOnAFasterDisplay) {
  constexpr auto refresh = std::chrono::nanoseconds(1s) / 144;
  FramePacer::Clock::time_point now;
  FramePacer pacer(now);
  for (int frame = 0; frame < 600; ++frame) {
    now += 12ms;
    now += refresh - now.time_since_epoch() % refresh;
    now = std::max(now, pacer.frame_done(now, 50));
  }
  EXPECT_NEAR(now.time_since_epoch() / 1ms, 12000, 20);
  EXPECT_EQ(pacer.measured_speed(), 50);
}

TEST(FramePacerTest, DoesNotRaceAfterAStall) {
  const FramePacer::Clock::time_point start;
  FramePacer pacer(start);
  EXPECT_EQ(pacer.frame_done(start + 5s, 50), start + 5s);
  EXPECT_EQ(pacer.frame_done(start + 5s + 1ms, 50), start + 5s + 20ms);
}

}  // namespace
