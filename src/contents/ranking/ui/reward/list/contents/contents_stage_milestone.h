/*
 * Gives a stage number and two text fields one shared base, from which two concrete kinds differ
 * by TYPE and factory. A row matches its record's type against TYPE, calls create with itself and
 * its atlas, adds the result to its layer and then calls set_info. The constructors are protected,
 * so callers outside the class family go through create.
 */
#pragma once
// A stage milestone's content: the milestone stage and what reaching it means. It shows
// only: no request takes a milestone reward. contents_stage_10000 and contents_stage_20000
// are its two milestones.
#include <cstdint>
#include <memory>

#include "contents/ranking/ui/reward/list/contents/contents_abstract.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::contents::ranking::ui::reward::list::contents {

class contents_stage_milestone : public contents_abstract {
 public:
  bool set_info() override;
  int32_t stage() const { return stage_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  void dispose() override;

 protected:
  // The row comes in as a raw pointer while the row holds its content by shared_ptr; a shared_ptr
  // back to the row would form an ownership cycle.
  contents_stage_milestone(int in_type, int32_t in_stage, ::vesk::ui::gpu::list::list_item* in_row,
                           std::shared_ptr<platform::texture_atlas> in_atlas);
  void init();

 private:
  int32_t stage_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
};

class contents_stage_10000 : public contents_stage_milestone {
 public:
  // Also the "type" value in the list records. It must differ from the other milestone's TYPE and
  // not be negative, because item::refresh refuses types below 0.
  static constexpr int TYPE = 0;
  static std::shared_ptr<contents_stage_10000> create(::vesk::ui::gpu::list::list_item* in_row,
                                                      const std::shared_ptr<platform::texture_atlas>& in_atlas);

 protected:
  contents_stage_10000(::vesk::ui::gpu::list::list_item* in_row, std::shared_ptr<platform::texture_atlas> in_atlas);
};

class contents_stage_20000 : public contents_stage_milestone {
 public:
  static constexpr int TYPE = 1;
  static std::shared_ptr<contents_stage_20000> create(::vesk::ui::gpu::list::list_item* in_row,
                                                      const std::shared_ptr<platform::texture_atlas>& in_atlas);

 protected:
  contents_stage_20000(::vesk::ui::gpu::list::list_item* in_row, std::shared_ptr<platform::texture_atlas> in_atlas);
};

}  // namespace vesk::contents::ranking::ui::reward::list::contents
