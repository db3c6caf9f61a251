/*
 * Runs a bench on which a chosen monster faces the hero and a chosen pet, to be animated by hand
 * or set fighting. Start-up is a chain: init loads the background, then the field picture, then
 * the game atlas is awaited, and only then does init_contents build the scene, panels and shake
 * and call show. After that events drive it: panel buttons act on one team, picks arrive through
 * the hub, and each frame advances bullets and skeletons. The battle flag decides whether the
 * teams are advanced too, and the panels are hidden while it is set.
 */
#include "stages/test/stage_test.h"

#include <nlohmann/json.hpp>

#include "common_lib/event/common_event.h"
#include "common_lib/file_loader/file_loader.h"
#include "common_lib/file_loader/loaded_bitmap.h"
#include "common_lib/image/image_manager.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "obj/bullet/logic/bullet_manager.h"
#include "obj/bullet/ui/bullet_list.h"
#include "obj/effect/ui/effect_group.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/ui/my_pet_list.h"
#include "obj/team/enemy_team.h"
#include "obj/team/my_team.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_list.h"
#include "platform/core/weak_call.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/skeleton/skeleton_world_clock.h"
#include "platform/display/texture.h"
#include "stages/ingame_abstract/character/character_layer.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "stages/ingame_abstract/util/util_make_monster.h"
#include "stages/test/controller/character_controller.h"
#include "stages/test/controller/monster_controller.h"
#include "stages/test/controller/select_item_abstract.h"
#include "ui/util/gpu/shake.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::stages::test {

// The stage kind: its id (no battle stage) and its maker.
VESK_STAGE_KIND(
    ID_TEST, .make = []() -> std::shared_ptr<common_lib::stage::stage_abstract> { return stage_test::create(); })

using json = nlohmann::json;
using logic::battle::battle_manager;
using logic::game::game_manager;
using obj::unit::unit_enum;
using kit = ui::util::gpu::util;

namespace {

constexpr int POS_TYPE_SKY = 1;
constexpr double HERO_Y = 600;
constexpr double MONSTER_Y = 600;

const json* json_of(const platform::common_event& in_e) { return common_lib::event::event_data_as<json>(in_e); }

// Reads through double, so 2 and 2.0 both give 2 and a fraction is cut toward zero. A missing key
// or a value that is no number gives the default; as a type, -1 matches no case in select, which
// then returns false.
int int_of(const json& in_j, const char* in_key, int in_default = -1) {
  auto it = in_j.find(in_key);
  return it != in_j.end() && it->is_number() ? static_cast<int>(it->get<double>()) : in_default;
}

// A sky unit goes to the manager's sky height whatever ground height was passed; other units, and
// units without data, get in_ground_y.
double y_for(const std::shared_ptr<obj::unit::unit>& in_unit, double in_ground_y) {
  const auto* data = in_unit->data();
  return data && data->pos_type() == POS_TYPE_SKY ? logic::game::game_etc_manager::getInstance().sky_pos_y_max()
                                                  : in_ground_y;
}

// The reset comes first so that the position given here is the last one written. A null unit is
// ignored.
void place(const std::shared_ptr<obj::unit::unit>& in_unit, double in_x, double in_y) {
  if (!in_unit) return;
  in_unit->reset();
  in_unit->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
}

}  // namespace

stage_test::stage_test() = default;
stage_test::~stage_test() = default;

// Listeners go in before the first picks: the monster is placed by the handler of the loaded
// event, and a load that finished at once would otherwise go unheard. The hero pick only puts the
// hero back in its place.
void stage_test::show() {
  if (check_loading()) return;
  add_event();
  select(controller::controller_abstract::TYPE_MONSTER, 0);
  select(controller::controller_abstract::TYPE_HERO, 0);
  set_visible(true);
}

void stage_test::init() {
  gpu_root_ = game_manager::getInstance().gpu_root();
  effect_ = std::make_unique<obj::effect::ui::effect_group>();
  load_picture(BG_PATH, false);
}

