#include "gpu_main.h"

#include "common_lib/font/font_manager.h"
#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_enum.h"
#include "common_lib/layer/layer_manager.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/game/game_manager.h"
#include "logic/services/registry.h"
#include "logic/services/shell_service.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/display_events.h"

namespace vesk {

namespace {

// What the hub's start-up and speed setting ask of the display side.
class shell : public logic::services::shell_service {
 public:
  void init_layer() override {
    common_lib::layer::gpu::layer_manager::getInstance().init_layer();
    common_lib::layer::layer_manager::getInstance().init_layer();
  }
  void add_stage_manager() override {
    auto& stages = common_lib::stage::stage_manager::getInstance();
    // Every stage kind has registered itself by now (from its source's constants): an id
    // still without one is a stage kind missing from the build. The stage registry makes each
    // registered id's stage with that id's maker.
    (void)common_lib::stage::stage_kind_registry::report_missing();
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
