/*
 * Loads the sky's atlas and builds the planet and the crowd in on_atlas, which both the loader and
 * a real-time timer can call. The first call builds and reports loaded; a later one only gives its
 * atlas back. The crowd goes on loading after that and fades in by its own event. dispose cuts the
 * timer and the callbacks before it lets the atlas go.
 */
#include "stages/dungeon_trial/bg_deco/bg_deco_trial.h"

#include "conf.h"
#include "logic/enums.h"
#include "logic/util/timeout_obj.h"
#include "platform/display/image.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"

namespace vesk::stages::dungeon_trial::bg_deco {

namespace ta = common_lib::file_loader::texture_atlas;

std::shared_ptr<trial_onlooker> trial_onlooker::create() {
  auto f = platform::make_node<trial_onlooker>();
  f->init_deco();
  return f;
}

trial_onlooker::trial_onlooker() : figure_abstract("skeleton/trial/trial_onlooker", "trial_onlooker", 0, 0) {}

bg_deco_trial::bg_deco_trial() : wait_timer_(std::make_unique<logic::util::timeout_obj>()) {}
bg_deco_trial::~bg_deco_trial() = default;

void bg_deco_trial::init() {
  // on_atlas_ is a member, so a strong capture in it would make the node own itself and never be
  // freed.
  std::weak_ptr<bg_deco_trial> weak = std::static_pointer_cast<bg_deco_trial>(shared_from_this());
  on_atlas_ =
      common_lib::file_loader::make_callback<void(const std::string&, const std::shared_ptr<platform::texture_atlas>&)>(
          [weak](const std::string&, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
            if (auto self = weak.lock()) self->on_atlas(in_atlas);
          });
  // Armed before the load: a load that answers at once clears the timer in on_atlas, while a timer
  // armed afterwards would be left running.
  wait_timer_->set_timeout(
      [weak] {
        if (auto self = weak.lock()) self->on_atlas(nullptr);
      },
      ATLAS_WAIT_MS);
  const std::string images = conf::cdnurl() + logic::enums::IMG_BASE_PATH;
  ta::texture_atlas_loader::getInstance().load(ATLAS_NAME, images + "bg/deco/", images + "ctex/", on_atlas_, false);
}

void bg_deco_trial::on_atlas(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // An atlas that comes after the 5000 ms timeout finds did_build_ true and atlas_ null; it is
  // released here because nothing else holds on to it. The atlas already in use is spared by the
  // comparison.
  if (is_disposed() || did_build_) {
    if (in_atlas && in_atlas != atlas_) ta::texture_atlas_loader::getInstance().release_atlas(in_atlas);
    return;
  }
  did_build_ = true;
  wait_timer_->clear_timeout();
  atlas_ = in_atlas;
  if (auto tex = atlas_ ? atlas_->get_texture("planet") : nullptr) {
    img_planet_ = platform::image::create(tex);
    img_planet_->set_x(static_cast<float>((logic::enums::WIDTH - tex->width()) * 0.5));
    img_planet_->set_y(static_cast<float>(PLANET_Y));
    add_child(img_planet_);
  }
  onlooker_ = trial_onlooker::create();
  // The offset turns negative when the crowd is wider than the screen, which still centres it.
  onlooker_->set_x(static_cast<float>((logic::enums::WIDTH - trial_onlooker::WIDTH) * 0.5));
  onlooker_->set_y(0);
  std::weak_ptr<trial_onlooker> crowd = onlooker_;
  onlooker_loaded_ = platform::listen(*onlooker_, trial_onlooker::EVENT_LOADED, [crowd](const platform::common_event&) {
    auto c = crowd.lock();
    if (!c) return;
    // A stand-in figure (no skeleton file) stands in the middle of the crowd's box, on
    // the line above the sky band where the crowd's feet would be.
    if (c->deco())
      (void)trial_onlooker::align_placeholder(*c->deco(), trial_onlooker::WIDTH / 2, STAND_IN_FEET_Y, true);
    c->show(FADE_S);
  });
  add_child(onlooker_);
  // Comes last, so the planet and the crowd are already children when loading is reported.
  load_complete();
}

bool bg_deco_trial::show_onlooker() { return onlooker_ && onlooker_->show(FADE_S); }

bool bg_deco_trial::hide_onlooker() { return onlooker_ && onlooker_->hide(0, FADE_S); }

void bg_deco_trial::dispose() {
  if (is_disposed()) return;
  wait_timer_->clear_timeout();
  if (on_atlas_) ta::texture_atlas_loader::getInstance().reset_callback(on_atlas_);
  on_atlas_.reset();
  onlooker_loaded_.reset();
  if (onlooker_) {
    onlooker_->remove_from_parent(false);
    onlooker_->dispose();
    onlooker_.reset();
  }
  img_planet_.reset();
  bg_deco_abstract::dispose();
  // Released only after the planet image is dropped and the base disposed, since the planet draws
  // from a texture of this atlas.
  if (atlas_) ta::texture_atlas_loader::getInstance().release_atlas(atlas_);
  atlas_.reset();
}

}  // namespace vesk::stages::dungeon_trial::bg_deco
