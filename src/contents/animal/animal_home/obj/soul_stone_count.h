#pragma once
// The animal home's soul stone counter on "goods_bg", following the soul stone store
// while it lives; a tap runs the home's join of the counter, which opens the soul stone
// detail. Owned by the animal home.
#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "contents/animal/animal_home/obj/goods_count.h"

namespace vesk::contents::animal::animal_home::obj {

class soul_stone_count : public goods_count {
 public:
  static constexpr int SOUL_STONE_TYPE = 0;
  // The window a tap opens, and the name the home joins the counter by.
  static constexpr unsigned OPENS = common_lib::popup::popup_enums::POPUP_SOUL_STONE_DETAIL;
  static constexpr const char* JOIN = "soul_stone";

  static std::shared_ptr<soul_stone_count> create(const std::shared_ptr<platform::texture>& in_bg);
  void dispose() override;

 protected:
  soul_stone_count() = default;
  std::shared_ptr<platform::texture> icon() const override;
  long long count() const override;

 private:
  platform::listener_handle store_listener_;
  platform::listener_handle touch_listener_;
};

}  // namespace vesk::contents::animal::animal_home::obj
