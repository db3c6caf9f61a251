/*
 * Runs tutorials, scripted or real, against a headless stage and records what they do. SetUp
 * builds the world in order: fake clock, reset singletons, save file, stage with its layers, then
 * the request listener. A test registers a kind, which the type factory builds later around an
 * overlay, and moves time on with run(). Script steps and ends go to log_, while state requests go
 * to requests_. The battle helpers add stages and the pause menu on top, and find where to tap
 * from the mask's four parts. TearDown undoes the set-up, listeners first.
 */
#include "tutorial_fixture.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "common_lib/event/common_event.h"
#include "common_lib/image/image_manager.h"
#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/enums.h"
#include "logic/game/boot_loader.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/util/rect.h"
#include "platform/core/storage.h"
#include "platform/display/asset_store.h"
#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "service_installer.h"
#include "stages/dungeon_bolteron/stage_dungeon_bolteron.h"
#include "stages/dungeon_time_attack/stage_dungeon_time_attack.h"
#include "support/harness.h"
#include "support/touch_area.h"
#include "tutorial/logic/type/type_factory.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/ui/gpu_mask.h"
#include "ui/common/tab/tab_btn_abstract.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::tutorial_test {

// With three steps, numbers 0 to 2 are accepted; -1 and 3 return false and leave no trace in the
// log. An accepted step is logged before its function runs, so a step that itself advances the
// tutorial still appears ahead of the next one. An empty function is a valid step that only waits.
bool script_kind::set_step(int in_step, const std::any& in_data) {
  if (in_step < 0 || in_step >= step_end_) return false;
  if (log_) {
    log_->steps.emplace_back(type(), in_step);
    log_->data.push_back(in_data);
  }
  if (steps_[static_cast<std::size_t>(in_step)]) steps_[static_cast<std::size_t>(in_step)](*this, in_data);
  return true;
}

// The base's end runs first, so code it calls does not yet find this entry in the log.
bool script_kind::end(bool in_is_skip) {
  type_abstract::end(in_is_skip);
  if (log_) log_->ends.emplace_back(type(), in_is_skip);
  return true;
}

void tutorial_fixture::SetUp() {
  clock_ = platform::install_fake_clock();
  test::reset_all();
  logic::enums::set_screen_metrics(1360, 768, 768, 60);
  service_installer::install();
  logic::lang::lang_manager::getInstance().set_lang(0);
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  db_path_ = std::filesystem::path(VESK_BINARY_DIR) / "test-tutorial" /
             (std::string(info->test_suite_name()) + "." + info->name() + ".db");
  // The parent is taken from the full path because a parameterized test has slashes in its name,
  // which add folders below test-tutorial.
  std::filesystem::create_directories(db_path_.parent_path());
  // A file left by an earlier run would bring its finished tutorials into this one.
  std::filesystem::remove(db_path_);
  // A failure here leaves SetUp at once with no stage; gtest skips the test body but still calls
  // TearDown, which therefore checks stage_.
  ASSERT_TRUE(platform::local_storage::getInstance().open(db_path_.string()));
  stage_ = platform::display_stage::create(1360, 768);
  stage_->set_color(0x305060);
  common_lib::layer::gpu::layer_manager::getInstance().init_layer();
  stage_->add_child(common_lib::layer::gpu::layer_manager::instance_ptr());
  // The boot has loaded the local saves: groups may save.
  auto& boot = logic::game::boot_loader::getInstance();
  boot.set_state_data_load_complete();
  boot.load_saved_data();
  common_lib::image::image_manager::getInstance().asset_store().add_atlas(
      common_lib::image::image_manager::TEXTURE_ATLAS_COMMON, platform::placeholder::make_atlas("common"));
  listeners_.push_back(platform::listen(
      tutorial::tutorial_manager::getInstance(), tutorial::tutorial_manager::EVENT_CHANGE_TUTORIAL_STATE,
      [this](const platform::common_event& e) {
        const auto* d = common_lib::event::event_data_as<nlohmann::json>(e);
        if (!d) return;
        // A request without a type is recorded as -1, and one without additional info as the text
        // "null". Info that is a string keeps its JSON quotes.
        requests_.emplace_back(d->value("type", -1), d->value("additional_info", nlohmann::json()).dump());
      }));
  test::start_clocks();
  test::frame(nullptr, 0);
}

void tutorial_fixture::TearDown() {
  // The listener holds this fixture's address, so it goes before the reset, and nothing sent
  // during the reset is recorded.
  listeners_.clear();
  hub_.clear();
  test::reset_all();
  platform::local_storage::getInstance().clear();
  if (stage_) stage_->dispose();
  stage_.reset();
  platform::set_clock(nullptr);
  std::filesystem::remove(db_path_);
}

// The factory's function keeps its own copy of the steps, so the kind can be made more than once.
// The log is shared by pointer and belongs to the fixture, so no script may end or step after the
// fixture is gone.
void tutorial_fixture::add_script(int in_id, std::vector<step_fn> in_steps, bool in_push_data_when_skip) {
  auto* log = &log_;
  tutorial::logic::type::type_factory::getInstance().add_kind(
      in_id, [in_id, in_steps, in_push_data_when_skip, log](tutorial::ui::tutorial* in_overlay) {
        return std::make_unique<script_kind>(in_id, in_overlay, in_push_data_when_skip, in_steps, log);
      });
}

