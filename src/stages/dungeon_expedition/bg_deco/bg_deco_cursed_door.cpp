/*
 * Shows one skeletal light at a fixed offset and keeps it hidden while its armature is only a
 * placeholder. init() makes the light, checks it at once and again on its loaded event, then
 * reports load_complete() even when no light could be made. dispose() undoes this in reverse.
 */
#include "stages/dungeon_expedition/bg_deco/bg_deco_cursed_door.h"

#include "platform/display/display_events.h"
#include "platform/display/skeleton/armature.h"
#include "platform/display/skeleton/armature_display.h"
#include "ui/gpu/decoration.h"
#include "ui/util/skeleton/armature_set.h"
#include "ui/util/skeleton/util.h"

namespace vesk::stages::dungeon_expedition::bg_deco {

namespace {
constexpr double LIGHT_X = 0;
constexpr double LIGHT_Y = 8;
}  // namespace

void bg_deco_cursed_door::init() {
  // An existing light is kept, so a repeated init() adds no second light or listener.
  if (!light_) {
    light_ = ui::util::skeleton::util::init_deco(this, FILE_NAME, ARMATURE, LIGHT_X, LIGHT_Y, false);
    if (light_) {
      std::weak_ptr<bg_deco_cursed_door> weak = std::static_pointer_cast<bg_deco_cursed_door>(shared_from_this());
      loaded_listener_ = platform::listen(*light_, ui::gpu::decoration::EVENT_LOADED, [weak](const auto&) {
        if (auto self = weak.lock(); self && !self->is_disposed()) self->hide_stand_in();
      });
      // The listener hears only later events; this call covers an armature that is already there.
      hide_stand_in();
    }
  }
  (void)load_complete();
}

void bg_deco_cursed_door::hide_stand_in() {
  if (!light_ || !light_->armature_set()) return;
  const auto& clip = light_->armature_set()->armatureClip();
  const auto* owner = clip ? clip->owner() : nullptr;
  if (owner && owner->is_placeholder()) light_->set_visible(false);
}

void bg_deco_cursed_door::dispose() {
  if (is_disposed()) return;
  loaded_listener_.reset();
  if (light_) light_->dispose();
  light_.reset();
  bg_deco_abstract::dispose();
}

}  // namespace vesk::stages::dungeon_expedition::bg_deco
