/*
 * Draws a random set of piece offers, sells each of them at most once and turns the set to and
 * from JSON. A map holds the offers by number while a list keeps the order they were drawn in; add
 * and clear change both together, and the saved form follows the list. A purchase goes through
 * animal_info_manager for ownership and pieces and through animal_manager for the payment. A
 * successful remake or buy and every reset write the set out, while load_info changes memory only.
 */
#include "obj/animal/logic/info/animal_shop_info_manager.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/save_data/record_reader.h"
#include "common_lib/save_data/save_group_impl.h"
#include "common_lib/save_data/save_transaction.h"
#include "conf.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "obj/animal/logic/data/animal_data.h"
#include "obj/animal/logic/data/animal_enum.h"
#include "obj/animal/logic/data/save_data_shop.h"
#include "obj/animal/logic/info/animal_info_manager.h"
#include "obj/animal/logic/info/animal_shop_info.h"
#include "obj/animal/logic/util/animal_manager.h"
#include "platform/core/clock.h"
#include "platform/core/reset_registry.h"

namespace vesk::obj::animal::logic::info {

namespace {
using common_lib::popup::popup_enums;
using ::vesk::logic::lang::lang_enum;
using ::vesk::logic::lang::lang_manager;
}  // namespace

animal_shop_info_manager& animal_shop_info_manager::getInstance() {
  static animal_shop_info_manager instance;
  // A static's initializer runs once, so the clear hook is joined on the first call only, however
  // often the instance is fetched.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

void animal_shop_info_manager::add(std::shared_ptr<animal_shop_info> in_info) {
  // The first offer under a number wins. A repeat would put the number into index_vec_ twice while
  // the map still held one offer.
  if (!in_info || items_.count(in_info->index())) return;
  index_vec_.push_back(in_info->index());
  // std::move is only a cast here, so index() still reads a live pointer whichever argument is
  // evaluated first.
  items_.emplace(in_info->index(), std::move(in_info));
}

bool animal_shop_info_manager::remake() {
  // A set that is still there stays, bought offers included, so a repeated call cannot hand out
  // fresh ones.
  if (!items_.empty() && !conf::is_test()) return false;
  clear();
  std::vector<animal_shop_info> candidates;
  // Numbers run on across both loops, which makes them unique: with six kinds per animal, animal 2
  // and the kind at position 3 get 2 * 6 + 3 = 15, and the last of the 48 is 47.
  for (int animal = 0; animal < ANIMAL_COUNT; ++animal)
    for (const auto& kind : OFFER_KINDS)
      candidates.emplace_back(static_cast<int>(candidates.size()), animal, kind.cost_type, kind.value);
  for (int i = 0; i < data::animal_enum::SHOP_MAX_SLOT && !candidates.empty(); ++i) {
    // Scales the random number to a position: 0.5 with 48 candidates gives 24. The result must
    // stay below 1, since 1 would point one past the end.
    const auto pick = static_cast<std::size_t>(std::floor(platform::random() * static_cast<double>(candidates.size())));
    const animal_shop_info chosen = candidates[pick];
    // Taking the pick out keeps an offer from being drawn twice. chosen is a copy because the
    // erase overwrites or ends the element it came from.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    // A candidate without a price still uses up its turn, so the shop can end up with fewer offers
    // than SHOP_MAX_SLOT.
    if (chosen.cost() >= 1) add(std::make_shared<animal_shop_info>(chosen));
  }
  save();
  return true;
}

void animal_shop_info_manager::show_fail(std::uint32_t in_text_id) {
  const std::string text = lang_manager::getInstance().get_text(in_text_id);
  if (text.empty()) return;
  ::vesk::logic::services::popups().show_popup(popup_enums::POPUP_COMMON, "", text, nullptr);
}

bool animal_shop_info_manager::buy(int in_index) {
  auto offer = get_item(in_index);
  if (!offer || offer->did_buy()) return false;
  auto& owned = animal_info_manager::getInstance();
  // Pieces go only to an owned animal: refuse before any payment is taken.
  if (!owned.get_item(offer->animal_index())) {
    show_fail(lang_enum::ANIMAL_PIECE_BUY_FAIL_UNKNOWN);
    return false;
  }
  // The price, the pieces and the offer's mark in one transaction.
  common_lib::save_data::save_transaction transaction;
  // The test switch skips the payment altogether. Outside it, a currency that sub_cost does not
  // know is refused with the same message as a lack of funds.
  if (!conf::is_test() && !util::animal_manager::getInstance().sub_cost(offer.get())) {
    show_fail(lang_enum::ANIMAL_PIECE_BUY_FAIL_GOODS);
    return false;
  }
  if (!owned.add_piece(offer->animal_index(), offer->value())) {
    show_fail(lang_enum::ANIMAL_PIECE_BUY_FAIL_UNKNOWN);
    return false;
  }
  offer->set_did_buy(true);
  save();
  // Sent after the mark and the save, so a listener that asks did_buy gets true.
  dispatch_event_with(EVENT_BUY);
  // The purchase is complete by now, so a missing record only leaves the notice without a name and
  // picture.
  auto record = util::animal_manager::getInstance().get_data(offer->animal_index());
  ::vesk::logic::notice::notice_manager::getInstance().show_notice_with_talk_img(
      lang_manager::fill(lang_manager::getInstance().get_text(lang_enum::ANIMAL_PIECE_BUY_NOTICE),
                         {record ? record->name() : std::string()}),
      record ? record->profile_path() : std::string());
  return true;
}

bool animal_shop_info_manager::did_buy(int in_index) const {
  auto offer = get_item(in_index);
  return offer && offer->did_buy();
}

std::shared_ptr<animal_shop_info> animal_shop_info_manager::get_item(int in_index) const {
  auto it = items_.find(in_index);
  return in_index < 0 || it == items_.end() ? nullptr : it->second;
}

bool animal_shop_info_manager::reset() {
  clear();
  save();
  return true;
}

// Walks index_vec_ rather than the map, so the result is in draw order, not sorted by number.
std::vector<int> animal_shop_info_manager::bought() const {
  std::vector<int> out;
  for (int index : index_vec_)
    if (did_buy(index)) out.push_back(index);
  return out;
}

// With in_seen [3, 7], a copy that bought only 3 is emptied, while one that bought 3 and 12 is
// kept and gives false, because 12 is not in the list. If in_seen is not an array, nothing is
// compared and the set is emptied.
bool animal_shop_info_manager::reset_again(const nlohmann::json& in_seen) {
  if (in_seen.is_array())
    for (int index : bought())
      if (std::find(in_seen.begin(), in_seen.end(), index) == in_seen.end()) return false;
  return reset();
}

bool animal_shop_info_manager::save() { return data::save_data_shop::getInstance().save(); }

nlohmann::ordered_json animal_shop_info_manager::save_info() const {
  nlohmann::ordered_json obj = nlohmann::ordered_json::object();
  // The ordered object keeps insertion order, which carries the draw order into the save. at()
  // relies on each listed number being in the map, as add and clear ensure.
  for (int index : index_vec_) obj[std::to_string(index)] = nlohmann::ordered_json(items_.at(index)->save());
  return obj;
}

bool animal_shop_info_manager::load_info(const nlohmann::ordered_json& in_obj) {
  // Refused before clear, so the current offers survive a value that is not an object. A bad
  // record further on empties the set instead.
  if (!in_obj.is_object()) return false;
  clear();
  // The keys come in store order, the order the offers were drawn in.
  common_lib::save_data::record_reader r(nullptr);
  for (const auto& [key, record] : in_obj.items()) {
    // A null entry is passed over without failing the load.
    if (record.is_null()) continue;
    int32_t index = -1;
    // Negative numbers are outside the accepted range, in line with get_item, which answers null
    // for them.
    if (!r.read_key(key, 0, common_lib::save_data::record_reader::I32_MAX, index)) break;
    auto offer = std::make_shared<animal_shop_info>(index, -1, -1, 1);
    if (!r.require(offer->load(nlohmann::json(record)), "offer " + key.substr(0, 40))) break;
    add(std::move(offer));
  }
  // A record that does not read leaves no offer of it, never half of it.
  if (!r.ok()) clear();
  return r.ok();
}

// A plain json object sorts its keys as text, so offers loaded this way come in that order, with
// "10" before "2".
bool animal_shop_info_manager::load_info(const nlohmann::json& in_obj) {
  return load_info(nlohmann::ordered_json(in_obj));
}

void animal_shop_info_manager::clear() {
  items_.clear();
  index_vec_.clear();
}

}  // namespace vesk::obj::animal::logic::info

// The save group of these records is made here.
template vesk::obj::animal::logic::data::save_data_shop& vesk::obj::animal::logic::data::save_data_shop::getInstance();