// Story scripts are given no log: their steps and ends never show up in log_.
void tutorial_fixture::add_story(int in_id, int in_steps) {
  tutorial::logic::type::type_factory::getInstance().add_kind(in_id, [in_id, in_steps](tutorial::ui::tutorial* in_o) {
    return std::make_unique<story_script>(in_id, in_o, in_steps);
  });
}

void tutorial_fixture::run(double in_ms) {
  test::frame(nullptr, 0);
  test::run_for(stage_.get(), in_ms, 1000.0 / 60.0);
  test::frame(nullptr, 0);
}

bool tutorial_fixture::run_until_loaded() {
  auto& mgr = tutorial::tutorial_manager::getInstance();
  // 120 frames of 1000/60 ms make the 2 s limit. The state is tested before each frame, so an
  // overlay already loaded costs no time.
  for (int i = 0; i < 120 && !mgr.is_tutorial_loaded(); ++i) run(1000.0 / 60.0);
  return mgr.is_tutorial_loaded();
}

void tutorial_fixture::tap_at(float in_x, float in_y) {
  stage_->on_pointer_down(0, in_x, in_y);
  stage_->on_pointer_up(0, in_x, in_y);
  test::frame(nullptr, 0);
}

platform::rectangle tutorial_fixture::hole() const { return test::tutorial_hole(); }

const platform::display_object* tutorial_fixture::tab_filling_hole() const {
  const platform::rectangle h = hole();
  if (h.width <= 0 || h.height <= 0) return nullptr;
  // The hit test runs with the mask still in place, so it sees what a real tap in the hole would
  // reach.
  for (const platform::display_object* o = stage_->hit_test_stage({h.x + h.width / 2, h.y + h.height / 2}); o;
       o = o->parent()) {
    if (!dynamic_cast<const ui::common::tab::tab_btn_abstract*>(o)) continue;
    const platform::rectangle b = o->get_bounds(stage_.get());
    const bool same = std::abs(b.x - h.x) < 1 && std::abs(b.y - h.y) < 1 && std::abs(b.width - h.width) < 1 &&
                      std::abs(b.height - h.height) < 1;
    // The nearest tab on the way up decides; its ancestors are not tried. Each side may differ by
    // less than a pixel: for a hole 80 wide, a tab of 80.6 matches and one of 81 does not.
    return same ? o : nullptr;
  }
  return nullptr;
}

bool tutorial_fixture::shot(const std::string& in_name) {
  const auto dir = std::filesystem::path(VESK_BINARY_DIR) / "screens";
  std::filesystem::create_directories(dir);
  return platform::render_stage_to_png(*stage_, (dir / in_name).string());
}

void battle_tutorial_fixture::enter_battle_stage(unsigned in_stage) {
  auto& stages = common_lib::stage::stage_manager::getInstance();
  // Any id other than STAGE_BOLTERON gets the time attack stage. The factory has to be in place
  // before build_stages.
  stages.set_stage_factory([](unsigned in_id) -> std::shared_ptr<common_lib::stage::stage_abstract> {
    if (in_id == STAGE_BOLTERON) return stages::dungeon_bolteron::stage_dungeon_bolteron::create();
    return stages::dungeon_time_attack::stage_dungeon_time_attack::create();
  });
  common_lib::layer::gpu::layer_manager::getInstance().add_obj(common_lib::layer::layer_enum::LAYER_STAGE,
                                                               common_lib::stage::stage_manager::instance_ptr());
  stages.build_stages();
  ASSERT_TRUE(stages.change_stage(in_stage));
  run(200);
}

// The tutorial must already be running. The step checks stop the helper where the order first goes
// wrong; being assertions, they leave only this function, and the caller goes on.
void battle_tutorial_fixture::open_pause_menu() {
  auto& mgr = tutorial::tutorial_manager::getInstance();
  run(50);
  ASSERT_EQ(mgr.current_step(), 1);
  mgr.next_step(0, logic::util::rect(1200, 1260, 20, 80));
  ASSERT_EQ(mgr.current_step(), 2);
  mgr.next_step(0);
  ASSERT_TRUE(ui::popup::gpu::popup_manager::getInstance().show(common_lib::popup::popup_enums::POPUP_PAUSE,
                                                                nlohmann::json::object()));
  run(500);
}

void battle_tutorial_fixture::tap_hole() {
  auto& mgr = tutorial::tutorial_manager::getInstance();
  const auto& mask = mgr.gpu_mask();
  ASSERT_TRUE(mask);
  using part = tutorial::ui::gpu_mask::part;
  const auto& left = mask->rect_of(part::LEFT);
  const auto& top = mask->rect_of(part::TOP);
  const auto& right = mask->rect_of(part::RIGHT);
  const auto& bottom = mask->rect_of(part::BOTTOM);
  ASSERT_TRUE(left && top && right && bottom);
  ASSERT_LT(left->width(), right->x()) << "no hole at step " << mgr.current_step();
  // The left and top parts end at their width and height, the right and bottom ones begin at their
  // x and y. With left 600 wide, right at 700, top 300 high and bottom at 360, the tap lands on
  // (650, 330).
  tap_at((left->width() + right->x()) / 2, (top->height() + bottom->y()) / 2);
}

}  // namespace vesk::tutorial_test
