#pragma once
// The purchase wait stage (stage 6): an empty placeholder stage. The shell moves on from
// it to the lobby and the shop when the game comes back from the background. Owned by
// the stage registry.
#include <memory>

#include "common_lib/stage/stage_abstract.h"

namespace vesk::stages::purchase_ing {

class stage_purchase_ing : public common_lib::stage::stage_abstract {
 public:
  static std::shared_ptr<stage_purchase_ing> create() { return platform::make_node<stage_purchase_ing>(); }

  // Loaded at once (the loading circle hides), then visible.
  void show() override;
  // Invisible; a loaded stage returns to not loaded.
  void hide() override;
  const char* tag() const override { return "stage_purchase_ing"; }

 protected:
  stage_purchase_ing() = default;
  void init() override;
};

}  // namespace vesk::stages::purchase_ing
