#pragma once
// One picture story: its index, picture folder and count, the stage that follows it in
// the story stage, and the main dungeon stage whose clear starts it (-1: none).
#include <string>
#include <utility>

namespace vesk::contents::story::logic {

class story_data {
 public:
  story_data(int in_index, std::string in_full_img_path, int in_img_count, int in_stage_id, int in_show_stage_lv)
      : index_(in_index),
        full_img_path_(std::move(in_full_img_path)),
        img_count_(in_img_count),
        stage_id_(in_stage_id),
        show_stage_lv_(in_show_stage_lv) {}

  int index() const { return index_; }
  const std::string& full_img_path() const { return full_img_path_; }
  int img_count() const { return img_count_; }
  int stage_id() const { return stage_id_; }
  int show_stage_lv() const { return show_stage_lv_; }

 private:
  int index_ = -1;
  std::string full_img_path_;
  int img_count_ = -1;
  int stage_id_ = -1;
  int show_stage_lv_ = -1;
};

}  // namespace vesk::contents::story::logic
