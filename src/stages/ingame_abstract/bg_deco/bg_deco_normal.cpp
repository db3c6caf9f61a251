/*
 * Builds the planet picture and reports the decoration as loaded through a short timer. init
 * starts the timer and dispose stops it.
 */
#include "stages/ingame_abstract/bg_deco/bg_deco_normal.h"

#include "common_lib/image/image_manager.h"
#include "logic/enums.h"
#include "logic/util/timeout_obj.h"
#include "platform/display/image.h"

namespace vesk::stages::ingame_abstract::bg_deco {

namespace {
constexpr double REPORT_DELAY_MS = 1;
}

bg_deco_normal::bg_deco_normal() : report_timer_(std::make_unique<logic::util::timeout_obj>()) {}
// Defined here because the header only forward-declares timeout_obj, and unique_ptr needs the full
// type to delete it.
bg_deco_normal::~bg_deco_normal() = default;

void bg_deco_normal::init() {
  if (auto tex = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
          common_lib::image::image_manager::TEXTURE_ATLAS_INGAME, "deco/planet")) {
    auto planet = platform::image::create(tex);
    planet->set_x(static_cast<float>(logic::enums::WIDTH - FROM_RIGHT));
    planet->set_y(POS_Y);
    add_child(planet);
  }
  // Started even when the texture is missing, so whoever waits for the load is not held up.
  report_timer_->set_timeout([this] { load_complete(); }, REPORT_DELAY_MS);
}

void bg_deco_normal::dispose() {
  // The callback holds a bare this, so the timer must be stopped before the piece is torn down.
  report_timer_->clear_timeout();
  bg_deco_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract::bg_deco
