#pragma once
// The batch level-up button: the level-up button with the number of levels it buys in
// its caption; the page reads that number back as levelup_add_count.
#include <cstdint>
#include <memory>

#include "contents/pet/contents/growth/obj/btn_level_up.h"

namespace vesk::contents::pet::contents::growth::obj {

class btn_level_up_multi : public btn_level_up {
 public:
  static std::shared_ptr<btn_level_up_multi> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                    const std::string& in_texture);
  void set_info(int32_t in_pay_type, double in_total, int32_t in_count);
  int32_t levelup_add_count() const { return count_; }

 private:
  int32_t count_ = 0;
};

}  // namespace vesk::contents::pet::contents::growth::obj
