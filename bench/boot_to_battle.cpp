// Boot to the first battle frame, headless and offline, on a fresh data folder: the
// shell's document on a display without a window, the login stage's boot states
// (tables, save groups, enter-game steps), the lobby, its start button, the curtain
// and the main dungeon's states up to the first battle frame. The clock is the fake
// one stepped by whole frames of 1/60 s, so "design" below is the time the game's own
// waits take (fades, timeouts, the lobby's arrival) and "cpu" the work done in them;
// a player waits for the sum of both as far as the work exceeds a frame.
// Run once (one boot per process); the phases are printed as a table.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "main_document.h"
#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/trace.h"
#include "platform/display/application.h"
#include "platform/display/display_stage.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"

namespace {

using namespace vesk;
using steady = std::chrono::steady_clock;

constexpr double FRAME_MS = 1000.0 / 60;
constexpr double MAX_SIM_MS = 10 * 60 * 1000;
constexpr int STATE_BATTLE = 1;

struct mark {
  std::string phase;
  double cpu_ms;
  double sim_ms;
};

class boot_run {
 public:
  boot_run() : start_(steady::now()) {}

  // Starts a phase now, unless it is the one running.
  void phase(const std::string& in_name) {
    if (!marks_.empty() && marks_.back().phase == in_name) return;
    marks_.push_back({in_name, cpu_ms(), sim_ms()});
  }
  double cpu_ms() const { return std::chrono::duration<double, std::milli>(steady::now() - start_).count(); }
  double sim_ms() const { return platform::current_clock().now_ms() - sim_start_; }
  void set_sim_start() { sim_start_ = platform::current_clock().now_ms(); }
  // Prints the phases with their shares; answers the whole time.
  mark finish() {
    const mark end{"(first battle frame)", cpu_ms(), sim_ms()};
    std::printf("\n%-40s %12s %12s\n", "phase (boot state / stage / brain state)", "cpu ms", "design ms");
    for (size_t i = 0; i < marks_.size(); ++i) {
      const mark& next = i + 1 < marks_.size() ? marks_[i + 1] : end;
      std::printf("%-40s %12.1f %12.1f\n", marks_[i].phase.c_str(), next.cpu_ms - marks_[i].cpu_ms,
                  next.sim_ms - marks_[i].sim_ms);
    }
    std::printf("%-40s %12.1f %12.1f\n\n", "total", end.cpu_ms, end.sim_ms);
    return end;
  }

 private:
  steady::time_point start_;
  double sim_start_ = 0;
  std::vector<mark> marks_;
};

const char* brain_state_name(int in_state) {
  switch (in_state) {
    case 0:
      return "stage 20: idle (waits for its scenery)";
    case 11:
      return "stage 20: intro run";
    case 5:
      return "stage 20: run";
    case 2:
      return "stage 20: wave load";
    case 3:
    case 12:
    case 13:
      return "stage 20: monsters appear";
    case 14:
      return "stage 20: boss ready";
    case 15:
    case 18:
      return "stage 20: tutorial";
    default:
      return "stage 20: before its start (scenery)";
  }
}

void BM_BootToFirstBattleFrame(benchmark::State& state) {
  for (auto _ : state) {
    auto clock = platform::install_fake_clock();
    const auto data = std::filesystem::temp_directory_path() / "vesk-bench-boot";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    platform::set_data_root(data);
    conf::select_mode(conf::MODE_LOCAL);
    conf::set_server_base("");  // offline from the start
    platform::set_trace_enabled(false);

    boot_run run;
    run.set_sim_start();
    platform::set_trace_sink([&run](const std::string& in_line) {
      // "[stage_login] <state> enter": a boot state begins.
      const auto at = in_line.find("] ");
      if (in_line.rfind("[stage_login]", 0) != 0 || at == std::string::npos) return;
      const std::string text = in_line.substr(at + 2);
      if (text.size() > 6 && text.compare(text.size() - 6, 6, " enter") == 0)
        run.phase("login: " + text.substr(0, text.size() - 6));
    });
    run.phase("shell: document and hub");
    auto display = platform::display_stage::create(1360, 768);
    main_document document(*display, 1360, 768, 60, [] {});
    if (!document.init()) {
      state.SkipWithError("the document did not start");
      return;
    }
    platform::set_trace_enabled(false);  // the debug row turns printing on; the sink still hears
    auto& stages = common_lib::stage::stage_manager::getInstance();
    bool pressed = false;
    bool in_battle = false;
    while (!in_battle && run.sim_ms() < MAX_SIM_MS) {
      clock->advance(FRAME_MS);
      platform::application::frame_step(display.get(), FRAME_MS / 1000, false, nullptr);
      const unsigned id = stages.current_stage_id();
      if (id == common_lib::stage::stage_enum::ID_WORLD && stages.current_stage() && !pressed) {
        run.phase("lobby arrived: start, curtain");
        // What the lobby's start button does: the normal dungeon, game type 0.
        logic::game::game_manager::getInstance().set_game_type(logic::game::game_enum::GAME_TYPE_NORMAL);
        logic::game::game_etc_manager::getInstance().show_curtain_before_next_stage();
        pressed = true;
      } else if (id == common_lib::stage::stage_enum::ID_WORLD && !pressed) {
        run.phase("lobby: loading");
      } else if (id == common_lib::stage::stage_enum::ID_DUNGEON_STORY) {
        auto* battle = dynamic_cast<stages::ingame_abstract::stage_ingame_abstract*>(stages.current_stage().get());
        auto* brain = battle ? battle->brain_abstract() : nullptr;
        if (!brain) {
          run.phase("stage 20: load (atlases, contents)");
        } else if (brain->current_state_type() == STATE_BATTLE) {
          in_battle = true;
        } else {
          run.phase(brain_state_name(brain->current_state_type()));
        }
      }
    }
    platform::set_trace_sink(nullptr);
    if (!in_battle) {
      state.SkipWithError("no battle frame within ten minutes of game time");
      return;
    }
    const mark end = run.finish();
    state.counters["cpu_ms"] = end.cpu_ms;
    state.counters["design_ms"] = end.sim_ms;
    // The process leaves without tearing the game down, as the shell does; the fresh
    // data folder goes.
    std::fflush(nullptr);
    std::filesystem::remove_all(data);
  }
}
BENCHMARK(BM_BootToFirstBattleFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
