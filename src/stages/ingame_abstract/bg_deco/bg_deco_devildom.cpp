/*
 * Requests the decoration atlas in init, builds the planet and, if with_objects allows, the three
 * objects in on_atlas, then reports loaded. The callback is kept in on_atlas_ while the request is
 * open, which lets dispose withdraw it.
 */
#include "stages/ingame_abstract/bg_deco/bg_deco_devildom.h"

#include "common_lib/file_loader/texture_atlas/texture_atlas_loader.h"
#include "conf.h"
#include "logic/enums.h"
#include "platform/display/image.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"

namespace vesk::stages::ingame_abstract::bg_deco {

namespace {
namespace ta = common_lib::file_loader::texture_atlas;
constexpr float PLANET_Y = 50;
constexpr float PLANET_SCALE = 0.9F;
constexpr float PLANET_ALPHA = 0.8F;
constexpr float OBJ_X[] = {32, 701, 1276};
}  // namespace

bg_deco_devildom::~bg_deco_devildom() = default;

void bg_deco_devildom::init() {
  // Weak, because the member on_atlas_ holds this callback and a strong pointer would keep the
  // decoration alive through itself.
  std::weak_ptr<bg_deco_devildom> weak = std::static_pointer_cast<bg_deco_devildom>(shared_from_this());
  on_atlas_ =
      common_lib::file_loader::make_callback<void(const std::string&, const std::shared_ptr<platform::texture_atlas>&)>(
          [weak](const std::string&, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
            if (auto self = weak.lock()) self->on_atlas(in_atlas);
          });
  const std::string images = conf::cdnurl() + logic::enums::IMG_BASE_PATH;
  ta::texture_atlas_loader::getInstance().load(ATLAS_NAME, images + "bg/deco/", images + "ctex/", on_atlas_, false);
}

void bg_deco_devildom::on_atlas(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // Marks the request as answered, so dispose has nothing left to withdraw.
  on_atlas_.reset();
  if (is_disposed() || !in_atlas) return;
  atlas_ = in_atlas;
  if (auto tex = atlas_->get_texture("planet")) {
    auto planet = platform::image::create(tex);
    // Uses the texture's own width, before PLANET_SCALE is applied.
    planet->set_x(static_cast<float>(logic::enums::WIDTH - tex->width()));
    planet->set_y(PLANET_Y);
    planet->set_scale(PLANET_SCALE);
    planet->set_alpha(PLANET_ALPHA);
    add_child(planet);
  }
  if (with_objects()) {
    const char* names[] = {"obj1", "obj2", "obj3"};
    for (int i = 0; i < 3; ++i) {
      auto tex = atlas_->get_texture(names[i]);
      // A missing object is left out; the others keep their places because OBJ_X is indexed by i.
      if (!tex) continue;
      auto obj = platform::image::create(tex);
      obj->set_x(OBJ_X[i]);
      add_child(obj);
    }
  }
  load_complete();
}

void bg_deco_devildom::dispose() {
  if (is_disposed()) return;
  // Still set only while no answer has come.
  if (on_atlas_) ta::texture_atlas_loader::getInstance().reset_callback(on_atlas_);
  on_atlas_.reset();
  // The images go before the atlas, since they draw from its textures.
  bg_deco_abstract::dispose();
  if (atlas_) ta::texture_atlas_loader::getInstance().release_atlas(atlas_);
  atlas_.reset();
}

}  // namespace vesk::stages::ingame_abstract::bg_deco
