#include "gpu_main.h"

#include "common_lib/font/font_manager.h"
#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_enum.h"
#include "common_lib/layer/layer_manager.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/game/game_manager.h"
#include "logic/services/registry.h"
#include "logic/services/shell_service.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/display_events.h"
#include "stages/dungeon_bolteron/stage_dungeon_bolteron.h"
#include "stages/dungeon_boss/stage_dungeon_boss.h"
#include "stages/dungeon_day/stage_dungeon_day.h"
#include "stages/dungeon_dragon/stage_dungeon_dragon.h"
#include "stages/dungeon_expedition/stage_dungeon_expedition.h"
#include "stages/dungeon_fire_mountain/stage_dungeon_fire_mountain.h"
#include "stages/dungeon_infinity/stage_dungeon_infinity.h"
#include "stages/dungeon_infinity_tower/stage_dungeon_infinity_tower.h"
#include "stages/dungeon_pvp/stage_dungeon_pvp.h"
#include "stages/dungeon_pvp_tower/stage_dungeon_pvp_tower.h"
#include "stages/dungeon_story/stage_dungeon_story.h"
#include "stages/dungeon_time_attack/stage_dungeon_time_attack.h"
#include "stages/dungeon_trial/stage_dungeon_trial.h"
#include "stages/login/stage_login.h"
#include "stages/purchase_ing/stage_purchase_ing.h"
#include "stages/rebirth/stage_rebirth.h"
#include "stages/story/stage_story.h"
#include "stages/story_talk/stage_story_talk.h"
#include "stages/test/stage_test.h"
#include "stages/world/stage_world.h"

