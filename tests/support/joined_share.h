#pragma once
// A test's own share of hook H (a wiring slot), joined for a scope: the share joined before
// (or the null stand-in) comes back when the scope ends, however the test ends. The
// doubles below answer from a std::function, as a test writes them.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "logic/services/registry.h"
#include "obj/unit/data/bullet_unit_rows.h"
#include "obj/unit/model/dress_lookup.h"

namespace vesk::test {

template <class H>
class joined_share {
 public:
  using share_type = typename logic::services::wiring_traits<H>::share_type;
  explicit joined_share(std::shared_ptr<share_type> in_share) : before_(logic::services::registry::joined<H>()) {
    logic::services::registry::join<H>(std::move(in_share));
  }
  ~joined_share() { logic::services::registry::join<H>(before_); }
  joined_share(const joined_share&) = delete;
  joined_share& operator=(const joined_share&) = delete;

 private:
  std::shared_ptr<share_type> before_;
};

// The heroine's dress records: in_answer's (null for none).
inline std::shared_ptr<obj::unit::model::dress_lookup> dresses_of(
    std::function<const obj::unit::model::dress_data*(int)> in_answer) {
  struct dresses : obj::unit::model::dress_lookup {
    std::function<const obj::unit::model::dress_data*(int)> answer;
    const obj::unit::model::dress_data* dress(int in_dress_index) override { return answer(in_dress_index); }
  };
  auto made = std::make_shared<dresses>();
  made->answer = std::move(in_answer);
  return made;
}

// The bullet-unit rows a unit record reads: in_answer's.
inline std::shared_ptr<obj::unit::data::bullet_unit_rows> bullet_rows_of(
    std::function<std::optional<nlohmann::json>(int)> in_answer) {
  struct rows : obj::unit::data::bullet_unit_rows {
    std::function<std::optional<nlohmann::json>(int)> answer;
    std::optional<nlohmann::json> row(int in_bullet_type) override { return answer(in_bullet_type); }
  };
  auto made = std::make_shared<rows>();
  made->answer = std::move(in_answer);
  return made;
}

}  // namespace vesk::test