// Success and failure both end in on_picture, a failure with a null texture, so start-up goes on
// either way. The callbacks hold the stage weakly and do nothing once it is gone; the captured
// in_is_field tells the two loads apart.
void stage_test::load_picture(const char* in_path, bool in_is_field) {
  std::weak_ptr<stage_test> weak = std::static_pointer_cast<stage_test>(shared_from_this());
  namespace fl = common_lib::file_loader;
  on_picture_ = fl::make_callback<void(const std::string&, const fl::bitmap_ptr&)>(
      [weak, in_is_field](const std::string&, const fl::bitmap_ptr& in_bitmap) {
        if (auto self = weak.lock()) self->on_picture(in_bitmap ? in_bitmap->texture() : nullptr, in_is_field);
      });
  on_picture_fail_ = fl::make_callback<void(const std::string&)>([weak, in_is_field](const std::string&) {
    if (auto self = weak.lock()) self->on_picture(nullptr, in_is_field);
  });
  fl::file_loader::getInstance().load_img(conf::cdnurl() + logic::enums::IMG_BASE_PATH + in_path, on_picture_,
                                          on_picture_fail_, true);
}

// Shows one loaded picture and moves the chain on: the background starts the field load, the field
// starts the atlas check. Both callbacks are cleared first because load_picture fills the same two
// members again for the next picture.
void stage_test::on_picture(const std::shared_ptr<platform::texture>& in_texture, bool in_is_field) {
  on_picture_.reset();
  on_picture_fail_.reset();
  // No art shipped: a stand-in picture as wide as one copy.
  auto tex = in_texture ? in_texture
                        : platform::placeholder::make_texture(
                              in_is_field ? FIELD_PATH : BG_PATH, static_cast<int>(PICTURE_STEP_X),
                              in_is_field ? 208 : static_cast<int>(logic::enums::HEIGHT));
  for (int i = 0; i < 2; ++i) {
    auto img = platform::image::create(tex);
    img->set_touchable(false);
    img->set_x(static_cast<float>(PICTURE_STEP_X * i));
    if (in_is_field) img->set_y(static_cast<float>(logic::enums::HEIGHT - img->height()));
    add_child(img);
  }
  if (!in_is_field)
    load_picture(FIELD_PATH, true);
  else
    check_game_atlas();
}

// Builds the contents at once when init_game succeeds, otherwise tries again after each completed
// load until it does.
void stage_test::check_game_atlas() {
  auto& images = common_lib::image::image_manager::getInstance();
  if (images.init_game()) {
    init_contents();
    return;
  }
  // The handler holds a bare this, so the listening must end no later than the stage does.
  atlas_listener_ =
      platform::listen(images, common_lib::image::image_manager::EVENT_COMPLETE_LOAD, [this](const auto&) {
        if (!common_lib::image::image_manager::getInstance().init_game()) return;
        // Dropped before building, so that a later load does not run this handler again.
        atlas_listener_.reset();
        init_contents();
      });
}

void stage_test::init_contents() {
  // The scene pointer doubles as the mark that the contents are already built.
  if (character_scene_) return;
  const double w = logic::enums::WIDTH;
  // The scene builds both sides on its character layer and registers them with the
  // battle as it joins the tree.
  character_scene_ = ingame_abstract::scene::character_scene::create();
  add_child(character_scene_);
  // Has to follow add_child: before the scene joins the tree there is no hero to place.
  place_hero();
  std::weak_ptr<stage_test> weak = std::static_pointer_cast<stage_test>(shared_from_this());
  btn_battle_ = kit::init_text_btn(
      this, controller::controller_abstract::btn_texture(), nullptr, true,
      platform::weak_call(weak, [](stage_test& in_self, const platform::common_event&) { in_self.toggle_battle(); }),
      "전투", w / 2 - 70, 10, 0, 0, controller::controller_abstract::BTN_WIDTH,
      controller::controller_abstract::BTN_HEIGHT, 20, 0xFFFFFF);
  monster_controller_ = controller::monster_controller::create();
  // The panel starts 300 px from the right edge and its buttons 10 px further left, so they run
  // from w - 310 to w - 15.
  monster_controller_->set_position(static_cast<float>(w - controller::controller_abstract::LIST_WIDTH), 0);
  add_child(monster_controller_);
  monster_controller_->init_list();
  character_controller_ = controller::character_controller::create();
  character_controller_->set_position(0, 0);
  add_child(character_controller_);
  character_controller_->init_list();
  // Added after the panels, so effects on this layer are drawn above them.
  effect_scene_ = platform::display_object_container::create();
  add_child(effect_scene_);
  shake_ = ui::util::gpu::shake::create(shared_from_this(), SHAKE_OFFSET, 1);
  add_child(shake_);
  complete_load();
  show();
}

