#pragma once
// The music: one track at a time. A switch fades the playing track out over 1 s, stops
// it, then starts the new one at 0.1 and fades it in over 2 s. A stop also cancels a
// track that waits for a running fade-out, so nothing starts after music was stopped.
#include <memory>

#include "sound/sound_list_abstract.h"

namespace vesk::sound {

class sound_bgm_list : public sound_list_abstract {
 public:
  static constexpr unsigned NONE = 99;

  bool play(unsigned in_index, double in_level, bool in_fade);
  bool stop(bool in_fade, double in_duration = 2);

  unsigned current_bgm_index() const { return current_bgm_index_; }
  unsigned reserved_bgm_index() const { return reserved_bgm_index_; }
  const std::shared_ptr<sound_item>& current_bgm() const { return current_bgm_; }
  const std::shared_ptr<sound_item>& prev_bgm() const { return prev_bgm_; }
  double volumn() const { return volumn_; }

  void clear() override;

 private:
  void on_fade_out_end(sound_item& in_item);

  unsigned current_bgm_index_ = NONE;
  unsigned reserved_bgm_index_ = NONE;
  std::shared_ptr<sound_item> prev_bgm_;
  std::shared_ptr<sound_item> current_bgm_;
  double volumn_ = 1;
};

}  // namespace vesk::sound