namespace vesk {

namespace {

std::shared_ptr<common_lib::stage::stage_abstract> make_stage(unsigned in_id) {
  using namespace stages;
  switch (in_id) {
    case common_lib::stage::stage_enum::ID_WORLD:
      return world::stage_world::create();
    case common_lib::stage::stage_enum::ID_LOGIN:
      return platform::make_node<login::stage_login>();
    case common_lib::stage::stage_enum::ID_STORY:
      return story::stage_story::create();
    case common_lib::stage::stage_enum::ID_STORY_TALK:
      return story_talk::stage_story_talk::create();
    case common_lib::stage::stage_enum::ID_REBIRTH:
      return rebirth::stage_rebirth::create();
    case common_lib::stage::stage_enum::ID_PURCHASE_ING:
      return purchase_ing::stage_purchase_ing::create();
    case common_lib::stage::stage_enum::ID_TEST:
      return test::stage_test::create();
    case common_lib::stage::stage_enum::ID_DUNGEON_STORY:
      return dungeon_story::stage_dungeon_story::create();
    case common_lib::stage::stage_enum::ID_DUNGEON_INFINITY:
      return dungeon_infinity::stage_dungeon_infinity::create();
    case common_lib::stage::stage_enum::ID_DUNGEON_DAY:
      return dungeon_day::stage_dungeon_day::create();
    case common_lib::stage::stage_enum::ID_DUNGEON_DRAGON:
      return dungeon_dragon::stage_dungeon_dragon::create();
    case common_lib::stage::stage_enum::ID_DUNGEON_INFINITY_TOWER:
      return dungeon_infinity_tower::stage_dungeon_infinity_tower::create();
    case common_lib::stage::stage_enum::ID_DUNGEON_FIRE_MOUNTAIN:
      return dungeon_fire_mountain::stage_dungeon_fire_mountain::create();
    case common_lib::stage::stage_enum::ID_DUNGEON_TRIAL:
      return dungeon_trial::stage_dungeon_trial::create();
    case common_lib::stage::stage_enum::ID_DUNGEON_BOSS:
      return dungeon_boss::stage_dungeon_boss::create();
    case common_lib::stage::stage_enum::ID_DUNGEON_EXPEDITION_CURSED_DOOR:
    case common_lib::stage::stage_enum::ID_DUNGEON_EXPEDITION_SLIME_CAVE:
    case common_lib::stage::stage_enum::ID_DUNGEON_EXPEDITION_SLIME_GOLD_ROOM:
    case common_lib::stage::stage_enum::ID_DUNGEON_EXPEDITION_GOLEM_ROOM:
      return dungeon_expedition::stage_dungeon_expedition::create();
    case common_lib::stage::stage_enum::ID_DUNGEON_BOLTERON:
      return dungeon_bolteron::stage_dungeon_bolteron::create();
    case common_lib::stage::stage_enum::ID_DUNGEON_TIME_ATTACK:
      return dungeon_time_attack::stage_dungeon_time_attack::create();
    case common_lib::stage::stage_enum::ID_DUNGEON_PVP:
      return dungeon_pvp::stage_dungeon_pvp::create();
    case common_lib::stage::stage_enum::ID_DUNGEON_PVP_TOWER:
      return dungeon_pvp_tower::stage_dungeon_pvp_tower::create();
    default:
      return nullptr;
  }
}

// What the hub's start-up and speed setting ask of the display side.
class shell : public logic::services::shell_service {
 public:
  void init_layer() override {
    common_lib::layer::gpu::layer_manager::getInstance().init_layer();
    common_lib::layer::layer_manager::getInstance().init_layer();
  }
  void add_stage_manager() override {
    auto& stages = common_lib::stage::stage_manager::getInstance();
    stages.set_stage_factory(&make_stage);
    common_lib::layer::gpu::layer_manager::getInstance().add_obj(common_lib::layer::layer_enum::LAYER_STAGE,
                                                                 common_lib::stage::stage_manager::instance_ptr());
    // Off a shown tree (tests) the attachment does not build them: build now.
    stages.build_stages();
  }
  bool show_login_stage() override {
    (void)common_lib::stage::stage_manager::getInstance().change_stage(common_lib::stage::stage_enum::ID_LOGIN);
    return true;
  }
  bool set_tween_clock_speed(double in_speed) override {
    platform::juggler::main().set_time_scale(in_speed);
    return true;
  }
};

}  // namespace

std::shared_ptr<gpu_main> gpu_main::create() {
  auto root = platform::make_node<gpu_main>();
  std::weak_ptr<gpu_main> weak = root;
  root->added_listener_ = platform::listen(*root, platform::display_events::ADDED_TO_STAGE, [weak](const auto&) {
    if (auto r = weak.lock()) r->start();
  });
  return root;
}

void gpu_main::start() {
  if (started_) return;
  started_ = true;
  added_listener_.reset();
  add_child(common_lib::layer::gpu::layer_manager::instance_ptr());
  auto self = std::static_pointer_cast<gpu_main>(shared_from_this());
  logic::game::game_manager::getInstance().set_gpu_root(self);
  // The font service answers once, also when its package is missing (the fallback
  // font is used then); a service already ready answers at once.
  auto& fonts = common_lib::font::font_manager::getInstance();
  if (fonts.is_ready()) {
    on_fonts_loaded();
    return;
  }
  std::weak_ptr<gpu_main> weak = self;
  font_listener_ = platform::listen(fonts, common_lib::font::font_manager::EVENT_COMPLETE_LOAD, [weak](const auto&) {
    if (auto r = weak.lock()) r->on_fonts_loaded();
  });
  fonts.init();
}

void gpu_main::on_fonts_loaded() {
  if (fonts_loaded_) return;
  fonts_loaded_ = true;
  font_listener_.reset();
  auto& hub = logic::game::game_manager::getInstance();
  logic::services::registry::install<logic::services::shell_service>(std::make_shared<shell>());
  // The frame clock listens before init() so that it runs ahead of every stage's
  // frame listener, including the login stage's, which init() attaches.
  frame_listener_ = platform::listen(*this, platform::display_events::ENTER_FRAME, [this](const auto&) { on_frame(); });
  hub.init();
}

void gpu_main::on_frame() { frame_clock(); }

void gpu_main::frame_clock() {
  double elapsed = logic::game::game_manager::getInstance().update_fps();
  platform::juggler::main().advance_time(elapsed);
  platform::juggler::real_time().advance_by_clock();
}

}  // namespace vesk