// Subscribes the stage once, however often show runs. The scene and both panels must exist by now,
// as they are dereferenced here; init_contents makes them before it calls show.
void stage_test::add_event() {
  if (did_add_event_) return;
  did_add_event_ = true;
  std::weak_ptr<stage_test> weak = std::static_pointer_cast<stage_test>(shared_from_this());
  using ev = const platform::common_event&;
  auto& hub = game_manager::getInstance();
  // Each handler is wrapped in a weak call, so it is skipped once the stage is gone, and its
  // listening is kept in listeners_.
  auto on = [&](platform::event_dispatcher& in_sender, const char* in_name, auto in_fn) {
    listeners_.push_back(platform::listen(in_sender, in_name, platform::weak_call(weak, in_fn)));
  };
  if (gpu_root_) on(*gpu_root_, platform::display_events::ENTER_FRAME, [](stage_test& s, ev) { s.on_frame(); });
  listen_panel(*monster_controller_, true);
  listen_panel(*character_controller_, false);
  on(hub, obj::team::team_abstract::EVENT_ALL_RESERVED_UNIT_LOADED, [](stage_test& s, ev e) {
    const int* side = common_lib::event::event_data_as<int>(e);
    // Side 2 is treated as the enemy: its load was started by the monster case of select, and the
    // monster can be placed only now.
    if (!side || *side != 2) return;
    s.place_monster();
    battle_manager::getInstance().sort_character_all(-1);
  });
  if (auto bullets = character_scene_->bullet_list())
    on(*bullets, obj::bullet::ui::bullet_list::EVENT_HURT_TARGET, [](stage_test&, ev e) {
      if (const auto* d = e.get<obj::bullet::logic::data::bullet_obj_ptr>())
        obj::bullet::logic::bullet_manager::getInstance().attack(*d);
    });
  // Together with the handler above this closes the bullet's path: the manager announces a new
  // bullet, the scene's list takes it in, and when the list reports a hit the bullet goes back to
  // the manager's attack.
  on(obj::bullet::logic::bullet_manager::getInstance(), obj::bullet::logic::bullet_manager::EVENT_MAKE_BULLET,
     [](stage_test& s, ev e) {
       const auto* d = e.get<obj::bullet::logic::data::bullet_obj_ptr>();
       if (d && s.character_scene_ && s.character_scene_->bullet_list())
         s.character_scene_->bullet_list()->make_item(*d);
     });
  // Skill objects, damage numbers and buff texts are not shown on the bench.
  on(hub, battle_manager::EVENT_MAKE_EFFECT, [](stage_test& s, ev e) { s.on_make_effect(e); });
  // Rows of both panels arrive here; the type in the record, not the sending panel, picks the
  // branch in select.
  on(hub, controller::select_item_abstract::EVENT_CHARACTER_SELECT, [](stage_test& s, ev e) {
    if (const json* d = json_of(e)) s.select(int_of(*d, "type"), int_of(*d, "index"));
  });
  on(hub, battle_manager::EVENT_SHAKE, [](stage_test& s, ev e) {
    const double* d = common_lib::event::event_data_as<double>(e);
    // An event without a duration shakes for 1, before the speed adjustment in shake_start.
    s.shake_start(d ? *d : 1);
  });
  on(hub, battle_manager::EVENT_SHAKE_STOP, [](stage_test& s, ev) { s.shake_stop(); });
  on(hub, battle_manager::EVENT_UNIT_DEAD, [](stage_test&, ev e) {
    if (const auto* d = common_lib::event::event_data_as<battle_manager::unit_dead_data>(e))
      battle_manager::getInstance().make_dead_effect(d->x, d->y, d->width, battle_manager::FRAME_MS);
  });
}

// Ties one panel's four button events to one team. The team is looked up when the event arrives
// rather than captured, so the handler works with the scene's current team and does nothing when
// there is none.
void stage_test::listen_panel(controller::controller_abstract& in_panel, bool in_is_enemy) {
  std::weak_ptr<stage_test> weak = std::static_pointer_cast<stage_test>(shared_from_this());
  auto side = [in_is_enemy](stage_test& in_self) -> obj::team::team_abstract* {
    if (!in_self.character_scene_) return nullptr;
    return in_is_enemy ? static_cast<obj::team::team_abstract*>(in_self.character_scene_->enemy_team().get())
                       : static_cast<obj::team::team_abstract*>(in_self.character_scene_->my_team().get());
  };
  using action = bool (*)(obj::team::team_abstract&);
  // The lambdas capture nothing, so they convert to plain function pointers and one loop can
  // register all four.
  const std::pair<const char*, action> actions[] = {
      {controller::controller_abstract::EVENT_IDLE, [](obj::team::team_abstract& t) { return t.set_idle(); }},
      {controller::controller_abstract::EVENT_ATTACK, [](obj::team::team_abstract& t) { return t.ani_attack_start(); }},
      {controller::controller_abstract::EVENT_SKILL,
       [](obj::team::team_abstract& t) { return t.set_skill_state(true); }},
      {controller::controller_abstract::EVENT_HURT, [](obj::team::team_abstract& t) { return t.set_hurt(false); }},
  };
  for (const auto& action : actions) {
    // A named copy: a structured binding cannot be captured by every compiler in use.
    const auto fn = action.second;
    listeners_.push_back(
        platform::listen(in_panel, action.first, platform::weak_call(weak, [side, fn](stage_test& s, const auto&) {
                           if (auto* team = side(s)) fn(*team);
                         })));
  }
}

