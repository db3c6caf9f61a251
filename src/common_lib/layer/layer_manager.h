#pragma once
// The display-list layer stack: the twin of the GPU stack for the few native objects
// that cannot live on the GPU tree (the coupon text input).
#include "common_lib/layer/layer_manager_of.h"

namespace vesk::common_lib::layer {

struct display_list_layers;
using layer_manager = layer_manager_of<display_list_layers>;

}  // namespace vesk::common_lib::layer
