/*
 * Maps a skill row to a newly made object of the matching kind. The row's index is tried first and
 * its show type only when no index case matches, so a special index wins over whatever show type
 * the row carries. Every branch that makes something goes through skill_obj_abstract::create,
 * which builds the object and runs its init before make returns it. The factory holds nothing it
 * makes; the returned pointer is the caller's.
 */
#include "obj/skill_obj/skill_obj_factory.h"

#include "obj/skill_obj/item/type_each/skill_obj_attack_gun_all.h"
#include "obj/skill_obj/item/type_each/skill_obj_dragons_claw.h"
#include "obj/skill_obj/item/type_each/skill_obj_each.h"
#include "obj/skill_obj/item/type_each/skill_obj_pink_flare.h"
#include "obj/skill_obj/item/type_each/skill_obj_pink_flare_all.h"
#include "obj/skill_obj/item/type_each_sprite/skill_obj_bomb.h"
#include "obj/skill_obj/item/type_each_sprite/skill_obj_fireball_each.h"
#include "obj/skill_obj/item/type_each_sprite/skill_obj_ironball.h"
#include "obj/skill_obj/item/type_each_sprite/skill_obj_thunder.h"
#include "obj/skill_obj/item/type_etc/skill_obj_bolteron_giant.h"
#include "obj/skill_obj/item/type_etc/skill_obj_dragon_fire.h"
#include "obj/skill_obj/item/type_etc/skill_obj_fireball.h"
#include "obj/skill_obj/item/type_etc/skill_obj_fireball_blue.h"
#include "obj/skill_obj/item/type_etc/skill_obj_fireball_line.h"
#include "obj/skill_obj/item/type_etc/skill_obj_fireball_line_side.h"
#include "obj/skill_obj/item/type_etc/skill_obj_fireball_side.h"
#include "obj/skill_obj/item/type_etc/skill_obj_kenji.h"
#include "obj/skill_obj/item/type_etc/skill_obj_lavien.h"
#include "obj/skill_obj/item/type_etc/skill_obj_lilly.h"
#include "obj/skill_obj/item/type_etc/skill_obj_tarak.h"
#include "obj/skill_obj/item/type_etc/skill_obj_thunder_black.h"
#include "obj/skill_obj/item/type_etc/skill_obj_thunder_black_trial.h"
#include "obj/skill_obj/item/type_one/skill_obj_one.h"
#include "obj/skill_obj/item/type_one_particle/skill_obj_arrow_rain.h"
#include "obj/skill_obj/item/type_one_particle/skill_obj_fire_line.h"
#include "obj/skill_obj/item/type_one_particle/skill_obj_poison_wind.h"
#include "obj/skill_obj/item/type_one_sprite/skill_obj_spear_rain.h"
#include "obj/skill_obj/skill_obj_abstract.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_enum.h"

