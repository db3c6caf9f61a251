/*
 * Supplies the goods counter with the star-add item's icon and the user's star-up points.
 */
#include "contents/animal/animal_home/shop/obj/star_add_item_count.h"

#include <cmath>

#include "contents/animal/animal_home/obj/price_tag.h"
#include "logic/user/user_data.h"

namespace vesk::contents::animal::animal_home::shop::obj {

namespace {
// Must match the case in price_tag::pay_texture() that returns the star-add icon.
constexpr int PAY_STAR_ADD_ITEM = 6;
}

std::shared_ptr<star_add_item_count> star_add_item_count::create(const std::shared_ptr<platform::texture>& in_bg) {
  auto out = platform::make_node<star_add_item_count>();
  // No refresh() here, unlike the soul stone counter: the icon and number appear when the shop
  // first refreshes.
  out->build(in_bg);
  return out;
}

std::shared_ptr<platform::texture> star_add_item_count::icon() const {
  return ::vesk::contents::animal::animal_home::obj::price_tag::pay_texture(PAY_STAR_ADD_ITEM);
}

long long star_add_item_count::count() const {
  return std::llround(vesk::logic::user::user_data::getInstance().star_up_point());
}

}  // namespace vesk::contents::animal::animal_home::shop::obj