// Chooses where an effect is drawn. An object named by the event wins while it is alive; if it is
// gone or was not given, the layer type decides. Events with a negative type are dropped.
void stage_test::on_make_effect(const platform::common_event& in_event) {
  const auto* d = common_lib::event::event_data_as<battle_manager::make_effect_data>(in_event);
  if (!d || d->type < 0 || !effect_) return;
  auto target = d->obj.lock();
  if (!target) {
    auto layer = character_scene_ ? character_scene_->character_layer() : nullptr;
    // The condition groups as (type 0 or no character layer): either one sends the effect to the
    // stage's own top layer, otherwise it goes among the characters.
    target = d->layer_type == 0 || !layer ? effect_scene_ : layer->effect_scene();
  }
  effect_->make(d->type, target, d->x, d->y, d->scale, d->dir, d->delay, d->parent_width);
}

// Carries out a pick from a list or from show. False means that the type is unknown or that the
// scene, team or pet list it needs is missing; for a monster the result is the loader's own.
bool stage_test::select(int in_type, int in_index) {
  if (!character_scene_) return false;
  auto my = character_scene_->my_team();
  auto enemy = character_scene_->enemy_team();
  switch (in_type) {
    case controller::controller_abstract::TYPE_MONSTER: {
      if (!enemy) return false;
      // The order is reset, reserve, load. A true result does not mean that the monster already
      // stands on the bench, since placing waits for the loaded event.
      ingame_abstract::util::util_make_monster maker;
      maker.reset_enemy();
      maker.add_reserve(unit_enum::TEAM_ENEMY, unit_enum::UNIT_TYPE_MONSTER, in_index, 1, 0, 0, 0, 0, -1, -1, -1, -1,
                        -1);
      // Placed once the side reports it loaded.
      return maker.load_enemy(nullptr, false);
    }
    case controller::controller_abstract::TYPE_HERO:
      // The index plays no part here: the team has one hero, which is only put back in place.
      place_hero();
      clear_game_objs(my.get());
      battle_manager::getInstance().sort_character_all(-1);
      return true;
    case controller::controller_abstract::TYPE_PET: {
      // A missing team, a missing list and a list of another class all come out as null here and
      // make the pick fail.
      const auto pet_list = my ? std::dynamic_pointer_cast<obj::pet::ui::my_pet_list>(my->pet_list()) : nullptr;
      if (!pet_list) return false;
      pet_list->clear_items(false);
      auto& pets = obj::pet::logic::data::local_data::getInstance();
      // An index the table does not know skips the making, but the former pet has been cleared by
      // then and the case still returns true.
      if (pets.get_data_using_index(in_index)) {
        auto& infos = obj::pet::logic::info::pet_info_manager::getInstance();
        // A pet the player does not own gets a record that is not saved.
        auto* info = infos.get_item(in_index);
        if (!info) info = infos.add_item(in_index, false);
        if (info)
          info->refresh_stat(
              true, static_cast<int32_t>(common_lib::stage::stage_manager::getInstance().current_stage_id()), -1, 1);
        // Made whatever the party holds: the bench shows one pet of its own choosing.
        pet_list->make_item(in_index, true, true);
      }
      place_pet();
      clear_game_objs(my.get());
      battle_manager::getInstance().sort_character_all(-1);
      return true;
    }
    default:
      return false;
  }
}

// Hero, pet and monster start 100 px left, 200 px left and 100 px right of the middle, which
// leaves 200 px between hero and monster. Each of the three placers does nothing when its unit is
// absent, so battle_stop can call them all.
void stage_test::place_hero() {
  if (auto my = character_scene_ ? character_scene_->my_team() : nullptr)
    place(my->hero(), logic::enums::WIDTH / 2 - 100, HERO_Y);
}

