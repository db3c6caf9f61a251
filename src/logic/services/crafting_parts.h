#pragma once
// The crafting service made of the three features that hold its resources: the soul stone,
// berry and artifact features each join their share from their own installer, and the
// service answers each resource from its share, or as an absent feature would while none
// joined. The shares are wiring and stay for the process; the service itself joins the
// start-up list here.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "logic/services/crafting_service.h"

namespace vesk::logic::services {

class crafting_parts final : public crafting_service {
 public:
  // One feature's share: a null_crafting_service that answers for its own resource.
  using part = null_crafting_service;
  enum class resource { soul_stone, berry, artifact };
  // Joins (or replaces) the share of a resource.
  static void join(resource in_resource, std::shared_ptr<part> in_part);

  bool soul_stone_add(int in_type, int in_count, bool in_need_save) override;
  bool soul_stone_sub(int in_type, int in_count) override;
  std::pair<double, double> soul_stone_ui_pos() override;
  int soul_stone_count(int in_type) override;
  platform::event_dispatcher& soul_stone_events() override;
  std::shared_ptr<platform::texture> soul_stone_texture() override;
  bool berry_add(int in_type, double in_value) override;
  std::vector<berry_entry> berry_store() override;
  bool berry_take_all() override;
  platform::event_dispatcher& berry_events() override;
  bool is_artifact_owned(int in_index) override;
  std::optional<artifact_look> get_artifact_look(int in_index) override;

 private:
  static part& of(resource in_resource);
};

}  // namespace vesk::logic::services