namespace vesk::obj::skill_obj {

namespace {
using ::vesk::obj::unit::skill_record::skill_enum;
using A = skill_obj_abstract;
namespace es = item::type_each_sprite;
namespace ea = item::type_each;
namespace et = item::type_etc;
namespace op = item::type_one_particle;
namespace os = item::type_one_sprite;
}  // namespace

// An object may already have completed inside init, before the caller can listen, so the caller
// has to look at did_complete as well as test for null.
std::shared_ptr<skill_obj_abstract> skill_obj_factory::make(
    const std::shared_ptr<::vesk::obj::unit::skill_record::skill_data>& in_data, const skill_obj_ptr& in_obj_data,
    const std::shared_ptr<platform::display_object_container>& in_container) const {
  // The code below reads the row and passes both pointers on unchecked, so this test comes first.
  // A null container is let through: the one-particle and one-sprite bases return early from init
  // in that case.
  if (!in_data || !in_obj_data) return nullptr;
  const auto& d = in_data;
  const auto& o = in_obj_data;
  const auto& c = in_container;
  // Each case returns, so none runs into the next. A new special kind needs its header included
  // above and a case here; the container goes just to the kinds whose constructor takes one.
  switch (in_data->index()) {
    case skill_enum::INDEX_POISON_WIND:
      return A::create<op::skill_obj_poison_wind>(d, o, c);
    case skill_enum::INDEX_DRAGONS_CLAW:
      return A::create<ea::skill_obj_dragons_claw>(d, o);
    case skill_enum::INDEX_PINK_FLARE:
      // One class serves two indexes: this one passes 1 and INDEX_PINK_FLARE_THREE passes 3, so a
      // change to the class reaches both.
      return A::create<ea::skill_obj_pink_flare>(d, o, 1);
    case skill_enum::INDEX_FIREBALL:
      return A::create<et::skill_obj_fireball>(d, o);
    case skill_enum::INDEX_PINK_FLARE_THREE:
      return A::create<ea::skill_obj_pink_flare>(d, o, 3);
    // Both labels share one kind; the trial and each variants further down have classes of their
    // own.
    case skill_enum::INDEX_THUNDER_BLACK:
    case skill_enum::INDEX_THUNDER_BLACK_EQUIP_HERO:
      return A::create<et::skill_obj_thunder_black>(d, o);
    case skill_enum::INDEX_ATTACK_GUN:
      // The names differ here: the plain attack gun index makes the class named for all.
      return A::create<ea::skill_obj_attack_gun_all>(d, o);
    case skill_enum::INDEX_DRAGON_FIRE:
      return A::create<et::skill_obj_dragon_fire>(d, o, c);
    case skill_enum::INDEX_PINK_FLARE_THREE_ALL:
      // Also given 3, but a different class from the one behind INDEX_PINK_FLARE_THREE.
      return A::create<ea::skill_obj_pink_flare_all>(d, o, 3);
    case skill_enum::INDEX_FIREBALL_BLUE:
      return A::create<et::skill_obj_fireball_blue>(d, o);
    case skill_enum::INDEX_KENJI_ONLY:
      return A::create<et::skill_obj_kenji>(d, o);
    case skill_enum::INDEX_ARROW_RAIN:
      return A::create<op::skill_obj_arrow_rain>(d, o, c);
    case skill_enum::INDEX_FIRE_LINE:
      return A::create<op::skill_obj_fire_line>(d, o, c);
    case skill_enum::INDEX_FIREBALL_LINE:
      return A::create<et::skill_obj_fireball_line>(d, o);
    case skill_enum::INDEX_LILLY_ONLY:
      return A::create<et::skill_obj_lilly>(d, o);
    case skill_enum::INDEX_SPEAR_RAIN:
      return A::create<os::skill_obj_spear_rain>(d, o, c);
    case skill_enum::INDEX_TARAK_ONLY:
      return A::create<et::skill_obj_tarak>(d, o);
    case skill_enum::INDEX_LAVIEN_ONLY:
      return A::create<et::skill_obj_lavien>(d, o);
    case skill_enum::INDEX_FIREBALL_LINE_SIDE:
      return A::create<et::skill_obj_fireball_line_side>(d, o);
    case skill_enum::INDEX_FIREBALL_SIDE:
      return A::create<et::skill_obj_fireball_side>(d, o);
    case skill_enum::INDEX_THUNDER_BLACK_TRIAL:
      return A::create<et::skill_obj_thunder_black_trial>(d, o);
    case skill_enum::INDEX_BOLTERON_GIANT:
      return A::create<et::skill_obj_bolteron_giant>(d, o);
    case skill_enum::INDEX_IRONBALL:
      return A::create<es::skill_obj_ironball>(d, o);
    case skill_enum::INDEX_BOMB:
      return A::create<es::skill_obj_bomb>(d, o);
    case skill_enum::INDEX_THUNDER_BLACK_EACH:
      // create deduces its parameter types from these literals, so 0u is forwarded as unsigned and
      // 1.0 as double; a bare 0 or 1 would be forwarded as int.
      return A::create<es::skill_obj_thunder>(d, o, 0u, 1.0);
    case skill_enum::INDEX_FIREBALL_EACH:
      return A::create<es::skill_obj_fireball_each>(d, o, 0xFFFFFFu, 0.0);
    // Not an error: an index without a case of its own goes on to the show type below.
    default:
      break;
  }
  // A row with INDEX_POISON_WIND never gets here, whatever its show type. skill_obj_one is given
  // the container, skill_obj_each is not.
  switch (in_data->show_type()) {
    case skill_enum::SHOW_TYPE_ONE:
      return A::create<item::type_one::skill_obj_one>(d, o, c);
    case skill_enum::SHOW_TYPE_EACH:
      return A::create<item::type_each::skill_obj_each>(d, o);
    default:
      return nullptr;
  }
}

}  // namespace vesk::obj::skill_obj