void stage_test::place_pet() {
  auto my = character_scene_ ? character_scene_->my_team() : nullptr;
  auto pets = my ? my->pet_list() : nullptr;
  // Only the first slot is moved, which is enough because a pet pick clears the list before it
  // makes one.
  auto first = pets ? pets->get_unit_using_list_index(0) : nullptr;
  if (first) place(first, logic::enums::WIDTH / 2 - 200, y_for(first, GROUND_Y));
}

// Runs after an enemy load and again after each battle. The gauge is shown last because place
// resets the unit first.
void stage_test::place_monster() {
  auto enemy = character_scene_ ? character_scene_->enemy_team() : nullptr;
  auto monsters = enemy ? enemy->monster_list() : nullptr;
  auto first = monsters ? monsters->get_unit_using_list_index(0) : nullptr;
  if (!first) return;
  place(first, logic::enums::WIDTH / 2 + 100, y_for(first, MONSTER_Y));
  first->show_hp_gauge();
}

// Each team class is asked for its own game_obj_list, so the casts find out which side was passed.
// A null team fails both casts and nothing happens.
void stage_test::clear_game_objs(obj::team::team_abstract* in_team) {
  if (auto* my = dynamic_cast<obj::team::my_team*>(in_team)) {
    if (my->game_obj_list()) my->game_obj_list()->clear_items(false);
  } else if (auto* enemy = dynamic_cast<obj::team::enemy_team*>(in_team)) {
    if (enemy->game_obj_list()) enemy->game_obj_list()->clear_items(false);
  }
}

// Returns the state after the switch; it stays false when battle_start finds no scene.
bool stage_test::toggle_battle() {
  if (is_battle_ing_)
    battle_stop();
  else
    battle_start();
  return is_battle_ing_;
}

// Sets the flag that lets on_frame advance the teams, starts whichever teams exist and takes the
// pickers off the screen until battle_stop shows them again.
void stage_test::battle_start() {
  if (!character_scene_) return;
  is_battle_ing_ = true;
  if (auto my = character_scene_->my_team()) my->battle_start();
  if (auto enemy = character_scene_->enemy_team()) enemy->battle_start();
  monster_controller_->set_visible(false);
  character_controller_->set_visible(false);
}

// Reached from the battle button and from on_frame when a side has no living unit left. The flag
// drops first, then game objects are cleared and the units reset at their starting places, so the
// next battle begins from the same layout.
void stage_test::battle_stop() {
  is_battle_ing_ = false;
  if (character_scene_) {
    clear_game_objs(character_scene_->my_team().get());
    clear_game_objs(character_scene_->enemy_team().get());
  }
  place_hero();
  place_pet();
  place_monster();
  monster_controller_->set_visible(true);
  character_controller_->set_visible(true);
}

// Advances the bench by one frame. With an elapsed time of 16 and a game speed of 2, teams and
// bullets get 32.
void stage_test::on_frame() {
  const double elapsed = game_manager::getInstance().elapsed_time();
  // Without elapsed time or a scene the whole frame is skipped, skeletons included.
  if (elapsed <= 0 || !character_scene_) return;
  auto& save = logic::game::save_data::getInstance();
  const double scaled = elapsed * save.game_speed();
  if (is_battle_ing_) {
    character_scene_->update_my_team(scaled, true);
    character_scene_->update_enemy_team(scaled, true);
  }
  // Bullets advance outside a battle too, so one fired by a panel button still flies.
  character_scene_->update_bullet(scaled);
  // Checked after teams and bullets have moved, so a battle decided in this frame also ends in it.
  if (is_battle_ing_) {
    auto my = character_scene_->my_team();
    auto enemy = character_scene_->enemy_team();
    // Dead units do not count; summoned objects do.
    if (!my || !enemy || my->get_alive_unit_count(false, true) == 0 || enemy->get_alive_unit_count(false, true) == 0)
      battle_stop();
  }
  // Starts from the raw elapsed time with its own speed factor, so game_speed is not applied to
  // the skeletons here.
  platform::skeleton_world_clock::getInstance().advance_time(elapsed * save.game_speed_skeleton());
}

// The duration is set anew before each play, after passing through the battle manager's speed
// adjustment. Before init_contents has made the shake node the result is false.
bool stage_test::shake_start(double in_duration) {
  if (!shake_) return false;
  shake_->set_duration(battle_manager::getInstance().game_speed_divide(in_duration));
  return shake_->play();
}

bool stage_test::shake_stop() { return shake_ && shake_->stop(); }

}  // namespace vesk::stages::test
