#include "loading/loading_circle.h"

#include <cmath>

#include "logic/enums.h"
#include "logic/game/game_manager.h"
#include "platform/display/anim/juggler.h"
#include "ui/gpu/decoration.h"
#include "ui/util/skeleton/util.h"

namespace vesk::loading {

namespace {
void set_root_touchable(bool in_on) {
  if (auto root = logic::game::game_manager::getInstance().gpu_root()) root->set_touchable(in_on);
}
}  // namespace

std::shared_ptr<loading_circle> loading_circle::create() {
  auto c = platform::make_node<loading_circle>();
  c->build();
  return c;
}

void loading_circle::build() {
  using deco_util = ui::util::skeleton::util;
  deco_ = deco_util::init_deco(this, "skeleton/loading/loading", "loading", 0, 0, false);
  if (!deco_) return;
  deco_util::hide_deco(deco_.get());
  deco_->set_position(std::trunc((static_cast<float>(logic::enums::WIDTH) - DECO_WIDTH) * 0.5f),
                      std::trunc(static_cast<float>(logic::enums::HEIGHT) * 0.75f - DECO_HEIGHT * 0.5f));
}

void loading_circle::stop_fade() {
  if (fade_) platform::juggler::main().remove(fade_.get());
  fade_.reset();
}

void loading_circle::show() {
  stop_fade();
  spinning_ = true;
  ui::util::skeleton::util::show_deco(deco_.get());
  set_root_touchable(false);
  set_alpha(1);
  set_visible(true);
}

void loading_circle::hide() {
  stop_fade();
  auto self = std::static_pointer_cast<loading_circle>(shared_from_this());
  std::weak_ptr<loading_circle> weak = self;
  fade_ = platform::juggler::main().tween_to(self, HIDE_DURATION, platform::transition::linear);
  fade_->fade_to(0).on_complete([weak] {
    auto c = weak.lock();
    if (!c) return;
    c->fade_.reset();
    c->spinning_ = false;
    ui::util::skeleton::util::hide_deco(c->deco_.get());
    set_root_touchable(true);
    c->set_visible(false);
  });
}

}  // namespace vesk::loading
