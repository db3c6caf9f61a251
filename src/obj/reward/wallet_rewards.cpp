// The reward types whose goods the wallet and the game's own state hold (gold, star stones,
// rubies, rebirth points, the speed buff, the event gifts) and the dragon stone picture.
#include <any>
#include <optional>
#include <string>

#include "conf.h"
#include "logic/game/game_enum.h"
#include "logic/game/save_data.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/pet_grant_service.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "logic/services/styling_service.h"
#include "logic/user/user_data.h"
#include "obj/reward/logic/reward_type_registry.h"
#include "obj/reward/logic/util/reward_text.h"
#include "obj/reward/ui/item/reward_dragon_stone.h"
#include "obj/reward/ui/item/reward_gold.h"
#include "obj/reward/ui/item/reward_gold_img.h"
#include "obj/reward/ui/item/reward_goods.h"
#include "obj/reward/ui/item/reward_star_stone.h"
#include "ui/popups/popups_util.h"

namespace vesk::obj::reward::wallet_rewards {

using ::vesk::logic::user::user_data;
using ::vesk::obj::reward::logic::reward_box_face;
using ::vesk::obj::reward::ui::item::reward_abstract;
namespace rt = ::vesk::obj::reward::logic::util::reward_text;
using texts = ::vesk::ui::popups::popups_util;

// GOLD_BOX, GOLD and GOLD_PACK share this function, along with the name and the box face; they
// differ in their icons and in the drop that is drawn. The index plays no part in the grant.
bool take_gold(int32_t, double in_value, const std::any&, bool, bool in_is_save) {
  // Wallet grants answer what the wallet answered (it refuses amounts below 1).
  return user_data::getInstance().gold_add(in_value, "take gold", in_is_save);
}
std::string name_gold(int32_t, double in_value) { return rt::cost(in_value, "GOLD"); }
// Fills the optional for every amount. The amount loses its fraction before it is formatted, so
// 1234.9 is passed on as 1234.
std::optional<reward_box_face> box_gold(int32_t, double in_value) {
  return reward_box_face{texts::common_texture("reward_icon/gold_box"),
                         texts::thousands(static_cast<long long>(in_value))};
}
// Passes the type on, because GOLD_BOX and GOLD_PACK share this maker and the drop has to carry
// the type it was made for.
std::shared_ptr<reward_abstract> item_gold_img(int32_t in_type, int32_t in_index, double in_value) {
  return platform::make_node<ui::item::reward_gold_img>(in_type, in_index, in_value);
}

// The event gifts: each pays its fixed bundle and saves at once.
void sync() { ::vesk::logic::save_data::save_data_manager::getInstance().sync(-1, true); }

// The amounts are fixed here, so the index, the value and the save flag from the caller are all
// ignored. The other event gifts below work the same way.
bool take_new_year(int32_t, double, const std::any&, bool, bool) {
  auto& wallet = user_data::getInstance();
  ::vesk::logic::services::pet_grants().add_free_count(2, 1);
  // Passes false for saving and leaves that to the ruby grant that follows, so one save covers
  // both wallet changes. A wallet grant added after the rubies would need the true flag moved to
  // it.
  wallet.star_stone_add(500, "event_new_year", false);
  wallet.ruby_add(100, "event_new_year", true);
  // Runs after the last grant, so that the whole bundle is in place when the sync starts. A grant
  // added below this line would miss it.
  sync();
  // Unlike take_gold, this doesn't pass on the wallet's answers: the gift counts as taken once the
  // bundle has been handed out.
  return true;
}
bool take_record_boast(int32_t, double, const std::any&, bool, bool) {
  ::vesk::logic::services::pet_grants().add_free_count(1, 2);
  user_data::getInstance().star_stone_add(500, "event_new_year", true);
  sync();
  return true;
}
bool take_10000(int32_t, double, const std::any&, bool, bool) {
  // A costume owned already is skipped; the rest of the reward goes on.
  (void)::vesk::logic::services::styling().add_item(0, true);
  (void)::vesk::logic::services::styling().add_item(1, true);
  // The only wallet grant in this bundle, so it carries the save flag itself. It pays 20, against
  // 10 in the story and top events.
  user_data::getInstance().star_add_item_add(20, "event_10000", true);
  sync();
  return true;
}
// Keeps the order used by the gifts with free counts: the counts first, then the wallet grant with
// saving on, then sync().
bool take_story(int32_t, double, const std::any&, bool, bool) {
  ::vesk::logic::services::pet_grants().add_free_count(1, 1);
  user_data::getInstance().star_add_item_add(10, "event_story", true);
  sync();
  return true;
}
// Makes the same free count call as take_story, but pays 500 star stones in place of the 10 star
// add items.
bool take_art(int32_t, double, const std::any&, bool, bool) {
  ::vesk::logic::services::pet_grants().add_free_count(1, 1);
  user_data::getInstance().star_stone_add(500, "event_art", true);
  sync();
  return true;
}
// Gives what take_story gives plus a second free count call, which differs from the first in its
// first argument.
bool take_top(int32_t, double, const std::any&, bool, bool) {
  ::vesk::logic::services::pet_grants().add_free_count(1, 1);
  ::vesk::logic::services::pet_grants().add_free_count(0, 1);
  user_data::getInstance().star_add_item_add(10, "event_top", true);
  sync();
  return true;
}
// One picture for all six event gifts. The index is unused and is there because the icon callbacks
// take one.
std::string present(int32_t) { return "reward_icon/present"; }
// A server message carries these goods under index 0 only.
bool only_index_0(int32_t in_index) { return in_index == 0; }

// Each entry ties a reward type to the callbacks that serve it and names only those it needs; a
// field left out keeps its default. An entry without .item is drawn by reward_factory as a plain
// reward_img, as happens with REBIRTH_POINT. The fields have to follow their declaration order, as
// C++ requires of designated initializers.
VESK_REWARD_TYPE(
    GOLD_BOX, .take = &take_gold, .name = &name_gold,
    .icon = [](int32_t) -> std::string { return "reward_icon/gold_box"; }, .icon_ingame = true, .item = &item_gold_img,
    .box_face = &box_gold)
VESK_REWARD_TYPE(
    STAR_STONE,
    .take =
        [](int32_t, double in_value, const std::any&, bool, bool in_is_save) {
          // Here the caller sets both the amount and whether to save, and gets the wallet's answer
          // back, in contrast to the fixed star stone grants of the event gifts.
          return user_data::getInstance().star_stone_add(in_value, "take star stone", in_is_save);
        },
    .name = [](int32_t, double in_value) { return rt::cost(in_value, "STAR_STONE"); },
    .icon = [](int32_t) -> std::string { return "reward_icon/star_stone"; }, .icon_ingame = true,
    .item = [](int32_t, int32_t in_index, double in_value) -> std::shared_ptr<reward_abstract> {
      // The class passes its own type number to its base, so the type argument stays unnamed and
      // only the index and value go in.
      return platform::make_node<ui::item::reward_star_stone>(in_index, in_value);
    },
    .box_face = [](int32_t, double in_value) -> std::optional<reward_box_face> {
      // Built like the gold face but with the star stone picture; an amount of 500.5 is passed on
      // as 500.
      return reward_box_face{texts::common_texture("reward_icon/star_stone"),
                             texts::thousands(static_cast<long long>(in_value))};
    },
    .message_index = &only_index_0)
VESK_REWARD_TYPE(
    GOLD, .take = &take_gold, .name = &name_gold, .icon = [](int32_t) -> std::string { return "goods/gold"; },
    .icon_ingame = true,
    .item = [](int32_t, int32_t in_index, double in_value) -> std::shared_ptr<reward_abstract> {
      // GOLD is the type that reward_list returns to its pool, so a later gold drop may reuse this
      // object with a new index and value instead of coming through here.
      return platform::make_node<ui::item::reward_gold>(in_index, in_value);
    },
    .box_face = &box_gold, .message_index = &only_index_0)
VESK_REWARD_TYPE(GOLD_PACK, .take = &take_gold, .name = &name_gold, .item = &item_gold_img, .box_face = &box_gold)
VESK_REWARD_TYPE(
    RUBY,
    .take = [](int32_t, double in_value, const std::any&, bool,
               bool in_is_save) { return user_data::getInstance().ruby_add(in_value, "take ruby", in_is_save); },
    .name = [](int32_t, double in_value) { return ::vesk::logic::services::shop().str_cost(4, in_value, true); },
    .icon = [](int32_t) -> std::string { return "goods/ruby"; },
    .item = [](int32_t, int32_t in_index, double in_value) -> std::shared_ptr<reward_abstract> {
      // Like the star stone drop, this one fixes its type in its constructor. Rubies are not
      // pooled, so each ruby drop is a new object.
      return platform::make_node<ui::item::reward_goods>(in_index, in_value);
    },
    .message_index = &only_index_0)
VESK_REWARD_TYPE(
    REBIRTH_POINT,
    .take = [](int32_t, double in_value, const std::any&, bool,
               bool in_is_save) { return user_data::getInstance().rebirth_point_add(in_value, "", in_is_save); },
    .name = [](int32_t, double in_value) { return rt::cost(in_value, "REBIRTH_POINT"); })
VESK_REWARD_TYPE(
    STAR_ADD_ITEM,
    .take = [](int32_t, double in_value, const std::any&, bool,
               bool in_is_save) { return user_data::getInstance().star_add_item_add(in_value, "take", in_is_save); },
    .name = [](int32_t, double in_value) { return rt::fill(rt::text("STAR_ADD_ITEM_VALUE"), {rt::grouped(in_value)}); },
    .icon = [](int32_t) -> std::string { return "reward_icon/star_add_item"; }, .message_index = &only_index_0)
VESK_REWARD_TYPE(
    BLOOD_TEAR, .name = [](int32_t, double in_value) { return rt::cost(in_value, "BLOOD_TEAR"); })
VESK_REWARD_TYPE(
    REBIRTH_POINT_USING_RATIO, .name = [](int32_t, double in_value) {
      // The value is a ratio here, so it is formatted as a percentage rather than as an amount
      // like the REBIRTH_POINT name. As with BLOOD_TEAR, the entry supplies a name and nothing
      // else.
      return rt::fill(rt::text("REBIRTH_POINT_USING_RATIO"), {rt::percent(in_value)});
    })
VESK_REWARD_TYPE(
    GAME_SPEED_3X, .take = [](int32_t, double in_value, const std::any&, bool, bool) {
      // Added to the time already held at the fastest speed, as a bought speed buff is.
      return ::vesk::logic::game::save_data::getInstance().game_speed_buff(
          ::vesk::logic::game::game_enum::GAME_SPEED_TYPE_3X, rt::cut(in_value));
    })
VESK_REWARD_TYPE(
    EVENT_NEW_YEAR, .take = &take_new_year, .name = [](int32_t, double) { return rt::text("EVENT_NEW_YEAR_TITLE"); },
    .icon = &present, .message_index = &only_index_0)
VESK_REWARD_TYPE(
    EVENT_RECORD_BOAST, .take = &take_record_boast,
    .name = [](int32_t, double) { return rt::text("EVENT_RECORD_BOAST_TITLE"); }, .icon = &present,
    .message_index = &only_index_0)
VESK_REWARD_TYPE(
    EVENT_10000, .take = &take_10000, .name = [](int32_t, double) { return rt::text("EVENT_10000_TITLE"); },
    .icon = &present, .message_index = &only_index_0)
VESK_REWARD_TYPE(
    EVENT_STORY, .take = &take_story, .name = [](int32_t, double) { return rt::text("EVENT_STORY_TITLE"); },
    .icon = &present, .message_index = &only_index_0)
VESK_REWARD_TYPE(
    EVENT_ART, .take = &take_art, .name = [](int32_t, double) { return rt::text("EVENT_ART_TITLE"); }, .icon = &present,
    .message_index = &only_index_0)
VESK_REWARD_TYPE(
    EVENT_TOP, .take = &take_top, .name = [](int32_t, double) { return rt::text("EVENT_TOP_TITLE"); }, .icon = &present,
    .message_index = &only_index_0)
VESK_REWARD_TYPE(
    DRAGON_STONE, .icon_path = [](int32_t) { return conf::cdnurl() + "images/overview_img/etc/dragon_stone.png"; },
    .item = [](int32_t, int32_t in_index, double in_value) -> std::shared_ptr<reward_abstract> {
      // This entry covers only how the stone looks: the drop made here, and a picture given
      // through .icon_path as a full address built on the CDN base, where the other types give a
      // short key through .icon.
      return platform::make_node<ui::item::reward_dragon_stone>(in_index, in_value);
    })

}  // namespace vesk::obj::reward::wallet_rewards
